/*
 * Builds and runs the program's frameless main window: a title bar, a column with an upper list of
 * the chosen kind and a lower list of its linked films, the detail panel on the right, a bottom
 * menu and a loading box. All widgets are made once in construire. Form_Load then installs the
 * window, reads the settings and either restores the window or fills the screen, and ReTailler
 * runs each layout pass and reloads the upper list. Choosing an upper row runs ListeHaute, which
 * sets the header, the shared General selection values and the detail panel and reads the linked
 * films; ListeBasse does the same for a lower row, and in-place edits end in renommer and
 * apresRenommage.
 */
#include "mainwindow/lists/ui/Frmmain.h"
#include "shell/BorneSaisie.h"
#include "shell/Bureau.h"

#include "catalogue/Catalogue.h"

#include "catalogue/ErreurCatalogue.h"
#include "detail/ui/PanneauDetail.h"
#include "mainwindow/editing/ui/CadrePopup.h"
#include "mainwindow/editing/ui/EditionDetail.h"
#include "mainwindow/lists/Disposition.h"
#include "mainwindow/lists/ModeleListe.h"
#include "mainwindow/lists/RequetesListes.h"
#include "mainwindow/lists/TypesListe.h"
#include "mainwindow/lists/ui/FenetresVoisines.h"
#include "shell/ui/ImageEtiree.h"
#include "mainwindow/lists/ui/VueListe.h"
#include "shell/Dialogues.h"
#include "shell/Dossiers.h"
#include "shell/General.h"
#include "shell/Programme.h"
#include "shell/Reglages.h"
#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"
#include "shell/Unites.h"
#include "shell/ui/BoutonImage.h"
#include "shell/Theme.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QSvgRenderer>
#include <QUrl>
#include <QWindow>

namespace kinorell {

namespace {

const QString kImages = QStringLiteral(":/images/principale/");
// For example image("btn_min") gives ":/images/principale/btn_min.svg".
QString image(const QString& nom) { return kImages + nom + QStringLiteral(".svg"); }

const QColor kCreme = Theme::Creme;
const QColor kOr = Theme::Or;
// Light yellow of the counter text under the upper list.
const QColor kJauneClair(0xff, 0xf4, 0xb8);

// Keeps the text colour of the list's model on the selected row, over a light gold band.
class DelegueListe : public QStyledItemDelegate {
 public:
  // `longueur`: the most characters the list's names take (0: no limit), asked when an edit opens.
  DelegueListe(QObject* parent, std::function<int()> longueur)
      : QStyledItemDelegate(parent), longueur_(std::move(longueur)) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    QWidget* e = QStyledItemDelegate::createEditor(parent, o, i);
    // The editor takes no more than the column holds, the blanks around a name (never stored)
    // not counted, and never half of a character.
    if (auto* ligne = qobject_cast<QLineEdit*>(e); ligne && longueur_)
      if (const int n = longueur_(); n > 0) ligne->setValidator(new BorneSaisie(n, ligne));
    return e;
  }

 private:
  // Called at each edit, so the limit follows the list kind on view at that moment.
  std::function<int()> longueur_;

 protected:
  // A selected row keeps its per-row colour as highlighted text, so the highlight set by surligner
  // still shows on the selected row; the band behind it comes from VueListe.
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override {
    QStyledItemDelegate::initStyleOption(o, i);
    const QVariant c = i.data(Qt::ForegroundRole);
    if (c.canConvert<QColor>()) o->palette.setColor(QPalette::HighlightedText, c.value<QColor>());
    o->palette.setColor(QPalette::Highlight, VueListe::couleurBandeSelection());
  }
};

// A 256 by 256 cream square with the "fond" drawing painted over it when the resource loads; if it
// does not load, the square stays plain cream.
QPixmap textureInitiale() {
  QPixmap p(256, 256);
  p.fill(kCreme);
  QSvgRenderer r(image(QStringLiteral("fond")));
  if (r.isValid()) {
    QPainter painter(&p);
    r.render(&painter);
  }
  return p;
}

// The kind's icon position picks the file: position 4 gives icone_4.svg.
QIcon iconeType(int position) { return QIcon(image(QStringLiteral("icone_%1").arg(position))); }

QLabel* etiquette(QWidget* parent, const QString& texte, const QColor& couleur, Qt::Alignment a = Qt::AlignLeft) {
  auto* l = new QLabel(texte, parent);
  l->setTextFormat(Qt::PlainText);  // list captions may name a catalogue value
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, couleur);
  l->setPalette(p);
  l->setAlignment(a | Qt::AlignVCenter);
  // The label receives presses, which eventFilter needs for the captions it watches.
  l->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  return l;
}

// Positions in this file are in twips; enPixels turns them into pixels.
void placer(QWidget* w, const QRect& twips) { w->setGeometry(enPixels(twips)); }

// Back from pixels to twips, for DisposerColonne, which works in twips.
QRect enTwips(const QRect& pixels) {
  return QRect(versTwips(pixels.x()), versTwips(pixels.y()), versTwips(pixels.width()), versTwips(pixels.height()));
}

}  // namespace

Frmmain::Frmmain(QWidget* parent) : QWidget(parent) {
  // The window draws its own title bar and buttons, so it has no system frame.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle(General::TitreProgramme);
  construire();
}

Frmmain::~Frmmain() {
  // The window uninstalls itself only while it is still the installed main window.
  if (Principale::instance() == this) Principale::installer(nullptr);
}

