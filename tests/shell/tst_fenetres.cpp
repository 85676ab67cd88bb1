#include "Captures.h"
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "PrincipaleFactice.h"
#include "shell/Bureau.h"
#include "shell/FondsEcran.h"
#include "shell/General.h"
#include "shell/Habillage.h"
#include "shell/Reglages.h"
#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"
#include "shell/TraductionQt.h"
#include "shell/ui/DialoguesQt.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/FenetresShell.h"
#include "shell/ui/Polices.h"
#include "shell/ui/Pop.h"
#include "shell/ui/Principale.h"
#include "shell/ui/Splash.h"
#include "shell/ui/Textures.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

namespace {

// The main window as the shell windows see it: the textures and fonts it was given.
struct PrincipaleHabillee : PrincipaleFactice {
  QStringList fonds;
  int polices = 0;
  QPixmap fond;
  QPixmap imageFond() const override { return fond; }
  void ChargerFond(const QString& chemin) override {
    fonds << chemin;
    fond = QPixmap(chemin);
  }
  void AppliquerPolicesPrincipal() override { ++polices; }
};

// Runs `f` once the modal loop about to start is running.
void ensuite(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }

// Runs `f` once `w` is shown (by a modal loop started later).
void quandVisible(QWidget* w, std::function<void()> f) {
  auto* t = new QTimer(qApp);
  QObject::connect(t, &QTimer::timeout, t, [t, w, f] {
    if (!w->isVisible()) return;
    t->deleteLater();
    t->stop();
    f();
  });
  t->start(5);
}

}  // namespace

class TestFenetres : public QObject {
  Q_OBJECT
  std::unique_ptr<Environnement> env;
  std::unique_ptr<PrincipaleHabillee> principale;

  static Splash* lanceur() { return instanceDe<Splash>(); }

 private slots:
  void init() {
    env = std::make_unique<Environnement>();
    principale = std::make_unique<PrincipaleHabillee>();
    Principale::installer(principale.get());
    principale->w.show();
    RegistreFenetres::oublier();
    enregistrerFenetresShell();
  }
  void cleanup() {
    for (FenetreSecondaire* f : {static_cast<FenetreSecondaire*>(instanceExistante<Splash>()),
                                 static_cast<FenetreSecondaire*>(instanceExistante<Textures>()),
                                 static_cast<FenetreSecondaire*>(instanceExistante<Polices>())})
      delete f;
    Principale::installer(nullptr);
    principale.reset();
    env.reset();
  }

  void lanceurPremierDemarrage() {
    Splash* s = lanceur();
    QVERIFY(!s->logo->isHidden());
    for (BoutonImage* b : s->Menu) QVERIFY(b->isHidden());
    QCOMPARE(s->Commentaire->text(), QStringLiteral(" A Propos de Kinorell V2.0"));
    QTest::mouseClick(s->logo, Qt::LeftButton);
    QVERIFY(s->logo->isHidden());
    QVERIFY(!s->Frames[0]->isHidden());
    for (BoutonImage* b : s->Menu) QVERIFY(!b->isHidden());
    QVERIFY(s->Menu[0]->isChecked());
    QCOMPARE(s->ongletCourant(), 0);
  }

  // The web sources' buttons name the site of the address set for them: its domain, or the
  // address whole when it names none (a test server by its numbers, a one-word host).
  void lanceurNommeLesSources_data() {
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<QString>("bulle");
    QTest::newRow("domaine") << "https://api.themoviedb.org/3" << "Base de themoviedb.org" << "www.themoviedb.org";
    QTest::newRow("IPv4") << "http://127.0.0.1:8080/3" << "Base de 127.0.0.1" << "127.0.0.1";
    QTest::newRow("IPv6") << "http://[::1]:8080/3" << "Base de ::1" << "::1";
    QTest::newRow("un mot") << "http://localhost:8080/3" << "Base de localhost" << "localhost";
  }
  void lanceurNommeLesSources() {
    QFETCH(QString, adresse);
    QFETCH(QString, legende);
    QFETCH(QString, bulle);
    Reglages::ecrire(Reglage::WebTmdbApi, adresse);
    Splash* s = lanceur();
    QCOMPARE(s->Creation[4]->text(), legende);
    QVERIFY2(s->texteSurvol(s->Creation[4]).endsWith(QLatin1Char(' ') + bulle), qPrintable(s->texteSurvol(s->Creation[4])));
  }

  void lanceurSurLesListes() {
    Reglages::ecrire(Reglage::FirstTime, 1);
    Reglages::ecrire(Reglage::Tris, 5);
    Splash* s = lanceur();
    QVERIFY(s->logo->isHidden());
    QVERIFY(!s->Frames[0]->isHidden());
    QVERIFY(s->Menu[0]->isChecked());
    QVERIFY(!s->Menu[0]->enSurbrillance());
    QVERIFY(s->Tris[5]->enSurbrillance());
    QCOMPARE(s->Tris[8]->text(), QStringLiteral("Types de Support"));
    QCOMPARE(s->Creation[3]->text(), QStringLiteral("Base de moviecovers.com"));
    QCOMPARE(s->Creation[4]->text(), QStringLiteral("Base de themoviedb.org"));

    // A tab opened again is highlighted; the About picture returns to the tab open before it.
    s->Menu[3]->click();
    QVERIFY(!s->Frames[3]->isHidden() && s->Frames[0]->isHidden());
    QCOMPARE(s->ongletCourant(), 3);
    s->Menu[3]->click();
    QVERIFY(s->Menu[3]->enSurbrillance());
    s->Menu[2]->click();
    QVERIFY(!s->logo->isHidden());
    s->logo->click();
    QVERIFY(!s->Frames[3]->isHidden());
    QCOMPARE(s->ongletCourant(), 3);
  }

