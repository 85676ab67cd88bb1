/*
 * Runs the print window, which has three tab frames: paper and print offsets (0), the jacket tab
 * built by a registered factory (1), and film lists (2). The Impr buttons switch between them, and
 * the current tab number is kept as the tag of Impr[0]. A frame that is not shown is moved past
 * the screen's width and hidden. Form_Load restores the category, product, offset mode, ruler
 * values, tab, columns and list type from the settings, and each click handler stores its choice
 * again. One QPrinter serves the whole program, and the printer dialog and refusal check are
 * replaceable function hooks. List output goes either to the preview model or, through
 * SortiesListe, to files in the print folder that are then opened.
 */
#include "printing/ui/Impression.h"

#include "catalogue/ErreurCatalogue.h"
#include "printing/CataloguePapier.h"
#include "printing/FileCups.h"
#include "printing/Marges.h"
#include "printing/ModeleApercu.h"
#include "printing/SortiesListe.h"
#include "printing/ui/MiniaturesPapier.h"
#include "printing/ui/OngletJaquette.h"
#include "shell/Bureau.h"
#include "shell/Dialogues.h"
#include "shell/Dossiers.h"
#include "shell/Reglages.h"
#include "shell/Restauration.h"
#include "shell/Unites.h"
#include "shell/ui/AppliquerPolices.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/Principale.h"
#include "shell/Theme.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrinter>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QStringListModel>
#include <QTreeView>
#include <QTreeWidget>

