#pragma once
// "Création manuelle": a new film typed by hand. Lists filled from the catalogue and from fixed
// ranges, the seven list choices remembered from the last film created, the medium of a support
// type with its tape figures kept in step with the duration and the speed, and the creation of
// the film when the user confirms.

#include "entry/BandeManuelle.h"
#include "entry/SaisieManuelle.h"
#include "shell/ui/FenetreSecondaire.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QStringListModel;

namespace kinorell {

class Manuelle : public FenetreSecondaire {
  Q_OBJECT
 public:
  Manuelle();
  ~Manuelle() override;

  // Fills every list and restores the remembered choices (once; the first show calls it).
  void Form_Load();
  // Handlers, as the user's choices run them.
  void Liste_Click(int index);
  void L_Totale_Click();
  void Vitesse_Click();
  void Valider_Click();

  // The list loaders and the remembered positions.
  void ChargerSupport();
  void CliquerSupport();
  // The medium's name typed: when it names a medium of the catalogue the film may go on, that
  // medium's figures show at once, the film's duration kept on top of them.
  void rattacherMediaSaisi();
  void ChargerPositions();
  void SauvegarderPosition();
  void ParametreCouleur();

  // What the window holds, as the creation reads it.
  FicheManuelle fiche() const;
  const BandeManuelle& bande() const { return bande_; }
  // Closing returns to the launcher, unless the main window's add action has the window open.
  void Quit_Click() override;

  std::array<QLineEdit*, 2> Saisie{};
  std::array<QComboBox*, 10> Liste{};
  QComboBox* L_Totale = nullptr;
  QLabel* Restante = nullptr;
  QListWidget* FormatCinema = nullptr;
  QPlainTextEdit* Histoire = nullptr;
  QPlainTextEdit* Infos = nullptr;
  QWidget* FCassette = nullptr;
  QWidget* FVitesse = nullptr;
  std::array<QRadioButton*, 2> CopieOriginal{};
  std::array<QRadioButton*, 2> Vitesse{};
  std::array<QRadioButton*, 2> FVideo{};
  std::array<QCheckBox*, 3> Couleur{};
  // The captions the handlers show, hide or grey: 3 and 4 (tape total and minutes left),
  // 5 (speed), 13 (original or copy); the others are plain captions.
  std::array<QLabel*, 18> Label{};
  BoutonImage* Valider = nullptr;
  // The picture of the medium's kind (a tape or a disc) beside the cinema formats.
  QLabel* ImageSupport = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void remplir(QComboBox* liste, const QStringList& items, int choisi);
  // Shows the tape figures the model holds (no handler runs) and tells the user when the total
  // had to stop at 1200 minutes.
  void montrerBande();
  bool charge_ = false;
  bool enChargement_ = false;
  BandeManuelle bande_;
  QStringListModel* medias_ = nullptr;
};

// Registers the window (restore code 0) for the launcher and the task-bar window, and the value
// chooser (code Choix) for the main window's popup. The chooser's parameters: "element", the
// field element of the detail panel (a BoutonImage as QObject*), and "ajout" (the popup's add
// action); without an element, the upper list's add action: "titre" and "texte" as
// FrmModif::AjoutListe takes them.
void enregistrerFenetresSaisie();

}  // namespace kinorell
