#pragma once
// The format of the pre-entered film databases (DvdZone1.dvd, DvdZone2.dvd, Films.vid): files,
// passwords, the film table `dvd`, and the link and lookup tables with their key columns. The
// reader and the generator both follow this one description; no other table or column name is
// ever put into a statement on these files.

#include "catalogue/Schema.h"
#include "shell/Reglages.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

namespace kinorell {

enum class BaseFichier { Zone1, Zone2, Films };

namespace FormatPresaisi {

struct Fichier {
  BaseFichier base;
  const char* nom;        // file name in the data folder
  Reglage motDePasse;     // setting holding the file's password
  QChar lettre;           // key letter of the title list items ('A', 'N'; none for Films.vid)
  bool lienTexte;         // link tables hold NFilm as text (its decimal digits)
  bool jaquettes;         // dvd has histoire2 and crypt
};
const Fichier& fichier(BaseFichier b);

// Where a linked value goes in the sheet.
enum class Cible { Liste, Saisie };

struct Lien {
  const char* lien;       // link table (NFilm, Num)
  const char* table;      // lookup table (key, Nom)
  const char* cleZone1;   // key column in DvdZone1.dvd (nullptr: not read there)
  const char* cleAutres;  // key column in the other files (nullptr: not read there)
  bool tous;              // every link row, or only the first
  bool rogne;             // names trimmed
  Cible cible;
  int index;              // Liste(index) or Saisie(index)
};
// The linked values in the order they are read.
const std::vector<Lien>& liens();
// The key column of a link's lookup table in a file, or nullptr when the file has none.
const char* cle(const Lien& l, BaseFichier b);

// Every table of a file with its columns, in their order: the names a statement on these files
// may hold, and the tables the generator creates.
std::vector<Table> tables(BaseFichier b);

}  // namespace FormatPresaisi
}  // namespace kinorell
