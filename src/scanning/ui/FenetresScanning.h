#pragma once
// The image tool as the launcher opens it.

namespace kinorell {

void enregistrerFenetresScanning();

}  // namespace kinorell
