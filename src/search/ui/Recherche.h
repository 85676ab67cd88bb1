#pragma once
// The search window: criteria in framed groups on the left (a name or title, the list kind, the
// film criteria each switched on by its box, the loan search), the result tree on the right. A
// double click on a result, or Enter or Space, shows it in the main window. Tab goes from the text
// to search to its button and the results, then through the other criteria.

#include "search/Criteres.h"
#include "shell/ui/FenetreSecondaire.h"

#include <QString>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QTreeView;

namespace kinorell {

class ModeleResultats;

class Recherche : public FenetreSecondaire {
  Q_OBJECT
 public:
  Recherche();

  // List fillers (also run by the window's load).
  void ChargerDureeFilm();
  void ChargerAnnee();
  void ChargerStandard();
  void ChargerListeTri();
  // Fills Combox(index) with the names of `table`, in capitals, sorted; selects the first.
  void ChargerListeDetail(const QString& table, int index);

  // Handlers.
  void Sell_Click(int index);
  void ListeTri_Click();
  void Menu_Click(int index);
  void TreeView_DblClick();

  // The search the button runs: loan, entity or film search by the controls.
  void LancerRecherche();
  // The film criteria as the controls and the criterion texts stand.
  Criteres::CriteresFilm criteresFilm() const;
  // Which control groups are enabled.
  Criteres::Activation activation() const { return activation_; }

  // The criterion texts (empty while their box is unticked).
  QString CritereDuree, CritereSupport, CritereSousTitre, CritereFormatCinema, CritereAnnee, CritereStandard;
  std::vector<QString> LibellesListes;

  // Controls.
  QWidget* FCriteres = nullptr;
  std::vector<QGroupBox*> Frames;             // 0..10
  QLineEdit* Saisie = nullptr;
  std::array<QRadioButton*, 2> OptRec{};      // "Commençant par ", "Partout"
  QComboBox* ListeTri = nullptr;
  std::array<QComboBox*, 2> Ann{}, Dur{};
  std::array<QComboBox*, 4> Combox{};         // support types, languages, cinema formats, borrowers
  QComboBox* Standard = nullptr;
  std::array<QRadioButton*, 2> FVideo{};
  std::array<QCheckBox*, 2> Couleur{};
  std::array<QCheckBox*, 8> Sell{};           // 1..7 (0 unused)
  std::vector<BoutonImage*> Menu;             // element 2 only
  QTreeView* TreeView = nullptr;
  ModeleResultats* modele = nullptr;
  QProgressBar* Pb = nullptr;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void appliquerActivation();
  Criteres::Activation activation_ = Criteres::toutActif();
};

}  // namespace kinorell
