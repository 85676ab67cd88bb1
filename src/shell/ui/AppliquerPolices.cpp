#include "shell/ui/AppliquerPolices.h"

#include "shell/General.h"
#include "shell/Lisibilite.h"
#include "shell/StyleListe.h"
#include "shell/Unites.h"
#include "shell/Theme.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace kinorell {

namespace {
// Draws every row as a row not selected: in the short lists the program's highlight (bold,
// CouleurSelection) is the one mark of the chosen item.
class SansSelection : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_Selected;
  }
};

// What a control draws its text on when that ground is its own: a list's or a field's base, the
// face of a drop-down that cannot be typed into. Null for a caption, drawn on whatever is behind
// it, for a see-through base, and for a ground its style sheet paints (its window gives the text
// its shade there).
QImage fondDuTexte(const QWidget* controle) {
  if (controle->styleSheet().contains(QLatin1String("background"))) return {};
  if (const auto* c = qobject_cast<const QComboBox*>(controle); c && !c->isEditable() && !c->size().isEmpty()) {
    // The face as the style draws it (shaded from the button colour), where the text goes.
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = false;
    QImage face(c->size(), QImage::Format_RGB32);
    face.fill(c->palette().color(QPalette::Button));
    QPainter p(&face);
    c->style()->drawComplexControl(QStyle::CC_ComboBox, &o, &p, c);
    p.end();
    return face.copy(c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c));
  }
  QPalette::ColorRole role = QPalette::Base;
  if (const auto* c = qobject_cast<const QComboBox*>(controle)) {
    if (!c->isEditable()) role = QPalette::Button;
  } else if (!qobject_cast<const QAbstractScrollArea*>(controle) && !qobject_cast<const QLineEdit*>(controle)) {
    return {};
  }
  const QBrush b = controle->palette().brush(role);
  if (b.style() == Qt::TexturePattern) return b.textureImage();
  if (b.style() != Qt::SolidPattern || b.color().alpha() < 255) return {};
  QImage uni(1, 1, QImage::Format_RGB32);
  uni.fill(b.color().rgb());
  return uni;
}

// `plaque`: the colour of the ground the control's window paints under its text, when it is not
// invalid.
void appliquer(QWidget* controle, bool avecTaille, const QColor& plaque = {}) {
  if (!controle) return;
  const StyleListe s = LireStyleEtSurlignage();
  // On a list's or a field's own ground, or on the plate under a caption, the chosen colour or its
  // readable shade there (a light colour chosen for dark textures stays readable on cream).
  QColor texte = s.couleurTexte();
  if (plaque.isValid())
    texte = Lisibilite::lisibleSur(texte, plaque);
  else if (const QImage fond = fondDuTexte(controle); !fond.isNull())
    texte = Lisibilite::lisibleSur(texte, QList<QImage>{fond});
  QPalette p = controle->palette();
  for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(r, texte);
  controle->setPalette(p);
  controle->setFont(s.police(controle->font(), avecTaille));
  AjusterALaLargeur(controle);
}
}  // namespace

int placePourTexte(const QWidget* controle) {
  const QStyle* st = controle->style();
  // A check box or option button: the room its style leaves beside the indicator (a style sheet's
  // border and padding included).
  if (const auto* c = qobject_cast<const QCheckBox*>(controle)) {
    QStyleOptionButton o;
    o.initFrom(c);
    o.text = c->text();
    return st->subElementRect(QStyle::SE_CheckBoxContents, &o, c).width() - 2;
  }
  if (const auto* r = qobject_cast<const QRadioButton*>(controle)) {
    QStyleOptionButton o;
    o.initFrom(r);
    o.text = r->text();
    return st->subElementRect(QStyle::SE_RadioButtonContents, &o, r).width() - 2;
  }
  if (qobject_cast<const QGroupBox*>(controle)) return controle->width() - 16;  // the title's margins
  if (const auto* l = qobject_cast<const QLabel*>(controle))
    return l->wordWrap() ? -1 : l->contentsRect().width() - 2 * l->margin() - qMax(0, l->indent());
  return -1;
}

QString texteAffiche(const QWidget* controle) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(controle)) return b->text();
  if (const auto* g = qobject_cast<const QGroupBox*>(controle)) return g->title();
  if (const auto* l = qobject_cast<const QLabel*>(controle)) return l->textFormat() == Qt::RichText ? QString() : l->text();
  return {};
}

double largeurLegende(const QFont& police, const QString& texte) {
  const QFontMetricsF m(police);
  double largeur = 0;
  for (const QString& ligne : texte.split(QLatin1Char('\n'))) largeur = qMax(largeur, m.horizontalAdvance(ligne));
  return largeur;
}

void AjusterALaLargeur(QWidget* controle) {
  if (!controle) return;
  // A style sheet's border and padding count once the control is polished.
  controle->ensurePolished();
  const int place = placePourTexte(controle);
  const QString texte = QString(texteAffiche(controle)).remove(QLatin1Char('&'));
  // Dot leaders (an empty value) fill their control on purpose: the font is kept for the value.
  if (place <= 0 || texte.isEmpty() || texte.count(QLatin1Char('.')) == texte.size()) return;
  QFont f = controle->font();
  if (f.pointSizeF() <= 0) return;
  while (f.pointSizeF() > 6 && largeurLegende(f, texte) > place) f.setPointSizeF(f.pointSizeF() - 0.5);
  if (f != controle->font()) controle->setFont(f);
}

void AppliquerPolice(QWidget* controle) { appliquer(controle, true); }

void AppliquerPolice(QWidget* controle, const QColor& plaque) { appliquer(controle, true, plaque); }

void AppliquerPoliceSansTaille(QWidget* controle) { appliquer(controle, false); }

void AppliquerPoliceListe(QTreeWidget* liste, int surligne) {
  if (!liste) return;
  // The saved colour and style, at the window's own size: a short list of a fixed width must
  // show its names whole whatever size the catalogue lists use.
  AppliquerPoliceSansTaille(liste);
  // The chosen item is shown by the program's highlight (bold, CouleurSelection), not by the
  // platform's selection bar nor its selected text colour.
  if (!dynamic_cast<SansSelection*>(liste->itemDelegate())) liste->setItemDelegate(new SansSelection(liste));
  QPalette p = liste->palette();
  p.setColor(QPalette::Highlight, Qt::transparent);
  liste->setPalette(p);
  styliserEnTete(liste);
  for (int i = 0; i < liste->topLevelItemCount(); ++i) surligner(liste->topLevelItem(i), i + 1 == surligne);
}

void styliserEnTete(QTreeView* liste) {
  if (!liste) return;
  liste->header()->setStyleSheet(Theme::feuille(QStringLiteral(
      "QHeaderView { background: @creme; } QHeaderView::section { background: @creme; color: @bordeaux; font-weight: bold;"
      " border: none; border-bottom: 1px solid @or; padding: 1px 4px; }")));
}

void colorerSelection(QAbstractItemView* liste) {
  if (!liste) return;
  QPalette p = liste->palette();
  for (auto groupe : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(groupe, QPalette::Highlight, Theme::SelectionClaire);
    p.setColor(groupe, QPalette::HighlightedText, couleurVb(General::CouleurSelection));
  }
  liste->setPalette(p);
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
