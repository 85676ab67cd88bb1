#include "Captures.h"
#include "shell/Bureau.h"
#include "Constructeur.h"
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "Frappe.h"
#include "catalogue/Catalogue.h"
#include "mainwindow/lists/ModeleListe.h"
#include "mainwindow/lists/ui/FenetresVoisines.h"
#include "mainwindow/lists/ui/Frmmain.h"
#include "detail/ui/PanneauDetail.h"
#include "mainwindow/editing/ui/CadrePopup.h"
#include "mainwindow/lists/ui/VueListe.h"
#include "shell/FondsEcran.h"
#include "shell/General.h"
#include "shell/Lisibilite.h"
#include "shell/Reglages.h"
#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"
#include "shell/StyleListe.h"
#include "shell/ui/BoutonImage.h"
#include "shell/Sauvegarde.h"
#include "shell/ui/Pop.h"
#include "shell/ui/Splash.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

namespace {

void cliquer(VueListe* v, int ligne, Qt::MouseButton bouton = Qt::LeftButton) {
  const QPoint p = v->rectLigne(ligne).center();
  QTest::mousePress(v->viewport(), bouton, {}, p);
  QTest::mouseRelease(v->viewport(), bouton, {}, p);
}
}  // namespace

class TestFrmmain : public QObject {
  Q_OBJECT

  std::unique_ptr<Environnement> env_;
  std::unique_ptr<DialoguesScriptes> dialogues_;
  std::unique_ptr<Frmmain> f_;
  qint32 films_[3] = {};
  qint32 drame_ = 0;

  // Three films, two of them dramas; the window started on list kind `tris` (with the launcher
  // on its first layout pass when `lanceur`).
  void ouvrir(int tris, bool remplir = true, bool lanceur = false) {
    env_ = std::make_unique<Environnement>();
    dialogues_ = std::make_unique<DialoguesScriptes>();
    if (remplir) {
      Constructeur c;
      films_[0] = c.ajouter(DescFilm(QStringLiteral("Zorro")).avec(QStringLiteral("Genre"), {QStringLiteral("Drame")}));
      films_[1] = c.ajouter(DescFilm(QStringLiteral("Amélie")).avec(QStringLiteral("Genre"), {QStringLiteral("Drame")})
                                .avec(QStringLiteral("Acteur"), {QStringLiteral("Audrey Tautou")}));
      films_[2] = c.ajouter(DescFilm(QStringLiteral("Été")).avec(QStringLiteral("Genre"), {QStringLiteral("Comédie")}));
      drame_ = c.valeur(QStringLiteral("Genre"), QStringLiteral("Drame"));
    }
    Reglages::ecrire(Reglage::Tris, tris);
    Reglages::ecrireBooleen(Reglage::SplashAuto, lanceur);
    f_ = std::make_unique<Frmmain>();
    f_->Form_Load();
  }

  // The record on view in the panel: "film N", "Acteur N", or "vider" when nothing is.
  QString affiche() const {
    const PanneauDetail* p = f_->detail();
    if (p->tableAffichee().isEmpty()) return QStringLiteral("vider");
    const QString t = p->tableAffichee() == QLatin1String("Film") ? QStringLiteral("film") : p->tableAffichee();
    return t + QLatin1Char(' ') + QString::number(p->numeroAffiche());
  }

 private slots:
  void init() {
    FenetresVoisines::oublier();
    RegistreFenetres::oublier();
  }
  void cleanup() {
    // A test's own opener holds its locals: none outlives it.
    Bureau::ouvrirPage = nullptr;
    f_.reset();
    dialogues_.reset();
    env_.reset();
  }

  void startUp() {
    ouvrir(0);
    QVERIFY(f_->isVisible());
    QVERIFY(f_->estMaximisee());
    QCOMPARE(f_->geometry(), f_->ecran());
    QCOMPARE(General::FenetreReduite, 99);
    QCOMPARE(f_->Menu[4]->text(), QStringLiteral("Mode : 0"));
    QCOMPARE(Reglages::texte(Reglage::Repertoire), env_->racine());
    QCOMPARE(Reglages::texte(Reglage::FirstTime), QStringLiteral("1"));
    // The panel's values take the list style.
    QCOMPARE(f_->detail()->TOriginal->font(), LireStyleEtSurlignage().police());
  }

  void chargementParType_data() {
    QTest::addColumn<int>("tris");
    QTest::addColumn<QStringList>("textes");
    QTest::addColumn<QString>("compteur");
    QTest::addColumn<QString>("appel");
    QTest::newRow("films") << 0 << QStringList{"Amélie", "Été", "Zorro"} << "3 Film(s) ..." << "film %1";
    QTest::newRow("acteurs") << 1 << QStringList{"Audrey Tautou"} << "1 Acteur(s) ..." << "Acteur %1";
    QTest::newRow("genres") << 5 << QStringList{"Comédie", "Drame"} << "2 Genre(s) de Films ..." << "vider";
  }
  void chargementParType() {
    QFETCH(int, tris);
    QFETCH(QStringList, textes);
    QFETCH(QString, compteur);
    QFETCH(QString, appel);
    ouvrir(tris);
    ModeleListe* m = f_->modeleHaut();
    QStringList lus;
    for (int i = 0; i < m->rowCount(); ++i) lus << m->texte(i);
    // Kinds with lookup rows from the catalogue's creation: only the films' own rows are checked.
    for (const QString& t : textes) QVERIFY2(lus.contains(t), qPrintable(t));
    if (tris != 5) QCOMPARE(lus, textes);
    QCOMPARE(f_->LBGauche->text(), QString::number(m->rowCount()) + QLatin1Char(' ') + compteur.section(' ', 1));
    QCOMPARE(f_->Liste->ligneSelectionnee(), 0);
    QCOMPARE(m->surligne(), 0);
    QCOMPARE(f_->LTDroit->text(), m->texte(0));
    QCOMPARE(General::NumSelection, m->numero(0));
    QCOMPARE(affiche(), QString(appel).replace(QStringLiteral("%1"), QString::number(m->numero(0))));
    QCOMPARE(f_->LFilms->isVisible(), tris != 0);
  }

