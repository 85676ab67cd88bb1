#pragma once
// The data folder: $KINORELL_HOME when set, otherwise the user's application data folder.
// It holds the catalogue, the pictures, the exported lists and the help page.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace kinorell::Dossiers {

QString racine();

// Path of `relatif` under the data folder. An existing file or folder whose name differs only in
// letter case is found and returned with its own spelling; otherwise the canonical spelling.
QString fichier(const QString& relatif);

// A sub-folder of the data folder, created when missing.
QString dossier(const QString& nom);

// The sub-folders the program uses.
QStringList sousDossiers();

// Tells the catalogue its file (Video.mdb in the data folder) and its password (the setting).
// preparer() does it first unless already told; call it again after changing either.
void configurerCatalogue();

// First start: creates the data folder, its sub-folders, the catalogue when it is missing and
// the help page. Every start: removes what a run stopped in the middle of a write left behind
// (the files the whole-file writer remembered, a restore's unchecked copy, unpacking folders). Returns false with a French
// reason when the data folder cannot be prepared.
bool preparer(QString* erreur);

// A new folder of the data folder where an archive is unpacked (".extraction-" and six random
// characters), removed with what it holds when the object goes. It holds a mark from the moment
// it is made, by which the next start knows a folder a stopped run left: a folder of that name
// without the mark is not the program's and stays as it is. A system temporary folder when none
// can be made in the data folder.
std::unique_ptr<QTemporaryDir> dossierExtraction();

// What a source changes in its names before they are made safe.
struct ReglesNom {
  QChar deuxPoints;    // what ":" becomes (none: it is removed)
  QString enSouligne;  // the characters that become "_"
};
// A film title as a sheet's or cover's name: MovieCovers turns ":" into "-"; TMDb also turns
// "#", "\" and "/" into "_", so that a title keeps its words after a slash.
inline const ReglesNom kNomMovieCovers{QLatin1Char('-'), {}};
inline const ReglesNom kNomTmdb{QLatin1Char('-'), QStringLiteral("#\\/")};

// A name taken from outside (archive member, downloaded title, identifier) made safe as a file
// name: the source's replacements, then base name only, no separators, no "..", no control
// characters, no ":", no leading full stop, trimmed. Empty when nothing is left.
QString nomSur(const QString& nom, const ReglesNom& regles = {});
// Whether nomSur() gives `nom` back as it is (most titles are their own file name).
bool estSur(QStringView nom, const ReglesNom& regles = {});

}  // namespace kinorell::Dossiers
