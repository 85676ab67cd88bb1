#include "tools/ui/Pret.h"

#include "catalogue/ErreurCatalogue.h"
#include "shell/Dialogues.h"
#include "shell/General.h"
#include "shell/Restauration.h"
#include "shell/ui/AppliquerPolices.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/Principale.h"
#include "tools/Prets.h"

#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace kinorell {

namespace {
constexpr int kRoleCle = Qt::UserRole;  // the item's key, "N " followed by the number

QTreeWidget* liste(QWidget* parent) {
  auto* l = new QTreeWidget(parent);
  l->setColumnCount(1);
  l->setHeaderLabels({QStringLiteral("Pret")});
  l->header()->setStretchLastSection(true);
  l->setRootIsDecorated(false);
  // Room above the capitals' accents ("É") under the header.
  l->setStyleSheet(QStringLiteral("QTreeWidget::item { padding-top: 2px; padding-bottom: 1px; }"));
  return l;
}
}  // namespace

Pret::Pret() : FenetreSecondaire(CodeFenetre::Pret, Taille::Petite, 8805, 5820) {
  definirSousTitre(QStringLiteral("Gestion des prêts"), 5190, 80, 2200);
  placer(Fond, 120, 480, 8535, 4815);

  for (int i : {0, 1}) {
    const int left = i == 0 ? 360 : 4440;
    TGauche[size_t(i)] = bandeau(Fond);
    placer(TGauche[size_t(i)], left, 240, 3735, 285);
    placer(titreBandeau(Fond, i == 0 ? QStringLiteral("Liste des personnes") : QStringLiteral("Liste des prêts")),
           left + 120, 255, 3500, 255);
    TBas[size_t(i)] = bandeau(Fond);
    placer(TBas[size_t(i)], left, 3765, 3735, 105);
  }
  LPers = liste(Fond);
  placer(LPers, 360, 525, 3735, 3240);
  LPret = liste(Fond);
  placer(LPret, 4440, 525, 3735, 3240);
  for (QTreeWidget* l : {LPers, LPret}) {
    peindreFondListe(l);
    const auto choix = l == LPers ? &Pret::LPers_Click : &Pret::LPret_Click;
    // Chosen by a click or by the keys: what the list shows chosen is what the window acts on.
    connect(l, &QTreeWidget::itemClicked, this, choix);
    connect(l, &QTreeWidget::currentItemChanged, this, [this, choix](QTreeWidgetItem* courant) {
      if (courant && courant->isSelected()) (this->*choix)();
    });
  }

  Del = boutonTexte(Fond, QStringLiteral("Retirer"));
  Del->setToolTip(QStringLiteral("Retirer la personne ou le prêt choisi"));
  placer(Del, 3300, 4035, 1935, 540);
  connect(Del, &QAbstractButton::clicked, this, &Pret::Del_Click);

  Form_Load();
}

void Pret::Form_Load() {
  surlignePers_ = 0;
  ParametreCouleur();
  LPers->clear();
  LPret->clear();
  // Nothing chosen yet: the removal button waits for a click in a list.
  Del->setEnabled(false);
  try {
    for (const Prets::Element& e : Prets::emprunteurs()) ajouterElement(LPers, e.numero, e.texte.toUpper());
  } catch (const ErreurCatalogue& e) {
    Dialogues::erreur(QStringLiteral("La liste des personnes n'a pas pu être lue : %1").arg(e.message()));
  }
  AppliquerPoliceListe(LPers, surlignePers_);
}

void Pret::ParametreCouleur() {
  AppliquerPoliceListe(LPers, surlignePers_);
  AppliquerPoliceListe(LPret, surlignePret_);
}

QTreeWidgetItem* Pret::ajouterElement(QTreeWidget* l, qint32 numero, const QString& texte) {
  auto* item = new QTreeWidgetItem(l, {texte});
  item->setData(0, kRoleCle, General::CleElement(numero));
  return item;
}

