#pragma once
// Small pre-entered databases for the tests: each row shows one case of the reader or the export.
#include "importing/GenerateurPresaisis.h"

namespace kinorell::test {

// Writes DvdZone1.dvd and DvdZone2.dvd, with these films, into the data folder.
void ecrireFixtures();

}  // namespace kinorell::test