namespace kinorell {

namespace {

using F = Croquis::Forme;
using G = Croquis::Genre;

// The factory lives in a function-local static, so it exists before any window.
// definirOngletJaquette fills it, and construireOnglets calls it once per window.
std::function<OngletJaquette*(Impression*, QWidget*)>& fabriqueJaquette() {
  static std::function<OngletJaquette*(Impression*, QWidget*)> f;
  return f;
}

// Where a tab frame waits while another is shown: past the screen's width.
int horsEcran() {
  // Without a primary screen the frame is parked at x = 4000. On a screen 1920 wide it is parked
  // at 1930.
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() + 10 : 4000;
}

// Builds a single-column list with a header, no tree decoration and rows of equal height. It
// serves for both the categories and the products.
QTreeWidget* listeCourte(QWidget* parent, const QString& entete) {
  auto* l = new QTreeWidget(parent);
  l->setColumnCount(1);
  l->setHeaderLabels({entete});
  l->header()->setStretchLastSection(true);
  l->setRootIsDecorated(false);
  l->setUniformRowHeights(true);
  styliserEnTete(l);
  return l;
}

// Builds a page switch ("1/2", "2/2"). It is placed at the top-left corner of its drawing, and it
// turns red and bold under the pointer and black again when the pointer leaves.
EtiquetteCliquable* interrupteur(QWidget* parent, const QString& texte) {
  auto* e = new EtiquetteCliquable(texte, parent);
  e->setAlignment(Qt::AlignCenter);
  e->setCursor(Qt::PointingHandCursor);
  FenetreSecondaire::placer(e, 0, 0, 495, 255);
  QObject::connect(e, &EtiquetteCliquable::entre, e, [e] {
    e->setStyleSheet(QStringLiteral("color: rgb(255,0,0); font-weight: bold;"));
  });
  QObject::connect(e, &EtiquetteCliquable::sorti, e, [e] { e->setStyleSheet(QStringLiteral("color: black;")); });
  e->setStyleSheet(QStringLiteral("color: black;"));
  return e;
}

// A ruler number: white on dark blue when it holds the ruler's value, transparent otherwise.
void rendreOpaque(EtiquetteCliquable* e, bool oui) {
  // A null label is ignored.
  if (!e) return;
  e->setStyleSheet(oui ? QStringLiteral("color: white; background: rgb(0,0,192); font-weight: bold;")
                       : QStringLiteral("color: white; background: transparent; font-weight: bold;"));
  // Raising the label puts the chosen number in front of any label at the same place, such as the
  // other zero.
  if (oui) e->raise();
}

}  // namespace

// Form_Load fills widgets from the settings and calls the click handlers, so every widget must
// exist before it runs.
Impression::Impression() : FenetreSecondaire(CodeFenetre::Impression, Taille::Grande, 12030, 9030) {
  definirSousTitre(QStringLiteral("Impression"), 7030, 80, 1800);
  placer(Fond, 120, 405, 11760, 7900);
  construireOnglets();
  Form_Load();
}

Impression::~Impression() = default;

// --- Building ------------------------------------------------------------------------------------

void Impression::construireOnglets() {
  // The three frames have the same size and place in Fond. Only the current one is ever shown, at
  // (0, 0).
  for (int i = 0; i < 3; ++i) {
    Frames[size_t(i)] = new QWidget(Fond);
    placer(Frames[size_t(i)], 0, 0, 11775, 6945);
  }
  construirePapier(Frames[0]);
  construireMarges(Frames[0]);
  construireListe(Frames[2]);
  if (fabriqueJaquette()) {
    jaquette_ = fabriqueJaquette()(this, Frames[1]);
    // The jacket tab fills its frame.
    if (jaquette_) jaquette_->setGeometry(Frames[1]->rect());
  }
  // With no factory, or a factory that returns null, frame 1 shows only this notice, and every
  // jaquette_ call below is skipped.
  if (!jaquette_) {
    auto* l = new QLabel(QStringLiteral("Les jaquettes et les étiquettes ne sont pas disponibles dans cette version."),
                         Frames[1]);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setStyleSheet(Theme::feuille(QStringLiteral("background: @creme; border: 1px solid @or; border-radius: 3px;"
                                    " color: @bordeaux; font-size: 11pt; padding: 8px;")));
    placer(l, 2880, 2760, 6000, 1000);
  }

  Config = boutonTexte(Fond, QStringLiteral("Config."), 10);
  placer(Config, 240, 7080, 1935, 705);
  Config->setToolTip(QStringLiteral("Configuration de l'imprimante"));
  connect(Config, &QAbstractButton::clicked, this, &Impression::Config_Click);
  const QString noms[3] = {QStringLiteral("Papier"), QStringLiteral("Impression"), QStringLiteral("Liste")};
  // Button i shows frame i: Papier 0, Impression (the jacket tab) 1 and Liste 2. By their lefts,
  // Liste comes first on screen, then Papier, then Impression.
  const int lefts[3] = {6720, 9600, 3600};
  for (int i = 0; i < 3; ++i) {
    Impr[size_t(i)] = boutonTexte(Fond, noms[i], 10);
    placer(Impr[size_t(i)], lefts[i], 7080, 1935, 705);
    connect(Impr[size_t(i)], &QAbstractButton::clicked, this, [this, i] { Impr_Click(i); });
  }
  // Tab takes the buttons from left to right.
  enchainerTabulation({Config, Impr[2], Impr[0], Impr[1]});

  // The description bar is a child of the window, not of Fond, and sits under the tab buttons.
  // LVelmora_Click fills it, and LImp_Click and tabs other than 0 clear it.
  Description = new QLabel(this);
  Description->setStyleSheet(Theme::feuille(QStringLiteral("background: @creme; border: 1px solid @or; border-radius: 3px;"
                                            " color: @encre; padding-left: 6px;")));
  placer(Description, 120, 8400, 11775, 495);
}

void Impression::construirePapier(QWidget* f) {
  placer(bandeau(f), 240, 480, 11295, 285);
  placer(titreBandeau(f, QStringLiteral("Papiers et marges d'impression")), 360, 495, 6000, 255);

  // The category list and the product list both sit under frame 0. Each product row carries its
  // code in Qt::UserRole.
  LImp = listeCourte(f, QStringLiteral("Liste des types de papier"));
  placer(LImp, 240, 1680, 6015, 1695);
  LVelmora = listeCourte(f, QStringLiteral("Référence   Description du produit"));
  placer(LVelmora, 240, 3480, 6015, 2775);
  QFont fixe = LVelmora->font();
  fixe.setFamily(QStringLiteral("DejaVu Sans Mono"));
  LVelmora->setFont(fixe);
  connect(LImp, &QTreeWidget::itemClicked, this, [this] { LImp_Click(); });
  connect(LVelmora, &QTreeWidget::itemClicked, this, [this] { LVelmora_Click(); });

  // Every paper drawing and the offset miniature share this frame, stacked at (20, 20).
  // LVelmora_Click and Marge_Click decide which ones show.
  CadreMarges = new QWidget(f);
  placer(CadreMarges, 7200, 1800, 3490, 4335);

  // The drawings start hidden; LVelmora_Click shows the one matching the product's preview kind.
  FJaquette = new Croquis(CadreMarges, {F{G::Rectangle, 1080, 240, 2025, 1785, QStringLiteral("Recto")},
                                        F{G::Rectangle, 360, 2160, 2745, 1905, QStringLiteral("Verso")},
                                        F{G::Bande, 360, 2160, 150, 1905, {}}, F{G::Bande, 2960, 2160, 150, 1905, {}}});
  FEtiquette = new Croquis(CadreMarges, {F{G::Cercle, 780, 360, 1785, 1785, {}}, F{G::Cercle, 780, 2280, 1785, 1785, {}}});
  FDVD = new Croquis(CadreMarges, {F{G::Rectangle, 420, 360, 2595, 3705, {}}, F{G::Bande, 1620, 360, 195, 3705, {}}});
  FEtiquetVHS = new Croquis(CadreMarges);
  // Six strips whose second coordinate steps by 360 from 120 to 1920, then three pairs side by
  // side whose second coordinate steps by 600 from 2400.
  for (int k = 0; k < 6; ++k) FEtiquetVHS->ajouter(F{G::Rectangle, 360, 120 + 360 * k, 2835, 345, {}});
  for (int k = 0; k < 3; ++k) {
    FEtiquetVHS->ajouter(F{G::Rectangle, 360, 2400 + 600 * k, 1305, 570, {}});
    FEtiquetVHS->ajouter(F{G::Rectangle, 1920, 2400 + 600 * k, 1305, 570, {}});
  }
  FLivret = new Croquis(CadreMarges, {F{G::Rectangle, 645, 540, 2130, 3270, {}}, F{G::Rectangle, 645, 2055, 2130, 1755, {}},
                                      F{G::Feuille, 360, 3900, 2700, 300, QStringLiteral("Livrets pour boitiers CD")}});
  FJaquette2 = new Croquis(CadreMarges, {F{G::Rectangle, 480, 450, 2535, 1755, {}}, F{G::Rectangle, 600, 450, 2300, 1755, {}},
                                         F{G::Rectangle, 480, 2280, 2535, 1755, {}}, F{G::Rectangle, 600, 2280, 2300, 1755, {}},
                                         F{G::Feuille, 360, 4040, 2700, 220, QStringLiteral("Jaquettes pour boitiers CD")}});
  FPochette = new Croquis(CadreMarges, {F{G::Bande, 450, 480, 150, 3615, {}}, F{G::Bande, 2745, 480, 225, 3615, {}},
                                        F{G::Rectangle, 600, 480, 2145, 3615, {}}, F{G::Rectangle, 600, 2310, 2145, 1785, {}}});
  for (Croquis* c : {FJaquette, FEtiquette, FDVD, FEtiquetVHS, FLivret, FJaquette2, FPochette}) {
    placer(c, 20, 20, 3450, 4280);
    c->hide();
  }
  // Each disc gets a large hole (CD, 300 across) and a small hole (XXL, 150 across).
  // LVelmora_Click shows the XXL pair in place of the CD pair for products with petitsTrous.
  const int trouCd[2][2] = {{1530, 1130}, {1530, 2970}};
  const int trouXxl[2][2] = {{1600, 1200}, {1600, 3050}};
  for (int i = 0; i < 2; ++i) {
    CD[size_t(i)] = new Croquis(FEtiquette, {}, G::Trou);
    placer(CD[size_t(i)], trouCd[i][0], trouCd[i][1], 300, 300);
    XXL[size_t(i)] = new Croquis(FEtiquette, {}, G::Trou);
    placer(XXL[size_t(i)], trouXxl[i][0], trouXxl[i][1], 150, 150);
  }
  Label1[0] = new QLabel(QStringLiteral("Jaquette DVD"), FDVD);
  placer(Label1[0], 1080, 0, 1380, 255);
  Label1[1] = new QLabel(QStringLiteral("Etiquette CD"), FEtiquette);
  placer(Label1[1], 1200, 0, 1380, 255);
  for (QLabel* l : Label1) l->setStyleSheet(Theme::feuille(QStringLiteral("color: @bordeaux; font-weight: bold;")));
  // NumDVD[0] sits on the label drawing and NumDVD[1] on the DVD drawing, so each switch leads to
  // the other page. NumLivret pairs the booklet and jacket drawings the same way.
  NumDVD[0] = interrupteur(FEtiquette, QStringLiteral("1/2"));
  NumDVD[1] = interrupteur(FDVD, QStringLiteral("2/2"));
  NumLivret[0] = interrupteur(FLivret, QStringLiteral("1/2"));
  NumLivret[1] = interrupteur(FJaquette2, QStringLiteral("2/2"));
  for (int i = 0; i < 2; ++i) {
    connect(NumDVD[size_t(i)], &EtiquetteCliquable::clique, this, [this, i] { NumDVD_Click(i); });
    connect(NumLivret[size_t(i)], &EtiquetteCliquable::clique, this, [this, i] { NumLivret_Click(i); });
  }
}

void Impression::construireMarges(QWidget* f) {
  Marge[0] = option(f, QStringLiteral("Marges"));
  Marge[1] = option(f, QStringLiteral("Papiers"));
  placer(Marge[0], 7080, 1320, 1305, 300);
  placer(Marge[1], 9720, 1320, 1305, 300);
  // The button group keeps the two modes exclusive.
  auto* groupe = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    groupe->addButton(Marge[size_t(i)], i);
    connect(Marge[size_t(i)], &QRadioButton::clicked, this, [this, i] { Marge_Click(i); });
  }

