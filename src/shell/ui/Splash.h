#pragma once
// The launcher: list kinds of the main window, film creation, tools, appearance, web links and
// the About picture, on six tabs.

#include "shell/ui/FenetreSecondaire.h"

#include <QVector>

class QCheckBox;
class QLabel;

namespace kinorell {

class Splash : public FenetreSecondaire {
  Q_OBJECT
 public:
  Splash();

  // Shows the launcher modally (created again after its close).
  static void afficher();

  // Restores the catalogue from a file the user chooses, then reloads the main window's list.
  static void Restaurer();

  void Menu_Click(int index);
  void logo_Click();
  void Tris_Click(int index);
  void Creation_Click(int index);
  void Outils_Click(int index);
  void Interf_Click(int index);
  void Liens_Click(int index);
  void SphashAuto_Click(bool coche);
  void LSphashAuto_Click();
  void Quit_Click() override;
  void appliquerHabillage(int mode) override;

  // The records kept by the window: the current tab (99 before the first) and list kind.
  int ongletCourant() const { return ongletCourant_; }
  int triCourant() const { return triCourant_; }

  QCheckBox* SphashAuto = nullptr;
  QLabel* LSphashAuto = nullptr;
  QLabel* Commentaire = nullptr;
  BoutonImage* logo = nullptr;
  QVector<BoutonImage*> Menu;      // 0..5
  QVector<QWidget*> Frames;        // 0..5
  QVector<BoutonImage*> Tris;      // 0..8
  QVector<BoutonImage*> Creation;  // 0, 1, 3, 4 (2 is empty)
  QVector<BoutonImage*> Outils;    // 0..6
  QVector<BoutonImage*> Interf;    // 0..1
  QVector<BoutonImage*> Liens;     // 0..1

  // The texts of the hover line.
  QString texteSurvol(const BoutonImage* b) const;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  BoutonImage* boutonPage(QWidget* page, const QString& texte, int left, int top, int largeur, int hauteur);
  // Opens the window of `code` through RegistreFenetres, the launcher hidden first; a window not
  // registered yet gets a short message naming it `nom`, and the launcher stays.
  void ouvrir(int code, const QString& nom = {});
  void survol(BoutonImage* b, const QString& texte);
  int ongletCourant_ = 99;
  int triCourant_ = 0;
};

}  // namespace kinorell
