#pragma once
// A picture drawn over the whole widget: stretched (title-bar ends, strips) or tiled
// (background textures). SVG pictures are drawn at the widget's size; an optional caption is
// drawn over the picture.

#include <QPixmap>
#include <QWidget>

namespace kinorell {

class ImageEtiree : public QWidget {
  Q_OBJECT
 public:
  explicit ImageEtiree(QWidget* parent = nullptr, bool mosaique = false);

  void definirImage(const QString& chemin);
  void definirPixmap(const QPixmap& image);
  QString chemin() const { return chemin_; }
  QPixmap pixmap() const { return image_; }

  // Caption drawn centred vertically, from `marge` pixels on the left (or centred when negative).
  void definirLegende(const QString& texte, const QColor& couleur, int marge = -1);
  QString legende() const { return legende_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  bool mosaique_;
  QString chemin_;
  QPixmap image_;
  QString legende_;
  QColor couleurLegende_;
  int marge_ = -1;
};

}  // namespace kinorell