  // The two rulers: numbers from -8 at the top to 8 at the bottom, the title spelt downwards.
  const struct {
    int left, largeur, gaucheNombres, gaucheLettres;
    const char* titre;
  } regles[2] = {{10920, 530, 0, 275, "Marges Horizont.."}, {6480, 495, 240, 0, "Marges Verticales"}};
  for (int r = 0; r < 2; ++r) {
    QWidget* m = new QWidget(f);
    Marges[size_t(r)] = m;
    m->setObjectName(QStringLiteral("regle"));
    m->setStyleSheet(QStringLiteral("#regle { background: rgba(60, 8, 20, 200); border-radius: 3px; }"));
    placer(m, regles[r].left, 1680, regles[r].largeur, 4590);
    const QString titre = QString::fromUtf8(regles[r].titre);
    // One label per character, stepping down 268 from 30. The 17 characters of "Marges Verticales"
    // end at 30 + 16·268 = 4318.
    for (int k = 0; k < titre.size(); ++k) {
      auto* l = new QLabel(titre.mid(k, 1), m);
      l->setAlignment(Qt::AlignCenter);
      l->setStyleSheet(QStringLiteral("color: #f0d58a; font-size: 7pt; font-weight: bold;"));
      placer(l, regles[r].gaucheLettres, 30 + k * 268, 255, 268);
    }
    const bool verticale = r == 1;
    // The vertical ruler (r == 1) fills MHorN and MHorP, and cliquerRegle(true, …) reads those
    // same arrays. The array names and the ruler they fill must stay paired as here.
    auto& negatifs = verticale ? MHorN : MVertN;
    auto& positifs = verticale ? MHorP : MVertP;
    // Index 9 on each side is a blank cap that cannot be clicked: the negative one at the top (0)
    // and the positive one at 4320. Indices 0 to 8 are the numbers, placed by
    // Marges::hautEtiquette.
    for (int k = 9; k >= 0; --k) {
      for (bool negatif : {false, true}) {
        auto* e = new EtiquetteCliquable(k == 9 ? QString() : Marges::legende(negatif, k), m);
        e->setAlignment(Qt::AlignCenter);
        rendreOpaque(e, false);
        placer(e, regles[r].gaucheNombres, k == 9 ? (negatif ? 0 : 4320) : Marges::hautEtiquette(negatif, k), 255, 255);
        (negatif ? negatifs : positifs)[size_t(k)] = e;
        if (k < 9) {
          e->setCursor(Qt::PointingHandCursor);
          // `verticale`, `negatif` and `k` are captured by value, so each number calls the handler
          // for its own ruler, side and index.
          connect(e, &EtiquetteCliquable::clique, this, [this, verticale, negatif, k] {
            if (verticale)
              negatif ? MHorN_Click(k) : MHorP_Click(k);
            else
              negatif ? MVertN_Click(k) : MVertP_Click(k);
          });
        }
      }
    }
    negatifs[0]->raise();  // the two zeros share a place: the negative side's in front
  }

  // The printer's edges around the page; the sheet moves between them.
  auto* miniature = new Croquis(CadreMarges, {F{G::Bord, -15, -10, 255, 4360, {}}, F{G::Bord, 3250, -15, 255, 4360, {}},
                                              F{G::Bord, -10, -15, 3520, 255, {}}, F{G::Bord, -15, 4090, 3520, 255, {}}});
  FMarges = miniature;
  placer(FMarges, 20, 20, 3450, 4280);
  // The sheet is the part that cliquerRegle moves; the edges stay fixed.
  Feuille = new Croquis(FMarges, {F{G::Feuille, 400, 1700, 2245, 400, QStringLiteral("Feuille")}});
  placer(Feuille, 240, 480, 3045, 3885);

  // The notes take the place of the two lists while the offset mode is on.
  FMarges2 = new QWidget(f);
  placer(FMarges2, 240, 1680, 6015, 4575);
  const QString notes[2] = {
      QStringLiteral("Le paramétrage des marges (en mm) décale  l'impression du document verticalement et / ou "
                     "horizontalement."),
      QStringLiteral("Il permet ainsi d'obtenir une impression plus précise, en fonction de votre imprimante.")};
  for (int i = 0; i < 2; ++i) {
    auto* n = new QLabel(notes[i], FMarges2);
    n->setWordWrap(true);
    n->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    n->setStyleSheet(Theme::feuille(QStringLiteral("background: @creme; border: 1px solid @or; border-radius: 3px;"
                                    " color: @encre; font-size: 10pt; padding: 8px;")));
    placer(n, 0, 600 + i * 1800, 6015, 1300);
  }
}

