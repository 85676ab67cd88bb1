#include "importing/ui/Facile.h"

#include "catalogue/ErreurCatalogue.h"
#include "importing/ModeleTitres.h"
#include "shell/Dialogues.h"
#include "shell/General.h"
#include "shell/Lisibilite.h"
#include "shell/Unites.h"
#include "shell/Reglages.h"
#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"
#include "shell/StyleListe.h"
#include "shell/ui/AppliquerPolices.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/Principale.h"
#include "shell/Theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace kinorell {

namespace {

constexpr int kLargeur = 12000, kHauteur = 9600;

QColor couleurDe(qint64 bgr) { return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff)); }

// A caption over a field of the sheet: cream on a burgundy plate as long as the caption,
// readable on light and dark textures alike.
QLabel* legende(QWidget* parent, const QString& texte, int left, int top, int largeur) {
  auto* l = new QLabel(texte, parent);
  l->setStyleSheet(Theme::feuille(QStringLiteral("color: @creme; font-weight: bold; background: rgba(92, 16, 32, 215);"
                                  " border-radius: 2px; padding: 0 3px;")));
  FenetreSecondaire::placer(l, left, top, largeur, 240);
  l->ensurePolished();
  l->resize(qMin(l->width(), l->sizeHint().width()), l->height());
  return l;
}

// The sheet's fields; ParametreCouleur may change the cream background.
// The height a sheet list was laid out with, before it is brought to whole rows.
const char* const kHauteurPrevue = "hauteurPrevue";

// A sheet list shows whole rows only: its laid-out height is brought down to a whole number of
// one-line rows in its present font and style (at least one).
void lignesEntieres(QListWidget* l) {
  QListWidget essai(l->parentWidget());
  essai.hide();
  essai.setFont(l->font());
  essai.setStyleSheet(l->styleSheet());
  essai.addItem(QStringLiteral("Ég"));
  essai.ensurePolished();
  const int ligne = std::max(1, essai.sizeHintForRow(0));
  const int cadre = 2 * l->frameWidth();
  const int prevue = l->property(kHauteurPrevue).toInt();
  l->resize(l->width(), cadre + std::max(1, (prevue - cadre) / ligne) * ligne);
}

const char* const kStyleChamp = "background: @cremeClair; border: 1px solid @or; border-radius: 2px;";

}  // namespace

