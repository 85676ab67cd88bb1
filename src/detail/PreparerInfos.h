#pragma once
// Flow layout of the detail pages, in twips. Each page is described by the boxes of its labels
// and values (their current heights are read, Left/Top/Width written); a value list is one box
// per element, the last one being the empty slot. The procedures read no catalogue data and can
// be run again at any moment: with unchanged counts and heights they give the same positions.

#include <array>
#include <vector>

namespace kinorell {

// Place and size of one control, in twips.
struct Boite {
  double left = 0, top = 0, width = 0, height = 0;
  double bas() const { return top + height; }
};

namespace PreparerInfos {

// Page 1 "Informations sur le film" (design sizes as defaults).
struct PageFilm {
  Boite LTOriginal{0, 0, 1230, 400}, TOriginal{0, 0, 1815, 400};
  Boite LDuree{0, 0, 1290, 400}, Duree{0, 0, 1215, 400};
  Boite LAnnee{0, 0, 2385, 400}, Annee{0, 0, 1215, 405};
  Boite LGenre{0, 0, 1290, 400};
  std::vector<Boite> Genre{Boite{0, 0, 1215, 405}};
  Boite LHist{0, 0, 1455, 400}, Hist{0, 0, 1455, 1000};
  Boite LInfos{0, 0, 2955, 400}, Infos{0, 0, 1455, 1000};
  Boite LPays{0, 0, 465, 400};
  std::vector<Boite> Pays{Boite{0, 0, 1215, 400}};
  Boite LColl{0, 0, 960, 400};
  std::vector<Boite> Coll{Boite{0, 0, 1215, 400}};
  // On the page's caption strip, never moved.
  Boite Qualite{3120, 0, 1215, 300};
  double etendue = 0;  // content height of the page's scroll container
};

// Page 2 "Informations sur le support".
struct PageSupport {
  Boite LNom{0, 0, 1560, 240}, Nom{0, 0, 1815, 405};
  Boite LTSupport{0, 0, 1770, 240}, TSupport{0, 0, 1815, 405};
  Boite LZone{0, 0, 540, 240}, Zone{0, 0, 615, 405};
  Boite LDPret{0, 0, 1350, 240}, DPret{0, 0, 1815, 405};
  Boite LNPret{0, 0, 1005, 240}, NPret{0, 0, 1815, 405};
  Boite LDA{0, 0, 1395, 240}, DA{0, 0, 1815, 405};
  Boite LPrixA{0, 0, 1305, 240}, PrixA{0, 0, 1815, 405};
  Boite LStandard{0, 0, 1650, 405}, Standard{0, 0, 1815, 405};
  Boite LCouleur{0, 0, 4335, 405}, Couleur{0, 0, 1815, 405};
  Boite LFVideo{0, 0, 1455, 405}, FVideo{0, 0, 1815, 405};
  Boite LFCinema{0, 0, 1650, 405}, FCinema{0, 0, 1815, 405};
  Boite LSTitre{0, 0, 1170, 405};
  std::vector<Boite> STitre{Boite{0, 0, 1815, 405}};
  Boite LPiste{0, 0, 3735, 405};
  std::vector<Boite> Piste{Boite{0, 0, 1815, 405}};
  double etendue = 0;
};

// Page 5 "Informations Diverses": the eight crew lists, in page order.
struct PageEquipe {
  enum { Dist, Music, Scen, Mont, Prod, Decor, Eff, Cost, Nombre };
  Boite label[Nombre] = {{0, 0, 1425, 400}, {0, 0, 1125, 400}, {0, 0, 1335, 400}, {0, 0, 1095, 400},
                         {0, 0, 1365, 400}, {0, 0, 1485, 400}, {0, 0, 1695, 400}, {0, 0, 1260, 400}};
  std::vector<Boite> liste[Nombre] = {{{0, 0, 1815, 400}}, {{0, 0, 1815, 400}}, {{0, 0, 1815, 400}},
                                      {{0, 0, 1815, 400}}, {{0, 0, 1815, 400}}, {{0, 0, 1815, 400}},
                                      {{0, 0, 1815, 400}}, {{0, 0, 1815, 400}}};
  double etendue = 0;
};

// Page 6 "Bandes Annonce, Liens, etc ...": links and trailers, then the film block (music,
// bonus) or the person block (birth, biography, observations) in the same place.
struct PageAnnexes {
  Boite LLiens{0, 0, 1500, 400}, Liens[2]{{0, 0, 1935, 400}, {0, 0, 1935, 400}};
  Boite LBA{0, 0, 2010, 400}, BA[2]{{0, 0, 975, 400}, {0, 0, 975, 400}};
  Boite LMus{0, 0, 2025, 400}, Mus[2]{{0, 0, 975, 400}, {0, 0, 975, 400}};
  Boite LBonus{0, 0, 675, 400};
  std::vector<Boite> Bonus{Boite{0, 0, 975, 400}};
  Boite LDNaiss{0, 0, 1995, 400}, DNaiss{0, 0, 2055, 400};
  Boite LLieu{0, 0, 1935, 400}, Lieu{0, 0, 2175, 405};
  Boite LBiog{0, 0, 1170, 400}, Biog{0, 0, 2175, 495};
  Boite LObs{0, 0, 1455, 240}, Obs{0, 0, 2175, 495};
  double etendue = 0;
};

// `largeurPage` (W) is the width of a detail page; it must be at least 4000 twips for the
// right halves of page 2 (narrower pages give them a zero width, never a negative one).
void PlacerDetailFilm(PageFilm& p, double largeurPage);
void PlacerDetailSupport(PageSupport& p, double largeurPage);
void PlacerDetailEquipe(PageEquipe& p, double largeurPage);
// `personne`: the page shows an actor or a director; the scroll extent then ends under `Obs`.
void PlacerDetailAnnexes(PageAnnexes& p, double largeurPage, bool personne);

// Cast (page 3) and director (page 4) stacks: `nombre` buttons of `hauteur` each from Top 200,
// 50 apart, Width = W - 500. Returns the boxes; `etendue` receives the scroll extent.
std::vector<Boite> EmpilerPersonnes(int nombre, double hauteur, double largeurPage, double* etendue);

// Page 0: frame of the photo, the panel of the front/back buttons and the zoom button.
struct PagePhoto {
  Boite Cadre, CadreBouton, Rectoverso[2], Loops;
};
PagePhoto PlacerPagePhoto(double largeurPage, double hauteurPage);

// The whole detail region `droit` of the given size: header strip, tab bar and its buttons,
// the seven pages and their scroll containers.
struct RegionDetail {
  Boite TDroit, LTDroit, BDroit, BarreVert;
  Boite Btn_Detail_Film[7];
  Boite Detail_Film;  // every page has this place
  Boite SSScroll;     // inside its page
  double largeurContenu = 0;  // width of a scroll container's content
};
RegionDetail PlacerRegion(double largeur, double hauteur);
// The page buttons' indexes as they stand on the tab bar, from the top down: the order Tab
// visits them in.
std::array<int, 7> ordreBoutonsPages();

}  // namespace PreparerInfos
}  // namespace kinorell
