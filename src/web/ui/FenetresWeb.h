#pragma once
// The web sources' windows made known to the launcher and to the restore of minimised windows.

namespace kinorell {

void enregistrerFenetresWeb();

}  // namespace kinorell
