#pragma once
// The record sheets: a film (FicheFilm) or a person (FicheActReal) of the main window laid out as
// one page in a scroll area, with its photo and the photo choice, and four buttons paging through
// the main window's list, which follows the sheet.

#include "detail/PreparerInfos.h"
#include "search/Fiches.h"
#include "shell/ui/FenetreSecondaire.h"

#include <QImage>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QScrollArea;

namespace kinorell {


// The window classes keep their names; their namespace keeps them apart from the film writer's
// FicheFilm record.
namespace consultation {

// What both sheets share: the body in its scroll area, the photo and its choice, the paging
// buttons, the close button's codes.
class FicheBase : public FenetreSecondaire {
  Q_OBJECT
 public:
  FicheBase(int code, const QString& titre);

  // Shows photo `index` (0 or 1) of the record, from `chemin`: the no-photo picture when the path
  // is empty or names no readable picture; the photo's tag and tooltip take the path.
  void afficherPhotoDe(const QString& chemin);
  // The photo choice: photo 2 after photo 1, photo 1 after photo 2.
  void SelPhoto_Click();
  virtual void AfficherPhoto(int index) = 0;
  // The paging buttons: `ChercherFilm` moves the main window's list, then the sheet is filled.
  void Naviguer(const QString& direction);
  virtual void ChercherFilm(const QString& direction) = 0;
  virtual void ChargerFilm() = 0;
  // Shows or hides the paging buttons for the selected item `index` (from 1) of `nombre`.
  void montrerNavigation(int index, int nombre);
  // Close: FenetreReduite 98; the main window is in front again.
  void Quit_Click() override;

  QScrollArea* SSScroll = nullptr;
  QWidget* corps = nullptr;  // the body inside SSScroll
  QLabel* Cadre = nullptr;
  QLabel* Photo = nullptr;
  BoutonImage* SelPhoto = nullptr;
  BoutonImage *PPrevious = nullptr, *Previous = nullptr, *Nextt = nullptr, *NNextt = nullptr;
  std::vector<QLabel*> Libelle;
  QImage PasPhoto;
  QString cheminPhoto;  // Photo's tag
  Boite boiteCadre{240, 360, 3255, 4185};  // Cadre's place, twips

  // The scroll extent of the body, twips.
  int etendue() const { return etendue_; }

 protected:
  QLabel* label(int left, int top, int largeur, int hauteur, bool retour = false);
  QLabel* titre(int index, const QString& texte, int left, int top, int largeur, int hauteur = 330);
  // A text box on a see-through cream plate (plaqueTexte) over the texture.
  QPlainTextEdit* texte(int left, int top, int largeur, int hauteur);
  static QColor plaqueTexte();
  void definirEtendue(int twips);
  // The twips geometry of a body control, as placed.
  static void placerCorps(QWidget* w, int left, int top, int largeur, int hauteur);

 private:
  int etendue_ = 0;
};

class FicheFilm : public FicheBase {
  Q_OBJECT
 public:
  FicheFilm();

  void ParametreCouleur();
  // Copies the film shown in the main window and lays the body out; shows photo 1.
  void ChargerFilm() override;
  void AfficherPhoto(int index) override;
  void ChercherFilm(const QString& direction) override;

  const Fiches::ContenuFilm& contenu() const { return contenu_; }
  const Fiches::DispositionFilm& disposition() const { return disposition_; }

  std::array<QLabel*, 2> TitreFilm{}, TOriginal{};
  QLabel *Real, *Act, *Pays, *Studio, *Annee, *Genre, *Prix, *Duree, *Standard, *Couleur, *FVideo, *FCinema;
  QPlainTextEdit *Hist, *Compl;
  std::vector<QLabel*> Audio, STitre, Bonus;

 private:
  void lignes(std::vector<QLabel*>& l, const QStringList& textes);
  Fiches::ContenuFilm contenu_;
  Fiches::DispositionFilm disposition_;
};

}  // namespace consultation
}  // namespace kinorell
