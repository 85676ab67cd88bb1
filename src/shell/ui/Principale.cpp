/*
 * Keeps the installed main-window pointer; instance() returns null until installer() runs.
 */
#include "shell/ui/Principale.h"

namespace kinorell {

namespace {
Principale* g_principale = nullptr;
}

Principale* Principale::instance() { return g_principale; }
void Principale::installer(Principale* p) { g_principale = p; }

}  // namespace kinorell
