#include "web/ui/FenetresWeb.h"

#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"
#include "web/ui/MovieCovers.h"
#include "web/ui/Tmdb.h"

namespace kinorell {

void enregistrerFenetresWeb() {
  // The MovieCovers window is loaded once and kept: opened again, it shows its list and sheet
  // as they were left.
  RegistreFenetres::enregistrer(CodeFenetre::MovieCovers, [] {
    MovieCovers* f = instanceDe<MovieCovers>();
    f->Form_Load();
    f->reafficher();
  });
  // The TMDb window likewise keeps its search, results and sheet; minimised, it comes back
  // through its own restore code.
  RegistreFenetres::enregistrer(CodeFenetre::Tmdb, [] {
    Tmdb* f = instanceDe<Tmdb>();
    f->Form_Load();
    f->reafficher();
  });
}

}  // namespace kinorell
