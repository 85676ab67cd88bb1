#include "printing/ui/EnregistrementImpression.h"

#include "mainwindow/lists/ui/FenetresVoisines.h"
#include "printing/ui/Impression.h"
#include "shell/ui/Splash.h"

namespace kinorell {

void enregistrerFenetresImpression() {
  FenetresVoisines::impression = [] { Impression::afficherDepuisPrincipale(); };
  Splash::enregistrerFenetre(Splash::Fenetre::Impression, [] { Impression::afficher(); });
}

}  // namespace kinorell
