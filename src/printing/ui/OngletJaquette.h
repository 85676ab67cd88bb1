#pragma once
// The jacket tab of the print window: the on-screen jackets, labels, booklets and pouches that
// are printed. The print window holds its frame (Frames[1]) and calls it at the moments below;
// the module that draws the jackets installs its factory with Impression::definirOngletJaquette.

#include <QWidget>

namespace kinorell {

class OngletJaquette : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  ~OngletJaquette() override = default;

  // The window became active: the jacket style applied, the previews refilled from the film
  // shown in the main window, the cassette label picture fitted, the label lines' font.
  virtual void activer() {}
  // The jacket tab is opened: the previews laid out for the product of Settings/ChoixPaper.
  virtual void preparer() {}
  // Any change of tab: the cassette label's text entry panel is hidden.
  virtual void cacherSaisie() {}
  // Opened from the main window's button bar: the jacket pictures start empty.
  virtual void viderPhotos() {}
};

}  // namespace kinorell
