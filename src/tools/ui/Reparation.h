#pragma once
// The repair window: the tables to repair (one box each), a warning with the offer to back the
// catalogue up first, the repair table by table with a progress line, then the main list reloaded.

#include "shell/ui/FenetreSecondaire.h"

#include <QVector>

class QCheckBox;
class QLabel;

namespace kinorell {

class Reparation : public FenetreSecondaire {
  Q_OBJECT
 public:
  Reparation();

  void PreparerCouleur();
  void STout_Click();
  void Valider_Click();
  // Repairs the ticked tables ("Films" first), clears their ticks ("Films" keeps its own), then
  // reloads the main window's upper list. A table that fails is rolled back and named in one
  // message at the end; its box stays ticked.
  void ReparerDatabase();

  static int ReparerDatabaseTotal(const QString& tag);
  static int ReparerDatabaseFilms();

  // Captions and table tags of the eighteen boxes, in order (element 8 is the films).
  static const QStringList& legendes();
  static const QStringList& tagsCases();
  static constexpr int kFilms = 8;

  QVector<QCheckBox*> Selections;
  QCheckBox* STout = nullptr;
  BoutonImage* Valider = nullptr;
  QLabel* Commentaire = nullptr;
  QLabel* Label = nullptr;

  // The progress texts shown during the last run, in order.
  const QStringList& progression() const { return progression_; }
  bool enCours() const { return enCours_; }

  void Quit_Click() override;

 private:
  void montrerProgression(const QString& texte);
  QStringList progression_;
  bool enCours_ = false;
};

}  // namespace kinorell
