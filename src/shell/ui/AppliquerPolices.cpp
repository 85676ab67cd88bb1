#include "shell/ui/AppliquerPolices.h"

#include "shell/General.h"
#include "shell/StyleListe.h"
#include "shell/Unites.h"

#include <QHeaderView>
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
  // The saved colour and style, at the window's own size: a short list of a fixed width must
  // show its names whole whatever size the catalogue lists use.
  AppliquerPoliceSansTaille(liste);
  // The chosen item is shown by the program's highlight (bold, CouleurSelection), not by the
  // platform's selection bar.
  QPalette p = liste->palette();
  p.setColor(QPalette::Highlight, Qt::transparent);
  p.setColor(QPalette::HighlightedText, p.color(QPalette::Text));
  liste->setPalette(p);
  liste->header()->setStyleSheet(QStringLiteral(
      "QHeaderView::section { background: #f3ead6; color: #5a1020; font-weight: bold;"
      " border: none; border-bottom: 1px solid #c9a227; padding: 1px 4px; }"));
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
