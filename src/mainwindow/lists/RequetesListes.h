#pragma once
// The reads that fill the main window's two lists, and the rename of a list item.

#include "catalogue/LignesListe.h"

#include <QString>
#include <functional>

namespace kinorell {

namespace RequetesListes {

// Every record of list kind `tris` (0 to 8), in the French order of its name column. The text
// shown is the name with each doubled apostrophe made single; a missing name shows as " ".
// `progression`, when given, is called now and then while the rows come in (rows read so far);
// it is meant for a "loading" display, not for cancelling. Throws ErreurCatalogue.
LignesListe lireListe(int tris, const std::function<void(int)>& progression = {});

// The films linked to record `numero` of list kind `tris` (1 to 8), each once, with its title
// exactly as stored, in the order of the link rows. A link without film row is skipped.
// Empty for kind 0 and for kinds outside 1 to 8. Throws ErreurCatalogue.
LignesListe lireFilmsLies(int tris, qint32 numero);

// The result of a rename.
struct Renommage {
  bool ecrit = false;
  QString texte;   // what the catalogue now holds (the new text, cut to its column's size)
  QString raison;  // why nothing was written, in French
  bool annule = false;  // an empty or blank name: taken as a cancelled rename, nothing to say
};

// The most characters a name of `table` takes (its column 1), 0 for no limit.
int longueurNom(const QString& table);

// Gives record `numero` of `table` (key column `cle`) the name `texte` in column 1. A text
// longer than the column allows is cut to it. Never throws.
Renommage renommer(const QString& table, const QString& cle, qint32 numero, const QString& texte);

}  // namespace RequetesListes
}  // namespace kinorell
