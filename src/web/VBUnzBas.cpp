/*
 * Extracts zip archives through libzip functions bound at their first use. extraire() opens the
 * archive once only to count its members, then again with libzip's consistency checks, and reads
 * the whole central directory to refuse unsafe names, links and oversized totals. Only after that
 * does it ask for a password, if any member is encrypted, and write each member. Every folder and
 * new file it creates is recorded, so that any later failure removes them again in reverse order.
 * The password refusal flag is shared by every extraction of the run until reinitialiser() clears
 * it.
 */
#include "web/VBUnzBas.h"

#include "shell/Bibliotheque.h"
#include "shell/Dialogues.h"
#include "shell/FichierEntier.h"
#include "shell/General.h"

#include <QDir>
#include <QFileInfo>
#include <zip.h>

namespace kinorell::VBUnzBas {

namespace {

// Set when the user leaves the password question empty or cancels it; while set, encrypted
// archives fail at once without asking.
bool IgnorerMotDePasse = false;

// libzip, loaded at the first extraction rather than at every start.
struct BibliothequeZip {
  // Each member has the exact type of the libzip function of the same name, so calls through the
  // table are type-checked as direct calls would be.
  decltype(&::zip_open) open;
  decltype(&::zip_discard) discard;
  decltype(&::zip_get_num_entries) get_num_entries;
  decltype(&::zip_stat_init) stat_init;
  decltype(&::zip_stat_index) stat_index;
  decltype(&::zip_file_get_external_attributes) file_get_external_attributes;
  decltype(&::zip_set_default_password) set_default_password;
  decltype(&::zip_fopen_index) fopen_index;
  decltype(&::zip_fread) fread;
  decltype(&::zip_fclose) fclose;
};
// nullptr when it cannot be loaded.
const BibliothequeZip* libzip() {
  return Bibliotheque::fonctions<BibliothequeZip>(QStringLiteral("zip"), 4, [](Bibliotheque& l, BibliothequeZip& z) {
    l.lier(z.open, "zip_open");
    l.lier(z.discard, "zip_discard");
    l.lier(z.get_num_entries, "zip_get_num_entries");
    l.lier(z.stat_init, "zip_stat_init");
    l.lier(z.stat_index, "zip_stat_index");
    l.lier(z.file_get_external_attributes, "zip_file_get_external_attributes");
    l.lier(z.set_default_password, "zip_set_default_password");
    l.lier(z.fopen_index, "zip_fopen_index");
    l.lier(z.fread, "zip_fread");
    l.lier(z.fclose, "zip_fclose");
  });
}

// For other systems the external attributes are not a Unix mode, so estLien() treats such members
// as plain entries.
constexpr zip_uint8_t kUnix = 3;  // "made by" system whose external attributes carry a file mode

bool estLien(zip_t* z, zip_uint64_t i) {
  zip_uint8_t systeme = 0;
  zip_uint32_t attributs = 0;
  if (libzip()->file_get_external_attributes(z, i, 0, &systeme, &attributs) != 0) return false;
  if (systeme != kUnix) return false;
  // The upper 16 bits hold the Unix mode; 0170000 masks the file type and 0120000 is a symbolic
  // link. For example, attributes 0xA1FF0000 give mode 0120777, a link.
  const zip_uint32_t mode = attributs >> 16;
  return (mode & 0170000) == 0120000;
}

// A failure carries no file names, since nothing is listed before the whole extraction ends.
Resultat echec(int code, const QString& message) {
  Resultat r;
  r.code = code;
  r.message = message;
  return r;
}

// "50 Mo", "30 Ko" (rounded up).
QString taille(qint64 octets) {
  // Sizes round up. 50 * 1024 * 1024 bytes gives "50 Mo", and 1500 bytes gives (1500 + 1023) /
  // 1024 = "2 Ko".
  if (octets >= 1024 * 1024) return QStringLiteral("%1 Mo").arg((octets + 1024 * 1024 - 1) / (1024 * 1024));
  return QStringLiteral("%1 Ko").arg((octets + 1023) / 1024);
}

// Owns the open handle, so every return from extraire() discards it, including the early ones.
struct Archive {
  zip_t* z = nullptr;
  ~Archive() {
    if (z) libzip()->discard(z);
  }
};

}  // namespace

// A negative size counts as 0. A 200 KB archive (204800 bytes) allows 20480000 bytes; a 1 MB
// archive would allow 104857600, which is capped at 52428800.
qint64 tailleAutorisee(qint64 octetsArchive) { return qMin(kTailleMaximum, kRapportMaximum * qMax<qint64>(0, octetsArchive)); }

bool nomMembreSur(const QString& nom) {
  if (nom.isEmpty()) return false;
  // Backslashes become slashes first, so "..\x" or "\dir" are caught by the same tests as their
  // slash forms.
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
  const QString nomArchive = QFileInfo(archive).fileName();
  if (!libzip())
    return echec(ArchiveIllisible, QStringLiteral("L'archive « %1 » ne peut pas être lue : la bibliothèque libzip est "
                                                  "introuvable.")
                                       .arg(nomArchive));
  // The members are counted before the slower consistency check of each one.
  a.z = libzip()->open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &erreur);
  // The limit is checked on the unchecked open, so an archive with too many members is refused
  // before the costlier open at 198.
  if (a.z && libzip()->get_num_entries(a.z, 0) > kMembresMaximum)
    return echec(TropVolumineuse, QStringLiteral("L'archive « %1 » contient trop de fichiers (%2, au plus %3) : elle est refusée.")
                                      .arg(nomArchive).arg(libzip()->get_num_entries(a.z, 0)).arg(kMembresMaximum));
  if (a.z) libzip()->discard(a.z);
  a.z = libzip()->open(QFile::encodeName(archive).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &erreur);
  if (!a.z) return echec(ArchiveIllisible, QStringLiteral("L'archive « %1 » ne peut pas être lue.").arg(nomArchive));

