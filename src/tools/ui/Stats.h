#pragma once
// The statistics window: the counts of the page `Stats/Statistiques.htm`, written anew each time
// the statistics are asked for, shown as a table whose rows are drawn as they come into view, so
// that a catalogue of any size is shown at once (the page itself can be opened in the user's
// browser from the context menu).

#include "shell/ui/FenetreSecondaire.h"

class QTableView;

namespace kinorell {

class ModeleStatistiques;

class Stats : public FenetreSecondaire {
  Q_OBJECT
 public:
  Stats();

  // Writes the page and shows its counts. Returns an empty text, else the French reason why no
  // page could be written (the window then shows nothing).
  QString Statistiques();

  // Opens the page in the user's browser.
  void ouvrirDansNavigateur();

  QTableView* WebBrowser1 = nullptr;
  ModeleStatistiques* modele() const { return modele_; }

 private:
  ModeleStatistiques* modele_ = nullptr;
};

}  // namespace kinorell
