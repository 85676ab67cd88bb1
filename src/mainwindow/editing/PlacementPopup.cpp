/*
 * Moves the popup left or up by its own size when it would overflow, then clamps it at zero.
 */
#include "mainwindow/editing/PlacementPopup.h"

#include <algorithm>

namespace kinorell::PlacementPopup {

Place placer(int gauche, int haut, int largeur, int hauteur, int largeurFenetre, int hauteurFenetre) {
  if (gauche + largeur > largeurFenetre) gauche -= largeur;
  if (haut + hauteur > hauteurFenetre) haut -= hauteur;
  return {std::max(0, gauche), std::max(0, haut)};
}

}  // namespace kinorell::PlacementPopup
