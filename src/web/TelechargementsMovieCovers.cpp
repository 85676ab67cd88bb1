/*
 * Fetches MovieCovers archives and the title list, and files archives saved on disk, with one
 * Telechargeur built for each request. TelechargerMovie and importerArchive both end in classer,
 * which extracts into a temporary folder inside the data folder, picks the sheet and cover by the
 * film's file name, and moves them into `movies` and `covers` through deplacer.
 * TelechargerMovieTxt extracts the list archive instead and copies its `movies.txt` over the kept
 * one. Progress captions go through afficher, and each failure returns an IssueMovieCovers whose
 * message is built from the MessageImport texts.
 */
#include "web/TelechargementsMovieCovers.h"

#include "shell/Dossiers.h"
#include "shell/FichierEntier.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "web/CatalogueMovieCovers.h"
#include "web/ConvUtf.h"
#include "web/FichierFilm.h"
#include "web/Telechargeur.h"
#include "web/VBUnzBas.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace kinorell {

namespace {

using General::MessageImport;

// The downloader's own description comes first, then one import text on the next line.
QString messageDelai(const ReponseWeb& r) { return r.description + QLatin1Char('\n') + MessageImport[7]; }

// The extracted file whose name, made safe, is `nom` followed by one of `extensions` (letter
// case ignored), at the archive's root first, then anywhere in it.
QString trouver(const QString& dossier, const QString& nom, const QStringList& extensions) {
  // Matches below the root are kept in the order the iterator meets them; the first one is used
  // only when the root has none.
  QStringList candidats;
  QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString chemin = it.next();
    const QFileInfo fi(chemin);
    // The member's name goes through the same nomFichier as the title, so a member named with
    // characters a file name cannot hold still matches. For nom "Alien", a member "sub/ALIEN.JPG"
    // matches with extensions {"jpg"}, because the suffix is lowercased before the lookup.
    const QString base = CatalogueMovieCovers::nomFichier(fi.completeBaseName());
    if (base.compare(nom, Qt::CaseInsensitive) != 0) continue;
    if (!extensions.contains(fi.suffix().toLower())) continue;
    if (fi.absolutePath() == QDir(dossier).absolutePath()) return chemin;
    candidats << chemin;
  }
  // On an empty list value(0) gives an empty string, which the callers read as "not found".
  return candidats.value(0);
}

// Puts `source` in place of `cible` (replacing it in one rename, so the earlier file stays whole
// until then); false when it cannot.
bool deplacer(const QString& source, const QString& cible) {
  const QString existant = Dossiers::fichier(QDir(Dossiers::racine()).relativeFilePath(cible));
  std::error_code erreur;
  // The error_code overload keeps a failed rename from throwing; the failure is handled by the
  // copy below.
  std::filesystem::rename(QFile::encodeName(source).toStdString(), QFile::encodeName(cible).toStdString(), erreur);
  if (erreur) {
    // Another file system (no temporary folder in the data folder): a copy, written whole.
    QFile f(source);
    // The copy leaves the source in the temporary folder, which is removed with it. Only a failed
    // read or write makes the move fail.
    if (!f.open(QIODevice::ReadOnly) || !FichierFilm::ecrireOctets(cible, f.readAll())) return false;
  }
  // Another spelling of the same name goes once the new file is in place: one file per film.
  if (QFileInfo(existant).fileName() != QFileInfo(cible).fileName()) QFile::remove(existant);
  return true;
}

}  // namespace

// Answers under kTailleMinimum (300) bytes come back as an incomplete answer, so an error page is
// not filed as an archive.
ReponseWeb TelechargementsMovieCovers::telecharger(const QUrl& adresse) const {
  Telechargeur t(delaiMs);
  t.definirTailleMinimum(kTailleMinimum);
  t.definirAnnulation(annulation);
  // The service's user name and password, when the settings ask for them.
  if (Reglages::texte(Reglage::ProxyUtil).trimmed() == QLatin1String("-1"))
    t.definirIdentifiants(Reglages::texte(Reglage::ProxyKey).trimmed(), Reglages::texte(Reglage::ProxyUser).trimmed());
  return t.telecharger(adresse);
}

