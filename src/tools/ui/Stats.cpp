/*
 * Shows the statistics as a read-only table. Stats places a VueStatistiques on Fond and gives it a
 * ModeleStatistiques. Statistiques() empties the spans and the model, asks kinorell::Statistiques
 * to write the page and fill a Donnees, hands that to the model, then spans the full-width rows
 * across the three columns. The view's context menu calls back into Stats to open the written page
 * as a local file.
 */
#include "tools/ui/Stats.h"

#include "shell/Bureau.h"
#include "shell/Restauration.h"
#include "tools/ModeleStatistiques.h"
#include "tools/Statistiques.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QUrl>

namespace kinorell {

namespace {

// The table of counts: the name over 60% of the width, the two numbers over 20% each, as the
// page's cells; the banner and the section titles span the three columns.
class VueStatistiques : public QTableView {
 public:
  VueStatistiques(QWidget* parent, std::function<void()> ouvrir) : QTableView(parent), ouvrir_(std::move(ouvrir)) {
    // No editing and no selection, but StrongFocus so that the view receives the scrolling keys.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::StrongFocus);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // One height for every row: the view never measures them.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the font height plus 6 pixels, and one arrow step scrolls exactly one row. With
    // a font 16 pixels high, rows are 22 pixels tall and each step scrolls 22.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalScrollBar()->setSingleStep(fontMetrics().height() + 6);
    QFont f = font();
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Helvetica"), QStringLiteral("sans-serif")});
    f.setBold(true);
    setFont(f);
    setStyleSheet(QStringLiteral("QTableView { background: #6699CC; border: 1px solid #3399CC; }"));
  }

  // The two number columns each take a fifth of the width, and the name column takes the rest, so
  // rounding never leaves a gap. For example, a width of 1003 gives 200 and 200, and the name
  // column gets 603.
  void placerColonnes() {
    const int l = viewport()->width();
    setColumnWidth(1, l / 5);
    setColumnWidth(2, l / 5);
    setColumnWidth(0, l - 2 * (l / 5));
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QTableView::resizeEvent(e);
    // Called after the base handler so that the viewport already has its new width.
    placerColonnes();
  }
  // No cell is ever picked out, not even on focus.
  QModelIndex moveCursor(CursorAction, Qt::KeyboardModifiers) override { return {}; }
  // The base handler is not called: a click only gives focus and never presses a cell.
  void mousePressEvent(QMouseEvent*) override { setFocus(Qt::MouseFocusReason); }
  // The keys move the page as a browser's do.
  void keyPressEvent(QKeyEvent* e) override {
    QScrollBar* b = verticalScrollBar();
    switch (e->key()) {
      case Qt::Key_Down: b->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
      case Qt::Key_Up: b->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
      case Qt::Key_PageDown:
      case Qt::Key_Space: b->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
      case Qt::Key_PageUp: b->triggerAction(QAbstractSlider::SliderPageStepSub); break;
      case Qt::Key_Home: b->triggerAction(QAbstractSlider::SliderToMinimum); break;
      case Qt::Key_End: b->triggerAction(QAbstractSlider::SliderToMaximum); break;
      // Other keys keep the table's own handling.
      default: QTableView::keyPressEvent(e);
    }
  }
  void contextMenuEvent(QContextMenuEvent* e) override {
    QMenu menu(this);
    // ouvrir_ is the callback Stats passed in, which opens the page in the browser.
    menu.addAction(QStringLiteral("Ouvrir dans le navigateur"), this, [this] { ouvrir_(); });
    menu.exec(e->globalPos());
  }

 private:
  std::function<void()> ouvrir_;
};

}  // namespace

Stats::Stats() : FenetreSecondaire(CodeFenetre::Stats, Taille::Grande, 12000, 9000) {
  definirSousTitre(QStringLiteral("Statistiques"), 7030, 80, 2400);
  placer(Fond, 120, 405, 11760, 8470);
  auto* vue = new VueStatistiques(Fond, [this] { ouvrirDansNavigateur(); });
  WebBrowser1 = vue;
  placer(WebBrowser1, 120, 105, 11505, 8175);
  WebBrowser1->setToolTip(QStringLiteral("Cliquez sur le bouton droit de la souris pour accéder au menu contextuel."));
  modele_ = new ModeleStatistiques(this);
  WebBrowser1->setModel(modele_);
  // Called once after the model is set, so the columns have their widths before the first resize.
  vue->placerColonnes();
}

QString Stats::Statistiques() {
  // The spans are cleared before the model is emptied, so no span from the previous run lands on
  // the new rows.
  WebBrowser1->clearSpans();
  modele_->vider();
  kinorell::Statistiques::Donnees d;
  const QString erreur = kinorell::Statistiques::Statistiques(&d);
  // On failure, the model has already been emptied, so the view shows nothing alongside the
  // returned reason.
  if (!erreur.isEmpty()) return erreur;
  modele_->definir(std::move(d));
  // The banner and the section titles over the whole width.
  for (const int r : modele_->lignesPleines()) WebBrowser1->setSpan(r, 0, 1, 3);
  WebBrowser1->scrollToTop();
  return {};
}

void Stats::ouvrirDansNavigateur() {
  // The page is handed over by its path as a local file URL.
  Bureau::montrer(QUrl::fromLocalFile(kinorell::Statistiques::chemin()));
}

}  // namespace kinorell
