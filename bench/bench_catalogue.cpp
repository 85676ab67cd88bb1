// The catalogue layer: open, the ordered title list, a film's whole record, the single-value helpers.

#include "Generateur.h"
#include "Plancher.h"
#include "catalogue/AccesBase.h"
#include "catalogue/Catalogue.h"

#include <QVector>
#include <benchmark/benchmark.h>

using namespace kinorell;
using namespace kinorell::bench;

namespace {

// Shared by ListeTitres and its floor, so both read exactly the same rows.
const char* const kTitres = "SELECT NFilm, TFilm FROM LFilms ORDER BY TFilm";

// The rows the detail panel reads for one film: its record, its list row, every linked list
// with the names, the medium and its type, the tracks.
const char* const kFiche[] = {
    "SELECT * FROM Film WHERE NFilm = ?",
    "SELECT * FROM LFilms WHERE NFilm = ?",
    "SELECT a.NActeur, a.Nom FROM ActeurFilms l JOIN Acteur a ON a.NActeur = l.NActeur WHERE l.NFilm = ? ORDER BY a.Nom",
    "SELECT r.NReal, r.Nom FROM RealisFilms l JOIN Realis r ON r.NReal = l.NReal WHERE l.NFilm = ? ORDER BY r.Nom",
    "SELECT v.NGenre, v.Nom FROM GenreFilms l JOIN Genre v ON v.NGenre = l.NGenre WHERE l.NFilm = ?",
    "SELECT v.NPays, v.Nom FROM PaysFilms l JOIN Pays v ON v.NPays = l.NPays WHERE l.NFilm = ?",
    "SELECT v.NColl, v.Nom FROM CollFilms l JOIN Coll v ON v.NColl = l.NColl WHERE l.NFilm = ?",
    "SELECT v.NBonus, v.Nom FROM BonusFilms l JOIN Bonus v ON v.NBonus = l.NBonus WHERE l.NFilm = ?",
    "SELECT v.NDistr, v.Nom FROM DistrFilms l JOIN Distr v ON v.NDistr = l.NDistr WHERE l.NFilm = ?",
    "SELECT v.NProd, v.Nom FROM ProdFilms l JOIN Prod v ON v.NProd = l.NProd WHERE l.NFilm = ?",
    "SELECT v.NScen, v.Nom FROM ScenFilms l JOIN Scen v ON v.NScen = l.NScen WHERE l.NFilm = ?",
    "SELECT v.NMusicien, v.Nom FROM MusicienFilms l JOIN Musicien v ON v.NMusicien = l.NMusicien WHERE l.NFilm = ?",
    "SELECT v.NCostume, v.Nom FROM CostumeFilms l JOIN Costume v ON v.NCostume = l.NCostume WHERE l.NFilm = ?",
    "SELECT v.NEffets, v.Nom FROM EffetsFilms l JOIN Effets v ON v.NEffets = l.NEffets WHERE l.NFilm = ?",
    "SELECT v.NDecor, v.Nom FROM DecorFilms l JOIN Decor v ON v.NDecor = l.NDecor WHERE l.NFilm = ?",
    "SELECT v.NMonteur, v.Nom FROM MonteurFilms l JOIN Monteur v ON v.NMonteur = l.NMonteur WHERE l.NFilm = ?",
    "SELECT v.NFormatCinema, v.Nom FROM FormatCinemaFilms l JOIN FormatCinema v ON v.NFormatCinema = l.NFormatCinema WHERE l.NFilm = ?",
    "SELECT v.NPays, v.Nom FROM SousTitreFilms l JOIN Pays v ON v.NPays = l.NSousTitre WHERE l.NFilm = ?",
    "SELECT p.Nom, s.Nom FROM TSonoreFilms l JOIN Pays p ON p.NPays = l.NLangue JOIN TSonore s ON s.NTSonore = l.NTSonore WHERE l.NFilm = ?",
    "SELECT s.*, t.Nom FROM SupportFilms l JOIN Support s ON s.nsupport = l.NSupport LEFT JOIN TSupport t ON t.NTSupport = s.NTSupport WHERE l.NFilm = ?",
};

// range(0) is always the film count in every registration below.
int filmsDe(const benchmark::State& state) { return int(state.range(0)); }

// Each iteration times fermer plus the reopening that connexion() performs on the closed
// catalogue.
void Ouverture(benchmark::State& state) {
  preparerCatalogue(filmsDe(state));
  for (auto _ : state) {
    Catalogue::instance().fermer();
    benchmark::DoNotOptimize(Catalogue::instance().connexion());
  }
}

// Goes through the Requete wrapper; ListeTitres_Plancher builds the same vector with a bare
// statement, so the gap between them is the wrapper's cost.
void ListeTitres(benchmark::State& state) {
  preparerCatalogue(filmsDe(state));
  for (auto _ : state) {
    QVector<QPair<qint32, QString>> l;
    Requete r(QString::fromLatin1(kTitres));
    while (r.suivante()) l.append({qint32(r.entier(0)), r.texte(1)});
    benchmark::DoNotOptimize(l.data());
  }
}

void ListeTitres_Plancher(benchmark::State& state) {
  preparerCatalogue(filmsDe(state));
  for (auto _ : state) {
    QVector<QPair<qint32, QString>> l;
    // Prepared inside the loop, like the Requete above, so preparation is timed on both sides.
    Brut b(kTitres);
    while (b.pas()) l.append({qint32(b.entier(0)), b.texte(1)});
    benchmark::DoNotOptimize(l.data());
  }
}

// The next film to read: a new film each time (cold pages), or, with range(1) = 1, one of 64
// films read over and over (pages in the cache: the cost of the queries and indexes alone).
qint32 suivant(const benchmark::State& state, qint32 n) {
  const int films = filmsDe(state);
  // Warm mode cycles through films 2 to 64 and then 1: n = 64 gives 1, n = 1 gives 2.
  if (state.range(1) == 1) return n % 64 + 1;
  // Cold mode jumps ahead by a fixed stride from the previous number, so consecutive reads land on
  // distant films.
  return n % films + 7919 % films + 1;
}

void FicheComplete(benchmark::State& state) {
  preparerCatalogue(filmsDe(state));
  qint32 n = 1;
  for (auto _ : state) {
    QStringList valeurs;
    for (const char* sql : kFiche) {
      // Every statement in kFiche has one parameter, and it receives the film number.
      Requete r(QString::fromLatin1(sql), {n});
      while (r.suivante())
        for (int i = 0; i < r.nombreColonnes(); ++i) valeurs << r.valeur(i).toString();
    }
    benchmark::DoNotOptimize(valeurs.size());
    n = suivant(state, n);
  }
}

void FicheComplete_Plancher(benchmark::State& state) {
  preparerCatalogue(filmsDe(state));
  // Held by pointer so that vector growth never copies a Brut, whose destructor finalizes its
  // statement.
  std::vector<std::unique_ptr<Brut>> st;
  // Prepared once outside the loop, unlike the Requete version, so only binding, stepping and
  // reading are timed.
  for (const char* sql : kFiche) st.push_back(std::make_unique<Brut>(sql));
  qint32 n = 1;
  for (auto _ : state) {
    QStringList valeurs;
    for (auto& b : st) {
      b->lier(1, n);
      while (b->pas())
        for (int i = 0; i < sqlite3_column_count(**b); ++i) valeurs << b->texte(i);
      // Resetting after the rows are exhausted lets the next iteration bind a new film to the same
      // statement.
      b->reinit();
    }
    benchmark::DoNotOptimize(valeurs.size());
    n = suivant(state, n);
  }
}

// range(1) chooses the helper. The film number advances every second iteration, so each film takes
// one even and one odd iteration. The alternating arguments then flip a value back and forth, or
// swap genre 20 and genre 21 on the same film.
void Aides(benchmark::State& state) {
  const int films = filmsDe(state);
  preparerCatalogue(films);
  qint32 n = 1;
  int i = 0;
  for (auto _ : state) {
    switch (state.range(1)) {
      case 0: {
        QString num;
        AccesBase::LireNumero(QStringLiteral("SupportFilms"), QStringLiteral("NFilm"), QStringLiteral("NSupport"), n, num);
        break;
      }
      case 1:
        AccesBase::ModifierValeur(QStringLiteral("Film"), QStringLiteral("NFilm"), n, 3, 100 + (i & 1));
        break;
      case 2: {
        bool trouve = false;
        int marque = 0;
        AccesBase::ExisteValeur(QStringLiteral("GenreFilms"), QStringLiteral("NGenre"), 3, trouve, marque);
        break;
      }
      case 3: {
        qint32 s = 0;
        AccesBase::ProchainNumero(QStringLiteral("NActeur"), QStringLiteral("Acteur"), s);
        break;
      }
      case 4:
        AccesBase::RemplacerLien(QStringLiteral("GenreFilms"), QStringLiteral("NGenre"), (i & 1) ? 20 : 21,
                                 (i & 1) ? 21 : 20, n);
        break;
    }
    ++i;
    // Only even counts move on, which keeps both halves of each pair on one film.
    if ((i & 1) == 0) n = n % films + 7919 % films + 1;
  }
}

void Aides_Plancher(benchmark::State& state) {
  const int films = filmsDe(state);
  preparerCatalogue(films);
  // Bare statements indexed like the helpers: 0 read a link, 1 update a film, 2 test a genre, 3
  // take the maximum, 4 delete one link.
  const char* sql[] = {"SELECT * FROM SupportFilms WHERE NFilm = ? LIMIT 1",
                       "UPDATE Film SET Duree = ? WHERE rowid = (SELECT rowid FROM Film WHERE NFilm = ? LIMIT 1)",
                       "SELECT rowid FROM GenreFilms WHERE NGenre = ? LIMIT 1", "SELECT max(NActeur) FROM Acteur",
                       "DELETE FROM GenreFilms WHERE rowid = (SELECT rowid FROM GenreFilms WHERE NGenre = ? AND NFilm = ? LIMIT 1)"};
  // Only the chosen statement is prepared. ajout is prepared for every case but stepped only in
  // case 4.
  Brut b(sql[state.range(1)]);
  Brut ajout("INSERT INTO GenreFilms VALUES (?, ?)");
  qint32 n = 1;
  int i = 0;
  for (auto _ : state) {
    switch (state.range(1)) {
      case 0: b.lier(1, n); break;
      case 1: b.lier(1, 100 + (i & 1)); b.lier(2, n); break;
      case 2: b.lier(1, 3); break;
      case 4: b.lier(1, (i & 1) ? 20 : 21); b.lier(2, n); break;
      default: break;
    }
    // A single step is enough: each statement returns at most one row or makes one change.
    b.pas();
    b.reinit();
    // Case 4 deletes genre 21 and inserts 20 on even iterations, and the reverse on odd ones.
    if (state.range(1) == 4) {
      ajout.lier(1, (i & 1) ? 21 : 20);
      ajout.lier(2, n);
      ajout.pas();
      ajout.reinit();
    }
    ++i;
    if ((i & 1) == 0) n = n % films + 7919 % films + 1;
  }
}

// Registers each simple benchmark at 10000 and 100000 films.
void tailles(benchmark::internal::Benchmark* b) { b->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond); }
// Four runs: each size, cold and warm.
void fiches(benchmark::internal::Benchmark* b) {
  b->ArgNames({"films", "chaud"});
  for (int films : {10000, 100000})
    for (int chaud : {0, 1}) b->Args({films, chaud});
  b->Unit(benchmark::kMicrosecond);
}
// Ten runs: each size with each of the five helpers.
void aides(benchmark::internal::Benchmark* b) {
  b->ArgNames({"films", "aide"});
  for (int films : {10000, 100000})
    for (int a = 0; a < 5; ++a) b->Args({films, a});
  b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(Ouverture)->Apply(tailles);
BENCHMARK(ListeTitres)->Apply(tailles);
BENCHMARK(ListeTitres_Plancher)->Apply(tailles);
BENCHMARK(FicheComplete)->Apply(fiches);
BENCHMARK(FicheComplete_Plancher)->Apply(fiches);
// aide: 0 LireNumero, 1 ModifierValeur, 2 ExisteValeur, 3 ProchainNumero, 4 RemplacerLien
BENCHMARK(Aides)->Apply(aides);
BENCHMARK(Aides_Plancher)->Apply(aides);
