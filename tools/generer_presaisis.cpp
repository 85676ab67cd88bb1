// Writes pre-entered film databases into a folder:
//   generer_presaisis <dossier>            the three sample files (DvdZone1.dvd, DvdZone2.dvd, Films.vid)
//   generer_presaisis <dossier> <n> [j]    each file with n generated films, the first j with a jacket
#include "catalogue/ErreurCatalogue.h"
#include "importing/BasePresaisie.h"
#include "importing/GenerateurPresaisis.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

using namespace kinorell;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).toUtf8());
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: generer_presaisis <dossier> [films [avec jaquette]]\n");
    return 2;
  }
  const QString dossier = args[1];
  QDir().mkpath(dossier);
  const int nombre = args.size() > 2 ? args[2].toInt() : 0;
  const int jaquettes = args.size() > 3 ? args[3].toInt() : nombre;
  try {
    for (BaseFichier b : {BaseFichier::Zone1, BaseFichier::Zone2, BaseFichier::Films}) {
      const QString chemin = dossier + QLatin1Char('/') + QString::fromLatin1(FormatPresaisi::fichier(b).nom);
      GenerateurPresaisis::ecrire(chemin, b, nombre > 0 ? GenerateurPresaisis::masse(b, nombre, jaquettes) : GenerateurPresaisis::exemples(b),
                                  Presaisis::motDePasse(b));
      std::printf("%s\n", qPrintable(chemin));
    }
  } catch (const ErreurCatalogue& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.message()));
    return 1;
  }
  return 0;
}
