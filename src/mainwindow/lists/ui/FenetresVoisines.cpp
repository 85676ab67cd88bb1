#include "mainwindow/lists/ui/FenetresVoisines.h"

namespace kinorell::FenetresVoisines {

void oublier() {
  afficherTache = nullptr;
  reduire = nullptr;
  ouvrirPage = nullptr;
}

}  // namespace kinorell::FenetresVoisines
