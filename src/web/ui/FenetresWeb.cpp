#include "web/ui/FenetresWeb.h"

#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"
#include "web/ui/MovieCovers.h"

namespace kinorell {

void enregistrerFenetresWeb() {
  // The MovieCovers window is loaded once and kept: opened again, it shows its list and sheet
  // as they were left.
  RegistreFenetres::enregistrer(CodeFenetre::MovieCovers, [] {
    MovieCovers* f = instanceDe<MovieCovers>();
    f->Form_Load();
    f->reafficher();
  });
}

}  // namespace kinorell
