#pragma once
// The font and colour dialog: font, size, bold, italic and colour of the program's lists, tried
// on a sample, then stored and applied to the main window.

#include "shell/StyleListe.h"
#include "shell/ui/FenetreSecondaire.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QTreeWidget;

namespace kinorell {

class Polices : public FenetreSecondaire {
  Q_OBJECT
 public:
  Polices();

  // Fills the font list with the system's fonts; the font of the main window's lists is
  // highlighted and taken by the sample.
  void ChargerPolices();

  void Police_Click();
  void Taille_Click();
  void Options_Click(int index);
  void Couleur_Click();
  void Valider_Click();

  // The style being chosen, shown by the sample.
  const StyleListe& echantillon() const { return echantillon_; }

  QTreeWidget* Police = nullptr;
  QTreeWidget* Taille = nullptr;
  QGroupBox* SSFrame1 = nullptr;
  QLabel* TExemple = nullptr;
  QVector<QCheckBox*> Options;  // 0 bold, 1 italic
  BoutonImage* Couleur = nullptr;
  BoutonImage* Valider = nullptr;

  // Highlighted items (from 1; 0 when none).
  int surlignePolice() const { return surlignePolice_; }
  int surligneTaille() const { return surligneTaille_; }

 private:
  void montrerEchantillon();
  int surlignePolice_ = 0;
  int surligneTaille_ = 0;
  StyleListe echantillon_;
};

}  // namespace kinorell
