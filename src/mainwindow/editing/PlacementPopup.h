#pragma once
// Where the field-action popup opens: at the pointer, or to its left / above it when it would
// pass the window's right / bottom edge, never before the window's top-left corner.

namespace kinorell::PlacementPopup {

struct Place {
  int gauche = 0;
  int haut = 0;
};

// All in one unit (pixels): the pointer's place in the window, the popup's size and the
// window's size.
Place placer(int gauche, int haut, int largeur, int hauteur, int largeurFenetre, int hauteurFenetre);

}  // namespace kinorell::PlacementPopup
