#pragma once
// Pictures of windows for a look by eye: PNG files in the folder KINORELL_CAPTURES names; nothing
// is grabbed or saved when it is not set. Header only (the tests that use it link the widgets).

#include <QDir>
#include <QImage>
#include <QWidget>

namespace kinorell::test {

// The folder for pictures (made when missing), or empty when no picture is asked for.
inline QString dossierCaptures() {
  const QString d = qEnvironmentVariable("KINORELL_CAPTURES");
  if (!d.isEmpty()) QDir().mkpath(d);
  return d;
}

// Saves `image` as <nom>.png in that folder; true when saved or when no picture is asked for.
inline bool capturer(const QImage& image, const QString& nom) {
  const QString d = dossierCaptures();
  return d.isEmpty() || image.save(d + QLatin1Char('/') + nom + QStringLiteral(".png"));
}

inline bool capturer(QWidget* w, const QString& nom) {
  return dossierCaptures().isEmpty() || capturer(w->grab().toImage(), nom);
}

}  // namespace kinorell::test