  // The ratio limit is based on the archive file's size on disk.
  const qint64 limite = tailleAutorisee(QFileInfo(archive).size());
  const auto tropGrande = [&] {
    return echec(TropVolumineuse, QStringLiteral("L'archive « %1 » se décompresse en plus de %2 : elle est refusée.")
                                      .arg(nomArchive, taille(limite)));
  };

  // The whole directory is checked before anything is written.
  const zip_int64_t n = libzip()->get_num_entries(a.z, 0);
  QStringList noms;
  QList<zip_uint64_t> tailles;
  zip_uint64_t total = 0;
  bool chiffree = false;
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    libzip()->stat_init(&st);
    if (libzip()->stat_index(a.z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
      return echec(ArchiveIllisible, QStringLiteral("L'archive « %1 » est endommagée.").arg(nomArchive));
    const QString nom = QString::fromUtf8(st.name);
    if (!nomMembreSur(nom) || estLien(a.z, zip_uint64_t(i)))
      return echec(MembreRefuse, QStringLiteral("L'archive « %1 » contient un fichier refusé : « %2 ».").arg(nomArchive, nom));
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) chiffree = true;
    // A member without a size in the directory may take what the limit leaves.
    zip_uint64_t annoncee = zip_uint64_t(limite);
    if (st.valid & ZIP_STAT_SIZE) {
      annoncee = st.size;
      // The member's own size is tested first; otherwise it is added to the total. With a limit of
      // 1000, sizes 600 then 500 give a total of 1100 and refuse the archive.
      if (annoncee > zip_uint64_t(limite) || (total += annoncee) > zip_uint64_t(limite)) return tropGrande();
    }
    noms << nom;
    tailles << annoncee;
  }

  // The question is asked only when at least one member is encrypted, and once for the whole
  // archive.
  if (chiffree) {
    if (IgnorerMotDePasse) return echec(SansMotDePasse, QStringLiteral("L'archive est protégée par un mot de passe."));
    const std::optional<QString> mdp =
        Dialogues::courant().saisie(QStringLiteral("Please Enter The Password!"), General::TitreProgramme, QString());
    if (!mdp || mdp->isEmpty()) {
      IgnorerMotDePasse = true;
      return echec(SansMotDePasse, QStringLiteral("L'archive est protégée par un mot de passe."));
    }
    // The default password applies to every member opened later with fopen_index.
    libzip()->set_default_password(a.z, mdp->toLocal8Bit().constData());
  }

