#include "mainwindow/lists/InstanceUnique.h"

#include "shell/Dossiers.h"
#include "shell/General.h"

#include <QLockFile>
#include <memory>

namespace kinorell::InstanceUnique {

bool verrouiller() {
  static std::unique_ptr<QLockFile> verrou;
  if (verrou && verrou->isLocked()) return true;
  verrou = std::make_unique<QLockFile>(Dossiers::fichier(QStringLiteral("Kinorell.lock")));
  // Never stale while its process runs; a lock whose process is gone is removed by tryLock.
  verrou->setStaleLockTime(0);
  return verrou->tryLock(0);
}

QString messageDejaOuvert() {
  return QStringLiteral("  ") + General::TitreProgramme +
         QStringLiteral(" est en cours d'utilsation sur votre machine\n\n"
                        "Pour pouvoir l'utiliser de nouveau, veuillez fermer la version ouverte !");
}

}  // namespace kinorell::InstanceUnique
