#include "shell/StyleListe.h"

#include "shell/Reglages.h"

namespace kinorell {

StyleListe StyleListe::lire() {
  StyleListe s;
  s.nom = Reglages::texte(Reglage::FontName);
  bool ok = false;
  const double t = Reglages::texte(Reglage::FontSize).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  if (ok && t > 0) s.taille = t;
  s.gras = Reglages::vraiStrict(Reglage::FontBold);
  s.italique = Reglages::vraiStrict(Reglage::FontItalic);
  s.couleur = Reglages::texte(Reglage::Forecolor).trimmed().toLongLong(&ok);
  if (!ok) s.couleur = 0;
  return s;
}

void StyleListe::ecrire() const {
  Reglages::ecrire(Reglage::Forecolor, QString::number(couleur));
  Reglages::ecrireBooleen(Reglage::FontBold, gras);
  Reglages::ecrireBooleen(Reglage::FontItalic, italique);
  Reglages::ecrire(Reglage::FontSize, texteTaille(taille));
  Reglages::ecrire(Reglage::FontName, nom);
}

QFont StyleListe::police() const {
  QFont f(nom);
  f.setPointSizeF(taille);
  f.setBold(gras);
  f.setItalic(italique);
  return f;
}

qint64 couleurSelectionPour(qint64 couleurTexte) { return couleurTexte == 255 ? 0xFF0000 : 255; }

QString texteTaille(double taille) { return QString::number(taille, 'g', 6); }

}  // namespace kinorell
