#pragma once
// A full disk without root: a piece of work runs in a child process whose files cannot grow past
// a given size (RLIMIT_FSIZE, with SIGXFSZ ignored), so that a write past it fails with EFBIG as
// on a full disk (LimiteTaille, in the child). The parent's own files and limits are untouched.
//
//   const ResultatEnfant r = surDisquePlein(4096, [&] { return ecrireFichierEntier(chemin, gros); });
//   QVERIFY(r.termine);
//   QVERIFY(r.texte.contains("le disque est plein"));

#include <QString>
#include <functional>

namespace kinorell::test {

struct ResultatEnfant {
  bool termine = false;  // the child ran the work to its end (no crash, no hang past the delay)
  QString texte;         // what the work returned
};

// Runs `travail` in a forked child limited to files of `octets` bytes and returns its text. The
// child shares nothing back but that text: its changes to memory are lost, its files stay. The
// work must not use QVERIFY/QCOMPARE (they would end the child, not the test).
ResultatEnfant surDisquePlein(qint64 octets, const std::function<QString()>& travail, int delaiSecondes = 60);

}  // namespace kinorell::test
