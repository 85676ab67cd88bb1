#include "shell/Restauration.h"

#include "shell/General.h"

#include <QHash>

namespace kinorell::Restauration {

namespace {
BarreDesTaches* g_barre = nullptr;

QHash<int, std::function<void()>>& table() {
  static QHash<int, std::function<void()>> t;
  return t;
}

bool reouvreQuelqueChose(int code) {
  return code != CodeFenetre::FacileAutre && code != CodeFenetre::FicheFermee && code != CodeFenetre::Principale;
}
}  // namespace

void installer(BarreDesTaches* b) { g_barre = b; }
BarreDesTaches* barre() { return g_barre; }

bool enregistrer(int code, std::function<void()> reafficher) {
  if (!reouvreQuelqueChose(code) || !reafficher) return false;
  table().insert(code, std::move(reafficher));
  return true;
}

void retirer(int code) { table().remove(code); }
bool estEnregistre(int code) { return table().contains(code); }

void reduire(int code, const std::function<void()>& cacher) {
  if (g_barre) g_barre->reduireBarre();
  if (cacher) cacher();
  if (g_barre) g_barre->cacherPrincipale();
  General::FenetreReduite = code;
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
  // A copy: the window shown may register again (or go away) while it is open.
  const std::function<void()> reafficher = table().value(code);
  if (reafficher) reafficher();
}

}  // namespace kinorell::Restauration
