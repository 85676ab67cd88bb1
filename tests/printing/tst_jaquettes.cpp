// Jackets and labels: the product table, the print plan and every rectangle of the sheets, the
// pages printed to PDF with the print offsets, the big jacket's geometry, the jacket style and
// its dialog, the preview fill, the cassette label's crop and text lines, and what the user is
// told when a print cannot be made.
#include "Captures.h"
#include "Constructeur.h"
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "Frappe.h"
#include "PdfLu.h"
#include "PrincipaleFactice.h"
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
#include "shell/ui/DialoguesQt.h"
#include "shell/ui/ImageEtiree.h"
#include "shell/ui/Principale.h"
#include "shell/ui/Splash.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QApplication>
#include <QTimer>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;
namespace DJ = kinorell::DispositionJaquettes;

namespace {

// The main window as the print window opened from its button bar sees it.
struct PrincipaleMain : PrincipaleFactice {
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
  return qAbs(a.left() - b.left()) <= 0.1 && qAbs(a.top() - b.top()) <= 0.1 && qAbs(a.width() - b.width()) <= 0.1 &&
         qAbs(a.height() - b.height()) <= 0.1;
}

// The resolution the tests print at (a real printer's, lower than the PDF writer's own).
constexpr int kResolution = 300;

QString texteRect(const QRectF& r) {
  return QStringLiteral("(%1, %2, %3 x %4)").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

}  // namespace

class TestJaquettes : public QObject {
  Q_OBJECT
  std::unique_ptr<Environnement> env;
  std::unique_ptr<PrincipaleMain> principale;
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
  // The printer as the set-up dialog leaves it by default: margins of 10 points (3.53 mm).
  void imprimerVers(const QString& chemin) {
    QPrinter& p = Impression::imprimante();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(chemin);
    p.setResolution(kResolution);
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Point);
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
    principale = std::make_unique<PrincipaleMain>();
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
    // A printer of 1200 dpi: the label is drawn at 600 dpi, no finer.
    QTest::newRow("Q2112 texte 6 à 1200 dpi") << "Q2112" << "texte 6 1200" << false << V{{20, 140, 72, 41}} << s1;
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
    const int numero = variante.section(QLatin1Char(' '), 1, 1).toInt();
    Reglages::ecrire(Reglage::NumEtiquette, numero);
    Jaquettes* j = onglet();
    if (variante == QLatin1String("etiquette bas")) j->Etiqu[1]->setChecked(true);
    if (variante == QLatin1String("jaquette bas")) j->Jaquet[1]->setChecked(true);
    if (variante.startsWith(QLatin1String("photo"))) {
      j->Photo1_MouseDown({300, 300});
      j->Photo1_MouseMove({2100, 1500});
      j->Photo1_MouseUp();
    } else if (variante.startsWith(QLatin1String("texte"))) {
      j->STexte_Click(0);
      j->NbLigne_Click(numero < 6 ? 1 : 2);
    }
    // "... <n>" after the label's number: the printer's resolution (kResolution otherwise), and the
    // finest the pictures are drawn at.
    const int resolution = variante.section(QLatin1Char(' '), 2, 2).toInt();
    if (resolution) Impression::imprimante().setResolution(resolution);
    const int dpi = resolution ? qMin(resolution, 600) : kResolution;
    QVERIFY(j->Impr2[1]->isEnabled());
    j->Impr2_Click(1);
    QVERIFY2(dialogues->messages.isEmpty(), qPrintable(dialogues->messages.value(0).texte));
    const PagePdf page = lirePdf(pdf());
    QVERIFY(page.lue);
    QCOMPARE(page.taille.width() > page.taille.height(), paysage);
    QCOMPARE(page.images.size(), attendus.size());
    // From the paper's corner whatever the set-up's margins; drawn at the printer's resolution.
    for (int i = 0; i < attendus.size(); ++i) {
      const QRectF attendu = attendus[i].translated(-3, 2);
      QVERIFY2(proche(page.images[i].mm, attendu),
               qPrintable(texteRect(page.images[i].mm) + QStringLiteral(" au lieu de ") + texteRect(attendu)));
      const QSize pixels(qRound(attendu.width() * dpi / 25.4), qRound(attendu.height() * dpi / 25.4));
      QCOMPARE(page.images[i].pixels, pixels);
    }
    // The set-up keeps its margins for the next print.
    QCOMPARE(Impression::imprimante().pageLayout().margins(QPageLayout::Point), QMarginsF(10, 10, 10, 10));
    QCOMPARE(Impression::imprimante().pageLayout().mode(), QPageLayout::StandardMode);
    for (const QString& f : fichiers) QVERIFY2(QFileInfo::exists(Dossiers::fichier(f)), qPrintable(f));
    QVERIFY(!j->Impr2[1]->isDown());
  }

  // --- Big jacket and tab set-up ------------------------------------------------------------------

