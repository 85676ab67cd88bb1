// Jackets and labels: the product table, the print plan and every rectangle of the sheets, the
// pages printed to PDF with the print offsets, the big jacket's geometry, the jacket style and
// its dialog, the preview fill, the cassette label's crop and text lines, and what the user is
// told when a print cannot be made.
#include "Constructeur.h"
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "PdfLu.h"
#include "printing/CataloguePapier.h"
#include "printing/DispositionJaquettes.h"
#include "printing/Gabarits.h"
#include "printing/ImpressionPage.h"
#include "printing/RemplissageJaquette.h"
#include "printing/StyleJaquette.h"
#include "printing/ui/ConfImp.h"
#include "printing/ui/Impression.h"
#include "printing/ui/Jaquettes.h"
#include "printing/ui/MiniaturesPapier.h"
#include "shell/Dossiers.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/Unites.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/ImageEtiree.h"
#include "shell/ui/Principale.h"
#include "shell/ui/Splash.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrinter>
#include <QRadioButton>
#include <QStringListModel>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;
namespace DJ = kinorell::DispositionJaquettes;

namespace {

class PrincipaleFactice : public Principale {
 public:
  QWidget w;
  QWidget* fenetre() override { return &w; }
  void ChargerTypeListe(int) override {}
  void Raffraichir() override {}
  QPixmap imageFond() const override { return {}; }
  void ChargerFond(const QString&) override {}
  void AppliquerPolicesPrincipal() override {}
  QString tagQuitter() const override { return {}; }
  QString tagFenetre() const override { return QStringLiteral("Main"); }
};

QString decrire(const PlanImpression& p) {
  QStringList l;
  static const char* zones[] = {"jaquette", "gauche", "droite", "face", "tranche"};
  for (const CaptureImpression& c : p.captures)
    l << QStringLiteral("%1:%2:%3").arg(QLatin1String(zones[int(c.zone)]), c.fichier).arg(c.gabarit);
  if (p.decoupe) l << QStringLiteral("decoupe");
  return (p.orientation == QPageLayout::Landscape ? QStringLiteral("paysage ") : QStringLiteral("portrait ")) +
         l.join(QLatin1Char(' '));
}

// A picture of one colour, saved as a file of the data folder.
QString image(const QString& nom, QSize taille, QColor c) {
  QImage i(taille, QImage::Format_RGB32);
  i.fill(c);
  const QString chemin = Dossiers::fichier(nom);
  i.save(chemin);
  return chemin;
}

bool proche(const QRectF& a, const QRectF& b) {
  return qAbs(a.left() - b.left()) <= 0.2 && qAbs(a.top() - b.top()) <= 0.2 && qAbs(a.width() - b.width()) <= 0.2 &&
         qAbs(a.height() - b.height()) <= 0.2;
}

QString texteRect(const QRectF& r) {
  return QStringLiteral("(%1, %2, %3 x %4)").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

}  // namespace

class TestJaquettes : public QObject {
  Q_OBJECT
  std::unique_ptr<Environnement> env;
  std::unique_ptr<PrincipaleFactice> principale;
  std::unique_ptr<DialoguesScriptes> dialogues;
  qint32 film = 0;

