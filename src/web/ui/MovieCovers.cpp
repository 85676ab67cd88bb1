/*
 * Builds and drives the MovieCovers window: a list of titles held by a ModeleMovieCovers, a sheet
 * of fields and lists beside it, and buttons to download a sheet, refresh the list, import an
 * archive or add the sheet to the catalogue. Every change of selection, whether by click, key,
 * search or import, goes through Liste1_Click. For a title marked as having a sheet, it reads the
 * stored sheet file into the fields; otherwise it empties them. Transfers run through
 * TelechargementsMovieCovers with the window's Annulation, which both the panel's cancel button
 * and Quit trigger. Form_Load does its work once, since the window stays loaded between openings.
 */
#include "web/ui/MovieCovers.h"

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
#include "web/ExportMovieCovers.h"
#include "web/ModeleMovieCovers.h"
#include "web/Telechargeur.h"
#include "web/TelechargementsMovieCovers.h"
#include "shell/Theme.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QHostAddress>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeView>
#include <QUrl>

namespace kinorell {

namespace {

// The starting look of the sheet's fields and lists; ParametreCouleur replaces both with the
// colours of the saved list style.
const char* const kStyleChamp = "background: white; color: #0000c0; border: 1px solid @sable; border-radius: 2px;";
const char* const kStyleListe = "QListWidget { background: white; color: black; border: 1px solid @sable; }";

}  // namespace

MovieCovers::MovieCovers() : FenetreSecondaire(CodeFenetre::MovieCovers, Taille::Grande, 12000, 9000) {
  definirSousTitre(QStringLiteral("Création facile"), 3000, 80, 2000);
  placer(Mini, 10680, 10, 375, 405);
  placer(Quit, 11085, 10, 375, 405);
  placer(Fond, 120, 405, 11760, 8470);

  // The service's domain name ("www.moviecovers.com" gives "moviecovers.com"; an address by
  // number is shown whole).
  const QString site = QUrl(adresseMovieCovers()).host();
  // setAddress succeeds only when the host is a numeric address, which is then kept whole;
  // otherwise only the last two labels are kept.
  const QString domaine = QHostAddress().setAddress(site) ? site : site.section(QLatin1Char('.'), -2);
  // Index 1, dark grey, is created first and placed lower right; index 0, gold, is created later
  // and so lies on top, with the grey copy showing as a shadow. Both let mouse events pass
  // through.
  for (int i : {1, 0}) {
    Creat[size_t(i)] = new QLabel(QStringLiteral("( ") + domaine + QStringLiteral(" )"), this);
    QFont f = Creat[size_t(i)]->font();
    f.setBold(true);
    f.setPointSize(9);
    Creat[size_t(i)]->setFont(f);
    colorerTexte(Creat[size_t(i)], i == 0 ? QColor(0xff, 0xd8, 0x4a) : QColor(0x40, 0x40, 0x40));
    Creat[size_t(i)]->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  placer(Creat[1], 5100, 80, 3000, 240);
  placer(Creat[0], 5085, 45, 3000, 240);

  // The list of titles.
  placer(bandeau(Fond), 360, 240, 4380, 285);
  Label1 = titreBandeau(Fond, QStringLiteral("Liste des Films"));
  placer(Label1, 480, 255, 4200, 255);
  modele_ = new ModeleMovieCovers(this);
  modele_->definirIcones(QIcon(QStringLiteral(":/images/web/fiche_absente.svg")),
                         QIcon(QStringLiteral(":/images/web/fiche_presente.svg")));
  Liste1 = new QTreeView(Fond);
  Liste1->setModel(modele_);
  Liste1->setRootIsDecorated(false);
  Liste1->setUniformRowHeights(true);
  Liste1->setHeaderHidden(false);
  Liste1->header()->setStretchLastSection(true);
  styliserEnTete(Liste1);
  Liste1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Liste1->setSelectionMode(QAbstractItemView::SingleSelection);
  Liste1->setToolTip(QStringLiteral("Double-cliquer pour télécharger la fiche du site ") + adresseMovieCovers());
  Liste1->setStyleSheet(Theme::feuille(QStringLiteral("QTreeView { background: @cremeClair; border: 1px solid @or; }")));
  placer(Liste1, 360, 525, 4380, 6555);
  // A single click shows the stored sheet, a double click downloads it, and the event filter makes
  // keyboard moves show the sheet too.
  connect(Liste1, &QAbstractItemView::clicked, this, [this] { Liste1_Click(); });
  connect(Liste1, &QAbstractItemView::doubleClicked, this, [this] { Liste1_DblClick(); });
  Liste1->installEventFilter(this);

  NbFilm = new QLabel(Fond);
  NbFilm->setStyleSheet(Theme::feuille(QStringLiteral("color: @encre; background: @creme; border: 1px solid @or;"
                                       " border-radius: 3px; padding: 0 4px;")));
  placer(NbFilm, 360, 7140, 2415, 285);

  TRecherche = new QLineEdit(Fond);
  TRecherche->setPlaceholderText(QStringLiteral("Titre à chercher"));
  placer(TRecherche, 360, 7800, 2415, 330);
  // Return in the search box acts as the button does.
  connect(TRecherche, &QLineEdit::returnPressed, this, [this] { Recherche_Click(); });
  Recherche = boutonTexte(Fond, QStringLiteral("Rechercher"));
  placer(Recherche, 2860, 7560, 1880, 705);
  connect(Recherche, &QAbstractButton::clicked, this, [this] { Recherche_Click(); });

  // The sheet.
  Detail = new QWidget(Fond);
  Detail->setObjectName(QStringLiteral("Detail"));
  Detail->setStyleSheet(Theme::feuille(QStringLiteral("#Detail { background: rgba(243, 234, 214, 225); border: 1px solid @or;"
                                       " border-radius: 4px; }")));
  placer(Detail, 4920, 240, 6495, 7150);
  auto* titreDetail = new QLabel(QStringLiteral("Détail du film"), Detail);
  titreDetail->setStyleSheet(Theme::feuille(QStringLiteral("color: @bordeauxClair; font-weight: bold;")));
  placer(titreDetail, 120, 45, 3000, 255);

  // Slots 11 and 13 are multi-line editors; the others are line edits. Each slot also gets a list.
  // Everything starts hidden, and cadre() shows what it lays out.
  for (int i = 0; i < 14; ++i) {
    if (i == 11 || i == 13) {
      auto* t = new QPlainTextEdit(Detail);
      t->setReadOnly(false);
      Saisie[size_t(i)] = t;
    } else {
      Saisie[size_t(i)] = new QLineEdit(Detail);
    }
    Saisie[size_t(i)]->setStyleSheet(Theme::feuille(QString::fromLatin1(kStyleChamp)));
    Saisie[size_t(i)]->hide();
    Liste[size_t(i)] = new QListWidget(Detail);
    Liste[size_t(i)]->setStyleSheet(Theme::feuille(QString::fromLatin1(kStyleListe)));
    Liste[size_t(i)]->hide();
  }
  // The titles take what their columns hold, their blanks around not counted.
  static_cast<QLineEdit*>(Saisie[0])->setValidator(
      new BorneSaisie(Schema::limite(QStringLiteral("LFilms"), QStringLiteral("TFilm")), Saisie[0]));
  static_cast<QLineEdit*>(Saisie[8])->setValidator(
      new BorneSaisie(Schema::limite(QStringLiteral("Film"), QStringLiteral("TOriginal")), Saisie[8]));

  cadre(QStringLiteral("Titre"), Saisie[0], 120, 300, 6255, 570);
  cadre(QStringLiteral("Titre Original"), Saisie[8], 120, 870, 6255, 570);
  cadre(QStringLiteral("Pays"), Saisie[5], 120, 1440, 2400, 570);
  cadre(QStringLiteral("Genre"), Saisie[7], 2580, 1440, 2100, 570);
  cadre(QStringLiteral("Année"), Saisie[10], 4740, 1440, 1635, 570);
  cadre(QStringLiteral("Editeur"), Saisie[6], 120, 2010, 2400, 570);
  cadre(QStringLiteral("Durée"), Saisie[12], 2580, 2010, 1320, 570);
  cadre(QStringLiteral("Zone"), Saisie[2], 3960, 2010, 1000, 570);
  cadre(QStringLiteral("Standard"), Saisie[9], 5020, 2010, 1355, 570);
  cadre(QStringLiteral("Histoire"), Saisie[13], 120, 2580, 6255, 1380);
  cadre(QStringLiteral("Acteurs"), Liste[3], 120, 4020, 2040, 1560);
  cadre(QStringLiteral("Réalisateurs"), Liste[1], 2220, 4020, 1560, 1560);
  cadre(QStringLiteral("Langues"), Liste[2], 120, 5640, 1000, 1380);
  cadre(QStringLiteral("Sous Titres"), Liste[4], 1180, 5640, 1180, 1380);
  cadre(QStringLiteral("Format Cinéma"), Liste[5], 2420, 5640, 1360, 1380);

  Photo = new QLabel(Detail);
  Photo->setAlignment(Qt::AlignCenter);
  Photo->setStyleSheet(Theme::feuille(QStringLiteral("background: @encre; border: 1px solid @or;")));
  placer(Photo, 3840, 4065, 2415, 2900);

  Export = boutonTexte(Fond, QStringLiteral("Ajouter au catalogue"));
  placer(Export, 4920, 7560, 1900, 705);
  connect(Export, &QAbstractButton::clicked, this, [this] { Export_Click(); });
  ListeMovies = boutonTexte(Fond, QStringLiteral("Mettre à jour la liste"));
  placer(ListeMovies, 6900, 7560, 2505, 705);
  connect(ListeMovies, &QAbstractButton::clicked, this, [this] { ListeMovies_Click(); });
  Dezipper = boutonTexte(Fond, QStringLiteral("Importer une archive"));
  placer(Dezipper, 9500, 7560, 2025, 705);
  connect(Dezipper, &QAbstractButton::clicked, this, [this] { Dezipper_Click(); });
  // Enabled again only by Liste1_Click, when the selected title has a sheet.
  Export->setEnabled(false);

  // The status panel, tall enough to cover the sheet's captions it reaches rather than cut them.
  FConnect = new PanneauProgression(this, false, 5400, 1800);
  Annuler = FConnect->Annuler;
  // The panel's cancel button only flags annulation_; the running transfer checks that flag and
  // stops.
  connect(Annuler, &QAbstractButton::clicked, this, [this] { annulation_.annuler(); });
}

// Lays out a caption 240 high and puts the field under it in the remaining height less 30. For
// example, hauteur 570 gives a field 300 high starting at top + 240. Returns the caption.
QWidget* MovieCovers::cadre(const QString& legende, QWidget* champ, int left, int top, int largeur, int hauteur) {
  auto* l = new QLabel(legende, Detail);
  l->setStyleSheet(Theme::feuille(QStringLiteral("color: @bordeaux;")));
  QFont f = l->font();
  f.setBold(true);
  f.setPointSizeF(8);
  l->setFont(f);
  placer(l, left, top, largeur, 240);
  AjusterALaLargeur(l);  // a heading wider than its list would run into the picture beside it
  placer(champ, left, top + 240, largeur, hauteur - 270);
  champ->show();
  return l;
}

void MovieCovers::Form_Load() {
  // The window is kept between openings, so later calls keep the list and the sheet as they were.
  if (charge_) return;
  charge_ = true;
  General::ChargerMessages();
  ParametreCouleur();
  // The list is read from its file only while the model is empty.
  if (modele_->nombre() == 0) ChargerMovieCovers();
  if (modele_->nombre() > 0) {
    // setCurrentIndex emits no clicked signal, so the first sheet is shown by calling Liste1_Click
    // directly.
    selectionner(0);
    Liste1_Click();
  }
}

// Fonts are applied without their size, then the colours. A white saved text colour gives white
// text on grey fields; red, for example, gives the readable shade of red on white fields.
void MovieCovers::ParametreCouleur() {
  for (QListWidget* l : Liste) AppliquerPoliceSansTaille(l);
  for (QWidget* s : Saisie) AppliquerPoliceSansTaille(s);
  AppliquerPoliceSansTaille(TRecherche);
  AppliquerPoliceSansTaille(Liste1);
  const StyleListe style = StyleListe::lire();
  const QColor choisie = style.couleurTexte();
  const bool blanc = choisie == QColor(Qt::white);
  // The fields keep the saved text colour on grey when that colour is white; on their white, any
  // other colour shows in its readable shade there.
  const QColor fondChamp = blanc ? QColor(0x80, 0x80, 0x80) : QColor(Qt::white);
  const QColor texte = blanc ? choisie : Lisibilite::lisibleSur(choisie, fondChamp);
  for (QWidget* s : Saisie)
    s->setStyleSheet(Theme::feuille(QStringLiteral("background: %1; color: %2; border: 1px solid @sable; border-radius: 2px;")
                         .arg(fondChamp.name(), texte.name())));
  for (QListWidget* l : Liste)
    l->setStyleSheet(Theme::feuille(QStringLiteral("QListWidget { background: %1; color: %2; border: 1px solid @sable; }")
                         .arg(fondChamp.name(), texte.name())));
  // The selected title keeps the highlight's colour on a light gold band.
  Liste1->setStyleSheet(Theme::feuille(QStringLiteral("QTreeView { background: @cremeClair; color: %1; border: 1px solid @or;"
                                       " selection-background-color: @selection; selection-color: %2; }")
                            .arg(Lisibilite::lisibleSur(choisie, Theme::CremeClair).name(),
                                 couleurVb(General::CouleurSelection).name())));
  // The search box: white text on black whatever the style.
  TRecherche->setStyleSheet(Theme::feuille(QStringLiteral("background: black; color: white; border: 1px solid @or;")));
}

void MovieCovers::ChargerMovieCovers() {
  Sablier sablier;
  kinorell::ChargerMovieCovers(*modele_);
  majNombre();
}

void MovieCovers::majNombre() { NbFilm->setText(legendeNombreFilms(modele_->nombre())); }

// Returns -1 when no row is current.
int MovieCovers::selection() const {
  const QModelIndex i = Liste1->currentIndex();
  return i.isValid() ? i.row() : -1;
}

void MovieCovers::selectionner(int ligne) {
  const QModelIndex i = modele_->index(ligne);
  Liste1->setCurrentIndex(i);
  Liste1->scrollTo(i);
}

QString MovieCovers::texteSaisie(int i) const {
  QWidget* w = Saisie[size_t(i)];
  if (auto* l = qobject_cast<QLineEdit*>(w)) return l->text();
  // Every editor that is not a line edit was built as a QPlainTextEdit in the constructor.
  return static_cast<QPlainTextEdit*>(w)->toPlainText();
}

void MovieCovers::Liste1_Click(bool forcer) {
  const int ligne = selection();
  if (ligne < 0) return;
  // Without forcer, re-selecting the row already highlighted does not read its file again; this is
  // what makes a key release that did not move the selection harmless.
  if (!forcer && ligne == modele_->surligne()) return;
  modele_->surligner(ligne);
  if (modele_->fiche(ligne)) {
    Export->setEnabled(true);
    const QString titre = modele_->titre(ligne);
    // The sheet is read from the file whose path is derived from the title.
    afficherFeuille(FichierFilm::LireFichier(FichierFilm::cheminFiche(titre), titre));
  } else {
    Export->setEnabled(false);
    viderFeuille();
  }
}

void MovieCovers::viderFeuille() {
  // Resetting feuille_ keeps a later export from taking the previous title's sheet.
  feuille_ = FichierFilm::FeuilleMovieCovers();
  for (QWidget* s : Saisie) {
    if (auto* l = qobject_cast<QLineEdit*>(s))
      l->clear();
    else
      static_cast<QPlainTextEdit*>(s)->clear();
    s->setToolTip(QString());
  }
  for (QListWidget* l : Liste) l->clear();
  photoTag_.clear();
  couverture_ = QPixmap();
  placerPhoto();
}

void MovieCovers::afficherFeuille(const FichierFilm::FeuilleMovieCovers& f) {
  // Clearing first keeps the lists from appending to the previous title's items.
  viderFeuille();
  feuille_ = f;
  // Shown bounded, whatever the file holds (the export takes the sheet read again, whole).
  using General::TexteBorne;
  for (int i = 0; i < 14; ++i) {
    QWidget* s = Saisie[size_t(i)];
    if (auto* l = qobject_cast<QLineEdit*>(s)) {
      l->setText(TexteBorne(f.Saisie[size_t(i)], General::kLongueurChamp));
      l->setCursorPosition(0);
    } else {
      static_cast<QPlainTextEdit*>(s)->setPlainText(TexteBorne(f.Saisie[size_t(i)], General::kLongueurTexte));
    }
    // The single-line fields show their bounded value as a tooltip too, so text that is too wide
    // for the field can still be read.
    if (i != 11 && i != 13) s->setToolTip(TexteBorne(f.Saisie[size_t(i)], General::kLongueurChamp));
    for (const QString& v : f.Liste[size_t(i)]) Liste[size_t(i)]->addItem(TexteBorne(v, General::kLongueurChamp));
  }
  photoTag_ = f.photo;
  // photo is a file path; a missing or unreadable file gives a null pixmap and so the placeholder.
  couverture_ = photoTag_.isEmpty() ? QPixmap() : QPixmap(photoTag_);
  placerPhoto();
}

void MovieCovers::placerPhoto() {
  // Without a cover, the program's "no photo" picture.
  const QPixmap image = couverture_.isNull() ? QPixmap(QStringLiteral(":/images/detail/pasphoto.svg")) : couverture_;
  // The picture is scaled from couverture_, not from the one shown, so repeated resizes do not
  // blur it. It keeps its aspect ratio and stays 4 px smaller than the label, inside its border.
  Photo->setPixmap(image.scaled(Photo->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void MovieCovers::afficherStatut(const QString& texte) { FConnect->setText(texte); }

void MovieCovers::montrerPanneau(int decalageTwips) { FConnect->montrer(decalageTwips); }

void MovieCovers::cacherPanneau() { FConnect->hide(); }

void MovieCovers::Liste1_DblClick() {
  const int ligne = selection();
  if (modele_->nombre() == 0 || ligne < 0) return;
  {
    Sablier sablier;
    Desactivation desactivation(Fond);
    Desactivation reduction(Mini);  // the transfer ends (or is cancelled) before the window goes
    TelechargementsMovieCovers t;
    annulation_.reinitialiser();
    t.annulation = &annulation_;
    bool panneau = false;
    // The panel appears at the first status message only, so a download that posts no status never
    // shows it.
    t.statut = [this, &panneau](const QString& s) {
      if (!panneau) {
        montrerPanneau(450);
        panneau = true;
      }
      afficherStatut(s);
    };
    const IssueMovieCovers issue = t.TelechargerMovie(modele_->titre(ligne));
    // Only a successful download marks the row as having a sheet; a failure or a cancel leaves the
    // row as it was.
    if (issue.etat == IssueMovieCovers::Etat::Reussi) modele_->marquerFiche(ligne, true);
    cacherPanneau();
    if (!issue.message.isEmpty())
      Dialogues::courant().message(issue.message, issue.icone, Dialogues::Boutons::Ok, General::TitreProgramme);
  }
  // forcer makes the sheet reload although the selected row did not change.
  Liste1_Click(true);
}

void MovieCovers::Recherche_Click() {
  // chercher returns -1 when no title matches.
  const int ligne = modele_->chercher(TRecherche->text());
  if (ligne < 0) {
    Dialogues::courant().message(QStringLiteral("Aucun film trouvé !"), Dialogues::Icone::Information,
                                 Dialogues::Boutons::Ok, General::TitreProgramme);
    return;
  }
  selectionner(ligne);
  Liste1->setFocus();
  Liste1_Click();
}

void MovieCovers::Export_Click() {
  const int ligne = selection();
  if (ligne < 0) {
    Export->setEnabled(false);
    return;
  }
  // The sheet as stored, whatever the window shows now.
  Liste1_Click(true);
  // When the row has no sheet, Liste1_Click has already disabled Export and emptied the sheet.
  if (!modele_->fiche(ligne)) return;
  ResultatExport r;
  {
    Sablier sablier;
    r = exporterFicheMovieCovers(feuille_);
  }
  if (!r.ok) {
    Dialogues::courant().message(r.message, Dialogues::Icone::Exclamation, Dialogues::Boutons::Ok,
                                 General::TitreProgramme);
    return;
  }
  // After the export, the main window reloads its list in the saved sort order.
  if (Principale* p = Principale::instance()) p->ChargerTypeListe(Reglages::entier(Reglage::Tris));
}

void MovieCovers::ListeMovies_Click() {
  Sablier sablier;
  // The panel is shown before the transfer starts, at offset 0, unlike the lazy panel of a
  // single-sheet download.
  montrerPanneau(0);
  TelechargementsMovieCovers t;
  annulation_.reinitialiser();
  t.annulation = &annulation_;
  t.statut = [this](const QString& s) { afficherStatut(s); };
  IssueMovieCovers issue;
  {
    // The controls are enabled again as soon as the transfer ends, before the list is reloaded.
    Desactivation desactivation(Fond);
    Desactivation reduction(Mini);  // the transfer ends (or is cancelled) before the window goes
    issue = t.TelechargerMovieTxt();
  }
  if (issue.reussi()) {
    // On success, the list is read again from the new file and the sheet emptied, since the
    // earlier selection may no longer match a row.
    kinorell::ChargerMovieCovers(*modele_);
    majNombre();
    viderFeuille();
    Export->setEnabled(false);
    afficherStatut(General::MessageImport[19]);
  }
  cacherPanneau();
  if (!issue.message.isEmpty())
    Dialogues::courant().message(issue.message, issue.icone, Dialogues::Boutons::Ok, General::TitreProgramme);
}

void MovieCovers::Dezipper_Click() {
  const QString chemin = Dialogues::courant().ouvrirFichier(
      General::MessageImport[20], QStringLiteral("Tous les fichiers ZIP de moviecovers (*.zip)"), dossierImportArchive());
  if (chemin.isEmpty()) return;
  // The chosen folder is remembered as the starting folder of the next import.
  memoriserDossierImportArchive(chemin);
  IssueMovieCovers issue;
  {
    Sablier sablier;
    issue = TelechargementsMovieCovers().importerArchive(chemin);
  }
  if (!issue.reussi()) {
    Dialogues::courant().message(issue.message, issue.icone, Dialogues::Boutons::Ok, General::TitreProgramme);
    return;
  }
  int ligne = modele_->ligneDe(issue.nom);
  // A title missing from the list is added and the new row is used.
  if (ligne < 0) ligne = modele_->ajouter(issue.nom, true);
  modele_->marquerFiche(ligne, true);
  selectionner(ligne);
  Liste1->setFocus();
  Liste1_Click(true);
  // A successful import goes straight on to adding the sheet to the catalogue.
  Export_Click();
}

void MovieCovers::Quit_Click() {
  // A transfer still running stops, writing nothing.
  annulation_.annuler();
  // The window stays loaded: its list and sheet are there at the next opening.
  cacher();
  revenirAuLanceur();
}

bool MovieCovers::eventFilter(QObject* o, QEvent* e) {
  // Whatever key moved the selection, the sheet follows it as a click does; a key that did not
  // move it changes nothing.
  if (o == Liste1 && e->type() == QEvent::KeyRelease) Liste1_Click();
  // The event is always passed on, so the tree view still handles the key itself.
  return FenetreSecondaire::eventFilter(o, e);
}

void MovieCovers::resizeEvent(QResizeEvent* e) {
  FenetreSecondaire::resizeEvent(e);
  // The cover is scaled again to the label's size after the base class has handled the resize.
  placerPhoto();
}

}  // namespace kinorell
