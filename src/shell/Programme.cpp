/*
 * Ends the program: after the user confirms, every registered wait runs, the temporary picture is
 * deleted, the catalogue closed, then the replaceable ending hook is called. Waits live in a map
 * keyed by increasing number, so they run in the order they were added.
 */
#include "shell/Programme.h"

#include "catalogue/Catalogue.h"
#include "shell/Dialogues.h"
#include "shell/Dossiers.h"
#include "shell/General.h"
#include "shell/Reglages.h"

#include <QFile>
#include <cstdlib>
#include <map>

namespace kinorell {

namespace {
std::function<void()>& fin() {
  static std::function<void()> f = [] {
    Reglages::synchroniser();
    std::_Exit(0);
  };
  return f;
}
std::map<int, std::function<void()>>& attentes() {
  static std::map<int, std::function<void()>> a;
  return a;
}
}  // namespace

int ajouterAttenteFin(std::function<void()> attendre) {
  // Numbers start at 1 and are never reused, so removing a stale number cannot remove a later
  // wait.
  static int prochain = 0;
  attentes().emplace(++prochain, std::move(attendre));
  return prochain;
}

void retirerAttenteFin(int numero) { attentes().erase(numero); }

void definirFinProgramme(std::function<void()> f) { fin() = std::move(f); }

void QuitterProgramme() {
  if (!Dialogues::question(QStringLiteral("Voulez vous quitter ") + General::TitreProgramme + QStringLiteral(" ?")))
    return;
  for (const auto& [numero, attendre] : attentes()) attendre();
  const QString temp = Dossiers::fichier(QStringLiteral("temp.bmp"));
  if (QFile::exists(temp)) QFile::remove(temp);
  // Closing folds the write-ahead journal into Video.mdb: the file alone holds every write.
  Catalogue::instance().fermer();
  fin()();
}

}  // namespace kinorell
