/*
 * Reads and writes the jacket style through Reglages, one setting per field. `lire` starts from
 * the defaults of a fresh StyleJaquette and replaces each field only when its stored text reads.
 * `ecrire` stores every field back as text: colours through nombreVb, flags as "-1" or "0", and
 * the size in the user's locale. The three font methods build the QFonts that the jacket drawings
 * use from the face, the size and the flags. The parse helpers are static, so they can be used
 * without a style.
 */
#include "printing/StyleJaquette.h"

#include "shell/Reglages.h"
#include "shell/Unites.h"

#include <QLocale>

namespace kinorell {

namespace {

// A stored colour counts only when the trimmed text is a whole number from 0 to 0xFFFFFF. Text
// that is not a number, a negative value or a larger value returns `defaut`, so the field keeps
// its initial colour.
QColor lireCouleur(Reglage r, const QColor& defaut) {
  bool ok = false;
  const qint64 n = Reglages::texte(r).trimmed().toLongLong(&ok);
  return ok && n >= 0 && n <= 0xFFFFFF ? couleurVb(n) : defaut;
}

QString drapeau(bool oui) { return oui ? QStringLiteral("-1") : QStringLiteral("0"); }

}  // namespace

// The text is tried as a C-locale number first, so "-1" gives true and "0" gives false. Only text
// that is not a number goes to Reglages::versBooleen, and text that reads as neither gives false.
bool StyleJaquette::lireDrapeau(const QString& texte) {
  bool ok = false;
  const double n = QLocale::c().toDouble(texte.trimmed(), &ok);
  if (ok) return n != 0;
  const bool b = Reglages::versBooleen(texte.trimmed(), &ok);
  return ok && b;
}

// A size must be above 0 and at most 400. Text that is not a number fails `!(t > 0)` as well, so
// it gives nullopt. In a French locale, "10,5" reads at the first try and "10.5" at the second.
std::optional<double> StyleJaquette::lireTaille(const QString& texte) {
  bool ok = false;
  double t = QLocale().toDouble(texte.trimmed(), &ok);
  if (!ok) t = QLocale::c().toDouble(texte.trimmed(), &ok);
  if (!ok || !(t > 0) || t > 400) return std::nullopt;
  return t;
}

// With up to 6 significant digits, 10.5 becomes "10,5" in a French locale, which lireTaille reads
// back.
QString StyleJaquette::texteTaille(double taille) { return QLocale().toString(taille, 'g', 6); }

// Each field falls back on its own default, so one unreadable setting leaves the others as stored.
StyleJaquette StyleJaquette::lire() {
  StyleJaquette s;
  s.titre = lireCouleur(Reglage::JaqTitre, s.titre);
  s.lib = lireCouleur(Reglage::JaqLib, s.lib);
  s.dataa = lireCouleur(Reglage::JaqDataa, s.dataa);
  s.fond = lireCouleur(Reglage::JaqFond, s.fond);
  const QString police = Reglages::texte(Reglage::JaqPoliceName).trimmed();
  if (!police.isEmpty()) s.police = police;
  if (const auto t = lireTaille(Reglages::texte(Reglage::JaqPoliceSize))) s.taille = *t;
  s.gTitre = lireDrapeau(Reglages::texte(Reglage::JaqGTitre));
  s.gLib = lireDrapeau(Reglages::texte(Reglage::JaqGLib));
  s.gDataa = lireDrapeau(Reglages::texte(Reglage::JaqGDataa));
  s.iTitre = lireDrapeau(Reglages::texte(Reglage::JaqITitre));
  s.iLib = lireDrapeau(Reglages::texte(Reglage::JaqILib));
  s.iDataa = lireDrapeau(Reglages::texte(Reglage::JaqIDataa));
  return s;
}

void StyleJaquette::ecrire() const {
  Reglages::ecrire(Reglage::JaqLib, QString::number(nombreVb(lib)));
  Reglages::ecrire(Reglage::JaqDataa, QString::number(nombreVb(dataa)));
  Reglages::ecrire(Reglage::JaqFond, QString::number(nombreVb(fond)));
  Reglages::ecrire(Reglage::JaqTitre, QString::number(nombreVb(titre)));
  Reglages::ecrire(Reglage::JaqGLib, drapeau(gLib));
  Reglages::ecrire(Reglage::JaqGDataa, drapeau(gDataa));
  Reglages::ecrire(Reglage::JaqGTitre, drapeau(gTitre));
  Reglages::ecrire(Reglage::JaqILib, drapeau(iLib));
  Reglages::ecrire(Reglage::JaqIDataa, drapeau(iDataa));
  Reglages::ecrire(Reglage::JaqITitre, drapeau(iTitre));
  Reglages::ecrire(Reglage::JaqPoliceName, police);
  Reglages::ecrire(Reglage::JaqPoliceSize, texteTaille(taille));
}

QFont StyleJaquette::policeLib() const {
  QFont f(police);
  f.setPointSizeF(taille);
  f.setBold(gLib);
  f.setItalic(iLib);
  return f;
}

QFont StyleJaquette::policeDataa() const {
  QFont f(police);
  f.setPointSizeF(taille);
  f.setBold(gDataa);
  f.setItalic(iDataa);
  return f;
}

QFont StyleJaquette::policeTitre(QFont base) const {
  base.setBold(gTitre);
  base.setItalic(iTitre);
  return base;
}

bool StyleJaquette::operator==(const StyleJaquette& o) const {
  return titre == o.titre && lib == o.lib && dataa == o.dataa && fond == o.fond && police == o.police &&
         taille == o.taille && gTitre == o.gTitre && gLib == o.gLib && gDataa == o.gDataa && iTitre == o.iTitre &&
         iLib == o.iLib && iDataa == o.iDataa;
}

}  // namespace kinorell
