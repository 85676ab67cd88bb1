#pragma once
// The one film writer: a film sheet, whatever its source, becomes a new film of the catalogue.
//
// Every source (the pre-entered databases, MovieCovers, TMDb, manual entry) reads its own
// material into a FilmAEcrire and chooses OptionsEcriture for the few rules where the sources
// differ; EcrivainFilm::ecrire() then writes, on the one catalogue connection and inside ONE
// transaction:
//   - the Film row (NFilm = largest + 1, or 1), its LFilms row and its TSupportFilms row;
//   - the medium: a new Support row and its SupportFilms link, or a link to an existing medium;
//   - for every name of every kind of list, the lookup row found by its trimmed name (letter case
//     ignored for all of Unicode, through the catalogue's collation) or added with a new key, and
//     one link row to the film; a value named twice is linked once.
// A film that cannot be written leaves nothing behind: the transaction is rolled back and an
// ErreurCatalogue names the film. Names are stored as given (trimmed, apostrophes single) and cut
// to their column's limit before the lookup, so the next import finds them again.
//
// What each source puts where:
//   pre-entered databases  titre, titreOriginal, annee, duree ("120 min"), standard, histoire,
//                          commentaire, jaquette (zone 2 and Films.vid), every kind of list;
//                          options typeSupport 8 (DVD) or 1, zone 1/2/0, equipe false for zone 1.
//   MovieCovers            the same fields from its sheet file; duree "105 min", "105mn" or "1H45";
//                          countries already turned from nationality words into country names by
//                          the reader; jaquette = the cover written (photo2 false: Photo2 stays
//                          empty); typeSupport 1, zone 0; an empty original title is one
//                          blank (vide = " "), the story as given (videHistoire false).
//   TMDb                   annee = the year of the release date (the reader cuts "dd/mm/yyyy"),
//                          duree = the runtime digits, Distr/Genre each one name (the joined text),
//                          Acteur and Realis; histoire/titreOriginal empty become one blank
//                          (vide = " "); typeSupport: one value for both rows.
//   manual entry           one name per list, the chosen medium (Support.existant, or a new one
//                          with its own name, tape figures and counts), the film's own codes
//                          (original, vitesse, couleur, formatVideo) and the story in the Film
//                          columns through colonnesFilm; options ajouterNoms false (the names come
//                          from the lookup tables: one that has gone is left out and reported),
//                          typeSupport the key of the chosen type (0: none chosen, no row).

#include "catalogue/ErreurCatalogue.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>
#include <memory>
#include <optional>

namespace kinorell {

// The kinds of named values a film links to.
enum class SorteValeur {
  Pays,          // countries            Pays / PaysFilms
  Distr,         // publisher            Distr / DistrFilms
  Genre,         // genre                Genre / GenreFilms
  Bonus,         // bonus features       Bonus / BonusFilms
  Acteur,        // actors               Acteur / ActeurFilms
  Realis,        // directors            Realis / RealisFilms
  SousTitre,     // subtitle languages   Pays / SousTitreFilms
  FormatCinema,  // cinema formats       FormatCinema / FormatCinemaFilms
  Prod,          // crew: producers      Prod / ProdFilms
  Scen,          //       writers        Scen / ScenFilms
  Musicien,      //       composers      Musicien / MusicienFilms
  Costume,       //       costumes       Costume / CostumeFilms
  Effets,        //       effects        Effets / EffetsFilms
  Decor,         //       sets           Decor / DecorFilms
  Monteur,       //       editors        Monteur / MonteurFilms
  Coll           // collections          Coll / CollFilms
};

// One audio track: a language (a row of Pays) and a sound type (a row of TSonore).
struct PisteFiche {
  QString langue;
  QString son;
  // "Anglais - DTS - 5.1" -> ("Anglais", "DTS - 5.1"): split at the first hyphen, both parts
  // trimmed. No hyphen, or an empty part: no track.
  static std::optional<PisteFiche> depuisTexte(const QString& texte);
};

// The medium of the film.
struct SupportFiche {
  // An existing medium (its nsupport): only the SupportFilms link is added.
  std::optional<qint64> existant;
  // A new medium: its name (empty: the film's title), its tape figures (unset: the film's
  // minutes, and 0 left), its counts and flags.
  QString nom;
  std::optional<qint64> dtotale;
  qint64 drestante = 0;
  int nbDisks = 1, nbFaces = 1, nbCouche = 1;
  bool ccaption = false;
  bool cavclv = true;
};

struct FilmAEcrire {
  QString titre;          // upper-cased and cut to 50 characters (TFilm, Support.Nom)
  QString titreOriginal;  // cut to 50 (Film.TOriginal)
  QString annee;          // release year: its leading number; none gives the current year
  QString duree;          // running time: "120 min", "95 mn", "90mn", "1H45", "108"; minutes of
                          // both Film.Duree and Support.dtotale (0 when no number)
  QString standard;       // "PAL" 1, "SECAM" 2, "NTSC" 3 (exact), anything else 0
  QString histoire;       // LFilms.Histoire, as given
  QString commentaire;    // LFilms.Commentaire, as given
  QString jaquette;       // picture path for LFilms.Photo1 (and Photo2, see options)