void Frmmain::construire() {
  // The texture is ready before any child uses it: the lists' palettes below take imageFond_ as
  // their base brush.
  imageFond_ = textureInitiale();
  Fond = new ImageEtiree(this, true);
  Fond->definirPixmap(imageFond_);
  // Presses on the background and the title-bar pieces go to eventFilter, which starts moves and
  // closes the popup.
  Fond->installEventFilter(this);

  // Title bar.
  Anim = new ImageEtiree(Fond);
  Anim->definirImage(image(QStringLiteral("titre")));
  QFont verdana(QStringLiteral("Verdana"));
  verdana.setPointSizeF(10);
  verdana.setBold(true);
  Anim->setFont(verdana);
  Anim->definirLegende(General::TitreProgramme, kCreme);
  Anim->installEventFilter(this);
  CoinGauche = new ImageEtiree(Fond);
  CoinGauche->definirImage(image(QStringLiteral("coin_gauche")));
  CoinGauche->installEventFilter(this);
  Icone_DEco = new QLabel(Fond);
  Icone_DEco->setAlignment(Qt::AlignCenter);
  Coin = new ImageEtiree(Fond);
  Coin->definirImage(image(QStringLiteral("coin_droit")));
  Coin->installEventFilter(this);

  auto boutonFenetre = [this](const QString& nom, const QString& bulle) {
    auto* b = new BoutonImage(Fond, BoutonImage::Genre::Bascule);
    b->definirImages(image(nom), image(nom + QStringLiteral("_survol")), image(nom + QStringLiteral("_survol")));
    b->setToolTip(bulle);
    return b;
  };
  Btn_Min = boutonFenetre(QStringLiteral("btn_min"), QStringLiteral("Minimiser"));
  Btn_Max = boutonFenetre(QStringLiteral("btn_max"), QStringLiteral("Maximiser"));
  Btn_Quit = boutonFenetre(QStringLiteral("btn_quit"), QStringLiteral("Fermer"));
  // Toggle buttons send their new state; only the click that checks a button acts, and each
  // handler unchecks it with relacher at its end, so the next click checks it again.
  connect(Btn_Min, &QAbstractButton::clicked, this, [this](bool v) { if (v) Btn_Min_Click(); });
  connect(Btn_Max, &QAbstractButton::clicked, this, [this](bool v) { if (v) Btn_Max_Click(); });
  connect(Btn_Quit, &QAbstractButton::clicked, this, [this](bool v) { if (v) Btn_Quit_Click(); });

  // List column.
  Gauche = new QWidget(Fond);
  TGauche = new ImageEtiree(Gauche);
  TGauche->definirImage(image(QStringLiteral("bandeau")));
  QFont titres(QStringLiteral("Verdana"));
  titres.setPointSizeF(9);
  titres.setBold(true);
  LTGauche = etiquette(Gauche, QStringLiteral("Liste des films"), Qt::white);
  LTGauche->setFont(titres);
  LTGauche->installEventFilter(this);
  TCentre = new ImageEtiree(Gauche);
  TCentre->definirImage(image(QStringLiteral("bandeau")));
  LTCentre = etiquette(Gauche, QStringLiteral("Liste des films"), Qt::white);
  LTCentre->setFont(titres);
  BGauche = new ImageEtiree(Gauche);
  BGauche->definirImage(image(QStringLiteral("bandeau")));
  LBGauche = etiquette(Gauche, QString(), kJauneClair);
  LBGauche->setFont(titres);
  LBGauche->installEventFilter(this);

  modeleHaut_ = new ModeleListe(this);
  modeleBas_ = new ModeleListe(this);
  // The same setup for both lists: the upper view on modeleHaut_, the lower one on modeleBas_.
  for (auto [vue, modele] : {std::pair{&Liste, modeleHaut_}, std::pair{&LFilms, modeleBas_}}) {
    *vue = new VueListe(Gauche);
    (*vue)->setModel(modele);
    const bool haute = vue == &Liste;
    (*vue)->setItemDelegate(new DelegueListe(*vue, [haute] {
      // The upper list's limit follows the kind on view (through General::TableListe); the lower
      // list's always follows the films' table; no valid target gives 0, no limit.
      const TypesListe::Cible c = haute ? TypesListe::cibleRenommage(General::TableListe) : TypesListe::cibleFilms();
      return c.valide() ? RequetesListes::longueurNom(c.table) : 0;
    }));
    QPalette p = (*vue)->palette();
    // The texture shows behind the rows; ChargerFond gives both lists a new one later.
    p.setBrush(QPalette::Base, QBrush(imageFond_));
    (*vue)->setPalette(p);
  }
  connect(Liste, &VueListe::sourisEnfoncee, this, &Frmmain::Liste_MouseDown);
  connect(Liste, &VueListe::sourisRelachee, this, &Frmmain::Liste_MouseUp);
  connect(Liste, &QAbstractItemView::clicked, this, &Frmmain::Liste_Click);
  connect(Liste, &VueListe::toucheRelachee, this, &Frmmain::Liste_KeyUp);
  connect(Liste, &VueListe::menuClavier, this, [this] { menuClavier(Liste); });
  // The model sends the row and the typed text once an in-place edit ends; the catalogue write
  // happens in the handler.
  connect(modeleHaut_, &ModeleListe::renommageDemande, this, &Frmmain::Liste_AfterLabelEdit);
  connect(LFilms, &VueListe::sourisEnfoncee, this, &Frmmain::LFilms_MouseDown);
  connect(LFilms, &VueListe::sourisRelachee, this, &Frmmain::LFilms_MouseUp);
  connect(LFilms, &QAbstractItemView::clicked, this, &Frmmain::LFilms_Click);
  connect(LFilms, &VueListe::toucheRelachee, this, &Frmmain::LFilms_KeyUp);
  connect(LFilms, &VueListe::menuClavier, this, [this] { menuClavier(LFilms); });
  connect(modeleBas_, &ModeleListe::renommageDemande, this, &Frmmain::LFilms_AfterLabelEdit);

  // Detail side.
  droit = new QWidget(Fond);
  droit->installEventFilter(this);
  // The panel covers the region and draws its header and footer strips; the window writes the
  // header's caption.
  detail_ = new PanneauDetail(droit);
  LTDroit = detail_->LTDroit;
  LTDroit->setFont(titres);
  // A press on the header caption closes the popup (see eventFilter).
  LTDroit->installEventFilter(this);
  // Turning a page or clicking a field closes any open popup.
  connect(detail_, &PanneauDetail::pageChangee, this, [this] { cacherPopup(); });
  connect(detail_, &PanneauDetail::champClique, this, [this] { cacherPopup(); });
  // Nothing on view until a list shows its first item.
  detail_->ViderEtCacher();
  // Hidden until montrerAideListeVide finds the upper list empty.
  AideListeVide = new QLabel(droit);
  AideListeVide->setObjectName(QStringLiteral("AideListeVide"));
  AideListeVide->setAlignment(Qt::AlignCenter);
  AideListeVide->setWordWrap(true);
  AideListeVide->setStyleSheet(QStringLiteral("font-size: 12pt;"));
  AideListeVide->hide();

  // Bottom bar and menu.
  BarreHor = new ImageEtiree(Fond);
  BarreHor->definirImage(image(QStringLiteral("barre_bas")));
  QFont titreBas(QStringLiteral("Verdana"));
  titreBas.setPointSizeF(10);
  titreBas.setBold(true);
  // Two copies of the title, 20 twips apart: the dark one is made first and lies under the yellow
  // one as its shadow.
  Titre[1] = etiquette(BarreHor, General::TitreProgramme, QColor(0x40, 0x40, 0x40));
  Titre[0] = etiquette(BarreHor, General::TitreProgramme, QColor(0xff, 0xe0, 0x40));
  for (QLabel* t : Titre) t->setFont(titreBas);
  placer(Titre[0], QRect(120, 80, 2670, 240));
  placer(Titre[1], QRect(120, 100, 2670, 240));

  const QStringList bulles = {QStringLiteral("Accueil"), QStringLiteral("Impression"), QStringLiteral("Recherche"),
                              QStringLiteral("Aide"), QStringLiteral("Mode d'affichage")};
  // Five buttons, menu_0 to menu_4, each with normal, hover and pressed images; the index goes to
  // Menu_Click.
  for (int i = 0; i < 5; ++i) {
    auto* b = new BoutonImage(Fond, BoutonImage::Genre::Bascule);
    const QString nom = QStringLiteral("menu_%1").arg(i);
    b->definirImages(image(nom), image(nom + QStringLiteral("_survol")), image(nom + QStringLiteral("_enfonce")));
    b->setToolTip(bulles[i]);
    connect(b, &QAbstractButton::clicked, this, [this, i](bool v) { if (v) Menu_Click(i); });
    Menu.push_back(b);
  }
  // Only the fifth button carries text (the display mode), in cream bold Verdana.
  QPalette pm = Menu[4]->palette();
  pm.setColor(QPalette::ButtonText, kCreme);
  Menu[4]->setPalette(pm);
  QFont fm(QStringLiteral("Verdana"));
  fm.setPointSizeF(9);
  fm.setBold(true);
  Menu[4]->setFont(fm);
  // Tab goes from the lists to the detail panel (its page buttons, then the page on view), the
  // menu, then the window's own buttons.
  enchainerTabulation(QList<QWidget*>{Liste, LFilms} + detail_->ordreTabulation() +
                      QList<QWidget*>{Menu[0], Menu[1], Menu[2], Menu[3], Menu[4], Btn_Min, Btn_Max, Btn_Quit});
  // The keyboard starts on the list.
  Liste->setFocus(Qt::OtherFocusReason);

  PopMenus = new CadrePopup(Fond);
  // The popup's modify on a list item: the item's name is edited in place.
  PopMenus->renommerListe = [this](const QString& contexte) {
    // Any context other than "Liste1" edits the lower list.
    VueListe* liste = contexte == QLatin1String("Liste1") ? Liste : LFilms;
    liste->raise();
    liste->setFocus();
    liste->editerSelection();
  };
  // Filled when the popup opens: the stored list kind, the type of the shown record, the number of
  // lower films, and texts read from the detail panel.
  PopMenus->completerContexte = [this](MenuPopup::Contexte& c) {
    c.tris = Reglages::entier(Reglage::Tris, 0);
    c.typeFiche = General::TypeFiche;
    c.filmsBas = modeleBas_->rowCount();
    c.cheminPhoto = detail_->Photo->toolTip();
    c.legendeNPret = detail_->NPret->text();
    c.legendeDPret = detail_->DPret->text();
    if (c.champ == QLatin1String("Acteur") || c.champ == QLatin1String("Real"))
      if (QWidget* w = detail_->controleClique()) c.cle = !kinorell::tag(w).trimmed().isEmpty();
  };
  edition_ = new EditionDetail(this, detail_, PopMenus);

  // Loading box, shown while a long list comes in.
  Chargement = new QFrame(Fond);
  Chargement->setFrameShape(QFrame::Panel);
  Chargement->setAutoFillBackground(true);
  QPalette pc = Chargement->palette();
  pc.setColor(QPalette::Window, kCreme);
  Chargement->setPalette(pc);
  Pb = new QProgressBar(Chargement);
  // A range of 0 to 0 makes the bar a busy indicator with no percentage.
  Pb->setRange(0, 0);
  Pb->setTextVisible(false);
  Label1 = etiquette(Chargement, QStringLiteral("Chargement en cours ..."), Theme::Encre);
  placer(Chargement, QRect(120, 480, 4680, 840));
  placer(Pb, QRect(170, 120, 4215, 255));
  placer(Label1, QRect(170, 450, 4215, 300));
  // RemplirListe and ChargerTypeListe's error path hide it again.
  Chargement->hide();

  // The built-in texture everywhere the background shows, until a chosen one is loaded.
  ChargerFond(QString());

  // Design size until the first layout pass.
  resize(twips(11415), twips(8415));
}

