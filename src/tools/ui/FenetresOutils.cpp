#include "tools/ui/FenetresOutils.h"

#include "shell/Dialogues.h"
#include "shell/ui/Splash.h"
#include "tools/ui/Pret.h"
#include "tools/ui/Reparation.h"
#include "tools/ui/Stats.h"

namespace kinorell {

void enregistrerFenetresOutils() {
  Splash::enregistrerFenetre(Splash::Fenetre::Pret, [] { instanceDe<Pret>()->exec(); });
  Splash::enregistrerFenetre(Splash::Fenetre::Stats, [] {
    Stats* s = instanceDe<Stats>();
    const QString erreur = s->Statistiques();
    if (!erreur.isEmpty()) {
      // No page is shown rather than an earlier one: back to the launcher.
      Dialogues::erreur(erreur);
      s->Quit_Click();
      return;
    }
    s->exec();
  });
  Splash::enregistrerFenetre(Splash::Fenetre::Reparation, [] { instanceDe<Reparation>()->exec(); });
}

}  // namespace kinorell
