// Editing the record shown in the main window: the popup's table, the in-place editors and
// their commit, the cycles, the text boxes, the photo, the deletions, the euro conversion.

#include "Captures.h"
#include "Constructeur.h"
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "catalogue/Catalogue.h"
#include "detail/ui/PanneauDetail.h"
#include "entry/ui/Manuelle.h"
#include "mainwindow/editing/ConversionEuro.h"
#include "mainwindow/editing/EditionChamps.h"
#include "shell/Bureau.h"
#include "mainwindow/editing/MenuPopup.h"
#include "mainwindow/editing/PlacementPopup.h"
#include "mainwindow/editing/Suppressions.h"
#include "mainwindow/editing/ui/CadrePopup.h"
#include "mainwindow/editing/ui/EditionDetail.h"
#include "mainwindow/lists/ModeleListe.h"
#include "mainwindow/lists/ui/FenetresVoisines.h"
#include "mainwindow/lists/ui/Frmmain.h"
#include "mainwindow/lists/ui/VueListe.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"
#include "catalogue/Schema.h"
#include "shell/Unites.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/FenetreSecondaire.h"
#include "shell/ui/Splash.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

// Registers the popup's group enum with Qt's meta-type system, so that tablePopup_data can use it
// as a column type and tablePopup can read it back with QFETCH.
Q_DECLARE_METATYPE(MenuPopup::Groupe)

namespace {

// Column `colonne` of the row of `table` whose `cle` is `numero`; "<absent>" when none.
QString lire(const QString& table, const QString& colonne, const QString& cle, qint64 numero) {
  // The table, column and key names are put into the SQL text in double quotes, and the record
  // number is bound through the placeholder. Only the first matching row is read.
  Requete r(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = ?").arg(colonne, table, cle), {numero});
  // The marker tells a missing row apart from a row whose column is empty or null. A deleted film
  // reads "<absent>", while an emptied photo or music column reads as an empty string.
  return r.suivante() ? r.texte(0) : QStringLiteral("<absent>");
}

// Gives the first column of the first row as an int, or -1 when there is no row. It serves for
// count(*) queries, which always return one row, and for fetching a single key, such as a film's
// NSupport through SupportFilms.
int compter(const QString& sql, const QVariantList& v = {}) {
  Requete r(sql, v);
  return r.suivante() ? int(r.entier(0)) : -1;
}

// The press and the release go to the viewport, at the centre of the rectangle that rectLigne
// gives for the row. Passing Qt::RightButton makes the same helper open the list's popup.
void cliquer(VueListe* v, int ligne, Qt::MouseButton bouton = Qt::LeftButton) {
  const QPoint p = v->rectLigne(ligne).center();
  QTest::mousePress(v->viewport(), bouton, {}, p);
  QTest::mouseRelease(v->viewport(), bouton, {}, p);
}

}  // namespace

// Each test builds its own catalogue, either with ouvrir or by setting env_ directly. cleanup
// drops the window, the scripted dialogs and the environment after every test, so no state is
// carried from one test to the next.
class TestEdition : public QObject {
  Q_OBJECT

  std::unique_ptr<Environnement> env_;
  // Scripted dialogs: they record the messages and file-dialog titles shown, and answer from the
  // queued replies and file paths. When a question finds no queued reply, it does not delete
  // anything.
  std::unique_ptr<DialoguesScriptes> dialogues_;
  // The main window under test. Its panel, its lists and its popup frame are reached through it.
  std::unique_ptr<Frmmain> f_;
  // Record numbers returned by Constructeur for the two films, the actor Jean Reno and the genre
  // Drame. They are set only by ouvrir; tests that build their own environment leave them at zero.
  qint32 bleu_ = 0, zorro_ = 0, reno_ = 0, drame_ = 0;
  // URLs handed to the desktop opener, in the order they were opened. ouvrir clears the list, so
  // each test sees only its own.
  QList<QUrl> ouverts_;

  // "Le Grand Bleu" (every field, on a medium) and "Zorro" (no medium); list kind `tris`.
  void ouvrir(int tris = 0) {
    // A new environment is built for each call, so the films added next go into a fresh catalogue.
    env_ = std::make_unique<Environnement>();
    dialogues_ = std::make_unique<DialoguesScriptes>();
    Constructeur c;
    // filmComplet fills every field and links the film to a medium. Zorro carries only the genre
    // Drame, which makes Drame a value shared by both films.
    bleu_ = c.ajouter(filmComplet());
    zorro_ = c.ajouter(DescFilm(QStringLiteral("Zorro")).avec(QStringLiteral("Genre"), {QStringLiteral("Drame")}));
    // valeur returns the number of the named row. These numbers let tests find the actor and the
    // genre in the upper list when the list kind shows people or genres.
    reno_ = c.valeur(QStringLiteral("Acteur"), QStringLiteral("Jean Reno"));
    drame_ = c.valeur(QStringLiteral("Genre"), QStringLiteral("Drame"));
    // The list kind is written before the window is built and loaded, so Form_Load opens on that
    // kind. For example, ouvrir(1) gives an upper list in which ligneDe(reno_) finds the actor.
    Reglages::ecrire(Reglage::Tris, tris);
    Reglages::ecrireBooleen(Reglage::SplashAuto, false);
    f_ = std::make_unique<Frmmain>();
    // montrer, ligneDe and the panel all depend on the lists that Form_Load fills.
    f_->Form_Load();
    ouverts_.clear();
    // Replaces the desktop opener with a recorder. The popup's Voir and Visu buttons then add
    // their URL to ouverts_ instead of launching anything.
    Bureau::ouvrirPage = [this](const QUrl& u) { ouverts_ << u; };
  }
  // The detail panel belonging to the main window.
  PanneauDetail* p() const { return f_->detail(); }
  // Shows film `n` of the upper list of films.
  void montrer(qint32 n) { f_->montrerLigne(true, f_->modeleHaut()->ligneDe(n)); }
  // A right press on `w`: the popup opens for it.
  void droit(QWidget* w) {
    // The press is made at (5, 5) of the widget. popupSurUnActeur later checks that the popup's
    // corner sits at this point, mapped into the popup's parent.
    QTest::mousePress(w, Qt::RightButton, {}, QPoint(5, 5));
    // Every caller relies on the popup being open after a right press, before it clicks one of the
    // popup's buttons.
    QVERIFY(f_->PopMenus->isVisible());
  }

 private slots:
  // Runs before each test function and each data row. It clears the neighbour windows and any
  // window handlers registered earlier, such as the Choix and Manuelle handlers that
  // popupAuClavier installs.
  void init() {
    FenetresVoisines::oublier();
    RegistreFenetres::oublier();
  }
  // The members are released in the reverse of their creation in ouvrir: the window first, then
  // the dialogs, then the catalogue environment it was reading.
  void cleanup() {
    f_.reset();
    dialogues_.reset();
    env_.reset();
  }

  // ---- Where the add actions return ----------------------------------------------------------

  // "Ajouter" on the media list opens manual entry; its close button brings back the main window,
  // not the launcher.
  void ajoutMediaRevientALaFenetrePrincipale() {
    // List kind 6 puts the media list above. Registering the entry windows lets the popup's Ajout
    // open manual entry through the window registry.
    ouvrir(6);
    enregistrerFenetresSaisie();
    bool manuelle = false, lanceur = false;
    QTimer veille;
    // Polled every 20 ms while the click on Ajout is running. If the launcher shows, the poll
    // records it and rejects it; if manual entry shows, the poll records it, checks the quit tag
    // and closes it with its own Quit button.
    connect(&veille, &QTimer::timeout, this, [&] {
      if (Splash* s = instanceExistante<Splash>(); s && s->isVisible()) {
        lanceur = true;
        s->hide();
        s->done(QDialog::Rejected);
      } else if (Manuelle* m = instanceExistante<Manuelle>(); m && m->isVisible()) {
        manuelle = true;
        // While manual entry is open, the main window's quit tag is "1". Once entry is closed, the
        // tag must be back to "0".
        QCOMPARE(f_->tagQuitter(), QStringLiteral("1"));
        QTest::mouseClick(m->Quit, Qt::LeftButton);
      }
    });
    veille.start(20);
    // A right press on the first media row opens the popup, and its add button must be usable for
    // that row.
    cliquer(f_->Liste, 0, Qt::RightButton);
    QVERIFY(f_->PopMenus->isVisible() && f_->PopMenus->Ajout->isEnabled());
    QTest::mouseClick(f_->PopMenus->Ajout, Qt::LeftButton);
    // The click returns only after the poll has closed manual entry, so the flag is already set
    // here.
    QVERIFY(manuelle);
    // The wait leaves the timer time to catch a launcher shown late; the check after it requires
    // that none appeared.
    QTest::qWait(100);  // the launcher, when one is asked for, opens on the next turn of the loop
    QVERIFY(!lanceur);
    QCOMPARE(f_->tagQuitter(), QStringLiteral("0"));
  }

  // The chooser reloads the upper list and comes back on the item shown, whichever button showed
  // it after another item was clicked.
  void listeRevientSurLaFicheMontree_data() {
    QTest::addColumn<int>("bouton");
    // The button is stored as an int and turned back into a Qt::MouseButton when the test clicks.
    QTest::newRow("clic gauche") << int(Qt::LeftButton);
    QTest::newRow("clic droit") << int(Qt::RightButton);
  }
  void listeRevientSurLaFicheMontree() {
    QFETCH(int, bouton);
    // List kind 1, the actors, with more than two rows. The test clicks row 0 and then row 2, so
    // the item shown has changed since the first click.
    ouvrir(1);
    QVERIFY(f_->modeleHaut()->rowCount() > 2);
    cliquer(f_->Liste, 0);
    cliquer(f_->Liste, 2, Qt::MouseButton(bouton));
    // Whichever button clicked it, row 2 is the item now shown, and its number is what
    // NumSelection holds.
    const qint32 montre = General::NumSelection;
    QCOMPARE(montre, f_->modeleHaut()->numero(2));
    // What the chooser does when it closes after adding a name.
    const QString cle = General::CleSelection;
    f_->ChargerTypeListe(1);
    f_->AfficherCle(cle);
    QCOMPARE(f_->Liste->ligneSelectionnee(), f_->modeleHaut()->ligneDe(montre));
    // Reloading and selecting again leaves NumSelection on the item shown, not on the first row.
    QCOMPARE(General::NumSelection, montre);
  }