// Builds the list tab: list type options and support chooser, column boxes, the preview with its
// file buttons, and the loading overlay.
void Impression::construireListe(QWidget* f) {
  placer(bandeau(f), 240, 120, 2760, 285);
  placer(titreBandeau(f, QStringLiteral("Type de liste")), 360, 135, 2300, 255);
  const QString types[3] = {QStringLiteral("Liste simple de films"), QStringLiteral("Liste par type de support"),
                            QStringLiteral("Liste standard")};
  groupeListe_ = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    ImpSupp[size_t(i)] = option(f, types[i]);
    placer(ImpSupp[size_t(i)], 240, 480 + 360 * i, 2760, 330);
    groupeListe_->addButton(ImpSupp[size_t(i)], i);
    connect(ImpSupp[size_t(i)], &QRadioButton::clicked, this, [this, i] { ImpSupp_Click(i); });
  }
  ListeSupp = new QComboBox(f);
  placer(ListeSupp, 240, 1560, 2760, 330);
  connect(ListeSupp, qOverload<int>(&QComboBox::activated), this, [this] { ListeSupp_Click(); });
  // The titles of the catalogue, also chosen from by the cassette label editor.
  ListeF = new QComboBox(f);
  // The whole title list is replaced at once through the string-list model (ChargerListeF). The
  // combo stays hidden.
  ListeF->setModel(new QStringListModel(ListeF));
  ListeF->hide();

  placer(bandeau(f), 240, 2040, 2760, 285);
  placer(titreBandeau(f, QStringLiteral("Sélection des colonnes")), 360, 2055, 2600, 255);
  Sel1 = option(f, ColonnesListe::titre());
  Sel1->setChecked(true);
  // The title option ignores the mouse and focus, so the title column cannot be turned off.
  Sel1->setAttribute(Qt::WA_TransparentForMouseEvents);
  Sel1->setFocusPolicy(Qt::NoFocus);
  placer(Sel1, 360, 2400, 2295, 345);
  // One box per ColonnesListe column, 375 apart below the title option.
  for (int i = 0; i < ColonnesListe::kNombre; ++i) {
    QCheckBox* c = caseACocher(f, ColonnesListe::colonne(i).legende);
    Sel[size_t(i)] = c;
    placer(c, 360, 2400 + 375 * (i + 1), 2295, 345);
    connect(c, &QCheckBox::clicked, this, [this, i] { Sel_Click(i); });
  }

  placer(bandeau(f), 3120, 120, 8415, 285);
  placer(titreBandeau(f, QStringLiteral("Aperçu de la liste")), 3240, 135, 6000, 255);
  Apercu = new QTreeView(f);
  placer(Apercu, 3120, 480, 8415, 5415);
  modele_ = new ModeleApercu(this);
  Apercu->setModel(modele_);
  Apercu->setRootIsDecorated(false);
  Apercu->setUniformRowHeights(true);
  Apercu->setAlternatingRowColors(false);
  Apercu->setSelectionBehavior(QAbstractItemView::SelectRows);
  Apercu->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Apercu->header()->setSectionsClickable(true);
  Apercu->header()->setStretchLastSection(false);
  Apercu->header()->setSortIndicatorShown(true);
  styliserEnTete(Apercu);
  // Clicking a header sorts through the model, which keeps the sort column and order that the
  // indicator then shows.
  connect(Apercu->header(), &QHeaderView::sectionClicked, this, &Impression::Apercu_ColumnClick);
  peindreFondListe(Apercu);
  // The preview starts with no checked boxes; Form_Load then adds the stored ones through
  // Sel_Click.
  definirApercu(TableauListe::colonnes({}));
  peindreFondListe(LImp);
  peindreFondListe(LVelmora);

  const QString sorties[4] = {QStringLiteral("Liste au format HTML"), QStringLiteral("Liste au format Texte"),
                              QStringLiteral("Voir la liste"), QStringLiteral("Liste au format Excel")};
  for (int i = 0; i < 4; ++i) {
    BoutonImage* b = boutonTexte(f, sorties[i], 9);
    Editer[size_t(i)] = b;
    placer(b, 3120 + 2135 * i, 6105, 2010, 600);
    connect(b, &QAbstractButton::clicked, this, [this, i] { Editer_Click(i); });
  }
  Editer[3]->setToolTip(QStringLiteral(" Le classeur est enregistré dans print/Liste.xlsx et ouvert par votre tableur. "));

  // The overlay and its gauge are shown only while Editer_Click(2) builds the preview.
  Chargement = new QWidget(f);
  Chargement->setObjectName(QStringLiteral("chargement"));
  Chargement->setStyleSheet(Theme::feuille(QStringLiteral("#chargement { background: @creme; border: 2px solid @or;"
                                           " border-radius: 4px; }")));
  placer(Chargement, 5080, 2400, 4500, 1000);
  auto* texte = new QLabel(QStringLiteral("Chargement en cours ..."), Chargement);
  texte->setStyleSheet(Theme::feuille(QStringLiteral("color: @bordeaux; font-weight: bold;")));
  placer(texte, 240, 120, 4000, 300);
  Pb = new QProgressBar(Chargement);
  Pb->setRange(0, 100);
  Pb->setTextVisible(true);
  placer(Pb, 240, 480, 4020, 330);
  Chargement->hide();
}

// --- Opening, set-up, activation -----------------------------------------------------------------

void Impression::afficher() {
  // instanceDe keeps one print window. The photos are cleared only when that window is hidden, so
  // reopening a window already on screen keeps them.
  Impression* f = instanceDe<Impression>();
  // From the main window's button bar, the jacket pictures start empty.
  const Principale* p = Principale::instance();
  if (!f->isVisible() && f->jaquette_ && p && p->tagFenetre() == QLatin1String("Main")) f->jaquette_->viderPhotos();
  f->reafficher();
}

namespace {
// The printer is created on first use at high resolution and shared by the whole program. It is
// held in a unique_ptr so that remettreImprimante can swap in a new one.
std::unique_ptr<QPrinter>& imprimanteDuProgramme() {
  static std::unique_ptr<QPrinter> p = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return p;
}
}  // namespace

QPrinter& Impression::imprimante() { return *imprimanteDuProgramme(); }

// A printer still in any state other than Idle (active, aborted or in error) is replaced by a new
// one that keeps the destination and settings. An idle printer is kept as it is.
void Impression::remettreImprimante() {
  std::unique_ptr<QPrinter>& ancienne = imprimanteDuProgramme();
  if (ancienne->printerState() == QPrinter::Idle) return;
  auto nouvelle = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // A native printer keeps its name. A file output (PDF) keeps its format and file name instead.
  if (ancienne->outputFormat() == QPrinter::NativeFormat) {
    nouvelle->setPrinterName(ancienne->printerName());
  } else {
    nouvelle->setOutputFormat(ancienne->outputFormat());
    nouvelle->setOutputFileName(ancienne->outputFileName());
  }
  nouvelle->setResolution(ancienne->resolution());
  // The paper and margins as the set-up shows them (a page that could not start may have left
  // the whole-paper mode of its drawing in the busy printer).
  QPageLayout page = ancienne->pageLayout();
  page.setMode(QPageLayout::StandardMode);
  nouvelle->setPageLayout(page);
  nouvelle->setCopyCount(ancienne->copyCount());
  nouvelle->setCollateCopies(ancienne->collateCopies());
  nouvelle->setDuplex(ancienne->duplex());
  nouvelle->setColorMode(ancienne->colorMode());
  nouvelle->setPageOrder(ancienne->pageOrder());
  nouvelle->setDocName(ancienne->docName());
  ancienne = std::move(nouvelle);
}

