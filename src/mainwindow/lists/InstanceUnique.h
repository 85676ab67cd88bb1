#pragma once
// One running copy of the program per user: a lock file in the data folder, held for the run.

#include <QString>

namespace kinorell::InstanceUnique {

enum class Verrou { Obtenu, DejaOuvert, Impossible };

// Takes the lock: DejaOuvert when another running copy holds it, Impossible when the lock file
// cannot be written (a full or read-only data folder). A lock left by a copy that ended without
// releasing it is taken over, also when that copy could not write it whole (it names no program);
// where the folder cannot take it over, that is Impossible too, never DejaOuvert.
Verrou verrouiller();

// The message shown to a second copy before it ends.
QString messageDejaOuvert();
// The message shown when the data folder `dossier` cannot hold the lock.
QString messageDossierProtege(const QString& dossier);
// The same, with the cause: a folder with less than a mebibyte free (`octetsLibres`, -1 when
// unknown) is full; any other is write-protected.
QString messageVerrouImpossible(const QString& dossier, qint64 octetsLibres);
// The free bytes of the disk holding `dossier` (-1 when unknown).
qint64 octetsLibres(const QString& dossier);

}  // namespace kinorell::InstanceUnique
