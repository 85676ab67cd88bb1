/*
 * Tests the statistics page: the percentage text, the whole HTML page compared byte for byte with
 * a reference file, the page of an empty catalogue, and pages that cannot be written. Each slot
 * gets a fresh Environnement from init, dropped again by cleanup. page() renders
 * Statistiques::lire() into memory with a fixed version text and the FondScreen setting as
 * background. The file checks go through Statistiques::Statistiques(), which the tests expect to
 * return an empty string once the page is written and a message otherwise.
 */
#include "Constructeur.h"
#include "Environnement.h"
#include "catalogue/Catalogue.h"
#include "catalogue/Schema.h"
#include "shell/Reglages.h"
#include "tools/Statistiques.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

namespace {

// Empties every table the schema marks as a list, so the page shows only the values the test
// builds; sansFilm, which skips this, still counts 26 genres.
void viderListes() {
  for (const Table& t : Schema::tables())
    if (t.genre == GenreTable::Liste) Catalogue::instance().executer(QStringLiteral("DELETE FROM \"%1\"").arg(t.nom));
}

// A refused write stops the whole run through qFatal instead of failing one slot.
QByteArray page(const QLocale& locale) {
  QBuffer b;
  b.open(QIODevice::WriteOnly);
  if (!Statistiques::ecrire(b, Statistiques::lire(), QStringLiteral("Kinorell V2.0"),
                            Reglages::texte(Reglage::FondScreen), locale))
    qFatal("écriture refusée");
  return b.data();
}

}  // namespace

class TestStatistiques : public QObject {
  Q_OBJECT
  std::unique_ptr<Environnement> env;

 private slots:
  void init() { env = std::make_unique<Environnement>(); }
  void cleanup() { env.reset(); }

  void pourcentage_data() {
    QTest::addColumn<qint64>("films");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("attendu");
    // Two decimals, a comma, then " %" and two trailing blanks. 1 of 800 is 0.125 %, shown as
    // 0,13. Nothing caps the result at 100 %: 25 of 2 reads 1250,00.
    QTest::newRow("3 sur 10") << qint64(3) << qint64(10) << QStringLiteral("30,00 %  ");
    QTest::newRow("aucun") << qint64(0) << qint64(10) << QStringLiteral("0,00 %  ");
    QTest::newRow("un tiers") << qint64(1) << qint64(3) << QStringLiteral("33,33 %  ");
    QTest::newRow("deux tiers") << qint64(2) << qint64(3) << QStringLiteral("66,67 %  ");
    QTest::newRow("demi centième") << qint64(1) << qint64(800) << QStringLiteral("0,13 %  ");
    QTest::newRow("plus que tout") << qint64(25) << qint64(2) << QStringLiteral("1250,00 %  ");
  }
  void pourcentage() {
    QFETCH(qint64, films);
    QFETCH(qint64, total);
    QFETCH(QString, attendu);
    QCOMPARE(Statistiques::pourcentage(films, total, QLocale(QLocale::French, QLocale::France)), attendu);
  }