  // The film's own codes.
  int original = 1, vitesse = 0, couleur = 1, formatVideo = 0, qualite = 5;

  // Names by kind, in the source's order. Empty names are skipped.
  QMap<SorteValeur, QStringList> noms;
  QVector<PisteFiche> pistes;
  SupportFiche support;

  // Further Film columns by name (checked against the schema), e.g. the story pieces
  // histoire1..histoire4 of manual entry.
  QMap<QString, QVariant> colonnesFilm;

  FilmAEcrire& ajouter(SorteValeur s, const QString& nom) {
    noms[s] << nom;
    return *this;
  }
};

// Where the sources differ.
struct OptionsEcriture {
  int typeSupport = 8;        // NTSupport of the TSupportFilms row and of a new Support row
                              // (0 or less: no TSupportFilms row)
  int zone = 0;               // Support.Zone (CodeZone: 0 all, 1, 2 ...)
  bool equipe = true;         // write the crew lists (Prod, Scen, Musicien, Costume, Effets, Decor, Monteur)
  bool photo2 = true;         // the jacket goes to Photo2 as well as Photo1
  QString vide;               // what an empty original title and story become ("" or " ")
  bool videHistoire = true;   // false: the story is stored as given, even empty
  bool ajouterNoms = true;    // false: a name missing from its lookup table is not added; its
                              // link (or the audio track) is left out and reported
};

namespace EcrivainFilm {

// Writes the film in one transaction and returns its NFilm. Throws ErreurCatalogue, with a
// French message naming the film, when anything fails; the catalogue is then unchanged.
// `laisses` (when given) receives, for ajouterNoms false, each name left out: "Genre « X »".
qint64 ecrire(const FilmAEcrire& fiche, const OptionsEcriture& options = {}, QStringList* laisses = nullptr);

// The error of a film that could not be written (`cause`: why), naming the film.
ErreurCatalogue echecFilm(const FilmAEcrire& fiche, const ErreurCatalogue& cause);

// Several films written one after the other (an export of ticked films): the same rows as
// ecrire() for each, but the lot keeps for its life the next key of each table and the keys of
// the names it has already met, so that a film costs only its own rows. Nothing else may write
// to the catalogue while a lot lives. A film that fails leaves the lot as it was before it.
// `serie`: many films are coming; the catalogue's journal is folded back into the file less
// often meanwhile (SerieEcritures).
class Lot {
 public:
  // Who keeps each film whole. ParFilm: the film's own transaction (a savepoint inside the
  // caller's). Appelant: the film joins the caller's transaction with no scope of its own, and
  // the caller rolls that whole transaction back when a film fails (the engine copies every page
  // a savepoint first changes, encrypted, so that a savepoint per film doubles the cost of a
  // long export).
  enum class Portee { ParFilm, Appelant };
  explicit Lot(bool serie = false, Portee portee = Portee::ParFilm);
  ~Lot();
  Lot(const Lot&) = delete;
  Lot& operator=(const Lot&) = delete;
  qint64 ecrire(const FilmAEcrire& fiche, const OptionsEcriture& options = {}, QStringList* laisses = nullptr);

 private:
  struct Etat;
  qint64 prochaine(const QString& table);
  std::optional<qint64> trouverOuAjouter(const QString& table, const QString& nom, bool ajouter);
  std::unique_ptr<Etat> e_;
};

// The film of an import window's sheet: the text fields Saisie(0..13) and the lists Liste(0..13),
// numbered alike in every import window (0 title, 6 publisher, 7 genre, 8 original title,
// 9 standard, 10 year, 11 comment, 12 running time, 13 story; lists 0 bonus, 1 directors,
// 2 audio tracks "language - sound", 3 actors, 4 subtitles, 5 cinema formats, 6 and 8 to 13 the
// crew; list 7 is not kept). The countries field (5) is each source's own: left to the caller.
FilmAEcrire depuisFeuille(const std::array<QString, 14>& saisie, const std::array<QStringList, 14>& liste,
                          const QString& jaquette);

// Rules shared with the sheet readers and the tests.
qint64 minutes(const QString& duree);    // "1H45" 105, "120 min" 120, "90mn" 90, "" 0
qint64 annee(const QString& texte);      // leading number, else the current year
int codeStandard(const QString& texte);  // exact "PAL" 1, "SECAM" 2, "NTSC" 3, else 0
// The name as it is looked up and stored: trimmed, cut to the lookup table's limit.
QString nomStocke(const QString& nom);

}  // namespace EcrivainFilm
}  // namespace kinorell
