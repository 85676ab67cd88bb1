#pragma once
// What the shell windows (launcher, task-bar window, textures, fonts, backup and restore) need of
// the main window. The main window installs itself at start-up; tests install a stand-in.

#include <QPixmap>
#include <QString>

class QWidget;

namespace kinorell {

class Principale {
 public:
  virtual ~Principale() = default;

  // The main window itself (shown, hidden, parent of modal windows).
  virtual QWidget* fenetre() = 0;
  // Reloads the upper list for list kind `tris` (0 to 8).
  virtual void ChargerTypeListe(int tris) = 0;
  // Shows the selected record again (after a restore of the catalogue, say).
  virtual void Raffraichir() = 0;
  // Selects the upper-list item whose key is `cle` ("N " and the number; nothing is selected
  // when it is empty or no item has it), then shows the selected upper-list item.
  virtual void AfficherCle(const QString& cle) {
    (void)cle;
    Raffraichir();
  }
  // The background picture of the main window's `Fond` panel (the chosen texture); the
  // secondary windows paint their background with it.
  virtual QPixmap imageFond() const = 0;
  // Loads a background picture into `Fond` (empty path: the built-in texture).
  virtual void ChargerFond(const QString& chemin) = 0;
  // Applies the saved list font and colours to the main window's controls.
  virtual void AppliquerPolicesPrincipal() = 0;
  // The tag of the close button Btn_Quit ("1" while the program is quitting) and its setting
  // ("1" while the popup's add action keeps the manual entry open, so that the launcher is not
  // shown again when it closes; "0" after).
  virtual QString tagQuitter() const = 0;
  virtual void definirTagQuitter(const QString& tag) = 0;
  // The window's tag ("Main" while the print window is open from the main window's button bar)
  // and its emptying (the print window opened from the launcher goes back to it).
  virtual QString tagFenetre() const { return {}; }
  virtual void effacerTag() {}
  // Empties the detail panel and its header when the upper list holds no item.
  virtual void ViderDetailSiListeVide() {}

  // The rows of the upper list (`haut`) or of the lower list: how many, the selected one (-1 when
  // none), a row's record number and caption.
  virtual int nombreLignes(bool haut) const = 0;
  virtual int ligneSelectionnee(bool haut) const = 0;
  virtual qint32 numeroLigne(bool haut, int ligne) const = 0;
  virtual QString texteLigne(bool haut, int ligne) const = 0;
  // The caption of the record on view (the detail panel's header).
  virtual QString titreAffiche() const = 0;
  // Selects row `ligne` of the upper list (`haut`) or of the lower list and shows its record, as
  // a user's click does.
  virtual void montrerLigne(bool haut, int ligne) = 0;
  // Selects the upper-list row of record `numero` (none selected anew when no row has it),
  // shows the selected upper-list item and scrolls the list to that row.
  virtual void montrerNumero(qint32 numero) = 0;
  // Shows the selected upper-list item (its record in the panel, its films in the lower list).
  virtual void ListeHaute() = 0;
  // Changes the caption of row `ligne` of the upper list (`haut`) or of the lower list.
  virtual void definirTexteLigne(bool haut, int ligne, const QString& texte) = 0;
  // Takes row `ligne` out of the upper list (`haut`; its counter follows) or of the lower list.
  virtual void retirerLigne(bool haut, int ligne) = 0;
  // Shows the detail panel's photo page, front face.
  virtual void afficherPagePhoto() = 0;

  static Principale* instance();
  static void installer(Principale* p);  // not owned
};

}  // namespace kinorell
