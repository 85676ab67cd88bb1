#pragma once
// A connection to one encrypted SQLite file: its path, its key, read-only or not, and the table
// and column names that code may name in SQL (the catalogue's Schema, or a list the caller gives).
//
// The connection opens on first use and stays open until fermer(); it reopens on the next use. It
// may also be opened on a worker thread (ouvrirEnFond) while the program does something else: it
// is the worker's until that ends, and any use from another thread first waits for it.
// It registers the French collation, turns the engine's errors into French messages, keeps its
// prepared statements per SQL text and runs the transaction scopes of its writes. A read-only
// connection is opened so by the engine itself: every write through it is refused.

#include "catalogue/ErreurCatalogue.h"
#include "catalogue/Schema.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <thread>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kinorell {

// The order of the collation FRANCAIS: French, letter case ignored for the whole of Unicode
// (-1, 0, 1). For placing a text among rows that came sorted from a file.
int comparerNoms(const QString& a, const QString& b);

class Connexion {
 public:
  enum class Acces { LectureSeule, LectureEcriture };

  // `tables`: the names allowed in SQL built from text; each must be present in the file when it
  // opens (the file is refused otherwise; so is one that lacks a column, where colonnesExigees()).
  Connexion(const QString& chemin, const QString& motDePasse, Acces acces, std::vector<Table> tables);
  virtual ~Connexion();
  Connexion(const Connexion&) = delete;
  Connexion& operator=(const Connexion&) = delete;

  // The open handle; opens the file first when needed. Throws ErreurCatalogue (missing file,
  // wrong key, not the expected tables, damaged file).
  sqlite3* connexion();
  bool estOuvert() const {
    attendreFond();
    return db_ != nullptr;
  }
  // Opens the connection on a worker thread, then runs `suite` there (the reads wanted first),
  // so that the key's derivation and those reads go on while the calling thread works. Nothing is
  // reported from the worker: an opening or a read that failed there is simply tried again, with
  // its error, by the next use.
  void ouvrirEnFond(std::function<void()> suite = {});
  // Closes the connection (a running transaction is rolled back).
  void fermer();
  // Folds the write-ahead journal back into the file now and empties it, opening the connection
  // when needed. Throws ErreurCatalogue when it could not be folded whole (a full disk, another
  // program reading the file): the journal then still holds what the file lacks.
  void replierJournal();

  const QString& fichier() const { return chemin_; }
  bool lectureSeule() const { return acces_ == Acces::LectureSeule; }

  // The allowed names (any letter case). table() gives nullptr for an unknown name; tableConnue()
  // and nomColonne() throw ErreurCatalogue with a French message.
  const std::vector<Table>& tables() const { return tables_; }
  const Table* table(const QString& nom) const;
  const Table& tableConnue(const QString& nom) const;
  QString nomColonne(const Table& table, const QString& colonne) const;

  // Runs one statement without results.
  void executer(const QString& sql);

  // The columns of the allowed tables that the file lacks, as "Table.Colonne", in the order of the
  // tables and of their columns; the columns the schema upgrade appends count only when
  // `avecAjouts`. (A missing table is refused when the file opens.) Throws ErreurCatalogue.
  QStringList colonnesAbsentes(bool avecAjouts);

  // Column names of a table as stored in the file, in their order (kept until the structure
  // changes or the connection closes).
  QStringList colonnesStockees(const QString& table);
  QStringList colonnesStockees(const Table& table);
  void oublierStructure() {
    attendreFond();
    structure_.clear();
  }

  int profondeurTransaction() const {
    attendreFond();
    return profondeur_;
  }
  // Changes each time the connection closes: statements of an older connection are dead.
  quint64 generation() const {
    attendreFond();
    return generation_;
  }
  // Key of the row added last through this connection.
  qint64 derniereLigne();
  // Rows written (added, changed, deleted) through this connection since it opened: a read kept
  // for later is stale once this changes.
  qint64 lignesEcrites();

  // Prepared statements are kept per SQL text for the life of the connection.
  sqlite3_stmt* preparer(const QString& sql, bool* duCache);
  void rendre(const QString& sql, sqlite3_stmt* stmt, bool duCache);

  // The engine's result code as an error with a French message about this file.
  ErreurCatalogue erreur(int code) const;

