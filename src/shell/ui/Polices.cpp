/*
 * Builds the font dialog on the secondary-window frame. The font list, the size list, the bold and
 * italic boxes and the colour button all edit echantillon_, a copy of the stored StyleListe, and
 * each change repaints the sample label through montrerEchantillon. surlignePolice_ and
 * surligneTaille_ hold the 1-based row drawn highlighted in each list, so that a click can
 * unhighlight the previous one. Nothing is stored until Valider_Click writes the sample, updates
 * the selection colour and asks the main window to apply its fonts again.
 */
#include "shell/ui/Polices.h"

#include "shell/Dialogues.h"
#include "shell/General.h"
#include "shell/Lisibilite.h"
#include "shell/Restauration.h"
#include "shell/Unites.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/AppliquerPolices.h"
#include "shell/ui/Principale.h"
#include "shell/Theme.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <cmath>

namespace kinorell {

namespace {
const char* const kTailles[] = {"08", "09", "10", "11", "12", "14", "16", "18", "20"};

// A flat, single-column list whose only header section fills its width.
QTreeWidget* liste(QWidget* parent, const QString& entete) {
  auto* l = new QTreeWidget(parent);
  l->setColumnCount(1);
  l->setHeaderLabels({entete});
  l->setRootIsDecorated(false);
  l->header()->setStretchLastSection(true);
  return l;
}

}  // namespace

Polices::Polices() : FenetreSecondaire(CodeFenetre::Polices, Taille::Petite, 8805, 5820) {
  definirSousTitre(QStringLiteral("Polices de caractères"), 4625, 80, 2355);
  placer(Mini, 7560, 30, 375, 350);
  placer(Quit, 7965, 30, 375, 350);
  placer(Fond, 120, 405, 8535, 4935);

  placer(bandeau(Fond), 240, 240, 3780, 300);
  placer(titreBandeau(Fond, QStringLiteral("Liste des polices")), 360, 255, 3615, 255);
  Police = liste(Fond, QStringLiteral("police"));
  placer(Police, 240, 525, 3780, 3675);
  placer(bandeau(Fond), 240, 4200, 3780, 300);
  placer(bandeau(Fond), 4320, 240, 1140, 300);
  placer(titreBandeau(Fond, QStringLiteral("Taille")), 4440, 255, 975, 255);
  Taille = liste(Fond, QStringLiteral("Taille"));
  // The sizes fit the narrow list: no horizontal scroll bar over its last items.
  Taille->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Taille->header()->setMinimumSectionSize(0);
  placer(Taille, 4320, 525, 1140, 3675);
  placer(bandeau(Fond), 4320, 4200, 1140, 300);

  SSFrame1 = new QGroupBox(QStringLiteral("Aperçu"), Fond);
  SSFrame1->setStyleSheet(Theme::feuille(QStringLiteral(
      "QGroupBox { background: @creme; border: 1px solid @or; border-radius: 4px; margin-top: 8px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; color: @bordeaux; background: @creme;"
      " font-weight: bold; }")));
  placer(SSFrame1, 5760, 240, 2535, 2175);
  TExemple = new QLabel(QStringLiteral("Exemple"), SSFrame1);
  TExemple->setAlignment(Qt::AlignCenter);
  TExemple->setAutoFillBackground(true);
  placer(TExemple, 60, 240, 2415, 1860);

  Options = {caseACocher(Fond, QStringLiteral("Gras")), caseACocher(Fond, QStringLiteral("Italic"))};
  placer(Options[0], 5760, 2520, 975, 375);
  // Wide enough for its caption on its plate; its right edge stays where it was designed.
  placer(Options[1], 7200, 2520, 1095, 375);
  for (int i : {0, 1}) {
    connect(Options[i], &QCheckBox::clicked, this, [this, i] { Options_Click(i); });
  }
  Couleur = boutonTexte(Fond, QStringLiteral("Couleur"), 9);
  placer(Couleur, 6120, 3000, 1965, 705);
  connect(Couleur, &QAbstractButton::clicked, this, &Polices::Couleur_Click);
  Valider = boutonTexte(Fond, QStringLiteral("Appliquer"), 9);
  placer(Valider, 6120, 3900, 1965, 705);
  connect(Valider, &QAbstractButton::clicked, this, &Polices::Valider_Click);

  const StyleListe stocke = StyleListe::lire();
  // Sizes: the stored size's whole part names the highlighted item.
  for (const char* t : kTailles) new QTreeWidgetItem(Taille, {QString::fromLatin1(t)});
  // Called with 0, so every size is drawn plain and CouleurSelection is set before the loop below
  // highlights the stored size.
  AppliquerPoliceListe(Taille, 0);
  for (int i = 0; i < Taille->topLevelItemCount(); ++i)
    if (Taille->topLevelItem(i)->text(0).toInt() == int(std::floor(stocke.taille))) {
      surligner(Taille->topLevelItem(i), true);
      surligneTaille_ = i + 1;
    }
  // The font list is still empty here, so this only sets its font and text colour; ChargerPolices
  // then adds and highlights the families.
  AppliquerPoliceListe(Police, 0);
  ChargerPolices();

  echantillon_.couleur = stocke.couleur;
  echantillon_.gras = stocke.gras;
  echantillon_.italique = stocke.italique;
  Options[0]->setChecked(stocke.gras);
  Options[1]->setChecked(stocke.italique);
  echantillon_.taille = stocke.taille;
  echantillon_.nom = stocke.nom;
  montrerEchantillon();

  connect(Police, &QTreeWidget::itemClicked, this, [this] { Police_Click(); });
  connect(Taille, &QTreeWidget::itemClicked, this, [this] { Taille_Click(); });
}

void Polices::ChargerPolices() {
  Police->clear();
  // clear() deletes the items, so the highlighted row is reset before the matching family is
  // searched.
  surlignePolice_ = 0;
  // The main window's lists use the stored font.
  const QString actuelle = StyleListe::lire().nom.toUpper();
  const QStringList familles = QFontDatabase::families();
  for (const QString& f : familles) {
    auto* item = new QTreeWidgetItem(Police, {f});
    // The match ignores case, so a stored name differing only in case from the system's family
    // still highlights that family and takes its spelling.
    if (f.toUpper() == actuelle) {
      surligner(item, true);
      Police->setCurrentItem(item);
      echantillon_.nom = f;
      surlignePolice_ = Police->indexOfTopLevelItem(item) + 1;
    }
  }
}

void Polices::montrerEchantillon() {
  TExemple->setFont(echantillon_.police());
  // On the ground the main window's lists give the colour (their veil: cream under dark text, dark
  // brown under light text), in the colour itself, or in its readable shade where it would not
  // read there.
  const QColor choisie = couleurVb(echantillon_.couleur);
  const QColor fond = Lisibilite::voilePour(choisie);
  QPalette p = TExemple->palette();
  p.setColor(QPalette::Window, fond);
  p.setColor(QPalette::WindowText, Lisibilite::lisibleSur(choisie, fond));
  TExemple->setPalette(p);
}

void Polices::Police_Click() {
  QTreeWidgetItem* item = Police->currentItem();
  if (!item) return;
  const int index = Police->indexOfTopLevelItem(item) + 1;
  // Clicking the highlighted row again changes nothing.
  if (index == surlignePolice_) return;
  surligner(item, true);
  echantillon_.nom = item->text(0);
  // The new row is highlighted first. When no row was highlighted, surlignePolice_ is 0,
  // topLevelItem(-1) gives no item, and surligner returns without doing anything.
  surligner(Police->topLevelItem(surlignePolice_ - 1), false);
  surlignePolice_ = index;
  montrerEchantillon();
}

void Polices::Taille_Click() {
  QTreeWidgetItem* item = Taille->currentItem();
  if (!item) return;
  const int index = Taille->indexOfTopLevelItem(item) + 1;
  if (index == surligneTaille_) return;
  surligner(item, true);
  surligner(Taille->topLevelItem(surligneTaille_ - 1), false);
  surligneTaille_ = index;
  // The size comes from the row's text: "08" gives 8.0.
  echantillon_.taille = item->text(0).toDouble();
  montrerEchantillon();
}

void Polices::Options_Click(int index) {
  if (index == 0)
    echantillon_.gras = Options[0]->isChecked();
  else
    echantillon_.italique = Options[1]->isChecked();
  montrerEchantillon();
}

void Polices::Couleur_Click() {
  const auto c = Dialogues::courant().choisirCouleur(couleurVb(echantillon_.couleur), QStringLiteral("Sélection des couleurs"));
  // A cancelled colour dialog leaves the sample as it was.
  if (c) {
    echantillon_.couleur = nombreVb(*c);
    montrerEchantillon();
  }
}

void Polices::Valider_Click() {
  echantillon_.ecrire();
  // The selection colour follows the applied colour before the main window applies the stored
  // style to its controls.
  General::CouleurSelection = couleurSelectionPour(echantillon_.couleur);
  if (Principale* p = Principale::instance()) p->AppliquerPolicesPrincipal();
}

}  // namespace kinorell
