#pragma once
// Maintenance of a lookup list from the value chooser: a value added (key = largest + 1, name
// trimmed), given a new name, or deleted when no film uses it. Each action is one transaction.

#include "catalogue/AccesBase.h"

#include <QString>
#include <QVector>

namespace kinorell::GestionListe {

inline const QString& messageExiste() { return AccesBase::MessageNomPris(); }
inline const QString& messageUtilisee() {
  static const QString m = QStringLiteral("Cette donnée ne peut pas être supprimée ! ");
  return m;
}

struct Issue {
  enum class Etat {
    Rien,       // nothing to do (blank name, no maintenance in the mode)
    Fait,
    Refuse,     // the value is in use, or its name is another value's: message says so
    FaitListe,  // deleted, and the main window's upper list shows that table: reload it
    Echec       // the catalogue refused: message holds why
  } etat = Etat::Rien;
  qint32 cle = 0;   // the new key of an insertion
  QString texte;    // the name written (refused: the name asked for)
  QString message;
  bool fait() const { return etat == Etat::Fait || etat == Etat::FaitListe; }
};

// Row of the first text equal to `saisie`, both without outer blanks, letter case ignored
// (any alphabet); -1 when none.
int doublon(const QVector<QString>& textes, const QString& saisie);

// A new value named `texte` (trimmed, on one line) in the mode's table. Nothing for a blank name;
// refused (messageExiste) when a value of the table bears the name in any capitals.
Issue inserer(int mode, const QString& texte);
// A new name for value `cle`; `langue` (mode 20) renames the language in Pays instead of the
// sound type. Nothing for a blank name; refused (messageExiste) when another value of the table
// bears the name in any capitals (the value's own name in other capitals is a rename).
Issue renommer(int mode, qint32 cle, const QString& texte, bool langue = false);
// Deletes value `cle` unless a link row uses it; `tableListe` is the main window's upper list
// entity (FaitListe when it is the mode's lookup table).
Issue supprimer(int mode, qint32 cle, const QString& tableListe);

}  // namespace kinorell::GestionListe
