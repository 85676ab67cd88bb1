#pragma once
// The small drawings of the jacket tab: a panel of one colour, the disc mask, the frames of the
// cassette sheet miniature, the dashed rubber band and the picture over which the crop is dragged.

#include "shell/Unites.h"
#include "shell/ui/ImageEtiree.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <functional>

namespace kinorell {

// A panel filled with one colour: the jacket background of the style.
class PanneauCouleur : public QWidget {
 public:
  using QWidget::QWidget;
  QColor couleur = Qt::white;
  void definir(const QColor& c) {
    couleur = c;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), couleur); }
};

// The disc mask: the four corners of the square painted, the inscribed disc left open.
class Cercle : public QWidget {
 public:
  explicit Cercle(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  QColor couleur = Qt::white;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath coins;
    coins.addRect(rect());
    QPainterPath disque;
    disque.addEllipse(QRectF(rect()));
    p.fillPath(coins.subtracted(disque), couleur);
  }
};

// A rounded frame of the cassette sheet miniature; a click chooses its label.
class CadreEtiquette : public QWidget {
 public:
  explicit CadreEtiquette(QWidget* parent) : QWidget(parent) {
    setToolTip(QStringLiteral("Sélectionner l'étiquette"));
    setCursor(Qt::PointingHandCursor);
  }
  QColor bordure = couleurVb(0x808080);
  std::function<void()> clic;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(bordure, 2));
    p.setBrush(couleurVb(0xE0E0E0));
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 5, 5);
  }
  void mousePressEvent(QMouseEvent*) override {
    if (clic) clic();
  }
};

// A rectangle drawn as a dashed line (the rubber band, the marker of the last cut-out).
class Pointille : public QWidget {
 public:
  Pointille(QWidget* parent, QColor c) : QWidget(parent), couleur_(c) { setAttribute(Qt::WA_TransparentForMouseEvents); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(couleur_, 1, Qt::DashLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  QColor couleur_;
};

// The film picture of the cassette editor: the crop is dragged over it (positions in twips).
class ImageDecoupe : public ImageEtiree {
 public:
  using ImageEtiree::ImageEtiree;
  std::function<void(QPointF)> presse, bouge;
  std::function<void()> lache;

 protected:
  static QPointF enTwips(const QMouseEvent* e) { return e->position() * kTwipsParPixel; }
  void mousePressEvent(QMouseEvent* e) override {
    if (presse) presse(enTwips(e));
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (bouge) bouge(enTwips(e));
  }
  void mouseReleaseEvent(QMouseEvent*) override {
    if (lache) lache();
  }
};

}  // namespace kinorell