  void grandeJaquette_data() {
    QTest::addColumn<int>("boite");
    QTest::addColumn<bool>("rectoVerso");
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("bande");
    QTest::addColumn<int>("titre");
    QTest::addColumn<int>("photoLeft");
    QTest::addColumn<int>("photoWidth");
    QTest::newRow("DVD") << 0 << false << 9855 << 495 << 4800 << 5175 << 4680;
    QTest::newRow("VHS") << 1 << false << 10335 << 975 << 5040 << 5655 << 4680;
    QTest::newRow("DVD recto verso") << 0 << true << 9855 << 495 << 4800 << 0 << 9855;
    QTest::newRow("VHS recto verso") << 1 << true << 10335 << 975 << 5040 << 0 << 10335;
  }
  void grandeJaquette() {
    QFETCH(int, boite);
    QFETCH(bool, rectoVerso);
    QFETCH(int, largeur);
    QFETCH(int, bande);
    QFETCH(int, titre);
    QFETCH(int, photoLeft);
    QFETCH(int, photoWidth);
    const DJ::GrandeJaquette g = DJ::grandeJaquette(boite, rectoVerso);
    QCOMPARE(int(g.dvd.width), largeur);
    QCOMPARE(int(g.dvd.height), 6735);
    QCOMPARE(int(g.centre.left), 4680);
    QCOMPARE(int(g.centre.width), bande);
    QCOMPARE(int(g.titre.left), titre);
    QCOMPARE(int(g.photo.left), photoLeft);
    QCOMPARE(int(g.photo.width), photoWidth);
    // The window rebuilds the panel from the settings at each click.
    Reglages::ecrire(Reglage::ChoixCateg, 2);
    Reglages::ecrire(Reglage::ChoixPaper, QStringLiteral("Q2111"));
    Jaquettes* j = onglet();
    j->Rectoverso->setChecked(rectoVerso);
    j->Rectoverso_Click();
    j->DvdVhs[size_t(boite)]->setChecked(true);
    j->DvdVhs_Click(boite);
    QCOMPARE(Reglages::texte(Reglage::DvdVhs), QString::number(boite));
    QCOMPARE(Reglages::texte(Reglage::RectoVerso), rectoVerso ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(j->DVD->width(), twips(largeur));
    QCOMPARE(j->TitreDVD->isVisibleTo(j), !rectoVerso);
    QCOMPARE(j->Centre->isVisibleTo(j), !rectoVerso);
    QCOMPARE(j->Lib[0]->isVisibleTo(j), !rectoVerso);
    QVERIFY(j->Lib[8]->isVisibleTo(j->VCD));  // the CD preview's captions are not the big jacket's
  }

  void lectureReglagesGrandeJaquette() {
    QCOMPARE(DJ::lireBoite(QStringLiteral("1")), 1);
    QCOMPARE(DJ::lireBoite(QStringLiteral("7")), 0);
    QVERIFY(DJ::lireRectoVerso(QStringLiteral("-1")));
    QVERIFY(DJ::lireRectoVerso(QStringLiteral("1")));
    QVERIFY(!DJ::lireRectoVerso(QStringLiteral("0")));
    QVERIFY(!DJ::lireRectoVerso(QStringLiteral("oui")));
  }

  void miseEnPlace_data() {
    QTest::addColumn<QString>("produit");
    QTest::addColumn<bool>("page");
    QTest::addColumn<QString>("montres");  // the visible pieces, in this order
    QTest::addColumn<QString>("titre");
    const char* cd = "Jaquettes pour Boitiers CD";
    QTest::newRow("Q2101") << "Q2101" << true << "VCD titres" << cd;
    QTest::newRow("Q2104") << "Q2104" << true << "VCD cercle cacheGauche Etiq TPapier" << "Etiquettes CD - HD 4800 dpi";
    QTest::newRow("Q2110 DVD") << "Q2110" << true << "DVD options" << "DVD - Boitiers, Jaquettes, Etiquette CD";
    QTest::newRow("Q2110 CD") << "Q2110" << false << "VCD cercle cacheGauche Etiq TPapier"
                              << "DVD - Boitiers, Jaquettes, Etiquette CD";
    QTest::newRow("Q2112") << "Q2112" << true << "Etiquette TPapier" << "Etiquettes pour Cassette Vidéo";
    QTest::newRow("Q2113 dos") << "Q2113" << true << "VCD titres CacheDroit Jaq"
                               << "Livrets et Jaquettes pour Boitiers CD";
    QTest::newRow("Q2113 livret") << "Q2113" << false << "VCD titres" << "Livrets et Jaquettes pour Boitiers CD";
  }
  void miseEnPlace() {
    QFETCH(QString, produit);
    QFETCH(bool, page);
    QFETCH(QString, montres);
    QFETCH(QString, titre);
    Reglages::ecrire(Reglage::ChoixPaper, produit);
    Reglages::ecrire(Reglage::ChoixCateg, CataloguePapier::produit(produit)->categorie);
    Reglages::ecrireBooleen(Reglage::EtiquetteDVD, page);
    Reglages::ecrireBooleen(Reglage::EtiquetteDVDLivret, page);
    Jaquettes* j = onglet();
    // Set up twice in a row, from another product's layout: the same look.
    Reglages::ecrire(Reglage::ChoixPaper, QStringLiteral("Q2112"));
    j->preparer();
    Reglages::ecrire(Reglage::ChoixPaper, produit);
    j->preparer();
    const QList<QPair<QString, bool>> pieces = {
        {QStringLiteral("DVD"), j->DVD->isVisibleTo(j) && j->DVD->x() < j->width()},
        {QStringLiteral("options"), j->DvdVhs[0]->isVisibleTo(j) && j->Rectoverso->isVisibleTo(j)},
        {QStringLiteral("VCD"), j->VCD->isVisibleTo(j)},
        {QStringLiteral("titres"), j->TitreVCD[0]->isVisibleTo(j->VCD) && j->TitreVCD[1]->isVisibleTo(j->VCD)},
        {QStringLiteral("cercle"), j->cercle->isVisibleTo(j->VCD)},
        {QStringLiteral("cacheGauche"), j->cacheGauche->isVisibleTo(j->VCD)},
        {QStringLiteral("CacheDroit"), j->CacheDroit->isVisibleTo(j->VCD)},
        {QStringLiteral("Jaq"), j->Jaq->isVisibleTo(j)},
        {QStringLiteral("Etiq"), j->Etiq->isVisibleTo(j)},
        {QStringLiteral("Etiquette"), j->Etiquette->isVisibleTo(j)},
        {QStringLiteral("TPapier"), j->TPapier->isVisibleTo(j)}};
    // The CD preview's masks and spines count only while the preview is in view.
    const QStringList dansVcd = {QStringLiteral("titres"), QStringLiteral("cercle"), QStringLiteral("cacheGauche"),
                                 QStringLiteral("CacheDroit")};
    QStringList vus;
    for (const auto& p : pieces)
      if (p.second && (!dansVcd.contains(p.first) || j->VCD->isVisibleTo(j))) vus << p.first;
    if (montres.contains(QLatin1String("titres")) && !montres.contains(QLatin1String("TPapier"))) vus.removeAll(QStringLiteral("TPapier"));
    QCOMPARE(vus.join(QLatin1Char(' ')), montres);
    QCOMPARE(j->TPapier->text(), titre);
    QVERIFY(j->Impr2[0]->isVisibleTo(j) && j->Impr2[1]->isVisibleTo(j));
  }

  // --- Style ---------------------------------------------------------------------------------------

  void styleParDefaut() {
    const StyleJaquette s = StyleJaquette::lire();
    QCOMPARE(s.titre, QColor(Qt::black));
    QCOMPARE(s.fond, QColor(Qt::white));
    QCOMPARE(s.police, QStringLiteral("Verdana"));
    QCOMPARE(s.taille, 10.0);
    QVERIFY(!s.gTitre && !s.gLib && !s.gDataa && !s.iTitre && !s.iLib && !s.iDataa);
    Reglages::ecrire(Reglage::JaqFond, QStringLiteral("bleu"));
    Reglages::ecrire(Reglage::JaqPoliceSize, QStringLiteral("grand"));
    Reglages::ecrire(Reglage::JaqGDataa, QStringLiteral("-1"));
    Reglages::ecrire(Reglage::JaqILib, QStringLiteral("Vrai"));
    const StyleJaquette t = StyleJaquette::lire();
    QCOMPARE(t.fond, QColor(Qt::white));
    QCOMPARE(t.taille, 10.0);
    QVERIFY(t.gDataa && t.iLib && !t.gLib);
    // The size is written and read with the user's decimal separator.
    QLocale avant;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QCOMPARE(StyleJaquette::texteTaille(10.5), QStringLiteral("10,5"));
    QCOMPARE(*StyleJaquette::lireTaille(QStringLiteral("10,5")), 10.5);
    QLocale::setDefault(avant);
  }

  // Confirming at once on a first run writes the whole default style.
  void dialogueValiderDefaut() {
    Jaquettes* j = onglet();
    auto* d = new ConfImp(j);
    d->Valider_Click();
    const QList<QPair<Reglage, QString>> attendus = {
        {Reglage::JaqTitre, "0"}, {Reglage::JaqLib, "0"}, {Reglage::JaqDataa, "0"}, {Reglage::JaqFond, "16777215"},
        {Reglage::JaqGTitre, "0"}, {Reglage::JaqGLib, "0"}, {Reglage::JaqGDataa, "0"}, {Reglage::JaqITitre, "0"},
        {Reglage::JaqILib, "0"}, {Reglage::JaqIDataa, "0"}, {Reglage::JaqPoliceName, "Verdana"},
        {Reglage::JaqPoliceSize, "10"}};
    for (const auto& a : attendus) QCOMPARE(Reglages::texte(a.first, QStringLiteral("absent")), a.second);
  }

  // Colours, bold data and a font: saved and applied to the previews at once; a cancelled colour
  // keeps the previous one.
  void dialogueApplique() {
    Jaquettes* j = onglet();
    auto* d = new ConfImp(j);
    dialogues->couleurs << QVariant::fromValue(QColor(0, 0, 255)) << QVariant();
    d->T_Click(3);  // blue background
    d->T_Click(1);  // cancelled: captions stay black
    d->ChkGras[2]->setChecked(true);
    dialogues->polices << QVariant::fromValue(QFont(QStringLiteral("DejaVu Serif"), 12));
    d->Polices_Click();
    d->Valider_Click();
    QCOMPARE(Reglages::texte(Reglage::JaqFond), QStringLiteral("16711680"));
    QCOMPARE(Reglages::texte(Reglage::JaqLib), QStringLiteral("0"));
    QCOMPARE(Reglages::texte(Reglage::JaqGDataa), QStringLiteral("-1"));
    QCOMPARE(Reglages::texte(Reglage::JaqPoliceName), QStringLiteral("DejaVu Serif"));
    QCOMPARE(Reglages::texte(Reglage::JaqPoliceSize), QStringLiteral("12"));
    QCOMPARE(j->DVD->palette().color(QPalette::Window).isValid(), true);
    QCOMPARE(j->styleApplique().fond, QColor(0, 0, 255));
    QVERIFY(j->Dataa[0]->font().bold() && j->Comb[1]->font().bold() && j->Saisie[0]->font().bold());
    QVERIFY(!j->Lib[0]->font().bold());
    QCOMPARE(j->Dataa[3]->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(j->Saisie[0]->palette().color(QPalette::Base), QColor(Qt::white));
    // Applying the style again changes nothing.
    const QFont avant = j->Dataa[0]->font();
    j->AppliquerStyleJaquette();
    QCOMPARE(j->Dataa[0]->font(), avant);
  }

  void dialogueFermerSansEnregistrer() {
    Jaquettes* j = onglet();
    auto* d = new ConfImp(j);
    dialogues->couleurs << QVariant::fromValue(QColor(255, 0, 0));
    d->T_Click(0);
    d->ChkItal[0]->setChecked(true);
    d->Quit_Click();
    QVERIFY(Reglages::texte(Reglage::JaqTitre, QStringLiteral("absent")) == QLatin1String("absent"));
    QCOMPARE(j->styleApplique().titre, QColor(Qt::black));
  }

  // The jacket's font dialog offers a face and a size, nothing else: bold and italic are the style
  // window's own boxes, and an effect the jacket does not draw is not offered. What is chosen
  // there is what the jacket takes; a cancelled choice changes nothing. The start of a face's name,
  // typed, chooses the face the list shows chosen, and Enter takes it; what names no face is
  // refused, the OK button greyed where it can be seen.
  void dialoguePolice_data() {
    QTest::addColumn<bool>("valider");
    QTest::addColumn<QString>("nom");  // the face typed; none: the stored one, or what is drawn for it
    QTest::addColumn<QString>("retenue");  // the face taken when it is not the one typed; "-": none
    QTest::addColumn<bool>("parEntree");  // confirmed with Enter rather than a click on OK
    QTest::newRow("choisie") << true << "DejaVu Serif" << "" << false;
    QTest::newRow("taille seule") << true << "" << "" << false;
    QTest::newRow("annulée") << false << "" << "" << false;
    QTest::newRow("début du nom") << true << "dejavu se" << "DejaVu Serif" << true;
    QTest::newRow("nom inconnu") << true << "Zzz inconnue" << "-" << true;
  }
  void dialoguePolice() {
    QFETCH(bool, valider);
    QFETCH(QString, nom);
    QFETCH(QString, retenue);
    QFETCH(bool, parEntree);
    const bool refusee = retenue == QLatin1String("-");
    Jaquettes* j = onglet();
    auto* d = new ConfImp(j);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    DialoguesQt vrais;
    Dialogues::installer(&vrais);
    QStringList offerts;
    QString echec;
    QTimer::singleShot(0, [&] {
      QDialog* b = nullptr;
      if (!QTest::qWaitFor([&] {
            b = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            return b && b != d && b->isVisible();
          })) {
        echec = QStringLiteral("pas de dialogue");
        return;
      }
      // What it offers: boxes to tick, and the lists (a face's and a size's).
      for (QAbstractButton* c : b->findChildren<QAbstractButton*>())
        if (c->isVisibleTo(b) && c->isCheckable()) offerts << c->text();
      int listes = 0;
      for (QAbstractItemView* v : b->findChildren<QAbstractItemView*>())
        if (v->isVisibleTo(b)) ++listes;
      if (listes != 2) offerts << QStringLiteral("%1 listes").arg(listes);
      auto* saisieNom = b->findChild<QLineEdit*>(QStringLiteral("nomPolice"));
      auto* taille = b->findChild<QLineEdit*>(QStringLiteral("taillePolice"));
      if (!saisieNom || !taille) {
        echec = QStringLiteral("ni nom ni taille à saisir");
        b->reject();
        return;
      }
      if (!valider) {
        QTest::keyClick(b, Qt::Key_Escape);
        return;
      }
      QPushButton* ok = b->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
      // The plate of the button, left of its picture and text.
      const auto plaque = [ok] { return ok->grab().toImage().pixel(4, ok->height() / 2); };
      const QRgb actif = plaque();
      if (!nom.isEmpty()) {
        QTest::mouseClick(saisieNom, Qt::LeftButton);
        QTest::keyClick(saisieNom, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(saisieNom, nom);
      }
      QTest::mouseClick(taille, Qt::LeftButton);
      QTest::keyClick(taille, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(taille, QStringLiteral("14"));
      if (refusee && (ok->isEnabled() || plaque() == actif))
        echec = QStringLiteral("un nom qui n'est celui d'aucune police laisse OK %1").arg(ok->isEnabled() ? "actif" : "d'aspect actif");
      if (parEntree)
        QTest::keyClick(taille, Qt::Key_Return);
      else
        QTest::mouseClick(ok, Qt::LeftButton);
      if (refusee && b->isVisible()) {
        QTest::keyClick(b, Qt::Key_Escape);
      } else if (b->isVisible()) {
        echec = QStringLiteral("le choix n'est pas accepté");
        b->reject();
      }
    });
    QTest::mouseClick(d->Polices, Qt::LeftButton);
    Dialogues::installer(dialogues.get());
    QVERIFY2(offerts.isEmpty(), qPrintable(offerts.join(QStringLiteral(", "))));
    QVERIFY2(echec.isEmpty(), qPrintable(echec));
    QTest::mouseClick(d->Valider, Qt::LeftButton);
    // The stored face when it is installed, else the one drawn in its place.
    const QString gardee = QFontInfo(QFont(QStringLiteral("Verdana"))).family();
    const bool prise = valider && !refusee;
    const QString attendue = !prise ? QStringLiteral("Verdana") : !retenue.isEmpty() ? retenue : nom.isEmpty() ? gardee : nom;
    QCOMPARE(Reglages::texte(Reglage::JaqPoliceName), attendue);
    QCOMPARE(Reglages::texte(Reglage::JaqPoliceSize), prise ? QStringLiteral("14") : QStringLiteral("10"));
    if (prise) QCOMPARE(j->Dataa[3]->font().family(), attendue);
  }

  // The style button opens the dialog and comes up when it closes.
  void boutonStyle() {
    Jaquettes* j = onglet();
    QTimer::singleShot(0, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<ConfImp*>(w)) d->Quit_Click();
    });
    j->Impr2[0]->setDown(true);
    j->Impr2_Click(0);
    QVERIFY(!j->Impr2[0]->isDown());
  }

  // --- Preview fill --------------------------------------------------------------------------------

  void remplissage() {
    montrerFilm();
    const RemplissageJaquette r = Remplissage::lire(QStringLiteral("Film"), film, QStringLiteral("Hulot"));
    QVERIFY(r.film);
    QCOMPARE(r.titreDvd, QStringLiteral("H\nu\nl\no\nt\n"));
    QCOMPARE(*r.titreVcd, r.titreDvd);
    QCOMPARE(*r.dataa[0], QStringLiteral("Jacques Tati"));
    QCOMPARE(*r.dataa[8], QStringLiteral("Jacques Tati"));
    QCOMPARE(*r.dataa[1], QStringLiteral("1953"));
    QCOMPARE(*r.dataa[2], QStringLiteral("Cady Films"));  // only the first distributor
    QCOMPARE(*r.dataa[7], QStringLiteral("Cady Films"));
    QCOMPARE(*r.dataa[3], QStringLiteral("Comédie"));  // only the first genre
    QCOMPARE(*r.dataa[4], QStringLiteral("83 min"));
    QCOMPARE(*r.dataa[5], QStringLiteral("Un été à Saint-Marc-sur-Mer."));
    QCOMPARE(r.comb[1]->count(QLatin1Char('\n')), 3);
    QVERIFY(r.comb[1]->endsWith(QLatin1Char('\n')));
    QCOMPARE(*r.comb[3], *r.comb[1]);
    QCOMPARE(*r.comb[0], QStringLiteral("France\n"));
    // A film without director, distributor, genre or story: those labels keep what they held; the story empties.
    Constructeur c;
    const qint32 nu = c.ajouter(DescFilm(QStringLiteral("Sans rien")));
    const RemplissageJaquette v = Remplissage::lire(QStringLiteral("Film"), nu, QString());
    QVERIFY(v.film && v.titreDvd.isEmpty());
    for (int i : {0, 2, 3, 7, 8, 10}) QVERIFY2(!v.dataa[size_t(i)], qPrintable(*v.dataa[size_t(i)]));
    QCOMPARE(*v.dataa[5], QString());
    QCOMPARE(*v.comb[1], QString());
    // Not a film: spine and data emptied, printing off, the CD spines left.
    const RemplissageJaquette a = Remplissage::lire(QStringLiteral("Acteur"), 3, QStringLiteral("Tati"));
    QVERIFY(!a.film && a.titreDvd.isEmpty() && !a.titreVcd);
    for (const auto& d : a.dataa) QCOMPARE(*d, QString());
  }

  // The fill reads the film on view and leaves the main window's record key alone, whatever
  // film the tab showed before.
  void remplissageSansChangerLaSelection() {
    montrerFilm();
    Jaquettes* j = onglet();
    QCOMPARE(j->Dataa[1]->text(), QStringLiteral("1953"));
    QCOMPARE(j->TitreVCD[0]->text(), Remplissage::titreVertical(General::TexteSelection));
    QVERIFY(j->Impr2[1]->isEnabled());
    QVERIFY(!j->Photo->pixmap().isNull());
    Constructeur c;
    const qint32 autre = c.ajouter(DescFilm(QStringLiteral("Playtime")).champ(QStringLiteral("DSalle"), 1967));
    General::NumSelection = autre;
    General::TexteSelection = QStringLiteral("Playtime");
    j->activer();
    QCOMPARE(General::NumSelection, autre);
    QCOMPARE(j->Dataa[1]->text(), QStringLiteral("1967"));
    // A title longer than the spines: each ends at a whole word with "…", within its strip.
    General::TexteSelection = QStringLiteral("Les Vacances de Monsieur Hulot au bord de la mer en Bretagne");
    j->activer();
    for (QLabel* t : {j->TitreDVD, j->TitreVCD[0], j->TitreVCD[1]}) {
      const QString titre = QString(t->text()).remove(QLatin1Char('\n'));
      QVERIFY2(titre.endsWith(QStringLiteral("\u2026")) && General::TexteSelection.startsWith(titre.chopped(1) + QLatin1Char(' ')),
               qPrintable(titre));
      QVERIFY2(titre.size() * QFontMetricsF(t->font()).lineSpacing() <= t->contentsRect().height(), qPrintable(titre));
    }
    General::TypeFiche = QStringLiteral("Realis");
    j->activer();
    QCOMPARE(General::NumSelection, autre);
    QVERIFY(!j->Impr2[1]->isEnabled());
    QVERIFY(j->Dataa[1]->text().isEmpty() && j->TitreDVD->text().isEmpty());
  }

  // Captions too long for their place at a large jacket size end with "…" where they leave it,
  // as the values do, never cut through a letter, on screen and drawn at the printer's
  // resolution; at the usual size they show whole.
  void legendes_data() {
    QTest::addColumn<QString>("produit");
    QTest::addColumn<int>("premiere");  // the first of the eight captions of the preview shown
    QTest::addColumn<QString>("taille");
    QTest::addColumn<bool>("raccourcies");
    QTest::newRow("Q2111 14") << "Q2111" << 0 << "14" << true;
    QTest::newRow("Q2101 14") << "Q2101" << 8 << "14" << true;
    QTest::newRow("Q2111 10") << "Q2111" << 0 << "10" << false;
  }
  void legendes() {
    QFETCH(QString, produit);
    QFETCH(int, premiere);
    QFETCH(QString, taille);
    QFETCH(bool, raccourcies);
    Reglages::ecrire(Reglage::ChoixPaper, produit);
    Reglages::ecrire(Reglage::ChoixCateg, CataloguePapier::produit(produit)->categorie);
    Reglages::ecrire(Reglage::JaqPoliceSize, taille);
    montrerFilm();
    Jaquettes* j = onglet();
    const QString entieres[8] = {QStringLiteral("Réalisateur(s)"), QStringLiteral("Année"), QStringLiteral("Distributeur(s)"),
                                 QStringLiteral("Genre"), QStringLiteral("Durée"), QStringLiteral("Histoire"),
                                 QStringLiteral("Acteur(s)"), QStringLiteral("Pays")};
    QStringList defauts;
    int nombre = 0;
    for (int i = 0; i < 8; ++i) {
      QLabel* l = j->Lib[size_t(premiere + i)];
      QVERIFY(l->isVisibleTo(j));
      const QString t = l->text();
      const QFontMetricsF fm(l->font());
      const int place = l->contentsRect().width();
      if (fm.horizontalAdvance(entieres[i]) <= place) {
        if (t != entieres[i]) defauts << QStringLiteral("« %1 » montrée « %2 »").arg(entieres[i], t);
      } else {
        ++nombre;
        if (!t.endsWith(QStringLiteral("\u2026")) || !entieres[i].startsWith(t.chopped(1)) || fm.horizontalAdvance(t) > place)
          defauts << QStringLiteral("« %1 » coupée « %2 »").arg(entieres[i], t);
      }
      // Drawn as on the screen and as on the page: no letter runs into the label's edge.
      for (const double echelle : {1.0, kResolution / 96.0}) {
        QImage image((QSizeF(l->size()) * echelle).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.scale(echelle, echelle);
        l->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        p.end();
        const int x = image.width() - 1;
        for (int y = 0; y < image.height(); ++y)
          if (qGray(image.pixel(x, y)) < 160) {
            defauts << QStringLiteral("« %1 » touche son bord à l'échelle %2").arg(t).arg(echelle);
            break;
          }
      }
    }
    QCOMPARE(nombre > 0, raccourcies);
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QStringLiteral("; "))));
  }