  // ---- The popup's table ------------------------------------------------------------------

  void tablePopup_data() {
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<int>("tris");
    QTest::addColumn<QString>("typeFiche");
    QTest::addColumn<int>("filmsBas");
    QTest::addColumn<MenuPopup::Groupe>("groupe");
    // For example, "Liste1 acteurs liés" (kind 1, two films below) gives "amc" with no delete,
    // while "Liste1 acteur seul" (no films below) gives "amsc". Delete is offered only when no
    // film below still uses the person.
    QTest::addColumn<QString>("actifs");  // enabled buttons: a(jout) m(odif) s(upp) c(onsult) v(oir/visu/écoute)
    // Expected height of the popup. Groups Lien, Ecoute and Consultation give 2250, Qualites gives
    // 1650, and Aucun gives 1635.
    QTest::addColumn<int>("hauteur");
    // The caption of an empty field. "Mont vide" and "Acteur vide" lose the delete and consult
    // buttons that their filled rows have.
    const QString vide = General::MarqueurVide();
    // A value made of dots followed by text. The "Liens points" row expects only modify, with no
    // delete and no open.
    const QString points = QStringLiteral("..........suite");
    using G = MenuPopup::Groupe;
    QTest::newRow("Mont vide") << "Mont" << vide << 0 << "Film" << 0 << G::Aucun << "am" << 1635;
    QTest::newRow("Genre plein") << "Genre" << "Drame" << 0 << "Film" << 0 << G::Aucun << "ams" << 1635;
    QTest::newRow("Liens points") << "Liens" << points << 0 << "Film" << 0 << G::Lien << "m" << 2250;
    QTest::newRow("Liens plein") << "Liens" << "http://a.fr" << 0 << "Film" << 0 << G::Lien << "msv" << 2250;
    QTest::newRow("Mus plein") << "Mus" << "/m.mp3" << 0 << "Film" << 0 << G::Ecoute << "msv" << 2250;
    QTest::newRow("Acteur nommé") << "Acteur" << "Jean Reno" << 0 << "Film" << 0 << G::Consultation << "amsc" << 2250;
    QTest::newRow("Acteur vide") << "Acteur" << vide << 0 << "Film" << 0 << G::Consultation << "am" << 2250;
    QTest::newRow("Piste") << "Piste" << "(FR)" << 0 << "Film" << 0 << G::Aucun << "ms" << 1635;
    QTest::newRow("DateNaiss") << "DateNaiss" << "01/01/1950" << 1 << "Acteur" << 0 << G::Aucun << "ms" << 1635;
    QTest::newRow("TOriginal") << "TOriginal" << "X" << 0 << "Film" << 0 << G::Aucun << "m" << 1635;
    QTest::newRow("TSupport") << "TSupport" << "DVD" << 0 << "Film" << 0 << G::Aucun << "m" << 1635;
    QTest::newRow("Qualite") << "Qualite" << "" << 0 << "Film" << 0 << G::Qualites << "ams" << 1650;
    QTest::newRow("Liste1 films") << "Liste1" << "A" << 0 << "Film" << 3 << G::Consultation << "amsc" << 2250;
    QTest::newRow("Liste1 acteurs liés") << "Liste1" << "A" << 1 << "Acteur" << 2 << G::Consultation << "amc" << 2250;
    QTest::newRow("Liste1 acteur seul") << "Liste1" << "A" << 1 << "Acteur" << 0 << G::Consultation << "amsc" << 2250;
    QTest::newRow("Liste1 pays") << "Liste1" << "A" << 3 << "" << 0 << G::Aucun << "ams" << 1635;
    QTest::newRow("Liste1 collections") << "Liste1" << "A" << 4 << "" << 0 << G::Aucun << "ms" << 1635;
    QTest::newRow("Liste1 sons") << "Liste1" << "A" << 7 << "" << 1 << G::Aucun << "m" << 1635;
    QTest::newRow("Liste2") << "Liste2" << "A" << 5 << "" << 1 << G::Consultation << "amsc" << 2250;
    // A field name missing from the table: no button is enabled, and the height is that of group
    // Aucun.
    QTest::newRow("inconnu") << "Zone" << "1" << 0 << "Film" << 0 << G::Aucun << "" << 1635;
  }
  void tablePopup() {
    QFETCH(QString, champ);
    QFETCH(QString, valeur);
    QFETCH(int, tris);
    QFETCH(QString, typeFiche);
    QFETCH(int, filmsBas);
    QFETCH(MenuPopup::Groupe, groupe);
    QFETCH(QString, actifs);
    QFETCH(int, hauteur);
    MenuPopup::Contexte c;
    c.champ = champ;
    c.valeur = valeur;
    // Only the named actor has a key. This is why "Acteur nommé" gets consult ('c') and "Acteur
    // vide" does not.
    c.cle = valeur == QLatin1String("Jean Reno");
    c.tris = tris;
    c.typeFiche = typeFiche;
    c.filmsBas = filmsBas;
    const MenuPopup::Etat e = MenuPopup::etat(c);
    QCOMPARE(e.groupe, groupe);
    QString lus;
    if (e.ajout) lus += QLatin1Char('a');
    if (e.modif) lus += QLatin1Char('m');
    if (e.supp) lus += QLatin1Char('s');
    if (e.consult) lus += QLatin1Char('c');
    // The three open flags share one letter, so "Liens plein" shows its 'v' through voir and "Mus
    // plein" through ecoute.
    if (e.voir || e.visu || e.ecoute) lus += QLatin1Char('v');
    QCOMPARE(lus, actifs);
    QCOMPARE(e.hauteur, hauteur);
    // The person context is set only for the Acteur field with a non-empty value.
    QCOMPARE(e.typePopup.has_value(), champ == QLatin1String("Acteur") && !General::EstVide(valeur));
  }

  // With no picture path, the photo offers add only. With a path it offers modify, delete and
  // view, and the text to open is that path.
  void tablePopupPhotoEtPret() {
    MenuPopup::Contexte c;
    c.champ = QStringLiteral("Photo");
    MenuPopup::Etat e = MenuPopup::etat(c);
    QVERIFY(e.ajout && !e.modif && !e.supp && !e.visu);
    c.cheminPhoto = QStringLiteral("/p.jpg");
    e = MenuPopup::etat(c);
    QVERIFY(!e.ajout && e.modif && e.supp && e.visu);
    QCOMPARE(e.texteOuvert, QStringLiteral("/p.jpg"));
    // Resetting the whole context keeps the photo path from carrying over into the borrower case.
    c = {};
    c.champ = QStringLiteral("NPret");
    // An empty borrower caption disables delete; a named borrower enables it.
    c.legendeNPret = General::MarqueurVide();
    QVERIFY(!MenuPopup::etat(c).supp);
    c.legendeNPret = QStringLiteral("Paul");
    QVERIFY(MenuPopup::etat(c).supp);
  }

  void placementAuxBords() {
    // Exactly on the right edge it stays; one step further it opens to the left; near the
    // bottom it opens upwards.
    QCOMPARE(PlacementPopup::placer(800, 10, 200, 100, 1000, 600).gauche, 800);
    // Left at 800 with a width of 200 ends at 1000 and fits, so it stays at 800. Left at 801 would
    // end at 1001, past 1000, so the popup opens leftwards from 801 - 200 = 601.
    QCOMPARE(PlacementPopup::placer(801, 10, 200, 100, 1000, 600).gauche, 601);
    // Top at 500 with a height of 150 would reach 650, past 600, so it opens upwards at 500 - 150
    // = 350.
    QCOMPARE(PlacementPopup::placer(10, 500, 200, 150, 1000, 600).haut, 350);
  }

  // A right press on a cast member opens the popup at the pointer with the consult button and
  // the actor as the person context; the editor of the page lies hidden over the element.
  void popupSurUnActeur() {
    // Page 3 of the panel shows the cast, and Acteur[1] is the second filled element of "Le Grand
    // Bleu".
    ouvrir();
    montrer(bleu_);
    p()->AfficherPage(3);
    BoutonImage* acteur = p()->Acteur[1];
    droit(acteur);
    CadrePopup* m = f_->PopMenus;
    // The tag names the field and the caption holds the element's index as text, here "1".
    QCOMPARE(m->tag, QStringLiteral("Acteur"));
    QCOMPARE(m->legende, QStringLiteral("1"));
    QVERIFY(m->Panneau[1]->isVisible() && m->Consult->isEnabled() && m->Supp->isEnabled());
    QCOMPARE(General::TypePopup, QStringLiteral("Acteur"));
    // The page's hidden editor has already been placed over the pressed element, so modify can
    // show it there without moving it.
    QCOMPARE(p()->Saisie[2]->geometry(), acteur->geometry());
    QVERIFY(!p()->Saisie[2]->isVisible());
    const QPoint coin = acteur->mapTo(m->parentWidget(), QPoint(5, 5));
    // The popup opens at the pointer: the press point (5, 5), mapped into the popup's parent.
    QCOMPARE(m->pos(), coin);
    QVERIFY(capturer(f_.get(), QStringLiteral("popup_acteur")));
    // The trailing empty element: no sheet to consult, the context is kept.
    droit(p()->Acteur.back());
    // The trailing empty element has no sheet, so consult is disabled. The person context set by
    // the previous press stays unchanged.
    QVERIFY(!m->Consult->isEnabled());
    QCOMPARE(General::TypePopup, QStringLiteral("Acteur"));
    // Near the window's right and bottom edges the popup stays inside.
    m->AfficherPopMenus(versTwips(f_->width() - 5), versTwips(f_->height() - 5), 0, 0, QStringLiteral("Acteur"),
                        QStringLiteral("Jean Reno"), QStringLiteral("0"));
    // The position is given in twips, 5 pixels inside the window's right and bottom edges. The
    // popup must be moved so that it stays inside the window.
    QVERIFY(m->geometry().right() < f_->width());
    QVERIFY(m->geometry().bottom() < f_->height());
  }

