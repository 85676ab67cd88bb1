/*
 * Adds a MovieCovers sheet to the catalogue. The sheet becomes a FilmAEcrire through EcrivainFilm,
 * its countries are rewritten from the nationality words, and it is written with fixed options;
 * the result carries the film number or the reason for failure.
 */
#include "web/ExportMovieCovers.h"

#include "catalogue/ErreurCatalogue.h"
#include "importing/EcrivainFilm.h"
#include "web/ConversionPays.h"

namespace kinorell {

FilmAEcrire ficheMovieCovers(const FichierFilm::FeuilleMovieCovers& feuille) {
  FilmAEcrire f = EcrivainFilm::depuisFeuille(feuille.Saisie, feuille.Liste, feuille.photo);
  // Field 5 holds the nationality words, which replace whatever country names depuisFeuille
  // produced.
  f.noms[SorteValeur::Pays] = paysDepuisNationalites(feuille.Saisie[5]);
  return f;
}

OptionsEcriture optionsMovieCovers() {
  OptionsEcriture o;
  o.typeSupport = 1;
  o.zone = 0;
  o.equipe = true;
  o.photo2 = false;
  o.vide = QStringLiteral(" ");  // an empty original title is stored as one blank
  o.videHistoire = false;        // the story as the sheet gives it
  return o;
}

ResultatExport exporterFicheMovieCovers(const FichierFilm::FeuilleMovieCovers& feuille) {
  ResultatExport r;
  // A title made only of blanks is refused before anything is written.
  if (feuille.Saisie[0].trimmed().isEmpty()) {
    r.message = QStringLiteral("Cette fiche n'a pas de titre : le film n'est pas ajouté au catalogue.");
    return r;
  }
  try {
    r.film = qint32(EcrivainFilm::ecrire(ficheMovieCovers(feuille), optionsMovieCovers()));
    // ok is set only after ecrire returns. An ErreurCatalogue skips this line and leaves only the
    // message.
    r.ok = true;
  } catch (const ErreurCatalogue& e) {
    r.message = e.message();
  }
  return r;
}

}  // namespace kinorell
