#pragma once
// What the jacket previews show of the film on view in the main window: the director, year,
// distributor, genre and duration (first value of each), the story, the cast and the countries
// (one per line), the spine title written downwards, and the film's picture. The film is read
// through its typed record; nothing here changes which film the main window edits.

#include "detail/ChargerData.h"

#include <QFont>
#include <QSize>
#include <QString>
#include <array>
#include <optional>

namespace kinorell {

struct RemplissageJaquette {
  bool film = false;  // a film is shown: printing is enabled
  // The big jacket's spine title; the two CD spines (left as they are when no film is shown).
  QString titreDvd;
  std::optional<QString> titreVcd;
  // Data labels 0 to 11 and list labels 0 to 3; an empty optional leaves the label as it is.
  std::array<std::optional<QString>, 12> dataa;
  std::array<std::optional<QString>, 4> comb;
  // The film's two pictures (LFilms Photo1, Photo2), trimmed; empty when it has none or no film.
  std::array<QString, 2> photos;
};

namespace Remplissage {

// A title written downwards: each character followed by a line break.
QString titreVertical(const QString& titre);
// A title written downwards (`titreVertical`) as a spine of `hauteur` pixels shows it in `police`:
// one character a line; a title longer than the spine ends at a whole word followed by "…" (at a
// character when its first word alone is too long). A title that fits is given back unchanged.
QString ajusterTitre(const QString& vertical, const QFont& police, int hauteur);

// From the captions of a film already read and the shown item's text.
RemplissageJaquette depuisFilm(const ChargerData::Film& film, const QString& histoire, const QString& texteSelection);

// `texte` as a label of `place` pixels shows it in `police`: whole lines only, each line
// (`retour` false) or each paragraph wrapped at words (`retour` true) kept within the width. What
// does not fit ends at a whole word (or a whole line) followed by "…". A text that fits is given
// back unchanged.
QString ajuster(const QString& texte, const QFont& police, const QSize& place, bool retour);

// The record shown in the main window: `typeFiche` "Film" reads film `numero` through its typed
// record (ErreurCatalogue on a catalogue failure); any other kind empties the spine and data.
RemplissageJaquette lire(const QString& typeFiche, qint32 numero, const QString& texteSelection);

}  // namespace Remplissage
}  // namespace kinorell
