#pragma once
// Scanners through SANE: the library is started on first use and stopped at the program's end.
// Frames of every kind SANE delivers (grey, colour in one pass or three, 1, 8 or 16 bits, an
// unknown number of lines) become one RGB32 picture.

#include "scanning/Scanner.h"

namespace kinorell {

class SaneScanner : public Scanner {
 public:
  static SaneScanner& instance();

  QList<SourceImage> sources(QString* erreur = nullptr) override;
  ResultatAcquisition acquerir(const QString& source, const ReglagesScanner& reglages,
                               const Progression& progression = {}) override;

 private:
  SaneScanner() = default;
  ~SaneScanner() override;
  bool demarrer(QString* erreur);
  bool demarre_ = false;
};

}  // namespace kinorell
