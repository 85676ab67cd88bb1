#pragma once
// How to open each window of the program, keyed by its restore code (CodeFenetre). Each module
// registers its windows once at start-up; the launcher's buttons, the main window's menu and the
// restore through the task-bar window all open them here.

#include <QString>
#include <QVariantMap>
#include <functional>

namespace kinorell::RegistreFenetres {

// How to show the window of `code` (modally: returns when it closes or minimises). The window
// already open or minimised is shown again rather than a second one. Replaces an earlier entry;
// an empty function withdraws it.
void enregistrer(int code, std::function<void()> ouvrir);
// A window opened on something the opener names (the value chooser on a field of the detail
// panel): `ouvrir` receives the opener's parameters; `ouvrir(code)` passes none.
void enregistrer(int code, std::function<void(const QVariantMap&)> ouvrir);
bool estEnregistre(int code);

// Opens the window of `code`. With nothing registered, says so in a short message (naming the
// window `nom`, or its usual name when empty) and returns false.
bool ouvrir(int code, const QString& nom = {});
// The same with parameters for the window registered with them.
bool ouvrirAvec(int code, const QVariantMap& parametres);

void retirer(int code);
// Back to no window registered (used between tests).
void oublier();

// The window's usual name, as the messages give it.
QString nomFenetre(int code);

}  // namespace kinorell::RegistreFenetres
