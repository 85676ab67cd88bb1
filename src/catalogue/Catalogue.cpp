#include "catalogue/Catalogue.h"

#include "catalogue/DonneesInitiales.h"
#include "catalogue/Schema.h"
#include "shell/Dossiers.h"
#include "shell/Reglages.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sqlcipher/sqlite3.h>

namespace kinorell {

int comparerNoms(const QString& a, const QString& b) {
  static QCollator collateur = [] {
    QCollator c{QLocale(QLocale::French, QLocale::France)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  const int r = collateur.compare(a, b);
  if (r != 0) return r < 0 ? -1 : 1;
  // The collator can call two texts equal that differ by more than letter case (some
  // symbols); keep those apart so that equality means "same text but for case".
  const int rc = a.compare(b, Qt::CaseInsensitive);
  return rc < 0 ? -1 : (rc > 0 ? 1 : 0);
}

namespace {

// The collation's callback: equal bytes are equal without a decoding.
int comparerFrancais(void*, int l1, const void* p1, int l2, const void* p2) {
  if (l1 == l2 && std::memcmp(p1, p2, size_t(l1)) == 0) return 0;
  return comparerNoms(QString::fromUtf8(static_cast<const char*>(p1), l1),
                      QString::fromUtf8(static_cast<const char*>(p2), l2));
}

QString texteErreur(sqlite3* db) { return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString(); }

ErreurCatalogue erreur(sqlite3* db, int rc, const QString& chemin = {}) {
  const int base = rc & 0xff;
  switch (base) {
    case SQLITE_NOTADB:
      return ErreurCatalogue(
          QStringLiteral("Le fichier « %1 » ne peut pas être lu comme un catalogue : le mot de passe "
                         "du catalogue est incorrect, ou ce n'est pas un catalogue Kinorell.")
              .arg(QDir::toNativeSeparators(chemin.isEmpty() ? Catalogue::chemin() : chemin)),
          rc);
    case SQLITE_CORRUPT:
      return ErreurCatalogue(QStringLiteral("Le catalogue est endommagé : restaurez une sauvegarde."), rc);
    case SQLITE_READONLY:
      return ErreurCatalogue(
          QStringLiteral("Le catalogue est en lecture seule : la modification n'a pas été enregistrée."), rc);
    case SQLITE_CANTOPEN:
      return ErreurCatalogue(QStringLiteral("Impossible d'ouvrir le catalogue « %1 ».")
                                 .arg(QDir::toNativeSeparators(chemin.isEmpty() ? Catalogue::chemin() : chemin)),
                             rc);
    case SQLITE_FULL:
      return ErreurCatalogue(QStringLiteral("Le disque est plein : la modification n'a pas été enregistrée."), rc);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return ErreurCatalogue(QStringLiteral("Le catalogue est utilisé par un autre programme."), rc);
    case SQLITE_CONSTRAINT:
      return ErreurCatalogue(QStringLiteral("Le catalogue a refusé la valeur : texte trop long ou clé déjà utilisée."), rc);
    case SQLITE_IOERR:
      return ErreurCatalogue(QStringLiteral("Erreur de lecture ou d'écriture du catalogue : %1").arg(texteErreur(db)), rc);
    default:
      return ErreurCatalogue(QStringLiteral("Erreur du catalogue : %1").arg(texteErreur(db)), rc);
  }
}

void verifier(sqlite3* db, int rc, const QString& chemin = {}) {
  if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) throw erreur(db, rc, chemin);
}

void executerBrut(sqlite3* db, const QString& sql, const QString& chemin = {}) {
  char* msg = nullptr;
  const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &msg);
  sqlite3_free(msg);
  verifier(db, rc, chemin);
}

// Opens the file with the password; checks the key at once. `creation` allows a new file.
sqlite3* ouvrirFichier(const QString& chemin, const QString& motDePasse, bool creation) {
  if (!creation && !QFileInfo::exists(chemin))
    throw ErreurCatalogue(
        QStringLiteral("Le catalogue « %1 » est introuvable.").arg(QDir::toNativeSeparators(chemin)),
        SQLITE_CANTOPEN);
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | (creation ? SQLITE_OPEN_CREATE : 0);
  int rc = sqlite3_open_v2(QFile::encodeName(chemin).constData(), &db, flags, nullptr);
  try {
    verifier(db, rc, chemin);
    const QByteArray cle = motDePasse.toUtf8();
    verifier(db, sqlite3_key(db, cle.constData(), cle.size()), chemin);
    executerBrut(db, QStringLiteral("PRAGMA cipher_page_size = 4096"), chemin);
    // A wrong key only shows on the first read.
    executerBrut(db, QStringLiteral("SELECT count(*) FROM sqlite_master"), chemin);
    executerBrut(db, QStringLiteral("PRAGMA cache_size = -32000"), chemin);
    executerBrut(db, QStringLiteral("PRAGMA foreign_keys = OFF"), chemin);
    verifier(db, sqlite3_create_collation_v2(db, Schema::collation(), SQLITE_UTF8, nullptr,
                                             &comparerFrancais, nullptr),
             chemin);
    sqlite3_busy_timeout(db, 2000);
  } catch (...) {
    sqlite3_close_v2(db);
    throw;
  }
  return db;
}

QSet<QString> tablesPresentes(sqlite3* db) {
  QSet<QString> noms;
  sqlite3_stmt* st = nullptr;
  verifier(db, sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr));
  while (sqlite3_step(st) == SQLITE_ROW)
    noms.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).toLower());
  sqlite3_finalize(st);
  return noms;
}

