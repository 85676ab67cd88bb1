// Manual entry: the tape arithmetic and its chained handlers, the lists and remembered choices,
// the checks, the rows of a film created by hand, and what happens when the catalogue refuses.
#include "Captures.h"
#include "Constructeur.h"
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "Lecture.h"
#include "PrincipaleFactice.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ErreurCatalogue.h"
#include "entry/BandeManuelle.h"
#include "entry/GestionListe.h"
#include "entry/SaisieManuelle.h"
#include "entry/ui/Manuelle.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/Principale.h"
#include "tools/MoteurReparation.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>
#include <sqlcipher/sqlite3.h>

using namespace kinorell;
using namespace kinorell::test;

namespace {

class BarreTemoin : public BarreDesTaches {
 public:
  void reduireBarre() override { reduite = true; }
  void afficherBarre() override {}
  void cacherPrincipale() override {}
  void montrerPrincipale() override {}
  bool reduite = false;
};

qint64 cleDe(const QString& table, const QString& cle, const QString& nom) {
  return nombre(QStringLiteral("SELECT %1 FROM %2 WHERE Nom = ?1").arg(cle, table), {nom});
}

// Rows of every table a creation writes.
qint64 lignesEcrites() {
  qint64 n = 0;
  for (const char* t : {"Film", "LFilms", "Support", "SupportFilms", "TSupportFilms", "GenreFilms", "PaysFilms",
                        "SousTitreFilms", "LangueFilms", "TSonoreFilms", "FormatCinemaFilms"})
    n += nombre(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(t)));
  return n;
}

// A choice by the user in a list: the item, then the list's handler through its signal.
void choisir(QComboBox* l, const QString& texte) {
  const int i = l->findText(texte);
  QVERIFY2(i >= 0, qPrintable(texte));
  l->setCurrentIndex(i);
  emit l->activated(i);
}
void choisir(QComboBox* l, int index) {
  l->setCurrentIndex(index);
  emit l->activated(index);
}

// Runs a script of tape actions: "T:type" support type (tape widgets usable), "K:0|1" disc
// set-up (with the original/copy panel or not), "D:n" duration, "L:n" total, "V:0|1" speed,
// "M:total/left" an existing medium chosen, "N:name" the medium's name set, "S:name=total/left"
// the name of an existing medium typed ("S:name": one that names none).
void jouer(BandeManuelle& b, const QString& script) {
  for (const QString& pas : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString v = pas.mid(2).replace(QLatin1Char('_'), QLatin1Char(' '));
    switch (pas.at(0).toLatin1()) {
      case 'T':
        b.choisirType(v);
        b.rendreUtilisable();
        break;
      case 'K': b.appliquerDisque(v == QLatin1String("1")); break;
      case 'D': b.choisirDuree(v.toInt()); break;
      case 'L': b.choisirTotale(v.toInt()); break;
      case 'V': b.choisirVitesse(v == QLatin1String("1")); break;
      case 'N': b.definirNomMedia(v); break;
      case 'M': {
        const QStringList p = v.split(QLatin1Char('/'));
        b.choisirMedia(p[0].toLongLong(), p[1].toLongLong());
        break;
      }
      case 'S': {
        const QString nom = v.section(QLatin1Char('='), 0, 0), figures = v.section(QLatin1Char('='), 1);
        std::optional<BandeManuelle::Figures> media;
        if (!figures.isEmpty())
          media = BandeManuelle::Figures{figures.section(QLatin1Char('/'), 0, 0).toLongLong(),
                                         figures.section(QLatin1Char('/'), 1).toLongLong()};
        b.saisirNomMedia(nom, media);
        break;
      }
      default: QFAIL(qPrintable(pas));
    }
  }
}

// A sheet typed with every list, on a new tape medium.
FicheManuelle ficheComplete() {
  FicheManuelle f;
  f.titre = QStringLiteral("  le film d'été ");
  f.titreOriginal = QStringLiteral(" the summer's film");
  f.nomMedia = QStringLiteral("Cassette d'été 1");
  f.duree = 94;
  f.annee = 2001;
  f.genre = QStringLiteral("COMÉDIE");
  f.langue = QStringLiteral("FRANÇAIS");
  f.sousTitre = QStringLiteral("ANGLAIS");
  f.pays = QStringLiteral("FRANCE");
  f.son = QStringLiteral("DOLBY DIGITAL 5.1");
  f.standard = QStringLiteral("PAL");
  f.typeSupport = QStringLiteral("VHS");
  f.totale = 180;
  f.restante = 133;
  f.formatCinema = QStringLiteral("1.85:1");
  f.histoire = QStringLiteral("Un été.");
  f.infos = QStringLiteral("Court.");
  f.originale = false;
  f.vitesseDouble = true;
  f.format43 = false;
  f.couleur = true;
  f.colorise = true;
  return f;
}

}  // namespace

