#pragma once
// The time of a long action in a window: the hourglass, and the controls taking no input.

#include <QApplication>
#include <QWidget>

namespace kinorell {

// The hourglass for the life of the object.
struct Sablier {
  Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Sablier() { QApplication::restoreOverrideCursor(); }
  Sablier(const Sablier&) = delete;
  Sablier& operator=(const Sablier&) = delete;
};

// A widget and its children taking no input for the life of the object (a transfer runs).
struct Desactivation {
  QWidget* w;
  explicit Desactivation(QWidget* fenetre) : w(fenetre) { w->setEnabled(false); }
  ~Desactivation() { w->setEnabled(true); }
  Desactivation(const Desactivation&) = delete;
  Desactivation& operator=(const Desactivation&) = delete;
};

}  // namespace kinorell
