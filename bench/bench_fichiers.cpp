// Small files written whole one after the other, as an export writes its jackets: each through the
// one writer of whole files (its partial file remembered, forced to the disk, put in place), in the
// data folder (arg 0) and in a folder of the user's elsewhere (arg 1), beside its floor: the same
// bytes written by bare system calls (a partial file forced to the disk, one rename, the folder
// forced too).

#include "shell/FichierEntier.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

using namespace kinorell;

namespace {

constexpr int kFichiers = 500;
const QByteArray kOctets(15000, 'j');  // a jacket's size

// A data folder of its own, and the folder the files go to.
struct Dossiers {
  QTemporaryDir donnees, ailleurs;
  QString cible;
  explicit Dossiers(bool dehors) {
    qputenv("KINORELL_HOME", QFile::encodeName(donnees.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(donnees.filePath(QStringLiteral("config"))));
    cible = dehors ? ailleurs.path() : donnees.filePath(QStringLiteral("jaquettes"));
    QDir().mkpath(cible);
  }
  QString fichier(int i) const { return cible + QStringLiteral("/DvdZone2-%1.bmp").arg(i); }
};

void Fichiers_Entiers(benchmark::State& s) {
  const Dossiers d(s.range(0) != 0);
  for (auto _ : s)
    for (int i = 0; i < kFichiers; ++i)
      if (!ecrireFichierEntier(d.fichier(i), kOctets).isEmpty()) s.SkipWithError("écriture refusée");
}

void Fichiers_Entiers_Plancher(benchmark::State& s) {
  const Dossiers d(s.range(0) != 0);
  for (auto _ : s)
    for (int i = 0; i < kFichiers; ++i) {
      const QByteArray nom = QFile::encodeName(d.fichier(i)), partiel = nom + ".partiel";
      const int fd = ::open(partiel.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      if (fd < 0 || ::write(fd, kOctets.constData(), size_t(kOctets.size())) != kOctets.size() || ::fsync(fd) != 0)
        s.SkipWithError("écriture refusée");
      ::close(fd);
      ::rename(partiel.constData(), nom.constData());
      const int dossier = ::open(QFile::encodeName(d.cible).constData(), O_RDONLY | O_CLOEXEC);
      ::fsync(dossier);
      ::close(dossier);
    }
}

}  // namespace

BENCHMARK(Fichiers_Entiers)->Name("Fichiers/Entiers")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Fichiers_Entiers_Plancher)->Name("Fichiers/Entiers_Plancher")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
