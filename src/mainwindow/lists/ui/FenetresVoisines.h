#pragma once
// The task-bar window through which the program minimises. Main
// installs them at start-up; until then the main window minimises itself directly. (Windows the
// main window opens, the launcher among them, go through RegistreFenetres.)

#include <QUrl>
#include <functional>

namespace kinorell::FenetresVoisines {

// The task-bar window: shown in its normal state beside the main window.
inline std::function<void()> afficherTache;
// The main window's minimise: the task-bar window minimised, the main window hidden.
inline std::function<void()> reduire;

// Back to no window installed (used between tests).
void oublier();

}  // namespace kinorell::FenetresVoisines
