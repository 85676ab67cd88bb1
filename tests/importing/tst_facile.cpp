// The pre-entered films window: load, sheet, find, letter ranges, export and its messages.
#include "Captures.h"
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "Fixtures.h"
#include "PrincipaleFactice.h"
#include "catalogue/Catalogue.h"
#include "importing/BasePresaisie.h"
#include "importing/ModeleTitres.h"
#include "importing/ui/Facile.h"
#include "shell/Dossiers.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/Principale.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

namespace {

qint64 nombre(const QString& sql) {
  Requete r(sql);
  return r.suivante() ? r.entier(0) : -1;
}

QStringList titres(Facile& f) {
  QStringList t;
  for (int i = 0; i < f.modele()->rowCount(); ++i) t << f.modele()->titre(i).titre;
  return t;
}

// The task-bar window and the main window, left as they are.
struct BarreMuette : BarreDesTaches {
  void reduireBarre() override {}
  void afficherBarre() override {}
  void cacherPrincipale() override {}
  void montrerPrincipale() override {}
};

void cliquer(Facile& f, int ligne) {
  f.Liste->setCurrentIndex(f.modele()->index(ligne));
  f.Liste_Click();
}

}  // namespace

class TestFacile : public QObject {
  Q_OBJECT

 private slots:
  void chargementEtFiche() {
    Environnement env;
    ecrireFixtures();
    Facile f;
    f.Form_Load(2);
    QCOMPARE(titres(f), (QStringList{"Zorro", "Paris: La Nuit", "Le (petit) Chat", "L'homme-araignée 2"}));
    QCOMPARE(f.NbFilm->text(), QStringLiteral(" 4 Film(s) ..."));
    QCOMPARE(f.Creat[0]->text(), QStringLiteral("( DVD Zone 2 Cinoval )"));
    QCOMPARE(f.code(), 2);
    QCOMPARE(f.modele()->surligne(), 0);
    QCOMPARE(f.fiche().saisie[0], QStringLiteral("Zorro"));
    cliquer(f, 3);
    QCOMPARE(f.modele()->surligne(), 3);
    QCOMPARE(f.Saisie[5]->text(), QStringLiteral("GRÈCE,corée du sud"));
    QCOMPARE(f.ListeFiche[1]->count(), 2);
    QVERIFY(!f.Jaquette->pixmap().isNull());
    QVERIFY(f.fiche().jaquette.endsWith(QLatin1String("jaquettes/DvdZone2-7.bmp")));
    cliquer(f, 0);
    QVERIFY(f.Jaquette->pixmap().isNull());
    QVERIFY(f.fiche().jaquette.isEmpty());

    f.changerBase(1);
    QCOMPARE(f.code(), 1);
    QCOMPARE(f.modele()->rowCount(), 3);
  }

  // Every key that moves the selection in the title list shows that title's sheet, as a click
  // does: the first and last titles included.
  void clavierDansLaListe() {
    Environnement env;
    ecrireFixtures();
    Facile f;
    f.Form_Load(2);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QStringList t = titres(f);
    f.Liste->setFocus();
    const std::pair<Qt::Key, int> touches[] = {{Qt::Key_End, 3}, {Qt::Key_Home, 0}, {Qt::Key_Down, 1}, {Qt::Key_PageDown, 3}, {Qt::Key_Up, 2}};
    for (const auto& [touche, ligne] : touches) {
      QTest::keyClick(f.Liste, touche);
      QCOMPARE(f.Liste->currentIndex().row(), ligne);
      QCOMPARE(f.modele()->surligne(), ligne);
      QCOMPARE(f.fiche().saisie[0], t[ligne]);
    }
  }

  void rechercheEtLettres() {
    Environnement env;
    ecrireFixtures();
    DialoguesScriptes d;
    Facile f;
    f.Form_Load(2);
    f.TRecherche->setText(QStringLiteral("pAR"));
    f.Recherche_Click();
    QCOMPARE(f.modele()->surligne(), 1);
    f.TRecherche->setText(QStringLiteral("xyz"));
    f.Recherche_Click();
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(d.messages[0].texte, QStringLiteral("Aucun film trouvé !"));
    QCOMPARE(f.modele()->surligne(), 1);

    f.Sel[6]->setChecked(true);  // K-L
    f.Sel_Click(6);
    QCOMPARE(f.modele()->cochees(), (QVector<int>{2, 3}));
    f.Sel[13]->setChecked(true);  // Y-Z
    f.Sel_Click(13);
    f.Sel[6]->setChecked(false);
    f.Sel_Click(6);
    QCOMPARE(f.modele()->cochees(), (QVector<int>{0}));
  }