// ---------------------------------------------------------------------------------------------
// Start-up

void Frmmain::Form_Load() {
  // The window is installed as the main one before the settings and layout steps run.
  Principale::installer(this);
  Reglages::ecrire(Reglage::Repertoire, Dossiers::racine());
  // Kept hidden until ReTailler shows it.
  hide();
  Menu[4]->setText(QStringLiteral("Mode : ") + Reglages::texte(Reglage::SplashMode));
  AppliquerPolicesPrincipal();
  General::ChargerLibelles();
  const QString fondEcran = Reglages::texte(Reglage::FondScreen);
  // A blank path, or one ending with a separator (a folder, not a file), is not loaded and the
  // built-in texture stays.
  const QString fondNet = fondEcran.trimmed();
  if (!fondNet.isEmpty() && !fondNet.endsWith(QLatin1Char('\\')) && !fondNet.endsWith(QLatin1Char('/')))
    ChargerFond(fondEcran);
  General::FenetreReduite = 99;

  const QRect e = ecran();
  setGeometry(e);
  // The window first fills the available area; from here each outside resize is a layout pass,
  // until the first restore.
  redimensionneur_ = true;

  // Size and place: a width stored smaller than the screen's means the window was restored.
  const int largeurEcran = versTwips(e.width());
  // With no stored width the default is the screen's width, which takes the maximised branch; a
  // width of 9000 twips on a screen 28800 twips wide takes the restore.
  const int largeur = Reglages::entier(Reglage::MeWidth, largeurEcran);
  if (largeur < largeurEcran) {
    Btn_Max->setChecked(true);
    // The window fills the screen here, so Btn_Max_Click reads it as maximised and restores the
    // stored size and place.
    Btn_Max_Click();
    // Kept on the screen, without storing the correction.
    QRect g = geometry();
    // Moved to the screen's left edge when its right edge lies left of the screen or at or past
    // the screen's right edge; the bottom edge is checked the same way against the top.
    if (g.right() + 1 < e.left() || g.right() + 1 >= e.right() + 1) g.moveLeft(e.left());
    if (g.bottom() + 1 < e.top() || g.bottom() + 1 >= e.bottom() + 1) g.moveTop(e.top());
    if (g.topLeft() != geometry().topLeft()) move(g.topLeft());
  } else {
    // The maximised case: one layout pass at screen size.
    ReTailler();
  }
}

