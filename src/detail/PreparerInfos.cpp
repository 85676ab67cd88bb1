/*
 * Computes, in twips, where every label and value of the detail pages goes. Labels sit on the left
 * edge, each value 100 under the control above it, and each section starts a fixed gap under the
 * previous section's last control. Each Placer procedure walks its page from top to bottom: it
 * reads the heights already in the boxes and writes left, top and width. The last box placed sets
 * the page's scroll extent. The region, the photo page and the order of the tab bar buttons come
 * from fixed design positions and the size given.
 */
#include "detail/PreparerInfos.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kinorell::PreparerInfos {

namespace {

constexpr double kGauche = 100;         // left edge of the flow
constexpr double kPremierLabel = 200;   // top of the first label
constexpr double kEcart = 100;          // label to value, element to element
constexpr double kMargeDroite = 500;    // full-width value: W - 500
constexpr double kMargePersonne = 600;  // person text boxes: W - 600
constexpr double kMou = 400;            // scroll extent below the last control

// Clamped at zero, so a page narrower than 500 twips gets an empty width instead of a negative
// one.
double pleine(double W) { return std::max(0.0, W - kMargeDroite); }

// A label at `top` on the left edge.
void label(Boite& l, double top) {
  l.left = kGauche;
  l.top = top;
}

// A full-width value under its label (or under the control above).
void valeur(Boite& v, const Boite& dessus, double W) {
  v.left = kGauche;
  v.top = dessus.bas() + kEcart;
  v.width = pleine(W);
}

// An array stacked under its label; returns its last element (the empty slot).
const Boite& empiler(std::vector<Boite>& a, const Boite& l, double W) {
  // Each element goes 100 under the one before it, and the first under the label. A one-element
  // list returns that element, its empty slot.
  const Boite* dessus = &l;
  for (Boite& e : a) {
    valeur(e, *dessus, W);
    dessus = &e;
  }
  return *dessus;
}

// Bottom of the last control plus 400, rounded to a whole twip. A last box at top 3000 with height
// 405 gives 3805.
double etendue(const Boite& dernier) { return std::nearbyint(dernier.bas() + kMou); }

// A pair of page 2: left value 3000 wide, the right half 400 further and up to the margin.
void paire(Boite& lg, Boite& vg, Boite& ld, Boite& vd, double top, double W) {
  label(lg, top);
  vg.top = lg.bas() + kEcart;
  vg.left = lg.left;
  vg.width = 3000;
  // The right half starts 3400 to the right of the label's left. With left 100, the right label is
  // at 3500, and for W 6000 its value is 6000 - 500 - 3500 = 2000 wide.
  ld.left = vg.left + vg.width + 400;
  ld.top = lg.top;
  vd.top = ld.bas() + kEcart;
  vd.left = ld.left;
  vd.width = std::max(0.0, W - kMargeDroite - vd.left);
}

}  // namespace

void PlacerDetailFilm(PageFilm& p, double W) {
  constexpr double section = 600;
  label(p.LTOriginal, kPremierLabel);
  valeur(p.TOriginal, p.LTOriginal, W);

  label(p.LDuree, p.TOriginal.bas() + section);
  p.Duree.top = p.LDuree.bas() + kEcart;
  p.Duree.left = kGauche;
  // Duree takes its label's width, and Annee stands 500 to the right of the Duree label at the
  // same tops, so the two pairs read as one row.
  p.Duree.width = p.LDuree.width;
  p.LAnnee.top = p.LDuree.top;
  p.LAnnee.left = p.LDuree.left + p.LDuree.width + 500;
  p.Annee.top = p.Duree.top;
  p.Annee.width = p.LAnnee.width;
  p.Annee.left = p.LAnnee.left;

  label(p.LGenre, p.Annee.bas() + section);
  const Boite& genre = empiler(p.Genre, p.LGenre, W);
  label(p.LHist, genre.bas() + section);
  valeur(p.Hist, p.LHist, W);
  p.Hist.height = 2000;
  label(p.LInfos, p.Hist.bas() + section);
  valeur(p.Infos, p.LInfos, W);
  p.Infos.height = 2000;
  label(p.LPays, p.Infos.bas() + section);
  const Boite& pays = empiler(p.Pays, p.LPays, W);
  label(p.LColl, pays.bas() + section);
  p.etendue = etendue(empiler(p.Coll, p.LColl, W));
}