  // The print window, shown, with its jacket tab opened for the stored product.
  Jaquettes* onglet() {
    Impression* f = instanceDe<Impression>();
    f->show();
    f->Form_Activate();
    f->Impr_Click(1);
    return static_cast<Jaquettes*>(f->ongletJaquette());
  }
  QString pdf() const { return env->chemin(QStringLiteral("page.pdf")); }
  void imprimerVers(const QString& chemin) {
    QPrinter& p = Impression::imprimante();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(chemin);
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  }
  // A film with a picture, shown in the main window.
  void montrerFilm() {
    Constructeur c;
    film = c.ajouter(DescFilm(QStringLiteral("Les Vacances de M. Hulot"))
                         .avec(QStringLiteral("Realis"), {QStringLiteral("Jacques Tati")})
                         .avec(QStringLiteral("Acteur"), {QStringLiteral("Jacques Tati"), QStringLiteral("Nathalie Pascaud"),
                                                           QStringLiteral("Michèle Rolla")})
                         .avec(QStringLiteral("Genre"), {QStringLiteral("Comédie"), QStringLiteral("Burlesque")})
                         .avec(QStringLiteral("Distr"), {QStringLiteral("Cady Films"), QStringLiteral("Discifilm")})
                         .avec(QStringLiteral("Pays"), {QStringLiteral("France")})
                         .champ(QStringLiteral("Duree"), 83)
                         .champ(QStringLiteral("DSalle"), 1953)
                         .champ(QStringLiteral("Histoire"), QStringLiteral("Un été à Saint-Marc-sur-Mer."))
                         .champ(QStringLiteral("Photo1"), image(QStringLiteral("recto.png"), {300, 420}, Qt::darkRed))
                         .champ(QStringLiteral("Photo2"), image(QStringLiteral("verso.png"), {420, 300}, Qt::darkGreen)));
    General::TypeFiche = QStringLiteral("Film");
    General::NumSelection = film;
    General::TexteSelection = QStringLiteral("Les Vacances de M. Hulot");
  }

 private slots:
  void init() {
    env = std::make_unique<Environnement>();
    dialogues = std::make_unique<DialoguesScriptes>();
    principale = std::make_unique<PrincipaleFactice>();
    Principale::installer(principale.get());
    Impression::definirOngletJaquette([](Impression* f, QWidget* c) { return new Jaquettes(f, c); });
    imprimerVers(pdf());
  }
  void cleanup() {
    delete instanceExistante<Impression>();
    delete instanceExistante<Splash>();
    Principale::installer(nullptr);
    principale.reset();
    dialogues.reset();
    env.reset();
  }

  // --- The product table -------------------------------------------------------------------------

  void plan_data() {
    QTest::addColumn<QString>("produit");
    QTest::addColumn<bool>("pageDvd");
    QTest::addColumn<bool>("pageJaquettes");
    QTest::addColumn<int>("numero");
    QTest::addColumn<bool>("saisie");
    QTest::addColumn<int>("groupe");
    QTest::addColumn<QString>("plan");
    using G = GroupeJaquette;
    QTest::newRow("Q2101") << "Q2101" << true << true << 0 << false << int(G::JaquetteCd)
                           << "portrait droite:sel2.bmp:2 gauche:sel.bmp:5";
    QTest::newRow("Q2102") << "Q2102" << true << true << 0 << false << int(G::JaquetteCd)
                           << "portrait droite:sel2.bmp:2 gauche:sel.bmp:5";
    for (const char* p : {"Q2103", "Q2104", "Q2105", "Q2106", "Q2107", "Q2108", "Q2109"})
      QTest::newRow(p) << p << true << true << 0 << false << int(G::EtiquettesCd) << "portrait droite:sel.bmp:2";
    QTest::newRow("Q2110 DVD") << "Q2110" << true << true << 0 << false << int(G::GrandeJaquette)
                               << "paysage jaquette:sel.bmp:1";
    QTest::newRow("Q2110 CD") << "Q2110" << false << true << 0 << false << int(G::EtiquetteXxl)
                              << "portrait droite:sel.bmp:2";
    QTest::newRow("Q2111") << "Q2111" << false << false << 0 << false << int(G::GrandeJaquette)
                           << "paysage jaquette:sel.bmp:1";
    QTest::newRow("Q2112 photo") << "Q2112" << true << true << 7 << false << int(G::Cassette) << "portrait decoupe";
    QTest::newRow("Q2112 face") << "Q2112" << true << true << 6 << true << int(G::Cassette)
                                << "portrait face:sel.bmp:3";
    QTest::newRow("Q2112 tranche 5") << "Q2112" << true << true << 5 << true << int(G::Cassette)
                                     << "portrait tranche:sel.bmp:4";
    QTest::newRow("Q2113 dos") << "Q2113" << true << true << 0 << false << int(G::DosLivret)
                               << "portrait gauche:sel.bmp:5";
    QTest::newRow("Q2113 livret") << "Q2113" << true << false << 0 << false << int(G::JaquetteCd)
                                  << "paysage gauche:sel.bmp:7 droite:sel2.bmp:6";
    QTest::newRow("Q2114") << "Q2114" << true << true << 0 << false << int(G::JaquetteCd)
                           << "paysage droite:sel2.bmp:8 gauche:sel.bmp:9";
    QTest::newRow("aucun") << "" << true << true << 0 << false << int(G::EtiquettesCd) << "portrait droite:sel.bmp:2";
  }
  void plan() {
    QFETCH(QString, produit);
    QFETCH(bool, pageDvd);
    QFETCH(bool, pageJaquettes);
    QFETCH(int, numero);
    QFETCH(bool, saisie);
    QFETCH(int, groupe);
    QFETCH(QString, plan);
    const ChoixPage c{produit, pageDvd, pageJaquettes, numero};
    QCOMPARE(int(Gabarits::groupe(c)), groupe);
    QCOMPARE(decrire(Gabarits::plan(c, saisie)), plan);
  }