Facile::Facile() : FenetreSecondaire(CodeFenetre::FacileZone1, Taille::Grande, kLargeur, kHauteur) {
  definirSousTitre(QStringLiteral("Création facile"), 4400, 80, 2400);
  placer(Fond, 120, 405, 11760, kHauteur - 540);

  for (int i = 0; i < 2; ++i) {
    Creat[size_t(i)] = new QLabel(this);
    Creat[size_t(i)]->setStyleSheet(i ? QStringLiteral("color: #3a3a3a; font-weight: bold;")
                                      : QStringLiteral("color: #f0d68c; font-weight: bold;"));
  }
  placer(Creat[1], 7230, 110, 2700, 260);
  placer(Creat[0], 7200, 80, 2700, 260);
  Creat[0]->raise();

  // The title list, under its header strip and its gauge.
  placer(bandeau(Fond), 240, 150, 4200, 285);
  placer(titreBandeau(Fond, QStringLiteral("Liste des Films")), 360, 175, 3900, 255);
  Jauge = new QProgressBar(Fond);
  Jauge->setRange(0, 100);
  Jauge->setTextVisible(false);
  placer(Jauge, 240, 450, 4200, 150);
  Jauge->hide();
  modele_ = new ModeleTitres(this);
  Liste = new QListView(Fond);
  Liste->setModel(modele_);
  Liste->setUniformItemSizes(true);
  // The selected title keeps the highlight's colour on a light gold band, as in the other lists.
  Liste->setStyleSheet(Theme::feuille(QStringLiteral("QListView { background: @cremeClair; border: 1px solid @or;"
                                      " selection-background-color: @selection; selection-color: %1; }")
                           .arg(couleurVb(General::CouleurSelection).name())));
  placer(Liste, 240, 615, 4200, 6450);
  connect(Liste, &QListView::clicked, this, [this] { Liste_Click(); });
  Liste->installEventFilter(this);
  placer(bandeau(Fond), 240, 7080, 4200, 285);
  NbFilm = titreBandeau(Fond, QString());
  placer(NbFilm, 360, 7105, 3900, 255);

  TRecherche = new QLineEdit(Fond);
  TRecherche->setStyleSheet(Theme::feuille(QStringLiteral("background: black; color: white; border: 1px solid @or;")));
  TRecherche->setPlaceholderText(QStringLiteral("Début du titre"));
  placer(TRecherche, 240, 7470, 2700, 330);
  connect(TRecherche, &QLineEdit::returnPressed, this, &Facile::Recherche_Click);
  Recherche = boutonTexte(Fond, QStringLiteral("Rechercher"));
  placer(Recherche, 3030, 7440, 1410, 390);
  connect(Recherche, &QAbstractButton::clicked, this, &Facile::Recherche_Click);

  // Switches between the two databases.
  auto* z1 = boutonTexte(Fond, QStringLiteral("DVD Zone 1"), 7);
  auto* z2 = boutonTexte(Fond, QStringLiteral("DVD Zone 2"), 7);
  placer(z1, 4680, 120, 1300, 330);
  placer(z2, 6060, 120, 1300, 330);
  connect(z1, &QAbstractButton::clicked, this, [this] { changerBase(1); });
  connect(z2, &QAbstractButton::clicked, this, [this] { changerBase(2); });

  // The sheet.
  placer(bandeau(Fond), 4680, 540, 6840, 285);
  placer(titreBandeau(Fond, QStringLiteral("Détail du film")), 4800, 565, 6600, 255);
  Saisie.resize(14);
  ListeFiche.resize(14);
  const auto champ = [this](int i, const QString& titre, int left, int top, int largeur) {
    legende(Fond, titre, left, top, largeur);
    auto* e = new QLineEdit(Fond);
    e->setReadOnly(true);
    e->setStyleSheet(Theme::feuille(QString::fromLatin1(kStyleChamp)));
    placer(e, left, top + 240, largeur, 315);
    Saisie[i] = e;
  };
  champ(0, QStringLiteral("Titre"), 4680, 900, 4680);
  champ(8, QStringLiteral("Titre Original"), 4680, 1500, 4680);
  champ(5, QStringLiteral("Pays"), 4680, 2100, 2280);
  champ(7, QStringLiteral("Genre"), 7080, 2100, 2280);
  champ(6, QStringLiteral("Editeur"), 4680, 2700, 2280);
  champ(10, QStringLiteral("Année"), 7080, 2700, 1080);
  champ(12, QStringLiteral("Durée"), 8280, 2700, 1080);
  champ(2, QStringLiteral("Zone"), 4680, 3300, 1080);
  champ(9, QStringLiteral("Standard"), 5880, 3300, 1080);
  champ(1, QStringLiteral("Média"), 7080, 3300, 2280);
  const auto liste = [this](int i, const QString& titre, int left, int top, int largeur, int hauteur) {
    legende(Fond, titre, left, top, largeur);
    auto* l = new QListWidget(Fond);
    l->setStyleSheet(Theme::feuille(QStringLiteral("QListWidget { %1 }").arg(QString::fromLatin1(kStyleChamp))));
    l->setSelectionMode(QAbstractItemView::NoSelection);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A long line (an audio track and its effects) goes on to the next line, whole.
    l->setWordWrap(true);
    l->setTextElideMode(Qt::ElideNone);
    placer(l, left, top + 240, largeur, hauteur);
    l->setProperty(kHauteurPrevue, l->height());
    ListeFiche[i] = l;
  };
  liste(3, QStringLiteral("Acteurs"), 4680, 3900, 2280, 1560);
  liste(1, QStringLiteral("Réalisateurs"), 7080, 3900, 2280, 720);
  liste(5, QStringLiteral("Format Cinéma"), 7080, 4860, 2280, 600);
  liste(4, QStringLiteral("Sous Titres"), 4680, 5760, 2280, 600);
  liste(2, QStringLiteral("Langues"), 7080, 5760, 2280, 600);
  legende(Fond, QStringLiteral("Histoire"), 4680, 6660, 4680);
  Histoire = new QPlainTextEdit(Fond);
  Histoire->setReadOnly(true);
  Histoire->setStyleSheet(Theme::feuille(QString::fromLatin1(kStyleChamp)));
  placer(Histoire, 4680, 6900, 4680, 930);

  Jaquette = new QLabel(Fond);
  Jaquette->setAlignment(Qt::AlignCenter);
  Jaquette->setStyleSheet(Theme::feuille(QStringLiteral("background: rgba(0,0,0,60); border: 1px solid @or;")));
  placer(Jaquette, 9600, 900, 1920, 2655);
  Commentaire = new QPlainTextEdit(Fond);
  Commentaire->setReadOnly(true);
  Commentaire->setStyleSheet(Theme::feuille(QString::fromLatin1(kStyleChamp)));
  placer(Commentaire, 9600, 3660, 1920, 4170);

  // The letter boxes, the export and its status line.
  const QStringList lettres = ModeleTitres::legendesLettres();
  for (int i = 0; i < lettres.size(); ++i) {
    auto* c = caseACocher(Fond, lettres[i]);
    placer(c, 240 + i * 810, 8010, 780, 300);
    AjusterALaLargeur(c);
    connect(c, &QCheckBox::clicked, this, [this, i] { Sel_Click(i); });
    Sel << c;
  }
  // The letter boxes all at the size the widest needs.
  double taille = font().pointSizeF();
  for (QCheckBox* c : std::as_const(Sel)) taille = qMin(taille, c->font().pointSizeF());
  for (QCheckBox* c : std::as_const(Sel)) {
    QFont f = c->font();
    f.setPointSizeF(taille);
    c->setFont(f);
  }
  Export = boutonTexte(Fond, QStringLiteral("Exporter"));
  placer(Export, 9960, 8400, 1560, 420);
  connect(Export, &QAbstractButton::clicked, this, &Facile::Export_Click);
  A = new QLabel(Fond);
  A->setStyleSheet(QStringLiteral("color: #f0d68c; font-weight: bold;"));
  placer(A, 240, 8460, 9600, 300);
  A->hide();
}

