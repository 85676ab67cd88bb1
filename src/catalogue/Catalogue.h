#pragma once
// The one connection to the catalogue `Video.mdb`, the transaction scopes and the statements.
//
// The program tells the catalogue its file and password at start-up (configurer); the connection
// opens on first use and stays open for the whole run; it is closed only around a copy of the
// file (backup, restore) and reopens on the next use. Every user action that writes runs inside
// one Transaction; a Transaction opened inside another joins it (savepoint). Requete, Transaction
// and JeuResultats work on the catalogue unless they are given another Connexion.

#include "catalogue/Connexion.h"
#include "catalogue/ErreurCatalogue.h"

#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <vector>

namespace kinorell {

class Catalogue : public Connexion {
 public:
  static Catalogue& instance();

  // The catalogue's file and password (the connection is closed first when open).
  static void configurer(const QString& chemin, const QString& motDePasse);
  // Full path of the catalogue file, as configured.
  static QString chemin();
  // The catalogue password, as configured.
  static QString motDePasse();

  // Creates an empty catalogue with its initial rows at `chemin` (written through a temporary
  // file, so an interrupted creation leaves nothing behind). Throws ErreurCatalogue.
  static void creer(const QString& chemin, const QString& motDePasse);

  // Whether the file at `chemin` opens with the password, is whole and holds the catalogue's
  // tables with their columns (but the columns the schema upgrade appends). `erreur` receives the
  // French reason, naming what is missing, when it does not. The check opens the file for writing
  // (the engine then gives it its write-ahead journal): `chemin` may be a copy of the file the user
  // knows, `nom`, which the reason then names in its place.
  static bool verifierFichier(const QString& chemin, const QString& motDePasse, QString* erreur,
                              const QString& nom = {});

 protected:
  bool estCatalogue() const override { return true; }
  // Its reads name some columns alone, in quotes ("LieuNaiss").
  bool colonnesExigees() const override { return true; }

 private:
  Catalogue();
};

// One scope of writes. Nested scopes join the outer one through savepoints; a scope that is
// destroyed without valider() rolls its writes back. valider() throws ErreurCatalogue when the
// commit or the savepoint's release fails (the scope then stays open, and its destruction rolls
// it back) or when the connection was closed since the scope began.
class Transaction {
 public:
  Transaction();
  explicit Transaction(Connexion& connexion);
  ~Transaction();
  void valider();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

 private:
  Connexion& connexion_;
  quint64 generation_ = 0;
  bool fini_ = false;
};

// A run of many small write transactions on a connection (an import of many films): while it
// lasts, the write-ahead journal is folded back into the file every few thousand pages rather
// than every thousand, so that the pages every transaction rewrites are copied (and the file
// flushed) less often; after it, the usual threshold again. Each transaction stays whole and
// lasting on its own. A run of a few large transactions (a repair) may ask for the journal to be
// folded back once, when the run ends (Repli::FinDeSerie): the pages several transactions rewrite
// are then copied into the file once, and the journal is emptied, its room given back to the
// disk. The journal still never grows past 256 MB, nor past what the disk holds: the free room
// is measured when the run begins, and once the journal would leave less room than the file's
// own size (what one more transaction may take), it is folded and emptied after that commit.
class SerieEcritures {
 public:
  enum class Repli { EnCours, FinDeSerie };
  explicit SerieEcritures(Repli repli = Repli::EnCours);
  explicit SerieEcritures(Connexion& connexion, Repli repli = Repli::EnCours);
  ~SerieEcritures();
  SerieEcritures(const SerieEcritures&) = delete;
  SerieEcritures& operator=(const SerieEcritures&) = delete;

  // Ends the run now: the usual threshold again and, for Repli::FinDeSerie, the journal folded
  // back. Throws ErreurCatalogue when it could not be folded whole (a full disk, another program
  // reading the file): what the run committed is kept in the journal, which the next fold (at the
  // latest when the connection closes) puts into the file. The destructor ends a run not ended.
  void terminer();

  // The free room, in bytes, of the disk that holds `dossier` (QStorageInfo); tests replace it.
  static qint64 (*espaceLibre)(const QString& dossier);

 private:
  static int apresValidation(void* serie, sqlite3* db, const char* base, int pages);
  Connexion& connexion_;
  quint64 generation_ = 0;
  Repli repli_;
  qint64 marge_ = 0;  // the bytes the journal may take before it is folded
  bool termine_ = false;
};

// A prepared statement with bound values, walked row by row.
class Requete {
 public:
  explicit Requete(const QString& sql, const QVariantList& valeurs = {});
  Requete(Connexion& connexion, const QString& sql, const QVariantList& valeurs = {});
  ~Requete();
  Requete(const Requete&) = delete;
  Requete& operator=(const Requete&) = delete;

  Requete& lier(int position, const QVariant& valeur);  // position from 1
  Requete& lier(const QVariantList& valeurs);

  // Steps to the next row; false at the end.
  bool suivante();
  // Runs to the end (statements without rows).
  void executer();
  // The same statement from its start with new values: one statement prepared for many rows.
  Requete& reprendre(const QVariantList& valeurs);

  int nombreColonnes() const;
  QString nomColonne(int i) const;
  int indexColonne(const QString& nom) const;  // -1 when unknown
  QVariant valeur(int i) const;
  QVariant valeur(const QString& nom) const;
  QString texte(int i) const;
  // The text as the engine holds it (UTF-8), valid until the next step: for reads that pass it on
  // unchanged.
  QByteArrayView octets(int i) const;
  qint64 entier(int i) const;
  bool estNul(int i) const;
  bool estEntier(int i) const;  // the value is stored as an integer

  // Changes made by the last statement.
  int modifications() const;

 private:
  Connexion& connexion_;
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
  // One condition: `colonne` (a name of the table, checked) equals `valeur` (bound).
  struct Egalite {
    QString colonne;
    QVariant valeur;
  };

  // Rows of `table` where every condition holds (every row when none), in the order of the
  // columns `ordre` (ascending; the engine's order when empty). Names are checked against the
  // connection's allowed names: outside text never reaches SQL unchecked.
  explicit JeuResultats(const QString& table, const std::vector<Egalite>& conditions = {},
                        const QStringList& ordre = {});
  JeuResultats(Connexion& connexion, const QString& table, const std::vector<Egalite>& conditions = {},
               const QStringList& ordre = {});

  // The rows whose `colonne` equals `valeur`.
  static JeuResultats selection(const QString& table, const QString& colonne, const QVariant& valeur);

  const QString& table() const { return table_->nom; }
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

  Connexion* connexion_;
  const Table* table_;
  QString sqlTable_;
  QStringList colonnes_;
  std::vector<int> limites_;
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