  // Catalogue text shown as it stands: markup and ampersands in a title, a name or a story are
  // never read as formatting, on every label of the tab that shows them.
  void texteTelQuel() {
    Constructeur c;
    const QString histoire = QStringLiteral("Un <b>gras</b> & un <i>penché</i>.");
    film = c.ajouter(DescFilm(QStringLiteral("Moi < Toi & <b>Lui</b>"))
                         .avec(QStringLiteral("Realis"), {QStringLiteral("Tati & <u>Fils</u>")})
                         .avec(QStringLiteral("Acteur"), {QStringLiteral("Jean <b>Gras</b> & Cie")})
                         .avec(QStringLiteral("Pays"), {QStringLiteral("<i>France</i>")})
                         .champ(QStringLiteral("Histoire"), histoire));
    General::TypeFiche = QStringLiteral("Film");
    General::NumSelection = film;
    General::TexteSelection = QStringLiteral("Moi < Toi & <b>Lui</b>");
    Jaquettes* j = onglet();
    QCOMPARE(j->Dataa[5]->text(), histoire);
    QCOMPARE(j->Dataa[0]->text(), QStringLiteral("Tati & <u>Fils</u>"));
    QCOMPARE(j->Comb[1]->text(), QStringLiteral("Jean <b>Gras</b> & Cie\n"));
    int vus = 0;
    for (QLabel* l : instanceDe<Impression>()->findChildren<QLabel*>()) {
      if (!l->text().contains(QLatin1Char('<')) && !l->text().contains(QLatin1Char('&'))) continue;
      ++vus;
      QVERIFY2(l->textFormat() == Qt::PlainText, qPrintable(l->text()));
    }
    QVERIFY(vus >= 10);  // both previews: director, story, cast, countries, spines
  }

