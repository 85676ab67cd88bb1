#pragma once
// Zip archives for tests, built with libzip: ordinary members, and on purpose the hostile ones
// (a name with "..", an absolute name, a symbolic link).

#include <QByteArray>
#include <QList>
#include <QString>

namespace kinorell::test {

struct MembreZip {
  QString nom;
  QByteArray contenu;
  bool lien = false;  // a symbolic link whose target is `contenu`
};

// Writes the archive, members stored uncompressed; false when it cannot.
bool creerZip(const QString& chemin, const QList<MembreZip>& membres);
QByteArray octetsZip(const QList<MembreZip>& membres);

}  // namespace kinorell::test