// The hook is returned by reference, so assigning another function changes what Config_Click runs.
// The default shows a QPrintDialog on the given printer and returns true only when it is accepted.
std::function<bool(QPrinter&, QWidget*)>& Impression::dialogueImprimante() {
  static std::function<bool(QPrinter&, QWidget*)> d = [](QPrinter& p, QWidget* parent) {
    QPrintDialog dialogue(&p, parent);
    dialogue.setWindowTitle(QStringLiteral("Configuration de l'imprimante"));
    // Printing to a PDF file stays offered, also where no printer is installed.
    dialogue.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile);
    // The dialog only chooses: the page goes out with "Imprimer" of the jacket tab.
    if (auto* boutons = dialogue.findChild<QDialogButtonBox*>())
      if (QPushButton* ok = boutons->button(QDialogButtonBox::Ok)) {
        ok->setText(QStringLiteral("Valider"));
        ok->setToolTip(QStringLiteral("Garder cette imprimante (ou ce fichier PDF) pour les impressions suivantes"));
      }
    return dialogue.exec() == QDialog::Accepted;
  };
  return d;
}

// Another hook held by reference. An empty string means the printer does not refuse. `envoyee`
// chooses FileCups' check on the last job sent instead of its check on the queue.
std::function<QString(const QPrinter&, bool)>& Impression::refusImprimante() {
  static std::function<QString(const QPrinter&, bool)> r = [](const QPrinter& p, bool envoyee) {
    // Only a printer's queue can refuse: a PDF file is written by the program itself.
    if (p.outputFormat() != QPrinter::NativeFormat) return QString();
    return envoyee ? FileCups::refusDernierTravail(p.printerName()) : FileCups::refus(p.printerName());
  };
  return r;
}

void Impression::definirOngletJaquette(std::function<OngletJaquette*(Impression*, QWidget*)> fabrique) {
  fabriqueJaquette() = std::move(fabrique);
}

// Restores the saved state in order. Frames are parked first so that Impr_Click can show one.
// Category and product come next, then the offset mode and ruler values, the tab, the columns, the
// film lists and the list type.
void Impression::Form_Load() {
  // The saved style at the lists' own size: the names of a fixed-width list show whole.
  AppliquerPoliceSansTaille(LImp);
  AppliquerPoliceSansTaille(LVelmora);
  // The chosen rows on the program's band, in the highlight colour the list style gives.
  for (QTreeView* l : {static_cast<QTreeView*>(LImp), static_cast<QTreeView*>(LVelmora), Apercu}) colorerSelection(l);
  // Every frame starts hidden and off screen; only Impr_Click brings one to (0, 0).
  for (QWidget* f : Frames) {
    f->move(horsEcran(), 0);
    f->hide();
  }

  for (int i = 0; i < CataloguePapier::categories().size(); ++i)
    new QTreeWidgetItem(LImp, {CataloguePapier::categories()[i]});
  // A stored category outside 1 to 5 opens the first.
  int categorie = Reglages::entier(Reglage::ChoixCateg, 1);
  // Example: a stored 7 with five categories becomes 1, whose row is 0.
  if (categorie < 1 || categorie > LImp->topLevelItemCount()) categorie = 1;
  LImp->setCurrentItem(LImp->topLevelItem(categorie - 1));
  // LImp_Click fills the products, reselects the stored product and stores the category.
  LImp_Click();

  // Any stored value other than 1 opens the offset mode (0).
  const int m = Reglages::entier(Reglage::Marge, 0) == 1 ? 1 : 0;
  Marge[size_t(m)]->setChecked(true);
  Marge_Click(m);
  // The offsets are stored as ruler captions. depuisTexte gives the side and index, and
  // cliquerRegle checks the index range again.
  const Marges::Position haut = Marges::depuisTexte(Reglages::texte(Reglage::MargeTop));
  haut.negatif ? MHorN_Click(haut.index) : MHorP_Click(haut.index);
  const Marges::Position gauche = Marges::depuisTexte(Reglages::texte(Reglage::MargeLeft));
  gauche.negatif ? MVertN_Click(gauche.index) : MVertP_Click(gauche.index);

  // Impr_Click compares the requested tab with this tag. Setting 99 first means no tab counts as
  // shown, so the stored tab is handled as a change.
  Impr[0]->definirTag(QStringLiteral("99"));
  // A stored tab outside 0 to 2 leaves every frame hidden.
  Impr_Click(Reglages::entier(Reglage::Impression, 0));

  // A box is on when its key in section ListeImp reads "O". Each such box goes through Sel_Click
  // so that its column joins the preview.
  for (int i = 0; i < ColonnesListe::kNombre; ++i) {
    const bool coche = Reglages::lire(QStringLiteral("ListeImp"), QString::number(i)) == QLatin1String("O");
    Sel[size_t(i)]->setChecked(coche);
    if (coche) Sel_Click(i);
  }
  // A catalogue error is reported, and the list type below is still restored.
  try {
    ChargerListeF();
    ChargerListeSupport();
  } catch (const ErreurCatalogue& e) {
    Dialogues::erreur(e.message());
  }
  // Default 2 (standard list); a stored value outside 0 to 2 also becomes 2.
  int k = Reglages::entier(Reglage::ImpPlus, 2);
  if (k < 0 || k > 2) k = 2;
  ImpSupp[size_t(k)]->setChecked(true);
  ImpSupp_Click(k);
}

// ActivationChange arrives both when the window gains activation and when it loses it. actif_
// keeps the last state, so Form_Activate runs once each time the window comes back to the front.
void Impression::changeEvent(QEvent* e) {
  FenetreSecondaire::changeEvent(e);
  if (e->type() != QEvent::ActivationChange) return;
  // Each time the window comes to the front (first show, after a dialog).
  if (isActiveWindow() && !actif_) Form_Activate();
  actif_ = isActiveWindow();
}

void Impression::Form_Activate() {
  if (jaquette_) jaquette_->activer();
}

// --- Tabs, printer, close --------------------------------------------------------------------------

int Impression::ongletCourant() const {
  // The tab on show is the number in Impr[0]'s tag; a tag that is not a number gives 99, meaning
  // none.
  bool ok = false;
  const int p = Impr[0]->tag().toInt(&ok);
  return ok ? p : 99;
}

// Clears the Config highlight, then shows the requested frame and hides the one before it.
void Impression::Impr_Click(int index) {
  Config->montrerSurbrillance(false);
  Config->reprendreImageNormale();
  const int p = ongletCourant();
  if (index < 0 || index > 2) return;  // a stored tab the window does not have: none on show
  // Clicking the tab already on show only highlights its button again.
  if (p == index) {
    Impr[size_t(index)]->montrerSurbrillance(true);
    return;
  }
  if (p >= 0 && p <= 2) {
    Impr[size_t(p)]->montrerSurbrillance(false);
    Frames[size_t(p)]->move(horsEcran(), 0);
    Frames[size_t(p)]->hide();
  }
  Impr[size_t(index)]->montrerSurbrillance(true);
  // The jacket tab's input is hidden on every switch. preparer runs before frame 1 is shown.
  if (jaquette_) jaquette_->cacherSaisie();
  Frames[size_t(index)]->move(0, 0);
  if (index == 1 && jaquette_) jaquette_->preparer();
  // The tag is updated before the frame shows, so any later ongletCourant sees the new tab.
  Impr[0]->definirTag(QString::number(index));
  Frames[size_t(index)]->show();
  Reglages::ecrire(Reglage::Impression, index);
  // Only the paper tab keeps the product description.
  if (index != 0) Description->clear();
}