  // Text longer than its place ends at a whole name or word with "…": never a name or a line
  // cut through; a text that fits stays as it is.
  void texteTropLong() {
    Constructeur c;
    QStringList acteurs;
    for (int i = 0; i < 24; ++i) acteurs << QStringLiteral("Acteur%1 Bartholoméo-Villeneuve de la Tour").arg(i, 2, 10, QLatin1Char('0'));
    QString histoire;
    for (int i = 0; i < 80; ++i) histoire += QStringLiteral("mot%1 ").arg(i);
    film = c.ajouter(DescFilm(QStringLiteral("Long")).avec(QStringLiteral("Acteur"), acteurs)
                         .champ(QStringLiteral("Histoire"), histoire.trimmed()));
    General::TypeFiche = QStringLiteral("Film");
    General::NumSelection = film;
    General::TexteSelection = QStringLiteral("Long");
    Jaquettes* j = onglet();
    for (QLabel* l : {j->Comb[1], j->Comb[3], j->Dataa[5], j->Dataa[6]}) {
      const QString t = l->text();
      QVERIFY2(t.endsWith(QStringLiteral("\u2026")), qPrintable(t));
      const QFontMetricsF fm(l->font());
      const QStringList lignes = t.split(QLatin1Char('\n'));
      QVERIFY2(lignes.size() * fm.lineSpacing() <= l->contentsRect().height(), qPrintable(t));
      for (const QString& ligne : lignes) {
        if (!l->wordWrap()) QVERIFY2(fm.horizontalAdvance(ligne) <= l->contentsRect().width(), qPrintable(ligne));
        // Every word shown is a whole word of the film's text.
        for (const QString& mot : QString(ligne).remove(QStringLiteral("\u2026")).split(QLatin1Char(' '), Qt::SkipEmptyParts))
          QVERIFY2(histoire.split(QLatin1Char(' ')).contains(mot) || acteurs.join(QLatin1Char(' ')).split(QLatin1Char(' ')).contains(mot),
                   qPrintable(mot));
      }
    }
    // The fit alone: unchanged when it fits, whole lines when it does not.
    QFont f;
    f.setPointSize(8);
    const QFontMetricsF fm(f);
    const QSize place(int(fm.horizontalAdvance(QStringLiteral("Jean Reno Jean"))), int(fm.lineSpacing() * 2.5));
    QCOMPARE(Remplissage::ajuster(QStringLiteral("Jean Reno\nLéa\n"), f, place, false), QStringLiteral("Jean Reno\nLéa\n"));
    QCOMPARE(Remplissage::ajuster(QStringLiteral("Jean Reno\nLéa\nAnne\n"), f, place, false), QStringLiteral("Jean Reno\nLéa \u2026"));
    QCOMPARE(Remplissage::ajuster(QStringLiteral("Jean Reno Jean Reno\n"), f, place, false), QStringLiteral("Jean Reno\u2026"));
    QCOMPARE(Remplissage::ajuster(QStringLiteral("un deux trois quatre cinq six sept huit"), f, place, true).count(QLatin1Char('\n')), 1);
    // A word wider than the line itself ends at the edge with "…".
    const QString mot = Remplissage::ajuster(QString(60, QLatin1Char('x')), f, place, true);
    QVERIFY2(mot.endsWith(QStringLiteral("\u2026")) && fm.horizontalAdvance(mot) <= place.width(), qPrintable(mot));
    // A spine of ten characters: a title that fits stays whole, a longer one ends at a whole word.
    const int tranche = int(fm.lineSpacing() * 10.5);
    const QString hulot = Remplissage::titreVertical(QStringLiteral("Hulot"));
    QCOMPARE(Remplissage::ajusterTitre(hulot, f, tranche), hulot);
    QCOMPARE(Remplissage::ajusterTitre(Remplissage::titreVertical(QStringLiteral("Le Grand Bleu")), f, tranche),
             Remplissage::titreVertical(QStringLiteral("Le Grand\u2026")));
    QCOMPARE(Remplissage::ajusterTitre(Remplissage::titreVertical(QStringLiteral("Anticonstitutionnellement")), f, tranche),
             Remplissage::titreVertical(QStringLiteral("Anticonst\u2026")));
  }

