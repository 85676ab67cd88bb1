/*
 * Builds and runs the print window's jacket tab. It has four panels placed in twips: the big
 * DVD/VHS jacket, the CD panel with its disc, the cassette label sheet where a crop is cut from
 * the film's photo, and the panel where label text is typed. preparer picks the panel that shows
 * from the product stored in the settings. activer restyles the panels and fills them from the
 * selected film's record. The option handlers write their choices back to the settings. imprimer
 * builds a plan from those settings and the tab's state, redraws the captured areas at the
 * printer's resolution, and hands the pages to ImpressionPage. The methods share the filled record
 * rempli_, the current picture imageTemp_, the two crops, and the typed lines Saisie with
 * ligneCourante_ as the line that takes a chosen title.
 */
#include "printing/ui/Jaquettes.h"

#include "catalogue/ErreurCatalogue.h"
#include "detail/AjusterPhoto.h"
#include "printing/DispositionJaquettes.h"
#include "printing/ImpressionPage.h"
#include "printing/ui/ConfImp.h"
#include "printing/ui/Impression.h"
#include "printing/ui/MiniaturesPapier.h"
#include "shell/Dialogues.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/Unites.h"
#include "shell/ui/AppliquerPolices.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/FenetreSecondaire.h"
#include "shell/ui/ImageEtiree.h"
#include "shell/Theme.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QRadioButton>

