#pragma once
// The film sheet file (".film" in `movies`): one field per line, Windows-1252, CR LF; a sheet
// holding characters outside that code page is written in UTF-8 after its byte-order mark, and
// read back whole. Two layouts share it: the MovieCovers sheet (nine lines) and the TMDb sheet
// (eleven lines, in `Tmdb`).

#include <QString>
#include <QStringList>
#include <array>

namespace kinorell::FichierFilm {

// The lines of a sheet file, at most `maximum` (0: all), control characters left out; empty
// when the file cannot be read.
// `existe` tells a missing file from an empty one.
QStringList lireLignes(const QString& chemin, int maximum = 0, bool* existe = nullptr);
// Writes the lines, each ended by CR LF, in Windows-1252 (or UTF-8 with its mark), as a whole file (temporary file then
// rename). False with a French reason when it cannot.
bool ecrireLignes(const QString& chemin, const QStringList& lignes, QString* erreur = nullptr);
// Writes bytes as a whole file (temporary file then rename). False with a French reason when it
// cannot; the file in place, if any, then stays as it was.
bool ecrireOctets(const QString& chemin, const QByteArray& octets, QString* erreur = nullptr);

// The MovieCovers window's sheet fields, by their numbers: the text fields `Saisie` and the lists
// `Liste` (0 to 13), the cover's path and the sheet file's name.
struct FeuilleMovieCovers {
  std::array<QString, 14> Saisie;
  std::array<QStringList, 14> Liste;
  QString photo;       // cover path (empty when there is no cover file)
  QString nomFichier;  // the sheet's file name as stored, without folder; empty without file

  // Emptied fields with the defaults: "DVD" (1), "2" (2), "PAL" (9).
  FeuilleMovieCovers();
};

// Reads a MovieCovers sheet: title, directors ("/"), year, nationality, genre, running time,
// actors (";"), story, publisher; lines after the ninth are ignored. The list pieces are kept as
// written (not trimmed); an empty line adds no entry. The cover is `covers`/<title>.jpg under
// the data folder, found without regard to letter case.
FeuilleMovieCovers LireFichier(const QString& chemin, const QString& titreSelection);

// The sheet and cover of a title in the data folder (the files may not exist).
QString cheminFiche(const QString& titre);
QString cheminCouverture(const QString& titre);

}  // namespace kinorell::FichierFilm
