#include "shell/FichierEntier.h"

#include "catalogue/Connexion.h"
#include "shell/Dossiers.h"
#include "shell/Reglages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QWaitCondition>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kinorell {

namespace {

// The partial files being written by this process. A second writer of the same file waits for the
// first to finish (the image tool writes temp.bmp from a worker): both never share the partial
// file, and the last one to finish stays in place.
QMutex verrou;
QWaitCondition libere;
QSet<QString> enCours;

void reserver(const QString& partiel) {
  QMutexLocker l(&verrou);
  while (enCours.contains(partiel)) libere.wait(&verrou);
  enCours.insert(partiel);
}

void liberer(const QString& partiel) {
  QMutexLocker l(&verrou);
  enCours.remove(partiel);
  libere.wakeAll();
}

// The remembered list is read, changed and written under this lock, by writers of any thread and
// by the clean-up.
QMutex verrouListe;

// A name the list may hold: only a partial file's, given whole.
bool nomRetenable(const QString& partiel) {
  return QDir::isAbsolutePath(partiel) && partiel.endsWith(FichierEntier::partiel(QString()));
}

// A file system that cannot force its data to the disk (some network and user-space ones) says so
// with these codes: the bytes were written all the same, as every checked write showed.
bool syncSansObjet(int code) { return code == EINVAL || code == ENOTSUP || code == EOPNOTSUPP; }

}  // namespace

QString FichierEntier::partiel(const QString& chemin) { return chemin + QStringLiteral(".partiel"); }

// A link is written through, never replaced by a file of its own.
QString FichierEntier::cible(const QString& chemin) {
  QFileInfo f(chemin);
  for (int i = 0; i < 40 && f.isSymLink(); ++i) f.setFile(f.symLinkTarget());
  return f.filePath();
}

FichierEntier::FichierEntier(const QString& chemin, Disque disque) : chemin_(chemin), disque_(disque) {}

FichierEntier::~FichierEntier() { abandonner(); }

// Gives up what was begun, follows a link and takes the partial file's name for this writer,
// remembered when the start would not find it on its own.
void FichierEntier::commencer() {
  abandonner();
  code_ = 0;
  chemin_ = cible(chemin_);
  reserver(partiel(chemin_));
  reserve_ = true;
  retenir();
}

// Remembers the partial file's name, on the disk, before the file is created. The write goes on
// when the settings cannot be written: the file matters more than its clean-up.
void FichierEntier::retenir() {
  const QString p = partiel(chemin_);
  if (!nomRetenable(p) || Dossiers::partielsRetiresAuDemarrage(QFileInfo(p).path())) return;
  QMutexLocker l(&verrouListe);
  QStringList retenus = Reglages::liste(Reglage::PartielsEnCours);
  if (!retenus.contains(p)) Reglages::ecrireListe(Reglage::PartielsEnCours, retenus << p);
  retenu_ = true;
}

// Forgets the name once the partial file is gone (put in place or removed).
void FichierEntier::oublier() {
  if (!retenu_) return;
  retenu_ = false;
  QMutexLocker l(&verrouListe);
  QStringList retenus = Reglages::liste(Reglage::PartielsEnCours);
  if (retenus.removeAll(partiel(chemin_))) Reglages::ecrireListe(Reglage::PartielsEnCours, retenus);
}

bool FichierEntier::ouvrir() {
  commencer();
  const QByteArray nom = QFile::encodeName(partiel(chemin_));
  fd_ = ::open(nom.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    echec(errno);
    abandonner();
    return false;
  }
  cree_ = true;
  garderDroits(partiel(chemin_), chemin_);
  QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  return true;
}

QString FichierEntier::ouvrirPourBibliotheque() {
  commencer();
  const QString p = partiel(chemin_);
  ::unlink(QFile::encodeName(p).constData());
  cree_ = true;
  parBibliotheque_ = true;
  return p;
}

void FichierEntier::echec(int code) {
  if (!code_) code_ = code ? code : EIO;
}

