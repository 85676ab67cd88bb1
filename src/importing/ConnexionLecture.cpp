/*
 * Opens an encrypted SQLite file read-only, checks its key with a first read, and runs bound
 * statements on it through Lecture. Statements are prepared once per SQL text and cached for the
 * connection's life. Each Lecture resets and rebinds the cached statement, so one Lecture on a
 * given text must be finished before another is made on the same text. Every failure becomes an
 * ErreurCatalogue carrying the SQLite code. The destructor finalizes every cached statement before
 * closing the handle.
 */
#include "importing/ConnexionLecture.h"

#include "catalogue/ErreurCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sqlcipher/sqlite3.h>

namespace kinorell {

namespace {
QString nomAffiche(const QString& chemin) { return QDir::toNativeSeparators(chemin); }
}  // namespace

ConnexionLecture::ConnexionLecture(const QString& chemin, const QString& motDePasse, const QStringList& tables)
    : chemin_(chemin), tables_(tables) {
  // Checked first so that a missing file gets its own message instead of the engine's open or key
  // error.
  if (!QFileInfo(chemin).isFile())
    throw ErreurCatalogue(QStringLiteral("La base de films « %1 » est introuvable.").arg(nomAffiche(chemin)), SQLITE_CANTOPEN);
  // db_ can be set even when the open fails; the failure branch below closes it either way.
  int rc = sqlite3_open_v2(QFile::encodeName(chemin).constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
  if (rc == SQLITE_OK) {
    // The key is given as UTF-8 bytes with an explicit length, so it may hold any character.
    const QByteArray cle = motDePasse.toUtf8();
    rc = sqlite3_key(db_, cle.constData(), cle.size());
  }
  // The page size has to match the one the file was written with, and it only takes effect before
  // the first read.
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr);
  // A refused key only shows on the first read.
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  // Whichever step failed, the handle is closed and cleared before throwing, so the object is
  // never left half open.
  if (rc != SQLITE_OK) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw ErreurCatalogue(QStringLiteral("La base de films « %1 » ne peut pas être lue : son mot de passe est refusé "
                                         "ou le fichier est endommagé.")
                              .arg(nomAffiche(chemin)),
                          rc);
  }
}

ConnexionLecture::~ConnexionLecture() {
  // Statements are finalized before the close so that sqlite3_close_v2 can free the connection at
  // once.
  for (sqlite3_stmt* st : std::as_const(cache_)) sqlite3_finalize(st);
  sqlite3_close_v2(db_);
}

// Gives back the listed spelling so SQL always uses it: with "Film" listed, "film" returns "Film".
QString ConnexionLecture::table(const QString& nom) const {
  for (const QString& t : tables_)
    if (t.compare(nom, Qt::CaseInsensitive) == 0) return t;
  throw ErreurCatalogue(QStringLiteral("La table « %1 » n'appartient pas à la base de films.").arg(nom));
}

// Reads the engine's latest message on db_, so it must be called right after the failing call.
void ConnexionLecture::echec(int rc) const {
  throw ErreurCatalogue(QStringLiteral("Lecture impossible dans la base de films « %1 » : %2")
                            .arg(nomAffiche(chemin_), QString::fromUtf8(sqlite3_errmsg(db_))),
                        rc);
}

sqlite3_stmt* ConnexionLecture::preparer(const QString& sql) {
  // The cache is keyed by the exact SQL text: two texts that differ only in spacing get two
  // statements.
  auto it = cache_.constFind(sql);
  if (it != cache_.constEnd()) return *it;
  sqlite3_stmt* st = nullptr;
  const QByteArray u = sql.toUtf8();
  const int rc = sqlite3_prepare_v2(db_, u.constData(), u.size(), &st, nullptr);
  // echec throws, so a statement that failed to prepare is never cached.
  if (rc != SQLITE_OK) {
    sqlite3_finalize(st);
    echec(rc);
  }
  cache_.insert(sql, st);
  return st;
}

ConnexionLecture::Lecture::Lecture(ConnexionLecture& c, const QString& sql, const QVariantList& valeurs)
    : c_(c), st_(c.preparer(sql)) {
  // The cached statement may be left mid-walk or still bound by an earlier Lecture.
  sqlite3_reset(st_);
  sqlite3_clear_bindings(st_);
  for (int i = 0; i < valeurs.size(); ++i) {
    const QVariant& v = valeurs[i];
    // Only strings are bound as text (copied, since `t` is temporary); any other variant goes
    // through toLongLong, so a null binds 0. Places are 1-based, matching ?1, ?2.
    if (v.typeId() == QMetaType::QString) {
      const QByteArray t = v.toString().toUtf8();
      sqlite3_bind_text(st_, i + 1, t.constData(), t.size(), SQLITE_TRANSIENT);
    } else {
      sqlite3_bind_int64(st_, i + 1, v.toLongLong());
    }
  }
}

// Resetting releases the statement's read and readies it for the next Lecture on the same text.
ConnexionLecture::Lecture::~Lecture() { sqlite3_reset(st_); }

bool ConnexionLecture::Lecture::suivante() {
  const int rc = sqlite3_step(st_);
  if (rc == SQLITE_ROW) return true;
  // SQLITE_DONE ends the walk with false; any other code throws.
  if (rc != SQLITE_DONE) c_.echec(rc);
  return false;
}

bool ConnexionLecture::Lecture::estNul(int i) const { return sqlite3_column_type(st_, i) == SQLITE_NULL; }
QString ConnexionLecture::Lecture::texte(int i) const {
  // The text pointer is taken before the byte count, the order SQLite asks for; a NULL column
  // gives an empty string.
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st_, i)), sqlite3_column_bytes(st_, i));
}
qint64 ConnexionLecture::Lecture::entier(int i) const { return sqlite3_column_int64(st_, i); }
int ConnexionLecture::Lecture::nombreColonnes() const { return sqlite3_column_count(st_); }

}  // namespace kinorell