namespace kinorell {

namespace DJ = DispositionJaquettes;

namespace {

using FS = FenetreSecondaire;

// Base style for the panel buttons and the TPapier title; Theme::feuille resolves the @ colour
// names, and each user appends bold text of its own.
const char* kPlaque = "background: @creme; border: 1px solid @or; border-radius: 3px; color: @encre;";

// A label that acts as a button; it is underlined while the pointer is over it and signals clique
// when pressed.
EtiquetteCliquable* boutonPanneau(QWidget* parent, const QString& texte) {
  auto* b = new EtiquetteCliquable(texte, parent);
  b->setAlignment(Qt::AlignCenter);
  b->setCursor(Qt::PointingHandCursor);
  b->setStyleSheet(Theme::feuille(QString::fromLatin1(kPlaque) + QStringLiteral(" font-weight: bold; color: @bordeaux;")));
  // The label itself is the context object, so both hover connections end when the label is
  // destroyed.
  QObject::connect(b, &EtiquetteCliquable::entre, b, [b] {
    QFont f = b->font();
    f.setUnderline(true);
    b->setFont(f);
  });
  QObject::connect(b, &EtiquetteCliquable::sorti, b, [b] {
    QFont f = b->font();
    f.setUnderline(false);
    b->setFont(f);
  });
  return b;
}

// A caption or value label placed with FS::placer in twips. `lignes` turns on word wrap, and
// policeValeur and poserTexte read it to choose between shrinking a one-line value and ending a
// wrapped value with "…". It is translucent so the panel's colour shows through.
QLabel* etiquette(QWidget* parent, const QString& texte, int l, int t, int w, int h, bool lignes = false) {
  auto* e = new QLabel(texte, parent);
  e->setTextFormat(Qt::PlainText);  // catalogue text as it stands, never read as markup
  e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  e->setWordWrap(lignes);
  e->setAttribute(Qt::WA_TranslucentBackground);
  FS::placer(e, l, t, w, h);
  return e;
}

// A spine title is left unplaced; the caller places it. Its 7-point font is the base that
// AppliquerStyleJaquette later hands to policeTitre.
QLabel* titreVertical(QWidget* parent) {
  auto* t = new QLabel(parent);
  t->setTextFormat(Qt::PlainText);
  t->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QFont f = t->font();
  f.setPointSize(7);
  f.setBold(false);
  t->setFont(f);
  return t;
}

// Both roles are set because labels paint with WindowText and line edits with Text.
void colorer(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::Text, c);
  w->setPalette(p);
}

// A value in the jacket's value font; a one-line value too long for its place takes a smaller
// size rather than running under the spine.
void policeValeur(QLabel* l, const QFont& police) {
  // Only a one-line value shrinks to fit; a wrapped one is fitted by poserTexte instead.
  l->setFont(police);
  if (!l->wordWrap()) AjusterALaLargeur(l);
}

// A text in a label of fixed size: where it is too long it ends at a whole word or line with "…",
// never cut through a name or a line.
void poserTexte(QLabel* l, const QString& texte) {
  // The fit is measured with the label's current font, so every caller sets the font before
  // calling this.
  l->setText(Remplissage::ajuster(texte, l->font(), l->contentsRect().size(), l->wordWrap()));
}

// A spine title in its strip: where it is too long it ends at a whole word with "…".
void poserTitre(QLabel* l, const QString& vertical) {
  // Only the height is measured, because the spine title runs along the strip's length.
  l->setText(Remplissage::ajusterTitre(vertical, l->font(), l->contentsRect().height()));
}

// The area `r` of `source` drawn again by its widgets into a picture of `taille` pixels.
QImage rendre(QWidget* source, const QRect& r, const QSize& taille) {
  // The image has no alpha and starts white, so anything the widgets leave unpainted prints as
  // white paper.
  QImage image(taille, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  // The two factors are independent: for example, an area of 400×300 px redrawn into 1600×1200 px
  // is scaled by 4 in each direction. Text and borders are painted at that scale, not enlarged
  // from the screen's pixels.
  p.scale(double(taille.width()) / r.width(), double(taille.height()) / r.height());
  // Only the region r of the source is drawn, and it is drawn at the painter's origin, so the
  // area's top-left corner lands at the image's corner.
  source->render(&p, QPoint(), QRegion(r), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  // Painting is ended before the image is returned.
  p.end();
  return image;
}

// A Boite holds twips as doubles and a QRect holds pixels; twips() and versTwips() convert between
// them.
QRect pixels(const Boite& b) { return {twips(b.left), twips(b.top), twips(b.width), twips(b.height)}; }
Boite boite(const QRect& r) {
  return {double(versTwips(r.x())), double(versTwips(r.y())), double(versTwips(r.width())), double(versTwips(r.height()))};
}

// The options and buttons beside the previews, clear of the window's right edge.
constexpr int kColonneOptions = 10680;

// The captions of the big jacket, Lib(0) to Lib(7), and of the CD preview, Lib(8) to Lib(15).
const QString kLegendes[8] = {QStringLiteral("Réalisateur(s)"), QStringLiteral("Année"),
                              QStringLiteral("Distributeur(s)"), QStringLiteral("Genre"),
                              QStringLiteral("Durée"), QStringLiteral("Histoire"),
                              QStringLiteral("Acteur(s)"), QStringLiteral("Pays")};

}  // namespace

// --- Building ------------------------------------------------------------------------------------

Jaquettes::Jaquettes(Impression* fenetre, QWidget* cadre) : OngletJaquette(cadre), fenetre_(fenetre) {
  // Names the paper product; preparer sets its text from Gabarits::nomProduit.
  TPapier = new QLabel(this);
  TPapier->setAlignment(Qt::AlignCenter);
  TPapier->setStyleSheet(Theme::feuille(QString::fromLatin1(kPlaque) + QStringLiteral(" font-weight: bold; color: @bordeaux;")));
  FS::placer(TPapier, 480, 240, 9855, 375);

  // Each panel is a child of this tab, and a later sibling lies above an earlier one, so the text
  // panel built last covers the others wherever they meet.
  construireGrandeJaquette();
  construireVcd();
  construireEtiquette();
  construireSaisie();

  const QString textes[2] = {QStringLiteral("Style"), QStringLiteral("Imprimer")};
  for (int i = 0; i < 2; ++i) {
    Impr2[size_t(i)] = FS::boutonTexte(this, textes[i], 7);
    FS::placer(Impr2[size_t(i)], kColonneOptions, i == 0 ? 2280 : 4560, 960, 1935);
    connect(Impr2[size_t(i)], &QAbstractButton::clicked, this, [this, i] { Impr2_Click(i); });
  }
  Impr2[0]->setToolTip(QStringLiteral("Couleurs et police de la jaquette"));
  Impr2[1]->setToolTip(QStringLiteral("Imprimer la page"));
  // Printing stays off until RemplirJaquette has read a film record.
  Impr2[1]->setEnabled(false);
}

Jaquettes::~Jaquettes() = default;

void Jaquettes::construireGrandeJaquette() {
  // The big jacket: the back face with captions at x 240 and values at x 1980, the spine at 4680,
  // and the front photo from 5160 to the right edge.
  DVD = new PanneauCouleur(this);
  FS::placer(DVD, 240, 120, 9855, 6735);
  // The back face: captions and values.
  const int hauts[5] = {240, 600, 960, 1320, 1680};
  for (int i = 0; i < 5; ++i) {
    // For the first five rows a caption and its value share an index: director, year, distributor,
    // genre and duration.
    Lib[size_t(i)] = etiquette(DVD, kLegendes[i], 240, hauts[i], 1700, 330);
    Dataa[size_t(i)] = etiquette(DVD, {}, 1980, hauts[i], 2580, 330);
  }
  // Actors and countries go into the tall labels Comb[1] and Comb[0], which start as a blank. The
  // story, Dataa[5], is the only wrapped value on this face. Lib keeps the kLegendes order, so
  // Lib[5] sits below Lib[7].
  Lib[6] = etiquette(DVD, kLegendes[6], 240, 2100, 1700, 330);
  Comb[1] = etiquette(DVD, QStringLiteral(" "), 1980, 2100, 2580, 1500);
  Lib[7] = etiquette(DVD, kLegendes[7], 240, 3660, 1700, 330);
  Comb[0] = etiquette(DVD, QStringLiteral(" "), 1980, 3660, 2580, 700);
  Lib[5] = etiquette(DVD, kLegendes[5], 240, 4440, 1700, 330);
  Dataa[5] = etiquette(DVD, {}, 240, 4770, 4320, 1860, true);
  // The spine's frame: a grey border with a transparent inside, with TitreDVD drawn inside it.
  Centre = new QWidget(DVD);
  Centre->setObjectName(QStringLiteral("centre"));
  Centre->setStyleSheet(QStringLiteral("#centre { border: 1px solid rgb(192,192,192); background: transparent; }"));
  FS::placer(Centre, 4680, 15, 495, 6705);
  TitreDVD = titreVertical(DVD);
  FS::placer(TitreDVD, 4800, 120, 255, 6495);
  // The front photo; placerPhoto replaces this geometry with the place the picture's proportions
  // give.
  Photo = new ImageEtiree(DVD);
  FS::placer(Photo, 5160, 0, 4695, 6735);

  // The ids 0 and 1 are the values DvdVhs_Click stores in Reglage::DvdVhs.
  auto* groupe = new QButtonGroup(this);
  DvdVhs[0] = FS::option(this, QStringLiteral("DVD"));
  DvdVhs[1] = FS::option(this, QStringLiteral("VHS"));
  for (int i = 0; i < 2; ++i) {
    groupe->addButton(DvdVhs[size_t(i)], i);
    FS::placer(DvdVhs[size_t(i)], kColonneOptions, i == 0 ? 1080 : 1560, 900, 375);
    connect(DvdVhs[size_t(i)], &QRadioButton::clicked, this, [this, i] { DvdVhs_Click(i); });
  }
  DvdVhs[0]->setChecked(true);
  Rectoverso = FS::caseACocher(this, QStringLiteral("Photo\nRecto\nVerso"));
  FS::placer(Rectoverso, kColonneOptions, 260, 960, 735);
  Rectoverso->setToolTip(QStringLiteral("Photo Recto Verso"));
  connect(Rectoverso, &QCheckBox::clicked, this, [this] { Rectoverso_Click(); });
}

void Jaquettes::construireVcd() {
  // The CD panel: the values on the left, and a 4800-twip square on the right that holds the photo
  // with the disc outline over it.
  VCD = new PanneauCouleur(this);
  FS::placer(VCD, 120, 1080, 10575, 4815);
  const int hauts[5] = {150, 450, 750, 1050, 1350};
  // Row i of this panel fills Dataa[donnees[i]], so the CD values use Dataa 7 to 11, and Dataa[6]
  // holds the story. Its captions Lib 8 to 15 follow Lib 0 to 7 shifted by 8, so kLegendes[i % 8]
  // still names each one; for example, Lib[13] gets kLegendes[5], "Histoire".
  const int donnees[5] = {8, 9, 7, 10, 11};  // director, year, distributor, genre, duration
  for (int i = 0; i < 5; ++i) {
    Lib[size_t(8 + i)] = etiquette(VCD, kLegendes[i], 420, hauts[i], 1560, 300);
    Dataa[size_t(donnees[i])] = etiquette(VCD, {}, 2040, hauts[i], 3360, 300);
  }
  Lib[14] = etiquette(VCD, kLegendes[6], 420, 1710, 1560, 300);
  Comb[3] = etiquette(VCD, QStringLiteral(" "), 2040, 1710, 3360, 1080);
  Lib[15] = etiquette(VCD, kLegendes[7], 420, 2850, 1560, 300);
  Comb[2] = etiquette(VCD, QStringLiteral(" "), 2040, 2850, 3360, 600);
  Lib[13] = etiquette(VCD, kLegendes[5], 420, 3480, 1560, 300);
  Dataa[6] = etiquette(VCD, {}, 420, 3780, 4980, 990, true);

  // droitVcd clips PhotoVcd to the square, because placerPhoto covers the square with the picture
  // and may overflow it.
  droitVcd = new QWidget(VCD);
  FS::placer(droitVcd, 5760, 0, 4800, 4800);
  PhotoVcd = new ImageEtiree(droitVcd);
  FS::placer(PhotoVcd, 0, 0, 4800, 4800);
  // The disc outline is 10 twips further right and 10 twips taller than the photo square; capturer
  // takes the right-hand page from its geometry.
  cercle = new Cercle(VCD);
  FS::placer(cercle, 5770, 0, 4800, 4810);
  TitreVCD[0] = titreVertical(VCD);
  FS::placer(TitreVCD[0], 5520, 45, 220, 4700);
  TitreVCD[1] = titreVertical(VCD);
  FS::placer(TitreVCD[1], 20, 50, 220, 4700);
  // The masks come after the content, so they lie above it when preparer shows them for a product
  // group.
  cacheGauche = new PanneauFond(VCD);
  FS::placer(cacheGauche, 0, 0, 5775, 4815);
  CacheDroit = new PanneauFond(VCD);
  FS::placer(CacheDroit, 5760, 0, 4815, 4815);

  const QString jaq[2] = {QStringLiteral("Jaquette Haut"), QStringLiteral("Jaquette Bas")};
  const QString etq[2] = {QStringLiteral("Etiquette Haut"), QStringLiteral("Etiquette Bas")};
  // The top/bottom choices for the jacket and the label. They are kept only in the buttons, and
  // etatGabarit reads them only while their row shows.
  Jaq = new QWidget(this);
  FS::placer(Jaq, 480, 6000, 5055, 495);
  Etiq = new QWidget(this);
  FS::placer(Etiq, 5880, 6240, 4815, 495);
  auto* gj = new QButtonGroup(this);
  auto* ge = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    Jaquet[size_t(i)] = FS::option(Jaq, jaq[i]);
    FS::placer(Jaquet[size_t(i)], 120 + 2460 * i, 60, 2280, 375);
    gj->addButton(Jaquet[size_t(i)], i);
    Etiqu[size_t(i)] = FS::option(Etiq, etq[i]);
    FS::placer(Etiqu[size_t(i)], 120 + 2340 * i, 60, 2220, 375);
    ge->addButton(Etiqu[size_t(i)], i);
  }
  Jaquet[0]->setChecked(true);
  Etiqu[0]->setChecked(true);
}

void Jaquettes::construireEtiquette() {
  // The cassette label sheet: the film's photo in the Shape frame, and twelve label frames whose
  // places come from DJ::cadreEtiquette.
  Etiquette = new QWidget(this);
  Etiquette->setObjectName(QStringLiteral("etiquette"));
  Etiquette->setStyleSheet(Theme::feuille(QStringLiteral("#etiquette { background: rgba(243,234,214,235); border: 1px solid @or;"
                                          " border-radius: 4px; }")));
  FS::placer(Etiquette, 960, 600, 8895, 6300);
  Shape = new QWidget(Etiquette);
  Shape->setObjectName(QStringLiteral("shape"));
  Shape->setStyleSheet(QStringLiteral("#shape { border: 1px solid #8a6d1f; background: white; }"));
  FS::placer(Shape, 200, 200, 4455, 5655);
  Photo1 = new ImageDecoupe(Etiquette);
  FS::placer(Photo1, 240, 240, 4335, 5535);
  Photo1->setCursor(Qt::CrossCursor);
  // The mouse callbacks of the picture drive the crop rectangle: press starts it, move redraws it,
  // and release keeps it.
  Photo1->presse = [this](QPointF p) { Photo1_MouseDown(p); };
  Photo1->bouge = [this](QPointF p) { Photo1_MouseMove(p); };
  Photo1->lache = [this] { Photo1_MouseUp(); };
  for (int i = 0; i < 12; ++i) {
    Etiqq[size_t(i)] = new CadreEtiquette(Etiquette);
    Etiqq[size_t(i)]->setGeometry(pixels(DJ::cadreEtiquette(i)));
    Etiqq[size_t(i)]->clic = [this, i] { Cadre_Click(i); };
  }
  // Shows the crop over the chosen frame; it lets mouse events pass so the CadreEtiquette beneath
  // still takes the click.
  ImSelection = new ImageEtiree(Etiquette);
  ImSelection->setAttribute(Qt::WA_TransparentForMouseEvents);
  ImSelection->setGeometry(Etiqq[0]->geometry());
  // The dashed rectangle shown while dragging. Its starting geometry gives Selection a value
  // before any drag.
  CadreResize = new Pointille(Etiquette, Theme::Bordeaux);
  FS::placer(CadreResize, 840, 3000, 1215, 615);
  CadreResize->hide();
  // The outline of the last crop kept, shown over the photo.
  SSelection = new Pointille(Etiquette, Theme::Or);
  SSelection->hide();
  Selection = pixels(DJ::rectangleSelection(boite(CadreResize->geometry())));
  STexte[0] = boutonPanneau(Etiquette, QStringLiteral("Saisie des textes"));
  FS::placer(STexte[0], 240, 6000, 2175, 255);
  ImgRecto = boutonPanneau(Etiquette, QStringLiteral("Photo N° 01"));
  FS::placer(ImgRecto, 2640, 6000, 2055, 255);
  connect(STexte[0], &EtiquetteCliquable::clique, this, [this] { STexte_Click(0); });
  connect(ImgRecto, &EtiquetteCliquable::clique, this, [this] { ImgRecto_Click(); });
  Etiquette->hide();
}

void Jaquettes::construireSaisie() {
  // The panel where the label's text lines are typed, shown by STexte_Click(0).
  FondSaisie = new QWidget(this);
  FondSaisie->setObjectName(QStringLiteral("fondSaisie"));
  FondSaisie->setStyleSheet(Theme::feuille(QStringLiteral("#fondSaisie { background: rgba(243,234,214,235); border: 1px solid @or;"
                                           " border-radius: 4px; }")));
  FS::placer(FondSaisie, 720, 600, 8415, 5535);
  Label2 = new QLabel(QStringLiteral("Liste des Films"), FondSaisie);
  Label2->setStyleSheet(Theme::feuille(QStringLiteral("color: @bordeaux; font-weight: bold;")));
  FS::placer(Label2, 360, 0, 5415, 255);
  // The catalogue's titles, filled by the list tab.
  ListeF = fenetre_->ListeF;
  if (ListeF) {
    ListeF->setParent(FondSaisie);
    FS::placer(ListeF, 360, 240, 7575, 315);
    ListeF->show();
    // A pick of the same title only emits activated, and a change made by code only emits
    // currentIndexChanged. A user's pick of a new title emits both, and the same text is then set
    // twice.
    connect(ListeF, qOverload<int>(&QComboBox::activated), this, [this] { ListeF_Click(); });
    connect(ListeF, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { ListeF_Click(); });
    connect(ListeF->model(), &QAbstractItemModel::modelReset, this, [this] { ligneCourante_ = 0; });
  }
  // Ssaisie is the source of the text captures; ShSaisie is the white shape drawn behind the
  // lines.
  Ssaisie = new QWidget(FondSaisie);
  FS::placer(Ssaisie, 0, 600, 8415, 4095);
  ShSaisie = new QWidget(Ssaisie);
  ShSaisie->setObjectName(QStringLiteral("shSaisie"));
  ShSaisie->setStyleSheet(QStringLiteral("#shSaisie { background: white; border: 1px solid rgb(128,128,255);"
                                         " border-radius: 8px; }"));
  FS::placer(ShSaisie, 480, 0, 7215, 4020);
  // Saisie[0] is kept for the tab's whole life; NbLigne_Click deletes only the lines after it.
  Saisie.push_back(nouvelleLigne());
  Saisie[0]->setText(QStringLiteral("Ligne 0"));
  FS::placer(Saisie[0], 840, 360, 6615, 375);
  const QString nb[5] = {QStringLiteral("1 ligne"), QStringLiteral("2 lignes"), QStringLiteral("3 lignes"),
                         QStringLiteral("4 lignes"), QStringLiteral("5 lignes")};
  // The widths in twips before AjusterALaLargeur fits each option; STexte_Click replaces the lefts
  // with the zone's own.
  const int largeurs[5] = {975, 1095, 1095, 1095, 1095};
  const int gauches[5] = {360, 1800, 3240, 4920, 6480};
  auto* groupe = new QButtonGroup(this);
  for (int i = 0; i < 5; ++i) {
    NbLigne[size_t(i)] = FS::option(FondSaisie, nb[i]);
    FS::placer(NbLigne[size_t(i)], gauches[i], 4680, largeurs[i], 375);
    AjusterALaLargeur(NbLigne[size_t(i)]);
    groupe->addButton(NbLigne[size_t(i)], i);
    connect(NbLigne[size_t(i)], &QRadioButton::clicked, this, [this, i] { NbLigne_Click(i); });
  }
  STexte[1] = boutonPanneau(FondSaisie, QStringLiteral("Sélection de l'image"));
  FS::placer(STexte[1], 3120, 5160, 2175, 255);
  connect(STexte[1], &EtiquetteCliquable::clique, this, [this] { STexte_Click(1); });
  FondSaisie->hide();
}

// Every typed line goes through the tab's event filter, so a click or a focus marks it as the line
// that takes the next chosen title.
QLineEdit* Jaquettes::nouvelleLigne() {
  auto* l = new QLineEdit(Ssaisie);
  l->setFrame(false);
  l->setAlignment(Qt::AlignCenter);
  l->installEventFilter(this);
  styliserLigne(l);
  return l;
}

// The colour, bold and italic come from style_, while the family and size come from the settings.
// A size that doesn't parse or is not above 0 keeps the current size; for example, "11.5" gives
// 11.5 points, and "0" or "abc" change nothing.
void Jaquettes::styliserLigne(QLineEdit* l) {
  QPalette p = l->palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, style_.dataa);
  l->setPalette(p);
  QFont f = l->font();
  f.setFamily(Reglages::texte(Reglage::FontName));
  bool ok = false;
  const double taille = Reglages::texte(Reglage::FontSize).toDouble(&ok);
  if (ok && taille > 0) f.setPointSizeF(taille);
  f.setBold(style_.gDataa);
  f.setItalic(style_.iDataa);
  l->setFont(f);
}

