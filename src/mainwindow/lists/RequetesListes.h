#pragma once
// The reads that fill the main window's two lists, and the rename of a list item.

#include "catalogue/LignesListe.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace kinorell {

// The rows of a list held in little memory, for lists of millions of rows: every name in one
// block of UTF-8 text, a row's text made only when it is asked for.
class LignesCompactes {
 public:
  int taille() const { return int(lignes_.size()); }
  qint32 numero(int ligne) const { return ligne >= 0 && ligne < taille() ? lignes_[size_t(ligne)].numero : 0; }
  QString texte(int ligne) const;
  // The row's text as held (UTF-8).
  QByteArrayView octets(int ligne) const;
  // Row of the record `numero`, or -1.
  int ligneDe(qint32 numero) const;
  void ajouter(qint32 numero, QByteArrayView utf8);
  void ajouter(qint32 numero, const QString& texte) { ajouter(numero, QByteArrayView(texte.toUtf8())); }
  void definirTexte(int ligne, const QString& texte);
  void retirer(int ligne);
  void vider();

 private:
  struct Ligne {
    qint32 numero;
    qint32 longueur;
    qint64 debut;
  };
  std::vector<Ligne> lignes_;
  QByteArray textes_;
};

// Reads the rows of a list kind in steps, in the list's order (the French order of its name
// column, then the record numbers): the number of rows at once, the rows as they are asked for.
// Each step is a statement of its own that starts after the last row read, so nothing stays
// open on the catalogue between steps. Throws ErreurCatalogue.
class LectureListe {
 public:
  explicit LectureListe(int tris);
  // The number of rows when the reading began.
  int total() const { return total_; }
  // Appends up to `nombre` following rows to `lignes` (the text shown: each doubled apostrophe
  // made single, a missing name shown as " "). Returns how many were read: fewer than asked
  // once the last row is read.
  int lire(LignesCompactes& lignes, int nombre);
  bool finie() const { return finie_; }

 private:
  QString colonnes_, table_, nom_, cle_;
  int total_ = 0;
  bool debut_ = true, finie_ = false;
  // The last row read: its name (null for a missing one) and its number.
  QByteArray dernierNom_;
  bool dernierNul_ = false;
  qint32 dernierNumero_ = 0;
};

namespace RequetesListes {

// Every record of list kind `tris` (0 to 8), in the French order of its name column. The text
// shown is the name with each doubled apostrophe made single; a missing name shows as " ".
// `progression`, when given, is called now and then while the rows come in (rows read so far);
// it is meant for a "loading" display, not for cancelling. Throws ErreurCatalogue.
LignesListe lireListe(int tris, const std::function<void(int)>& progression = {});
// The same rows for the main window's list: the count at once, the rows read as they are shown.
// nullptr for a kind outside 0 to 8.
std::unique_ptr<LectureListe> ouvrirListe(int tris);
// Counts the rows of list kind `tris` now, for the next ouvrirListe(tris), which then takes this
// reading rather than counting again (unless the catalogue was written or closed meanwhile). For
// the start, where the count runs on the worker thread that opens the catalogue. Throws
// ErreurCatalogue.
void preparerListe(int tris);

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
  bool existe = false;  // another value of the list bears the name: `raison` tells it, as the chooser does
};

// The most characters a name of `table` takes (its column 1), 0 for no limit.
int longueurNom(const QString& table);

// Gives record `numero` of `table` (key column `cle`) the name `texte` as a list stores it (on one
// line, without outer blanks, as the value chooser renames), in column 1. A text longer than the
// column allows is cut to it; a value of a list other than the films and the media is not given a
// name another value bears in any capitals; a write the catalogue refuses is told with its cause
// (a full disk...). Never throws.
Renommage renommer(const QString& table, const QString& cle, qint32 numero, const QString& texte);

}  // namespace RequetesListes
}  // namespace kinorell
