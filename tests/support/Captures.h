#pragma once
// Pictures of windows: PNG files kept in the folder KINORELL_CAPTURES names, for a look by eye;
// without it they go to a temporary folder removed at the end of the run, and the tests still
// check what they can of them (a picture was taken, at the window's size). Header only (the tests
// that use it link the widgets).

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

namespace kinorell::test {

// The folder for pictures: the one KINORELL_CAPTURES names (made when missing), else a temporary
// folder for this run.
inline QString dossierCaptures() {
  const QString d = qEnvironmentVariable("KINORELL_CAPTURES");
  if (!d.isEmpty()) {
    QDir().mkpath(d);
    return d;
  }
  static QTemporaryDir temporaire;
  return temporaire.path();
}

// Saves `image` as <nom>.png in that folder; false when the picture is empty or not saved.
inline bool capturer(const QImage& image, const QString& nom) {
  return !image.isNull() && image.save(dossierCaptures() + QLatin1Char('/') + nom + QStringLiteral(".png"));
}

// The same for a window's picture, also false when the picture is not the window's size.
inline bool capturer(QWidget* w, const QString& nom) {
  const QImage image = w->grab().toImage();
  return image.deviceIndependentSize().toSize() == w->size() && capturer(image, nom);
}

}  // namespace kinorell::test
