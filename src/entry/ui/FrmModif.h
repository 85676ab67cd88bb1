#pragma once
// The value chooser: a modal window through which one field of the record shown in the main
// window gets a new value (a linked lookup value replaced or added, a person, an audio track, a
// duration, a year, a date, a price with its currency, a borrower, a support type), and whose
// three maintenance buttons add, rename and delete values of the lookup list on show.
//
// Its mode is found from its title (an entry of General::Libelle). It is opened for a field
// element of the detail panel with TitreRemplacement, or for the upper list's add action with
// AjoutListe. The chosen value is written as one transaction (AppliquerChoix); the element shows
// it at once, and the main window shows the record again where the mode asks for it.

#include "shell/ui/FenetreSecondaire.h"

#include <array>
#include <vector>

class QCalendarWidget;
class QComboBox;
class QLineEdit;
class QTreeView;

namespace kinorell {

class BorneSaisie;
class BoutonImage;
class ModeleChoix;

class FrmModif : public FenetreSecondaire {
  Q_OBJECT
 public:
  // How the chooser ended.
  enum class Issue {
    Ferme,    // closed without writing a value (maintenance actions may have been done)
    Ecrit,    // the chosen value was written and the element shows it
  };

  // Opens the chooser for a field element of the detail panel, modally, and returns when it has
  // closed; the element is released then. `titre` is the entry of General::Libelle of the
  // element's mode (ModesChoix::modePourElement gives it from the element's name); the element's
  // caption is the current value, its tag the key of the linked value, its "index" property its
  // place in its array. `ajout`: the main window's add marker (the popup's add action), which
  // opens the chooser to insert a value.
  static Issue TitreRemplacement(const QString& titre, BoutonImage* element, bool ajout = false);
  // The same, the title taken from the element's mode.
  static Issue ouvrirChamp(BoutonImage* element, bool ajout = false);
  // The upper list's add action: the chooser only adds values to the list (`titre` the entry of
  // mode 7, 8, 5 or 4, `texteSelection` the text of the upper list's selected item).
  static Issue AjoutListe(const QString& titre, const QString& texteSelection);

  FrmModif();

  // What the opener sets before showing the chooser; the set-up (Form_Activate) runs when it is
  // first shown.
  void preparer(const QString& titre, const QString& valeurCourante, const QString& tagFenetre, BoutonImage* element,
                bool ajout);

  void Form_Activate();
  void ChargerListes(int& numeroListe);
  void Liste_Click();
  void Liste_DblClick();
  void Liste2_Click();
  void Liste3_DblClick();
  void ListeMonnaie_Click();
  void Calendrier_DateClick();
  void Calendrier_DateDblClick();
  void Valider_Click();
  void Menu_Click(int index);
  void Quit_Click() override;

  Issue issue() const { return issue_; }
  int NumeroListe = 29;
  bool ListeModifiee = false;
  // Titre(0).Tag (the current value), Titre(1).Tag (the mode title) and the window's own tag.
  QString tagTitre0, tagTitre1, tag;

  // The selected row of a list, -1 when none.
  static int ligneChoisie(const QTreeView* liste);
  // Selects a row, shows it, and gives the list the focus.
  static void choisir(QTreeView* liste, int ligne);

  QTreeView* Liste = nullptr;
  QTreeView* Liste2 = nullptr;
  QTreeView* Liste3 = nullptr;
  ModeleChoix* modele = nullptr;   // Liste
  ModeleChoix* modele2 = nullptr;  // Liste2
  ModeleChoix* modele3 = nullptr;  // Liste3
  QComboBox* ListeMonnaie = nullptr;
  QLabel* ToolMonnaie = nullptr;
  QWidget* FCalendrier = nullptr;
  QCalendarWidget* Calendrier = nullptr;
  QLineEdit* Saisie = nullptr;
  QLineEdit* Saisie2 = nullptr;
  std::vector<BoutonImage*> Menu;
  BoutonImage* Valider = nullptr;
  QLabel* Image1 = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // Places a control in the window's own twips (controls over the background panel are its
  // children).
  void poser(QWidget* w, int left, int top, int largeur, int hauteur);
  QRect enTwips(const QWidget* w) const;
  QTreeView* creerListe();
  void definirTitre(const QString& titre);
  void dateDeDepart();
  void selectionCourante();
  void terminer(Issue issue, bool recharger);
  void rechargerPrincipale();
  void activerChoix(bool valider);

  QString titre_;
  std::array<BorneSaisie*, 2> bornes_{};  // the limits of Saisie and Saisie2
  QPointer<BoutonImage> element_;
  bool ajout_ = false;
  bool active_ = false;
  Issue issue_ = Issue::Ferme;
};

}  // namespace kinorell
