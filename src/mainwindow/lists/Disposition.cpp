/*
 * Computes the main window's rectangles in twips from the window size W x H and the background
 * height F, using the fixed sizes of ConceptionPrincipale. Disposer places the list area `Gauche`
 * and the detail side `droit` side by side, then the menus, the bottom bar and the title-bar
 * buttons; the regions inside `droit` come from PreparerInfos::PlacerRegion and are only rounded
 * here. DisposerColonne separately splits the list column's height for a list kind.
 */
#include "mainwindow/lists/Disposition.h"

#include "detail/PreparerInfos.h"
#include "shell/Unites.h"

#include <cmath>

namespace kinorell {

namespace {
// Rounded to the nearest whole number, a half going to the even neighbour.
int arrondi(double v) { return int(std::nearbyint(v)); }
QRect rectangle(const Boite& b) { return QRect(arrondi(b.left), arrondi(b.top), arrondi(b.width), arrondi(b.height)); }
}  // namespace

DispositionPrincipale Disposer(int W, int H, int F, const ConceptionPrincipale& c) {
  DispositionPrincipale d;
  // With the default sizes and F = 8000: 8000 - 3.5 * 480 - 405 + 60 = 5975 twips, shared by both
  // columns.
  const int hauteurGauche = arrondi(F - 3.5 * c.gT - c.hauteurBarreHor + 60);
  // Integer division by three. For W = 12000: 4000 - 720 - 30 = 3250, and largeurDroit = 12000 -
  // 720 - 30 - 3250 = 8000, so the two columns, both margins and the 30-twip gap fill W exactly.
  const int largeurGauche = arrondi(W) / 3 - 2 * c.gL - 30;
  const int largeurDroit = W - 2 * c.gL - 30 - largeurGauche;

  d.Gauche = QRect(c.gL, c.gT, largeurGauche, hauteurGauche);
  d.droit = QRect(c.gL + largeurGauche + 30, c.gT, largeurDroit, hauteurGauche);

  d.largeurColonne = largeurGauche;
  d.largeurTitreColonne = largeurGauche - 50;
  d.BGauche = QRect(0, hauteurGauche - c.hauteurBandeau, largeurGauche, c.hauteurBandeau);
  d.LBGauche = QRect(0, d.BGauche.y() + 5, largeurGauche, 255);

  // Inside `droit`: the detail panel's own arithmetic, written once.
  const PreparerInfos::RegionDetail r = PreparerInfos::PlacerRegion(largeurDroit, hauteurGauche);
  d.TDroit = rectangle(r.TDroit);
  d.LTDroit = rectangle(r.LTDroit);
  d.BDroit = rectangle(r.BDroit);
  d.BarreVert = rectangle(r.BarreVert);
  // The layout pass puts every page at the panel's left edge; the record shown then moves it
  // beside the tab bar (the panel's own place).
  d.page = rectangle(r.Detail_Film).translated(-arrondi(r.Detail_Film.left), 0);
  d.largeurScroll = arrondi(r.SSScroll.width);
  d.hauteurScroll = arrondi(r.SSScroll.height);
  d.etendueH = arrondi(r.largeurContenu);
  // The vertical extent is the scroll area's height less 300 twips.
  d.etendueV = arrondi(d.hauteurScroll - 300);

  // The menus sit below the list area: with gT = 480 and hauteurGauche = 5975, at 720 + 5975 =
  // 6695.
  const int hautMenu = arrondi(c.gT * 1.5 + hauteurGauche);
  for (size_t i = 0; i < d.Menu.size(); ++i)
    d.Menu[i] = QRect(c.gaucheMenu[i], hautMenu, c.largeurMenu[i], c.hauteurMenu[i]);

  d.BarreHor = QRect(0, H - c.hauteurBarreHor, W, c.hauteurBarreHor);
  d.Anim = QRect(c.gaucheAnim, 0, W - c.largeurCoin - c.gaucheAnim, c.hauteurAnim);
  d.Btn_Quit = QRect(W - 550 - c.largeurBouton, 0, c.largeurBouton, c.hauteurBouton);
  d.Btn_Max = QRect(W - 500 - c.largeurBouton - c.largeurBouton, 0, c.largeurBouton, c.hauteurBouton);
  // Btn_Min sits directly left of Btn_Max, one button width before it.
  d.Btn_Min = QRect(d.Btn_Max.x() - c.largeurBouton, 0, c.largeurBouton, c.hauteurBouton);
  d.Coin = QRect(W - c.largeurCoin, 0, c.largeurCoin, c.hauteurAnim);
  return d;
}

DispositionColonne DisposerColonne(int tris, int largeurGauche, int hauteurGauche, int hautListe,
                                   int hauteurBandeau) {
  DispositionColonne d;
  // Films use one list spanning the column, with hautListe left free above and below: 5975 - 600 =
  // 5375 high.
  if (tris == 0) {
    d.Liste = QRect(0, hautListe, largeurGauche, hauteurGauche - 2 * hautListe);
    return d;
  }
  // The other kinds halve what remains, truncated: (5975 - 600) / 2 = 2687, so TCentre starts at
  // 2987 and LFilms at 3287, 2387 high.
  const int hauteurListe = (hauteurGauche - 2 * hautListe) / 2;
  d.Liste = QRect(0, hautListe, largeurGauche, hauteurListe);
  d.TCentre = QRect(0, hautListe + hauteurListe, largeurGauche, hauteurBandeau);
  d.LTCentre = QRect(0, d.TCentre.y(), largeurGauche, 255);
  d.LFilms = QRect(0, d.TCentre.y() + hauteurBandeau, largeurGauche, hauteurListe - hauteurBandeau);
  d.basVisible = true;
  // False only when the halved height truncates to 0.
  d.titreCentreVisible = hauteurListe != 0;
  return d;
}

}  // namespace kinorell
