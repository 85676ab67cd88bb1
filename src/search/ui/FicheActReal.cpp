/*
 * Builds the person sheet's body on FicheBase and fills it in one of two ways. The first
 * constructor copies the person selected in the main window's upper list; after each page turn,
 * FicheBase::Naviguer calls ChercherFilm to move that list and then ChargerFilm to copy the new
 * selection. The second constructor reads one given person, sets lecture_ and hides the paging
 * buttons. Both ways end in montrer, which keeps the content, fills the fields, shows photo 1 and
 * sets the scroll extent.
 */
#include "search/ui/FicheActReal.h"

#include "search/ui/FenetresRecherche.h"
#include "shell/Bureau.h"
#include "shell/Dialogues.h"
#include "shell/General.h"
#include "shell/Restauration.h"
#include "shell/Unites.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/Principale.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QUrl>

namespace kinorell::consultation {

// Copies the selected person. ligneSelectionnee returns a 0-based row, and the + 1 makes it the
// 1-based position that montrerNavigation expects.
FicheActReal::FicheActReal(const QString& titre, const QString& table)
    : FicheBase(CodeFenetre::FicheActReal, titre), table_(table) {
  construire();
  ChargerFilm();
  if (Principale* f = Principale::instance())
    montrerNavigation(f->ligneSelectionnee(true) + 1, f->nombreLignes(true));
}

// lecture_ set to true makes ChercherFilm return at once, so this sheet never moves the main
// window's list.
FicheActReal::FicheActReal(const QString& titre, const QString& table, qint32 numero, const QString& nom)
    : FicheBase(CodeFenetre::FicheActReal, titre), table_(table), lecture_(true) {
  construire();
  // Shrinks the body to the viewport height while the person is read; montrer then sets the full
  // extent.
  definirEtendue(0);
  montrer(Fiches::LirePersonne(ChargerData::ChargerPersonne(table, numero), nom));
  // A person of a film's button: no paging.
  for (BoutonImage* b : {PPrevious, Previous, Nextt, NNextt}) b->hide();
}

void FicheActReal::construire() {
  // The person sheet's frame sits at 320 twips, higher than FicheBase's 360. afficherPhotoDe fits
  // the photo inside boiteCadre, so boiteCadre must match Cadre's place here.
  boiteCadre = {240, 320, 3255, 4185};
  placerCorps(Cadre, 240, 320, 3255, 4185);
  placerCorps(SelPhoto, 240, 4480, 3255, 345);
  PPrevious->setToolTip(QStringLiteral("Première fiche"));
  Previous->setToolTip(QStringLiteral("Fiche précédente"));
  Nextt->setToolTip(QStringLiteral("Fiche suivante"));
  NNextt->setToolTip(QStringLiteral("Dernière fiche"));

  QFont valeurs(QStringLiteral("Verdana"));
  valeurs.setPointSizeF(9.75);
  // The grey copy, offset by 35 twips, is made first and the navy one last, so the navy title is
  // drawn over its grey shadow.
  for (int i : {1, 0}) {
    TitreFilm[size_t(i)] = label(3840 + 35 * i, 240 + 35 * i, 7575, 375);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(14.25);
    TitreFilm[size_t(i)]->setFont(f);
    colorerTexte(TitreFilm[size_t(i)], i == 0 ? QColor(0x00, 0x00, 0x80) : QColor(0x80, 0x80, 0x80));
  }
  titre(0, QStringLiteral(" Date de naissance"), 3840, 840, 2175);
  titre(1, QStringLiteral(" Liens internet"), 3840, 1560, 2175);
  titre(2, QStringLiteral(" Bandes annonces"), 3840, 3120, 2175);
  titre(3, QStringLiteral(" Lieu de naissance"), 240, 5160, 2175);
  titre(4, QStringLiteral(" Biographie"), 240, 7005, 2175);
  titre(5, QStringLiteral(" Observations"), 240, 8805, 2175);
  Naiss = label(6120, 855, 5115, 375);
  Naiss->setFont(valeurs);
  // Each link or trailer button is a toggle whose click goes through ouvrirLien.
  auto bouton = [&](int top) {
    auto* b = new BoutonImage(corps, BoutonImage::Genre::Bascule);
    b->definirImages(QStringLiteral(":/images/detail/valeur_n.svg"), QStringLiteral(":/images/detail/valeur_s.svg"),
                     QStringLiteral(":/images/detail/valeur_e.svg"));
    b->setFont(valeurs);
    placerCorps(b, 3840, top, 7455, 375);
    connect(b, &QAbstractButton::clicked, this, [this, b] { ouvrirLien(b); });
    return b;
  };
  Liens = {bouton(2040), bouton(2520)};
  BA = {bouton(3600), bouton(4080)};
  // Underlines a link on hover only when cibleLien finds something to open in its caption.
  for (BoutonImage* b : Liens) {
    // An underline under a link that opens something.
    connect(b, &BoutonImage::entre, this, [b] {
      QFont f = b->font();
      f.setUnderline(!Fiches::cibleLien(b->text()).isEmpty());
      b->setFont(f);
    });
    connect(b, &BoutonImage::sorti, this, [b] {
      QFont f = b->font();
      f.setUnderline(false);
      b->setFont(f);
    });
  }
  LNaiss = texte(240, 5485, 11055, 1095);
  Bio = texte(240, 7325, 11055, 1095);
  Obs = texte(240, 9125, 11055, 1095);
  for (QPlainTextEdit* t : {LNaiss, Bio, Obs}) t->setFont(valeurs);
}

void FicheActReal::montrer(const Fiches::ContenuPersonne& c) {
  contenu_ = c;
  for (QLabel* t : TitreFilm) t->setText(c.Nom);
  Naiss->setText(c.Naiss);
  for (size_t k = 0; k < 2; ++k) {
    Liens[k]->setText(c.Liens[k]);
    BA[k]->setText(c.BA[k]);
  }
  LNaiss->setPlainText(c.LNaiss);
  Bio->setPlainText(c.Bio);
  Obs->setPlainText(c.Obs);
  CheminPhoto1 = c.photos[0];
  CheminPhoto2 = c.photos[1];
  AfficherPhoto(0);
  // The bottom of Obs (9125 + 1095) plus a 200-twip margin gives an extent of 10420.
  definirEtendue(9125 + 1095 + 200);
}

void FicheActReal::ChargerFilm() {
  definirEtendue(0);
  // These are used when there is no main window or no selected row (l < 0).
  qint32 numero = General::NumSelection;
  QString nom = General::TexteSelection;
  if (Principale* f = Principale::instance()) {
    if (const int l = f->ligneSelectionnee(true); l >= 0) {
      numero = f->numeroLigne(true, l);
      nom = f->texteLigne(true, l);
    }
  }
  montrer(Fiches::CopierPersonne(ChargerData::ChargerPersonne(table_, numero), nom));
}

// Index 1 shows the second path; any other index shows the first.
void FicheActReal::AfficherPhoto(int index) { afficherPhotoDe((index == 1 ? CheminPhoto2 : CheminPhoto1).trimmed()); }

void FicheActReal::ChercherFilm(const QString& direction) {
  Principale* f = Principale::instance();
  // There is nothing to page when there is no main window or when the sheet was opened by reading.
  if (!f || lecture_) return;
  const int nombre = f->nombreLignes(true);
  // Fiches::ligneCible turns the direction code into a target row. The main window then shows that
  // row, and Naviguer's next call, ChargerFilm, copies it.
  const int ligne = Fiches::ligneCible(direction, f->ligneSelectionnee(true), nombre);
  f->montrerLigne(true, ligne);
  montrerNavigation(ligne + 1, nombre);
  f->afficherPagePhoto();
}

void FicheActReal::ouvrirLien(BoutonImage* b) {
  // Acts only when the toggle is pressed. The relacher at the end releases it so the next click
  // presses it again.
  if (!b->estEnfonce()) return;
  const QString cible = Fiches::cibleLien(b->text());
  if (!cible.isEmpty()) {
    // The same rule as the detail panel's links: an http(s) address or a file that exists.
    QString raison;
    // Gives an invalid URL, with the reason filled in, when the target may not be opened.
    const QUrl url = Bureau::adresseAOuvrir(cible, &raison);
    if (!url.isValid())
      Dialogues::erreur(raison);
    else
      Bureau::montrer(url);
  }
  b->relacher();
}

}  // namespace kinorell::consultation