// The event is still passed on to the base filter, so the line gets its focus and its click as
// usual.
bool Jaquettes::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress) {
    for (size_t i = 0; i < Saisie.size(); ++i)
      if (Saisie[i] == o) Saisie_Click(int(i));
  }
  return OngletJaquette::eventFilter(o, e);
}

// --- The window's calls --------------------------------------------------------------------------

void Jaquettes::activer() {
  // The style is read first, so the fill's policeValeur works with the new value font. The label
  // photo is then placed again in its frame with the picture just read.
  AppliquerStyleJaquette();
  RemplirJaquette();
  placerPhoto(Photo1, boite(Shape->geometry()), false);
  for (QLineEdit* l : Saisie) styliserLigne(l);
}

void Jaquettes::cacherSaisie() { FondSaisie->hide(); }

// The next RemplirJaquette reads the photo again, even for the same film.
void Jaquettes::viderPhotos() {
  Photo->definirPixmap({});
  PhotoVcd->definirPixmap({});
  photoAChanger_ = true;
}

// --- Style ---------------------------------------------------------------------------------------

void Jaquettes::AppliquerStyleJaquette() {
  // Updates are held on the big jacket while its labels change font and text, so it repaints once;
  // the CD panel's labels still repaint one by one.
  style_ = StyleJaquette::lire();
  DVD->setUpdatesEnabled(false);
  for (size_t i = 0; i < Lib.size(); ++i) {
    colorer(Lib[i], style_.lib);
    Lib[i]->setFont(style_.policeLib());
    // At a large size a caption ends with "…" where it leaves its place, as a value does.
    poserTexte(Lib[i], kLegendes[i % 8]);
  }
  for (QLabel* l : Dataa) {
    colorer(l, style_.dataa);
    policeValeur(l, style_.policeDataa());
  }
  // The tall actor and country labels take the font without shrinking, and are fitted again only
  // once a fill has given them text.
  for (size_t i = 0; i < Comb.size(); ++i) {
    colorer(Comb[i], style_.dataa);
    Comb[i]->setFont(style_.policeDataa());
    if (rempli_.comb[i]) poserTexte(Comb[i], *rempli_.comb[i]);
  }
  // The two wrapped story values, big and CD, are fitted again at the new size; the one-line
  // values were already shrunk by policeValeur.
  for (size_t i : {5, 6})
    if (rempli_.dataa[i]) poserTexte(Dataa[i], *rempli_.dataa[i]);
  DVD->definir(style_.fond);
  VCD->definir(style_.fond);
  // The corners around the disc take the jacket's background.
  cercle->couleur = style_.fond;
  cercle->update();
  for (QLabel* t : {TitreDVD, TitreVCD[0], TitreVCD[1]}) {
    colorer(t, style_.titre);
    // policeTitre builds on the label's own font.
    t->setFont(style_.policeTitre(t->font()));
  }
  DVD->setUpdatesEnabled(true);
  for (QLineEdit* l : Saisie) styliserLigne(l);
}

