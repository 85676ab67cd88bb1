#pragma once
// The one connection to the catalogue `Video.mdb`, its transaction scopes and its statements.
//
// The connection opens on first use and stays open for the whole run; it is closed only around
// a copy of the file (backup, restore) and reopens on the next use. Every user action that writes
// runs inside one Transaction; a Transaction opened inside another joins it (savepoint).

#include "catalogue/ErreurCatalogue.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kinorell {

// The order of the catalogue's collation FRANCAIS: French, letter case ignored for the whole of
// Unicode (-1, 0, 1). For placing a text among rows that came sorted from the catalogue.
int comparerNoms(const QString& a, const QString& b);

class Catalogue {
 public:
  static Catalogue& instance();

  // The open connection; opens it first when needed. Throws ErreurCatalogue (missing file,
  // wrong password, not a catalogue, damaged file).
  sqlite3* connexion();
  bool estOuvert() const { return db_ != nullptr; }
  // Closes the connection (a running transaction is rolled back).
  void fermer();

  // Full path of the catalogue file in the data folder.
  static QString chemin();
  // The catalogue password from the settings.
  static QString motDePasse();

  // Creates an empty catalogue with its initial rows at `chemin` (written through a temporary
  // file, so an interrupted creation leaves nothing behind). Throws ErreurCatalogue.
  static void creer(const QString& chemin, const QString& motDePasse);

  // Whether the file at `chemin` opens with the password and holds the catalogue's tables.
  // `erreur` receives the French reason when it does not.
  static bool verifierFichier(const QString& chemin, const QString& motDePasse, QString* erreur);

  // Runs one statement without results.
  void executer(const QString& sql);

  // Column names of a table as stored in the file, in their order (kept until the structure
  // changes or the connection closes).
  QStringList colonnesStockees(const QString& table);
  void oublierStructure() { structure_.clear(); }

  int profondeurTransaction() const { return profondeur_; }
  // Changes each time the connection closes: statements of an older connection are dead.
  quint64 generation() const { return generation_; }

  // Prepared statements are kept per SQL text for the life of the connection.
  sqlite3_stmt* preparer(const QString& sql, bool* duCache);
  void rendre(const QString& sql, sqlite3_stmt* stmt, bool duCache);

  ~Catalogue();

 private:
  Catalogue() = default;
  friend class Transaction;
  void commencer();
  void valider();
  void annuler();

  sqlite3* db_ = nullptr;
  int profondeur_ = 0;
  quint64 generation_ = 0;
  struct Preparee {
    sqlite3_stmt* stmt = nullptr;
    bool occupee = false;
  };
  QHash<QString, Preparee> cache_;
  QHash<QString, QStringList> structure_;
};

// One scope of writes. Nested scopes join the outer one through savepoints; a scope that is
// destroyed without valider() rolls its writes back.
class Transaction {
 public:
  Transaction();
  ~Transaction();
  void valider();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

 private:
  bool fini_ = false;
};

// A prepared statement with bound values, walked row by row.
class Requete {
 public:
  explicit Requete(const QString& sql, const QVariantList& valeurs = {});
  ~Requete();
  Requete(const Requete&) = delete;
  Requete& operator=(const Requete&) = delete;

  Requete& lier(int position, const QVariant& valeur);  // position from 1
  Requete& lier(const QVariantList& valeurs);

  // Steps to the next row; false at the end.
  bool suivante();
  // Runs to the end (statements without rows).
  void executer();

  int nombreColonnes() const;
  QString nomColonne(int i) const;
  int indexColonne(const QString& nom) const;  // -1 when unknown
  QVariant valeur(int i) const;
  QVariant valeur(const QString& nom) const;
  QString texte(int i) const;
  qint64 entier(int i) const;
  bool estNul(int i) const;

  // Changes made by the last statement.
  int modifications() const;

 private:
  QString sql_;
  sqlite3_stmt* stmt_ = nullptr;
  bool duCache_ = false;
  bool fin_ = false;
  quint64 generation_ = 0;
};

// A set of rows of one table, in the manner of an updatable record set: walked from the first
// row, columns by position or name, and rows added, edited and deleted through it.
class JeuResultats {
 public:
  // Rows of `table` where `filtre` holds (SQL with ? placeholders and bound `valeurs`;
  // empty for every row), in the order of `ordre` (SQL, or empty for the engine's order).
  // Table and column names in `filtre` and `ordre` must come from code, never from outside.
  JeuResultats(const QString& table, const QString& filtre = {}, const QVariantList& valeurs = {},
               const QString& ordre = {});

  // The rows whose `colonne` equals `valeur` (the name checked against the schema).
  static JeuResultats selection(const QString& table, const QString& colonne, const QVariant& valeur);

  const QString& table() const { return table_; }
  // Rows in the set, less those deleted through it.
  int nombre() const { return int(lignes_.size()) - supprimees_; }
  bool vide() const { return nombre() == 0; }
  bool fin() const { return courante_ >= int(lignes_.size()); }
  void premier() { courante_ = 0; }
  void suivant() { ++courante_; }
  int nombreColonnes() const { return int(colonnes_.size()); }

  QVariant valeur(int position) const;
  QVariant valeur(const QString& colonne) const;
  QString texte(int position) const { return valeur(position).toString(); }

  // Editing: ajouter() or modifier(), then definir(), then mettreAJour().
  void ajouter();
  void modifier();
  void definir(int position, const QVariant& valeur);
  void definir(const QString& colonne, const QVariant& valeur);
  void mettreAJour();
  // Deletes the current row; it can no longer be read, edited or deleted (move to another).
  void supprimer();

 private:
  int position(const QString& colonne) const;
  // Throws when there is no current row (past the end, or deleted).
  void verifierCourante(const QString& action) const;

  QString table_;
  QStringList colonnes_;
  std::vector<qint64> rowids_;
  std::vector<QVariantList> lignes_;
  std::vector<bool> effacees_;
  int supprimees_ = 0;
  int courante_ = 0;
  enum class Mode { Aucun, Ajout, Modification } mode_ = Mode::Aucun;
  QVariantList tampon_;
  std::vector<bool> modifiees_;
};

}  // namespace kinorell
