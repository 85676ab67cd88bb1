#pragma once
// Stored links and files handed to the desktop: the one rule for what may be opened (the detail
// panel's links, trailers, music and photos, the person sheet's links) and the opening itself.

#include <QString>
#include <QUrl>
#include <functional>

namespace kinorell::Bureau {

// What the desktop is asked to open for a stored link, trailer, music or photo path: an http or
// https address ("www." without a scheme taken as http), or a file that exists. Anything else gives an invalid address and, in `raison`,
// why in French.
QUrl adresseAOuvrir(const QString& texte, QString* raison = nullptr);

// Hands `u` to the desktop's opener (`xdg-open`, which picks the program for its kind of file or
// address) and returns at once: the window is never held while the desktop looks for a program.
// `fin`, when given, is called once the opener has answered: with an empty text when it opened
// `u`, otherwise why not, in French. Without `xdg-open` on the PATH, Qt's own opener is asked and
// `fin` is called before the return.
void ouvrir(const QUrl& u, std::function<void(const QString& raison)> fin = {});

// Opens a page or file in place of the desktop (tests set it; montrer() uses it when set).
inline std::function<void(const QUrl&)> ouvrirPage;

// What the program's windows call to show a page, file or link: through ouvrirPage when set,
// otherwise ouvrir(), telling the user in French when the desktop could not (once its opener has
// answered).
void montrer(const QUrl& u);

}  // namespace kinorell::Bureau
