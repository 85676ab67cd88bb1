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

}  // namespace

void retirerRestesSauvegarde() {
  // The restore's copy, beside the catalogue's file (and beside its name, where earlier versions
  // made it), and the partial files of the copies a restore writes there.
  for (const QString& fichier : {Catalogue::chemin(), fichierCatalogue()}) {
    const QString copie = copieRestauration(fichier);
    for (const QString& f : {copie, copie + QStringLiteral("-wal"), copie + QStringLiteral("-shm")}) QFile::remove(f);
    for (const QString& ecrit : {copie, fichier + QStringLiteral(".bak"), fichier + QStringLiteral(".bak-wal")})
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
    return QStringLiteral("La copie vers « %1 » a échoué : %2 Le fichier qui s'y trouvait est resté tel quel.")
        .arg(nomNatif(destination), sortie.raison());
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

QString RestaurerBase(const QString& source) {
  if (source.contains(QLatin1String("database.dat")))
    return QStringLiteral("Vous ne devriez pas restaurer ce fichier (database.dat)  !!!");
  if (memeFichier(source, Catalogue::chemin())) return QStringLiteral("Ce fichier est déjà le catalogue en service.");
  QString raison;
  if (!Catalogue::verifierFichier(source, Catalogue::motDePasse(), &raison)) {
    // The reason names the file itself when it can: the path is said once.
    if (raison.contains(nomNatif(source))) return raison;
    return QStringLiteral("Le fichier « %1 » ne peut pas être restauré. %2").arg(nomNatif(source), raison);
  }

  {
    ConnexionFermee fermee;
    // The chosen file is read first: it may be the copy kept by an earlier restore, which the
    // copy of the replaced catalogue overwrites. The copy is checked as a catalogue before
    // anything in place is touched.
    const QString live = fichierCatalogue();
    const QString entrant = copieRestauration(live);
    QString erreur = copierFichier(source, entrant);
    if (erreur.isEmpty() && !Catalogue::verifierFichier(entrant, Catalogue::motDePasse(), &raison))
      erreur = QStringLiteral("La copie du fichier « %1 » est inutilisable. %2").arg(nomNatif(source), raison);
    const QString bak = live + QStringLiteral(".bak");
    bool garde = false;
    if (erreur.isEmpty() && QFileInfo::exists(live)) {
      // The kept copy replaces the earlier one only once it is whole. A journal that could not
      // be folded belongs to the replaced file: it goes with the kept copy, never onto the
      // restored file; the earlier copy's journal goes away with that copy.
      // It holds the catalogue: as private as the catalogue, whatever the earlier copy was.
      erreur = copierFichier(live, bak, live);
      if (erreur.isEmpty()) {
        for (const QString& f : journauxDe(bak)) QFile::remove(f);
        const QString journal = journalDe(live);
        if (QFileInfo::exists(journal)) erreur = copierFichier(journal, journalDe(bak), live);
        garde = erreur.isEmpty();
      }
    }
    // One rename puts the checked copy in place, with the permissions of the file it replaces; the
    // journals beside the file are set aside first and come back if the rename fails. Once the restored file is in place, the replaced file's
    // journals, kept beside its copy, go; those of a catalogue already gone stay set aside.
    if (erreur.isEmpty()) {
      try {
        const QStringList ecartes = Connexion::mettreEnPlace(entrant, live);
        if (garde)
          for (const QString& f : ecartes) QFile::remove(f);
      } catch (const ErreurCatalogue& e) {
        erreur = e.message();
      }
    }
    QFile::remove(entrant);
    if (!erreur.isEmpty())
      return erreur + QStringLiteral("\nLa restauration n'a pas été faite : le catalogue est resté tel qu'il était.");
  }
  MettreAJourBase();
  return {};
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
