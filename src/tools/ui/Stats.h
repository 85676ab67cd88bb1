#pragma once
// The statistics window: the page `Stats/Statistiques.htm`, written anew each time the statistics
// are asked for, shown in the program's own browser (a page too large for it is offered to the
// user's browser instead).

#include "shell/ui/FenetreSecondaire.h"

class QTextBrowser;

namespace kinorell {

class Stats : public FenetreSecondaire {
  Q_OBJECT
 public:
  Stats();

  // Writes the page and shows it. Returns an empty text, else the French reason why no page
  // could be written (the browser then shows nothing).
  QString Statistiques();

  // Opens the page in the user's browser.
  void ouvrirDansNavigateur();

  QTextBrowser* WebBrowser1 = nullptr;

  // Pages above this size (some 2,000 entries) are offered to the user's browser: the window's
  // own would take seconds to lay them out.
  static constexpr qint64 kTailleMaxAffichee = 1024 * 1024;
};

}  // namespace kinorell
