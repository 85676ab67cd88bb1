/*
 * Lists the pictures that FondsEcran finds in the texture folder, each item carrying its file in a
 * data role. A click shows that picture in the preview panel and, while the preview box is
 * checked, also paints it on the window's own background. Adding a texture stores the user's JPEG
 * through FondsEcran::ajouter and selects its item. Applying writes the path to the settings,
 * loads it into the main window, clears the window's own preview background, repaints the list and
 * then calls rafraichirFonds.
 */
#include "shell/ui/Textures.h"

#include "shell/Dialogues.h"
#include "shell/FondsEcran.h"
#include "shell/Reglages.h"
#include "shell/Restauration.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/AppliquerPolices.h"
#include "shell/ui/Principale.h"
#include "shell/Theme.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

namespace kinorell {

namespace {
constexpr int kRoleFichier = Qt::UserRole;      // the file inside the texture folder
constexpr int kRoleCleAjout = Qt::UserRole + 1;  // the key of an item added since the window opened
}  // namespace

Textures::Textures() : FenetreSecondaire(CodeFenetre::Textures, Taille::Petite, 8805, 5820) {
  definirSousTitre(QStringLiteral("Les Textures"), 5190, 80, 1425);
  placer(Mini, 7560, 30, 375, 350);
  placer(Quit, 7965, 30, 375, 350);
  placer(Fond, 120, 480, 8535, 4815);

  placer(bandeau(Fond), 360, 450, 3180, 285);
  Label1 = titreBandeau(Fond, QStringLiteral("Liste des fonds d'écran"));
  placer(Label1, 480, 480, 3015, 255);

  ListeFond = new QTreeWidget(Fond);
  placer(ListeFond, 360, 720, 3180, 3615);
  ListeFond->setColumnCount(1);
  ListeFond->setHeaderLabels({QStringLiteral("Titre")});
  ListeFond->header()->setStretchLastSection(true);
  ListeFond->setRootIsDecorated(false);
  connect(ListeFond, &QTreeWidget::itemClicked, this, [this] { ListeFond_Click(); });

  auto* cadre = new QLabel(Fond);
  cadre->setStyleSheet(Theme::feuille(QStringLiteral("background: @creme; border: 1px solid @or; border-radius: 3px;")));
  placer(cadre, 4080, 480, 3735, 2175);
  Visu = new PanneauFond(Fond);
  placer(Visu, 4200, 600, 3495, 1935);
  Visu->hide();

  Apercu = caseACocher(Fond, QStringLiteral("Aperçu"));
  placer(Apercu, 4080, 2760, 1275, 300);
  connect(Apercu, &QCheckBox::clicked, this, &Textures::Apercu_Click);

  Valider = boutonTexte(Fond, QStringLiteral("Appliquer"));
  placer(Valider, 4080, 3720, 1815, 615);
  connect(Valider, &QAbstractButton::clicked, this, &Textures::Valider_Click);
  TextureSuppl = boutonTexte(Fond, QStringLiteral("Ajouter une texture"));
  placer(TextureSuppl, 6000, 3720, 1815, 615);
  connect(TextureSuppl, &QAbstractButton::clicked, this, &Textures::TextureSuppl_Click);

  // The setting is written as -1 when checked and 0 when not, and any nonzero value reads as
  // checked.
  Apercu->setChecked(Reglages::entier(Reglage::Apercu) != 0);
  for (const FondsEcran::Texture& t : FondsEcran::lister(FondsEcran::dossier())) {
    auto* item = new QTreeWidgetItem(ListeFond, {t.titre});
    item->setData(0, kRoleFichier, t.fichier);
  }
  // The ground first: the list's text takes a readable shade on it.
  peindreFondListe(ListeFond);
  AppliquerPoliceListe(ListeFond, surligne_);
}

void Textures::ListeFond_Click() {
  QTreeWidgetItem* item = ListeFond->currentItem();
  if (!item) return;
  // surligne_ counts from 1, so before the first click this asks for row -1, and topLevelItem
  // gives no item for it.
  surligner(ListeFond->topLevelItem(surligne_ - 1), false);
  surligner(item, true);
  // The stored value is the row plus 1, so that 0 keeps meaning nothing highlighted; the third row
  // gives 3.
  surligne_ = ListeFond->indexOfTopLevelItem(item) + 1;

  fichierVisu_ = item->data(0, kRoleFichier).toString();
  const QPixmap image(FondsEcran::dossier() + QLatin1Char('/') + fichierVisu_);
  // A picture that fails to load leaves the panel as it was, although fichierVisu_ already names
  // the new file.
  if (!image.isNull()) {
    Visu->definirImage(image);
    Visu->show();
  }
  // This runs the preview box's step again, so that a checked box follows the new selection.
  Apercu_Click(Apercu->isChecked());
}

void Textures::Apercu_Click(bool coche) {
  // With no selection, nothing changes and the setting is not written.
  if (!ListeFond->currentItem()) return;
  if (coche) {
    // A panel without its own picture clears the window's background instead of copying it.
    Fond->definirImage(Visu->aImagePropre() ? Visu->image() : QPixmap());
    fichierFond_ = fichierVisu_;
  } else {
    // Unchecking when nothing is previewed returns before the setting is written.
    if (fichierFond_.isEmpty()) return;
    Fond->definirImage(QPixmap());
    fichierFond_.clear();
  }
  Reglages::ecrire(Reglage::Apercu, coche ? -1 : 0);
}

void Textures::TextureSuppl_Click() {
  const QString source = Dialogues::courant().ouvrirFichier(
      QStringLiteral("Sélectionner une nouvelle texture"),
      QStringLiteral("Tous les fichiers JPG, JPEG(*.jpg;*.jpeg)|*.jpg;*.jpeg"), QString());
  if (source.isEmpty()) return;
  QString fichier;
  // The returned text is empty on success, and the name under which the picture was stored is put
  // in `fichier`.
  const QString erreur = FondsEcran::ajouter(source, &fichier);
  if (!erreur.isEmpty()) {
    Dialogues::erreur(erreur);
    return;
  }
  // The item's title is the name up to its first dot, so "mer.bleue.jpg" gives "mer". Because the
  // key is in capitals, "Mer.jpg" and "MER.jpeg" share one item.
  const QString entree = fichier.section(QLatin1Char('.'), 0, 0);
  const QString cle = entree.toUpper();
  QTreeWidgetItem* item = nullptr;
  // Only items added since the window opened carry this key, so adding a picture again updates its
  // item, while items listed at opening are never reused.
  for (int i = 0; i < ListeFond->topLevelItemCount() && !item; ++i)
    if (ListeFond->topLevelItem(i)->data(0, kRoleCleAjout).toString() == cle) item = ListeFond->topLevelItem(i);
  if (!item) {
    item = new QTreeWidgetItem(ListeFond, {entree});
    item->setData(0, kRoleCleAjout, cle);
  }
  item->setData(0, kRoleFichier, fichier);
  ListeFond->setCurrentItem(item);
  // This highlights and previews the new item exactly as a click would.
  ListeFond_Click();
}

void Textures::Valider_Click() {
  // If nothing has been previewed since the window opened, there is nothing to apply.
  if (fichierVisu_.trimmed().isEmpty()) return;
  const QString dossier = FondsEcran::dossier() + QLatin1Char('/');
  Reglages::ecrire(Reglage::FondScreen, dossier + fichierVisu_);
  Reglages::ecrire(Reglage::RepFondScreen, dossier);
  if (Principale* p = Principale::instance()) p->ChargerFond(dossier + fichierVisu_);
  // Every window now paints the main window's background.
  Fond->definirImage(QPixmap());
  // Cleared so that a later uncheck of the preview box does not clear the background a second
  // time.
  fichierFond_.clear();
  // Repainted after the new ground, as in the constructor, so that the list's text shade is worked
  // out again.
  peindreFondListe(ListeFond);
  AppliquerPoliceListe(ListeFond, surligne_);
  rafraichirFonds();
}

}  // namespace kinorell