Facile::~Facile() = default;

int Facile::code() const {
  const QString c = Creat[0]->text();
  if (c.contains(QLatin1String("Zone 1"))) return CodeFenetre::FacileZone1;
  if (c.contains(QLatin1String("Zone 2"))) return CodeFenetre::FacileZone2;
  return CodeFenetre::FacileAutre;
}

void Facile::showEvent(QShowEvent* e) {
  FenetreSecondaire::showEvent(e);
  Form_Activate();
}

void Facile::Form_Activate() {
  TRecherche->clear();
  // The database asked for by the opening call (1 zone 1, 2 zone 2); else the one shown.
  const int demandee = zoneDemandee_ == 1 || zoneDemandee_ == 2 ? zoneDemandee_ : origine_;
  zoneDemandee_ = 0;
  const bool auDebut = auPremierTitre_;
  auPremierTitre_ = false;
  // A database that could not be read is read again: the user may have put the file back.
  if (!charge_ || !base_ || (demandee != 0 && demandee != origine_)) {
    charge_ = true;
    Form_Load(demandee);
    return;
  }
  // Shown again: the same titles and ticks, in the list style the user may have changed
  // meanwhile. After a close, the first title; after a minimise, the film the user chose, as the
  // window was left.
  ParametreCouleur();
  if (modele_->rowCount() == 0) return;
  if (auDebut || modele_->surligne() < 0)
    selectionner(0);
  else
    Liste->scrollTo(modele_->index(modele_->surligne()));
}

void Facile::Quit_Click() {
  // The window only hides: its titles, ticks and sheet stay for the next opening. Closed, it is
  // no longer the window a restore shows again.
  for (QCheckBox* c : std::as_const(Sel)) c->setChecked(false);
  auPremierTitre_ = true;
  cacher();
  revenirAuLanceur();
}

void Facile::changerBase(int origine) {
  if (origine == origine_ && base_) return;
  Form_Load(origine);
}

