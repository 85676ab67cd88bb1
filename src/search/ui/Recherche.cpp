/*
 * Runs the search window. On the left, eleven framed groups hold the criteria; on the right, a
 * tree shows the results, with a progress bar below it. Each check box Sell[1..7] switches one
 * criterion: Sell_Click turns the box and its lists into a criterion string, or for box 7 changes
 * which controls are enabled. The chosen list in ListeTri also changes that activation table,
 * which appliquerActivation copies onto the widgets. LancerRecherche runs one of three searches
 * into ModeleResultats. A double click, Enter or Space on a result shows it in the main window and
 * closes this window.
 */
#include "search/ui/Recherche.h"

#include "catalogue/ErreurCatalogue.h"
#include "search/ModeleResultats.h"
#include "search/MoteurRecherche.h"
#include "search/ui/FenetresRecherche.h"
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
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTreeView>

namespace kinorell {

namespace {

// The look of each criteria frame: cream, gold border, and a title set into the top margin.
const QString kCadre = Theme::feuille(
    "QGroupBox { background: @creme; border: 1px solid @or; border-radius: 4px; margin-top: 9px; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; background: @creme; }");

// A list that cannot be typed into and shows 15 items before scrolling.
QComboBox* liste(QWidget* parent) {
  auto* c = new QComboBox(parent);
  c->setEditable(false);
  c->setMaxVisibleItems(15);
  return c;
}

}  // namespace

Recherche::Recherche() : FenetreSecondaire(CodeFenetre::Recherche, Taille::Grande, 12000, 9000) {
  definirRetourLanceur(false);
  definirSousTitre(QStringLiteral("Recherche"), 7030, 80, 2400);
  placer(Fond, 120, 405, 11760, 8470);

  // Section titles.
  placer(bandeau(Fond), 120, 100, 6960, 300);
  placer(titreBandeau(Fond, QStringLiteral("Critères de recherches")), 240, 115, 6700, 270);
  placer(bandeau(Fond), 7200, 100, 4440, 300);
  placer(titreBandeau(Fond, QStringLiteral("Résultat de Recherche")), 7320, 115, 4200, 270);

  FCriteres = new QWidget(Fond);
  placer(FCriteres, 120, 480, 6960, 7500);
  // Eleven frames. Index 10, the text search, goes across the top, and indexes 0–9 follow in titre
  // order.
  const char* const titres[] = {"Listes",        "Année de sortie en salle", "A qui j'ai prété ...",
                                "Format Cinéma", "Durée du film ",           "Format Vidéo",
                                "Type de support", "Standard Vidéo",         "Sous Titre",
                                "Couleur / NB",  "Recherche par Libellé ..."};
  for (const char* t : titres) {
    auto* g = new QGroupBox(QString::fromUtf8(t), FCriteres);
    g->setStyleSheet(kCadre);
    Frames.push_back(g);
  }
  // The text search across the top, then two columns of five rows.
  placer(Frames[10], 0, 0, 6960, 1260);
  // Frames fill two columns, left to right and then down. For example, i = 3 lands in column 1 (x
  // = 3540) and row 1 (y = 1380 + 1230 = 2610).
  for (int i = 0; i < 10; ++i) placer(Frames[size_t(i)], (i % 2) * 3540, 1380 + (i / 2) * 1230, 3420, 1110);

  Saisie = new QLineEdit(Frames[10]);
  placer(Saisie, 150, 330, 4500, 360);
  // The filter lets Return in the text field start the search.
  Saisie->installEventFilter(this);
  OptRec = {new QRadioButton(QStringLiteral("Commençant par "), Frames[10]),
            new QRadioButton(QStringLiteral("Partout"), Frames[10])};
  placer(OptRec[0], 150, 810, 2400, 300);
  placer(OptRec[1], 2700, 810, 1800, 300);
  OptRec[0]->setChecked(true);

  // Menu has three slots but only slot 2 gets a button here, and Menu_Click acts only on index 2.
  Menu.assign(3, nullptr);
  Menu[2] = new BoutonImage(Frames[10], BoutonImage::Genre::Bascule);
  Menu[2]->definirImages(QStringLiteral(":/images/principale/menu_2.svg"),
                         QStringLiteral(":/images/principale/menu_2_survol.svg"),
                         QStringLiteral(":/images/principale/menu_2_enfonce.svg"));
  Menu[2]->setToolTip(QStringLiteral("Lancer la recherche"));
  placer(Menu[2], 4830, 330, 1965, 705);
  connect(Menu[2], &QAbstractButton::clicked, this, [this] { Menu_Click(2); });

  // Slot 0 of Sell is never made. Boxes 1 to 7 are created on the window and then moved into their
  // frames by rangee.
  for (int i = 1; i <= 7; ++i) {
    Sell[size_t(i)] = new QCheckBox(this);
    connect(Sell[size_t(i)], &QCheckBox::clicked, this, [this, i] { Sell_Click(i); });
  }
  // Each box sits at the left of its frame; its lists follow it.
  auto rangee = [this](int frame, int box) {
    Sell[size_t(box)]->setParent(Frames[size_t(frame)]);
    placer(Sell[size_t(box)], 150, 420, 300, 300);
  };
  ListeTri = liste(Frames[0]);
  placer(ListeTri, 150, 360, 3120, 390);
  rangee(1, 5);
  Ann = {liste(Frames[1]), liste(Frames[1])};
  placer(Ann[0], 510, 360, 1290, 390);
  placer(Ann[1], 1950, 360, 1320, 390);
  rangee(2, 7);
  // Combox indexes follow ChargerListeDetail's index argument, not the frame order.
  Combox[3] = liste(Frames[2]);
  placer(Combox[3], 510, 360, 2760, 390);
  rangee(3, 6);
  Combox[2] = liste(Frames[3]);
  placer(Combox[2], 510, 360, 2760, 390);
  rangee(4, 1);
  Dur = {liste(Frames[4]), liste(Frames[4])};
  placer(Dur[0], 510, 360, 1290, 390);
  placer(Dur[1], 1950, 360, 1320, 390);
  FVideo = {new QRadioButton(QStringLiteral("16/9 compatible 4/3"), Frames[5]),
            new QRadioButton(QStringLiteral("4/3"), Frames[5])};
  placer(FVideo[0], 150, 420, 2280, 300);
  placer(FVideo[1], 2520, 420, 780, 300);
  FVideo[0]->setChecked(true);
  rangee(6, 2);
  Combox[0] = liste(Frames[6]);
  placer(Combox[0], 510, 360, 2760, 390);
  rangee(7, 4);
  Standard = liste(Frames[7]);
  placer(Standard, 510, 360, 2760, 390);
  rangee(8, 3);
  Combox[1] = liste(Frames[8]);
  placer(Combox[1], 510, 360, 2760, 390);
  // In a button text a single & marks a shortcut, so N&&B shows as N&B.
  Couleur = {caseACocher(Frames[9], QStringLiteral("Couleur")), caseACocher(Frames[9], QStringLiteral("N&&B"))};
  placer(Couleur[0], 150, 420, 1380, 330);
  placer(Couleur[1], 1710, 420, 1380, 330);
  for (QCheckBox* c : Couleur) {
    c->setStyleSheet(QString());
    c->setChecked(true);
  }

  TreeView = new QTreeView(Fond);
  TreeView->setHeaderHidden(true);
  TreeView->setUniformRowHeights(true);
  TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TreeView->setStyleSheet(Theme::feuille(QStringLiteral("QTreeView { background: @cremeClair; border: 1px solid @or; }"
                                         "QTreeView::item:selected { background: #e8d594; color: @bordeaux; }")));
  placer(TreeView, 7200, 480, 4440, 7500);
  modele = new ModeleResultats(this);
  modele->definirIcones([](int image) {
    // Caches icons by image number, so each icon file is loaded only once.
    static QHash<int, QIcon> icones;
    auto it = icones.find(image);
    if (it == icones.end())
      it = icones.insert(image, QIcon(QStringLiteral(":/images/principale/icone_%1.svg").arg(image)));
    return *it;
  });
  TreeView->setModel(modele);
  connect(TreeView, &QTreeView::doubleClicked, this, [this] { TreeView_DblClick(); });
  // Enter or Space on a result shows it, as a double click does.
  TreeView->installEventFilter(this);

  auto* bande = bandeau(Fond);
  placer(bande, 0, 8070, 11760, 330);
  Pb = new QProgressBar(Fond);
  Pb->setRange(0, 100);
  Pb->setFormat(QStringLiteral("%p %"));
  placer(Pb, 7200, 8085, 4440, 300);
  Pb->hide();

  // Each list that changes runs its box's handler, as a user's choice does.
  connect(Dur[0], &QComboBox::currentIndexChanged, this, [this] { Sell_Click(1); });
  connect(Dur[1], &QComboBox::currentIndexChanged, this, [this] { Sell_Click(1); });
  connect(Ann[0], &QComboBox::currentIndexChanged, this, [this] { Sell_Click(5); });
  connect(Ann[1], &QComboBox::currentIndexChanged, this, [this] { Sell_Click(5); });
  connect(Standard, &QComboBox::currentIndexChanged, this, [this] { Sell_Click(4); });
  // The boxes of the four detail lists: Combox[0] goes with box 2, [1] with 3, [2] with 6 and [3]
  // with 7. ChargerListeDetail repeats this table.
  const int boites[] = {2, 3, 6, 7};
  for (int k = 0; k < 4; ++k)
    connect(Combox[size_t(k)], &QComboBox::currentIndexChanged, this, [this, b = boites[k]] { Sell_Click(b); });
  connect(ListeTri, &QComboBox::currentIndexChanged, this, [this] { ListeTri_Click(); });

  // Tab order: the text to search and where, its button, the results, then the other criteria as
  // they read, the title band's buttons last.
  enchainerTabulation({Saisie, OptRec[0], OptRec[1], Menu[2], TreeView, ListeTri, Sell[5], Ann[0], Ann[1], Sell[7],
                       Combox[3], Sell[6], Combox[2], Sell[1], Dur[0], Dur[1], FVideo[0], FVideo[1], Sell[2],
                       Combox[0], Sell[4], Standard, Sell[3], Combox[1], Couleur[0], Couleur[1], Mini, Quit});

  // The load.
  ChargerDureeFilm();
  // The loads run after the boxes and signals exist, because each one ends by calling Sell_Click
  // or ListeTri_Click.
  ChargerAnnee();
  ChargerStandard();
  ChargerListeTri();
  // A catalogue error leaves the detail lists empty, and the window still opens.
  try {
    ChargerListeDetail(QStringLiteral("TSupport"), 0);
    ChargerListeDetail(QStringLiteral("Pays"), 1);
    ChargerListeDetail(QStringLiteral("FormatCinema"), 2);
    ChargerListeDetail(QStringLiteral("Pret"), 3);
  } catch (const ErreurCatalogue& e) {
    Dialogues::erreur(QStringLiteral("Les listes de la recherche n'ont pas pu être lues : ") + e.message());
  }
  // The frames' titles, options and boxes on the frames' cream: the chosen colour, or its readable
  // shade there.
  for (QGroupBox* g : Frames) AppliquerPolice(g, Theme::Creme);
  for (QWidget* w : {static_cast<QWidget*>(OptRec[0]), static_cast<QWidget*>(OptRec[1]),
                     static_cast<QWidget*>(FVideo[0]), static_cast<QWidget*>(FVideo[1]),
                     static_cast<QWidget*>(Couleur[0]), static_cast<QWidget*>(Couleur[1])}) {
    AppliquerPolice(w, Theme::Creme);
    // A disabled option still reads as disabled, whatever the chosen text colour.
    QPalette p = w->palette();
    // All three text roles get a muted colour when disabled, so the chosen text colour cannot hide
    // the disabled state.
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      p.setColor(QPalette::Disabled, r, QColor(0x9a, 0x8f, 0x80));
    w->setPalette(p);
  }
}

// ---------------------------------------------------------------------------------------------
// Lists

void Recherche::ChargerDureeFilm() {
  const QStringList d = Criteres::Durees();
  for (QComboBox* c : Dur) {
    // Blocking signals keeps Sell_Click from running on a half-filled list.
    QSignalBlocker b(c);
    c->clear();
    c->addItems(d);
  }
  Dur[0]->setCurrentIndex(0);
  // The default range runs from the first duration to the last, that is, every duration.
  Dur[1]->setCurrentIndex(int(d.size()) - 1);
  // The explicit call also covers the case where setting the index fired no signal.
  Sell_Click(1);
}

void Recherche::ChargerAnnee() {
  const QStringList a = Criteres::Annees(QDate::currentDate().year());
  for (QComboBox* c : Ann) {
    QSignalBlocker b(c);
    c->clear();
    c->addItems(a);
  }
  Ann[0]->setCurrentIndex(0);
  // The upper bound starts at the current year's entry.
  Ann[1]->setCurrentIndex(Criteres::indexAnneeCourante(a));
  Sell_Click(5);
}

void Recherche::ChargerStandard() {
  {
    QSignalBlocker b(Standard);
    Standard->clear();
    Standard->addItems(Criteres::Standards());
  }
  Standard->setCurrentIndex(0);
  Sell_Click(4);
}

void Recherche::ChargerListeTri() {
  const QStringList l = Criteres::LibellesListes();
  LibellesListes.assign(l.begin(), l.end());
  {
    QSignalBlocker b(ListeTri);
    ListeTri->clear();
    ListeTri->addItems(Criteres::ListeTriTriee());
  }
  // The films list is the default. The explicit ListeTri_Click below applies its rules even when
  // the index did not change and no signal fired.
  ListeTri->setCurrentIndex(Criteres::kPositionFilms);
  ListeTri_Click();
}

// index must be 0 to 3; it picks both the combo box and, through boites, the box to update.
void Recherche::ChargerListeDetail(const QString& table, int index) {
  QComboBox* c = Combox[size_t(index)];
  {
    QSignalBlocker b(c);
    c->clear();
    c->addItems(MoteurRecherche::NomsListe(table));
  }
  // An empty list keeps no current item.
  if (c->count() > 0) c->setCurrentIndex(0);
  const int boites[] = {2, 3, 6, 7};
  Sell_Click(boites[index]);
}

// ---------------------------------------------------------------------------------------------
// Criteria and rules

void Recherche::Sell_Click(int index) {
  if (index < 1 || index > 7) return;
  // An unticked box clears its criterion. criteresFilm reads an empty string as "not set".
  const bool coche = Sell[size_t(index)]->isChecked();
  switch (index) {
    case 1:
      CritereDuree = coche ? Criteres::texteDuree(Dur[0]->currentText(), Dur[1]->currentText()) : QString();
      break;
    case 2:
      CritereSupport = coche ? Criteres::texteSupport(Combox[0]->currentText()) : QString();
      break;
    case 3:
      CritereSousTitre = coche ? Criteres::texteSousTitre(Combox[1]->currentText()) : QString();
      break;
    case 4:
      CritereStandard = coche ? Criteres::texteStandard(Standard->currentIndex()) : QString();
      break;
    case 5:
      CritereAnnee = coche ? Criteres::texteAnnee(Ann[0]->currentText(), Ann[1]->currentText()) : QString();
      break;
    case 6:
      CritereFormatCinema = coche ? Criteres::texteFormatCinema(Combox[2]->currentText()) : QString();
      break;
    case 7:
      // The loan box sets no string; it only changes which controls are enabled. LancerRecherche
      // reads Combox[3] directly.
      Criteres::reglePret(activation_, coche);
      appliquerActivation();
      break;
  }
}

void Recherche::ListeTri_Click() {
  Criteres::regleListe(activation_, ListeTri->currentIndex() == Criteres::kPositionFilms);
  appliquerActivation();
  // There is no focus while the window is still hidden, such as during construction.
  if (Saisie->isEnabled() && isVisible()) Saisie->setFocus();
}

void Recherche::appliquerActivation() {
  using namespace Criteres;
  const Activation& a = activation_;
  for (QWidget* w : {static_cast<QWidget*>(Dur[0]), static_cast<QWidget*>(Dur[1]), static_cast<QWidget*>(Ann[0]),
                     static_cast<QWidget*>(Ann[1]), static_cast<QWidget*>(FVideo[0]),
                     static_cast<QWidget*>(FVideo[1]), static_cast<QWidget*>(Couleur[0]),
                     static_cast<QWidget*>(Couleur[1])})
    w->setEnabled(a[CriteresFilmGroupe]);
  for (int k = 0; k < 3; ++k) Combox[size_t(k)]->setEnabled(a[Combox0a2]);
  Combox[3]->setEnabled(a[Combox3]);
  for (int i = 1; i <= 6; ++i) Sell[size_t(i)]->setEnabled(a[Sell1a6]);
  Sell[7]->setEnabled(a[Sell7]);
  Standard->setEnabled(a[StandardGroupe]);
  Saisie->setEnabled(a[Criteres::Saisie]);
  ListeTri->setEnabled(a[Criteres::ListeTri]);
  for (QRadioButton* o : OptRec) o->setEnabled(a[Criteres::OptRec]);
}

Criteres::CriteresFilm Recherche::criteresFilm() const {
  Criteres::CriteresFilm c;
  // Bounds are trimmed and read as numbers; text that is not a number reads as 0.
  auto bornes = [](const QString& a, const QString& b) { return std::pair{a.trimmed().toInt(), b.trimmed().toInt()}; };
  if (!CritereDuree.isEmpty())
    c.duree = bornes(Criteres::sansUnite(Dur[0]->currentText()), Criteres::sansUnite(Dur[1]->currentText()));
  if (!CritereAnnee.isEmpty()) c.annee = bornes(Ann[0]->currentText(), Ann[1]->currentText());
  if (!CritereSupport.isEmpty()) c.support = Combox[0]->currentText();
  if (!CritereSousTitre.isEmpty()) c.sousTitre = Combox[1]->currentText();
  if (!CritereFormatCinema.isEmpty()) c.formatCinema = Combox[2]->currentText();
  // For example, a ticked standard at list position 2 gives a CritereStandard that texteStandard
  // builds from 2, and its number is read back here.
  if (!CritereStandard.isEmpty()) c.standard = CritereStandard.toInt();
  c.couleur = Couleur[0]->isChecked();
  c.noirBlanc = Couleur[1]->isChecked();
  // 0 for 16/9 compatible 4/3, 1 for 4/3.
  c.formatVideo = FVideo[0]->isChecked() ? 0 : 1;
  c.texte = Saisie->text();
  c.partout = OptRec[1]->isChecked();
  return c;
}

// ---------------------------------------------------------------------------------------------
// Search

void Recherche::Menu_Click(int index) {
  // Runs only when the button is pressed; eventFilter presses it before calling. It is released
  // after the search.
  if (index != 2 || !Menu[2]->estEnfonce()) return;
  LancerRecherche();
  Menu[2]->relacher();
}

void Recherche::LancerRecherche() {
  // The wait cursor is restored on both exits: the error path and the normal end.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TreeView->setFocus();
  modele->vider();
  const auto jauge = [this](int pourcent) {
    Pb->setValue(pourcent);
    // repaint draws the bar at once, so it moves during the search rather than only afterwards.
    Pb->repaint();
  };
  try {
    // A ticked loan box wins. Otherwise, a list caption that genreDe knows gives a search by that
    // kind, and any other caption gives the film-criteria search.
    if (Sell[7]->isChecked()) {
      modele->remplir(MoteurRecherche::RecherchePret(Combox[3]->currentText(), Combox[3]->currentText()));
    } else if (const Criteres::GenreRecherche* g = Criteres::genreDe(ListeTri->currentText())) {
      Pb->show();
      modele->remplir(MoteurRecherche::RechercheComplexe(*g, Saisie->text(), OptRec[1]->isChecked(), jauge));
    } else {
      Pb->show();
      modele->remplir(MoteurRecherche::RechercherFilms(criteresFilm(), jauge));
    }
  } catch (const ErreurCatalogue& e) {
    modele->vider();
    Pb->hide();
    QApplication::restoreOverrideCursor();
    Dialogues::erreur(QStringLiteral("La recherche n'a pas pu aboutir : ") + e.message());
    return;
  }
  Pb->hide();
  const QModelIndex racine = modele->racine();
  TreeView->expand(racine);
  // The keyboard on the first result, selected and in view: Enter shows it at once.
  if (modele->rowCount(racine) > 0) {
    // Puts the current item on the first result, so Enter shows it at once.
    TreeView->setCurrentIndex(modele->noeud(0));
    TreeView->scrollTo(modele->noeud(0));
  }
  QApplication::restoreOverrideCursor();
}

void Recherche::TreeView_DblClick() {
  const QModelIndex i = TreeView->currentIndex();
  // The root row is not a record, so it does nothing.
  if (!i.isValid() || ModeleResultats::niveau(i) == 0) return;
  // The record's own kind: a film (under the root or under a record) shows in the film list.
  const int cible = ModeleResultats::niveau(i) == 1 ? i.data(ModeleResultats::TrisRole).toInt() : 0;
  const qint32 numero = i.data(ModeleResultats::NumeroRole).toInt();
  if (Principale* f = Principale::instance()) {
    // The main window reloads its list only when the kind differs from the saved Tris setting.
    // Tris is then written, so the next comparison sees it.
    if (cible != Reglages::entier(Reglage::Tris, 0)) f->ChargerTypeListe(cible);
    f->montrerNumero(numero);
  }
  Reglages::ecrire(Reglage::Tris, cible);
  fermer();
}

bool Recherche::eventFilter(QObject* objet, QEvent* e) {
  // Return or Enter in the text field presses the search button and starts the search; returning
  // true keeps the key from going further.
  if (objet == Saisie && e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      Menu[2]->setChecked(true);
      Menu_Click(2);
      return true;
    }
  }
  if (objet == TreeView && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    const QModelIndex i = TreeView->currentIndex();
    // A record (not the root) is shown; on the root the keys keep their own use.
    if ((toucheEntree(k) || (k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier)) && i.isValid() &&
        ModeleResultats::niveau(i) > 0) {
      // Auto-repeated keys are swallowed but ignored, so holding Enter shows the record only once.
      if (!k->isAutoRepeat()) TreeView_DblClick();
      return true;
    }
  }
  // Every other event goes on to the base window's filter.
  return FenetreSecondaire::eventFilter(objet, e);
}

}  // namespace kinorell
