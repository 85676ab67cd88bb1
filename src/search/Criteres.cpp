/*
 * Builds the search window's choice lists and criterion texts from fixed values and the catalogue
 * schema. Sorted lists go through one French, case-blind collator, and standard codes are tied to
 * positions in that sorted order, so the collation and codeStandard must change together. The
 * enabling rules write only the groups they name into an Activation that the window applies.
 */
#include "search/Criteres.h"

#include "catalogue/Schema.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace kinorell::Criteres {

namespace {

// The order of the sorted choice lists: alphabetical, letter case ignored.
void trier(QStringList& l) {
  QCollator c(QLocale(QLocale::French, QLocale::France));
  c.setCaseSensitivity(Qt::CaseInsensitive);
  // stable_sort keeps names that differ only in letter case in their incoming order.
  std::stable_sort(l.begin(), l.end(), [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
}

QString texteLookup(const char* table, const QString& nom) {
  // The name is pasted between quotes as given: table "Pays" and name "FRANCE" give " Select *
  // From Pays Where [Nom] = 'FRANCE' ;".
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

// With n the current year, Annees holds n - 1889 entries, so n sits at index size - 11; a list of
// fewer than eleven entries gives 0.
int indexAnneeCourante(const QStringList& annees) { return std::max(0, int(annees.size()) - 11); }

QStringList Standards() {
  // Padded to five characters; sorted, they read NTSC, PAL, SECAM, the order codeStandard relies
  // on.
  QStringList l{QStringLiteral("PAL  "), QStringLiteral("SECAM"), QStringLiteral("NTSC ")};
  trier(l);
  return l;
}

// Any position other than 0 or 1 gives 2.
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
  // The table's key and its link to the films come from the schema; the sound types' films are
  // read through the languages of their audio tracks.
  auto g = [](const char* libelle, const char* table, const char* racine, int image, int tris,
              const char* lien = nullptr) {
    const QString t = QString::fromUtf8(table);
    // A named link table is looked up with the kind's key; otherwise the table's own link from the
    // schema is used.
    const LienValeurs* l = lien ? Schema::lienValeurs(QString::fromUtf8(lien), Schema::cle(t)) : Schema::lienDe(t);
    return GenreRecherche{QString::fromUtf8(libelle), t, Schema::cle(t), QString::fromUtf8(racine), image, l->lien,
                          l->cleLien, tris};
  };
  // Built once, on the first call, in sorted caption order; "Films" has no entry, so it finds
  // nothing.
  static const GenreRecherche genres[] = {
      g("Acteurs", "Acteur", "Liste des Acteurs", 2, 1),
      g("Collection", "Coll", "Liste des Collections", 5, 4),
      g("Genre de films", "Genre", "Liste des Genres de films", 6, 5),
      g("Médias", "Support", "Liste des Médias", 9, 6),
      g("Pays", "Pays", "Liste des Pays", 4, 3),
      g("Pistes Audios", "TSonore", "Liste des Pistes Audios", 8, 7, "LangueFilms"),
      g("Réalisateurs", "Realis", "Liste des Réalisateurs", 3, 2),
      g("Types de Supports", "TSupport", "Liste des Types de Supports", 7, 8),
  };
  for (const GenreRecherche& r : genres)
    if (r.libelle == libelle) return &r;
  return nullptr;
}

QStringList trierNoms(QStringList noms) {
  QStringList l;
  for (const QString& n : noms)
    if (!n.isNull()) l << n.toUpper();
  trier(l);
  return l;
}

// A string shorter than three characters gives an empty string.
QString sansUnite(const QString& duree) { return duree.left(std::max(0, int(duree.size()) - 3)); }

QString texteDuree(const QString& de, const QString& a) {
  // "10 min" and "90 min" give " ([Duree] Between 10  and 90 )".
  return QStringLiteral(" ([Duree] Between ") + sansUnite(de) + QStringLiteral(" and ") + sansUnite(a) +
         QStringLiteral(")");
}

QString texteAnnee(const QString& de, const QString& a) {
  return QStringLiteral(" ([DSalle] Between ") + de + QStringLiteral(" and ") + a + QStringLiteral(")");
}

QString texteSupport(const QString& nom) { return texteLookup("TSupport", nom); }
// Subtitles are looked up in the Pays table.
QString texteSousTitre(const QString& nom) { return texteLookup("Pays", nom); }
QString texteFormatCinema(const QString& nom) { return texteLookup("FormatCinema", nom); }
QString texteStandard(int position) { return QString::number(codeStandard(position)); }

Activation toutActif() {
  Activation a;
  a.fill(true);
  return a;
}

void regleListe(Activation& a, bool films) {
  // Non-film kinds switch these four off but leave Combox3 and Saisie as they were; Sell7,
  // ListeTri and OptRec are never touched here.
  for (Groupe g : {CriteresFilmGroupe, Combox0a2, Sell1a6, StandardGroupe}) a[g] = films;
  if (films) {
    a[Combox3] = true;
    a[Saisie] = true;
  }
}

void reglePret(Activation& a, bool coche) {
  // A checked box disables these five and leaves Combox3 and the standard list as they were;
  // unchecked, it re-enables them and Combox3.
  for (Groupe g : {CriteresFilmGroupe, Combox0a2, Sell1a6, Saisie, ListeTri}) a[g] = !coche;
  if (!coche) a[Combox3] = true;
}

}  // namespace kinorell::Criteres