  // A popup opened with the right button closes with Escape, wherever the keyboard is; and a
  // right click on another field, or list item, straight under the first one, where the popup's
  // margin lies over it, opens that one's popup at once.
  void popupALaSouris_data() {
    // Either the upper list's rows or the first two cast elements; the page showing them is chosen
    // in the test.
    QTest::addColumn<QString>("cible");  // the upper list, or a field element (its page shown)
    QTest::addColumn<bool>("echap");     // Escape, or a right click on the next element
    QTest::newRow("acteur, Échap") << "Acteur" << true;
    QTest::newRow("liste, Échap") << "Liste" << true;
    QTest::newRow("acteur, clic droit sur le suivant") << "Acteur" << false;
    QTest::newRow("liste, clic droit sur la suivante") << "Liste" << false;
  }
  // Escape is sent with no widget, so it goes to whatever widget holds the focus. That is why the
  // window is made active first.
  void popupALaSouris() {
    QFETCH(QString, cible);
    QFETCH(bool, echap);
    ouvrir();
    QApplication::setActiveWindow(f_.get());
    const bool liste = cible == QLatin1String("Liste");
    // The two elements' middles, in the window.
    QPoint premier, second;
    // Centres of the first two rows of the list, mapped from the viewport into the window.
    if (liste) {
      VueListe* v = f_->Liste;
      premier = v->viewport()->mapTo(f_.get(), v->rectLigne(0).center());
      second = v->viewport()->mapTo(f_.get(), v->rectLigne(1).center());
    } else {
      montrer(bleu_);
      p()->AfficherPage(3);
      premier = p()->Acteur[0]->mapTo(f_.get(), p()->Acteur[0]->rect().center());
      second = p()->Acteur[1]->mapTo(f_.get(), p()->Acteur[1]->rect().center());
    }
    // Clicks go to whatever the window shows at that point, as a user's do.
    auto clicDroit = [&](QPoint ici) {
      // The events go to the window's handle, so they reach whatever widget lies under the point,
      // including the popup's margin when it covers the second element.
      QTest::mousePress(f_->windowHandle(), Qt::RightButton, {}, ici);
      QTest::mouseRelease(f_->windowHandle(), Qt::RightButton, {}, ici);
    };
    // The focus is noted before the popup opens, so the Escape case can check that it comes back
    // to the same widget.
    QWidget* clavier = QApplication::focusWidget();
    CadrePopup* m = f_->PopMenus;
    clicDroit(premier);
    QVERIFY(m->isVisible());
    // A right click on the upper list is tagged "Liste1", not "Liste".
    QCOMPARE(m->tag, cible == QLatin1String("Liste") ? QStringLiteral("Liste1") : cible);
    if (echap) {
      QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
      QVERIFY(!m->isVisible());
      QCOMPARE(QApplication::focusWidget(), clavier);
      return;
    }
    // Straight down the next element, on the popup's margin.
    second.setX(m->geometry().left());
    QVERIFY(m->geometry().contains(second));
    clicDroit(second);
    QVERIFY(m->isVisible());
    // The new popup opens at the point of the second click.
    QCOMPARE(m->pos(), second);
    if (liste) {
      QCOMPARE(m->tag, QStringLiteral("Liste1"));
      // In the list case, the second right click also selects row 1, and the panel shows that
      // row's record.
      QCOMPARE(f_->modeleHaut()->surligne(), 1);
      QCOMPARE(p()->numeroAffiche(), f_->modeleHaut()->numero(1));
    } else {
      QCOMPARE(m->tag, QStringLiteral("Acteur"));
      QCOMPARE(m->legende, QStringLiteral("1"));
    }
  }

