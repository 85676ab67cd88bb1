#pragma once
// Minimising and restoring the program's windows through the task-bar window.
//
// Every window minimises by minimising the task-bar window and hiding itself and the main window,
// after recording its restore code in General::FenetreReduite. Restoring the task-bar window
// shows the main window again and then re-opens the window named by that code through
// RegistreFenetres, unless that window was closed since. The window system itself is reached through BarreDesTaches, which
// the task-bar window installs (tests install a recorder).

#include <functional>

namespace kinorell {

// Restore codes: what FenetreReduite holds.
namespace CodeFenetre {
constexpr int Manuelle = 0;
constexpr int FacileZone1 = 1;
constexpr int FacileZone2 = 2;
constexpr int FacileAutre = 3;  // re-opens nothing
constexpr int Pret = 4;
constexpr int Stats = 5;
constexpr int Reparation = 6;
constexpr int Impression = 7;
constexpr int Acquisition = 8;
constexpr int Recherche = 9;
constexpr int Polices = 11;
constexpr int FicheFilm = 12;
constexpr int FicheActReal = 13;
constexpr int Tmdb = 14;
constexpr int Textures = 15;
constexpr int Choix = 16;  // the value chooser: a short modal question, never minimised
constexpr int MovieCovers = 50;
constexpr int Lanceur = 80;
constexpr int FicheFermee = 98;  // a sheet window closed: re-opens nothing
constexpr int Principale = 99;   // the main window alone
}  // namespace CodeFenetre

// The task-bar window and the main window as the protocol drives them.
class BarreDesTaches {
 public:
  virtual ~BarreDesTaches() = default;
  virtual void reduireBarre() = 0;        // the task-bar window becomes minimised
  virtual void afficherBarre() = 0;       // the task-bar window is made visible
  virtual void cacherPrincipale() = 0;
  virtual void montrerPrincipale() = 0;
};

namespace Restauration {

void installer(BarreDesTaches* barre);  // not owned; nullptr: nothing is driven
BarreDesTaches* barre();

// The window of `code` was closed: a restore no longer shows it again.
void fenetreFermee(int code);
// Whether the window of `code` was minimised and not closed since: a restore shows it again
// (codes 3, 98 and 99 re-open nothing).
bool estReduite(int code);

// The minimise button of a secondary window: the task-bar window is minimised, `cacher` hides
// the window, the main window is hidden, FenetreReduite becomes `code` (the window is marked for
// the restore), the task-bar window is made visible.
void reduire(int code, const std::function<void()>& cacher);
// The main window's own minimise button: code 99, task-bar window minimised, main window hidden.
void reduirePrincipale();
// The task-bar window is made visible (main window's layout pass, launcher's close).
void afficherBarre();

// The task-bar window changed state. Not normal (minimised or maximised): the main window is
// hidden. Normal: the main window is shown, then the window of FenetreReduite is re-opened
// through RegistreFenetres when it is still minimised (99 makes the task-bar window visible;
// every other code, nothing).
void etatBarreChange(bool normal);

}  // namespace Restauration
}  // namespace kinorell
