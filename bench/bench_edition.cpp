// Editing the shown record on a copy of the generated catalogue: a film deleted with all its
// rows (the rows put back between iterations, untimed), one in-place edit committed, and the
// euro conversion of every medium; each beside its floor (the same statements, bare).

#include "Generateur.h"
#include "Plancher.h"
#include "catalogue/Schema.h"
#include "mainwindow/editing/ConversionEuro.h"
#include "mainwindow/editing/EditionChamps.h"
#include "mainwindow/editing/Suppressions.h"

#include <benchmark/benchmark.h>

using namespace kinorell;
using namespace kinorell::bench;

namespace {

// Film and LFilms plus every link table from Schema: all tables that hold rows keyed by NFilm.
QStringList tablesDuFilm() {
  QStringList t = {QStringLiteral("Film"), QStringLiteral("LFilms")};
  t << Schema::tablesLiensFilm();
  return t;
}

void executer(const QString& sql) { Requete(sql).executer(); }

// Keeps the film's rows aside, to put them back after each deletion.
void garder(qint32 n) {
  // One temporary table g_<table> per table is filled once; temporary tables stay with the
  // connection the copy opened.
  for (const QString& t : tablesDuFilm())
    executer(QStringLiteral("CREATE TEMP TABLE \"g_%1\" AS SELECT * FROM \"%1\" WHERE NFilm = %2").arg(t).arg(n));
}
// Puts the saved rows back in one transaction; this assumes the deletion removed them all,
// otherwise rows would be doubled.
void remettre() {
  Transaction tr;
  for (const QString& t : tablesDuFilm()) executer(QStringLiteral("INSERT INTO \"%1\" SELECT * FROM \"g_%1\"").arg(t));
  tr.valider();
}

// This number exists only in catalogues of at least 50000 films, so the edit benchmarks register
// only 100000.
constexpr qint32 kFilm = 50000;

void Edition_SupprimerFilm(benchmark::State& s) {
  CopieCatalogue copie(int(s.range(0)));
  garder(kFilm);
  for (auto _ : s) {
    const Suppressions::Issue r = Suppressions::supprimerFilm(kFilm);
    s.PauseTiming();
    // The result is checked while timing is paused, and the rows go back before the next deletion.
    if (!r.fait()) s.SkipWithError("deletion failed");
    remettre();
    s.ResumeTiming();
  }
}

void Edition_SupprimerFilm_Plancher(benchmark::State& s) {
  CopieCatalogue copie(int(s.range(0)));
  garder(kFilm);
  std::vector<QByteArray> sql;
  // The statement texts are built once; each Brut in the loop is prepared anew, so preparation is
  // timed.
  for (const QString& t : tablesDuFilm()) sql.push_back(QStringLiteral("DELETE FROM \"%1\" WHERE NFilm = ?").arg(t).toUtf8());
  for (auto _ : s) {
    // A temporary Brut is prepared, stepped and finalized within this statement.
    Brut("BEGIN").pas();
    for (const QByteArray& q : sql) {
      Brut b(q.constData());
      b.lier(1, kFilm);
      b.pas();
    }
    Brut("COMMIT").pas();
    s.PauseTiming();
    remettre();
    s.ResumeTiming();
  }
}

void Edition_Saisie(benchmark::State& s) {
  CopieCatalogue copie(int(s.range(0)));
  int i = 0;
  for (auto _ : s) {
    // Each iteration writes a new title ("Titre 1", "Titre 2", …), so every write changes the
    // stored value.
    const auto e = EditionChamps::ecrireSaisie(QStringLiteral("TOriginal"), 0, QStringLiteral("Film"), kFilm,
                                               QStringLiteral("Titre %1").arg(++i));
    if (!e.ecrit) s.SkipWithError("write failed");
  }
}

void Edition_Saisie_Plancher(benchmark::State& s) {
  CopieCatalogue copie(int(s.range(0)));
  int i = 0;
  for (auto _ : s) {
    const QByteArray t = QStringLiteral("Titre %1").arg(++i).toUtf8();
    Brut("BEGIN").pas();
    Brut b("UPDATE \"Film\" SET \"TOriginal\" = ? WHERE \"NFilm\" = ?");
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so t may go before the step.
    sqlite3_bind_text(*b, 1, t.constData(), t.size(), SQLITE_TRANSIENT);
    b.lier(2, kFilm);
    b.pas();
    Brut("COMMIT").pas();
  }
}

void Edition_Euros(benchmark::State& s) {
  CopieCatalogue copie(int(s.range(0)));
  // Sets every price once, as text from 0 to 899, derived from the medium's number.
  executer(QStringLiteral("UPDATE Support SET PrixAchat = CAST(nsupport % 900 AS TEXT)"));
  for (auto _ : s) {
    s.PauseTiming();
    // Removes the Divers row numbered 10 before each timed call, untimed.
    executer(QStringLiteral("DELETE FROM Divers WHERE NDivers = 10"));
    s.ResumeTiming();
    const ConversionEuro::Bilan b = ConversionEuro::ControlerEuros();
    if (!b.fait) s.SkipWithError("conversion failed");
    s.counters["medias"] = b.convertis;
  }
}

void Edition_Euros_Plancher(benchmark::State& s) {
  CopieCatalogue copie(int(s.range(0)));
  executer(QStringLiteral("UPDATE Support SET PrixAchat = CAST(nsupport % 900 AS TEXT)"));
  for (auto _ : s) {
    Brut("BEGIN").pas();
    // A price of "655" becomes 655 / 6.55957 ≈ 99.85, plus 0.5 is 100.35, truncated to 100.
    Brut b("UPDATE Support SET PrixAchat = CAST(CAST(PrixAchat AS REAL) / 6.55957 + 0.5 AS INTEGER)");
    b.pas();
    // The rollback keeps the prices as set, so every iteration converts the same values.
    Brut("ROLLBACK").pas();
  }
}

}  // namespace

BENCHMARK(Edition_SupprimerFilm)->Name("Edition/SupprimerFilm")->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Edition_SupprimerFilm_Plancher)->Name("Edition/SupprimerFilm_Plancher")->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Edition_Saisie)->Name("Edition/Saisie")->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Edition_Saisie_Plancher)->Name("Edition/Saisie_Plancher")->Arg(100000)->Unit(benchmark::kMicrosecond);
// Fixed at three iterations, since each converts every medium of the catalogue.
BENCHMARK(Edition_Euros)->Name("Edition/Euros")->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Edition_Euros_Plancher)->Name("Edition/Euros_Plancher")->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
