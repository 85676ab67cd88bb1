#pragma once
// The view of the main window's two lists: one column "Titre", no header, one selected row.
// It reports its mouse, keyboard and focus events as signals, in the order the window's
// handlers rely on: mouse down, mouse up, then click.
//
// A table of one column whose rows all take one height, that of a line of the list's font beside
// its icon: showing a list costs the same whatever its length (a tree view lays out every row
// before it draws one).

#include <QImage>
#include <QTableView>

namespace kinorell {

class ModeleListe;

class VueListe : public QTableView {
  Q_OBJECT
 public:
  explicit VueListe(QWidget* parent = nullptr);

  ModeleListe* modele() const;
  // The selected row, or -1.
  int ligneSelectionnee() const;
  void selectionner(int ligne);
  // Starts the in-place edit of the selected row.
  void editerSelection();
  // Position of a row's rectangle in the view's own coordinates.
  QRect rectLigne(int ligne) const;

  // The background texture behind the list. It is shown under a veil, and the text colours of
  // AppliquerPoliceListe are brought to readable shades, so that the text keeps its contrast
  // on any texture.
  void definirFond(const QPixmap& fond);
  const QImage& fondVoile() const { return fondVoile_; }
  // The band drawn behind the selected row.
  static QColor couleurBandeSelection() { return QColor(0xc9, 0xa2, 0x27, 90); }

 signals:
  // Positions relative to the list (its viewport).
  void sourisEnfoncee(Qt::MouseButton bouton, QPoint position);
  void sourisRelachee(Qt::MouseButton bouton, QPoint position);
  void toucheRelachee(int touche);
  void focusRecu();
  // The Menu key or Shift+F10: the popup of the selected row is asked for.
  void menuClavier();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void changeEvent(QEvent* e) override;
  // Home and End go to the first and the last row, as in a list.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modificateurs) override;

 private:
  friend void AppliquerPoliceListe(VueListe*, int);
  // Every row takes the height a row of the list's font and icon asks for.
  void ajusterHauteurLignes();
  QImage fond_;
  QImage fondVoile_;
};

// The saved list font and text colour on one of the main window's lists; its model draws the
// highlighted row (ModeleListe::surligner) in CouleurSelection and bold. `surligne` is the
// highlighted row numbered from 1, as the model already holds it.
void AppliquerPoliceListe(VueListe* liste, int surligne);

}  // namespace kinorell
