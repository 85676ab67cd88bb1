// Film lists without a window: the catalogue reads, the page, text and spreadsheet outputs compared
// with files written by hand, the paper catalogue and the margins' arithmetic.
#include "Environnement.h"
#include "Fixtures.h"
#include "catalogue/Catalogue.h"
#include "printing/CataloguePapier.h"
#include "printing/ListeFilms.h"
#include "printing/Marges.h"
#include "printing/ModeleApercu.h"
#include "printing/SortiesListe.h"

#include <QBuffer>
#include <QtTest>
#include <sys/stat.h>

using namespace kinorell;
using namespace kinorell::test;

namespace {

QByteArray attendu(const QString& nom) {
  QFile f(QStringLiteral(KINORELL_DONNEES_TESTS "/printing/") + nom);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fichier attendu introuvable>");
}

QByteArray ecrire(bool page, const ContenuListe& c) {
  QBuffer b;
  b.open(QIODevice::WriteOnly);
  const bool ok = page ? SortiesListe::html(b, c, PiedListe::duProgramme()) : SortiesListe::texte(b, c, PiedListe::duProgramme());
  return ok ? b.data() : QByteArray("<échec>");
}

// Compares bytes and, on a difference, shows the first differing line.
void comparer(const QByteArray& obtenu, const QByteArray& voulu) {
  if (obtenu == voulu) return;
  const QList<QByteArray> a = obtenu.split('\n'), b = voulu.split('\n');
  for (int i = 0; i < qMax(a.size(), b.size()); ++i)
    if (a.value(i) != b.value(i))
      QFAIL(qPrintable(QStringLiteral("ligne %1 : obtenu «%2», attendu «%3»")
                           .arg(i + 1)
                           .arg(QString::fromLatin1(a.value(i).toPercentEncoding(" <>'=/&;#()-:.,!?")),
                                QString::fromLatin1(b.value(i).toPercentEncoding(" <>'=/&;#()-:.,!?")))));
  QFAIL("contenus différents");
}

const QVector<int> kColonnesFixture = {0, 4, 9};  // Acteur(s), Durée, Piste audio

}  // namespace

class TestListes : public QObject {
  Q_OBJECT

 private slots:
  // The standard list of the three films, then the page and the text file, byte for byte.
  void listeStandard() {
    Environnement env;
    semerTroisFilms();
    ContenuListe c;
    c.tableau = LectureListes::standard(kColonnesFixture);
    QCOMPARE(c.tableau.entetes, QStringList({"Titre du film", "Acteur(s)", "Durée", "Piste audio"}));
    QCOMPARE(c.tableau.lignes.size(), 3);
    const LigneListe& ete = c.tableau.lignes[0];
    QCOMPARE(ete.cellules, QStringList({"L'Été meurtrier", "Isabelle Adjani ; Alain Souchon", "130 min",
                                        "Français - ( Dolby Digital 5.1 )"}));
    QCOMPARE(c.tableau.lignes[1].cellules[3], QStringLiteral("Anglais - ( Mono ) ; Français - ( Stéréo )"));
    QCOMPARE(c.tableau.lignes[2].cellules, QStringList({"Zazie dans le métro", "", "92 min", "Français"}));
    QVERIFY(ete.cle().startsWith(QLatin1String("N ")));
    comparer(ecrire(true, c), attendu("standard.htm"));
    comparer(ecrire(false, c), attendu("standard.txt"));
  }

