#pragma once
// The windows of other modules that the main window opens: the launcher, the print and search
// windows, and the task-bar window through which the program minimises. Their modules install
// them at start-up; until then the main window says in a short message that the window is
// not available, and minimises itself directly.

#include <QUrl>
#include <functional>

namespace kinorell::FenetresVoisines {

// Shown modally; each returns when its window closes.
inline std::function<void()> lanceur;      // Splash
inline std::function<void()> impression;   // Impression, opened from the menu
inline std::function<void()> recherche;    // Recherche
// The task-bar window: shown in its normal state beside the main window.
inline std::function<void()> afficherTache;
// The main window's minimise: the task-bar window minimised, the main window hidden.
inline std::function<void()> reduire;

// Opens a page or file with the desktop's own program (the help page); the desktop's
// default handler when empty.
inline std::function<void(const QUrl&)> ouvrirPage;

// Back to no window installed (used between tests).
void oublier();

}  // namespace kinorell::FenetresVoisines
