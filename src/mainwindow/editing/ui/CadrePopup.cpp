/*
 * Builds the field-action popup as six framed groups laid out in twips: the actions, four
 * one-button groups sharing one place, and the five quality bars. AfficherPopMenus fills a
 * MenuPopup::Contexte, completed through completerContexte, and asks MenuPopup::etat which buttons
 * to enable and which group to show. It then sizes the popup and places it with PlacementPopup.
 * Each button hides the popup, then emits its signal. An event filter on the buttons gives arrow
 * and Enter keys among the visible, enabled buttons and shows a quality bar's word; hideEvent
 * returns the keyboard to the widget prendreFocus recorded.
 */
#include "mainwindow/editing/ui/CadrePopup.h"

#include "mainwindow/editing/EditionChamps.h"
#include "mainwindow/editing/PlacementPopup.h"
#include "shell/General.h"
#include "shell/Unites.h"
#include "shell/Theme.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <algorithm>

namespace kinorell {

namespace {
// The rectangle is given in twips and set in pixels through enPixels.
void placer(QWidget* w, const QRect& twips) { w->setGeometry(enPixels(twips)); }

constexpr int kLargeur = 2895;
// These are the tops and widths in twips of the five bars inside the quality group.
const int kHautsQualit[] = {40, 360, 670, 990, 1300};
const int kLargeursQualit[] = {230, 480, 680, 930, 1140};
}  // namespace

CadrePopup::CadrePopup(QWidget* parent) : QWidget(parent) {
  // The popup stays hidden until AfficherPopMenus shows it.
  hide();
  struct Groupe {
    int haut, hauteur;
  };
  // The groups are in the order of MenuPopup::Groupe's values 0 to 5, so Panneau[i] is group i;
  // AfficherPopMenus relies on that.
  const Groupe groupes[] = {{0, MenuPopup::kHauteurActions},  {1620, MenuPopup::kHauteurBouton},
                            {2220, MenuPopup::kHauteurBouton}, {2820, MenuPopup::kHauteurBouton},
                            {3405, MenuPopup::kHauteurBouton}, {4005, MenuPopup::kHauteurQualites}};
  for (const Groupe& g : groupes) {
    auto* f = new QFrame(this);
    placer(f, QRect(0, g.haut, 2900, g.hauteur));
    Panneau.push_back(f);
  }
  const QString style = Theme::feuille(
      "QPushButton { color: @creme; border: 1px solid @or; border-radius: 5px; text-align: left;"
      " padding-left: 10px;"
      " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8a2a3c, stop:1 @bordeaux); }"
      "QPushButton:hover { border: 2px solid #e0c050; background: #9a3448; }"
      "QPushButton:focus { border: 2px solid #ffe070; background: #9a3448; }"
      "QPushButton:pressed { background: #4a0c18; }"
      "QPushButton:disabled { color: #b89890; border-color: #806030;"
      " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6a3a40, stop:1 #4a2428); }");
  auto bouton = [&](QFrame* groupe, const QString& texte, int haut, const char* icone) {
    auto* b = new QPushButton(texte, groupe);
    placer(b, QRect(60, haut, 2745, 495));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(style);
    b->setIcon(QIcon(QStringLiteral(":/images/popup/%1.svg").arg(QLatin1String(icone))));
    return b;
  };
  Ajout = bouton(Panneau[0], QStringLiteral("Ajouter"), 45, "ajouter");
  Modif = bouton(Panneau[0], QStringLiteral("Modifier"), 555, "modifier");
  Supp = bouton(Panneau[0], QStringLiteral("Supprimer"), 1080, "supprimer");
  Consult = bouton(Panneau[1], QStringLiteral("Consulter la fiche"), 45, "consulter");
  Visu = bouton(Panneau[2], QStringLiteral("Visualiseur externe"), 45, "visualiser");
  Voir = bouton(Panneau[3], QStringLiteral("Voir"), 45, "voir");
  Ecoute = bouton(Panneau[4], QStringLiteral("Ecouter"), 45, "ecouter");
  // The four one-button groups share one place.
  for (int i = 2; i <= 4; ++i) Panneau[size_t(i)]->move(Panneau[1]->pos());

  for (int i = 0; i < 5; ++i) {
    auto* q = new QPushButton(Panneau[5]);
    placer(q, QRect(60, kHautsQualit[i], kLargeursQualit[i], 300));
    q->setCursor(Qt::PointingHandCursor);
    q->setStyleSheet(Theme::feuille(QStringLiteral(
        "QPushButton { border: 1px solid @bordeauxClair; border-radius: 3px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 @or, stop:1 #f0d878); }"
        "QPushButton:hover, QPushButton:focus { border: 2px solid @creme; }")));
    // The filter shows the bar's word on hover or focus and handles its keys.
    q->installEventFilter(this);
    // Bar i emits i (0 to 4), the index that EditionChamps::qualiteChoisie takes.
    connect(q, &QPushButton::clicked, this, [this, i] {
      hide();
      LQualit->hide();
      emit qualiteChoisie(i);
    });
    Qualit.push_back(q);
  }
  LQualit = new QLabel(Panneau[5]);
  placer(LQualit, QRect(1245, 40, 1455, 255));
  QFont gras = LQualit->font();
  gras.setBold(true);
  LQualit->setFont(gras);
  LQualit->hide();

  connect(Modif, &QPushButton::clicked, this, &CadrePopup::Modif_Click);
  // Each button hides the popup before its signal, so a handler finds it already closed.
  connect(Ajout, &QPushButton::clicked, this, [this] { hide(); emit ajouter(); });
  connect(Supp, &QPushButton::clicked, this, [this] { hide(); emit supprimer(); });
  connect(Consult, &QPushButton::clicked, this, [this] { hide(); emit consulter(); });
  for (QPushButton* b : {Visu, Voir, Ecoute})
    connect(b, &QPushButton::clicked, this, [this] { hide(); emit ouvrir(etat.texteOuvert); });
  for (QPushButton* b : {Ajout, Modif, Supp, Consult, Visu, Voir, Ecoute}) b->installEventFilter(this);
  // Escape closes the popup however it was opened, wherever the keyboard is in the window.
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::hide);
}

