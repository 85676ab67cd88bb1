#pragma once
// The main window's hand layout, in twips: where each region goes for a window size, and how
// the list column is split for a list kind. Rectangles are QRect in twips, relative to their
// container (the window for the regions, `Gauche` for the list column, `droit` for the
// detail side).

#include "shell/Unites.h"  // enPixels

#include <QRect>
#include <array>

namespace kinorell {

// Sizes and places of the window's fixed parts.
struct ConceptionPrincipale {
  int gL = 360, gT = 480;           // Left and Top of the list area `Gauche`
  int hauteurBarreHor = 405;
  int hauteurBandeau = 300;         // BGauche (the detail side's strips are the panel's)
  int largeurCoin = 2370;
  int gaucheAnim = 720, hauteurAnim = 390;
  int largeurBouton = 375, hauteurBouton = 405;  // Btn_Min, Btn_Max, Btn_Quit
  std::array<int, 5> gaucheMenu{{360, 2400, 4440, 6480, 8520}};
  std::array<int, 5> largeurMenu{{1965, 1935, 1965, 1935, 1815}};
  std::array<int, 5> hauteurMenu{{705, 705, 705, 705, 700}};
};

// The two sizes the window takes.
constexpr int kLargeurRestauree = 12000;
constexpr int kHauteurRestauree = 9000;

struct DispositionPrincipale {
  QRect Gauche, droit;
  // Inside `droit`.
  QRect TDroit, LTDroit, BDroit, BarreVert, page;
  int largeurScroll = 0, hauteurScroll = 0, etendueH = 0, etendueV = 0;
  // Inside `Gauche`: the widths of its strips and lists, the Tops of the bottom strip.
  int largeurColonne = 0, largeurTitreColonne = 0;  // list column width; first column of each list
  QRect BGauche, LBGauche;
  std::array<QRect, 5> Menu;
  QRect BarreHor, Anim, Coin, Btn_Min, Btn_Max, Btn_Quit;
};

// The layout of a window W x H twips whose background `Fond` is F high.
DispositionPrincipale Disposer(int W, int H, int F, const ConceptionPrincipale& c = {});

// The list column for a list kind: films take the whole column; the other kinds split it between
// the upper list and the films linked to its item.
struct DispositionColonne {
  QRect Liste, TCentre, LTCentre, LFilms;
  bool basVisible = false;       // TCentre and LFilms
  bool titreCentreVisible = false;
};
DispositionColonne DisposerColonne(int tris, int largeurGauche, int hauteurGauche, int hautListe = 300,
                                   int hauteurBandeau = 300);

}  // namespace kinorell
