#include "shell/ui/BoutonImage.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace kinorell {

namespace {

// Whether the user works with the keyboard (since the last key pressed) or with the pointer
// (since the last button pressed). The focus frame shows in the first case only: a click on one
// picture button leaves the focus on another, which would otherwise look chosen too.
class ModeSaisie : public QObject {
 public:
  static void installer() {
    static ModeSaisie* mode = nullptr;
    if (!mode && qApp) {
      mode = new ModeSaisie(qApp);
      qApp->installEventFilter(mode);
    }
  }
  static bool clavier() { return clavier_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (e->type() == QEvent::KeyPress)
      changer(true);
    else if (e->type() == QEvent::MouseButtonPress)
      changer(false);
    return QObject::eventFilter(objet, e);
  }

 private:
  using QObject::QObject;
  static void changer(bool clavier) {
    if (clavier_ == clavier) return;
    clavier_ = clavier;
    if (auto* b = qobject_cast<BoutonImage*>(QApplication::focusWidget())) b->update();
  }
  // A window opens with the focus on its first control, framed for whoever starts with the keys.
  inline static bool clavier_ = true;
};

}  // namespace

BoutonImage::BoutonImage(QWidget* parent, Genre genre) : QAbstractButton(parent), genre_(genre) {
  setCheckable(genre == Genre::Bascule);
  setCursor(Qt::PointingHandCursor);
  // Tab reaches it; a click leaves the focus where it was (a text box keeps its typing).
  setFocusPolicy(Qt::TabFocus);
  ModeSaisie::installer();
}

void BoutonImage::definirImages(const QString& normale, const QString& survol, const QString& enfoncee) {
  normale_ = normale;
  survolee_ = survol;
  enfoncee_ = enfoncee;
  update();
}

void BoutonImage::relacher() {
  const bool bloque = blockSignals(true);
  setChecked(false);
  setDown(false);
  blockSignals(bloque);
  update();
}

void BoutonImage::montrerSurbrillance(bool oui) {
  surbrillance_ = oui;
  update();
}

void BoutonImage::reprendreImageNormale() {
  survol_ = false;
  surbrillance_ = false;
  update();
}

QSize BoutonImage::sizeHint() const {
  if (!normale_.isEmpty()) {
    if (normale_.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
      QSvgRenderer r(normale_);
      if (r.isValid()) return r.defaultSize();
    }
    const QPixmap p(normale_);
    if (!p.isNull()) return p.size();
  }
  return {24, 24};
}

void BoutonImage::dessinerImage(QPainter& p, const QString& chemin) {
  if (chemin.isEmpty()) return;
  if (chemin.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
    // One renderer per picture for the whole run.
    static QHash<QString, QSvgRenderer*> rendus;
    QSvgRenderer*& r = rendus[chemin];
    if (!r) r = new QSvgRenderer(chemin);
    if (r->isValid()) r->render(&p, QRectF(rect()));
  } else {
    p.drawPixmap(rect(), QPixmap(chemin));
  }
}

void BoutonImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QString image = normale_;
  const bool enfonce = isDown() || (genre_ == Genre::Bascule && isChecked());
  if (enfonce && !enfoncee_.isEmpty())
    image = enfoncee_;
  else if ((survol_ || surbrillance_ || underMouse()) && isEnabled() && !survolee_.isEmpty())
    image = survolee_;
  if (!isEnabled()) p.setOpacity(0.45);
  dessinerImage(p, image);
  if (!text().isEmpty()) {
    p.setOpacity(isEnabled() ? 1.0 : 0.6);
    p.setFont(font());
    p.setPen(palette().color(QPalette::ButtonText));
    QRect zone = rect().adjusted(4, 0, -4, 0);
    if (enfonce) zone.translate(1, 1);
    p.drawText(zone, Qt::AlignCenter | Qt::TextWordWrap, text());
  }
  if (hasFocus() && ModeSaisie::clavier()) {
    // A ring inside the picture's own edge, gold over a dark line so that it shows on the
    // light and the dark pictures alike.
    const QColor or_ = QColor::fromRgba(CouleurCadreFocus);
    p.setOpacity(1.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(or_.darker(300), 1));
    p.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
    p.setPen(QPen(or_, 2));
    p.drawRoundedRect(QRectF(rect()).adjusted(4, 4, -4, -4), 3, 3);
  }
}

void BoutonImage::enterEvent(QEnterEvent* e) {
  survol_ = true;
  update();
  emit entre();
  QAbstractButton::enterEvent(e);
}

void BoutonImage::leaveEvent(QEvent* e) {
  survol_ = false;
  update();
  emit sorti();
  QAbstractButton::leaveEvent(e);
}

void BoutonImage::keyPressEvent(QKeyEvent* e) {
  // Space is the base class's (pressed, then run on release); Enter runs the button at once, as
  // a standard push button does.
  if (toucheEntree(e)) {
    if (!e->isAutoRepeat()) click();
    e->accept();
    return;
  }
  // The arrows move the focus as Tab and Backtab do, in a group too: there the base class would
  // also press the button reached, and a tab that hides the others would leave the focus on a
  // hidden button.
  if (group() && e->modifiers() == Qt::NoModifier) {
    switch (e->key()) {
      case Qt::Key_Up:
      case Qt::Key_Left: focusNextPrevChild(false); e->accept(); return;
      case Qt::Key_Down:
      case Qt::Key_Right: focusNextPrevChild(true); e->accept(); return;
      default: break;
    }
  }
  QAbstractButton::keyPressEvent(e);
}

void BoutonImage::focusInEvent(QFocusEvent* e) {
  // Not the base class's: in an exclusive group it would leave only the focused button in the
  // Tab order, and every button here keeps its own place there.
  QWidget::focusInEvent(e);
  update();
  emit entre();
}

void BoutonImage::focusOutEvent(QFocusEvent* e) {
  QAbstractButton::focusOutEvent(e);
  update();
  if (!survol_) emit sorti();
}

void enchainerTabulation(const QList<QWidget*>& controles) {
  QWidget* avant = nullptr;
  for (QWidget* w : controles) {
    if (!w) continue;
    if (avant) QWidget::setTabOrder(avant, w);
    avant = w;
  }
}

namespace {
Qt::KeyboardModifiers sansPave(const QKeyEvent* e) { return e->modifiers() & ~Qt::KeypadModifier; }
}  // namespace

bool toucheMenuContextuel(const QKeyEvent* e) {
  const Qt::KeyboardModifiers m = sansPave(e);
  return (e->key() == Qt::Key_Menu && m == Qt::NoModifier) || (e->key() == Qt::Key_F10 && m == Qt::ShiftModifier);
}

bool toucheEntree(const QKeyEvent* e) {
  return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && sansPave(e) == Qt::NoModifier;
}

}  // namespace kinorell