void CadrePopup::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, Theme::BordeauxClair);
  g.setColorAt(1, Theme::Bordeaux);
  p.setBrush(g);
  p.setPen(QPen(Theme::Or, 2));
  // The one-pixel inset keeps the two-pixel border inside the widget.
  p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
}

bool CadrePopup::eventFilter(QObject* objet, QEvent* e) {
  for (int i = 0; i < int(Qualit.size()); ++i) {
    if (objet != Qualit[size_t(i)]) continue;
    // The bar under the pointer, or reached with the keys, says its quality.
    if (e->type() == QEvent::Enter || e->type() == QEvent::FocusIn) {
      LQualit->setText(EditionChamps::texteQualite(i + 1));
      // The word keeps its x and moves to the bar's height.
      LQualit->move(LQualit->x(), Qualit[size_t(i)]->y());
      LQualit->show();
    } else if (e->type() == QEvent::Leave || e->type() == QEvent::FocusOut) {
      LQualit->hide();
    }
  }
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // A key with any modifier but the keypad's is passed on untouched.
    if (k->modifiers() & ~(Qt::KeypadModifier)) return QWidget::eventFilter(objet, e);
    switch (k->key()) {
      case Qt::Key_Up:
      case Qt::Key_Left: deplacerFocus(-1); return true;
      case Qt::Key_Down:
      case Qt::Key_Right: deplacerFocus(1); return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // Auto-repeat is ignored, so a held Enter clicks once. The filter is installed only on
        // buttons, so the cast holds.
        if (!k->isAutoRepeat()) static_cast<QPushButton*>(objet)->click();
        return true;
      default: break;
    }
  }
  return QWidget::eventFilter(objet, e);
}

// This order (actions, then the one-button groups, then the bars) is the order the arrows and Tab
// follow. isVisibleTo(this) judges visibility within the popup.
std::vector<QPushButton*> CadrePopup::boutonsOfferts() const {
  std::vector<QPushButton*> b;
  for (QPushButton* p : {Ajout, Modif, Supp, Consult, Visu, Voir, Ecoute})
    if (p->isVisibleTo(this) && p->isEnabled()) b.push_back(p);
  for (QPushButton* q : Qualit)
    if (q->isVisibleTo(this) && q->isEnabled()) b.push_back(q);
  return b;
}

void CadrePopup::prendreFocus(QWidget* retour) {
  retour_ = retour;
  const auto b = boutonsOfferts();
  // With no offered button, focus stays put but the return widget is still recorded.
  if (!b.empty()) b.front()->setFocus(Qt::PopupFocusReason);
}

