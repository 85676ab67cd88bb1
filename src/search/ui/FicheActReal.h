#pragma once
// The person sheet: an actor or a director as one page (name, birth date and place, two links,
// two trailers, biography, observations, photo). Opened on the person shown in the main window it
// pages through the main window's upper list; opened on an actor's or director's button of a film
// it reads the person from the catalogue and offers no paging.

#include "search/ui/FicheFilm.h"

#include <array>

namespace kinorell::consultation {

class FicheActReal : public FicheBase {
  Q_OBJECT
 public:
  // The person shown in the main window (fill by copy, paging through the upper list); `table`
  // "Acteur" or "Realis".
  FicheActReal(const QString& titre, const QString& table);
  // Person `numero` of `table` named `nom` (fill by reading, no paging).
  FicheActReal(const QString& titre, const QString& table, qint32 numero, const QString& nom);

  void ParametreCouleur() {}
  // The fill by copy again, after a page turn.
  void ChargerFilm() override;
  void AfficherPhoto(int index) override;
  void ChercherFilm(const QString& direction) override;
  // A click on a link or trailer: the desktop opens what its caption names.
  void ouvrirLien(BoutonImage* b);

  bool parLecture() const { return lecture_; }
  const Fiches::ContenuPersonne& contenu() const { return contenu_; }

  std::array<QLabel*, 2> TitreFilm{};
  QLabel* Naiss = nullptr;
  std::array<BoutonImage*, 2> Liens{}, BA{};
  QPlainTextEdit *LNaiss = nullptr, *Bio = nullptr, *Obs = nullptr;
  QString CheminPhoto1, CheminPhoto2;

 private:
  void construire();
  void montrer(const Fiches::ContenuPersonne& c);
  QString table_;
  bool lecture_ = false;
  Fiches::ContenuPersonne contenu_;
};

}  // namespace kinorell::consultation
