/*
 * Reads each list-font setting on its own, so an invalid value falls back to that field's default
 * only. police() applies the choice to a base font, and LirePoliceEtSurlignage also stores the
 * highlight colour that follows from the text colour.
 */
#include "mainwindow/lists/PoliceListe.h"

#include "shell/General.h"
#include "shell/Reglages.h"

namespace kinorell {

PoliceListe PoliceListe::lire() {
  PoliceListe p;
  bool ok = false;
  const qint64 couleur = Reglages::texte(Reglage::Forecolor).trimmed().toLongLong(&ok);
  // Only 0 to 0xFFFFFF is taken; 16777216 keeps black.
  if (ok && couleur >= 0 && couleur <= 0xFFFFFF) p.couleur = couleur;
  p.gras = Reglages::vraiStrict(Reglage::FontBold);
  p.italique = Reglages::vraiStrict(Reglage::FontItalic);
  // Sizes are written with either decimal separator.
  const double taille = Reglages::texte(Reglage::FontSize).trimmed().replace(QLatin1Char(','), QLatin1Char('.'))
                            .toDouble(&ok);
  if (ok && taille >= 1 && taille <= 200) p.taille = taille;
  const QString nom = Reglages::texte(Reglage::FontName).trimmed();
  if (!nom.isEmpty()) p.nom = nom;
  return p;
}

QFont PoliceListe::police(const QFont& base, bool avecTaille) const {
  QFont f = base;
  f.setBold(gras);
  f.setItalic(italique);
  if (avecTaille) f.setPointSizeF(taille);
  f.setFamily(nom);
  return f;
}

// 255 gives 0xFF0000; any other colour, 0 included, gives 255.
qint64 CouleurSurlignage(qint64 couleurTexte) { return couleurTexte == 255 ? 0xFF0000 : 255; }

PoliceListe LirePoliceEtSurlignage() {
  const PoliceListe p = PoliceListe::lire();
  General::CouleurSelection = CouleurSurlignage(p.couleur);
  return p;
}

}  // namespace kinorell
