#pragma once
// The background textures window: lists the pictures of the texture folder, previews one, adds a
// picture of the user's, and applies the chosen one to the program's windows.

#include "shell/ui/FenetreSecondaire.h"

class QCheckBox;
class QLabel;
class QTreeWidget;

namespace kinorell {

class Textures : public FenetreSecondaire {
  Q_OBJECT
 public:
  Textures();

  void ListeFond_Click();
  void Apercu_Click(bool coche);
  void TextureSuppl_Click();
  void Valider_Click();

  QLabel* Label1 = nullptr;
  QTreeWidget* ListeFond = nullptr;
  PanneauFond* Visu = nullptr;
  QCheckBox* Apercu = nullptr;
  BoutonImage* Valider = nullptr;
  BoutonImage* TextureSuppl = nullptr;

  // The records of the window: the highlighted item (from 1, 0 before the first click), the
  // file shown in the preview, the file previewed on the window's own background.
  int surligne() const { return surligne_; }
  QString fichierVisu() const { return fichierVisu_; }
  QString fichierFond() const { return fichierFond_; }

 private:
  int surligne_ = 0;
  QString fichierVisu_, fichierFond_;
};

}  // namespace kinorell
