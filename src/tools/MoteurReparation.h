#pragma once
// The repair of the catalogue: link rows that point to nothing, values that no film uses, values
// and films without a name or list row, missing texts, values of the same name, and the tape
// minutes of the media.
//
// Each call repairs one table (with its link tables) inside one transaction: it is applied whole
// or, on an error, not at all (ErreurCatalogue, nothing changed).

#include <QString>
#include <QStringList>

namespace kinorell::MoteurReparation {

// The tags of the repairable lookup tables: "acteur", "bonus", ... "tsonore".
QStringList tags();

// Repairs the lookup table named by `tag` and its link table:
//  A. link rows whose value or whose film's list row is missing are deleted ("support": also the
//     support-type links of films without a list row);
//  B. values used by no film are deleted (a country still serving as an audio or subtitle
//     language, and every sound type, stay); used values without a name are deleted with their
//     links; missing texts of the others become one blank;
//  C. values of the same name (letter case aside) are merged into the one with the smallest key:
//     links are re-pointed without making duplicates, audio and subtitle languages included;
//  D. ("support" only) the tape minutes: used = sum of the tape the films take (TempsBande);
//     a total below that is raised to it, and what is left is the difference.
// Returns the number of rows changed. Throws ErreurCatalogue (unknown tag, catalogue error).
int ReparerDatabaseTotal(const QString& tag);

// Repairs the two film tables: list rows without a title are deleted, then films without a list
// row; missing texts become one blank. Returns the number of rows changed.
int ReparerDatabaseFilms();

}  // namespace kinorell::MoteurReparation
