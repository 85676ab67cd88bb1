// The image tool window and SANE's test device: the sources, pictures of every frame kind at the
// expected size, and the window's scan, fit, turn and tools. A second run of this program with no
// scanner backend checks that the source list is empty and that files still work.

#include "Captures.h"
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "scanning/Sane.h"
#include "scanning/ui/Acquisition.h"
#include "scanning/ui/FenetresScanning.h"
#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"
#include "shell/General.h"
#include "shell/ui/BoutonImage.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

namespace {

bool sansScanner() { return qEnvironmentVariable("KINORELL_TEST_SANE") == QLatin1String("aucun"); }

QRgb couleurUnie(const QImage& im) {
  const QRgb c = im.pixel(0, 0);
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x)
      if (im.pixel(x, y) != c) return 0;
  return c;
}

// The device keeps its settings from one scan to the next: every scan starts from these.
ReglagesScanner depart(std::initializer_list<QPair<QByteArray, QVariant>> reglages) {
  ReglagesScanner r{{"hand-scanner", false}, {"mode", QStringLiteral("Color")}, {"three-pass", false},
                    {"mode", QStringLiteral("Gray")},  {"depth", 8}, {"resolution", 100}};
  r.append(ReglagesScanner(reglages));
  return r;
}

void cliquer(Acquisition& a, int index) {
  BoutonImage* b = a.Btn_ScanS[size_t(index)];
  QVERIFY(b->isEnabled());
  b->click();
}

}  // namespace

