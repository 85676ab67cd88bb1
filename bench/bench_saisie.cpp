// Manual entry: opening the window on the support type that holds most media (DVD: two thirds
// of the generated media), and creating one film with its links in a copy of the catalogue, each
// beside its floor (the same rows read by bare prepared statements).
#include "Generateur.h"
#include "Plancher.h"
#include "entry/SaisieManuelle.h"
#include "entry/ui/Manuelle.h"
#include "shell/Reglages.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kinorell;

namespace {

// The catalogue of `films` films, read only; the settings in a folder of our own, with the
// remembered support type on DVD.
void preparer(int films, QTemporaryDir& reglages) {
  bench::preparerCatalogue(films);
  qputenv("XDG_CONFIG_HOME", reglages.path().toUtf8());
  const int dvd = int(SaisieManuelle::nomsListe(QStringLiteral("TSupport")).indexOf(QStringLiteral("DVD")));
  Reglages::ecrire(Reglage::TSuport, dvd);
}

// Floor of the opening: every name the window lists, read by bare statements.
void Saisie_Ouverture_Plancher(benchmark::State& s) {
  QTemporaryDir reglages;
  preparer(int(s.range(0)), reglages);
  bench::Brut noms[] = {bench::Brut("SELECT Nom FROM Genre"), bench::Brut("SELECT Nom FROM Pays"),
                        bench::Brut("SELECT Nom FROM TSonore"), bench::Brut("SELECT Nom FROM TSupport"),
                        bench::Brut("SELECT Nom FROM FormatCinema")};
  bench::Brut type("SELECT NTSupport FROM TSupport WHERE Nom = 'DVD'");
  bench::Brut medias("SELECT Nom FROM Support WHERE NTSupport = ?1");
  qint64 n = 0;
  for (auto _ : s) {
    for (auto& b : noms) {
      while (b.pas()) benchmark::DoNotOptimize(b.texte(0));
      b.reinit();
    }
    type.pas();
    medias.lier(1, type.entier(0));
    type.reinit();
    n = 0;
    while (medias.pas()) {
      benchmark::DoNotOptimize(medias.texte(0));
      ++n;
    }
    medias.reinit();
  }
  s.counters["medias"] = double(n);
}

// The same lists as the window fills them: in capitals, French order, the media sorted once.
void Saisie_Ouverture_Listes(benchmark::State& s) {
  QTemporaryDir reglages;
  preparer(int(s.range(0)), reglages);
  for (auto _ : s) {
    for (const char* t : {"Genre", "Pays", "TSonore", "TSupport"})
      benchmark::DoNotOptimize(SaisieManuelle::nomsListe(QString::fromLatin1(t)));
    benchmark::DoNotOptimize(SaisieManuelle::formatsCinema());
    benchmark::DoNotOptimize(SaisieManuelle::medias(QStringLiteral("DVD")));
  }
}

// The whole opening: the window built, every list filled, the positions restored (support type
// DVD, whose media fill the medium list).
void Saisie_Ouverture_Fenetre(benchmark::State& s) {
  QTemporaryDir reglages;
  preparer(int(s.range(0)), reglages);
  int n = 0;
  for (auto _ : s) {
    Manuelle m;
    m.Form_Load();
    n = m.Liste[0]->count();
  }
  s.counters["medias"] = double(n);
}

FicheManuelle fiche() {
  FicheManuelle f;
  f.titre = QStringLiteral("Le film d'été");
  f.titreOriginal = QStringLiteral("The summer's film");
  f.nomMedia = QStringLiteral("Cassette d'été");
  f.duree = 94;
  f.annee = 2001;
  f.genre = QStringLiteral("DRAME");
  f.langue = QStringLiteral("FRANÇAIS");
  f.sousTitre = QStringLiteral("ANGLAIS");
  f.pays = QStringLiteral("FRANCE");
  f.son = QStringLiteral("DOLBY DIGITAL 5.1");
  f.standard = QStringLiteral("PAL");
  f.typeSupport = QStringLiteral("VHS");
  f.totale = 180;
  f.restante = 133;
  f.formatCinema = QStringLiteral("1.85:1");
  f.histoire = QString(900, QLatin1Char('h'));
  f.infos = QStringLiteral("Un commentaire.");
  return f;
}

// Floor of the creation: the keys it looks up and the largest numbers, read by bare statements.
void Saisie_Creer_Plancher(benchmark::State& s) {
  bench::CopieCatalogue copie(int(s.range(0)));
  bench::Brut cles[] = {bench::Brut("SELECT NTSupport FROM TSupport WHERE Nom = 'VHS'"),
                        bench::Brut("SELECT nsupport FROM Support WHERE Nom = 'Cassette d''été'"),
                        bench::Brut("SELECT max(NFilm) FROM Film"),
                        bench::Brut("SELECT max(nsupport) FROM Support"),
                        bench::Brut("SELECT NGenre FROM Genre WHERE Nom = 'DRAME'"),
                        bench::Brut("SELECT NPays FROM Pays WHERE Nom = 'FRANCE'"),
                        bench::Brut("SELECT NPays FROM Pays WHERE Nom = 'ANGLAIS'"),
                        bench::Brut("SELECT NPays FROM Pays WHERE Nom = 'FRANÇAIS'"),
                        bench::Brut("SELECT NTSonore FROM TSonore WHERE Nom = 'DOLBY DIGITAL 5.1'"),
                        bench::Brut("SELECT NFormatCinema FROM FormatCinema WHERE Nom = '1.85:1'")};
  for (auto _ : s)
    for (auto& b : cles) {
      b.pas();
      benchmark::DoNotOptimize(b.entier(0));
      b.reinit();
    }
}

// One film created by hand (Film, LFilms, a new medium and eight links, one transaction), into a
// copy of the catalogue.
void Saisie_Creer(benchmark::State& s) {
  bench::CopieCatalogue copie(int(s.range(0)));
  FicheManuelle f = fiche();
  int n = 0;
  for (auto _ : s) {
    f.nomMedia = QStringLiteral("Cassette d'été %1").arg(++n);
    benchmark::DoNotOptimize(SaisieManuelle::creer(f).film);
  }
}

}  // namespace

BENCHMARK(Saisie_Ouverture_Plancher)->Name("Saisie/Ouverture_Plancher")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Saisie_Ouverture_Listes)->Name("Saisie/Ouverture_Listes")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Saisie_Ouverture_Fenetre)->Name("Saisie/Ouverture_Fenetre")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Saisie_Creer_Plancher)->Name("Saisie/Creer_Plancher")->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Saisie_Creer)->Name("Saisie/Creer")->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
