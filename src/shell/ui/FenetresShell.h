#pragma once

namespace kinorell {

// Registers the shell's windows (launcher, textures, fonts) in RegistreFenetres.
void enregistrerFenetresShell();

}  // namespace kinorell
