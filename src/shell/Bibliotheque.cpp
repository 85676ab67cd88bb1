/*
 * Loads the library once at construction; when that load fails, every later lier() leaves the
 * table incomplete.
 */
#include "shell/Bibliotheque.h"

namespace kinorell {

Bibliotheque::Bibliotheque(const QString& nom, int version) : bibliotheque_(nom, version) {
  chargee_ = bibliotheque_.load();
  complete_ = chargee_;
}

}  // namespace kinorell
