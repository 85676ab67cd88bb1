// The MovieCovers list: a "movies.txt" of 60,000 titles (markers, escapes, accents) loaded into
// the window's list model with its sheet marks (a folder of 3,000 sheets listed once), beside its
// floor: the same file read, decoded and cut into lines.

#include "Generateur.h"
#include "web/CatalogueMovieCovers.h"
#include "web/ConvUtf.h"
#include "web/ModeleMovieCovers.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTreeView>
#include <benchmark/benchmark.h>

using namespace kinorell;

namespace {

// Builds the test folder once per title count, and later runs reuse it. The folder holds a heading
// line, then one Windows-1252 title per CRLF line, and an empty sheet file for every 20th title:
// 3000 sheets for 60,000 titles. Before returning the list's path, it points the program's home
// and configuration at the folder.
QString preparerMovieCovers(int titres) {
  const QString dossier = bench::dossierCache(QStringLiteral("moviecovers-v3/%1").arg(titres));
  bench::faireUneFois(dossier, [titres](const QString& enCours) {
    QDir().mkpath(enCours + QStringLiteral("/movies"));
    static const char* const articles[] = {"", " (LES)", " (LE)", " (L')", " (THE)", ""};
    QByteArray contenu = "Liste des films MovieCovers\r\n";
    // Titles vary with their index: every 17th gets the escape " %26 CIE", and the six article
    // endings cycle, two of them empty. Example: title 34 gets both the escape and " (THE)".
    for (int i = 0; i < titres; ++i) {
      QByteArray t = "FILM \xC9TRANGE NUM\xC9RO " + QByteArray::number(i);
      if (i % 17 == 0) t += " %26 CIE";
      t += articles[i % 6];
      contenu += t + "\r\n";
      if (i % 20 == 0) {
        // The sheet name is derived as the program derives it: decoded from Windows-1252, cut to a
        // title, then turned into a file name.
        QFile fiche(enCours + QStringLiteral("/movies/") +
                    CatalogueMovieCovers::nomFichier(CatalogueMovieCovers::titreDepuisLigne(ConvUtf::depuis1252(t))) +
                    QStringLiteral(".film"));
        fiche.open(QIODevice::WriteOnly);
      }
    }
    QFile f(enCours + QStringLiteral("/movies.txt"));
    if (!f.open(QIODevice::WriteOnly) || f.write(contenu) != contenu.size() || !f.flush())
      qFatal("liste impossible à écrire : %s", qPrintable(f.fileName()));
  });
  qputenv("KINORELL_HOME", QFile::encodeName(dossier));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dossier + QStringLiteral("/config")));
  return dossier + QStringLiteral("/movies.txt");
}

// Each iteration reloads the whole list into the same model. The sheet marks are summed once,
// after timing.
void MovieCovers_Chargement(benchmark::State& s) {
  preparerMovieCovers(int(s.range(0)));
  ModeleMovieCovers m;
  m.definirIcones(QIcon(QStringLiteral(":/images/web/fiche_absente.svg")),
                  QIcon(QStringLiteral(":/images/web/fiche_presente.svg")));
  for (auto _ : s) {
    ChargerMovieCovers(m);
    s.counters["titres"] = m.nombre();
  }
  int marques = 0;
  for (int i = 0; i < m.nombre(); ++i) marques += m.fiche(i);
  s.counters["fiches"] = marques;
}

// The list shown: the model loaded into the window's view, laid out and painted once.
void MovieCovers_Vue(benchmark::State& s) {
  preparerMovieCovers(int(s.range(0)));
  ModeleMovieCovers m;
  m.definirIcones(QIcon(QStringLiteral(":/images/web/fiche_absente.svg")),
                  QIcon(QStringLiteral(":/images/web/fiche_presente.svg")));
  // A fixed-size view; uniform row heights let Qt size every row from one, and grab() paints only
  // the rows that fit.
  QTreeView v;
  v.setUniformRowHeights(true);
  v.setRootIsDecorated(false);
  v.resize(292, 437);
  v.setModel(&m);
  for (auto _ : s) {
    ChargerMovieCovers(m);
    v.grab();
  }
}

// The floor reads, decodes and splits the list, then lists the sheet folder; the heading line is
// not counted as a title.
void MovieCovers_Plancher(benchmark::State& s) {
  const QString liste = preparerMovieCovers(int(s.range(0)));
  for (auto _ : s) {
    QFile f(liste);
    f.open(QIODevice::ReadOnly);
    const QStringList l = ConvUtf::lignes(ConvUtf::depuis1252(f.readAll()));
    const QStringList fiches = QDir(QFileInfo(liste).absolutePath() + QStringLiteral("/movies")).entryList(QDir::Files);
    s.counters["titres"] = l.size() - 1;
    benchmark::DoNotOptimize(fiches.size());
  }
}

}  // namespace

BENCHMARK(MovieCovers_Chargement)->Name("MovieCovers/Chargement")->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(MovieCovers_Vue)->Name("MovieCovers/Vue")->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(MovieCovers_Plancher)->Name("MovieCovers/Plancher")->Arg(60000)->Unit(benchmark::kMillisecond);
