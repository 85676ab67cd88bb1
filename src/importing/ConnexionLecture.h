#pragma once
// A read-only connection to an encrypted file other than the catalogue (the pre-entered film
// databases): its own key, its own list of table names, statements with bound values only.
// Kept in this one file so that it can give way to the catalogue layer's own connection class.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace kinorell {

class ConnexionLecture {
 public:
  // Opens `chemin` read-only with `motDePasse`. Throws ErreurCatalogue with a French message
  // (missing file, refused password, not a database).
  ConnexionLecture(const QString& chemin, const QString& motDePasse, const QStringList& tablesPermises);
  ~ConnexionLecture();
  ConnexionLecture(const ConnexionLecture&) = delete;
  ConnexionLecture& operator=(const ConnexionLecture&) = delete;

  // `nom` in its allowed spelling; throws when it is not one of the allowed tables.
  QString table(const QString& nom) const;
  const QString& chemin() const { return chemin_; }

  // One statement, prepared once per SQL text, walked row by row.
  class Lecture {
   public:
    Lecture(ConnexionLecture& c, const QString& sql, const QVariantList& valeurs = {});
    ~Lecture();
    bool suivante();
    bool estNul(int i) const;
    QString texte(int i) const;
    qint64 entier(int i) const;
    int nombreColonnes() const;

   private:
    ConnexionLecture& c_;
    sqlite3_stmt* st_ = nullptr;
  };

 private:
  sqlite3_stmt* preparer(const QString& sql);
  [[noreturn]] void echec(int rc) const;
  sqlite3* db_ = nullptr;
  QString chemin_;
  QStringList tables_;
  QHash<QString, sqlite3_stmt*> cache_;
};

}  // namespace kinorell