void PlacerDetailSupport(PageSupport& p, double W) {
  constexpr double section = 500;
  label(p.LNom, kPremierLabel);
  valeur(p.Nom, p.LNom, W);
  paire(p.LTSupport, p.TSupport, p.LZone, p.Zone, p.Nom.bas() + section, W);
  paire(p.LDPret, p.DPret, p.LNPret, p.NPret, p.TSupport.bas() + section, W);
  paire(p.LDA, p.DA, p.LPrixA, p.PrixA, p.NPret.bas() + section, W);
  // The four single rows chain down from PrixA, the right value of the last pair row; each label
  // goes a section under the value placed before it.
  const Boite* dessus = &p.PrixA;
  for (auto [l, v] : {std::pair{&p.LStandard, &p.Standard}, std::pair{&p.LCouleur, &p.Couleur},
                      std::pair{&p.LFVideo, &p.FVideo}, std::pair{&p.LFCinema, &p.FCinema}}) {
    label(*l, dessus->bas() + section);
    valeur(*v, *l, W);
    dessus = v;
  }
  label(p.LSTitre, dessus->bas() + section);
  const Boite& stitre = empiler(p.STitre, p.LSTitre, W);
  label(p.LPiste, stitre.bas() + section);
  p.etendue = etendue(empiler(p.Piste, p.LPiste, W));
}

void PlacerDetailEquipe(PageEquipe& p, double W) {
  constexpr double section = 500;
  double top = kPremierLabel;
  const Boite* dernier = nullptr;
  // The eight lists follow PageEquipe's order, each label a section under the previous list's
  // empty slot. Nombre is 8, so `dernier` is set before it is used.
  for (int i = 0; i < PageEquipe::Nombre; ++i) {
    label(p.label[i], top);
    dernier = &empiler(p.liste[i], p.label[i], W);
    top = dernier->bas() + section;
  }
  p.etendue = etendue(*dernier);
}

void PlacerDetailAnnexes(PageAnnexes& p, double W, bool personne) {
  constexpr double section = 600;
  auto deux = [&](Boite& l, Boite (&v)[2], double top) {
    label(l, top);
    valeur(v[0], l, W);
    valeur(v[1], v[0], W);
  };
  deux(p.LLiens, p.Liens, kPremierLabel);
  deux(p.LBA, p.BA, p.Liens[1].bas() + section);
  deux(p.LMus, p.Mus, p.BA[1].bas() + section);
  label(p.LBonus, p.Mus[1].bas() + section);
  // This is the film block's extent. For a person it is replaced at the end.
  p.etendue = etendue(empiler(p.Bonus, p.LBonus, W));

  // The person block, where the film block starts.
  label(p.LDNaiss, p.BA[1].bas() + section);
  p.DNaiss.top = p.LDNaiss.bas() + kEcart;
  p.DNaiss.left = kGauche;
  // Person text boxes are 100 narrower than full-width values (W - 600).
  const double largeur = std::max(0.0, W - kMargePersonne);
  auto texte = [&](Boite& l, Boite& v, const Boite& dessus, double hauteur) {
    label(l, dessus.bas() + section);
    v.top = l.bas() + kEcart;
    v.width = largeur;
    v.height = hauteur;
    v.left = kGauche;
  };
  texte(p.LLieu, p.Lieu, p.DNaiss, 600);
  texte(p.LBiog, p.Biog, p.Lieu, 1000);
  texte(p.LObs, p.Obs, p.Biog, 1000);
  // The person block starts where LMus starts, a section under the second trailer, so the two
  // blocks occupy the same place. The extent then ends under Obs.
  if (personne) p.etendue = etendue(p.Obs);
}