  // The Menu key and Shift+F10 on a list item or a field open the popup of a right click, at the
  // same place, with the keyboard in it: the arrows go round its buttons, Escape closes it back to
  // the control, Enter presses the button reached.
  void popupAuClavier_data() {
    QTest::addColumn<int>("tris");
    QTest::addColumn<QString>("cible");  // a list, or a field element (its page shown)
    QTest::addColumn<bool>("majF10");    // Shift+F10 rather than the Menu key
    QTest::addColumn<QString>("bouton");
    // Either the class name of the modal sheet caught by the timer, a text set by a registry
    // handler below, or the title of the last file dialog.
    QTest::addColumn<QString>("effet");  // the window, chooser or file dialog opened
    QTest::newRow("liste haute") << 0 << "Liste" << false << "Consulter la fiche"
                                 << "kinorell::consultation::FicheFilm";
    // List kind 5 with the Drame genre shown, so that the lower list holds that genre's films.
    QTest::newRow("liste basse") << 5 << "LFilms" << true << "Ajouter" << "manuelle";
    QTest::newRow("acteur") << 0 << "Acteur" << false << "Consulter la fiche" << "kinorell::consultation::FicheActReal";
    QTest::newRow("genre") << 0 << "Genre" << true << "Modifier" << "choix Genre";
    QTest::newRow("photo") << 0 << "Rectoverso" << false << "Ajouter" << "Recherche des images";
  }
  void popupAuClavier() {
    QFETCH(int, tris);
    QFETCH(QString, cible);
    QFETCH(bool, majF10);
    QFETCH(QString, bouton);
    QFETCH(QString, effet);
    ouvrir(tris);
    QString fait;
    // Stands in for the chooser: it records "choix " followed by the objectName of the element
    // passed in. The "genre" row therefore expects "choix Genre".
    RegistreFenetres::enregistrer(CodeFenetre::Choix, [&](const QVariantMap& m) {
      fait = QStringLiteral("choix ") + m.value(QStringLiteral("element")).value<QObject*>()->objectName();
    });
    // Stands in for manual entry, so that Ajout on the lower list records "manuelle" instead of
    // opening a window.
    RegistreFenetres::enregistrer(CodeFenetre::Manuelle, [&] { fait = QStringLiteral("manuelle"); });
    QApplication::setActiveWindow(f_.get());
    QWidget* w = nullptr;
    if (cible == QLatin1String("Liste")) {
      w = f_->Liste;
      f_->Liste->setFocus(Qt::TabFocusReason);
      // Key_Down gives the list a selected row, which the right click and the Menu key then act
      // on.
      QTest::keyClick(f_->Liste, Qt::Key_Down);
    } else if (cible == QLatin1String("LFilms")) {
      w = f_->LFilms;
      montrer(drame_);
      f_->LFilms->setFocus(Qt::TabFocusReason);
      QTest::keyClick(f_->LFilms, Qt::Key_Down);
    } else {
      montrer(bleu_);
      // For the photo, the focus goes to the verso face button, while the right click below goes
      // to the photo itself.
      w = cible == QLatin1String("Rectoverso") ? p()->Rectoverso[1] : p()->element(cible, 0);
      // Pages used: the cast on 3, the genres on 1, the photo on 0.
      p()->AfficherPage(cible == QLatin1String("Acteur") ? 3 : cible == QLatin1String("Genre") ? 1 : 0);
      w->setFocus(Qt::TabFocusReason);
    }
    QVERIFY(w->hasFocus());
    CadrePopup* m = f_->PopMenus;
    auto touche = [&](QWidget* sur) {
      if (majF10)
        QTest::keyClick(sur, Qt::Key_F10, Qt::ShiftModifier);
      else
        QTest::keyClick(sur, Qt::Key_Menu);
    };
    // Where a right click at the middle of the item opens it.
    QWidget* clic = cible == QLatin1String("Rectoverso") ? static_cast<QWidget*>(p()->Photo) : w;
    // For a list, the right click goes to the viewport at the selected row's centre. For other
    // targets it goes to the widget's centre.
    QPoint milieu = clic->rect().center();
    if (auto* v = qobject_cast<VueListe*>(w)) {
      clic = v->viewport();
      milieu = v->rectLigne(v->ligneSelectionnee()).center();
    }
    QTest::mousePress(clic, Qt::RightButton, {}, milieu);
    QTest::mouseRelease(clic, Qt::RightButton, {}, milieu);
    // The mouse opening gives the reference place and context. The popup is then hidden and the
    // focus put back, so the keys start from the same state.
    QVERIFY(m->isVisible());
    const QRect place = m->geometry();
    const QString contexte = m->tag;
    m->hide();
    w->setFocus(Qt::TabFocusReason);

    // The keyboard opening must give the same tag and the same geometry as the right click did.
    touche(w);
    QVERIFY(m->isVisible());
    QCOMPARE(m->tag, contexte);
    QCOMPARE(m->geometry(), place);
    // The buttons the keyboard can reach are those visible and enabled, in this order. The focus
    // starts on the first of them.
    QList<QPushButton*> offerts;
    for (QPushButton* b : {m->Ajout, m->Modif, m->Supp, m->Consult, m->Visu, m->Voir, m->Ecoute})
      if (b->isVisible() && b->isEnabled()) offerts << b;
    QVERIFY(!offerts.empty());
    QCOMPARE(QApplication::focusWidget(), offerts.front());
    // Up from the first button wraps round to the last, and Tab from the last wraps back to the
    // first.
    QTest::keyClick(offerts.front(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), offerts.back());
    QTest::keyClick(offerts.back(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), offerts.front());
    QTest::keyClick(offerts.front(), Qt::Key_Escape);
    QVERIFY(!m->isVisible());
    // Escape closes the popup and gives the focus back to the control it was opened from.
    QCOMPARE(QApplication::focusWidget(), w);

    touche(w);
    // Down moves button by button until the wanted label has the focus. Coming back to the first
    // button means the label was never reached, and the check below then fails instead of looping
    // forever.
    while (static_cast<QPushButton*>(QApplication::focusWidget())->text() != bouton) {
      QWidget* avant = QApplication::focusWidget();
      QTest::keyClick(avant, Qt::Key_Down);
      QVERIFY(QApplication::focusWidget() != offerts.front());
    }
    // A sheet opens modally: it is noted and closed.
    QTimer fiche;
    // Return can open a modal sheet, which would block the key click. Every 5 ms the timer looks
    // for it, records its class and rejects it, so the click can return.
    connect(&fiche, &QTimer::timeout, this, [&] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        fait = QString::fromLatin1(d->metaObject()->className());
        d->reject();
      }
    });
    fiche.start(5);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    fiche.stop();
    // The photo's Ajout opens neither a sheet nor a registry window, only a file dialog. Its title
    // is the recorded effect.
    if (fait.isEmpty() && !dialogues_->titresFichiers.isEmpty()) fait = dialogues_->titresFichiers.last();
    QCOMPARE(fait, effet);
    // Whichever button Return pressed, the popup closes afterwards.
    QVERIFY(!m->isVisible());
  }

  // The popup's modify and add open the value chooser through the window registry: on the
  // element pressed (modify) or on the trailing empty one (add, to insert a value).
  void popupOuvreLeChoix() {
    ouvrir();
    QList<QVariantMap> choix;
    // Stands in for the chooser and keeps each parameter map it is given.
    RegistreFenetres::enregistrer(CodeFenetre::Choix, [&](const QVariantMap& parametres) { choix << parametres; });
    montrer(bleu_);
    p()->AfficherPage(3);
    CadrePopup* m = f_->PopMenus;
    droit(p()->Acteur[1]);
    QTest::mouseClick(m->Modif, Qt::LeftButton);
    QCOMPARE(choix.size(), 1);
    droit(p()->Acteur[1]);
    QTest::mouseClick(m->Ajout, Qt::LeftButton);
    QCOMPARE(choix.size(), 2);
    // Modify passes the element that was pressed, with ajout false.
    QCOMPARE(choix[0].value(QStringLiteral("element")).value<QObject*>(), p()->Acteur[1]);
    QVERIFY(!choix[0].value(QStringLiteral("ajout")).toBool());
    // Add passes the trailing empty element, with ajout true, so that the chosen value is inserted
    // as a new one.
    QCOMPARE(choix[1].value(QStringLiteral("element")).value<QObject*>(), p()->Acteur.back());
    QVERIFY(choix[1].value(QStringLiteral("ajout")).toBool());
  }

  void popupSurLaPhoto() {
    QTemporaryDir dossier;
    const QString image = dossier.filePath(QStringLiteral("photo.png"));
    // A 60 by 80 picture written into a temporary folder and stored as the film's first photo, so
    // the panel has a readable picture to show.
    QImage i(60, 80, QImage::Format_RGB32);
    i.fill(QColor(0x7a, 0x1c, 0x2e));
    QVERIFY(i.save(image));
    ouvrir();
    Requete(QStringLiteral("UPDATE LFilms SET Photo1 = ? WHERE NFilm = ?"), {image, bleu_}).executer();
    montrer(bleu_);
    p()->AfficherPage(0);
    // The photo's tooltip is the stored path, and the popup uses it for its view button.
    QCOMPARE(p()->Photo->toolTip(), image);
    droit(p()->Photo);
    CadrePopup* m = f_->PopMenus;
    QCOMPARE(m->tag, QStringLiteral("Photo"));
    // A photo that is already set offers view and delete, but not add.
    QVERIFY(m->Visu->isEnabled() && !m->Ajout->isEnabled() && m->Supp->isEnabled());
    QVERIFY(capturer(f_.get(), QStringLiteral("popup_photo")));
    m->Visu->click();
    // View hands the file to the desktop opener as a local-file URL.
    QCOMPARE(ouverts_, QList<QUrl>{QUrl::fromLocalFile(image)});
  }

  // ---- In-place editors -------------------------------------------------------------------

  void commitEnPlace_data() {
    QTest::addColumn<QString>("champ");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("acteur");  // the shown record is the actor Jean Reno
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("colonne");
    QTest::addColumn<QString>("stocke");
    QTest::newRow("titre avec blancs") << "TOriginal" << 0 << false << "  L'Été « x » " << "Film" << "TOriginal"
                                       << "L'Été « x »";
    QTest::newRow("titre de blancs") << "TOriginal" << 0 << false << "   " << "Film" << "TOriginal" << "";
    QTest::newRow("lien 2 du film") << "Liens" << 1 << false << "http://b.fr" << "LFilms" << "Lien2" << "http://b.fr";
    QTest::newRow("lien 2 d'un acteur") << "Liens" << 1 << true << "http://reno.fr" << "Acteur" << "Lien2"
                                        << "http://reno.fr";
    QTest::newRow("média") << "Nom" << 0 << false << "Boîte 7" << "Support" << "Nom" << "Boîte 7";
    QTest::newRow("bande annonce") << "BA" << 0 << false << "/f/ba.avi" << "LFilms" << "BandeAnnonce1" << "/f/ba.avi";
    QTest::newRow("bande annonce d'un acteur") << "BA" << 1 << true << "/f/r.mov" << "Acteur" << "BandeAnnonce2"
                                               << "/f/r.mov";
    QTest::newRow("musique 2") << "Mus" << 1 << false << "/m/2.mp3" << "LFilms" << "Musique2" << "/m/2.mp3";
  }
  void commitEnPlace() {
    QFETCH(QString, champ);
    QFETCH(int, index);
    QFETCH(bool, acteur);
    QFETCH(QString, saisi);
    QFETCH(QString, table);
    QFETCH(QString, colonne);
    QFETCH(QString, stocke);
    ouvrir(acteur ? 1 : 0);
    // Film fields are keyed on bleu_ and actor fields on reno_. Medium fields use the number of
    // the medium linked to the film, read from SupportFilms.
    qint64 cle = bleu_;
    if (acteur) {
      f_->montrerLigne(true, f_->modeleHaut()->ligneDe(reno_));
      cle = reno_;
    } else {
      montrer(bleu_);
    }
    // This gives the key used by the stored-value check at the end of the test.
    if (table == QLatin1String("Support"))
      cle = compter(QStringLiteral("SELECT NSupport FROM SupportFilms WHERE NFilm = ?"), {bleu_});
    const QString cleCol = table == QLatin1String("Acteur") ? QStringLiteral("NActeur")
                           : table == QLatin1String("Support") ? QStringLiteral("nsupport")
                                                                : QStringLiteral("NFilm");
    BoutonImage* b = f_->edition()->element(champ, index);
    // The editor slot: 0 for TOriginal, 1 for Nom, and 5 for links, trailers and music. Its page
    // is slot + 1, so "Liens" index 1 uses page 6 and Saisie[5].
    const int slot = champ == QLatin1String("TOriginal") ? 0 : champ == QLatin1String("Nom") ? 1 : 5;
    p()->AfficherPage(slot + 1);
    // A left click on the element opens the editor over it, with the same geometry.
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(p()->Saisie[size_t(slot)]->isVisible());
    QCOMPARE(p()->Saisie[size_t(slot)]->geometry(), b->geometry());
    // Trailers and music take a file. Their text box is disabled and their button reads
    // "Rechercher", which opens a file dialog instead of writing typed text.
    const bool fichier = champ == QLatin1String("BA") || champ == QLatin1String("Mus");
    QCOMPARE(p()->TSaisie[size_t(slot)]->isEnabled(), !fichier);
    QCOMPARE(p()->Valider[size_t(slot)]->text(), fichier ? QStringLiteral("Rechercher") : QStringLiteral("Valider"));
    if (champ == QLatin1String("Liens")) QVERIFY(capturer(f_.get(), QStringLiteral("editeur")));
    if (fichier) {
      // The scripted file dialog answers with the queued path, so the chosen file is the one
      // written.
      dialogues_->fichiers.enqueue(saisi);
      QTest::mouseClick(p()->Valider[size_t(slot)], Qt::LeftButton);
      QCOMPARE(dialogues_->titresFichiers.size(), 1);
      const bool musique = champ == QLatin1String("Mus");
      QCOMPARE(dialogues_->titresFichiers[0], musique ? QStringLiteral("Chercher une musique de film")
                                                      : QStringLiteral("Chercher une bande annonce"));
      QVERIFY(dialogues_->filtresFichiers[0].contains(musique ? QStringLiteral("*.mp3") : QStringLiteral("*.avi")));
    } else {
      p()->TSaisie[size_t(slot)]->setText(saisi);
      QTest::keyClick(p()->TSaisie[size_t(slot)], Qt::Key_Return);
    }
    // The text is trimmed before it is stored. "  L'Été « x » " is stored as "L'Été « x »", and
    // three blanks are stored as an empty string.
    QCOMPARE(lire(table, colonne, cleCol, cle), stocke);
    // An empty stored value shows the empty-field marker as the caption.
    QCOMPARE(b->text(), stocke.isEmpty() ? General::MarqueurVide() : stocke);
    QVERIFY(!p()->Saisie[size_t(slot)]->isVisible());
    // After a write, the editor is hidden and the popup's field context is cleared.
    QCOMPARE(f_->PopMenus->tag, QString());
    QVERIFY(dialogues_->messages.isEmpty());
  }

  // The in-place editor looks as usable as it is: its text box as the panel's other text boxes
  // (greyed only while its button chooses a file), its button as the program's push buttons.
  void editeurALAirActif_data() {
    QTest::addColumn<QString>("champ");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("saisissable");
    QTest::newRow("titre") << "TOriginal" << 1 << true;
    QTest::newRow("musique") << "Mus" << 6 << false;
  }
  void editeurALAirActif() {
    QFETCH(QString, champ);
    QFETCH(int, page);
    QFETCH(bool, saisissable);
    ouvrir();
    montrer(bleu_);
    // Two colours count as close when their summed channel differences are under 12.
    auto proches = [](const QColor& a, const QColor& b) {
      return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 12;
    };
    // Where a text box shows no text: its right end, half way down.
    auto fond = [](QWidget* w) {
      const QImage i = w->grab().toImage();
      return i.pixelColor(i.width() - 5, i.height() / 2);
    };
    // Scaling the whole button down to one pixel, with smoothing, gives its average colour.
    auto moyenne = [](QWidget* w) {
      const QImage i = w->grab().toImage().scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      return i.pixelColor(0, 0);
    };
    p()->AfficherPage(1);
    // The reference is the background of an ordinary text box on page 1.
    const QColor boiteActive = fond(p()->Infos);
    p()->AfficherPage(page);
    QTest::mouseClick(p()->element(champ, 0), Qt::LeftButton);
    // The slot is the page minus one: the title uses page 1 and slot 0, music uses page 6 and slot
    // 5.
    const int slot = page - 1;
    QVERIFY(p()->Saisie[size_t(slot)]->isVisible());
    QLineEdit* t = p()->TSaisie[size_t(slot)];
    BoutonImage* v = p()->Valider[size_t(slot)];
    QCOMPARE(t->isEnabled(), saisissable);
    // A text box you can type in must look like the reference box. The disabled music box must
    // not.
    QVERIFY2(proches(fond(t), boiteActive) == saisissable, qPrintable(fond(t).name() + QLatin1Char(' ') + boiteActive.name()));
    QVERIFY(v->isEnabled());
    // A standalone button with the same text, font and size, made the way the program makes its
    // push buttons. Its average colour must match the editor's button.
    std::unique_ptr<BoutonImage> bouton(FenetreSecondaire::boutonTexte(nullptr, v->text()));
    bouton->setFont(v->font());
    bouton->resize(v->size());
    QVERIFY2(proches(moyenne(v), moyenne(bouton.get())), qPrintable(moyenne(v).name() + QLatin1Char(' ') + moyenne(bouton.get()).name()));
  }

  // A cancelled file dialog leaves the stored path and the caption as they were.
  // From the keyboard: Enter or Space on a field opens its editor with the keys in it; Enter writes
  // and gives the keys back to the field, Escape puts the editor away without writing.
  void editeurAuClavier() {
    ouvrir();
    montrer(bleu_);
    p()->AfficherPage(1);
    QApplication::setActiveWindow(f_.get());
    BoutonImage* b = p()->TOriginal;
    QLineEdit* t = p()->TSaisie[0];
    b->setFocus(Qt::TabFocusReason);
    // Enter on the focused caption opens the editor and puts the keyboard in it.
    QTest::keyClick(b, Qt::Key_Return);
    QVERIFY(p()->Saisie[0]->isVisible());
    QCOMPARE(QApplication::focusWidget(), t);
    // Ctrl+A selects the current title, so the typed text replaces it instead of being added.
    QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(t, QStringLiteral("Le Bleu"));
    QTest::keyClick(t, Qt::Key_Return);
    QCOMPARE(lire(QStringLiteral("Film"), QStringLiteral("TOriginal"), QStringLiteral("NFilm"), bleu_),
             QStringLiteral("Le Bleu"));
    QVERIFY(!p()->Saisie[0]->isVisible());
    // After Enter writes, the keyboard goes back to the caption.
    QCOMPARE(QApplication::focusWidget(), b);
    // Space opens the editor just as Enter does.
    QTest::keyClick(b, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), t);
    QTest::keyClicks(t, QStringLiteral(" et noir"));
    QTest::keyClick(t, Qt::Key_Escape);
    QVERIFY(!p()->Saisie[0]->isVisible());
    QCOMPARE(QApplication::focusWidget(), b);
    // Escape throws away " et noir": both the caption and the stored title stay "Le Bleu".
    QCOMPARE(b->text(), QStringLiteral("Le Bleu"));
    QCOMPARE(lire(QStringLiteral("Film"), QStringLiteral("TOriginal"), QStringLiteral("NFilm"), bleu_),
             QStringLiteral("Le Bleu"));
  }

  void dialogueAnnuleNeChangeRien() {
    ouvrir();
    montrer(bleu_);
    p()->AfficherPage(6);
    // BA[0] sits on page 6, and its editor uses slot 5, so Valider[5] is its file button.
    QTest::mouseClick(p()->BA[0], Qt::LeftButton);
    QTest::mouseClick(p()->Valider[5], Qt::LeftButton);  // no scripted file: cancelled
    // With no path queued, the dialog is cancelled. The fixture's trailer path stays in the column
    // and in the caption.
    QCOMPARE(lire(QStringLiteral("LFilms"), QStringLiteral("BandeAnnonce1"), QStringLiteral("NFilm"), bleu_),
             QStringLiteral("/films/bleu.avi"));
    QCOMPARE(p()->BA[0]->text(), QStringLiteral("/films/bleu.avi"));
  }

  // A write that cannot be stored says why and leaves the caption on the stored value.
  void ecritureRefuseeRestaureLaLegende() {
    ouvrir();
    // Zorro has no medium, so any field stored on the medium has no row to write to.
    montrer(zorro_);  // no medium
    p()->AfficherPage(2);
    const QString avant = p()->Nom->text();
    QTest::mouseClick(p()->Nom, Qt::LeftButton);
    p()->TSaisie[1]->setText(QStringLiteral("Nouveau"));
    QTest::keyClick(p()->TSaisie[1], Qt::Key_Return);
    // The caption goes back to the value it showed before the typing.
    QCOMPARE(p()->Nom->text(), avant);
    QCOMPARE(dialogues_->messages.size(), 1);
    QVERIFY(dialogues_->messages[0].texte.contains(QStringLiteral("aucun média")));
    // No Support row is created to hold the refused name.
    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM Support WHERE Nom = 'Nouveau'")), 0);
    // The same for the cycles stored on the medium.
    for (BoutonImage* b : {p()->Standard, p()->Zone}) {
      const QString l = b->text();
      // The button is checked before its click handler runs, as a click would do, and the handler
      // must still leave the caption as it was.
      b->setChecked(true);
      b == p()->Standard ? f_->edition()->Standard_Click() : f_->edition()->Zone_Click();
      QCOMPARE(b->text(), l);
    }
    // One message for the name and one for each of the two cycles.
    QCOMPARE(dialogues_->messages.size(), 3);
    // A title longer than its column never reaches the catalogue: the editor holds its first 50
    // characters, which are stored.
    QTest::mouseClick(p()->TOriginal, Qt::LeftButton);
    QTest::keyClick(p()->TSaisie[0], Qt::Key_A, Qt::ControlModifier);
    // Sixty characters are typed. The editor keeps the first 50, so the write succeeds with no new
    // message.
    QTest::keyClicks(p()->TSaisie[0], QString(60, QLatin1Char('x')));
    QTest::keyClick(p()->TSaisie[0], Qt::Key_Return);
    QCOMPARE(dialogues_->messages.size(), 3);
    QCOMPARE(p()->TOriginal->text(), QString(50, QLatin1Char('x')));
    QCOMPARE(lire(QStringLiteral("Film"), QStringLiteral("TOriginal"), QStringLiteral("NFilm"), zorro_),
             QString(50, QLatin1Char('x')));
  }

  // Pressing the confirm button with a context that names no editor field writes nothing and
  // leaves the editor open.
  void validerSansChampLaisseOuvert() {
    ouvrir();
    montrer(bleu_);
    p()->AfficherPage(1);
    QTest::mouseClick(p()->TOriginal, Qt::LeftButton);
    // Replaces the field context with one that has no editor field, while the title editor stays
    // open.
    f_->PopMenus->tag = QStringLiteral("Qualite");
    p()->TSaisie[0]->setText(QStringLiteral("Autre"));
    QTest::keyClick(p()->TSaisie[0], Qt::Key_Return);
    QVERIFY(p()->Saisie[0]->isVisible());
    // The title keeps the fixture's value, so nothing was written.
    QCOMPARE(lire(QStringLiteral("Film"), QStringLiteral("TOriginal"), QStringLiteral("NFilm"), bleu_),
             QStringLiteral("The Big Blue"));
    // A page change closes it and forgets the field.
    p()->Btn_Detail_Film[2]->click();
    QVERIFY(!p()->Saisie[0]->isVisible());
    QCOMPARE(f_->PopMenus->tag, QString());
  }

  // ---- Fields written directly ------------------------------------------------------------

  void cycles_data() {
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("apres");
    QTest::addColumn<int>("code");
    // The empty marker goes to "Couleur", code 1. "Couleur" goes on to "Noir & Blanc", code 2.
    QTest::newRow("couleur vide") << "Couleur" << General::MarqueurVide() << "Couleur" << 1;
    QTest::newRow("couleur") << "Couleur" << "Couleur" << "Noir & Blanc" << 2;
    QTest::newRow("couleur fin") << "Couleur" << "Colorisé, Couleur, Noir et Blanc" << "Couleur" << 1;
    QTest::newRow("format 16/9") << "FVideo" << "16/9 compatible 4/3" << "4/3" << 1;
    QTest::newRow("format 4/3") << "FVideo" << "4/3" << "16/9 compatible 4/3" << 0;
    // The standard is matched without its leading blanks and without regard to case. "  PAL" and
    // "pal" both go to "NTSC", code 3.
    QTest::newRow("standard PAL") << "Standard" << "  PAL" << "NTSC" << 3;
    QTest::newRow("standard NTSC") << "Standard" << "NTSC" << "SECAM" << 2;
    QTest::newRow("standard SECAM") << "Standard" << "SECAM" << "PAL" << 1;
    QTest::newRow("standard pal") << "Standard" << "pal" << "NTSC" << 3;
    QTest::newRow("zone All") << "Zone" << "All" << "1" << 1;
    // Zone 5 goes to 6, and 6 wraps round to "All", code 0. An empty zone starts at "1".
    QTest::newRow("zone 5") << "Zone" << "5" << "6" << 6;
    QTest::newRow("zone 6") << "Zone" << "6" << "All" << 0;
    QTest::newRow("zone vide") << "Zone" << General::MarqueurVide() << "1" << 1;
  }
  void cycles() {
    QFETCH(QString, cycle);
    QFETCH(QString, avant);
    QFETCH(QString, apres);
    QFETCH(int, code);
    using namespace EditionChamps;
    // The row's cycle name picks the function. Any name other than the first three goes to the
    // zone cycle.
    const Pas pas = cycle == QLatin1String("Couleur")  ? couleurSuivante(avant)
                    : cycle == QLatin1String("FVideo") ? formatVideoSuivant(avant)
                    : cycle == QLatin1String("Standard") ? standardSuivant(avant)
                                                        : zoneSuivante(avant);
    QCOMPARE(pas.legende, apres);
    QCOMPARE(pas.code, code);
  }

  void qualite() {
    using namespace EditionChamps;
    // The argument is a bar width. From 1215 the next step is 250 with code 1, and from 950 it is
    // 1155 with code 5.
    QCOMPARE(qualiteSuivante(1215).largeur, 250);
    QCOMPARE(qualiteSuivante(1160).code, 1);
    QCOMPARE(qualiteSuivante(950).largeur, 1155);
    QCOMPARE(qualiteSuivante(950).code, 5);
    QCOMPARE(qualiteSuivante(250).bulle, QStringLiteral(" Mauvaise "));
    // The quality chosen at index 4 gives width 1160 and code 5.
    QCOMPARE(qualiteChoisie(4).largeur, 1160);
    QCOMPARE(qualiteChoisie(4).code, 5);
  }

  // Each cycle, clicked on the panel, writes its column; the quality chooser sets the bar.
  void cyclesEcrits() {
    ouvrir();
    montrer(bleu_);
    p()->AfficherPage(2);
    const qint64 s = compter(QStringLiteral("SELECT NSupport FROM SupportFilms WHERE NFilm = ?"), {bleu_});
    // The fixture's medium is in zone 2. One click shows and stores 3, and leaves the button
    // unchecked.
    QCOMPARE(p()->Zone->text(), QStringLiteral("2"));
    QTest::mouseClick(p()->Zone, Qt::LeftButton);
    QCOMPARE(p()->Zone->text(), QStringLiteral("3"));
    QCOMPARE(lire(QStringLiteral("Support"), QStringLiteral("Zone"), QStringLiteral("nsupport"), s), QStringLiteral("3"));
    QVERIFY(!p()->Zone->isChecked());
    QTest::mouseClick(p()->Standard, Qt::LeftButton);
    // Standard and zone are written to the film's Support row, colour and video format to the Film
    // row.
    QCOMPARE(lire(QStringLiteral("Support"), QStringLiteral("Standard"), QStringLiteral("nsupport"), s),
             QStringLiteral("3"));
    QTest::mouseClick(p()->Couleur, Qt::LeftButton);
    QCOMPARE(lire(QStringLiteral("Film"), QStringLiteral("Couleur"), QStringLiteral("NFilm"), bleu_), QStringLiteral("2"));
    QTest::mouseClick(p()->FVideo, Qt::LeftButton);
    QCOMPARE(lire(QStringLiteral("Film"), QStringLiteral("FormatVideo"), QStringLiteral("NFilm"), bleu_),
             QStringLiteral("1"));
    // The popup's modify on the colour is one step.
    p()->AfficherPage(2);
    // The popup's modify advances the colour by one step, just as a click on the field does.
    droit(p()->Couleur);
    f_->PopMenus->Modif->click();
    QCOMPARE(p()->Couleur->text(), QStringLiteral("Couleur, Noir et Blanc"));
    p()->AfficherPage(1);
    // The fixture's quality bar is 950 wide. A click moves it to 1155 and stores code 5.
    QTest::mouseClick(p()->Qualite, Qt::LeftButton);  // 950 -> 1155
    QCOMPARE(lire(QStringLiteral("Film"), QStringLiteral("QualiteFilm"), QStringLiteral("NFilm"), bleu_),
             QStringLiteral("5"));
    QCOMPARE(p()->boite(p()->Qualite).width, 1155.0);
    droit(p()->Qualite);
    // Quality opens its own panel of the popup, in place of the usual buttons.
    QVERIFY(f_->PopMenus->Panneau[5]->isVisible() && !f_->PopMenus->Panneau[0]->isVisible());
    // Choosing Qualit[1] closes the popup, sets the bar width to 500 and stores code 2.
    f_->PopMenus->Qualit[1]->click();
    QVERIFY(!f_->PopMenus->isVisible());
    QCOMPARE(p()->boite(p()->Qualite).width, 500.0);
    QCOMPARE(lire(QStringLiteral("Film"), QStringLiteral("QualiteFilm"), QStringLiteral("NFilm"), bleu_),
             QStringLiteral("2"));
    QVERIFY(dialogues_->messages.isEmpty());
  }

  // A text box is saved when it loses the focus, in one write, for the record shown when it
  // took the focus: the older pieces emptied, the memo column written.
  void memoAuDepartDuFocus() {
    ouvrir();
    montrer(bleu_);
    p()->AfficherPage(1);
    QPlainTextEdit* h = p()->Hist;
    f_->activateWindow();
    // The window has to be really active for the focus changes below to produce the focus-out that
    // saves the text.
    QVERIFY(QTest::qWaitForWindowActive(f_.get()));
    h->setFocus();
    QVERIFY(h->hasFocus());
    h->setPlainText(QStringLiteral("Une histoire d'apnée."));
    p()->TOriginal->setFocus();
    QCOMPARE(lire(QStringLiteral("LFilms"), QStringLiteral("Histoire"), QStringLiteral("NFilm"), bleu_),
             QStringLiteral("Une histoire d'apnée."));
    // Saving the story also empties the older histoire1 column of Film.
    QCOMPARE(lire(QStringLiteral("Film"), QStringLiteral("histoire1"), QStringLiteral("NFilm"), bleu_), QString());
    // Left unchanged: nothing written.
    Requete(QStringLiteral("UPDATE LFilms SET Histoire = 'x' WHERE NFilm = ?"), {bleu_}).executer();
    h->setFocus();
    p()->TOriginal->setFocus();
    QCOMPARE(lire(QStringLiteral("LFilms"), QStringLiteral("Histoire"), QStringLiteral("NFilm"), bleu_), QStringLiteral("x"));
    // Another record shown while the box has the focus: the text goes to the film it was typed for.
    p()->Infos->setFocus();
    p()->Infos->setPlainText(QStringLiteral("Pour le bleu"));
    // Zorro is shown while Infos holds the focus. The comment is still saved for the film that was
    // shown when the box took the focus.
    montrer(zorro_);
    p()->TOriginal->setFocus();
    QCOMPARE(lire(QStringLiteral("LFilms"), QStringLiteral("Commentaire"), QStringLiteral("NFilm"), bleu_),
             QStringLiteral("Pour le bleu"));
    QCOMPARE(lire(QStringLiteral("LFilms"), QStringLiteral("Commentaire"), QStringLiteral("NFilm"), zorro_), QString());
    // The birthplace box holds no more than its 50 characters, which go to the person table
    // shown; a longer text that reaches the catalogue all the same is refused with the reason.
    f_->ChargerTypeListe(1);
    f_->montrerLigne(true, f_->modeleHaut()->ligneDe(reno_));
    p()->AfficherPage(6);
    p()->Lieu->setFocus();
    QTest::keyClick(p()->Lieu, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(p()->Lieu, QString(60, QLatin1Char('L')));
    // Sixty characters are typed and the box keeps 50.
    QCOMPARE(p()->Lieu->toPlainText(), QString(50, QLatin1Char('L')));
    // The messages are emptied so that the next check covers only the save on leaving the box.
    dialogues_->messages.clear();
    p()->Biog->setFocus();
    QCOMPARE(lire(QStringLiteral("Acteur"), QStringLiteral("LieuNaiss"), QStringLiteral("NActeur"), reno_),
             QString(50, QLatin1Char('L')));
    QVERIFY(dialogues_->messages.isEmpty());
    // A direct write of 51 characters is refused with its reason, and the 50 characters stored
    // before remain.
    const EditionChamps::Ecriture e =
        EditionChamps::ecrireTexte(QStringLiteral("Lieu"), QStringLiteral("Acteur"), reno_, QString(51, QLatin1Char('M')));
    QVERIFY(!e.ecrit);
    QVERIFY(e.message.endsWith(QStringLiteral("50 caractères au plus.")));
    QCOMPARE(lire(QStringLiteral("Acteur"), QStringLiteral("LieuNaiss"), QStringLiteral("NActeur"), reno_),
             QString(50, QLatin1Char('L')));
  }

  // ---- Photo ------------------------------------------------------------------------------

  void photo() {
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString recto = dossier.filePath(QStringLiteral("recto.png"));
    const QString illisible = dossier.filePath(QStringLiteral("illisible.jpg"));
    // A readable 40 by 30 picture, and a .jpg file holding text, to test the refusal of unreadable
    // images.
    QImage i(40, 30, QImage::Format_RGB32);
    i.fill(Qt::darkRed);
    QVERIFY(i.save(recto));
    QFile f(illisible);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("pas une image");
    f.close();
    ouvrir();
    montrer(zorro_);
    p()->AfficherPage(0);
    // Cancelled: nothing.
    QTest::mouseDClick(p()->Photo, Qt::LeftButton);
    QCOMPARE(p()->Photo->toolTip(), QString());
    // Unreadable: message, nothing stored.
    dialogues_->fichiers.enqueue(illisible);
    QTest::mouseDClick(p()->Photo, Qt::LeftButton);
    QCOMPARE(dialogues_->messages.size(), 1);
    QCOMPARE(lire(QStringLiteral("LFilms"), QStringLiteral("Photo1"), QStringLiteral("NFilm"), zorro_), QString());
    // Chosen for the verso face shown.
    p()->Rectoverso[1]->click();
    dialogues_->fichiers.enqueue(recto);
    QTest::mouseDClick(p()->Photo, Qt::LeftButton);
    QCOMPARE(lire(QStringLiteral("LFilms"), QStringLiteral("Photo2"), QStringLiteral("NFilm"), zorro_), recto);
    QCOMPARE(tag(p()->Rectoverso[1]), recto);
    QCOMPARE(p()->Photo->toolTip(), recto);
    // Switched: the recto has none.
    p()->Rectoverso[0]->click();
    QCOMPARE(p()->Photo->toolTip(), QString());
    // Enlargement.
    p()->Loops->click();
    QCOMPARE(p()->Loops->toolTip(), QStringLiteral("Rétrécir la photo"));
    QVERIFY(Reglages::booleen(Reglage::Loop));
    // Deleted from the popup: the verso's column emptied.
    p()->Rectoverso[1]->click();
    droit(p()->Photo);
    // Confirming the question empties the column of the face shown, here Photo2.
    dialogues_->reponses.enqueue(Dialogues::Reponse::Oui);
    f_->PopMenus->Supp->click();
    QCOMPARE(lire(QStringLiteral("LFilms"), QStringLiteral("Photo2"), QStringLiteral("NFilm"), zorro_), QString());
    QCOMPARE(p()->Photo->toolTip(), QString());
  }

  // ---- Deletions --------------------------------------------------------------------------

  void suppressionFilmDeLaListe() {
    ouvrir();
    // The film's medium, noted so the test can check that it survives the film's deletion.
    const qint64 support = compter(QStringLiteral("SELECT NSupport FROM SupportFilms WHERE NFilm = ?"), {bleu_});
    montrer(bleu_);
    const int l = f_->Liste->ligneSelectionnee();
    cliquer(f_->Liste, l, Qt::RightButton);
    QVERIFY(f_->PopMenus->Supp->isEnabled());
    // No: nothing.
    f_->PopMenus->Supp->click();
    QCOMPARE(dialogues_->messages.size(), 1);
    // The confirmation text is the one Suppressions::question gives.
    QCOMPARE(dialogues_->messages[0].texte, Suppressions::question());
    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM Film WHERE NFilm = ?"), {bleu_}), 1);
    cliquer(f_->Liste, l, Qt::RightButton);
    dialogues_->reponses.enqueue(Dialogues::Reponse::Oui);
    f_->PopMenus->Supp->click();
    QStringList tables = Schema::tablesLiensFilm();
    tables << QStringLiteral("Film") << QStringLiteral("LFilms");
    // Twenty link tables plus Film and LFilms. A change in the schema's list of link tables makes
    // this count fail before the loop runs.
    QCOMPARE(tables.size(), 22);
    for (const QString& t : tables)
      QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE NFilm = ?").arg(t), {bleu_}), 0);
    // The medium stays when its only film is deleted.
    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM Support WHERE nsupport = ?"), {support}), 1);
    QCOMPARE(f_->modeleHaut()->rowCount(), 1);
    // After the deletion, the panel moves to the remaining film, and the left label's first word
    // gives the new count, 1.
    QCOMPARE(p()->numeroAffiche(), zorro_);
    QCOMPARE(f_->LBGauche->text().section(QLatin1Char(' '), 0, 0), QStringLiteral("1"));
    // The last one: the panel is emptied.
    cliquer(f_->Liste, 0, Qt::RightButton);
    dialogues_->reponses.enqueue(Dialogues::Reponse::Oui);
    f_->PopMenus->Supp->click();
    QCOMPARE(f_->modeleHaut()->rowCount(), 0);
    // Once the last film is deleted, the panel shows no table.
    QVERIFY(p()->tableAffichee().isEmpty());
  }

  void suppressionEntite_data() {
    QTest::addColumn<QString>("tableListe");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("refus");
    // Jean Reno plays in filmComplet, Français and Néerlandais are used as a language and as a
    // subtitle, Stéréo as a sound and Drame as a genre. Only "Personne" and "Zanzibar" are unused.
    QTest::newRow("acteur lié") << "Acteur" << "Acteur" << "Jean Reno" << true;
    QTest::newRow("acteur libre") << "Acteur" << "Acteur" << "Personne" << false;
    QTest::newRow("pays en langue") << "Pays" << "Pays" << "Français" << true;
    QTest::newRow("pays en sous-titre") << "Pays" << "Pays" << "Néerlandais" << true;
    QTest::newRow("pays libre") << "Pays" << "Pays" << "Zanzibar" << false;
    QTest::newRow("son utilisé") << "TSonore" << "TSonore" << "Stéréo" << true;
    QTest::newRow("genre utilisé") << "Genre" << "Genre" << "Drame" << true;
  }
  void suppressionEntite() {
    QFETCH(QString, tableListe);
    QFETCH(QString, table);
    QFETCH(QString, nom);
    QFETCH(bool, refus);
    env_ = std::make_unique<Environnement>();
    Constructeur c;
    c.ajouter(filmComplet());
    c.ajouter(DescFilm(QStringLiteral("Z")).avec(QStringLiteral("Genre"), {QStringLiteral("Drame")}));
    const qint32 n = c.valeur(table, nom);
    // The key column is the first column of the table in the schema.
    const QString cle = Schema::table(table)->colonnes[0].nom;
    const Suppressions::Issue r = Suppressions::supprimerEntite(tableListe, n);
    QCOMPARE(r.etat, refus ? Suppressions::Issue::Etat::Refuse : Suppressions::Issue::Etat::Fait);
    // A refused entity keeps its row; a deleted one leaves none.
    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE \"%2\" = ?").arg(table, cle), {n}), refus ? 1 : 0);
  }

  // A failure part of the way leaves every row: the whole film stays.
  void suppressionFilmEnEchecNeSupprimeRien() {
    env_ = std::make_unique<Environnement>();
    const qint32 n = Constructeur().ajouter(filmComplet());
    // The trigger makes any delete on DistrFilms fail, after the deletion has started.
    Requete(QStringLiteral("CREATE TRIGGER bloque BEFORE DELETE ON DistrFilms BEGIN SELECT RAISE(ABORT, 'non'); END"))
        .executer();
    const Suppressions::Issue r = Suppressions::supprimerFilm(n);
    QCOMPARE(r.etat, Suppressions::Issue::Etat::Echec);
    QVERIFY(!r.message.isEmpty());
    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM Film WHERE NFilm = ?"), {n}), 1);
    // The film row and its four cast links from filmComplet are all still there, so the deletion
    // is undone as a whole.
    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM ActeurFilms WHERE NFilm = ?"), {n}), 4);
  }

  // From the lower list: the film itself goes, the actor stays; the upper item shown again.
  void suppressionDeLaListeBasse() {
    ouvrir(1);
    f_->montrerLigne(true, f_->modeleHaut()->ligneDe(reno_));
    QCOMPARE(f_->modeleBas()->rowCount(), 1);
    // The row is selected before the right click, so the lower list's popup acts on that film.
    f_->LFilms->selectionner(0);
    cliquer(f_->LFilms, 0, Qt::RightButton);
    // The lower list's context is "Liste2". Deleting from it removes the film and keeps the person
    // shown above.
    QCOMPARE(f_->PopMenus->tag, QStringLiteral("Liste2"));
    dialogues_->reponses.enqueue(Dialogues::Reponse::Oui);
    f_->PopMenus->Supp->click();
    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM Film WHERE NFilm = ?"), {bleu_}), 0);
    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM Acteur WHERE NActeur = ?"), {reno_}), 1);
    QCOMPARE(f_->modeleBas()->rowCount(), 0);
    QCOMPARE(p()->numeroAffiche(), reno_);
  }

  // Field values: a link row, both rows of a track, the borrower and a path.
  void suppressionValeurs() {
    ouvrir();
    montrer(bleu_);
    // A right press, a queued "yes", then the popup's delete. Each call shows one question.
    auto supprimer = [this](QWidget* w) {
      droit(w);
      dialogues_->reponses.enqueue(Dialogues::Reponse::Oui);
      f_->PopMenus->Supp->click();
    };
    p()->AfficherPage(1);
    const qint32 drame = compter(QStringLiteral("SELECT NGenre FROM Genre WHERE Nom = 'Drame'"));
    supprimer(p()->Genre[0]);
    // Deleting a genre element removes only its link: one genre link remains, and the Drame row
    // stays.
    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM GenreFilms WHERE NFilm = ?"), {bleu_}), 1);
    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM Genre WHERE NGenre = ?"), {drame}), 1);
    // The page is rebuilt with one genre and the trailing empty slot.
    QCOMPARE(p()->Genre.size(), size_t(2));  // shown again: one genre and the empty slot
    p()->AfficherPage(2);
    supprimer(p()->Piste[0]);
    // A track takes its sound row and its language row together, leaving one of each.
    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM TSonoreFilms WHERE NFilm = ?"), {bleu_}), 1);
    QCOMPARE(compter(QStringLiteral("SELECT count(*) FROM LangueFilms WHERE NFilm = ?"), {bleu_}), 1);
    // The film is marked as lent and the caption gets a name, so the borrower can be deleted.
    Requete(QStringLiteral("UPDATE Film SET PPret = 1 WHERE NFilm = ?"), {bleu_}).executer();
    p()->NPret->setText(QStringLiteral("Paul"));
    supprimer(p()->NPret);
    // The lent flag drops to 0, but the loan date stays as stored.
    QCOMPARE(lire(QStringLiteral("Film"), QStringLiteral("PPret"), QStringLiteral("NFilm"), bleu_), QStringLiteral("0"));
    QCOMPARE(lire(QStringLiteral("Film"), QStringLiteral("DPret"), QStringLiteral("NFilm"), bleu_),
             QStringLiteral("01/02/2003"));
    QCOMPARE(p()->NPret->text(), General::MarqueurVide());
    p()->AfficherPage(6);
    supprimer(p()->Mus[0]);
    QCOMPARE(lire(QStringLiteral("LFilms"), QStringLiteral("Musique1"), QStringLiteral("NFilm"), bleu_), QString());
    QCOMPARE(p()->Mus[0]->text(), General::MarqueurVide());
    // The four questions are those for the genre, the track, the borrower and the music.
    QCOMPARE(dialogues_->messages.size(), 4);  // the four questions
  }

  // ---- Open and consult -------------------------------------------------------------------

  void ouverture_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("ouvert");
    QTest::newRow("http") << "http://www.legrandbleu.fr" << true;
    QTest::newRow("https") << "HTTPS://exemple.org/a?b=1" << true;
    QTest::newRow("sans schéma") << " www.legrandbleu.fr/film " << true;
    QTest::newRow("www sans hôte") << "www. /x" << false;
    QTest::newRow("fichier absent") << "/nulle/part.avi" << false;
    // A file URL, a javascript URL, a path to a file that does not exist and a text of dots are
    // refused.
    QTest::newRow("commande") << "file:///bin/sh" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("points") << "..........x" << false;
  }
  void ouverture() {
    QFETCH(QString, texte);
    QFETCH(bool, ouvert);
    QString raison;
    QCOMPARE(Bureau::adresseAOuvrir(texte, &raison).isValid(), ouvert);
    // Exactly one of the two is set: a valid URL with no reason, or a reason with no URL.
    QCOMPARE(raison.isEmpty(), ouvert);
  }

  void voirUnLien() {
    ouvrir();
    montrer(bleu_);
    p()->AfficherPage(6);
    droit(p()->Liens[0]);
    f_->PopMenus->Voir->click();
    // The first link is opened just as stored.
    QCOMPARE(ouverts_, QList<QUrl>{QUrl(QStringLiteral("http://www.legrandbleu.fr"))});
    // The music file does not exist, so a message is shown and nothing is added to the opened
    // URLs.
    droit(p()->Mus[0]);  // the file does not exist: a message, nothing opened
    f_->PopMenus->Ecoute->click();
    QCOMPARE(ouverts_.size(), 1);
    QCOMPARE(dialogues_->messages.size(), 1);
  }

  // ---- Euro conversion --------------------------------------------------------------------

  void conversionEuros() {
    env_ = std::make_unique<Environnement>();
    Constructeur c;
    // Francs divided by 6.55957 and rounded. 100 gives 15.24, so 15; 50 gives 7.62, so 8; 59 gives
    // 8.99, so 9; 3 gives 0.46, so 0; 4 gives 0.61, so 1.
    const QStringList prix = {"100", "200", "50", "59", "3", "4", "0", "", "abc", "101999"};
    const QStringList attendus = {"15", "30", "8", "9", "0", "1", "0", "", "abc", "101999"};
    QList<qint32> supports;
    for (int i = 0; i < prix.size(); ++i) {
      supports << c.support(QStringLiteral("M%1").arg(i), QStringLiteral("DVD"));
      Requete(QStringLiteral("UPDATE Support SET PrixAchat = ? WHERE nsupport = ?"), {prix[i], supports.last()}).executer();
    }
    ConversionEuro::Bilan b = ConversionEuro::ControlerEuros();
    QVERIFY(b.fait);
    // Seven prices are converted: 100, 200, 50, 59, 3, 4 and 0. The empty price, "abc" and
    // "101999" stay exactly as they were.
    QCOMPARE(b.convertis, 7);
    for (int i = 0; i < prix.size(); ++i)
      QCOMPARE(lire(QStringLiteral("Support"), QStringLiteral("PrixAchat"), QStringLiteral("nsupport"), supports[i]),
               attendus[i]);
    // The Divers row numbered 10 holds "Euros" once the conversion is done.
    QCOMPARE(lire(QStringLiteral("Divers"), QStringLiteral("Valeur"), QStringLiteral("NDivers"), 10), QStringLiteral("Euros"));
    b = ConversionEuro::ControlerEuros();
    // A second run finds that row, converts nothing and leaves 15 as it is.
    QVERIFY(b.dejaFait && !b.fait);
    QCOMPARE(lire(QStringLiteral("Support"), QStringLiteral("PrixAchat"), QStringLiteral("nsupport"), supports[0]),
             QStringLiteral("15"));
  }

  // Prices as the file may hold them: numbers stored as numbers, commas, blanks, exponents,
  // halves, nothing at all; each converted or left exactly as the rules say.
  void conversionEurosFormesStockees() {
    env_ = std::make_unique<Environnement>();
    Constructeur c;
    // 6.55957 x 2.5 francs: exactly one half of a euro above 2, rounded down.
    const QVariantList prix = {qint64(200), 65.5, QStringLiteral("32,8"), QStringLiteral(" 13 "), QStringLiteral("1e3"),
                               QStringLiteral("16.398925"), QStringLiteral("-5"), QVariant(), QStringLiteral("0655")};
    const QVariantList attendus = {QStringLiteral("30"), QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("2"),
                                   QStringLiteral("152"), QStringLiteral("2"), QStringLiteral("-5"), QVariant(),
                                   QStringLiteral("100")};
    QList<qint32> supports;
    for (int i = 0; i < prix.size(); ++i) {
      supports << c.support(QStringLiteral("M%1").arg(i), QStringLiteral("DVD"));
      Requete(QStringLiteral("UPDATE Support SET PrixAchat = ? WHERE nsupport = ?"), {prix[i], supports.last()}).executer();
    }
    const ConversionEuro::Bilan b = ConversionEuro::ControlerEuros();
    QVERIFY(b.fait);
    QCOMPARE(b.convertis, 7);
    // The two prices left as they are: the negative one and the null.
    QCOMPARE(b.ignores, 2);
    for (int i = 0; i < prix.size(); ++i) {
      Requete r(QStringLiteral("SELECT PrixAchat, typeof(PrixAchat) FROM Support WHERE nsupport = ?"), {supports[i]});
      QVERIFY(r.suivante());
      QCOMPARE(r.valeur(0), attendus[i]);
      // Every converted price is written back as text. The null stays null.
      QCOMPARE(r.texte(1), attendus[i].isNull() ? QStringLiteral("null") : QStringLiteral("text"));
    }
  }

  // Whole numbers of four digits and more are francs like any other; only the chooser's own
  // form ("1", three digits of units, two of cents) is left as it is.
  void conversionEurosGrandsPrix_data() {
    QTest::addColumn<QString>("prix");
    QTest::addColumn<QString>("attendu");
    // 1290 gives 196.66, so 197. 99999 gives 15244.7, so 15245. 250000 gives 38112.2, so 38112,
    // because six digits that do not start with "1" are not the chooser's form.
    QTest::newRow("1290 F") << "1290" << "197";
    QTest::newRow("9999 F") << "9999" << "1524";
    QTest::newRow("1000 F") << "1000" << "152";
    QTest::newRow("99999 F") << "99999" << "15245";
    QTest::newRow("12500 F") << "12500" << "1906";
    QTest::newRow("10000 F") << "10000" << "1524";
    QTest::newRow("zero devant") << "0655" << "100";
    QTest::newRow("six chiffres hors forme du choix") << "250000" << "38112";
    // "1", three digits of units and two of cents: the chooser's form, which stays unchanged.
    QTest::newRow("forme du choix") << "101250" << "101250";
  }
  void conversionEurosGrandsPrix() {
    QFETCH(QString, prix);
    QFETCH(QString, attendu);
    env_ = std::make_unique<Environnement>();
    const qint32 s = Constructeur().support(QStringLiteral("M"), QStringLiteral("VHS"));
    Requete(QStringLiteral("UPDATE Support SET PrixAchat = ? WHERE nsupport = ?"), {prix, s}).executer();
    QVERIFY(ConversionEuro::ControlerEuros().fait);
    QCOMPARE(lire(QStringLiteral("Support"), QStringLiteral("PrixAchat"), QStringLiteral("nsupport"), s), attendu);
  }

  void conversionEnEchecNeMarquePas() {
    env_ = std::make_unique<Environnement>();
    const qint32 s = Constructeur().support(QStringLiteral("M"), QStringLiteral("DVD"));
    Requete(QStringLiteral("UPDATE Support SET PrixAchat = '100' WHERE nsupport = ?"), {s}).executer();
    // The trigger makes the write of the done-marker into Divers fail.
    Requete(QStringLiteral("CREATE TRIGGER bloque BEFORE INSERT ON Divers BEGIN SELECT RAISE(ABORT, 'non'); END"))
        .executer();
    const ConversionEuro::Bilan b = ConversionEuro::ControlerEuros();
    QVERIFY(!b.fait && !b.message.isEmpty());
    // When the marker cannot be written, the converted price is not kept either: it is still
    // "100".
    QCOMPARE(lire(QStringLiteral("Support"), QStringLiteral("PrixAchat"), QStringLiteral("nsupport"), s), QStringLiteral("100"));
  }
};

// QTEST_MAIN creates the application and runs each private slot in turn. The .moc include is
// needed because this Q_OBJECT class is declared in the .cpp file.
QTEST_MAIN(TestEdition)
#include "tst_edition.moc"
