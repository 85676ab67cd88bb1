#pragma once

namespace kinorell {

// Tells the launcher how to open the loans, statistics and repair windows.
void enregistrerFenetresOutils();

}  // namespace kinorell
