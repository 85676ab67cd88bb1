#include "shell/ui/FenetreSecondaire.h"

#include <algorithm>

#include "shell/FondsEcran.h"
#include "shell/General.h"
#include "shell/Habillage.h"
#include "shell/Reglages.h"
#include "shell/Restauration.h"
#include "shell/Theme.h"
#include "shell/Unites.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/Pop.h"
#include "shell/ui/Principale.h"
#include "shell/ui/Splash.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTimer>
#include <QWindow>

namespace kinorell {

namespace {
// Height of the title band, where the window is dragged.
constexpr int kBandeTitreTwips = 360;

QLabel* etiquetteTitre(QWidget* parent, const QString& texte, const QColor& couleur) {
  auto* l = new QLabel(texte, parent);
  QFont f = l->font();
  f.setBold(true);
  f.setPointSize(Theme::kPointsLegende);
  l->setFont(f);
  FenetreSecondaire::colorerTexte(l, couleur);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  return l;
}

// The frame picture of a size in a skin mode, drawn once.
QSvgRenderer& peau(FenetreSecondaire::Taille taille, int mode) {
  static QHash<int, QSvgRenderer*> rendus;
  const int cle = mode * 2 + (taille == FenetreSecondaire::Taille::Grande ? 1 : 0);
  QSvgRenderer*& r = rendus[cle];
  if (!r) {
    QFile f(taille == FenetreSecondaire::Taille::Petite ? Pop::PetitEcran() : Pop::GrandEcran());
    const QByteArray svg = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    r = new QSvgRenderer(mode == 0 ? svg : Habillage::recolorer(svg, Habillage::palette(mode)));
  }
  return *r;
}
}  // namespace

// --- PanneauFond -----------------------------------------------------------------------------

PanneauFond::PanneauFond(QWidget* parent) : QWidget(parent) {}

void PanneauFond::definirImage(const QPixmap& image) {
  propre_ = image;
  update();
}

QPixmap PanneauFond::image() const { return propre_.isNull() ? FenetreSecondaire::imageFondCommune() : propre_; }

void PanneauFond::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPixmap img = image();
  if (img.isNull())
    p.fillRect(rect(), Theme::Bordeaux);
  else
    p.drawTiledPixmap(rect(), img);
}

// --- FenetreSecondaire -----------------------------------------------------------------------

FenetreSecondaire::FenetreSecondaire(int code, Taille taille, int largeurTwips, int hauteurTwips, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), code_(code), taille_(taille) {
  setFixedSize(twips(largeurTwips), twips(hauteurTwips));
  // The window takes the rounded shape of its skin: no dark corners around it.
  QPainterPath forme;
  forme.addRoundedRect(QRectF(rect()), 12, 12);
  setMask(QRegion(forme.toFillPolygon().toPolygon()));
  setWindowTitle(General::TitreProgramme);
  setModal(true);

  Fond = new PanneauFond(this);

  const QString titre = QStringLiteral(" ") + General::TitreProgramme;
  Titre[0] = etiquetteTitre(this, titre, QColor());
  Titre[1] = etiquetteTitre(this, titre, QColor());
  placer(Titre[0], 480, 80, 2700, 240);
  placer(Titre[1], 460, 45, 2700, 240);

  Mini = new BoutonImage(this);
  Mini->definirImages(QStringLiteral(":/images/commun/mini.svg"), QStringLiteral(":/images/commun/mini_survol.svg"),
                      QStringLiteral(":/images/commun/mini_enfonce.svg"));
  Mini->setToolTip(QStringLiteral("Minimiser"));
  Quit = new BoutonImage(this);
  Quit->definirImages(QStringLiteral(":/images/commun/quit.svg"), QStringLiteral(":/images/commun/quit_survol.svg"),
                      QStringLiteral(":/images/commun/quit_enfonce.svg"));
  Quit->setToolTip(QStringLiteral("Fermer"));
  placer(Mini, largeurTwips - 1260, 30, 375, 350);
  placer(Quit, largeurTwips - 855, 30, 375, 350);
  connect(Mini, &QAbstractButton::clicked, this, &FenetreSecondaire::Mini_Click);
  connect(Quit, &QAbstractButton::clicked, this, &FenetreSecondaire::Quit_Click);

  appliquerHabillage(Habillage::modeEnregistre());
}

FenetreSecondaire::~FenetreSecondaire() { retirerEnregistrements(); }

void FenetreSecondaire::retirerEnregistrements() {
  // A window that is gone can no longer be shown again.
  if (reduite_) Restauration::fenetreFermee(code());
  reduite_ = false;
}

QString FenetreSecondaire::imagePeau() const {
  return taille_ == Taille::Petite ? Pop::PetitEcran() : Pop::GrandEcran();
}

void FenetreSecondaire::colorerTexte(QWidget* w, const QColor& couleur) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, couleur);
  w->setPalette(p);
}

