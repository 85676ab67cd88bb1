/*
 * Applies the stored StyleListe to a QTreeWidget and marks at most one top-level item: bold and in
 * General::CouleurSelection, which AppliquerPoliceListe recomputes from the stored colour.
 */
#include "shell/ui/ListeStylee.h"

#include "shell/General.h"
#include "shell/StyleListe.h"
#include "shell/Unites.h"

#include <QTreeWidget>

namespace kinorell {

void AppliquerPoliceListe(QTreeWidget* liste, int surligne) {
  const StyleListe style = StyleListe::lire();
  QPalette p = liste->palette();
  p.setColor(QPalette::Text, couleurVb(style.couleur));
  liste->setPalette(p);
  General::CouleurSelection = couleurSelectionPour(style.couleur);
  liste->setFont(style.police());
  // Every item is rewritten, so surligne 0 leaves all items plain. This runs after
  // CouleurSelection is set, because surligner reads it.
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
