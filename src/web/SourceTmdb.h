#pragma once
// The TMDb source: title searches, a film's sheet fetched once (details and cast read from the
// API, covers from the image server) and kept as files, the saved sheets, and the export of a
// sheet into the catalogue.
//
// Addresses come from the settings `Web`/`TmdbApi` and `Web`/`TmdbImages`; the API key from
// `Web`/`TmdbCle`, or the environment variable KINORELL_TMDB_KEY when the setting is empty.
// Without a key nothing is sent to the API. The key never appears in a message.
//
// Files, under the data folder, all named by the film's TMDb id: `Xml`/<id>.xml (the film's
// details answer, kept once it read as a film), `Tmdb`/<id>.film (the sheet, apart from the
// MovieCovers sheets of `movies`), `covers`/tmdb-<id>.jpg and tmdb-<id>_thumb.jpg. A sheet that
// an earlier version saved under the title (`movies`/<name>.film, eleven lines) is taken for
// the film whose kept details bear that title, and filed under its id. Answers are read in
// memory and files are written only once every transfer is over: a failed film answer, a
// cancel, a status other than 2xx or an answer that does not read as expected writes nothing,
// and no file from another film is ever read in its place. A failed cast or cover answer does
// not stop the film: it is shown without them and the message says what is missing, but its
// sheet is not saved, so that the next load asks the service again (a sheet is saved only whole).

#include "web/ExportMovieCovers.h"
#include "web/LectureTmdb.h"
#include "web/Telechargeur.h"

#include <QString>
#include <QUrl>
#include <functional>

namespace kinorell {

struct IssueTmdb {
  bool ok = false;
  bool annule = false;          // stopped by the user's "Annuler": nothing written, nothing to say
  bool sansCouverture = false;  // loaded, but its cover could not be fetched
  QString message;  // French reason of a failure, or what a loaded sheet lacks (empty: nothing)
};

// A sheet saved earlier: its title (first line), its file, the film's year, and what the list
// shows: the title, followed where titles repeat by what tells the sheets apart, the year
// ("Fight Club (1999)"), and where the year does not, the sheet's TMDb id ("(1999, n° 550)").
struct FicheEnregistree {
  QString titre;
  QString chemin;
  QString annee;
  QString libelle;
};

class SourceTmdb {
 public:
  // The progress panel: a percentage and its caption.
  std::function<void(int, const QString&)> progres;
  // Time allowed to each transfer.
  int delaiMs = Telechargeur::delaiParDefaut();
  // The window's "Annuler" (may be null).
  Annulation* annulation = nullptr;
  // The largest API answer taken (covers: the downloader's own limit).
  static constexpr qint64 kTailleReponseApi = 4ll * 1024 * 1024;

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

  // Files of a film, by its id.
  static QString cheminXml(const QString& id);
  static QString cheminFiche(const QString& id);
  static QString nomCouverture(const QString& id);
  static QString cheminCouverture(const QString& id);
  static QString cheminVignette(const QString& id);
  // A sheet saved under its title by an earlier version.
  static QString cheminAncienneFiche(const QString& nom);
  // The TMDb sheets saved: those of `Tmdb`, and the eleven-line sheets earlier versions left in
  // `movies`; sorted by title, then year (MovieCovers sheets are not among them).
  static QVector<FicheEnregistree> fichesEnregistrees();
  // The cover of a saved sheet: the file its eleventh line names in `covers`, or for a sheet of
  // `movies` without one, the cover named after the sheet's file; empty when there is none.
  static QString couvertureDe(const LectureTmdb::Fiche& fiche, const QString& cheminFiche);

  // Searches the titles. The results replace `resultats` only on success.
  IssueTmdb Rechercher(const QString& texte, QVector<LectureTmdb::Resultat>& resultats) const;
  // Loads a result: from its saved sheet when there is one (no request), else from the API, then
  // saves its covers and sheet. `couverture`: the cover's path (the file may be missing).
  IssueTmdb ChargerFiche(const LectureTmdb::Resultat& resultat, LectureTmdb::Fiche& fiche, QString& couverture) const;

 private:
  void afficher(int pourcent, const QString& texte) const {
    if (progres) progres(pourcent, texte);
  }
  Telechargeur telechargeur(qint64 tailleMaximum = Telechargeur::kTailleMaximum) const;
  IssueTmdb recupererCouvertures(const QString& affiche, QByteArray& grande, QByteArray& petite) const;
};

// Writes the sheet as one new film, in one transaction. A sheet without a title is refused.
ResultatExport exporterFicheTmdb(const LectureTmdb::Fiche& fiche);

}  // namespace kinorell
