// Pages, links and files handed to the desktop: its opener decides what opens them, the window is
// not held meanwhile, and its failure is told in French.

#include "BureauFactice.h"
#include "DialoguesScriptes.h"
#include "shell/Bureau.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kinorell;

class TestBureau : public QObject {
  Q_OBJECT

 private slots:
  // The opener's exit status against what the user is told (nothing when it opened the page or
  // file), whatever the desktop's table of default programs says (here: nothing set).
  void ouvrir_data() {
    QTest::addColumn<QString>("cible");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("debut");
    const QString page = QStringLiteral("http://www.legrandbleu.fr");
    QTest::newRow("page ouverte") << page << 0 << QString();
    QTest::newRow("musique ouverte") << "musique.mp3" << 0 << QString();
    QTest::newRow("sans navigateur") << page << 3 << "Aucun navigateur internet n'est choisi sur votre bureau : « " + page;
    QTest::newRow("musique sans programme")
        << "musique.mp3" << 3 << "Aucun programme de votre bureau n'ouvre les fichiers de ce type (audio/mpeg) : « ";
    QTest::newRow("bande-annonce sans programme")
        << "bande.avi" << 3 << "Aucun programme de votre bureau n'ouvre les fichiers de ce type (video/";
    QTest::newRow("échec du programme") << page << 4 << "Le bureau n'a pas pu ouvrir « " + page + " » : son programme d'ouverture a échoué (code 4).";
  }
  void ouvrir() {
    QFETCH(QString, cible);
    QFETCH(int, code);
    QFETCH(QString, debut);
    BureauFactice bureau(code);
    if (!cible.startsWith(QLatin1String("http"))) {
      cible = bureau.fichier(cible);
      QFile f(cible);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("ID3");
    }
    // The desktop takes its time: the call returns meanwhile, and the answer comes later.
    bureau.retenir(true);
    QStringList raisons;
    Bureau::ouvrir(Bureau::adresseAOuvrir(cible), [&](const QString& r) { raisons << r; });
    QTRY_COMPARE(bureau.ouverts(), QStringList{cible});
    QVERIFY(raisons.isEmpty());
    bureau.retenir(false);
    QTRY_COMPARE(raisons.size(), 1);
    QVERIFY2(debut.isEmpty() ? raisons[0].isEmpty() : raisons[0].startsWith(debut), qPrintable(raisons[0]));
  }

  // No freedesktop opener on the machine: Qt's own is asked, and finding no program it says so.
  void sansOuvreur() {
    QTemporaryDir vide;
    const QByteArray chemin = qgetenv("PATH"), navigateur = qgetenv("BROWSER"), defaut = qgetenv("DEFAULT_BROWSER");
    qputenv("PATH", QFile::encodeName(vide.path()));
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    QStringList raisons;
    Bureau::ouvrir(QUrl(QStringLiteral("http://www.legrandbleu.fr")), [&](const QString& r) { raisons << r; });
    qputenv("PATH", chemin);
    if (!navigateur.isEmpty()) qputenv("BROWSER", navigateur);
    if (!defaut.isEmpty()) qputenv("DEFAULT_BROWSER", defaut);
    QCOMPARE(raisons.size(), 1);
    QVERIFY2(raisons[0].startsWith(QStringLiteral("Aucun navigateur internet")), qPrintable(raisons[0]));
  }

  // What the windows call: the program's own hook when set, else the desktop, whose failure comes
  // as a message once it has answered.
  void montrer() {
    test::DialoguesScriptes dialogues;
    BureauFactice bureau(3);
    const QUrl page(QStringLiteral("https://www.legrandbleu.fr/"));
    QList<QUrl> vues;
    Bureau::ouvrirPage = [&](const QUrl& u) { vues << u; };
    Bureau::montrer(page);
    Bureau::ouvrirPage = nullptr;
    QCOMPARE(vues, QList<QUrl>{page});
    Bureau::montrer(page);
    QTRY_COMPARE(dialogues.messages.size(), 1);
    QCOMPARE(bureau.ouverts(), QStringList{page.toString()});
    QVERIFY2(dialogues.messages[0].texte.startsWith(QStringLiteral("Aucun navigateur internet")),
             qPrintable(dialogues.messages[0].texte));
  }
};

QTEST_MAIN(TestBureau)
#include "tst_bureau.moc"
