#pragma once
// A picture button with three pictures: normal, under the pointer, and pressed.
//
// Two kinds: Poussoir (an ordinary push button) and Bascule (a toggle, as the program's picture
// buttons are: the click handler acts only when the click has left the button pressed, and
// releases the button itself with relacher()). Pictures are resource paths (SVG or PNG); a
// missing hover or pressed picture falls back to the normal one. An optional caption is drawn
// over the picture.
//
// From the keyboard it behaves as a standard button: Tab reaches it (a click does not take the
// focus from a text box), a frame shows the focus while the user works with the keys (not after a
// click), Enter or Space runs it, and the arrows move the focus on. Taking the focus also says what the pointer's hover says (the signals entre()
// and sorti()).

#include "shell/Theme.h"

#include <QAbstractButton>
#include <QList>
#include <QRgb>
#include <QString>

class QKeyEvent;

namespace kinorell {

class BoutonImage : public QAbstractButton {
  Q_OBJECT
  // The control's tag (the key of the value shown, a path...): a declared property, read and
  // written without the lookup and change event of a dynamic one.
  Q_PROPERTY(QString tag READ tag WRITE definirTag)
 public:
  enum class Genre { Poussoir, Bascule };
  // The colour of the frame around the button that has the keyboard focus: the theme's gold.
  inline static const QRgb CouleurCadreFocus = Theme::Or.rgba();

  explicit BoutonImage(QWidget* parent = nullptr, Genre genre = Genre::Poussoir);

  void definirImages(const QString& normale, const QString& survol = {}, const QString& enfoncee = {});
  Genre genre() const { return genre_; }

  // Toggle kind: whether the button is pressed (checked) now.
  bool estEnfonce() const { return isChecked(); }
  // Releases a toggle button without running its handler again.
  void relacher();
  // Whether the pointer is over the button (the hover picture shows).
  bool survole() const { return survol_; }
  // Keeps the hover picture shown without the pointer (the current tab, the current list kind).
  void montrerSurbrillance(bool oui);
  bool enSurbrillance() const { return surbrillance_; }
  // Back to the normal picture (a window hidden under the pointer gets no leave event).
  void reprendreImageNormale();

  const QString& tag() const { return tag_; }
  void definirTag(const QString& tag) { tag_ = tag; }

  QSize sizeHint() const override;

 signals:
  void entre();
  void sorti();

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void focusInEvent(QFocusEvent*) override;
  void focusOutEvent(QFocusEvent*) override;

 private:
  void dessinerImage(QPainter& p, const QString& chemin);
  Genre genre_;
  QString normale_, survolee_, enfoncee_;
  QString tag_;
  bool survol_ = false;
  bool surbrillance_ = false;
};

// Chains the controls' Tab order in the order given (hidden and disabled ones are passed over when
// Tab moves).
void enchainerTabulation(const QList<QWidget*>& controles);

// Whether a key asks for the popup a right click opens: the Menu key, or Shift+F10.
bool toucheMenuContextuel(const QKeyEvent* e);
// Whether a key is Enter, of the main keys or of the keypad (which always comes with the keypad
// modifier), with no other modifier.
bool toucheEntree(const QKeyEvent* e);

}  // namespace kinorell