  // The story of the big jacket, longer than its place: only whole lines show, the last one
  // whole down to its descenders, ending at a whole word with "…".
  void derniereLigneEntiere() {
    Constructeur c;
    QString histoire;
    for (int i = 0; i < 60; ++i) histoire += QStringLiteral("Une façade en voyage, quelque part. ");
    film = c.ajouter(DescFilm(QStringLiteral("Voyage")).champ(QStringLiteral("Histoire"), histoire.trimmed()));
    General::TypeFiche = QStringLiteral("Film");
    General::NumSelection = film;
    General::TexteSelection = QStringLiteral("Voyage");
    Jaquettes* j = onglet();
    QLabel* l = j->Dataa[5];
    QVERIFY(l->text().endsWith(QStringLiteral("\u2026")));
    QVERIFY2(l->heightForWidth(l->width()) <= l->height(), qPrintable(l->text()));
  }

  // --- Cassette label: crop and text ---------------------------------------------------------------

  void choixEtiquette() {
    Reglages::ecrire(Reglage::ChoixCateg, 3);
    Reglages::ecrire(Reglage::ChoixPaper, QStringLiteral("Q2112"));
    Reglages::ecrire(Reglage::NumEtiquette, 3);
    Jaquettes* j = onglet();
    QCOMPARE(j->Etiqq[3]->geometry(), j->ImSelection->geometry());
    j->Cadre_Click(7);
    QCOMPARE(Reglages::texte(Reglage::NumEtiquette), QStringLiteral("7"));
    QCOMPARE(j->ImSelection->geometry(), QRect(twips(5160), twips(4080), twips(1455), twips(855)));
    QCOMPARE(DJ::cadreEtiquette(10).left, 7200.0);
    QCOMPARE(DJ::cadreEtiquette(2).top, 1200.0);
  }