class TstAcquisition : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // SANE reads its configuration once per run.
    qputenv("SANE_CONFIG_DIR", QByteArray(KINORELL_SANE_TESTS "/") + (sansScanner() ? "aucun" : "test"));
  }

  // The launcher opens the window by its restore code.
  void enregistrement() {
    enregistrerFenetresScanning();
    QVERIFY(RegistreFenetres::estEnregistre(CodeFenetre::Acquisition));
    RegistreFenetres::oublier();
  }

  void sources() {
    if (sansScanner()) QSKIP("no scanner in this run");
    QString erreur;
    const QList<SourceImage> s = Scanner::courant().sources(&erreur);
    QVERIFY(erreur.isEmpty());
    QCOMPARE(s.size(), 2);
    QCOMPARE(s[0].nom, QStringLiteral("test:0"));
    QVERIFY(s[0].libelle.contains(QStringLiteral("Noname")));
  }

  // Each kind of frame SANE sends becomes a picture of the scan area's size and right colours.
  void numeriser_data() {
    QTest::addColumn<ReglagesScanner>("reglages");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<QRgb>("couleur");
    auto r = depart;
    const QVariant noir = QStringLiteral("Solid black"), blanc = QStringLiteral("Solid white");
    const QSize zone(78, 118);
    QTest::newRow("gris 8 bits") << r({{"mode", "Gray"}, {"test-picture", noir}}) << zone << qRgb(0, 0, 0);
    QTest::newRow("gris 16 bits") << r({{"mode", "Gray"}, {"depth", 16}, {"test-picture", blanc}}) << zone << qRgb(255, 255, 255);
    QTest::newRow("trait, blanc") << r({{"mode", "Gray"}, {"depth", 1}, {"test-picture", blanc}}) << zone << qRgb(255, 255, 255);
    QTest::newRow("trait, noir") << r({{"mode", "Gray"}, {"depth", 1}, {"test-picture", noir}}) << zone << qRgb(0, 0, 0);
    QTest::newRow("couleur 8 bits") << r({{"mode", "Color"}, {"test-picture", blanc}}) << zone << qRgb(255, 255, 255);
    QTest::newRow("couleur 16 bits") << r({{"mode", "Color"}, {"depth", 16}, {"test-picture", blanc}}) << zone << qRgb(255, 255, 255);
    QTest::newRow("couleur 1 bit") << r({{"mode", "Color"}, {"depth", 1}, {"test-picture", blanc}}) << zone << qRgb(255, 255, 255);
    QTest::newRow("trois passes") << r({{"mode", "Color"}, {"three-pass", true}, {"test-picture", blanc}}) << zone << qRgb(255, 255, 255);
    QTest::newRow("résolution 200") << r({{"resolution", 200}, {"test-picture", noir}}) << QSize(157, 236) << qRgb(0, 0, 0);
    // A hand scanner does not know its height beforehand (11 cm wide on this device).
    QTest::newRow("scanner à main") << r({{"hand-scanner", true}, {"test-picture", noir}}) << QSize(433, 669) << qRgb(0, 0, 0);
    QTest::newRow("réglage inconnu") << r({{"lumière", 3}, {"mode", "Lineart"}}) << zone << qRgb(0, 0, 0);
  }
  void numeriser() {
    if (sansScanner()) QSKIP("no scanner in this run");
    QFETCH(ReglagesScanner, reglages);
    int appels = 0;
    const ResultatAcquisition r = Scanner::courant().acquerir(QStringLiteral("test:0"), reglages, [&](qint64, qint64) {
      ++appels;
      return true;
    });
    QVERIFY2(r.erreur.isEmpty(), qPrintable(r.erreur));
    QTEST(r.image.size(), "taille");
    QTEST(couleurUnie(r.image), "couleur");
    QVERIFY(appels > 0);
  }

  void numerisationAnnulee() {
    if (sansScanner()) QSKIP("no scanner in this run");
    const ResultatAcquisition r =
        Scanner::courant().acquerir(QStringLiteral("test:1"), {}, [](qint64, qint64) { return false; });
    QVERIFY(r.annulee);
    QVERIFY(r.image.isNull());
    const ResultatAcquisition absente = Scanner::courant().acquerir(QStringLiteral("test:9"), {});
    QVERIFY(absente.image.isNull());
    QVERIFY(absente.erreur.contains(QStringLiteral("test:9")));
  }

  // At load only open and scan; a scan shows the picture with the acquisition's fit and turns the
  // tools on; turning it swaps its sides; no source chosen changes nothing.
  void fenetre() {
    if (sansScanner()) QSKIP("no scanner in this run");
    Environnement env(false);
    DialoguesScriptes d;
    Acquisition a;
    a.show();
    for (int i = 0; i < OutilImage::NombreOutils; ++i)
      QCOMPARE(a.Btn_ScanS[size_t(i)]->isEnabled(), i == OutilImage::Ouvrir || i == OutilImage::Scanner);

    QList<SourceImage> proposees;
    std::optional<ChoixScanner> choix;
    Acquisition::choixSource() = [&](const QList<SourceImage>& s) {
      proposees = s;
      return choix;
    };
    cliquer(a, OutilImage::Scanner);
    QCOMPARE(proposees.size(), 2);
    QVERIFY(a.PhotoScan->isHidden());
    QVERIFY(!a.Btn_ScanS[0]->isEnabled());

    choix = ChoixScanner{QStringLiteral("test:0"), depart({{"mode", "Color"}, {"resolution", 150},
                                                           {"test-picture", QStringLiteral("Color pattern")}})};
    cliquer(a, OutilImage::Scanner);
    QVERIFY(!a.Btn_ScanS[OutilImage::Scanner]->isChecked());
    QCOMPARE(a.outil().photoScan().size(), QSize(118, 177));
    QVERIFY(a.PhotoScan->isVisible());
    QCOMPARE(a.outil().placement(), Scan::ajusterAcquisition(OutilImage::Cadre, 118, 177));
    for (int i = 0; i < OutilImage::NombreOutils; ++i) QVERIFY(a.Btn_ScanS[size_t(i)]->isEnabled());
    const QRect avant = a.PhotoScan->geometry();
    QVERIFY(avant.height() > avant.width());
    capturer(a, "scannee");

    cliquer(a, OutilImage::TournerDroite);
    QCOMPARE(a.outil().photoScan().size(), QSize(177, 118));
    QVERIFY(a.PhotoScan->width() > a.PhotoScan->height());
    QVERIFY(a.Pb->isHidden());
    capturer(a, "tournee");
    QVERIFY(d.messages.isEmpty());
    Acquisition::choixSource() = nullptr;
  }

  // No scanner: the source list is empty, nothing changes, and files still open.
  void aucunScanner() {
    if (!sansScanner()) QSKIP("run with KINORELL_TEST_SANE=aucun");
    QVERIFY(Scanner::courant().sources().isEmpty());
    Environnement env(false);
    DialoguesScriptes d;
    Acquisition a;
    QList<SourceImage> proposees{{QStringLiteral("x"), QString()}};
    Acquisition::choixSource() = [&](const QList<SourceImage>& s) {
      proposees = s;
      return std::nullopt;
    };
    cliquer(a, OutilImage::Scanner);
    QVERIFY(proposees.isEmpty());
    QVERIFY(!a.outil().outilsActifs());
    {
      ChoixSource c(proposees);
      QVERIFY(!c.Aucun->isHidden());
      QVERIFY(!c.Boutons->button(QDialogButtonBox::Ok)->isEnabled());
    }
    const QString f = env.chemin(QStringLiteral("a.bmp"));
    QImage im(30, 20, QImage::Format_RGB32);
    im.fill(Qt::darkRed);
    QVERIFY(im.save(f, "BMP"));
    d.fichiers << f;
    cliquer(a, OutilImage::Ouvrir);
    QCOMPARE(a.outil().photoScan().size(), QSize(30, 20));
    QVERIFY(a.Btn_ScanS[0]->isEnabled());
    QVERIFY(d.messages.isEmpty());
    Acquisition::choixSource() = nullptr;
  }

 private:
  // Pictures of the window (kept when KINORELL_CAPTURES names a folder).
  void capturer(Acquisition& a, const char* nom) {
    QVERIFY(test::capturer(&a, QStringLiteral("acquisition_%1").arg(QLatin1String(nom))));
  }
};

QTEST_MAIN(TstAcquisition)
#include "tst_acquisition.moc"
