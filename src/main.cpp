#include "catalogue/Catalogue.h"
#include "catalogue/MiseAJour.h"
#include "shell/Dialogues.h"
#include "shell/Dossiers.h"
#include "shell/General.h"
#include "shell/ui/DialoguesQt.h"

#include <QApplication>
#include <QLabel>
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

  QString erreur;
  if (!Dossiers::preparer(&erreur)) {
    Dialogues::erreur(erreur);
    return 1;
  }
  MettreAJourBase();
  General::ChargerLibelles();

  qint64 films = 0;
  try {
    Requete r(QStringLiteral("SELECT count(*) FROM \"Film\""));
    if (r.suivante()) films = r.entier(0);
  } catch (const ErreurCatalogue& e) {
    Dialogues::erreur(e.message());
    return 1;
  }

  QLabel fenetre(QStringLiteral("Le catalogue contient %1 film(s).").arg(films));
  fenetre.setWindowTitle(General::TitreProgramme);
  fenetre.setMargin(40);
  fenetre.show();
  return app.exec();
}
