// Makes (once) the benchmarks' generated catalogue of N films and prints its data folder, for
// measurements of the program itself: generer_catalogue 1000000
#include "Generateur.h"
#include "catalogue/Catalogue.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int films = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
  if (films <= 0) {
    std::fprintf(stderr, "usage: generer_catalogue NOMBRE_DE_FILMS\n");
    return 2;
  }
  kinorell::bench::preparerCatalogue(films);
  kinorell::Catalogue::instance().fermer();
  std::printf("%s\n", qgetenv("KINORELL_HOME").constData());
  return 0;
}