class TestManuelle : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    General::Reinitialiser();
    RegistreFenetres::oublier();
  }

  // --- Tape arithmetic -------------------------------------------------------------------------
  void bande_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("duree");
    QTest::addColumn<int>("totale");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("restante");
    QTest::addColumn<bool>("plafond");
    // New tape, base 0, "Normale": 95 min, then total 180, then 60 (refused: back to 180), then "Double".
    QTest::newRow("duree 95") << "T:VHS D:95" << 95 << 95 << 0 << 0 << false;
    QTest::newRow("totale 180") << "T:VHS D:95 L:180" << 95 << 180 << 0 << 85 << false;
    QTest::newRow("totale 60 refusee") << "T:VHS D:95 L:180 L:60" << 95 << 180 << 0 << 85 << false;
    QTest::newRow("puis double") << "T:VHS D:95 L:180 L:60 V:1" << 95 << 180 << 0 << 132 << false;
    // "Double" then 95: the duration stays, the film takes 48 min of tape.
    QTest::newRow("double puis 95") << "T:VHS V:1 D:95" << 95 << 48 << 0 << 0 << false;
    QTest::newRow("double puis 1, 2, 3") << "T:VHS V:1 D:1 D:2 D:3" << 3 << 2 << 0 << 0 << false;
    // A new DVD: the total follows the duration.
    QTest::newRow("nouveau DVD") << "T:DVD K:0 D:120" << 120 << 120 << 120 << 0 << false;
    QTest::newRow("DVD existant") << "T:DVD K:0 N:DVD_1 D:120" << 120 << 0 << 0 << 0 << false;
    // An existing tape keeps its length: the base is what it holds, the film comes off what is left.
    QTest::newRow("support existant") << "T:VHS M:240/100" << 0 << 240 << 140 << 100 << false;
    QTest::newRow("support puis 90") << "T:VHS M:240/100 D:90" << 90 << 240 << 140 << 10 << false;
    QTest::newRow("cassette famille, 95") << "T:VHS M:240/193 D:95" << 95 << 240 << 47 << 98 << false;
    QTest::newRow("cassette famille, 95 en double") << "T:VHS V:1 M:240/193 D:95" << 95 << 240 << 47 << 145 << false;
    QTest::newRow("cassette famille, 240 de nouveau") << "T:VHS M:240/193 D:95 L:240" << 95 << 240 << 47 << 98 << false;
    QTest::newRow("ne tient pas") << "T:VHS M:240/100 D:120" << 120 << 240 << 140 << -20 << false;
    QTest::newRow("ne tient pas en double") << "T:VHS M:240/100 V:1 D:203" << 203 << 240 << 140 << -2 << false;
    QTest::newRow("ne tient pas, total plus long") << "T:VHS M:240/100 D:120 L:300" << 120 << 300 << 140 << 40 << false;
    QTest::newRow("ne tient pas, puis double") << "T:VHS M:240/100 D:120 V:1" << 120 << 240 << 140 << 40 << false;
    // The same name in other capitals is the same medium; another name is a new medium.
    QTest::newRow("meme nom") << "T:VHS N:K7_FAMILLE M:240/193 N:k7_famille D:95" << 95 << 240 << 47 << 98 << false;
    QTest::newRow("autre nom") << "T:VHS N:K7_FAMILLE M:240/193 D:95 N:K7_NEUVE" << 95 << 95 << 0 << 0 << false;
    // Too small with no total accepted before: the smallest total that holds the film.
    QTest::newRow("trop court") << "T:VIDÉO_CD D:100 L:50" << 100 << 100 << 0 << 0 << false;
    QTest::newRow("91 puis 100") << "T:VHS D:91 L:100" << 91 << 100 << 0 << 9 << false;
    QTest::newRow("91, 100 puis double") << "T:VHS D:91 L:100 V:1" << 91 << 100 << 0 << 54 << false;
    QTest::newRow("120 normale double normale") << "T:VHS D:120 L:180 V:1 V:0" << 120 << 180 << 0 << 60 << false;
    QTest::newRow("120 en double") << "T:VHS D:120 L:180 V:1" << 120 << 180 << 0 << 120 << false;
    // Super Vidéo CD: greyed, yet the total still follows base + tape taken.
    QTest::newRow("super video cd") << "T:SUPER_VIDÉO_CD K:0 D:50" << 50 << 50 << 0 << 0 << false;
    // "Double" ticked on a tape, then a disc chosen: a disc has no speed, its figures take the
    // whole film.
    QTest::newRow("double puis DVD") << "T:VHS V:1 T:DVD K:0 D:120" << 120 << 120 << 120 << 0 << false;
    QTest::newRow("double puis Blu-ray") << "T:VHS V:1 T:BLU-RAY K:0 D:120" << 120 << 120 << 0 << 0 << false;
    QTest::newRow("type change") << "T:VHS M:240/100 D:90 T:S-VHS" << 0 << 0 << 0 << 0 << false;
    // A stored total past 1200 minutes: the total stops at 1200, the user is told.
    QTest::newRow("support de 1500") << "T:VHS M:1500/20" << 0 << 1200 << 1180 << 20 << true;
    // More minutes left than the tape is long: left at most the whole tape.
    QTest::newRow("reste au-dela du total") << "T:VHS M:240/300" << 0 << 240 << 0 << 240 << false;
    // A disc's figures are not the user's: its total stays the base.
    QTest::newRow("DVD existant choisi") << "T:DVD K:0 N:DVD_1 M:0/0 D:120" << 120 << 0 << 0 << 0 << false;
    // The name of an existing medium typed: its figures, the film's duration kept on top of them;
    // typed on past it, the figures from before come back, or those of a new medium once the
    // duration changed meanwhile.
    QTest::newRow("nom saisi") << "T:VHS D:60 S:SV_1=180/80" << 60 << 180 << 100 << 20 << false;
    QTest::newRow("nom saisi, au-dela") << "T:VHS D:60 L:120 S:SV_1=180/80 S:SV_12" << 60 << 120 << 0 << 60 << false;
    QTest::newRow("nom saisi, duree changee") << "T:VHS D:60 L:120 S:SV_1=180/80 D:90 S:SV_12" << 90 << 90 << 0 << 0 << false;
    QTest::newRow("nom saisi, vitesse changee") << "T:VHS D:60 L:120 S:SV_1=180/80 V:1 S:SV_12" << 60 << 30 << 0 << 0 << false;
    QTest::newRow("disque saisi") << "T:DVD K:0 D:90 S:DISQUE_A=120/0" << 90 << 120 << 120 << 0 << false;
    QTest::newRow("disque saisi, au-dela") << "T:DVD K:0 D:90 S:DISQUE_A=120/0 S:DISQUE_AB" << 90 << 90 << 90 << 0 << false;
  }
  void bande() {
    QFETCH(QString, script);
    QFETCH(int, duree);
    QFETCH(int, totale);
    QFETCH(int, base);
    QFETCH(int, restante);
    QFETCH(bool, plafond);
    BandeManuelle b;
    jouer(b, script);
    QCOMPARE(b.duree(), duree);
    QCOMPARE(b.totale(), totale);
    QCOMPARE(b.base(), base);
    QCOMPARE(b.restante(), restante);
    QCOMPARE(b.plafonne(), plafond);
    QVERIFY(!b.plafonne());
  }

  void textesDesMinutes() {
    QCOMPARE(BandeManuelle::texteMinutes(95), QStringLiteral(" 95 min"));
    QCOMPARE(BandeManuelle::texteMinutes(0), QStringLiteral(" 0 min"));
    QCOMPARE(BandeManuelle::lireMinutes(QStringLiteral(" 133 min")), 133);
    QCOMPARE(BandeManuelle::lireMinutes(QStringLiteral("0 mn")), 0);
  }

  // --- Checks, colour, story pieces, positions -------------------------------------------------
  void verifications_data() {
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("media");
    QTest::addColumn<int>("couleurs");  // bits: 1 Couleur, 2 N&B, 4 Colorisé
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("champ");
    QTest::newRow("tout manque") << "   " << "" << 4 << SaisieManuelle::kMessageTitre << int(SaisieManuelle::Champ::Titre);
    QTest::newRow("media blanc") << "Titre" << "  " << 1 << SaisieManuelle::kMessageMedia << int(SaisieManuelle::Champ::Media);
    QTest::newRow("colorise seul") << "Titre" << "K7" << 4 << SaisieManuelle::kMessageCouleur << int(SaisieManuelle::Champ::Couleur);
    QTest::newRow("aucune couleur") << "Titre" << "K7" << 0 << SaisieManuelle::kMessageCouleur << int(SaisieManuelle::Champ::Couleur);
    QTest::newRow("n&b") << "Titre" << "K7" << 2 << QString() << int(SaisieManuelle::Champ::Aucun);
  }
  void verifications() {
    QFETCH(QString, titre);
    QFETCH(QString, media);
    QFETCH(int, couleurs);
    FicheManuelle f;
    f.titre = titre;
    f.nomMedia = media;
    f.couleur = couleurs & 1;
    f.noirEtBlanc = couleurs & 2;
    f.colorise = couleurs & 4;
    QFETCH(QString, message);
    QFETCH(int, champ);
    SaisieManuelle::Champ trouve = SaisieManuelle::Champ::Aucun;
    QCOMPARE(SaisieManuelle::verifier(f, &trouve), message);
    QCOMPARE(int(trouve), champ);
  }

  void codesCouleur() {
    QCOMPARE(SaisieManuelle::codeCouleur(true, false, false), 1);
    QCOMPARE(SaisieManuelle::codeCouleur(false, true, false), 2);
    QCOMPARE(SaisieManuelle::codeCouleur(true, true, false), 3);
    QCOMPARE(SaisieManuelle::codeCouleur(true, false, true), 5);
    QCOMPARE(SaisieManuelle::codeCouleur(false, true, true), 6);
    QCOMPARE(SaisieManuelle::codeCouleur(true, true, true), 7);
  }

  void morceaux_data() {
    QTest::addColumn<int>("longueur");
    QTest::addColumn<QList<int>>("pieces");
    QTest::addColumn<int>("suite");
    QTest::newRow("0") << 0 << QList<int>{0} << 0;
    QTest::newRow("255") << 255 << QList<int>{255} << 0;
    QTest::newRow("256") << 256 << QList<int>{255, 1} << 0;
    QTest::newRow("510") << 510 << QList<int>{255, 255} << 0;
    QTest::newRow("511") << 511 << QList<int>{255, 255, 1} << 0;
    QTest::newRow("735") << 735 << QList<int>{255, 255, 225} << 0;
    QTest::newRow("736") << 736 << QList<int>{255, 255, 226, 0} << 0;
    QTest::newRow("1000") << 1000 << QList<int>{255, 255, 255, 235} << 0;
    QTest::newRow("1020") << 1020 << QList<int>{255, 255, 255, 255} << 0;
    // Past the four pieces nothing is cut away: the rest goes whole to the memo column.
    QTest::newRow("3000") << 3000 << QList<int>{255, 255, 255, 255} << 1980;
  }
  void morceaux() {
    QFETCH(int, longueur);
    QFETCH(QList<int>, pieces);
    QFETCH(int, suite);
    QString texte;
    for (int i = 0; i < longueur; ++i) texte += QChar(u'a' + i % 26);
    const SaisieManuelle::Morceaux m = SaisieManuelle::decouper(QStringLiteral("  ") + texte + QStringLiteral(" "));
    QList<int> tailles;
    for (const QString& p : m.pieces) tailles << int(p.size());
    QCOMPARE(tailles, pieces);
    QCOMPARE(int(m.suite.size()), suite);
    QCOMPARE(m.pieces.join(QString()) + m.suite, texte);
  }

  void positions_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("position");
    QTest::newRow("2") << "2" << 2;
    QTest::newRow("-1") << "-1" << 0;
    QTest::newRow("abc") << "abc" << 0;
    QTest::newRow("vide") << "" << 0;
    QTest::newRow("7 sur 5") << "7" << -1;
    QTest::newRow("5 sur 5") << "5" << -1;
    QTest::newRow("99999") << "99999" << -1;
  }
  void positions() {
    QFETCH(QString, texte);
    QFETCH(int, position);
    QCOMPARE(SaisieManuelle::positionRestauree(texte, 5), position);
  }

  // --- Lists -----------------------------------------------------------------------------------
  void listes() {
    Environnement env;
    Requete("INSERT INTO Genre (NGenre, Nom) VALUES (900, NULL), (901, '  '), (902, 'zoulou'), (903, 'épopée')").executer();
    const QStringList genres = SaisieManuelle::nomsListe(QStringLiteral("Genre"));
    QCOMPARE(genres.size(), int(nombre("SELECT count(*) FROM Genre")) - 2);
    QCOMPARE(genres.last(), QStringLiteral("ZOULOU"));
    // French order: É with the E.
    QVERIFY(genres.indexOf(QStringLiteral("ÉPOPÉE")) > genres.indexOf(QStringLiteral("DRAME")));
    QVERIFY(genres.indexOf(QStringLiteral("ÉPOPÉE")) < genres.indexOf(QStringLiteral("ESPIONNAGE")));
    QCOMPARE(SaisieManuelle::formatsCinema().first(), QStringLiteral("1.33:1"));
    const QStringList annees = SaisieManuelle::annees(2024);
    QCOMPARE(annees.first(), QStringLiteral(" 1900"));
    QCOMPARE(annees.last(), QStringLiteral(" 2034"));
    QCOMPARE(annees.at(annees.size() - 11), QStringLiteral(" 2024"));

    Constructeur c;
    c.ajouter(DescFilm("A").surSupport("dvd 2", "DVD"));
    c.ajouter(DescFilm("B").surSupport(" Dvd 1 ", "DVD"));
    c.ajouter(DescFilm("C").surSupport("K7 d'été", "VHS"));
    Requete("INSERT INTO Support (nsupport, Nom, NTSupport) VALUES (500, NULL, 8), (501, '', 8)").executer();
    const auto m = SaisieManuelle::medias(QStringLiteral(" DVD "));
    QVERIFY(m.typeTrouve);
    QCOMPARE(m.nombre, 4);
    QCOMPARE(m.noms, (QStringList{"DVD 1", "DVD 2"}));
    QCOMPARE(SaisieManuelle::medias(QStringLiteral("VIDÉO CD")).nombre, 0);
    QVERIFY(!SaisieManuelle::medias(QStringLiteral("INCONNU")).typeTrouve);
  }

  // The media of a type in French order, letter case ignored, ties in the order of the media's
  // numbers: as a plain sort of the names shown, whatever the stored names hold (blanks around,
  // letters whose capitals sort elsewhere or are two letters, characters the order ties with
  // others, text outside Latin-1) and however far apart the numbers are.
  void mediasOrdreFrancais_data() {
    QTest::addColumn<qint64>("pas");
    QTest::newRow("numeros proches") << qint64(1);
    QTest::newRow("numeros eloignes") << qint64(100000007);
  }
  void mediasOrdreFrancais() {
    QFETCH(qint64, pas);
    Environnement env;
    const QStringList noms = {
        QStringLiteral("zèbre"), QStringLiteral(" Zèbre"), QStringLiteral("zebre"), QStringLiteral("ZÈBRE"),
        QStringLiteral("Ébène"), QStringLiteral("ebene"), QStringLiteral("\tabc"), QStringLiteral("abc "),
        QStringLiteral("straße"), QStringLiteral("STRASSE"), QStringLiteral("Strasse"), QStringLiteral("µ-film"),
        QStringLiteral("Μ-FILM"), QStringLiteral("ÿ"), QStringLiteral("Ÿ"), QStringLiteral("y"), QStringLiteral("ı"),
        QStringLiteral("I"), QStringLiteral("i"), QStringLiteral("a\u00A0b"), QStringLiteral("a b"),
        QStringLiteral("a\u00ADb"), QStringLiteral("ab"), QStringLiteral("ªb"), QStringLiteral("AB"),
        QStringLiteral("1/2"), QStringLiteral("½"), QStringLiteral("Æther"), QStringLiteral("aether"),
        QStringLiteral("e\u0301cole"), QStringLiteral("école"), QStringLiteral("ÉCOLE"), QStringLiteral("Δέλτα"),
        QStringLiteral("delta"), QStringLiteral(""), QStringLiteral("   "), QStringLiteral("123"), QStringLiteral("12"),
        QStringLiteral("a-b"), QStringLiteral("a'b"), QStringLiteral("œuvre"), QStringLiteral("oeuvre"),
        QStringLiteral("Ørn"), QStringLiteral("orn"), QStringLiteral("ç"), QStringLiteral("C"), QStringLiteral("c"),
        QStringLiteral("x\u0001y"), QStringLiteral("xy"), QStringLiteral("Boîte 10"), QStringLiteral("boîte 9"),
        QStringLiteral("BOÎTE 10")};
    // Numbers in an order unrelated to the names'.
    const qint64 type = cleDe(QStringLiteral("TSupport"), QStringLiteral("NTSupport"), QStringLiteral("DVD"));
    QList<std::pair<qint64, QString>> lignes;
    for (int k = 0; k < noms.size(); ++k) lignes.append({1000 + pas * ((k * 37) % noms.size()), noms[k]});
    for (const auto& [numero, nom] : lignes)
      Requete("INSERT INTO Support (nsupport, Nom, NTSupport) VALUES (?1, ?2, ?3)", {numero, nom, type}).executer();

    // The plain sort: every name shown, in the order of the numbers, one stable sort by sort key.
    QStringList attendus;
    for (Requete r("SELECT Nom FROM Support WHERE NTSupport = ?1 AND Nom IS NOT NULL ORDER BY nsupport", {type}); r.suivante();)
      if (const QString t = r.texte(0).trimmed(); !t.isEmpty()) attendus << t.toUpper();
    QCollator c{QLocale(QLocale::French, QLocale::France)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(attendus.begin(), attendus.end(),
                     [&c](const QString& a, const QString& b) { return c.sortKey(a).compare(c.sortKey(b)) < 0; });
    const auto m = SaisieManuelle::medias(QStringLiteral("DVD"));
    QCOMPARE(m.noms, attendus);
    QCOMPARE(m.nombre, int(nombre("SELECT count(*) FROM Support WHERE NTSupport = ?1", {type})));
  }

  // The support type drives the medium list and the tape widgets.
  void typesDeSupport_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("medias");
    QTest::addColumn<bool>("cassette");
    QTest::addColumn<bool>("vitesse");
    QTest::addColumn<bool>("totaux");
    QTest::addColumn<bool>("disque");  // the picture of a disc, else of a cassette
    QTest::newRow("DVD avec medias") << "DVD" << QStringList{"DVD 1", "DVD 2"} << false << false << false << true;
    QTest::newRow("Video CD avec medias") << "VIDÉO CD" << QStringList{"VCD 1"} << true << false << false << true;
    QTest::newRow("Video CD sans media") << "VIDÉO CD" << QStringList{} << true << true << true << true;
    QTest::newRow("Laser disc sans media") << "LASER DISC" << QStringList{} << false << false << false << true;
    QTest::newRow("VHS") << "VHS" << QStringList{"K7 D'ÉTÉ"} << true << true << true << false;
    QTest::newRow("S-VHS sans media") << "S-VHS" << QStringList{} << true << true << true << false;
    // The other disc types: discs as the DVD is, whether they hold media or not.
    QTest::newRow("Blu-ray avec medias") << "BLU-RAY" << QStringList{"BD 1"} << false << false << false << true;
    QTest::newRow("HD DVD sans media") << "HD DVD" << QStringList{} << false << false << false << true;
    QTest::newRow("DVD enregistrable avec medias") << "DVD ENREGISTRABLE" << QStringList{"DVD-R 1"} << false << false << false
                                                   << true;
  }
  void typesDeSupport() {
    QFETCH(QString, type);
    QFETCH(QStringList, medias);
    QFETCH(bool, cassette);
    QFETCH(bool, vitesse);
    QFETCH(bool, totaux);
    QFETCH(bool, disque);
    Environnement env;
    DialoguesScriptes d;
    Constructeur c;
    c.ajouter(DescFilm("A").surSupport("dvd 2", "DVD"));
    c.ajouter(DescFilm("B").surSupport("Dvd 1", "DVD"));
    c.ajouter(DescFilm("C").surSupport("K7 d'été", "VHS"));
    if (type != QLatin1String("DVD") && type != QLatin1String("VHS"))
      for (const QString& media : medias) c.ajouter(DescFilm(media).surSupport(media, type));
    Manuelle m;
    m.Form_Load();
    choisir(m.Liste[1], 100);
    choisir(m.Liste[9], type);
    QStringList items;
    for (int i = 0; i < m.Liste[0]->count(); ++i) items << m.Liste[0]->itemText(i);
    QCOMPARE(items, medias);
    QCOMPARE(m.Liste[0]->currentText(), QString());
    QCOMPARE(!m.FCassette->isHidden(), cassette);
    QCOMPARE(!m.FVitesse->isHidden(), vitesse);
    QCOMPARE(m.L_Totale->isEnabled(), totaux);
    QCOMPARE(m.Restante->isEnabled(), m.L_Totale->isEnabled());
    const QString image = disque ? QStringLiteral(":/images/saisie/disque.svg") : QStringLiteral(":/images/saisie/cassette.svg");
    QCOMPARE(m.ImageSupport->pixmap().toImage(), QPixmap(image).toImage());
    QCOMPARE(m.Liste[1]->currentIndex(), 0);
    QCOMPARE(m.L_Totale->currentText(), QStringLiteral(" 0 min"));
    QCOMPARE(m.Restante->text(), QStringLiteral(" 0 min"));
  }

  // First use, then remembered positions; saved only after a creation.
  void positionsRetenues() {
    Environnement env;
    DialoguesScriptes d;
    {
      Manuelle m;
      m.Form_Load();
      QCOMPARE(m.Liste[3]->currentIndex(), 0);
      QCOMPARE(m.Liste[5]->currentText(), QStringLiteral(" "));
      QCOMPARE(m.Liste[8]->currentText(), QStringLiteral("NTSC"));
      QCOMPARE(m.Liste[2]->currentText(), QStringLiteral(" %1").arg(QDate::currentDate().year()));
      QCOMPARE(m.Liste[1]->currentText(), QStringLiteral(" 0 min"));
      QCOMPARE(m.L_Totale->currentText(), QStringLiteral(" 0 min"));
      QCOMPARE(m.Liste[9]->currentText(), QStringLiteral("BETAMAX"));
      QCOMPARE(m.FormatCinema->currentItem()->text(), QStringLiteral("1.33:1"));
    }
    Reglages::ecrire(Reglage::Genre, QStringLiteral("999"));
    Reglages::ecrire(Reglage::Langue, QStringLiteral("abc"));
    Reglages::ecrire(Reglage::Pays, QStringLiteral("3"));
    Reglages::ecrire(Reglage::SVideo, QStringLiteral("1"));
    Reglages::ecrire(Reglage::TSuport, QStringLiteral("7"));
    Manuelle m;
    m.Form_Load();
    QCOMPARE(m.Liste[3]->currentIndex(), -1);
    QCOMPARE(m.Liste[4]->currentIndex(), 0);
    QCOMPARE(m.Liste[6]->currentIndex(), 3);
    QCOMPARE(m.Liste[8]->currentText(), QStringLiteral("PAL"));
    const QString type = m.Liste[9]->itemText(7);
    QCOMPARE(m.Liste[9]->currentText(), type);
    // The restored type has set the medium list and the tape panels.
    QCOMPARE(m.bande().type(), type);

    // Closing without creating keeps the old positions.
    choisir(m.Liste[3], 4);
    m.Quit_Click();
    QCOMPARE(Reglages::texte(Reglage::Genre), QStringLiteral("999"));
  }

  // The lists change between two creations (a genre added through the chooser, unused values
  // removed by the repair, the remembered genre renamed): the next opening brings back the values
  // chosen last time, or nothing, never a neighbour.
  void choixRetenusParValeur_data() {
    QTest::addColumn<QString>("changement");
    QTest::addColumn<QString>("genre");
    QTest::newRow("genre ajouté") << "ajout" << "COMÉDIE";
    QTest::newRow("listes raccourcies") << "reparation" << "COMÉDIE";
    QTest::newRow("genre renommé") << "renommage" << "";
  }
  void choixRetenusParValeur() {
    QFETCH(QString, changement);
    QFETCH(QString, genre);
    Environnement env;
    DialoguesScriptes d;
    {
      auto* m = new Manuelle;
      m->Form_Load();
      QTest::keyClicks(m->Saisie[0], QStringLiteral("Le diner"));
      choisir(m->Liste[9], QStringLiteral("DVD"));
      QTest::keyClicks(m->Liste[0]->lineEdit(), QStringLiteral("DVD 1"));
      choisir(m->Liste[3], QStringLiteral("COMÉDIE"));
      choisir(m->Liste[4], QStringLiteral("FRANÇAIS"));
      choisir(m->Liste[5], QStringLiteral("ANGLAIS"));
      choisir(m->Liste[6], QStringLiteral("FRANCE"));
      m->Valider_Click();
      QVERIFY(d.messages.isEmpty());
      QVERIFY(m->estFermee());
    }
    if (changement == QLatin1String("ajout")) {
      QVERIFY(GestionListe::inserer(4, QStringLiteral("Aventure maritime")).fait());
    } else if (changement == QLatin1String("reparation")) {
      for (const char* tag : {"genre", "pays"}) MoteurReparation::ReparerDatabaseTotal(QLatin1String(tag));
      QVERIFY(nombre("SELECT count(*) FROM Genre") < 5);
    } else {
      QVERIFY(GestionListe::renommer(4, qint32(cleDe("Genre", "NGenre", "Comédie")), QStringLiteral("Comédies")).fait());
    }
    Manuelle m;
    m.Form_Load();
    QCOMPARE(m.Liste[3]->currentText(), genre);
    QCOMPARE(m.Liste[4]->currentText(), QStringLiteral("FRANÇAIS"));
    QCOMPARE(m.Liste[5]->currentText(), QStringLiteral("ANGLAIS"));
    QCOMPARE(m.Liste[6]->currentText(), QStringLiteral("FRANCE"));
    QCOMPARE(m.Liste[9]->currentText(), QStringLiteral("DVD"));
  }

  // --- Creation --------------------------------------------------------------------------------
  // The sheet typed in the window, every list used: the rows written, the list reloaded, the
  // positions saved, the window closed.
  void creationDepuisLaFenetre() {
    Environnement env;
    DialoguesScriptes d;
    PrincipaleTemoin principale;
    Principale::installer(&principale);
    Reglages::ecrire(Reglage::Tris, 6);
    Requete("INSERT INTO Genre (NGenre, Nom) VALUES (77, 'Film d''auteur')").executer();
    Requete("INSERT INTO Support (nsupport, Nom, NTSupport) VALUES (41, '', 1)").executer();
    auto* m = new Manuelle;
    m->Form_Load();
    m->Saisie[0]->setText(QStringLiteral("  le film d'été "));
    m->Saisie[1]->setText(QStringLiteral("the summer's film"));
    choisir(m->Liste[9], QStringLiteral("VHS"));
    m->Liste[0]->setEditText(QStringLiteral("Cassette d'été 1"));
    m->Vitesse[1]->click();
    choisir(m->Liste[1], 95);
    QCOMPARE(m->Liste[1]->currentIndex(), 95);
    QCOMPARE(m->L_Totale->currentIndex(), 48);
    choisir(m->L_Totale, 180);
    QCOMPARE(m->Restante->text(), QStringLiteral(" 132 min"));
    choisir(m->Liste[2], QStringLiteral(" 2001"));
    choisir(m->Liste[3], QStringLiteral("FILM D'AUTEUR"));
    choisir(m->Liste[4], QStringLiteral("FRANÇAIS"));
    choisir(m->Liste[5], QStringLiteral("ANGLAIS"));
    choisir(m->Liste[6], QStringLiteral("FRANCE"));
    choisir(m->Liste[7], QStringLiteral("DOLBY DIGITAL 5.1"));
    choisir(m->Liste[8], QStringLiteral("PAL"));
    m->FormatCinema->setCurrentRow(4);
    m->CopieOriginal[1]->setChecked(true);
    m->FVideo[1]->setChecked(true);
    m->Couleur[2]->setChecked(true);
    m->Histoire->setPlainText(QStringLiteral("Un été."));
    const int genre = m->Liste[3]->currentIndex();
    m->Valider_Click();
    QVERIFY(d.messages.isEmpty());
    QVERIFY(m->estFermee());

    QCOMPARE(ligne("SELECT NFilm, Original, Vitesse, Duree, DPret, PPret, TOriginal, DSalle, commentaire1, "
                   "commentaire2, QualiteFilm, histoire1, Couleur, FormatVideo, histoire2, histoire3, histoire4, "
                   "commentaire3, commentaire4 FROM Film"),
             (QVariantList{1, 0, 1, 95, QString(""), 0, QStringLiteral("THE SUMMER'S FILM"), 2001, QString(""), QVariant(), 5,
                           QStringLiteral("Un été."), 5, 0, QString(""), QString(""), QString(""), QVariant(), QVariant()}));
    QCOMPARE(ligne("SELECT TFilm FROM LFilms WHERE NFilm = 1"), (QVariantList{QStringLiteral("LE FILM D'ÉTÉ")}));
    QCOMPARE(ligne("SELECT nsupport, Nom, dtotale, drestante, Standard, NTSupport, NbDisks, NbFaces, NbCouche, Zone, "
                   "ccaption, cavclv FROM Support WHERE Nom = 'Cassette d''été 1'"),
             (QVariantList{42, QStringLiteral("Cassette d'été 1"), 180, 132, 1, 1, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(ligne("SELECT NTSupport, NFilm FROM TSupportFilms"), (QVariantList{1, 1}));
    QCOMPARE(ligne("SELECT NSupport, NFilm FROM SupportFilms"), (QVariantList{42, 1}));
    QCOMPARE(ligne("SELECT NGenre FROM GenreFilms"), (QVariantList{77}));
    const qint64 francais = cleDe("Pays", "NPays", "Français"), dolby = cleDe("TSonore", "NTSonore", "Dolby Digital 5.1");
    QCOMPARE(ligne("SELECT NLangue, NFilm, NTSonore FROM LangueFilms"), (QVariantList{francais, 1, dolby}));
    QCOMPARE(ligne("SELECT NTSonore, NFilm, NLangue FROM TSonoreFilms"), (QVariantList{dolby, 1, francais}));
    QCOMPARE(ligne("SELECT NSousTitre FROM SousTitreFilms"), (QVariantList{cleDe("Pays", "NPays", "Anglais")}));
    QCOMPARE(ligne("SELECT NPays FROM PaysFilms"), (QVariantList{cleDe("Pays", "NPays", "France")}));
    QCOMPARE(ligne("SELECT NFormatCinema FROM FormatCinemaFilms"), (QVariantList{cleDe("FormatCinema", "NFormatCinema", "1.85:1")}));
    QCOMPARE(lignesEcrites(), 1 + 1 + 2 + 8);  // Film, LFilms, two media (one before), eight links
    QCOMPARE(principale.listes, QList<int>{6});
    QCOMPARE(Reglages::texte(Reglage::Genre), QString::number(genre));
    QCOMPARE(Reglages::texte(Reglage::SVideo), QStringLiteral("1"));
    Principale::installer(nullptr);
  }

  // An existing medium: no new row; its tape figures and standard change, its type does not.
  void supportExistant() {
    Environnement env;
    Constructeur c;
    c.ajouter(DescFilm("Avant").surSupport("Boîte 3", "S-VHS").champSupport("dtotale", 240).champSupport("drestante", 100));
    const qint64 avant = nombre("SELECT count(*) FROM Support");
    FicheManuelle f = ficheComplete();
    f.nomMedia = QStringLiteral("BOÎTE 3");
    f.totale = 330;
    f.restante = 0;
    const SaisieManuelle::Creation cr = SaisieManuelle::creer(f);
    QVERIFY(!cr.nouveauSupport);
    QCOMPARE(nombre("SELECT count(*) FROM Support"), avant);
    QCOMPARE(ligne("SELECT dtotale, drestante, Standard, NTSupport FROM Support WHERE nsupport = ?1", {cr.support}),
             (QVariantList{330, 0, 1, cleDe("TSupport", "NTSupport", "S-VHS")}));
    QCOMPARE(nombre("SELECT NSupport FROM SupportFilms WHERE NFilm = ?1", {cr.film}), cr.support);
    QCOMPARE(nombre("SELECT NTSupport FROM TSupportFilms WHERE NFilm = ?1", {cr.film}), 1);
    // A title need not be unique.
    QCOMPARE(SaisieManuelle::creer(f).film, cr.film + 1);
  }

  // A film put on a medium through the tape figures, then created: what the medium stores. The
  // family cassette holds 240 min with 193 left; a film that does not fit is refused with what is
  // left, and the cassette keeps its figures. A name that only a medium of the other family bears
  // (a VHS film typed onto a DVD's name, a film of any disc type onto a cassette's) is refused,
  // naming that medium and its type; a VHS film goes on an S-VHS cassette. On a tape, a repair
  // counts the minutes again from the films and finds what was stored. Each row through the tape
  // figures and the creation, then in the window as the user drives it: the medium picked from the
  // list when the list holds it, and its name typed with the keys after the duration; the figures
  // shown before confirming are those stored.
  void filmSurUnMedia_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("media");
    QTest::addColumn<bool>("vitesseDouble");
    QTest::addColumn<int>("duree");
    QTest::addColumn<int>("totaleChoisie");  // -1: the total shown is kept
    QTest::addColumn<int>("dtotale");
    QTest::addColumn<int>("drestante");
    QTest::addColumn<QString>("refus");
    const QString famille = QStringLiteral("CASSETTE FAMILLE"), neuve = QStringLiteral("Cassette neuve");
    const QString place = QStringLiteral("Le film ne tient pas sur ce média : il reste 193 min");
    QTest::newRow("existante, normale") << "VHS" << famille << false << 95 << -1 << 240 << 98 << QString();
    QTest::newRow("existante, double") << "VHS" << famille << true << 95 << -1 << 240 << 145 << QString();
    QTest::newRow("existante, double, juste") << "VHS" << famille << true << 385 << -1 << 240 << 0 << QString();
    QTest::newRow("existante, normale, trop long") << "VHS" << famille << false << 200 << -1 << 240 << 193 << place;
    QTest::newRow("existante, double, trop long") << "VHS" << famille << true << 387 << -1 << 240 << 193 << place;
    QTest::newRow("existante, total plus long") << "VHS" << famille << false << 200 << 300 << 300 << 53 << QString();
    QTest::newRow("existante, total sous son contenu")
        << "VHS" << famille << false << 95 << 40 << 240 << 193
        << QStringLiteral("La durée totale choisie (40 min) est plus courte que ce que ce média contient déjà (47 min)");
    QTest::newRow("nouvelle, normale") << "VHS" << neuve << false << 95 << -1 << 95 << 0 << QString();
    QTest::newRow("nouvelle, double") << "VHS" << neuve << true << 95 << -1 << 48 << 0 << QString();
    QTest::newRow("nouvelle, double, total choisi") << "VHS" << neuve << true << 95 << 180 << 180 << 132 << QString();
    // More minutes left than the tape's length: what is left is the whole tape.
    QTest::newRow("plus de reste que de bande") << "VHS" << "K7 300 sur 240" << false << 95 << -1 << 240 << 145 << QString();
    QTest::newRow("VHS sur une S-VHS") << "VHS" << "Boite 3" << false << 90 << -1 << 240 << 10 << QString();
    // A name stored with blanks around it (as earlier versions stored a name typed in place) is the
    // same medium, shown in the list without them and typed so.
    QTest::newRow("nom stocké, blancs devant") << "VHS" << "Cassette devant" << false << 90 << -1 << 240 << 10 << QString();
    QTest::newRow("nom stocké, blancs après") << "VHS" << "Cassette fin" << true << 90 << -1 << 240 << 55 << QString();
    // Double speed takes half the film, a minute begun counting whole: 91 min take 46 of the 47 left.
    QTest::newRow("existante, double, 91") << "VHS" << "Cassette 47" << true << 91 << -1 << 240 << 1 << QString();
    // Nothing left before the film: the message says so.
    QTest::newRow("existante pleine") << "VHS" << "Cassette pleine" << false << 30 << -1 << 240 << 0
                                      << QStringLiteral("Le film ne tient pas sur ce média : il reste 0 min");
    QTest::newRow("DVD sur un DVD") << "DVD" << "Disque A" << false << 90 << -1 << 120 << 0 << QString();
    // "Double" ticked on a cassette before the disc's type was chosen: a disc has no speed, the
    // film is stored at normal speed and its whole duration counts.
    QTest::newRow("DVD sur un DVD, double cochée avant") << "DVD" << "Disque A" << true << 90 << -1 << 120 << 0 << QString();
    QTest::newRow("Blu-ray neuf, double cochée avant") << "BLU-RAY" << "Disque neuf" << true << 120 << -1 << 120 << 0 << QString();
    QTest::newRow("VHS sur un DVD") << "VHS" << "Disque A" << false << 30 << -1 << 120 << 0
                                    << QStringLiteral("Le média « Disque A » est de type « DVD » : un film de type « VHS » ne peut "
                                                      "pas y être placé. Choisissez un autre média ou un autre nom.");
    // The disc types as the catalogue spells them ("Blu-ray"), not as the list shows them.
    QTest::newRow("VHS sur un Blu-ray") << "VHS" << "BD 1" << false << 30 << -1 << 120 << 0
                                        << QStringLiteral("Le média « BD 1 » est de type « Blu-ray » : un film de type « VHS » ne "
                                                          "peut pas y être placé. Choisissez un autre média ou un autre nom.");
    for (const char* disque : {"DVD", "BLU-RAY", "HD DVD", "DVD ENREGISTRABLE"})
      QTest::addRow("%s sur une cassette", disque)
          << QString::fromLatin1(disque) << "k240" << false << 120 << -1 << 300 << 50
          << QStringLiteral("Le média « k240 » est de type « VHS » : un film de type « %1 » ne peut pas y être placé. "
                            "Choisissez un autre média ou un autre nom.")
                 .arg(QLatin1String(disque));
  }
  void filmSurUnMedia() {
    QFETCH(QString, type);
    QFETCH(QString, media);
    QFETCH(bool, vitesseDouble);
    QFETCH(int, duree);
    QFETCH(int, totaleChoisie);
    QFETCH(int, dtotale);
    QFETCH(int, drestante);
    QFETCH(QString, refus);
    // Each medium holds a film of normal speed taking what its total and minutes left say.
    const auto medias = [] {
      Constructeur c;
      const auto media = [&c](const char* titre, const char* nom, const char* type, int totale, int restante, int duree) {
        c.ajouter(DescFilm(QString::fromLatin1(titre))
                      .surSupport(QString::fromLatin1(nom), QString::fromLatin1(type))
                      .champ("Duree", duree)
                      .champSupport("dtotale", totale)
                      .champSupport("drestante", restante));
      };
      media("Avant", "Cassette famille", "VHS", 240, 193, 47);
      media("B", "Disque A", "DVD", 120, 0, 120);
      media("C", "k240", "VHS", 300, 50, 250);
      media("D", "Boite 3", "S-VHS", 240, 100, 140);
      media("E", "K7 300 sur 240", "VHS", 240, 300, 0);
      media("F", "Cassette 47", "VHS", 240, 47, 193);
      media("G", "Cassette pleine", "VHS", 240, 0, 240);
      media("H", "  Cassette devant", "VHS", 240, 100, 140);
      media("I", "Cassette fin  ", "VHS", 240, 100, 140);
      media("J", "BD 1", "Blu-ray", 120, 0, 120);
      return nombre("SELECT count(*) FROM Film");
    };
    // The medium by its name without the blanks around it; no other of that name is made.
    const QString sql = QStringLiteral("SELECT dtotale, drestante FROM Support WHERE trim(Nom) = ?1 COLLATE FRANCAIS");
    const auto memeNom = [&media] { return nombre("SELECT count(*) FROM Support WHERE trim(Nom) = ?1 COLLATE FRANCAIS", {media}); };
    const bool disque = BandeManuelle::famille(type) == BandeManuelle::Famille::Disque;
    // The speed stored: double only on a tape where it was ticked.
    const int vitesse = vitesseDouble && !disque ? 1 : 0;
    {
      Environnement env;
      const qint64 films = medias();
      BandeManuelle b;
      b.choisirType(type);
      b.rendreUtilisable();
      if (disque) b.appliquerDisque(false);
      b.choisirVitesse(vitesseDouble);
      b.definirNomMedia(media);
      if (const auto m = SaisieManuelle::mediaNomme(media, type); m && !m->autreFamille)
        b.choisirMedia(m->figures.totale, m->figures.restante);
      b.choisirDuree(duree);
      if (totaleChoisie >= 0) b.choisirTotale(totaleChoisie);

      FicheManuelle f = ficheComplete();
      f.typeSupport = type;
      f.nomMedia = media;
      f.vitesseDouble = b.vitesseDouble();
      f.duree = b.duree();
      f.totale = b.totale();
      f.restante = b.restante();
      QString verifie = SaisieManuelle::verifier(f);
      if (verifie.isEmpty()) verifie = SaisieManuelle::verifierMedia(f);
      QCOMPARE(verifie, refus);
      if (!refus.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, SaisieManuelle::creer(f));
        QCOMPARE(nombre("SELECT count(*) FROM Film"), films);
        QCOMPARE(ligne(sql, {media}), (QVariantList{dtotale, drestante}));
      } else {
        const SaisieManuelle::Creation cr = SaisieManuelle::creer(f);
        QCOMPARE(ligne(sql, {media}), (QVariantList{dtotale, drestante}));
        QCOMPARE(memeNom(), 1);
        QCOMPARE(ligne("SELECT Duree, Vitesse FROM Film WHERE NFilm = ?1", {cr.film}), (QVariantList{duree, vitesse}));
        if (!disque) {
          MoteurReparation::ReparerDatabaseTotal(QStringLiteral("support"));
          QCOMPARE(ligne(sql, {media}), (QVariantList{dtotale, drestante}));
        }
      }
    }

    for (const bool saisi : {false, true}) {
      Environnement env;
      DialoguesScriptes d;
      const qint64 films = medias();
      auto* m = new Manuelle;
      m->show();
      QTest::keyClicks(m->Saisie[0], QStringLiteral("Vacances"));
      // A disc hides the speed: "Double" is ticked on a cassette before the disc's type is chosen.
      if (vitesseDouble && disque) {
        choisir(m->Liste[9], QStringLiteral("VHS"));
        QTest::mouseClick(m->Vitesse[1], Qt::LeftButton);
        QVERIFY(m->Vitesse[1]->isChecked());
      }
      choisir(m->Liste[9], type);
      if (vitesseDouble && !disque) QTest::mouseClick(m->Vitesse[1], Qt::LeftButton);
      if (saisi) {
        choisir(m->Liste[1], duree);
        QTest::mouseClick(m->Liste[0]->lineEdit(), Qt::LeftButton);
        QTest::keyClicks(m->Liste[0]->lineEdit(), media);
        QCOMPARE(m->Liste[0]->currentText(), media);
      } else {
        const int i = m->Liste[0]->findText(media, Qt::MatchFixedString);
        if (i < 0) {  // typed on the next turn
          delete m;
          continue;
        }
        choisir(m->Liste[0], i);
        choisir(m->Liste[1], duree);
      }
      if (totaleChoisie >= 0) choisir(m->L_Totale, totaleChoisie);
      if (refus.isEmpty()) {
        QCOMPARE(m->L_Totale->currentText(), BandeManuelle::texteMinutes(dtotale));
        QCOMPARE(m->Restante->text(), BandeManuelle::texteMinutes(drestante));
      }
      QTest::mouseClick(m->Valider, Qt::LeftButton);
      QCOMPARE(d.messages.isEmpty() ? QString() : d.messages.first().texte, refus);
      QCOMPARE(ligne(sql, {media}), (QVariantList{dtotale, drestante}));
      QCOMPARE(memeNom(), 1);
      if (!refus.isEmpty()) {
        QVERIFY(!m->estFermee());
        QCOMPARE(nombre("SELECT count(*) FROM Film"), films);
        delete m;
      } else {
        QCOMPARE(ligne("SELECT Duree, Vitesse FROM Film f JOIN LFilms l USING (NFilm) WHERE TFilm = 'VACANCES'"),
                 (QVariantList{duree, vitesse}));
      }
    }
  }

  // The window as the user drives it: the family cassette chosen, double speed, the duration
  // moved with the arrow keys one minute at a time, then created; a second film too long for
  // what is left is refused and nothing is stored.
  void cassetteExistanteDansLaFenetre() {
    Environnement env;
    DialoguesScriptes d;
    Constructeur c;
    c.ajouter(DescFilm("Avant").surSupport("Cassette famille", "VHS").champSupport("dtotale", 240).champSupport("drestante", 193));
    auto* m = new Manuelle;
    m->show();
    QTest::keyClicks(m->Saisie[0], QStringLiteral("Vacances"));
    choisir(m->Liste[9], QStringLiteral("VHS"));
    choisir(m->Liste[0], QStringLiteral("CASSETTE FAMILLE"));
    QCOMPARE(m->L_Totale->currentIndex(), 240);
    QCOMPARE(m->Restante->text(), QStringLiteral(" 193 min"));
    QTest::mouseClick(m->Vitesse[1], Qt::LeftButton);
    QVERIFY(m->Vitesse[1]->isChecked());
    for (int i = 1; i <= 3; ++i) {
      QTest::keyClick(m->Liste[1], Qt::Key_Down);
      QCOMPARE(m->Liste[1]->currentIndex(), i);
    }
    QCOMPARE(m->L_Totale->currentIndex(), 240);
    QCOMPARE(m->Restante->text(), QStringLiteral(" 191 min"));
    choisir(m->Liste[1], 95);
    QCOMPARE(m->Liste[1]->currentIndex(), 95);
    QCOMPARE(m->L_Totale->currentIndex(), 240);
    QCOMPARE(m->Restante->text(), QStringLiteral(" 145 min"));
    QTest::mouseClick(m->Valider, Qt::LeftButton);
    QVERIFY(d.messages.isEmpty());
    QCOMPARE(ligne("SELECT dtotale, drestante FROM Support WHERE Nom = 'Cassette famille'"), (QVariantList{240, 145}));
    QCOMPARE(nombre("SELECT Duree FROM Film f JOIN LFilms l USING (NFilm) WHERE TFilm = 'VACANCES'"), 95);

    m = new Manuelle;
    m->show();
    QTest::keyClicks(m->Saisie[0], QStringLiteral("Trop long"));
    choisir(m->Liste[9], QStringLiteral("VHS"));
    choisir(m->Liste[0], QStringLiteral("CASSETTE FAMILLE"));
    QTest::mouseClick(m->Vitesse[0], Qt::LeftButton);
    choisir(m->Liste[1], 150);
    QCOMPARE(m->L_Totale->currentIndex(), 240);
    QTest::mouseClick(m->Valider, Qt::LeftButton);
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(d.messages[0].texte, QStringLiteral("Le film ne tient pas sur ce média : il reste 145 min"));
    QVERIFY(!m->estFermee());
    QCOMPARE(nombre("SELECT count(*) FROM Film"), 2);
    QCOMPARE(ligne("SELECT dtotale, drestante FROM Support WHERE Nom = 'Cassette famille'"), (QVariantList{240, 145}));
    delete m;

    // Its name typed rather than picked: the same cassette, its figures under the film.
    m = new Manuelle;
    m->show();
    QTest::keyClicks(m->Saisie[0], QStringLiteral("Court"));
    choisir(m->Liste[9], QStringLiteral("VHS"));
    QTest::keyClicks(m->Liste[0]->lineEdit(), QStringLiteral("cassette famille"));
    choisir(m->Liste[1], 45);
    QTest::mouseClick(m->Valider, Qt::LeftButton);
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(ligne("SELECT dtotale, drestante FROM Support WHERE Nom = 'Cassette famille'"), (QVariantList{240, 100}));
    QCOMPARE(nombre("SELECT count(*) FROM Support"), 1);
  }

  // A long story and comment are kept whole over their columns, the rest in the memo column; a
  // character of two UTF-16 units (an emoji) astride a column's limit is kept whole, never cut
  // into two halves stored as "?": in the story, the comment, their rest, and the title, which
  // upper-casing can lengthen past its 50 characters ("ß" gives "SS"), where it is left out whole.
  void longsTextes_data() {
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("histoire");
    QTest::addColumn<QString>("infos");
    QTest::addColumn<QString>("titreStocke");
    QTest::addColumn<int>("longueur4");  // of histoire4
    const auto lettres = [](int n, char16_t premiere) {
      QString t;
      for (int i = 0; i < n; ++i) t += QChar(char16_t(premiere + i % 26));
      return t;
    };
    const QString emoji = QStringLiteral("\U0001F3AC");
    const QString titre = ficheComplete().titre, stocke = QStringLiteral("LE FILM D'ÉTÉ");
    const QString court = ficheComplete().infos;
    QTest::newRow("1500 et 800") << titre << lettres(1500, u'a') << lettres(800, u'A') << stocke << 255;
    QTest::newRow("emoji sur 255, histoire") << titre << lettres(254, u'a') + emoji + lettres(100, u'a') << court << stocke << 0;
    QTest::newRow("emoji sur 510, commentaire") << titre << ficheComplete().histoire << lettres(509, u'A') + emoji + lettres(20, u'A')
                                                << stocke << 0;
    QTest::newRow("emoji sur 1020, histoire") << titre << lettres(1019, u'a') + emoji + lettres(50, u'a') << court << stocke << 254;
    QTest::newRow("emoji sur 50, titre en capitales")
        << QStringLiteral("ß") + lettres(47, u'a') + emoji << ficheComplete().histoire << court
        << QStringLiteral("SS") + lettres(47, u'A') << 0;
  }
  void longsTextes() {
    QFETCH(QString, titre);
    QFETCH(QString, histoire);
    QFETCH(QString, infos);
    QFETCH(QString, titreStocke);
    QFETCH(int, longueur4);
    Environnement env;
    FicheManuelle f = ficheComplete();
    f.titre = titre;
    f.histoire = histoire;
    f.infos = infos;
    const qint64 n = SaisieManuelle::creer(f).film;
    Requete r("SELECT histoire1 || histoire2 || histoire3 || histoire4 || ifnull(l.Histoire, ''), "
              "commentaire1 || ifnull(commentaire2, '') || ifnull(commentaire3, '') || ifnull(commentaire4, '') || "
              "ifnull(l.Commentaire, ''), length(histoire4), TFilm "
              "FROM Film f JOIN LFilms l USING (NFilm) WHERE NFilm = ?1",
              {n});
    QVERIFY(r.suivante());
    QCOMPARE(r.texte(0), histoire);
    QCOMPARE(r.texte(1), infos);
    QCOMPARE(r.entier(2), longueur4);
    QCOMPARE(r.texte(3), titreStocke);
  }

  // Control characters pasted into the typed texts are not stored.
  void textesSansControles() {
    Environnement env;
    FicheManuelle f = ficheComplete();
    f.titre = QStringLiteral("Le\u0007 Mépris");
    f.histoire = QStringLiteral("Rome,\u0000 Capri.\r\nFin\u007F.");
    const qint64 n = SaisieManuelle::creer(f).film;
    QCOMPARE(nombre("SELECT count(*) FROM LFilms WHERE TFilm = 'LE MÉPRIS' AND NFilm = ?1", {n}), 1);
    QCOMPARE(nombre("SELECT count(*) FROM Film WHERE histoire1 = ?1 AND NFilm = ?2", {QStringLiteral("Rome, Capri.\r\nFin."), n}), 1);
  }

  // A chosen value gone from its table since the window was filled: that link alone is left out
  // and reported; no other key stands in for it.
  void valeurDisparue() {
    Environnement env;
    FicheManuelle f = ficheComplete();
    f.genre = QStringLiteral("GENRE EFFACÉ");
    f.son = QStringLiteral("SON EFFACÉ");
    const SaisieManuelle::Creation c = SaisieManuelle::creer(f);
    QCOMPARE(c.laisses, (QStringList{QStringLiteral("Genre « GENRE EFFACÉ »"), QStringLiteral("TSonore « SON EFFACÉ »")}));
    QVERIFY(SaisieManuelle::messageLaisses(c.laisses).contains(QStringLiteral("GENRE EFFACÉ")));
    QCOMPARE(nombre("SELECT count(*) FROM GenreFilms"), 0);
    QCOMPARE(nombre("SELECT count(*) FROM LangueFilms"), 0);
    QCOMPARE(nombre("SELECT count(*) FROM PaysFilms"), 1);
    QCOMPARE(nombre("SELECT count(*) FROM Genre WHERE Nom = 'GENRE EFFACÉ'"), 0);
  }

  // A write refused half-way (here by a trigger on the country links): nothing is left, the
  // user is told, the window stays open with what was typed.
  void echecEnCoursDeRoute() {
    Environnement env;
    DialoguesScriptes d;
    Requete("CREATE TRIGGER refus BEFORE INSERT ON PaysFilms BEGIN SELECT RAISE(ABORT, 'refus'); END").executer();
    const qint64 avant = lignesEcrites();
    Manuelle m;
    m.Form_Load();
    m.Saisie[0]->setText(QStringLiteral("Titre"));
    choisir(m.Liste[9], QStringLiteral("VHS"));
    m.Liste[0]->setEditText(QStringLiteral("K7"));
    choisir(m.Liste[1], 90);
    m.Valider_Click();
    QCOMPARE(d.messages.size(), 1);
    QVERIFY2(d.messages[0].texte.contains(QStringLiteral("« TITRE »")), qPrintable(d.messages[0].texte));
    QVERIFY(d.messages[0].texte.contains(QStringLiteral("rien n'a été enregistré")));
    QVERIFY(!m.estFermee());
    QCOMPARE(m.Saisie[0]->text(), QStringLiteral("Titre"));
    QCOMPARE(lignesEcrites(), avant);
    QCOMPARE(Catalogue::instance().profondeurTransaction(), 0);

    // On an existing medium the new tape figures go back with the refused film.
    Constructeur c;
    c.ajouter(DescFilm("Avant").surSupport("Boîte 3", "VHS").champSupport("dtotale", 240).champSupport("drestante", 100));
    FicheManuelle f = ficheComplete();
    f.nomMedia = QStringLiteral("Boîte 3");
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, SaisieManuelle::creer(f));
    QCOMPARE(ligne("SELECT dtotale, drestante FROM Support WHERE Nom = ?1", {f.nomMedia}), (QVariantList{240, 100}));
  }

  // A catalogue another program holds locked: the message, the window open, nothing written.
  void catalogueVerrouille() {
    Environnement env;
    DialoguesScriptes d;
    Manuelle m;
    m.Form_Load();
    m.Saisie[0]->setText(QStringLiteral("Titre"));
    choisir(m.Liste[9], QStringLiteral("VHS"));
    m.Liste[0]->setEditText(QStringLiteral("K7"));
    const qint64 avant = lignesEcrites();
    sqlite3* autre = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(Catalogue::chemin()).constData(), &autre), SQLITE_OK);
    const QByteArray cle = Catalogue::motDePasse().toUtf8();
    sqlite3_key(autre, cle.constData(), cle.size());
    sqlite3_exec(autre, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr);
    QCOMPARE(sqlite3_exec(autre, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    m.Valider_Click();
    sqlite3_exec(autre, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(autre);
    QCOMPARE(d.messages.size(), 1);
    QVERIFY2(d.messages[0].texte.contains(QStringLiteral("utilisé par un autre programme")), qPrintable(d.messages[0].texte));
    QVERIFY(!m.estFermee());
    QCOMPARE(lignesEcrites(), avant);
  }

  // The window's checks: the message, the focus, nothing written.
  void refusDeLaFenetre() {
    Environnement env;
    DialoguesScriptes d;
    Manuelle m;
    m.Form_Load();
    m.show();
    m.Saisie[0]->setText(QStringLiteral("   "));
    m.Valider_Click();
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(d.messages[0].texte, SaisieManuelle::kMessageTitre);
    QCOMPARE(d.messages[0].icone, Dialogues::Icone::Critique);
    QCOMPARE(m.focusWidget(), m.Saisie[0]);
    m.Saisie[0]->setText(QStringLiteral("Titre"));
    m.Valider_Click();
    QCOMPARE(d.messages[1].texte, SaisieManuelle::kMessageMedia);
    QVERIFY(m.focusWidget() == m.Liste[0] || m.focusWidget() == m.Liste[0]->lineEdit());
    QCOMPARE(nombre("SELECT count(*) FROM Film"), 0);
    QVERIFY(!m.estFermee());
    m.hide();
  }

  // Minimised: hidden, restore code 0, contents kept.
  void minimiser() {
    Environnement env;
    BarreTemoin barre;
    Restauration::installer(&barre);
    enregistrerFenetresSaisie();
    QVERIFY(RegistreFenetres::estEnregistre(CodeFenetre::Manuelle));
    Manuelle* m = instanceDe<Manuelle>();
    m->Form_Load();
    m->show();
    m->Saisie[0]->setText(QStringLiteral("Gardé"));
    General::FenetreReduite = 99;
    m->Mini_Click();
    QVERIFY(barre.reduite);
    QVERIFY(m->isHidden());
    QCOMPARE(General::FenetreReduite, 0);
    QVERIFY(Restauration::estReduite(CodeFenetre::Manuelle));
    QCOMPARE(instanceDe<Manuelle>(), m);
    QCOMPARE(m->Saisie[0]->text(), QStringLiteral("Gardé"));
    Restauration::installer(nullptr);
    delete m;
  }

  // Pictures of the window (kept when KINORELL_CAPTURES names a folder).
  void captures() {
    Environnement env;
    DialoguesScriptes d;
    Constructeur c;
    c.ajouter(DescFilm("A").surSupport("Boîte 12", "VHS").champSupport("dtotale", 240).champSupport("drestante", 100));
    c.ajouter(DescFilm("B").surSupport("DVD 7", "DVD"));
    Manuelle m;
    m.Form_Load();
    m.show();
    m.Saisie[0]->setText(QStringLiteral("Le film d'été"));
    choisir(m.Liste[9], QStringLiteral("VHS"));
    choisir(m.Liste[0], QStringLiteral("BOÎTE 12"));
    choisir(m.Liste[1], 95);
    m.Histoire->setPlainText(QStringLiteral("Un été au bord de la mer."));
    QVERIFY(capturer(&m, QStringLiteral("manuelle_bande")));
    choisir(m.Liste[9], QStringLiteral("DVD"));
    choisir(m.Liste[1], 120);
    QVERIFY(capturer(&m, QStringLiteral("manuelle_disque")));
    m.hide();
  }
};

QTEST_MAIN(TestManuelle)
#include "tst_manuelle.moc"