QPixmap Frmmain::textureParDefaut() { return textureInitiale(); }

QRect Frmmain::ecran() const {
  // The window's screen, else the primary one; with no screen at all a 1024 by 768 area is used.
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Maximised means exactly as wide as the available area.
bool Frmmain::estMaximisee() const { return width() == ecran().width(); }

void Frmmain::ChargerFond(const QString& chemin) {
  QPixmap p;
  if (!chemin.trimmed().isEmpty()) p.load(chemin.trimmed());
  // An empty path, or a file that fails to load, falls back to the built-in texture.
  imageFond_ = p.isNull() ? textureInitiale() : p;
  Fond->definirPixmap(imageFond_);
  // Every surface that shows the background takes the same pixmap.
  detail_->definirFond(imageFond_);
  // Each list shows the texture under a veil that keeps its text readable.
  for (VueListe* v : {Liste, LFilms}) v->definirFond(imageFond_);
  PopMenus->definirFond(imageFond_);
  // The help of an empty list is written on the texture: burgundy, or the readable shade of it.
  QPalette aide = AideListeVide->palette();
  aide.setColor(QPalette::WindowText, Theme::lisibleSur(Theme::Bordeaux, imageFond_.toImage()));
  AideListeVide->setPalette(aide);
}

void Frmmain::AppliquerPolicesPrincipal() {
  // surligne() counts rows from 0 and AppliquerPoliceListe counts items from 1: highlighted row 2
  // is passed as 3.
  AppliquerPoliceListe(Liste, modeleHaut_->surligne() + 1);
  AppliquerPoliceListe(LFilms, modeleBas_->surligne() + 1);
  detail_->AppliquerPolices();
}

// ---------------------------------------------------------------------------------------------
// Layout

void Frmmain::disposer() {
  const int W = versTwips(width()), H = versTwips(height());
  // DispositionPrincipale gives the rectangles of the main parts; fixed pieces such as the title
  // strip use the constants below.
  const DispositionPrincipale d = Disposer(W, H, H);
  Fond->setGeometry(rect());
  placer(Gauche, d.Gauche);
  placer(droit, d.droit);
  placer(TGauche, QRect(0, 0, d.largeurColonne, 300));
  placer(LTGauche, QRect(60, 20, d.largeurColonne - 60, 255));
  placer(BGauche, d.BGauche);
  placer(LBGauche, d.LBGauche.adjusted(60, 0, 0, 0));
  Liste->setColumnWidth(0, twips(d.largeurTitreColonne));
  LFilms->setColumnWidth(0, twips(d.largeurTitreColonne));
  placer(detail_, QRect(0, 0, d.droit.width(), d.droit.height()));
  // The help is inset 600 twips at each side and 900 at top and bottom, kept at zero or more: a
  // 3000 by 1500 panel gives an 1800 by 0 box.
  placer(AideListeVide, QRect(600, 900, std::max(0, d.droit.width() - 1200), std::max(0, d.droit.height() - 1800)));
  detail_->ReTailler(d.droit.width(), d.droit.height());
  for (int i = 0; i < 5; ++i) placer(Menu[size_t(i)], d.Menu[size_t(i)]);
  placer(BarreHor, d.BarreHor);
  placer(Anim, d.Anim);
  placer(CoinGauche, QRect(0, 0, 810, 390));
  placer(Icone_DEco, QRect(0, 0, 495, 495));
  placer(Coin, d.Coin);
  placer(Btn_Quit, d.Btn_Quit);
  placer(Btn_Max, d.Btn_Max);
  placer(Btn_Min, d.Btn_Min);
  droit->show();
  Gauche->show();
  Btn_Quit->show();
  Btn_Min->show();
  Btn_Max->show();
  // Only the first four menu buttons are shown here; the fifth keeps its visibility, which a
  // double click on the right corner toggles.
  for (int i = 0; i < 4; ++i) Menu[size_t(i)]->show();
  // Stacking: the title bar's ends over its strip, the icon and the window buttons on top.
  Coin->raise();
  CoinGauche->raise();
  Icone_DEco->raise();
  Btn_Min->raise();
  Btn_Quit->raise();
  Btn_Max->raise();
  // The popup stays above everything else.
  PopMenus->raise();
  const bool maximisee = estMaximisee();
  // While the window fills the screen, the maximise button shows the restore image.
  const QString nom = maximisee ? QStringLiteral("btn_restaurer") : QStringLiteral("btn_max");
  Btn_Max->definirImages(image(nom), image(nom + QStringLiteral("_survol")), image(nom + QStringLiteral("_survol")));
  // The list column is laid out again only once trisListe_ holds a kind.
  if (trisListe_ >= 0) disposerColonne(trisListe_);
}

void Frmmain::disposerColonne(int tris) {
  // The column's own size, in twips, decides where the two lists go.
  const QRect g = enTwips(Gauche->geometry());
  const DispositionColonne c = DisposerColonne(tris, g.width(), g.height());
  placer(Liste, c.Liste);
  placer(TCentre, c.TCentre);
  placer(LTCentre, c.LTCentre.adjusted(60, 20, 0, 0));
  placer(LFilms, c.LFilms);
  // Kinds without a lower list hide its strip, the list and its caption.
  TCentre->setVisible(c.basVisible);
  LFilms->setVisible(c.basVisible);
  LTCentre->setVisible(c.basVisible && c.titreCentreVisible);
}

void Frmmain::ReTailler() {
  // enDisposition_ blocks re-entry: resizes caused by this pass (showing, loading) start no second
  // pass.
  if (enDisposition_) return;
  enDisposition_ = true;
  disposer();
  // From here a failure of one step does not stop the next ones.
  // Loading a list that has rows shows its selected record; it is shown again below only when
  // that did not happen or when the launcher, opened meanwhile, may have changed it.
  bool ficheMontree = false;
  try {
    // The stored kind is reloaded at each pass; catalogue errors are shown inside
    // ChargerTypeListe, and anything else it throws is dropped so the window still shows.
    ChargerTypeListe(Reglages::entier(Reglage::Tris, 0));
    ficheMontree = modeleHaut_->rowCount() > 0;
  } catch (...) {
  }
  if (!isVisible()) show();
  // The task-bar window is shown beside the main one once that one is visible, if a hook is
  // installed.
  if (isVisible() && FenetresVoisines::afficherTache) FenetresVoisines::afficherTache();
  enDisposition_ = false;
  if (!dejaAffiche_) {
    // Marked before the launcher opens: a pass that runs while it is open (the screen's size
    // changed) must not open a second one.
    dejaAffiche_ = true;
    // A value that does not read as a truth value shows the launcher.
    if (Reglages::booleen(Reglage::SplashAuto, true)) {
      // Written back as true, so a value that did not read as a truth value is replaced.
      Reglages::ecrireBooleen(Reglage::SplashAuto, true);
      if (RegistreFenetres::estEnregistre(CodeFenetre::Lanceur)) {
        RegistreFenetres::ouvrir(CodeFenetre::Lanceur);
        detail_->RepeindrePhoto();
        // The launcher may have changed the selection, so the record is shown again below.
        ficheMontree = false;
      }
    }
    // The keyboard starts on the upper list, in this window, whichever window opened first: the
    // task-bar window shown after this one or the launcher closed meanwhile keeps none of it.
    if (isVisible() && !isMinimized()) {
      activateWindow();
      Liste->setFocus(Qt::OtherFocusReason);
    }
  }
  Reglages::ecrire(Reglage::FirstTime, QStringLiteral("1"));
  if (!ficheMontree) {
    try {
      const int l = Liste->ligneSelectionnee();
      // With no selection, or when the header still names the selected upper row, the upper item
      // is shown; otherwise the header was on a lower film, which is shown again.
      if (l < 0 || LTDroit->text() == modeleHaut_->texte(l))
        ListeHaute();
      else
        ListeBasse();
    } catch (...) {
    }
  }
  General::CleSelection.clear();
}

void Frmmain::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The background follows the window's size even when no pass runs.
  Fond->setGeometry(rect());
  // While the window follows outside size changes (until its first restore), each one is a
  // layout pass.
  if (redimensionneur_ && !enDisposition_ && isVisible()) ReTailler();
}

