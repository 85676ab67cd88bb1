/*
 * Reads the saved list font and colour again at each call and puts them on a control's palette and
 * font. For item views it also colours the items: the main window's own model takes both colours
 * and picks the colour per row, and any other model gets a foreground colour written on each row.
 */
#include "mainwindow/lists/ui/AppliquerPolices.h"

#include "mainwindow/lists/ModeleListe.h"
#include "mainwindow/lists/PoliceListe.h"
#include "shell/General.h"
#include "shell/Unites.h"

#include <QAbstractItemView>
#include <QPalette>

namespace kinorell {

namespace {

// The three text roles cover labels, item and edit text, and buttons, so one call colours any
// control.
void couleurTexte(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::ButtonText, c);
  w->setPalette(p);
}

void appliquer(QWidget* controle, bool avecTaille) {
  if (!controle) return;
  const PoliceListe p = LirePoliceEtSurlignage();
  couleurTexte(controle, couleurVb(p.couleur));
  controle->setFont(p.police(controle->font(), avecTaille));
}

}  // namespace

void AppliquerPoliceListe(QAbstractItemView* liste, int surligne) {
  if (!liste) return;
  const PoliceListe p = LirePoliceEtSurlignage();
  const QColor texte = couleurVb(p.couleur);
  const QColor surlignage = couleurVb(General::CouleurSelection);
  couleurTexte(liste, texte);
  // The main window's model takes the text and highlight colours together and colours its rows
  // itself.
  if (auto* m = qobject_cast<ModeleListe*>(liste->model())) {
    m->definirCouleurs(texte, surlignage);
  } else if (QAbstractItemModel* m = liste->model()) {
    for (int i = 0; i < m->rowCount(); ++i)
      m->setData(m->index(i, 0), i + 1 == surligne ? surlignage : texte, Qt::ForegroundRole);
  }
  // The list always takes the saved size as well.
  liste->setFont(p.police(liste->font(), true));
}

void AppliquerPolice(QWidget* controle) { appliquer(controle, true); }

void AppliquerPoliceSansTaille(QWidget* controle) { appliquer(controle, false); }

}  // namespace kinorell