  void rectangles_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("dvd");
    QTest::addColumn<int>("etiquette");
    QTest::addColumn<int>("jaquette");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QRectF>("mm");
    QTest::newRow("1 DVD") << 1 << true << -1 << -1 << 0 << QRectF(10, 17, 273, 182);
    QTest::newRow("1 VHS") << 1 << false << -1 << -1 << 0 << QRectF(1, 1, 297, 210);
    QTest::newRow("2 haut") << 2 << true << 0 << -1 << 0 << QRectF(40, 11, 119.5, 119.5);
    QTest::newRow("2 bas") << 2 << true << 1 << -1 << 0 << QRectF(40, 159, 119.5, 119.5);
    QTest::newRow("2 sans choix") << 2 << true << -1 << -1 << 0 << QRectF(54.5, 17, 122, 121);
    QTest::newRow("3 n6") << 3 << true << -1 << -1 << 6 << QRectF(20, 140, 72, 41);
    QTest::newRow("3 n7") << 3 << true << -1 << -1 << 7 << QRectF(20, 188.5, 72, 41);
    QTest::newRow("3 n10") << 3 << true << -1 << -1 << 10 << QRectF(108, 188.5, 72, 41);
    QTest::newRow("3 n11") << 3 << true << -1 << -1 << 11 << QRectF(108, 237, 72, 41);
    QTest::newRow("4 n0") << 4 << true << -1 << -1 << 0 << QRectF(28, 6, 145, 21);
    QTest::newRow("4 n5") << 4 << true << -1 << -1 << 5 << QRectF(28, 113.5, 145, 21);
    QTest::newRow("5 haut") << 5 << true << -1 << 0 << 0 << QRectF(25, 23, 150, 118);
    QTest::newRow("5 bas") << 5 << true << -1 << 1 << 0 << QRectF(25, 150, 150, 118);
    QTest::newRow("5 sans choix") << 5 << true << -1 << -1 << 0 << QRectF(25, 148, 150, 118);
    QTest::newRow("6") << 6 << true << -1 << -1 << 0 << QRectF(146, 40, 120, 120);
    QTest::newRow("7") << 7 << true << -1 << -1 << 0 << QRectF(26, 40, 120, 120);
    QTest::newRow("8") << 8 << true << -1 << -1 << 0 << QRectF(145.5, 40, 122.5, 125.5);
    QTest::newRow("9") << 9 << true << -1 << -1 << 0 << QRectF(23, 40, 122.5, 125.5);
  }
  void rectangles() {
    QFETCH(int, type);
    QFETCH(bool, dvd);
    QFETCH(int, etiquette);
    QFETCH(int, jaquette);
    QFETCH(int, numero);
    QFETCH(QRectF, mm);
    const auto r = Gabarits::rectangle(type, {dvd, etiquette, jaquette, numero});
    QVERIFY(r);
    QCOMPARE(*r, mm);
    QCOMPARE(Gabarits::decaler(*r, {-3, 2}), mm.translated(-3, 2));
  }

