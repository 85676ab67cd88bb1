/*
 * Clears both window hooks and the desktop page opener, so none stays installed.
 */
#include "mainwindow/lists/ui/FenetresVoisines.h"

#include "shell/Bureau.h"

namespace kinorell::FenetresVoisines {

void oublier() {
  afficherTache = nullptr;
  reduire = nullptr;
  Bureau::ouvrirPage = nullptr;
}

}  // namespace kinorell::FenetresVoisines
