#include "mainwindow/lists/ui/FenetresVoisines.h"

namespace kinorell::FenetresVoisines {

void oublier() {
  lanceur = nullptr;
  impression = nullptr;
  recherche = nullptr;
  afficherTache = nullptr;
  reduire = nullptr;
  ouvrirPage = nullptr;
}

}  // namespace kinorell::FenetresVoisines
