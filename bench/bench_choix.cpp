// The value chooser opened on the actors (about 2.8 names per film), with the current actor
// selected: the list read and placed in its model, then the whole window; beside the floor, the
// same names read by one bare statement.

#include "Generateur.h"
#include "Plancher.h"
#include "entry/ListesChoix.h"
#include "entry/ModeleChoix.h"
#include "entry/ui/FrmModif.h"
#include "shell/General.h"
#include "shell/ui/BoutonImage.h"

#include <QTreeView>
#include <benchmark/benchmark.h>

using namespace kinorell;
using namespace kinorell::bench;

namespace {

// An actor of the middle of the list, as the element's caption shows it.
QString acteurCourant() {
  Requete r(QStringLiteral("SELECT Nom FROM Acteur ORDER BY NActeur LIMIT 1 OFFSET (SELECT count(*) / 2 FROM Acteur)"));
  return r.suivante() ? r.texte(0) : QString();
}

void Chooser_Liste(benchmark::State& s) {
  preparerCatalogue(int(s.range(0)));
  const QString courant = acteurCourant();
  ModeleChoix modele;
  for (auto _ : s) {
    modele.remplir(ListesChoix::lireValeurs(QStringLiteral("Acteur"), QStringLiteral("NActeur")), true);
    const int l = ListesChoix::ligneDeTexte(modele.textes(), courant);
    benchmark::DoNotOptimize(l);
    s.counters["lignes"] = modele.rowCount();
  }
}

void Chooser_Fenetre(benchmark::State& s) {
  preparerCatalogue(int(s.range(0)));
  General::ChargerLibelles();
  QWidget panneau;
  auto* e = new BoutonImage(&panneau, BoutonImage::Genre::Bascule);
  e->setObjectName(QStringLiteral("Acteur"));
  e->setText(acteurCourant());
  for (auto _ : s) {
    auto* f = new FrmModif();
    f->preparer(General::Libelle[7], e->text(), QStringLiteral("0"), e, false);
    f->show();
    s.counters["lignes"] = f->modele->rowCount();
    s.counters["choisie"] = FrmModif::ligneChoisie(f->Liste);
    s.PauseTiming();
    delete f;
    s.ResumeTiming();
  }
}

void Chooser_Plancher(benchmark::State& s) {
  preparerCatalogue(int(s.range(0)));
  for (auto _ : s) {
    Brut b("SELECT NActeur, Nom FROM Acteur ORDER BY Nom");
    std::vector<QPair<qint32, QString>> l;
    while (b.pas()) l.push_back({qint32(b.entier(0)), b.texte(1)});
    s.counters["lignes"] = double(l.size());
  }
}

}  // namespace

BENCHMARK(Chooser_Liste)->Name("Chooser/Liste")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Chooser_Fenetre)->Name("Chooser/Fenetre")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Chooser_Plancher)->Name("Chooser/Plancher")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
