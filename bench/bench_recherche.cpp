// The search window's searches with their result tree filled, each beside its floor (the same
// rows read by one bare prepared statement): a film search with three criteria (release years
// 1990-2010, durations 90-120 min, support type DVD), and an actor search "Partout" over every
// actor's name with each actor's films.

#include "Generateur.h"
#include "Plancher.h"
#include "search/ModeleResultats.h"
#include "search/MoteurRecherche.h"

#include <benchmark/benchmark.h>

using namespace kinorell;
using namespace kinorell::bench;

namespace {

const QString kActeur = QStringLiteral("dupont");

// The tree filled as the window shows it: the model takes the result, the root is opened.
int remplirArbre(ResultatRecherche r) {
  ModeleResultats m;
  m.remplir(std::move(r));
  return m.rowCount(m.racine());
}

void Films(benchmark::State& s) {
  preparerCatalogue(int(s.range(0)));
  Criteres::CriteresFilm c;
  c.annee = {1990, 2010};
  c.duree = {90, 120};
  c.support = QStringLiteral("DVD");
  for (auto _ : s) s.counters["films"] = remplirArbre(MoteurRecherche::RechercherFilms(c, [](int) {}));
}

void Films_Plancher(benchmark::State& s) {
  preparerCatalogue(int(s.range(0)));
  for (auto _ : s) {
    Brut b("SELECT l.NFilm, l.TFilm FROM Film f JOIN LFilms l ON l.NFilm = f.NFilm "
           "JOIN TSupportFilms t ON t.NFilm = f.NFilm JOIN TSupport v ON v.NTSupport = t.NTSupport "
           "WHERE f.DSalle BETWEEN 1990 AND 2010 AND f.Duree BETWEEN 90 AND 120 AND v.Nom = 'DVD' ORDER BY f.NFilm");
    std::vector<QPair<qint32, QString>> l;
    while (b.pas()) l.push_back({qint32(b.entier(0)), b.texte(1)});
    s.counters["films"] = double(l.size());
  }
}

void Acteurs(benchmark::State& s) {
  preparerCatalogue(int(s.range(0)));
  const Criteres::GenreRecherche* g = Criteres::genreDe(QStringLiteral("Acteurs"));
  for (auto _ : s) {
    ResultatRecherche r = MoteurRecherche::RechercheComplexe(*g, kActeur, true, [](int) {});
    s.counters["noeuds"] = r.nombreNoeuds();
    remplirArbre(std::move(r));
  }
}

void Acteurs_Plancher(benchmark::State& s) {
  preparerCatalogue(int(s.range(0)));
  for (auto _ : s) {
    // The names walked first (CROSS JOIN keeps that order), each matching actor's links by index.
    Brut b("SELECT a.NActeur, a.Nom, f.NFilm, f.TFilm FROM Acteur a CROSS JOIN ActeurFilms l ON l.NActeur = a.NActeur "
           "CROSS JOIN LFilms f ON f.NFilm = l.NFilm WHERE a.Nom LIKE '%dupont%'");
    std::vector<QPair<qint32, QString>> l;
    while (b.pas()) l.push_back({qint32(b.entier(2)), b.texte(3)});
    s.counters["films"] = double(l.size());
  }
}

void tailles(benchmark::internal::Benchmark* b) {
  b->ArgName("films")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(Films)->Name("Recherche/Films")->Apply(tailles);
BENCHMARK(Films_Plancher)->Name("Recherche/Films_Plancher")->Apply(tailles);
BENCHMARK(Acteurs)->Name("Recherche/ActeursPartout")->Apply(tailles);
BENCHMARK(Acteurs_Plancher)->Name("Recherche/ActeursPartout_Plancher")->Apply(tailles);
