#pragma once
// A MovieCovers sheet written into the catalogue as a new film, through the program's film
// writer, with this source's options (countries from nationality words, the running time read
// into minutes, the cover as the film's first picture).

#include "web/FichierFilm.h"

#include <QString>

namespace kinorell {

struct ResultatExport {
  bool ok = false;
  qint32 film = 0;   // the new film's number
  QString message;   // French reason of a failure
};

// Writes the sheet (as read from its file) as one new film, in one transaction. A sheet without
// a title is refused.
ResultatExport exporterFicheMovieCovers(const FichierFilm::FeuilleMovieCovers& feuille);

}  // namespace kinorell
