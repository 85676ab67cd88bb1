// The image tool without its window: the quarter turn's pixel mapping on small fixtures and against
// a plain pixel-by-pixel run of the mapping, the mirrors, the fits, and the tool's flow through the
// open and save dialogs, the temporary bitmap and pictures too large to turn.

#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "scanning/OutilImage.h"
#include "scanning/Scan.h"
#include "shell/Dossiers.h"
#include "shell/Programme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtTest>
#include <cmath>

using namespace kinorell;
using namespace kinorell::test;

namespace {

constexpr QRgb kFond = 0xFFFFFFFF;

// A picture whose every pixel tells where it comes from.
QImage motif(int w, int h) {
  QImage im(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) im.setPixel(x, y, qRgb(10 + 20 * x, 10 + 20 * y, 77));
  return im;
}

QImage hasard(int w, int h, quint32 graine) {
  QRandomGenerator g(graine);
  QImage im(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) im.setPixel(x, y, 0xFF000000u | (g.generate() & 0xFFFFFFu));
  return im;
}

// The turn as the tool describes it, one pixel read and written at a time, in its order.
QImage tourDeReference(const QImage& s, const QImage& propre, float theta) {
  QImage d = Scan::destinationTour(s, propre, kFond);
  auto lire = [&](int x, int y) -> qint64 { return s.valid(x, y) ? qint64(s.pixel(x, y) & 0xFFFFFF) : -1; };
  auto ecrire = [&](int x, int y, qint64 c) {
    if (c != -1 && d.valid(x, y)) d.setPixel(x, y, 0xFF000000u | quint32(c));
  };
  const int cx1 = s.width() / 2, cy1 = s.height() / 2, cx2 = d.width() / 2, cy2 = d.height() / 2;
  const int m = std::max(cx2, cy2) - 1;
  for (int i = 0; i <= m; ++i)
    for (int j = 0; j <= m; ++j) {
      const float a = i == 0 ? float(3.14159265359 / 2) : float(std::atan(double(j) / i));
      const int r = int(std::nearbyint(std::sqrt(double(j * j + i * i))));
      const float t = a + theta;
      const int X = int(std::nearbyint(r * std::cos(double(t)))), Y = int(std::nearbyint(r * std::sin(double(t))));
      const qint64 c1 = lire(cx1 + X, cy1 + Y), c2 = lire(cx1 - X, cy1 - Y), c3 = lire(cx1 + Y, cy1 - X),
                   c4 = lire(cx1 - Y, cy1 + X);
      ecrire(cx2 + i, cy2 + j, c1);
      ecrire(cx2 - i, cy2 - j, c2);
      ecrire(cx2 + j, cy2 - i, c3);
      ecrire(cx2 - j, cy2 + i, c4);
    }
  return d;
}

QImage tour(const QImage& s, float theta, const QImage& propre = {}) {
  QImage d = Scan::destinationTour(s, propre, kFond);
  Scan::TournerImage(s, d, theta);
  return d;
}

void ecrireFichier(const QString& chemin, const QImage& image, const char* format) {
  QVERIFY(image.save(chemin, format));
}

}  // namespace

class TstScan : public QObject {
  Q_OBJECT

 private slots:
  // A left turn of 8 x 6 gives 6 x 8: row 0 untouched, row k the source column 8 - k from the top.
  void tourGauche8x6() {
    const QImage s = motif(8, 6);
    const QImage d = tour(s, Scan::AngleGauche);
    QCOMPARE(d.size(), QSize(6, 8));
    for (int x = 0; x < 6; ++x) QCOMPARE(d.pixel(x, 0), kFond);
    for (int k = 1; k <= 7; ++k)
      for (int x = 0; x < 6; ++x) QCOMPARE(d.pixel(x, k), s.pixel(8 - k, x));
  }

