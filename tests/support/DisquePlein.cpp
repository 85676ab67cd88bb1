/*
 * Forks a child that sets the file-size limit, runs the work, writes the resulting UTF-8 text into
 * a pipe and calls _exit. The parent reads until end of file or the deadline, kills the child on
 * timeout, then reaps it.
 */
#include "DisquePlein.h"

#include "LimiteTaille.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <cerrno>
#include <sys/wait.h>
#include <poll.h>
#include <unistd.h>

namespace kinorell::test {

ResultatEnfant surDisquePlein(qint64 octets, const std::function<QString()>& travail, int delaiSecondes) {
  ResultatEnfant r;
  int tube[2];
  if (::pipe(tube) != 0) return r;
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(tube[0]);
    ::close(tube[1]);
    return r;
  }
  if (pid == 0) {
    ::close(tube[0]);
    // The limit exists only in the child, so the parent's files are never affected.
    const LimiteTaille limite(octets);
    const QByteArray texte = travail().toUtf8();
    qint64 ecrits = 0;
    while (ecrits < texte.size()) {
      const ssize_t n = ::write(tube[1], texte.constData() + ecrits, size_t(texte.size() - ecrits));
      if (n < 0 && errno == EINTR) continue;
      // A failed write exits with 2, so `termine` turns false.
      if (n <= 0) ::_exit(2);
      ecrits += n;
    }
    // No destructor, no handler of the parent's: the child just ends.
    ::_exit(0);
  }
  ::close(tube[1]);
  QByteArray recu;
  QElapsedTimer montre;
  montre.start();
  bool delaiDepasse = false;
  for (;;) {
    pollfd p{tube[0], POLLIN, 0};
    // The time left is recomputed on every pass, so the whole wait stays within `delaiSecondes`.
    const qint64 reste = qint64(delaiSecondes) * 1000 - montre.elapsed();
    if (reste <= 0) {
      delaiDepasse = true;
      break;
    }
    const int n = ::poll(&p, 1, int(reste));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      delaiDepasse = true;
      break;
    }
    char tampon[4096];
    const ssize_t lus = ::read(tube[0], tampon, sizeof tampon);
    if (lus < 0 && errno == EINTR) continue;
    // End of file arrives once the child's end of the pipe closes at exit.
    if (lus <= 0) break;
    recu.append(tampon, lus);
  }
  ::close(tube[0]);
  if (delaiDepasse) ::kill(pid, SIGKILL);
  int statut = 0;
  while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
  }
  // Anything but exit status 0 (a crash, or the 2 above) gives false; the text keeps whatever had
  // arrived.
  r.termine = !delaiDepasse && WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
  r.texte = QString::fromUtf8(recu);
  return r;
}

}  // namespace kinorell::test
