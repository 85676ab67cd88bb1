#pragma once
// A fresh data folder and settings store for one test: KINORELL_HOME and XDG_CONFIG_HOME point
// into a temporary folder for the life of the object, and the program-wide state starts anew.

#include <QString>
#include <QTemporaryDir>

namespace kinorell::test {

class Environnement {
 public:
  // `avecCatalogue`: prepare the data folder (catalogue created and upgraded) at once.
  explicit Environnement(bool avecCatalogue = true);
  ~Environnement();

  QString racine() const { return dir_.path() + QStringLiteral("/home"); }
  QString configuration() const { return dir_.path() + QStringLiteral("/config"); }
  QString chemin(const QString& relatif) const { return racine() + QLatin1Char('/') + relatif; }

 private:
  QTemporaryDir dir_;
  QByteArray ancienHome_, ancienConfig_;
};

}  // namespace kinorell::test
