/*
 * Limits the room in one folder by replacing write and pwrite64 for the whole process. A write to
 * a regular file under the folder that would grow it fails with ENOSPC when the folder's total
 * would pass the limit. The limit is the size in use at construction plus `libres`. `g_disque`
 * holds the current folder and is swapped atomically; the folder walk and the destructor's delete
 * share `g_verrou`.
 */
#include "PlaceLimitee.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kinorell::test {

namespace {

// The disk while an object lives: the folder (with a final "/") and the most its files may hold.
struct Disque {
  std::string dossier;
  qint64 limite = 0;
};

std::atomic<Disque*> g_disque{nullptr};
std::mutex g_verrou;

// Adds up the sizes of regular files, walking subfolders without following links; a folder that
// cannot be opened counts as 0.
qint64 occupeSous(const std::string& dossier) {
  DIR* d = ::opendir(dossier.c_str());
  if (!d) return 0;
  qint64 total = 0;
  while (const dirent* e = ::readdir(d)) {
    const std::string nom = e->d_name;
    if (nom == "." || nom == "..") continue;
    struct stat s {};
    if (::fstatat(::dirfd(d), e->d_name, &s, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(s.st_mode))
      total += occupeSous(dossier + nom + '/');
    else if (S_ISREG(s.st_mode))
      total += s.st_size;
  }
  ::closedir(d);
  return total;
}

// Whether writing `taille` bytes at `debut` into the file of `fd` passes the room left (-1 for
// `debut`: the file's present position).
bool refuser(int fd, qint64 debut, size_t taille) {
  Disque* disque = g_disque.load();
  if (!disque || taille == 0) return false;
  struct stat s {};
  if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) return false;
  // Appending writes land at the end of the file; others land at the current offset.
  if (debut < 0) debut = (::fcntl(fd, F_GETFL) & O_APPEND) ? s.st_size : ::lseek(fd, 0, SEEK_CUR);
  // A 100-byte file written with 50 bytes at 80 grows by 30; a write that stays inside the file is
  // never refused.
  const qint64 croissance = debut + qint64(taille) - s.st_size;
  if (debut < 0 || croissance <= 0) return false;
  char lien[4096];
  const std::string lienFd = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(lienFd.c_str(), lien, sizeof lien - 1);
  // The fd's real path must start with the canonical folder plus "/", so a sibling such as
  // "dossier2" does not match.
  if (n <= 0 || std::string(lien, size_t(n)).rfind(disque->dossier, 0) != 0) return false;
  std::lock_guard<std::mutex> l(g_verrou);
  return occupeSous(disque->dossier) + croissance > disque->limite;
}

}  // namespace

PlaceLimitee::PlaceLimitee(const QString& dossier, qint64 libres) {
  auto* d = new Disque;
  // Canonical, so it matches the paths read through /proc/self/fd.
  d->dossier = QFile::encodeName(QFileInfo(dossier).canonicalFilePath()).toStdString() + '/';
  d->limite = occupeSous(d->dossier) + libres;
  // A new object replaces the previous folder and frees it.
  delete g_disque.exchange(d);
}

PlaceLimitee::~PlaceLimitee() {
  Disque* d = g_disque.exchange(nullptr);
  std::lock_guard<std::mutex> l(g_verrou);
  delete d;
}

qint64 PlaceLimitee::occupe(const QString& dossier) {
  return occupeSous(QFile::encodeName(QFileInfo(dossier).canonicalFilePath()).toStdString() + '/');
}

}  // namespace kinorell::test

// The stand-ins: the libraries (Qt, the database engine) find these before the C library's.
extern "C" {

__attribute__((visibility("default"))) ssize_t write(int fd, const void* octets, size_t taille) {
  using Ecrire = ssize_t (*)(int, const void*, size_t);
  // RTLD_NEXT finds the next definition, looked up once.
  static const auto reelle = reinterpret_cast<Ecrire>(::dlsym(RTLD_NEXT, "write"));
  if (kinorell::test::refuser(fd, -1, taille)) {
    errno = ENOSPC;
    return -1;
  }
  return reelle(fd, octets, taille);
}

__attribute__((visibility("default"))) ssize_t pwrite64(int fd, const void* octets, size_t taille, off64_t position) {
  using Ecrire = ssize_t (*)(int, const void*, size_t, off64_t);
  static const auto reelle = reinterpret_cast<Ecrire>(::dlsym(RTLD_NEXT, "pwrite64"));
  if (kinorell::test::refuser(fd, position, taille)) {
    errno = ENOSPC;
    return -1;
  }
  return reelle(fd, octets, taille, position);
}

}  // extern "C"

// True only when the default lookup of both names lands on these replacements.
bool kinorell::test::PlaceLimitee::ecoute() {
  return ::dlsym(RTLD_DEFAULT, "write") == reinterpret_cast<void*>(&::write) &&
         ::dlsym(RTLD_DEFAULT, "pwrite64") == reinterpret_cast<void*>(&::pwrite64);
}
