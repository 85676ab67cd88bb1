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
  bool comprime = false;  // deflated rather than stored
};

// Writes the archive, members stored uncompressed unless `comprime`; false when it cannot.
bool creerZip(const QString& chemin, const QList<MembreZip>& membres);
QByteArray octetsZip(const QList<MembreZip>& membres);
// The archive with the uncompressed size of its last member (local and central headers) replaced
// by `taille`: a member that lies about what it inflates to.
QByteArray tailleMentie(QByteArray zip, quint32 taille);

}  // namespace kinorell::test