// The item of `numero` leaves the list, and nothing stays chosen: the list would choose a
// neighbour in its place and the window would then show that neighbour's films (or act on that
// neighbour's loan) while nobody was chosen by the user.
void Pret::retirerElement(QTreeWidget* l, qint32 numero) {
  const QSignalBlocker sansReaction(l);
  const QString cle = General::CleElement(numero);
  for (int i = 0; i < l->topLevelItemCount(); ++i)
    if (l->topLevelItem(i)->data(0, kRoleCle).toString() == cle) {
      delete l->takeTopLevelItem(i);
      break;
    }
  l->clearSelection();
  l->setCurrentItem(nullptr);
}

void Pret::LPers_Click() {
  QTreeWidgetItem* item = LPers->currentItem();
  if (!item) return;
  const qint32 pret = General::NumeroCle(item->data(0, kRoleCle).toString());
  LPret->clear();
  surlignePret_ = 0;
  Del->setEnabled(false);
  modeDel_.clear();
  try {
    for (const Prets::Element& e : Prets::filmsPretes(pret)) ajouterElement(LPret, e.numero, e.texte.toUpper());
    // A borrower can go only when no film of the catalogue names them, listed or not.
    if (LPret->topLevelItemCount() == 0 && Prets::nombreFilmsPretes(pret) == 0) {
      modeDel_ = QStringLiteral("Pers");
      cleDel_ = pret;
      Del->setEnabled(true);
    }
  } catch (const ErreurCatalogue& e) {
    Dialogues::erreur(QStringLiteral("Les prêts de cette personne n'ont pas pu être lus : %1").arg(e.message()));
  }
  AppliquerPoliceListe(LPret, 0);

  const int index = LPers->indexOfTopLevelItem(item) + 1;
  if (index != surlignePers_) {
    surligner(LPers->topLevelItem(surlignePers_ - 1), false);
    surligner(item, true);
    surlignePers_ = index;
  }
}

void Pret::LPret_Click() {
  QTreeWidgetItem* item = LPret->currentItem();
  if (!item) return;
  modeDel_ = QStringLiteral("Pret");
  cleDel_ = General::NumeroCle(item->data(0, kRoleCle).toString());
  Del->setEnabled(true);
  surligner(item, true);
  const int index = LPret->indexOfTopLevelItem(item) + 1;
  if (index != surlignePret_) {
    surligner(LPret->topLevelItem(surlignePret_ - 1), false);
    surlignePret_ = index;
  }
}

void Pret::Del_Click() {
  if (modeDel_.isEmpty()) return;
  const bool personne = modeDel_ == QLatin1String("Pers");
  if (!Dialogues::question(personne ? QStringLiteral("Etes vous sûr de vouloir retirer cette personne de la liste ?")
                                    : QStringLiteral("Etes vous sûr de vouloir retirer ce prêt ?")))
    return;
  try {
    if (personne) {
      if (Prets::retirerEmprunteur(cleDel_) == Prets::Retrait::EncoreDesFilms) {
        Dialogues::information(
            QStringLiteral("Cette personne a encore des films en prêt : elle ne peut pas être retirée de la liste."));
      } else {
        retirerElement(LPers, cleDel_);
        surlignePers_ = 0;
        AppliquerPoliceListe(LPers, 0);
      }
    } else {
      Prets::terminerPret(cleDel_);
      retirerElement(LPret, cleDel_);
      surlignePret_ = 0;
      AppliquerPoliceListe(LPret, 0);
    }
  } catch (const ErreurCatalogue& e) {
    Dialogues::erreur(e.message());
    return;
  }
  modeDel_.clear();
  Del->setEnabled(false);
  // The film on view may be the one whose loan ended: the main window shows it as stored.
  if (Principale* p = Principale::instance()) p->Raffraichir();
}

}  // namespace kinorell