  void decoupe() {
    montrerFilm();
    Reglages::ecrire(Reglage::ChoixCateg, 3);
    Reglages::ecrire(Reglage::ChoixPaper, QStringLiteral("Q2112"));
    Jaquettes* j = onglet();
    QVERIFY(j->decoupe().isNull());
    // A drag from bottom right to top left gives the same band as the reverse drag.
    j->Photo1_MouseDown({2400, 3000});
    j->Photo1_MouseMove({600, 900});
    const QRect inverse = j->CadreResize->geometry();
    j->Photo1_MouseMove({99999, 900});  // out of the picture: the band stays
    QCOMPARE(j->CadreResize->geometry(), inverse);
    j->Photo1_MouseUp();
    QVERIFY(!j->CadreResize->isVisible());
    j->Photo1_MouseDown({600, 900});
    j->Photo1_MouseMove({2400, 3000});
    QCOMPARE(j->CadreResize->geometry(), inverse);
    j->Photo1_MouseUp();
    const Boite b = DJ::rectangleSelection({1, 2, 1800, 2100});
    QCOMPARE(b.left, 11.0);
    QCOMPARE(b.top, 22.0);
    QCOMPARE(b.width, 1770.0);
    QCOMPARE(DJ::rectangleSelection({0, 0, 20, 20}).width, 0.0);
    QCOMPARE(j->decoupe().size(), j->Selection.size());
    QVERIFY(QFileInfo::exists(Dossiers::fichier(QStringLiteral("sel.bmp"))));
    QCOMPARE(QImage(Dossiers::fichier(QStringLiteral("sel.bmp"))).size(), j->decoupe().size());
    QVERIFY(!j->ImSelection->pixmap().isNull());
    QVERIFY(j->SSelection->isVisible());
    // The cut-out is dark red: the film's first picture.
    const QColor c = j->decoupe().pixelColor(j->decoupe().rect().center());
    QVERIFY2(c.red() > 100 && c.green() < 60, qPrintable(c.name()));
    // The other picture: the cut-out of the first one is dropped.
    j->ImgRecto_Click();
    QCOMPARE(j->ImgRecto->text(), QStringLiteral("Photo N° 02"));
    QVERIFY(j->decoupe().isNull() && j->ImSelection->pixmap().isNull());
    j->ImgRecto_Click();
    QCOMPARE(j->ImgRecto->text(), QStringLiteral("Photo N° 01"));
  }

  // A capture that cannot be saved (a folder bears its name) is told in French, as an error, in the
  // one box that tells a printer's refusal too; the crop and the page are made all the same.
  void captureRefusee_data() {
    QTest::addColumn<bool>("impression");
    QTest::addColumn<bool>("imprimee");  // the page reaches the printer
    QTest::newRow("découpe") << false << false;
    QTest::newRow("impression") << true << true;
    QTest::newRow("impression refusée") << true << false;
  }
  void captureRefusee() {
    QFETCH(bool, impression);
    QFETCH(bool, imprimee);
    montrerFilm();
    if (impression && !imprimee) imprimerVers(env->chemin(QStringLiteral("absent/dossier/page.pdf")));
    Reglages::ecrire(Reglage::ChoixPaper, impression ? QStringLiteral("Q2110") : QStringLiteral("Q2112"));
    Reglages::ecrire(Reglage::ChoixCateg, CataloguePapier::produit(impression ? QStringLiteral("Q2110") : QStringLiteral("Q2112"))->categorie);
    QVERIFY(QDir().mkpath(Dossiers::fichier(QStringLiteral("sel.bmp"))));
    Jaquettes* j = onglet();
    QVERIFY(QTest::qWaitForWindowExposed(j->window()));
    if (impression) {
      QVERIFY(j->Impr2[1]->isEnabled());
      QTest::mouseClick(j->Impr2[1], Qt::LeftButton);
      QCOMPARE(lirePdf(pdf()).lue, imprimee);
    } else {
      QTest::mousePress(j->Photo1, Qt::LeftButton, {}, QPoint(20, 20));
      QTest::mouseMove(j->Photo1, QPoint(140, 100));
      QTest::mouseRelease(j->Photo1, Qt::LeftButton, {}, QPoint(140, 100));
      QVERIFY(!j->decoupe().isNull());
    }
    QCOMPARE(dialogues->messages.size(), 1);
    const QString texte = dialogues->messages.first().texte;
    QVERIFY2(texte.contains(QStringLiteral("« sel.bmp »")) && texte.contains(QStringLiteral("un dossier porte ce nom")),
             qPrintable(texte));
    QCOMPARE(texte.contains(QStringLiteral("L'impression n'a pas pu commencer")), impression && !imprimee);
    QCOMPARE(dialogues->messages.first().icone, Dialogues::Icone::Critique);
    QVERIFY(QFileInfo(Dossiers::fichier(QStringLiteral("sel.bmp"))).isDir());
  }

