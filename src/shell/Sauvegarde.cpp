#include "shell/Sauvegarde.h"

#include "catalogue/Catalogue.h"
#include "catalogue/MiseAJour.h"
#include "shell/Dialogues.h"
#include "shell/Dossiers.h"
#include "shell/FichierEntier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlcipher/sqlite3.h>

#include <cerrno>
#include <optional>

namespace kinorell {

namespace {

QString nomNatif(const QString& chemin) { return QDir::toNativeSeparators(chemin); }

// The live catalogue, by any spelling: the same file, or a name that differs only in letter
// case inside the data folder (where the program looks files up without regard to case).
bool estLeCatalogue(const QString& chemin) {
  if (memeFichier(chemin, Catalogue::chemin())) return true;
  const QFileInfo f(chemin);
  const QString dossier = QFileInfo(f.absolutePath()).canonicalFilePath();
  return !dossier.isEmpty() && dossier == QFileInfo(Dossiers::racine()).canonicalFilePath() &&
         f.fileName().compare(QLatin1String("video.mdb"), Qt::CaseInsensitive) == 0;
}

QString refusCatalogue(const QString& chemin) {
  return estLeCatalogue(chemin) ? QStringLiteral("Vous ne devriez pas sauvegarder avec ce nom (video.mdb) !!!") : QString();
}

// Closes the connection for the life of the object; the next use opens it again. The write-ahead
// journal (the live one, or one left beside the file by a run that did not close the catalogue)
// is folded into the file first: a copy of the file alone would miss its writes. `repli` keeps
// why the fold failed, if it did.
struct ConnexionFermee {
  std::optional<ErreurCatalogue> repli;
  ConnexionFermee() {
    Catalogue& c = Catalogue::instance();
    if (c.estOuvert() || QFileInfo::exists(journalDe(Catalogue::chemin()))) {
      try {
        c.replierJournal();
      } catch (const ErreurCatalogue& e) {
        repli = e;
      }
    }
    c.fermer();
  }
};

// A backup is made only of a file that holds the whole catalogue: with no journal left beside it
// (its fold failed: a full disk, a program still reading it), the French refusal says why.
QString refusJournal(const ConnexionFermee& fermee) {
  const QFileInfo reste(journalDe(Catalogue::chemin()));
  if (!reste.exists() || reste.size() == 0) return {};
  const QString debut =
      QStringLiteral("La sauvegarde n'a pas été faite : les dernières modifications du catalogue sont encore dans "
                     "son journal « %1 », qui n'a pas pu être reporté dans le fichier ; une copie sans lui serait "
                     "incomplète.")
          .arg(nomNatif(reste.filePath()));
  if (!fermee.repli) return debut;
  if ((fermee.repli->code() & 0xff) == SQLITE_FULL)
    return debut + QStringLiteral("\nLe disque est plein : libérez de la place sur le disque du catalogue, puis recommencez la sauvegarde.");
  return debut + QLatin1Char('\n') + fermee.repli->message();
}

// The catalogue's file: the file its name leads to when it is a link to another disk. A restore
// replaces that file and writes its copies beside it, so that the final rename stays on one disk
// and the catalogue stays where the link says.
QString fichierCatalogue() { return FichierEntier::cible(Catalogue::chemin()); }

QString copieRestauration(const QString& fichier) { return fichier + QStringLiteral(".restauration"); }

// The engine's journal beside `fichier` (beside the target of its link) and its shared memory.
QStringList journauxDe(const QString& fichier) {
  const QString journal = journalDe(fichier);
  return {journal, journal.chopped(4) + QStringLiteral("-shm")};
}

// Makes `copie` (with its journal, if any) the kept copy `bak` of a replaced catalogue, in place of
// the earlier one and its journals. False when it could not be renamed: `copie` then stays.
bool garderCopie(const QString& copie, const QString& bak) {
  for (const QString& f : journauxDe(bak)) QFile::remove(f);
  if (Connexion::renommer(QFile::encodeName(copie).constData(), QFile::encodeName(bak).constData()) != 0) return false;
  const QString journal = copie + QStringLiteral("-wal");
  if (QFileInfo::exists(journal))
    Connexion::renommer(QFile::encodeName(journal).constData(), QFile::encodeName(bak + QStringLiteral("-wal")).constData());
  return true;
}

// Copies the chosen file `source` to `copie` with the write-ahead journal beside it, if it has
// one: the writes it holds are part of that file (the engine would read them there). Both take
// the permissions of `droitsDe`. The journals an earlier check left beside `copie` go first.
QString copierAvecJournal(const QString& source, const QString& copie, const QString& droitsDe) {
  for (const QString& f : journauxDe(copie)) QFile::remove(f);
  QString erreur = copierFichier(source, copie, droitsDe);
  const QFileInfo journal(journalDe(source));
  if (erreur.isEmpty() && journal.size() > 0)
    erreur = copierFichier(journal.filePath(), copie + QStringLiteral("-wal"), droitsDe);
  return erreur;
}

// Why the copy `copie` of the chosen file `source` cannot be restored, named as that file: it does
// not open, is not whole, or lacks a table or a column but those the upgrade adds once it is in
// place; or the chosen file's journal could not be folded into it (the engine folds it as it
// closes the copy), so that it would be put in place without its last writes. Empty when it can.
QString refusFichier(const QString& source, const QString& copie) {
  QString raison;
  if (Catalogue::verifierFichier(copie, Catalogue::motDePasse(), &raison, source)) {
    const QFileInfo reste(journalDe(copie));
    if (!reste.exists() || reste.size() == 0) return {};
    return QStringLiteral("Le fichier « %1 » ne peut pas être restauré : son journal « %2 » n'a pas pu être reporté "
                          "dans sa copie, le disque du catalogue est plein.")
        .arg(nomNatif(source), nomNatif(journalDe(source)));
  }
  // The reason names the file itself when it can: the path is said once.
  if (raison.contains(nomNatif(source))) return raison;
  return QStringLiteral("Le fichier « %1 » ne peut pas être restauré. %2").arg(nomNatif(source), raison);
}

}  // namespace

void retirerRestesSauvegarde() {
  // The restore's copy (with the chosen file's journal), beside the catalogue's file (and beside its
  // name, where earlier versions made it), and the partial files of the copies a restore writes
  // there. The copy of a replaced catalogue whose restore was done (the restore's own copy is gone:
  // it is the catalogue now) becomes the kept copy, as the stopped restore would have made it;
  // otherwise it goes.
  for (const QString& fichier : {Catalogue::chemin(), fichierCatalogue()}) {
    const QString copie = copieRestauration(fichier);
    const QString bak = fichier + QStringLiteral(".bak");
    const QString bakNouveau = copieRestauration(bak);
    const bool faite = QFileInfo::exists(bakNouveau) && !QFileInfo::exists(copie);
    if (!faite) QFile::remove(bakNouveau);
    // A copy that cannot take its place stays: it may be the only copy of that catalogue.
    if (!faite || garderCopie(bakNouveau, bak)) QFile::remove(bakNouveau + QStringLiteral("-wal"));
    for (const QString& f : {copie, copie + QStringLiteral("-wal"), copie + QStringLiteral("-shm")}) QFile::remove(f);
    for (const QString& ecrit : {copie, copie + QStringLiteral("-wal"), bak, bak + QStringLiteral("-wal"), bakNouveau,
                                 bakNouveau + QStringLiteral("-wal")})
      FichierEntier::retirerReste(FichierEntier::partiel(ecrit));
  }
}

bool memeFichier(const QString& a, const QString& b) {
  const QString ca = QFileInfo(a).canonicalFilePath();
  return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

QString copierFichier(const QString& source, const QString& destination, const QString& droitsDe) {
  if (memeFichier(source, destination)) return {};
  QFile entree(source);
  if (!entree.open(QIODevice::ReadOnly))
    return QStringLiteral("Impossible de lire le fichier « %1 » : %2").arg(nomNatif(source), raisonSysteme(errno));
  FichierEntier sortie(destination);
  if (!droitsDe.isEmpty()) sortie.prendreDroitsDe(droitsDe);
  if (!sortie.ouvrir())
    return QStringLiteral("Impossible d'écrire le fichier « %1 » : %2").arg(nomNatif(destination), sortie.raison());
  auto echec = [&] {
    sortie.abandonner();
    const QString message = QStringLiteral("La copie vers « %1 » a échoué : %2").arg(nomNatif(destination), sortie.raison());
    // Told only of a file that stood there (the writer leaves it untouched on failure).
    return QFileInfo::exists(destination) ? message + QStringLiteral(" Le fichier qui s'y trouvait est resté tel quel.")
                                          : message;
  };
  QByteArray bloc;
  while (!(bloc = entree.read(1 << 20)).isEmpty())
    if (!sortie.ecrire(bloc)) return echec();
  if (entree.error() != QFileDevice::NoError)
    return QStringLiteral("Impossible de lire le fichier « %1 » en entier.").arg(nomNatif(source));
  if (!sortie.valider()) return echec();
  return {};
}

QString SauvegarderBase(const QString& destination) {
  if (QString refus = refusCatalogue(destination); !refus.isEmpty()) return refus;
  ConnexionFermee fermee;
  if (QString refus = refusJournal(fermee); !refus.isEmpty()) return refus;
  // The partial copy a stopped backup left (wherever it went: the writer remembers the name of a
  // partial file outside the data folder) takes no room from this one.
  FichierEntier::retirerRestesRetenus();
  return copierFichier(Catalogue::chemin(), destination);
}

void SauvegarderBase() {
  // The live catalogue is refused before the question about replacing it.
  const QString chemin = Dialogues::fichierAEcrire(
      QStringLiteral("Sauvegarder la base de donnée"), QStringLiteral("Tous les fichiers MDB (*.mdb)|*.mdb"), QString(),
      refusCatalogue,
      // A name typed without an extension gets the one the restore's chooser lists.
      QStringLiteral("mdb"));
  if (chemin.isEmpty()) return;
  const QString erreur = SauvegarderBase(chemin);
  if (!erreur.isEmpty()) Dialogues::erreur(erreur);
}

namespace {

// The restore itself; returns the French reason of a refusal or a failure, after which the live
// catalogue and its kept copy are as they were.
QString restaurer(const QString& source) {
  if (source.contains(QLatin1String("database.dat")))
    return QStringLiteral("Vous ne devriez pas restaurer ce fichier (database.dat)  !!!");
  if (memeFichier(source, Catalogue::chemin())) return QStringLiteral("Ce fichier est déjà le catalogue en service.");

  {
    ConnexionFermee fermee;
    // The chosen file is read first: it may be the copy kept by an earlier restore, which the
    // copy of the replaced catalogue overwrites. It is only read, never opened by the engine, which
    // would write into it (its journal's mode) and beside it (its journal), on a read-only disc too:
    // its copy beside the catalogue is checked in its place before anything in place is touched.
    // That copy holds a catalogue beside the catalogue: as private as it.
    const QString live = fichierCatalogue();
    const QString entrant = copieRestauration(live);
    QString erreur = copierAvecJournal(source, entrant, live);
    if (erreur.isEmpty()) erreur = refusFichier(source, entrant);
    const QString bak = live + QStringLiteral(".bak");
    const QString bakNouveau = copieRestauration(bak);
    const QString journalNouveau = bakNouveau + QStringLiteral("-wal");
    bool garde = false;
    if (erreur.isEmpty() && QFileInfo::exists(live)) {
      // The replaced catalogue is copied beside the earlier kept copy, which it replaces only once
      // the restored file is in place. A journal that could not be folded belongs to the replaced
      // file: it goes with its copy, never onto the restored file. Both hold the catalogue: as
      // private as the catalogue, whatever the earlier copy was.
      erreur = copierFichier(live, bakNouveau, live);
      const QString journal = journalDe(live);
      if (erreur.isEmpty() && QFileInfo::exists(journal)) erreur = copierFichier(journal, journalNouveau, live);
      garde = erreur.isEmpty();
    }
    // One rename puts the checked copy in place, with the permissions of the file it replaces; the
    // journals beside the file are set aside first and come back if the rename fails. Once the
    // restored file is in place, the copy of the replaced file becomes the kept copy (the earlier
    // one and its journal go), and the replaced file's journals, kept with it, go; those of a
    // catalogue already gone stay set aside.
    if (erreur.isEmpty()) {
      try {
        const QStringList ecartes = Connexion::mettreEnPlace(entrant, live);
        if (garde && garderCopie(bakNouveau, bak))
          for (const QString& f : ecartes) QFile::remove(f);
      } catch (const ErreurCatalogue& e) {
        erreur = e.message();
      }
    }
    // On failure the copy of the replaced file goes before the restore's own: a copy left without
    // the restore's beside it is one whose restore was done (retirerRestesSauvegarde).
    if (!erreur.isEmpty())
      for (const QString& f : {bakNouveau, journalNouveau}) QFile::remove(f);
    for (const QString& f : journauxDe(entrant)) QFile::remove(f);
    QFile::remove(entrant);
    if (!erreur.isEmpty()) return erreur;
  }
  MettreAJourBase();
  return {};
}

}  // namespace

QString RestaurerBase(const QString& source) {
  const QString erreur = restaurer(source);
  if (erreur.isEmpty()) return {};
  return erreur + QStringLiteral("\nLa restauration n'a pas été faite : le catalogue est resté tel qu'il était.");
}

bool RestaurerBase() {
  const QString chemin = Dialogues::courant().ouvrirFichier(
      QStringLiteral("Restaurer une ancienne base de donnée"),
      QStringLiteral("Tous les fichiers MDB, DAT (*.mdb;*.dat)|*.mdb;*.dat"), QString());
  if (chemin.isEmpty()) return false;
  const QString erreur = RestaurerBase(chemin);
  if (erreur.isEmpty()) return true;
  if (chemin.contains(QLatin1String("database.dat")))
    Dialogues::information(erreur);
  else
    Dialogues::erreur(erreur);
  return false;
}

}  // namespace kinorell
