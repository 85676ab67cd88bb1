#pragma once
// TMDb answers (API version 3) read as JSON, whatever the order of their keys, their escapes and
// line breaks; the TMDb sheet file (eleven lines); the file name of a film; and the sheet turned
// into a film of the catalogue through the one film writer.

#include "importing/EcrivainFilm.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

namespace kinorell::LectureTmdb {

// One result of a title search.
struct Resultat {
  QString id;       // digits only
  QString titre;
  QString affiche;  // the poster's path on the image server ("/abc.jpg"); empty when it has none
};

// The sheet of a film, by field number:
//   0 title, 1 directors (", "), 2 release date dd/mm/yyyy, 3 production countries (", "),
//   4 genres (", "), 5 running time in minutes, 6 actors (", "), 7 overview,
//   8 production companies (", "), 9 original title, 10 the cover's file name (in `covers`).
// `realisateurs` and `acteurs` are the shown lists (Liste(2) and Liste(1)).
struct Fiche {
  std::array<QString, 11> Datas;
  QStringList realisateurs;
  QStringList acteurs;
};

constexpr int kLignesFiche = 11;

// The results of a search answer, in the answer's order; nothing when the text is not a search
// answer (an error object, an HTML page, a cut answer). A result whose id is not a whole number
// is left out.
std::optional<QVector<Resultat>> lireResultats(const QByteArray& json);

// A film's details answer into fields 0, 2, 3, 4, 5, 7, 8 and 9 (the others untouched). False,
// with the fields untouched, when the text is not a film's details.
bool lireDetails(const QByteArray& json, Fiche& fiche);
// A cast and crew answer into fields 1 and 6 and the two lists: every actor in the answer's
// order, the crew members whose job is "Director". False, untouched, when it is not one.
bool lireCasting(const QByteArray& json, Fiche& fiche);

// "2012-05-04" gives "04/05/2012"; a text that is not such a date is returned unchanged.
QString dateFr(const QString& date);
// The year of a release date as the sheet holds it: the year of "dd/mm/yyyy", else the text
// itself, trimmed (a year alone, as some sheets hold).
QString annee(const QString& date);
// The pieces of a text joined by ",", trimmed, the empty ones left out.
QStringList morceaux(const QString& texte);
// A TMDb identifier: one to eighteen ASCII digits.
bool identifiantValide(const QString& id);

// The name of a film's sheet and covers: ":" becomes "-", "#", "\" and "/" become "_", then the
// program's safe file name. Empty when nothing usable is left.
QString NettoyerNomFichier(const QString& titre);

// The eleven lines of the sheet file (line breaks inside a field removed).
QStringList lignesFiche(const Fiche& fiche);
// A sheet file read into emptied fields (nothing is kept from another film); lines past the
// eleventh are ignored. `lignes`: how many lines the file had (0 when missing or unreadable).
// The two lists are rebuilt from fields 1 and 6.
Fiche lireFichierFilm(const QString& chemin, int* lignes = nullptr);

// The sheet as a film for the film writer, and this source's options: one support type (DVD)
// for the medium and its link, zone 0, an empty story or original title stored as one blank.
// `couverture`: the cover's full path, or empty.
FilmAEcrire versFilmAEcrire(const Fiche& fiche, const QString& couverture);
OptionsEcriture optionsEcriture();

}  // namespace kinorell::LectureTmdb
