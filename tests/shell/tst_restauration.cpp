/*
 * Drives the minimise-and-restore protocol of Restauration against a fake task bar, BarreJournal,
 * which records each call as a line of text, while RegistreFenetres holds one reopening callback
 * per window code that writes to the same journal. Each test compares the journal with an expected
 * sequence, so the order of calls matters as much as their presence. General::FenetreReduite is
 * the shared state naming the code a restore reopens; init resets it and installs the fake bar,
 * and cleanup clears every mark and uninstalls it. The last test covers quitting, confirmed or
 * declined, and what it leaves on disk.
 */
#include "Constructeur.h"
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "catalogue/Catalogue.h"
#include "shell/General.h"
#include "shell/Programme.h"
#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"

#include <QFile>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

namespace {
// The window system as a journal of what the protocol asked of it.
struct BarreJournal : BarreDesTaches {
  QStringList journal;
  void reduireBarre() override { journal << QStringLiteral("barre réduite"); }
  void afficherBarre() override { journal << QStringLiteral("barre visible"); }
  void cacherPrincipale() override { journal << QStringLiteral("principale cachée"); }
  void montrerPrincipale() override { journal << QStringLiteral("principale montrée"); }
};

// Every code whose window is shown again by a restore.
const QList<int> kCodesReouverts = {0, 1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 50, 80};
}  // namespace

class TestRestauration : public QObject {
  Q_OBJECT
  BarreJournal barre;

 private slots:
  // General is reset before the bar is installed, so no mark from an earlier test survives. Codes
  // 3, 98 and 99 are registered too, so the rows expecting nothing reopened show a refusal, not a
  // missing callback.
  void init() {
    General::Reinitialiser();
    barre.journal.clear();
    Restauration::installer(&barre);
    // Stand-ins for the windows: each records that it was shown again.
    for (int c : kCodesReouverts + QList<int>{3, 98, 99})
      RegistreFenetres::enregistrer(c, [this, c] { barre.journal << QStringLiteral("fenêtre %1").arg(c); });
  }
  void cleanup() {
    // Every code a restore can reopen is reported closed, so a minimise marked in one test is not
    // reopened in the next.
    for (int c : kCodesReouverts) Restauration::fenetreFermee(c);
    RegistreFenetres::oublier();
    Restauration::installer(nullptr);
  }

  // Minimised by its own button (FenetreReduite = code, the window marked for the restore).
  void reduire(int code) {
    Restauration::reduire(code, {});
    // No hide callback is given, and the journal is cleared afterwards, so the expected lists hold
    // only what the restore does.
    barre.journal.clear();
  }

