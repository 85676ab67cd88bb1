#pragma once
// Builds catalogue contents from a short description, for tests and benchmarks:
//
//   Constructeur c;
//   c.ajouter(DescFilm("Le Grand Bleu").avec("Acteur", {"Jean Reno"}).avec("Genre", {"Drame"})
//                 .piste("Français", "Dolby Digital 5.1").sousTitre("Anglais").surSupport("DVD 12", "DVD"));
//
// Lookup values and people are found by name or added; every write is bound.

#include <QHash>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace kinorell::test {

struct DescFilm {
  explicit DescFilm(const QString& t = {}) : titre(t) {}
  QString titre;
  // Linked values by lookup table ("Acteur", "Realis", "Genre", "Pays", "Coll", "Bonus", "Distr",
  // "Prod", "Scen", "Musicien", "Costume", "Effets", "Decor", "Monteur", "FormatCinema").
  QVector<QPair<QString, QStringList>> listes;
  QVector<QPair<QString, QString>> pistes;  // (language, sound type)
  QStringList sousTitres;
  QString support, typeSupport;
  QMap<QString, QVariant> champs;  // Film and LFilms columns by name
  QMap<QString, QVariant> champsSupport;

  DescFilm& avec(const QString& table, const QStringList& noms) {
    listes.append({table, noms});
    return *this;
  }
  DescFilm& piste(const QString& langue, const QString& son) {
    pistes.append({langue, son});
    return *this;
  }
  DescFilm& sousTitre(const QString& langue) {
    sousTitres << langue;
    return *this;
  }
  DescFilm& surSupport(const QString& nom, const QString& type = QStringLiteral("DVD")) {
    support = nom;
    typeSupport = type;
    return *this;
  }
  DescFilm& champ(const QString& colonne, const QVariant& v) {
    champs.insert(colonne, v);
    return *this;
  }
  DescFilm& champSupport(const QString& colonne, const QVariant& v) {
    champsSupport.insert(colonne, v);
    return *this;
  }
};

class Constructeur {
 public:
  // Writes the film with all its rows; returns its number.
  qint32 ajouter(const DescFilm& f);
  // Key of the row of `table` named `nom` (a lookup table, "Acteur" or "Realis"), added when missing.
  qint32 valeur(const QString& table, const QString& nom);
  // Key of the medium named `nom`, added with its support type when missing.
  qint32 support(const QString& nom, const QString& type);
  // Adds one link row (value key, film).
  void lier(const QString& tableLien, qint32 cle, qint32 film);
  // An actor or a director ("Acteur" or "Realis") named `nom`, with further columns by name
  // (found by name or added; the columns are written either way). Returns its key.
  qint32 personne(const QString& table, const QString& nom, const QMap<QString, QVariant>& champs = {});

 private:
  qint32 prochain(const QString& table);
  QHash<QString, QHash<QString, qint32>> cles_;  // table -> lower-case name -> key
  QHash<QString, qint32> maximum_;
};

// A film with a value in every field and several values in every list; `photo` is its front
// picture.
DescFilm filmComplet(const QString& photo = {});

// Column 1 (the name or title) of the row of `table` whose `cle` is `numero`; "<absent>" when
// there is none.
QString nomDe(const QString& table, const QString& cle, qint32 numero);

// Takes `colonne` out of `table` in the encrypted file at `chemin` (the engine has no DROP COLUMN:
// the table is made again from the other columns), or the whole table when `colonne` is empty: a
// catalogue, or a backup, of an older or damaged make. The file must not be open (close the
// catalogue first).
void retirerDuFichier(const QString& chemin, const QString& motDePasse, const QString& table,
                      const QString& colonne = {});

}  // namespace kinorell::test