void Frmmain::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  // A position is stored only for a move started from the title bar (deplacement_ is set in
  // deplacer and cleared at the next press) and only while the window is restored.
  if (deplacement_ && !estMaximisee()) {
    Reglages::ecrire(Reglage::MeLeft, versTwips(x()));
    Reglages::ecrire(Reglage::MeTop, versTwips(y()));
  }
}

void Frmmain::closeEvent(QCloseEvent* e) {
  // A system close goes through the quit button's path, which quits the program.
  e->ignore();
  Btn_Quit_Click();
}

// ---------------------------------------------------------------------------------------------
// Frame

void Frmmain::Btn_Max_Click() {
  const QRect e = ecran();
  // Held while the size and place change, so resizeEvent starts no pass before the ReTailler call
  // below.
  enDisposition_ = true;
  if (estMaximisee()) {
    // After the first restore the window no longer follows outside resizes.
    redimensionneur_ = false;
    resize(twips(kLargeurRestauree), twips(kHauteurRestauree));
    // The stored left and top in twips, else centred: on a screen 20000 twips wide, a window 10000
    // wide starts at 5000.
    const int l = Reglages::entier(Reglage::MeLeft, (versTwips(e.width()) - versTwips(width())) / 2);
    const int h = Reglages::entier(Reglage::MeTop, (versTwips(e.height()) - versTwips(height())) / 2);
    move(twips(l), twips(h));
    // The position the window really took is stored, which may differ from the one asked.
    Reglages::ecrire(Reglage::MeLeft, versTwips(x()));
    Reglages::ecrire(Reglage::MeTop, versTwips(y()));
    enDisposition_ = false;
    ReTailler();
    show();
    setWindowState(Qt::WindowNoState);
  } else {
    setGeometry(e);
    enDisposition_ = false;
    ReTailler();
  }
  // The stored width is what Form_Load compares with the screen's width at the next start.
  Reglages::ecrire(Reglage::MeWidth, versTwips(width()));
  Btn_Max->relacher();
}

void Frmmain::Btn_Min_Click() {
  General::FenetreReduite = 99;
  // With the hook installed, the task-bar window takes the minimise and the main window hides;
  // without it the window minimises itself.
  if (FenetresVoisines::reduire)
    FenetresVoisines::reduire();
  else
    showMinimized();
  Btn_Min->relacher();
}

void Frmmain::Btn_Quit_Click() {
  QuitterProgramme();
  Btn_Quit->relacher();
}

void Frmmain::Menu_Click(int index) {
  cacherPopup();
  // An index outside the buttons does nothing after the popup is closed.
  if (index < 0 || index >= int(Menu.size())) return;
  switch (index) {
    case 0:
      RegistreFenetres::ouvrir(CodeFenetre::Lanceur);
      detail_->RepeindrePhoto();
      break;
    case 1:
      tag = QStringLiteral("Main");
      RegistreFenetres::ouvrir(CodeFenetre::Impression);
      break;
    case 2:
      RegistreFenetres::ouvrir(CodeFenetre::Recherche);
      break;
    case 3:
      // The help page opens in the desktop's handler for local files.
      Bureau::montrer(QUrl::fromLocalFile(Dossiers::fichier(QStringLiteral("Help/index.htm"))));
      break;
    case 4: {
      const int mode = Reglages::entier(Reglage::SplashMode, 0);
      // The mode cycles 0, 1, 2, 0; any other stored value, such as 5, becomes 2.
      const QString suivant = mode == 2 ? QStringLiteral("0") : mode == 0 ? QStringLiteral("1") : QStringLiteral("2");
      Reglages::ecrire(Reglage::SplashMode, suivant);
      Menu[4]->setText(QStringLiteral("Mode : ") + suivant);
      break;
    }
  }
  // Every valid index reaches here, so each menu button is unchecked after its action.
  Menu[size_t(index)]->relacher();
  // A released menu button makes the task-bar window visible, in whatever state it is: a window
  // opened from the menu may have minimised the program meanwhile, and stays minimised.
  Restauration::afficherBarre();
}

// A double click on the right corner shows or hides the mode button.
void Frmmain::Coin_DblClick() { Menu[4]->setVisible(!Menu[4]->isVisible()); }

