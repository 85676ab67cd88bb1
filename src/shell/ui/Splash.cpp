/*
 * Builds the launcher: six exclusive tab buttons, each showing one page of buttons on the
 * background panel, except the third tab, which swaps all the tabs for a full-panel About picture.
 * Page buttons reload the main window's upper list, open other windows through RegistreFenetres,
 * start backup or restore, or open web pages; hovering over any of them writes its description on
 * the bottom line. ongletCourant_ and triCourant_ carry the open tab and the highlighted list kind
 * between the click handlers, while the list kind and the start-up box are stored in Reglages. The
 * helpers above the class derive the domain names shown on buttons from the stored web addresses.
 */
#include "shell/ui/Splash.h"

#include "catalogue/ErreurCatalogue.h"
#include "shell/Bureau.h"
#include "shell/Dialogues.h"
#include "shell/General.h"
#include "shell/Habillage.h"
#include "shell/Reglages.h"
#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"
#include "shell/Sauvegarde.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/Principale.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QMouseEvent>
#include <QEvent>
#include <QLabel>
#include <QUrl>

namespace kinorell {

namespace {

// An address QUrl cannot read gives an empty host. That host has no dot, so it counts as naming no
// domain, and domaine returns it empty.
QString hote(const QString& adresse) { return QUrl(adresse).host(); }
// A host that names no domain: an address given by its numbers ("127.0.0.1", "::1") or a
// one-word name ("localhost").
bool sansDomaine(const QString& hote) {
  // A colon means a numeric IPv6 host; a host with no dot at all is a one-word name.
  if (hote.contains(QLatin1Char(':')) || !hote.contains(QLatin1Char('.'))) return true;
  // A dotted host names no domain only when every dot-separated part parses as an unsigned number.
  // In "a.b.c", "a" fails, so it names a domain; an empty part, from a trailing dot, also fails.
  for (const QString& partie : hote.split(QLatin1Char('.'))) {
    bool nombre = false;
    partie.toUInt(&nombre);
    if (!nombre) return false;
  }
  return true;
}
// The site's domain name: its host without the server part ("www.moviecovers.com" gives
// "moviecovers.com"); a host that names no domain is named whole.
QString domaine(const QString& adresse) {
  const QString h = hote(adresse);
  // section(-2) keeps the last two labels: "a.b.c" gives "b.c", and a two-label host comes back
  // unchanged.
  return sansDomaine(h) ? h : h.section(QLatin1Char('.'), -2);
}
// The site's own host: "www." before its domain name.
QString site(const QString& adresse) {
  const QString d = domaine(adresse);
  return sansDomaine(d) ? d : QStringLiteral("www.") + d;
}

QString domaineMovieCovers() { return domaine(Reglages::texte(Reglage::WebMovieCovers)); }
QString hoteMovieCovers() { return hote(Reglages::texte(Reglage::WebMovieCovers)); }
QString domaineTmdb() { return domaine(Reglages::texte(Reglage::WebTmdbApi)); }
QString hoteTmdb() { return site(Reglages::texte(Reglage::WebTmdbApi)); }


// A whole-window pointer for the time of an action.
struct Sablier {
  QWidget* w;
  // The wait cursor covers the whole window and is removed by the destructor when the handler's
  // scope ends.
  explicit Sablier(QWidget* fenetre) : w(fenetre) { w->setCursor(Qt::WaitCursor); }
  ~Sablier() { w->unsetCursor(); }
};

}  // namespace

Splash::Splash() : FenetreSecondaire(CodeFenetre::Lanceur, Taille::Petite, 8820, 5850) {
  placer(Titre[0], 500, 80, 2700, 240);
  placer(Titre[1], 480, 45, 2700, 240);
  placer(Mini, 7560, 30, 375, 350);
  placer(Quit, 7965, 30, 375, 350);
  // The launcher returns to no other window when it closes.
  definirRetourLanceur(false);

  SphashAuto = new QCheckBox(this);
  placer(SphashAuto, 3800, 60, 255, 255);
  LSphashAuto = new QLabel(QStringLiteral("Afficher cet écran au démarrage"), this);
  placer(LSphashAuto, 4080, 85, 2790, 235);
  QFont fl = LSphashAuto->font();
  fl.setPointSize(8);
  LSphashAuto->setFont(fl);
  // The label's mouse events go through eventFilter, which turns a click on the caption into a
  // toggle of the box.
  LSphashAuto->installEventFilter(this);
  LSphashAuto->setCursor(Qt::PointingHandCursor);

  placer(Fond, 120, 360, 8595, 4850);

  Commentaire = new QLabel(this);
  placer(Commentaire, 120, 5220, 8570, 495);
  QFont fc = Commentaire->font();
  fc.setPointSize(8);
  Commentaire->setFont(fc);
  Commentaire->setWordWrap(true);
  // Runs only after both labels exist, because it recolours LSphashAuto and Commentaire.
  Splash::appliquerHabillage(modeHabillage());

  // Tabs.
  static const char* const kOnglets[6] = {"listes", "creation", "apropos", "outils", "interface", "liens"};
  static const int kHautOnglets[6] = {240, 960, 3840, 1680, 2400, 3120};
  static const QString kTextesOnglets[6] = {
      QStringLiteral(" Modifiez les critères d'affichage en sélectionnant le type de tri qui vous convient"),
      QStringLiteral(" Vous pouvez créer manuellement une fiche de film ou bien utiliser les fiches préenregistrées fournies avec ") +
          General::TitreProgramme,
      QStringLiteral(" A Propos de ") + General::TitreProgramme,
      QStringLiteral(" Accédez aux outils tels que le gestionnaire des prêts, les statistiques, etc ..."),
      QStringLiteral(" Sélectionnez vous même l'affichage des écrans de ") + General::TitreProgramme +
          QStringLiteral(" à l'aide des modèles prédéfinis"),
      QStringLiteral(" Accédez directement aux sites de l'éditeur, de notre partenaire Cinoval et de l'auteur")};
  // Checking one tab unchecks the others, so only one page button looks pressed at a time.
  auto* groupe = new QButtonGroup(this);
  groupe->setExclusive(true);
  for (int i = 0; i < 6; ++i) {
    auto* b = new BoutonImage(Fond, BoutonImage::Genre::Bascule);
    const QString base = QStringLiteral(":/images/lanceur/onglet_") + QLatin1String(kOnglets[i]);
    b->definirImages(base + QStringLiteral(".svg"), base + QStringLiteral("_survol.svg"), base + QStringLiteral("_enfonce.svg"));
    placer(b, 360, kHautOnglets[i], i == 5 ? 1980 : 1965, i == 2 ? 720 : 735);
    groupe->addButton(b, i);
    // clicked carries the new checked state. Clicking the tab already checked in an exclusive
    // group emits true again, so Menu_Click runs and puts its highlight back.
    connect(b, &QAbstractButton::clicked, this, [this, i](bool enfonce) {
      if (enfonce) Menu_Click(i);
    });
    survol(b, kTextesOnglets[i]);
    Menu.append(b);
  }

  // Six pages share one place on the panel; Menu_Click shows the page whose index matches the tab
  // and hides the rest.
  for (int i = 0; i < 6; ++i) {
    auto* f = new QWidget(Fond);
    placer(f, 2752, 120, 5295, 4455);
    f->hide();
    Frames.append(f);
  }

  // List kinds.
  struct Place {
    int index;
    const char* texte;
    int left, top;
  };
  static const Place kTris[] = {{0, "Films", 240, 360},           {1, "Acteurs", 2760, 360},
                                {2, "Réalisateurs", 240, 1200},    {3, "Pays", 2760, 1200},
                                {8, "Types de Support", 240, 2040}, {5, "Genres de Films", 2760, 2040},
                                {6, "Médias", 240, 2880},          {7, "Types Sonores", 2760, 2880},
                                {4, "Collections", 1560, 3720}};
  // Tris is indexed by list-kind number, not by screen order: kind 8 sits fifth and kind 4 sits
  // alone at the bottom. That number is what ChargerTypeListe receives and what is stored.
  Tris.resize(9);
  for (const Place& p : kTris) {
    const QString texte = QString::fromUtf8(p.texte);
    BoutonImage* b = boutonPage(Frames[0], texte, p.left, p.top, 2295, 375);
    Tris[p.index] = b;
    const int i = p.index;
    connect(b, &QAbstractButton::clicked, this, [this, i] { Tris_Click(i); });
    survol(b, QStringLiteral(" Sélectionner la liste des ") + texte);
  }

  // Creation.
  const QString selection = QStringLiteral("Sélectionner une fiche de film dans la base de données de films de ");
  Creation.resize(5);
  Creation[0] = boutonPage(Frames[1], QStringLiteral("Création Manuelle"), 600, 600, 4095, 375);
  Creation[4] = boutonPage(Frames[1], QStringLiteral("Base de ") + domaineTmdb(), 600, 1560, 4095, 375);
  Creation[1] = boutonPage(Frames[1], QStringLiteral("Base de DVD Zone 1"), 600, 2520, 4095, 375);
  Creation[3] = boutonPage(Frames[1], QStringLiteral("Base de ") + domaineMovieCovers(), 600, 3480, 4095, 375);
  survol(Creation[0], QStringLiteral("Saisir une fiche de film manuellement"));
  survol(Creation[1], QStringLiteral("Sélectionner une fiche de film présaisie dans la base de données de DVD Zone 1"));
  survol(Creation[3], selection + hoteMovieCovers());
  survol(Creation[4], selection + hoteTmdb());
  // Creation_Click switches on the same indices, 0, 1, 3 and 4, that the buttons are stored under.
  for (int i : {0, 1, 3, 4}) connect(Creation[i], &QAbstractButton::clicked, this, [this, i] { Creation_Click(i); });

  // Tools.
  static const Place kOutils[] = {{0, "Gestion des Prêts", 360, 480}, {1, "Statistiques", 2760, 480},
                                  {3, "Impression", 360, 1440},       {4, "Acquisition", 2760, 1440},
                                  {5, "Sauvegarde", 360, 2520},       {6, "Restauration", 2760, 2520},
                                  {2, "Réparation des données", 360, 3480}};
  static const char* const kTextesOutils[7] = {
      "Accéder à la gestion des Prêts",      "Afficher les Statistiques de votre base de données",
      "Réparer la base de données",          "Imprimer vos listes et vos jaquettes",
      "Acquérir vos images personnelles",    "Sauvegarder votre base de données",
      "Restaurer votre base de données"};
  Outils.resize(7);
  for (const Place& p : kOutils) {
    // The repair button, index 2, spans the width of both columns.
    BoutonImage* b = boutonPage(Frames[3], QString::fromUtf8(p.texte), p.left, p.top, p.index == 2 ? 4575 : 2175, 375);
    Outils[p.index] = b;
    const int i = p.index;
    connect(b, &QAbstractButton::clicked, this, [this, i] { Outils_Click(i); });
    // The hover text is taken by index, so kTextesOutils follows index order, not screen order.
    survol(b, QString::fromUtf8(kTextesOutils[i]));
  }

  // Appearance.
  Interf = {boutonPage(Frames[4], QStringLiteral("Textures"), 720, 1200, 3735, 375),
            boutonPage(Frames[4], QStringLiteral("Polices"), 720, 2640, 3735, 375)};
  survol(Interf[0], QStringLiteral("Personnaliser ") + General::TitreProgramme + QStringLiteral(" en modifiant les textures de fond"));
  survol(Interf[1], QStringLiteral("Personnaliser ") + General::TitreProgramme +
                        QStringLiteral(" en personnalisant la police de caractère et sa couleur"));
  for (int i : {0, 1}) connect(Interf[i], &QAbstractButton::clicked, this, [this, i] { Interf_Click(i); });

  // Web pages.
  Liens = {boutonPage(Frames[5], QStringLiteral("Site de ") + domaineMovieCovers(), 600, 2640, 4095, 375),
           boutonPage(Frames[5], QStringLiteral("Le site de l'auteur"), 600, 1080, 4095, 375)};
  Liens[0]->setToolTip(Reglages::texte(Reglage::WebMovieCovers));
  Liens[1]->setToolTip(Reglages::texte(Reglage::WebPageAuteur));
  survol(Liens[0], QStringLiteral(" Visitez le site de notre partenaire ") + domaineMovieCovers() + QStringLiteral("."));
  survol(Liens[1], QStringLiteral(" Vous trouverez les différentes applications de l'auteur."));
  for (int i : {0, 1}) connect(Liens[i], &QAbstractButton::clicked, this, [this, i] { Liens_Click(i); });

  // The About picture covers the whole background panel.
  logo = new BoutonImage(Fond);
  logo->definirImages(QStringLiteral(":/images/lanceur/apropos.svg"));
  placer(logo, 0, 0, 8625, 4995);
  logo->hide();
  connect(logo, &QAbstractButton::clicked, this, &Splash::logo_Click);

  // Settings.
  SphashAuto->setChecked(Reglages::booleen(Reglage::SplashAuto));
  connect(SphashAuto, &QCheckBox::clicked, this, &Splash::SphashAuto_Click);

  // Tab order: the tabs from top to bottom, the open page's buttons as they read, the About
  // picture, the start-up box, then the title band's buttons.
  QList<QWidget*> ordre;
  for (int i : {0, 1, 3, 4, 5, 2}) ordre << Menu[i];
  for (int i : {0, 1, 2, 3, 8, 5, 6, 7, 4}) ordre << Tris[i];
  for (int i : {0, 4, 1, 3}) ordre << Creation[i];
  for (int i : {0, 1, 3, 4, 5, 6, 2}) ordre << Outils[i];
  ordre << Interf[0] << Interf[1] << Liens[1] << Liens[0] << logo << SphashAuto << Mini << Quit;
  enchainerTabulation(ordre);

  // A stored kind outside 0 to 8 falls back to 0, because Tris has exactly nine entries.
  int k = Reglages::entier(Reglage::Tris);
  if (k < 0 || k > 8) k = 0;
  Menu[0]->setChecked(true);
  Tris[k]->montrerSurbrillance(true);
  triCourant_ = k;
  // 99 marks that no tab is open yet, so Menu_Click unhighlights nothing.
  ongletCourant_ = 99;
  // On a first run the lists page opens. Otherwise the About picture shows first, with
  // ongletCourant_ already 0 so that leaving it opens the lists page, and Menu[2] is checked
  // because Menu_Click ignores an unchecked tab. The focus then goes to the logo when it is shown,
  // or else to the open tab.
  if (Reglages::entier(Reglage::FirstTime) == 1) {
    Menu_Click(0);
  } else {
    ongletCourant_ = 0;
    Menu[2]->setChecked(true);
    Menu_Click(2);
  }
  // The keyboard starts on what the window shows first.
  (logo->isHidden() ? static_cast<QWidget*>(Menu[ongletCourant_ == 99 ? 0 : ongletCourant_]) : logo)->setFocus();
}

// Text button with its place on the page given in the same units placer takes everywhere else.
BoutonImage* Splash::boutonPage(QWidget* page, const QString& texte, int left, int top, int largeur, int hauteur) {
  BoutonImage* b = boutonTexte(page, texte);
  placer(b, left, top, largeur, hauteur);
  return b;
}

// The text is also kept as a property, for texteSurvol; entering the button writes it on the
// bottom line and leaving clears that line.
void Splash::survol(BoutonImage* b, const QString& texte) {
  b->setProperty("texteSurvol", texte);
  connect(b, &BoutonImage::entre, this, [this, texte] { Commentaire->setText(texte); });
  connect(b, &BoutonImage::sorti, this, [this] { Commentaire->clear(); });
}

QString Splash::texteSurvol(const BoutonImage* b) const { return b->property("texteSurvol").toString(); }

void Splash::afficher() {
  Splash* s = instanceDe<Splash>();
  // A launcher already on view is not entered a second time as a modal loop.
  if (s->isVisible()) return;
  s->exec();
}

void Splash::Menu_Click(int index) {
  // Guards direct calls: an index outside the six tabs, or a tab that is not checked, does
  // nothing.
  if (index < 0 || index > 5 || !Menu[index]->isChecked()) return;
  for (int i = 0; i < Frames.size(); ++i)
    if (i != index) Frames[i]->hide();
  // p is the tab open before this click. Menu_Click(2) never stores 2, so p is always a page tab
  // or the starting 99.
  const int p = ongletCourant_;
  if (p >= 0 && p < Menu.size()) Menu[p]->montrerSurbrillance(false);
  if (index != 2) {
    Commentaire->clear();
    logo->hide();
    Frames[index]->show();
    // Clicking the open tab again: its highlight, removed just above, is put back and
    // ongletCourant_ stays.
    if (p == index)
      Menu[index]->montrerSurbrillance(true);
    else
      ongletCourant_ = index;
    // The focus follows the tab chosen with the pointer (a click leaves it where it was): left on
    // another tab, that one would look chosen too when the keys come back, and the bottom line
    // would describe it.
    QWidget* f = focusWidget();
    if (!f || (f != Menu[index] && !Frames[index]->isAncestorOf(f))) Menu[index]->setFocus(Qt::OtherFocusReason);
  } else {
    // Read before the tabs are hidden: the logo takes the focus only when the About tab had it
    // from the keyboard.
    const bool clavier = Menu[index]->hasFocus();
    logo->move(0, 0);
    logo->show();
    logo->raise();
    Frames[2]->hide();
    if (clavier) logo->setFocus(Qt::TabFocusReason);
    // All the tab buttons are hidden, so the logo stands alone; logo_Click shows them again.
    for (BoutonImage* b : std::as_const(Menu)) b->hide();
    Commentaire->setText(QStringLiteral(" A Propos de ") + General::TitreProgramme);
  }
}

void Splash::logo_Click() {
  const bool clavier = logo->hasFocus();
  // Goes back to the last page tab, and to tab 0 when ongletCourant_ is out of range or is 2.
  const int p = ongletCourant_ >= 0 && ongletCourant_ < Menu.size() && ongletCourant_ != 2 ? ongletCourant_ : 0;
  for (BoutonImage* b : std::as_const(Menu)) b->show();
  if (clavier) Menu[p]->setFocus(Qt::TabFocusReason);
  logo->hide();
  // Checked before Menu_Click, which returns on an unchecked tab.
  Menu[p]->setChecked(true);
  Menu_Click(p);
}

void Splash::Tris_Click(int index) {
  // The same kind reloads nothing and is not stored again; only its highlight is restored.
  if (index == triCourant_) {
    Tris[index]->montrerSurbrillance(true);
    return;
  }
  Tris[triCourant_]->montrerSurbrillance(false);
  // With no main window installed, only the highlight and the stored setting change.
  if (Principale* p = Principale::instance()) {
    try {
      p->ChargerTypeListe(index);
    } catch (const ErreurCatalogue& e) {
      Dialogues::erreur(e.message());
    }
  }
  // The highlight and the stored kind move to the new kind even when loading threw and the error
  // was shown.
  Tris[index]->montrerSurbrillance(true);
  triCourant_ = index;
  Reglages::ecrire(Reglage::Tris, index);
}

void Splash::ouvrir(int code, const QString& nom) {
  // The launcher hides only for a code that has a registered window; for any other code it stays
  // on view.
  if (RegistreFenetres::estEnregistre(code)) hide();
  RegistreFenetres::ouvrir(code, nom);
}

void Splash::Creation_Click(int index) {
  // The wait cursor stays on the launcher until the opened window returns or the switch ends.
  Sablier sablier(this);
  Restauration::afficherBarre();
  switch (index) {
    case 0: ouvrir(CodeFenetre::Manuelle); break;
    case 1: ouvrir(CodeFenetre::FacileZone1); break;
    case 3: ouvrir(CodeFenetre::MovieCovers, QStringLiteral("Base de ") + domaineMovieCovers()); break;
    case 4: ouvrir(CodeFenetre::Tmdb, QStringLiteral("Base de ") + domaineTmdb()); break;
    default: break;
  }
}

void Splash::Outils_Click(int index) {
  Sablier sablier(this);
  Restauration::afficherBarre();
  switch (index) {
    case 0: ouvrir(CodeFenetre::Pret); break;
    case 1:
      // With no window registered, ouvrir runs without the progress text.
      if (!RegistreFenetres::estEnregistre(CodeFenetre::Stats)) {
        ouvrir(CodeFenetre::Stats);
        break;
      }
      Commentaire->setText(QStringLiteral("Préparation des statistiques en cours ..."));
      // repaint() paints the text at once, before the statistics window is prepared, because the
      // event loop does not run again until ouvrir returns.
      Commentaire->repaint();
      ouvrir(CodeFenetre::Stats);
      Commentaire->clear();
      break;
    case 2: ouvrir(CodeFenetre::Reparation); break;
    case 3:
      // With the main window's tag emptied, the print window goes back to the launcher when it
      // closes.
      if (Principale* p = Principale::instance()) p->effacerTag();
      ouvrir(CodeFenetre::Impression);
      break;
    case 4: ouvrir(CodeFenetre::Acquisition); break;
    case 5: SauvegarderBase(); break;
    case 6: Restaurer(); break;
    default: break;
  }
}

void Splash::Restaurer() {
  // The list is reloaded with the stored kind only when the restore succeeded; a load error is
  // reported, not thrown.
  const bool restauree = RestaurerBase();
  Principale* p = Principale::instance();
  if (!p) return;
  if (restauree) {
    try {
      p->ChargerTypeListe(Reglages::entier(Reglage::Tris));
    } catch (const ErreurCatalogue& e) {
      Dialogues::erreur(e.message());
    }
  }
  // Restored or not, an empty list leaves nothing on view.
  p->ViderDetailSiListeVide();
}

void Splash::Interf_Click(int index) {
  Sablier sablier(this);
  ouvrir(index == 0 ? CodeFenetre::Textures : CodeFenetre::Polices);
}

void Splash::Liens_Click(int index) {
  // Index 0 opens the first link's stored address and 1 the author's page, through the desktop's
  // handler for the URL.
  const Reglage r = index == 0 ? Reglage::WebMovieCovers : Reglage::WebPageAuteur;
  Bureau::montrer(QUrl(Reglages::texte(r)));
}

void Splash::appliquerHabillage(int mode) {
  // The base class applies the skin first; the two labels the launcher adds are then recoloured
  // from the same palette.
  FenetreSecondaire::appliquerHabillage(mode);
  const PaletteHabillage& p = Habillage::palette(modeHabillage());
  colorerTexte(LSphashAuto, p.titre);
  colorerTexte(Commentaire, p.texteCadre);
}

// Stores "-1" when checked and "0" when not.
void Splash::SphashAuto_Click(bool coche) { Reglages::ecrire(Reglage::SplashAuto, coche ? QStringLiteral("-1") : QStringLiteral("0")); }

void Splash::LSphashAuto_Click() {
  // setChecked does not emit clicked, so the new state is stored explicitly here.
  SphashAuto->setChecked(!SphashAuto->isChecked());
  SphashAuto_Click(SphashAuto->isChecked());
}

bool Splash::eventFilter(QObject* o, QEvent* e) {
  if (o == LSphashAuto) {
    // The label takes its own presses (a quick second click arrives as a double click), so that
    // none reaches the window as the start of a move; each click toggles the box once.
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        // Presses and double clicks are consumed; only the release toggles the box.
        return true;
      case QEvent::MouseButtonRelease:
        // Only a left-button release inside the label toggles the box, so a press dragged off the
        // label does nothing.
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
            LSphashAuto->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()))
          LSphashAuto_Click();
        return true;
      default: break;
    }
  }
  return FenetreSecondaire::eventFilter(o, e);
}

void Splash::Quit_Click() {
  fermer();
  // Once the launcher has closed, FenetreReduite names the main window, and the task-bar entry is
  // shown.
  General::FenetreReduite = CodeFenetre::Principale;
  Restauration::afficherBarre();
}

}  // namespace kinorell