namespace {
const char* const kCouleurVoulue = "couleurSurTexture";

// The texture under `w`: its background panel's own picture, else the one all windows share.
QImage textureSous(const QWidget* w) {
  static qint64 cle = -1;
  static QImage image;
  QPixmap p;
  for (const QWidget* a = w; a && p.isNull(); a = a->parentWidget())
    if (const auto* f = qobject_cast<const PanneauFond*>(a)) p = f->image();
  if (p.isNull()) p = FenetreSecondaire::imageFondCommune();
  if (p.cacheKey() != cle) {
    cle = p.cacheKey();
    image = p.toImage();
  }
  return image;
}
}  // namespace

void FenetreSecondaire::colorerSurTexture(QWidget* w, const QColor& voulue) {
  w->setProperty(kCouleurVoulue, voulue);
  const QColor c = Theme::lisibleSur(voulue, textureSous(w));
  QPalette p = w->palette();
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
    p.setColor(QPalette::Active, role, c);
    p.setColor(QPalette::Inactive, role, c);
    QColor grise = c;
    grise.setAlphaF(0.55);
    p.setColor(QPalette::Disabled, role, grise);
  }
  w->setPalette(p);
}

void FenetreSecondaire::recolorerSurTexture(QWidget* racine) {
  for (QWidget* w : racine->findChildren<QWidget*>())
    if (const QVariant v = w->property(kCouleurVoulue); v.isValid()) colorerSurTexture(w, v.value<QColor>());
}

void FenetreSecondaire::appliquerHabillage(int mode) {
  mode_ = Habillage::modeValide(mode);
  const PaletteHabillage& p = Habillage::palette(mode_);
  colorerTexte(Titre[0], p.ombreTitre);
  colorerTexte(Titre[1], p.titre);
  if (Titre[3]) {
    colorerTexte(Titre[3], p.ombreSousTitre);
    colorerTexte(Titre[2], p.sousTitre);
  }
  update();
}

QPixmap FenetreSecondaire::imageFondCommune() {
  if (Principale* p = Principale::instance()) {
    const QPixmap img = p->imageFond();
    if (!img.isNull()) return img;
  } else {
    // No main window: the chosen texture itself.
    static QString chemin;
    static QPixmap choisie;
    const QString c = Reglages::texte(Reglage::FondScreen);
    if (c != chemin) {
      chemin = c;
      choisie = c.isEmpty() ? QPixmap() : QPixmap(c);
    }
    if (!choisie.isNull()) return choisie;
  }
  static const QPixmap integree = QPixmap::fromImage(FondsEcran::parDefaut());
  return integree;
}

void FenetreSecondaire::rafraichirFonds() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<FenetreSecondaire*>(w)) {
      for (PanneauFond* p : w->findChildren<PanneauFond*>()) p->update();
      recolorerSurTexture(w);
      w->update();
    }
}

BoutonImage* FenetreSecondaire::boutonTexte(QWidget* parent, const QString& texte, int points) {
  auto* b = new BoutonImage(parent);
  b->definirImages(QStringLiteral(":/images/commun/bouton.svg"), QStringLiteral(":/images/commun/bouton_survol.svg"),
                   QStringLiteral(":/images/commun/bouton_enfonce.svg"));
  b->setText(texte);
  QFont f = b->font();
  f.setPointSize(points);
  f.setBold(true);
  b->setFont(f);
  QPalette p = b->palette();
  p.setColor(QPalette::ButtonText, Theme::Creme);
  b->setPalette(p);
  return b;
}

QLabel* FenetreSecondaire::bandeau(QWidget* parent) {
  auto* b = new QLabel(parent);
  b->setPixmap(QPixmap(QStringLiteral(":/images/commun/bande.svg")));
  b->setScaledContents(true);
  return b;
}

QLabel* FenetreSecondaire::titreBandeau(QWidget* parent, const QString& texte) {
  auto* l = new QLabel(texte, parent);
  l->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  return l;
}

namespace {
// Dark text on a cream plate with a gold edge; greyed when disabled.
template <class Bouton>
Bouton* surPlaque(QWidget* parent, const QString& texte, const char* classe) {
  auto* b = new Bouton(texte, parent);
  b->setStyleSheet(Theme::feuille(QLatin1String(classe) + QStringLiteral(" { color: @encre; background: @creme; border: 1px solid @or;"
                                                         " border-radius: 3px; padding: 0 3px; }") +
                                   // A box that cannot be used shows it: greyed text on a paler plate.
                                   QLatin1String(classe) + QStringLiteral(":disabled { color: @grise; background: @plaqueGrise; border-color: @sable; }")));
  return b;
}
}  // namespace

QCheckBox* FenetreSecondaire::caseACocher(QWidget* parent, const QString& texte) {
  return surPlaque<QCheckBox>(parent, texte, "QCheckBox");
}

QRadioButton* FenetreSecondaire::option(QWidget* parent, const QString& texte) {
  return surPlaque<QRadioButton>(parent, texte, "QRadioButton");
}