void Frmmain::deplacer() {
  // A maximised window is not dragged.
  if (estMaximisee()) return;
  if (QWindow* w = windowHandle()) {
    deplacement_ = true;
    // The system runs the drag; moveEvent stores the positions while deplacement_ is set.
    w->startSystemMove();
  }
}

void Frmmain::cacherPopup() { PopMenus->hide(); }

bool Frmmain::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick && objet == Coin) {
    Coin_DblClick();
    return true;
  }
  // Only presses go further; every other event passes on.
  if (e->type() != QEvent::MouseButtonPress) return QWidget::eventFilter(objet, e);
  // Each press clears deplacement_ first, so only a move started by this press is stored.
  deplacement_ = false;
  // The title-bar pieces start a drag and swallow the press.
  if (objet == Anim || objet == Coin || objet == CoinGauche) {
    deplacer();
    return true;
  }
  if (objet == Fond) {
    cacherPopup();
    deplacer();
    return true;
  }
  // The captions and the detail side only close the popup and swallow the press.
  if (objet == LBGauche || objet == LTDroit || objet == LTGauche || objet == droit) {
    cacherPopup();
    return true;
  }
  return QWidget::eventFilter(objet, e);
}

// ---------------------------------------------------------------------------------------------
// Lists

void Frmmain::ChargerTypeListe(int tris) {
  // A stored kind out of range (a hand-edited setting) shows the films.
  if (!TypesListe::type(tris)) tris = 0;
  // RemplirListe can throw after setting the wait cursor and before hiding the loading box; the
  // catch does both.
  try {
    RemplirListe(tris);
    // A good read clears the earlier failure, so the empty-list help stops naming it.
    catalogueIllisible_.clear();
  } catch (const ErreurCatalogue& e) {
    Chargement->hide();
    QApplication::restoreOverrideCursor();
    // Kept for montrerAideListeVide, which shows it in place of the empty list.
    catalogueIllisible_ = e.message();
    // The list's strip keeps its title and counter: the user sees which list could not be read.
    const TypeListe* t = TypesListe::type(tris);
    // Set even on failure, so the layout and counter follow the kind that could not be read.
    trisListe_ = tris;
    modeleHaut_->vider();
    modeleBas_->vider();
    detail_->ViderEtCacher();
    LTDroit->clear();
    disposerColonne(tris);
    LTGauche->setText(t->titre);
    LBGauche->setText(QStringLiteral("0") + t->compteur);
    Dialogues::erreur(QStringLiteral("La liste n'a pas pu être chargée : ") + e.message());
  }
  // The item remembered is the one the reloaded list shows: an earlier one would come back
  // after the next reload by the value chooser.
  const int choisie = Liste->ligneSelectionnee();
  General::CleSelection = choisie >= 0 ? modeleHaut_->cle(choisie) : QString();
  montrerAideListeVide();
  // With no rows, no item is shown and the list keeps the default pointer.
  if (modeleHaut_->rowCount() == 0) {
    Liste->unsetCursor();
    return;
  }
  ListeHaute();
  Liste->setCursor(Qt::PointingHandCursor);
}

void Frmmain::RemplirListe(int tris) {
  // tris is valid here: ChargerTypeListe turns a bad value into 0 first.
  const TypeListe* t = TypesListe::type(tris);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The rows are read as the list shows them: no list is long to load.
  modeleHaut_->remplir(RequetesListes::ouvrirListe(tris), iconeType(t->icone));
  trisListe_ = tris;
  // The lower list is emptied for kinds with linked films; ListeHaute refills it for the chosen
  // row.
  if (t->aFilmsLies()) modeleBas_->vider();
  // Lookup kinds (neither films nor persons) show no record, so the panel is emptied.
  if (!t->estFilm() && !t->estPersonne()) detail_->ViderEtCacher();
  disposerColonne(tris);
  LTGauche->setText(t->titre);
  LBGauche->setText(QString::number(modeleHaut_->rowCount()) + t->compteur);
  // The first row is selected, highlighted and named in the header straight away, and the panel
  // goes to its first page.
  if (modeleHaut_->rowCount() > 0) {
    Liste->selectionner(0);
    LTDroit->setText(modeleHaut_->texte(0));
    modeleHaut_->surligner(0);
    detail_->AfficherPage(0);
  }
  Chargement->hide();
  QApplication::restoreOverrideCursor();
}

void Frmmain::ChargerFilmsLies(int tris) {
  const TypeListe* t = TypesListe::type(tris);
  // The films' kind has no link table and so no lower list to fill.
  if (!t || !t->aFilmsLies()) return;
  const int l = Liste->ligneSelectionnee();
  LignesListe films;
  try {
    // With no selected row, or a failed read, films stays empty and the lower list is emptied.
    if (l >= 0) films = RequetesListes::lireFilmsLies(tris, modeleHaut_->numero(l));
  } catch (const ErreurCatalogue&) {
    // The lower list stays empty; the upper item is still shown.
  }
  // Lower rows are always films, so they take icon 1.
  modeleBas_->remplir(std::move(films), iconeType(1));
}

void Frmmain::ListeHaute() {
  // The detail editor's texts are written before another record is shown.
  if (edition_) edition_->enregistrerTextes();
  // AffichageHaut tells Raffraichir and apresRenommage which list the header follows.
  General::AffichageHaut = true;
  if (modeleHaut_->rowCount() == 0) {
    detail_->ViderEtCacher();
    LTDroit->clear();
    return;
  }
  const int l = Liste->ligneSelectionnee();
  // With no selection nothing changes.
  if (l < 0) return;
  const TypeListe* t = TypesListe::type(trisListe_);
  // Lookup kinds show no record: the panel is emptied before the header takes the item's text.
  if (t && !t->estFilm() && !t->estPersonne()) detail_->ViderEtCacher();
  LTDroit->setText(modeleHaut_->texte(l));
  Icone_DEco->setPixmap(iconeType(t ? t->icone : 1).pixmap(twips(300), twips(300)));
  modeleHaut_->surligner(l);
  // The three General values are cleared before the record loads and set again only once it has;
  // with no kind (t null) they stay empty.
  General::TypePopup.clear();
  General::TypeFiche.clear();
  General::TableListe.clear();
  General::TexteSelection = modeleHaut_->texte(l);
  // TexteSelection and NumSelection name the shown record for the field editors.
  General::NumSelection = modeleHaut_->numero(l);
  if (!t) return;
  const qint32 n = modeleHaut_->numero(l);
  if (t->estFilm()) {
    detail_->ChargerFilm(n);
  } else if (t->estPersonne()) {
    detail_->ChargerPersonne(t->table, n);
    // A person has no pages 1 to 5.
    const int page = detail_->pageCourante();
    if (page != 0 && page != 6) detail_->AfficherPage(0);
  }
  General::TypeFiche = t->typeFiche;
  General::TableListe = t->tableListe;
  General::TypePopup = t->typePopup;
  if ((t->estFilm() || t->estPersonne()) && detail_->pageCourante() == 0) detail_->Rectoverso_Click(0, true);
  // The linked films are read for the selected item.
  if (t->aFilmsLies()) ChargerFilmsLies(t->tris);
  // The lower list's pointer follows whether it has rows.
  curseurListes();
}

