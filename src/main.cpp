#include "mainwindow/lists/InstanceUnique.h"
#include "mainwindow/lists/ui/FenetresVoisines.h"
#include "mainwindow/lists/ui/Frmmain.h"
#include "printing/ui/EnregistrementImpression.h"
#include "shell/Dialogues.h"
#include "shell/Dossiers.h"
#include "shell/General.h"
#include "shell/Restauration.h"
#include "shell/ui/DialoguesQt.h"
#include "shell/ui/Pop.h"
#include "shell/ui/Splash.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace kinorell;

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kinorell"));
  QApplication::setOrganizationName(QStringLiteral("Kinorell"));
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

  QTranslator qtFr;
  if (qtFr.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtFr);

  DialoguesQt dialogues;
  Dialogues::installer(&dialogues);

  // A second copy is refused before it writes anything into the data folder (its lock file
  // lives there, so only the folder itself is made first).
  if (QDir().mkpath(Dossiers::racine()) && !InstanceUnique::verrouiller()) {
    Dialogues::courant().message(InstanceUnique::messageDejaOuvert(), Dialogues::Icone::Critique,
                                 Dialogues::Boutons::Ok, General::TitreProgramme);
    return 0;
  }
  QString erreur;
  if (!Dossiers::preparer(&erreur)) {
    Dialogues::erreur(erreur);
    return 1;
  }

  // The shell windows the main window opens: the launcher, and the task-bar window through which
  // every window minimises and comes back.
  FenetresVoisines::lanceur = [] { Splash::afficher(); };
  FenetresVoisines::afficherTache = [] { Pop::instance()->montrerNormal(); };
  FenetresVoisines::reduire = [] { Restauration::reduirePrincipale(); };
  enregistrerFenetresImpression();

  Frmmain fenetre;
  fenetre.Form_Load();
  return app.exec();
}