  void rectanglesHorsTable() {
    QVERIFY(!Gabarits::rectangle(0, {}));
    QVERIFY(!Gabarits::rectangle(10, {}));
    // The cut-out pictures: a little larger than the captured labels.
    QCOMPARE(Gabarits::rectangleDecoupe(6), QRectF(15, 134, 81, 49));
    QCOMPARE(Gabarits::rectangleDecoupe(9), QRectF(105, 134, 81, 49));
    QCOMPARE(Gabarits::rectangleDecoupe(8), QRectF(15, 231, 81, 49));
    QCOMPARE(Gabarits::rectangleDecoupe(5), QRectF(26, 113.5, 149, 21));
    QCOMPARE(Gabarits::numeroEtiquette(QStringLiteral("abc")), 0);
    QCOMPARE(Gabarits::numeroEtiquette(QStringLiteral("12")), 0);
    QCOMPARE(Gabarits::nomProduit(QStringLiteral("Q2107")), QStringLiteral("Etiquettes CD Extra Larges Qualité Photo "));
    QCOMPARE(Gabarits::nomProduit(QStringLiteral("Q2111")), QStringLiteral("Jaquettes pour boitiers DVD Photo"));
    QVERIFY(Gabarits::nomProduit(QStringLiteral("X")).isEmpty());
  }

  // --- Pages printed to PDF, offsets (-3, 2) ------------------------------------------------------