// Config stays highlighted while the dialog runs, and the tab's highlight comes back afterwards.
// An empty dialog hook is skipped.
void Impression::Config_Click() {
  Config->montrerSurbrillance(true);
  for (BoutonImage* b : Impr) b->montrerSurbrillance(false);
  if (const auto& d = dialogueImprimante()) d(imprimante(), this);
  Config->montrerSurbrillance(false);
  Config->reprendreImageNormale();
  const int p = ongletCourant();
  if (p >= 0 && p <= 2) Impr[size_t(p)]->montrerSurbrillance(true);
}

// If the main window's tag is "Main", the window was opened from the main window and closing does
// not return to the launcher. Otherwise that tag is cleared and the return to the launcher is
// enabled before closing.
void Impression::Quit_Click() {
  Principale* principale = Principale::instance();
  const bool depuisPrincipale = principale && principale->tagFenetre() == QLatin1String("Main");
  if (!depuisPrincipale && principale) principale->effacerTag();
  definirRetourLanceur(!depuisPrincipale);
  fermer();
  revenirAuLanceur();
}

// --- Paper catalogue -------------------------------------------------------------------------------

void Impression::surlignerListe(QTreeWidget* liste, int rangee) {
  // The highlighted row is kept as 1-based text in the "surligne" property. Example: "3" then row
  // 5 turns off item 2, turns on item 4 and stores "5". Text that is not a number, or a row out of
  // range, turns nothing off.
  bool ok = false;
  const int avant = liste->property("surligne").toString().toInt(&ok);
  if (ok && avant >= 1 && avant <= liste->topLevelItemCount()) surligner(liste->topLevelItem(avant - 1), false);
  if (rangee >= 1 && rangee <= liste->topLevelItemCount()) surligner(liste->topLevelItem(rangee - 1), true);
  liste->setProperty("surligne", QString::number(rangee));
}

// Hides every paper drawing, then refills the products of the current category, numbered from 1.
void Impression::LImp_Click() {
  for (QWidget* w : {static_cast<QWidget*>(FEtiquette), static_cast<QWidget*>(FEtiquetVHS), static_cast<QWidget*>(FJaquette),
                     static_cast<QWidget*>(FPochette), static_cast<QWidget*>(FLivret), static_cast<QWidget*>(Label1[1]),
                     static_cast<QWidget*>(FDVD), static_cast<QWidget*>(FJaquette2), static_cast<QWidget*>(XXL[0]),
                     static_cast<QWidget*>(XXL[1])})
    w->hide();
  Description->clear();
  NumDVD[0]->hide();
  // Clearing the property means the new rows have no previous highlight to turn off.
  LVelmora->setProperty("surligne", QString());
  LVelmora->clear();
  const int categorie = LImp->indexOfTopLevelItem(LImp->currentItem()) + 1;
  for (const ProduitPapier& p : CataloguePapier::produitsDe(categorie)) {
    auto* item = new QTreeWidgetItem(LVelmora, {p.texteLigne()});
    item->setData(0, Qt::UserRole, p.code);
  }
  // A category with no products neither restores a product nor stores the category.
  if (LVelmora->topLevelItemCount() == 0) return;
  // The row whose code matches CataloguePapier::codeOuvert becomes current, and LVelmora_Click
  // then shows its drawing.
  const QString code = CataloguePapier::codeOuvert(categorie, Reglages::texte(Reglage::ChoixPaper));
  for (int i = 0; i < LVelmora->topLevelItemCount(); ++i)
    if (LVelmora->topLevelItem(i)->data(0, Qt::UserRole).toString() == code) LVelmora->setCurrentItem(LVelmora->topLevelItem(i));
  LVelmora_Click();
  Reglages::ecrire(Reglage::ChoixCateg, categorie);
  surlignerListe(LImp, categorie);
}

// Resets the overlays (small holes, page switch, VHS, booklet and pouch), then shows the drawing
// that matches the product's preview kind.
void Impression::LVelmora_Click() {
  QTreeWidgetItem* item = LVelmora->currentItem();
  if (!item) return;
  for (QWidget* w : {static_cast<QWidget*>(FEtiquetVHS), static_cast<QWidget*>(FLivret), static_cast<QWidget*>(FPochette),
                     static_cast<QWidget*>(Label1[1]), static_cast<QWidget*>(XXL[0]), static_cast<QWidget*>(XXL[1])})
    w->hide();
  CD[0]->show();
  CD[1]->show();
  NumDVD[0]->hide();
  const QString code = item->data(0, Qt::UserRole).toString();
  const ProduitPapier* p = CataloguePapier::produit(code);
  if (p) {
    Description->setText(p->description);
    switch (p->apercu) {
      case ApercuPapier::Jaquette:
        FEtiquette->hide();
        FJaquette->show();
        break;
      case ApercuPapier::Etiquette:
        if (p->deuxPages) {  // the DVD kit: label page or jacket page
          // The kit opens on the page last chosen with NumDVD, the DVD page by default.
          const bool pageDvd = Reglages::booleen(Reglage::EtiquetteDVD, true);
          FDVD->setVisible(pageDvd);
          FEtiquette->setVisible(!pageDvd);
          Label1[1]->show();
        } else {
          FEtiquette->show();
          FJaquette->hide();
        }
        // Products with small holes show the XXL holes in place of the CD holes.
        if (p->petitsTrous) {
          XXL[0]->show();
          XXL[1]->show();
          CD[0]->hide();
          CD[1]->hide();
        }
        if (p->deuxPages) {
          NumDVD[0]->show();
          NumDVD[1]->show();
        }
        break;
      case ApercuPapier::Dvd:
        FDVD->show();
        FEtiquette->hide();
        NumDVD[0]->hide();
        NumDVD[1]->hide();
        break;
      case ApercuPapier::Livret: {
        const bool jaquettes = Reglages::booleen(Reglage::EtiquetteDVDLivret, true);
        FJaquette2->setVisible(jaquettes);
        FLivret->setVisible(!jaquettes);
        FEtiquette->hide();
        FJaquette->hide();
        break;
      }
      case ApercuPapier::Pochette:
        FEtiquette->hide();
        FJaquette->hide();
        FPochette->show();
        break;
      case ApercuPapier::EtiquetteVhs:
        FEtiquette->hide();
        FJaquette->hide();
        FEtiquetVHS->show();
        break;
      // Jaquette2 leaves the drawings as the reset above left them.
      case ApercuPapier::Jaquette2:
        break;
    }
  }
  // The code is stored, and the row highlighted, even when no product is found for it.
  Reglages::ecrire(Reglage::ChoixPaper, code);
  surlignerListe(LVelmora, LVelmora->indexOfTopLevelItem(item) + 1);
}