  void restaurationParCode_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("attendu");
    const QString principale = QStringLiteral("principale montrée");
    for (int c : kCodesReouverts)
      QTest::addRow("code %d", c) << c << QStringList{principale, QStringLiteral("fenêtre %1").arg(c)};
    QTest::newRow("Facile, autre base") << 3 << QStringList{principale};
    QTest::newRow("fiche fermée") << 98 << QStringList{principale};
    // Code 99 marks the main window alone: showing it also brings the bar back, and no other
    // window is opened.
    QTest::newRow("principale seule") << 99 << QStringList{principale, QStringLiteral("barre visible")};
    QTest::newRow("code inconnu") << 42 << QStringList{principale};
  }
  void restaurationParCode() {
    QFETCH(int, code);
    QFETCH(QStringList, attendu);
    reduire(code);
    // true means the bar is shown again; with false, the main window is hidden instead.
    Restauration::etatBarreChange(true);
    QCOMPARE(barre.journal, attendu);
    QCOMPARE(General::FenetreReduite, code);  // kept across restores
  }

  void barreReduiteOuAgrandie() {
    General::FenetreReduite = 4;
    Restauration::etatBarreChange(false);
    QCOMPARE(barre.journal, QStringList{QStringLiteral("principale cachée")});
  }

  void codesSansFenetreRefuses() {
    for (int c : {3, 98}) {
      reduire(c);
      QVERIFY(!Restauration::estReduite(c));
      Restauration::etatBarreChange(true);
      QCOMPARE(barre.journal, QStringList{QStringLiteral("principale montrée")});
    }
    // A window closed after its minimise is not opened again, nor one never minimised.
    reduire(4);
    QVERIFY(Restauration::estReduite(4));
    Restauration::fenetreFermee(4);
    QVERIFY(!Restauration::estReduite(4));
    Restauration::etatBarreChange(true);
    QCOMPARE(barre.journal, QStringList{QStringLiteral("principale montrée")});
    barre.journal.clear();
    // Setting the mark directly, without a minimise, leaves 5 unmarked for estReduite, so the
    // restore opens only the main window.
    General::FenetreReduite = 5;
    Restauration::etatBarreChange(true);
    QCOMPARE(barre.journal, QStringList{QStringLiteral("principale montrée")});
    // Nothing registered for a minimised code: nothing opened, no message.
    reduire(6);
    RegistreFenetres::retirer(6);
    Restauration::etatBarreChange(true);
    QCOMPARE(barre.journal, QStringList{QStringLiteral("principale montrée")});
  }

  void reduireUneFenetre() {
    Restauration::reduire(7, [this] { barre.journal << QStringLiteral("fenêtre cachée"); });
    // The bar is reduced before the window is hidden, and the main window is hidden before the bar
    // shows again; the test pins that order.
    QCOMPARE(barre.journal, (QStringList{QStringLiteral("barre réduite"), QStringLiteral("fenêtre cachée"),
                                         QStringLiteral("principale cachée"), QStringLiteral("barre visible")}));
    QCOMPARE(General::FenetreReduite, 7);
    barre.journal.clear();
    Restauration::etatBarreChange(true);
    QCOMPARE(barre.journal, (QStringList{QStringLiteral("principale montrée"), QStringLiteral("fenêtre 7")}));
  }

  void reduireLaPrincipale() {
    General::FenetreReduite = 11;
    Restauration::reduirePrincipale();
    // Minimising the main window overwrites the earlier mark, here 11, with 99.
    QCOMPARE(General::FenetreReduite, 99);
    QCOMPARE(barre.journal, (QStringList{QStringLiteral("barre réduite"), QStringLiteral("principale cachée")}));
  }

  void quitter_data() {
    QTest::addColumn<bool>("oui");
    QTest::newRow("Oui") << true;
    QTest::newRow("Non") << false;
  }
  void quitter() {
    QFETCH(bool, oui);
    Environnement env;
    Constructeur().ajouter(DescFilm(QStringLiteral("Écrit avant de quitter")));
    DialoguesScriptes d;
    d.reponses << (oui ? Dialogues::Reponse::Oui : Dialogues::Reponse::Non);
    QFile temp(env.chemin(QStringLiteral("temp.bmp")));
    QVERIFY(temp.open(QIODevice::WriteOnly));
    temp.close();
    bool fini = false;
    // The program's end is replaced by a flag, so the test process survives a confirmed quit and
    // can check what it left behind.
    definirFinProgramme([&fini] { fini = true; });
    QuitterProgramme();
    // Exactly one question is asked, with the question icon, whichever answer DialoguesScriptes
    // supplies.
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(d.messages[0].texte, QStringLiteral("Voulez vous quitter Kinorell V2.0 ?"));
    QCOMPARE(d.messages[0].icone, Dialogues::Icone::Question);
    QCOMPARE(fini, oui);
    // Only a Yes removes the temporary picture; a No leaves it, the open catalogue and its -wal
    // file as they were.
    QCOMPARE(QFile::exists(env.chemin(QStringLiteral("temp.bmp"))), !oui);
    // Quitting leaves the catalogue whole in its one file, no journal beside it.
    QCOMPARE(Catalogue::instance().estOuvert(), !oui);
    QCOMPARE(QFile::exists(env.chemin(QStringLiteral("Video.mdb-wal"))), !oui);
  }
};

QTEST_GUILESS_MAIN(TestRestauration)
#include "tst_restauration.moc"