  // A right turn of 8 x 6: row 0 and column 0 untouched, row k holds the source column k from
  // source row 5 (column 1) up to source row 1 (column 5).
  void tourDroite8x6() {
    const QImage s = motif(8, 6);
    const QImage d = tour(s, Scan::AngleDroite);
    QCOMPARE(d.size(), QSize(6, 8));
    for (int x = 0; x < 6; ++x) QCOMPARE(d.pixel(x, 0), kFond);
    for (int k = 1; k <= 7; ++k) {
      QCOMPARE(d.pixel(0, k), kFond);
      for (int c = 1; c <= 5; ++c) QCOMPARE(d.pixel(c, k), s.pixel(k, 6 - c));
    }
  }

  // A left turn of 7 x 5: first and last rows untouched, rows 1 to 5 the source columns 5 to 1.
  void tourGauche7x5() {
    const QImage s = motif(7, 5);
    const QImage d = tour(s, Scan::AngleGauche);
    QCOMPARE(d.size(), QSize(5, 7));
    for (int x = 0; x < 5; ++x) {
      QCOMPARE(d.pixel(x, 0), kFond);
      QCOMPARE(d.pixel(x, 6), kFond);
    }
    for (int k = 1; k <= 5; ++k)
      for (int x = 0; x < 5; ++x) QCOMPARE(d.pixel(x, k), s.pixel(6 - k, x));
  }