// --- Fill ----------------------------------------------------------------------------------------

void Jaquettes::RemplirJaquette() {
  // Printing is turned off first, so it stays off when the record can't be read or is not a film.
  Impr2[1]->setEnabled(false);
  try {
    // On a catalogue error the message is shown and the labels keep whatever they showed before.
    rempli_ = Remplissage::lire(General::TypeFiche, General::NumSelection, General::TexteSelection);
  } catch (const ErreurCatalogue& e) {
    Dialogues::erreur(QStringLiteral("La fiche du film ne peut pas être lue : la jaquette n'est pas remplie.\n\n") +
                      e.message());
    return;
  }
  poserTitre(TitreDVD, rempli_.titreDvd);
  // A value the record doesn't give keeps its previous text; a value it gives is set, given the
  // value font (which shrinks a one-line value), and, if wrapped, ended with "…" where too long.
  for (size_t i = 0; i < Dataa.size(); ++i)
    if (rempli_.dataa[i]) {
      Dataa[i]->setText(*rempli_.dataa[i]);
      policeValeur(Dataa[i], style_.policeDataa());
      if (Dataa[i]->wordWrap()) poserTexte(Dataa[i], *rempli_.dataa[i]);
    }
  // A record that isn't a film fills only the big spine title and the values; the CD titles,
  // actors, countries and photos stay as they were.
  if (!rempli_.film) return;
  Impr2[1]->setEnabled(true);
  if (rempli_.titreVcd)
    for (QLabel* t : TitreVCD) poserTitre(t, *rempli_.titreVcd);
  for (size_t i = 0; i < Comb.size(); ++i)
    if (rempli_.comb[i]) poserTexte(Comb[i], *rempli_.comb[i]);
  // The photo is read only when it was cleared or the selection is another film than the last one
  // filled; refilling for the same film number keeps imageTemp_.
  if (photoAChanger_ || filmRempli_ != General::NumSelection) {
    imageTemp_ = LirePhoto(rempli_.photos[0]);
    photoAChanger_ = false;
    filmRempli_ = General::NumSelection;
  }
  // The big photo's place follows the stored box and recto-verso choices; the CD photo covers the
  // whole 4800-twip square.
  const DJ::GrandeJaquette g =
      DJ::grandeJaquette(DJ::lireBoite(Reglages::texte(Reglage::DvdVhs)), DJ::lireRectoVerso(Reglages::texte(Reglage::RectoVerso)));
  placerPhoto(Photo, g.photo, false);
  placerPhoto(PhotoVcd, {0, 0, 4800, 4800}, true);
}

