#pragma once
// The statistics page `Stats/Statistiques.htm`: for each of seven lookup kinds, the number of its
// entries and, for every entry, the number of films linked to it and the share of all films.
//
// The counts are read in one grouped query per kind; the page is written to a device (a file,
// or a buffer in tests). Names from the catalogue and the background picture's path are escaped;
// the page declares its charset (UTF-8).

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <vector>

class QIODevice;

namespace kinorell::Statistiques {

struct Entree {
  qint64 films = 0;  // link rows that name the entry
  qsizetype debut = 0, taille = 0;  // its name in `Section::noms` (empty for a row without one)
};

struct Section {
  QString titre;        // "Nombre D'Acteurs : "
  QString entete;       // first column's header
  qint64 nombre = 0;    // entries with a key above 0
  std::vector<Entree> entrees;  // every row, by name
  QByteArray noms;      // the entries' names one after another, as stored (UTF-8)

  QByteArrayView nomUtf8(const Entree& e) const { return QByteArrayView(noms.constData() + e.debut, e.taille); }
  QString nom(const Entree& e) const { return QString::fromUtf8(nomUtf8(e)); }
};

struct Donnees {
  qint64 films = 0;  // films with a key above 0
  std::vector<Section> sections;
};

// Reads the seven sections from the catalogue. Throws ErreurCatalogue.
Donnees lire();

// Writes the page: `titre` is the program's title, `fond` the background picture's path.
// Shares use `locale`'s decimal separator. Returns false when the device refused a write.
bool ecrire(QIODevice& sortie, const Donnees& d, const QString& titre, const QString& fond,
            const QLocale& locale = QLocale());

// The page's path under the data folder.
QString chemin();

// Reads the catalogue and writes the page file, replacing the earlier one only once the new one
// is whole. Returns an empty text on success, else the French reason: the caller then shows no
// page, so that an earlier one is never taken for the current one. `lues`, when given, receives
// the counts the page was written from.
QString Statistiques(Donnees* lues = nullptr);

// A share as the page writes it: "30,00 %  ".
QString pourcentage(qint64 films, qint64 total, const QLocale& locale = QLocale());

}  // namespace kinorell::Statistiques
