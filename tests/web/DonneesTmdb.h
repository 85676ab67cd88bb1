#pragma once
// The TMDb tests' fixtures (answers in the service's shape, in tests/data/web/tmdb), the key they
// set and the poster path of their first film.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace kinorell::test {

inline const QString kCleTmdb = QStringLiteral("0123456789abcdef0123456789abcdef");
inline const QByteArray kAffiche655 = "/kXpT3pQ5Ryvv8Nrl0aK4s7yIq0n.jpg";

inline QByteArray donneeTmdb(const char* nom) {
  QFile f(QStringLiteral(KINORELL_DONNEES_TMDB "/") + QLatin1String(nom));
  if (!f.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", nom);
  return f.readAll();
}

}  // namespace kinorell::test
