#pragma once
// Makes pre-entered film databases in the format the reader expects: the three sample files a
// new user finds in the data folder (from the curated list data/presaisis/films.tsv, with
// jackets drawn here: title and year on a coloured ground), the large files of the benchmarks
// and the small fixtures of the tests.

#include "importing/FormatPresaisi.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace kinorell {

struct FilmGenere {
  qint64 numero = 0;
  QString titre;
  QVariant duree, original, sortie;         // stored as given
  QVariant histoire1, histoire2, crypt;     // a null QVariant is stored as NULL
  // Names by lookup table ("realis", "acteur", "soustitre", "audio", "inter", "Genre", "studio",
  // "distr", "video", "prod", "photo", "scen", "music", "costume", "effet", "decors", "montage",
  // "pays"), one link row each, in order. A null QString gives a lookup row with a NULL Nom.
  QMap<QString, QStringList> valeurs;
  // Link rows whose Num has no lookup row: (lookup table, Num).
  QVector<QPair<QString, qint64>> orphelins;
};

namespace GenerateurPresaisis {

// Writes the file (through a temporary file, then one rename). Throws ErreurCatalogue.
void ecrire(const QString& chemin, BaseFichier base, const QVector<FilmGenere>& films, const QString& motDePasse);

// The sample films of the curated list, shaped for `base`.
QVector<FilmGenere> exemples(BaseFichier base);
// `nombre` generated films (deterministic); the first `avecJaquette` carry a jacket.
QVector<FilmGenere> masse(BaseFichier base, int nombre, int avecJaquette);

// A jacket: the BMP bytes of the picture, and those bytes as the `crypt` column holds them.
QByteArray imageJaquette(const QString& titre, const QString& annee);
QString encoderCrypt(const QByteArray& octets);

// Writes into the data folder each sample file that is missing. False, with a French reason,
// when one cannot be written.
bool fournirExemples(QString* erreur = nullptr);

}  // namespace GenerateurPresaisis
}  // namespace kinorell
