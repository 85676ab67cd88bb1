#include "mainwindow/lists/ui/VueListe.h"

#include "shell/General.h"
#include "shell/Lisibilite.h"
#include "shell/StyleListe.h"
#include "shell/Unites.h"
#include "shell/ui/AppliquerPolices.h"

#include "mainwindow/lists/ModeleListe.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace kinorell {

VueListe::VueListe(QWidget* parent) : QTreeView(parent) {
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setHeaderHidden(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  // Items are renamed only through the popup's modify action.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideRight);
  setFrameShape(QFrame::NoFrame);
  setAllColumnsShowFocus(true);
  setIconSize(QSize(16, 16));
}

ModeleListe* VueListe::modele() const { return qobject_cast<ModeleListe*>(model()); }

int VueListe::ligneSelectionnee() const {
  const QModelIndex i = currentIndex();
  if (i.isValid() && selectionModel() && selectionModel()->isSelected(i)) return i.row();
  const QModelIndexList l = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
  return l.isEmpty() ? -1 : l.first().row();
}

void VueListe::selectionner(int ligne) {
  if (!model() || ligne < 0 || ligne >= model()->rowCount()) {
    clearSelection();
    return;
  }
  const QModelIndex i = model()->index(ligne, 0);
  setCurrentIndex(i);
  scrollTo(i);
}

void VueListe::editerSelection() {
  const int l = ligneSelectionnee();
  if (l >= 0) edit(model()->index(l, 0));
}

QRect VueListe::rectLigne(int ligne) const {
  return model() ? visualRect(model()->index(ligne, 0)) : QRect();
}

void VueListe::mousePressEvent(QMouseEvent* e) {
  QTreeView::mousePressEvent(e);
  emit sourisEnfoncee(e->button(), e->position().toPoint());
}

void VueListe::mouseReleaseEvent(QMouseEvent* e) {
  // The release is reported before the view sends its click.
  emit sourisRelachee(e->button(), e->position().toPoint());
  QTreeView::mouseReleaseEvent(e);
}

void VueListe::keyReleaseEvent(QKeyEvent* e) {
  QTreeView::keyReleaseEvent(e);
  emit toucheRelachee(e->key());
}

void VueListe::focusInEvent(QFocusEvent* e) {
  QTreeView::focusInEvent(e);
  // Entered from the keyboard with nothing selected (the lower list just filled), the view would
  // make its first row current without selecting it, and the first arrow would then select the
  // second row: with no current row, the first arrow or page key selects the first.
  if (ligneSelectionnee() < 0 && currentIndex().isValid() && selectionModel())
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  emit focusRecu();
}

void VueListe::definirFond(const QPixmap& fond) {
  // The two lists share one picture of the texture, which keeps their readable colours found
  // once (Lisibilite::pourListe knows a picture by its identity).
  static qint64 pixmap = 0;
  static QImage image;
  if (fond.cacheKey() != pixmap || image.isNull() != fond.isNull()) {
    pixmap = fond.cacheKey();
    image = fond.toImage();
  }
  fond_ = image;
  AppliquerPoliceListe(this, 0);
}

void AppliquerPoliceListe(VueListe* liste, int) {
  if (!liste) return;
  AppliquerPolice(liste);
  QColor texte = StyleListe::lire().couleurTexte();
  QColor surlignage = couleurVb(General::CouleurSelection);
  if (!liste->fond_.isNull()) {
    const Lisibilite::Liste l =
        Lisibilite::pourListe(liste->fond_, texte, surlignage, VueListe::couleurBandeSelection());
    liste->fondVoile_ = l.voile;
    QPalette pal = liste->palette();
    pal.setBrush(QPalette::Base, QBrush(QPixmap::fromImage(liste->fondVoile_)));
    liste->setPalette(pal);
    texte = l.texte;
    surlignage = l.accent;
  }
  if (ModeleListe* m = liste->modele()) m->definirCouleurs(texte, surlignage);
}

}  // namespace kinorell
