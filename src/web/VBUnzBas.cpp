#include "web/VBUnzBas.h"

#include "shell/Dialogues.h"
#include "shell/General.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <zip.h>

namespace kinorell::VBUnzBas {

namespace {

bool IgnorerMotDePasse = false;

constexpr zip_uint8_t kUnix = 3;  // "made by" system whose external attributes carry a file mode

bool estLien(zip_t* z, zip_uint64_t i) {
  zip_uint8_t systeme = 0;
  zip_uint32_t attributs = 0;
  if (zip_file_get_external_attributes(z, i, 0, &systeme, &attributs) != 0) return false;
  if (systeme != kUnix) return false;
  const zip_uint32_t mode = attributs >> 16;
  return (mode & 0170000) == 0120000;
}

Resultat echec(int code, const QString& message) {
  Resultat r;
  r.code = code;
  r.message = message;
  return r;
}

struct Archive {
  zip_t* z = nullptr;
  ~Archive() {
    if (z) zip_discard(z);
  }
};

}  // namespace

bool nomMembreSur(const QString& nom) {
  if (nom.isEmpty()) return false;
  const QString n = QString(nom).replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (n.startsWith(QLatin1Char('/'))) return false;
  if (n.size() >= 2 && n[1] == QLatin1Char(':')) return false;  // "C:..."
  for (const QString& partie : n.split(QLatin1Char('/')))
    if (partie == QLatin1String("..")) return false;
  for (const QChar c : n)
    if (c.unicode() < 0x20) return false;
  return true;
}

Resultat extraire(const QString& archive, const QString& dossier) {
  Archive a;
  int erreur = 0;
  a.z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &erreur);
  if (!a.z) return echec(ArchiveIllisible, QStringLiteral("L'archive « %1 » ne peut pas être lue.").arg(QFileInfo(archive).fileName()));

  // The whole directory is checked before anything is written.
  const zip_int64_t n = zip_get_num_entries(a.z, 0);
  QStringList noms;
  bool chiffree = false;
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(a.z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
      return echec(ArchiveIllisible, QStringLiteral("L'archive « %1 » est endommagée.").arg(QFileInfo(archive).fileName()));
    const QString nom = QString::fromUtf8(st.name);
    if (!nomMembreSur(nom) || estLien(a.z, zip_uint64_t(i)))
      return echec(MembreRefuse, QStringLiteral("L'archive « %1 » contient un fichier refusé : « %2 ».")
                                     .arg(QFileInfo(archive).fileName(), nom));
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) chiffree = true;
    noms << nom;
  }

  if (chiffree) {
    if (IgnorerMotDePasse) return echec(SansMotDePasse, QStringLiteral("L'archive est protégée par un mot de passe."));
    const std::optional<QString> mdp =
        Dialogues::courant().saisie(QStringLiteral("Please Enter The Password!"), General::TitreProgramme, QString());
    if (!mdp || mdp->isEmpty()) {
      IgnorerMotDePasse = true;
      return echec(SansMotDePasse, QStringLiteral("L'archive est protégée par un mot de passe."));
    }
    zip_set_default_password(a.z, mdp->toLocal8Bit().constData());
  }

  const QDir cible(dossier);
  if (!QDir().mkpath(dossier)) return echec(ErreurEcriture, QStringLiteral("Le dossier « %1 » ne peut pas être créé.").arg(dossier));
  Resultat r;
  for (zip_int64_t i = 0; i < n; ++i) {
    const QString nom = QString(noms[int(i)]).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString chemin = cible.filePath(nom);
    if (nom.endsWith(QLatin1Char('/'))) {
      if (!QDir().mkpath(chemin)) return echec(ErreurEcriture, QStringLiteral("Le dossier « %1 » ne peut pas être créé.").arg(nom));
      continue;
    }
    if (!QDir().mkpath(QFileInfo(chemin).absolutePath()))
      return echec(ErreurEcriture, QStringLiteral("Le dossier de « %1 » ne peut pas être créé.").arg(nom));
    zip_file_t* f = zip_fopen_index(a.z, zip_uint64_t(i), 0);
    if (!f) return echec(ErreurLecture, QStringLiteral("Le fichier « %1 » de l'archive ne peut pas être lu.").arg(nom));
    QSaveFile sortie(chemin);
    sortie.setDirectWriteFallback(true);
    bool ok = sortie.open(QIODevice::WriteOnly);
    char tampon[65536];
    zip_int64_t lus = 0;
    while (ok && (lus = zip_fread(f, tampon, sizeof tampon)) > 0) ok = sortie.write(tampon, lus) == lus;
    zip_fclose(f);
    if (lus < 0) return echec(ErreurLecture, QStringLiteral("Le fichier « %1 » de l'archive ne peut pas être lu.").arg(nom));
    if (!ok || !sortie.commit())
      return echec(ErreurEcriture, QStringLiteral("Le fichier « %1 » ne peut pas être écrit.").arg(nom));
    r.fichiers << nom;
  }
  return r;
}

void DecompresserFichier(const QString& archive, const QString& dossier) {
  const Resultat r = extraire(archive, dossier);
  if (r.code != Reussite) General::ErreurUnzip = r.code;
}

void reinitialiser() { IgnorerMotDePasse = false; }

}  // namespace kinorell::VBUnzBas
