#include "printing/ui/EnregistrementImpression.h"

#include "printing/ui/Impression.h"
#include "printing/ui/Jaquettes.h"
#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"

namespace kinorell {

void enregistrerFenetresImpression() {
  // Opened by the main window's print button, by the launcher's tools tab, and again by the
  // restore of the task-bar window after a minimise.
  RegistreFenetres::enregistrer(CodeFenetre::Impression, [] { Impression::afficher(); });
  // The jacket tab: jackets, labels, booklets and pouches printed on their label sheets.
  Impression::definirOngletJaquette([](Impression* f, QWidget* cadre) { return new Jaquettes(f, cadre); });
}

}  // namespace kinorell
