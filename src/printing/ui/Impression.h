#pragma once
// The print window: the paper tab (label-sheet products and print offsets), the jacket tab (drawn
// by the jacket module through OngletJaquette) and the list tab (film lists as a web page, a text
// file, a spreadsheet or a preview). Everything it remembers between openings lives in the
// settings; the window restores it at load by running its own handlers with the stored values.

#include "printing/ListeFilms.h"
#include "shell/ui/FenetreSecondaire.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QVector>
#include <functional>

class QButtonGroup;
class QComboBox;
class QPrinter;
class QProgressBar;
class QRadioButton;
class QTreeView;
class QTreeWidget;

namespace kinorell {

class Croquis;
class EtiquetteCliquable;
class ModeleApercu;
class OngletJaquette;

class Impression : public FenetreSecondaire {
  Q_OBJECT
 public:
  Impression();
  ~Impression() override;

  // Shows the window modally (the one already open or minimised again): from the launcher, or
  // from the main window's button bar (whose tag is then "Main": the jacket pictures start empty).
  static void afficher();

  // The one printer of the run: the set-up dialog changes it, the print command prints with it.
  static QPrinter& imprimante();
  // After a failed or refused print: a printer that stays busy (a page that could not start
  // leaves it so, refusing every later change) is replaced by a new one with the same choices
  // (printer or PDF file, paper, margins, copies). References taken before are then stale.
  static void remettreImprimante();
  // The printer set-up dialog (tests replace it); true when the user confirmed.
  static std::function<bool(QPrinter&, QWidget*)>& dialogueImprimante();
  // Why the printer's queue refuses a page: asked before the page (`envoyee` false) and after it
  // was handed over (true); an empty text when the queue takes it (tests replace it).
  static std::function<QString(const QPrinter&, bool envoyee)>& refusImprimante();
  // The jacket tab, built by the jacket module into the tab's frame.
  static void definirOngletJaquette(std::function<OngletJaquette*(Impression*, QWidget* cadre)> fabrique);
  OngletJaquette* ongletJaquette() const { return jaquette_; }

  // Frame: tabs, printer set-up, close.
  void Form_Activate();
  void Impr_Click(int index);
  void Config_Click();
  void Quit_Click() override;
  int ongletCourant() const;  // the tag of Impr(0): 0 to 2, or 99

  // Paper tab.
  void LImp_Click();
  void LVelmora_Click();
  void NumDVD_Click(int index);
  void NumLivret_Click(int index);
  void Marge_Click(int index);
  void MHorN_Click(int index);
  void MHorP_Click(int index);
  void MVertN_Click(int index);
  void MVertP_Click(int index);

  // List tab.
  void ChargerListeF();
  void ChargerListeSupport();
  void ListeSupp_Click();
  void ImpSupp_Click(int index);
  void Sel_Click(int index);
  void Editer_Click(int index);
  void Apercu_ColumnClick(int colonne);
  TypeListe typeListe() const;
  const QStringList& LFilmSupportCache() const { return cacheSupport_; }
  ModeleApercu* modeleApercu() const { return modele_; }

  // Controls (names of the window's design).
  std::array<QWidget*, 3> Frames{};
  std::array<BoutonImage*, 3> Impr{};
  BoutonImage* Config = nullptr;
  QLabel* Description = nullptr;

  QTreeWidget* LImp = nullptr;
  QTreeWidget* LVelmora = nullptr;
  QWidget* CadreMarges = nullptr;
  Croquis* FJaquette = nullptr;
  Croquis* FEtiquette = nullptr;
  Croquis* FDVD = nullptr;
  Croquis* FEtiquetVHS = nullptr;
  Croquis* FLivret = nullptr;
  Croquis* FJaquette2 = nullptr;
  Croquis* FPochette = nullptr;
  std::array<Croquis*, 2> CD{};
  std::array<Croquis*, 2> XXL{};
  std::array<QLabel*, 2> Label1{};
  std::array<EtiquetteCliquable*, 2> NumDVD{};
  std::array<EtiquetteCliquable*, 2> NumLivret{};

  std::array<QRadioButton*, 2> Marge{};
  std::array<QWidget*, 2> Marges{};  // 0 horizontal offsets (right), 1 vertical offsets (left)
  std::array<EtiquetteCliquable*, 10> MHorN{}, MHorP{}, MVertN{}, MVertP{};
  QWidget* FMarges = nullptr;
  QWidget* Feuille = nullptr;
  QWidget* FMarges2 = nullptr;

  std::array<QRadioButton*, 3> ImpSupp{};
  QComboBox* ListeSupp = nullptr;
  QComboBox* ListeF = nullptr;
  QRadioButton* Sel1 = nullptr;
  std::array<QCheckBox*, ColonnesListe::kNombre> Sel{};
  std::array<BoutonImage*, 4> Editer{};
  QTreeView* Apercu = nullptr;
  QWidget* Chargement = nullptr;
  QProgressBar* Pb = nullptr;

 protected:
  void changeEvent(QEvent* e) override;

 private:
  void construireOnglets();
  void construirePapier(QWidget* f);
  void construireMarges(QWidget* f);
  void construireListe(QWidget* f);
  void Form_Load();

  void surlignerListe(QTreeWidget* liste, int rangee);
  void cliquerRegle(bool verticale, bool negatif, int index);
  void definirApercu(TableauListe t);
  void activerFichiers(bool oui);
  QVector<int> boitesCochees() const;
  void jauge(int pourcentage);
  bool ecrireEtOuvrir(const QString& relatif, const std::function<bool(const QString&, QString*)>& ecrire);

  OngletJaquette* jaquette_ = nullptr;
  ModeleApercu* modele_ = nullptr;
  QButtonGroup* groupeListe_ = nullptr;
  QStringList cacheSupport_;
  std::array<EtiquetteCliquable*, 2> regleCourante_{};  // the label each ruler shows opaque
  QElapsedTimer jaugeMontree_;
  bool actif_ = false;
};

}  // namespace kinorell
