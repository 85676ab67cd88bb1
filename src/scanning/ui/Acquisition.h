#pragma once
// The image tool window: a picture from a scanner or a file, fitted into a square frame, turned
// by quarter turns or mirrored, and saved as a bitmap. Its state and tools are OutilImage's; the
// window shows them and runs the scanner's source choice and acquisition.

#include "scanning/OutilImage.h"
#include "scanning/ui/ChoixSource.h"
#include "shell/ui/FenetreSecondaire.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;

namespace kinorell {

class Acquisition : public FenetreSecondaire {
  Q_OBJECT
 public:
  Acquisition();

  // The tool buttons: acts only when the click left the button pressed, then releases it.
  void Btn_ScanS_Click(int index);
  // Source choice, then one picture from the scanner; no source or a cancelled scan changes nothing.
  void AcquerirImage();
  void Quit_Click() override;

  // How the source is chosen: by default the dialog ChoixSource (tests answer it themselves).
  using ChoixSourceFn = std::function<std::optional<ChoixScanner>(const QList<SourceImage>&)>;
  static ChoixSourceFn& choixSource();

  const OutilImage& outil() const { return outil_; }
  // A turn, a mirror, a save or a scan is running (the window lets events in meanwhile).
  bool occupe() const { return occupe_; }

  QLabel* Cadre = nullptr;
  QLabel* Label1 = nullptr;
  std::array<QLabel*, 3> CadreListe{};  // only element 2
  QLabel* PhotoScan = nullptr;
  QLabel* PbCadre = nullptr;
  QLabel* Pb = nullptr;
  std::vector<BoutonImage*> Btn_ScanS;  // 0..6

 private:
  // Shows the picture and the tools as the tool's state says.
  void afficher();
  void progression(qint64 fait, qint64 total);
  void finProgression();
  void verrouiller(bool oui);

  OutilImage outil_;
  bool occupe_ = false;
};

}  // namespace kinorell
