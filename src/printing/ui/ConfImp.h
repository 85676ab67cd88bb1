#pragma once
// The jacket style dialog: four colours (spine title, captions, data, jacket background), the
// font of the captions and data, bold and italic for three groups of text. Its confirmation
// writes the style (settings section ColorJaq) and restyles the jacket previews at once; closing
// it discards the choices.

#include "printing/StyleJaquette.h"
#include "shell/ui/FenetreSecondaire.h"

#include <array>

class QCheckBox;
class QLabel;

namespace kinorell {

class EtiquetteCliquable;
class Jaquettes;

class ConfImp : public FenetreSecondaire {
  Q_OBJECT
 public:
  // `onglet`: the jacket tab whose previews seed the colours and receive the new style.
  explicit ConfImp(Jaquettes* onglet);

  void T_Click(int index);
  void Polices_Click();
  void Valider_Click();
  void Quit_Click() override;

  // The choices as they stand (colours from the tags, the remembered face and size).
  StyleJaquette choix() const;

  std::array<EtiquetteCliquable*, 4> T{};  // 0 title, 1 captions, 2 data, 3 background
  std::array<QLabel*, 4> Teinte{};         // the colour of each group
  std::array<QCheckBox*, 3> ChkGras{};
  std::array<QCheckBox*, 3> ChkItal{};
  EtiquetteCliquable* Polices = nullptr;
  QLabel* PoliceChoisie = nullptr;
  BoutonImage* Valider = nullptr;

 private:
  void montrerTeinte(int index);
  Jaquettes* onglet_;
  std::array<QColor, 4> couleurs_;
  QString police_;
  double taille_ = 10;
};

}  // namespace kinorell