  void choixDeLaListe() {
    Reglages::ecrire(Reglage::FirstTime, 1);
    Splash* s = lanceur();
    s->Tris[0]->click();  // already current: nothing reloaded
    QVERIFY(principale->listes.isEmpty());
    s->Tris[2]->click();
    QCOMPARE(principale->listes, QList<int>{2});
    QCOMPARE(Reglages::texte(Reglage::Tris), QStringLiteral("2"));
    QVERIFY(s->Tris[2]->enSurbrillance() && !s->Tris[0]->enSurbrillance());
    QCOMPARE(s->ongletCourant(), 0);
  }

  void textesDeSurvol() {
    Splash* s = lanceur();
    emit s->Tris[8]->entre();
    QCOMPARE(s->Commentaire->text(), QStringLiteral(" Sélectionner la liste des Types de Support"));
    emit s->Tris[8]->sorti();
    QCOMPARE(s->Commentaire->text(), QString());
    emit s->Creation[3]->entre();
    QCOMPARE(s->Commentaire->text(),
             QStringLiteral("Sélectionner une fiche de film dans la base de données de films de www.moviecovers.com"));
  }

  void boutonsDesFenetres_data() {
    QTest::addColumn<bool>("creation");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("fenetre");
    QTest::newRow("manuelle") << true << 0 << CodeFenetre::Manuelle;
    QTest::newRow("zone 1") << true << 1 << CodeFenetre::FacileZone1;
    QTest::newRow("moviecovers") << true << 3 << CodeFenetre::MovieCovers;
    QTest::newRow("tmdb") << true << 4 << CodeFenetre::Tmdb;
    QTest::newRow("prêts") << false << 0 << CodeFenetre::Pret;
    QTest::newRow("statistiques") << false << 1 << CodeFenetre::Stats;
    QTest::newRow("réparation") << false << 2 << CodeFenetre::Reparation;
    QTest::newRow("impression") << false << 3 << CodeFenetre::Impression;
    QTest::newRow("acquisition") << false << 4 << CodeFenetre::Acquisition;
  }
  void boutonsDesFenetres() {
    QFETCH(bool, creation);
    QFETCH(int, index);
    QFETCH(int, fenetre);
    DialoguesScriptes d;
    const int f = fenetre;
    Splash* s = lanceur();
    s->show();
    BoutonImage* b = creation ? s->Creation[index] : s->Outils[index];

    // Not available yet: a message, the launcher stays.
    RegistreFenetres::retirer(f);
    b->click();
    QCOMPARE(d.messages.size(), 1);
    QVERIFY(d.messages[0].texte.endsWith(QStringLiteral("» n'est pas encore disponible.")));
    QVERIFY(s->isVisible());

    bool ouverte = false;
    bool lanceurCache = false;
    RegistreFenetres::enregistrer(f, [&] {
      ouverte = true;
      lanceurCache = !s->isVisible();
    });
    b->click();
    QVERIFY(ouverte && lanceurCache);
    RegistreFenetres::retirer(f);
  }

