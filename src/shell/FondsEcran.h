#pragma once
// Background textures: the pictures of the data folder's `Fond Ecran` folder, and the textures of
// our own making that the first start writes there.

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

namespace kinorell::FondsEcran {

struct Texture {
  QString titre;    // the list's text: the file name without its extension, in capitals
  QString fichier;  // the file name inside the folder
};

// The texture folder (created when missing).
QString dossier();
// The textures of `dossier`: its ordinary files named *.jpg or *.jpeg (any letter case), by name.
QVector<Texture> lister(const QString& dossier);

// Copies the picture `source` into the texture folder under its own (safe) name, replacing a file
// of that name; a picture already in the folder is not copied onto itself. `fichier` receives the
// name inside the folder. Returns an empty text on success, else the French reason.
QString ajouter(const QString& source, QString* fichier);

// The textures of our own making, generated (tileable, `cote` pixels square).
QStringList nomsIntegres();
QImage generer(const QString& nom, int cote = 256);
// The texture shown when no background has been chosen.
const QImage& parDefaut();
// Writes into `dossier` each texture of our own making that it lacks.
void ecrireIntegres(const QString& dossier);

}  // namespace kinorell::FondsEcran
