/*
 * Croquis paints its background first, then each shape in the order it was added, so a later shape
 * covers an earlier one. The background is a sheet outline for Feuille, an ellipse for Trou, and
 * nothing for any other Genre. EtiquetteCliquable turns presses, entering and leaving into its
 * three signals, and still passes every event on to QLabel.
 */
#include "printing/ui/MiniaturesPapier.h"

#include "shell/Unites.h"
#include "shell/Theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace kinorell {

namespace {
const QColor kPapier(0xfb, 0xf7, 0xee);
const QColor kTrait(0x8a, 0x6d, 0x3b);
const QColor kEtiquette(0xff, 0xff, 0xff);
}  // namespace

Croquis::Croquis(QWidget* parent, QVector<Forme> formes, Genre fond)
    : QWidget(parent), formes_(std::move(formes)), fond_(fond) {}

void Croquis::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset centres the one-pixel outline on the edge pixels, so the stroke stays
  // inside the widget.
  const QRectF tout = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  switch (fond_) {
    case Genre::Feuille:
      p.setPen(QPen(kTrait, 1));
      p.setBrush(kPapier);
      p.drawRect(tout);
      break;
    case Genre::Trou:
      p.setPen(QPen(kTrait, 1));
      p.setBrush(kPapier);
      p.drawEllipse(tout);
      break;
    default:
      break;
  }
  for (const Forme& f : std::as_const(formes_)) {
    // The same half-pixel inset, with one pixel taken from each size, keeps each outline inside
    // the box the twips give.
    const QRectF r(twips(f.left) + 0.5, twips(f.top) + 0.5, twips(f.largeur) - 1, twips(f.hauteur) - 1);
    // The pen is set again for every shape because a caption drawn for the previous shape leaves
    // the pen in the caption colour.
    p.setPen(QPen(kTrait, 1));
    switch (f.genre) {
      case Genre::Rectangle:
        p.setBrush(kEtiquette);
        p.drawRect(r);
        break;
      case Genre::Cercle:
        p.setBrush(kEtiquette);
        p.drawEllipse(r);
        break;
      case Genre::Trou:
        p.setBrush(kPapier);
        p.drawEllipse(r);
        break;
      case Genre::Bande:
        p.fillRect(r, QColor(0xe8, 0xdc, 0xc0));
        p.drawRect(r);
        break;
      case Genre::Bord:
        p.fillRect(r, QColor(0x8c, 0x82, 0x75));
        break;
      case Genre::Feuille:
        break;
    }
    // A caption is centred in its shape's box and wrapped to fit it, over whatever the shape drew.
    if (!f.legende.isEmpty()) {
      QFont police = font();
      police.setPointSize(7);
      p.setFont(police);
      p.setPen(Theme::Bordeaux);
      p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, f.legende);
    }
  }
}

void EtiquetteCliquable::mousePressEvent(QMouseEvent* e) {
  // Only the left button emits clique(), but every button's press still reaches QLabel.
  if (e->button() == Qt::LeftButton) emit clique();
  QLabel::mousePressEvent(e);
}

void EtiquetteCliquable::enterEvent(QEnterEvent* e) {
  emit entre();
  QLabel::enterEvent(e);
}

void EtiquetteCliquable::leaveEvent(QEvent* e) {
  emit sorti();
  QLabel::leaveEvent(e);
}

}  // namespace kinorell
