#pragma once
// Zip archives of the web sources, extracted with libzip.
//
// An archive is checked whole before anything is written: a member whose name is absolute,
// holds a ".." part or is a link refuses the archive, and so do more than kMembresMaximum
// members or a total inflated size, as the central directory gives it, above tailleAutorisee().
// Sizes in headers can lie: the same limits hold while inflating (a member may not outgrow its
// announced size, the total may not outgrow the limit); a refused or failed extraction removes
// every file and folder it wrote. Stored folders are kept and files of the
// same name replaced without a question. Callers extract into a temporary folder of their own
// and then move only the files they expect, so nothing of an archive lands elsewhere.

#include <QString>
#include <QStringList>

namespace kinorell::VBUnzBas {

// Result codes (0: success).
enum Code {
  Reussite = 0,
  ArchiveIllisible = 1,  // missing file, not a zip, damaged directory
  MembreRefuse = 2,      // absolute name, "..", or a link
  ErreurLecture = 3,     // a member could not be read (damaged data, wrong password)
  ErreurEcriture = 4,    // a file or folder could not be written
  SansMotDePasse = 5,    // an encrypted member and no password given
  TropVolumineuse = 6,   // too many members, or inflates beyond the limit
};

// The limits of an archive: at most 200 members, and an inflated total of at most 50 MB or 100
// times the archive's own size, whichever is smaller.
constexpr int kMembresMaximum = 200;
constexpr qint64 kTailleMaximum = 50ll * 1024 * 1024;
constexpr qint64 kRapportMaximum = 100;
qint64 tailleAutorisee(qint64 octetsArchive);

struct Resultat {
  int code = Reussite;
  QString message;       // French, for the user; empty on success
  QStringList fichiers;  // the files written, relative to the target folder
};

// Whether a member name may be extracted: relative, no ".." part, no drive letter.
bool nomMembreSur(const QString& nom);

// Extracts every member of `archive` into `dossier` (created when missing). Encrypted members ask
// for the password once per archive ("Please Enter The Password!"); after a first empty answer no
// later extraction of the run asks again.
Resultat extraire(const QString& archive, const QString& dossier);

// Starts the run anew: the password question may be asked again (tests).
void reinitialiser();

}  // namespace kinorell::VBUnzBas
