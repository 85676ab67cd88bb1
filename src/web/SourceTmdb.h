#pragma once
// The TMDb source: title searches, a film's sheet fetched once (details and cast read from the
// API, covers from the image server) and kept as files, the saved sheets, and the export of a
// sheet into the catalogue.
//
// Addresses come from the settings `Web`/`TmdbApi` and `Web`/`TmdbImages`; the API key from
// `Web`/`TmdbCle`, or the environment variable KINORELL_TMDB_KEY when the setting is empty.
// Without a key nothing is sent to the API. The key never appears in a message.
//
// Files, under the data folder: `Xml`/<id>.xml (the film's details answer, kept once it read as
// a film), `movies`/<name>.film (the sheet), `covers`/<name>.jpg and <name>_thumb.jpg. Answers
// are read in memory: a failed transfer, a status other than 2xx or an answer that does not read
// as expected writes nothing, and no file from another film is ever read in its place.

#include "web/ExportMovieCovers.h"
#include "web/LectureTmdb.h"

#include <QString>
#include <QUrl>
#include <functional>

namespace kinorell {

struct IssueTmdb {
  bool ok = false;
  QString message;  // French reason of a failure
};

class SourceTmdb {
 public:
  // The progress panel: a percentage and its caption.
  std::function<void(int, const QString&)> progres;
  // Time allowed to each transfer.
  int delaiMs = 60000;

  // The API key (trimmed), empty when none is set.
  static QString cle();
  // What the window says when there is no key.
  static QString messageSansCle();

  // Request addresses (the key in the query, every value percent-encoded).
  static QUrl adresseRecherche(const QString& texte);
  static QUrl adresseFilm(const QString& id);
  static QUrl adresseCasting(const QString& id);
  // A poster on the image server; `taille` "original", "w185"... (any scheme of the setting).
  static QUrl adresseImage(const QString& taille, const QString& affiche);
  // The picture address shown in the result list: the poster with the size left open ("XXX").
  static QString modeleImage(const QString& affiche);

  // Files of a film.
  static QString cheminXml(const QString& id);
  static QString cheminFiche(const QString& nom);
  static QString cheminCouverture(const QString& nom);
  static QString cheminVignette(const QString& nom);
  // Names of the sheets in `movies` (".film" in any letter case), without the extension, sorted.
  static QStringList fichesEnregistrees();

  // Searches the titles. The results replace `resultats` only on success.
  IssueTmdb Rechercher(const QString& texte, QVector<LectureTmdb::Resultat>& resultats) const;
  // Loads a result: from its saved sheet when there is one (no request), else from the API, then
  // saves its covers and sheet. `couverture`: the cover's path (the file may be missing).
  IssueTmdb ChargerFiche(const LectureTmdb::Resultat& resultat, LectureTmdb::Fiche& fiche, QString& couverture) const;

 private:
  void afficher(int pourcent, const QString& texte) const {
    if (progres) progres(pourcent, texte);
  }
  IssueTmdb recupererCouvertures(const QString& affiche, const QString& nom) const;
};

// Writes the sheet as one new film, in one transaction. A sheet without a title is refused.
ResultatExport exporterFicheTmdb(const LectureTmdb::Fiche& fiche);

}  // namespace kinorell
