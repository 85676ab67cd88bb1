#pragma once
// The paper tab's drawings: the miniatures of the label sheets and the margins' miniature page,
// each a frame of fixed shapes placed in twips, and the clickable numbers of the margin rulers.

#include <QColor>
#include <QLabel>
#include <QVector>
#include <QWidget>

namespace kinorell {

// A frame drawing fixed shapes (rectangles, circles, captions) given in twips.
class Croquis : public QWidget {
  Q_OBJECT
 public:
  enum class Genre { Feuille, Rectangle, Cercle, Trou, Bande, Bord };
  struct Forme {
    Genre genre;
    int left, top, largeur, hauteur;  // twips
    QString legende;
  };
  explicit Croquis(QWidget* parent, QVector<Forme> formes = {}, Genre fond = Genre::Feuille);
  void ajouter(const Forme& f) { formes_.append(f); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QVector<Forme> formes_;
  Genre fond_;
};

// A caption that answers clicks, with a hover look (page switches, ruler numbers).
class EtiquetteCliquable : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void clique();
  void entre();
  void sorti();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
};

}  // namespace kinorell
