#pragma once
// "Création facile": the titles of a pre-entered film database (DVD zone 1 or zone 2) with a
// check box each, the selected film as a sheet with its jacket, find by typed prefix, ticks by
// initial-letter range, and the export of the ticked films into the catalogue.

#include "importing/BasePresaisie.h"
#include "shell/ui/FenetreSecondaire.h"

#include <QVector>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;

namespace kinorell {

class ModeleTitres;

class Facile : public FenetreSecondaire {
  Q_OBJECT
 public:
  Facile();
  ~Facile() override;

  // The restore code of the mode shown: 1 zone 1, 2 zone 2, 3 none.
  int code() const override;

  // Loads the database of `zone` (2 zone 2, any other value zone 1) and shows its first title.
  // A database that cannot be read: a French message, an empty list, nothing to export.
  void Form_Load(int zone);
  // The database the next showing loads (1 zone 1, 2 zone 2; 0 the one shown): the opening call's
  // parameter, used once.
  void demanderZone(int zone);
  // Each showing: the find text emptied; the database asked for loaded when it is not the one
  // shown (or nothing is loaded yet); else the same list, ticks kept, and after a close the first
  // title shown, after a minimise the film that was shown.
  void Form_Activate();
  // Shows the film of the list's selected row (nothing when it is already the highlighted one).
  void Liste_Click();
  void Recherche_Click();
  void Sel_Click(int index);
  void Export_Click();
  // Switches to the other database (the two buttons beside the mode caption); the one shown is
  // read again when it could not be read.
  void changerBase(int origine);
  // The user's list font and text colour on the title list, the sheet and the find box.
  void ParametreCouleur();
  // Close: the letter boxes released, the window hidden (kept with its titles, ticks and sheet),
  // the launcher shown again.
  void Quit_Click() override;

  ModeleTitres* modele() const { return modele_; }
  QListView* Liste = nullptr;
  QLabel* NbFilm = nullptr;
  QLabel* A = nullptr;
  QLabel* Jaquette = nullptr;
  std::array<QLabel*, 2> Creat{};
  QLineEdit* TRecherche = nullptr;
  BoutonImage* Recherche = nullptr;
  BoutonImage* Export = nullptr;
  QVector<QCheckBox*> Sel;
  QVector<QLineEdit*> Saisie;          // 0..13 (the shown ones)
  QVector<QListWidget*> ListeFiche;    // 0..13 (the shown ones)
  QPlainTextEdit* Histoire = nullptr;
  QPlainTextEdit* Commentaire = nullptr;
  QProgressBar* Jauge = nullptr;
  // The sheet shown.
  const FichePresaisie& fiche() const { return fiche_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void montrerFiche(const FichePresaisie& f);
  // Selects a title and shows its sheet; `fichier`: whether its jacket's file is written.
  void selectionner(int ligne, BasePresaisie::FichierJaquette fichier = BasePresaisie::FichierJaquette::Ecrire);
  void montrerSelection(BasePresaisie::FichierJaquette fichier);
  int origine_ = 0;
  bool auPremierTitre_ = false;  // closed since it was last shown: shown again on its first title
  int zoneDemandee_ = 0;
  bool charge_ = false;
  std::unique_ptr<BasePresaisie> base_;
  ModeleTitres* modele_ = nullptr;
  FichePresaisie fiche_;
};

// Registers the window (restore codes 1 and 2) for the launcher and the task-bar window.
void enregistrerFenetresImportation();

}  // namespace kinorell