// The reason why an open file is not a catalogue, or an empty text.
QString tablesManquantes(sqlite3* db) {
  const QSet<QString> presentes = tablesPresentes(db);
  QStringList manquantes;
  for (const auto& t : Schema::tables())
    if (!presentes.contains(t.nom.toLower())) manquantes << t.nom;
  if (manquantes.isEmpty()) return {};
  return QStringLiteral("Ce fichier n'est pas un catalogue Kinorell : il manque les tables %1.")
      .arg(manquantes.mid(0, 5).join(QStringLiteral(", ")) + (manquantes.size() > 5 ? QStringLiteral("…") : QString()));
}

}  // namespace

Catalogue& Catalogue::instance() {
  static Catalogue c;
  return c;
}

Catalogue::~Catalogue() { fermer(); }

QString Catalogue::chemin() { return Dossiers::fichier(QStringLiteral("Video.mdb")); }

QString Catalogue::motDePasse() { return Reglages::texte(Reglage::MotDePasse); }

sqlite3* Catalogue::connexion() {
  if (db_) return db_;
  const QString c = chemin();
  sqlite3* db = ouvrirFichier(c, motDePasse(), false);
  const QString manque = tablesManquantes(db);
  if (!manque.isEmpty()) {
    sqlite3_close_v2(db);
    throw ErreurCatalogue(manque, SQLITE_NOTADB);
  }
  // Write-ahead journal: a user action's commit costs no flush of the whole file, and a crash
  // still leaves the catalogue whole. Closing the connection folds the journal back into the
  // file. A file that cannot take it (read-only) keeps its own journal.
  sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  db_ = db;
  return db_;
}

void Catalogue::fermer() {
  if (!db_) return;
  for (auto& p : cache_) sqlite3_finalize(p.stmt);
  cache_.clear();
  structure_.clear();
  if (profondeur_ > 0) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    profondeur_ = 0;
  }
  // Fold the journal back into the file now, even if a statement is still held somewhere:
  // a copy of Video.mdb made after this point is whole.
  sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  sqlite3_close_v2(db_);
  db_ = nullptr;
  ++generation_;
}

void Catalogue::executer(const QString& sql) { executerBrut(connexion(), sql); }

QStringList Catalogue::colonnesStockees(const QString& table) {
  const QString nom = Schema::nomTable(table);
  auto it = structure_.constFind(nom);
  if (it != structure_.constEnd()) return *it;
  QStringList noms;
  {
    Requete r(QStringLiteral("PRAGMA table_info(\"%1\")").arg(nom));
    while (r.suivante()) noms << r.texte(1);
  }
  structure_.insert(nom, noms);
  return noms;
}

