#include "Constructeur.h"
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "catalogue/Catalogue.h"
#include "detail/ui/PanneauDetail.h"
#include "entry/ModesChoix.h"
#include "entry/ui/FrmModif.h"
#include "entry/ui/Manuelle.h"
#include "mainwindow/lists/ModeleListe.h"
#include "mainwindow/lists/ui/FenetresVoisines.h"
#include "mainwindow/lists/ui/Frmmain.h"
#include "mainwindow/lists/ui/VueListe.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/Restauration.h"
#include "shell/ui/BoutonImage.h"
#include "tools/ui/Pret.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

namespace {
// The task-bar window as the protocol drives it, acting on the main window.
struct BarreFactice : BarreDesTaches {
  QWidget* principale = nullptr;
  void reduireBarre() override {}
  void afficherBarre() override {}
  void cacherPrincipale() override { principale->hide(); }
  void montrerPrincipale() override { principale->show(); }
};

void cliquer(VueListe* v, int ligne) {
  const QPoint p = v->rectLigne(ligne).center();
  QTest::mousePress(v->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, p);
}
}  // namespace

// The main window with its real detail panel, from a list kind to the record on view.
class TestIntegration : public QObject {
  Q_OBJECT

 private slots:
  void route() {
    Environnement env;
    DialoguesScriptes dialogues;
    Constructeur c;
    const qint32 bleu = c.ajouter(DescFilm(QStringLiteral("Le Grand Bleu"))
                                      .avec(QStringLiteral("Acteur"), {QStringLiteral("Jean Reno")})
                                      .avec(QStringLiteral("Genre"), {QStringLiteral("Drame")})
                                      .champ(QStringLiteral("TOriginal"), QStringLiteral("The Big Blue"))
                                      .champ(QStringLiteral("DSalle"), 1988));
    const qint32 reno = c.valeur(QStringLiteral("Acteur"), QStringLiteral("Jean Reno"));
    Reglages::ecrire(Reglage::Tris, 1);
    Reglages::ecrireBooleen(Reglage::SplashAuto, false);

    Frmmain f;
    f.Form_Load();
    PanneauDetail* p = f.detail();
    QCOMPARE(f.LTDroit, p->LTDroit);  // one header, the panel's

    // Actors: the first one is on view as a person, without the film tabs.
    QCOMPARE(f.LBGauche->text(), QStringLiteral("1 Acteur(s) ..."));
    QCOMPARE(f.LTDroit->text(), QStringLiteral("Jean Reno"));
    QCOMPARE(General::NumSelection, reno);
    QVERIFY(p->personneAffichee());
    QVERIFY(p->BarreVert->isVisible() && p->Btn_Detail_Film[6]->isVisible() && !p->Btn_Detail_Film[1]->isVisible());

    // A film of the lower list fills the panel.
    QCOMPARE(f.modeleBas()->rowCount(), 1);
    cliquer(f.LFilms, 0);
    QCOMPARE(f.LTDroit->text(), QStringLiteral("Le Grand Bleu"));
    QCOMPARE(General::NumSelection, bleu);
    QVERIFY(!p->personneAffichee());
    QCOMPARE(p->TOriginal->text(), QStringLiteral("The Big Blue"));
    QCOMPARE(p->Annee->text(), QStringLiteral("1988"));
    QCOMPARE(p->Acteur[0]->text(), QStringLiteral("Jean Reno"));
    QVERIFY(p->Btn_Detail_Film[1]->isVisible());

    // Back to the actor.
    cliquer(f.Liste, 0);
    QVERIFY(p->personneAffichee());
    QCOMPARE(f.LTDroit->text(), QStringLiteral("Jean Reno"));

    // A lookup kind shows no record: pages and tabs hidden, the header names the item.
    f.ChargerTypeListe(5);
    QVERIFY(!p->BarreVert->isVisible());
    QCOMPARE(f.LTDroit->text(), f.modeleHaut()->texte(0));

    // Minimised through its own button, back through the task-bar window.
    BarreFactice barre;
    barre.principale = &f;
    Restauration::installer(&barre);
    FenetresVoisines::reduire = [] { Restauration::reduirePrincipale(); };
    General::FenetreReduite = 0;
    f.Btn_Min->click();
    QCOMPARE(General::FenetreReduite, 99);
    QVERIFY(!f.isVisible());
    Restauration::etatBarreChange(true);
    QVERIFY(f.isVisible());
    Restauration::installer(nullptr);
    FenetresVoisines::oublier();
  }

