/*
 * Keeps one installed BarreDesTaches and the set of codes of windows minimised and not closed
 * since. reduire and reduirePrincipale record the restore code in General::FenetreReduite, then
 * etatBarreChange reads it back when the task-bar window turns normal. Every call to the task-bar
 * window is skipped while none is installed.
 */
#include "shell/Restauration.h"

#include "shell/General.h"
#include "shell/RegistreFenetres.h"

#include <QSet>

namespace kinorell::Restauration {

namespace {
BarreDesTaches* g_barre = nullptr;

// Codes of the windows minimised and not closed since.
QSet<int>& reduites() {
  static QSet<int> r;
  return r;
}

bool reouvreQuelqueChose(int code) {
  return code != CodeFenetre::FacileAutre && code != CodeFenetre::FicheFermee && code != CodeFenetre::Principale;
}
}  // namespace

void installer(BarreDesTaches* b) { g_barre = b; }
BarreDesTaches* barre() { return g_barre; }

void fenetreFermee(int code) { reduites().remove(code); }
// reduire inserts any code, so 3, 98 and 99 are filtered here, even when they sit in the set.
bool estReduite(int code) { return reouvreQuelqueChose(code) && reduites().contains(code); }

void reduire(int code, const std::function<void()>& cacher) {
  if (g_barre) g_barre->reduireBarre();
  if (cacher) cacher();
  if (g_barre) g_barre->cacherPrincipale();
  General::FenetreReduite = code;
  reduites().insert(code);
  if (g_barre) g_barre->afficherBarre();
}

void reduirePrincipale() {
  General::FenetreReduite = CodeFenetre::Principale;
  if (g_barre) {
    g_barre->reduireBarre();
    g_barre->cacherPrincipale();
  }
}

void afficherBarre() {
  if (g_barre) g_barre->afficherBarre();
}

void etatBarreChange(bool normal) {
  if (!g_barre) return;
  if (!normal) {
    g_barre->cacherPrincipale();
    return;
  }
  g_barre->montrerPrincipale();
  const int code = General::FenetreReduite;
  if (code == CodeFenetre::Principale) {
    g_barre->afficherBarre();
    return;
  }
  // For example, code 12 minimised and then closed was removed by fenetreFermee, so a restore
  // shows only the main window.
  if (estReduite(code) && RegistreFenetres::estEnregistre(code)) RegistreFenetres::ouvrir(code);
}

}  // namespace kinorell::Restauration
