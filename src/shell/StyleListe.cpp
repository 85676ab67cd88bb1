/*
 * Reads and writes the five list-style settings, and falls back to the struct's own default for
 * each key that does not convert; LireStyleEtSurlignage reads them and sets the highlight colour
 * from the text colour.
 */
#include "shell/StyleListe.h"

#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/Unites.h"

namespace kinorell {

StyleListe StyleListe::lire() {
  StyleListe s;
  bool ok = false;
  const qint64 couleur = Reglages::texte(Reglage::Forecolor).trimmed().toLongLong(&ok);
  // Only 0 to 0xFFFFFF is kept: "-1" or "16777216" leaves black (0).
  if (ok && couleur >= 0 && couleur <= 0xFFFFFF) s.couleur = couleur;
  s.gras = Reglages::vraiStrict(Reglage::FontBold);
  s.italique = Reglages::vraiStrict(Reglage::FontItalic);
  // Sizes are written with either decimal separator.
  const double t = Reglages::texte(Reglage::FontSize).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  // "10,5" becomes 10.5; "0" or "250" keeps 10.
  if (ok && t >= 1 && t <= 200) s.taille = t;
  const QString nom = Reglages::texte(Reglage::FontName).trimmed();
  if (!nom.isEmpty()) s.nom = nom;
  return s;
}

void StyleListe::ecrire() const {
  Reglages::ecrire(Reglage::Forecolor, QString::number(couleur));
  Reglages::ecrireBooleen(Reglage::FontBold, gras);
  Reglages::ecrireBooleen(Reglage::FontItalic, italique);
  Reglages::ecrire(Reglage::FontSize, texteTaille(taille));
  Reglages::ecrire(Reglage::FontName, nom);
}

QFont StyleListe::police(const QFont& base, bool avecTaille) const {
  QFont f = base;
  f.setFamily(nom);
  if (avecTaille) f.setPointSizeF(taille);
  f.setBold(gras);
  f.setItalic(italique);
  return f;
}

QColor StyleListe::couleurTexte() const { return couleurVb(couleur); }

// Text colour 255 is pure red in &H00BBGGRR, and 0xFF0000 is pure blue.
qint64 couleurSelectionPour(qint64 couleurTexte) { return couleurTexte == 255 ? 0xFF0000 : 255; }

StyleListe LireStyleEtSurlignage() {
  const StyleListe s = StyleListe::lire();
  General::CouleurSelection = couleurSelectionPour(s.couleur);
  return s;
}

// With six significant digits, 8.0 gives "8" and 10.5 gives "10.5", and no leading zero is
// written.
QString texteTaille(double taille) { return QString::number(taille, 'g', 6); }

}  // namespace kinorell
