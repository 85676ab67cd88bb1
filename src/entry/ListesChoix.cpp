/*
 * Builds the rows the value chooser lists and finds the current value among them. Lookup modes
 * read their rows from the catalogue. The numeric modes are generated by suite() from a range and
 * one of the texte* formatters, so the texts shown and the texts searched for come from the same
 * functions. The currency of the price mode is also read from and written to the settings here.
 */
#include "entry/ListesChoix.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Schema.h"
#include "entry/ModesChoix.h"
#include "shell/Reglages.h"

namespace kinorell::ListesChoix {

namespace {

// One row per number from premier to dernier inclusive; the row number is the value itself and its
// text comes from the formatter, e.g. durees() gives 1201 rows numbered 0 to 1200.
LignesListe suite(int premier, int dernier, QString (*texte)(int)) {
  LignesListe l;
  l.numeros.reserve(dernier - premier + 1);
  l.textes.reserve(dernier - premier + 1);
  for (int n = premier; n <= dernier; ++n) {
    l.numeros.append(n);
    l.textes.append(texte(n));
  }
  return l;
}

// Shared prefix of the duration and year texts.
const QString kTreizeBlancs(13, QLatin1Char(' '));

}  // namespace

LignesListe lireValeurs(const QString& table, const QString& cle) {
  LignesListe l;
  const QString nom = Schema::sqlColonne(table, QStringLiteral("Nom"));
  // The name column's index gives the French order: no sort after the read.
  Requete r(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 IS NOT NULL ORDER BY %2 ASC")
                .arg(Schema::sqlColonne(table, cle), nom, Schema::sqlTable(table)));
  while (r.suivante()) {
    // The key column is read as an integer and narrowed to qint32, the type of the rows' numbers.
    l.numeros.append(qint32(r.entier(0)));
    l.textes.append(r.texte(1));
  }
  return l;
}

LignesListe lireMode(int k, int anneeCourante) {
  const ModesChoix::Mode& m = ModesChoix::mode(k);
  // A mode with a lookup table is read from the catalogue before the numeric modes are tested.
  // Modes 2, 3 and 18 then get durations, years and price units, and every other mode an empty
  // list.
  if (ModesChoix::estListeTable(k)) return lireValeurs(m.table, m.cle);
  if (k == 2) return durees();
  if (k == 3) return annees(anneeCourante);
  if (k == 18) return unites();
  return {};
}

LignesListe lireLangues() {
  const LienValeurs& langues = *Schema::lienValeurs(QStringLiteral("LangueFilms"), QStringLiteral("NLangue"));
  return lireValeurs(langues.table, langues.cle);
}

// 95 gives thirteen blanks, "95" and " min     ", so a trimmed comparison sees "95 min".
QString texteDuree(int minutes) { return kTreizeBlancs + QString::number(minutes) + QStringLiteral(" min     "); }
QString texteAnnee(int annee) {
  // The year is padded to at least three digits, which leaves every year from 1900 on unchanged.
  return kTreizeBlancs + QStringLiteral("%1").arg(annee, 3, 10, QLatin1Char('0'));
}
// 7 gives "  007" and 500 gives "  500"; positionPrix compares against the trimmed form.
QString texteUnites(int unites) { return QStringLiteral("  %1").arg(unites, 3, 10, QLatin1Char('0')); }
QString texteCentimes(int centimes) { return QStringLiteral("%1").arg(centimes, 2, 10, QLatin1Char('0')); }

LignesListe durees() { return suite(0, 1200, texteDuree); }
LignesListe annees(int anneeCourante) { return suite(1900, anneeCourante + 11, texteAnnee); }
LignesListe unites() { return suite(1, 500, texteUnites); }
LignesListe centimes() { return suite(0, 99, texteCentimes); }

const QStringList& monnaies() {
  static const QStringList m = {QStringLiteral("€ Euro"), QStringLiteral("$US Dollar américain"),
                                QStringLiteral("$CA Dollar canadien"), QStringLiteral("FS Franc suisse"),
                                QStringLiteral("£ Livre anglaise")};
  return m;
}

int monnaieEnregistree() {
  const int i = Reglages::entier(Reglage::Monnaie, 0);
  // A stored index outside 0 to 4 falls back to 0, the euro.
  return i >= 0 && i < monnaies().size() ? i : 0;
}

void enregistrerMonnaie(int index) {
  // An index outside the five currencies writes nothing, so the index and its text are always
  // stored together.
  if (index < 0 || index >= monnaies().size()) return;
  Reglages::ecrire(Reglage::Monnaie, QString::number(index));
  Reglages::ecrire(Reglage::TMonnaie, monnaies()[index]);
}

int ligneDeTexte(const QVector<QString>& textes, const QString& valeur) {
  const QString v = valeur.trimmed();
  for (int i = 0; i < textes.size(); ++i)
    if (textes[i].trimmed() == v) return i;
  return -1;
}

int ligneDeTexteSansCasse(const QVector<QString>& textes, const QString& valeur) {
  // Both sides go through toUpper after trimming, so "anglais " matches "ANGLAIS".
  const QString v = valeur.trimmed().toUpper();
  for (int i = 0; i < textes.size(); ++i)
    if (textes[i].trimmed().toUpper() == v) return i;
  return -1;
}

PositionPrix positionPrix(const QString& legende) {
  QString unitesTexte, centimesTexte;
  bool chercherCentimes = false;
  const int virgule = legende.indexOf(QLatin1Char(','));
  // For "12,50 (€ Euro)": the comma is at 2, the units text is "12" and the cents text is "50";
  // "12" becomes "012", found at units 12, and "50" sets position to 51. The result is {11, 50}.
  if (virgule >= 0) {
    unitesTexte = legende.left(virgule);
    centimesTexte = legende.mid(virgule + 1, 2);
    chercherCentimes = true;
  } else if (legende.size() < 4 || !legende.at(3).isDigit()) {
    unitesTexte = legende.left(3);
  } else {
    unitesTexte = legende;  // whole euros of four digits or more ("1524€ Euro"): no item holds them
  }
  // The units written with at least three digits; a text that is no number stays as it is.
  bool ok = false;
  const int n = unitesTexte.trimmed().toInt(&ok);
  const QString cherche = ok ? QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')) : unitesTexte;
  int position = 1;  // one position serves both lists, from 1
  for (int u = 1; u <= 500; ++u)
    if (texteUnites(u).trimmed() == cherche) position = u;
  const int positionUnites = position;
  if (chercherCentimes)
    for (int c = 0; c <= 99; ++c)
      if (texteCentimes(c) == centimesTexte) position = c + 1;
  return {positionUnites - 1, position <= 100 ? position - 1 : -1};
}

Piste decomposerPiste(const QString& legende) {
  Piste p;
  // For "(ANGLAIS) - (MONO)" the first ")" is at 8, so the language is the seven characters after
  // the opening "(", "ANGLAIS".
  const int fin = legende.indexOf(QLatin1Char(')'), 1);
  if (fin < 0) {
    p.langue = legende.mid(1);
    return p;
  }
  p.langue = legende.mid(1, fin - 1);
  // Skipping fin + 5 passes ") - (", leaving "MONO)", whose last character is dropped. A caption
  // without ")" keeps everything after its first character as the language and no sound type.
  const QString reste = legende.mid(fin + 5);
  p.son = reste.left(reste.size() - 1);
  return p;
}

}  // namespace kinorell::ListesChoix