// 0 shows the DVD page and 1 the label page, and the choice is stored for LVelmora_Click.
void Impression::NumDVD_Click(int index) {
  if (index != 0 && index != 1) return;
  const bool pageDvd = index == 0;
  Reglages::ecrireBooleen(Reglage::EtiquetteDVD, pageDvd);
  FDVD->setVisible(pageDvd);
  FEtiquette->setVisible(!pageDvd);
}

// 0 shows the jacket drawing and 1 the booklet drawing, and the choice is stored.
void Impression::NumLivret_Click(int index) {
  if (index != 0 && index != 1) return;
  const bool jaquettes = index == 0;
  Reglages::ecrireBooleen(Reglage::EtiquetteDVDLivret, jaquettes);
  FJaquette2->setVisible(jaquettes);
  FLivret->setVisible(!jaquettes);
}

// --- Print offsets ---------------------------------------------------------------------------------

void Impression::Marge_Click(int index) {
  // Index 0 shows the offset miniature, rulers and notes and hides both lists; 1 does the reverse.
  // The paper drawings are not hidden, so raise puts the miniature in front of them.
  const bool marges = index == 0;
  if (marges) FMarges->raise();
  FMarges->setVisible(marges);
  Marges[0]->setVisible(marges);
  Marges[1]->setVisible(marges);
  FMarges2->setVisible(marges);
  LImp->setVisible(!marges);
  LVelmora->setVisible(!marges);
  Reglages::ecrire(Reglage::Marge, index);
}

// Example: negatif with index 3 gives the value -3. The sheet moves to
// Marges::positionFeuille(-3), on y for the vertical ruler and on x for the other. The caption
// legende(true, 3) is stored, and that number replaces the ruler's previous highlight.
void Impression::cliquerRegle(bool verticale, bool negatif, int index) {
  if (index < 0 || index > 8) return;
  const int valeur = negatif ? -index : index;
  const int position = Marges::positionFeuille(valeur);
  if (verticale)
    Feuille->move(Feuille->x(), twips(position));
  else
    Feuille->move(twips(position), Feuille->y());
  Reglages::ecrire(verticale ? Reglage::MargeTop : Reglage::MargeLeft, Marges::legende(negatif, index));
  // Slot 1 holds the vertical ruler's highlighted number and slot 0 the horizontal one's.
  EtiquetteCliquable*& courante = regleCourante_[verticale ? 1 : 0];
  rendreOpaque(courante, false);
  courante = (verticale ? (negatif ? MHorN : MHorP) : (negatif ? MVertN : MVertP))[size_t(index)];
  rendreOpaque(courante, true);
}

void Impression::MHorN_Click(int index) { cliquerRegle(true, true, index); }
void Impression::MHorP_Click(int index) { cliquerRegle(true, false, index); }
void Impression::MVertN_Click(int index) { cliquerRegle(false, true, index); }
void Impression::MVertP_Click(int index) { cliquerRegle(false, false, index); }

// --- Film lists ------------------------------------------------------------------------------------

void Impression::ChargerListeF() {
  // The wait cursor is restored before a reading error goes up to the caller; Form_Load reports
  // catalogue errors.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  QStringList titres;
  try {
    titres = LectureListes::titres();
  } catch (...) {
    QGuiApplication::restoreOverrideCursor();
    throw;
  }
  static_cast<QStringListModel*>(ListeF->model())->setStringList(titres);
  // The first title becomes current when there is one.
  if (ListeF->count() > 0) ListeF->setCurrentIndex(0);
  QGuiApplication::restoreOverrideCursor();
}

void Impression::ChargerListeSupport() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  QStringList types;
  try {
    types = LectureListes::typesSupport();
  } catch (...) {
    QGuiApplication::restoreOverrideCursor();
    throw;
  }
  ListeSupp->clear();
  ListeSupp->addItems(types);
  QGuiApplication::restoreOverrideCursor();
  // With no support types the cache of titles is left as it was.
  if (types.isEmpty()) return;
  // A stored position past the list (support types deleted since) chooses the first.
  int position = Reglages::entier(Reglage::LSupp, 0);
  // Example: a stored 4 with three types chooses 0.
  if (position < 0 || position >= types.size()) position = 0;
  ListeSupp->setCurrentIndex(position);
  ListeSupp_Click();
}

// Stores the position, then reloads the titles of the chosen support type.
void Impression::ListeSupp_Click() {
  Reglages::ecrire(Reglage::LSupp, ListeSupp->currentIndex());
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // The cache is emptied before reading, so a failed read leaves no titles rather than those of
  // the previous type.
  cacheSupport_.clear();
  try {
    cacheSupport_ = LectureListes::titresDuType(ListeSupp->currentText());
  } catch (const ErreurCatalogue& e) {
    QGuiApplication::restoreOverrideCursor();
    Dialogues::erreur(e.message());
    return;
  }
  QGuiApplication::restoreOverrideCursor();
}

// Option 2 is the standard list and 0 the simple list. Option 1, or no option checked, gives the
// list by support type.
TypeListe Impression::typeListe() const {
  if (ImpSupp[2]->isChecked()) return TypeListe::Standard;
  if (ImpSupp[0]->isChecked()) return TypeListe::Simple;
  return TypeListe::ParSupport;
}

// Buttons 0, 1 and 3 write files. Button 2 (preview) is never changed here.
void Impression::activerFichiers(bool oui) {
  for (int i : {0, 1, 3}) Editer[size_t(i)]->setEnabled(oui);
}

// A standard list can be written only once the preview holds rows, and only it uses the column
// boxes. The other types write from titles already loaded.
void Impression::ImpSupp_Click(int index) {
  if (index == 2) {
    Editer[2]->setEnabled(true);
    activerFichiers(modele_->aDesLignes());
  } else {
    activerFichiers(true);
  }
  for (QCheckBox* c : Sel) c->setEnabled(index == 2);
  Reglages::ecrire(Reglage::ImpPlus, index);
}