// The cover is moved before the sheet, so once the sheet exists (the test TelechargerMovie uses
// for DejaPresent) the cover is already in place. A cover that cannot be moved does not stop the
// filing; a sheet that cannot be moved does.
bool TelechargementsMovieCovers::classer(const QString& archive, const QString& nom, QString* raison) const {
  // Inside the data folder, so that the files leave it by a rename.
  auto temp = Dossiers::dossierExtraction();
  const VBUnzBas::Resultat r = VBUnzBas::extraire(archive, temp->path());
  if (r.code != VBUnzBas::Reussite) {
    *raison = r.message;
    return false;
  }
  const QString fiche = trouver(temp->path(), nom, {QStringLiteral("film")});
  if (fiche.isEmpty()) {
    *raison = QStringLiteral("L'archive ne contient pas la fiche du film.");
    return false;
  }
  const QString couverture = trouver(temp->path(), nom, {QStringLiteral("jpg"), QStringLiteral("jpeg")});
  const QString movies = Dossiers::dossier(QStringLiteral("movies"));
  const QString covers = Dossiers::dossier(QStringLiteral("covers"));
  if (!couverture.isEmpty()) deplacer(couverture, covers + QLatin1Char('/') + nom + QStringLiteral(".jpg"));
  if (!deplacer(fiche, movies + QLatin1Char('/') + nom + QStringLiteral(".film"))) {
    *raison = QStringLiteral("La fiche ne peut pas être enregistrée dans « movies ».");
    return false;
  }
  // The credits text and anything else of the archive go with the temporary folder.
  return true;
}

IssueMovieCovers TelechargementsMovieCovers::TelechargerMovie(const QString& titreItem) {
  IssueMovieCovers issue;
  Dossiers::dossier(QStringLiteral("movies"));
  Dossiers::dossier(QStringLiteral("covers"));
  const QString dossierZip = Dossiers::dossier(QStringLiteral("ZIP"));

  // The same trimmed title gives the file name here and the escaped address below, so the archive,
  // sheet and cover all share one name.
  const QString titre = CatalogueMovieCovers::appliquerMarqueur(titreItem).trimmed();
  const QString nom = CatalogueMovieCovers::nomFichier(titre);
  issue.nom = nom;
  if (nom.isEmpty()) {
    issue.message = QStringLiteral("Ce titre ne peut pas servir de nom de fichier.");
    return issue;
  }
  // The check runs before any request, so a film already on disk costs no transfer.
  if (QFileInfo::exists(Dossiers::fichier(QStringLiteral("movies/") + nom + QStringLiteral(".film")))) {
    issue.etat = IssueMovieCovers::Etat::DejaPresent;
    return issue;
  }

  afficher(MessageImport[6]);
  afficher(MessageImport[15]);
  // fromEncoded takes the bytes as they are, so the escaping done by titreEchappe is not applied a
  // second time.
  const QUrl adresse = QUrl::fromEncoded(adresseMovieCovers().toUtf8() + "/getzip.html/" +
                                         CatalogueMovieCovers::titreEchappe(titre) + ".zip");
  const ReponseWeb r = telecharger(adresse);
  if (!r.ok) {
    issue.annule = r.annule;
    // A cancel leaves the message empty; a timeout gets the delay text; any other failure gets the
    // generic text with the film's name.
    if (!r.annule) issue.message = r.delaiDepasse ? messageDelai(r) : MessageImport[8] + nom + MessageImport[9];
    return issue;
  }

  afficher(MessageImport[10]);
  afficher(MessageImport[11] + nom + MessageImport[12]);
  // The archive is kept in ZIP, written whole.
  const QString archive = dossierZip + QLatin1Char('/') + nom + QStringLiteral(".zip");
  {
    const QString ancien = Dossiers::fichier(QStringLiteral("ZIP/") + nom + QStringLiteral(".zip"));
    QString erreur;
    if (!FichierFilm::ecrireOctets(archive, r.corps, &erreur)) {
      issue.message = MessageImport[8] + nom + MessageImport[9] + QLatin1Char('\n') + erreur;
      issue.icone = Dialogues::Icone::Critique;
      return issue;
    }
    // The earlier file is removed only after the new one is written, and only when its name is
    // spelled differently; the same name was already replaced by the write.
    if (QFileInfo(ancien).fileName() != QFileInfo(archive).fileName()) QFile::remove(ancien);
  }
  afficher(MessageImport[17]);
  QString raison;
  if (!classer(archive, nom, &raison)) {
    // A refused archive would be offered again by the import dialog: it goes.
    QFile::remove(archive);
    issue.message = MessageImport[8] + nom + MessageImport[9] + QLatin1Char('\n') + raison;
    issue.icone = Dialogues::Icone::Critique;
    afficher(MessageImport[13] + nom + MessageImport[14]);
    return issue;
  }
  afficher(QStringLiteral("Décompression réussie"));
  issue.etat = IssueMovieCovers::Etat::Reussi;
  return issue;
}

