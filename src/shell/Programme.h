#pragma once
// The end of the program.

#include <functional>

namespace kinorell {

// Asks "Voulez vous quitter Kinorell V2.0 ?"; on Yes deletes temp.bmp from the data folder, closes
// the catalogue and ends the process at once (through the ending hook). Returns only when the user declines.
void QuitterProgramme();

// Work that must be over before the process ends, such as a file being written in the background:
// quitting waits for each before it deletes temp.bmp. The number given back takes it away again.
int ajouterAttenteFin(std::function<void()> attendre);
void retirerAttenteFin(int numero);

// What ending the process means: by default the settings are written and the process exits
// with code 0 without running any window's closing code. Tests replace it.
void definirFinProgramme(std::function<void()> fin);

}  // namespace kinorell