void FenetreSecondaire::peindreFondListe(QWidget* liste) {
  const QPixmap texture = imageFondCommune();
  QPixmap fond(texture.size().isEmpty() ? QSize(1, 1) : texture.size());
  fond.fill(Theme::Creme);
  {
    QPainter p(&fond);
    p.setOpacity(0.22);
    p.drawPixmap(0, 0, texture);
  }
  QPalette p = liste->palette();
  p.setBrush(QPalette::Base, QBrush(fond));
  liste->setPalette(p);
}

void FenetreSecondaire::placer(QWidget* w, int left, int top, int largeur, int hauteur) {
  w->setGeometry(twips(left), twips(top), twips(largeur), twips(hauteur));
}

void FenetreSecondaire::definirSousTitre(const QString& texte, int left, int top, int largeur) {
  if (!Titre[3]) {
    const PaletteHabillage& p = Habillage::palette(mode_);
    Titre[3] = etiquetteTitre(this, texte, p.ombreSousTitre);
    Titre[2] = etiquetteTitre(this, texte, p.sousTitre);
  }
  Titre[3]->setText(texte);
  Titre[2]->setText(texte);
  placer(Titre[3], left, top, largeur, 240);
  placer(Titre[2], left - 15, top - 35, largeur, 240);
  Titre[3]->show();
  Titre[2]->show();
}

void FenetreSecondaire::Mini_Click() {
  reduite_ = true;
  Mini->reprendreImageNormale();
  Restauration::reduire(code(), [this] { hide(); });
}

void FenetreSecondaire::Quit_Click() {
  fermer();
  revenirAuLanceur();
}

void FenetreSecondaire::revenirAuLanceur() {
  if (retourLanceur_) QTimer::singleShot(0, [] { Splash::afficher(); });
}

void FenetreSecondaire::cacher() {
  // No longer the window a restore shows again.
  Restauration::fenetreFermee(code());
  hide();
  QDialog::done(QDialog::Rejected);
}

void FenetreSecondaire::fermer() {
  fermee_ = true;
  retirerEnregistrements();
  QDialog::done(QDialog::Rejected);
  deleteLater();
}

void FenetreSecondaire::reafficher() {
  if (isVisible() || fermee_) return;
  exec();
}

void FenetreSecondaire::reject() { Quit_Click(); }

void FenetreSecondaire::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Habillage::palette(mode_).pourtour);
  peau(taille_, mode_).render(&p, QRectF(rect()));
}

void FenetreSecondaire::mousePressEvent(QMouseEvent* e) {
  // Only the band itself and its titles move the window: a press on a label or a control of the
  // band (which let presses through to the window) is theirs.
  QWidget* sous = childAt(e->position().toPoint());
  const bool surLaBande = !sous || std::find(Titre.begin(), Titre.end(), sous) != Titre.end();
  if (e->button() == Qt::LeftButton && surLaBande && e->position().y() < twips(kBandeTitreTwips)) {
    // The window system moves the window; where it cannot, the window follows the pointer.
    if (windowHandle() && windowHandle()->startSystemMove()) return;
    glisse_ = true;
    prise_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
    return;
  }
  QDialog::mousePressEvent(e);
}

void FenetreSecondaire::mouseMoveEvent(QMouseEvent* e) {
  if (glisse_ && (e->buttons() & Qt::LeftButton)) {
    move(e->globalPosition().toPoint() - prise_);
    return;
  }
  glisse_ = false;
  QDialog::mouseMoveEvent(e);
}

void FenetreSecondaire::showEvent(QShowEvent* e) {
  // The skin mode may have changed since the window was built.
  if (const int mode = Habillage::modeEnregistre(); mode != mode_) appliquerHabillage(mode);
  recolorerSurTexture(this);
  // The place the dialog chose (over its parent, or the screen's centre) is asked of the window
  // manager, not left to it: a frameless window placed by the manager alone is later believed to
  // stand at the screen's corner, and its popups, message boxes and restores would go there.
  if (!testAttribute(Qt::WA_Moved)) move(pos());
  // Shown again after a minimise: no hover left from the click that hid it.
  Mini->reprendreImageNormale();
  Quit->reprendreImageNormale();
  // The keyboard starts on the window's own first control, not on the title band's buttons
  // (built first, by this base): these come last as Tab goes round.
  if (!focusWidget()) {
    for (QWidget* w = Quit->nextInFocusChain(); w != Mini; w = w->nextInFocusChain())
      if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled() && w != this) {
        w->setFocus(Qt::TabFocusReason);
        break;
      }
  }
  // Kept above the main window by the window manager, without a task-bar entry of its own.
  if (Principale* p = Principale::instance())
    if (QWidget* f = p->fenetre(); f && f->windowHandle() && windowHandle() && f != this)
      windowHandle()->setTransientParent(f->windowHandle());
  QDialog::showEvent(e);
}

}  // namespace kinorell