void Frmmain::ListeBasse() {
  if (edition_) edition_->enregistrerTextes();
  General::AffichageHaut = false;
  // An empty lower list leaves the header and panel as they were.
  if (modeleBas_->rowCount() == 0) return;
  const int l = LFilms->ligneSelectionnee();
  if (l < 0) return;
  LTDroit->setText(modeleBas_->texte(l));
  Icone_DEco->setPixmap(iconeType(1).pixmap(twips(300), twips(300)));
  modeleBas_->surligner(l);
  // The lower list holds only films, so it always loads a film record; the General values are set
  // separately by enregistrerSelectionBas.
  detail_->ChargerFilm(modeleBas_->numero(l));
  if (detail_->pageCourante() == 0) detail_->Rectoverso_Click(0, true);
}

void Frmmain::montrerLigne(bool haut, int ligne) {
  if (haut) {
    Liste->selectionner(ligne);
    ListeHaute();
    // The key is remembered only for a row in range.
    if (ligne >= 0 && ligne < modeleHaut_->rowCount()) General::CleSelection = modeleHaut_->cle(ligne);
  } else {
    LFilms->selectionner(ligne);
    ListeBasse();
    // The General values take the film shown from the lower list.
    enregistrerSelectionBas();
  }
}

// These accessors read either list by the flag haut: true for the upper list, false for the lower
// one.
int Frmmain::nombreLignes(bool haut) const { return (haut ? modeleHaut_ : modeleBas_)->rowCount(); }

int Frmmain::ligneSelectionnee(bool haut) const { return (haut ? Liste : LFilms)->ligneSelectionnee(); }

qint32 Frmmain::numeroLigne(bool haut, int ligne) const { return (haut ? modeleHaut_ : modeleBas_)->numero(ligne); }

QString Frmmain::texteLigne(bool haut, int ligne) const { return (haut ? modeleHaut_ : modeleBas_)->texte(ligne); }

QString Frmmain::titreAffiche() const { return LTDroit->text(); }

void Frmmain::montrerNumero(qint32 numero) {
  // The record itself, by its key: never another one whose name begins the same way.
  const int ligne = modeleHaut_->ligneDe(numero);
  // An unknown number keeps the current selection and shows it again.
  if (ligne >= 0) Liste->selectionner(ligne);
  ListeHaute();
  if (ligne >= 0) Liste->scrollTo(modeleHaut_->index(ligne, 0));
}

void Frmmain::afficherPagePhoto() {
  detail_->AfficherPage(0);
  detail_->Rectoverso_Click(0, true);
}

void Frmmain::definirTexteLigne(bool haut, int ligne, const QString& texte) {
  (haut ? modeleHaut_ : modeleBas_)->definirTexte(ligne, texte);
}

void Frmmain::retirerLigne(bool haut, int ligne) {
  ModeleListe* m = haut ? modeleHaut_ : modeleBas_;
  m->supprimerLigne(ligne);
  // Only the upper list has a counter to update.
  if (haut)
    if (const TypeListe* t = TypesListe::type(trisListe_)) LBGauche->setText(QString::number(m->rowCount()) + t->compteur);
}

void Frmmain::ViderDetailSiListeVide() {
  montrerAideListeVide();
  // A list with rows keeps its panel; an empty one empties it and the header.
  if (modeleHaut_->rowCount() > 0) return;
  detail_->ViderEtCacher();
  LTDroit->clear();
}

void Frmmain::montrerAideListeVide() {
  if (modeleHaut_->rowCount() > 0) {
    AideListeVide->hide();
    return;
  }
  const TypeListe* t = TypesListe::type(trisListe_);
  // Three messages by priority: an unreadable catalogue (naming its path unless the error names it
  // already), then an empty film list, then any other empty list.
  AideListeVide->setText(
      !catalogueIllisible_.isEmpty()
          ? (catalogueIllisible_.contains(QDir::toNativeSeparators(Catalogue::chemin()))
                 ? QStringLiteral("Le catalogue n'a pas pu être ouvert.")
                 : QStringLiteral("Le catalogue « %1 » n'a pas pu être ouvert.")
                       .arg(QDir::toNativeSeparators(Catalogue::chemin()))) +
                QStringLiteral("\n\n") + catalogueIllisible_ +
                // The way to the restore, unless the message gives it already.
                (catalogueIllisible_.contains(QStringLiteral("« Restauration »"))
                     ? QString()
                     : QStringLiteral("\n\nVous pouvez restaurer une sauvegarde : cliquez sur « Accueil », puis sur "
                                      "l'onglet « Outils » et sur « Restauration »."))
      : t && t->estFilm()
          ? QStringLiteral("Le catalogue ne contient encore aucun film.\n\nCliquez sur « Accueil », puis sur "
                           "l'onglet « Création », pour saisir votre premier film ou l'importer.")
          : QStringLiteral("Cette liste est vide."));
  // Raised above the detail panel, which shares its parent.
  AideListeVide->raise();
  AideListeVide->show();
}

void Frmmain::Raffraichir() {
  // Shows again the record of whichever list was shown last.
  if (General::AffichageHaut)
    ListeHaute();
  else
    ListeBasse();
}

void Frmmain::AfficherCle(const QString& cle) {
  if (!cle.isEmpty()) {
    // The key is turned into a record number and looked up by that number; an empty or unknown key
    // keeps the selection.
    const int l = modeleHaut_->ligneDe(General::NumeroCle(cle));
    if (l >= 0) Liste->selectionner(l);
  }
  ListeHaute();
}

void Frmmain::curseurListes() {
  if (modeleBas_->rowCount() > 0)
    LFilms->setCursor(Qt::PointingHandCursor);
  else
    LFilms->unsetCursor();
}

