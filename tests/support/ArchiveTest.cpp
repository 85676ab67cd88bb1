#include "ArchiveTest.h"

#include <QFile>
#include <QTemporaryDir>
#include <zip.h>

namespace kinorell::test {

bool creerZip(const QString& chemin, const QList<MembreZip>& membres) {
  QFile::remove(chemin);
  int erreur = 0;
  zip_t* z = zip_open(QFile::encodeName(chemin).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
  if (!z) return false;
  for (const MembreZip& m : membres) {
    // libzip copies nothing until it closes: the buffer is handed over with its own copy.
    void* copie = malloc(size_t(qMax<qsizetype>(1, m.contenu.size())));
    memcpy(copie, m.contenu.constData(), size_t(m.contenu.size()));
    zip_source_t* src = zip_source_buffer(z, copie, zip_uint64_t(m.contenu.size()), 1);
    const QByteArray nom = m.nom.toUtf8();
    // Names are written as given (libzip would refuse none of them).
    const zip_int64_t i = zip_file_add(z, nom.constData(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (i < 0) {
      zip_source_free(src);
      zip_discard(z);
      return false;
    }
    // Stored, not compressed: the archive's size follows from its members (tests need exact sizes).
    zip_set_file_compression(z, zip_uint64_t(i), m.comprime ? ZIP_CM_DEFLATE : ZIP_CM_STORE, m.comprime ? 9 : 0);
    if (m.lien) zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, (0120777u) << 16);
  }
  return zip_close(z) == 0;
}

QByteArray octetsZip(const QList<MembreZip>& membres) {
  QTemporaryDir d;
  const QString chemin = d.filePath(QStringLiteral("a.zip"));
  if (!creerZip(chemin, membres)) return {};
  QFile f(chemin);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

QByteArray tailleMentie(QByteArray zip, quint32 taille) {
  const auto poser = [&](qsizetype position) {
    for (int k = 0; k < 4; ++k) zip[position + k] = char((taille >> (8 * k)) & 0xFF);
  };
  poser(zip.lastIndexOf("PK\x03\x04") + 22);
  poser(zip.lastIndexOf("PK\x01\x02") + 24);
  return zip;
}

}  // namespace kinorell::test
