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

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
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

// A file system that cannot force its data to the disk (some network and user-space ones) says so
// with these codes: the bytes were written all the same, as every checked write showed.
bool syncSansObjet(int code) { return code == EINVAL || code == ENOTSUP || code == EOPNOTSUPP; }

QByteArray nomSysteme(const QString& chemin) { return QFile::encodeName(chemin); }

// Makes the partial file anew, without following a link: whatever stands at its name (a link, a
// file this writer did not make) is removed first, never written through.
int creerPartiel(const QByteArray& nom) {
  for (int essai = 0; essai < 3; ++essai) {
    const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
    if (::unlink(nom.constData()) != 0 && errno != ENOENT) return -1;
  }
  errno = EEXIST;
  return -1;
}

// The list of the files a run writes that a stopped run would leave behind, kept for each data
// folder in a file of its own there. Each name is added before its file is made, as a record "+"
// and the name, ended by a NUL (which no name holds), appended in one write; once the file is in
// place or gone, the record's "+" becomes "-" where it stands, which a full disk never refuses (a
// "-" record also takes back the name's earlier ones). So a file costs two small writes, and a
// record cut short is never read as a name. The start keeps what still stands and writes the list
// anew, as does a run whose list has grown long. Every reading and change of the list is made
// holding the file's lock, which the threads of a run share through one mutex and other programs
// writing through the same data folder (a tool, a benchmark) take on the file itself.
class ListeRetenue {
 public:
  bool ajouter(const QString& nom) {
    QMutexLocker l(&m_);
    if (ceRun_.contains(nom)) return true;
    const QString liste = cheminListe();
    const Prise prise(*this, liste);
    if (!prise.tenue) return false;
    const qint64 position = ajouterEnregistrement(enregistrement(kAjout, nom));
    if (position < 0) return false;
    ceRun_.insert(nom, {liste, position});
    return true;
  }

  void retirer(const QStringList& noms) {
    QMutexLocker l(&m_);
    for (const QString& nom : noms) {
      const auto it = ceRun_.constFind(nom);
      if (it == ceRun_.cend()) continue;
      const Place place = it.value();
      ceRun_.erase(it);
      const Prise prise(*this, place.liste);
      if (prise.tenue && !barrer(place, nom)) ajouterEnregistrement(enregistrement(kRetrait, nom));
    }
    if (fd_ < 0) return;
    // A list that holds no name any more goes (the data folder shows it only while files are
    // being written); one grown long is written anew.
    const bool aucunDeCeRun = std::none_of(ceRun_.cbegin(), ceRun_.cend(), [&](const Place& p) { return p.liste == chemin_; });
    if (!aucunDeCeRun && taille_ <= kTailleMaximale) return;
    const QString liste = chemin_;
    const Prise prise(*this, liste);
    if (!prise.tenue) return;
    const QStringList restants = lire(liste);
    if (restants.isEmpty() || taille_ > kTailleMaximale) reecrire(liste, restants);
  }

  QStringList noms() {
    QMutexLocker l(&m_);
    QStringList n = lire(cheminListe());
    for (const QString& ancien : anciens())
      if (!n.contains(ancien)) n << ancien;
    return n;
  }

  void nettoyer() {
    QMutexLocker l(&m_);
    const QString liste = cheminListe();
    // Without the lock (a disk mounted read-only), the list is read all the same and left as it is.
    const Prise prise(*this, liste);
    QStringList retenus = lire(liste);
    const QStringList ancienne = Reglages::liste(Reglage::PartielsEnCours);
    for (const QString& ancien : anciens())
      if (!retenus.contains(ancien)) retenus << ancien;
    QStringList gardes;
    for (const QString& nom : std::as_const(retenus)) {
      if (ceRun_.contains(nom)) {
        gardes << nom;
        continue;
      }
      const QByteArray n = nomSysteme(nom);
      struct stat s {};
      if (::lstat(n.constData(), &s) == 0 && S_ISREG(s.st_mode)) FichierEntier::retirerReste(nom);
      if (::lstat(n.constData(), &s) == 0) {
        // Still there: being written by this run, or not removable now (a disk mounted read-only).
        if (S_ISREG(s.st_mode)) gardes << nom;
      } else if (!QFileInfo(QFileInfo(nom).path()).isDir()) {
        gardes << nom;
      }
    }
    if (prise.tenue && reecrire(liste, gardes) && !ancienne.isEmpty())
      Reglages::ecrireListe(Reglage::PartielsEnCours, {});
  }

 private:
  static constexpr char kAjout = '+', kRetrait = '-';
  static constexpr qint64 kTailleMaximale = 1 << 20;

  // Where this run's record of a name stands.
  struct Place {
    QString liste;
    qint64 position = 0;
  };

