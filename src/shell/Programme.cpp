#include "shell/Programme.h"

#include "catalogue/Catalogue.h"
#include "shell/Dialogues.h"
#include "shell/Dossiers.h"
#include "shell/General.h"
#include "shell/Reglages.h"

#include <QFile>
#include <cstdlib>

namespace kinorell {

namespace {
std::function<void()>& fin() {
  static std::function<void()> f = [] {
    Reglages::synchroniser();
    std::_Exit(0);
  };
  return f;
}
}  // namespace

void definirFinProgramme(std::function<void()> f) { fin() = std::move(f); }

void QuitterProgramme() {
  if (!Dialogues::question(QStringLiteral("Voulez vous quitter ") + General::TitreProgramme + QStringLiteral(" ?")))
    return;
  const QString temp = Dossiers::fichier(QStringLiteral("temp.bmp"));
  if (QFile::exists(temp)) QFile::remove(temp);
  // Closing folds the write-ahead journal into Video.mdb: the file alone holds every write.
  Catalogue::instance().fermer();
  fin()();
}

}  // namespace kinorell
