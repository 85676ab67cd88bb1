/*
 * Wraps SQLite for the rest of the program around one process-wide catalogue connection. Requete
 * prepares a statement through a connection, possibly from its cache, binds QVariant values by
 * position and steps through rows. JeuResultats loads a whole table selection into memory and
 * writes added, changed or deleted rows back by rowid. Transaction commits only when valider() is
 * called and otherwise cancels on destruction; SerieEcritures tunes journal checkpoints for a long
 * run of writes and restores them in terminer(). Each of these records the connection's generation
 * when built and compares or passes it later, so a connection closed and reopened meanwhile is
 * handled differently.
 */
#include "catalogue/Catalogue.h"

#include "catalogue/DonneesInitiales.h"
#include "catalogue/Schema.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <limits>

#include <sqlcipher/sqlite3.h>

namespace kinorell {

namespace {

// Another file checked as a catalogue: its errors speak of a catalogue.
class FichierCatalogue : public Connexion {
 public:
  // A separate read-write connection to `chemin`, checked against the same table list as the
  // catalogue itself.
  FichierCatalogue(const QString& chemin, const QString& motDePasse)
      : Connexion(chemin, motDePasse, Acces::LectureEcriture, Schema::tables()) {}

 protected:
  bool estCatalogue() const override { return true; }
};

}  // namespace

// Starts with no file and no password; configurer() names the file later.
Catalogue::Catalogue() : Connexion(QString(), QString(), Acces::LectureEcriture, Schema::tables()) {}

// Built on the first call and used by every Requete, Transaction, SerieEcritures and JeuResultats
// made without an explicit connection.
Catalogue& Catalogue::instance() {
  static Catalogue c;
  return c;
}

void Catalogue::configurer(const QString& chemin, const QString& motDePasse) {
  instance().changerFichier(chemin, motDePasse);
}

QString Catalogue::chemin() { return instance().fichier(); }

QString Catalogue::motDePasse() { return instance().motDePasseFichier(); }

// Builds the file through Connexion::creer. Its callback creates every table, then seeds each
// initial list with keys numbered from 1 in list order: a list of names A and B gives rows (1, A)
// and (2, B). Any catalogue error is replaced by one message naming the target path.
void Catalogue::creer(const QString& cheminFinal, const QString& motDePasse) {
  try {
    Connexion::creer(cheminFinal, motDePasse, [](Connexion& c) {
      for (const QString& sql : Schema::instructionsCreation()) c.executer(sql);
      for (const auto& l : DonneesInitiales::lignes()) {
        const QString sql = QStringLiteral("INSERT INTO %1 VALUES (?, ?)").arg(Schema::sqlTable(l.table));
        // The two placeholders require each seeded table to have exactly two columns, key first.
        for (int i = 0; i < l.noms.size(); ++i) Requete(c, sql, {i + 1, l.noms[i]}).executer();
      }
    });
  } catch (const ErreurCatalogue&) {
    throw ErreurCatalogue(QStringLiteral("Impossible de créer le catalogue « %1 » : vérifiez que le dossier "
                                         "des données est accessible en écriture.")
                              .arg(QDir::toNativeSeparators(cheminFinal)));
  }
}

// Opens `c` as a catalogue in its own connection, then runs an integrity pass and a column check.
// `raison`, when given, receives the first problem found, or an empty text when the file passes.
bool Catalogue::verifierFichier(const QString& c, const QString& motDePasse, QString* raison, const QString& nom) {
  // The reason names the file the user knows.
  const auto nommer = [&](QString texte) {
    // Example: checking a copy at /tmp/x on behalf of the name "Mon catalogue" turns every mention
    // of /tmp/x in an opening error into "Mon catalogue".
    return nom.isEmpty() ? texte
                         : texte.replace(QDir::toNativeSeparators(c), QDir::toNativeSeparators(nom));
  };
  try {
    FichierCatalogue connexion(c, motDePasse);
    QString manque;
    // Read every page once: a truncated or damaged file shows here.
    Requete r(connexion, QStringLiteral("PRAGMA quick_check"));
    // quick_check returns the single row "ok" for a sound file and rows describing problems
    // otherwise; any first row other than "ok" counts as damage.
    if (!r.suivante() || r.texte(0) != QLatin1String("ok")) manque = QStringLiteral("Le catalogue est endommagé.");
    // Every column the program reads and writes, but those the schema upgrade appends to the file
    // in place (the tables were checked as it opened).
    if (manque.isEmpty())
      if (const QStringList absentes = connexion.colonnesAbsentes(false); !absentes.isEmpty())
        manque = QStringLiteral("Ce n'est pas un catalogue complet : il y manque %1.").arg(colonnesNommees(absentes));
    if (raison) *raison = manque;
    return manque.isEmpty();
  } catch (const ErreurCatalogue& e) {
    if (raison) *raison = nommer(e.message());
    return false;
  }
}

// ---------------------------------------------------------------------------------------------

Transaction::Transaction() : Transaction(Catalogue::instance()) {}

// commencer() starts or joins a transaction; the generation read after it is passed to each later
// valider() or annuler() call.
Transaction::Transaction(Connexion& connexion) : connexion_(connexion) {
  connexion_.commencer();
  generation_ = connexion_.generation();
}

// Leaving the scope without valider(), by return or by exception, cancels it. This is how the
// throwing writes of AccesBase end with nothing kept.
Transaction::~Transaction() {
  if (!fini_) connexion_.annuler(generation_);
}

// A second call does nothing; after the first, the destructor no longer cancels.
void Transaction::valider() {
  if (fini_) return;
  connexion_.valider(generation_);
  fini_ = true;
}

// ---------------------------------------------------------------------------------------------

namespace {
constexpr int kPointControle = 1000;         // the engine's own threshold, in pages
constexpr int kPointControleSerie = 16384;   // 64 MB of journal at most during a run
constexpr int kPointControleFinal = 65536;   // 256 MB when the run folds it back at its end
// Turns a page count into journal bytes: 10,000 pages stand for 41,200,000 bytes.
constexpr qint64 kOctetsParPage = 4096 + 24;  // a page in the journal, with its frame header

// bytesAvailable() gives -1 when the size cannot be read; the constructor treats that as unlimited
// room.
qint64 espaceDuDisque(const QString& dossier) { return QStorageInfo(dossier).bytesAvailable(); }
}  // namespace

// A function pointer, so the free-space measurement can be replaced; it starts on the disk query.
qint64 (*SerieEcritures::espaceLibre)(const QString& dossier) = espaceDuDisque;

SerieEcritures::SerieEcritures(Repli repli) : SerieEcritures(Catalogue::instance(), repli) {}

// In the other fold-back mode, only the automatic checkpoint threshold is raised, to 16384 pages.
// With FinDeSerie, a commit hook is registered instead, which takes the place of the engine's
// automatic checkpoints. It watches the journal against a margin: free space on the file's disk,
// plus the journal's present size, minus the file's size. Example: 10 GB free, a 1 GB journal and
// a 6 GB file give a 5 GB margin.
SerieEcritures::SerieEcritures(Connexion& connexion, Repli repli) : connexion_(connexion), repli_(repli) {
  sqlite3* db = connexion_.connexion();
  generation_ = connexion_.generation();
  if (repli != Repli::FinDeSerie) {
    sqlite3_wal_autocheckpoint(db, kPointControleSerie);
    return;
  }
  // The journal's present room is the journal's to take again. The engine keeps the journal
  // beside the file itself: on the target's disk when the catalogue is a link.
  const QFileInfo journal(journalDe(connexion_.fichier()));
  // The file's path is the journal's path without its last four characters.
  const QFileInfo fichier(journal.filePath().chopped(4));
  const qint64 libre = espaceLibre(fichier.absolutePath());
  marge_ = libre < 0 ? std::numeric_limits<qint64>::max() : libre + journal.size() - fichier.size();
  sqlite3_wal_hook(db, &SerieEcritures::apresValidation, this);
}

// Called by the engine after each commit with the journal's page count. Past the margin, the
// journal is copied back and truncated to free its room; otherwise a passive checkpoint is tried
// once it reaches 65536 pages. Example: with a 100,000,000-byte margin, 24,272 pages (100,000,640
// bytes) trigger the truncating fold.
int SerieEcritures::apresValidation(void* serie, sqlite3* db, const char* base, int pages) {
  const auto* s = static_cast<const SerieEcritures*>(serie);
  if (qint64(pages) * kOctetsParPage > s->marge_)
    sqlite3_wal_checkpoint_v2(db, base, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  else if (pages >= kPointControleFinal)
    sqlite3_wal_checkpoint_v2(db, base, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  return SQLITE_OK;
}

// A destructor must not throw, so a failed fold-back raised by terminer() is dropped here; calling
// terminer() first lets a caller see it.
SerieEcritures::~SerieEcritures() {
  try {
    terminer();
  } catch (const ErreurCatalogue&) {
    // Nobody to tell: the next commit folds the journal back, as usual; closing the connection does too.
  }
}

// Runs once. The threshold goes back to 1000 pages and, with FinDeSerie, the journal is folded
// back into the file. A failure becomes one message naming the journal, with a disk-full hint for
// SQLITE_FULL.
void SerieEcritures::terminer() {
  if (termine_) return;
  termine_ = true;
  // A connection closed meanwhile (a backup) opens again with the usual threshold.
  if (!connexion_.estOuvert() || connexion_.generation() != generation_) return;
  sqlite3_wal_autocheckpoint(connexion_.connexion(), kPointControle);
  if (repli_ != Repli::FinDeSerie) return;
  try {
    connexion_.replierJournal();
  } catch (const ErreurCatalogue& e) {
    QString m = QStringLiteral("Les modifications sont enregistrées, mais elles sont encore dans le journal « %1 », qui "
                               "n'a pas pu être reporté dans le fichier. Rien n'est perdu : Kinorell l'y reportera dès "
                               "qu'il le pourra (à sa fermeture, par exemple).")
                    .arg(QDir::toNativeSeparators(journalDe(connexion_.fichier())));
    // The low byte of an extended result code is the primary code, so every SQLITE_FULL variant
    // matches.
    if ((e.code() & 0xff) == SQLITE_FULL)
      m += QStringLiteral("\nLe disque est plein : libérez de la place sur le disque du catalogue.");
    else
      m += QLatin1Char('\n') + e.message();
    // The engine's code is carried over, so callers can still test it.
    throw ErreurCatalogue(m, e.code());
  }
}

// ---------------------------------------------------------------------------------------------

Requete::Requete(const QString& sql, const QVariantList& valeurs) : Requete(Catalogue::instance(), sql, valeurs) {}

// The statement may come from the connection's cache, which `duCache_` records. The generation
// ties it to this opening of the connection, which the destructor checks before handing it back.
Requete::Requete(Connexion& connexion, const QString& sql, const QVariantList& valeurs)
    : connexion_(connexion), sql_(sql) {
  stmt_ = connexion_.preparer(sql, &duCache_);
  generation_ = connexion_.generation();
  if (!valeurs.isEmpty()) lier(valeurs);
}

Requete::~Requete() {
  if (!stmt_) return;
  if (!duCache_)
    sqlite3_finalize(stmt_);  // also frees a connection closed meanwhile
  else if (generation_ == connexion_.generation())
    connexion_.rendre(sql_, stmt_, duCache_);
  // else: a kept statement of a connection closed meanwhile was finalized with it.
}

// Binds by 1-based position. Invalid or null values become SQL NULL; booleans and the integer
// types become an INTEGER, with true as 1; floats become a REAL; byte arrays a BLOB; anything else
// becomes its toString() text in UTF-8. SQLITE_TRANSIENT makes the engine copy the bytes, so the
// local arrays may end with their branch.
Requete& Requete::lier(int position, const QVariant& v) {
  int rc = SQLITE_OK;
  if (!v.isValid() || v.isNull()) {
    rc = sqlite3_bind_null(stmt_, position);
  } else {
    switch (v.typeId()) {
      case QMetaType::Bool:
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::LongLong:
      case QMetaType::ULongLong:
      case QMetaType::Short:
      case QMetaType::UShort:
        rc = sqlite3_bind_int64(stmt_, position, v.toLongLong());
        break;
      case QMetaType::Double:
      case QMetaType::Float:
        rc = sqlite3_bind_double(stmt_, position, v.toDouble());
        break;
      case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        rc = sqlite3_bind_blob(stmt_, position, b.constData(), b.size(), SQLITE_TRANSIENT);
        break;
      }
      default: {
        const QByteArray t = v.toString().toUtf8();
        rc = sqlite3_bind_text(stmt_, position, t.constData(), t.size(), SQLITE_TRANSIENT);
      }
    }
  }
  // A position out of range or a misuse throws the connection's error, carrying the engine code.
  if (rc != SQLITE_OK) throw connexion_.erreur(rc);
  return *this;
}

// Value i of the list goes to placeholder i + 1.
Requete& Requete::lier(const QVariantList& valeurs) {
  for (int i = 0; i < valeurs.size(); ++i) lier(i + 1, valeurs[i]);
  return *this;
}

// After the last row or an error, further calls return false without stepping again. On error the
// statement is reset before the throw, so it does not stay in its failed step.
bool Requete::suivante() {
  if (fin_) return false;
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  fin_ = true;
  if (rc != SQLITE_DONE) {
    const ErreurCatalogue e = connexion_.erreur(rc);
    sqlite3_reset(stmt_);
    throw e;
  }
  return false;
}

// Steps to the end, for statements that return no rows; an error throws from suivante().
void Requete::executer() {
  while (suivante()) {
  }
}

// Clearing the bindings first makes placeholders missing from `valeurs` read as NULL rather than
// as the previous run's values.
Requete& Requete::reprendre(const QVariantList& valeurs) {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  fin_ = false;
  return lier(valeurs);
}

int Requete::nombreColonnes() const { return sqlite3_column_count(stmt_); }

QString Requete::nomColonne(int i) const { return QString::fromUtf8(sqlite3_column_name(stmt_, i)); }

// Result column names are matched without regard to case; -1 when none matches, which valeur(nom)
// turns into an invalid QVariant.
int Requete::indexColonne(const QString& nom) const {
  const int n = nombreColonnes();
  for (int i = 0; i < n; ++i)
    if (nomColonne(i).compare(nom, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// The type is taken from the engine for each value, so one column can give different QVariant
// types from row to row; text falls through to texte().
QVariant Requete::valeur(int i) const {
  switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER:
      return QVariant(qint64(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT:
      return QVariant(sqlite3_column_double(stmt_, i));
    case SQLITE_NULL:
      return QVariant();
    case SQLITE_BLOB:
      return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, i)), sqlite3_column_bytes(stmt_, i));
    default:
      return texte(i);
  }
}

QVariant Requete::valeur(const QString& nom) const {
  const int i = indexColonne(nom);
  return i < 0 ? QVariant() : valeur(i);
}

// The text pointer is fetched before its byte count, as the engine requires; a NULL column gives a
// null QString.
QString Requete::texte(int i) const {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
  return p ? QString::fromUtf8(p, sqlite3_column_bytes(stmt_, i)) : QString();
}

// A view into the engine's memory, with no copy: it stays valid only until the statement steps,
// resets or is destroyed.
QByteArrayView Requete::octets(int i) const {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
  return p ? QByteArrayView(p, sqlite3_column_bytes(stmt_, i)) : QByteArrayView();
}

// NULL reads as 0; estNul() tells the two apart.
qint64 Requete::entier(int i) const { return sqlite3_column_int64(stmt_, i); }

bool Requete::estNul(int i) const { return sqlite3_column_type(stmt_, i) == SQLITE_NULL; }

bool Requete::estEntier(int i) const { return sqlite3_column_type(stmt_, i) == SQLITE_INTEGER; }

// Counts the rows changed by the connection's most recent INSERT, UPDATE or DELETE, not by this
// statement alone, so it must be read right after executer().
int Requete::modifications() const { return sqlite3_changes(sqlite3_db_handle(stmt_)); }

// ---------------------------------------------------------------------------------------------

JeuResultats::JeuResultats(const QString& table, const std::vector<Egalite>& conditions, const QStringList& ordre)
    : JeuResultats(Catalogue::instance(), table, conditions, ordre) {}

// Reads the whole selection at once. Every column stored in the file is read, and each row's rowid
// is kept apart for later writes. Each column also gets a length limit from the schema, 0 for a
// column it does not describe. Conditions are equalities joined by AND, with bound values; ordre
// lists columns sorted ascending.
JeuResultats::JeuResultats(Connexion& connexion, const QString& table, const std::vector<Egalite>& conditions,
                           const QStringList& ordre)
    : connexion_(&connexion), table_(&connexion.tableConnue(table)) {
  sqlTable_ = QLatin1Char('"') + table_->nom + QLatin1Char('"');
  colonnes_ = connexion.colonnesStockees(*table_);
  limites_.reserve(size_t(colonnes_.size()));
  for (const QString& c : colonnes_) {
    const Colonne* decrite = table_->colonne(c);
    limites_.push_back(decrite ? decrite->limite : 0);
  }
  QString sql = QStringLiteral("SELECT rowid, * FROM ") + sqlTable_;
  QVariantList valeurs;
  QStringList clauses;
  for (const auto& e : conditions) {
    clauses << QLatin1Char('"') + connexion.nomColonne(*table_, e.colonne) + QStringLiteral("\" = ?");
    valeurs << e.valeur;
  }
  if (!clauses.isEmpty()) sql += QStringLiteral(" WHERE ") + clauses.join(QStringLiteral(" AND "));
  QStringList tri;
  for (const QString& c : ordre) tri << QLatin1Char('"') + connexion.nomColonne(*table_, c) + QLatin1Char('"');
  if (!tri.isEmpty()) sql += QStringLiteral(" ORDER BY ") + tri.join(QStringLiteral(", "));
  Requete r(connexion, sql, valeurs);
  const int n = r.nombreColonnes();
  while (r.suivante()) {
    // Result column 0 is the rowid, so stored column p of a row is result column p + 1.
    rowids_.push_back(r.entier(0));
    QVariantList ligne;
    ligne.reserve(n - 1);
    for (int i = 1; i < n; ++i) ligne << r.valeur(i);
    lignes_.push_back(std::move(ligne));
  }
  // Deleted rows stay in place and are only flagged, so row positions never shift.
  effacees_.assign(lignes_.size(), false);
}

JeuResultats JeuResultats::selection(const QString& table, const QString& colonne, const QVariant& valeur) {
  return JeuResultats(table, {{colonne, valeur}});
}

// Throws rather than returning -1, so a wrong name stops valeur() and definir().
int JeuResultats::position(const QString& colonne) const {
  for (int i = 0; i < colonnes_.size(); ++i)
    if (colonnes_[i].compare(colonne, Qt::CaseInsensitive) == 0) return i;
  throw ErreurCatalogue(QStringLiteral("La colonne « %1 » n'existe pas dans la table %2.").arg(colonne, table_->nom));
}

void JeuResultats::verifierCourante(const QString& action) const {
  if (fin() || effacees_[size_t(courante_)])
    throw ErreurCatalogue(QStringLiteral("Aucune ligne courante à %1 (table %2).").arg(action, table_->nom));
}

QVariant JeuResultats::valeur(int p) const {
  verifierCourante(QStringLiteral("lire"));
  if (p < 0 || p >= colonnes_.size())
    throw ErreurCatalogue(QStringLiteral("Lecture hors du jeu de résultats (table %1).").arg(table_->nom));
  return lignes_[size_t(courante_)][p];
}

QVariant JeuResultats::valeur(const QString& colonne) const { return valeur(position(colonne)); }

// Starts a blank row: every column invalid and none marked as set.
void JeuResultats::ajouter() {
  mode_ = Mode::Ajout;
  tampon_ = QVariantList();
  for (int i = 0; i < colonnes_.size(); ++i) tampon_ << QVariant();
  modifiees_.assign(size_t(colonnes_.size()), false);
}

// Copies the current row; mettreAJour() will write only the columns then given to definir().
void JeuResultats::modifier() {
  verifierCourante(QStringLiteral("modifier"));
  mode_ = Mode::Modification;
  tampon_ = lignes_[size_t(courante_)];
  modifiees_.assign(size_t(colonnes_.size()), false);
}

// Checks the length against the column's limit before buffering; nothing reaches the file until
// mettreAJour().
void JeuResultats::definir(int p, const QVariant& v) {
  if (mode_ == Mode::Aucun)
    throw ErreurCatalogue(QStringLiteral("Écriture hors d'un ajout ou d'une modification (table %1).").arg(table_->nom));
  if (p < 0 || p >= colonnes_.size())
    throw ErreurCatalogue(QStringLiteral("La table %1 n'a pas de colonne en position %2.").arg(table_->nom).arg(p));
  Schema::verifierLongueur(colonnes_[p], limites_[size_t(p)], v);
  tampon_[p] = v;
  modifiees_[size_t(p)] = true;
}

void JeuResultats::definir(const QString& colonne, const QVariant& v) { definir(position(colonne), v); }

// Writes the buffer in its own transaction scope. An added row with no column set takes the
// table's defaults; it is appended to the loaded rows with the rowid the connection reports, and
// the current row does not move. A modification with nothing set writes nothing. After a success
// the mode returns to none, so definir() needs a new ajouter() or modifier().
void JeuResultats::mettreAJour() {
  if (mode_ == Mode::Aucun) return;
  QStringList noms;
  QVariantList valeurs;
  for (int i = 0; i < colonnes_.size(); ++i)
    if (modifiees_[size_t(i)]) {
      noms << QLatin1Char('"') + colonnes_[i] + QLatin1Char('"');
      valeurs << tampon_[i];
    }
  Transaction t(*connexion_);
  if (mode_ == Mode::Ajout) {
    QString sql;
    if (noms.isEmpty()) {
      sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(sqlTable_);
    } else {
      QStringList marques;
      for (int i = 0; i < noms.size(); ++i) marques << QStringLiteral("?");
      sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(sqlTable_, noms.join(QStringLiteral(", ")), marques.join(QStringLiteral(", ")));
    }
    Requete r(*connexion_, sql, valeurs);
    r.executer();
    rowids_.push_back(connexion_->derniereLigne());
    lignes_.push_back(tampon_);
    effacees_.push_back(false);
  } else if (!noms.isEmpty()) {
    QStringList affectations;
    for (const auto& n : noms) affectations << n + QStringLiteral(" = ?");
    valeurs << rowids_[size_t(courante_)];
    Requete r(*connexion_, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(sqlTable_, affectations.join(QStringLiteral(", "))),
              valeurs);
    r.executer();
    lignes_[size_t(courante_)] = tampon_;
  }
  t.valider();
  mode_ = Mode::Aucun;
}

// The row leaves the file at once, without a Transaction of its own. Afterwards valeur(),
// modifier() and supprimer() on that row throw.
void JeuResultats::supprimer() {
  verifierCourante(QStringLiteral("supprimer"));
  Requete r(*connexion_, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(sqlTable_), {rowids_[size_t(courante_)]});
  r.executer();
  effacees_[size_t(courante_)] = true;
  ++supprimees_;
}

}  // namespace kinorell
