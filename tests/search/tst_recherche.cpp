// The search window, its double click into the main window, and the record sheets paging through
// the main window's list. KINORELL_CAPTURES=<folder> saves pictures of the three windows there.
#include "Captures.h"
#include "shell/Bureau.h"
#include "Catalogue.h"
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "mainwindow/lists/ModeleListe.h"
#include "mainwindow/lists/ui/FenetresVoisines.h"
#include "mainwindow/lists/ui/Frmmain.h"
#include "detail/ui/PanneauDetail.h"
#include "mainwindow/lists/ui/VueListe.h"
#include "search/ModeleResultats.h"
#include "search/ui/FicheActReal.h"
#include "search/ui/FicheFilm.h"
#include "search/ui/FenetresRecherche.h"
#include "search/ui/Recherche.h"
#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/Unites.h"
#include "shell/ui/BoutonImage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;
using kinorell::consultation::FicheActReal;
using kinorell::consultation::FicheFilm;

// Records what the main window shows in its detail panel.
struct EspionDetail {
  QStringList appels;
  PanneauDetail* panneau = nullptr;
  void suivre(PanneauDetail* p) {
    panneau = p;
    QObject::connect(p, &PanneauDetail::ficheAffichee, p, [this](const QString& table, qint32 n) {
      appels << (table == QLatin1String("LFilms") || table == QLatin1String("Film") ? QStringLiteral("film %1").arg(n)
                                                                                     : QStringLiteral("%1 %2").arg(table).arg(n));
    });
  }
  int page() const { return panneau->pageCourante(); }
  QString face() const { return QStringLiteral("face ") + tag(panneau->Cadre); }
};

namespace {
// Shows `w` and saves a picture of it.
void capturerMontree(QWidget* w, const QString& nom) {
  w->show();
  QTest::qWait(100);
  QVERIFY(capturer(w, nom));
}

bool montre(QWidget* w) { return !w->isHidden(); }
}  // namespace

class TestRecherche : public QObject {
  Q_OBJECT

  std::unique_ptr<Environnement> env_;
  std::unique_ptr<DialoguesScriptes> dialogues_;
  std::unique_ptr<Frmmain> f_;
  std::unique_ptr<EspionDetail> detail_;
  CatalogueRecherche k_;

  void ouvrir(int tris) {
    env_ = std::make_unique<Environnement>();
    dialogues_ = std::make_unique<DialoguesScriptes>();
    k_ = construireCatalogueRecherche();
    Reglages::ecrire(Reglage::Tris, tris);
    Reglages::ecrireBooleen(Reglage::SplashAuto, false);
    f_ = std::make_unique<Frmmain>();
    detail_ = std::make_unique<EspionDetail>();
    detail_->suivre(f_->detail());
    f_->Form_Load();
  }

  int ligneSelectionnee() const { return f_->Liste->ligneSelectionnee(); }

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

  void enregistrement() {
    FenetresRecherche::enregistrerFenetresRecherche();
    for (int code : {CodeFenetre::Recherche, CodeFenetre::FicheFilm, CodeFenetre::FicheActReal})
      QVERIFY(RegistreFenetres::estEnregistre(code));
  }

