#pragma once
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace kinorell::bench {

// A folder for what the benchmarks generate, kept between runs in the user's own cache (the
// run's own temporary folder when the user has none). `nom` carries the generator's version, so
// that a changed generator makes its files anew.
QString dossierCache(const QString& nom);

// Makes the folder `dossier` once for every run, when it is not there yet: `remplir` fills a
// folder of this run's own beside it, which one rename then puts in place whole. So a folder at
// that name is always whole, however many runs start at once (the first put in place stays; the
// others' go), and what a run stopped while it was filling its own folder left is removed by the
// next one.
void faireUneFois(const QString& dossier, const std::function<void(const QString& enCours)>& remplir);

// Points KINORELL_HOME at a catalogue of `films` generated films, made once and kept in the
// benchmarks' cache for later runs. Opens the connection.
void preparerCatalogue(int films);

// The folder of that catalogue.
QString dossierCatalogue(int films);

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
