// Every caption of the windows shows whole with the list font set large and bold: check boxes,
// option buttons, group box titles and one-line labels fit the room their control leaves.
#include "Captures.h"
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "Fabriques.h"
#include "PrincipaleFactice.h"
#include "entry/ui/Manuelle.h"
#include "importing/ui/Facile.h"
#include "printing/ui/ConfImp.h"
#include "printing/ui/Impression.h"
#include "printing/ui/Jaquettes.h"
#include "scanning/ui/Acquisition.h"
#include "search/ui/FicheActReal.h"
#include "search/ui/FicheFilm.h"
#include "search/ui/Recherche.h"
#include "shell/Reglages.h"
#include "shell/RegistreFenetres.h"
#include "shell/StyleListe.h"
#include "shell/ui/AppliquerPolices.h"
#include "shell/ui/Polices.h"
#include "shell/ui/Textures.h"
#include "tools/ui/Pret.h"
#include "tools/ui/Reparation.h"
#include "tools/ui/Stats.h"
#include "web/ui/MovieCovers.h"
#include "web/ui/Tmdb.h"

#include <QtTest>
#include <functional>

using namespace kinorell;
using namespace kinorell::test;


namespace {
// The print window on tab `onglet` (0 paper, 1 jackets, 2 list) for the paper product `papier`
// of category `categorie`; `marges` shows the margins view of the paper tab, `saisie` the text
// entry of the cassette label editor.
Fabrique impression(int onglet, int categorie, const char* papier, bool marges = false, bool saisie = false) {
  // Settings are written inside the lambda, so each row's category, paper and margin choice take
  // effect only when the test calls the factory, after init has built a fresh environment.
  return [=] {
    Reglages::ecrire(Reglage::ChoixCateg, categorie);
    Reglages::ecrire(Reglage::ChoixPaper, QString::fromLatin1(papier));
    Reglages::ecrire(Reglage::Marge, marges ? 1 : 0);
    Impression* f = instanceDe<Impression>();
    f->Impr_Click(onglet);
    // The cast holds because init installs a jacket tab factory that builds a Jaquettes.
    if (saisie) static_cast<Jaquettes*>(f->ongletJaquette())->STexte_Click(0);
    return static_cast<QWidget*>(f);
  };
}
}  // namespace

// Each row builds one window with the list style set to 14 pt bold, then compares each visible
// child's caption width with the room the control leaves it.
class TestLegendes : public QObject {
  Q_OBJECT
  std::unique_ptr<Environnement> env_;
  std::unique_ptr<DialoguesScriptes> dialogues_;
  PrincipaleFactice principale_;

 private slots:
  // A new environment and scripted dialogs for each row keep settings written by one row out of
  // the next.
  void init() {
    env_ = std::make_unique<Environnement>();
    dialogues_ = std::make_unique<DialoguesScriptes>();
    Principale::installer(&principale_);
    Impression::definirOngletJaquette([](Impression* f, QWidget* c) { return new Jaquettes(f, c); });
    // The style is written after the environment exists, so every window built later in the row
    // reads the large bold font.
    StyleListe s;
    s.taille = 14;
    s.gras = true;
    s.ecrire();
  }
  // The print window is deleted before the main window is uninstalled, and the environment is
  // reset last, the reverse of init.
  void cleanup() {
    delete instanceExistante<Impression>();
    Principale::installer(nullptr);
    RegistreFenetres::oublier();
    dialogues_.reset();
    env_.reset();
  }

  // Each row holds a factory, not a window; nothing is built until the test calls it.
  void legendesEntieres_data() {
    QTest::addColumn<Fabrique>("fabrique");
    QTest::newRow("Recherche") << simple<Recherche>();
    QTest::newRow("FicheFilm") << simple<consultation::FicheFilm>();
    QTest::newRow("Reparation") << simple<Reparation>();
    QTest::newRow("Pret") << simple<Pret>();
    QTest::newRow("Stats") << simple<Stats>();
    QTest::newRow("Manuelle") << simple<Manuelle>();
    QTest::newRow("Polices") << simple<Polices>();
    QTest::newRow("Textures") << simple<Textures>();
    QTest::newRow("MovieCovers") << chargee<MovieCovers>();
    QTest::newRow("Tmdb") << chargee<Tmdb>();
    QTest::newRow("Facile") << simple<Facile>();
    QTest::newRow("Acquisition") << simple<Acquisition>();
    QTest::newRow("FicheActReal") << Fabrique([] {
      return static_cast<QWidget*>(
          new consultation::FicheActReal(QStringLiteral("Fiche de l'acteur"), QStringLiteral("Acteur")));
    });
    // For example, "Impression saisie cassette" is tab 1, category 3, paper Q2112, with the label
    // text entry opened.
    QTest::newRow("Impression papiers") << impression(0, 1, "Q2101");
    QTest::newRow("Impression marges") << impression(0, 1, "Q2101", true);
    QTest::newRow("Impression liste") << impression(2, 1, "Q2101");
    QTest::newRow("Impression jaquette CD") << impression(1, 1, "Q2101");
    QTest::newRow("Impression jaquette DVD") << impression(1, 2, "Q2110");
    QTest::newRow("Impression étiquette cassette") << impression(1, 3, "Q2112");
    QTest::newRow("Impression saisie cassette") << impression(1, 3, "Q2112", false, true);
    // Tab 1 is clicked first so that ongletJaquette holds the Jaquettes that ConfImp is built on.
    QTest::newRow("ConfImp") << Fabrique([] {
      Impression* f = instanceDe<Impression>();
      f->Impr_Click(1);
      return static_cast<QWidget*>(new ConfImp(static_cast<Jaquettes*>(f->ongletJaquette())));
    });
  }
  // Every cut caption is collected rather than failing at the first, so one run names them all.
  void legendesEntieres() {
    QFETCH(Fabrique, fabrique);
    std::unique_ptr<QWidget> f(fabrique());
    QStringList coupees;
    for (QWidget* w : f->findChildren<QWidget*>()) {
      // Controls hidden relative to the window are skipped even though the window itself is not
      // yet shown.
      if (!w->isVisibleTo(f.get())) continue;
      // A negative room marks a control whose caption is not measured.
      const int place = placePourTexte(w);
      // Mnemonic ampersands are removed because they are not drawn.
      const QString texte = texteAffiche(w).remove(QLatin1Char('&'));
      // Dot leaders fill their label on purpose.
      if (place < 0 || texte.isEmpty() || texte.count(QLatin1Char('.')) == texte.size()) continue;
      const double largeur = largeurLegende(w->font(), texte);
      // Half a pixel of slack: a caption 120.4 px wide fits in 120 px, but one 120.6 px wide is
      // reported as "(120.6 > 120)".
      if (largeur > place + 0.5)
        coupees << QStringLiteral("%1 \"%2\" (%3 > %4)").arg(QString::fromLatin1(w->metaObject()->className()), texte)
                       .arg(largeur).arg(place);
    }
    // A picture of each window (kept when KINORELL_CAPTURES names a folder).
    f->show();
    // The short wait lets the shown window paint before it is captured.
    QTest::qWait(50);
    QVERIFY(capturer(f.get(), QStringLiteral("legendes-%1").arg(QString::fromUtf8(QTest::currentDataTag()))));
    // This check comes after the capture, so a picture is taken even when captions are cut.
    QVERIFY2(coupees.isEmpty(), qPrintable(coupees.join(QStringLiteral("; "))));
  }
};

QTEST_MAIN(TestLegendes)
#include "tst_legendes.moc"