  void chargementEtCriteres() {
    ouvrir(0);
    Recherche r;
    for (const QString* t : {&r.CritereDuree, &r.CritereSupport, &r.CritereSousTitre, &r.CritereFormatCinema,
                             &r.CritereAnnee, &r.CritereStandard})
      QVERIFY(t->isEmpty());
    QCOMPARE(r.ListeTri->currentText(), QStringLiteral("Films"));
    QCOMPARE(r.Standard->currentText(), QStringLiteral("NTSC "));
    QCOMPARE(r.Dur[0]->currentText(), QStringLiteral("0 min"));
    QCOMPARE(r.Dur[1]->currentText(), QStringLiteral("300 min"));
    QCOMPARE(r.Ann[0]->currentText(), QStringLiteral("1900"));
    QCOMPARE(r.Ann[1]->currentText(), QString::number(QDate::currentDate().year()));
    QVERIFY(r.Couleur[0]->isChecked() && r.Couleur[1]->isChecked());
    QVERIFY(r.FVideo[0]->isChecked() && r.OptRec[0]->isChecked());
    QVERIFY(r.Combox[0]->findText(QStringLiteral("COFFRET D'OR")) >= 0);
    QCOMPARE(r.Combox[3]->currentText(), QStringLiteral("D'ARTAGNAN"));

    r.Sell[1]->click();
    QCOMPARE(r.CritereDuree, QStringLiteral(" ([Duree] Between 0  and 300 )"));
    r.Dur[1]->setCurrentText(QStringLiteral("120 min"));
    QCOMPARE(r.CritereDuree, QStringLiteral(" ([Duree] Between 0  and 120 )"));
    r.Sell[1]->click();
    r.Dur[1]->setCurrentText(QStringLiteral("90 min"));
    QVERIFY(r.CritereDuree.isEmpty());
    r.Sell[4]->click();
    r.Standard->setCurrentText(QStringLiteral("SECAM"));
    QCOMPARE(r.CritereStandard, QStringLiteral("2"));

    // "Acteurs" disables the film criteria, and a borrower chosen with the loan box unticked
    // enables them again.
    r.ListeTri->setCurrentText(QStringLiteral("Acteurs"));
    QVERIFY(!r.Dur[0]->isEnabled() && !r.Sell[4]->isEnabled() && !r.Standard->isEnabled());
    QVERIFY(r.Sell[7]->isEnabled() && r.Combox[3]->isEnabled() && r.Saisie->isEnabled());
    r.Combox[3]->setCurrentText(QStringLiteral("PAUL"));
    QVERIFY(r.Dur[0]->isEnabled() && r.ListeTri->isEnabled());
    // The loan box leaves the standard list as the list kind left it: disabled.
    r.Sell[7]->click();
    QVERIFY(!r.Saisie->isEnabled() && !r.ListeTri->isEnabled() && !r.Combox[0]->isEnabled());
    QVERIFY(r.Combox[3]->isEnabled() && !r.Standard->isEnabled());
    // A disabled box keeps its criterion.
    QCOMPARE(r.CritereStandard, QStringLiteral("2"));
  }

  // Enter in the search text runs one search; other keys none.
  void entreeLanceUneRecherche() {
    ouvrir(0);
    Recherche r;
    QSignalSpy remplissages(r.modele, &QAbstractItemModel::modelReset);
    r.Saisie->setFocus();
    QTest::keyClicks(r.Saisie, QStringLiteral("be"));
    QCOMPARE(remplissages.count(), 0);
    QTest::keyClick(r.Saisie, Qt::Key_Return);
    QCOMPARE(remplissages.count(), 2);  // emptied, then filled
    QCOMPARE(r.modele->rowCount(r.modele->racine()), 1);
    QCOMPARE(r.modele->noeud(0).data().toString(), QStringLiteral("BETA"));
    QVERIFY(!r.Menu[2]->estEnfonce());
  }

  // The double click selects the record by its key (of two films of one title, the one clicked),
  // and saves the list kind.
  void doubleClicParCle() {
    ouvrir(0);
    auto* r = new Recherche;
    r->Saisie->setText(QStringLiteral("DOUBLE"));
    r->LancerRecherche();
    QCOMPARE(r->modele->rowCount(r->modele->racine()), 2);
    r->TreeView->setCurrentIndex(r->modele->noeud(1));
    capturerMontree(r, QStringLiteral("recherche"));
    r->TreeView_DblClick();
    QCOMPARE(f_->modeleHaut()->numero(ligneSelectionnee()), 10);
    QCOMPARE(General::NumSelection, 10);
    QCOMPARE(f_->modeleHaut()->surligne(), ligneSelectionnee());
    QCOMPARE(Reglages::entier(Reglage::Tris, -1), 0);
    QVERIFY(r->estFermee());
  }

