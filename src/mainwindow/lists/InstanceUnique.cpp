#include "mainwindow/lists/InstanceUnique.h"

#include "catalogue/Connexion.h"
#include "shell/Dossiers.h"
#include "shell/General.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStorageInfo>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace kinorell::InstanceUnique {

namespace {

// The file name of the program process `pid` runs, read as QLockFile reads it; empty when the
// system cannot tell (no /proc), "/" (no program's name) when the process is gone or hidden.
QString programmeDu(qint64 pid) {
  if (!QFileInfo::exists(QStringLiteral("/proc/self/exe"))) return QString();
  const QByteArray lien = "/proc/" + QByteArray::number(pid) + "/exe";
  char cible[4096];
  const ssize_t n = ::readlink(lien.constData(), cible, sizeof cible);
  if (n <= 0) return QStringLiteral("/");
  QByteArray chemin(cible, int(n));
  if (chemin.endsWith(" (deleted)")) chemin.chop(10);
  return QFileInfo(QFile::decodeName(chemin)).fileName();
}

// Whether the lock file `chemin` names a copy of the program still running, judged as QLockFile
// judges a lock before taking it over: a lock written on another machine is held; on this one, a
// lock written before the machine last started, or naming a process that is gone or whose number
// another program now has, holds nobody. A file naming no process (left empty or cut by a full
// disk) holds nobody.
bool tenuParUneCopie(const QString& chemin) {
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  const auto ligne = [&f] {
    QByteArray l = f.readLine();
    l.chop(1);
    return l;
  };
  const QByteArray numero = ligne(), programme = ligne(), hote = ligne(), machine = ligne(), demarrage = ligne();
  bool lu = false;
  const qint64 pid = numero.toLongLong(&lu);
  if (!lu || pid <= 0) return false;
  bool ici = hote.isEmpty() || QString::fromUtf8(hote) == QSysInfo::machineHostName();
  const QByteArray notreMachine = QSysInfo::machineUniqueId();
  if (!machine.isEmpty() && !notreMachine.isEmpty()) ici = machine == notreMachine;
  if (!ici) return true;
  if (!demarrage.isEmpty() && demarrage != QSysInfo::bootUniqueId()) return false;
  if (::kill(pid_t(pid), 0) == -1 && errno == ESRCH) return false;
  const QString nom = programmeDu(pid);
  return nom.isEmpty() || nom == QFileInfo(QString::fromUtf8(programme)).fileName();
}

// Whether a running copy holds the lock file `chemin`: it names that copy, or a process keeps the
// file locked, as a copy does from the moment it makes the file to its end (a copy of another user,
// whose program the system does not tell this one, or one still writing its number there).
bool tenu(const QString& chemin) {
  const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    const bool verrouille = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    if (verrouille) return true;
  }
  return tenuParUneCopie(chemin);
}

// What the system answers to a write in `dossier`: a file of a block created there (never one
// that stood), written, forced to the disk and closed, then removed. 0 when all of it went
// through, else the error number of the first step refused. The file has no name where the file
// system allows it, so that a start stopped meanwhile leaves nothing.
int essaiEcriture(const QString& dossier) {
  QByteArray nom;
  int fd = ::open(QFile::encodeName(dossier).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    nom = QFile::encodeName(QDir(dossier).filePath(QStringLiteral(".Kinorell-essai-XXXXXX")));
    fd = ::mkostemp(nom.data(), O_CLOEXEC);
  }
  if (fd < 0) return errno;
  // A whole block: a disk with no block left refuses it, however small the files it still takes.
  const QByteArray bloc(4096, '\0');
  int code = 0;
  for (qsizetype ecrits = 0; !code && ecrits < bloc.size();) {
    const ssize_t n = ::write(fd, bloc.constData() + ecrits, size_t(bloc.size() - ecrits));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      code = n < 0 ? errno : ENOSPC;
    else
      ecrits += n;
  }
  // A disk that allots its room late tells only when the data is forced or the file closed.
  if (!code && ::fsync(fd) != 0) code = errno;
  if (::close(fd) != 0 && !code) code = errno;
  if (!nom.isEmpty()) ::unlink(nom.constData());
  return code;
}

}  // namespace

Verrou verrouiller() {
  static std::unique_ptr<QLockFile> verrou;
  static QString cheminVerrou;
  const QString chemin = Dossiers::fichier(QStringLiteral("Kinorell.lock"));
  if (verrou && verrou->isLocked() && chemin == cheminVerrou) return Verrou::Obtenu;
  verrou = std::make_unique<QLockFile>(chemin);
  cheminVerrou = chemin;
  // Never stale while its process runs; a lock whose process is gone is removed by tryLock.
  verrou->setStaleLockTime(0);
  if (verrou->tryLock(0)) return Verrou::Obtenu;
  if (verrou->error() != QLockFile::LockFailedError) return Verrou::Impossible;
  // The file stayed. Either a running copy holds it, or its copy ended without releasing it and
  // tryLock could not take it over: it never takes a file naming no process, and it first writes
  // a file of its own beside it, which a full or protected folder refuses.
  if (tenu(chemin)) return Verrou::DejaOuvert;
  // Held by nobody: removed, then taken. The removal refuses a file another copy holds open; a
  // folder that cannot be written keeps the file, and the start then says why.
  if (!verrou->removeStaleLockFile() && QFileInfo::exists(chemin))
    return tenu(chemin) ? Verrou::DejaOuvert : Verrou::Impossible;
  if (verrou->tryLock(0)) return Verrou::Obtenu;
  return verrou->error() == QLockFile::LockFailedError ? Verrou::DejaOuvert : Verrou::Impossible;
}

QString messageDejaOuvert() {
  return QStringLiteral("  ") + General::TitreProgramme +
         QStringLiteral(" est en cours d'utilsation sur votre machine\n\n"
                        "Pour pouvoir l'utiliser de nouveau, veuillez fermer la version ouverte !");
}

QString messageVerrouImpossible(const QString& dossier, int code, qint64 libres) {
  const bool plein = manqueDePlace(code) || (!ecritureRefusee(code) && libres >= 0 && libres < 1024 * 1024);
  if (!plein) return messageDossierProtege(dossier);
  return QStringLiteral("Le disque du dossier des données « %1 » est plein : ").arg(QDir::toNativeSeparators(dossier)) +
         General::TitreProgramme +
         QStringLiteral(" ne peut pas y enregistrer votre catalogue.\n\nLibérez de la place sur ce disque, puis "
                        "relancez le programme.");
}

QString messageVerrouImpossible(const QString& dossier) {
  const int code = essaiEcriture(dossier);
  const QStorageInfo disque(dossier);
  return messageVerrouImpossible(dossier, code, disque.isValid() ? disque.bytesAvailable() : -1);
}

QString messageDossierProtege(const QString& dossier) {
  return QStringLiteral("Le dossier des données « %1 » n'est pas accessible en écriture : ").arg(QDir::toNativeSeparators(dossier)) +
         General::TitreProgramme +
         QStringLiteral(" ne peut pas y enregistrer votre catalogue.\n\nVérifiez les droits de ce dossier, ou "
                        "choisissez-en un autre avec la variable d'environnement KINORELL_HOME.");
}

}  // namespace kinorell::InstanceUnique
