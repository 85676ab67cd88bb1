#pragma once
// One running copy of the program per user: a lock file in the data folder, held for the run.

#include <QString>

namespace kinorell::InstanceUnique {

enum class Verrou { Obtenu, DejaOuvert, Impossible };

// Takes the lock: DejaOuvert when another running copy holds it (its lock file names it, or it
// keeps the file locked, as a copy does for its whole run), Impossible when the lock file cannot
// be written (a full or read-only data folder). A lock left by a copy that ended without
// releasing it is taken over, also when that copy could not write it whole (it names no program);
// where the folder cannot take it over, that is Impossible too, never DejaOuvert.
Verrou verrouiller();

// The message shown to a second copy before it ends.
QString messageDejaOuvert();
// The message shown when the data folder `dossier` cannot hold the lock.
QString messageDossierProtege(const QString& dossier);
// The same, with the cause the system gave for a write in the folder, its error number `code`
// (0: the write went through): a lack of room says the disk is full, a refusal (read-only disk,
// protected folder) that the folder is write-protected. Any other answer leaves the free space
// to tell (`octetsLibres`, -1 when unknown): under a mebibyte the disk is full, else protected.
QString messageVerrouImpossible(const QString& dossier, int code, qint64 octetsLibres);
// The message the start gives when the lock cannot be taken in `dossier`: the cause asked of the
// system by writing there (a small file created, with no name where the file system allows it,
// written whole and forced to the disk, then removed), the free space of its disk only where that
// answer does not tell.
QString messageVerrouImpossible(const QString& dossier);

}  // namespace kinorell::InstanceUnique
