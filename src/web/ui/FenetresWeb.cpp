#include "web/ui/FenetresWeb.h"

#include "shell/ui/Splash.h"
#include "web/ui/MovieCovers.h"

namespace kinorell {

void enregistrerFenetresWeb() {
  Splash::enregistrerFenetre(Splash::Fenetre::MovieCovers, [] {
    MovieCovers* f = instanceDe<MovieCovers>();
    f->Form_Load();
    f->exec();
  });
}

}  // namespace kinorell
