#include "search/Criteres.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace kinorell::Criteres {

namespace {

// The order of the sorted choice lists: alphabetical, letter case ignored.
void trier(QStringList& l) {
  QCollator c(QLocale(QLocale::French, QLocale::France));
  c.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(l.begin(), l.end(), [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
}

QString texteLookup(const char* table, const QString& nom) {
  return QStringLiteral(" Select * From %1 Where [Nom] = '").arg(QLatin1String(table)) + nom + QStringLiteral("' ;");
}

}  // namespace

QStringList Durees() {
  QStringList l;
  for (int m = 0; m <= 300; m += 2) l << QString::number(m) + QStringLiteral(" min");
  return l;
}

QStringList Annees(int anneeCourante) {
  QStringList l;
  for (int a = 1900; a <= anneeCourante + 10; ++a) l << QString::number(a);
  return l;
}

int indexAnneeCourante(const QStringList& annees) { return std::max(0, int(annees.size()) - 11); }

QStringList Standards() {
  QStringList l{QStringLiteral("PAL  "), QStringLiteral("SECAM"), QStringLiteral("NTSC ")};
  trier(l);
  return l;
}

int codeStandard(int position) { return position == 0 ? 3 : position == 1 ? 1 : 2; }

const QStringList& LibellesListes() {
  static const QStringList l{QStringLiteral("Films"),          QStringLiteral("Acteurs"),
                             QStringLiteral("Réalisateurs"),   QStringLiteral("Pays"),
                             QStringLiteral("Collection"),     QStringLiteral("Genre de films"),
                             QStringLiteral("Médias"),         QStringLiteral("Pistes Audios"),
                             QStringLiteral("Types de Supports")};
  return l;
}

QStringList ListeTriTriee() {
  QStringList l = LibellesListes();
  trier(l);
  return l;
}

const GenreRecherche* genreDe(const QString& libelle) {
  auto q = [](const char* s) { return QString::fromUtf8(s); };
  static const GenreRecherche genres[] = {
      {q("Acteurs"), q("Acteur"), q("NActeur"), q("Liste des Acteurs"), 2, q("ActeurFilms"), q("NActeur"), 1},
      {q("Collection"), q("Coll"), q("NColl"), q("Liste des Collections"), 5, q("CollFilms"), q("NColl"), 4},
      {q("Genre de films"), q("Genre"), q("NGenre"), q("Liste des Genres de films"), 6, q("GenreFilms"), q("NGenre"), 5},
      {q("Médias"), q("Support"), q("NSupport"), q("Liste des Médias"), 9, q("SupportFilms"), q("NSupport"), 6},
      {q("Pays"), q("Pays"), q("NPays"), q("Liste des Pays"), 4, q("PaysFilms"), q("NPays"), 3},
      {q("Pistes Audios"), q("TSonore"), q("NTSonore"), q("Liste des Pistes Audios"), 8, q("LangueFilms"),
       q("NTSonore"), 7},
      {q("Réalisateurs"), q("Realis"), q("NReal"), q("Liste des Réalisateurs"), 3, q("RealisFilms"), q("NReal"), 2},
      {q("Types de Supports"), q("TSupport"), q("NTSupport"), q("Liste des Types de Supports"), 7, q("TSupportFilms"),
       q("NTSupport"), 8},
  };
  for (const GenreRecherche& g : genres)
    if (g.libelle == libelle) return &g;
  return nullptr;
}

QStringList trierNoms(QStringList noms) {
  QStringList l;
  for (const QString& n : noms)
    if (!n.isNull()) l << n.toUpper();
  trier(l);
  return l;
}

QString sansUnite(const QString& duree) { return duree.left(std::max(0, int(duree.size()) - 3)); }

QString texteDuree(const QString& de, const QString& a) {
  return QStringLiteral(" ([Duree] Between ") + sansUnite(de) + QStringLiteral(" and ") + sansUnite(a) +
         QStringLiteral(")");
}

QString texteAnnee(const QString& de, const QString& a) {
  return QStringLiteral(" ([DSalle] Between ") + de + QStringLiteral(" and ") + a + QStringLiteral(")");
}

QString texteSupport(const QString& nom) { return texteLookup("TSupport", nom); }
QString texteSousTitre(const QString& nom) { return texteLookup("Pays", nom); }
QString texteFormatCinema(const QString& nom) { return texteLookup("FormatCinema", nom); }
QString texteStandard(int position) { return QString::number(codeStandard(position)); }

Activation toutActif() {
  Activation a;
  a.fill(true);
  return a;
}

void regleListe(Activation& a, bool films) {
  for (Groupe g : {CriteresFilmGroupe, Combox0a2, Sell1a6, StandardGroupe}) a[g] = films;
  if (films) {
    a[Combox3] = true;
    a[Saisie] = true;
  }
}

void reglePret(Activation& a, bool coche) {
  for (Groupe g : {CriteresFilmGroupe, Combox0a2, Sell1a6, Saisie, ListeTri}) a[g] = !coche;
  if (!coche) a[Combox3] = true;
}

}  // namespace kinorell::Criteres