  void zoneTexte_data() {
    QTest::addColumn<int>("numero");
    QTest::addColumn<QRect>("forme");  // twips
    QTest::addColumn<QVector<int>>("options");
    QTest::newRow("tranche 3") << 3 << QRect(0, 1567, 8415, 960) << QVector<int>{2155, 5285};
    QTest::newRow("face 9") << 9 << QRect(600, 0, 7215, 4095) << QVector<int>{0, 1783, 3566, 5349, 7132};
  }
  void zoneTexte() {
    QFETCH(int, numero);
    QFETCH(QRect, forme);
    QFETCH(QVector<int>, options);
    const DJ::ZoneTexte z = DJ::zoneTexte(Gabarits::estTranche(numero));
    QCOMPARE(QRect(int(z.forme.left), int(z.forme.top), int(z.forme.width), int(z.forme.height)), forme);
    QCOMPARE(z.gauchesOptions, options);
    Reglages::ecrire(Reglage::ChoixCateg, 3);
    Reglages::ecrire(Reglage::ChoixPaper, QStringLiteral("Q2112"));
    Reglages::ecrire(Reglage::NumEtiquette, numero);
    Jaquettes* j = onglet();
    j->STexte_Click(0);
    QVERIFY(j->FondSaisie->isVisibleTo(j));
    QVERIFY(j->Etiquette->x() >= j->width());  // out of the tab's view
    QVERIFY(!j->Impr2[1]->isVisibleTo(j));
    QCOMPARE(j->ShSaisie->geometry(), QRect(twips(forme.x()), twips(forme.y()), twips(forme.width()), twips(forme.height())));
    for (int i = 0; i < 5; ++i) QCOMPARE(j->NbLigne[size_t(i)]->isVisibleTo(j), i < options.size());
    QCOMPARE(j->NbLigne[1]->x(), twips(options[1]));
    j->Saisie[0]->setText(QStringLiteral("Mon texte"));
    j->NbLigne_Click(0);
    QCOMPARE(j->Saisie[0]->text(), QStringLiteral("Mon texte"));  // one line keeps its text
    QVERIFY(j->Impr2[1]->isVisibleTo(j));
    j->NbLigne_Click(1);
    QCOMPARE(j->Saisie.size(), size_t(2));
    QCOMPARE(j->Saisie[0]->text(), QStringLiteral("Ligne  1"));
    QCOMPARE(j->Saisie[1]->text(), QStringLiteral("Ligne  2"));
    if (numero == 3) {
      QCOMPARE(DJ::hautsLignes(2, {0, 1567, 8415, 960}, 375), (QVector<int>{1637, 2082}));
      QVERIFY(qAbs(j->Saisie[1]->y() - twips(2082)) <= 1);  // to the pixel
    }
    // A title goes into the line last clicked; a line removed since then gives way to line 0.
    j->Saisie_Click(1);
    static_cast<QStringListModel*>(j->ListeF->model())->setStringList({QStringLiteral("Mon Oncle"), QStringLiteral("Trafic")});
    j->ListeF->setCurrentIndex(1);
    QCOMPARE(j->Saisie[0]->text(), QStringLiteral("Trafic"));  // the reload set the current line back to 0
    j->Saisie_Click(1);
    j->ListeF->setCurrentIndex(0);
    QCOMPARE(j->Saisie[1]->text(), QStringLiteral("Mon Oncle"));
    j->NbLigne_Click(0);
    j->ListeF->setCurrentIndex(1);
    QCOMPARE(j->Saisie[0]->text(), QStringLiteral("Trafic"));
    // Back to the picture: the panel returns, the text panel goes; any tab change hides it too.
    j->STexte_Click(1);
    QVERIFY(j->Etiquette->x() == twips(960) && !j->FondSaisie->isVisibleTo(j));
    j->STexte_Click(0);
    instanceDe<Impression>()->Impr_Click(0);
    QVERIFY(!j->FondSaisie->isVisibleTo(j));
  }

  // --- What the user is told -----------------------------------------------------------------------

  // Picture mode without a cut-out: refused, even after another product's capture.
  void cassetteSansDecoupe() {
    montrerFilm();
    Reglages::ecrire(Reglage::ChoixPaper, QStringLiteral("Q2101"));
    Jaquettes* j = onglet();
    j->Impr2_Click(1);
    QVERIFY(!j->Picture1().isNull());  // the holder keeps the jacket's capture
    QFile::remove(pdf());
    Reglages::ecrire(Reglage::ChoixCateg, 3);
    Reglages::ecrire(Reglage::ChoixPaper, QStringLiteral("Q2112"));
    j->preparer();
    j->Impr2[1]->setDown(true);
    j->Impr2_Click(1);
    QCOMPARE(dialogues->messages.size(), 1);
    QVERIFY2(dialogues->messages[0].texte.contains(QStringLiteral("Aucune image n'a été découpée")), qPrintable(dialogues->messages[0].texte));
    QVERIFY(!QFileInfo::exists(pdf()));
    QVERIFY(!j->Impr2[1]->isDown());
  }

  // A printer that cannot print: the job stops, the user is told, the button comes up.
  void erreurImprimante() {
    montrerFilm();
    imprimerVers(env->chemin(QStringLiteral("absent/dossier/page.pdf")));
    Reglages::ecrire(Reglage::ChoixPaper, QStringLiteral("Q2101"));
    Jaquettes* j = onglet();
    j->Impr2[1]->setDown(true);
    j->Impr2_Click(1);
    QCOMPARE(dialogues->messages.size(), 1);
    QVERIFY(dialogues->messages[0].texte.contains(QStringLiteral("L'impression n'a pas pu commencer")));
    QCOMPARE(dialogues->messages[0].icone, Dialogues::Icone::Information);
    QVERIFY(!j->Impr2[1]->isDown());
    // A picture missing from the page is an error, never a blank print.
    QPdfWriter w(pdf());
    QString erreur;
    QVERIFY(!ImpressionPage::imprimer(w, QPageLayout::Portrait, {DessinPage{QImage(), QRectF(0, 0, 10, 10)}}, &erreur));
    QVERIFY(erreur.contains(QLatin1String("vide")));
    // A device that reports a failure while drawing: the page is not reported as printed.
    QImage i(10, 10, QImage::Format_RGB32);
    i.fill(Qt::red);
    QVERIFY(!ImpressionPage::imprimer(w, QPageLayout::Portrait, {DessinPage{i, QRectF(0, 0, 10, 10)}}, &erreur,
                                      [] { return true; }));
    QVERIFY(erreur.contains(QLatin1String("erreur")));
  }

  // A print that could not start leaves the printer ready: once a file is chosen, the next print
  // goes out, with the choices made before the failure (paper, margins, resolution) kept.
  void imprimerApresUnEchec_data() {
    QTest::addColumn<QString>("fichier");
    QTest::newRow("aucun fichier choisi") << QString();
    QTest::newRow("dossier absent") << "absent/page.pdf";
  }
  void imprimerApresUnEchec() {
    QFETCH(QString, fichier);
    montrerFilm();
    Reglages::ecrire(Reglage::ChoixPaper, QStringLiteral("Q2101"));
    imprimerVers(fichier.isEmpty() ? QString() : env->chemin(fichier));
    Impression::imprimante().setPageMargins(QMarginsF(5, 6, 7, 8), QPageLayout::Millimeter);
    Jaquettes* j = onglet();
    j->Impr2_Click(1);
    QCOMPARE(dialogues->messages.size(), 1);
    QVERIFY(dialogues->messages[0].texte.contains(QStringLiteral("L'impression n'a pas pu commencer")));
    QCOMPARE(dialogues->messages[0].icone, Dialogues::Icone::Information);
    QPrinter& p = Impression::imprimante();
    QCOMPARE(p.printerState(), QPrinter::Idle);
    QCOMPARE(p.resolution(), kResolution);
    QCOMPARE(p.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(5, 6, 7, 8));
    QCOMPARE(p.pageLayout().mode(), QPageLayout::StandardMode);
    QCOMPARE(p.pageLayout().pageSize().id(), QPageSize::A4);
    for (int essai = 0; essai < 2; ++essai) {
      Impression::imprimante().setOutputFileName(pdf());
      QCOMPARE(Impression::imprimante().outputFileName(), pdf());
      j->Impr2_Click(1);
      QCOMPARE(dialogues->messages.size(), 1);
      const PagePdf page = lirePdf(pdf());
      QVERIFY(page.lue);
      QCOMPARE(page.images.size(), 2);
      QVERIFY2(proche(page.images[0].mm, {54.5, 17, 122, 121}), qPrintable(texteRect(page.images[0].mm)));
      QVERIFY(QFile::remove(pdf()));
    }
  }