// The place comes from AjusterPhoto (fit inside) or AjusterPhotoRemplir (cover), both following
// the Loop setting. It is in the coordinates of the image's parent. An unread picture still shows,
// as an empty pixmap.
void Jaquettes::placerPhoto(ImageEtiree* image, const Boite& cadre, bool couvrir) {
  const bool loupe = Reglages::booleen(Reglage::Loop, false);
  const QSizeF n = TailleNaturelle(imageTemp_);
  const PhotoAjustee a = couvrir ? AjusterPhotoRemplir(n, cadre, loupe) : AjusterPhoto(n, cadre, loupe);
  image->setGeometry(pixels(a.place));
  image->definirPixmap(imageTemp_.isNull() ? QPixmap() : QPixmap::fromImage(imageTemp_));
  image->show();
}

// --- Big jacket ----------------------------------------------------------------------------------

void Jaquettes::DvdVhs_Click(int index) {
  // The panel is hidden while its size and parts change, and shown again at the end.
  DVD->hide();
  Reglages::ecrire(Reglage::DvdVhs, index);
  const DJ::GrandeJaquette g = DJ::grandeJaquette(index, DJ::lireRectoVerso(Reglages::texte(Reglage::RectoVerso)));
  DVD->resize(twips(g.dvd.width), twips(g.dvd.height));
  TitreDVD->setGeometry(pixels(g.titre));
  Centre->setGeometry(pixels(g.centre));
  // With a photo on both faces the captions, values and spine are hidden. The Lib, Dataa and Comb
  // arrays also hold the CD panel's labels, so the parent check leaves those alone.
  const bool visibles = !g.rectoVerso;
  for (QLabel* l : Lib) if (l->parentWidget() == DVD) l->setVisible(visibles);
  for (QLabel* l : Dataa) if (l->parentWidget() == DVD) l->setVisible(visibles);
  for (QLabel* l : Comb) if (l->parentWidget() == DVD) l->setVisible(visibles);
  TitreDVD->setVisible(visibles);
  Centre->setVisible(visibles);
  placerPhoto(Photo, g.photo, false);
  DVD->show();
}

