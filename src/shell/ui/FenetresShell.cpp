/*
 * Maps three window codes to open actions in RegistreFenetres: the launcher opens through
 * Splash::afficher, while the texture and font windows show their single instance again through
 * reafficher.
 */
#include "shell/ui/FenetresShell.h"

#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"
#include "shell/ui/Polices.h"
#include "shell/ui/Splash.h"
#include "shell/ui/Textures.h"

namespace kinorell {

void enregistrerFenetresShell() {
  RegistreFenetres::enregistrer(CodeFenetre::Lanceur, [] { Splash::afficher(); });
  RegistreFenetres::enregistrer(CodeFenetre::Textures, [] { instanceDe<Textures>()->reafficher(); });
  RegistreFenetres::enregistrer(CodeFenetre::Polices, [] { instanceDe<Polices>()->reafficher(); });
}

}  // namespace kinorell
