// The main window's list reads on a generated catalogue of 100,000 films, each beside its floor:
// the same rows read by one bare prepared statement.
#include "catalogue/Catalogue.h"
#include "catalogue/MiseAJour.h"
#include "mainwindow/lists/RequetesListes.h"
#include "shell/Dossiers.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace kinorell;

namespace {

constexpr int kFilms = 100000;
constexpr int kActeurs = 30000;
constexpr int kDrames = 20000;

void preparer() {
  static QTemporaryDir dir;
  static bool fait = false;
  if (fait) return;
  fait = true;
  qputenv("KINORELL_HOME", dir.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (dir.path() + QStringLiteral("/config")).toUtf8());
  QString erreur;
  Dossiers::preparer(&erreur);
  MettreAJourBase();
  Transaction t;
  const QString film = QStringLiteral("INSERT INTO \"LFilms\" (\"NFilm\", \"TFilm\") VALUES (?, ?)");
  const QString lien = QStringLiteral("INSERT INTO \"GenreFilms\" VALUES (?, ?)");
  const QString acteur = QStringLiteral("INSERT INTO \"Acteur\" (\"NActeur\", \"Nom\") VALUES (?, ?)");
  for (int i = 1; i <= kFilms; ++i) {
    Requete(film, {i, QStringLiteral("Film %1 é").arg((i * 7919) % kFilms)}).executer();
    Requete(lien, {i <= kDrames ? 1 : 2 + i % 20, i}).executer();
  }
  for (int i = 1; i <= kActeurs; ++i) Requete(acteur, {i, QStringLiteral("Acteur %1").arg((i * 104729) % kActeurs)}).executer();
  t.valider();
}

void plancher(benchmark::State& s, const char* sql) {
  preparer();
  sqlite3* db = Catalogue::instance().connexion();
  for (auto _ : s) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    int n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      benchmark::DoNotOptimize(sqlite3_column_int(st, 0));
      benchmark::DoNotOptimize(sqlite3_column_text(st, 1));
      ++n;
    }
    sqlite3_finalize(st);
    s.counters["lignes"] = n;
  }
}

void BM_Liste(benchmark::State& s) {
  preparer();
  for (auto _ : s) s.counters["lignes"] = RequetesListes::lireListe(int(s.range(0))).taille();
}
void BM_FilmsLies(benchmark::State& s) {
  preparer();
  for (auto _ : s) s.counters["lignes"] = RequetesListes::lireFilmsLies(5, 1).taille();
}

}  // namespace

BENCHMARK(BM_Liste)->Arg(0)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plancher, films, "SELECT NFilm, TFilm FROM LFilms ORDER BY TFilm")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plancher, acteurs, "SELECT NActeur, Nom FROM Acteur ORDER BY Nom")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilmsLies)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plancher, drames,
                  "SELECT f.NFilm, f.TFilm FROM GenreFilms l JOIN LFilms f ON f.NFilm = l.NFilm WHERE l.NGenre = 1")
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
