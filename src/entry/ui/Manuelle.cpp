/*
 * The manual-entry window: a form where one film is typed or picked from lists, then checked and
 * created in the catalogue. The constructor lays every control out in twips on the Fond panel and
 * connects the user signals. The first show runs Form_Load, which fills the fixed and catalogue
 * lists and then restores the remembered choices. The medium's figures (duration, total, remaining
 * time, speed, support type) live in bande_, and montrerBande copies them into the controls with
 * signals blocked. Valider_Click collects a FicheManuelle, checks it, creates the film, reloads
 * the main window's list, saves the choices and closes.
 */
#include "entry/ui/Manuelle.h"

#include "catalogue/ErreurCatalogue.h"
#include "catalogue/Schema.h"
#include "entry/ui/FrmModif.h"
#include "shell/BorneSaisie.h"
#include "shell/Dialogues.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"
#include "shell/ui/AppliquerPolices.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/Principale.h"
#include "shell/Theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStringListModel>

namespace kinorell {

namespace {

// The window size in twips. The form has two columns, each kColonne wide, with their left edges at
// kGauche and kDroite. A half column is kDemi, and two halves plus the gap fill a column: 2 × 2670
// + 180 = 5520 = kColonne.
constexpr int kLargeur = 12000, kHauteur = 9000;
constexpr int kGauche = 240, kDroite = 6000, kColonne = 5520, kDemi = 2670, kEcart = 180;

const QColor kCreme = Theme::CremeClair;

// A caption over a field, cream on the texture; greyed when disabled.
QLabel* legende(QWidget* parent, const QString& texte, int left, int top, int largeur) {
  // The caption is always 240 twips high; champ places its field exactly 240 twips lower, so the
  // field sits just under it.
  auto* l = new QLabel(texte, parent);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  FenetreSecondaire::colorerSurTexture(l, Theme::Creme);
  FenetreSecondaire::placer(l, left, top, largeur, 240);
  return l;
}

// A header strip with its caption.
void entete(QWidget* parent, const QString& texte, int left, int top, int largeur) {
  // The strip is 285 twips high, and its caption is inset 120 twips on each side and 25 twips
  // down.
  FenetreSecondaire::placer(FenetreSecondaire::bandeau(parent), left, top, largeur, 285);
  FenetreSecondaire::placer(FenetreSecondaire::titreBandeau(parent, texte), left + 120, top + 25, largeur - 240, 255);
}

// A field's plate: cream, the text colour left to the saved list style.
void plaque(QWidget* w) {
  // Only the plate and highlight colours are set here; the text colour is left to
  // AppliquerPoliceSansTaille in ParametreCouleur.
  QPalette p = w->palette();
  p.setColor(QPalette::Base, kCreme);
  p.setColor(QPalette::Button, kCreme);
  p.setColor(QPalette::Highlight, Theme::BordeauxClair);
  p.setColor(QPalette::HighlightedText, Theme::Creme);
  w->setPalette(p);
}

QComboBox* liste(QWidget* parent, int left, int top, int largeur) {
  auto* c = new QComboBox(parent);
  plaque(c);
  c->setMaxVisibleItems(16);
  c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // Uniform item sizes spare the popup from measuring each row, which matters for long lists such
  // as the minutes list of kMaximum + 1 entries.
  if (auto* v = qobject_cast<QListView*>(c->view())) v->setUniformItemSizes(true);
  FenetreSecondaire::placer(c, left, top, largeur, 330);
  return c;
}

const char* const kStylePanneau =
    "background: @creme; border: 1px solid @or; border-radius: 3px;";

// A cream panel holding option buttons side by side.
QWidget* panneau(QWidget* parent, int left, int top, int largeur) {
  // A plain QWidget paints a style-sheet background only with WA_StyledBackground. The object name
  // scopes the rule to the panel itself, so the buttons inside do not take its border.
  auto* p = new QWidget(parent);
  p->setAttribute(Qt::WA_StyledBackground);
  p->setObjectName(QStringLiteral("panneau"));
  p->setStyleSheet(Theme::feuille(QStringLiteral("#panneau { %1 }").arg(QLatin1String(kStylePanneau))));
  auto* l = new QHBoxLayout(p);
  l->setContentsMargins(8, 0, 4, 0);
  l->setSpacing(6);
  FenetreSecondaire::placer(p, left, top, largeur, 345);
  return p;
}

template <class T>
T* choix(QWidget* panneau, const QString& texte) {
  auto* b = new T(texte, panneau);
  // The static_cast assumes the QHBoxLayout that panneau installs, so choix only works on panels
  // made by panneau.
  static_cast<QHBoxLayout*>(panneau->layout())->addWidget(b);
  return b;
}

void selectionnerSansHandler(QComboBox* c, int index) {
  // The blocker silences every signal of the box while its index changes. On the editable Liste[0]
  // that includes editTextChanged, which would otherwise run rattacherMediaSaisi.
  const QSignalBlocker bloque(c);
  c->setCurrentIndex(index);
}

}  // namespace

Manuelle::Manuelle() : FenetreSecondaire(CodeFenetre::Manuelle, Taille::Grande, kLargeur, kHauteur) {
  definirSousTitre(QStringLiteral("Création manuelle"), 7030, 80, 2400);
  placer(Fond, 120, 405, 11760, 8470);

  // Titles.
  entete(Fond, QStringLiteral("Titres"), kGauche, 120, kColonne);
  const QString tailleMax = QStringLiteral("  La longueur maximale est de 50 caractères !  ");
  Label[0] = legende(Fond, QStringLiteral("Titre du film"), kGauche, 480, kColonne);
  Label[1] = legende(Fond, QStringLiteral("Titre original "), kGauche, 1110, kColonne);
  for (int i = 0; i < 2; ++i) {
    // Each validator is parented to its own box. Box 0 is bounded by LFilms.TFilm and box 1 by
    // Film.TOriginal.
    Saisie[size_t(i)] = new QLineEdit(Fond);
    plaque(Saisie[size_t(i)]);
    Saisie[size_t(i)]->setToolTip(tailleMax);
    // The box takes what its column holds, its blanks around not counted (they are not stored).
    Saisie[size_t(i)]->setValidator(new BorneSaisie(i ? Schema::limite(QStringLiteral("Film"), QStringLiteral("TOriginal"))
                                                      : Schema::limite(QStringLiteral("LFilms"), QStringLiteral("TFilm")),
                                                    Saisie[size_t(i)]));
    placer(Saisie[size_t(i)], kGauche, i ? 1350 : 720, kColonne, 330);
  }

  // Classification lists.
  entete(Fond, QStringLiteral("Classement"), kGauche, 1800, kColonne);
  // This is the left edge of the second half column on the left: 240 + 2670 + 180 = 3090.
  const int droiteGauche = kGauche + kDemi + kEcart;
  // Puts a caption and its combo box 240 twips below it, stores the box in Liste[index] and
  // returns the caption for Label. The Liste and Label indices do not follow the on-screen order.
  const auto champ = [this](int index, const QString& texte, int left, int top, int largeur) {
    QLabel* l = legende(Fond, texte, left, top, largeur);
    Liste[size_t(index)] = liste(Fond, left, top + 240, largeur);
    return l;
  };
  Label[7] = champ(3, QStringLiteral("Genre de film"), kGauche, 2160, kDemi);
  Label[2] = champ(2, QStringLiteral("Date sortie"), droiteGauche, 2160, kDemi);
  Label[8] = champ(6, QStringLiteral("Pays"), kGauche, 2820, kDemi);
  Label[9] = champ(4, QStringLiteral("Audio"), droiteGauche, 2820, kDemi);
  Label[10] = champ(7, QStringLiteral("Type du son"), kGauche, 3480, kDemi);
  Label[11] = champ(5, QStringLiteral("Sous-Titre"), droiteGauche, 3480, kDemi);

  entete(Fond, QStringLiteral("Histoire du film"), kGauche, 4200, kColonne);
  Histoire = new QPlainTextEdit(Fond);
  plaque(Histoire);
  placer(Histoire, kGauche, 4560, kColonne, 3670);

  // Medium and durations.
  const int droiteDroite = kDroite + kDemi + kEcart;
  entete(Fond, QStringLiteral("Média et durées"), kDroite, 120, kColonne);
  Label[12] = champ(9, QStringLiteral("Type Support"), kDroite, 480, kDemi);
  Label[15] = champ(8, QStringLiteral("Standard Vidéo"), droiteDroite, 480, kDemi);
  const QString aideMedia = QStringLiteral("  Un média est un support qui peut contenir de 1 à plusieurs vidéos  ");
  Label[16] = champ(0, QStringLiteral("Nom du Média"), kDroite, 1110, kColonne);
  Label[16]->setToolTip(aideMedia);
  Liste[0]->setToolTip(aideMedia);
  // The medium box is editable, but NoInsert keeps typed names out of medias_. That model holds
  // only the current type's media and is replaced by ChargerSupport.
  Liste[0]->setEditable(true);
  Liste[0]->setInsertPolicy(QComboBox::NoInsert);
  medias_ = new QStringListModel(this);
  Liste[0]->setModel(medias_);
  plaque(Liste[0]->lineEdit());
  Liste[0]->lineEdit()->setValidator(new BorneSaisie(Schema::limite(QStringLiteral("Support"), QStringLiteral("Nom")), Liste[0]));

  // Three boxes and two gaps share one column: (5520 − 360) / 3 = 1720 twips each.
  const int tiers = (kColonne - 2 * kEcart) / 3;
  Label[17] = champ(1, QStringLiteral("Durée film"), kDroite, 1740, tiers);
  Label[3] = legende(Fond, QStringLiteral("Durée totale"), kDroite + tiers + kEcart, 1740, tiers);
  L_Totale = liste(Fond, kDroite + tiers + kEcart, 1980, tiers);
  Label[4] = legende(Fond, QStringLiteral("Durée restante "), kDroite + 2 * (tiers + kEcart), 1740, tiers);
  Restante = new QLabel(Fond);
  Restante->setObjectName(QStringLiteral("Restante"));
  Restante->setAttribute(Qt::WA_StyledBackground);
  Restante->setStyleSheet(Theme::feuille(QStringLiteral("#Restante { background: @creme; color: #8b1a1a; font-weight: bold;"
                                         " border: 1px solid @or; border-radius: 2px; padding-left: 4px; }"
                                         " #Restante:disabled { color: #a08080; background: #e4dccb; }")));
  Restante->setText(QStringLiteral("0 mn"));
  placer(Restante, kDroite + 2 * (tiers + kEcart), 1980, tiers, 330);

  // Tape and picture.
  entete(Fond, QStringLiteral("Enregistrement et image"), kDroite, 2430, kColonne);
  Label[13] = legende(Fond, QStringLiteral("Cassette"), kDroite, 2790, kDemi);
  FCassette = panneau(Fond, kDroite, 3030, kDemi);
  CopieOriginal[0] = choix<QRadioButton>(FCassette, QStringLiteral("Originale"));
  CopieOriginal[1] = choix<QRadioButton>(FCassette, QStringLiteral("Copie"));
  CopieOriginal[0]->setChecked(true);
  Label[5] = legende(Fond, QStringLiteral("Vitesse Enregist."), droiteDroite, 2790, kDemi);
  FVitesse = panneau(Fond, droiteDroite, 3030, kDemi);
  Vitesse[0] = choix<QRadioButton>(FVitesse, QStringLiteral("Normale"));
  Vitesse[1] = choix<QRadioButton>(FVitesse, QStringLiteral("Double"));
  Vitesse[0]->setChecked(true);
  // The colour boxes take the wider part of their row.
  constexpr int kFormat = 2100;
  Label[14] = legende(Fond, QStringLiteral("Format Vidéo"), kDroite, 3480, kFormat);
  QWidget* SSPanel4 = panneau(Fond, kDroite, 3720, kFormat);
  FVideo[0] = choix<QRadioButton>(SSPanel4, QStringLiteral("4/3"));
  FVideo[1] = choix<QRadioButton>(SSPanel4, QStringLiteral("16/9"));
  FVideo[0]->setChecked(true);
  Label[6] = legende(Fond, QStringLiteral("Couleur"), kDroite + kFormat + kEcart, 3480, kColonne - kFormat - kEcart);
  QWidget* SSPanel5 = panneau(Fond, kDroite + kFormat + kEcart, 3720, kColonne - kFormat - kEcart);
  Couleur[0] = choix<QCheckBox>(SSPanel5, QStringLiteral("Couleur"));
  // "&&" shows a literal ampersand, because a single "&" would mark a keyboard mnemonic.
  Couleur[1] = choix<QCheckBox>(SSPanel5, QStringLiteral("N&&B"));
  Couleur[2] = choix<QCheckBox>(SSPanel5, QStringLiteral("Colorisé"));
  Couleur[0]->setChecked(true);

  // Cinema format, the medium's picture, the comment.
  entete(Fond, QStringLiteral("Format Cinéma"), kDroite, 4200, kDemi);
  FormatCinema = new QListWidget(Fond);
  plaque(FormatCinema);
  FormatCinema->setSelectionMode(QAbstractItemView::SingleSelection);
  placer(FormatCinema, kDroite, 4560, kDemi, 1800);
  ImageSupport = new QLabel(Fond);
  ImageSupport->setAlignment(Qt::AlignCenter);
  placer(ImageSupport, droiteDroite, 4320, kDemi, 2040);

  entete(Fond, QStringLiteral("Info(s) Complémentaire(s)"), kDroite, 6480, kColonne);
  Infos = new QPlainTextEdit(Fond);
  plaque(Infos);
  placer(Infos, kDroite, 6840, kColonne, 900);

  Valider = boutonTexte(Fond, QStringLiteral("Valider"), 9);
  placer(Valider, kDroite + kColonne - 1800, 7830, 1800, 420);

  // The handlers: a choice by the user (mouse or keys) runs them; the program's own selections
  // go through the tape model, never through these signals.
  for (int i = 0; i < 10; ++i)
    connect(Liste[size_t(i)], &QComboBox::activated, this, [this, i] { Liste_Click(i); });
  // A name typed shows at once the figures of the medium it names, as a choice in the list does.
  connect(Liste[0], &QComboBox::editTextChanged, this, &Manuelle::rattacherMediaSaisi);
  connect(L_Totale, &QComboBox::activated, this, &Manuelle::L_Totale_Click);
  for (QRadioButton* v : Vitesse) connect(v, &QRadioButton::clicked, this, &Manuelle::Vitesse_Click);
  connect(Valider, &QAbstractButton::clicked, this, &Manuelle::Valider_Click);
  // Shows bande_'s starting state, so the tape panels' visibility and the totals' enabled state
  // are right before the first load.
  montrerBande();
}

Manuelle::~Manuelle() = default;

// charge_ is set at the top of Form_Load, so the load runs on the first show only.
void Manuelle::showEvent(QShowEvent* e) {
  FenetreSecondaire::showEvent(e);
  if (!charge_) Form_Load();
}

// Filling happens with signals blocked. A `choisi` of -1 leaves the box with no current item.
void Manuelle::remplir(QComboBox* l, const QStringList& items, int choisi) {
  const QSignalBlocker bloque(l);
  l->clear();
  l->addItems(items);
  l->setCurrentIndex(choisi);
}

void Manuelle::Form_Load() {
  charge_ = true;
  // While enChargement_ is set, ChargerSupport's catalogue errors and montrerBande's cap message
  // stay silent.
  enChargement_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ParametreCouleur();

  // The fixed ranges.
  QStringList minutes;
  // Entry k is k minutes, from 0 to kMaximum inclusive. An index therefore equals a duration in
  // minutes, which montrerBande relies on when it selects bande_.duree() and bande_.totale()
  // directly.
  minutes.reserve(BandeManuelle::kMaximum + 1);
  for (int k = 0; k <= BandeManuelle::kMaximum; ++k) minutes << BandeManuelle::texteMinutes(k);
  remplir(Liste[1], minutes, 0);
  const int annee = QDate::currentDate().year();
  const QStringList annees = SaisieManuelle::annees(annee);
  // Selects the eleventh entry from the end; with a list of 100 years that is index 89.
  remplir(Liste[2], annees, int(annees.size()) - 11);
  remplir(Liste[8], {QStringLiteral("NTSC"), QStringLiteral("PAL"), QStringLiteral("SECAM")}, 0);
  remplir(L_Totale, minutes, 0);

  // The catalogue's lists: a list that cannot be read stays empty.
  const auto lire = [](const std::function<QStringList()>& f) {
    try {
      return f();
    } catch (const ErreurCatalogue&) {
      return QStringList();
    }
  };
  // The countries are read once and reused for the language, subtitle and country lists.
  const QStringList pays = lire([] { return SaisieManuelle::nomsListe(QStringLiteral("Pays")); });
  remplir(Liste[3], lire([] { return SaisieManuelle::nomsListe(QStringLiteral("Genre")); }), -1);
  remplir(Liste[4], pays, -1);
  // The subtitle list starts with a blank entry, selected by default, so no subtitle language is
  // the starting choice.
  remplir(Liste[5], QStringList{QStringLiteral(" ")} + pays, 0);
  remplir(Liste[6], pays, -1);
  remplir(Liste[7], lire([] { return SaisieManuelle::nomsListe(QStringLiteral("TSonore")); }), -1);
  remplir(Liste[9], lire([] { return SaisieManuelle::nomsListe(QStringLiteral("TSupport")); }), -1);
  FormatCinema->clear();
  FormatCinema->addItems(lire([] { return SaisieManuelle::formatsCinema(); }));
  if (FormatCinema->count() > 0) FormatCinema->setCurrentRow(0);
  montrerBande();

  // Positions are restored only after every list is filled, since the choice is made among their
  // items.
  ChargerPositions();
  QApplication::restoreOverrideCursor();
  enChargement_ = false;
}

void Manuelle::ChargerPositions() {
  for (const auto& p : SaisieManuelle::kPositions) {
    QComboBox* l = Liste[size_t(p.liste)];
    // An empty list (for example a catalogue list that failed to load) is skipped, and its handler
    // does not run.
    if (l->count() == 0) continue;
    QStringList items;
    for (int k = 0; k < l->count(); ++k) items << l->itemText(k);
    std::optional<QString> nom;
    // The name is passed only when its setting exists, so a missing setting stays distinct from an
    // empty saved text.
    if (Reglages::existe(p.nom)) nom = Reglages::texte(p.nom);
    const int i = SaisieManuelle::choixRestaure(items, Reglages::texte(p.reglage), nom);
    // The choice is selected silently, then Liste_Click runs even when no item matched. That
    // brings bande_ and the medium list in line with what the box shows, as a user click would.
    if (i >= 0) selectionnerSansHandler(l, i);
    Liste_Click(p.liste);
  }
}

void Manuelle::SauvegarderPosition() {
  // Each remembered list's index and text are saved. Valider_Click calls this only after a
  // successful creation.
  for (const auto& p : SaisieManuelle::kPositions)
    SaisieManuelle::retenirChoix(p, Liste[size_t(p.liste)]->currentIndex(), Liste[size_t(p.liste)]->currentText());
}

void Manuelle::ParametreCouleur() {
  // The saved style on the lists and fields: on their cream plates the chosen colour shows in its
  // readable shade there, whatever it is (the cream itself included).
  QList<QWidget*> controles;
  for (QComboBox* l : Liste) controles << l;
  controles << FormatCinema << Saisie[0] << Saisie[1] << Infos << Histoire << L_Totale;
  for (QWidget* w : std::as_const(controles)) AppliquerPoliceSansTaille(w);
  if (Liste[0]->lineEdit()) AppliquerPoliceSansTaille(Liste[0]->lineEdit());
  // The tape total greyed on a disc, still showing its value.
  QPalette grise = L_Totale->palette();
  // On a disc the totals are disabled; this palette greys them while their value stays readable.
  for (QPalette::ColorRole r : {QPalette::Text, QPalette::ButtonText}) grise.setColor(QPalette::Disabled, r, QColor(0x8a, 0x80, 0x70));
  grise.setColor(QPalette::Disabled, QPalette::Button, QColor(0xe4, 0xdc, 0xcb));
  L_Totale->setPalette(grise);
}

void Manuelle::Liste_Click(int index) {
  // Only lists 0 (medium name), 1 (film duration) and 9 (support type) change state; the others
  // just send the focus back to the title.
  switch (index) {
    case 0: CliquerSupport(); break;
    case 1:
      // The type is set before the duration so that the duration is applied to the current support
      // type.
      bande_.definirType(Liste[9]->currentText());
      bande_.choisirDuree(Liste[1]->currentIndex());
      montrerBande();
      break;
    case 9:
      bande_.choisirType(Liste[9]->currentText());
      montrerBande();
      ChargerSupport();
      break;
    default: break;
  }
  Saisie[0]->setFocus();
}

void Manuelle::ChargerSupport() {
  // The type is recorded even when it is blank, but a blank type returns before the medium list
  // and name are reset, so the previous list stays.
  const QString type = Liste[9]->currentText();
  bande_.definirType(type);
  if (type.trimmed().isEmpty()) return;
  bande_.rendreUtilisable();
  medias_->setStringList({});
  Liste[0]->setEditText(QString());
  bande_.definirNomMedia(QString());
  SaisieManuelle::MediasDuType m;
  try {
    m = SaisieManuelle::medias(type);
  } catch (const ErreurCatalogue& e) {
    // If reading fails, m keeps its default value and the error is shown only outside the load.
    if (!enChargement_) Dialogues::erreur(e.message());
  }
  // Every disc type takes the disc set-up (Blu-ray as DVD), by the family rule that also keeps a
  // film off a medium of the other family.
  const BandeManuelle::Sorte sorte = BandeManuelle::sorte(type);
  const bool disque = BandeManuelle::famille(type) == BandeManuelle::Famille::Disque;
  // A type found with no media gets the disc set-up unless it is a Vidéo CD. Otherwise the found
  // type's media fill the list, and a disc type gets the set-up with the Vidéo CD flag. An unknown
  // type leaves the list empty.
  if (m.typeTrouve && m.nombre == 0) {
    // A type without media yet: a Vidéo CD keeps its tape figures usable.
    if (disque && sorte != BandeManuelle::Sorte::VideoCd) bande_.appliquerDisque(false);
  } else {
    if (m.typeTrouve) {
      // Blocking stops the list change and the cleared text from re-running rattacherMediaSaisi on
      // an empty name.
      const QSignalBlocker bloque(Liste[0]);
      medias_->setStringList(m.noms);
      Liste[0]->setCurrentIndex(-1);
      Liste[0]->setEditText(QString());
    }
    if (disque) bande_.appliquerDisque(sorte == BandeManuelle::Sorte::VideoCd);
  }
  montrerBande();
}

void Manuelle::CliquerSupport() {
  bande_.definirNomMedia(Liste[0]->currentText());
  std::optional<SaisieManuelle::MediaNomme> m;
  try {
    // The current type is passed with the name, so the lookup can report a medium of the other
    // family.
    m = SaisieManuelle::mediaNomme(Liste[0]->currentText(), Liste[9]->currentText());
  } catch (const ErreurCatalogue& e) {
    Dialogues::erreur(e.message());
    return;
  }
  // An unknown medium, or one of the other family, leaves bande_'s figures as they were.
  if (!m || m->autreFamille) return;
  bande_.choisirMedia(m->figures.totale, m->figures.restante);
  montrerBande();
}

void Manuelle::rattacherMediaSaisi() {
  const QString nom = Liste[0]->currentText();
  std::optional<SaisieManuelle::FiguresMedia> figures;
  // A blank name, an unknown or other-family medium, or a catalogue failure all leave figures
  // empty. saisirNomMedia then gets the name without figures.
  if (!nom.trimmed().isEmpty()) {
    try {
      // A medium of the other family takes no film: the check on confirming says so.
      if (const auto m = SaisieManuelle::mediaNomme(nom, Liste[9]->currentText()); m && !m->autreFamille) figures = m->figures;
    } catch (const ErreurCatalogue&) {
      // the creation reports the catalogue's failure
    }
  }
  bande_.saisirNomMedia(nom, figures);
  montrerBande();
}

void Manuelle::L_Totale_Click() {
  bande_.choisirTotale(L_Totale->currentIndex());
  montrerBande();
}

void Manuelle::Vitesse_Click() {
  bande_.choisirVitesse(Vitesse[1]->isChecked());
  montrerBande();
}

void Manuelle::montrerBande() {
  // bande_ is the source of truth. The boxes are set silently, so showing a value never feeds back
  // into the handlers.
  selectionnerSansHandler(Liste[1], bande_.duree());
  selectionnerSansHandler(L_Totale, bande_.totale());
  Restante->setText(BandeManuelle::texteMinutes(bande_.restante()));
  // Below 0: the film does not fit on the medium; the creation will say so.
  const int pris = BandeManuelle::tempsPris(bande_.duree(), bande_.vitesseDouble());
  Restante->setToolTip(bande_.restante() < 0 ? SaisieManuelle::messageNeTientPas(bande_.totale(), bande_.restante(), pris)
                                             : QString());
  FCassette->setVisible(bande_.cassetteVisible());
  Label[13]->setVisible(bande_.cassetteVisible());
  FVitesse->setVisible(bande_.vitesseVisible());
  Label[5]->setVisible(bande_.vitesseVisible());
  for (QWidget* w : {static_cast<QWidget*>(L_Totale), static_cast<QWidget*>(Restante), static_cast<QWidget*>(Label[3]),
                     static_cast<QWidget*>(Label[4])})
    w->setEnabled(bande_.totauxActifs());
  // A blank type counts as not a disc, so the cassette picture shows.
  const bool disque = !bande_.type().trimmed().isEmpty() && BandeManuelle::famille(bande_.type()) == BandeManuelle::Famille::Disque;
  ImageSupport->setPixmap(QPixmap(disque ? QStringLiteral(":/images/saisie/disque.svg") : QStringLiteral(":/images/saisie/cassette.svg")));
  // The cap warning is shown only after the load, when bande_ reports that the total was capped at
  // kMaximum.
  if (bande_.plafonne() && !enChargement_)
    Dialogues::courant().message(
        QStringLiteral("Une bande ne peut pas dépasser %1 min : la durée totale s'arrête à %1 min et le film n'y tient pas entier.")
            .arg(BandeManuelle::kMaximum),
        Dialogues::Icone::Exclamation, Dialogues::Boutons::Ok, General::TitreProgramme);
}

FicheManuelle Manuelle::fiche() const {
  FicheManuelle f;
  f.titre = Saisie[0]->text();
  f.titreOriginal = Saisie[1]->text();
  f.nomMedia = Liste[0]->currentText();
  f.duree = bande_.duree();
  // A year box whose trimmed text is not a number gives 0.
  f.annee = Liste[2]->currentText().trimmed().toInt();
  f.genre = Liste[3]->currentText();
  f.langue = Liste[4]->currentText();
  f.sousTitre = Liste[5]->currentText();
  f.pays = Liste[6]->currentText();
  f.son = Liste[7]->currentText();
  f.standard = Liste[8]->currentText();
  f.typeSupport = Liste[9]->currentText();
  f.totale = bande_.totale();
  f.restante = bande_.restante();
  // A cinema format is recorded only when the current row is actually selected.
  if (QListWidgetItem* i = FormatCinema->currentItem(); i && i->isSelected()) f.formatCinema = i->text();
  f.histoire = Histoire->toPlainText();
  f.infos = Infos->toPlainText();
  f.originale = CopieOriginal[0]->isChecked();
  // The speed the figures count: none on a disc, whatever is ticked under its hidden panel.
  f.vitesseDouble = bande_.vitesseDouble();
  f.format43 = FVideo[0]->isChecked();
  f.couleur = Couleur[0]->isChecked();
  f.noirEtBlanc = Couleur[1]->isChecked();
  f.colorise = Couleur[2]->isChecked();
  return f;
}

void Manuelle::Valider_Click() {
  // Re-reads the typed medium name first, so bande_'s figures match the text even after the last
  // edit.
  rattacherMediaSaisi();
  const FicheManuelle f = fiche();
  SaisieManuelle::Champ champ = SaisieManuelle::Champ::Aucun;
  // verifierMedia runs only when the basic checks pass. If it throws, refus stays empty and the
  // creation goes ahead and reports the catalogue's failure itself.
  QString refus = SaisieManuelle::verifier(f, &champ);
  if (refus.isEmpty()) {
    try {
      refus = SaisieManuelle::verifierMedia(f);
      // champ is set to Media even when refus comes back empty; it is read only when refus is not
      // empty.
      champ = SaisieManuelle::Champ::Media;
    } catch (const ErreurCatalogue&) {
      // the creation reports the catalogue's failure
    }
  }
  if (!refus.isEmpty()) {
    // The focus goes to the field named by the refusal before the message is shown.
    if (champ == SaisieManuelle::Champ::Titre) Saisie[0]->setFocus();
    if (champ == SaisieManuelle::Champ::Media) Liste[0]->setFocus();
    if (champ == SaisieManuelle::Champ::Couleur) Couleur[0]->setFocus();
    Dialogues::courant().message(refus, Dialogues::Icone::Critique, Dialogues::Boutons::Ok, General::TitreProgramme);
    return;
  }
  SaisieManuelle::Creation c;
  {
    // The wait cursor is restored on both the failure and the success paths. On failure the window
    // stays open with everything typed kept.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
      c = SaisieManuelle::creer(f);
    } catch (const ErreurCatalogue& e) {
      QApplication::restoreOverrideCursor();
      Dialogues::erreur(e.message() + QStringLiteral("\nVotre saisie est conservée : corrigez la cause puis validez à nouveau."));
      return;
    }
    QApplication::restoreOverrideCursor();
  }
  // Values listed in laisses are reported as a warning only; the film has already been created.
  if (!c.laisses.isEmpty())
    Dialogues::courant().message(SaisieManuelle::messageLaisses(c.laisses), Dialogues::Icone::Exclamation,
                                 Dialogues::Boutons::Ok, General::TitreProgramme);
  if (Principale* p = Principale::instance()) {
    try {
      // A failed reload of the main list is reported, but the choices are still saved and the
      // window still closes.
      p->ChargerTypeListe(Reglages::entier(Reglage::Tris));
    } catch (const ErreurCatalogue& e) {
      Dialogues::erreur(e.message());
    }
  }
  SauvegarderPosition();
  fermer();
}

void enregistrerFenetresSaisie() {
  // Registers the openers under their window codes: the manual-entry window is shown again through
  // its single instance.
  RegistreFenetres::enregistrer(CodeFenetre::Manuelle, [] { instanceDe<Manuelle>()->reafficher(); });
  // A parameter map with "element" opens the chooser on that field element, with the "ajout" flag.
  // Any other map opens the list-add mode with "titre" and "texte".
  RegistreFenetres::enregistrer(CodeFenetre::Choix, [](const QVariantMap& p) {
    if (p.contains(QStringLiteral("element")))
      FrmModif::ouvrirChamp(qobject_cast<BoutonImage*>(p.value(QStringLiteral("element")).value<QObject*>()),
                            p.value(QStringLiteral("ajout")).toBool());
    else
      FrmModif::AjoutListe(p.value(QStringLiteral("titre")).toString(), p.value(QStringLiteral("texte")).toString());
  });
}

void Manuelle::Quit_Click() {
  const Principale* p = Principale::instance();
  // The return to the launcher is set only when there is no main window or its quit tag is not
  // "1".
  definirRetourLanceur(!p || p->tagQuitter() != QLatin1String("1"));
  FenetreSecondaire::Quit_Click();
}

}  // namespace kinorell