  // Creates a new file at `chemin` with the key; `remplir` writes its tables and rows through a
  // writable connection without allowed names (its own SQL). Written through a temporary file, so
  // an interrupted creation leaves nothing behind. Throws ErreurCatalogue.
  static void creer(const QString& chemin, const QString& motDePasse,
                    const std::function<void(Connexion&)>& remplir);

  // Puts `chemin` in place of `destination` in one rename, after setting aside the write-ahead
  // journal and shared-memory files left beside `destination` (ecarterJournaux): they belong to
  // the file being replaced (or to a file gone since) and must never be applied to the new one.
  // The file put in place takes the permissions of the file it replaces.
  // Returns the names they were set aside as. Throws ErreurCatalogue; on failure `destination`
  // is as it was, its journals under their own names again.
  static QStringList mettreEnPlace(const QString& chemin, const QString& destination);
  // Renames `<fichier>-wal` and `<fichier>-shm`, when present, to `<fichier>-wal.ecarte` (then
  // `.ecarte-2`, ...), so that they are kept but never read with another file. Returns the names
  // given; on failure (ErreurCatalogue) nothing is set aside.
  static QStringList ecarterJournaux(const QString& fichier);
  // The system's rename(2), through which mettreEnPlace puts the file in place; tests make it fail.
  static int (*renommer)(const char* de, const char* vers);

 protected:
  // Points the connection at another file (closed first).
  void changerFichier(const QString& chemin, const QString& motDePasse);
  const QString& motDePasseFichier() const { return motDePasse_; }
  // How errors name the file: "le catalogue" reads better than its path for the main file.
  virtual bool estCatalogue() const { return false; }
  // Whether the file is refused as it opens when it lacks a column of the allowed tables (but those
  // the schema upgrade appends), as when it lacks a table: for a file some reads of which name a
  // column alone, in quotes, which the engine takes for a text when the column is missing.
  virtual bool colonnesExigees() const { return false; }

 private:
  friend class Transaction;
  void commencer();
  void valider(quint64 generation);
  void annuler(quint64 generation);
  void ouvrir(bool creation);
  // Waits for the worker of ouvrirEnFond, unless called by it.
  void attendreFond() const;

  QString chemin_;
  QString motDePasse_;
  Acces acces_;
  std::vector<Table> tables_;
  sqlite3* db_ = nullptr;
  int profondeur_ = 0;
  quint64 generation_ = 0;
  struct Preparee {
    sqlite3_stmt* stmt = nullptr;
    bool occupee = false;
  };
  QHash<QString, Preparee> cache_;
  QHash<QString, QStringList> structure_;
  mutable std::thread fond_;
};

// The write-ahead journal the engine keeps for `fichier`: beside the file itself, so beside the
// target of a link (`fichier` + "-wal" when it does not exist).
QString journalDe(const QString& fichier);

// A file put in place of another keeps its permissions: gives `nouveau` (a path, or a file open
// for writing) those of `remplace` (of the file its link leads to), when it exists.
void garderDroits(const QString& nouveau, const QString& remplace);
void garderDroits(int descripteur, const QString& remplace);

// The columns a file lacks ("Table.Colonne"), named in a French sentence: "la colonne « Film.Vitesse »",
// "les colonnes « Film.Vitesse » et « Support.Zone »" (the first five, then how many others).
QString colonnesNommees(const QStringList& colonnes);
// The same for the tables a file lacks: "la table « Pret »", "les tables « Film », « LFilms » et 25 autres".
QString tablesNommees(const QStringList& tables);

// The French words for a system error number (errno) met while reading or writing a file, as the
// end of a sentence: "le disque est plein.", "le dossier est protégé en écriture."... The one
// place where a system error becomes words shown to the user. `Remplacement`: a file put in place
// of another in a folder open to writing, where a refusal comes from the file in place itself.
enum class Operation { Lecture, Ecriture, Remplacement };
QString raisonSysteme(int code, Operation operation = Operation::Lecture);

// The two causes a refused write has that the user can act on, read from its error number: the
// disk had no room for it (ENOSPC, EDQUOT, EFBIG), or the place refuses writing (EROFS, EACCES,
// EPERM: a disk mounted read-only, a folder protected against this user).
bool manqueDePlace(int code);
bool ecritureRefusee(int code);

}  // namespace kinorell