  // What this extraction created, removed again when it does not end well.
  QStringList crees;  // files and folders, in their order of creation
  // Walks up from the cleaned path, prepending each missing folder so the outermost comes first;
  // it stops at a root, whose parent is itself. The folders are recorded only after mkpath
  // succeeded.
  const auto creerDossier = [&](const QString& chemin) {
    QStringList manquants;
    for (QString d = QDir::cleanPath(chemin); !QFileInfo::exists(d); d = QFileInfo(d).absolutePath()) {
      manquants.prepend(d);
      if (QFileInfo(d).absolutePath() == d) break;
    }
    if (!QDir().mkpath(chemin)) return false;
    crees << manquants;
    return true;
  };
  // Removes in reverse order of creation, so files go before their folders and inner folders
  // before outer ones; QDir::rmdir leaves a folder that is not empty.
  const auto defaire = [&](Resultat r) {
    for (auto it = crees.crbegin(); it != crees.crend(); ++it) {
      if (QFileInfo(*it).isDir())
        QDir().rmdir(*it);
      else
        QFile::remove(*it);
    }
    return r;
  };

  const QDir cible(dossier);
  // When the target folder already exists, nothing is recorded, so an undo never removes it.
  if (!creerDossier(dossier)) return echec(ErreurEcriture, QStringLiteral("Le dossier « %1 » ne peut pas être créé.").arg(dossier));
  Resultat r;
  zip_uint64_t inflates = 0;
  for (zip_int64_t i = 0; i < n; ++i) {
    const QString nom = QString(noms[int(i)]).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString chemin = cible.filePath(nom);
    // A name ending in "/" is a folder entry: it is created and written as no file.
    if (nom.endsWith(QLatin1Char('/'))) {
      if (!creerDossier(chemin))
        return defaire(echec(ErreurEcriture, QStringLiteral("Le dossier « %1 » ne peut pas être créé.").arg(nom)));
      continue;
    }
    if (!creerDossier(QFileInfo(chemin).absolutePath()))
      return defaire(echec(ErreurEcriture, QStringLiteral("Le dossier de « %1 » ne peut pas être créé.").arg(nom)));
    zip_file_t* f = libzip()->fopen_index(a.z, zip_uint64_t(i), 0);
    if (!f) return defaire(echec(ErreurLecture, QStringLiteral("Le fichier « %1 » de l'archive ne peut pas être lu.").arg(nom)));
    FichierEntier sortie(chemin);
    bool ok = sortie.ouvrir();
    // Members are inflated in 64 KiB chunks.
    char tampon[65536];
    zip_int64_t lus = 0;
    zip_uint64_t membre = 0;
    bool depasse = false;
    // The loop ends on a failed write, at the end of the member (0), or on a read error (negative,
    // tested at 302).
    while (ok && (lus = libzip()->fread(f, tampon, sizeof tampon)) > 0) {
      membre += zip_uint64_t(lus);
      inflates += zip_uint64_t(lus);
      // Sizes in headers can lie: what is inflated is counted as it comes.
      if (membre > tailles[int(i)] || inflates > zip_uint64_t(limite)) {
        depasse = true;
        break;
      }
      ok = sortie.ecrire(QByteArrayView(tampon, lus));
    }
    // Closed before any return, whether the member ended, failed or went over.
    libzip()->fclose(f);
    if (depasse) {
      sortie.abandonner();
      return defaire(tropGrande());
    }
    if (lus < 0) return defaire(echec(ErreurLecture, QStringLiteral("Le fichier « %1 » de l'archive ne peut pas être lu.").arg(nom)));
    // A path that already exists here is not added to crees, so an undo never removes a file that
    // this extraction only replaced.
    const bool existait = QFileInfo::exists(chemin);
    if (!ok || !sortie.valider())
      return defaire(echec(ErreurEcriture, QStringLiteral("Le fichier « %1 » ne peut pas être écrit : %2").arg(nom, sortie.raison())));
    if (!existait) crees << chemin;
    r.fichiers << nom;
  }
  // Code stays Reussite and the message stays empty; fichiers lists the names with slashes.
  return r;
}

// Clears the flag set at 237, so the next encrypted archive asks for its password again.
void reinitialiser() { IgnorerMotDePasse = false; }

}  // namespace kinorell::VBUnzBas
