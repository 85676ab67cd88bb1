#pragma once
// The TMDb window: a search box and the results on the left ("Identifiant", "Titre", "Photo"),
// the sheets saved earlier under them, the shown film's sheet and cover on the right. A click on
// a result loads its sheet (fetched the first time, read from its file afterwards); a click on a
// saved sheet opens it; the export button adds the shown film to the catalogue. While a transfer
// runs, the window still answers: its progress panel offers "Annuler", and closing it cancels.
//
// Closed, the window only hides: its search, results and sheet stay for the next opening.

#include "shell/ui/FenetreSecondaire.h"
#include "web/LectureTmdb.h"
#include "web/SourceTmdb.h"
#include "web/ui/PanneauProgression.h"

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QTreeWidget;

namespace kinorell {

class Tmdb : public FenetreSecondaire {
  Q_OBJECT
 public:
  Tmdb();

  // The load (once per run): theme, search text from the settings, saved sheets listed.
  void Form_Load();
  void ParametreCouleur();
  void ChargerFichiers();

  void BtnRec_Click();
  void TRecherche_KeyUp();
  void Liste1_Click();
  void Lstfichiers_Click();
  void Export_Click();
  void Quit_Click() override;
  void reafficher() override;

  // The sheet as the fields show it now (what the export writes).
  LectureTmdb::Fiche fiche() const;
  QString texteDatas(int i) const;
  QString photoTag() const { return photoTag_; }
  SourceTmdb& source() { return source_; }

  QLineEdit* TRecherche = nullptr;
  BoutonImage* BtnRec = nullptr;
  QLineEdit* Lien = nullptr;  // the current request's address, its key left out; hidden
  QTreeWidget* Liste1 = nullptr;
  QListWidget* Lstfichiers = nullptr;
  BoutonImage* Export = nullptr;
  QWidget* Detail = nullptr;
  std::array<QWidget*, 11> Datas{};  // QLineEdit, or QPlainTextEdit for 7
  std::array<QListWidget*, 3> Liste{};  // 1 actors, 2 directors
  std::array<QLabel*, 12> L{};
  QLabel* Photo = nullptr;
  QLabel* Titre1 = nullptr;
  QLabel* Titre2 = nullptr;
  PanneauProgression* Chargement = nullptr;
  QProgressBar* BP = nullptr;
  QLabel* LChargement = nullptr;
  // Stops the transfers running (on the progress panel).
  BoutonImage* Annuler = nullptr;
  // Says how to give the program a key when there is none.
  QLabel* AvisCle = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void afficherFiche(const LectureTmdb::Fiche& f, const QString& couverture);
  void viderFiche();
  void majExport();
  void majAvisCle();
  // The address line: the search for the typed title, its key left out.
  void majLien();
  void progression(int pourcent, const QString& texte);
  void placerPhoto();
  QLabel* legende(int i, const QString& texte, int left, int top, int largeur);

  SourceTmdb source_;
  Annulation annulation_;
  QString datas10_;
  QString photoTag_;
  QPixmap couverture_;
  bool charge_ = false;
  bool ficheMontree_ = false;
};

}  // namespace kinorell