  // From the keyboard alone: the results are a few Tabs from the text to search, the search puts
  // the keyboard on the first result, marked as selected, and Enter or Space on a result shows it
  // as a double click does.
  void resultatAuClavier_data() {
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");  // the keypad's Enter comes with its modifier
    QTest::addColumn<bool>("aussitot");      // pressed at once on the first result
    QTest::newRow("Entrée") << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
    QTest::newRow("Entrée pavé") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false;
    QTest::newRow("Espace") << int(Qt::Key_Space) << int(Qt::NoModifier) << false;
    QTest::newRow("Entrée aussitôt") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("Espace aussitôt") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
  }
  void resultatAuClavier() {
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QFETCH(bool, aussitot);
    const auto modifs = Qt::KeyboardModifiers(modificateurs);
    ouvrir(0);
    auto* r = new Recherche;
    r->show();
    QApplication::setActiveWindow(r);
    QCOMPARE(QApplication::focusWidget(), r->Saisie);
    QTest::keyClicks(r->Saisie, QStringLiteral("DOUBLE"));
    QList<QWidget*> atteints;
    while (QApplication::focusWidget() != r->TreeView && atteints.size() < 30) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      atteints << QApplication::focusWidget();
    }
    QVERIFY2(atteints.size() <= 4, qPrintable(QStringLiteral("%1 Tabs").arg(atteints.size())));
    QTest::keyClick(r->TreeView, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), r->Menu[2]);
    QTest::keyClick(r->Menu[2], Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), r->TreeView);
    QCOMPARE(r->modele->rowCount(r->modele->racine()), 2);
    // The keyboard is on the first result, which shows the selection's colour, the second not.
    const QModelIndex premier = r->modele->noeud(0);
    QCOMPARE(r->TreeView->currentIndex(), premier);
    const QImage vue = r->TreeView->viewport()->grab().toImage();
    auto fondLigne = [&](const QModelIndex& i) {
      const QRect l = r->TreeView->visualRect(i);
      return vue.pixelColor(l.right() - 2, l.center().y());
    };
    auto selection = [](const QColor& c) {
      return std::abs(c.red() - 0xe8) + std::abs(c.green() - 0xd5) + std::abs(c.blue() - 0x94) < 12;
    };
    QVERIFY2(selection(fondLigne(premier)), qPrintable(fondLigne(premier).name()));
    QVERIFY(!selection(fondLigne(r->modele->noeud(1))));
    if (aussitot) {
      QTest::keyClick(r->TreeView, Qt::Key(touche), modifs);
      QVERIFY(r->estFermee());
      QCOMPARE(f_->modeleHaut()->numero(ligneSelectionnee()), premier.data(ModeleResultats::NumeroRole).toInt());
      return;
    }
    // The root answers no key; the second film is shown.
    QTest::keyClick(r->TreeView, Qt::Key_Home);
    QTest::keyClick(r->TreeView, Qt::Key(touche), modifs);
    QVERIFY(!r->estFermee());
    for (int i = 0; i < 2; ++i) QTest::keyClick(r->TreeView, Qt::Key_Down);
    QCOMPARE(r->TreeView->currentIndex(), r->modele->noeud(1));
    QTest::keyClick(r->TreeView, Qt::Key(touche), modifs);
    QVERIFY(r->estFermee());
    QCOMPARE(f_->modeleHaut()->numero(ligneSelectionnee()), 10);
    QCOMPARE(f_->modeleHaut()->surligne(), ligneSelectionnee());
  }

  void doubleClicSurUnActeur() {
    ouvrir(0);
    auto* r = new Recherche;
    r->ListeTri->setCurrentText(QStringLiteral("Acteurs"));
    r->OptRec[1]->setChecked(true);
    r->Saisie->setText(QStringLiteral("ren"));
    r->LancerRecherche();
    // The first record's node is selected.
    QCOMPARE(r->TreeView->currentIndex(), r->modele->noeud(0));
    r->TreeView->expand(r->modele->noeud(0));
    capturerMontree(r, QStringLiteral("recherche_acteurs"));
    r->TreeView->setCurrentIndex(r->modele->noeud(1));
    r->TreeView_DblClick();
    QCOMPARE(f_->trisListe(), 1);
    QCOMPARE(f_->modeleHaut()->numero(ligneSelectionnee()), k_.renee);
    QVERIFY(detail_->appels.contains(QStringLiteral("Acteur %1").arg(k_.renee)));
    QCOMPARE(Reglages::entier(Reglage::Tris, -1), 1);

    // A film under an actor switches back to the films.
    r = new Recherche;
    r->ListeTri->setCurrentText(QStringLiteral("Acteurs"));
    r->Saisie->setText(QStringLiteral("Jean"));
    r->LancerRecherche();
    r->TreeView->setCurrentIndex(r->modele->film(0, 1));
    r->TreeView_DblClick();
    QCOMPARE(f_->trisListe(), 0);
    QCOMPARE(f_->modeleHaut()->texte(ligneSelectionnee()), QStringLiteral("BETA"));
    QCOMPARE(Reglages::entier(Reglage::Tris, -1), 0);
  }

  void doubleClicSurLaRacineOuVide() {
    ouvrir(0);
    Recherche r;
    r.TreeView_DblClick();
    r.LancerRecherche();
    r.TreeView->setCurrentIndex(r.modele->racine());
    const int avant = ligneSelectionnee();
    r.TreeView_DblClick();
    QVERIFY(!r.estFermee());
    QCOMPARE(ligneSelectionnee(), avant);
  }

  // "NN" from a middle film moves the main list's selection and highlight, NumSelection and the
  // panel, and hides the forward buttons.
  void ficheFilmPageDernier() {
    ouvrir(0);
    f_->montrerLigne(true, 3);
    FicheFilm fiche;
    QCOMPARE(fiche.TitreFilm[0]->text(), f_->modeleHaut()->texte(3));
    for (QWidget* b : {fiche.PPrevious, fiche.Previous, fiche.Nextt, fiche.NNextt}) QVERIFY(montre(b));
    fiche.SelPhoto_Click();
    QCOMPARE(fiche.SelPhoto->text(), QStringLiteral("Photo N° 02"));
    fiche.Naviguer(QStringLiteral("NN"));
    const int dernier = f_->modeleHaut()->rowCount() - 1;
    QCOMPARE(ligneSelectionnee(), dernier);
    QCOMPARE(f_->modeleHaut()->surligne(), dernier);
    QCOMPARE(General::NumSelection, 6);  // ZETA
    QCOMPARE(General::TypePopup, QStringLiteral("Film"));
    QVERIFY(detail_->appels.contains(QStringLiteral("film 6")));
    QCOMPARE(detail_->page(), 0);
    QCOMPARE(fiche.TitreFilm[0]->text(), QStringLiteral("ZETA"));
    QCOMPARE(fiche.SelPhoto->text(), QStringLiteral("Photo N° 01"));
    QVERIFY(!montre(fiche.Nextt) && !montre(fiche.NNextt));
    QVERIFY(montre(fiche.PPrevious) && montre(fiche.Previous));
  }

  // A film with three audio tracks: lines at 11010, 11425, 11840, " Sous-titres" at 12555.
  void ficheFilmDisposition() {
    ouvrir(0);
    Constructeur c;
    const qint32 n = c.ajouter(DescFilm(QStringLiteral("AAA TROIS PISTES"))
                                   .piste(QStringLiteral("Français"), QStringLiteral("Stéréo"))
                                   .piste(QStringLiteral("Anglais"), QStringLiteral("Mono"))
                                   .piste(QStringLiteral("Allemand"), QStringLiteral("Mono"))
                                   .sousTitre(QStringLiteral("Anglais"))
                                   .avec(QStringLiteral("Realis"), {QStringLiteral("Un"), QStringLiteral("Deux")}));
    f_->ChargerTypeListe(0);
    f_->montrerLigne(true, f_->modeleHaut()->ligneDe(n));
    FicheFilm fiche;
    QCOMPARE(fiche.Audio.size(), size_t(3));
    QCOMPARE(fiche.disposition().Audio, (std::vector<int>{11010, 11425, 11840}));
    QCOMPARE(fiche.disposition().Libelle13, 12555);
    QCOMPARE(fiche.disposition().STitre, std::vector<int>{12985});
    QCOMPARE(fiche.Libelle[13]->y(), twips(12555));
    QCOMPARE(fiche.Real->text(), QStringLiteral("Deux, Un"));  // the panel's order: newest key first
    QVERIFY(!montre(fiche.PPrevious));  // the first film
    capturerMontree(&fiche, QStringLiteral("fiche_film"));
    // Paging to a film without tracks leaves one empty line and moves the sections up.
    fiche.Naviguer(QStringLiteral("N"));
    QCOMPARE(fiche.Audio.size(), size_t(1));
    QCOMPARE(fiche.Audio[0]->text(), QString());
    QCOMPARE(fiche.disposition().Libelle13, 11010 + 315 + 400);
  }

  // Catalogue text with markup and ampersands: the film sheet and the main window show it as it
  // stands, on every label that carries it.
  void texteTelQuel() {
    ouvrir(0);
    Constructeur c;
    const qint32 n = c.ajouter(DescFilm(QStringLiteral("AAA <b>Gras</b> & Cie"))
                                   .avec(QStringLiteral("Realis"), {QStringLiteral("Tati & <u>Fils</u>")})
                                   .avec(QStringLiteral("Acteur"), {QStringLiteral("Jean <i>Penché</i>")})
                                   .avec(QStringLiteral("Pays"), {QStringLiteral("<b>France</b>")}));
    f_->ChargerTypeListe(0);
    f_->montrerLigne(true, f_->modeleHaut()->ligneDe(n));
    FicheFilm fiche;
    QCOMPARE(fiche.TitreFilm[0]->text(), QStringLiteral("AAA <b>Gras</b> & Cie"));
    QCOMPARE(fiche.Real->text(), QStringLiteral("Tati & <u>Fils</u>"));
    int vus = 0;
    for (const QWidget* w : {static_cast<QWidget*>(&fiche), static_cast<QWidget*>(f_.get())})
      for (const QLabel* l : w->findChildren<QLabel*>()) {
        static const QRegularExpression valeurs(QStringLiteral("Gras|Fils|Penché|France"));
        if (!l->text().contains(valeurs)) continue;
        ++vus;
        QVERIFY2(l->textFormat() == Qt::PlainText, qPrintable(l->objectName() + QLatin1Char(' ') + l->text()));
      }
    QVERIFY(vus >= 5);  // the sheet's titles, director, cast, country; the panel's title
  }

  void ficheActeurParCopie() {
    ouvrir(1);
    FicheActReal fiche(QStringLiteral("La fiche de l'acteur"), QStringLiteral("Acteur"));
    QCOMPARE(fiche.TitreFilm[0]->text(), QStringLiteral("Jean Reno"));
    QCOMPARE(fiche.Naiss->text(), General::MarqueurVide());
    QCOMPARE(fiche.Liens[0]->text(), QLatin1Char(' ') + General::MarqueurVide());
    QVERIFY(!montre(fiche.PPrevious) && montre(fiche.NNextt));
    capturerMontree(&fiche, QStringLiteral("fiche_personne"));
    fiche.Naviguer(QStringLiteral("NN"));
    QCOMPARE(fiche.TitreFilm[0]->text(), QStringLiteral("Renée Zellweger"));
    QCOMPARE(General::NumSelection, k_.renee);
    QCOMPARE(detail_->face(), QStringLiteral("face 0"));
    QVERIFY(detail_->appels.contains(QStringLiteral("Acteur %1").arg(k_.renee)));
    QVERIFY(!montre(fiche.NNextt) && montre(fiche.Previous));
  }

  // A director's button whose row is missing: the name, nothing else, no paging.
  void ficheRealisateurParLecture() {
    ouvrir(0);
    Constructeur c;
    const qint32 r = c.personne(QStringLiteral("Realis"), QStringLiteral("Luc Besson"),
                                {{QStringLiteral("Lien1"), QStringLiteral("  www.besson.fr  ")},
                                 {QStringLiteral("Lien2"), QStringLiteral("javascript:alert(1)")},
                                 {QStringLiteral("Bio1"), QStringLiteral("Né à ")},
                                 {QStringLiteral("Bio"), QStringLiteral("Paris.")}});
    FicheActReal lue(QStringLiteral("La fiche du réalisateur"), QStringLiteral("Realis"), r, QStringLiteral("Luc Besson"));
    QCOMPARE(lue.Liens[0]->text(), QStringLiteral("www.besson.fr"));
    QCOMPARE(lue.Bio->toPlainText(), QStringLiteral("Né à Paris."));
    QUrl ouverte;
    Bureau::ouvrirPage = [&](const QUrl& u) { ouverte = u; };
    lue.Liens[0]->setChecked(true);
    lue.ouvrirLien(lue.Liens[0]);
    QCOMPARE(ouverte, QUrl(QStringLiteral("http://www.besson.fr")));
    ouverte.clear();
    // Only what the detail panel would open: a web address or a file that exists.
    lue.Liens[1]->setChecked(true);
    lue.ouvrirLien(lue.Liens[1]);
    QVERIFY(ouverte.isEmpty());
    QCOMPARE(dialogues_->messages.size(), 1);
    QVERIFY(dialogues_->messages.constFirst().texte.contains(QStringLiteral("rien n'a été ouvert")));

    FicheActReal absente(QStringLiteral("La fiche du réalisateur"), QStringLiteral("Realis"), 999, QStringLiteral("Inconnu"));
    QCOMPARE(absente.TitreFilm[0]->text(), QStringLiteral("Inconnu"));
    QCOMPARE(absente.Naiss->text(), QString());
    QCOMPARE(absente.Bio->toPlainText(), QString());
    for (QWidget* b : {absente.PPrevious, absente.Previous, absente.Nextt, absente.NNextt}) QVERIFY(!montre(b));
  }
};

QTEST_MAIN(TestRecherche)
#include "tst_recherche.moc"
