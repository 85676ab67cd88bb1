#include "scanning/ui/FenetresScanning.h"

#include "scanning/ui/Acquisition.h"
#include "shell/ui/Splash.h"

namespace kinorell {

void enregistrerFenetresScanning() {
  Splash::enregistrerFenetre(Splash::Fenetre::Acquisition, [] { instanceDe<Acquisition>()->exec(); });
}

}  // namespace kinorell
