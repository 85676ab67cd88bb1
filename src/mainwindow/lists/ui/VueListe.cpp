#include "mainwindow/lists/ui/VueListe.h"

#include "shell/General.h"
#include "shell/Lisibilite.h"
#include "shell/StyleListe.h"
#include "shell/Unites.h"
#include "shell/ui/AppliquerPolices.h"
#include "shell/ui/BoutonImage.h"

#include "mainwindow/lists/ModeleListe.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace kinorell {

namespace {
// The application's style, with a row drawn as a list's row: its panel never in the style's
// highlight colour, so that the selected row shows only the band its delegate draws
// (couleurBandeSelection), and the keyboard's focus frame round the whole row in the view's own
// colours rather than in the colours the delegate gives its item.
class StyleLignes : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
    if (const auto* v = qstyleoption_cast<const QStyleOptionViewItem*>(o);
        e == PE_PanelItemViewRow && v && (v->state & State_Selected)) {
      QStyleOptionViewItem sansSelection(*v);
      sansSelection.state &= ~State_Selected;
      return QProxyStyle::drawPrimitive(e, &sansSelection, p, w);
    }
    if (const auto* f = qstyleoption_cast<const QStyleOptionFocusRect*>(o);
        e == PE_FrameFocusRect && f && w && (f->state & State_Item)) {
      QStyleOptionFocusRect couleursVue(*f);
      couleursVue.palette = w->palette();
      return QProxyStyle::drawPrimitive(e, &couleursVue, p, w);
    }
    QProxyStyle::drawPrimitive(e, o, p, w);
  }
  // The focus frame goes round the whole row, its icon included.
  QRect subElementRect(SubElement e, const QStyleOption* o, const QWidget* w) const override {
    if (e == SE_ItemViewItemFocusRect) return o->rect;
    return QProxyStyle::subElementRect(e, o, w);
  }
};

QStyle* styleLignes() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new StyleLignes(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(qApp);
  }
  return style;
}
}  // namespace

VueListe::VueListe(QWidget* parent) : QTableView(parent) {
  horizontalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Rows as low as their contents, not as the header's own caption would need.
  verticalHeader()->setMinimumSectionSize(0);
  setStyle(styleLignes());
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  // Tab leaves the list for the next control.
  setTabKeyNavigation(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  // Items are renamed only through the popup's modify action.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideRight);
  setFrameShape(QFrame::NoFrame);
  setIconSize(QSize(16, 16));
  ajusterHauteurLignes();
}

void VueListe::ajusterHauteurLignes() {
  // What the delegate asks for a row of one line beside its icon, in the view's font; known
  // without reading a row, and set before the rows come (each row already sized takes a step).
  QStyleOptionViewItem o;
  initViewItemOption(&o);
  o.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
  o.text = QStringLiteral("X");
  const int h = style()->sizeFromContents(QStyle::CT_ItemViewItem, &o, QSize(), this).height();
  if (h > 0 && h != verticalHeader()->defaultSectionSize()) verticalHeader()->setDefaultSectionSize(h);
}

void VueListe::changeEvent(QEvent* e) {
  QTableView::changeEvent(e);
  if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) ajusterHauteurLignes();
}

QModelIndex VueListe::moveCursor(CursorAction action, Qt::KeyboardModifiers modificateurs) {
  if (action == MoveHome || action == MoveEnd) modificateurs |= Qt::ControlModifier;
  return QTableView::moveCursor(action, modificateurs);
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
  QTableView::mousePressEvent(e);
  emit sourisEnfoncee(e->button(), e->position().toPoint());
}

void VueListe::mouseReleaseEvent(QMouseEvent* e) {
  // The release is reported before the view sends its click.
  emit sourisRelachee(e->button(), e->position().toPoint());
  QTableView::mouseReleaseEvent(e);
}

void VueListe::keyPressEvent(QKeyEvent* e) {
  // While a name is typed in place, the key comes up from the text box: it is the box's.
  if (state() != EditingState && toucheMenuContextuel(e)) {
    e->accept();
    emit menuClavier();
    return;
  }
  QTableView::keyPressEvent(e);
}

void VueListe::keyReleaseEvent(QKeyEvent* e) {
  QTableView::keyReleaseEvent(e);
  emit toucheRelachee(e->key());
}

void VueListe::focusInEvent(QFocusEvent* e) {
  QTableView::focusInEvent(e);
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
    // The view's own text (a name typed in place) in the rows' shade on this veil: the veil
    // follows the colour, so the shade AppliquerPolice found on the ground it had may not read here.
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) pal.setColor(r, l.texte);
    liste->setPalette(pal);
    texte = l.texte;
    surlignage = l.accent;
  }
  if (ModeleListe* m = liste->modele()) m->definirCouleurs(texte, surlignage);
}

}  // namespace kinorell
