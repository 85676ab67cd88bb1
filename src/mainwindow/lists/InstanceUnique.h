#pragma once
// One running copy of the program per user: a lock file in the data folder, held for the run.

#include <QString>

namespace kinorell::InstanceUnique {

// Takes the lock; false when another running copy holds it. A lock left by a copy that
// ended without releasing it is taken over.
bool verrouiller();

// The message shown to a second copy before it ends.
QString messageDejaOuvert();

}  // namespace kinorell::InstanceUnique