void Jaquettes::Rectoverso_Click() {
  // The choice is stored first; the layout is then rebuilt through DvdVhs_Click with the stored
  // box, which also checks its button.
  Reglages::ecrire(Reglage::RectoVerso, Rectoverso->isChecked() ? 1 : 0);
  const int n = DJ::lireBoite(Reglages::texte(Reglage::DvdVhs));
  DvdVhs[size_t(n)]->setChecked(true);
  DvdVhs_Click(n);
}

// --- Tab set-up ----------------------------------------------------------------------------------

void Jaquettes::preparer() {
  // Every label and the spine are shown again first, undoing a recto-verso hide; DvdVhs_Click may
  // hide them again for the two products it runs for.
  const ChoixPage c = ChoixPage::depuisReglages();
  Rectoverso->setChecked(DJ::lireRectoVerso(Reglages::texte(Reglage::RectoVerso)));
  for (QLabel* l : Lib) l->show();
  for (QLabel* l : Dataa) l->show();
  for (QLabel* l : Comb) l->show();
  TitreDVD->show();
  Centre->show();
  const QString nom = Gabarits::nomProduit(c.produit);
  // An empty product name leaves the previous title in place.
  if (!nom.isEmpty()) TPapier->setText(nom);
  if (c.produit == QLatin1String("Q2110") || c.produit == QLatin1String("Q2111")) {
    const int n = DJ::lireBoite(Reglages::texte(Reglage::DvdVhs));
    DvdVhs[size_t(n)]->setChecked(true);
    DvdVhs_Click(n);
  }
  Impr2[0]->show();
  Impr2[1]->show();
  // Moving a panel to the window's width puts it past the tab's right edge as well as hiding it.
  const int horsVue = fenetre_->width();
  auto optionsGrandeJaquette = [this](bool oui) {
    DvdVhs[0]->setVisible(oui);
    DvdVhs[1]->setVisible(oui);
    Rectoverso->setVisible(oui);
  };
  const GroupeJaquette g = Gabarits::groupe(c);
  switch (g) {
    case GroupeJaquette::GrandeJaquette:
      Etiquette->hide();
      optionsGrandeJaquette(true);
      DVD->move(twips(240), twips(120));
      DVD->show();
      VCD->move(horsVue, VCD->y());
      VCD->hide();
      Etiquette->move(horsVue, Etiquette->y());
      TPapier->hide();
      Jaq->hide();
      Etiq->hide();
      break;
    case GroupeJaquette::Cassette: {
      const int n = c.numEtiquette;
      // The stored frame gets the same border colour value Cadre_Click gives a chosen frame, and
      // the crop preview moves over it. numEtiquette indexes the twelve frames.
      Etiqq[size_t(n)]->bordure = couleurVb(255);
      Etiqq[size_t(n)]->update();
      ImSelection->hide();
      ImSelection->setGeometry(Etiqq[size_t(n)]->geometry());
      ImSelection->show();
      optionsGrandeJaquette(false);
      DVD->move(horsVue, DVD->y());
      DVD->hide();
      VCD->move(horsVue, VCD->y());
      VCD->hide();
      Jaq->hide();
      Etiq->hide();
      Etiquette->move(twips(960), twips(600));
      Etiquette->show();
      TPapier->show();
      placerZoneTexte();
      break;
    }
    default: {
      Etiquette->hide();
      VCD->move(twips(120), twips(1080));
      optionsGrandeJaquette(false);
      // The big jacket is moved past the tab's bottom-right corner rather than hidden.
      DVD->move(width(), height());
      Etiquette->move(horsVue, Etiquette->y());
      VCD->show();
      // Jacket products show both spine titles and no disc. DosLivret also shows the right mask
      // and the top/bottom jacket choice. Disc labels show the disc, the left mask and the
      // top/bottom label choice.
      const bool jaquette = g == GroupeJaquette::JaquetteCd || g == GroupeJaquette::DosLivret;
      if (jaquette) {
        cacheGauche->hide();
        TitreVCD[0]->show();
        TitreVCD[1]->show();
        cercle->hide();
        CacheDroit->setVisible(g == GroupeJaquette::DosLivret);
        Jaq->setVisible(g == GroupeJaquette::DosLivret);
        Etiq->hide();
      } else {
        CacheDroit->hide();
        cacheGauche->show();
        TitreVCD[0]->hide();
        TitreVCD[1]->hide();
        cercle->show();
        Jaq->hide();
        Etiq->show();
      }
      // The title panel names the product on every CD page (it lies over nothing there).
      TPapier->show();
      break;
    }
  }
}

void Jaquettes::placerZoneTexte() {
  // The white shape depends on whether the stored label number is a spine; the sizes are measured
  // from the current widgets, in twips.
  const bool tranche = Gabarits::estTranche(Gabarits::numeroEtiquette(Reglages::texte(Reglage::NumEtiquette)));
  const DJ::ZoneTexte z = DJ::zoneTexte(tranche, versTwips(Ssaisie->width()), versTwips(Ssaisie->height()),
                                        versTwips(NbLigne[0]->width()));
  ShSaisie->setGeometry(pixels(z.forme));
}

// --- Cassette label: picture mode ----------------------------------------------------------------

void Jaquettes::Cadre_Click(int index) {
  // An index outside the twelve frames is ignored. The other frames get 0x808080, and the chosen
  // one is stored for etatGabarit and the next preparer.
  if (index < 0 || index > 11) return;
  for (int i = 0; i < 12; ++i) {
    Etiqq[size_t(i)]->bordure = couleurVb(i == index ? 255 : 0x808080);
    Etiqq[size_t(i)]->update();
  }
  ImSelection->hide();
  ImSelection->setGeometry(Etiqq[size_t(index)]->geometry());
  ImSelection->show();
  Reglages::ecrire(Reglage::NumEtiquette, index);
}

void Jaquettes::ImgRecto_Click() {
  // The button's text holds the state: each click switches between photo 1 and photo 2 of the
  // record.
  const bool versDeux = ImgRecto->text() == QStringLiteral("Photo N° 01");
  ImgRecto->setText(versDeux ? QStringLiteral("Photo N° 02") : QStringLiteral("Photo N° 01"));
  SSelection->hide();
  // A picture that cannot be read leaves an empty picture of size 0.
  imageTemp_ = LirePhoto(rempli_.photos[versDeux ? 1 : 0]);
  placerPhoto(Photo1, boite(Shape->geometry()), false);
  ImSelection->definirPixmap({});
  // Without a crop, printing the label refuses until a new frame is drawn.
  decoupe_ = decoupeImpression_ = QImage();  // the cut-out belonged to the other picture
  // A picture of size 0 leaves no old area under the mouse.
  if (imageTemp_.isNull()) Photo1->resize(0, 0);
}

