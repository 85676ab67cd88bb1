/*
 * Runs the jacket style dialog. The constructor takes the four colours from the style the jacket
 * tab currently shows, or from the settings when there is no tab. It takes the face, the size and
 * the bold and italic flags from the settings. T_Click and Polices_Click change only the dialog's
 * own copies (couleurs_, police_, taille_). Valider_Click gathers them with choix(), writes them,
 * asks the tab to restyle and closes. Quit_Click closes without writing.
 */
#include "printing/ui/ConfImp.h"

#include "printing/ui/Jaquettes.h"
#include "printing/ui/MiniaturesPapier.h"
#include "shell/Dialogues.h"
#include "shell/Reglages.h"
#include "shell/Restauration.h"
#include "shell/ui/BoutonImage.h"
#include "shell/Theme.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>

namespace kinorell {

namespace {

// Builds one of the clickable group captions. The hover handlers change the colour by replacing
// text in the sheet, so they work only while the sheet contains exactly "color: black" or "color:
// rgb(255,0,0)".
EtiquetteCliquable* boutonGroupe(QWidget* parent, const QString& texte) {
  auto* b = new EtiquetteCliquable(texte, parent);
  b->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
  b->setCursor(Qt::PointingHandCursor);
  b->setStyleSheet(Theme::feuille(QStringLiteral("background: @creme; border: 1px solid @or; border-radius: 3px;"
                                  " color: black; font-weight: bold; padding-left: 6px;")));
  // The caption turns red under the pointer.
  QObject::connect(b, &EtiquetteCliquable::entre, b, [b] {
    b->setStyleSheet(b->styleSheet().replace(QStringLiteral("color: black"), QStringLiteral("color: rgb(255,0,0)")));
  });
  QObject::connect(b, &EtiquetteCliquable::sorti, b, [b] {
    b->setStyleSheet(b->styleSheet().replace(QStringLiteral("color: rgb(255,0,0)"), QStringLiteral("color: black")));
  });
  return b;
}

}  // namespace

ConfImp::ConfImp(Jaquettes* onglet)
    : FenetreSecondaire(CodeFenetre::FicheFermee, Taille::Petite, 6630, 5115, onglet ? onglet->window() : nullptr),
      onglet_(onglet) {
  definirRetourLanceur(false);
  Mini->hide();
  definirSousTitre(QStringLiteral("Configuration de la jaquette"), 2400, 80, 3400);
  placer(Fond, 120, 480, 6390, 4515);

  // Seeds: the previews as they stand, the flags and font as stored.
  const StyleJaquette applique = onglet ? onglet->styleApplique() : StyleJaquette::lire();
  couleurs_ = {applique.titre, applique.lib, applique.dataa, applique.fond};
  const StyleJaquette stocke = StyleJaquette::lire();
  police_ = stocke.police;
  taille_ = stocke.taille;

  const QString legendes[4] = {QStringLiteral("Titre du film"), QStringLiteral("Label (Acteur, etc ...)"),
                               QStringLiteral("Texte"), QStringLiteral("Fond")};
  const bool gras[3] = {stocke.gTitre, stocke.gLib, stocke.gDataa};
  const bool italique[3] = {stocke.iTitre, stocke.iLib, stocke.iDataa};
  // Row i sits at 240 + 600·i, that is at 240, 840, 1440 and 2040. The background (i = 3) gets a
  // colour swatch but no bold or italic boxes, which is why ChkGras and ChkItal hold three
  // entries.
  for (int i = 0; i < 4; ++i) {
    const int haut = 240 + 600 * i;
    T[size_t(i)] = boutonGroupe(Fond, legendes[i]);
    placer(T[size_t(i)], 240, haut, 2880, 420);
    T[size_t(i)]->setToolTip(QStringLiteral("Choisir la couleur"));
    // `i` is captured by value, so each caption opens the colour chooser for its own group.
    connect(T[size_t(i)], &EtiquetteCliquable::clique, this, [this, i] { T_Click(i); });
    Teinte[size_t(i)] = new QLabel(Fond);
    placer(Teinte[size_t(i)], 3240, haut + 30, 600, 360);
    montrerTeinte(i);
    if (i < 3) {
      ChkGras[size_t(i)] = caseACocher(Fond, QStringLiteral("Gras"));
      placer(ChkGras[size_t(i)], 4080, haut + 30, 1000, 360);
      ChkGras[size_t(i)]->setChecked(gras[i]);
      ChkItal[size_t(i)] = caseACocher(Fond, QStringLiteral("Italic"));
      placer(ChkItal[size_t(i)], 5160, haut + 30, 1000, 360);
      ChkItal[size_t(i)]->setChecked(italique[i]);
    }
  }
  Polices = boutonGroupe(Fond, QStringLiteral("Modifier la taille et la police de caractère"));
  placer(Polices, 240, 2760, 5880, 420);
  connect(Polices, &EtiquetteCliquable::clique, this, &ConfImp::Polices_Click);
  PoliceChoisie = new QLabel(Fond);
  PoliceChoisie->setAlignment(Qt::AlignCenter);
  QFont penchee = PoliceChoisie->font();
  penchee.setItalic(true);
  PoliceChoisie->setFont(penchee);
  colorerSurTexture(PoliceChoisie, Theme::Creme);
  placer(PoliceChoisie, 240, 3210, 5880, 300);
  // Shows the face and size in the user's locale, for example "Verdana, 10 points".
  PoliceChoisie->setText(police_ + QStringLiteral(", ") + QLocale().toString(taille_) + QStringLiteral(" points"));

  Valider = boutonTexte(Fond, QStringLiteral("Valider"), 9);
  placer(Valider, 2220, 3660, 1935, 600);
  connect(Valider, &QAbstractButton::clicked, this, &ConfImp::Valider_Click);
}

void ConfImp::montrerTeinte(int index) {
  Teinte[size_t(index)]->setStyleSheet(Theme::feuille(QStringLiteral("background: %1; border: 1px solid @encre; border-radius: 2px;")
                                           .arg(couleurs_[size_t(index)].name())));
}

void ConfImp::T_Click(int index) {
  // Indices outside 0 to 3 do nothing, since couleurs_ and Teinte have four entries.
  if (index < 0 || index > 3) return;
  // A cancelled chooser leaves the colour unchanged, and the swatch is repainted either way.
  if (const auto c = Dialogues::courant().choisirCouleur(couleurs_[size_t(index)], QStringLiteral("Sélection des couleurs")))
    couleurs_[size_t(index)] = *c;
  montrerTeinte(index);
}

void ConfImp::Polices_Click() {
  QFont initiale(police_);
  initiale.setPointSizeF(taille_);
  const auto f = Dialogues::courant().choisirPolice(initiale, QStringLiteral("Police de la jaquette"));
  // A cancelled chooser or a blank family keeps the previous face and size.
  if (!f || f->family().trimmed().isEmpty()) return;
  police_ = f->family().trimmed();
  // Qt gives -1 from pointSizeF for a font sized in pixels, so only a positive point size replaces
  // taille_.
  if (f->pointSizeF() > 0) taille_ = f->pointSizeF();
  PoliceChoisie->setText(police_ + QStringLiteral(", ") + QLocale().toString(taille_) + QStringLiteral(" points"));
}

// Reads the check boxes, so it can only be called after the constructor has created them.
StyleJaquette ConfImp::choix() const {
  StyleJaquette s;
  s.titre = couleurs_[0];
  s.lib = couleurs_[1];
  s.dataa = couleurs_[2];
  s.fond = couleurs_[3];
  s.gTitre = ChkGras[0]->isChecked();
  s.gLib = ChkGras[1]->isChecked();
  s.gDataa = ChkGras[2]->isChecked();
  s.iTitre = ChkItal[0]->isChecked();
  s.iLib = ChkItal[1]->isChecked();
  s.iDataa = ChkItal[2]->isChecked();
  s.police = police_;
  s.taille = taille_;
  return s;
}

// The style is written to the settings before the tab's AppliquerStyleJaquette runs. The button is
// released before the dialog closes.
void ConfImp::Valider_Click() {
  choix().ecrire();
  if (onglet_) onglet_->AppliquerStyleJaquette();
  Valider->setDown(false);
  fermer();
}

void ConfImp::Quit_Click() { fermer(); }

}  // namespace kinorell
