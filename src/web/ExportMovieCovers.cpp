#include "web/ExportMovieCovers.h"

namespace kinorell {

ResultatExport exporterFicheMovieCovers(const FichierFilm::FeuilleMovieCovers& feuille) {
  ResultatExport r;
  if (feuille.Saisie[0].trimmed().isEmpty()) {
    r.message = QStringLiteral("Cette fiche n'a pas de titre : le film n'est pas ajouté au catalogue.");
    return r;
  }
  r.message = QStringLiteral("L'ajout des films de MovieCovers au catalogue n'est pas encore disponible.");
  return r;
}

}  // namespace kinorell