  // Ten films: the actor of three reads 30,00 %, an entry of no film " 0", names escaped, rows
  // alternating white and grey in each section, the sound types' section empty.
  void pageDeDixFilms() {
    viderListes();
    Reglages::ecrire(Reglage::FondScreen, QString::fromUtf8("/images/l'été.jpg"));
    Constructeur c;
    for (int i = 1; i <= 10; ++i) {
      DescFilm f(QStringLiteral("Film %1").arg(i));
      f.avec(QStringLiteral("Realis"), {QStringLiteral("Luc Besson")});
      if (i <= 3) f.avec(QStringLiteral("Acteur"), {QStringLiteral("Jean Reno")});
      if (i == 4) f.avec(QStringLiteral("Acteur"), {QString::fromUtf8("Léa & <Compagnie>")});
      if (i <= 2) f.avec(QStringLiteral("Pays"), {QStringLiteral("France")});
      if (i == 5 || i == 6) f.avec(QStringLiteral("Genre"), {QString::fromUtf8("Comédie")});
      if (i == 7) f.avec(QStringLiteral("Genre"), {QStringLiteral("Drame")});
      if (i == 1) f.surSupport(QString::fromUtf8("Boîte 1"), QStringLiteral("DVD"));
      c.ajouter(f);
    }
    c.valeur(QStringLiteral("Acteur"), QStringLiteral("Anne Sans Film"));

    QFile attendu(QStringLiteral(KINORELL_DONNEES_TEST "/statistiques_10_films.htm"));
    QVERIFY(attendu.open(QIODevice::ReadOnly));
    const QByteArray a = attendu.readAll();
    const QByteArray p = page(QLocale(QLocale::French, QLocale::France));
    // Line by line first, for a readable failure.
    const QList<QByteArray> la = a.split('\n'), lp = p.split('\n');
    for (int i = 0; i < std::min(la.size(), lp.size()); ++i) QCOMPARE(lp[i], la[i]);
    QCOMPARE(p, a);

    // The file itself: written in Stats/, its folder made when missing.
    QDir(env->chemin(QStringLiteral("Stats"))).removeRecursively();
    // Statistiques() takes no locale, so the default is set to French to match the reference file
    // written with that locale.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QCOMPARE(Statistiques::Statistiques(), QString());
    QFile f(env->chemin(QStringLiteral("Stats/Statistiques.htm")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), a);
    f.close();

    // Asked again: the earlier page is replaced, and once it is let go nothing is left beside it.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("ancienne page");
    f.close();
    QCOMPARE(Statistiques::Statistiques(), QString());
    // Waits for every task of the global pool before the folder is listed, since the old page is
    // expected to be gone only once they have run.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), a);
    QCOMPARE(QDir(env->chemin(QStringLiteral("Stats"))).entryList(QDir::Files), QStringList{QStringLiteral("Statistiques.htm")});
  }

  // No film: every section keeps its title and header row, and no entry row is written.
  void sansFilm() {
    const QByteArray p = page(QLocale(QLocale::French, QLocale::France));
    // Seven sections, each with one header row in #66CCFF; white and grey mark entry rows, so none
    // appear without films.
    QCOMPARE(p.count("bgcolor='#66CCFF'"), 7);
    QCOMPARE(p.count("bgcolor='#FFFFFF'") + p.count("bgcolor='#CCCCCC'"), 0);
    QVERIFY(p.contains("\r\n% / 0 film(s)\r\n"));
    QVERIFY(p.contains("\r\nNombre De Genres :  26\r\n"));
    // FondScreen is unset here, so the background attribute is empty.
    QVERIFY(p.contains("background=''>"));
  }

  // A page that cannot be written is reported, never taken for written.
  void ecritureImpossible() {
    QFile::remove(Statistiques::chemin());
    // A folder at the page's path makes the write fail; the listing below expects no file left
    // behind in Stats.
    QVERIFY(QDir().mkpath(env->chemin(QStringLiteral("Stats/Statistiques.htm"))));  // a folder in its place
    const QString erreur = Statistiques::Statistiques();
    QVERIFY2(erreur.startsWith(QStringLiteral("La page des statistiques")), qPrintable(erreur));
    QCOMPARE(QDir(env->chemin(QStringLiteral("Stats"))).entryList(QDir::Files), QStringList());  // nothing left beside

    QFile lecture(env->chemin(QStringLiteral("Video.mdb")));
    QVERIFY(lecture.open(QIODevice::ReadOnly));
    // The catalogue file opened read-only cannot take the page, so ecrire must return false.
    QVERIFY(!Statistiques::ecrire(lecture, Statistiques::lire(), QStringLiteral("Kinorell V2.0"), QString()));
  }
};

QTEST_GUILESS_MAIN(TestStatistiques)
#include "tst_statistiques.moc"
