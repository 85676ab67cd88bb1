#pragma once
// The nine kinds of the main window's upper list (films, actors, directors, countries,
// collections, genres, media, sound types, support types): the table each reads, its order,
// its title and counter texts, its icon, and the link table that gives the films of an item.

#include <QString>

namespace kinorell {

struct TypeListe {
  int tris = 0;             // 0 to 8
  QString table;            // table read
  QString cle;              // its key column (column 0)
  QString ordre;            // column shown and sorted on (column 1)
  QString titre;            // caption above the upper list
  QString compteur;         // text after the number of items, below the list
  int icone = 1;            // position 1 to 9 of the list-kind icons
  QString tableListe;       // value of General::TableListe while an item of this kind is shown
  QString typeFiche;        // value of General::TypeFiche
  QString typePopup;        // value of General::TypePopup
  QString tableLien;        // link table to the films (empty for films)
  QString cleLien;          // its value column

  bool estFilm() const { return tris == 0; }
  bool estPersonne() const { return tris == 1 || tris == 2; }
  bool aFilmsLies() const { return !tableLien.isEmpty(); }
};

namespace TypesListe {

constexpr int kNombre = 9;

// The kind `tris`, or nullptr outside 0 to 8.
const TypeListe* type(int tris);

// Where a new name typed in the upper list is written, by the value of General::TableListe
// ("Film" writes LFilms.TFilm, "Medias" writes Support.Nom, the empty text TSonore.Nom).
struct Cible {
  QString table;
  QString cle;
  bool valide() const { return !table.isEmpty(); }
};
Cible cibleRenommage(const QString& tableListe);
// The lower list always renames films.
Cible cibleFilms();

}  // namespace TypesListe
}  // namespace kinorell