  void pages_data() {
    QTest::addColumn<QString>("produit");
    QTest::addColumn<QString>("variante");
    QTest::addColumn<bool>("paysage");
    QTest::addColumn<QVector<QRectF>>("attendus");
    QTest::addColumn<QStringList>("fichiers");
    using V = QVector<QRectF>;
    const QStringList s1 = {QStringLiteral("sel.bmp")};
    const QStringList s2 = {QStringLiteral("sel.bmp"), QStringLiteral("sel2.bmp")};
    for (const char* p : {"Q2101", "Q2102"})
      QTest::newRow(p) << p << "" << false << V{{54.5, 17, 122, 121}, {25, 148, 150, 118}} << s2;
    for (const char* p : {"Q2103", "Q2104", "Q2105", "Q2106", "Q2107", "Q2108", "Q2109"})
      QTest::newRow(p) << p << "" << false << V{{40, 11, 119.5, 119.5}} << s1;
    QTest::newRow("Q2109 bas") << "Q2109" << "etiquette bas" << false << V{{40, 159, 119.5, 119.5}} << s1;
    QTest::newRow("Q2110 DVD") << "Q2110" << "" << true << V{{10, 17, 273, 182}} << s1;
    QTest::newRow("Q2110 VHS") << "Q2110" << "vhs" << true << V{{1, 1, 297, 210}} << s1;
    QTest::newRow("Q2110 CD") << "Q2110" << "page cd" << false << V{{40, 11, 119.5, 119.5}} << s1;
    QTest::newRow("Q2111") << "Q2111" << "" << true << V{{10, 17, 273, 182}} << s1;
    QTest::newRow("Q2111 recto verso") << "Q2111" << "recto verso" << true << V{{10, 17, 273, 182}} << s1;
    QTest::newRow("Q2112 photo 6") << "Q2112" << "photo 6" << false << V{{15, 134, 81, 49}} << s1;
    QTest::newRow("Q2112 photo 10") << "Q2112" << "photo 10" << false << V{{105, 182.5, 81, 49}} << s1;
    QTest::newRow("Q2112 photo 2") << "Q2112" << "photo 2" << false << V{{26, 49, 149, 21}} << s1;
    QTest::newRow("Q2112 texte 6") << "Q2112" << "texte 6" << false << V{{20, 140, 72, 41}} << s1;
    QTest::newRow("Q2112 texte 11") << "Q2112" << "texte 11" << false << V{{108, 237, 72, 41}} << s1;
    QTest::newRow("Q2112 texte 5") << "Q2112" << "texte 5" << false << V{{28, 113.5, 145, 21}} << s1;
    QTest::newRow("Q2113 dos haut") << "Q2113" << "" << false << V{{25, 23, 150, 118}} << s1;
    QTest::newRow("Q2113 dos bas") << "Q2113" << "jaquette bas" << false << V{{25, 150, 150, 118}} << s1;
    QTest::newRow("Q2113 livret") << "Q2113" << "livret" << true << V{{26, 40, 120, 120}, {146, 40, 120, 120}} << s2;
    QTest::newRow("Q2114") << "Q2114" << "" << true << V{{145.5, 40, 122.5, 125.5}, {23, 40, 122.5, 125.5}} << s2;
  }
  void pages() {
    QFETCH(QString, produit);
    QFETCH(QString, variante);
    QFETCH(bool, paysage);
    QFETCH(QVector<QRectF>, attendus);
    QFETCH(QStringList, fichiers);
    montrerFilm();
    Reglages::ecrire(Reglage::MargeLeft, QStringLiteral("-3"));
    Reglages::ecrire(Reglage::MargeTop, QStringLiteral("2"));
    Reglages::ecrire(Reglage::ChoixPaper, produit);
    Reglages::ecrire(Reglage::ChoixCateg, CataloguePapier::produit(produit)->categorie);
    Reglages::ecrireBooleen(Reglage::EtiquetteDVD, variante != QLatin1String("page cd"));
    Reglages::ecrireBooleen(Reglage::EtiquetteDVDLivret, variante != QLatin1String("livret"));
    Reglages::ecrire(Reglage::DvdVhs, variante == QLatin1String("vhs") ? 1 : 0);
    Reglages::ecrire(Reglage::RectoVerso, variante == QLatin1String("recto verso") ? 1 : 0);
    const int numero = variante.section(QLatin1Char(' '), 1).toInt();
    Reglages::ecrire(Reglage::NumEtiquette, numero);
    Jaquettes* j = onglet();
    if (variante == QLatin1String("etiquette bas")) j->Etiqu[1]->setChecked(true);
    if (variante == QLatin1String("jaquette bas")) j->Jaquet[1]->setChecked(true);
    QSize pixels;  // what the single capture measures on screen
    if (variante.startsWith(QLatin1String("photo"))) {
      j->Photo1_MouseDown({300, 300});
      j->Photo1_MouseMove({2100, 1500});
      j->Photo1_MouseUp();
      pixels = j->decoupe().size();
    } else if (variante.startsWith(QLatin1String("texte"))) {
      j->STexte_Click(0);
      j->NbLigne_Click(numero < 6 ? 1 : 2);
    }
    QVERIFY(j->Impr2[1]->isEnabled());
    j->Impr2_Click(1);
    QVERIFY2(dialogues->messages.isEmpty(), qPrintable(dialogues->messages.value(0).texte));
    const PagePdf page = lirePdf(pdf());
    QVERIFY(page.lue);
    QCOMPARE(page.taille.width() > page.taille.height(), paysage);
    QCOMPARE(page.images.size(), attendus.size());
    for (int i = 0; i < attendus.size(); ++i) {
      const QRectF attendu = attendus[i].translated(-3, 2);
      QVERIFY2(proche(page.images[i].mm, attendu),
               qPrintable(texteRect(page.images[i].mm) + QStringLiteral(" au lieu de ") + texteRect(attendu)));
    }
    if (pixels.isValid()) QCOMPARE(page.images[0].pixels, pixels);
    if (produit == QLatin1String("Q2111") || variante == QLatin1String("vhs"))
      QCOMPARE(page.images[0].pixels, j->capturer(ZoneCapture::GrandeJaquette).size());  // one pixel per screen pixel
    for (const QString& f : fichiers) QVERIFY2(QFileInfo::exists(Dossiers::fichier(f)), qPrintable(f));
    QVERIFY(!j->Impr2[1]->isDown());
  }
};

QTEST_MAIN(TestJaquettes)
#include "tst_jaquettes.moc"