  // The list `liste` open and locked for the life of the object (`tenue`), made when missing.
  struct Prise {
    ListeRetenue& l;
    const bool tenue;
    Prise(ListeRetenue& liste, const QString& chemin) : l(liste), tenue(liste.prendre(chemin)) {}
    ~Prise() {
      if (tenue) l.lacher();
    }
    Prise(const Prise&) = delete;
    Prise& operator=(const Prise&) = delete;
  };

  // The list of the data folder of the moment (each test has its own).
  static QString cheminListe() { return Dossiers::racine() + QStringLiteral("/Kinorell.ecritures"); }

  // The list written anew, before it takes the list's place.
  static QByteArray nomNouvelle(const QString& liste) { return nomSysteme(liste + QStringLiteral(".nouvelle")); }

  static QByteArray enregistrement(char sorte, const QString& nom) { return sorte + nomSysteme(nom) + '\0'; }

  // The names earlier versions kept in the settings, one list for every data folder: only partial
  // files' names, given whole (the settings can be edited by hand).
  static QStringList anciens() {
    QStringList n;
    for (const QString& p : Reglages::liste(Reglage::PartielsEnCours))
      if (QDir::isAbsolutePath(p) && p.endsWith(FichierEntier::partiel(QString())) && !n.contains(p)) n << p;
    return n;
  }

  // The names `liste` holds, in the order they were first added.
  static QStringList lire(const QString& liste) {
    QFile f(liste);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray octets = f.readAll();
    QStringList noms;
    QSet<QString> presents;
    qsizetype debut = 0;
    for (qsizetype fin; (fin = octets.indexOf('\0', debut)) >= 0; debut = fin + 1) {
      const QByteArrayView r(octets.constData() + debut, fin - debut);
      if (r.size() < 2 || (r[0] != kAjout && r[0] != kRetrait)) continue;
      const QString nom = QFile::decodeName(r.sliced(1).toByteArray());
      if (!QDir::isAbsolutePath(nom)) continue;
      if (r[0] == kAjout) {
        if (!presents.contains(nom)) noms << nom;
        presents.insert(nom);
      } else if (presents.remove(nom)) {
        noms.removeOne(nom);
      }
    }
    return noms;
  }

  // Opens `liste` (made when missing) and takes its lock; true once it is held on the file that
  // bears the name now (another program may have written the list anew, or removed it, while
  // this one waited). A file system without locks leaves the list to this program's mutex.
  bool prendre(const QString& liste) {
    const QByteArray nom = nomSysteme(liste);
    for (int essai = 0; essai < 16; ++essai) {
      // A child process shares its parent's open file, and with it the lock: it opens its own.
      if (fd_ < 0 || liste != chemin_ || pid_ != ::getpid()) {
        fermerListe();
        fd_ = ::open(nom.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ < 0) return false;
        chemin_ = liste;
        pid_ = ::getpid();
      }
      int r;
      do r = ::flock(fd_, LOCK_EX);
      while (r != 0 && errno == EINTR);
      struct stat ouvert {}, nomme {};
      if (::fstat(fd_, &ouvert) == 0 && ::lstat(nom.constData(), &nomme) == 0 && ouvert.st_dev == nomme.st_dev &&
          ouvert.st_ino == nomme.st_ino) {
        taille_ = ouvert.st_size;
        return true;
      }
      fermerListe();
    }
    return false;
  }

  void lacher() {
    if (fd_ >= 0) ::flock(fd_, LOCK_UN);
  }

  // Appends a record to the list held, in one write: a run stopped at any moment leaves whole
  // records. Where it starts, or -1. (Written at the end the file has, not through O_APPEND, with
  // which Linux would also append what barrer() writes in place.)
  qint64 ajouterEnregistrement(const QByteArray& octets) {
    ssize_t n;
    do n = ::pwrite(fd_, octets.constData(), size_t(octets.size()), off_t(taille_));
    while (n < 0 && errno == EINTR);
    if (n == octets.size()) {
      taille_ += n;
      return taille_ - n;
    }
    // A record cut by a full disk is taken back, so that the next one is read whole.
    if (n > 0 && ::ftruncate(fd_, off_t(taille_)) != 0) {
      lacher();
      fermerListe();
    }
    return -1;
  }

  // Turns the record of `nom` at `place`, in the list held, into a "-" one; false when it is not
  // found there whole.
  bool barrer(const Place& place, const QString& nom) {
    const QByteArray attendu = enregistrement(kAjout, nom);
    QByteArray lu(attendu.size(), Qt::Uninitialized);
    if (::pread(fd_, lu.data(), size_t(lu.size()), off_t(place.position)) != lu.size() || lu != attendu) return false;
    return ::pwrite(fd_, &kRetrait, 1, off_t(place.position)) == 1;
  }

