#pragma once
// Deleting a record of the main window's lists: a film with every row that names it (its medium
// stays), or a person, lookup value or medium, refused while any row of the catalogue still
// refers to it. Each deletion is one transaction: on failure nothing is deleted.

#include <QString>
#include <QStringList>

namespace kinorell::Suppressions {

// The question asked before any deletion.
inline const QString& question() {
  static const QString q = QStringLiteral("Voulez vous vraiement effectuer la suppression ?");
  return q;
}

struct Issue {
  enum class Etat { Fait, Refuse, Echec } etat = Etat::Echec;
  QString message;  // why nothing was deleted
  bool fait() const { return etat == Etat::Fait; }
};

// The film `nfilm`: its Film and LFilms rows and its rows in every link table.
Issue supprimerFilm(qint32 nfilm);

// The rows ("Table.Colonne") that refer to a record of the upper list's entity `tableListe`
// ("Acteur", "Realis", "Pays", "Coll", "Genre", "Medias", "TSonore", "TSupport"). Countries are
// also the languages of tracks and subtitles.
QStringList references(const QString& tableListe);

// The record `numero` of the upper list's entity `tableListe` ("Film" deletes the film).
Issue supprimerEntite(const QString& tableListe, qint32 numero);

}  // namespace kinorell::Suppressions
