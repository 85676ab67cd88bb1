#pragma once
// Installs the print window where the program opens it: the main window's print button, the
// launcher's tools tab, and the restore of a minimised print window (code 7).

namespace kinorell {
void enregistrerFenetresImpression();
}
