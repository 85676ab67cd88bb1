// Flow layout of the detail pages and picture fitting, in twips.
#include "detail/AjusterPhoto.h"
#include "detail/PreparerInfos.h"

#include <QMap>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::PreparerInfos;

namespace {

// With W at 5565, lists such as Genre take W - 500 = 5065 twips of width.
constexpr double W = 5565;  // design page width

// Tops of every control of a page laid out with the design sizes and one element per list.
QMap<QString, double> topsFilm() {
  PageFilm p;
  PlacerDetailFilm(p, W);
  // The keys match the control names in the tops_data strings. A list contributes only its first
  // element, written as "Genre(0)".
  return {{"LTOriginal", p.LTOriginal.top}, {"TOriginal", p.TOriginal.top}, {"LDuree", p.LDuree.top},
          {"LAnnee", p.LAnnee.top},         {"Duree", p.Duree.top},         {"Annee", p.Annee.top},
          {"LGenre", p.LGenre.top},         {"Genre(0)", p.Genre[0].top},   {"LHist", p.LHist.top},
          {"Hist", p.Hist.top},             {"LInfos", p.LInfos.top},       {"Infos", p.Infos.top},
          {"LPays", p.LPays.top},           {"Pays(0)", p.Pays[0].top},     {"LColl", p.LColl.top},
          {"Coll(0)", p.Coll[0].top},       {"etendue", p.etendue},         {"Qualite", p.Qualite.top}};
}

QMap<QString, double> topsSupport() {
  PageSupport p;
  PlacerDetailSupport(p, W);
  return {{"LNom", p.LNom.top},         {"Nom", p.Nom.top},           {"LTSupport", p.LTSupport.top},
          {"LZone", p.LZone.top},       {"TSupport", p.TSupport.top}, {"Zone", p.Zone.top},
          {"LDPret", p.LDPret.top},     {"LNPret", p.LNPret.top},     {"DPret", p.DPret.top},
          {"NPret", p.NPret.top},       {"LDA", p.LDA.top},           {"LPrixA", p.LPrixA.top},
          {"DA", p.DA.top},             {"PrixA", p.PrixA.top},       {"LStandard", p.LStandard.top},
          {"Standard", p.Standard.top}, {"LCouleur", p.LCouleur.top}, {"Couleur", p.Couleur.top},
          {"LFVideo", p.LFVideo.top},   {"FVideo", p.FVideo.top},     {"LFCinema", p.LFCinema.top},
          {"FCinema", p.FCinema.top},   {"LSTitre", p.LSTitre.top},   {"STitre(0)", p.STitre[0].top},
          {"LPiste", p.LPiste.top},     {"Piste(0)", p.Piste[0].top}, {"etendue", p.etendue}};
}

// Each of the PageEquipe::Nombre blocks gives its caption as "labelN" and the first entry of its
// list as "listeN". Only these keys and "etendue" exist, so the data can check any subset of them.
QMap<QString, double> topsEquipe() {
  PageEquipe p;
  PlacerDetailEquipe(p, W);
  QMap<QString, double> m;
  for (int i = 0; i < PageEquipe::Nombre; ++i) {
    m.insert(QStringLiteral("label%1").arg(i), p.label[i].top);
    m.insert(QStringLiteral("liste%1").arg(i), p.liste[i][0].top);
  }
  m.insert("etendue", p.etendue);
  return m;
}

// The flag goes straight to PlacerDetailAnnexes. Both layouts fill the same fields, so the map
// holds every key either way, and rows check only what the layout sets.
QMap<QString, double> topsAnnexes(bool personne) {
  PageAnnexes p;
  PlacerDetailAnnexes(p, W, personne);
  return {{"LLiens", p.LLiens.top}, {"Liens(0)", p.Liens[0].top}, {"Liens(1)", p.Liens[1].top},
          {"LBA", p.LBA.top},       {"BA(0)", p.BA[0].top},       {"BA(1)", p.BA[1].top},
          {"LMus", p.LMus.top},     {"LDNaiss", p.LDNaiss.top},   {"Mus(0)", p.Mus[0].top},
          {"DNaiss", p.DNaiss.top}, {"Mus(1)", p.Mus[1].top},     {"LBonus", p.LBonus.top},
          {"Bonus(0)", p.Bonus[0].top}, {"LLieu", p.LLieu.top},   {"Lieu", p.Lieu.top},
          {"LBiog", p.LBiog.top},   {"Biog", p.Biog.top},         {"LObs", p.LObs.top},
          {"Obs", p.Obs.top},       {"etendue", p.etendue}};
}

}  // namespace

class TestPreparerInfos : public QObject {
  Q_OBJECT

