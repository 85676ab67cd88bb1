#pragma once
// Bare prepared statements on the open connection: the floor each path is measured against.

#include "catalogue/Catalogue.h"

#include <QString>
#include <sqlcipher/sqlite3.h>

namespace kinorell::bench {

class Brut {
 public:
  explicit Brut(const char* sql) {
    sqlite3_prepare_v2(Catalogue::instance().connexion(), sql, -1, &st_, nullptr);
  }
  ~Brut() { sqlite3_finalize(st_); }
  sqlite3_stmt* operator*() { return st_; }
  void lier(int i, sqlite3_int64 v) { sqlite3_bind_int64(st_, i, v); }
  bool pas() { return sqlite3_step(st_) == SQLITE_ROW; }
  void reinit() { sqlite3_reset(st_); }
  QString texte(int i) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st_, i)), sqlite3_column_bytes(st_, i));
  }
  qint64 entier(int i) { return sqlite3_column_int64(st_, i); }

 private:
  sqlite3_stmt* st_ = nullptr;
};

}  // namespace kinorell::bench