QVector<int> Impression::boitesCochees() const {
  QVector<int> l;
  for (int i = 0; i < ColonnesListe::kNombre; ++i)
    if (Sel[size_t(i)]->isChecked()) l << i;
  return l;
}

// Each column takes the width of its ColonnesListe box. A column with no box (-1), such as the
// title, takes 3300.
void Impression::definirApercu(TableauListe t) {
  modele_->definir(std::move(t));
  const TableauListe& tab = modele_->tableau();
  QHeaderView* h = Apercu->header();
  for (int c = 0; c < tab.entetes.size(); ++c) {
    const int b = tab.boites.value(c, -1);
    h->resizeSection(c, twips(b < 0 ? 3300 : ColonnesListe::colonne(b).largeurTwips));
  }
  h->setSortIndicator(modele_->colonneTri(), modele_->ordreTri());
}

// Any rows already shown become stale, so file writing is turned off until the next preview.
void Impression::Sel_Click(int index) {
  if (index < 0 || index >= ColonnesListe::kNombre) return;
  if (modele_->aDesLignes()) activerFichiers(false);
  TableauListe t;
  if (Sel[size_t(index)]->isChecked()) {
    // Checking a box rebuilds the columns from every checked box, with no rows.
    t = TableauListe::colonnes(boitesCochees());
    Reglages::ecrire(QStringLiteral("ListeImp"), QString::number(index), QStringLiteral("O"));
  } else {
    t = modele_->tableau();
    t.lignes.clear();
    // Unchecking keeps the current columns without their rows and drops that box's column. A box
    // found at column 0, or not found (-1), leaves the headers unchanged.
    const int c = int(t.boites.indexOf(index));
    if (c > 0) {
      t.entetes.removeAt(c);
      t.boites.removeAt(c);
    }
    Reglages::ecrire(QStringLiteral("ListeImp"), QString::number(index), QString());
  }
  definirApercu(std::move(t));
}

// A value of 100 is always drawn, and so is the first call after the timer is invalidated. repaint
// draws the bar at once.
void Impression::jauge(int pourcentage) {
  // At most every 50 ms: the gauge is repainted without handling other events.
  if (pourcentage < 100 && jaugeMontree_.isValid() && jaugeMontree_.elapsed() < 50) return;
  jaugeMontree_.restart();
  Pb->setValue(pourcentage);
  Pb->repaint();
}

void Impression::Apercu_ColumnClick(int colonne) {
  modele_->ColumnClick(colonne);
  Apercu->header()->setSortIndicator(modele_->colonneTri(), modele_->ordreTri());
}

// Writes the file through the callback under the wait cursor. A failure shows the callback's error
// message; a success opens the file through Bureau.
bool Impression::ecrireEtOuvrir(const QString& relatif, const std::function<bool(const QString&, QString*)>& ecrire) {
  const QString chemin = Dossiers::fichier(relatif);
  QString erreur;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = ecrire(chemin, &erreur);
  QGuiApplication::restoreOverrideCursor();
  if (!ok) {
    Dialogues::erreur(erreur);
    return false;
  }
  Bureau::montrer(QUrl::fromLocalFile(chemin));
  return true;
}

// Buttons 0 and 1 write HTML and text, 2 builds the preview, and 3 writes the workbook.
void Impression::Editer_Click(int index) {
  if (index < 0 || index > 3) return;
  BoutonImage* bouton = Editer[size_t(index)];
  const TypeListe type = typeListe();
  // Only the file outputs need the print folder, so it is created for them alone.
  if (index != 2 && !QDir().mkpath(Dossiers::fichier(QStringLiteral("print")))) {
    Dialogues::erreur(QStringLiteral("Le dossier %1 ne peut pas être créé.")
                          .arg(QDir::toNativeSeparators(Dossiers::fichier(QStringLiteral("print")))));
    return;
  }
  // The content depends on the type. The simple list takes every catalogue title, the support list
  // takes the cached titles of the chosen type, and the standard list takes the preview table.
  auto contenu = [&] {
    ContenuListe c;
    c.type = type;
    c.typeSupport = ListeSupp->currentText();
    if (type == TypeListe::Simple)
      c.titres = static_cast<QStringListModel*>(ListeF->model())->stringList();
    else if (type == TypeListe::ParSupport)
      c.titres = cacheSupport_;
    else
      c.tableau = modele_->tableau();
    return c;
  };
  switch (index) {
    case 0:
    case 1: {
      const ContenuListe c = contenu();
      const PiedListe pied = PiedListe::duProgramme();
      const bool page = index == 0;
      ecrireEtOuvrir(page ? QStringLiteral("print/Liste.htm") : QStringLiteral("print/Liste.txt"),
                     [&](const QString& chemin, QString* erreur) {
                       return SortiesListe::ecrireFichier(
                           chemin,
                           [&](QIODevice& d) { return page ? SortiesListe::html(d, c, pied) : SortiesListe::texte(d, c, pied); },
                           erreur);
                     });
      break;
    }
    case 2: {
      // File writing is enabled and the model emptied before the read. A failed standard read
      // turns writing off again.
      activerFichiers(true);
      modele_->vider();
      Chargement->raise();
      Pb->setValue(0);
      Chargement->show();
      Chargement->repaint();
      // With the timer invalidated, the first gauge value of this load always shows.
      jaugeMontree_.invalidate();
      if (type == TypeListe::Standard) {
        try {
          definirApercu(LectureListes::standard(boitesCochees(), [this](int p) { jauge(p); }));
        } catch (const ErreurCatalogue& e) {
          // Nothing partial: an incomplete list is never offered for writing.
          definirApercu(TableauListe::colonnes(boitesCochees()));
          activerFichiers(false);
          Chargement->hide();
          Dialogues::erreur(QStringLiteral("La liste n'a pas pu être préparée en entier ; rien n'est affiché.\n\n") +
                            e.message());
          break;
        }
      } else {
        const QStringList titres =
            type == TypeListe::Simple ? static_cast<QStringListModel*>(ListeF->model())->stringList() : cacheSupport_;
        const int n = int(titres.size());
        // Titles already in memory need no progress, so the gauge jumps to 100 for more than one
        // title and stays at 0 otherwise.
        jauge(n > 1 ? 100 : 0);
        definirApercu(LectureListes::depuisTitres(titres));
      }
      Chargement->hide();
      break;
    }
    case 3: {
      const ContenuListe c = contenu();
      ecrireEtOuvrir(QStringLiteral("print/Liste.xlsx"),
                     [&](const QString& chemin, QString* erreur) { return SortiesListe::classeur(chemin, c, erreur); });
      break;
    }
  }
  // The clicked button is released on every path that reaches the end of the switch, including the
  // failed preview.
  bouton->setDown(false);
}

}  // namespace kinorell
