#pragma once
// A nearly full disk for the files of one folder, without a small file system: while the object
// lives, the files under `dossier` may grow, all together, by `libres` bytes beyond what they hold
// now; a write of this process past that is refused with ENOSPC, as a full disk refuses it, and a
// file removed gives its room back. Unlike LimiteTaille (each file's own size), the room one file
// takes is then missing for another: a jacket written beside the catalogue leaves the catalogue's
// journal less room.
//
// A test program linked with kinorell_placelimitee stands in for the C library's write() and
// pwrite64(), through which Qt's files and the database engine write; they only count while an
// object lives. ecoute() tells whether the libraries reach them, so that a test cannot pass
// without its disk being full.
//
//   PlaceLimitee place(env.racine(), 300 * 1024);
//   QVERIFY(PlaceLimitee::ecoute());

#include <QString>

namespace kinorell::test {

class PlaceLimitee {
 public:
  PlaceLimitee(const QString& dossier, qint64 libres);
  ~PlaceLimitee();
  PlaceLimitee(const PlaceLimitee&) = delete;
  PlaceLimitee& operator=(const PlaceLimitee&) = delete;

  // Whether the libraries' writes go through this program's stand-ins.
  static bool ecoute();
  // The bytes the regular files under `dossier` hold (their sizes), sub-folders included.
  static qint64 occupe(const QString& dossier);
};

}  // namespace kinorell::test