  // The fast turn (rows side by side, four pixels per evaluation) writes exactly what the plain
  // run writes, in sizes where the mapping strays from a true quarter turn and where it runs on
  // several threads; the destination's own picture shows where nothing is written.
  void tourCommeLaReference_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<bool>("gauche");
    QTest::addColumn<bool>("propre");
    const QList<QPair<int, int>> tailles = {{1, 1}, {2, 2}, {3, 3}, {4, 3}, {101, 37}, {37, 101}, {450, 300}, {301, 451}};
    for (const auto& [w, h] : tailles)
      for (bool gauche : {true, false}) {
        const QByteArray nom = QByteArray::number(w) + "x" + QByteArray::number(h) + (gauche ? " gauche" : " droite");
        QTest::newRow(nom.constData()) << w << h << gauche << false;
        QTest::newRow((nom + " sur image").constData()) << w << h << gauche << true;
      }
  }
  void tourCommeLaReference() {
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(bool, gauche);
    QFETCH(bool, propre);
    const QImage s = hasard(w, h, quint32(w * 1000 + h));
    const QImage p = propre ? hasard(w, h, 7) : QImage();
    const float theta = gauche ? Scan::AngleGauche : Scan::AngleDroite;
    QCOMPARE(tour(s, theta, p), tourDeReference(s, p, theta));
  }

  // A 1 x 1 picture: the loops do not run, the destination stays as it was cleared.
  void tourUnPixel() {
    QImage s(1, 1, QImage::Format_RGB32);
    s.fill(Qt::red);
    QCOMPARE(tour(s, Scan::AngleGauche).pixel(0, 0), kFond);
  }

  void miroirs() {
    const QImage s = hasard(5, 4, 3);
    const QImage h = Scan::MiroirHorizontal(s), v = Scan::MiroirVertical(s);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x) {
        QCOMPARE(h.pixel(4 - x, y), s.pixel(x, y));
        QCOMPARE(v.pixel(x, 3 - y), s.pixel(x, y));
      }
    QCOMPARE(Scan::MiroirHorizontal(h), s);
    QCOMPARE(Scan::MiroirVertical(v), s);
  }

  // The 16-bit coordinates: the farthest point a turn reads is the source's half side plus the
  // largest radius; a mirror's sides themselves.
  void coordonnees_data() {
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<bool>("tour");
    QTest::addColumn<bool>("miroir");
    QTest::newRow("ordinaire") << QSize(3000, 2000) << true << true;
    QTest::newRow("long, tournable") << QSize(27000, 2) << true << true;
    QTest::newRow("long, trop pour tourner") << QSize(28000, 2) << false << true;
    QTest::newRow("carré trop grand") << QSize(27200, 27200) << false << true;
    QTest::newRow("bord du miroir") << QSize(32767, 1) << false << true;
    QTest::newRow("trop pour un miroir") << QSize(32768, 1) << false << false;
  }
  void coordonnees() {
    QFETCH(QSize, taille);
    QFETCH(bool, tour);
    QFETCH(bool, miroir);
    QCOMPARE(Scan::tourAdmis(taille), tour);
    QCOMPARE(Scan::miroirAdmis(taille), miroir);
  }

  // Fits in twips: tall pictures take the frame's height, less nothing after an acquisition and 50
  // otherwise; square ones fall in the wide case (less 10, or 50); offsets rounded halves to even.
  void ajustements_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<bool>("acquisition");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("largeur");
    QTest::addColumn<double>("hauteur");
    QTest::newRow("haute, acquise") << 100 << 200 << true << 4354.0 << 1200.0 << 3097.5 << 6195.0;
    QTest::newRow("haute, ouverte") << 100 << 200 << false << 4366.0 << 1225.0 << 3072.5 << 6145.0;
    QTest::newRow("carrée, acquise") << 80 << 80 << true << 2810.0 << 1205.0 << 6185.0 << 6185.0;
    QTest::newRow("carrée, ouverte") << 80 << 80 << false << 2830.0 << 1225.0 << 6145.0 << 6145.0;
    QTest::newRow("large, ouverte") << 300 << 100 << false << 2830.0 << 3273.0 << 6145.0 << 6145.0 / 3;
  }
  void ajustements() {
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(bool, acquisition);
    const Scan::Placement p = acquisition ? Scan::ajusterAcquisition(OutilImage::Cadre, w, h)
                                          : Scan::AjusterImageScan(OutilImage::Cadre, w, h);
    QTEST(p.left, "left");
    QTEST(p.top, "top");
    QTEST(p.largeur, "largeur");
    QTEST(p.hauteur, "hauteur");
  }

  // Open, turn, save: the tools, the remembered path, the proposed names and filters, the file.
  // Quitting while a turned picture is being written: the program waits for the writing before it
  // deletes temp.bmp, so that nothing of it is left behind.
  void quitterPendantLEcriture() {
    Environnement env(false);
    DialoguesScriptes d;
    const QString source = env.chemin(QStringLiteral("grande.bmp"));
    ecrireFichier(source, hasard(1600, 1200, 3), "BMP");
    OutilImage o;
    d.fichiers << source;
    QVERIFY(o.Outil(OutilImage::Ouvrir));
    QVERIFY(o.Outil(OutilImage::TournerGauche));
    d.reponses << Dialogues::Reponse::Oui;
    bool fini = false;
    definirFinProgramme([&fini] { fini = true; });
    QuitterProgramme();
    definirFinProgramme([] {});
    QVERIFY(fini);
    QVERIFY(o.attendreFichier());
    QCOMPARE(QDir(QFileInfo(env.chemin(QStringLiteral("temp.bmp"))).path()).entryList({QStringLiteral("temp*")}, QDir::Files),
             QStringList());
  }

  void ouvrirTournerEnregistrer() {
    Environnement env(false);
    DialoguesScriptes d;
    const QString source = env.chemin(QStringLiteral("photo.jpg"));
    const QImage originale = motif(8, 6);
    ecrireFichier(source, originale, "BMP");  // a bitmap under a jpg name: read by its content

    OutilImage o;
    QVERIFY(!o.outilsActifs());
    QVERIFY(o.outilActif(OutilImage::Ouvrir) && o.outilActif(OutilImage::Scanner));
    QVERIFY(!o.Outil(OutilImage::TournerGauche));

    d.fichiers << source;
    QVERIFY(o.Outil(OutilImage::Ouvrir));
    QCOMPARE(d.dossiersFichiers.last(), Dossiers::dossier(QStringLiteral("image")));
    QCOMPARE(d.filtresFichiers.last(), OutilImage::filtreOuvrir());
    QVERIFY(o.outilsActifs());
    QCOMPARE(o.tag(), source);
    QCOMPARE(o.photoScan(), originale);
    QCOMPARE(o.placement(), Scan::AjusterImageScan(OutilImage::Cadre, 8, 6));

    // The turn's untouched row shows the picture given to the drawing surface at the open.
    QVERIFY(o.Outil(OutilImage::TournerGauche));
    QCOMPARE(o.photoScan().size(), QSize(6, 8));
    for (int x = 0; x < 6; ++x) QCOMPARE(o.photoScan().pixel(x, 0), originale.pixel(x, 0));
    for (int k = 1; k <= 7; ++k)
      for (int x = 0; x < 6; ++x) QCOMPARE(o.photoScan().pixel(x, k), originale.pixel(8 - k, x));
    // The turned picture is left in the temporary bitmap, written meanwhile.
    QVERIFY(o.attendreFichier());
    QCOMPARE(QImage(env.chemin(QStringLiteral("temp.bmp"))), o.photoScan());
    QCOMPARE(o.placement(), Scan::AjusterImageScan(OutilImage::Cadre, 6, 8));

    // Two mirrors of a kind give the picture back; a mirror takes the temporary bitmap away.
    const QImage tournee = o.photoScan();
    QVERIFY(o.Outil(OutilImage::Horizontale));
    QVERIFY(o.attendreFichier());
    QVERIFY(!QFile::exists(env.chemin(QStringLiteral("temp.bmp"))));
    QCOMPARE(o.photoScan(), Scan::MiroirHorizontal(tournee));
    QVERIFY(o.Outil(OutilImage::Horizontale));
    QVERIFY(o.Outil(OutilImage::Verticale));
    QVERIFY(o.Outil(OutilImage::Verticale));
    QCOMPARE(o.photoScan(), tournee);

    // A lower-case "jpg" is proposed as "bmp" with the bitmap filter only; the file is a bitmap
    // whatever its name; the tools go off while the saved picture stays on show.
    const QString cible = env.chemin(QStringLiteral("copie.jpg"));
    d.fichiers << cible;
    QVERIFY(o.Outil(OutilImage::Sauvegarder));
    QCOMPARE(d.dossiersFichiers.last(), env.chemin(QStringLiteral("photo.bmp")));
    QCOMPARE(d.filtresFichiers.last(), OutilImage::filtreBmp());
    QFile f(cible);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.read(2), QByteArray("BM"));
    QVERIFY(!o.outilsActifs());
    QVERIFY(o.outilActif(OutilImage::Ouvrir));
    QCOMPARE(o.photoScan(), tournee);
    QCOMPARE(o.tag(), source);  // a save does not change the remembered path
    QVERIFY(d.messages.isEmpty());
  }

  // An upper-case "JPG" is proposed unchanged with the three-kind filter; the next dialogs open
  // where the last file was opened.
  void nomMajuscule() {
    Environnement env(false);
    DialoguesScriptes d;
    const QString source = env.chemin(QStringLiteral("PHOTO.JPG"));
    ecrireFichier(source, motif(4, 4), "JPG");
    OutilImage o;
    d.fichiers << source;
    o.Outil(OutilImage::Ouvrir);
    QVERIFY(!o.Outil(OutilImage::Sauvegarder));  // cancelled
    QCOMPARE(d.dossiersFichiers.last(), source);
    QCOMPARE(d.filtresFichiers.last(), OutilImage::filtreEnregistrer());
    QVERIFY(o.outilsActifs());
    d.fichiers << QString();
    o.Outil(OutilImage::Ouvrir);
    QCOMPARE(d.dossiersFichiers.last(), source);
  }

  // A cancelled open empties the picture and the remembered path but leaves the tools on; the next
  // dialog opens in the image folder. A file that is no picture is reported and the previous
  // picture kept.
  void ouvertureAnnuleeOuIlisible() {
    Environnement env(false);
    DialoguesScriptes d;
    const QString source = env.chemin(QStringLiteral("a.bmp"));
    ecrireFichier(source, motif(4, 3), "BMP");
    OutilImage o;
    d.fichiers << source << QString();
    o.Outil(OutilImage::Ouvrir);
    o.Outil(OutilImage::Ouvrir);
    QVERIFY(o.photoScan().isNull());
    QVERIFY(o.tag().isEmpty());
    QVERIFY(o.outilsActifs());

    d.fichiers << source;
    o.Outil(OutilImage::Ouvrir);
    const QString texte = env.chemin(QStringLiteral("notes.bmp"));
    QFile t(texte);
    QVERIFY(t.open(QIODevice::WriteOnly));
    t.write("pas une image");
    t.close();
    d.fichiers << texte;
    o.Outil(OutilImage::Ouvrir);
    QCOMPARE(d.dossiersFichiers.last(), source);
    QCOMPARE(d.messages.size(), 1);
    QVERIFY(d.messages[0].texte.contains(texte));
    QVERIFY2(d.messages[0].texte.endsWith(QStringLiteral("ce n'est pas une image d'un format reconnu.")), qPrintable(d.messages[0].texte));
    QCOMPARE(o.photoScan(), motif(4, 3));
    QCOMPARE(o.tag(), texte);
  }

  // A save that cannot be written is reported and returns failure: the tools stay on.
  void enregistrementEchoue_data() {
    QTest::addColumn<QString>("cible");
    QTest::newRow("dossier absent") << QStringLiteral("absent/b.bmp");
    QTest::newRow("un dossier porte ce nom") << QStringLiteral("image");
  }
  void enregistrementEchoue() {
    QFETCH(QString, cible);
    Environnement env(false);
    DialoguesScriptes d;
    const QString source = env.chemin(QStringLiteral("a.bmp"));
    ecrireFichier(source, motif(4, 3), "BMP");
    OutilImage o;
    d.fichiers << source << env.chemin(cible);
    o.Outil(OutilImage::Ouvrir);
    QVERIFY(!o.Outil(OutilImage::Sauvegarder));
    QCOMPARE(d.messages.size(), 1);
    QVERIFY(d.messages[0].texte.startsWith(QStringLiteral("L'image n'a pas pu être enregistrée dans")));
    QVERIFY(o.outilsActifs());
    QCOMPARE(o.photoScan(), motif(4, 3));
  }

  // Pictures too large for the 16-bit coordinates are refused with a message, the picture kept.
  // An existing picture is replaced only after the question: "Non" opens the chooser again.
  void remplacementDemande() {
    Environnement env(false);
    DialoguesScriptes d;
    const QString source = env.chemin(QStringLiteral("a.bmp")), existante = env.chemin(QStringLiteral("b.bmp"));
    ecrireFichier(source, motif(4, 3), "BMP");
    ecrireFichier(existante, motif(2, 2), "BMP");
    OutilImage o;
    d.fichiers << source << existante << QString();
    d.reponses << Dialogues::Reponse::Non;
    o.Outil(OutilImage::Ouvrir);
    QVERIFY(!o.Outil(OutilImage::Sauvegarder));
    QCOMPARE(QImage(existante).size(), QSize(2, 2));
    d.fichiers << existante;
    d.reponses << Dialogues::Reponse::Oui;
    QVERIFY(o.Outil(OutilImage::Sauvegarder));
    QCOMPARE(QImage(existante).size(), QSize(4, 3));
  }

  void tropGrande() {
    Environnement env(false);
    DialoguesScriptes d;
    const QString large = env.chemin(QStringLiteral("large.bmp"));
    ecrireFichier(large, motif(28000, 2), "BMP");
    OutilImage o;
    d.fichiers << large;
    o.Outil(OutilImage::Ouvrir);
    QVERIFY(!o.Outil(OutilImage::TournerGauche));
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(d.messages[0].texte, Scan::messageTropGrande(QSize(28000, 2)));
    QCOMPARE(o.photoScan().size(), QSize(28000, 2));
    QVERIFY(o.Outil(OutilImage::Horizontale));  // a mirror holds it
  }
};

QTEST_GUILESS_MAIN(TstScan)
#include "tst_scan.moc"
