#include "shell/Programme.h"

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
  fin()();
}

}  // namespace kinorell
