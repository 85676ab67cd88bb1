/*
 * Registers the image tool's window code; opening it reshows the Acquisition instance that
 * instanceDe gives.
 */
#include "scanning/ui/FenetresScanning.h"

#include "scanning/ui/Acquisition.h"
#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"

namespace kinorell {

void enregistrerFenetresScanning() {
  RegistreFenetres::enregistrer(CodeFenetre::Acquisition, [] { instanceDe<Acquisition>()->reafficher(); });
}

}  // namespace kinorell