sqlite3_stmt* Catalogue::preparer(const QString& sql, bool* duCache) {
  sqlite3* db = connexion();
  auto it = cache_.find(sql);
  if (it != cache_.end() && !it->occupee) {
    it->occupee = true;
    *duCache = true;
    return it->stmt;
  }
  sqlite3_stmt* st = nullptr;
  const QByteArray u = sql.toUtf8();
  const int rc = sqlite3_prepare_v2(db, u.constData(), u.size(), &st, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(st);
    throw erreur(db, rc);
  }
  if (it == cache_.end() && cache_.size() < 500) {
    cache_.insert(sql, Preparee{st, true});
    *duCache = true;
  } else {
    *duCache = false;
  }
  return st;
}

void Catalogue::rendre(const QString& sql, sqlite3_stmt* stmt, bool duCache) {
  if (!duCache) {
    sqlite3_finalize(stmt);
    return;
  }
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  auto it = cache_.find(sql);
  if (it != cache_.end()) it->occupee = false;
}

void Catalogue::commencer() {
  sqlite3* db = connexion();
  if (profondeur_ == 0)
    executerBrut(db, QStringLiteral("BEGIN IMMEDIATE"));
  else
    executerBrut(db, QStringLiteral("SAVEPOINT p%1").arg(profondeur_));
  ++profondeur_;
}

void Catalogue::valider() {
  if (!db_ || profondeur_ == 0) return;
  if (profondeur_ == 1) {
    const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      const ErreurCatalogue e = erreur(db_, rc);
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      profondeur_ = 0;
      throw e;
    }
  } else {
    executerBrut(db_, QStringLiteral("RELEASE p%1").arg(profondeur_ - 1));
  }
  --profondeur_;
}

void Catalogue::annuler() {
  if (!db_ || profondeur_ == 0) return;
  if (profondeur_ == 1) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  } else {
    const QByteArray p = QStringLiteral("p%1").arg(profondeur_ - 1).toLatin1();
    sqlite3_exec(db_, ("ROLLBACK TO " + p).constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(db_, ("RELEASE " + p).constData(), nullptr, nullptr, nullptr);
  }
  --profondeur_;
}

void Catalogue::creer(const QString& cheminFinal, const QString& motDePasse) {
  const QString temporaire = cheminFinal + QStringLiteral(".creation");
  QFile::remove(temporaire);
  sqlite3* db = nullptr;
  try {
    db = ouvrirFichier(temporaire, motDePasse, true);
    executerBrut(db, QStringLiteral("BEGIN"));
    for (const QString& sql : Schema::instructionsCreation()) executerBrut(db, sql);
    for (const auto& l : DonneesInitiales::lignes()) {
      sqlite3_stmt* st = nullptr;
      const QString sql = QStringLiteral("INSERT INTO %1 VALUES (?, ?)").arg(Schema::sqlTable(l.table));
      verifier(db, sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr));
      for (int i = 0; i < l.noms.size(); ++i) {
        sqlite3_bind_int(st, 1, i + 1);
        const QByteArray n = l.noms[i].toUtf8();
        sqlite3_bind_text(st, 2, n.constData(), n.size(), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) {
          sqlite3_finalize(st);
          throw erreur(db, rc);
        }
        sqlite3_reset(st);
      }
      sqlite3_finalize(st);
    }
    executerBrut(db, QStringLiteral("COMMIT"));
    sqlite3_close_v2(db);
    db = nullptr;
  } catch (const ErreurCatalogue&) {
    if (db) sqlite3_close_v2(db);
    QFile::remove(temporaire);
    throw ErreurCatalogue(QStringLiteral("Impossible de créer le catalogue « %1 » : vérifiez que le dossier "
                                         "des données est accessible en écriture.")
                              .arg(QDir::toNativeSeparators(cheminFinal)));
  }
  QFile::remove(cheminFinal);
  if (!QFile::rename(temporaire, cheminFinal)) {
    QFile::remove(temporaire);
    throw ErreurCatalogue(QStringLiteral("Impossible de créer le catalogue « %1 ».")
                              .arg(QDir::toNativeSeparators(cheminFinal)));
  }
}