void Jaquettes::Photo1_MouseDown(QPointF p) {
  depart_ = p;
  selectionEnCours_ = true;
  SSelection->hide();
}

void Jaquettes::Photo1_MouseMove(QPointF p) {
  if (!selectionEnCours_) return;
  // bandeSelection bounds the drag to the picture's place; when it gives no band, the dashed
  // rectangle keeps its last geometry.
  if (const auto b = DJ::bandeSelection(boite(Photo1->geometry()), depart_, p)) CadreResize->setGeometry(pixels(*b));
  if (!CadreResize->isVisible()) {
    // Raised so the rectangle shows above the photo and the frames.
    CadreResize->raise();
    CadreResize->show();
  }
}

void Jaquettes::Photo1_MouseUp() {
  selectionEnCours_ = false;
  CadreResize->hide();
  SSelection->setGeometry(CadreResize->geometry());
  // A release without a move uses the rectangle's last geometry, the starting one or the previous
  // drag's, so a plain click crops that area again.
  Selection = pixels(DJ::rectangleSelection(boite(CadreResize->geometry())));
  // The crop: the screen area of Selection, kept in its own picture and in sel.bmp.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  QImage image;
  decoupeImpression_ = QImage();
  if (!Selection.isEmpty()) {
    // The screen copy goes to sel.bmp and to the preview; the print copy is the same area redrawn
    // for the label's size in mm at the printer's resolution of that moment.
    image = Etiquette->grab(Selection).toImage();
    const QRectF mm = Gabarits::rectangleDecoupe(etatGabarit().numEtiquette);
    decoupeImpression_ =
        rendre(Etiquette, Selection, ImpressionPage::pixelsImpression(mm.size(), Impression::imprimante().resolution()));
  }
  // An empty selection still goes through enregistrerCapture, with a null image. The refusal is
  // shown only after the cursor is restored.
  const QString refus = ImpressionPage::enregistrerCapture(image, QStringLiteral("sel.bmp"));
  QGuiApplication::restoreOverrideCursor();
  decoupe_ = image;
  holder_ = image;
  ImSelection->definirPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
  SSelection->raise();
  SSelection->show();
  if (!refus.isEmpty()) Dialogues::erreur(refus);
}

// --- Cassette label: text mode -------------------------------------------------------------------

void Jaquettes::STexte_Click(int index) {
  // Index 1 returns to picture mode with the sheet back in view and the text panel hidden.
  if (index == 1) {
    Impr2[0]->show();
    Impr2[1]->show();
    Etiquette->move(twips(960), Etiquette->y());
    Shape->show();
    Photo1->show();
    ImSelection->show();
    for (CadreEtiquette* e : Etiqq) e->show();
    FondSaisie->hide();
  } else if (index == 0) {
    // Text mode hides the buttons until a number of lines is picked, and moves the sheet out of
    // view behind the text panel.
    Impr2[0]->hide();
    Impr2[1]->hide();
    holder_ = QImage();
    Etiquette->move(width(), Etiquette->y());  // out of the tab's view
    for (QWidget* w : {Shape, static_cast<QWidget*>(Photo1), static_cast<QWidget*>(CadreResize),
                       static_cast<QWidget*>(SSelection), static_cast<QWidget*>(ImSelection)})
      w->hide();
    for (CadreEtiquette* e : Etiqq) e->hide();
    FondSaisie->move(twips(1200), twips(960));
    FondSaisie->raise();
    FondSaisie->show();
    const bool tranche = Gabarits::estTranche(Gabarits::numeroEtiquette(Reglages::texte(Reglage::NumEtiquette)));
    const DJ::ZoneTexte z = DJ::zoneTexte(tranche, versTwips(Ssaisie->width()), versTwips(Ssaisie->height()),
                                          versTwips(NbLigne[0]->width()));
    ShSaisie->setGeometry(pixels(z.forme));
    // Only z.options counts are offered; for example, when z.options is 3, only "1 ligne" to "3
    // lignes" show, at the zone's lefts.
    for (int i = 0; i < 5; ++i) {
      NbLigne[size_t(i)]->setVisible(i < z.options);
      if (i < z.options) NbLigne[size_t(i)]->move(twips(z.gauchesOptions[i]), NbLigne[size_t(i)]->y());
    }
    // No option chosen until the user picks a number of lines.
    QButtonGroup* g = NbLigne[0]->group();
    // An exclusive group keeps one button checked, so exclusivity is turned off while all are
    // cleared.
    g->setExclusive(false);
    for (QRadioButton* r : NbLigne) r->setChecked(false);
    g->setExclusive(true);
    // Every line takes the zone's left and width and stays hidden until NbLigne_Click places it.
    for (QLineEdit* l : Saisie) {
      l->setGeometry(twips(z.ligne.left), l->y(), twips(z.ligne.width), l->height());
      l->hide();
    }
  }
}

void Jaquettes::NbLigne_Click(int index) {
  if (index < 0 || index > 4) return;
  while (Saisie.size() > 1) {
    delete Saisie.back();
    Saisie.pop_back();
  }
  // With one line left, any index past 0 goes back to 0.
  if (ligneCourante_ >= int(Saisie.size())) ligneCourante_ = 0;
  const int n = index + 1;
  if (Impr2[0]->isHidden()) {
    Impr2[0]->show();
    Impr2[1]->show();
  }
  const QVector<int> hauts = DJ::hautsLignes(n, boite(ShSaisie->geometry()), versTwips(Saisie[0]->height()));
  for (int i = 0; i < n; ++i) {
    if (i > 0) {
      QLineEdit* l = nouvelleLigne();
      l->setGeometry(Saisie[0]->geometry());
      Saisie.push_back(l);
    }
    QLineEdit* l = Saisie[size_t(i)];
    l->hide();
    l->move(l->x(), twips(hauts[i]));
    l->show();
    l->raise();
    // With several lines each gets its starting text from DJ::texteLigne; a single line keeps what
    // was typed.
    if (n > 1) l->setText(DJ::texteLigne(i));
  }
}

void Jaquettes::Saisie_Click(int index) { ligneCourante_ = index; }