  // A film created by hand reloads the list, which shows its first film; a value chooser used
  // later on the film shown, closed after adding a value, comes back on that film, not on the
  // one clicked before the creation.
  void choixApresCreationManuelle() {
    Environnement env;
    DialoguesScriptes dialogues;
    Constructeur c;
    const qint32 amelie = c.ajouter(DescFilm(QStringLiteral("Amélie")).avec(QStringLiteral("Genre"), {QStringLiteral("Comédie")}));
    c.ajouter(DescFilm(QStringLiteral("Brazil")));
    const qint32 casino = c.ajouter(DescFilm(QStringLiteral("Casino")));
    Reglages::ecrire(Reglage::Tris, 0);
    Reglages::ecrireBooleen(Reglage::SplashAuto, false);
    Frmmain f;
    f.Form_Load();
    cliquer(f.Liste, f.modeleHaut()->ligneDe(casino));
    QCOMPARE(General::NumSelection, casino);

    auto* m = new Manuelle;
    m->show();
    QTest::keyClicks(m->Saisie[0], QStringLiteral("Dune"));
    m->Liste[9]->setCurrentIndex(m->Liste[9]->findText(QStringLiteral("VHS")));
    m->Liste_Click(9);
    QTest::keyClicks(m->Liste[0]->lineEdit(), QStringLiteral("K7 1"));
    QTest::mouseClick(m->Valider, Qt::LeftButton);
    QVERIFY(m->estFermee());
    QCOMPARE(f.LTDroit->text(), QStringLiteral("Amélie"));
    QCOMPARE(General::NumSelection, amelie);

    // The genre of the film shown: a new genre added, the chooser closed.
    BoutonImage* genre = f.detail()->Genre[0];
    QCOMPARE(genre->text(), QStringLiteral("Comédie"));
    auto* choix = new FrmModif;
    choix->preparer(General::Libelle[size_t(ModesChoix::modePourElement(genre->objectName()))], genre->text(),
                    QStringLiteral("0"), genre, false);
    choix->show();
    QTest::keyClicks(choix->Saisie, QStringLiteral("Western"));
    QTest::mouseClick(choix->Menu[0], Qt::LeftButton);
    QVERIFY(choix->ListeModifiee);
    QTest::mouseClick(choix->Quit, Qt::LeftButton);
    QCOMPARE(f.LTDroit->text(), QStringLiteral("Amélie"));
    QCOMPARE(General::NumSelection, amelie);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // A loan ended in the loans window while its film is on view: the panel shows the film as
  // stored, without the loan.
  void pretTermineDansLaFenetreDesPrets() {
    Environnement env;
    DialoguesScriptes dialogues;
    Constructeur c;
    const qint32 bleu = c.ajouter(DescFilm(QStringLiteral("Le Grand Bleu")).surSupport(QStringLiteral("K7 1"), QStringLiteral("VHS")));
    Catalogue::instance().executer(QStringLiteral("INSERT INTO Pret VALUES (1, 'Paul')"));
    Catalogue::instance().executer(QStringLiteral("UPDATE Film SET PPret = 1, DPret = '01/02/2024'"));
    Reglages::ecrire(Reglage::Tris, 0);
    Reglages::ecrireBooleen(Reglage::SplashAuto, false);
    Frmmain f;
    f.Form_Load();
    PanneauDetail* p = f.detail();
    QCOMPARE(General::NumSelection, bleu);
    QCOMPARE(p->NPret->text(), QStringLiteral("Paul"));
    QCOMPARE(p->DPret->text(), QStringLiteral("01/02/2024"));

    auto* prets = new Pret;
    prets->LPers->setCurrentItem(prets->LPers->topLevelItem(0));
    prets->LPers_Click();
    prets->LPret->setCurrentItem(prets->LPret->topLevelItem(0));
    prets->LPret_Click();
    dialogues.reponses << Dialogues::Reponse::Oui;
    QTest::mouseClick(prets->Del, Qt::LeftButton);
    QCOMPARE(p->NPret->text(), General::MarqueurVide());
    QCOMPARE(p->DPret->text(), General::MarqueurVide());
    delete prets;
  }
};

QTEST_MAIN(TestIntegration)
#include "tst_integration.moc"
