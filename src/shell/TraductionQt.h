#pragma once
// The French of Qt's own dialogs where Qt's French catalogue has none: the printer set-up's
// properties ("Avancé", recto verso, the conflicts' questions) and the file chooser's types
// ("Dossier"). Installed beside that catalogue, which answers every other text; it answers only
// the texts of those dialogs.

#include <QTranslator>

namespace kinorell {

class TraductionQt : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* contexte, const char* source, const char* precision = nullptr,
                    int n = -1) const override;
  bool isEmpty() const override { return false; }

  // Qt's French catalogue, then this one, installed for the rest of the run.
  static void installer();
};

}  // namespace kinorell
