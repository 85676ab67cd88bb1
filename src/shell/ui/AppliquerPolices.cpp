#include "shell/ui/AppliquerPolices.h"

#include "shell/General.h"
#include "shell/StyleListe.h"
#include "shell/Unites.h"

#include <QTreeWidget>

namespace kinorell {

namespace {
void appliquer(QWidget* controle, bool avecTaille) {
  if (!controle) return;
  const StyleListe s = LireStyleEtSurlignage();
  QPalette p = controle->palette();
  for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(r, s.couleurTexte());
  controle->setPalette(p);
  controle->setFont(s.police(controle->font(), avecTaille));
}
}  // namespace

void AppliquerPolice(QWidget* controle) { appliquer(controle, true); }

void AppliquerPoliceSansTaille(QWidget* controle) { appliquer(controle, false); }

void AppliquerPoliceListe(QTreeWidget* liste, int surligne) {
  if (!liste) return;
  AppliquerPolice(liste);
  for (int i = 0; i < liste->topLevelItemCount(); ++i) surligner(liste->topLevelItem(i), i + 1 == surligne);
}

void surligner(QTreeWidgetItem* item, bool oui) {
  if (!item) return;
  QFont f = item->treeWidget() ? item->treeWidget()->font() : item->font(0);
  f.setBold(oui);
  item->setFont(0, f);
  if (oui)
    item->setForeground(0, couleurVb(General::CouleurSelection));
  else
    item->setData(0, Qt::ForegroundRole, QVariant());  // the list's own text colour
}

}  // namespace kinorell