void Facile::ParametreCouleur() {
  const StyleListe style = LireStyleEtSurlignage();
  const QColor creme = Theme::CremeClair;
  const QColor choisie = style.couleurTexte();
  // The titles on their cream: the chosen colour in its readable shade there.
  modele_->definirCouleurs(Lisibilite::lisibleSur(choisie, creme), couleurDe(General::CouleurSelection));
  QFont police = Liste->font();
  police = style.police(police, false);
  Liste->setFont(police);
  // The sheet's lists and fields, the find box: the user's text colour and font, size kept.
  QList<QWidget*> feuille;
  for (QListWidget* l : std::as_const(ListeFiche))
    if (l) feuille << l;
  for (QLineEdit* e : std::as_const(Saisie))
    if (e) feuille << e;
  feuille << Histoire << Commentaire;
  for (QWidget* w : std::as_const(feuille)) AppliquerPoliceSansTaille(w);
  AppliquerPoliceSansTaille(TRecherche);
  // A text colour equal to the fields' cream would not show: the fields take the system's
  // grey-text colour as their background. Any other colour shows on the cream in its readable
  // shade there. The colour goes in the style sheet too, as the sheet's rules are drawn over the
  // palette.
  const bool commeLeFond = choisie == creme;
  const QColor fond = commeLeFond ? QColor(0x6d, 0x6d, 0x6d) : creme;
  const QColor texte = commeLeFond ? choisie : Lisibilite::lisibleSur(choisie, creme);
  const QString style1 = Theme::feuille(QString::fromLatin1(kStyleChamp)).replace(creme.name(), fond.name()) +
                         QStringLiteral(" color: %1;").arg(texte.name());
  for (QWidget* w : std::as_const(feuille))
    w->setStyleSheet(qobject_cast<QListWidget*>(w) ? QStringLiteral("QListWidget { %1 }").arg(style1) : style1);
  for (QListWidget* l : std::as_const(ListeFiche))
    if (l) lignesEntieres(l);
}

void Facile::demanderZone(int zone) { zoneDemandee_ = zone; }

void Facile::Form_Load(int zone) {
  ParametreCouleur();

  origine_ = zone == 2 ? 2 : 1;
  const BaseFichier b = origine_ == 2 ? BaseFichier::Zone2 : BaseFichier::Zone1;
  const QString legendeMode = origine_ == 2 ? QStringLiteral("( DVD Zone 2 Cinoval )") : QStringLiteral("( DVD Zone 1 )");
  for (QLabel* c : Creat) c->setText(legendeMode);
  for (QCheckBox* c : std::as_const(Sel)) c->setChecked(false);

  base_.reset();
  modele_->remplir({});
  montrerFiche(FichePresaisie());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Jauge->setValue(0);
  Jauge->show();
  Jauge->repaint();
  try {
    base_ = std::make_unique<BasePresaisie>(b);
    modele_->remplir(base_->titres([this](int p) {
      Jauge->setValue(p);
      Jauge->repaint();
    }));
  } catch (const ErreurCatalogue& e) {
    base_.reset();
    Jauge->hide();
    QApplication::restoreOverrideCursor();
    NbFilm->setText(QStringLiteral(" 0 Film(s) ..."));
    Export->setEnabled(false);
    Dialogues::erreur(e.message() + QStringLiteral("\nAucun film ne peut être repris de cette base."));
    return;
  }
  Jauge->hide();
  QApplication::restoreOverrideCursor();
  NbFilm->setText(QStringLiteral(" %1 Film(s) ...").arg(modele_->rowCount()));
  Export->setEnabled(modele_->rowCount() > 0);
  if (modele_->rowCount() > 0) selectionner(0);
}

void Facile::selectionner(int ligne, BasePresaisie::FichierJaquette fichier) {
  const QModelIndex i = modele_->index(ligne);
  Liste->setCurrentIndex(i);
  Liste->scrollTo(i);
  montrerSelection(fichier);
}

void Facile::Liste_Click() { montrerSelection(BasePresaisie::FichierJaquette::Ecrire); }

void Facile::montrerSelection(BasePresaisie::FichierJaquette fichier) {
  const QModelIndex i = Liste->currentIndex();
  if (!i.isValid() || !base_) return;
  if (modele_->surligne() == i.row()) return;  // the sheet already shows it
  modele_->surligner(i.row());
  const TitrePresaisi& t = modele_->titre(i.row());
  try {
    montrerFiche(base_->film(t.numero, t.titre, fichier));
  } catch (const ErreurCatalogue& e) {
    montrerFiche(FichePresaisie());
    Dialogues::erreur(e.message());
  }
}