  void fermerListe() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  // Writes the list held, `liste`, anew with `noms` alone (none: the file goes, with what a rewrite
  // stopped before its end left), through a copy put in place by one rename; this run's records
  // are found at their new places. The list is then let go. False when it could not be written:
  // it then stays as it was.
  bool reecrire(const QString& liste, const QStringList& noms) {
    const QByteArray nouvelle = nomNouvelle(liste);
    bool ecrite = false;
    if (noms.isEmpty()) {
      ::unlink(nouvelle.constData());
      ecrite = ::unlink(nomSysteme(liste).constData()) == 0 || errno == ENOENT;
    } else {
      QByteArray octets;
      QHash<QString, qint64> places;
      for (const QString& nom : noms) {
        places.insert(nom, octets.size());
        octets += enregistrement(kAjout, nom);
      }
      const int fd = ::open(nouvelle.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (fd >= 0) {
        const bool entiere = ::write(fd, octets.constData(), size_t(octets.size())) == octets.size();
        ecrite = ::close(fd) == 0 && entiere && std::rename(nouvelle.constData(), nomSysteme(liste).constData()) == 0;
        if (!ecrite) ::unlink(nouvelle.constData());
      }
      if (ecrite)
        for (auto it = ceRun_.begin(); it != ceRun_.end(); ++it)
          if (it->liste == liste && places.contains(it.key())) it->position = places.value(it.key());
    }
    // The file held is the old list: the next use opens the new one (closing lets the lock go).
    if (ecrite) fermerListe();
    return ecrite;
  }

  QMutex m_;
  QHash<QString, Place> ceRun_;  // the names this run added and has not taken back
  QString chemin_;               // the list `fd_` is open on
  int fd_ = -1;
  pid_t pid_ = 0;                // the process that opened it
  qint64 taille_ = 0;            // its size, while it is held
};

ListeRetenue& liste() {
  static ListeRetenue l;
  return l;
}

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
// remembered before the file is made. The write goes on when the list cannot be written: the file
// matters more than its clean-up.
void FichierEntier::commencer() {
  abandonner();
  code_ = 0;
  chemin_ = cible(chemin_);
  reserver(partiel(chemin_));
  reserve_ = true;
  retenu_ = liste().ajouter(partiel(chemin_));
}

// Forgets the name once the partial file is gone (put in place or removed).
void FichierEntier::oublierPartiel() {
  if (!retenu_) return;
  retenu_ = false;
  liste().retirer({partiel(chemin_)});
}

bool FichierEntier::ouvrir() {
  commencer();
  fd_ = creerPartiel(nomSysteme(partiel(chemin_)));
  if (fd_ < 0) {
    echec(errno);
    abandonner();
    return false;
  }
  cree_ = true;
  // Given on the open file, before any byte is in it.
  garderDroits(fd_, droitsDe_.isEmpty() ? chemin_ : droitsDe_);
  QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  return true;
}

QString FichierEntier::ouvrirPourBibliotheque() {
  commencer();
  const QString p = partiel(chemin_);
  // Made here, with its permissions, so that the library finds a file of ours at that name; when it
  // cannot be, the library meets the same cause and valider() tells it.
  const int fd = creerPartiel(nomSysteme(p));
  if (fd >= 0) {
    garderDroits(fd, droitsDe_.isEmpty() ? chemin_ : droitsDe_);
    ::close(fd);
  }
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
    // Never through a link put at its name meanwhile.
    fd_ = ::open(nomSysteme(partiel(chemin_)).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0)
      echec(errno);
    else
      garderDroits(fd_, droitsDe_.isEmpty() ? chemin_ : droitsDe_);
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
  oublierPartiel();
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
  oublierPartiel();
  if (reserve_) {
    liberer(p);
    reserve_ = false;
  }
}

void FichierEntier::retirerReste(const QString& partiel) {
  QMutexLocker l(&verrou);
  if (!enCours.contains(partiel)) ::unlink(QFile::encodeName(partiel).constData());
}

bool FichierEntier::retenir(const QString& chemin) { return liste().ajouter(chemin); }

void FichierEntier::oublier(const QStringList& chemins) { liste().retirer(chemins); }

QStringList FichierEntier::retenus() { return liste().noms(); }

void FichierEntier::retirerRestesRetenus() { liste().nettoyer(); }

QString FichierEntier::raison() const { return raisonSysteme(code_ ? code_ : EIO, Operation::Ecriture); }

QString ecrireFichierEntier(const QString& chemin, QByteArrayView octets) {
  FichierEntier f(chemin);
  if (f.ouvrir() && f.ecrire(octets) && f.valider()) return {};
  return f.raison();
}

}  // namespace kinorell
