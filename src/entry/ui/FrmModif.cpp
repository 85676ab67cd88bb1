/*
 * A modal chooser that edits one value of a film sheet, or the entries of the list that value
 * comes from. The static openers store the title, current value, tag and element on the one
 * instance through preparer(), then run exec(). The first show of each opening calls
 * Form_Activate(), which gets the mode from the title, limits the text boxes, fills the lists
 * through ChargerListes() and lays out the controls for the mode's disposition. Valider_Click()
 * applies the choice through AppliquerChoix, and Menu_Click() adds, renames or deletes list
 * entries through GestionListe. terminer() records the outcome in derniereIssue, which the opener
 * returns once exec() ends.
 */
#include "entry/ui/FrmModif.h"

#include "entry/AppliquerChoix.h"
#include "entry/GestionListe.h"
#include "entry/ListesChoix.h"
#include "entry/ModeleChoix.h"
#include "entry/ModesChoix.h"
#include "catalogue/ErreurCatalogue.h"
#include "catalogue/Schema.h"
#include "shell/BorneSaisie.h"
#include "shell/Dialogues.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/Restauration.h"
#include "shell/Unites.h"
#include "shell/ui/AppliquerPolices.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/Principale.h"
#include "shell/Theme.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>

namespace kinorell {

namespace {

// Design places of the background panel L, in the window's twips.
constexpr int kFondLeft = 60, kFondTop = 405;
// The window's size in twips, given to the base class. kLargeur is also the width that Valider and
// the lists are centred in, as (kLargeur - width) / 2.
constexpr int kLargeur = 5055, kHauteur = 7515;
// The shared top of the main list, the cents list, the currency box and the calendar frame.
constexpr int kListeTop = 600;

// The issue of the last opening (the window is on its way to destruction when exec returns).
FrmModif::Issue derniereIssue = FrmModif::Issue::Ferme;

// Path of a picture under the chooser's resource folder, e.g. "ajouter_n.svg".
QString image(const char* nom) { return QStringLiteral(":/images/choix/") + QLatin1String(nom); }

// The selection in the windows' burgundy and cream, whether the control has the focus or not.
void colorerSelection(QWidget* w) {
  // Both the Active and Inactive groups are set, so the selection keeps the same colours after
  // focus leaves the control. The Disabled group is left as it is.
  QPalette p = w->palette();
  for (auto groupe : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(groupe, QPalette::Highlight, Theme::BordeauxClair);
    p.setColor(groupe, QPalette::HighlightedText, Theme::Creme);
  }
  w->setPalette(p);
}

}  // namespace

// ---- Opening ---------------------------------------------------------------------------------

FrmModif::Issue FrmModif::TitreRemplacement(const QString& titre, BoutonImage* element, bool ajout) {
  if (!element) return Issue::Ferme;
  // The element is watched, because it may be destroyed while exec() runs. It is released only if
  // it still exists.
  QPointer<BoutonImage> e(element);
  const int k = ModesChoix::modePourElement(element->objectName());
  // The element's "index" property becomes the tag only for modes marked tableau. Other modes pass
  // an empty tag.
  const QString index =
      ModesChoix::mode(k).tableau ? QString::number(element->property("index").toInt()) : QString();
  FrmModif* f = instanceDe<FrmModif>();
  f->preparer(titre, element->text(), index, element, ajout);
  // Reset before exec(), so an opening that ends without terminer() reports Ferme and not the
  // issue of the previous opening.
  derniereIssue = Issue::Ferme;
  f->exec();
  if (e) e->relacher();
  return derniereIssue;
}

FrmModif::Issue FrmModif::ouvrirChamp(BoutonImage* element, bool ajout) {
  if (!element) return Issue::Ferme;
  const int k = ModesChoix::modePourElement(element->objectName());
  // Mode 0 opens nothing, and the caller gets Ferme.
  if (k == 0) return Issue::Ferme;
  return TitreRemplacement(General::Libelle[size_t(k)], element, ajout);
}

FrmModif::Issue FrmModif::AjoutListe(const QString& titre, const QString& texteSelection) {
  FrmModif* f = instanceDe<FrmModif>();
  // The tag "Liste1" marks an opening that can only add. Form_Activate() hides modify, delete and
  // Valider, and both the double click and Valider_Click() return at once. No element is passed,
  // and ajout is true, so the title turns to "Insertion".
  f->preparer(titre, texteSelection, QStringLiteral("Liste1"), nullptr, true);
  derniereIssue = Issue::Ferme;
  f->exec();
  return derniereIssue;
}

// ---- Construction (the fixed set-up of the window's load) ------------------------------------

FrmModif::FrmModif() : FenetreSecondaire(CodeFenetre::FicheFermee, Taille::Petite, kLargeur, kHauteur) {
  setObjectName(QStringLiteral("FrmModif"));
  definirRetourLanceur(false);
  // The chooser has no minimise button: it is a short modal question.
  Mini->hide();
  placer(Quit, 3960, 10, 375, 405);
  placer(Fond, kFondLeft, kFondTop, 4920, 6525);
  placer(Titre[0], 420, 100, 3480, 240);
  // definirTitre() gives both title labels the same text. They sit 20 twips apart across and 25
  // down.
  placer(Titre[1], 400, 75, 3480, 240);

  // One model per list: Liste holds the mode's values, Liste2 the languages of an audio track, and
  // Liste3 the cents of a price.
  modele = new ModeleChoix(this);
  modele2 = new ModeleChoix(this);
  modele3 = new ModeleChoix(this);
  Liste = creerListe();
  Liste->setModel(modele);
  Liste2 = creerListe();
  Liste2->setModel(modele2);
  Liste2->hide();
  Liste3 = creerListe();
  Liste3->setModel(modele3);
  Liste3->hide();
  // The narrow list of cents shows its whole header: its one column as wide as the list, less
  // padding, a thin scroll bar.
  Liste3->header()->setStretchLastSection(true);
  Liste3->header()->setStyleSheet(Liste3->header()->styleSheet() +
                                  QStringLiteral(" QHeaderView::section { padding: 1px 1px; }"));
  Liste3->verticalScrollBar()->setStyleSheet(Theme::feuille(
      "QScrollBar:vertical { background: @plaqueGrise; width: 9px; margin: 0; }"
      "QScrollBar::handle:vertical { background: @bordeauxClair; border: 1px solid @or; border-radius: 4px;"
      " min-height: 20px; }"
      "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
      "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
  // poser() takes window coordinates even for children of Fond. Liste, placed at 360,600, ends at
  // 300,195 inside Fond.
  poser(Liste, 360, kListeTop, 4260, 5415);
  poser(Liste2, 360, 4920, 4260, 975);
  poser(Liste3, 4680, kListeTop, 800, 5295);

  // The currency box and its help label are shown only in the price mode (18), by ChargerListes().
  ListeMonnaie = new QComboBox(Fond);
  ListeMonnaie->addItems(ListesChoix::monnaies());
  ListeMonnaie->hide();
  poser(ListeMonnaie, 1440, kListeTop, 2500, 330);
  ToolMonnaie = new QLabel(QStringLiteral("Sélectionner la monnaie de votre pays dans la liste ci dessus"), Fond);
  ToolMonnaie->setWordWrap(true);
  ToolMonnaie->setAlignment(Qt::AlignCenter);
  ToolMonnaie->setStyleSheet(Theme::feuille(QStringLiteral("QLabel { color: @encre; background: @creme; border: 1px solid @or;"
                                            " border-radius: 4px; padding: 4px; }")));
  ToolMonnaie->hide();
  poser(ToolMonnaie, 1440, 4440, 2055, 1395);

  // The calendar's frame is shown only for the Calendrier disposition.
  FCalendrier = new QWidget(Fond);
  FCalendrier->hide();
  poser(FCalendrier, 360, kListeTop, 4215, 5415);
  Calendrier = new QCalendarWidget(FCalendrier);
  Calendrier->setLocale(QLocale(QLocale::French, QLocale::France));
  Calendrier->setGridVisible(true);
  Calendrier->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  colorerSelection(Calendrier);
  // The month arrows drawn for the program.
  for (auto [nom, fichier] : {std::pair{"qt_calendar_prevmonth", "mois_precedent.svg"},
                              std::pair{"qt_calendar_nextmonth", "mois_suivant.svg"}})
    if (auto* b = Calendrier->findChild<QToolButton*>(QLatin1String(nom))) b->setIcon(QIcon(image(fichier)));
  placer(Calendrier, 45, 45, 4110, 3060);

  // The band of the text boxes, under the background panel.
  Image1 = bandeau(this);
  placer(Image1, 60, 6920, 4935, 495);
  Saisie = new QLineEdit(this);
  Saisie2 = new QLineEdit(this);
  Saisie2->hide();
  // Each box takes no more than the names of its list hold (the limit set for the mode at each
  // opening).
  for (size_t i : {0u, 1u}) {
    QLineEdit* s = i ? Saisie2 : Saisie;
    // Each box starts with a limit of 0. Form_Activate() sets the real limit at every opening.
    bornes_[i] = new BorneSaisie(0, s);
    s->setValidator(bornes_[i]);
  }
  placer(Saisie, 150, 7020, 4695, 300);
  // The second box sits in the right half. It is shown only in the audio-track disposition, where
  // Saisie shrinks to 2300 twips.
  placer(Saisie2, 2550, 7020, 2300, 300);

  const char* noms[] = {"ajouter", "modifier", "supprimer"};
  const char* bulles[] = {" Ajouter ", " Modifier ", " Supprimer "};
  for (int i = 0; i < 3; ++i) {
    auto* b = new BoutonImage(Fond, BoutonImage::Genre::Bascule);
    const QByteArray n(noms[i]);
    b->definirImages(image(n + "_n.svg"), image(n + "_s.svg"), image(n + "_e.svg"));
    b->setToolTip(QString::fromLatin1(bulles[i]));
    // Only "add" starts enabled. activerChoix() enables modify and delete once a value is chosen.
    b->setEnabled(i == 0);
    poser(b, 240 + 780 * i, 6120, 750, i == 0 ? 705 : 700);
    // The button's index, 0 to 2, tells Menu_Click() whether it adds, modifies or deletes.
    connect(b, &QAbstractButton::clicked, this, [this, i] { Menu_Click(i); });
    Menu.push_back(b);
  }
  // Valider stays disabled until a row, a date or a matching currency is chosen.
  Valider = boutonTexte(Fond, QStringLiteral("Valider"), 9);
  Valider->setEnabled(false);
  poser(Valider, 2760, 6120, 1935, 705);
  connect(Valider, &QAbstractButton::clicked, this, &FrmModif::Valider_Click);

  connect(Liste, &QTreeView::clicked, this, &FrmModif::Liste_Click);
  connect(Liste, &QTreeView::doubleClicked, this, &FrmModif::Liste_DblClick);
  // Only moves made by the keyboard count here. A mouse press is excluded because the clicked
  // signal already calls Liste_Click(), which would otherwise run twice.
  connect(Liste->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    // Keys move the selection as a click does.
    if (Liste->hasFocus() && QApplication::mouseButtons() == Qt::NoButton) Liste_Click();
  });
  connect(Liste2, &QTreeView::clicked, this, &FrmModif::Liste2_Click);
  // Any current change in Liste2 counts while it has the focus. The handler only copies text, so a
  // second run after a click writes the same text again.
  connect(Liste2->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    if (Liste2->hasFocus()) Liste2_Click();
  });
  connect(Liste3, &QTreeView::doubleClicked, this, &FrmModif::Liste3_DblClick);
  connect(ListeMonnaie, &QComboBox::activated, this, &FrmModif::ListeMonnaie_Click);
  connect(Calendrier, &QCalendarWidget::clicked, this, &FrmModif::Calendrier_DateClick);
  connect(Calendrier, &QCalendarWidget::activated, this, &FrmModif::Calendrier_DateDblClick);
}

// Every list: single row selection, no editing, no clickable header. Its one column is sized by
// poser().
QTreeView* FrmModif::creerListe() {
  auto* l = new QTreeView(Fond);
  l->setRootIsDecorated(false);
  l->setUniformRowHeights(true);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setSelectionBehavior(QAbstractItemView::SelectRows);
  l->setEditTriggers(QAbstractItemView::NoEditTriggers);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  l->setTextElideMode(Qt::ElideRight);
  l->setAllColumnsShowFocus(true);
  l->header()->setStretchLastSection(false);
  l->header()->setMinimumSectionSize(0);
  l->header()->setSectionsClickable(false);
  colorerSelection(l);
  styliserEnTete(l);
  return l;
}

// Converts window twips into the parent's frame. Children of Fond are shifted by Fond's origin of
// 60,405.
void FrmModif::poser(QWidget* w, int left, int top, int largeur, int hauteur) {
  if (w->parentWidget() == Fond)
    placer(w, left - kFondLeft, top - kFondTop, largeur, hauteur);
  else
    placer(w, left, top, largeur, hauteur);
  // A list's one column leaves room for the vertical scroll bar.
  if (auto* liste = qobject_cast<QTreeView*>(w)) liste->header()->resizeSection(0, twips(qMax(0, largeur - 300)));
}

// The inverse of poser(). Children of Fond are moved back into window twips, so the rectangle can
// go straight back into poser().
QRect FrmModif::enTwips(const QWidget* w) const {
  QRect g(versTwips(w->x()), versTwips(w->y()), versTwips(w->width()), versTwips(w->height()));
  if (w->parentWidget() == Fond) g.translate(kFondLeft, kFondTop);
  return g;
}

void FrmModif::definirTitre(const QString& titre) {
  titre_ = titre;
  Titre[0]->setText(titre);
  Titre[1]->setText(titre);
}

// Stores the inputs of one opening. Form_Activate() reads them once the window is shown.
void FrmModif::preparer(const QString& titre, const QString& valeurCourante, const QString& tagFenetre,
                        BoutonImage* element, bool ajout) {
  definirTitre(titre);
  tagTitre0 = valeurCourante;
  tag = tagFenetre;
  element_ = element;
  ajout_ = ajout;
}

void FrmModif::showEvent(QShowEvent* e) {
  FenetreSecondaire::showEvent(e);
  // The set-up runs once per opening, however often the window system activates the window.
  if (!active_) {
    active_ = true;
    Form_Activate();
  }
}

// ---- The set-up of each opening --------------------------------------------------------------

void FrmModif::Form_Activate() {
  // The price controls of an earlier opening in price mode are hidden again.
  Liste3->hide();
  ListeMonnaie->hide();
  ToolMonnaie->hide();
  const bool liste1 = tag == QLatin1String("Liste1");
  if (liste1) {
    Menu[1]->hide();
    Menu[2]->hide();
    Valider->hide();
  }
  // tagTitre1 is the text that the mode is looked up by. For an insertion, a title "X (Y)" is
  // shown as "X (Insertion)" and tagTitre1 becomes "X ", the part before the parenthesis.
  tagTitre1 = titre_;
  // Insertion: the element has no value, or the main window's add action opened the chooser.
  if (ajout_ || General::EstVide(tagTitre0)) {
    const int p = titre_.indexOf(QLatin1Char('('));
    if (p >= 0) {
      definirTitre(titre_.left(p + 1) + QStringLiteral("Insertion)"));
      tagTitre1 = titre_.left(p);
    }
  }
  int k = ModesChoix::modeDuTitre(tagTitre1);
  // A name typed or pasted past what its list keeps is cut as it is typed, as in every box of a
  // name, never refused once typed: the mode's list, and for a track the languages' list.
  // A mode without a list sets none: nothing of an earlier opening's mode stays.
  const QString table = ModesChoix::mode(k).table;
  bornes_[0]->definirLimite(table.isEmpty() ? 0 : Schema::limite(table, QStringLiteral("Nom")));
  // The second box is always limited to the length of a language name, the table linked to
  // LangueFilms.NLangue.
  bornes_[1]->definirLimite(
      Schema::limite(Schema::lienValeurs(QStringLiteral("LangueFilms"), QStringLiteral("NLangue"))->table, QStringLiteral("Nom")));
  // Modes without list maintenance hide all three buttons and centre Valider, keeping its top and
  // size. At 1935 twips wide, its left becomes (5055 - 1935) / 2 = 1560.
  if (ModesChoix::sansGestion(k)) {
    for (BoutonImage* b : Menu) b->hide();
    const QRect v = enTwips(Valider);
    poser(Valider, (kLargeur - v.width()) / 2, v.top(), v.width(), v.height());
    if (ModesChoix::estCalendrier(k)) dateDeDepart();
  } else if (k == 19 || k == 20) {
    // Modes 19 and 20 keep add and modify, but lose delete.
    Menu[2]->hide();
  }
  try {
    // ChargerListes() takes k by reference and sets it again from the start of the title. It may
    // throw before it restores the cursor, so the handler restores the cursor itself.
    ChargerListes(k);
  } catch (const ErreurCatalogue& e) {
    QApplication::restoreOverrideCursor();
    Dialogues::erreur(QStringLiteral("La liste des valeurs n'a pas pu être lue : ") + e.message());
  }
  // selectionCourante() reads NumeroListe. The value 20 selects the sound-and-language pair
  // handling.
  NumeroListe = k;

  // The main list's rectangle is taken once. The layouts below derive from its left, top and
  // width.
  const QRect l = enTwips(Liste);
  switch (ModesChoix::mode(k).disposition) {
    case ModesChoix::Disposition::Calendrier:
      Liste->hide();
      Saisie->hide();
      Liste2->hide();
      Saisie2->hide();
      FCalendrier->show();
      FCalendrier->raise();
      break;
    case ModesChoix::Disposition::Emprunteur:
      Liste->show();
      Saisie->show();
      break;
    case ModesChoix::Disposition::Prix:
    case ModesChoix::Disposition::ListeSeule:
      Liste->show();
      Saisie->hide();
      break;
    case ModesChoix::Disposition::PaireAudio: {
      // The audio-track disposition splits the height into two lists of 2500 twips, with a
      // 200-twip gap between them.
      poser(Liste, l.left(), l.top(), l.width(), 2500);
      poser(Liste2, l.left(), l.top() + 2500 + 200, l.width(), 2500);
      try {
        modele2->remplir(ListesChoix::lireLangues(), true);
      } catch (const ErreurCatalogue& e) {
        // If the languages can't be read, the lower list is left empty and the chooser stays open.
        modele2->vider();
        Dialogues::erreur(QStringLiteral("La liste des langues n'a pas pu être lue : ") + e.message());
      }
      const QRect s = enTwips(Saisie);
      poser(Saisie, s.left(), s.top(), 2300, s.height());
      Saisie->show();
      Liste->show();
      Saisie2->show();
      Liste2->show();
      FCalendrier->hide();
      break;
    }
    default: {
      // Restores the full height and box width, in case an earlier opening used the audio-track
      // disposition and halved them.
      poser(Liste, l.left(), l.top(), l.width(), 5295);
      const QRect s = enTwips(Saisie);
      poser(Saisie, s.left(), s.top(), 4695, s.height());
      Liste->show();
      Saisie->show();
      Liste2->hide();
      Saisie2->hide();
      FCalendrier->hide();
    }
  }
  // A current value is selected only when an existing value is being modified.
  if (!ajout_ && !General::EstVide(tagTitre0)) selectionCourante();
  // The lists were filled hidden: the chosen items come into view at their final size.
  for (QTreeView* liste : {Liste, Liste2, Liste3})
    if (liste->currentIndex().isValid()) liste->scrollTo(liste->currentIndex(), QAbstractItemView::PositionAtCenter);
}

// The value is read as dd/MM/yyyy, e.g. "05/03/2001" gives 5 March 2001. The calendar shows that
// date's month.
void FrmModif::dateDeDepart() {
  QDate d;
  if (!General::EstVide(tagTitre0)) d = QDate::fromString(tagTitre0.trimmed(), QStringLiteral("dd/MM/yyyy"));
  // An empty or unreadable date opens the calendar on today.
  if (!d.isValid()) d = QDate::currentDate();
  Calendrier->setSelectedDate(d);
  Calendrier->setCurrentPage(d.year(), d.month());
}

// In mode 20, the current value splits into a sound and a language. Each is matched in its list
// with letter case ignored. Valider needs both boxes filled; modify and delete need either one.
// Other modes match the text exactly.
void FrmModif::selectionCourante() {
  if (NumeroListe == 20) {
    const ListesChoix::Piste p = ListesChoix::decomposerPiste(tagTitre0);
    const int son = ListesChoix::ligneDeTexteSansCasse(modele->textes(), p.son);
    if (son >= 0) {
      choisir(Liste, son);
      Saisie->setText(modele->texte(son));
    }
    const int langue = ListesChoix::ligneDeTexteSansCasse(modele2->textes(), p.langue);
    if (langue >= 0) {
      choisir(Liste2, langue);
      Saisie2->setText(modele2->texte(langue));
    }
    if (son >= 0) Liste->setFocus();
    if (!Saisie->text().isEmpty() && !Saisie2->text().isEmpty()) Valider->setEnabled(true);
    if (!Saisie->text().isEmpty() || !Saisie2->text().isEmpty()) {
      Menu[1]->setEnabled(true);
      Menu[2]->setEnabled(true);
    }
    return;
  }
  const int l = ListesChoix::ligneDeTexte(modele->textes(), tagTitre0);
  if (l < 0) return;
  choisir(Liste, l);
  Saisie->setText(modele->texte(l));
  activerChoix(true);
}

void FrmModif::activerChoix(bool valider) {
  Menu[1]->setEnabled(true);
  Menu[2]->setEnabled(true);
  if (valider) {
    Valider->setEnabled(true);
    Valider->setCursor(Qt::PointingHandCursor);
  }
}

// Returns the current row if it is selected, else the first selected row, else -1.
int FrmModif::ligneChoisie(const QTreeView* liste) {
  const QModelIndex i = liste->currentIndex();
  if (i.isValid() && liste->selectionModel()->isSelected(i)) return i.row();
  const QModelIndexList s = liste->selectionModel()->selectedRows();
  return s.isEmpty() ? -1 : s.first().row();
}

// The selection model's signals are blocked, so choosing a row in code doesn't run the keyboard
// handlers. A row outside the model, such as -1, is ignored.
void FrmModif::choisir(QTreeView* liste, int ligne) {
  const QModelIndex i = liste->model()->index(ligne, 0);
  if (!i.isValid()) return;
  const QSignalBlocker b(liste->selectionModel());
  liste->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  liste->scrollTo(i, QAbstractItemView::PositionAtCenter);
  liste->viewport()->update();
}

// ---- The lists -------------------------------------------------------------------------------

void FrmModif::ChargerListes(int& numeroListe) {
  // The list is emptied and hidden while it fills. The wait cursor stays on until the end.
  Liste->hide();
  Saisie->hide();
  modele->vider();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  numeroListe = ModesChoix::modeDuDebutDeTitre(titre_);
  const int k = numeroListe;
  const QRect l = enTwips(Liste);
  int largeur = l.width();
  // Table lists are 4260 twips wide. Modes 2 and 3 are 2800 wide, are read with the current year,
  // and select the current value's row, or row 0 when it isn't there.
  if (ModesChoix::estListeTable(k)) {
    largeur = 4260;
    modele->remplir(ListesChoix::lireMode(k, 0), true);
    Saisie->show();
  } else if (k == 2 || k == 3) {
    largeur = 2800;
    modele->remplir(ListesChoix::lireMode(k, QDate::currentDate().year()), false);
    const int p = ListesChoix::ligneDeTexte(modele->textes(), tagTitre0);
    choisir(Liste, qMax(0, p));
  } else if (k == 18) {
    largeur = 1000;
    modele->remplir(ListesChoix::unites(), false);
    modele3->remplir(ListesChoix::centimes(), false);
    const ListesChoix::PositionPrix p = ListesChoix::positionPrix(tagTitre0);
    choisir(Liste, p.unites);
    if (p.centimes >= 0) choisir(Liste3, p.centimes);
  }
  if (k == 18) {
    // The price layout runs left to right: the units list at 300, 1000 wide; the currency box and
    // its help at 1400, 2500 wide; the cents list at 4000.
    poser(Liste, 300, l.top(), largeur, l.height());
    const QRect m = enTwips(ListeMonnaie);
    poser(ListeMonnaie, 300 + largeur + 100, l.top(), 2500, m.height());
    {
      // Restoring the stored currency is no new choice: nothing is stored again.
      const QSignalBlocker b(ListeMonnaie);
      ListeMonnaie->setCurrentIndex(ListesChoix::monnaieEnregistree());
    }
    ListeMonnaie->show();
    const QRect t = enTwips(ToolMonnaie);
    poser(ToolMonnaie, 300 + largeur + 100, l.top() + m.height() + 100, 2500, t.height());
    ToolMonnaie->show();
    poser(Liste3, 300 + largeur + 100 + 2500 + 100, l.top(), 800, l.height());
    Liste3->show();
  } else {
    // Other lists are centred. A width of 2800 gives a left of (5055 - 2800) / 2 = 1127.
    poser(Liste, (kLargeur - largeur) / 2, l.top(), largeur, l.height());
  }
  Liste->show();
  Liste->raise();
  QApplication::restoreOverrideCursor();
}

void FrmModif::Liste_Click() {
  const int l = ligneChoisie(Liste);
  // Nothing selected (a click beside the items): nothing to take.
  if (modele->rowCount() == 0 || l < 0) return;
  Saisie->setText(modele->texte(l));
  // Every title except General::Libelle[18] shows the chosen row's text as a tooltip.
  if (titre_ != General::Libelle[18]) Liste->setToolTip(modele->texte(l));
  activerChoix(true);
}

void FrmModif::Liste_DblClick() {
  // The upper list's add action only adds values: a double click chooses nothing there.
  if (tag == QLatin1String("Liste1")) return;
  Valider_Click();
}

void FrmModif::Liste2_Click() {
  const int l = ligneChoisie(Liste2);
  if (modele2->rowCount() == 0 || l < 0) return;
  Saisie2->setText(modele2->texte(l));
}

void FrmModif::Liste3_DblClick() { Liste_DblClick(); }

void FrmModif::ListeMonnaie_Click() {
  // The chosen currency is stored at once, whatever happens next.
  ListesChoix::enregistrerMonnaie(ListeMonnaie->currentIndex());
  // The element's own price on show: a new currency alone can be confirmed.
  const int unites = ligneChoisie(Liste), centimes = ligneChoisie(Liste3);
  if (unites < 0 || centimes < 0 || General::EstVide(tagTitre0)) return;
  QString montre = AppliquerChoix::legendePrix(modele->texte(unites), modele3->texte(centimes), QString());
  // A current value that begins with the chosen units and cents can be confirmed with just the new
  // currency.
  montre.chop(1);  // "12,50 (": the caption without its currency
  if (tagTitre0.startsWith(montre)) activerChoix(true);
}

void FrmModif::Calendrier_DateClick() {
  Valider->setEnabled(true);
  Valider->setCursor(Qt::PointingHandCursor);
}

void FrmModif::Calendrier_DateDblClick() { Valider_Click(); }

// ---- Confirm ---------------------------------------------------------------------------------

void FrmModif::Valider_Click() {
  if (tag == QLatin1String("Liste1")) return;
  // Calendar mode is recognised by whether the calendar frame is visible.
  const bool calendrier = FCalendrier->isVisibleTo(this);
  AppliquerChoix::Choix c;
  if (!calendrier) {
    if (modele->rowCount() == 0) {
      Valider->setEnabled(false);
      return;
    }
    const int l = ligneChoisie(Liste);
    if (l < 0) return;
    c.cle = modele->numero(l);
    c.texte = modele->texte(l);
  }
  // The mode comes from tagTitre1, the title without "Insertion".
  c.mode = ModesChoix::modeDuTitre(tagTitre1);
  c.bras = AppliquerChoix::brasDuTitre(titre_);
  // An audio track needs a language from the lower list, unless the result's bras is Champ.
  if (c.mode == 20 && c.bras != AppliquerChoix::Bras::Champ) {
    const int l2 = ligneChoisie(Liste2);
    if (l2 < 0) {
      // A track is a sound type with its language: the choice is not complete yet.
      Dialogues::information(QStringLiteral("Choisissez aussi la langue de la piste audio, dans la liste du bas."));
      return;
    }
    c.cle2 = modele2->numero(l2);
    c.texte2 = modele2->texte(l2);
  }
  // A price also takes its cents row and the stored currency. Without a cents row, nothing is
  // applied.
  if (c.mode == 18) {
    const int l3 = ligneChoisie(Liste3);
    if (l3 < 0) return;
    c.centimes = modele3->texte(l3);
    c.monnaie = Reglages::texte(Reglage::TMonnaie);
  }
  // The sheet, its type and the selection text come from the General values shared with the main
  // window.
  c.fiche = General::NumSelection;
  c.typeFiche = General::TypeFiche;
  c.ancienTag = element_ ? element_->tag() : QString();
  c.date = Calendrier->selectedDate();
  c.texteSelection = General::TexteSelection;

  const AppliquerChoix::Resultat r = AppliquerChoix::appliquer(c);
  // On failure nothing is written: the element keeps its caption and the chooser stays open.
  if (r.echec) {
    // Nothing was written: the element keeps its caption, the chooser stays open.
    Dialogues::erreur(r.message);
    return;
  }
  if (BoutonImage* e = element_) {
    using E = AppliquerChoix::Resultat::Element;
    if (r.element == E::Legende || r.element == E::LegendeEtTag) {
      e->setText(r.legende);
      e->setShortcut(QKeySequence());
      e->setToolTip(r.legende);
    }
    if (r.element == E::LegendeEtTag) e->definirTag(r.tag);
    if (r.element == E::Relache) e->relacher();
    // If the result carries a zone, it shows or hides the element's siblings named "Zone" and
    // "LZone".
    if (r.zone) {
      // The zone applies to DVDs only.
      if (QWidget* parent = e->parentWidget())
        for (const char* nom : {"Zone", "LZone"})
          if (QWidget* z = parent->findChild<QWidget*>(QLatin1String(nom), Qt::FindDirectChildrenOnly))
            z->setVisible(*r.zone);
    }
  }
  if (r.rafraichir)
    if (Principale* p = Principale::instance()) p->Raffraichir();
  terminer(Issue::Ecrit, false);
}

// ---- Maintenance -----------------------------------------------------------------------------

void FrmModif::Menu_Click(int index) {
  // The buttons toggle. A click that leaves a button raised does nothing. Each path that acts
  // releases the button again.
  BoutonImage* bouton = Menu[size_t(index)];
  if (!bouton->estEnfonce()) return;
  // With an empty box there is nothing to add or rename, and delete does nothing either.
  if (Saisie->text().trimmed().isEmpty()) {
    bouton->relacher();
    return;
  }
  const int k = ModesChoix::modeDuTitre(tagTitre1);
  const int choisie = ligneChoisie(Liste);
  if (index == 2) {
    if (choisie < 0) {
      bouton->relacher();
      return;
    }
    // GestionListe::supprimer() deletes the chosen row's number and reports one of five outcomes,
    // handled below.
    const GestionListe::Issue i = GestionListe::supprimer(k, modele->numero(choisie), General::TableListe);
    switch (i.etat) {
      case GestionListe::Issue::Etat::FaitListe:
        // The value was listed in the main window: the chooser closes and the lists follow.
        bouton->relacher();
        // terminer() with reload closes the chooser and rebuilds the main window's list.
        terminer(Issue::Ferme, true);
        return;
      case GestionListe::Issue::Etat::Fait:
        // Once the last row goes, modify and delete are disabled.
        modele->retirer(choisie);
        if (modele->rowCount() == 0) {
          Menu[1]->setEnabled(false);
          Menu[2]->setEnabled(false);
        }
        Liste->setFocus();
        break;
      case GestionListe::Issue::Etat::Refuse:
        Dialogues::information(i.message);
        bouton->relacher();
        return;
      case GestionListe::Issue::Etat::Echec:
        Dialogues::erreur(i.message);
        bouton->relacher();
        return;
      case GestionListe::Issue::Etat::Rien:
        bouton->relacher();
        return;
    }
  } else {
    // A name another value bears (in any capitals) is refused by the catalogue's check: the
    // value of that name is shown.
    const auto refuse = [&](const GestionListe::Issue& i) {
      // Returns true when the action did not happen. It shows the message, selects a refused
      // duplicate, and releases the button.
      if (i.fait()) return false;
      if (i.etat == GestionListe::Issue::Etat::Echec) Dialogues::erreur(i.message);
      if (i.etat == GestionListe::Issue::Etat::Refuse) {
        Dialogues::information(i.message);
        if (const int doublon = GestionListe::doublon(modele->textes(), i.texte); doublon >= 0) choisir(Liste, doublon);
        Liste->setFocus();
      }
      bouton->relacher();
      return true;
    };
    if (index == 1) {
      if (choisie < 0) {
        bouton->relacher();
        return;
      }
      const GestionListe::Issue i = GestionListe::renommer(k, modele->numero(choisie), Saisie->text());
      if (refuse(i)) return;
      // definirTexte() returns the row the renamed value now holds, and that row is selected.
      choisir(Liste, modele->definirTexte(choisie, i.texte));
      if (k == 20) {
        const int langue = ligneChoisie(Liste2);
        if (langue >= 0) {
          // In mode 20, the chosen language is renamed too, from the second box. Its failure
          // doesn't undo the sound's rename.
          const GestionListe::Issue j = GestionListe::renommer(20, modele2->numero(langue), Saisie2->text(), true);
          if (j.etat == GestionListe::Issue::Etat::Echec) Dialogues::erreur(j.message);
          if (j.etat == GestionListe::Issue::Etat::Refuse) Dialogues::information(j.message);
          if (j.fait()) choisir(Liste2, modele2->definirTexte(langue, j.texte));
        }
      }
    } else {
      const GestionListe::Issue i = GestionListe::inserer(k, Saisie->text());
      if (refuse(i)) return;
      // ajouter() returns the new value's row. Modify and delete become usable, and Valider is
      // enabled for the new value.
      const int l = modele->ajouter(i.cle, i.texte);
      if (!Menu[1]->isEnabled()) {
        Menu[1]->setEnabled(true);
        Menu[2]->setEnabled(true);
      }
      choisir(Liste, l);
      Valider->setEnabled(true);
    }
  }
  if (modele->rowCount() > 0) {
    const int l = ligneChoisie(Liste);
    if (l >= 0) choisir(Liste, l);
    Liste->setFocus();
  }
  bouton->relacher();
  // A changed list makes Quit_Click() reload the main window when it closes.
  ListeModifiee = true;
}

// ---- Closing ---------------------------------------------------------------------------------

void FrmModif::Quit_Click() { terminer(Issue::Ferme, ListeModifiee); }

void FrmModif::terminer(Issue issue, bool recharger) {
  // The outcome goes into the member and into derniereIssue. The static opener reads derniereIssue
  // once exec() returns.
  issue_ = issue;
  derniereIssue = issue;
  fermer();
  if (recharger) rechargerPrincipale();
}

void FrmModif::rechargerPrincipale() {
  Principale* p = Principale::instance();
  if (!p) return;
  // The item selected before, when it is still listed; else the one the reload selected.
  const QString cle = General::CleSelection;
  p->ChargerTypeListe(Reglages::entier(Reglage::Tris, 0));
  p->AfficherCle(cle);
}

}  // namespace kinorell