void Facile::montrerFiche(const FichePresaisie& f) {
  fiche_ = f;
  // Shown bounded: a text of any length in the file leaves the window free (the export reads the
  // film again, whole).
  using General::TexteBorne;
  for (int i = 0; i < 14; ++i) {
    if (QLineEdit* e = Saisie[i]) {
      const QString t = TexteBorne(f.saisie[size_t(i)], General::kLongueurChamp);
      e->setText(t);
      e->setToolTip(t);
      e->setCursorPosition(0);
    }
    if (QListWidget* l = ListeFiche[i]) {
      l->clear();
      for (const QString& v : f.liste[size_t(i)]) l->addItem(TexteBorne(v, General::kLongueurChamp));
    }
  }
  Histoire->setPlainText(TexteBorne(f.saisie[13], General::kLongueurTexte));
  Commentaire->setPlainText(TexteBorne(f.saisie[11], General::kLongueurTexte));
  if (f.image.isNull())
    Jaquette->setPixmap(QPixmap());
  else
    Jaquette->setPixmap(QPixmap::fromImage(f.image.scaled(Jaquette->size() - QSize(8, 8), Qt::KeepAspectRatio,
                                                          Qt::SmoothTransformation)));
}

bool Facile::eventFilter(QObject* o, QEvent* e) {
  // Whatever key moved the selection (arrows, pages, first and last, a title's first letters),
  // the sheet follows it as a click does; a key that did not move it changes nothing.
  if (o == Liste && e->type() == QEvent::KeyRelease) Liste_Click();
  return FenetreSecondaire::eventFilter(o, e);
}

void Facile::Recherche_Click() {
  const int l = modele_->chercher(TRecherche->text());
  if (l < 0) {
    Dialogues::courant().message(QStringLiteral("Aucun film trouvé !"), Dialogues::Icone::Information,
                                 Dialogues::Boutons::Ok, General::TitreProgramme);
    return;
  }
  Liste->setFocus();
  selectionner(l);
}

void Facile::Sel_Click(int index) {
  if (index < 0 || index >= Sel.size()) return;
  modele_->cocherLettres(index, Sel[index]->isChecked());
}

void Facile::Export_Click() {
  if (base_) {
    const QVector<int> lignes = modele_->cochees();
    QVector<QPair<qint64, QString>> films;
    for (int l : lignes) films.append({modele_->titre(l).numero, modele_->titre(l).titre});
    A->show();
    A->repaint();
    int ecrits = 0;
    int ajoutes = 0;  // the films written, before the one an export that stops names
    try {
      ecrits = base_->exporter(
          films,
          [&](int i) {
            const QModelIndex idx = modele_->index(lignes[i]);
            Liste->setCurrentIndex(idx);
            Liste->scrollTo(idx);
            modele_->surligner(lignes[i]);
            A->setText(A->fontMetrics().elidedText(QStringLiteral("Film exporté : ") + films[i].second, Qt::ElideRight,
                                                   A->width()));
            A->repaint();
            Liste->repaint();
          },
          [&](int i) {
            modele_->cocher(lignes[i], false);
            ++ajoutes;
          },
          [&](int, const FichePresaisie& f) { montrerFiche(f); });
    } catch (const ErreurCatalogue& e) {
      A->clear();
      A->hide();
      // The film the message names is the one highlighted, and its sheet the one shown (the
      // export may have read films after it, or stopped before showing it), its jacket with no
      // file: nothing of a film left out stays in jaquettes/.
      if (ajoutes < lignes.size()) {
        modele_->surligner(-1);
        selectionner(lignes[ajoutes], BasePresaisie::FichierJaquette::Aucun);
      }
      Dialogues::erreur(e.message() + QStringLiteral("\nL'extraction s'est arrêtée : les films encore cochés n'ont pas été ajoutés."));
      ecrits = -1;
    }
    if (ecrits >= 0) {
      A->clear();
      A->hide();
      if (ecrits > 0)
        Dialogues::courant().message(QStringLiteral("Extraction de  %1 film(s) terminée !").arg(ecrits), Dialogues::Icone::Aucune,
                                     Dialogues::Boutons::Ok, General::TitreProgramme);
    }
  }
  for (QCheckBox* c : std::as_const(Sel)) c->setChecked(false);
  if (Principale* p = Principale::instance()) p->ChargerTypeListe(Reglages::entier(Reglage::Tris));
}

void enregistrerFenetresImportation() {
  // The launcher opens zone 1; the restore brings back the window in the mode it had: each code
  // asks for its own database.
  for (int code : {CodeFenetre::FacileZone1, CodeFenetre::FacileZone2})
    RegistreFenetres::enregistrer(code, [code] {
      Facile* f = instanceDe<Facile>();
      f->demanderZone(code == CodeFenetre::FacileZone2 ? 2 : 1);
      f->reafficher();
    });
}

}  // namespace kinorell