bool Catalogue::verifierFichier(const QString& c, const QString& motDePasse, QString* raison) {
  try {
    sqlite3* db = ouvrirFichier(c, motDePasse, false);
    QString manque = tablesManquantes(db);
    if (manque.isEmpty()) {
      // Read every page once: a truncated or damaged file shows here.
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK &&
          sqlite3_step(st) == SQLITE_ROW) {
        const QString r = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        if (r != QLatin1String("ok")) manque = QStringLiteral("Le catalogue est endommagé.");
      } else {
        manque = QStringLiteral("Le catalogue est endommagé.");
      }
      sqlite3_finalize(st);
    }
    sqlite3_close_v2(db);
    if (raison) *raison = manque;
    return manque.isEmpty();
  } catch (const ErreurCatalogue& e) {
    if (raison) *raison = e.message();
    return false;
  }
}

// ---------------------------------------------------------------------------------------------

Transaction::Transaction() { Catalogue::instance().commencer(); }

Transaction::~Transaction() {
  if (!fini_) Catalogue::instance().annuler();
}

void Transaction::valider() {
  if (fini_) return;
  fini_ = true;
  Catalogue::instance().valider();
}

// ---------------------------------------------------------------------------------------------

Requete::Requete(const QString& sql, const QVariantList& valeurs) : sql_(sql) {
  stmt_ = Catalogue::instance().preparer(sql, &duCache_);
  generation_ = Catalogue::instance().generation();
  if (!valeurs.isEmpty()) lier(valeurs);
}

Requete::~Requete() {
  if (!stmt_) return;
  if (!duCache_)
    sqlite3_finalize(stmt_);  // also frees a connection closed meanwhile
  else if (generation_ == Catalogue::instance().generation())
    Catalogue::instance().rendre(sql_, stmt_, duCache_);
  // else: a kept statement of a connection closed meanwhile was finalized with it.
}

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
  if (rc != SQLITE_OK) throw erreur(Catalogue::instance().connexion(), rc);
  return *this;
}

Requete& Requete::lier(const QVariantList& valeurs) {
  for (int i = 0; i < valeurs.size(); ++i) lier(i + 1, valeurs[i]);
  return *this;
}

bool Requete::suivante() {
  if (fin_) return false;
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  fin_ = true;
  if (rc != SQLITE_DONE) {
    const ErreurCatalogue e = erreur(sqlite3_db_handle(stmt_), rc);
    sqlite3_reset(stmt_);
    throw e;
  }
  return false;
}

void Requete::executer() {
  while (suivante()) {
  }
}

int Requete::nombreColonnes() const { return sqlite3_column_count(stmt_); }

QString Requete::nomColonne(int i) const { return QString::fromUtf8(sqlite3_column_name(stmt_, i)); }