std::vector<Boite> EmpilerPersonnes(int nombre, double hauteur, double W, double* etendueSortie) {
  // At least one box even for a zero or negative `nombre`, so `a.back()` always exists. With
  // `hauteur` 405 the tops are 200, 655, 1110, and so on.
  std::vector<Boite> a(size_t(std::max(1, nombre)));
  a[0] = {kGauche, kPremierLabel, pleine(W), hauteur};
  for (size_t k = 1; k < a.size(); ++k) a[k] = {kGauche, a[k - 1].top + hauteur + 50, pleine(W), hauteur};
  if (etendueSortie) *etendueSortie = etendue(a.back());
  return a;
}

PagePhoto PlacerPagePhoto(double W, double H) {
  // Below the page caption: the frame takes the page less a bottom strip for the buttons.
  constexpr double bouton = 615, bande = 800;
  PagePhoto p;
  // For W 5000 and H 6000 the frame is {100, 400, 4800, 4800}: 100 from each side, starting 400
  // down and leaving the 800 strip at the bottom.
  p.Cadre = {100, 400, std::max(0.0, W - 200), std::max(0.0, H - 400 - bande)};
  p.Rectoverso[0] = {60, 60, bouton, bouton};
  p.Rectoverso[1] = {60 + bouton + 60, 60, bouton, bouton};
  p.Loops = {p.Rectoverso[1].left + bouton + 240, 60, bouton, bouton};
  // Loops stands at 60 + 615 + 60 + 615 + 240 = 1590, so the panel is 1590 + 615 + 60 = 2265 wide.
  // For W 5000 it is centred at left floor(2735 / 2) = 1367.
  const double largeurPanneau = p.Loops.left + bouton + 60;
  const double leftPanneau = std::floor(std::nearbyint(std::max(0.0, W - largeurPanneau)) / 2);
  p.CadreBouton = {leftPanneau, std::max(0.0, H - bande + 25), largeurPanneau, bouton + 120};
  return p;
}

namespace {
// The page buttons' tops on the tab bar, by page: from the top, photos, extras, medium, film,
// actors, directors, crew.
constexpr double kHautsBoutonsPages[7] = {120, 2280, 1560, 3000, 3720, 4440, 840};
}  // namespace

// Indexes are sorted by their button's top. With the tops above the order is 0, 6, 2, 1, 3, 4, 5,
// and stable_sort keeps index order for equal tops.
std::array<int, 7> ordreBoutonsPages() {
  std::array<int, 7> o{};
  std::iota(o.begin(), o.end(), 0);
  std::stable_sort(o.begin(), o.end(), [](int a, int b) { return kHautsBoutonsPages[a] < kHautsBoutonsPages[b]; });
  return o;
}

// Header and footer strips are 300 high, with the 855-wide tab bar between them and the pages to
// its right. For 8000 × 9000: BarreVert 8400 high, pages 7145 wide, scroll box 7095 × 8100,
// content width 6795.
RegionDetail PlacerRegion(double largeur, double hauteur) {
  constexpr double bande = 300, barre = 855;
  RegionDetail r;
  r.TDroit = {0, 0, largeur, bande};
  r.LTDroit = {0, 15, largeur, 240};
  r.BDroit = {0, std::max(0.0, hauteur - bande), std::max(0.0, largeur - 30), bande};
  r.BarreVert = {0, bande, barre, std::max(0.0, hauteur - 2 * bande)};
  for (int i = 0; i < 7; ++i) r.Btn_Detail_Film[i] = {170, kHautsBoutonsPages[i], 615, 615};
  r.Detail_Film = {barre, bande, std::max(0.0, largeur - barre), r.BarreVert.height};
  r.SSScroll = {10, 300, std::max(0.0, r.Detail_Film.width - 50), std::max(0.0, r.BarreVert.height - 300)};
  r.largeurContenu = std::max(0.0, r.SSScroll.width - 300);
  return r;
}

}  // namespace kinorell::PreparerInfos
