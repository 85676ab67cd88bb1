#pragma once
// The MovieCovers window: the service's titles on the left (a sheet mark on those already
// downloaded), a search box under them, the shown film's sheet and cover on the right; a double
// click downloads a film's archive, buttons fetch the list again, import an archive saved on
// disk, and add the shown film to the catalogue. While a transfer runs, the window still answers:
// "Annuler" on the status panel stops it, and so does closing the window.
//
// Closed, the window only hides: its list and sheet stay for the next opening.

#include "shell/ui/FenetreSecondaire.h"
#include "web/FichierFilm.h"
#include "web/Telechargeur.h"
#include "web/ui/PanneauProgression.h"

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QTreeView;

namespace kinorell {

class ModeleMovieCovers;

class MovieCovers : public FenetreSecondaire {
  Q_OBJECT
 public:
  MovieCovers();

  // The load: theme, list from the stored "movies.txt" when empty, first title shown.
  void Form_Load();
  void ParametreCouleur();
  void ChargerMovieCovers();

  // `forcer`: read the sheet again even when the item is already highlighted.
  void Liste1_Click(bool forcer = false);
  void Liste1_DblClick();
  void Recherche_Click();
  void Export_Click();
  void ListeMovies_Click();
  void Dezipper_Click();
  void Quit_Click() override;

  // The sheet shown (as read from its file).
  const FichierFilm::FeuilleMovieCovers& feuille() const { return feuille_; }
  QString texteSaisie(int i) const;
  QString photoTag() const { return photoTag_; }
  int selection() const;
  void selectionner(int ligne);
  ModeleMovieCovers* modele() const { return modele_; }

  QTreeView* Liste1 = nullptr;
  std::array<QWidget*, 14> Saisie{};  // QLineEdit, or QPlainTextEdit for 11 and 13
  std::array<QListWidget*, 14> Liste{};
  QLabel* Photo = nullptr;
  QLineEdit* TRecherche = nullptr;
  BoutonImage* Recherche = nullptr;
  BoutonImage* Export = nullptr;
  BoutonImage* Dezipper = nullptr;
  BoutonImage* ListeMovies = nullptr;
  // The status panel of the downloads, with "Annuler", which stops the transfer running.
  PanneauProgression* FConnect = nullptr;
  BoutonImage* Annuler = nullptr;
  QLabel* NbFilm = nullptr;
  QLabel* Label1 = nullptr;
  QWidget* Detail = nullptr;
  std::array<QLabel*, 2> Creat{};

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void afficherFeuille(const FichierFilm::FeuilleMovieCovers& f);
  void viderFeuille();
  void afficherStatut(const QString& texte);
  void montrerPanneau(int decalageTwips);
  void placerPhoto();
  void majNombre();
  QWidget* cadre(const QString& legende, QWidget* champ, int left, int top, int largeur, int hauteur);

  void cacherPanneau();

  ModeleMovieCovers* modele_ = nullptr;
  Annulation annulation_;
  FichierFilm::FeuilleMovieCovers feuille_;
  QString photoTag_;
  QPixmap couverture_;
  bool charge_ = false;
};

}  // namespace kinorell
