/*
 * Checks the look-and-feel palettes: which mode is read from the saved setting, the fixed colours
 * of the palettes for modes 0 to 2, that their text colours keep a contrast ratio of at least 4.5
 * against the backgrounds they sit on, and how an SVG's colours are swapped for a palette's. Two
 * local helpers compute relative luminance and contrast for that check. Each data row of modes
 * writes the setting in a fresh Environnement before reading it back.
 */
#include "Environnement.h"
#include "shell/Habillage.h"
#include "shell/Reglages.h"

#include <QtTest>
#include <cmath>

using namespace kinorell;
using namespace kinorell::test;

namespace {
// Relative luminance and contrast ratio, as used for readable text.
double luminance(const QColor& c) {
  // Each channel in 0..1 is linearised: a straight segment up to 0.03928, a power curve of 2.4
  // above it. The three weights sum to 1, so white gives 1 and black gives 0.
  auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}
double contraste(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  // The lighter luminance always goes on top, so the ratio is at least 1 whatever the argument
  // order; white on black gives (1 + 0.05) / (0 + 0.05) = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
}  // namespace

class TestHabillage : public QObject {
  Q_OBJECT

 private slots:
  void modes_data() {
    QTest::addColumn<QString>("reglage");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("nom");
    // Only 0, 1 and 2 pick their own palette; an absent setting, an out-of-range number and text
    // all fall back to mode 0.
    QTest::newRow("absent") << QString() << 0 << "Bordeaux";
    QTest::newRow("0") << "0" << 0 << "Bordeaux";
    QTest::newRow("1") << "1" << 1 << "Nuit";
    QTest::newRow("2") << "2" << 2 << "Ivoire";
    QTest::newRow("3") << "3" << 0 << "Bordeaux";
    QTest::newRow("-1") << "-1" << 0 << "Bordeaux";
    QTest::newRow("texte") << "abc" << 0 << "Bordeaux";
  }
  void modes() {
    QFETCH(QString, reglage);
    QFETCH(int, mode);
    QFETCH(QString, nom);
    Environnement env(false);
    // The absent row writes nothing, so modeEnregistre reads the stored default.
    if (!reglage.isNull()) Reglages::ecrire(Reglage::SplashMode, reglage);
    QCOMPARE(Habillage::modeEnregistre(), mode);
    // toInt gives 0 for null or non-numeric text, and 3 or -1 as written, so palette itself must
    // map out-of-range indexes to mode 0.
    const PaletteHabillage& p = Habillage::palette(reglage.toInt());
    QCOMPARE(p.mode, mode);
    QCOMPARE(p.nom, nom);
  }

  void couleursDesModes() {
    QCOMPARE(Habillage::palette(0).cadreMilieu, QColor(0x5c1020));
    QCOMPARE(Habillage::palette(0).accent, QColor(0xc9a227));
    QCOMPARE(Habillage::palette(1).cadreHaut, QColor(0x2c3e55));
    QCOMPARE(Habillage::palette(1).cadreMilieu, QColor(0x1e2a3a));
    QCOMPARE(Habillage::palette(1).accent, QColor(0xb8c2cc));
    QCOMPARE(Habillage::palette(2).cadreHaut, QColor(0xefe6d2));
    QCOMPARE(Habillage::palette(2).cadreBas, QColor(0xd9ccb0));
    QCOMPARE(Habillage::palette(2).accent, QColor(0x7a1c2e));
    // Both titles stay readable on every part of the title strip, the other text on the frame.
    for (int m = 0; m < Habillage::kNombreModes; ++m) {
      const PaletteHabillage& p = Habillage::palette(m);
      for (const QColor& fond : {p.bandeHaut, p.cadreMilieu}) {
        QVERIFY2(contraste(p.titre, fond) >= 4.5, qPrintable(p.nom));
        QVERIFY2(contraste(p.sousTitre, fond) >= 4.5, qPrintable(p.nom));
      }
      QVERIFY2(contraste(p.texteCadre, p.cadreBas) >= 4.5, qPrintable(p.nom));
    }
  }

  void recolorer() {
    // The first fill is upper case and comes back lower case, so matching ignores case; #123456
    // belongs to no palette and is left alone.
    const QByteArray svg = R"(<rect fill="#7A1C2E" stroke="#c9a227"/><path stroke="#123456"/>)";
    QCOMPARE(Habillage::recolorer(svg, Habillage::palette(0)),
             QByteArray(R"(<rect fill="#7a1c2e" stroke="#c9a227"/><path stroke="#123456"/>)"));
    QCOMPARE(Habillage::recolorer(svg, Habillage::palette(1)),
             QByteArray(R"(<rect fill="#2c3e55" stroke="#b8c2cc"/><path stroke="#123456"/>)"));
    // Ivory's accent is burgundy's top colour: a colour replaced once is not replaced again.
    QCOMPARE(Habillage::recolorer(svg, Habillage::palette(2)),
             QByteArray(R"(<rect fill="#efe6d2" stroke="#7a1c2e"/><path stroke="#123456"/>)"));
  }
};

QTEST_MAIN(TestHabillage)
#include "tst_habillage.moc"
