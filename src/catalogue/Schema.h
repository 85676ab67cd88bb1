#pragma once
// The catalogue's tables and columns, in the exact order of the file format.
// Creation, the identifier check and the tests all read this one description.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace kinorell {

enum class TypeColonne { Entier, Texte, Memo };

enum class GenreTable {
  Fiche,      // Film, LFilms, Acteur, Realis, Support, Divers: key in column 0
  Liste,      // lookup list: key, Nom
  Lien,       // link table: value key, NFilm
  Piste       // audio-track table: three keys
};

struct Colonne {
  QString nom;
  TypeColonne type = TypeColonne::Texte;
  int limite = 0;               // maximum characters of a text column, 0 = none (memo, numbers)
  bool ajouteeParMiseAJour = false;  // memo columns appended by MettreAJourBase
};

struct Table {
  QString nom;
  GenreTable genre = GenreTable::Fiche;
  std::vector<Colonne> colonnes;

  int position(const QString& colonne) const;  // -1 when unknown (case-insensitive)
  const Colonne* colonne(const QString& nom) const;
  bool aCle() const { return genre == GenreTable::Fiche || genre == GenreTable::Liste; }
  // Columns as the create statement writes them (without the upgrade's memo columns).
  std::vector<Colonne> colonnesCreation() const;
};

// A film's link to a table of values (a lookup list, the actors, the directors or the media): the
// values' table with its key and name columns, and the link table's column that holds the key.
struct LienValeurs {
  QString table;    // the values' table
  QString cle;      // its key column (column 0)
  QString nom;      // its name column
  QString lien;     // the link table (one row per film and value)
  QString cleLien;  // the link table's column holding the value's key
};

namespace Schema {

// Every table of the catalogue, in a fixed order.
const std::vector<Table>& tables();

// Case-insensitive lookup; nullptr when the name is not one of the catalogue's tables.
const Table* table(const QString& nom);

// The canonical spelling of a table or column name, checked against the schema.
// Throws ErreurCatalogue when the name is unknown: outside text never reaches SQL unchecked.
QString nomTable(const QString& nom);
QString nomColonne(const QString& table, const QString& colonne);

// Quoted identifier, ready for SQL.
QString sqlTable(const QString& nom);
QString sqlColonne(const QString& table, const QString& colonne);

// Character limit of a column (0 for none).
int limite(const QString& table, const QString& colonne);

// A text cut to its column's limit (titles to 50 characters, other texts to 255).
QString couper(const QString& table, const QString& colonne, const QString& texte);
// A text cut to `limite` characters as a column counts them (UTF-16 units), never inside a
// surrogate pair: a character the limit would halve is left out whole. No limit when 0.
QString couper(const QString& texte, int limite);

// Refuses, with ErreurCatalogue and a French message, a text longer than its column allows.
void verifierLongueur(const QString& table, const QString& colonne, const QVariant& valeur);
// The same with the column's limit already known.
void verifierLongueur(const QString& colonne, int limite, const QVariant& valeur);

// The key column of a record or lookup table (its column 0). Throws ErreurCatalogue when the
// table is unknown or has no key.
QString cle(const QString& table);

// Every link from a film to values, in the order of the link tables (the audio-track tables give
// two each: the sound type's and the language's).
const std::vector<LienValeurs>& liensValeurs();
// The link held in column `cleLien` of the link table `lien` (its first column when empty);
// nullptr when there is none.
const LienValeurs* lienValeurs(const QString& lien, const QString& cleLien = {});
// The own link table of a values' table (PaysFilms for Pays, TSonoreFilms for TSonore);
// nullptr for a table no film links to.
const LienValeurs* lienDe(const QString& table);

// The link tables of a film (eighteen two-column tables and the two audio-track tables).
QStringList tablesLiensFilm();

// The columns that hold values of a lookup or record table, as "Table.Colonne": its film links
// (liensValeurs: a country is also a language of subtitles and of audio tracks, a sound type is in
// both audio-track tables), then the other columns holding its values (a support type is a
// medium's, a borrower a film's). Empty for a table nothing refers to.
QStringList references(const QString& table);

// The SQL statements that create an empty catalogue (tables and indexes, no memo columns).
QStringList instructionsCreation();

// Name of the collation every text column uses.
inline const char* collation() { return "FRANCAIS"; }

}  // namespace Schema
}  // namespace kinorell