void Jaquettes::ListeF_Click() {
  // The list has no current title when it is empty.
  if (!ListeF || ListeF->currentIndex() < 0) return;
  // A line removed since it was clicked: the title goes to line 0.
  if (ligneCourante_ < 0 || ligneCourante_ >= int(Saisie.size())) ligneCourante_ = 0;
  Saisie[size_t(ligneCourante_)]->setText(ListeF->currentText());
}

// --- Print ---------------------------------------------------------------------------------------

EtatGabarit Jaquettes::etatGabarit() const {
  EtatGabarit e;
  // -1 marks a choice whose row is hidden, meaning the product has no top or bottom to pick.
  e.dvd = DvdVhs[0]->isChecked();
  e.etiquetteCd = Etiq->isHidden() ? -1 : (Etiqu[1]->isChecked() ? 1 : 0);
  e.jaquetteCd = Jaq->isHidden() ? -1 : (Jaquet[1]->isChecked() ? 1 : 0);
  e.numEtiquette = Gabarits::numeroEtiquette(Reglages::texte(Reglage::NumEtiquette));
  return e;
}

QImage Jaquettes::capturer(ZoneCapture zone, const QSize& taille) {
  QRect r;
  QWidget* source = nullptr;
  switch (zone) {
    case ZoneCapture::GrandeJaquette:
      source = DVD;
      r = DVD->rect();
      break;
    case ZoneCapture::GaucheVcd:
      source = VCD;
      // The left page is the panel without the disc's width; the right page is the disc outline's
      // own rectangle.
      r = QRect(0, 0, VCD->width() - cercle->width(), VCD->height());
      break;
    case ZoneCapture::DroiteVcd:
      source = VCD;
      r = QRect(cercle->x(), 0, cercle->width(), cercle->height());
      break;
    case ZoneCapture::TexteFace:
    case ZoneCapture::TexteTranche: {
      source = Ssaisie;
      r = pixels(DJ::zoneCaptureTexte(zone == ZoneCapture::TexteTranche, boite(ShSaisie->geometry()),
                                      boite(Saisie[0]->geometry())));
      break;
    }
  }
  // An area of no size gives a null image. With a valid size the area is redrawn at that size;
  // otherwise it is copied at screen pixels.
  if (!source || r.isEmpty()) return {};
  if (taille.isValid() && !taille.isEmpty()) return rendre(source, r, taille);
  return source->grab(r).toImage();
}

bool Jaquettes::imprimer(QString* erreur, QStringList* captures) {
  const ChoixPage c = ChoixPage::depuisReglages();
  // The text panel showing means the label is printed from typed text rather than from the crop.
  const bool saisie = !FondSaisie->isHidden();
  const PlanImpression plan = Gabarits::plan(c, saisie);
  if (plan.cacherEtiquette) Etiquette->hide();
  const Decalage d = Decalage::depuisReglages();
  const EtatGabarit etat = etatGabarit();
  QPrinter& p = Impression::imprimante();
  QVector<DessinPage> dessins;
  if (plan.decoupe) {
    // Only the crop made for this label: never another product's capture.
    if (decoupe_.isNull()) {
      *erreur = QStringLiteral("Aucune image n'a été découpée pour l'étiquette : tracez d'abord un cadre sur la photo, "
                               "ou saisissez un texte.");
      return false;
    }
    // The printer-resolution crop is used when there is one, and the screen crop otherwise; the
    // rectangle is moved by the stored print offsets.
    dessins << DessinPage{decoupeImpression_.isNull() ? decoupe_ : decoupeImpression_,
                          Gabarits::decaler(Gabarits::rectangleDecoupe(etat.numEtiquette), d)};
  } else {
    // No caret in a captured line.
    if (saisie) NbLigne[size_t(std::clamp(int(Saisie.size()) - 1, 0, 4))]->setFocus();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    for (const CaptureImpression& k : plan.captures) {
      // The file keeps the screen's picture; the page gets the same area drawn again at the
      // printer's resolution for its rectangle.
      const QImage image = capturer(k.zone);
      // A capture that can't be saved is noted and printing goes on. A capture whose template
      // gives no rectangle is only saved.
      if (const QString refus = ImpressionPage::enregistrerCapture(image, k.fichier); !refus.isEmpty()) *captures << refus;
      holder_ = image;
      if (const auto mm = Gabarits::rectangle(k.gabarit, etat))
        dessins << DessinPage{capturer(k.zone, ImpressionPage::pixelsImpression(mm->size(), p.resolution())),
                              Gabarits::decaler(*mm, d)};
    }
    QGuiApplication::restoreOverrideCursor();
  }
  // A print that fails leaves the printer ready for the next one.
  auto echec = [erreur](const QString& r) {
    if (!r.isEmpty()) *erreur = r;
    Impression::remettreImprimante();
    return false;
  };
  const auto& refus = Impression::refusImprimante();
  // A queue check that isn't set is skipped.
  if (QString r = refus ? refus(p, false) : QString(); !r.isEmpty()) return echec(r);
  // The callback reports true, after aborting the job, only while the printer is in its Error
  // state.
  if (!ImpressionPage::imprimer(p, plan.orientation, dessins, erreur, [&p] {
        if (p.printerState() != QPrinter::Error) return false;
        p.abort();
        return true;
      }))
    return echec({});
  // The queue is asked again once the page has been handed over.
  if (QString r = refus ? refus(p, true) : QString(); !r.isEmpty()) return echec(r);
  return true;
}

void Jaquettes::Impr2_Click(int index) {
  if (index == 0) {
    // The style dialog is modal; releasing the button afterwards clears its pressed look.
    auto* d = new ConfImp(this);
    d->exec();
    Impr2[0]->setDown(false);
    return;
  }
  if (index != 1) return;
  QString erreur;
  // What kept the page from the printer is told as information: the user can set it right and
  // print again. A capture that could not be kept is an error, whether the page went out or not.
  QStringList captures;
  QStringList messages;
  // The print's own failure comes first, then any capture refusals. Only a print failure is shown
  // as information; any capture refusal makes it an error, even after a successful print.
  if (!imprimer(&erreur, &captures)) messages << erreur;
  messages << captures;
  if (!messages.isEmpty()) {
    const QString texte = messages.join(QStringLiteral("\n\n"));
    if (captures.isEmpty())
      Dialogues::information(texte);
    else
      Dialogues::erreur(texte);
  }
  Impr2[1]->setDown(false);
}

}  // namespace kinorell