  // A queue that refuses jobs, whether it says so before the page or once it was handed over:
  // the user is told in French, nothing is reported printed, the button comes up.
  void imprimanteQuiRefuse_data() {
    QTest::addColumn<bool>("apres");
    QTest::newRow("avant la page") << false;
    QTest::newRow("page refusée") << true;
  }
  void imprimanteQuiRefuse() {
    QFETCH(bool, apres);
    montrerFilm();
    Reglages::ecrire(Reglage::ChoixPaper, QStringLiteral("Q2101"));
    Jaquettes* j = onglet();
    auto& refus = Impression::refusImprimante();
    const auto normal = refus;
    QList<bool> demandes;
    refus = [&](const QPrinter&, bool envoyee) {
      demandes << envoyee;
      return envoyee == apres ? QStringLiteral("L'imprimante « Bureau » refuse les travaux pour le moment.") : QString();
    };
    j->Impr2[1]->setDown(true);
    j->Impr2_Click(1);
    refus = normal;
    QCOMPARE(demandes, apres ? QList<bool>({false, true}) : QList<bool>({false}));
    QCOMPARE(dialogues->messages.size(), 1);
    QVERIFY(dialogues->messages[0].texte.contains(QStringLiteral("« Bureau » refuse")));
    QCOMPARE(dialogues->messages[0].icone, Dialogues::Icone::Information);
    QCOMPARE(QFileInfo::exists(pdf()), apres);  // nothing drawn for a queue known to refuse
    QVERIFY(!j->Impr2[1]->isDown());
    // A PDF file is never taken for a refusing queue.
    QCOMPARE(normal(Impression::imprimante(), false), QString());
    QCOMPARE(normal(Impression::imprimante(), true), QString());
  }

  // No printer needed: the set-up dialog offers a PDF file and its button says it only chooses;
  // the jacket then goes to that file.
  void imprimerDansUnFichierPdf() {
    montrerFilm();
    Reglages::ecrire(Reglage::ChoixPaper, QStringLiteral("Q2101"));
    Jaquettes* j = onglet();
    // A new user's first try, before any set-up: refused, and the printer stays usable.
    Impression::imprimante().setOutputFileName(QString());
    Impression::imprimante().setOutputFormat(QPrinter::NativeFormat);
    j->Impr2_Click(1);
    QCOMPARE(dialogues->messages.size(), 1);
    dialogues->messages.clear();
    QPrinter& p = Impression::imprimante();
    const QString fichier = env->chemin(QStringLiteral("jaquette.pdf"));
    QString bouton, choix, nomMontre;
    bool seulementVoir = false;
    const auto choisirLeFichier = [&] {
      QPrintDialog* d = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<QPrintDialog*>(w); x && x->isVisible()) d = x;
      if (!d) return;
      auto* imprimantes = d->findChild<QComboBox*>(QStringLiteral("printers"));
      auto* nom = d->findChild<QLineEdit*>(QStringLiteral("filename"));
      QPushButton* ok = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
      if (!imprimantes || !nom || !ok) return d->reject();
      bouton = ok->text();
      nomMontre = nom->text();
      if (seulementVoir) return d->reject();
      imprimantes->setFocus();
      QTest::keyClick(imprimantes, Qt::Key_End);
      choix = imprimantes->currentText();
      QTest::keyClick(nom, Qt::Key_A, Qt::ControlModifier);
      frapper(nom, fichier);
      QTest::mouseClick(ok, Qt::LeftButton);
      if (d->isVisible()) d->reject();
    };
    QTimer::singleShot(0, choisirLeFichier);
    instanceDe<Impression>()->Config->click();
    QCOMPARE(bouton, QStringLiteral("Valider"));
    QVERIFY2(choix.contains(QStringLiteral("PDF")), qPrintable(choix));
    QCOMPARE(p.outputFormat(), QPrinter::PdfFormat);
    QCOMPARE(p.outputFileName(), fichier);
    j->Impr2_Click(1);
    QCOMPARE(dialogues->messages.size(), 0);
    // With the margins the dialog shows by default, the front lands where the sheet has it.
    const PagePdf page = lirePdf(fichier);
    QVERIFY(page.lue);
    QVERIFY(!page.images.isEmpty());
    QVERIFY2(proche(page.images[0].mm, {54.5, 17, 122, 121}), qPrintable(texteRect(page.images[0].mm)));
    // The next set-up shows the file chosen.
    seulementVoir = true;
    QTimer::singleShot(0, choisirLeFichier);
    instanceDe<Impression>()->Config->click();
    QCOMPARE(nomMontre, fichier);
  }

  // The window and the printed page of a DVD jacket, a cassette label and a CD booklet, to look
  // at side by side (kept when KINORELL_CAPTURES names a folder).
  void captures() {
    const QString dossier = dossierCaptures();
    montrerFilm();
    const struct {
      const char* nom;
      const char* produit;
      int categorie;
    } pages[] = {{"dvd", "Q2111", 2}, {"cassette", "Q2112", 3}, {"livret", "Q2113", 4}};
    for (const auto& p : pages) {
      Reglages::ecrire(Reglage::ChoixCateg, p.categorie);
      Reglages::ecrire(Reglage::ChoixPaper, QString::fromLatin1(p.produit));
      Reglages::ecrireBooleen(Reglage::EtiquetteDVDLivret, false);
      Reglages::ecrire(Reglage::NumEtiquette, 7);
      Jaquettes* j = onglet();
      if (QLatin1String(p.nom) == QLatin1String("cassette")) {
        j->Photo1_MouseDown({600, 900});
        j->Photo1_MouseMove({3000, 2400});
        j->Photo1_MouseUp();
      }
      imprimerVers(dossier + QLatin1Char('/') + QLatin1String(p.nom) + QStringLiteral(".pdf"));
      j->Impr2_Click(1);
      QVERIFY(capturer(instanceDe<Impression>(), QLatin1String(p.nom) + QStringLiteral("-fenetre")));
      delete instanceExistante<Impression>();
    }
    auto* d = new ConfImp(nullptr);
    d->show();
    QVERIFY(capturer(d, QStringLiteral("confimp")));
    d->Quit_Click();
  }
};

QTEST_MAIN(TestJaquettes)
#include "tst_jaquettes.moc"
