#include "Environnement.h"

#include "catalogue/Catalogue.h"
#include "catalogue/MiseAJour.h"
#include "shell/Dialogues.h"
#include "shell/Dossiers.h"
#include "shell/General.h"
#include "shell/Reglages.h"

#include <QDir>
#include <QSettings>
#include <QTest>

namespace kinorell::test {

Environnement::Environnement(bool avecCatalogue)
    : ancienHome_(qgetenv("KINORELL_HOME")), ancienConfig_(qgetenv("XDG_CONFIG_HOME")) {
  Catalogue::instance().fermer();
  QDir().mkpath(racine());
  QDir().mkpath(configuration());
  qputenv("KINORELL_HOME", racine().toUtf8());
  qputenv("XDG_CONFIG_HOME", configuration().toUtf8());
  // Qt's own settings (the file dialog's, "QtProject") follow too: Qt reads the configuration
  // folder once per process, and would write them into the first test's folder once it is gone.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configuration());
  General::Reinitialiser();
  Dossiers::configurerCatalogue();
  if (avecCatalogue) {
    QString erreur;
    if (!Dossiers::preparer(&erreur)) qFatal("Préparation du dossier des données : %s", qPrintable(erreur));
    MettreAJourBase();
  }
}

Environnement::~Environnement() {
  // Settings still waiting to be written go to this folder now, not, once it is gone, to a copy of
  // it the next store would leave behind in the temporary folder.
  Reglages::synchroniser();
  Catalogue::instance().fermer();
  Dialogues::installer(nullptr);
  if (ancienHome_.isEmpty()) qunsetenv("KINORELL_HOME"); else qputenv("KINORELL_HOME", ancienHome_);
  if (ancienConfig_.isEmpty()) qunsetenv("XDG_CONFIG_HOME"); else qputenv("XDG_CONFIG_HOME", ancienConfig_);
}

}  // namespace kinorell::test
