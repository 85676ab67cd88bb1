#pragma once
// One running copy of the program per user: a lock file in the data folder, held for the run.

#include <QString>

namespace kinorell::InstanceUnique {

enum class Verrou { Obtenu, DejaOuvert, Impossible };

// Takes the lock: DejaOuvert when another running copy holds it, Impossible when the lock file
// cannot be written (a read-only data folder). A lock left by a copy that ended without
// releasing it is taken over.
Verrou verrouiller();

// The message shown to a second copy before it ends.
QString messageDejaOuvert();
// The message shown when the data folder `dossier` cannot hold the lock.
QString messageDossierProtege(const QString& dossier);

}  // namespace kinorell::InstanceUnique
