#pragma once
// A MovieCovers sheet written into the catalogue as a new film, through the program's film
// writer, with this source's options (countries from nationality words, the running time read
// into minutes, the cover as the film's first picture).

#include "importing/EcrivainFilm.h"
#include "web/FichierFilm.h"

#include <QString>

namespace kinorell {

struct ResultatExport {
  bool ok = false;
  qint32 film = 0;   // the new film's number
  QString message;   // French reason of a failure
};

// The writer's sheet and options for a MovieCovers sheet: countries turned from nationality words
// into country names, the cover as the first picture only, support type 1, zone "all".
FilmAEcrire ficheMovieCovers(const FichierFilm::FeuilleMovieCovers& feuille);
OptionsEcriture optionsMovieCovers();

// Writes the sheet (as read from its file) as one new film, in one transaction. A sheet without
// a title is refused.
ResultatExport exporterFicheMovieCovers(const FichierFilm::FeuilleMovieCovers& feuille);

}  // namespace kinorell
