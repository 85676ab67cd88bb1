#pragma once
// The popup of field actions of the main window (`PopMenus`): six groups of buttons (`Panneau`:
// add / modify / delete, consult, view, see, listen, the quality bars), laid over the window at
// the pointer. Its tag holds the popup's context (a field name, "Liste1" for the upper list,
// "Liste2" for the lower list) and its caption the index of the field element.

#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QFrame;

namespace kinorell {

class CadrePopup : public QWidget {
  Q_OBJECT
 public:
  // `parent`: the window's surface the popup is laid over (its coordinates are the window's).
  explicit CadrePopup(QWidget* parent);

  // Opens the popup for `champ` at X, Y (twips inside the clicked control) plus the control's
  // offset inside the window (twips), kept inside the window.
  void AfficherPopMenus(double x, double y, double offTop, double offLeft, const QString& champ,
                        const QString& valeur, const QString& index);
  // The modify button: hides the popup, then acts on its context.
  void Modif_Click();
  // The groups' background (the window's texture).
  void definirFond(const QPixmap& fond);

  // Renames the selected item of the upper ("Liste1") or lower ("Liste2") list; set by the window.
  std::function<void(const QString& liste)> renommerListe;

  QString tag;
  QString legende;
  std::vector<QFrame*> Panneau;
  QPushButton* Ajout;
  QPushButton* Modif;
  QPushButton* Supp;
  QPushButton* Consult;
  QPushButton* Visu;
  QPushButton* Voir;
  QPushButton* Ecoute;

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace kinorell
