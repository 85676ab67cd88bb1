#pragma once
// The loans window: the borrowers, the films lent to the chosen one; ends a loan, or removes a
// borrower who has nothing on loan.

#include "shell/ui/FenetreSecondaire.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace kinorell {

class Pret : public FenetreSecondaire {
  Q_OBJECT
 public:
  Pret();

  void Form_Load();
  void ParametreCouleur();
  void LPers_Click();
  void LPret_Click();
  void Del_Click();

  QTreeWidget* LPers = nullptr;
  QTreeWidget* LPret = nullptr;
  BoutonImage* Del = nullptr;
  std::array<QLabel*, 2> TGauche{};
  std::array<QLabel*, 2> TBas{};

  // What the removal button does ("Pers" or "Pret", empty before a choice) and the number of the
  // borrower or film chosen last, by a click or by the keys: the removal acts on that one.
  QString modeDel() const { return modeDel_; }
  qint32 cleDel() const { return cleDel_; }
  // Highlighted items, from 1 (0: none).
  int surlignePers() const { return surlignePers_; }
  int surlignePret() const { return surlignePret_; }

 private:
  static QTreeWidgetItem* ajouterElement(QTreeWidget* liste, qint32 numero, const QString& texte);
  static void retirerElement(QTreeWidget* liste, qint32 numero);
  QString modeDel_;
  qint32 cleDel_ = 0;
  int surlignePers_ = 0;
  int surlignePret_ = 0;
};

}  // namespace kinorell
