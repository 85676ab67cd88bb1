#include "tools/ui/FenetresOutils.h"

#include "shell/Dialogues.h"
#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"
#include "tools/ui/Pret.h"
#include "tools/ui/Reparation.h"
#include "tools/ui/Stats.h"

namespace kinorell {

void enregistrerFenetresOutils() {
  RegistreFenetres::enregistrer(CodeFenetre::Pret, [] { instanceDe<Pret>()->reafficher(); });
  RegistreFenetres::enregistrer(CodeFenetre::Stats, [] {
    // Minimised: shown again as it was, the page not written anew.
    if (Stats* s = instanceExistante<Stats>(); s && !s->estFermee()) {
      s->reafficher();
      return;
    }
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
  RegistreFenetres::enregistrer(CodeFenetre::Reparation, [] { instanceDe<Reparation>()->reafficher(); });
}

}  // namespace kinorell