  void catalogueVideGuideLUtilisateur() {
    ouvrir(0, false);
    QVERIFY(f_->AideListeVide->isVisible());
    QVERIFY(f_->AideListeVide->text().contains(QStringLiteral("Création")));
    Constructeur().ajouter(DescFilm(QStringLiteral("Premier film")));
    f_->ChargerTypeListe(0);
    QVERIFY(!f_->AideListeVide->isVisible());
    f_->ChargerTypeListe(4);  // no collection yet
    QVERIFY(f_->AideListeVide->isVisible());
    QCOMPARE(f_->AideListeVide->text(), QStringLiteral("Cette liste est vide."));
  }

  // A catalogue that cannot be read: the message says so, where it is and what to do, and the
  // list's strip keeps its title and counter.
  void catalogueIllisible() {
    ouvrir(0);
    Catalogue::instance().fermer();
    QFile f(Catalogue::chemin());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(8192, 'x'));
    f.close();
    f_->ChargerTypeListe(0);
    QCOMPARE(dialogues_->messages.size(), 1);
    QVERIFY(f_->AideListeVide->isVisible());
    const QString aide = f_->AideListeVide->text();
    QVERIFY2(aide.contains(QDir::toNativeSeparators(Catalogue::chemin())), qPrintable(aide));
    QVERIFY(aide.contains(QStringLiteral("« Restauration »")));
    QVERIFY(!f_->LTGauche->text().isEmpty());
    QVERIFY(f_->LBGauche->text().startsWith(QStringLiteral("0 ")));
    QCOMPARE(f_->modeleHaut()->rowCount(), 0);
    QVERIFY(capturer(f_.get(), QStringLiteral("catalogue-illisible")));
  }

  // A start on a catalogue that lacks a column which neither the repair nor the upgrade adds (a
  // backup of another make was restored), one that a read names alone among them (the birthplace,
  // which the engine would take for the text "LieuNaiss"): the catalogue is refused as it opens, as
  // one that lacks a table, whatever the first read; the message names the column by its table
  // (not the memo columns, which the upgrade adds) and sends the user to a backup that holds it,
  // not to the repair. The restore is reached from there: Accueil, Outils, Restauration.
  void colonneManquanteAuDemarrage_data() {
    QTest::addColumn<QStringList>("retirer");  // "Table.Colonne"
    QTest::addColumn<QString>("message");
    const QString suite = QStringLiteral(" : restaurez une sauvegarde qui %1 (cliquez sur « Accueil », puis sur "
                                         "l'onglet « Outils » et sur « Restauration »).");
    QTest::newRow("film") << QStringList{"Film.Vitesse"}
                          << QStringLiteral("Le catalogue n'a pas le contenu attendu : il y manque la colonne « Film.Vitesse ». "
                                            "La réparation ne peut pas l'ajouter") + suite.arg(QStringLiteral("la contient"));
    QTest::newRow("support") << QStringList{"Support.Zone"}
                             << QStringLiteral("Le catalogue n'a pas le contenu attendu : il y manque la colonne « Support.Zone ». "
                                               "La réparation ne peut pas l'ajouter") + suite.arg(QStringLiteral("la contient"));
    QTest::newRow("deux") << QStringList{"Support.Zone", "Film.Vitesse"}
                          << QStringLiteral("Le catalogue n'a pas le contenu attendu : il y manque les colonnes « Film.Vitesse » "
                                            "et « Support.Zone ». La réparation ne peut pas les ajouter") + suite.arg(QStringLiteral("les contient"));
    const QString lieu = QStringLiteral("Le catalogue n'a pas le contenu attendu : il y manque la colonne « Acteur.LieuNaiss ». "
                                        "La réparation ne peut pas l'ajouter") + suite.arg(QStringLiteral("la contient"));
    QTest::newRow("acteur") << QStringList{"Acteur.LieuNaiss"} << lieu;
    QTest::newRow("acteur, mémo absent aussi") << QStringList{"Acteur.Bio", "Acteur.LieuNaiss"} << lieu;
  }
  void colonneManquanteAuDemarrage() {
    QFETCH(QStringList, retirer);
    QFETCH(QString, message);
    env_ = std::make_unique<Environnement>();
    dialogues_ = std::make_unique<DialoguesScriptes>();
    Constructeur().ajouter(DescFilm(QStringLiteral("Zorro"))
                               .surSupport(QStringLiteral("Cassette 1"), QStringLiteral("VHS"))
                               .avec(QStringLiteral("Acteur"), {QStringLiteral("Guy Williams")}));
    QTemporaryDir ailleurs;
    const QString sauvegarde = ailleurs.filePath(QStringLiteral("entiere.mdb"));
    QCOMPARE(SauvegarderBase(sauvegarde), QString());
    Catalogue::instance().fermer();
    for (const QString& r : retirer)
      retirerDuFichier(Catalogue::chemin(), Catalogue::motDePasse(), r.section(QLatin1Char('.'), 0, 0), r.section(QLatin1Char('.'), 1));
    Reglages::ecrire(Reglage::Tris, 1);  // the actors: the birthplace is read first
    Reglages::ecrireBooleen(Reglage::SplashAuto, false);
    RegistreFenetres::enregistrer(CodeFenetre::Lanceur, [] { instanceDe<Splash>()->show(); });
    f_ = std::make_unique<Frmmain>();
    f_->Form_Load();
    QCOMPARE(f_->modeleHaut()->rowCount(), 0);
    QCOMPARE(dialogues_->messages.size(), 1);
    QCOMPARE(dialogues_->messages.front().texte, QStringLiteral("La liste n'a pas pu être chargée : ") + message);
    // The help on the empty list gives the message, and the way to the restore once.
    QVERIFY(f_->AideListeVide->isVisible());
    QVERIFY(f_->AideListeVide->text().contains(message));
    QCOMPARE(f_->AideListeVide->text().count(QStringLiteral("« Restauration »")), 1);

    // Accueil, Outils, Restauration, and the backup that holds every column.
    dialogues_->fichiers << sauvegarde;
    QTest::mouseClick(f_->Menu[0], Qt::LeftButton);
    const QPointer<Splash> lanceur = instanceExistante<Splash>();
    QVERIFY(lanceur && lanceur->isVisible());
    QTest::mouseClick(lanceur->Menu[3], Qt::LeftButton);
    QVERIFY(lanceur->Outils[6]->isVisible());
    QTest::mouseClick(lanceur->Outils[6], Qt::LeftButton);
    QCOMPARE(dialogues_->messages.size(), 1);
    QCOMPARE(f_->modeleHaut()->rowCount(), 1);
    QCOMPARE(f_->modeleHaut()->texte(0), QStringLiteral("Guy Williams"));
    QVERIFY(!f_->AideListeVide->isVisible());
    QVERIFY(Catalogue::instance().colonnesAbsentes(true).isEmpty());
    delete lanceur;
  }

  void clicEtTouches() {
    ouvrir(0);
    ModeleListe* m = f_->modeleHaut();
    cliquer(f_->Liste, 2);
    QCOMPARE(affiche(), QStringLiteral("film %1").arg(films_[0]));
    QCOMPARE(m->surligne(), 2);
    QCOMPARE(General::CleSelection, QStringLiteral("N %1").arg(films_[0]));
    QCOMPARE(f_->Liste->toolTip(), QStringLiteral("Zorro"));
    QCOMPARE(General::TypeFiche, QStringLiteral("Film"));

    f_->Liste->setFocus();
    QTest::keyClick(f_->Liste, Qt::Key_Up);
    QCOMPARE(m->surligne(), 1);
    QCOMPARE(affiche(), QStringLiteral("film %1").arg(films_[2]));
    // Keys to the first or the last item move the selection but show nothing new.
    QSignalSpy affichages(f_->detail(), &PanneauDetail::ficheAffichee);
    QTest::keyClick(f_->Liste, Qt::Key_Home);
    QCOMPARE(affichages.size(), 0);
    QCOMPARE(m->surligne(), 1);
    QCOMPARE(General::CleSelection, QStringLiteral("N %1").arg(films_[0]));  // keys leave it
  }

  void listeBasse() {
    ouvrir(5);
    ModeleListe* m = f_->modeleHaut();
    cliquer(f_->Liste, m->ligneDe(drame_));
    QCOMPARE(General::TableListe, QStringLiteral("Genre"));
    QCOMPARE(General::TypeFiche, QString());
    QCOMPARE(General::NumSelection, drame_);
    ModeleListe* b = f_->modeleBas();
    QCOMPARE(b->rowCount(), 2);
    QCOMPARE(b->surligne(), -1);
    const int l = b->ligneDe(films_[1]);
    cliquer(f_->LFilms, l);
    QCOMPARE(affiche(), QStringLiteral("film %1").arg(films_[1]));
    QCOMPARE(b->surligne(), l);
    QVERIFY(!General::AffichageHaut);
    QCOMPARE(General::NumSelection, films_[1]);
    QCOMPARE(General::TypeFiche, QStringLiteral("Film"));
    QCOMPARE(General::TypePopup, QStringLiteral("Film"));
    QCOMPARE(f_->LTDroit->text(), QStringLiteral("Amélie"));
    f_->LFilms->setFocus();
    QTest::keyClick(f_->LFilms, l == 0 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(General::NumSelection, films_[0]);
    f_->Raffraichir();
    QCOMPARE(affiche(), QStringLiteral("film %1").arg(films_[0]));
  }

  // Arrow and page keys pressed on either list show the record they select and make it the
  // target of the next field edit; the lower list, entered with Tab and nothing selected yet,
  // starts at its first film. Other keys move the selection but show nothing new.
  void listesAuClavier_data() {
    QTest::addColumn<bool>("basse");
    QTest::addColumn<QList<int>>("touches");
    QTest::addColumn<int>("ligne");  // the row shown at the end (-1: nothing from that list)
    using L = QList<int>;
    QTest::newRow("haute bas") << false << L{Qt::Key_Down} << 1;
    QTest::newRow("haute page bas") << false << L{Qt::Key_PageDown} << 2;
    QTest::newRow("haute bas puis haut") << false << L{Qt::Key_Down, Qt::Key_Up} << 0;
    QTest::newRow("haute page bas puis page haut") << false << L{Qt::Key_PageDown, Qt::Key_PageUp} << 0;
    QTest::newRow("haute fin") << false << L{Qt::Key_End} << 0;
    QTest::newRow("basse bas") << true << L{Qt::Key_Down} << 0;
    QTest::newRow("basse page bas") << true << L{Qt::Key_PageDown} << 0;
    QTest::newRow("basse haut") << true << L{Qt::Key_Up} << 0;
    QTest::newRow("basse bas bas") << true << L{Qt::Key_Down, Qt::Key_Down} << 1;
    QTest::newRow("basse bas bas haut") << true << L{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 0;
    QTest::newRow("basse bas puis fin") << true << L{Qt::Key_Down, Qt::Key_End} << 0;
    QTest::newRow("basse fin seule") << true << L{Qt::Key_End} << -1;
  }
  void listesAuClavier() {
    QFETCH(bool, basse);
    QFETCH(QList<int>, touches);
    QFETCH(int, ligne);
    ouvrir(basse ? 5 : 0);
    QApplication::setActiveWindow(f_.get());
    ModeleListe* m = basse ? f_->modeleBas() : f_->modeleHaut();
    if (basse) {
      cliquer(f_->Liste, f_->modeleHaut()->ligneDe(drame_));
      QCOMPARE(m->rowCount(), 2);
      f_->Liste->setFocus(Qt::MouseFocusReason);
      QTest::keyClick(f_->Liste, Qt::Key_Tab);
    } else {
      f_->Liste->setFocus(Qt::MouseFocusReason);
    }
    VueListe* vue = basse ? f_->LFilms : f_->Liste;
    QCOMPARE(QApplication::focusWidget(), vue);
    for (int t : touches) QTest::keyClick(vue, Qt::Key(t));
    if (ligne < 0) {
      QCOMPARE(affiche(), QStringLiteral("vider"));
      QCOMPARE(General::NumSelection, drame_);
      return;
    }
    QCOMPARE(affiche(), QStringLiteral("film %1").arg(m->numero(ligne)));
    QCOMPARE(m->surligne(), ligne);
    QCOMPARE(f_->LTDroit->text(), m->texte(ligne));
    QCOMPARE(General::NumSelection, m->numero(ligne));
    QCOMPARE(General::TexteSelection, m->texte(ligne));
    QCOMPARE(General::TypeFiche, QStringLiteral("Film"));
    QCOMPARE(General::AffichageHaut, !basse);
  }

  // The keys work at once after a start, on the upper list, whichever window opened first: the
  // task-bar window, shown after the main window, or the launcher, closed with a key.
  void demarrageAuClavier_data() {
    QTest::addColumn<bool>("lanceur");
    QTest::newRow("sans le lanceur") << false;
    QTest::newRow("après le lanceur") << true;
  }
  void demarrageAuClavier() {
    QFETCH(bool, lanceur);
    const auto fin = qScopeGuard([] {
      Pop::instance()->hide();
      Restauration::installer(nullptr);
    });
    // As the program starts: the task-bar window is shown by every layout pass.
    FenetresVoisines::afficherTache = [] { Pop::instance()->montrerNormal(); };
    RegistreFenetres::enregistrer(CodeFenetre::Lanceur, [] {
      QDialog d;
      QTimer::singleShot(0, &d, [&d] { QTest::keyClick(&d, Qt::Key_Escape); });
      d.exec();
    });
    ouvrir(0, true, lanceur);
    QVERIFY(Pop::instance()->isVisible());
    QTRY_VERIFY(QGuiApplication::focusWindow());
    // Keys go where the keyboard is, as a user's do.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), f_->Liste);
    QCOMPARE(f_->modeleHaut()->surligne(), 1);
    QCOMPARE(affiche(), QStringLiteral("film %1").arg(f_->modeleHaut()->numero(1)));
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f_->detail()->Btn_Detail_Film[0]);
  }

  // Tab goes from the lists to the menu and the window's buttons, each showing its focus frame.
  void tabulation() {
    ouvrir(5);
    f_->Menu[4]->show();
    QApplication::setActiveWindow(f_.get());
    QCOMPARE(QApplication::focusWidget(), f_->Liste);  // the keyboard starts on the list
    const QList<QWidget*> attendus{f_->LFilms,  f_->Menu[0], f_->Menu[1], f_->Menu[2], f_->Menu[3],
                                   f_->Menu[4], f_->Btn_Min, f_->Btn_Max, f_->Btn_Quit};
    for (QWidget* w : attendus) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), w);
    }
    // Back the other way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f_->Btn_Max);
    // A click on a button leaves the focus where it was.
    f_->Liste->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(f_->Menu[4], Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), f_->Liste);
  }

  // Tab goes from the lists to the detail panel's page buttons, as they stand on the bar from the
  // top, then through the fields of the page on view (scrolled into view) to the menu; Enter or
  // Space on a page button shows its page, on a field does what a click does.
  void panneauAuClavier_data() {
    QTest::addColumn<int>("touche");
    QTest::newRow("Entrée") << int(Qt::Key_Return);
    QTest::newRow("Espace") << int(Qt::Key_Space);
  }
  void panneauAuClavier() {
    QFETCH(int, touche);
    ouvrir(0, false);
    {
      Constructeur c;
      DescFilm film(QStringLiteral("Distribution"));
      QStringList noms;
      for (int i = 0; i < 30; ++i) noms << QStringLiteral("Acteur %1").arg(i);
      film.avec(QStringLiteral("Acteur"), noms).avec(QStringLiteral("Genre"), {QStringLiteral("Drame")});
      c.ajouter(film);
    }
    f_->ChargerTypeListe(0);
    QApplication::setActiveWindow(f_.get());
    PanneauDetail* p = f_->detail();
    f_->Liste->setFocus(Qt::TabFocusReason);
    auto tab = [] {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      return QApplication::focusWidget();
    };
    // The page buttons as the screen shows them, one under the other.
    QList<BoutonImage*> boutons(p->Btn_Detail_Film.begin(), p->Btn_Detail_Film.end());
    std::stable_sort(boutons.begin(), boutons.end(), [&](QWidget* a, QWidget* b) {
      return a->mapTo(f_.get(), QPoint()).y() < b->mapTo(f_.get(), QPoint()).y();
    });
    QCOMPARE(boutons[1]->toolTip(), QStringLiteral("Bande(s) annonce, liens, etc ..."));
    for (BoutonImage* b : boutons) QCOMPARE(tab(), b);
    for (QWidget* w : {p->Rectoverso[0], p->Rectoverso[1], p->Loops}) QCOMPARE(tab(), w);
    QCOMPARE(tab(), f_->Menu[0]);
    for (int page = 1; page <= 6; ++page) {
      BoutonImage* b = p->Btn_Detail_Film[size_t(page)];
      b->setFocus(Qt::TabFocusReason);
      QTest::keyClick(b, Qt::Key(touche));
      QCOMPARE(p->pageCourante(), page);
      QVERIFY(p->Detail_Film[size_t(page)]->isVisible());
      QVERIFY(b->hasFocus() && b->isChecked());
      // Pressed again, the page stays.
      QTest::keyClick(b, Qt::Key(touche));
      QVERIFY(b->isChecked());
      for (qsizetype i = boutons.indexOf(b) + 1; i < boutons.size(); ++i) QCOMPARE(tab(), boutons[i]);
      QList<QWidget*> champs;
      QScrollArea* defile = p->SSScroll[size_t(page - 1)];
      for (QWidget* w = tab(); w != f_->Menu[0] && champs.size() < 100; w = tab()) {
        QVERIFY2(p->Detail_Film[size_t(page)]->isAncestorOf(w), qPrintable(w->objectName()));
        if (defile->isAncestorOf(w))
          QVERIFY2(defile->viewport()->rect().contains(w->mapTo(defile->viewport(), w->rect().center())),
                   qPrintable(w->objectName()));
        champs << w;
      }
      QVERIFY(!champs.isEmpty());
      // Then the menu and the window's buttons only, back to the list.
      const QList<QWidget*> fin{f_->Menu[1], f_->Menu[2], f_->Menu[3], f_->Menu[4],
                                f_->Btn_Min, f_->Btn_Max, f_->Btn_Quit};
      for (QWidget* w : fin) QCOMPARE(tab(), w);
      QCOMPARE(tab(), f_->Liste);
      // The cast in its order, the elements added for this film included.
      if (page == 3) QCOMPARE(champs, QList<QWidget*>(p->Acteur.begin(), p->Acteur.end()));
    }
    // A field: a cycling value turns on.
    p->AfficherPage(2);
    const QString couleur = p->Couleur->text();
    p->Couleur->setFocus(Qt::TabFocusReason);
    QTest::keyClick(p->Couleur, Qt::Key(touche));
    QVERIFY(p->Couleur->text() != couleur);
    QVERIFY(p->Couleur->hasFocus());
  }

  // Enter and Space run the menu's buttons as a click does, and release them.
  void menuAuClavier_data() {
    QTest::addColumn<int>("bouton");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("fenetre");  // the window opened, or -1
    for (auto [touche, nom] : {std::pair{int(Qt::Key_Return), "Entrée"}, std::pair{int(Qt::Key_Enter), "Entrée pavé"},
                               std::pair{int(Qt::Key_Space), "Espace"}}) {
      QTest::addRow("Accueil %s", nom) << 0 << touche << int(CodeFenetre::Lanceur);
      QTest::addRow("Imprimer %s", nom) << 1 << touche << int(CodeFenetre::Impression);
      QTest::addRow("Rechercher %s", nom) << 2 << touche << int(CodeFenetre::Recherche);
      QTest::addRow("Aide %s", nom) << 3 << touche << -1;
      QTest::addRow("Mode %s", nom) << 4 << touche << -1;
    }
  }
  void menuAuClavier() {
    QFETCH(int, bouton);
    QFETCH(int, touche);
    QFETCH(int, fenetre);
    ouvrir(0, false);
    QList<int> ouvertes;
    for (int code : {CodeFenetre::Lanceur, CodeFenetre::Impression, CodeFenetre::Recherche})
      RegistreFenetres::enregistrer(code, [&ouvertes, code] { ouvertes << code; });
    QUrl aide;
    Bureau::ouvrirPage = [&](const QUrl& u) { aide = u; };
    f_->Menu[4]->show();
    QApplication::setActiveWindow(f_.get());
    BoutonImage* b = f_->Menu[size_t(bouton)];
    b->setFocus(Qt::TabFocusReason);
    QVERIFY(b->hasFocus());
    QTest::keyClick(b, Qt::Key(touche));
    QCOMPARE(ouvertes, fenetre < 0 ? QList<int>() : QList<int>{fenetre});
    if (bouton == 3) QVERIFY(aide.toLocalFile().endsWith(QStringLiteral("Help/index.htm")));
    if (bouton == 4) QCOMPARE(b->text(), QStringLiteral("Mode : 1"));
    QVERIFY(!b->isChecked());
    QVERIFY(b->hasFocus());
    // Other keys do nothing.
    QTest::keyClick(b, Qt::Key_A);
    QTest::keyClick(b, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(ouvertes.size(), fenetre < 0 ? 0 : 1);
  }

  void popup() {
    ouvrir(0);
    cliquer(f_->Liste, 1, Qt::RightButton);
    QVERIFY(f_->PopMenus->isVisible());
    QCOMPARE(f_->PopMenus->tag, QStringLiteral("Liste1"));
    QVERIFY(f_->rect().contains(f_->PopMenus->geometry()));
    cliquer(f_->Liste, 1);
    QVERIFY(!f_->PopMenus->isVisible());
    Reglages::ecrire(Reglage::Tris, 8);
    cliquer(f_->Liste, 1, Qt::RightButton);
    QVERIFY(!f_->PopMenus->isVisible());
  }

  void renommage_data() {
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<bool>("supprime");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("écrit") << "Amélie Poulain" << false << "Amélie Poulain";
    QTest::newRow("coupé") << QString(70, QLatin1Char('a')) << false << QString(50, QLatin1Char('a'));
    QTest::newRow("refusé") << "Autre" << true << "Amélie";
    // An empty or blank name is a cancelled rename: the old name stays, nothing is said.
    QTest::newRow("vide") << "" << false << "Amélie";
    QTest::newRow("blanc") << "   " << false << "Amélie";
  }
  void renommage() {
    QFETCH(QString, saisi);
    QFETCH(bool, supprime);
    QFETCH(QString, attendu);
    ouvrir(0);
    if (supprime) Requete(QStringLiteral("DELETE FROM \"LFilms\" WHERE \"NFilm\" = ?"), {films_[1]}).executer();
    cliquer(f_->Liste, 0, Qt::RightButton);
    QCOMPARE(f_->PopMenus->tag, QStringLiteral("Liste1"));
    f_->PopMenus->Modif->click();
    QVERIFY(!f_->PopMenus->isVisible());
    auto* editeur = f_->Liste->findChild<QLineEdit*>();
    QVERIFY(editeur);
    // Typed over the name the editor opens with, as a user does; the editor takes no more than a
    // film title's column (the row "coupé").
    QTest::keyClick(editeur, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editeur, Qt::Key_Delete);
    frapper(editeur, saisi);
    QCOMPARE(editeur->text(), saisi.left(50));
    QTest::keyClick(editeur, Qt::Key_Return);  // the view takes the text on its next turn
    QTest::qWait(20);
    QTRY_COMPARE(f_->modeleHaut()->texte(0), attendu);
    if (supprime) {
      QTRY_COMPARE(dialogues_->messages.size(), 1);
      QVERIFY(dialogues_->messages[0].texte.contains(QStringLiteral("n'existe plus")));
    } else {
      QCOMPARE(nomDe(QStringLiteral("LFilms"), QStringLiteral("NFilm"), films_[1]), attendu);
      QVERIFY(dialogues_->messages.isEmpty());
    }
  }

  void renommageAbandonne() {
    ouvrir(0);
    cliquer(f_->Liste, 0, Qt::RightButton);
    f_->PopMenus->Modif_Click();
    auto* editeur = f_->Liste->findChild<QLineEdit*>();
    QVERIFY(editeur);
    QTest::keyClick(editeur, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editeur, QStringLiteral("Rien"));
    QCOMPARE(editeur->text(), QStringLiteral("Rien"));
    QTest::keyClick(editeur, Qt::Key_Escape);
    QTest::qWait(20);
    QCOMPARE(f_->modeleHaut()->texte(0), QStringLiteral("Amélie"));
    QCOMPARE(nomDe(QStringLiteral("LFilms"), QStringLiteral("NFilm"), films_[1]), QStringLiteral("Amélie"));
  }

  // The Menu key and Shift+F10 while a name is typed in place belong to the text box: the list's
  // popup stays shut and the name being typed is neither written nor lost.
  void toucheMenuPendantLeRenommage() {
    ouvrir(0);
    QApplication::setActiveWindow(f_.get());
    cliquer(f_->Liste, 0, Qt::RightButton);
    f_->PopMenus->Modif_Click();
    QPointer<QLineEdit> editeur = f_->Liste->findChild<QLineEdit*>();
    QVERIFY(editeur);
    editeur->selectAll();
    QTest::keyClicks(editeur, QStringLiteral("Amelie 2"));
    QTest::keyClick(editeur, Qt::Key_Menu);
    QTest::keyClick(editeur, Qt::Key_F10, Qt::ShiftModifier);
    QTest::qWait(20);
    QVERIFY(!f_->PopMenus->isVisible());
    QVERIFY(editeur && editeur->isVisible());
    QCOMPARE(editeur->text(), QStringLiteral("Amelie 2"));
    QCOMPARE(nomDe(QStringLiteral("LFilms"), QStringLiteral("NFilm"), films_[1]), QStringLiteral("Amélie"));
    QTest::keyClick(editeur, Qt::Key_Escape);
  }

  // List text and the highlight keep their contrast on every texture we ship, on a harsh one a
  // user could add, and with a light text colour chosen in the font window.
  void listesLisiblesSurChaqueTexture_data() {
    QTest::addColumn<QImage>("texture");
    QTest::addColumn<int>("couleurTexte");  // &H00BBGGRR
    for (const QString& nom : FondsEcran::nomsIntegres()) {
      QTest::newRow(qPrintable(nom)) << FondsEcran::generer(nom, 128) << 0;
      QTest::newRow(qPrintable(nom + QStringLiteral("-texte-blanc"))) << FondsEcran::generer(nom, 128) << 0xFFFFFF;
    }
    QImage damier(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) damier.setPixel(x, y, ((x / 8 + y / 8) % 2) ? 0xffffffu : 0xff000000u);
    QTest::newRow("damier-noir-et-blanc") << damier << 0;
  }
  void listesLisiblesSurChaqueTexture() {
    QFETCH(QImage, texture);
    QFETCH(int, couleurTexte);
    Environnement env;
    Reglages::ecrire(Reglage::Forecolor, couleurTexte);
    VueListe vue;
    ModeleListe modele;
    vue.setModel(&modele);
    vue.definirFond(QPixmap::fromImage(texture));
    const QList<QImage> fonds{vue.fondVoile(), Lisibilite::sousBande(vue.fondVoile(), VueListe::couleurBandeSelection())};
    QVERIFY2(Lisibilite::contrastePire(fonds, modele.couleurTexte()) >= 4.5, qPrintable(modele.couleurTexte().name()));
    QVERIFY2(Lisibilite::contrastePire(fonds, modele.couleurSurlignage()) >= 4.5,
             qPrintable(modele.couleurSurlignage().name()));
  }

  // The veil is looked for on the texture's sampled points only: it must be the veil a search
  // over the whole picture finds, step by step (a large photograph and a built-in texture).
  void voileTrouveSurLesPoints_data() {
    QTest::addColumn<QImage>("texture");
    QImage photo(1000, 700, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
      for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb((x * 7 + y) % 256, (x * y) % 251, (y * 3) % 256));
    QTest::newRow("photo") << photo;
    QTest::newRow("intégrée") << FondsEcran::generer(FondsEcran::nomsIntegres().first(), 256);
  }
  void voileTrouveSurLesPoints() {
    QFETCH(QImage, texture);
    const QColor texte(Qt::black), accent(Qt::red), bande = VueListe::couleurBandeSelection();
    QImage attendu;
    for (int pas = 0; pas <= 20 && attendu.isNull(); ++pas) {
      QImage i = texture.convertToFormat(QImage::Format_RGB32);
      if (pas > 0) {
        QPainter p(&i);
        p.setOpacity(pas / 20.0);
        p.fillRect(i.rect(), QColor(0xf3, 0xea, 0xd6));
      }
      if (pas == 20 || (Lisibilite::contrastePire({i, Lisibilite::sousBande(i, bande)}, texte) >= 4.5 &&
                        Lisibilite::contrastePire({i}, accent) >= 2.5))
        attendu = i;
    }
    QCOMPARE(Lisibilite::voiler(texture, texte, accent, bande), attendu);
  }

  void policesEtCouleurs() {
    ouvrir(0);
    Reglages::ecrire(Reglage::Forecolor, QStringLiteral("255"));
    Reglages::ecrire(Reglage::FontName, QStringLiteral("DejaVu Serif"));
    Reglages::ecrire(Reglage::FontBold, QStringLiteral("True"));
    f_->AppliquerPolicesPrincipal();
    ModeleListe* m = f_->modeleHaut();
    // The chosen hues, in shades readable on the list's texture.
    QCOMPARE(m->couleur(0).hslHue(), QColor(0, 0, 255).hslHue());
    QCOMPARE(m->couleur(1).hslHue(), QColor(255, 0, 0).hslHue());
    QCOMPARE(f_->Liste->font().family(), QStringLiteral("DejaVu Serif"));
    QVERIFY(!f_->Liste->font().bold());
    QCOMPARE(General::CouleurSelection, qint64(0xFF0000));
  }

  void menu() {
    ouvrir(0, false);
    QCOMPARE(f_->modeleHaut()->rowCount(), 0);
    QCOMPARE(f_->LBGauche->text(), QStringLiteral("0 Film(s) ..."));
    QCOMPARE(affiche(), QStringLiteral("vider"));
    for (const char* attendu : {"Mode : 1", "Mode : 2", "Mode : 0"}) {
      f_->Menu[4]->click();
      QCOMPARE(f_->Menu[4]->text(), QString::fromLatin1(attendu));
      QVERIFY(!f_->Menu[4]->isChecked());
    }
    Reglages::ecrire(Reglage::SplashMode, QStringLiteral("5"));
    f_->Menu[4]->click();
    QCOMPARE(f_->Menu[4]->text(), QStringLiteral("Mode : 2"));

    f_->Menu[1]->click();
    QCOMPARE(f_->tag, QStringLiteral("Main"));
    QCOMPARE(dialogues_->messages.size(), 1);
    QCOMPARE(dialogues_->messages[0].texte, QStringLiteral("La fenêtre « Impression » n'est pas encore disponible."));
    int recherches = 0, impressions = 0;
    RegistreFenetres::enregistrer(CodeFenetre::Recherche, [&] { ++recherches; });
    RegistreFenetres::enregistrer(CodeFenetre::Impression, [&] { ++impressions; });
    f_->Menu[2]->click();
    f_->Menu[1]->click();
    QCOMPARE(recherches, 1);
    QCOMPARE(impressions, 1);
    QCOMPARE(dialogues_->messages.size(), 1);
    QUrl ouverte;
    Bureau::ouvrirPage = [&](const QUrl& u) { ouverte = u; };
    f_->Menu[3]->click();
    QVERIFY(ouverte.toLocalFile().endsWith(QStringLiteral("Help/index.htm")));
    QVERIFY(QFile::exists(ouverte.toLocalFile()));

    const bool visible = f_->Menu[4]->isVisible();
    f_->Coin_DblClick();
    QCOMPARE(f_->Menu[4]->isVisible(), !visible);

    // The launcher minimises the program while the menu waits for it: once the menu button is
    // released the task-bar window is made visible, but stays minimised.
    struct Barre : BarreDesTaches {
      QStringList appels;
      void reduireBarre() override { appels << QStringLiteral("reduire"); }
      void afficherBarre() override { appels << QStringLiteral("afficher"); }
      void cacherPrincipale() override {}
      void montrerPrincipale() override {}
    } barre;
    Restauration::installer(&barre);
    int normales = 0;
    FenetresVoisines::afficherTache = [&] { ++normales; };
    RegistreFenetres::enregistrer(CodeFenetre::Lanceur, [] { Restauration::reduire(CodeFenetre::Lanceur, {}); });
    f_->Menu[0]->click();
    Restauration::installer(nullptr);
    QCOMPARE(General::FenetreReduite, CodeFenetre::Lanceur);
    QCOMPARE(normales, 0);
    QCOMPARE(barre.appels, (QStringList{"reduire", "afficher", "afficher"}));
    QVERIFY(!f_->Menu[0]->isChecked());
  }

  void restaurerEtMaximiser() {
    env_ = std::make_unique<Environnement>();
    Reglages::ecrire(Reglage::MeWidth, 12000);
    Reglages::ecrireBooleen(Reglage::SplashAuto, false);
    f_ = std::make_unique<Frmmain>();
    f_->Form_Load();
    const QRect e = f_->ecran();
    QCOMPARE(f_->size(), QSize(800, 600));
    QCOMPARE(f_->pos(), e.topLeft() + QPoint((e.width() - 800) / 2, (e.height() - 600) / 2));
    QCOMPARE(Reglages::entier(Reglage::MeWidth), 12000);
    f_->Btn_Max->click();
    QVERIFY(f_->estMaximisee());
    QCOMPARE(Reglages::entier(Reglage::MeWidth), e.width() * 15);
    QVERIFY(!f_->Btn_Max->isChecked());
  }

  // Pictures of the window (kept when KINORELL_CAPTURES names a folder).
  void captures_data() {
    QTest::addColumn<bool>("remplir");
    QTest::addColumn<bool>("restauree");
    QTest::addColumn<QString>("texture");
    QTest::newRow("vide-maximisee") << false << false << QString();
    QTest::newRow("remplie-maximisee") << true << false << QString();
    QTest::newRow("remplie-restauree") << true << true << QString();
    for (const QString& nom : FondsEcran::nomsIntegres())
      QTest::newRow(qPrintable(QStringLiteral("texture-") + nom)) << true << true << nom;
  }
  void captures() {
    QFETCH(bool, remplir);
    QFETCH(bool, restauree);
    QFETCH(QString, texture);
    const QString dossier = dossierCaptures();
    ouvrir(5, remplir);
    if (!texture.isEmpty()) {
      const QString fichier = QDir(dossier).filePath(texture + QStringLiteral(".png"));
      FondsEcran::generer(texture).save(fichier);
      f_->ChargerFond(fichier);
    }
    if (restauree) f_->Btn_Max->click();
    if (remplir) {
      cliquer(f_->Liste, f_->modeleHaut()->ligneDe(drame_));
      cliquer(f_->LFilms, 0);
    }
    QVERIFY(capturer(f_.get(), QString::fromLatin1(QTest::currentDataTag())));
  }

  // A second start: the launcher is shown on the first layout pass only, and what it changed in
  // the record on view shows once it closes.
  void lanceurPremierPassage() {
    env_ = std::make_unique<Environnement>();
    int lanceur = 0;
    RegistreFenetres::enregistrer(CodeFenetre::Lanceur, [&] { ++lanceur; });
    f_ = std::make_unique<Frmmain>();
    f_->Form_Load();
    QCOMPARE(lanceur, 1);
    QCOMPARE(Reglages::texte(Reglage::SplashAuto), QStringLiteral("Vrai"));
    f_->ReTailler();
    QCOMPARE(lanceur, 1);

    // A layout pass while the first launcher is open (the screen changed size) opens no other.
    f_.reset();
    lanceur = 0;
    RegistreFenetres::enregistrer(CodeFenetre::Lanceur, [&] {
      if (++lanceur == 1) f_->ReTailler();
    });
    f_ = std::make_unique<Frmmain>();
    f_->Form_Load();
    QCOMPARE(lanceur, 1);

    f_.reset();
    const qint32 film = Constructeur().ajouter(DescFilm(QStringLiteral("Zorro")));
    RegistreFenetres::enregistrer(CodeFenetre::Lanceur, [&] {
      Requete(QStringLiteral("UPDATE Film SET TOriginal = 'Il segno di Zorro' WHERE NFilm = ?"), {film}).executer();
    });
    f_ = std::make_unique<Frmmain>();
    f_->Form_Load();
    QCOMPARE(f_->detail()->TOriginal->text(), QStringLiteral("Il segno di Zorro"));
  }
};

int main(int argc, char** argv) {
  // A 1280 x 1024 screen, so that the restored size is smaller than the screen.
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("ecran.json"));
  QFile f(config);
  f.open(QIODevice::WriteOnly);
  f.write(R"({"screens":[{"name":"E","x":0,"y":0,"width":1280,"height":1024,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
  f.close();
  // Qt reads the platform's options as Latin-1: the file is named from its own folder, so that
  // a temporary folder whose path holds an accented letter reaches the platform whole.
  const QString ici = QDir::currentPath();
  QDir::setCurrent(dir.path());
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=ecran.json");
  QApplication app(argc, argv);
  QDir::setCurrent(ici);
  TestFrmmain t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_frmmain.moc"