// Both the archive and its extraction live in one temporary folder, so nothing of the download
// outlives this call except the new `movies.txt`.
IssueMovieCovers TelechargementsMovieCovers::TelechargerMovieTxt() {
  IssueMovieCovers issue;
  afficher(MessageImport[15]);
  const QUrl adresse = QUrl::fromEncoded(adresseMovieCovers().toUtf8() + "/DATA/movies.zip");
  const ReponseWeb r = telecharger(adresse);
  if (!r.ok) {
    issue.annule = r.annule;
    if (!r.annule) issue.message = r.delaiDepasse ? messageDelai(r) : MessageImport[16];
    return issue;
  }
  afficher(MessageImport[17]);
  auto temp = Dossiers::dossierExtraction();
  const QString archive = temp->filePath(QStringLiteral("movies.zip"));
  QString liste;
  {
    if (const QString raison = ecrireFichierEntier(archive, r.corps); !raison.isEmpty()) {
      issue.message = QStringLiteral("L'archive reçue n'a pas pu être enregistrée : %1").arg(raison);
    } else {
      const VBUnzBas::Resultat x = VBUnzBas::extraire(archive, temp->filePath(QStringLiteral("contenu")));
      if (x.code == VBUnzBas::Reussite) {
        // Members are compared by their whole name, so only a `movies.txt` at the archive's root
        // counts; when several differ only by letter case, the last one is used.
        for (const QString& membre : x.fichiers)
          if (membre.compare(QLatin1String("movies.txt"), Qt::CaseInsensitive) == 0)
            liste = temp->filePath(QStringLiteral("contenu/") + membre);
      } else {
        issue.message = x.message;
      }
    }
  }
  if (liste.isEmpty()) {
    // A reason found earlier (write or extraction failure) is added on a second line after the
    // generic text.
    issue.message = issue.message.isEmpty() ? MessageImport[16] : MessageImport[16] + QLatin1Char('\n') + issue.message;
    return issue;
  }
  // The new list replaces the old one whole, or not at all; one that is not text is refused.
  QFile source(liste);
  const bool ouvert = source.open(QIODevice::ReadOnly);
  const QByteArray contenu = ouvert ? source.readAll() : QByteArray();
  if (!ConvUtf::estTexte(contenu)) {
    issue.message = MessageImport[16] + QStringLiteral("\nLe fichier « movies.txt » reçu n'est pas un texte : "
                                                       "la liste des titres reste celle d'avant.");
    return issue;
  }
  QString erreur;
  // The test on `ouvert` comes after the text check, so an unreadable member fails here with the
  // generic text and the earlier list stays.
  if (!ouvert || !FichierFilm::ecrireOctets(Dossiers::fichier(QStringLiteral("movies.txt")), contenu, &erreur)) {
    issue.message = erreur.isEmpty() ? MessageImport[16] : MessageImport[16] + QLatin1Char('\n') + erreur;
    return issue;
  }
  afficher(MessageImport[18]);
  issue.etat = IssueMovieCovers::Etat::Reussi;
  return issue;
}

IssueMovieCovers TelechargementsMovieCovers::importerArchive(const QString& cheminZip) {
  IssueMovieCovers issue;
  const QFileInfo fi(cheminZip);
  QString nomArchive = fi.fileName();
  // The last four characters are taken as ".zip" without being checked: "Alien.zip" gives "Alien".
  // A name of four characters or fewer is kept whole.
  if (nomArchive.size() > 4) nomArchive.chop(4);  // ".zip"
  const QString nom = CatalogueMovieCovers::nomFichier(nomArchive);
  issue.nom = nom;
  if (nom.isEmpty()) {
    issue.message = QStringLiteral("Le nom de l'archive « %1 » ne donne pas de titre de film.").arg(fi.fileName());
    return issue;
  }
  QString raison;
  // Unlike a downloaded archive, the chosen file is never removed when it cannot be filed.
  if (!classer(cheminZip, nom, &raison)) {
    issue.message = QStringLiteral("L'archive « %1 » n'a pas pu être importée.\n%2").arg(fi.fileName(), raison);
    issue.icone = Dialogues::Icone::Critique;
    return issue;
  }
  issue.etat = IssueMovieCovers::Etat::Reussi;
  return issue;
}

QString dossierImportArchive() {
  const QString d = Reglages::texte(Reglage::ZipDefaut);
  // The setting's literal value "Zip" stands for the data folder's `Zip`; any other value is
  // returned as it is, such as a folder stored by memoriserDossierImportArchive.
  if (d == QLatin1String("Zip")) return Dossiers::fichier(QStringLiteral("Zip"));
  return d;
}

void memoriserDossierImportArchive(const QString& cheminZip) {
  // Stored with a trailing '/', as the folder of the chosen archive.
  Reglages::ecrire(Reglage::ZipDefaut, QFileInfo(cheminZip).absolutePath() + QLatin1Char('/'));
}

}  // namespace kinorell
