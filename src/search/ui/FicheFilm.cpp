/*
 * Gives both record sheets one window: a scroll area whose body is sized in twips, a photo frame
 * with a button that switches between the two photos, a built-in no-photo picture, and four paging
 * buttons. Each paging button runs Naviguer, which calls the subclass's ChercherFilm to move the
 * main window's list and then its ChargerFilm to fill the sheet again. FicheFilm copies the film
 * selected in the upper or lower list, chosen by General::AffichageHaut. It makes one label for
 * each audio, subtitle and bonus line, then moves the lower sections to the tops that
 * Fiches::DisposerFilm computes from those counts.
 */
#include "search/ui/FicheFilm.h"
#include "shell/StyleListe.h"

#include "catalogue/ErreurCatalogue.h"
#include "detail/AjusterPhoto.h"
#include "search/ui/FenetresRecherche.h"
#include "shell/Dialogues.h"
#include "shell/General.h"
#include "shell/Lisibilite.h"
#include "shell/Reglages.h"
#include "shell/Restauration.h"
#include "shell/Unites.h"
#include "shell/ui/AppliquerPolices.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/Principale.h"
#include "shell/Theme.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>

namespace kinorell::consultation {

namespace {

// A toggle button whose hover image also serves as its pressed image.
BoutonImage* boutonNavigation(QWidget* parent, const QString& nom, const QString& bulle) {
  auto* b = new BoutonImage(parent, BoutonImage::Genre::Bascule);
  const QString base = QStringLiteral(":/images/fiches/") + nom;
  b->definirImages(base + QStringLiteral(".svg"), base + QStringLiteral("_survol.svg"),
                   base + QStringLiteral("_survol.svg"));
  b->setToolTip(bulle);
  return b;
}

}  // namespace

// ---- FicheBase ------------------------------------------------------------------------------

FicheBase::FicheBase(int code, const QString& titre) : FenetreSecondaire(code, Taille::Grande, 12000, 9000) {
  definirRetourLanceur(false);
  definirSousTitre(titre, 7030, 80, 3600);
  placer(Fond, 120, 405, 11760, 8470);

  // PasPhoto is a 120×150 transparent image with the no-photo picture drawn on it. afficherPhotoDe
  // uses it when no photo can be read.
  PasPhoto = QImage(QSize(120, 150), QImage::Format_ARGB32_Premultiplied);
  PasPhoto.fill(Qt::transparent);
  {
    // The painter lives in its own block, so it finishes before PasPhoto is used anywhere else.
    QPainter p(&PasPhoto);
    QSvgRenderer(QStringLiteral(":/images/detail/pasphoto.svg")).render(&p);
  }

  SSScroll = new QScrollArea(this);
  SSScroll->setFrameShape(QFrame::NoFrame);
  SSScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SSScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The body keeps the size that definirEtendue gives it, so it can be taller than the viewport
  // and scroll.
  SSScroll->setWidgetResizable(false);
  placer(SSScroll, 120, 480, 11760, 7800);
  // The body shows the window's background through it.
  auto* fondCorps = new PanneauFond;
  corps = fondCorps;
  SSScroll->setWidget(corps);
  // With no fill on the viewport, the window's background shows behind the see-through body.
  SSScroll->viewport()->setAutoFillBackground(false);
  corps->resize(twips(11535), twips(7800));

  Cadre = new QLabel(corps);
  Cadre->setStyleSheet(Theme::feuille(QStringLiteral("background: rgba(243, 234, 214, 150); border: 2px solid @or;"
                                      " border-radius: 4px;")));
  placerCorps(Cadre, 240, 360, 3255, 4185);
  Photo = new QLabel(corps);
  Photo->setAlignment(Qt::AlignCenter);
  SelPhoto = FenetreSecondaire::boutonTexte(corps, Fiches::legendePhoto(0), 9);
  SelPhoto->setText(Fiches::legendePhoto(0));
  placerCorps(SelPhoto, 240, 4530, 3255, 345);
  connect(SelPhoto, &QAbstractButton::clicked, this, &FicheBase::SelPhoto_Click);

  auto* bande = bandeau(this);
  placer(bande, 120, 8400, 11760, 480);
  PPrevious = boutonNavigation(this, QStringLiteral("premier"), QString());
  Previous = boutonNavigation(this, QStringLiteral("precedent"), QString());
  Nextt = boutonNavigation(this, QStringLiteral("suivant"), QString());
  NNextt = boutonNavigation(this, QStringLiteral("dernier"), QString());
  placer(PPrevious, 240, 8400, 495, 495);
  placer(Previous, 840, 8490, 300, 300);
  placer(Nextt, 1320, 8490, 300, 300);
  placer(NNextt, 1920, 8400, 495, 495);
  // The direction codes that Naviguer passes on to Fiches::ligneCible: first, previous, next,
  // last.
  const std::pair<BoutonImage*, const char*> directions[] = {
      {PPrevious, "PP"}, {Previous, "P"}, {Nextt, "N"}, {NNextt, "NN"}};
  for (const auto& [b, d] : directions) {
    connect(b, &QAbstractButton::clicked, this, [this, b = b, d = QString::fromLatin1(d)] {
      // Runs only when the toggle is pressed, and releases it afterwards.
      if (!b->estEnfonce()) return;
      Naviguer(d);
      b->relacher();
    });
  }
}

void FicheBase::placerCorps(QWidget* w, int left, int top, int largeur, int hauteur) {
  // Every body position and size is given in twips and converted here.
  w->setGeometry(twips(left), twips(top), twips(largeur), twips(hauteur));
}

QLabel* FicheBase::label(int left, int top, int largeur, int hauteur, bool retour) {
  auto* l = new QLabel(corps);
  // The widgets are created on the body, so positions are relative to it and scroll with it.
  l->setTextFormat(Qt::PlainText);  // the record's values as they stand
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Long values wrap only for labels made with retour set.
  l->setWordWrap(retour);
  l->setAttribute(Qt::WA_TranslucentBackground);
  placerCorps(l, left, top, largeur, hauteur);
  return l;
}

QLabel* FicheBase::titre(int index, const QString& texte, int left, int top, int largeur, int hauteur) {
  auto* l = new QLabel(texte, corps);
  // The band picture behind the caption, in cream, 8 points bold.
  l->setStyleSheet(Theme::feuille(QStringLiteral("QLabel { border-image: url(:/images/commun/bande.svg); color: @creme; }")));
  QFont f = l->font();
  f.setPointSize(Theme::kPointsMinimum);
  f.setBold(true);
  l->setFont(f);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  placerCorps(l, left, top, largeur, hauteur);
  // Libelle grows to the index, and the slots it skips stay null until they are filled. In
  // FicheFilm, titre(12) comes when the size is 10; Libelle grows to 13, and slots 10 and 11 stay
  // null until titre(10) and titre(11) run.
  if (index >= int(Libelle.size())) Libelle.resize(size_t(index) + 1, nullptr);
  Libelle[size_t(index)] = l;
  return l;
}

// The cream theme colour at alpha 200 of 255. texte uses it for the plate, and ParametreCouleur
// uses it to find a readable text colour.
QColor FicheBase::plaqueTexte() {
  QColor c = Theme::Creme;
  c.setAlpha(200);
  return c;
}

QPlainTextEdit* FicheBase::texte(int left, int top, int largeur, int hauteur) {
  auto* t = new QPlainTextEdit(corps);
  // The text boxes only display the record; they cannot be edited.
  t->setReadOnly(true);
  const QColor plaque = plaqueTexte();
  t->setStyleSheet(Theme::feuille(QStringLiteral("QPlainTextEdit { background: rgba(%1, %2, %3, %4); border: 1px solid @or;"
                                                 " border-radius: 3px; }")
                                      .arg(plaque.red())
                                      .arg(plaque.green())
                                      .arg(plaque.blue())
                                      .arg(plaque.alpha())));
  placerCorps(t, left, top, largeur, hauteur);
  return t;
}

void FicheBase::definirEtendue(int t) {
  etendue_ = t;
  // The body is never shorter than the viewport. An extent of 0 therefore shrinks it to exactly
  // the viewport height.
  corps->resize(corps->width(), std::max(twips(t), SSScroll->viewport()->height()));
}

void FicheBase::afficherPhotoDe(const QString& chemin) {
  const QImage lue = LirePhoto(chemin);
  // An empty path or an unreadable picture falls back to the no-photo image.
  const QImage image = lue.isNull() ? PasPhoto : lue;
  // AjusterPhoto fits the image's natural size inside the frame's interior. The resulting place is
  // in twips, as placerCorps expects.
  const PhotoAjustee a = AjusterPhoto(TailleNaturelle(image), InterieurCadre(boiteCadre),
                                      Reglages::booleen(Reglage::Loop, false));
  placerCorps(Photo, int(a.place.left), int(a.place.top), int(a.place.width), int(a.place.height));
  // A zero-sized place gets no scaled pixmap; the label is just cleared.
  if (Photo->size().isEmpty())
    Photo->clear();
  else
    Photo->setPixmap(QPixmap::fromImage(image.scaled(Photo->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  // Keeps the photo above the frame label.
  Photo->raise();
  cheminPhoto = chemin;
  Photo->setToolTip(chemin);
}

void FicheBase::SelPhoto_Click() {
  // The caption names the photo on show. Starting on photo 1, a click finds the caption equal to
  // legendePhoto(0), so premiere is false and the button switches to photo 2 with caption 1. The
  // next click switches back.
  const bool premiere = SelPhoto->text() != Fiches::legendePhoto(0);
  SelPhoto->setText(Fiches::legendePhoto(premiere ? 0 : 1));
  AfficherPhoto(premiere ? 0 : 1);
}

void FicheBase::Naviguer(const QString& direction) {
  // The list must move before ChargerFilm runs, because ChargerFilm reads the main window's
  // current selection.
  try {
    ChercherFilm(direction);
    ChargerFilm();
  } catch (const ErreurCatalogue& e) {
    Dialogues::erreur(QStringLiteral("La fiche suivante n'a pas pu être lue : ") + e.message());
  }
  // ChargerFilm shows photo 1, so the caption goes back to photo 1's. This runs even after an
  // error.
  SelPhoto->setText(Fiches::legendePhoto(0));
}

void FicheBase::montrerNavigation(int index, int nombre) {
  // Fiches::navigation decides from the position whether the first/previous pair and the next/last
  // pair are shown.
  const Fiches::Navigation n = Fiches::navigation(index, nombre);
  PPrevious->setVisible(n.precedents);
  Previous->setVisible(n.precedents);
  Nextt->setVisible(n.suivants);
  NNextt->setVisible(n.suivants);
}

void FicheBase::Quit_Click() {
  // Marks FenetreReduite with the code for a closed sheet before the window closes.
  General::FenetreReduite = CodeFenetre::FicheFermee;
  fermer();
}

// ---- FicheFilm ------------------------------------------------------------------------------

FicheFilm::FicheFilm() : FicheBase(CodeFenetre::FicheFilm, QStringLiteral("Fiche de film")) {
  PPrevious->setToolTip(QStringLiteral("Première fiche de film"));
  Previous->setToolTip(QStringLiteral("Fiche de film précédent"));
  Nextt->setToolTip(QStringLiteral("Fiche de film suivant"));
  NNextt->setToolTip(QStringLiteral("Dernière fiche de film"));

  // Shadow copies are made first and drawn under the main labels. The title is offset by 35 twips,
  // the original title by 22 across and 10 down.
  for (int i : {1, 0}) {
    TitreFilm[size_t(i)] = label(3840 + 35 * i, 240 + 35 * i, 7575, 375);
    TOriginal[size_t(i)] = label(3840 + 22 * i, 840 + 10 * i, 7575, 375);
    QFont f = TitreFilm[size_t(i)]->font();
    f.setPointSizeF(14.25);
    TitreFilm[size_t(i)]->setFont(f);
  }
  titre(0, QStringLiteral(" Réalisateur  "), 3840, 1440, 1455);
  Real = label(5400, 1440, 6015, 555, true);
  titre(1, QStringLiteral(" Acteurs     "), 3840, 2040, 1455);
  Act = label(5400, 2040, 6015, 945, true);
  titre(2, QStringLiteral(" Pays"), 3840, 3255, 1455);
  Pays = label(5400, 3300, 6015, 315);
  titre(3, QStringLiteral(" Distributeur"), 3840, 3900, 1455);
  Studio = label(5400, 3945, 6015, 315);
  titre(4, QStringLiteral(" Année "), 3840, 4575, 1455);
  Annee = label(5400, 4605, 1215, 315);
  titre(5, QStringLiteral(" Genre "), 6840, 4575, 855);
  Genre = label(7800, 4605, 3375, 315);
  titre(6, QStringLiteral(" Prix    "), 240, 5160, 855);
  Prix = label(1200, 5205, 2055, 315);
  titre(7, QStringLiteral(" Histoire"), 240, 5925, 1335);
  Hist = texte(240, 6255, 11055, 1215);
  titre(8, QStringLiteral(" Informations compémentaires"), 240, 8040, 3735);
  Compl = texte(240, 8370, 11055, 975);
  QLabel* banniere = titre(9, QStringLiteral(" Descriptif technique"), 240, 9855, 11055);
  QFont fb = banniere->font();
  fb.setPointSizeF(11.25);
  banniere->setFont(fb);
  // Titles 12–14 and 10–11 get placeholder positions here; ChargerFilm moves them to the tops
  // computed for the record.
  titre(12, QStringLiteral(" Audio"), 240, 10530, 1335);
  Audio = {label(240, Fiches::kHautAudio0, 11055, Fiches::kHautLigne)};
  titre(13, QStringLiteral(" Sous-titres"), 240, 12000, 1335);
  STitre = {label(240, 12400, 11055, Fiches::kHautLigne)};
  titre(14, QStringLiteral(" Bonus"), 240, 13000, 1335);
  Bonus = {label(240, 13400, 11055, Fiches::kHautLigne)};
  titre(10, QStringLiteral(" Durée"), 240, 14000, 1335);
  Duree = label(1680, 14040, 1695, 315);
  titre(11, QStringLiteral(" Vidéo"), 240, 14900, 1335);
  Standard = label(240, 15400, 1000, 240);
  Couleur = label(1300, 15400, 1000, 240);
  FVideo = label(240, 15800, 10935, Fiches::kHautFormat);
  FCinema = label(240, 16200, 10935, Fiches::kHautFormat);
  // These labels show the empty marker until a film is loaded.
  for (QLabel* l : {Audio[0], STitre[0], Bonus[0], FVideo, FCinema}) l->setText(General::MarqueurVide());

  ParametreCouleur();
  ChargerFilm();
  if (Principale* f = Principale::instance()) {
    // AffichageHaut chooses whether the upper or the lower list is paged.
    const bool haut = General::AffichageHaut;
    montrerNavigation(f->ligneSelectionnee(haut) + 1, f->nombreLignes(haut));
  }
}

void FicheFilm::ParametreCouleur() {
  for (QLabel* l : {TitreFilm[0], TitreFilm[1], TOriginal[0], TOriginal[1]}) AppliquerPoliceSansTaille(l);
  // Only the shadow copies are grey; the main copies get the text colour below.
  for (QLabel* l : {TitreFilm[1], TOriginal[1]}) colorerTexte(l, couleurVb(0x808080));
  for (QWidget* w : std::initializer_list<QWidget*>{Real, Act, Pays, Genre, Annee, Duree, Hist, Compl, Studio, FVideo,
                                                    Couleur, FCinema, Standard, Prix, Audio[0], STitre[0], Bonus[0]})
    AppliquerPoliceSansTaille(w);
  // The values written straight on the texture: the chosen colour, or its readable shade there.
  const QColor texte = StyleListe::lire().couleurTexte();
  for (QWidget* w : std::initializer_list<QWidget*>{TitreFilm[0], TOriginal[0], Real, Act, Pays, Genre, Annee, Duree,
                                                    Studio, FVideo, Couleur, FCinema, Standard, Prix, Audio[0],
                                                    STitre[0], Bonus[0]})
    colorerSurTexture(w, texte);
  // The story and the comment on their see-through plate over the texture: the chosen colour, or
  // its readable shade there.
  const QImage plaque = Lisibilite::sousBande(imageFondCommune().toImage(), plaqueTexte());
  for (QPlainTextEdit* t : {Hist, Compl}) {
    QPalette p = t->palette();
    p.setColor(QPalette::Text, Theme::lisibleSur(texte, plaque));
    t->setPalette(p);
  }
}

void FicheFilm::lignes(std::vector<QLabel*>& l, const QStringList& textes) {
  // Lines 1 and above are made anew from line 0, which keeps its style.
  while (l.size() > 1) {
    delete l.back();
    l.pop_back();
  }
  l[0]->setText(QString());
  for (int i = 0; i < textes.size(); ++i) {
    if (i > 0) {
      // New lines start at 0,0; ChargerFilm's tops moves them into place.
      QLabel* n = label(0, 0, 11055, Fiches::kHautLigne);
      n->setFont(l[0]->font());
      n->setPalette(l[0]->palette());
      // A label made after its parent is shown stays hidden until show is called.
      n->show();
      l.push_back(n);
    }
    l[size_t(i)]->setText(textes[i]);
  }
}

void FicheFilm::ChargerFilm() {
  definirEtendue(0);
  qint32 numero = General::NumSelection;
  QString texte = General::TexteSelection;
  if (Principale* f = Principale::instance()) {
    const bool haut = General::AffichageHaut;
    // Only the number comes from the selected row; the caption is always the main window's shown
    // title.
    if (const int l = f->ligneSelectionnee(haut); l >= 0) numero = f->numeroLigne(haut, l);
    texte = f->titreAffiche();
  }
  contenu_ = Fiches::CopierFilm(ChargerData::ChargerFilm(numero), texte);
  const Fiches::ContenuFilm& c = contenu_;
  for (int i : {0, 1}) {
    TitreFilm[size_t(i)]->setText(c.TitreFilm);
    TOriginal[size_t(i)]->setText(c.TOriginal);
  }
  Real->setText(c.Real);
  Act->setText(c.Act);
  Pays->setText(c.Pays);
  Genre->setText(c.Genre);
  Studio->setText(c.Studio);
  Prix->setText(c.Prix);
  Duree->setText(c.Duree);
  Annee->setText(c.Annee);
  Hist->setPlainText(c.Hist);
  Compl->setPlainText(c.Compl);
  lignes(Audio, c.Audio);
  lignes(STitre, c.STitre);
  lignes(Bonus, c.Bonus);
  Standard->setText(c.Standard);
  Couleur->setText(c.Couleur);
  // Fitting both labels to their text gives Standard's real width. DisposerFilm needs it to place
  // Couleur after Standard.
  Standard->adjustSize();
  Couleur->adjustSize();
  FVideo->setText(c.FVideo);
  FCinema->setText(c.FCinema);

  // Works out every lower section's top, and the body's extent, from the line counts and the size
  // of the video line.
  const Fiches::DispositionFilm d = Fiches::DisposerFilm(int(c.Audio.size()), int(c.STitre.size()),
                                                         int(c.Bonus.size()), versTwips(Standard->width()),
                                                         versTwips(std::max(Standard->height(), Couleur->height())));
  disposition_ = d;
  auto tops = [](std::vector<QLabel*>& l, const std::vector<int>& t) {
    // Places as many labels as both lists hold, so any extra labels or tops are left alone.
    for (size_t i = 0; i < l.size() && i < t.size(); ++i)
      placerCorps(l[i], Fiches::kGaucheCorps, t[i], 11055, Fiches::kHautLigne);
  };
  tops(Audio, d.Audio);
  placerCorps(Libelle[13], 240, d.Libelle13, 1335, Fiches::kHautTitre);
  tops(STitre, d.STitre);
  placerCorps(Libelle[14], 240, d.Libelle14, 1335, Fiches::kHautTitre);
  tops(Bonus, d.Bonus);
  placerCorps(Libelle[10], 240, d.Libelle10, 1335, Fiches::kHautTitre);
  placerCorps(Duree, 1680, d.Duree, 1695, 315);
  placerCorps(Libelle[11], 240, d.Libelle11, 1335, Fiches::kHautTitre);
  Standard->move(twips(Fiches::kGaucheCorps), twips(d.Standard));
  Couleur->move(twips(d.CouleurLeft), twips(d.Standard));
  placerCorps(FVideo, 240, d.FVideo, 10935, Fiches::kHautFormat);
  placerCorps(FCinema, 240, d.FCinema, 10935, Fiches::kHautFormat);
  definirEtendue(d.etendue);
  AfficherPhoto(0);
}

// Index 1 shows the second photo; any other index shows the first.
void FicheFilm::AfficherPhoto(int index) { afficherPhotoDe(contenu_.photos[size_t(index == 1 ? 1 : 0)]); }

void FicheFilm::ChercherFilm(const QString& direction) {
  Principale* f = Principale::instance();
  // With no main window nothing moves, yet Naviguer still reloads the sheet.
  if (!f) return;
  const bool haut = General::AffichageHaut;
  const int nombre = f->nombreLignes(haut);
  const int ligne = Fiches::ligneCible(direction, f->ligneSelectionnee(haut), nombre);
  f->montrerLigne(haut, ligne);
  montrerNavigation(ligne + 1, nombre);
  f->afficherPagePhoto();
}

}  // namespace kinorell::consultation
