#pragma once
// The French of the printer set-up dialog where Qt's own French catalogue has none: the printer
// properties ("Avancé", recto verso, the conflicts' questions). Installed beside that catalogue
// (which answers every other text); it answers only the print dialogs' own texts.

#include <QTranslator>

namespace kinorell {

class TraductionImpression : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* contexte, const char* source, const char* precision = nullptr,
                    int n = -1) const override;
  bool isEmpty() const override { return false; }
};

}  // namespace kinorell
