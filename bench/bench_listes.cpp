// The main window's list reads, each beside its floor: the same rows read by one bare prepared
// statement. Upper list for kinds 0 (films), 1 (actors) and 5 (genres); lower list of the genre
// "Drame", linked to a fifth of the films.

#include "Generateur.h"
#include "Plancher.h"
#include "mainwindow/lists/ModeleListe.h"
#include "mainwindow/lists/RequetesListes.h"

#include <benchmark/benchmark.h>

using namespace kinorell;
using namespace kinorell::bench;

namespace {

qint32 cleDrame() {
  Requete r(QStringLiteral("SELECT NGenre FROM Genre WHERE Nom = ?"), {QStringLiteral("Drame")});
  return r.suivante() ? qint32(r.entier(0)) : 0;
}

void ListeHaute(benchmark::State& s) {
  preparerCatalogue(int(s.range(0)));
  for (auto _ : s) s.counters["lignes"] = RequetesListes::lireListe(int(s.range(1))).taille();
}

void ListeHaute_Plancher(benchmark::State& s) {
  preparerCatalogue(int(s.range(0)));
  const char* sql[] = {"SELECT NFilm, TFilm FROM LFilms ORDER BY TFilm", "SELECT NActeur, Nom FROM Acteur ORDER BY Nom",
                       "", "", "", "SELECT NGenre, Nom FROM Genre ORDER BY Nom"};
  for (auto _ : s) {
    Brut b(sql[s.range(1)]);
    std::vector<QPair<qint32, QString>> l;
    while (b.pas()) l.push_back({qint32(b.entier(0)), b.texte(1)});
    s.counters["lignes"] = double(l.size());
  }
}

// What the start of the program reads: the list's count and the first rows on view (50).
void ListeHaute_Ouverture(benchmark::State& s) {
  preparerCatalogue(int(s.range(0)));
  for (auto _ : s) {
    ModeleListe m;
    m.remplir(RequetesListes::ouvrirListe(int(s.range(1))), {});
    for (int i = 0; i < 50 && i < m.rowCount(); ++i) benchmark::DoNotOptimize(m.index(i).data());
    s.counters["lignes"] = m.rowCount();
  }
}

// The whole list read in steps into the model, as the reading while idle does it.
void ListeHaute_Complete(benchmark::State& s) {
  preparerCatalogue(int(s.range(0)));
  for (auto _ : s) {
    ModeleListe m;
    m.remplir(RequetesListes::ouvrirListe(int(s.range(1))), {});
    m.toutLire();
    s.counters["lignes"] = m.lignesLues();
  }
}

void ListeBasse(benchmark::State& s) {
  preparerCatalogue(int(s.range(0)));
  const qint32 drame = cleDrame();
  for (auto _ : s) s.counters["lignes"] = RequetesListes::lireFilmsLies(5, drame).taille();
}

void ListeBasse_Plancher(benchmark::State& s) {
  preparerCatalogue(int(s.range(0)));
  const qint32 drame = cleDrame();
  for (auto _ : s) {
    Brut b("SELECT f.NFilm, f.TFilm FROM GenreFilms l JOIN LFilms f ON f.NFilm = l.NFilm WHERE l.NGenre = ?");
    b.lier(1, drame);
    std::vector<QPair<qint32, QString>> l;
    while (b.pas()) l.push_back({qint32(b.entier(0)), b.texte(1)});
    s.counters["lignes"] = double(l.size());
  }
}

void listes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"films", "tris"});
  for (int films : {10000, 100000})
    for (int tris : {0, 1, 5}) b->Args({films, tris});
  b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(ListeHaute)->Apply(listes);
BENCHMARK(ListeHaute_Plancher)->Apply(listes);
BENCHMARK(ListeHaute_Ouverture)->Apply(listes);
BENCHMARK(ListeHaute_Complete)->Apply(listes);
BENCHMARK(ListeBasse)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ListeBasse_Plancher)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
