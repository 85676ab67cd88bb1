#include "mainwindow/lists/InstanceUnique.h"

#include "shell/Dossiers.h"
#include "shell/General.h"

#include <QDir>
#include <QLockFile>
#include <QStorageInfo>
#include <memory>

namespace kinorell::InstanceUnique {

Verrou verrouiller() {
  static std::unique_ptr<QLockFile> verrou;
  static QString cheminVerrou;
  const QString chemin = Dossiers::fichier(QStringLiteral("Kinorell.lock"));
  if (verrou && verrou->isLocked() && chemin == cheminVerrou) return Verrou::Obtenu;
  verrou = std::make_unique<QLockFile>(chemin);
  cheminVerrou = chemin;
  // Never stale while its process runs; a lock whose process is gone is removed by tryLock.
  verrou->setStaleLockTime(0);
  if (verrou->tryLock(0)) return Verrou::Obtenu;
  if (verrou->error() != QLockFile::LockFailedError) return Verrou::Impossible;
  // A running copy has written its process into the file. A file that names none was left by a
  // copy that could not write it (a full disk, a crash): it holds nobody, it is taken over. The
  // removal refuses a file another copy still holds.
  qint64 pid = 0;
  QString hote, programme;
  if (verrou->getLockInfo(&pid, &hote, &programme) || !verrou->removeStaleLockFile()) return Verrou::DejaOuvert;
  if (verrou->tryLock(0)) return Verrou::Obtenu;
  return verrou->error() == QLockFile::LockFailedError ? Verrou::DejaOuvert : Verrou::Impossible;
}

QString messageDejaOuvert() {
  return QStringLiteral("  ") + General::TitreProgramme +
         QStringLiteral(" est en cours d'utilsation sur votre machine\n\n"
                        "Pour pouvoir l'utiliser de nouveau, veuillez fermer la version ouverte !");
}

QString messageVerrouImpossible(const QString& dossier, qint64 libres) {
  if (libres < 0 || libres >= 1024 * 1024) return messageDossierProtege(dossier);
  return QStringLiteral("Le disque du dossier des données « %1 » est plein : ").arg(QDir::toNativeSeparators(dossier)) +
         General::TitreProgramme +
         QStringLiteral(" ne peut pas y enregistrer votre catalogue.\n\nLibérez de la place sur ce disque, puis "
                        "relancez le programme.");
}

qint64 octetsLibres(const QString& dossier) {
  QStorageInfo s(dossier);
  return s.isValid() ? s.bytesAvailable() : -1;
}

QString messageDossierProtege(const QString& dossier) {
  return QStringLiteral("Le dossier des données « %1 » n'est pas accessible en écriture : ").arg(QDir::toNativeSeparators(dossier)) +
         General::TitreProgramme +
         QStringLiteral(" ne peut pas y enregistrer votre catalogue.\n\nVérifiez les droits de ce dossier, ou "
                        "choisissez-en un autre avec la variable d'environnement KINORELL_HOME.");
}

}  // namespace kinorell::InstanceUnique
