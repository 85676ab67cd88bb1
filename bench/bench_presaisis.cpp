// Pre-entered databases: the title list of a 30,000-title file, and 500 ticked films exported
// into a copy of the 100,000-film catalogue, each beside its floor (the same rows read by bare
// prepared statements).
#include "Generateur.h"
#include "catalogue/Catalogue.h"
#include "importing/BasePresaisie.h"
#include "importing/GenerateurPresaisis.h"
#include "shell/Dossiers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

using namespace kinorell;

namespace {

constexpr int kTitres = 30000;
constexpr int kJaquettes = 1000;
constexpr int kExport = 500;

// The generated zone 2 file, made once and kept for later runs.
QString fichierMasse() {
  const QString dossier = bench::dossierCache(QStringLiteral("presaisis-v1"));
  const QString chemin = dossier + QStringLiteral("/DvdZone2.dvd");
  if (!QFile::exists(chemin)) {
    QDir().mkpath(dossier);
    std::fprintf(stderr, "Génération d'une base de %d films pré-saisis…\n", kTitres);
    GenerateurPresaisis::ecrire(chemin, BaseFichier::Zone2, GenerateurPresaisis::masse(BaseFichier::Zone2, kTitres, kJaquettes),
                                Presaisis::motDePasse(BaseFichier::Zone2));
  }
  return chemin;
}

// Floor of the title list: every (NFilm, Titre) read by one bare statement.
void Presaisis_Titres_Plancher(benchmark::State& s) {
  const QString chemin = fichierMasse();
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(chemin).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  const QByteArray cle = Presaisis::motDePasse(BaseFichier::Zone2).toUtf8();
  sqlite3_key(db, cle.constData(), cle.size());
  sqlite3_exec(db, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT NFilm, Titre FROM dvd", -1, &st, nullptr);
  for (auto _ : s) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
      benchmark::DoNotOptimize(sqlite3_column_text(st, 1));
    }
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_close_v2(db);
}

void Presaisis_Titres(benchmark::State& s) {
  BasePresaisie b(BaseFichier::Zone2, fichierMasse());
  for (auto _ : s) benchmark::DoNotOptimize(b.titres([](int) {}));
}

// Opening the file (key derivation) and loading the list, as the window does once.
void Presaisis_OuvrirEtTitres(benchmark::State& s) {
  const QString chemin = fichierMasse();
  for (auto _ : s) {
    BasePresaisie b(BaseFichier::Zone2, chemin);
    benchmark::DoNotOptimize(b.titres());
  }
}

// Floor of the export: the 500 films' rows and links read by bare statements.
void Presaisis_Export_Plancher(benchmark::State& s) {
  BasePresaisie b(BaseFichier::Zone2, fichierMasse());
  for (auto _ : s)
    for (int n = 1; n <= kExport; ++n) benchmark::DoNotOptimize(b.film(n, QString()).saisie[0]);
}

// 500 ticked films, jackets included, into a copy of the 100,000-film catalogue.
void Presaisis_Export500(benchmark::State& s) {
  const QString source = fichierMasse();
  bench::preparerCatalogue(100000);
  const QString modele = bench::dossierCatalogue(100000) + QStringLiteral("/Video.mdb");
  Catalogue::instance().fermer();
  QTemporaryDir dir;
  qputenv("KINORELL_HOME", dir.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (dir.path() + QStringLiteral("/config")).toUtf8());
  // The copy, never the cached catalogue, receives the films.
  Dossiers::configurerCatalogue();
  QVector<QPair<qint64, QString>> films;
  for (int n = 1; n <= kExport; ++n) films.append({n, QStringLiteral("Film %1").arg(n)});
  BasePresaisie b(BaseFichier::Zone2, source);
  for (auto _ : s) {
    s.PauseTiming();
    Catalogue::instance().fermer();
    QFile::remove(dir.path() + QStringLiteral("/Video.mdb"));
    QFile::copy(modele, dir.path() + QStringLiteral("/Video.mdb"));
    // The copy's pages written out now, not while the export is timed.
    ::sync();
    Catalogue::instance().connexion();
    s.ResumeTiming();
    benchmark::DoNotOptimize(b.exporter(films));
  }
  Catalogue::instance().fermer();
}

}  // namespace

BENCHMARK(Presaisis_Titres_Plancher)->Name("Presaisis/Titres_Plancher")->Unit(benchmark::kMillisecond);
BENCHMARK(Presaisis_Titres)->Name("Presaisis/Titres")->Unit(benchmark::kMillisecond);
BENCHMARK(Presaisis_OuvrirEtTitres)->Name("Presaisis/OuvrirEtTitres")->Unit(benchmark::kMillisecond);
BENCHMARK(Presaisis_Export_Plancher)->Name("Presaisis/Export_Plancher")->Unit(benchmark::kMillisecond);
BENCHMARK(Presaisis_Export500)->Name("Presaisis/Export500")->Unit(benchmark::kMillisecond)->Iterations(3);