 private slots:
  // Each page string holds pairs of "name value". Each pair becomes one row named after the page
  // and the control, for instance "film LTOriginal" expecting 200.
  void tops_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<double>("attendu");
    const struct {
      const char* page;
      const char* valeurs;
    } pages[] = {
        {"film",
         "LTOriginal 200 TOriginal 700 LDuree 1700 LAnnee 1700 Duree 2200 Annee 2200 LGenre 3205 Genre(0) 3705 "
         "LHist 4710 Hist 5210 LInfos 7810 Infos 8310 LPays 10910 Pays(0) 11410 LColl 12410 Coll(0) 12910 "
         "etendue 13710 Qualite 0"},
        {"support",
         "LNom 200 Nom 540 LTSupport 1445 LZone 1445 TSupport 1785 Zone 1785 LDPret 2690 LNPret 2690 DPret 3030 "
         "NPret 3030 LDA 3935 LPrixA 3935 DA 4275 PrixA 4275 LStandard 5180 Standard 5685 LCouleur 6590 "
         "Couleur 7095 LFVideo 8000 FVideo 8505 LFCinema 9410 FCinema 9915 LSTitre 10820 STitre(0) 11325 "
         "LPiste 12230 Piste(0) 12735 etendue 13540"},
        {"equipe",
         "label0 200 label1 1600 label2 3000 label3 4400 label4 5800 label5 7200 label6 8600 label7 10000 "
         "liste0 700 liste7 10500 etendue 11300"},
        {"annexes film",
         "LLiens 200 Liens(0) 700 Liens(1) 1200 LBA 2200 BA(0) 2700 BA(1) 3200 LMus 4200 LDNaiss 4200 Mus(0) 4700 "
         "DNaiss 4700 Mus(1) 5200 LBonus 6200 Bonus(0) 6700 LLieu 5700 Lieu 6200 LBiog 7400 Biog 7900 LObs 9500 "
         "Obs 9840 etendue 7500"},
        {"annexes personne", "LObs 9500 Obs 9840 etendue 11240"},
    };
    for (const auto& p : pages) {
      const QStringList v = QString::fromLatin1(p.valeurs).split(' ');
      // Stepping by two with i + 1 < size drops a trailing name that has no value, instead of
      // reading past the end.
      for (int i = 0; i + 1 < v.size(); i += 2)
        QTest::addRow("%s %s", p.page, qPrintable(v[i])) << QString::fromLatin1(p.page) << v[i] << v[i + 1].toDouble();
    }
  }

  void tops() {
    QFETCH(QString, page);
    QFETCH(QString, controle);
    QFETCH(double, attendu);
    // Any page other than film, support or equipe is an annexes page. Only "annexes personne"
    // passes true, so "annexes film" gets the film layout.
    const QMap<QString, double> m = page == "film"      ? topsFilm()
                                    : page == "support" ? topsSupport()
                                    : page == "equipe"  ? topsEquipe()
                                                        : topsAnnexes(page == "annexes personne");
    // QMap::value gives 0 for a missing key. Without this check, a misspelled name would pass any
    // row expecting 0, such as "Qualite 0".
    QVERIFY2(m.contains(controle), qPrintable(controle));
    QCOMPARE(m.value(controle), attendu);
  }

  void largeursEtListes() {
    PageFilm f;
    // The four entries are copies of the first, so only the layout can make their tops differ.
    f.Pays.resize(4, f.Pays[0]);  // three countries and the empty slot
    PlacerDetailFilm(f, W);
    QCOMPARE(f.Duree.width, f.LDuree.width);
    QCOMPARE(f.Annee.width, f.LAnnee.width);
    // The expected left comes to 1890 twips.
    QCOMPARE(f.LAnnee.left, 100.0 + 1290 + 500);
    for (size_t i = 1; i < f.Pays.size(); ++i) QCOMPARE(f.Pays[i].top, f.Pays[i - 1].bas() + 100);
    QCOMPARE(f.LColl.top, f.Pays[3].bas() + 600);
    QCOMPARE(f.Genre[0].width, W - 500);
    QCOMPARE(f.Hist.height, 2000.0);

    PageSupport s;
    PlacerDetailSupport(s, W);
    QCOMPARE(s.TSupport.left, 100.0);
    QCOMPARE(s.TSupport.width, 3000.0);
    // The zone column starts at 3500. With W at 5565, 3500 + 1565 = 5065, the same right edge as
    // the full-width lists.
    QCOMPARE(s.LZone.left, 3500.0);
    QCOMPARE(s.Zone.left, 3500.0);
    QCOMPARE(s.Zone.width, 1565.0);

    PageAnnexes a;
    a.Bonus.resize(3, a.Bonus[0]);
    // A width of 9000 with the film layout. Biog then spans 8400 twips, and the extent follows the
    // last of the three bonus entries.
    PlacerDetailAnnexes(a, 9000, false);
    QCOMPARE(a.DNaiss.width, 2055.0);  // keeps its design width
    QCOMPARE(a.Biog.width, 9000.0 - 600);
    QCOMPARE(a.etendue, a.Bonus[2].bas() + 400);

    // Laying out again what was laid out gives the same places.
    PageFilm g = f;
    // g is a copy of an already placed page. Placing it again must not shift anything, so the
    // layout can be rerun on every resize.
    PlacerDetailFilm(g, W);
    QCOMPARE(g.LColl.top, f.LColl.top);
    QCOMPARE(g.etendue, f.etendue);
  }

  // At these widths the computed widths would fall below zero, and the rows expect them held at 0
  // instead.
  void pageEtroite() {
    PageSupport s;
    PlacerDetailSupport(s, 3000);
    QCOMPARE(s.Zone.width, 0.0);
    PageAnnexes a;
    PlacerDetailAnnexes(a, 300, true);
    QCOMPARE(a.Obs.width, 0.0);
    QCOMPARE(a.Liens[0].width, 0.0);
  }

  // Rows step by 455 = 405 of height plus a 50 gap. The extent is the last top plus 405 plus 400:
  // 1565 + 405 + 400 = 2370, and 200 + 405 + 400 = 1005 for a single box.
  void piles_data() {
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QList<double>>("tops");
    QTest::addColumn<double>("etendue");
    QTest::newRow("trois acteurs et la place vide") << 4 << QList<double>{200, 655, 1110, 1565} << 2370.0;
    QTest::newRow("aucun acteur") << 1 << QList<double>{200} << 1005.0;
    // Asking for no element still lays out one, the empty slot, so a page never has an empty list.
    QTest::newRow("zero devient un") << 0 << QList<double>{200} << 1005.0;
  }

  void piles() {
    QFETCH(int, nombre);
    QFETCH(QList<double>, tops);
    QFETCH(double, etendue);
    double e = 0;
    // The extent comes back through the pointer. e starts at 0 so a call that left it unset would
    // fail the comparison.
    const auto b = EmpilerPersonnes(nombre, 405, W, &e);
    QCOMPARE(int(b.size()), tops.size());
    for (int i = 0; i < tops.size(); ++i) {
      QCOMPARE(b[size_t(i)].top, tops[i]);
      QCOMPARE(b[size_t(i)].left, 100.0);
      QCOMPARE(b[size_t(i)].width, W - 500);
    }
    QCOMPARE(e, etendue);
  }

  // The region is 8000 by 6495 twips. The bar is 6495 - 600 = 5895 high, the page area starts at
  // 855 and is 7145 wide, and the scroll area loses a further 50.
  void region() {
    const RegionDetail r = PlacerRegion(8000, 6495);
    QCOMPARE(r.BarreVert.height, 6495.0 - 600);
    QCOMPARE(r.Detail_Film.left, 855.0);
    QCOMPARE(r.Detail_Film.width, 8000.0 - 855);
    QCOMPARE(r.SSScroll.width, 8000.0 - 855 - 50);
    QCOMPARE(r.SSScroll.top, 300.0);
    // Button 6 sits above button 1, so the tabs run from the highest page number down.
    QCOMPARE(r.Btn_Detail_Film[6].top, 840.0);
    QCOMPARE(r.Btn_Detail_Film[1].top, 2280.0);
    // A zero-sized region gives zero sizes, not negative ones.
    const RegionDetail vide = PlacerRegion(0, 0);
    QCOMPARE(vide.SSScroll.width, 0.0);
    QCOMPARE(vide.BarreVert.height, 0.0);
    // 7145 and 5895 are the page width and bar height from the region above.
    const PagePhoto p = PlacerPagePhoto(7145, 5895);
    QVERIFY(p.Cadre.width > 0 && p.Cadre.bas() <= p.CadreBouton.top);
    // Centred to within one twip: left on each side means 2 * left + width equals the page width.
    QVERIFY(qAbs(p.CadreBouton.left * 2 + p.CadreBouton.width - 7145) <= 1);  // centred
  }

  // The rows place the picture inside the frame less 50 twips on each side. For example, 1050 =
  // 1000 + 50 and 3900 = 4000 - 100, and the result is centred there.
  void photo_data() {
    QTest::addColumn<QSizeF>("image");
    QTest::addColumn<QList<double>>("cadre");  // left, top, width, height
    QTest::addColumn<bool>("loupe");
    QTest::addColumn<bool>("remplir");
    QTest::addColumn<QList<double>>("place");  // left, top, width, height
    QTest::addColumn<bool>("etiree");
    const QList<double> c43{1000, 2000, 4000, 3000}, c33{1000, 2000, 3000, 3000};
    // With no zoom, a picture smaller than the frame keeps its size and is centred: 1000 + (4000 -
    // 2000) / 2 = 2000 and 2000 + (3000 - 1000) / 2 = 3000.
    QTest::newRow("naturelle") << QSizeF(2000, 1000) << c43 << false << false << QList<double>{2000, 3000, 2000, 1000} << false;
    QTest::newRow("loupe, largeur limite") << QSizeF(2000, 1000) << c43 << true << false << QList<double>{1050, 2525, 3900, 1950} << true;
    // 4000 is wider than the inner 3900, so the picture shrinks to 3900 by 975. Its centred top,
    // 2000 + 1012.5, is expected as 3012.
    QTest::newRow("aussi large que le cadre") << QSizeF(4000, 1000) << c43 << false << false << QList<double>{1050, 3012, 3900, 975} << true;
    QTest::newRow("hauteur limite") << QSizeF(1000, 2000) << c33 << true << false << QList<double>{1775, 2050, 1450, 2900} << true;
    // Filling scales to the inner height of 2900, giving a width of 5800, so the left spills to
    // 1000 + (3000 - 5800) / 2 = -400.
    QTest::newRow("remplir") << QSizeF(2000, 1000) << c33 << true << true << QList<double>{-400, 2050, 5800, 2900} << true;
    QTest::newRow("memes proportions") << QSizeF(1000, 1000) << c33 << true << false << QList<double>{1050, 2050, 2900, 2900} << true;
    QTest::newRow("memes proportions, remplir") << QSizeF(1000, 1000) << c33 << true << true << QList<double>{1050, 2050, 2900, 2900} << true;
    // A picture with no area collapses to the frame's centre, (3000, 3500), and is not stretched.
    QTest::newRow("image vide") << QSizeF(0, 0) << c43 << true << false << QList<double>{3000, 3500, 0, 0} << false;
    QTest::newRow("image sans hauteur") << QSizeF(500, 0) << c43 << false << false << QList<double>{3000, 3500, 0, 0} << false;
    QTest::newRow("cadre vide") << QSizeF(2000, 1000) << QList<double>{10, 20, 0, 0} << true << false << QList<double>{10, 20, 0, 0} << false;
    // A 60-twip frame leaves a negative inner area. The place is the centre (30, 30) with zero
    // size, yet it counts as stretched.
    QTest::newRow("cadre plus petit que la marge") << QSizeF(2000, 1000) << QList<double>{0, 0, 60, 60} << false << false << QList<double>{30, 30, 0, 0} << true;
  }

  void photo() {
    QFETCH(QSizeF, image);
    QFETCH(QList<double>, cadre);
    QFETCH(bool, loupe);
    QFETCH(bool, remplir);
    QFETCH(QList<double>, place);
    QFETCH(bool, etiree);
    const Boite c{cadre[0], cadre[1], cadre[2], cadre[3]};
    // The same rows run through both fitting functions. Only the "remplir" rows use the filling
    // one, and they differ from the fitted ones only when the proportions differ.
    const PhotoAjustee a = remplir ? AjusterPhotoRemplir(image, c, loupe) : AjusterPhoto(image, c, loupe);
    QCOMPARE(a.place.left, place[0]);
    QCOMPARE(a.place.top, place[1]);
    QCOMPARE(a.place.width, place[2]);
    QCOMPARE(a.place.height, place[3]);
    QCOMPARE(a.etiree, etiree);
    // This holds for the degenerate rows too, so no row may yield a negative size.
    QVERIFY(a.place.width >= 0 && a.place.height >= 0);
  }

  void lirePhoto() {
    QTemporaryDir d;
    QImage i(30, 20, QImage::Format_RGB32);
    i.fill(Qt::red);
    const QString png = d.filePath("a.png");
    QVERIFY(i.save(png));
    QFile faux(d.filePath("b.jpg"));
    QVERIFY(faux.open(QIODevice::WriteOnly));
    faux.write("pas une image");
    faux.close();
    // Spaces around the path are ignored.
    QCOMPARE(LirePhoto("  " + png + " ").size(), QSize(30, 20));
    // A 30 by 20 pixel picture measures 450 by 300 twips, which is 15 twips per pixel.
    QCOMPARE(TailleNaturelle(LirePhoto(png)), QSizeF(450, 300));
    // A file that does not decode, a missing file, a blank path and a folder all give a null image
    // rather than an error.
    QVERIFY(LirePhoto(d.filePath("b.jpg")).isNull());
    QVERIFY(LirePhoto(d.filePath("absent.png")).isNull());
    QVERIFY(LirePhoto("   ").isNull());
    QVERIFY(LirePhoto(d.path()).isNull());  // a folder
  }
};

// Only geometry and image files are tested here, so no widget application is started.
QTEST_GUILESS_MAIN(TestPreparerInfos)
#include "tst_preparerinfos.moc"
