#include "catalogue/Catalogue.h"
#include "catalogue/MiseAJour.h"
#include "entry/ui/Manuelle.h"
#include "importing/GenerateurPresaisis.h"
#include "importing/ui/Facile.h"
#include "mainwindow/lists/InstanceUnique.h"
#include "mainwindow/lists/RequetesListes.h"
#include "mainwindow/lists/ui/FenetresVoisines.h"
#include "mainwindow/lists/ui/Frmmain.h"
#include "mainwindow/lists/ui/VueListe.h"
#include "printing/ui/EnregistrementImpression.h"
#include "scanning/ui/FenetresScanning.h"
#include "search/ui/FenetresRecherche.h"
#include "shell/Dialogues.h"
#include "shell/Dossiers.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/Restauration.h"
#include "shell/TraductionQt.h"
#include "shell/ui/DialoguesQt.h"
#include "shell/ui/Pop.h"
#include "shell/ui/FenetresShell.h"
#include "tools/ui/FenetresOutils.h"
#include "web/ui/FenetresWeb.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <cstdlib>

using namespace kinorell;

namespace {
// For measuring the start-up (`KINORELL_MESURE_DEMARRAGE` set): the program leaves, without
// tidying up, as soon as the upper list has been painted once on the screen.
class FinAuPremierAffichage : public QObject {
 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (e->type() == QEvent::Paint) QTimer::singleShot(0, [] { std::_Exit(0); });
    return QObject::eventFilter(objet, e);
  }
};
}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QStringLiteral("Kinorell"));
  QCoreApplication::setOrganizationName(QStringLiteral("Kinorell"));
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

  // A second copy is refused before it writes anything into the data folder (its lock file
  // lives there, so only the folder itself is made first). This needs no display: the lock is
  // taken before the display is reached, so that the catalogue can start opening meanwhile.
  const bool dossierFait = QDir().mkpath(Dossiers::racine());
  const InstanceUnique::Verrou verrou = dossierFait ? InstanceUnique::verrouiller() : InstanceUnique::Verrou::Obtenu;

  // The catalogue opens on a worker thread while the display is reached and the window is
  // built: the key's derivation, the schema upgrade and the count of the stored list kind's rows.
  // The window's first use of the catalogue waits for it. A catalogue still to be created (first
  // start) opens once the data folder is prepared.
  const auto ouvrirCatalogue = [] {
    Catalogue::instance().ouvrirEnFond([tris = Reglages::entier(Reglage::Tris, 0)] {
      MettreAJourBase();
      RequetesListes::preparerListe(tris);
    });
  };
  bool catalogueOuvert = false;
  if (verrou == InstanceUnique::Verrou::Obtenu) {
    Dossiers::configurerCatalogue();
    if (!Catalogue::motDePasse().isEmpty() && QFileInfo::exists(Catalogue::chemin())) {
      ouvrirCatalogue();
      catalogueOuvert = true;
    }
  }

  QApplication app(argc, argv);

  // Qt's dialogs in French, with the texts Qt's French catalogue leaves in English.
  TraductionQt::installer();

  DialoguesQt dialogues;
  Dialogues::installer(&dialogues);

  switch (verrou) {
    case InstanceUnique::Verrou::Obtenu: break;
    case InstanceUnique::Verrou::DejaOuvert:
      Dialogues::courant().message(InstanceUnique::messageDejaOuvert(), Dialogues::Icone::Critique,
                                   Dialogues::Boutons::Ok, General::TitreProgramme);
      return 0;
    case InstanceUnique::Verrou::Impossible:
      Dialogues::erreur(InstanceUnique::messageVerrouImpossible(Dossiers::racine()));
      return 1;
  }
  QString erreur;
  if (!Dossiers::preparer(&erreur)) {
    Dialogues::erreur(erreur);
    return 1;
  }
  if (!catalogueOuvert) ouvrirCatalogue();
  // The sample pre-entered film databases, on the first start (or when one was removed).
  if (!GenerateurPresaisis::fournirExemples(&erreur)) qWarning("%s", qPrintable(erreur));

  // Every window registers once how it opens; the task-bar window, through which every window
  // minimises and comes back, is the main window's neighbour.
  enregistrerFenetresShell();
  enregistrerFenetresOutils();
  enregistrerFenetresScanning();
  FenetresVoisines::afficherTache = [] { Pop::instance()->montrerNormal(); };
  FenetresVoisines::reduire = [] { Restauration::reduirePrincipale(); };
  enregistrerFenetresWeb();
  enregistrerFenetresImportation();
  enregistrerFenetresSaisie();
  FenetresRecherche::enregistrerFenetresRecherche();
  enregistrerFenetresImpression();

  Frmmain fenetre;
  FinAuPremierAffichage mesure;
  if (qEnvironmentVariableIsSet("KINORELL_MESURE_DEMARRAGE")) fenetre.Liste->viewport()->installEventFilter(&mesure);
  fenetre.Form_Load();
  return app.exec();
}