qint64 FichierEntier::writeData(const char* data, qint64 taille) {
  if (fd_ < 0 || code_) return -1;
  qint64 ecrits = 0;
  while (ecrits < taille) {
    const ssize_t n = ::write(fd_, data + ecrits, size_t(taille - ecrits));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that makes no progress is a full disk.
      echec(n < 0 ? errno : ENOSPC);
      return -1;
    }
    ecrits += n;
  }
  return ecrits;
}

bool FichierEntier::ecrire(QByteArrayView octets) {
  if (fd_ < 0 || code_) return false;
  return octets.isEmpty() || write(octets.data(), octets.size()) == octets.size();
}

bool FichierEntier::valider() {
  if (parBibliotheque_ && fd_ < 0 && !code_) {
    // What the library wrote is forced to the disk and put in place as any partial file.
    fd_ = ::open(QFile::encodeName(partiel(chemin_)).constData(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0)
      echec(errno);
    else
      garderDroits(partiel(chemin_), chemin_);
  }
  if (fd_ < 0 || code_) {
    if (fd_ < 0 && !code_) echec(EBADF);
    abandonner();
    return false;
  }
  if (disque_ == Disque::Forcer && ::fsync(fd_) != 0 && !syncSansObjet(errno)) echec(errno);
  // close() reports what the file system could only tell at the end (a network disk).
  if (::close(fd_) != 0) echec(errno);
  fd_ = -1;
  QIODevice::close();
  const QString p = partiel(chemin_);
  if (!code_ && std::rename(QFile::encodeName(p).constData(), QFile::encodeName(chemin_).constData()) != 0) echec(errno);
  if (code_) {
    abandonner();
    return false;
  }
  if (disque_ == Disque::Forcer) {
    // The rename itself reaches the disk with its folder.
    const int dossier = ::open(QFile::encodeName(QFileInfo(chemin_).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (dossier >= 0) {
      ::fsync(dossier);
      ::close(dossier);
    }
  }
  cree_ = false;
  parBibliotheque_ = false;
  oublier();
  liberer(p);
  reserve_ = false;
  return true;
}

void FichierEntier::abandonner() {
  const QString p = partiel(chemin_);
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (cree_) {
    ::unlink(QFile::encodeName(p).constData());
    cree_ = false;
  }
  parBibliotheque_ = false;
  if (isOpen()) QIODevice::close();
  oublier();
  if (reserve_) {
    liberer(p);
    reserve_ = false;
  }
}

void FichierEntier::retirerReste(const QString& partiel) {
  QMutexLocker l(&verrou);
  if (!enCours.contains(partiel)) ::unlink(QFile::encodeName(partiel).constData());
}

void FichierEntier::retirerRestesRetenus() {
  QMutexLocker l(&verrouListe);
  const QStringList retenus = Reglages::liste(Reglage::PartielsEnCours);
  QStringList gardes;
  for (const QString& p : retenus) {
    // A name that is not a partial file's (a hand-edited setting) is forgotten, its file untouched.
    if (!nomRetenable(p) || gardes.contains(p)) continue;
    const QByteArray nom = QFile::encodeName(p);
    struct stat s {};
    if (::lstat(nom.constData(), &s) == 0 && S_ISREG(s.st_mode)) retirerReste(p);
    if (::lstat(nom.constData(), &s) == 0) {
      // Still there: being written by this run, or not removable now (a disk mounted read-only).
      if (S_ISREG(s.st_mode)) gardes << p;
    } else if (!QFileInfo(QFileInfo(p).path()).isDir()) {
      gardes << p;
    }
  }
  if (gardes != retenus) Reglages::ecrireListe(Reglage::PartielsEnCours, gardes);
}

QString FichierEntier::raison() const { return raisonSysteme(code_ ? code_ : EIO, Operation::Ecriture); }

QString ecrireFichierEntier(const QString& chemin, QByteArrayView octets) {
  FichierEntier f(chemin);
  if (f.ouvrir() && f.ecrire(octets) && f.valider()) return {};
  return f.raison();
}

}  // namespace kinorell
