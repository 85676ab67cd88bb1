// The detail panel's load of one film (the road from a click to a filled panel), beside its floor:
// the same rows read by bare prepared statements.
#include "Generateur.h"
#include "catalogue/Catalogue.h"
#include "detail/ChargerData.h"
#include "detail/ui/PanneauDetail.h"

#include <QApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

using namespace kinorell;
using namespace kinorell::bench;

namespace {

// The floor: every row the panel shows, read by bare statements (one per table).
void lireBrut(sqlite3* db, qint32 n) {
  // Every statement uses ?1, so a single bind at index 1 serves them all.
  static const char* const sql[] = {
      "SELECT * FROM Film WHERE NFilm = ?1", "SELECT * FROM LFilms WHERE NFilm = ?1",
      "SELECT s.* FROM SupportFilms l JOIN Support s ON s.nsupport = l.NSupport WHERE l.NFilm = ?1",
      "SELECT v.* FROM GenreFilms l JOIN Genre v ON v.NGenre = l.NGenre WHERE l.NFilm = ?1",
      "SELECT v.* FROM PaysFilms l JOIN Pays v ON v.NPays = l.NPays WHERE l.NFilm = ?1",
      "SELECT v.* FROM CollFilms l JOIN Coll v ON v.NColl = l.NColl WHERE l.NFilm = ?1",
      "SELECT v.* FROM ActeurFilms l JOIN Acteur v ON v.NActeur = l.NActeur WHERE l.NFilm = ?1",
      "SELECT v.* FROM RealisFilms l JOIN Realis v ON v.NReal = l.NReal WHERE l.NFilm = ?1",
      "SELECT v.* FROM BonusFilms l JOIN Bonus v ON v.NBonus = l.NBonus WHERE l.NFilm = ?1",
      "SELECT v.* FROM DistrFilms l JOIN Distr v ON v.NDistr = l.NDistr WHERE l.NFilm = ?1",
      "SELECT v.* FROM MusicienFilms l JOIN Musicien v ON v.NMusicien = l.NMusicien WHERE l.NFilm = ?1",
      "SELECT v.* FROM ScenFilms l JOIN Scen v ON v.NScen = l.NScen WHERE l.NFilm = ?1",
      "SELECT v.* FROM ProdFilms l JOIN Prod v ON v.NProd = l.NProd WHERE l.NFilm = ?1",
      "SELECT v.* FROM MonteurFilms l JOIN Monteur v ON v.NMonteur = l.NMonteur WHERE l.NFilm = ?1",
      "SELECT v.* FROM DecorFilms l JOIN Decor v ON v.NDecor = l.NDecor WHERE l.NFilm = ?1",
      "SELECT v.* FROM CostumeFilms l JOIN Costume v ON v.NCostume = l.NCostume WHERE l.NFilm = ?1",
      "SELECT v.* FROM EffetsFilms l JOIN Effets v ON v.NEffets = l.NEffets WHERE l.NFilm = ?1",
      "SELECT v.* FROM SousTitreFilms l JOIN Pays v ON v.NPays = l.NSousTitre WHERE l.NFilm = ?1",
      "SELECT p.Nom, s.Nom FROM TSonoreFilms l JOIN Pays p ON p.NPays = l.NLangue JOIN TSonore s ON "
      "s.NTSonore = l.NTSonore WHERE l.NFilm = ?1",
      "SELECT v.* FROM FormatCinemaFilms l JOIN FormatCinema v ON v.NFormatCinema = l.NFormatCinema WHERE l.NFilm = ?1"};
  // Kept across calls and across benchmarks, so preparation happens once per connection and is not
  // timed per film.
  static std::vector<sqlite3_stmt*> stmts;
  static sqlite3* prepareesSur = nullptr;
  // The statements belong to the connection that prepared them, so a different handle finalizes
  // them all before preparing again.
  if (prepareesSur != db) {  // a new catalogue: prepare again
    for (sqlite3_stmt* st : stmts) sqlite3_finalize(st);
    stmts.clear();
    prepareesSur = db;
  }
  if (stmts.empty())
    for (const char* s : sql) {
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db, s, -1, &st, nullptr);
      stmts.push_back(st);
    }
  for (sqlite3_stmt* st : stmts) {
    sqlite3_bind_int(st, 1, n);
    while (sqlite3_step(st) == SQLITE_ROW)
      for (int i = 0; i < sqlite3_column_count(st); ++i) benchmark::DoNotOptimize(sqlite3_column_text(st, i));
    sqlite3_reset(st);
  }
}

void Panneau_Plancher(benchmark::State& s) {
  const int films = int(s.range(0));
  preparerCatalogue(films);
  sqlite3* db = Catalogue::instance().connexion();
  // Every Panneau benchmark seeds with 1, so all four read the same sequence of films from 1 to
  // films and their timings compare.
  QRandomGenerator alea(1);
  for (auto _ : s) lireBrut(db, qint32(alea.bounded(films)) + 1);
}

void Panneau_ChargerData(benchmark::State& s) {
  const int films = int(s.range(0));
  preparerCatalogue(films);
  QRandomGenerator alea(1);
  // Times the data loading without the widget, between the floor and ChargerFilm.
  for (auto _ : s) benchmark::DoNotOptimize(ChargerData::ChargerFilm(qint32(alea.bounded(films)) + 1));
}

// The typed record alone (what printing, sheets, search and editing read).
void Panneau_Enregistrement(benchmark::State& s) {
  const int films = int(s.range(0));
  preparerCatalogue(films);
  QRandomGenerator alea(1);
  for (auto _ : s) benchmark::DoNotOptimize(Enregistrements::LireFilm(qint32(alea.bounded(films)) + 1));
}

void Panneau_ChargerFilm(benchmark::State& s) {
  const int films = int(s.range(0));
  preparerCatalogue(films);
  // A static panel is built, sized and set to its first page once; both sizes reuse it, so only
  // ChargerFilm is timed.
  static PanneauDetail* p = nullptr;
  if (!p) {
    p = new PanneauDetail;
    p->ReTailler(8000, 6975);
    p->AfficherPage(1);
  }
  QRandomGenerator alea(1);
  for (auto _ : s) p->ChargerFilm(qint32(alea.bounded(films)) + 1);
}

}  // namespace

// A statement a film, prepared once, for the floor (the connection stays open for the whole run).
BENCHMARK(Panneau_Plancher)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
// Each benchmark registers both catalogue sizes with microsecond units.
BENCHMARK(Panneau_Enregistrement)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Panneau_ChargerData)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Panneau_ChargerFilm)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
