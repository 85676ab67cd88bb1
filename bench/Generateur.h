#pragma once
#include <QString>
#include <QTemporaryDir>

namespace kinorell::bench {

// Points KINORELL_HOME at a catalogue of `films` generated films, made once and kept in the
// system's temporary folder for later runs. Opens the connection.
void preparerCatalogue(int films);

// Generates `films` films with realistic links into the open catalogue: about 8 actors, 1-2
// directors, 1-3 genres, 1-2 countries, crew names, one medium, 1-3 audio tracks, 0-2 subtitles,
// French titles of varied length with accents and apostrophes. Deterministic.
void generer(int films);

// A copy of the generated catalogue of `films` films in a temporary folder, the connection on it
// for the copy's life (the cached file is never written).
class CopieCatalogue {
 public:
  explicit CopieCatalogue(int films);
  ~CopieCatalogue();

 private:
  QTemporaryDir dossier_;
};

}  // namespace kinorell::bench
