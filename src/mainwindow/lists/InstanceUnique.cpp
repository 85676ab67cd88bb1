#include "mainwindow/lists/InstanceUnique.h"

#include "shell/Dossiers.h"
#include "shell/General.h"

#include <QDir>
#include <QLockFile>
#include <memory>

namespace kinorell::InstanceUnique {

Verrou verrouiller() {
  static std::unique_ptr<QLockFile> verrou;
  if (verrou && verrou->isLocked()) return Verrou::Obtenu;
  verrou = std::make_unique<QLockFile>(Dossiers::fichier(QStringLiteral("Kinorell.lock")));
  // Never stale while its process runs; a lock whose process is gone is removed by tryLock.
  verrou->setStaleLockTime(0);
  if (verrou->tryLock(0)) return Verrou::Obtenu;
  return verrou->error() == QLockFile::LockFailedError ? Verrou::DejaOuvert : Verrou::Impossible;
}

QString messageDejaOuvert() {
  return QStringLiteral("  ") + General::TitreProgramme +
         QStringLiteral(" est en cours d'utilsation sur votre machine\n\n"
                        "Pour pouvoir l'utiliser de nouveau, veuillez fermer la version ouverte !");
}

QString messageDossierProtege(const QString& dossier) {
  return QStringLiteral("Le dossier des données « %1 » n'est pas accessible en écriture : ").arg(QDir::toNativeSeparators(dossier)) +
         General::TitreProgramme +
         QStringLiteral(" ne peut pas y enregistrer votre catalogue.\n\nVérifiez les droits de ce dossier, ou "
                        "choisissez-en un autre avec la variable d'environnement KINORELL_HOME.");
}

}  // namespace kinorell::InstanceUnique
