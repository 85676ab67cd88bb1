#pragma once
// The film list written out: a web page (print/Liste.htm), a text file (print/Liste.txt), both in
// Windows-1252 with CR LF line ends (the text file in UTF-8 with its byte-order mark when a name
// needs a character that code page lacks), and a spreadsheet (print/Liste.xlsx). The title lists are
// written from their titles; the standard list exactly as the preview shows it (its rows in the
// preview's order, its columns).

#include "printing/ListeFilms.h"

#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

namespace kinorell {

// What a list output writes.
struct ContenuListe {
  TypeListe type = TypeListe::Standard;
  QString typeSupport;      // the support type of the list by support type
  QStringList titres;       // the two title lists
  TableauListe tableau;     // the standard list: the preview
};

// The two addresses of the footer.
struct PiedListe {
  QString editeur;  // the label sheets' publisher
  QString auteur;   // the program's page
  QString site;     // the name shown for it
  // The addresses of this program (the author's page from the settings).
  static PiedListe duProgramme();
};

namespace SortiesListe {

// The pieces of a cell: cut at every ";", each piece trimmed; an empty cell is one empty piece.
QStringList morceaux(const QString& cellule);
// A cell as the spreadsheet holds it: trimmed, every ";" replaced by "-".
QString celluleClasseur(const QString& cellule);

// The writers; false when the device refused a write.
bool html(QIODevice& sortie, const ContenuListe& contenu, const PiedListe& pied);
bool texte(QIODevice& sortie, const ContenuListe& contenu, const PiedListe& pied);
// The cells of the spreadsheet, row and column from 0 (row 0 the headers, row 1 empty), each
// text in UTF-8 and ending with a nul (valid until the next cell); empty cells are left out.
struct Cellule {
  int ligne;
  int colonne;
  const char* utf8;
};
void cellules(const ContenuListe& contenu, const std::function<void(const Cellule&)>& ecrire);
// Writes the spreadsheet at `chemin` (through a temporary file, so a failure leaves the file in
// place as it was). False with a French reason on failure.
bool classeur(const QString& chemin, const ContenuListe& contenu, QString* erreur);

// Writes a whole file through `ecrire` (temporary file, then one rename). False with a French
// reason when the file cannot be written; the file in place then stays as it was.
bool ecrireFichier(const QString& chemin, const std::function<bool(QIODevice&)>& ecrire, QString* erreur);

}  // namespace SortiesListe
}  // namespace kinorell