  // Tab goes through the tabs from top to bottom, the open page's buttons as they read, the
  // start-up box, then the title band's buttons; Backtab goes back.
  void lanceurTabulation() {
    Reglages::ecrire(Reglage::FirstTime, 1);
    Splash* s = lanceur();
    s->show();
    QApplication::setActiveWindow(s);
    QCOMPARE(QApplication::focusWidget(), s->Menu[0]);
    QList<QWidget*> attendus;
    for (int i : {1, 3, 4, 5, 2}) attendus << s->Menu[i];
    for (int i : {0, 1, 2, 3, 8, 5, 6, 7, 4}) attendus << s->Tris[i];
    attendus << s->SphashAuto << s->Mini << s->Quit << s->Menu[0];
    for (QWidget* w : attendus) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), w);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), s->Quit);
    // Another page: its own buttons follow the tabs.
    s->Menu[3]->click();
    s->Menu[3]->setFocus(Qt::TabFocusReason);
    attendus = {s->Menu[4], s->Menu[5], s->Menu[2]};
    for (int i : {0, 1, 3, 4, 5, 6, 2}) attendus << s->Outils[i];
    attendus << s->SphashAuto;
    for (QWidget* w : attendus) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), w);
    }
    // The focused button says what the pointer's hover says, and draws its frame.
    s->Outils[1]->setFocus(Qt::TabFocusReason);
    QCOMPARE(s->Commentaire->text(), s->texteSurvol(s->Outils[1]));
    const QImage avec = s->Outils[1]->grab().toImage();
    QCOMPARE(avec.pixelColor(4, avec.height() / 2), QColor::fromRgba(BoutonImage::CouleurCadreFocus));
    s->Outils[0]->setFocus(Qt::TabFocusReason);
    QVERIFY(s->Outils[1]->grab().toImage().pixelColor(4, avec.height() / 2) !=
            QColor::fromRgba(BoutonImage::CouleurCadreFocus));
    // Working with the pointer hides the frame, though the focus stays; the next key shows it.
    QTest::mouseClick(s->Commentaire, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), s->Outils[0]);
    QVERIFY(s->Outils[0]->grab().toImage().pixelColor(4, avec.height() / 2) !=
            QColor::fromRgba(BoutonImage::CouleurCadreFocus));
    QTest::keyClick(s->Outils[0], Qt::Key_Shift);
    QCOMPARE(s->Outils[0]->grab().toImage().pixelColor(4, avec.height() / 2),
             QColor::fromRgba(BoutonImage::CouleurCadreFocus));
  }

  // A secondary window starts on its own first control; its title band's buttons come last.
  void fenetreSecondaireTabulation() {
    Textures* t = instanceDe<Textures>();
    t->show();
    QApplication::setActiveWindow(t);
    QCOMPARE(QApplication::focusWidget(), t->ListeFond);
    for (QWidget* w : {static_cast<QWidget*>(t->Apercu), static_cast<QWidget*>(t->Valider), static_cast<QWidget*>(t->TextureSuppl),
                       static_cast<QWidget*>(t->Mini), static_cast<QWidget*>(t->Quit),
                       static_cast<QWidget*>(t->ListeFond)}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), w);
    }
    t->hide();
  }

  // Enter and Space run the launcher's tabs and page buttons as a click does.
  void lanceurAuClavier_data() {
    QTest::addColumn<int>("onglet");   // the tab open first
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("page");     // the page shown after, or -1
    QTest::addColumn<int>("fenetre");  // the window opened, or -1
    QTest::addColumn<int>("liste");    // the list kind chosen, or -1
    QTest::addColumn<int>("modificateurs");
    // The keypad's Enter always comes with the keypad modifier.
    for (auto [touche, mod, nom] : {std::tuple{int(Qt::Key_Return), int(Qt::NoModifier), "Entrée"},
                                    std::tuple{int(Qt::Key_Enter), int(Qt::KeypadModifier), "Entrée du pavé"},
                                    std::tuple{int(Qt::Key_Space), int(Qt::NoModifier), "Espace"}}) {
      QTest::addRow("onglet Outils %s", nom) << 0 << "Menu3" << touche << 3 << -1 << -1 << mod;
      QTest::addRow("onglet Création %s", nom) << 3 << "Menu1" << touche << 1 << -1 << -1 << mod;
      QTest::addRow("Réalisateurs %s", nom) << 0 << "Tris2" << touche << 0 << -1 << 2 << mod;
      QTest::addRow("Création Manuelle %s", nom) << 1 << "Creation0" << touche << -1 << int(CodeFenetre::Manuelle) << -1
                                                << mod;
      QTest::addRow("Statistiques %s", nom) << 3 << "Outils1" << touche << -1 << int(CodeFenetre::Stats) << -1 << mod;
      QTest::addRow("Textures %s", nom) << 4 << "Interf0" << touche << -1 << int(CodeFenetre::Textures) << -1 << mod;
    }
  }
  void lanceurAuClavier() {
    QFETCH(int, onglet);
    QFETCH(QString, bouton);
    QFETCH(int, touche);
    QFETCH(int, page);
    QFETCH(int, fenetre);
    QFETCH(int, liste);
    QFETCH(int, modificateurs);
    QList<int> ouvertes;
    for (int code : {CodeFenetre::Manuelle, CodeFenetre::Stats, CodeFenetre::Textures})
      RegistreFenetres::enregistrer(code, [&ouvertes, code] { ouvertes << code; });
    Reglages::ecrire(Reglage::FirstTime, 1);
    Splash* s = lanceur();
    s->show();
    QApplication::setActiveWindow(s);
    s->Menu[onglet]->click();
    const QHash<QString, QVector<BoutonImage*>*> groupes{{"Menu", &s->Menu},     {"Tris", &s->Tris},
                                                         {"Creation", &s->Creation}, {"Outils", &s->Outils},
                                                         {"Interf", &s->Interf}};
    BoutonImage* b = groupes.value(bouton.chopped(1))->at(bouton.right(1).toInt());
    b->setFocus(Qt::TabFocusReason);
    QVERIFY(b->hasFocus());
    QTest::keyClick(b, Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));
    if (page >= 0) {
      QVERIFY(!s->Frames[page]->isHidden());
      QCOMPARE(s->ongletCourant(), page);
    }
    QCOMPARE(ouvertes, fenetre < 0 ? QList<int>() : QList<int>{fenetre});
    QCOMPARE(principale->listes, liste < 0 ? QList<int>() : QList<int>{liste});
    // Escape still closes the launcher, whichever button has the focus.
    s->show();
    b->setFocus(Qt::TabFocusReason);
    QTest::keyClick(b, Qt::Key_Escape);
    QVERIFY(!s->isVisible());
  }

  // A tab chosen with the pointer takes the focus from the tab open before: when the launcher
  // comes back from the window one of its buttons opened (closed with a key), the focus, its ring
  // and the bottom line are on the tab whose page is open, not on "Listes".
  void retourAuLanceurSurLOngletOuvert_data() {
    QTest::addColumn<int>("onglet");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("fenetre");
    QTest::newRow("Outils, Statistiques") << 3 << "Outils1" << int(CodeFenetre::Stats);
    QTest::newRow("Création, Création Manuelle") << 1 << "Creation0" << int(CodeFenetre::Manuelle);
    QTest::newRow("Apparence, Textures") << 4 << "Interf0" << int(CodeFenetre::Textures);
  }
  void retourAuLanceurSurLOngletOuvert() {
    QFETCH(int, onglet);
    QFETCH(QString, bouton);
    QFETCH(int, fenetre);
    QWidget autre;  // the window the button opens
    RegistreFenetres::enregistrer(fenetre, [&autre] {
      autre.show();
      QApplication::setActiveWindow(&autre);
      QTest::keyClick(&autre, Qt::Key_Escape);
      autre.hide();
    });
    Reglages::ecrire(Reglage::FirstTime, 1);
    Splash* s = lanceur();
    s->show();
    QApplication::setActiveWindow(s);
    QCOMPARE(QApplication::focusWidget(), s->Menu[0]);
    QTest::mouseClick(s->Menu[onglet], Qt::LeftButton);
    QCOMPARE(s->ongletCourant(), onglet);
    const QHash<QString, QVector<BoutonImage*>*> groupes{
        {"Creation", &s->Creation}, {"Outils", &s->Outils}, {"Interf", &s->Interf}};
    QTest::mouseClick(groupes.value(bouton.chopped(1))->at(bouton.right(1).toInt()), Qt::LeftButton);
    QVERIFY(!s->isVisible());
    s->show();
    QApplication::setActiveWindow(s);
    QCOMPARE(QApplication::focusWidget(), s->Menu[onglet]);
    QCOMPARE(s->Commentaire->text(), s->texteSurvol(s->Menu[onglet]));
    const QColor anneau = QColor::fromRgba(BoutonImage::CouleurCadreFocus);
    const QImage liste = s->Menu[0]->grab().toImage();
    QVERIFY(liste.pixelColor(4, liste.height() / 2) != anneau);
    const QImage ouvert = s->Menu[onglet]->grab().toImage();
    QCOMPARE(ouvert.pixelColor(4, ouvert.height() / 2), anneau);
  }

  // The About picture takes the focus from its tab, and gives it back to the tab it returns to.
  void aProposAuClavier() {
    Splash* s = lanceur();
    s->show();
    QApplication::setActiveWindow(s);
    QCOMPARE(QApplication::focusWidget(), s->logo);  // first start: the About picture
    QTest::keyClick(s->logo, Qt::Key_Return);
    QVERIFY(s->logo->isHidden());
    QCOMPARE(QApplication::focusWidget(), s->Menu[0]);
    QVERIFY(!s->Frames[0]->isHidden());
    s->Menu[2]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(s->Menu[2], Qt::Key_Space);
    QVERIFY(!s->logo->isHidden());
    QCOMPARE(QApplication::focusWidget(), s->logo);
    QCOMPARE(s->Commentaire->text(), QStringLiteral(" A Propos de Kinorell V2.0"));
    QTest::keyClick(s->logo, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), s->Menu[0]);
    // The arrows move along the tabs without opening them; the About tab opens on Space only.
    QTest::keyClick(s->Menu[0], Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), s->Menu[1]);
    QCOMPARE(s->ongletCourant(), 0);
    for (int i : {3, 4, 5, 2}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
      QCOMPARE(QApplication::focusWidget(), s->Menu[i]);
    }
    QVERIFY(s->logo->isHidden());
    QTest::keyClick(s->Menu[2], Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), s->Menu[5]);
  }

  // The appearance buttons open the textures and fonts windows through the registry.
  void boutonsApparence() {
    QList<int> ouvertes;
    for (int code : {CodeFenetre::Textures, CodeFenetre::Polices})
      RegistreFenetres::enregistrer(code, [&ouvertes, code] { ouvertes << code; });
    Splash* s = lanceur();
    s->show();
    s->Interf[0]->click();
    QVERIFY(!s->isVisible());
    s->show();
    s->Interf[1]->click();
    QCOMPARE(ouvertes, (QList<int>{CodeFenetre::Textures, CodeFenetre::Polices}));
  }

  void sauvegardeEtRestaurationRestentSurLeLanceur() {
    DialoguesScriptes d;
    QTemporaryDir ailleurs;
    const QString copie = ailleurs.filePath(QStringLiteral("copie.mdb"));
    d.fichiers << copie << copie;
    Reglages::ecrire(Reglage::Tris, 6);
    Splash* s = lanceur();
    s->show();
    s->Outils[5]->click();
    QVERIFY(QFile::exists(copie));
    s->Outils[6]->click();
    QCOMPARE(principale->listes, QList<int>{6});
    QVERIFY(s->isVisible());
    QVERIFY(d.messages.isEmpty());
  }

  void caseDeDemarrage() {
    Splash* s = lanceur();
    QVERIFY(!s->SphashAuto->isChecked());
    s->SphashAuto->click();
    QCOMPARE(Reglages::texte(Reglage::SplashAuto), QStringLiteral("-1"));
    s->SphashAuto->click();
    QCOMPARE(Reglages::texte(Reglage::SplashAuto), QStringLiteral("0"));
    QTest::mouseClick(s->LSphashAuto, Qt::LeftButton);
    QVERIFY(s->SphashAuto->isChecked());
    QCOMPARE(Reglages::texte(Reglage::SplashAuto), QStringLiteral("-1"));
    // Two quick clicks (the second arrives as a double click) toggle twice.
    QTest::mouseDClick(s->LSphashAuto, Qt::LeftButton);
    QVERIFY(s->SphashAuto->isChecked());
    QCOMPARE(Reglages::texte(Reglage::SplashAuto), QStringLiteral("-1"));
  }

  // A press on a label or a control of the title band never starts a move; the band itself does.
  void bandeDeTitre() {
    Splash* s = lanceur();
    s->move(100, 100);
    auto glisser = [s](QPoint depart) {
      const QPoint global = s->mapToGlobal(depart);
      QMouseEvent appui(QEvent::MouseButtonPress, QPointF(depart), QPointF(global), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QWidget* cible = s->childAt(depart) ? s->childAt(depart) : s;
      QApplication::sendEvent(cible, &appui);
      const QPoint arrivee = depart + QPoint(40, 30);
      QMouseEvent deplacement(QEvent::MouseMove, QPointF(arrivee), QPointF(s->mapToGlobal(arrivee)), Qt::NoButton,
                              Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(s, &deplacement);
      QMouseEvent lache(QEvent::MouseButtonRelease, QPointF(arrivee), QPointF(s->mapToGlobal(arrivee)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(s, &lache);
    };
    const bool coche = s->SphashAuto->isChecked();
    glisser(s->LSphashAuto->geometry().center());
    QCOMPARE(s->pos(), QPoint(100, 100));
    QCOMPARE(s->SphashAuto->isChecked(), coche);  // the release fell outside the label
    // An empty spot of the band, left of the box.
    glisser(QPoint(s->SphashAuto->geometry().left() - 20, s->SphashAuto->geometry().center().y()));
    QCOMPARE(s->pos(), QPoint(140, 130));
  }

  void liensWeb() {
    QList<QUrl> ouvertes;
    Bureau::ouvrirPage = [&](const QUrl& u) { ouvertes << u; };
    Splash* s = lanceur();
    s->Liens[0]->click();
    s->Liens[1]->click();
    Bureau::ouvrirPage = nullptr;
    QCOMPARE(ouvertes, (QList<QUrl>{QUrl(Reglages::texte(Reglage::WebMovieCovers)),
                                          QUrl(Reglages::texte(Reglage::WebPageAuteur))}));
    QCOMPARE(s->Liens[0]->toolTip(), Reglages::texte(Reglage::WebMovieCovers));
  }

  void fermerLanceur() {
    Splash* s = lanceur();
    s->show();
    General::FenetreReduite = 4;
    s->Quit->click();
    QVERIFY(!s->isVisible());
    QCOMPARE(General::FenetreReduite, 99);
    QVERIFY(lanceur() != s);  // the next showing builds it again
  }

  // Minimise each shell window, then restore the task-bar window: the main window comes back
  // and the window is shown again, modally, as it was.
  void reduireEtRestaurer_data() {
    QTest::addColumn<int>("code");
    QTest::newRow("lanceur") << 80;
    QTest::newRow("textures") << 15;
    QTest::newRow("polices") << 11;
  }
  void reduireEtRestaurer() {
    QFETCH(int, code);
    Pop* pop = Pop::instance();
    pop->montrerNormal();
    Reglages::ecrire(Reglage::FirstTime, 1);
    FenetreSecondaire* f = code == 80 ? static_cast<FenetreSecondaire*>(lanceur())
                           : code == 15 ? static_cast<FenetreSecondaire*>(instanceDe<Textures>())
                                        : static_cast<FenetreSecondaire*>(instanceDe<Polices>());
    QCOMPARE(f->code(), code);
    if (code == 80) lanceur()->Menu[4]->click();

    ensuite([f] { f->Mini->click(); });
    f->exec();  // returns when the window hides itself
    QVERIFY(!f->isVisible());
    QVERIFY(!principale->w.isVisible());
    QCOMPARE(General::FenetreReduite, code);
    QVERIFY(Restauration::estReduite(code));
    QTRY_VERIFY(pop->estReduite());

    bool revue = false;
    bool retourAuLanceur = false;
    quandVisible(f, [&] {
      revue = f->isModal() && principale->w.isVisible();
      if (code == 80) revue = revue && lanceur()->ongletCourant() == 4;
      f->Quit->click();
      if (code == 80) return;
      // Closing a window opened from the launcher shows the launcher again.
      QTimer::singleShot(0, [&] {
        quandVisible(lanceur(), [&] {
          retourAuLanceur = true;
          lanceur()->Quit->click();
        });
      });
    });
    pop->montrerNormal();  // the task-bar entry is restored
    QTRY_VERIFY(revue);
    QTRY_COMPARE(retourAuLanceur, code != 80);
    QVERIFY(!Restauration::estReduite(code));  // closed: nothing left to show again
  }

  void fermerLaBarreEtRepondreNon() {
    DialoguesScriptes d;
    Pop* pop = Pop::instance();
    pop->montrerNormal();
    QVERIFY(!pop->close());
    QVERIFY(pop->isVisible());
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(d.messages[0].texte, QStringLiteral("Voulez vous quitter Kinorell V2.0 ?"));
  }

  void textures() {
    DialoguesScriptes d;
    auto* t = instanceDe<Textures>();
    QCOMPARE(t->ListeFond->topLevelItemCount(), FondsEcran::nomsIntegres().size());
    t->Valider->click();  // nothing chosen yet: nothing applied
    QVERIFY(principale->fonds.isEmpty());

    QTreeWidgetItem* bois = t->ListeFond->findItems(QStringLiteral("BOIS"), Qt::MatchExactly).value(0);
    QVERIFY(bois);
    t->ListeFond->setCurrentItem(bois);
    t->ListeFond_Click();
    QCOMPARE(t->fichierVisu(), QStringLiteral("Bois.jpg"));
    QCOMPARE(t->surligne(), t->ListeFond->indexOfTopLevelItem(bois) + 1);
    QVERIFY(bois->font(0).bold());
    // The preview box is ticked by default: the window's own background shows the texture.
    QVERIFY(t->Fond->aImagePropre());
    QCOMPARE(t->fichierFond(), QStringLiteral("Bois.jpg"));
    t->Apercu->click();
    QVERIFY(!t->Fond->aImagePropre());
    QCOMPARE(Reglages::texte(Reglage::Apercu), QStringLiteral("0"));

    t->Valider->click();
    const QString chemin = FondsEcran::dossier() + QStringLiteral("/Bois.jpg");
    QCOMPARE(Reglages::texte(Reglage::FondScreen), chemin);
    QCOMPARE(Reglages::texte(Reglage::RepFondScreen), FondsEcran::dossier() + QLatin1Char('/'));
    QCOMPARE(principale->fonds, QStringList{chemin});
    QCOMPARE(t->Fond->image().size(), QSize(256, 256));

    // A picture of the user's joins the folder and the list.
    QTemporaryDir ailleurs;
    const QString brique = ailleurs.filePath(QStringLiteral("Brique rouge.jpg"));
    QVERIFY(FondsEcran::generer(QStringLiteral("Cuir"), 32).save(brique, "JPG"));
    d.fichiers << brique << brique;
    t->TextureSuppl->click();
    t->TextureSuppl->click();  // the same name again: no second item
    QCOMPARE(t->ListeFond->topLevelItemCount(), FondsEcran::nomsIntegres().size() + 1);
    QCOMPARE(t->ListeFond->currentItem()->text(0), QStringLiteral("Brique rouge"));
    QCOMPARE(t->fichierVisu(), QStringLiteral("Brique rouge.jpg"));
    QVERIFY(QFile::exists(FondsEcran::dossier() + QStringLiteral("/Brique rouge.jpg")));
  }

  void policesParDefaut() {
    auto* p = instanceDe<Polices>();
    QCOMPARE(p->Taille->topLevelItemCount(), 9);
    QCOMPARE(p->surligneTaille(), 3);
    QVERIFY(p->Taille->topLevelItem(2)->font(0).bold());
    QCOMPARE(p->echantillon().taille, 10.0);
    QCOMPARE(p->echantillon().couleur, 0);
    QVERIFY(!p->echantillon().gras && !p->echantillon().italique);
    QCOMPARE(p->Police->topLevelItemCount(), QFontDatabase::families().size());
  }

  void policesAppliquees_data() {
    QTest::addColumn<QVariant>("couleur");
    QTest::addColumn<QString>("forecolor");
    QTest::addColumn<qint64>("selection");
    QTest::newRow("rouge") << QVariant(QColor(255, 0, 0)) << "255" << qint64(0xFF0000);
    QTest::newRow("vert") << QVariant(QColor(0, 128, 0)) << "32768" << qint64(255);
    QTest::newRow("annulée") << QVariant() << "0" << qint64(255);
  }
  void policesAppliquees() {
    QFETCH(QVariant, couleur);
    QFETCH(QString, forecolor);
    QFETCH(qint64, selection);
    DialoguesScriptes d;
    d.couleurs << couleur;
    Reglages::ecrire(Reglage::FontName, QStringLiteral("DejaVu Sans"));
    auto* p = instanceDe<Polices>();
    p->show();
    QVERIFY(p->surlignePolice() > 0);  // the lists' font is highlighted
    QCOMPARE(p->Police->topLevelItem(p->surlignePolice() - 1)->text(0), QStringLiteral("DejaVu Sans"));
    p->Taille->setCurrentItem(p->Taille->topLevelItem(0));  // "08"
    p->Taille_Click();
    p->Options[0]->click();
    p->Couleur->click();
    p->Valider->click();
    QCOMPARE(Reglages::texte(Reglage::FontSize), QStringLiteral("8"));
    QCOMPARE(Reglages::texte(Reglage::FontBold), QStringLiteral("Vrai"));
    QCOMPARE(Reglages::texte(Reglage::FontItalic), QStringLiteral("Faux"));
    QCOMPARE(Reglages::texte(Reglage::Forecolor), forecolor);
    QCOMPARE(Reglages::texte(Reglage::FontName), QStringLiteral("DejaVu Sans"));
    QCOMPARE(General::CouleurSelection, selection);
    QCOMPARE(principale->polices, 1);
    QVERIFY(p->isVisible() && !p->estFermee());  // the dialog stays open
    QCOMPARE(p->echantillon().taille, 8.0);
  }

  // The file choosers speak French, the types of their detailed list included (a folder is a
  // "Dossier"), and its sizes and dates whatever the desktop's language, show each column's
  // heading whole and each type whole, and give back the file chosen.
  void choixDeFichiers_data() {
    QTest::addColumn<bool>("enregistrer");
    QTest::newRow("ouvrir") << false;
    QTest::newRow("enregistrer") << true;
  }
  void choixDeFichiers() {
    QFETCH(bool, enregistrer);
    QTranslator qt;
    QVERIFY(qt.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    TraductionQt nous;
    QCoreApplication::installTranslator(&qt);
    QCoreApplication::installTranslator(&nous);
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QTemporaryDir dossier;
    QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("Affiches")));
    const QString fichier = dossier.filePath(QStringLiteral("jaquette.jpg"));
    {
      QFile f(fichier);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("\xff\xd8\xff\xe0");
    }
    DialoguesQt vrais;
    Dialogues::installer(&vrais);
    QStringList defauts;
    ensuite([&] {
      QFileDialog* d = nullptr;
      if (!QTest::qWaitFor([&] { return (d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) && d->isVisible(); })) {
        defauts << QStringLiteral("pas de dialogue");
        return;
      }
      auto* vue = d->findChild<QTreeView*>(QStringLiteral("treeView"));
      auto* nom = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (!vue || !nom) {
        defauts << QStringLiteral("pas de liste détaillée");
        d->reject();
        return;
      }
      if (!vue->isVisible()) QTest::mouseClick(d->findChild<QToolButton*>(QStringLiteral("detailModeButton")), Qt::LeftButton);
      // What the detailed list shows of the folder, once read: the headings, then each row's type.
      const auto lire = [vue, &fichier](QStringList* d) {
        const QAbstractItemModel* m = vue->model();
        QHeaderView* h = vue->header();
        const QFontMetrics fm(h->font());
        const int marges = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        // Each heading whole in the part of its section that shows.
        for (int c = 0; c < h->count(); ++c) {
          const QString t = m->headerData(c, Qt::Horizontal).toString();
          const int place = std::min(h->sectionSize(c), h->viewport()->width() - h->sectionViewportPosition(c));
          if (!h->isSectionHidden(c) && fm.horizontalAdvance(t) + marges > place)
            *d << QStringLiteral("en-tête « %1 » coupé (%2 > %3)").arg(t).arg(fm.horizontalAdvance(t) + marges).arg(place);
        }
        QStringList types;
        const QFontMetrics fv(vue->font());
        for (int r = 0; r < m->rowCount(vue->rootIndex()); ++r) {
          const QString type = m->index(r, 2, vue->rootIndex()).data().toString();
          const QString n = m->index(r, 0, vue->rootIndex()).data().toString();
          types << n + QLatin1Char('=') + type;
          if (fv.horizontalAdvance(type) + marges > h->sectionSize(2)) *d << QStringLiteral("type « %1 » coupé").arg(type);
          if (n == QFileInfo(fichier).fileName()) {
            const QString taille = m->index(r, 1, vue->rootIndex()).data().toString();
            const QString date = m->index(r, 3, vue->rootIndex()).data().toString();
            if (taille != QStringLiteral("4 octets") ||
                date != QLocale().toString(QFileInfo(fichier).lastModified(), QLocale::ShortFormat))
              *d << QStringLiteral("taille « %1 », date « %2 »").arg(taille, date);
          }
        }
        if (!types.contains(QStringLiteral("Affiches=Dossier"))) *d << QStringLiteral("types : ") + types.join(QStringLiteral(", "));
        return m->rowCount(vue->rootIndex()) == 2;
      };
      // Read again until the folder is in and the columns are laid out (or the time is up).
      QStringList vus;
      const bool bien = QTest::qWaitFor([&] {
        vus.clear();
        return lire(&vus) && vus.isEmpty();
      });
      if (!bien) defauts << (vus.isEmpty() ? QStringList{QStringLiteral("dossier non lu")} : vus);
      if (enregistrer) {
        // The name proposed is the file's.
        if (nom->text() != QStringLiteral("jaquette.jpg")) defauts << QStringLiteral("nom proposé « %1 »").arg(nom->text());
      } else {
        QTest::mouseClick(nom, Qt::LeftButton);
        QTest::keyClicks(nom, QStringLiteral("jaquette.jpg"));
      }
      QTest::keyClick(nom, Qt::Key_Return);
      if (d->isVisible()) d->reject();
    });
    const QString choisi = enregistrer
                               ? Dialogues::courant().enregistrerFichier(QStringLiteral("Enregistrer la jaquette"),
                                                                         QStringLiteral("Images JPEG|*.jpg"), fichier)
                               : Dialogues::courant().ouvrirFichier(QStringLiteral("Ouvrir une jaquette"),
                                                                    QStringLiteral("Images JPEG|*.jpg"), dossier.path());
    Dialogues::installer(nullptr);
    QLocale::setDefault(avant);
    QCoreApplication::removeTranslator(&nous);
    QCoreApplication::removeTranslator(&qt);
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QStringLiteral("; "))));
    QCOMPARE(choisi, fichier);
  }

  // The frame takes the stored skin mode when the window is built, and again when it is shown.
  void habillage() {
    Reglages::ecrire(Reglage::SplashMode, 1);
    const PaletteHabillage& nuit = Habillage::palette(1);
    FenetreSecondaire f(0, FenetreSecondaire::Taille::Petite, 8805, 5820);
    f.definirSousTitre(QStringLiteral("Essai"), 4625, 80, 2355);
    QCOMPARE(f.modeHabillage(), 1);
    QCOMPARE(f.Titre[1]->palette().color(QPalette::WindowText), nuit.titre);
    QCOMPARE(f.Titre[2]->palette().color(QPalette::WindowText), nuit.sousTitre);
    // The title strip, clear of the titles and buttons, shades from bandeHaut to cadreMilieu.
    const QImage img = f.grab().toImage();
    const QColor bande = img.pixelColor(260, 13);
    auto entre = [](int v, int a, int b) { return v >= std::min(a, b) - 4 && v <= std::max(a, b) + 4; };
    QVERIFY2(entre(bande.red(), nuit.bandeHaut.red(), nuit.cadreMilieu.red()) &&
                 entre(bande.green(), nuit.bandeHaut.green(), nuit.cadreMilieu.green()) &&
                 entre(bande.blue(), nuit.bandeHaut.blue(), nuit.cadreMilieu.blue()),
             qPrintable(bande.name()));

    Reglages::ecrire(Reglage::SplashMode, QStringLiteral("9"));
    f.show();
    QCOMPARE(f.modeHabillage(), 0);
    QCOMPARE(f.Titre[2]->palette().color(QPalette::WindowText), QColor(0xffff80));
    f.hide();

    // Every colour of the frame pictures belongs to the skin: none of mode 0's is left elsewhere.
    for (const QString& chemin : {Pop::PetitEcran(), Pop::GrandEcran()}) {
      QFile fichier(chemin);
      QVERIFY(fichier.open(QIODevice::ReadOnly));
      const QByteArray nuitSvg = Habillage::recolorer(fichier.readAll(), nuit);
      for (const QColor& c :
           {Habillage::palette(0).cadreHaut, Habillage::palette(0).cadreMilieu, Habillage::palette(0).accent})
        QVERIFY2(!nuitSvg.contains(c.name().toUtf8()), qPrintable(chemin));
    }
  }

  // Pictures of the windows, for a look (KINORELL_CAPTURES names the folder).
  void captures() {
    Reglages::ecrire(Reglage::FirstTime, 1);
    Splash* s = lanceur();
    for (int i = 0; i < 6; ++i) {
      if (i == 2) continue;
      s->Menu[i]->click();
      const QImage img = s->grab().toImage();
      QCOMPARE(img.size(), QSize(588, 390));
      QVERIFY(capturer(img, QStringLiteral("lanceur_%1").arg(i)));
    }
    s->Menu[2]->click();
    QVERIFY(capturer(s, QStringLiteral("lanceur_2")));
    Textures* t = instanceDe<Textures>();
    t->ListeFond->setCurrentItem(t->ListeFond->topLevelItem(1));
    t->ListeFond_Click();
    QVERIFY(capturer(t, QStringLiteral("textures")));
    QVERIFY(capturer(instanceDe<Polices>(), QStringLiteral("polices")));
    // The windows in each skin mode, built anew.
    for (int mode = 0; mode < Habillage::kNombreModes; ++mode) {
      Reglages::ecrire(Reglage::SplashMode, mode);
      delete instanceExistante<Splash>();
      delete instanceExistante<Polices>();
      delete instanceExistante<Textures>();
      Splash* l = lanceur();
      l->Commentaire->setText(l->texteSurvol(l->Menu[0]));
      const QString nom = QStringLiteral("habillage-%2-%1").arg(mode);
      QVERIFY(capturer(l, nom.arg(QStringLiteral("lanceur"))));
      QVERIFY(capturer(instanceDe<Polices>(), nom.arg(QStringLiteral("polices"))));
      QVERIFY(capturer(instanceDe<Textures>(), nom.arg(QStringLiteral("textures"))));
    }
  }
};

QTEST_MAIN(TestFenetres)
#include "tst_fenetres.moc"