void CadrePopup::deplacerFocus(int pas) {
  const auto b = boutonsOfferts();
  if (b.empty()) return;
  const int n = int(b.size());
  const auto ici = std::find(b.begin(), b.end(), focusWidget());
  // Worked cases, for n = 3 with focus outside the list: forward starts at i = -1, giving 0;
  // backward starts at 0, and ((-1 % 3) + 3) % 3 gives 2, the last. The double modulo keeps the
  // index non-negative.
  const int i = ici == b.end() ? (pas > 0 ? -1 : 0) : int(ici - b.begin());
  b[size_t(((i + pas) % n + n) % n)]->setFocus(pas > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool CadrePopup::focusNextPrevChild(bool suivant) {
  // Tab goes round the popup's buttons while the keyboard is in it.
  if (isAncestorOf(QApplication::focusWidget())) {
    deplacerFocus(suivant ? 1 : -1);
    return true;
  }
  return QWidget::focusNextPrevChild(suivant);
}

void CadrePopup::mousePressEvent(QMouseEvent* e) {
  // A right press beside the buttons (the groups' margins show the texture, as the window under
  // them does) is meant for what lies under the popup: the popup closes and that control gets
  // the right click, which opens its own popup at once.
  const QWidget* contenu = childAt(e->position().toPoint());
  // Presses on a button or on the quality word are handled as usual.
  if (e->button() != Qt::RightButton || qobject_cast<const QPushButton*>(contenu) || qobject_cast<const QLabel*>(contenu))
    return QWidget::mousePressEvent(e);
  e->accept();
  hide();
  QWidget* fenetre = window();
  const QPoint ici = mapTo(fenetre, e->position().toPoint());
  // The popup is already hidden, so childAt finds the control under it, or the window itself.
  QWidget* sous = fenetre->childAt(ici);
  if (!sous) sous = fenetre;
  const QPointF dansSous = sous->mapFrom(fenetre, QPointF(ici));
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // The press carries the right button as held; the release carries none.
    QMouseEvent clic(type, dansSous, e->globalPosition(), Qt::RightButton,
                     type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::RightButton) : Qt::MouseButtons(),
                     e->modifiers());
    QApplication::sendEvent(sous, &clic);
  }
}

void CadrePopup::hideEvent(QHideEvent* e) {
  // The keyboard goes back where it came from, not to the window's next control.
  if (retour_ && isAncestorOf(QApplication::focusWidget()) && retour_->isVisible())
    retour_->setFocus(Qt::PopupFocusReason);
  // Cleared on each hide, so a later hide never restores a stale widget.
  retour_ = nullptr;
  QWidget::hideEvent(e);
}

void CadrePopup::definirFond(const QPixmap& fond) {
  for (QFrame* f : Panneau) {
    QPalette pal = f->palette();
    pal.setBrush(QPalette::Window, QBrush(fond));
    f->setPalette(pal);
    f->setAutoFillBackground(true);
  }
  // The quality word is written on the texture: cream, or the readable shade of it.
  QPalette pal = LQualit->palette();
  // The label's colour is chosen against the texture image.
  pal.setColor(QPalette::WindowText, Theme::lisibleSur(Theme::Creme, fond.toImage()));
  LQualit->setPalette(pal);
}

void CadrePopup::AfficherPopMenus(double x, double y, double offTop, double offLeft, const QString& champ,
                                  const QString& valeur, const QString& index) {
  // Hidden and its focus return dropped before it is reconfigured; prendreFocus sets the return
  // again when the keyboard should enter.
  hide();
  retour_ = nullptr;
  // `tag` keeps the field name for Modif_Click; `legende` keeps the index text.
  tag = champ;
  legende = index;
  MenuPopup::Contexte c;
  c.champ = champ;
  c.valeur = valeur;
  if (completerContexte) completerContexte(c);
  etat = MenuPopup::etat(c);
  // The shared person context changes only when etat gives one.
  if (etat.typePopup) General::TypePopup = *etat.typePopup;
  Ajout->setEnabled(etat.ajout);
  Modif->setEnabled(etat.modif);
  Supp->setEnabled(etat.supp);
  Consult->setEnabled(etat.consult);
  Visu->setEnabled(etat.visu);
  Voir->setEnabled(etat.voir);
  Ecoute->setEnabled(etat.ecoute);
  const bool qualites = etat.groupe == MenuPopup::Qualites;
  Panneau[0]->setVisible(!qualites);
  // Groups 1 to 5 show when etat.groupe equals their index, so Aucun (-1) shows none of them.
  for (int i = 1; i <= 5; ++i) Panneau[size_t(i)]->setVisible(etat.groupe == i);
  // The quality group, shown alone, moves to the top.
  if (qualites) Panneau[5]->move(0, 0);
  LQualit->hide();
  resize(twips(kLargeur), twips(etat.hauteur));
  const QWidget* fenetre = parentWidget();
  // The offsets are added before twips() converts; the window's last 500 twips of height are kept
  // out of the room the popup may use.
  const auto place = PlacementPopup::placer(twips(x + offLeft), twips(y + offTop), width(), height(), fenetre->width(),
                                            fenetre->height() - twips(500));
  move(place.gauche, place.haut);
  raise();
  show();
}

void CadrePopup::Modif_Click() {
  hide();
  // The two lists are renamed through renommerListe rather than the modifier signal; with no
  // callback, nothing happens.
  if (tag == QLatin1String("Liste1") || tag == QLatin1String("Liste2")) {
    if (renommerListe) renommerListe(tag);
    return;
  }
  emit modifier();
}

}  // namespace kinorell