int Requete::indexColonne(const QString& nom) const {
  const int n = nombreColonnes();
  for (int i = 0; i < n; ++i)
    if (nomColonne(i).compare(nom, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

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

QString Requete::texte(int i) const {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
  return p ? QString::fromUtf8(p, sqlite3_column_bytes(stmt_, i)) : QString();
}

qint64 Requete::entier(int i) const { return sqlite3_column_int64(stmt_, i); }

bool Requete::estNul(int i) const { return sqlite3_column_type(stmt_, i) == SQLITE_NULL; }

int Requete::modifications() const { return sqlite3_changes(sqlite3_db_handle(stmt_)); }

// ---------------------------------------------------------------------------------------------

JeuResultats::JeuResultats(const QString& table, const QString& filtre, const QVariantList& valeurs,
                           const QString& ordre)
    : table_(Schema::nomTable(table)) {
  colonnes_ = Catalogue::instance().colonnesStockees(table_);
  QString sql = QStringLiteral("SELECT rowid, * FROM \"%1\"").arg(table_);
  if (!filtre.isEmpty()) sql += QStringLiteral(" WHERE ") + filtre;
  if (!ordre.isEmpty()) sql += QStringLiteral(" ORDER BY ") + ordre;
  Requete r(sql, valeurs);
  const int n = r.nombreColonnes();
  while (r.suivante()) {
    rowids_.push_back(r.entier(0));
    QVariantList ligne;
    ligne.reserve(n - 1);
    for (int i = 1; i < n; ++i) ligne << r.valeur(i);
    lignes_.push_back(std::move(ligne));
  }
  effacees_.assign(lignes_.size(), false);
}

JeuResultats JeuResultats::selection(const QString& table, const QString& colonne, const QVariant& valeur) {
  return JeuResultats(table, Schema::sqlColonne(table, colonne) + QStringLiteral(" = ?"), {valeur});
}

int JeuResultats::position(const QString& colonne) const {
  for (int i = 0; i < colonnes_.size(); ++i)
    if (colonnes_[i].compare(colonne, Qt::CaseInsensitive) == 0) return i;
  throw ErreurCatalogue(QStringLiteral("La colonne « %1 » n'existe pas dans la table %2.").arg(colonne, table_));
}

void JeuResultats::verifierCourante(const QString& action) const {
  if (fin() || effacees_[size_t(courante_)])
    throw ErreurCatalogue(QStringLiteral("Aucune ligne courante à %1 (table %2).").arg(action, table_));
}

QVariant JeuResultats::valeur(int p) const {
  verifierCourante(QStringLiteral("lire"));
  if (p < 0 || p >= colonnes_.size())
    throw ErreurCatalogue(QStringLiteral("Lecture hors du jeu de résultats (table %1).").arg(table_));
  return lignes_[size_t(courante_)][p];
}

QVariant JeuResultats::valeur(const QString& colonne) const { return valeur(position(colonne)); }

void JeuResultats::ajouter() {
  mode_ = Mode::Ajout;
  tampon_ = QVariantList();
  for (int i = 0; i < colonnes_.size(); ++i) tampon_ << QVariant();
  modifiees_.assign(size_t(colonnes_.size()), false);
}

void JeuResultats::modifier() {
  verifierCourante(QStringLiteral("modifier"));
  mode_ = Mode::Modification;
  tampon_ = lignes_[size_t(courante_)];
  modifiees_.assign(size_t(colonnes_.size()), false);
}

void JeuResultats::definir(int p, const QVariant& v) {
  if (mode_ == Mode::Aucun)
    throw ErreurCatalogue(QStringLiteral("Écriture hors d'un ajout ou d'une modification (table %1).").arg(table_));
  if (p < 0 || p >= colonnes_.size())
    throw ErreurCatalogue(QStringLiteral("La table %1 n'a pas de colonne en position %2.").arg(table_).arg(p));
  Schema::verifierLongueur(table_, colonnes_[p], v);
  tampon_[p] = v;
  modifiees_[size_t(p)] = true;
}

void JeuResultats::definir(const QString& colonne, const QVariant& v) { definir(position(colonne), v); }

void JeuResultats::mettreAJour() {
  if (mode_ == Mode::Aucun) return;
  QStringList noms;
  QVariantList valeurs;
  for (int i = 0; i < colonnes_.size(); ++i)
    if (modifiees_[size_t(i)]) {
      noms << QLatin1Char('"') + colonnes_[i] + QLatin1Char('"');
      valeurs << tampon_[i];
    }
  Transaction t;
  if (mode_ == Mode::Ajout) {
    QString sql;
    if (noms.isEmpty()) {
      sql = QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(table_);
    } else {
      QStringList marques;
      for (int i = 0; i < noms.size(); ++i) marques << QStringLiteral("?");
      sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                .arg(table_, noms.join(QStringLiteral(", ")), marques.join(QStringLiteral(", ")));
    }
    Requete r(sql, valeurs);
    r.executer();
    rowids_.push_back(sqlite3_last_insert_rowid(Catalogue::instance().connexion()));
    lignes_.push_back(tampon_);
    effacees_.push_back(false);
  } else if (!noms.isEmpty()) {
    QStringList affectations;
    for (const auto& n : noms) affectations << n + QStringLiteral(" = ?");
    valeurs << rowids_[size_t(courante_)];
    Requete r(QStringLiteral("UPDATE \"%1\" SET %2 WHERE rowid = ?").arg(table_, affectations.join(QStringLiteral(", "))),
              valeurs);
    r.executer();
    lignes_[size_t(courante_)] = tampon_;
  }
  t.valider();
  mode_ = Mode::Aucun;
}

void JeuResultats::supprimer() {
  verifierCourante(QStringLiteral("supprimer"));
  Requete r(QStringLiteral("DELETE FROM \"%1\" WHERE rowid = ?").arg(table_), {rowids_[size_t(courante_)]});
  r.executer();
  effacees_[size_t(courante_)] = true;
  ++supprimees_;
}

}  // namespace kinorell
