/*
 * Builds and drives the TMDb window. The constructor lays out the search line, the results tree,
 * the saved-sheet list, the detail fields and a progress panel, and ties source_ to this window:
 * its progress callback feeds the panel and its cancellation is annulation_. Searches and sheet
 * loads run under an hourglass with Fond and Mini disabled. annulation_ is reset before each of
 * them and set by "Annuler" or by Quit_Click. Every sheet shown passes through afficherFiche,
 * which clears first, then fills the fields, the two name lists and the cover, and marks the sheet
 * shown. majExport enables the export only after that, and only while the title holds text, and
 * the export reads the fields back through fiche().
 */
#include "web/ui/Tmdb.h"

#include "catalogue/Schema.h"
#include "shell/BorneSaisie.h"
#include "shell/Dialogues.h"
#include "shell/General.h"
#include "shell/Lisibilite.h"
#include "shell/Reglages.h"
#include "shell/Restauration.h"
#include "shell/StyleListe.h"
#include "shell/Unites.h"
#include "shell/ui/AppliquerPolices.h"
#include "shell/ui/Attente.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/Principale.h"
#include "web/Telechargeur.h"
#include "shell/Theme.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTreeWidget>
#include <QFontMetrics>
#include <algorithm>

namespace kinorell {

namespace {

// Data role holding a result's poster value in column 0. It is written in BtnRec_Click and read
// back in Liste1_Click, and it stays apart from Qt::UserRole.
enum { kRoleAffiche = Qt::UserRole + 1 };

}  // namespace

Tmdb::Tmdb() : FenetreSecondaire(CodeFenetre::Tmdb, Taille::Grande, 12000, 9000) {
  definirSousTitre(QStringLiteral("Tmdb"), 3000, 80, 2000);
  placer(Mini, 10680, 10, 375, 405);
  placer(Quit, 11085, 10, 375, 405);
  placer(Fond, 120, 405, 11760, 8470);

  // The search.
  TRecherche = new QLineEdit(Fond);
  TRecherche->setPlaceholderText(QStringLiteral("Titre à chercher"));
  placer(TRecherche, 120, 210, 2535, 330);
  // Each edit refreshes Lien and saves the search text. Enter runs the search and then gives the
  // focus back to the box, because the search disables Fond, which holds it.
  connect(TRecherche, &QLineEdit::textEdited, this, [this] { TRecherche_KeyUp(); });
  connect(TRecherche, &QLineEdit::returnPressed, this, [this] {
    BtnRec_Click();
    TRecherche->setFocus();
  });
  BtnRec = boutonTexte(Fond, QStringLiteral("Rechercher"));
  placer(BtnRec, 2760, 60, 1740, 600);
  connect(BtnRec, &QAbstractButton::clicked, this, [this] { BtnRec_Click(); });
  Lien = new QLineEdit(Fond);
  // Kept hidden: only its text matters, and majLien keeps it up to date.
  Lien->hide();

  // The results.
  placer(bandeau(Fond), 120, 720, 4380, 285);
  Titre1 = titreBandeau(Fond, QStringLiteral(" Liste des fiches récupérées"));
  placer(Titre1, 240, 735, 4200, 255);
  Liste1 = new QTreeWidget(Fond);
  Liste1->setColumnCount(3);
  Liste1->setHeaderLabels({QStringLiteral("Identifiant"), QStringLiteral("Titre"), QStringLiteral("Photo")});
  Liste1->setRootIsDecorated(false);
  Liste1->setUniformRowHeights(true);
  Liste1->setSelectionMode(QAbstractItemView::SingleSelection);
  Liste1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The first column shows its whole (bold) header.
  QFont gras = Liste1->header()->font();
  gras.setBold(true);
  // The width is the larger of 1050 twips and the bold header's pixel width plus 16 pixels of
  // margin.
  Liste1->header()->resizeSection(0, std::max(twips(1050), QFontMetrics(gras).horizontalAdvance(QStringLiteral("Identifiant")) + 16));
  Liste1->header()->resizeSection(1, twips(2300));
  styliserEnTete(Liste1);
  placer(Liste1, 120, 1005, 4380, 4815);
  connect(Liste1, &QTreeWidget::itemClicked, this, [this] { Liste1_Click(); });

  // The no-key notice is laid over the results tree; majAvisCle decides when it shows.
  AvisCle = new QLabel(Fond);
  AvisCle->setWordWrap(true);
  AvisCle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  AvisCle->setTextInteractionFlags(Qt::TextSelectableByMouse);
  AvisCle->setStyleSheet(Theme::feuille(QStringLiteral("background: @creme; color: @bordeaux; border: 2px solid @bordeauxClair;"
                                        " border-radius: 5px; padding: 8px;")));
  placer(AvisCle, 300, 1500, 4020, 3600);
  AvisCle->hide();

  placer(bandeau(Fond), 120, 6000, 4380, 285);
  Titre2 = titreBandeau(Fond, QStringLiteral(" Liste des titres de film"));
  placer(Titre2, 240, 6015, 4200, 255);
  Lstfichiers = new QListWidget(Fond);
  placer(Lstfichiers, 120, 6285, 4380, 1335);
  connect(Lstfichiers, &QListWidget::itemClicked, this, [this] { Lstfichiers_Click(); });

  Export = boutonTexte(Fond, QStringLiteral("Ajouter au catalogue"));
  placer(Export, 1320, 7680, 2025, 600);
  connect(Export, &QAbstractButton::clicked, this, [this] { Export_Click(); });
  Export->setEnabled(false);

  // The sheet.
  Detail = new QWidget(Fond);
  Detail->setObjectName(QStringLiteral("Detail"));
  Detail->setStyleSheet(Theme::feuille(QStringLiteral("#Detail { background: rgba(243, 234, 214, 225); border: 1px solid @or;"
                                       " border-radius: 4px; }")));
  placer(Detail, 5040, 60, 6495, 8300);
  auto* titreDetail = new QLabel(QStringLiteral("Détail du film"), Detail);
  titreDetail->setStyleSheet(Theme::feuille(QStringLiteral("color: @bordeauxClair; font-weight: bold;")));
  placer(titreDetail, 120, 45, 3000, 255);

  // Eleven fields: only index 7 (the story) is multi-line. texteDatas, viderFiche and
  // afficherFiche tell the two kinds apart with qobject_cast.
  for (int i = 0; i < 11; ++i) {
    if (i == 7) {
      auto* t = new QPlainTextEdit(Detail);
      t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      Datas[size_t(i)] = t;
    } else {
      Datas[size_t(i)] = new QLineEdit(Detail);
    }
  }
  // These fields are hidden, but fiche() still collects their text; for index 10, fiche() takes
  // datas10_ instead.
  for (int i : {1, 6, 10}) Datas[size_t(i)]->hide();
  // The titles take what their columns hold, their blanks around not counted.
  static_cast<QLineEdit*>(Datas[0])->setValidator(
      new BorneSaisie(Schema::limite(QStringLiteral("LFilms"), QStringLiteral("TFilm")), Datas[0]));
  // The original title is bounded by the TOriginal column of Film, as the title is bounded by
  // TFilm of LFilms.
  static_cast<QLineEdit*>(Datas[9])->setValidator(
      new BorneSaisie(Schema::limite(QStringLiteral("Film"), QStringLiteral("TOriginal")), Datas[9]));
  // Only entries 1 and 2 exist; Liste[0] stays null, and every loop here touches only 1 and 2.
  for (int i : {1, 2}) Liste[size_t(i)] = new QListWidget(Detail);

  // The first argument is the slot in L, not a Datas index: L[3] "Année" labels Datas[2], and L[2]
  // "Pays" labels Datas[3].
  legende(0, QStringLiteral("Titre :"), 120, 345, 640);
  placer(Datas[0], 780, 300, 5595, 330);
  placer(Datas[9], 780, 660, 5595, 330);
  Datas[9]->setToolTip(QStringLiteral("Titre original"));
  legende(2, QStringLiteral("Pays"), 120, 1050, 3300);
  placer(Datas[3], 120, 1290, 3300, 330);
  legende(3, QStringLiteral("Année"), 3480, 1050, 1500);
  placer(Datas[2], 3480, 1290, 1500, 330);
  legende(5, QStringLiteral("Durée"), 5040, 1050, 1335);
  placer(Datas[5], 5040, 1290, 1335, 330);
  legende(7, QStringLiteral("Réalisateurs"), 120, 1740, 2400);
  placer(Liste[2], 120, 1980, 2400, 900);
  legende(8, QStringLiteral("Acteurs"), 120, 2940, 2400);
  placer(Liste[1], 120, 3180, 2400, 1800);
  legende(9, QStringLiteral("Genre"), 2640, 1740, 3735);
  placer(Datas[4], 2640, 1980, 3735, 330);
  legende(10, QStringLiteral("Editeur"), 2640, 2370, 3735);
  placer(Datas[8], 2640, 2610, 3735, 330);
  legende(11, QStringLiteral("Histoire"), 2640, 3000, 3735);
  placer(Datas[7], 2640, 3240, 3735, 4940);
  legende(1, QStringLiteral("Photo"), 120, 5040, 2400);
  Photo = new QLabel(Detail);
  Photo->setAlignment(Qt::AlignCenter);
  Photo->setStyleSheet(Theme::feuille(QStringLiteral("background: @encre; border: 1px solid @or;")));
  placer(Photo, 120, 5280, 2400, 2900);
  // Any change to the title re-evaluates whether the export is allowed.
  connect(static_cast<QLineEdit*>(Datas[0]), &QLineEdit::textChanged, this, [this] { majExport(); });

  // The progress panel.
  Chargement = new PanneauProgression(this, true, 4800, 1600);
  LChargement = Chargement->Texte;
  LChargement->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
  BP = Chargement->Jauge;
  Annuler = Chargement->Annuler;
  // The button only sets annulation_; source_ is given this same object just below, which is how a
  // press reaches the transfer.
  connect(Annuler, &QAbstractButton::clicked, this, [this] { annulation_.annuler(); });

  // source_ reports progress through this callback, which shows the panel and updates it.
  source_.progres = [this](int p, const QString& t) { progression(p, t); };
  source_.annulation = &annulation_;
  placerPhoto();
}

// Creates a small bold caption in Detail and records it in L[i], so i must lie within 0 to 11.
QLabel* Tmdb::legende(int i, const QString& texte, int left, int top, int largeur) {
  auto* l = new QLabel(texte, Detail);
  l->setStyleSheet(Theme::feuille(QStringLiteral("color: @bordeaux; font-weight: bold; font-size: 8pt;")));
  placer(l, left, top, largeur, 240);
  L[size_t(i)] = l;
  return l;
}

// charge_ makes every later call do nothing, so the search, the results and the sheet survive
// hiding. majLien runs after the saved text is restored, so the address matches it, and majAvisCle
// runs after the tree is emptied.
void Tmdb::Form_Load() {
  if (charge_) return;
  charge_ = true;
  ParametreCouleur();
  Liste1->clear();
  TRecherche->setText(Reglages::texte(Reglage::FormRecherche));
  majLien();
  ChargerFichiers();
  majAvisCle();
}

// Form_Load runs only once, so the key notice is checked again here each time the window comes
// back.
void Tmdb::reafficher() {
  majAvisCle();
  FenetreSecondaire::reafficher();
}

void Tmdb::ParametreCouleur() {
  for (int i : {1, 2}) AppliquerPoliceSansTaille(Liste[size_t(i)]);
  for (QWidget* d : Datas) AppliquerPoliceSansTaille(d);
  AppliquerPoliceSansTaille(TRecherche);
  AppliquerPoliceSansTaille(Liste1);
  const QColor choisie = StyleListe::lire().couleurTexte();
  // Example: with white saved, the fields get a grey 0x808080 background and white text; with red
  // saved, they get a white background and the shade lisibleSur gives for red on white.
  const bool blanc = choisie == QColor(Qt::white);
  // The fields keep the saved text colour on grey when that colour is white; on their white, any
  // other colour shows in its readable shade there.
  const QColor fond = blanc ? QColor(0x80, 0x80, 0x80) : QColor(Qt::white);
  const QColor texte = blanc ? choisie : Lisibilite::lisibleSur(choisie, fond);
  for (QWidget* d : Datas)
    d->setStyleSheet(Theme::feuille(QStringLiteral("background: %1; color: %2; border: 1px solid @sable; border-radius: 2px;")
                         .arg(fond.name(), texte.name())));
  // The original title on its grey band.
  const QColor bandeGrise(0xd8, 0xd2, 0xc6);
  // This runs after the loop, so it overrides the common style for the original title alone.
  Datas[9]->setStyleSheet(Theme::feuille(QStringLiteral("background: %1; color: %2; border: 1px solid @sable; border-radius: 2px;")
                              .arg(bandeGrise.name(), Lisibilite::lisibleSur(choisie, bandeGrise).name())));
  for (int i : {1, 2})
    Liste[size_t(i)]->setStyleSheet(Theme::feuille(QStringLiteral("QListWidget { background: %1; color: %2; border: 1px solid @sable; }")
                                        .arg(fond.name(), texte.name())));
  // The selected row's text uses the CouleurSelection setting; its background comes from the
  // @selection token.
  const QString selection = couleurVb(General::CouleurSelection).name();
  const QString surCreme = Lisibilite::lisibleSur(choisie, Theme::CremeClair).name();
  Liste1->setStyleSheet(Theme::feuille(QStringLiteral("QTreeWidget { background: @cremeClair; color: %1; border: 1px solid @or;"
                                       " selection-background-color: @selection; selection-color: %2; }")
                            .arg(surCreme, selection)));
  Lstfichiers->setStyleSheet(Theme::feuille(QStringLiteral("QListWidget { background: @cremeClair; color: %1; border: 1px solid @or;"
                                            " selection-background-color: @selection; selection-color: %2; }")
                                 .arg(surCreme, selection)));
  TRecherche->setStyleSheet(Theme::feuille(QStringLiteral("background: black; color: white; border: 1px solid @or;")));
}

// Rebuilt from scratch. Each item keeps its file path under Qt::UserRole, which Lstfichiers_Click
// reads back.
void Tmdb::ChargerFichiers() {
  Lstfichiers->clear();
  for (const FicheEnregistree& f : SourceTmdb::fichesEnregistrees()) {
    auto* item = new QListWidgetItem(f.libelle, Lstfichiers);
    item->setData(Qt::UserRole, f.chemin);
  }
}

void Tmdb::majAvisCle() {
  const bool sansCle = SourceTmdb::cle().isEmpty();
  AvisCle->setText(SourceTmdb::messageSansCle());
  // Shown only when no key is set and the tree has no rows; raise keeps it in front of the tree.
  AvisCle->setVisible(sansCle && Liste1->topLevelItemCount() == 0);
  AvisCle->raise();
}

void Tmdb::progression(int pourcent, const QString& texte) {
  // Only the first report shows the panel; later reports just move the gauge and the text.
  if (!Chargement->isVisible()) Chargement->montrer();
  BP->setValue(pourcent);
  Chargement->setText(texte);
}

void Tmdb::TRecherche_KeyUp() {
  majLien();
  // The search text is saved trimmed; majLien trims as well, so the blanks never reach the
  // address.
  Reglages::ecrire(Reglage::FormRecherche, TRecherche->text().trimmed());
}

void Tmdb::majLien() {
  // The address of the search for the trimmed title, passed through sansRequete before it is
  // stored in Lien.
  Lien->setText(sansRequete(SourceTmdb::adresseRecherche(TRecherche->text().trimmed()).toString()));
}

void Tmdb::BtnRec_Click() {
  QVector<LectureTmdb::Resultat> resultats;
  IssueTmdb issue;
  // Cleared first, so a cancel left over from the last transfer does not stop this one at once.
  annulation_.reinitialiser();
  {
    // The hourglass and the disabled Fond and Mini last only to the end of this block. The panel
    // is hidden inside it, so it is gone before any message box.
    Sablier sablier;
    Desactivation desactivation(Fond);
    Desactivation reduction(Mini);  // the transfer ends (or is cancelled) before the window goes
    majLien();
    issue = source_.Rechercher(TRecherche->text(), resultats);
    Chargement->hide();
  }
  majAvisCle();
  // On failure the previous list stays as it was. A cancel passes silently; any other failure
  // shows its message.
  if (!issue.ok) {
    if (!issue.annule)
      Dialogues::courant().message(issue.message, Dialogues::Icone::Exclamation, Dialogues::Boutons::Ok,
                                   General::TitreProgramme);
    return;
  }
  // A new search replaces the whole list; the last result is left selected, nothing is loaded.
  Liste1->clear();
  // dernier ends on the last row added, or stays null when nothing was found, in which case
  // nothing is selected.
  QTreeWidgetItem* dernier = nullptr;
  for (const LectureTmdb::Resultat& r : resultats) {
    dernier = new QTreeWidgetItem(Liste1, {r.id, r.titre, SourceTmdb::modeleImage(r.affiche)});
    dernier->setData(0, kRoleAffiche, r.affiche);
    dernier->setToolTip(1, r.titre);
  }
  // setCurrentItem does not emit itemClicked, so no sheet loads until the user clicks.
  if (dernier) Liste1->setCurrentItem(dernier);
  // Called again now that rows may exist, so the no-key notice hides over a filled list.
  majAvisCle();
}

void Tmdb::Liste1_Click() {
  QTreeWidgetItem* item = Liste1->currentItem();
  if (!item) return;
  // The result is rebuilt from its row: the identifier trimmed, the title, and the poster value
  // from kRoleAffiche.
  const LectureTmdb::Resultat r{item->text(0).trimmed(), item->text(1), item->data(0, kRoleAffiche).toString()};
  // The photo shown before, kept when the new film's cover cannot be fetched.
  const QPixmap photoAvant = couverture_;
  const QString tagAvant = photoTag_;
  viderFiche();
  LectureTmdb::Fiche f;
  QString couverture;
  IssueTmdb issue;
  annulation_.reinitialiser();
  {
    Sablier sablier;
    Desactivation desactivation(Fond);
    Desactivation reduction(Mini);  // the transfer ends (or is cancelled) before the window goes
    issue = source_.ChargerFiche(r, f, couverture);
    Chargement->hide();
  }
  // On failure the fields stay empty. On success without a cover, the photo and tag from before
  // come back.
  if (issue.ok) {
    afficherFiche(f, couverture);
    if (issue.sansCouverture) {
      couverture_ = photoAvant;
      photoTag_ = tagAvant;
      placerPhoto();
    }
  }
  // Re-listed so that a sheet file written during the load shows among the saved sheets.
  ChargerFichiers();
  // A message is shown whenever one is set and the load was not cancelled, even when issue.ok is
  // true.
  if (!issue.message.isEmpty() && !issue.annule)
    Dialogues::courant().message(issue.message, Dialogues::Icone::Exclamation, Dialogues::Boutons::Ok,
                                 General::TitreProgramme);
}

void Tmdb::Lstfichiers_Click() {
  QListWidgetItem* item = Lstfichiers->currentItem();
  if (!item) return;
  const QString chemin = item->data(Qt::UserRole).toString();
  // Reads the saved sheet and finds its cover. Example: when Datas[10] is blank and the cover is
  // "…/x.jpg", Datas[10] becomes "x.jpg".
  LectureTmdb::Fiche f = LectureTmdb::lireFichierFilm(chemin);
  const QString couverture = SourceTmdb::couvertureDe(f, chemin);
  // A sheet that does not name its cover (an earlier layout) exports the cover shown.
  if (f.Datas[10].trimmed().isEmpty() && !couverture.isEmpty()) f.Datas[10] = QFileInfo(couverture).fileName();
  afficherFiche(f, couverture);
}

// Index 7 is the QPlainTextEdit; every other index is a QLineEdit.
QString Tmdb::texteDatas(int i) const {
  QWidget* w = Datas[size_t(i)];
  if (auto* l = qobject_cast<QLineEdit*>(w)) return l->text();
  return static_cast<QPlainTextEdit*>(w)->toPlainText();
}

// Index 10 comes from datas10_, not from the hidden field. Directors come from Liste[2] and actors
// from Liste[1], in row order.
LectureTmdb::Fiche Tmdb::fiche() const {
  LectureTmdb::Fiche f;
  for (int i = 0; i < 11; ++i) f.Datas[size_t(i)] = texteDatas(i);
  f.Datas[10] = datas10_;
  for (int i = 0; i < Liste[2]->count(); ++i) f.realisateurs << Liste[2]->item(i)->text();
  for (int i = 0; i < Liste[1]->count(); ++i) f.acteurs << Liste[1]->item(i)->text();
  return f;
}

// ficheMontree_ goes false first, so the majExport call at the end disables the export.
void Tmdb::viderFiche() {
  ficheMontree_ = false;
  for (int i = 0; i < 11; ++i) {
    if (auto* l = qobject_cast<QLineEdit*>(Datas[size_t(i)]))
      l->clear();
    else
      static_cast<QPlainTextEdit*>(Datas[size_t(i)])->clear();
    Datas[size_t(i)]->setToolTip(QString());
  }
  // Every tooltip was just cleared; the original title's fixed one is put back.
  Datas[9]->setToolTip(QStringLiteral("Titre original"));
  datas10_.clear();
  for (int i : {1, 2}) Liste[size_t(i)]->clear();
  photoTag_.clear();
  couverture_ = QPixmap();
  placerPhoto();
  majExport();
}

// Cleared first, so nothing from the previous sheet survives a shorter one. Putting the cursor at
// 0 shows the start of long text. Datas[9] keeps its fixed tooltip. A cover path whose file is
// missing leaves the placeholder.
void Tmdb::afficherFiche(const LectureTmdb::Fiche& f, const QString& couverture) {
  viderFiche();
  for (int i = 0; i < 11; ++i) {
    if (auto* l = qobject_cast<QLineEdit*>(Datas[size_t(i)])) {
      l->setText(f.Datas[size_t(i)]);
      l->setCursorPosition(0);
      if (i != 9) l->setToolTip(f.Datas[size_t(i)]);
    } else {
      static_cast<QPlainTextEdit*>(Datas[size_t(i)])->setPlainText(f.Datas[size_t(i)]);
    }
  }
  datas10_ = f.Datas[10];
  Liste[2]->addItems(f.realisateurs);
  Liste[1]->addItems(f.acteurs);
  if (QFileInfo::exists(couverture)) {
    photoTag_ = couverture;
    couverture_ = QPixmap(couverture);
  }
  placerPhoto();
  ficheMontree_ = true;
  majExport();
}

// Example: a sheet shown whose title is "  " trims to empty, so the export stays disabled.
void Tmdb::majExport() { Export->setEnabled(ficheMontree_ && !texteDatas(0).trimmed().isEmpty()); }

void Tmdb::placerPhoto() {
  // With no cover the placeholder image is used. Either image is scaled to the label minus 4
  // pixels, keeping its proportions.
  const QPixmap image = couverture_.isNull() ? QPixmap(QStringLiteral(":/images/detail/pasphoto.svg")) : couverture_;
  Photo->setPixmap(image.scaled(Photo->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void Tmdb::Export_Click() {
  // Checked again here, so a call with no sheet shown or with an empty title writes nothing.
  majExport();
  if (!Export->isEnabled()) return;
  const LectureTmdb::Fiche f = fiche();
  ResultatExport r;
  {
    Sablier sablier;
    r = exporterFicheTmdb(f);
  }
  if (!r.ok) {
    Dialogues::courant().message(r.message, Dialogues::Icone::Exclamation, Dialogues::Boutons::Ok,
                                 General::TitreProgramme);
    return;
  }
  // On success the first band shows the exported title in capitals, and the main window reloads
  // its list with the saved sort.
  Titre1->setText(QLatin1Char(' ') + f.Datas[0].trimmed().toUpper());
  if (Principale* p = Principale::instance()) p->ChargerTypeListe(Reglages::entier(Reglage::Tris));
}

void Tmdb::Quit_Click() {
  // A transfer still running stops, writing nothing.
  annulation_.annuler();
  // The window stays loaded: its search, results and sheet are there at the next opening.
  cacher();
  // Hides first, then returns to the window that opened this one.
  revenirAuLanceur();
}

void Tmdb::resizeEvent(QResizeEvent* e) {
  FenetreSecondaire::resizeEvent(e);
  // The label's size has changed, so the cover is scaled again to fit it.
  placerPhoto();
}

}  // namespace kinorell