  void listesDeTitres_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("nom");
    QTest::newRow("simple") << int(TypeListe::Simple) << "simple";
    QTest::newRow("par type de support") << int(TypeListe::ParSupport) << "support";
  }
  void listesDeTitres() {
    QFETCH(int, type);
    QFETCH(QString, nom);
    Environnement env;
    semerTroisFilms();
    ContenuListe c;
    c.type = TypeListe(type);
    c.typeSupport = QStringLiteral("Vidéo CD");
    c.titres = c.type == TypeListe::Simple ? LectureListes::titres() : LectureListes::titresDuType(c.typeSupport);
    comparer(ecrire(true, c), attendu(nom + QStringLiteral(".htm")));
    comparer(ecrire(false, c), attendu(nom + QStringLiteral(".txt")));
  }

  // The spreadsheet read back from its zip: headers in row 1, nothing in row 2, films from row 3.
  void classeur() {
    Environnement env;
    const mode_t masque = ::umask(022);
    semerTroisFilms();
    const QString chemin = env.chemin(QStringLiteral("print/Liste.xlsx"));
    ContenuListe c;
    c.tableau = LectureListes::standard(kColonnesFixture);
    QString erreur;
    QVERIFY2(SortiesListe::classeur(chemin, c, &erreur), qPrintable(erreur));
    QHash<QString, QString> x = lireClasseur(chemin);
    const QHash<QString, QString> voulu = {
        {"A1", "Titre du film"}, {"B1", "Acteur(s)"}, {"C1", "Durée"}, {"D1", "Piste audio"},
        {"A3", "L'Été meurtrier"}, {"B3", "Isabelle Adjani - Alain Souchon"}, {"C3", "130 min"},
        {"D3", "Français - ( Dolby Digital 5.1 )"}, {"A4", "Moi < Toi & Lui"}, {"B4", "Jean-Pierre Léaud"},
        {"C4", "95 min"}, {"D4", "Anglais - ( Mono ) - Français - ( Stéréo )"}, {"A5", "Zazie dans le métro"},
        {"C5", "92 min"}, {"D5", "Français"}};
    QCOMPARE(x, voulu);

    c.type = TypeListe::ParSupport;
    c.typeSupport = QStringLiteral("Vidéo CD");
    c.titres = LectureListes::titresDuType(c.typeSupport);
    QVERIFY2(SortiesListe::classeur(chemin, c, &erreur), qPrintable(erreur));
    x = lireClasseur(chemin);
    QCOMPARE(x, (QHash<QString, QString>{{"A1", "Titre du film (Trié par type de support : Vidéo CD)"},
                                          {"A3", "Zazie dans le métro"},
                                          {"A4", "L'Été meurtrier"}}));
    // Nothing left beside the file.
    QCOMPARE(QDir(env.chemin(QStringLiteral("print"))).entryList(QDir::Files | QDir::Hidden),
             QStringList({"Liste.xlsx"}));
    // Readable by others as every file the program writes, within the user's mask.
    const QString page = env.chemin(QStringLiteral("print/Liste.htm"));
    QVERIFY(SortiesListe::ecrireFichier(page, [](QIODevice& f) { return f.write("x") == 1; }, &erreur));
    QCOMPARE(QFile::permissions(chemin), QFile::permissions(page));
    QVERIFY(QFile::permissions(chemin) & QFileDevice::ReadOther);
    ::umask(masque);
  }

  // Cells joined in the order of the value's key; a link to a missing value or a track without a
  // language adds nothing; a film without links has an empty cell.
  void cellulesJointes() {
    Environnement env;
    Constructeur c;
    for (int k : {9, 4, 7}) Requete("INSERT INTO Acteur (NActeur, Nom) VALUES (?, ?)", {k, QStringLiteral("Acteur %1").arg(k)}).executer();
    const qint32 a = c.ajouter(DescFilm("A"));
    const qint32 b = c.ajouter(DescFilm("B"));
    for (int k : {9, 4, 500, 7}) c.lier("ActeurFilms", k, a);
    Requete("INSERT INTO TSonoreFilms VALUES (1, ?, 9999)", {b}).executer();
    const TableauListe t = LectureListes::standard({0, 9, 2});
    QCOMPARE(t.entetes, QStringList({"Titre du film", "Acteur(s)", "Année de sortie", "Piste audio"}));
    QCOMPARE(t.lignes[0].cellules, QStringList({"A", "Acteur 4 ; Acteur 7 ; Acteur 9", "0", ""}));
    QCOMPARE(t.lignes[1].cellules, QStringList({"B", "", "0", ""}));
  }

  // Keys far apart (names matched through a hash rather than a table by key) and a link whose key
  // is not a number: the same cells.
  void clesEparses() {
    Environnement env;
    Constructeur c;
    for (qint64 k : {2000000000LL, 3LL, 1500000000LL})
      Requete("INSERT INTO Acteur (NActeur, Nom) VALUES (?, ?)", {k, QStringLiteral("Acteur %1").arg(k)}).executer();
    const qint32 a = c.ajouter(DescFilm("A"));
    for (qint32 k : {2000000000, 3, 1500000000}) c.lier("ActeurFilms", k, a);
    Requete("INSERT INTO ActeurFilms (NActeur, NFilm) VALUES ('trois', ?)", {a}).executer();
    const TableauListe t = LectureListes::standard({0});
    QCOMPARE(t.lignes[0].cellules, QStringList({"A", "Acteur 3 ; Acteur 1500000000 ; Acteur 2000000000"}));
  }

  void typesDeSupport() {
    Environnement env;
    Constructeur c;
    c.ajouter(DescFilm("Un").surSupport("S1", "Cassette d'or"));
    c.ajouter(DescFilm("Deux").surSupport("S2", "DVD"));
    c.ajouter(DescFilm("Trois").surSupport("S3", "Cassette d'or"));
    QVERIFY(LectureListes::typesSupport().contains(QStringLiteral("Cassette d'or")));
    QCOMPARE(LectureListes::titresDuType(QStringLiteral("Cassette d'or")), QStringList({"Un", "Trois"}));
    QCOMPARE(LectureListes::titresDuType(QStringLiteral("VHS")), QStringList());
    QCOMPARE(LectureListes::titresDuType(QStringLiteral("Aucun")), QStringList());
  }

  // Text the code page lacks: a character reference in the page; the text file is then written in
  // UTF-8 after its byte-order mark and reads back whole. The support type is escaped in the page's
  // banner as well.
  void horsPageDeCode() {
    ContenuListe c;
    c.type = TypeListe::ParSupport;
    c.typeSupport = QStringLiteral("<b>DVD</b>");
    // A character outside the first plane (a pair of UTF-16 units) and a unit left alone.
    c.titres = {QStringLiteral("Ōkami \u2014 狼 <script>alert('x')</script>"), QString::fromUtf16(u"\U0001F3AC \xD83D \"")};
    const QByteArray page = ecrire(true, c);
    QVERIFY(page.contains("&#332;kami \x97 &#29436; &lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;\r\n"));
    QVERIFY(page.contains("\r\n&#127916; &#55357; &quot;\r\n"));
    QVERIFY(page.contains("(tri\xe9 par type de support : &lt;b&gt;DVD&lt;/b&gt;)"));
    QVERIFY(!page.contains("<script>"));
    const QByteArray texte = ecrire(false, c);
    QVERIFY(texte.startsWith("\xEF\xBB\xBF"));
    const QString relu = QString::fromUtf8(texte.mid(3));
    QVERIFY2(relu.contains(QStringLiteral("\r\nŌkami \u2014 狼 <script>alert('x')</script>\r\n")), qPrintable(relu));
    QVERIFY(relu.contains(QString::fromUtf16(u"\r\n\U0001F3AC ")));
    QVERIFY(relu.contains(QStringLiteral("(trié par Type de support : <b>DVD</b>)")));
    // One name is enough, in a standard list too; a list the code page holds stays in it.
    ContenuListe s;
    s.tableau = TableauListe::colonnes({0});
    s.tableau.lignes = {{1, {QStringLiteral("Été"), QStringLiteral("Léa")}}, {2, {QStringLiteral("Mưa"), QStringLiteral("Nguyễn Văn")}}};
    QByteArray standard = ecrire(false, s);
    QVERIFY(standard.startsWith("\xEF\xBB\xBF"));
    QVERIFY(QString::fromUtf8(standard).contains(QStringLiteral("    Nguyễn Văn\r\n")));
    s.tableau.lignes.removeLast();
    standard = ecrire(false, s);
    QVERIFY(!standard.startsWith("\xEF\xBB\xBF") && standard.contains("\r\n\xC9t\xE9\r\n"));
    // A support type the code page lacks is enough too, the titles fitting it.
    ContenuListe t;
    t.type = TypeListe::ParSupport;
    t.typeSupport = QStringLiteral("Blu-ray 蓝光");
    t.titres = {QStringLiteral("Été")};
    const QByteArray parType = ecrire(false, t);
    QVERIFY(parType.startsWith("\xEF\xBB\xBF"));
    QVERIFY(QString::fromUtf8(parType.mid(3)).contains(QStringLiteral("(trié par Type de support : Blu-ray 蓝光)\r\n")));
  }

  void morceaux_data() {
    QTest::addColumn<QString>("cellule");
    QTest::addColumn<QStringList>("morceaux");
    QTest::addColumn<QString>("classeur");
    QTest::newRow("vide") << "" << QStringList{""} << "";
    QTest::newRow("un") << " 95 min " << QStringList{"95 min"} << "95 min";
    QTest::newRow("deux") << "A ; B" << QStringList{"A", "B"} << "A - B";
    QTest::newRow("bords") << ";A;" << QStringList{"", "A", ""} << "-A-";
  }
  void morceaux() {
    QFETCH(QString, cellule);
    QFETCH(QStringList, morceaux);
    QFETCH(QString, classeur);
    QCOMPARE(SortiesListe::morceaux(cellule), morceaux);
    QCOMPARE(SortiesListe::celluleClasseur(cellule), classeur);
  }

  // A file that cannot be written: reported, and whatever was there stays as it was.
  void fichierImpossible() {
    Environnement env(false);  // the writer may remember its partial file in the settings
    QTemporaryDir d;
    QVERIFY(QDir(d.path()).mkdir(QStringLiteral("Liste.htm")));
    QString erreur;
    QVERIFY(!SortiesListe::ecrireFichier(d.filePath(QStringLiteral("Liste.htm")), [](QIODevice& io) { return io.write("x") == 1; }, &erreur));
    QVERIFY(erreur.contains(QStringLiteral("n'a pas pu être écrit")));
    QVERIFY(!SortiesListe::classeur(d.filePath(QStringLiteral("Liste.htm")), ContenuListe{}, &erreur));
    QVERIFY(QFileInfo(d.filePath(QStringLiteral("Liste.htm"))).isDir());
    QCOMPARE(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    // A writer that fails half way leaves the earlier file whole.
    QFile ancien(d.filePath(QStringLiteral("Liste.txt")));
    QVERIFY(ancien.open(QIODevice::WriteOnly));
    ancien.write("ancien");
    ancien.close();
    QVERIFY(!SortiesListe::ecrireFichier(ancien.fileName(), [](QIODevice& io) { io.write("nouveau"); return false; }, &erreur));
    QVERIFY(ancien.open(QIODevice::ReadOnly));
    QCOMPARE(ancien.readAll(), QByteArray("ancien"));
    ancien.close();
    // The same for the spreadsheet: a cell past the spreadsheet's limit stops it after some rows.
    QVERIFY(ancien.rename(d.filePath(QStringLiteral("Liste.xlsx"))));
    ContenuListe trop;
    trop.type = TypeListe::Simple;
    trop.titres = {QStringLiteral("Court"), QString(40000, QLatin1Char('x'))};
    QVERIFY(!SortiesListe::classeur(ancien.fileName(), trop, &erreur));
    QVERIFY(erreur.contains(QStringLiteral("n'a pas pu être écrit")));
    QVERIFY(ancien.open(QIODevice::ReadOnly));
    QCOMPARE(ancien.readAll(), QByteArray("ancien"));
    QCOMPARE(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Liste.xlsx"}));
  }

  // The preview's sort: a first click on any header sorts descending, the next flips; years and
  // durations by their numbers.
  void tri() {
    ModeleApercu m;
    TableauListe t = TableauListe::colonnes({2, 4});
    t.lignes = {{1, {"b", "1999", "95 min"}}, {2, {"A", "", "130 min"}}, {3, {"é", "2005", "92 min"}}, {4, {"c", "850", "100 min"}}};
    m.definir(t);
    auto premiers = [&] {
      QStringList l;
      for (int r = 0; r < m.rowCount(); ++r) l << m.index(r, 0).data().toString();
      return l;
    };
    QCOMPARE(premiers(), QStringList({"b", "A", "é", "c"}));  // as read
    m.ColumnClick(0);
    QCOMPARE(premiers(), QStringList({"é", "c", "b", "A"}));
    m.ColumnClick(0);
    QCOMPARE(premiers(), QStringList({"A", "b", "c", "é"}));
    m.ColumnClick(2);
    QCOMPARE(premiers(), QStringList({"A", "c", "b", "é"}));  // 130, 100, 95, 92 min
    QCOMPARE(m.index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    m.ColumnClick(1);
    QCOMPARE(premiers(), QStringList({"A", "c", "b", "é"}));  // no year, 850, 1999, 2005
    // A new fill keeps the chosen sort.
    m.ColumnClick(2);
    m.definir(t);
    QCOMPARE(premiers(), QStringList({"A", "c", "b", "é"}));
  }

  void catalogue() {
    QCOMPARE(CataloguePapier::produits().size(), 14);
    const int attendus[] = {9, 2, 1, 1, 1};
    for (int k = 1; k <= 5; ++k) QCOMPARE(CataloguePapier::produitsDe(k).size(), attendus[k - 1]);
    QCOMPARE(CataloguePapier::categories().value(2), QStringLiteral("Etiquettes pour cassette vidéo"));
    for (const ProduitPapier& p : CataloguePapier::produits())
      QCOMPARE(p.nom.size(), p.code == "Q2111" ? 33 : p.code == "Q2107" ? 41 : 40);
    QCOMPARE(CataloguePapier::produit("Q2101")->texteLigne(),
             QStringLiteral("2101             Jaquettes pour Boitiers CD              "));
    QCOMPARE(CataloguePapier::codeOuvert(1, "Q2112"), QStringLiteral("Q2101"));
    QCOMPARE(CataloguePapier::codeOuvert(1, "Q2105"), QStringLiteral("Q2105"));
    QCOMPARE(CataloguePapier::codeOuvert(3, ""), QStringLiteral("Q2112"));
    QCOMPARE(CataloguePapier::codeOuvert(9, "Q2101"), QString());
  }

  void marges_data() {
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<bool>("negatif");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("feuille");
    QTest::newRow("-8") << "-8" << true << 8 << 14;
    QTest::newRow("-3") << "-3" << true << 3 << 149;
    QTest::newRow("0") << "0" << false << 0 << 230;
    QTest::newRow("8") << "8" << false << 8 << 446;
    QTest::newRow("pas un nombre") << "abc" << false << 0 << 230;
    QTest::newRow("hors bornes") << "12" << false << 8 << 446;
  }
  void marges() {
    QFETCH(QString, stocke);
    QFETCH(bool, negatif);
    QFETCH(int, index);
    QFETCH(int, feuille);
    const Marges::Position p = Marges::depuisTexte(stocke);
    QCOMPARE(p.negatif, negatif);
    QCOMPARE(p.index, index);
    QCOMPARE(Marges::positionFeuille(p.valeur()), feuille);
    QCOMPARE(Marges::legende(p.negatif, p.index), p.valeur() == 0 ? QStringLiteral("0") : QString::number(p.valeur()));
    QCOMPARE(Marges::hautEtiquette(true, 8), 240);
    QCOMPARE(Marges::hautEtiquette(false, 8), 4080);
  }
};

QTEST_GUILESS_MAIN(TestListes)
#include "tst_listesfilms.moc"
