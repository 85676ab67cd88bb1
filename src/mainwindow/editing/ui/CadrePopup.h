#pragma once
// The popup of field actions of the main window (`PopMenus`): six groups of buttons (`Panneau`:
// add / modify / delete, consult, view, see, listen, the quality bars), laid over the window at
// the pointer. Its tag holds the popup's context (a field name, "Liste1" for the upper list,
// "Liste2" for the lower list) and its caption the index of the field element. What each context
// offers comes from MenuPopup; the actions are the window's (signals).
//
// Opened from the keyboard (the Menu key or Shift+F10 on a list item or a field), it takes the
// focus: the arrows and Tab go round its enabled buttons, Enter or Space presses one; the focus
// goes back to the control it came from when it closes. Escape closes it however it was opened,
// and a right click beside its buttons goes on to what lies under it.

#include "mainwindow/editing/MenuPopup.h"

#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QFrame;
class QLabel;

namespace kinorell {

class CadrePopup : public QWidget {
  Q_OBJECT
 public:
  // `parent`: the window's surface the popup is laid over (its coordinates are the window's).
  explicit CadrePopup(QWidget* parent);

  // Opens the popup for `champ` at X, Y (twips inside the clicked control) plus the control's
  // offset inside the window (twips), kept inside the window: to the left of the pointer when it
  // would pass the right edge, above it when it would come within 500 twips of the bottom.
  void AfficherPopMenus(double x, double y, double offTop, double offLeft, const QString& champ,
                        const QString& valeur, const QString& index);
  // The keyboard goes to the popup's first enabled button; it comes back to `retour` when the
  // popup closes.
  void prendreFocus(QWidget* retour);
  // The modify button: hides the popup, then renames a list item or asks the window (modifier).
  void Modif_Click();
  // The groups' background (the window's texture).
  void definirFond(const QPixmap& fond);

  // Renames the selected item of the upper ("Liste1") or lower ("Liste2") list; set by the window.
  std::function<void(const QString& liste)> renommerListe;
  // Fills what the popup needs to know of the window (list kind, record shown, photo, loan).
  std::function<void(MenuPopup::Contexte&)> completerContexte;

  QString tag;
  QString legende;
  // What the last opening offered.
  MenuPopup::Etat etat;
  std::vector<QFrame*> Panneau;
  QPushButton* Ajout;
  QPushButton* Modif;
  QPushButton* Supp;
  QPushButton* Consult;
  QPushButton* Visu;
  QPushButton* Voir;
  QPushButton* Ecoute;
  std::vector<QPushButton*> Qualit;
  QLabel* LQualit;

 signals:
  void modifier();
  void ajouter();
  void supprimer();
  void consulter();
  // Visu, Voir or Ecoute: the text the popup was opened with.
  void ouvrir(const QString& texte);
  void qualiteChoisie(int index);

 protected:
  void paintEvent(QPaintEvent*) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool focusNextPrevChild(bool suivant) override;

 private:
  // The buttons the popup offers now, from top to bottom.
  std::vector<QPushButton*> boutonsOfferts() const;
  // Moves the focus `pas` buttons on (negative: back), going round.
  void deplacerFocus(int pas);
  QPointer<QWidget> retour_;
};

}  // namespace kinorell