  void lettres_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<bool>("dedans");
    QTest::newRow("A") << 1 << "Alien" << true;
    QTest::newRow("À") << 1 << "À bout de souffle" << true;
    QTest::newRow("Ç") << 2 << "Ça" << true;
    QTest::newRow("É nulle part") << 3 << "Été" << false;
    QTest::newRow("minuscule") << 1 << "alien" << false;
    QTest::newRow("crochet") << 13 << "[Rec]" << false;
    QTest::newRow("chiffre") << 0 << "2001" << true;
    QTest::newRow("apostrophe") << 0 << "'Allo" << true;
    QTest::newRow("vide") << 0 << "" << true;
    QTest::newRow("blancs devant") << 13 << "  Zorro" << true;
  }
  void lettres() {
    QFETCH(int, index);
    QFETCH(QString, titre);
    QFETCH(bool, dedans);
    QCOMPARE(ModeleTitres::dansLettres(index, titre), dedans);
  }

  void exportDesFilmsCoches() {
    Environnement env;
    ecrireFixtures();
    DialoguesScriptes d;
    PrincipaleTemoin p;
    Principale::installer(&p);
    Facile f;
    f.Form_Load(2);
    for (int l : {1, 2, 3}) f.modele()->cocher(l, true);
    f.Sel[6]->setChecked(true);
    f.Export_Click();
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(d.messages[0].texte, QStringLiteral("Extraction de  3 film(s) terminée !"));
    QCOMPARE(d.messages[0].icone, Dialogues::Icone::Aucune);
    QVERIFY(f.modele()->cochees().isEmpty());
    QCOMPARE(f.modele()->surligne(), 3);
    QVERIFY(!f.Sel[6]->isChecked());
    QVERIFY(!f.A->isVisible() && f.A->text().isEmpty());
    QCOMPARE(p.listes, QList<int>{0});
    QCOMPARE(nombre("SELECT count(*) FROM Film"), 3);

    // Nothing ticked: no message, the main list still reloaded.
    f.Export_Click();
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(p.listes.size(), 2);
    Principale::installer(nullptr);
  }

  // A film the catalogue refuses, or whose jacket cannot be written: named in a message, the loop
  // stops, the rest stays ticked; the film named is the one highlighted and its sheet the one
  // shown.
  void exportArreteSurEchec_data() {
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("nomme");
    QTest::addColumn<QVector<int>>("restent");
    QTest::addColumn<int>("ajoutes");
    QTest::newRow("refusé par le catalogue") << "refus" << "LE (PETIT) CHAT" << QVector<int>{2, 3} << 1;
    QTest::newRow("jaquette impossible") << "jaquette" << "L'homme-araignée 2" << QVector<int>{3} << 2;
    // Its sheet shows its jacket, and no file of it stays in jaquettes/.
    QTest::newRow("film à jaquette refusé") << "refusJaquette" << "L'HOMME-ARAIGNÉE 2" << QVector<int>{3} << 2;
  }
  void exportArreteSurEchec() {
    QFETCH(QString, cas);
    QFETCH(QString, nomme);
    QFETCH(QVector<int>, restent);
    QFETCH(int, ajoutes);
    Environnement env;
    ecrireFixtures();
    DialoguesScriptes d;
    if (cas.startsWith(QLatin1String("refus")))
      Requete(QStringLiteral("CREATE TRIGGER refus BEFORE INSERT ON Film WHEN NEW.DSalle = %1 BEGIN SELECT RAISE(ABORT, 'refus'); END")
                  .arg(cas == QLatin1String("refus") ? 1999 : 2004))
          .executer();
    Facile f;
    f.definirRetourLanceur(false);
    f.demanderZone(2);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    if (cas == QLatin1String("jaquette")) {
      // The jackets' folder is a file.
      const QString jaquettes = Dossiers::fichier(QStringLiteral("jaquettes"));
      QVERIFY(QDir(jaquettes).removeRecursively());
      QFile fichier(jaquettes);
      QVERIFY(fichier.open(QIODevice::WriteOnly));
    }
    for (int lettres : {6, 8}) QTest::mouseClick(f.Sel[lettres], Qt::LeftButton);  // K-L, O-P
    QCOMPARE(f.modele()->cochees(), (QVector<int>{1, 2, 3}));
    QTest::mouseClick(f.Export, Qt::LeftButton);
    QCOMPARE(d.messages.size(), 1);
    QVERIFY2(d.messages[0].texte.contains(QStringLiteral("« %1 »").arg(nomme)), qPrintable(d.messages[0].texte));
    QCOMPARE(f.modele()->cochees(), restent);
    QCOMPARE(nombre("SELECT count(*) FROM Film"), ajoutes);
    QCOMPARE(nombre("SELECT count(*) FROM LFilms"), ajoutes);
    QCOMPARE(f.modele()->surligne(), restent[0]);
    QCOMPARE(f.Liste->currentIndex().row(), restent[0]);
    QCOMPARE(f.Saisie[0]->text(), titres(f)[restent[0]]);
    if (cas == QLatin1String("refusJaquette")) {
      QVERIFY(!f.fiche().image.isNull());
      QCOMPARE(QDir(Dossiers::fichier(QStringLiteral("jaquettes"))).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
  }

  // Closed, the window only hides: shown again, it keeps its titles and ticks, its letter boxes
  // are released and it shows its first title; a restore no longer brings it back.
  void fermerPuisRouvrir() {
    Environnement env;
    ecrireFixtures();
    QPointer<Facile> f = new Facile;
    f->definirRetourLanceur(false);  // no launcher left to show in a later test's event loop
    f->demanderZone(2);
    f->show();
    QCOMPARE(f->modele()->rowCount(), 4);
    f->Sel[6]->setChecked(true);  // K-L
    f->Sel_Click(6);
    cliquer(*f, 2);
    f->Mini_Click();
    QVERIFY(Restauration::estReduite(f->code()));
    f->show();
    QCOMPARE(f->modele()->surligne(), 2);  // a restore shows the film chosen
    QCOMPARE(f->fiche().saisie[0], titres(*f)[2]);
    cliquer(*f, 3);
    f->TRecherche->setText(QStringLiteral("zor"));
    f->Quit_Click();
    QVERIFY(f && !f->isVisible() && !f->estFermee());
    QVERIFY(!Restauration::estReduite(2));
    QVERIFY(!f->Sel[6]->isChecked());
    QCOMPARE(f->modele()->cochees(), (QVector<int>{2, 3}));
    // Shown again with no other zone asked for: nothing read again.
    f->show();
    QCOMPARE(f->modele()->cochees(), (QVector<int>{2, 3}));
    QCOMPARE(f->modele()->surligne(), 0);
    QCOMPARE(f->fiche().saisie[0], QStringLiteral("Zorro"));
    QVERIFY(f->TRecherche->text().isEmpty());
    // Asked for the other database: that one is loaded.
    f->hide();
    f->demanderZone(1);
    f->show();
    QCOMPARE(f->code(), 1);
    QCOMPARE(f->modele()->rowCount(), 3);
    delete f;
  }

  // Minimised by its own button and restored from the task bar, the window comes back on the film
  // the user chose, its ticks kept.
  void reduirePuisRestaurer() {
    Environnement env;
    QVERIFY(GenerateurPresaisis::fournirExemples());
    DialoguesScriptes d;
    BarreMuette barre;
    enregistrerFenetresImportation();
    Restauration::installer(&barre);
    const auto fin = qScopeGuard([] {
      delete instanceExistante<Facile>();
      RegistreFenetres::oublier();
      Restauration::installer(nullptr);
    });
    Facile* f = instanceDe<Facile>();
    f->definirRetourLanceur(false);
    const QString choisi = QStringLiteral("Terminator 2 : Le Jugement Dernier");
    QStringList vus;
    QTimer::singleShot(0, [&] {
      QTest::keyClicks(f->TRecherche, QStringLiteral("Termin"));
      QTest::keyClick(f->TRecherche, Qt::Key_Return);
      QTest::mouseClick(f->Sel[10], Qt::LeftButton);  // S-T
      vus << f->Saisie[0]->text();
      QTest::mouseClick(f->Mini, Qt::LeftButton);
    });
    QVERIFY(RegistreFenetres::ouvrir(CodeFenetre::FacileZone2));
    QVERIFY(!f->isVisible());
    const QVector<int> coches = f->modele()->cochees();
    QVERIFY(!coches.isEmpty());
    QTimer::singleShot(0, [&] {
      vus << f->Saisie[0]->text() << f->modele()->titre(f->modele()->surligne()).titre
          << f->modele()->titre(f->Liste->currentIndex().row()).titre;
      QTest::mouseClick(f->Mini, Qt::LeftButton);
    });
    Restauration::etatBarreChange(true);
    QCOMPARE(vus, QStringList(4, choisi));
    QCOMPARE(f->modele()->cochees(), coches);
  }

  // A title, an original title or a name holding a line break is shown as it will be stored, the
  // break one blank: in the title list, in the sheet, and in the catalogue once exported.
  void titresSurUneLigne_data() {
    QTest::addColumn<QString>("stocke");
    QTest::newRow("CR LF") << "ligne\r\ndeux";
    QTest::newRow("sauts et blancs") << "ligne \n\n deux";
    QTest::newRow("séparateur de lignes") << QStringLiteral("ligne\u2028deux");
  }
  void titresSurUneLigne() {
    QFETCH(QString, stocke);
    Environnement env;
    DialoguesScriptes d;
    FilmGenere g;
    g.numero = 1;
    g.titre = stocke;
    g.original = stocke;
    g.crypt = QVariant();
    g.valeurs[QStringLiteral("acteur")] = {stocke};
    GenerateurPresaisis::ecrire(Presaisis::chemin(BaseFichier::Zone2), BaseFichier::Zone2, {g},
                                Presaisis::motDePasse(BaseFichier::Zone2));
    Facile f;
    f.definirRetourLanceur(false);
    f.demanderZone(2);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.Liste->model()->index(0, 0).data().toString(), QStringLiteral("Ligne Deux"));
    QCOMPARE(f.Saisie[0]->text(), QStringLiteral("Ligne Deux"));
    QCOMPARE(f.Saisie[8]->text(), QStringLiteral("ligne deux"));
    QCOMPARE(f.ListeFiche[3]->item(0)->text(), QStringLiteral("ligne deux"));
    QTest::mouseClick(f.Sel[6], Qt::LeftButton);  // K-L
    QTest::mouseClick(f.Export, Qt::LeftButton);
    QCOMPARE(d.messages.size(), 1);
    Requete r("SELECT l.TFilm, f.TOriginal, a.Nom FROM LFilms l JOIN Film f ON f.NFilm = l.NFilm "
              "JOIN ActeurFilms af ON af.NFilm = l.NFilm JOIN Acteur a ON a.NActeur = af.NActeur");
    QVERIFY(r.suivante());
    QCOMPARE(r.texte(0), f.Saisie[0]->text().toUpper());
    QCOMPARE(r.texte(1), f.Saisie[8]->text());
    QCOMPARE(r.texte(2), f.ListeFiche[3]->item(0)->text());
  }

  // The registry opens the window on the zone of the code it is given: the launcher's zone 1, or
  // the zone a minimised window had when the task-bar window restores it.
  void ouvertureParCode() {
    Environnement env;
    ecrireFixtures();
    DialoguesScriptes d;
    enregistrerFenetresImportation();
    instanceDe<Facile>()->definirRetourLanceur(false);
    QList<int> vus;
    for (const int code : {CodeFenetre::FacileZone2, CodeFenetre::FacileZone1, CodeFenetre::FacileZone2}) {
      QTimer::singleShot(0, [&vus] {
        Facile* f = instanceExistante<Facile>();
        vus << f->code() << f->modele()->rowCount();
        f->Mini_Click();  // ends the modal showing
      });
      QVERIFY(RegistreFenetres::ouvrir(code));
    }
    QCOMPARE(vus, (QList<int>{2, 4, 1, 3, 2, 4}));
    delete instanceExistante<Facile>();
    RegistreFenetres::oublier();
  }

  void baseManquante() {
    Environnement env;
    DialoguesScriptes d;
    Facile f;
    f.Form_Load(1);
    QCOMPARE(d.messages.size(), 1);
    QVERIFY(d.messages[0].texte.contains(QStringLiteral("introuvable")));
    QCOMPARE(f.modele()->rowCount(), 0);
    QVERIFY(!f.Export->isEnabled());
    f.Recherche_Click();  // usable: a find on an empty list
    QCOMPARE(d.messages.size(), 2);
  }

  // A database that could not be read is read again on the next try, once the file is back:
  // by its zone button or by opening the window again.
  void baseRelueApresEchec_data() {
    QTest::addColumn<bool>("parLeBouton");
    QTest::newRow("bouton de la zone") << true;
    QTest::newRow("fenêtre rouverte") << false;
  }
  void baseRelueApresEchec() {
    QFETCH(bool, parLeBouton);
    Environnement env;
    DialoguesScriptes d;
    Facile f;
    f.demanderZone(1);
    f.show();
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(f.modele()->rowCount(), 0);
    ecrireFixtures();
    if (parLeBouton) {
      QAbstractButton* zone1 = nullptr;
      for (auto* b : f.findChildren<QAbstractButton*>())
        if (b->text() == QLatin1String("DVD Zone 1")) zone1 = b;
      QVERIFY(zone1);
      QTest::mouseClick(zone1, Qt::LeftButton);
    } else {
      f.definirRetourLanceur(false);  // no launcher left to show in a later test's event loop
      f.Quit_Click();
      f.show();
    }
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(f.modele()->rowCount(), 3);
    QCOMPARE(f.NbFilm->text(), QStringLiteral(" 3 Film(s) ..."));
    QVERIFY(f.Export->isEnabled());
  }

  // The user's list font and text colour reach the sheet's lists and fields and the find box;
  // a colour that would not show on the fields' cream turns their background grey.
  // The style changed while the window is hidden is the one it shows when opened again.
  void apparence_data() {
    QTest::addColumn<int>("couleur");  // &H00BBGGRR
    QTest::addColumn<bool>("fondGris");
    QTest::addColumn<int>("ensuite");  // the colour chosen before the window is opened again
    QTest::newRow("couleur lisible") << 0x0000c0 << false << 0x008000;
    QTest::newRow("couleur du fond") << 0xeaf6fb << true << 0x0000c0;
  }
  void apparence() {
    QFETCH(int, couleur);
    QFETCH(bool, fondGris);
    QFETCH(int, ensuite);
    Environnement env;
    ecrireFixtures();
    Reglages::ecrire(Reglage::Forecolor, couleur);
    Reglages::ecrire(Reglage::FontName, QStringLiteral("DejaVu Serif"));
    Reglages::ecrireBooleen(Reglage::FontItalic, true);
    Facile f;
    f.definirRetourLanceur(false);
    f.demanderZone(2);
    f.show();
    const auto rvb = [](int bgr) { return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff); };
    // The points of the field's picture drawn in (nearly) the colour.
    const auto points = [](QWidget* w, const QColor& c) {
      const QImage im = w->grab().toImage();
      int n = 0;
      for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
          const QColor p = im.pixelColor(x, y);
          if (qAbs(p.red() - c.red()) + qAbs(p.green() - c.green()) + qAbs(p.blue() - c.blue()) < 40) ++n;
        }
      return n;
    };
    const QColor attendue = rvb(couleur);
    QVERIFY(!f.Saisie[0]->text().isEmpty());
    QVERIFY(points(f.Saisie[0], attendue) >= 5);
    const QList<QWidget*> controles{f.Saisie[0], f.Saisie[5], f.ListeFiche[3], f.ListeFiche[1], f.Histoire,
                                    f.Commentaire, f.TRecherche, f.Liste};
    for (QWidget* w : controles) {
      QCOMPARE(w->font().family(), QStringLiteral("DejaVu Serif"));
      QVERIFY(w->font().italic());
    }
    for (QWidget* w : {static_cast<QWidget*>(f.Saisie[5]), static_cast<QWidget*>(f.ListeFiche[3]),
                       static_cast<QWidget*>(f.Histoire)})
      QCOMPARE(w->palette().color(QPalette::Text), attendue);
    // The sheet's lists show whole rows, never a row cut in half at the bottom.
    for (QListWidget* l : std::as_const(f.ListeFiche)) {
      if (!l) continue;
      l->clear();
      l->addItem(QStringLiteral("FRANÇAIS"));
      const int ligne = l->sizeHintForRow(0);
      QVERIFY2((l->height() - 2 * l->frameWidth()) % ligne == 0,
               qPrintable(QStringLiteral("%1 : %2 px pour des lignes de %3 px").arg(l->objectName()).arg(l->height()).arg(ligne)));
    }
    // The field's background as drawn, inside its border.
    for (QWidget* w : {static_cast<QWidget*>(f.Saisie[8]), static_cast<QWidget*>(f.ListeFiche[2])}) {
      const QColor fond = w->grab().toImage().pixelColor(w->width() - 4, w->height() - 4);
      QCOMPARE(fond == QColor(0xfb, 0xf6, 0xea), !fondGris);
      QVERIFY(fond != attendue);
    }
    // Closed, another colour and bold chosen, opened again: the title drawn in the new colour.
    f.Quit_Click();
    Reglages::ecrire(Reglage::Forecolor, ensuite);
    Reglages::ecrireBooleen(Reglage::FontBold, true);
    f.show();
    QVERIFY(f.Saisie[0]->font().bold());
    QVERIFY2(points(f.Saisie[0], rvb(ensuite)) >= 5, "le titre n'est pas dans la nouvelle couleur");
  }

  // A film whose title, story and names run to a megabyte: shown cut, the window free at once;
  // exported, it is stored as the film writer stores any film (title at 50, story whole).
  void textesDemesures() {
    Environnement env;
    DialoguesScriptes d;
    const QString long1 = QString(1 << 20, QLatin1Char('a'));
    FilmGenere g;
    g.numero = 1;
    g.titre = QStringLiteral("Titre ") + long1;
    g.histoire1 = QStringLiteral("Histoire ") + long1;
    g.histoire2 = QStringLiteral("Commentaire ") + long1;
    g.crypt = QVariant();
    g.original = QStringLiteral("Original ") + long1;
    g.valeurs[QStringLiteral("acteur")] = {QStringLiteral("Acteur ") + long1};
    GenerateurPresaisis::ecrire(Presaisis::chemin(BaseFichier::Zone2), BaseFichier::Zone2, {g},
                                Presaisis::motDePasse(BaseFichier::Zone2));
    Facile f;
    f.Form_Load(2);
    QCOMPARE(f.modele()->rowCount(), 1);
    for (QLineEdit* e : {f.Saisie[0], f.Saisie[8]}) {
      QVERIFY(e->text().size() <= General::kLongueurChamp);
      QVERIFY(e->text().endsWith(QChar(0x2026)));
    }
    QVERIFY(f.ListeFiche[3]->item(0)->text().size() <= General::kLongueurChamp);
    QVERIFY(f.Histoire->toPlainText().size() <= General::kLongueurTexte);
    QVERIFY(f.Commentaire->toPlainText().size() <= General::kLongueurTexte);
    f.modele()->cocher(0, true);
    f.Export_Click();
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(d.messages[0].texte, QStringLiteral("Extraction de  1 film(s) terminée !"));
    Requete r("SELECT TFilm, length(Histoire) FROM LFilms");
    QVERIFY(r.suivante());
    QCOMPARE(r.texte(0), QStringLiteral("TITRE ") + QString(44, QLatin1Char('A')));
    QVERIFY(r.entier(1) >= qint64(QStringLiteral("Histoire ").size() + long1.size()));
  }

  // Pictures of the window, in each zone (kept when KINORELL_CAPTURES names a folder).
  void captures() {
    Environnement env;
    QVERIFY(GenerateurPresaisis::fournirExemples());
    DialoguesScriptes d;
    Facile f;
    f.demanderZone(2);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.TRecherche->setText(QStringLiteral("Le Fab"));
    f.Recherche_Click();
    f.Sel[1]->setChecked(true);
    f.Sel_Click(1);
    f.A->setText(QStringLiteral("Film exporté : ") + f.fiche().saisie[0]);
    f.A->show();
    QVERIFY(capturer(&f, QStringLiteral("facile-zone2")));
    f.A->hide();
    f.changerBase(1);
    QVERIFY(capturer(&f, QStringLiteral("facile-zone1")));
  }
};

QTEST_MAIN(TestFacile)
#include "tst_facile.moc"
