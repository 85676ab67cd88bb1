/*
 * Paints one picture over the whole widget, then an optional caption on top. The picture is either
 * a pixmap, stretched or tiled, or an SVG file rendered again at the widget's size on each paint.
 */
#include "shell/ui/ImageEtiree.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kinorell {

ImageEtiree::ImageEtiree(QWidget* parent, bool mosaique) : QWidget(parent), mosaique_(mosaique) {}

void ImageEtiree::definirImage(const QString& chemin) {
  chemin_ = chemin;
  // An SVG path leaves the pixmap null, so that paintEvent renders the file itself. Any other path
  // is loaded as a pixmap; if that load fails, paintEvent tries the renderer, which is invalid and
  // draws nothing.
  image_ = chemin.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ? QPixmap() : QPixmap(chemin);
  update();
}

void ImageEtiree::definirPixmap(const QPixmap& image) {
  chemin_.clear();
  image_ = image;
  update();
}

void ImageEtiree::definirLegende(const QString& texte, const QColor& couleur, int marge) {
  legende_ = texte;
  couleurLegende_ = couleur;
  marge_ = marge;
  update();
}

void ImageEtiree::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::Antialiasing);
  if (!image_.isNull()) {
    if (mosaique_)
      p.drawTiledPixmap(rect(), image_);
    else
      p.drawPixmap(rect(), image_);
  } else if (!chemin_.isEmpty()) {
    QSvgRenderer r(chemin_);
    if (r.isValid()) {
      r.setAspectRatioMode(Qt::IgnoreAspectRatio);
      r.render(&p, QRectF(rect()));
    }
  }
  if (!legende_.isEmpty()) {
    p.setPen(couleurLegende_);
    p.setFont(font());
    // With marge 10 the text box starts 10 pixels in and is left-aligned; with -1 it spans the
    // widget and is centred.
    const QRect zone = marge_ < 0 ? rect() : rect().adjusted(marge_, 0, 0, 0);
    p.drawText(zone, Qt::AlignVCenter | (marge_ < 0 ? Qt::AlignHCenter : Qt::AlignLeft), legende_);
  }
}

}  // namespace kinorell
