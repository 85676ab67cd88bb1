// The catalogue tools: the statistics page (read and written in full), the same page asked for
// from the statistics window (written, then its counts shown and painted), and the repair with every
// box ticked on a copy of the catalogue with 1% of its rows damaged, each beside its floor (the
// same rows read by bare prepared statements).

#include "Generateur.h"
#include "Plancher.h"
#include "catalogue/Catalogue.h"
#include "shell/Dossiers.h"
#include "shell/General.h"
#include "tools/MoteurReparation.h"
#include "tools/Statistiques.h"
#include "tools/ui/Stats.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kinorell;
using namespace kinorell::bench;

namespace {

// Each row gives the name table, the link table and the key column shared by both; the floor
// builds two queries per row from them.
const char* const kTablesStats[][3] = {{"Acteur", "ActeurFilms", "NActeur"}, {"Realis", "RealisFilms", "NReal"},
                                       {"Pays", "PaysFilms", "NPays"},       {"Genre", "GenreFilms", "NGenre"},
                                       {"Support", "SupportFilms", "NSupport"}, {"TSonore", "TSonoreFilms", "NTSonore"},
                                       {"TSupport", "TSupportFilms", "NTSupport"}};

// A non-empty result from Statistiques() is taken as an error text and skips the run; the French
// default locale is set before the loop, and the page's size is reported in MiB after it.
void OutilsStatistiques(benchmark::State& s) {
  preparerCatalogue(int(s.range(0)));
  QLocale::setDefault(QLocale(QLocale::French));
  for (auto _ : s)
    if (!Statistiques::Statistiques().isEmpty()) s.SkipWithError("page non écrite");
  s.counters["Mo"] = double(QFile(Statistiques::chemin()).size()) / (1024 * 1024);
}

// What the user waits for: the page written and the window painted with its first rows.
void OutilsStatistiquesAffichage(benchmark::State& s) {
  preparerCatalogue(int(s.range(0)));
  Stats* f = instanceDe<Stats>();
  f->show();
  for (auto _ : s) {
    // Every iteration writes the page through the window and paints the whole window into a pixmap
    // with grab(); the row count comes from the WebBrowser1 model after the last run.
    if (!f->Statistiques().isEmpty()) s.SkipWithError("page non écrite");
    benchmark::DoNotOptimize(f->grab());
  }
  s.counters["lignes"] = f->WebBrowser1->model()->rowCount();
  delete instanceExistante<Stats>();
}

void OutilsStatistiques_Plancher(benchmark::State& s) {
  preparerCatalogue(int(s.range(0)));
  for (auto _ : s) {
    qint64 lignes = 0;
    for (const auto& t : kTablesStats) {
      // The %1 key and %2 link table give, for actors, SELECT NActeur, count(*) FROM ActeurFilms
      // GROUP BY NActeur; adding column 1 counts link rows, so an actor in three films adds 3.
      Brut comptes(QStringLiteral("SELECT %1, count(*) FROM %2 GROUP BY %1").arg(t[2], t[1]).toUtf8().constData());
      while (comptes.pas()) lignes += comptes.entier(1);
      // Then each name row of the value table, in name order, counts one.
      Brut noms(QStringLiteral("SELECT %1, Nom FROM %2 ORDER BY Nom").arg(t[2], t[0]).toUtf8().constData());
      while (noms.pas()) {
        benchmark::DoNotOptimize(noms.texte(1));
        ++lignes;
      }
    }
    s.counters["lignes"] = double(lignes);
  }
}


// Damages about 1% of the rows: titles and texts gone, list rows gone, links to nothing, unused
// values, namesakes of actors and countries (used by films, tracks and subtitles).
void endommager() {
  // Rows are picked by key remainders: % 400 = 7 hits one film in 400, % 100 one in 100. Inserted
  // keys are offset by 80000000 or 90000000; each copied name is inserted before the link rows
  // that point at it, and the two country rows exist before the updates that move links onto them.
  const char* const sql[] = {
      "UPDATE LFilms SET TFilm = NULL WHERE NFilm % 400 = 7",
      "DELETE FROM LFilms WHERE NFilm % 400 = 9",
      "UPDATE LFilms SET Photo1 = NULL WHERE NFilm % 100 = 3",
      "UPDATE Film SET TOriginal = NULL WHERE NFilm % 100 = 4",
      "INSERT INTO ActeurFilms SELECT 90000000 + NFilm, NFilm FROM Film WHERE NFilm % 100 = 5",
      "INSERT INTO GenreFilms SELECT 90000000 + NFilm, NFilm FROM Film WHERE NFilm % 100 = 6",
      "INSERT INTO Genre SELECT 90000000 + NFilm, 'Genre inutile ' || NFilm FROM Film WHERE NFilm % 1000 = 8",
      "UPDATE Acteur SET LieuNaiss = NULL WHERE NActeur % 100 = 10",
      "UPDATE Acteur SET Nom = NULL WHERE NActeur % 1000 = 11",
      "INSERT INTO Acteur (NActeur, Nom) SELECT 80000000 + NActeur, upper(Nom) FROM Acteur WHERE NActeur % 100 = 12",
      "INSERT INTO ActeurFilms SELECT 80000000 + NActeur, NFilm FROM ActeurFilms WHERE NActeur % 100 = 12",
      "INSERT INTO Realis (NReal, Nom) SELECT 80000000 + NReal, upper(Nom) FROM Realis WHERE NReal % 100 = 13",
      "INSERT INTO RealisFilms SELECT 80000000 + NReal, NFilm FROM RealisFilms WHERE NReal % 100 = 13",
      "INSERT INTO Pays VALUES (80000000, 'FRANCE')",
      "UPDATE PaysFilms SET NPays = 80000000 WHERE NFilm % 100 = 14 AND NPays = (SELECT NPays FROM Pays WHERE Nom = 'France')",
      "INSERT INTO Pays VALUES (80000001, 'FRANÇAIS')",
      "UPDATE LangueFilms SET NLangue = 80000001 WHERE NFilm % 100 = 15 AND NLangue = (SELECT NPays FROM Pays WHERE Nom = 'Français')",
      "UPDATE TSonoreFilms SET NLangue = 80000001 WHERE NFilm % 100 = 15 AND NLangue = (SELECT NPays FROM Pays WHERE Nom = 'Français')",
      "UPDATE SousTitreFilms SET NSousTitre = 80000001 WHERE NFilm % 100 = 16 AND NSousTitre = (SELECT NPays FROM Pays WHERE Nom = 'Français')",
      "INSERT INTO Support (nsupport, Nom, dtotale, drestante) SELECT 90000000 + NFilm, 'Boîte vide ' || NFilm, 180, 180 FROM Film WHERE NFilm % 100 = 17",
      "UPDATE Film SET Duree = NULL WHERE NFilm % 1000 = 18",
  };
  // All statements run in one transaction, committed by valider().
  Transaction t;
  for (const char* s : sql) Catalogue::instance().executer(QString::fromUtf8(s));
  t.valider();
}

void OutilsReparation(benchmark::State& s) {
  for (auto _ : s) {
    // The copy and its damage are made with timing paused; the inner braces end the CopieCatalogue
    // before timing resumes, so its teardown is not timed.
    s.PauseTiming();
    {
      CopieCatalogue copie(int(s.range(0)));
      endommager();
      s.ResumeTiming();
      int n = 0;
      {
        // The write series ends at the closing brace, before timing pauses, so its end-of-series
        // work is counted in the repair time.
        SerieEcritures serie(SerieEcritures::Repli::FinDeSerie);  // as the repair window runs them
        // n sums the changes from the films repair and from each tag's repair.
        n = MoteurReparation::ReparerDatabaseFilms();
        for (const QString& tag : MoteurReparation::tags()) n += MoteurReparation::ReparerDatabaseTotal(tag);
      }
      s.PauseTiming();
      s.counters["changements"] = n;
    }
    s.ResumeTiming();
  }
}

// The rows the repair examines: every list row, every film, every link row, read once.
void OutilsReparation_Plancher(benchmark::State& s) {
  // Copy and damage are done once, outside the loop, since the floor only reads.
  CopieCatalogue copie(int(s.range(0)));
  endommager();
  QStringList sql = {QStringLiteral("SELECT NFilm, TFilm FROM LFilms"), QStringLiteral("SELECT NFilm, TOriginal FROM Film")};
  for (const QString& tag : MoteurReparation::tags()) {
    // Tag names map to tables and keys: formatcinema reads FormatCinema, realis uses key NReal,
    // any other tag uses N plus the tag; realis gives SELECT NReal, Nom FROM realis and SELECT
    // NReal, NFilm FROM realisFilms.
    const QString table = tag == QLatin1String("formatcinema") ? QStringLiteral("FormatCinema") : tag;
    const QString cle = tag == QLatin1String("realis") ? QStringLiteral("NReal") : QStringLiteral("N") + tag;
    sql << QStringLiteral("SELECT %1, Nom FROM %2").arg(cle, table)
        << QStringLiteral("SELECT %1, NFilm FROM %2Films").arg(cle, table);
  }
  for (auto _ : s) {
    qint64 lignes = 0;
    for (const QString& q : sql) {
      // Column 0 of every row is read and each row counted.
      Brut b(q.toUtf8().constData());
      while (b.pas()) {
        benchmark::DoNotOptimize(b.entier(0));
        ++lignes;
      }
    }
    s.counters["lignes"] = double(lignes);
  }
}

}  // namespace

BENCHMARK(OutilsStatistiques)->Name("Outils/Statistiques")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(OutilsStatistiquesAffichage)->Name("Outils/StatistiquesAffichage")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(OutilsStatistiques_Plancher)->Name("Outils/Statistiques_Plancher")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// Two fixed iterations, each with its own untimed copy and damage.
BENCHMARK(OutilsReparation)->Name("Outils/Reparation")->Arg(10000)->Arg(100000)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(OutilsReparation_Plancher)->Name("Outils/Reparation_Plancher")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
