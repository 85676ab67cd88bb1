// The print window's film lists on generated catalogues: the preview of the standard list with
// every column ticked beside its floor (the same rows read by bare prepared statements), then the
// page, the text file and the spreadsheet written from that preview, and the page and the
// spreadsheet with the read before them.

#include "Generateur.h"
#include "Plancher.h"
#include "printing/ListeFilms.h"
#include "printing/SortiesListe.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kinorell;
using namespace kinorell::bench;

namespace {

const QVector<int> kToutes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

void Apercu(benchmark::State& s) {
  preparerCatalogue(int(s.range(0)));
  for (auto _ : s) s.counters["lignes"] = double(LectureListes::standard(kToutes).lignes.size());
}

// The same rows: the films in title order, then each linked column's values, read into texts.
void Apercu_Plancher(benchmark::State& s) {
  preparerCatalogue(int(s.range(0)));
  const char* liens[] = {
      "SELECT l.NFilm, v.Nom FROM ActeurFilms l JOIN Acteur v ON v.NActeur = l.NActeur ORDER BY l.NFilm, l.NActeur",
      "SELECT l.NFilm, v.Nom FROM RealisFilms l JOIN Realis v ON v.NReal = l.NReal ORDER BY l.NFilm, l.NReal",
      "SELECT l.NFilm, v.Nom FROM PaysFilms l JOIN Pays v ON v.NPays = l.NPays ORDER BY l.NFilm, l.NPays",
      "SELECT l.NFilm, v.Nom FROM GenreFilms l JOIN Genre v ON v.NGenre = l.NGenre ORDER BY l.NFilm, l.NGenre",
      "SELECT l.NFilm, v.Nom FROM CollFilms l JOIN Coll v ON v.NColl = l.NColl ORDER BY l.NFilm, l.NColl",
      "SELECT l.NFilm, v.Nom FROM SupportFilms l JOIN Support v ON v.nsupport = l.NSupport ORDER BY l.NFilm",
      "SELECT l.NFilm, v.Nom FROM TSupportFilms l JOIN TSupport v ON v.NTSupport = l.NTSupport ORDER BY l.NFilm",
      "SELECT t.NFilm, p.Nom FROM TSonoreFilms t JOIN Pays p ON p.NPays = t.NLangue ORDER BY t.NFilm, t.NTSonore"};
  for (auto _ : s) {
    std::vector<std::pair<qint32, QString>> films;
    Brut f("SELECT l.NFilm, l.TFilm, f.DSalle, f.Duree FROM LFilms l LEFT JOIN Film f ON f.NFilm = l.NFilm "
           "ORDER BY l.TFilm");
    while (f.pas()) films.emplace_back(qint32(f.entier(0)), f.texte(1));
    size_t valeurs = 0;
    for (const char* sql : liens) {
      Brut b(sql);
      std::vector<QString> v;
      while (b.pas()) v.push_back(b.texte(1));
      valeurs += v.size();
    }
    s.counters["lignes"] = double(films.size());
    s.counters["valeurs"] = double(valeurs);
  }
}

// The preview read once, written at each iteration into a temporary folder.
const ContenuListe& contenu(int films) {
  static QHash<int, ContenuListe> c;
  auto it = c.find(films);
  if (it == c.end()) {
    preparerCatalogue(films);
    ContenuListe l;
    l.tableau = LectureListes::standard(kToutes);
    it = c.insert(films, std::move(l));
  }
  return *it;
}

const PiedListe kPied{QStringLiteral("https://www.velmora.fr"), QStringLiteral("https://kinorell.fr"),
                      QStringLiteral("Kinorell")};
const QString kNoms[3] = {QStringLiteral("Liste.htm"), QStringLiteral("Liste.txt"), QStringLiteral("Liste.xlsx")};

// Writes the page (0), the text file (1) or the spreadsheet (2) of `c` at `chemin`.
void sortie(benchmark::State& s, int genre, const QString& chemin, const ContenuListe& c) {
  QString erreur;
  const bool ok = genre == 2 ? SortiesListe::classeur(chemin, c, &erreur)
                             : SortiesListe::ecrireFichier(
                                   chemin,
                                   [&](QIODevice& io) {
                                     return genre == 0 ? SortiesListe::html(io, c, kPied) : SortiesListe::texte(io, c, kPied);
                                   },
                                   &erreur);
  if (!ok) s.SkipWithError(qPrintable(erreur));
}

void ecrire(benchmark::State& s, int genre) {
  const ContenuListe& c = contenu(int(s.range(0)));
  QTemporaryDir d;
  const QString chemin = d.filePath(kNoms[genre]);
  for (auto _ : s) sortie(s, genre, chemin, c);
  s.counters["Mo"] = double(QFileInfo(chemin).size()) / 1e6;
}

// The whole wait from the catalogue: the preview read, then the file written from it.
void ecrireAvecLecture(benchmark::State& s, int genre) {
  preparerCatalogue(int(s.range(0)));
  QTemporaryDir d;
  const QString chemin = d.filePath(kNoms[genre]);
  for (auto _ : s) {
    ContenuListe c;
    c.tableau = LectureListes::standard(kToutes);
    sortie(s, genre, chemin, c);
  }
  s.counters["Mo"] = double(QFileInfo(chemin).size()) / 1e6;
}

void Html(benchmark::State& s) { ecrire(s, 0); }
void Texte(benchmark::State& s) { ecrire(s, 1); }
void Classeur(benchmark::State& s) { ecrire(s, 2); }
void Html_AvecLecture(benchmark::State& s) { ecrireAvecLecture(s, 0); }
void Classeur_AvecLecture(benchmark::State& s) { ecrireAvecLecture(s, 2); }

}  // namespace

BENCHMARK(Apercu)->Name("Listes/Apercu")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Apercu_Plancher)->Name("Listes/Apercu_Plancher")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Html)->Name("Listes/Html")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Texte)->Name("Listes/Texte")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Classeur)->Name("Listes/Classeur")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Html_AvecLecture)->Name("Listes/Html_AvecLecture")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Classeur_AvecLecture)->Name("Listes/Classeur_AvecLecture")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