void Frmmain::testPopup(VueListe* liste, Qt::MouseButton bouton, QPoint position, const QString& contexte) {
  ModeleListe* m = liste->modele();
  const int l = liste->ligneSelectionnee();
  // The popup opens only on a right press over the row that is both selected and highlighted, the
  // one on view.
  if (l >= 0 && m->estSurligne(l) && bouton == Qt::RightButton) {
    // The support types open no popup.
    if (liste == Liste && Reglages::entier(Reglage::Tris, 0) == 8) return;
    // The viewport's origin in Fond and the click point, all in twips, place the popup.
    const QPoint decalage = liste->viewport()->mapTo(Fond, QPoint(0, 0));
    PopMenus->AfficherPopMenus(versTwips(position.x()), versTwips(position.y()), versTwips(decalage.y()),
                     versTwips(decalage.x()), contexte, m->texte(l), QString());
  }
  // A left press closes any open popup.
  if (bouton == Qt::LeftButton && PopMenus->isVisible()) cacherPopup();
}

void Frmmain::menuClavier(VueListe* liste) {
  const int l = liste->ligneSelectionnee();
  if (l < 0) return;
  // The keyboard menu scrolls the selected row into view, then plays a right press and release at
  // its middle, so it takes the same path as the mouse.
  liste->scrollTo(liste->model()->index(l, 0));
  const QPoint milieu = liste->rectLigne(l).center();
  if (liste == Liste) {
    Liste_MouseDown(Qt::RightButton, milieu);
    Liste_MouseUp(Qt::RightButton, milieu);
  } else {
    LFilms_MouseDown(Qt::RightButton, milieu);
    LFilms_MouseUp(Qt::RightButton, milieu);
  }
  // An open popup takes the focus, with the list it came from.
  if (PopMenus->isVisible()) PopMenus->prendreFocus(liste);
}

void Frmmain::Liste_MouseDown(Qt::MouseButton bouton, QPoint position) {
  // Presses on an empty list are ignored.
  if (modeleHaut_->rowCount() == 0) return;
  testPopup(Liste, bouton, position, QStringLiteral("Liste1"));
}

void Frmmain::Liste_MouseUp(Qt::MouseButton bouton, QPoint position) {
  if (modeleHaut_->rowCount() == 0) return;
  // The release shows the row's record, under a wait cursor while it loads.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ListeHaute();
  QApplication::restoreOverrideCursor();
  // A right click shows its item as a left click does: the list comes back on it after a reload.
  if (bouton == Qt::RightButton) Liste_Click();
  testPopup(Liste, bouton, position, QStringLiteral("Liste1"));
}

void Frmmain::Liste_Click() {
  const int l = Liste->ligneSelectionnee();
  if (modeleHaut_->rowCount() == 0 || l < 0) return;
  // The clicked row's key is remembered, and its text becomes the tooltip, which shows names too
  // long for the column.
  General::CleSelection = modeleHaut_->cle(l);
  Liste->setToolTip(modeleHaut_->texte(l));
}

void Frmmain::Liste_KeyUp(int touche) {
  // Only the paging and arrow keys change the shown item.
  if (touche == Qt::Key_PageUp || touche == Qt::Key_PageDown || touche == Qt::Key_Up || touche == Qt::Key_Down)
    ListeHaute();
}

void Frmmain::Liste_AfterLabelEdit(int ligne, const QString& texte) {
  // The target follows General::TableListe, which ListeHaute sets for the kind on view; with no
  // valid target the edit is dropped.
  const TypesListe::Cible c = TypesListe::cibleRenommage(General::TableListe);
  if (!c.valide()) return;
  // renommer reports any failure in its result rather than by throwing.
  const RequetesListes::Renommage r = RequetesListes::renommer(c.table, c.cle, modeleHaut_->numero(ligne), texte);
  apresRenommage(r, true, ligne);
}

void Frmmain::apresRenommage(const RequetesListes::Renommage& r, bool haut, int ligne) {
  if (r.ecrit) {
    (haut ? modeleHaut_ : modeleBas_)->definirTexte(ligne, r.texte);
    // The header names the record on view: it follows the new name of that row.
    if (General::AffichageHaut == haut && (haut ? Liste : LFilms)->ligneSelectionnee() == ligne) {
      LTDroit->setText(r.texte);
      General::TexteSelection = r.texte;
    }
  } else if (r.existe) {
    Dialogues::information(r.raison);
  } else if (!r.annule) {
    Dialogues::erreur(r.raison);
  }
}

void Frmmain::LFilms_MouseDown(Qt::MouseButton bouton, QPoint position) {
  if (modeleBas_->rowCount() == 0) return;
  testPopup(LFilms, bouton, position, QStringLiteral("Liste2"));
}

void Frmmain::LFilms_MouseUp(Qt::MouseButton bouton, QPoint position) {
  if (modeleBas_->rowCount() == 0) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ListeBasse();
  QApplication::restoreOverrideCursor();
  testPopup(LFilms, bouton, position, QStringLiteral("Liste2"));
  // Each release also makes the lower film the one the field editors write to.
  enregistrerSelectionBas();
}

void Frmmain::LFilms_Click() {
  const int l = LFilms->ligneSelectionnee();
  // The tooltip shows the full title of the clicked row.
  if (l >= 0) LFilms->setToolTip(modeleBas_->texte(l));
}

void Frmmain::LFilms_KeyUp(int touche) {
  if (touche == Qt::Key_PageUp || touche == Qt::Key_PageDown || touche == Qt::Key_Up || touche == Qt::Key_Down) {
    ListeBasse();
    enregistrerSelectionBas();
  }
}

void Frmmain::enregistrerSelectionBas() {
  const int l = LFilms->ligneSelectionnee();
  if (l < 0) return;
  // The film shown from the lower list is the one the field editors write to.
  General::TexteSelection = modeleBas_->texte(l);
  General::NumSelection = modeleBas_->numero(l);
  // Both types become "Film", since the lower list holds only films.
  General::TypeFiche = QStringLiteral("Film");
  General::TypePopup = QStringLiteral("Film");
}

void Frmmain::LFilms_AfterLabelEdit(int ligne, const QString& texte) {
  // The lower list always renames films, whatever kind the upper list shows.
  const TypesListe::Cible c = TypesListe::cibleFilms();
  const RequetesListes::Renommage r = RequetesListes::renommer(c.table, c.cle, modeleBas_->numero(ligne), texte);
  apresRenommage(r, false, ligne);
}

}  // namespace kinorell
