// Loaders of the detail panel: captions, tags and order of every value of a film or a person.
#include "Constructeur.h"
#include "Environnement.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ErreurCatalogue.h"
#include "catalogue/Schema.h"
#include "detail/ChampsDetail.h"
#include "detail/ChargerData.h"
#include "detail/Enregistrements.h"
#include "shell/General.h"
#include "shell/Reglages.h"

#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;
namespace CD = kinorell::ChargerData;

namespace {

// M is the text the loaders put where there is no value; textes shows it as '·' so the expected
// lists stay readable.
const QString M = General::MarqueurVide();

// A list as "caption|tag" texts, the empty marker written "·".
QStringList textes(const ListeValeurs& l) {
  QStringList t;
  // Each item becomes 'caption|tag'. A list ending in '·|' ends with the empty entry the loaders
  // append.
  for (const auto& v : l) t << (v.legende == M ? QStringLiteral("·") : v.legende) + QLatin1Char('|') + v.tag;
  return t;
}

// Runs one statement on the shared catalogue with positional values.
void executer(const QString& sql, const QVariantList& v = {}) { Requete(sql, v).executer(); }

}  // namespace

class TestChargerData : public QObject {
  Q_OBJECT

 private slots:
  // Builds one film carrying every kind of value, adds dangling links, then checks each field
  // ChargerFilm returns and that each separate loader returns what the whole load returns.
  void filmComplet() {
    Environnement env;
    Constructeur c;
    // The currency setting ends up in the purchase price text, as '12,50 (€ Euro)' below.
    Reglages::ecrire(Reglage::TMonnaie, QStringLiteral("€ Euro"));
    // Genre is emptied and refilled with keys 7, 2 and 5 out of name order, so the loaded order
    // can be told apart from an order by name.
    executer("DELETE FROM Genre");
    for (auto [k, nom] : {std::pair{7, "Western"}, std::pair{2, "Drame"}, std::pair{5, "Action"}})
      executer("INSERT INTO Genre VALUES (?, ?)", {k, QString::fromUtf8(nom)});
    // Actor names carry their key, so each caption shows which row was loaded.
    for (int k : {4, 9, 7}) executer("INSERT INTO Acteur (NActeur, Nom) VALUES (?, ?)", {k, QStringLiteral("Acteur %1").arg(k)});

    // The borrower is a Pret row; its key goes into PPret, and the loader shows 'Dupont' as NPret.
    const qint32 pret = c.valeur("Pret", "Dupont");
    const qint32 n = c.ajouter(
        DescFilm("Le Grand Bleu")
            .avec("Realis", {"Luc Besson"})
            .avec("Pays", {"France", "Italie"})
            .avec("Coll", {"Saga"})
            .avec("Distr", {"Gaumont"})
            .avec("Musicien", {"Eric Serra"})
            .avec("Scen", {"Robert Garland"})
            .avec("Prod", {"Patrice Ledoux"})
            .avec("Monteur", {"Olivier Mauffroy"})
            .avec("Decor", {"Dan Weil"})
            .avec("Costume", {"Magali Guidasci"})
            .avec("Effets", {"Pierre Buffin"})
            .avec("Bonus", {"Making of", "Bande-annonce"})
            .avec("FormatCinema", {"Cinémascope"})
            .piste("Français", "Stéréo")
            .piste("Anglais", "Mono")
            .sousTitre("Anglais")
            .surSupport("DVD 12", "DVD")
            .champSupport("Standard", 2)
            .champSupport("Zone", 0)
            .champSupport("PrixAchat", "101250")
            .champSupport("DateAchat", " 12/03/2001 ")
            .champ("Duree", 95)
            .champ("TOriginal", "  The Big Blue")
            .champ("DSalle", 1988)
            .champ("commentaire1", "abc")
            .champ("commentaire3", "def")
            .champ("histoire1", "Il ")
            .champ("histoire4", "était")
            .champ("Histoire", " une fois")
            .champ("Commentaire", "!")
            .champ("QualiteFilm", 3)
            .champ("Couleur", 5)
            .champ("FormatVideo", 0)
            .champ("PPret", pret)
            .champ("DPret", "01/02/2003")
            .champ("Photo1", " /photos/recto.jpg ")
            .champ("BandeAnnonce1", "  /ba/un.avi  ")
            .champ("Lien2", "   ")
            .champ("Musique1", "theme.mp3"));
    // Genres 7, 2 (twice) and 5 with a dangling link between; actors 4, 9, 7 and a deleted one.
    for (int k : {7, 99, 2, 5, 2}) c.lier("GenreFilms", k, n);
    // Genres come back by key (2 twice, then 5 and 7) with 99 dropped; actors come back as 9, 7, 4
    // with 50 dropped.
    for (int k : {4, 50, 9, 7}) c.lier("ActeurFilms", k, n);
    // A track whose language has no name is skipped.
    executer("INSERT INTO Pays VALUES (900, '')");
    // This track links Mono with language 900, whose name is empty, so only the two named tracks
    // appear.
    executer("INSERT INTO TSonoreFilms VALUES (?, ?, 900)", {c.valeur("TSonore", "Mono"), n});

    const CD::Film f = CD::ChargerFilm(n);
    const auto& i = f.infos;
    QVERIFY(i.trouve);
    // Duree 95 gives '95 min'; TOriginal keeps its leading spaces.
    QCOMPARE(i.Duree, "95 min");
    QCOMPARE(i.TOriginal, "  The Big Blue");
    QCOMPARE(i.Annee, "1988");
    // Infos joins commentaire1 and commentaire3 ('abc' + 'def'), and Hist joins histoire1 and
    // histoire4 ('Il ' + 'était'); the Histoire column goes to extras instead.
    QCOMPARE(i.Infos, "abcdef");
    QCOMPARE(i.Hist, "Il était");
    // Quality 3 gives width 700 and ' Moyenne ', between 2 (500) and 4 (950) in formats_data.
    QCOMPARE(i.largeurQualite, 700);
    QCOMPARE(i.texteQualite, " Moyenne ");
    QCOMPARE(i.Couleur, "Colorisé, Couleur");
    QCOMPARE(i.FVideo, "16/9 compatible 4/3");
    QCOMPARE(textes(i.Genre), QStringList({"Drame|2", "Drame|2", "Action|5", "Western|7", "·|"}));
    // Pays holds France, Italie and the closing empty entry.
    QCOMPARE(i.Pays.size(), size_t(3));
    QCOMPARE(textes(i.Coll), QStringList({QStringLiteral("Saga|%1").arg(c.valeur("Coll", "Saga")), "·|"}));

    QVERIFY(f.extras.trouve);
    QCOMPARE(f.extras.histoire, " une fois");
    QCOMPARE(f.extras.commentaire, "!");
    // Photo paths are trimmed. An unset photoVerso stays an empty text, while a blank Lien2 and a
    // missing second trailer both show as M.
    QCOMPARE(f.extras.photoRecto, "/photos/recto.jpg");
    QCOMPARE(f.extras.photoVerso, QString());
    QCOMPARE(f.extras.BA[0], "/ba/un.avi");
    QCOMPARE(f.extras.BA[1], M);
    QCOMPARE(f.extras.Liens[1], M);
    QCOMPARE(f.extras.Mus[0], "theme.mp3");

    QCOMPARE(textes(f.Acteur), QStringList({"Acteur 9|9", "Acteur 7|7", "Acteur 4|4", "·|"}));
    QCOMPARE(textes(f.Real).first(), QStringLiteral("Luc Besson|%1").arg(c.valeur("Realis", "Luc Besson")));
    // Each crew list has its one name followed by the empty entry.
    for (const ListeValeurs* l : {&f.equipe.Dist, &f.equipe.Music, &f.equipe.Scen, &f.equipe.Prod, &f.equipe.Mont,
                                  &f.equipe.Decor, &f.equipe.Cost, &f.equipe.Eff}) {
      QCOMPARE(l->size(), size_t(2));
      QCOMPARE(l->back().legende, M);
    }
    QCOMPARE(f.equipe.Music[0].legende, "Eric Serra");
    QCOMPARE(f.equipe.Eff[0].legende, "Pierre Buffin");
    QCOMPARE(f.Bonus[0].legende, "Making of");  // the order of the link rows
    QCOMPARE(f.Bonus[1].legende, "Bande-annonce");

    const auto& s = f.support;
    QCOMPARE(s.Nom, "DVD 12");
    QCOMPARE(s.TSupport, "DVD");
    QCOMPARE(s.tagTSupport, QString::number(c.valeur("TSupport", "DVD")));
    // Zone 0 shows as 'All', and it is shown because the medium type is exactly 'DVD'.
    QCOMPARE(s.Zone, "All");
    QVERIFY(s.zoneVisible);
    // Standard 2 gives '  SECAM', with the two leading spaces every standard text has.
    QCOMPARE(s.Standard, "  SECAM");
    // DateAchat is trimmed of its spaces, while the stored '101250' becomes '12,50' followed by
    // the currency in brackets.
    QCOMPARE(s.DA, "12/03/2001");
    QCOMPARE(s.PrixA, "12,50 (€ Euro)");
    QCOMPARE(s.DPret, "01/02/2003");
    QCOMPARE(s.NPret, "Dupont");
    QCOMPARE(textes(s.STitre), QStringList({QStringLiteral("Anglais|%1").arg(c.valeur("Pays", "Anglais")), "·|"}));
    // Tracks in the order of their sound type's key.
    const qint32 mono = c.valeur("TSonore", "Mono"), stereo = c.valeur("TSonore", "Stéréo");
    // Each track is its language and sound type in capitals within brackets; its tag is '
    // language- sound' built from the two keys.
    QStringList pistes{QStringLiteral("(FRANÇAIS) - (STÉRÉO)| %1- %2").arg(c.valeur("Pays", "Français")).arg(stereo),
                       QStringLiteral("(ANGLAIS) - (MONO)| %1- %2").arg(c.valeur("Pays", "Anglais")).arg(mono)};
    // The Mono track comes first when Mono's key is the lower one.
    if (mono < stereo) pistes.swapItemsAt(0, 1);
    QCOMPARE(textes(s.Piste), pistes << "·|");
    QCOMPARE(s.FCinema, "Cinémascope");
    QCOMPARE(s.tagFCinema, QString::number(c.valeur("FormatCinema", "Cinémascope")));

    // The separate loaders give what the whole load gives.
    QCOMPARE(textes(CD::ChargerInfosFilm(n).Genre), textes(i.Genre));
    QCOMPARE(textes(CD::ChargerActeurs(n)), textes(f.Acteur));
    QCOMPARE(textes(CD::ChargerRealisateurs(n)), textes(f.Real));
    QCOMPARE(textes(CD::ChargerBonus(n)), textes(f.Bonus));
    QCOMPARE(textes(CD::ChargerIntervenants(n).Cost), textes(f.equipe.Cost));
    QCOMPARE(textes(CD::ChargerSupportFilm(n).Piste), textes(s.Piste));
    QCOMPARE(CD::ChargerLFilms(n).photoRecto, f.extras.photoRecto);
  }

  // A film whose fields are blank, null or out of range, with one link to a missing value. Every
  // text must show M and every list only the empty entry, and a number with no record must give
  // what FilmVide gives.
  void filmSansValeur() {
    Environnement env;
    Constructeur c;
    const qint32 n = c.ajouter(DescFilm("Nu")
                                   .champ("TOriginal", "   ")
                                   .champ("Duree", QVariant())
                                   .champ("DSalle", QVariant())
                                   .champ("QualiteFilm", QVariant())
                                   .champ("Couleur", 8)
                                   .champ("FormatVideo", 2)
                                   .champ("DPret", "05/06/2007"));
    // Links whose values are all gone make lists without value.
    c.lier("CollFilms", 4242, n);
    const CD::Film f = CD::ChargerFilm(n);
    QCOMPARE(f.infos.TOriginal, M);
    QCOMPARE(f.infos.Duree, M);
    QCOMPARE(f.infos.Annee, M);
    // A null quality falls back to the lowest step: width 250 and ' Très Mauvaise '.
    QCOMPARE(f.infos.largeurQualite, 250);
    QCOMPARE(f.infos.texteQualite, " Très Mauvaise ");
    // Couleur 8 and FormatVideo 2 have no caption, so both show M.
    QCOMPARE(f.infos.Couleur, M);
    QCOMPARE(f.infos.FVideo, M);
    // Hist is an empty text, not M, when no history parts exist.
    QCOMPARE(f.infos.Hist, QString());
    for (const ListeValeurs* l : {&f.infos.Genre, &f.infos.Pays, &f.infos.Coll, &f.Acteur, &f.Real, &f.Bonus,
                                  &f.equipe.Dist, &f.support.STitre, &f.support.Piste})
      QCOMPARE(textes(*l), QStringList({"·|"}));
    const auto& s = f.support;
    for (const QString& v : {s.Nom, s.DA, s.PrixA, s.Zone, s.TSupport, s.NPret, s.FCinema}) QCOMPARE(v, M);
    // With no medium the type's tag is '0' and the standard defaults to '  PAL'.
    QCOMPARE(s.tagTSupport, "0");
    QCOMPARE(s.Standard, "  PAL");
    QVERIFY(!s.zoneVisible);
    QCOMPARE(s.DPret, "05/06/2007");  // lent to nobody: the date alone

    // No record at all: every value empty, never a value of another film.
    const CD::Film rien = CD::ChargerFilm(31999);
    QVERIFY(!rien.infos.trouve && !rien.extras.trouve);
    QCOMPARE(rien.infos.Duree, M);
    QCOMPARE(rien.extras.Liens[0], M);
    QCOMPARE(rien.support.DPret, M);
    QCOMPARE(textes(rien.infos.Genre), QStringList({"·|"}));
    QCOMPARE(textes(CD::FilmVide().Acteur), QStringList({"·|"}));
    QCOMPARE(CD::FilmVide().support.Standard, "  PAL");

    // An emptied number is kept as an empty text: it shows no value, as a missing one does.
    const CD::InfosFilm blanc = CD::ChargerInfosFilm(c.ajouter(DescFilm("Blanc").champ("DSalle", "").champ("Duree", " ")));
    QCOMPARE(blanc.Annee, M);
    QCOMPARE(blanc.Duree, M);
  }

  // A medium type named 'dvd' is shown as stored, but the zone is shown only for 'DVD' exactly.
  void supportsEtLiensPendants() {
    Environnement env;
    Constructeur c;
    executer("INSERT INTO TSupport VALUES (500, 'dvd')");
    const qint32 dvd =
        c.ajouter(DescFilm("A").surSupport("Boite 1", "DVD").champSupport("Zone", 2).champSupport("NTSupport", 500));
    QCOMPARE(CD::ChargerSupportFilm(dvd).TSupport, "dvd");
    QCOMPARE(CD::ChargerSupportFilm(dvd).Zone, "2");
    QVERIFY(!CD::ChargerSupportFilm(dvd).zoneVisible);  // only "DVD" exactly

    // A medium, borrower and cinema format that no longer exist.
    const qint32 n = c.ajouter(DescFilm("B").champ("PPret", 777).champ("DPret", "  "));
    c.lier("SupportFilms", 5000, n);
    c.lier("FormatCinemaFilms", 6000, n);
    const CD::SupportFilm s = CD::ChargerSupportFilm(n);
    QCOMPARE(s.Nom, M);
    QCOMPARE(s.PrixA, M);
    QCOMPARE(s.NPret, M);
    QCOMPARE(s.DPret, M);
    QCOMPARE(s.FCinema, M);
    // A missing cinema format leaves its tag empty, unlike the medium type's '0'.
    QCOMPARE(s.tagFCinema, QString());

    // Two media: the lowest key holds the film.
    const qint32 deux = c.ajouter(DescFilm("C").surSupport("Z-Boite", "VHS"));
    // A-Boite is made after Z-Boite, so it gets the higher key; Z-Boite being shown means the key
    // decides, not the name.
    c.lier("SupportFilms", c.support("A-Boite", "DVD"), deux);
    QCOMPARE(CD::ChargerSupportFilm(deux).Nom, "Z-Boite");
  }

  // Each row names a formatter, a stored value and the expected text, with '·' for M. Quality 0
  // and 6 both fall back to 250 'Très Mauvaise'. Zone 0 is 'All' while blanks are M. Price '0' or
  // '000000' is M, ' 15 ' becomes '15' with the currency appended directly, and text not in price
  // form comes back as is.
  void formats_data() {
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QVariant>("valeur");
    QTest::addColumn<QString>("attendu");
    const QString m = QStringLiteral("·");
    QTest::newRow("duree 0") << "duree" << QVariant(0) << "0 min";
    QTest::newRow("duree texte") << "duree" << QVariant("abc") << m;
    QTest::newRow("qualite 0") << "qualite" << QVariant(0) << "250 Très Mauvaise ";
    QTest::newRow("qualite 6") << "qualite" << QVariant(6) << "250 Très Mauvaise ";
    QTest::newRow("qualite 2") << "qualite" << QVariant(2) << "500 Mauvaise ";
    QTest::newRow("qualite 4") << "qualite" << QVariant(4) << "950 Passable ";
    QTest::newRow("qualite 5") << "qualite" << QVariant(5) << "1155Excellente ";
    QTest::newRow("couleur 0") << "couleur" << QVariant(0) << m;
    QTest::newRow("couleur 2") << "couleur" << QVariant(2) << "Noir & Blanc";
    QTest::newRow("couleur 7") << "couleur" << QVariant(7) << "Colorisé, Couleur, Noir et Blanc";
    QTest::newRow("format 1") << "format" << QVariant(1) << "4/3";
    QTest::newRow("format vide") << "format" << QVariant() << m;
    QTest::newRow("standard 3") << "standard" << QVariant(3) << "  NTSC";
    QTest::newRow("standard 0") << "standard" << QVariant(0) << "  PAL";
    QTest::newRow("standard 4") << "standard" << QVariant(4) << "  PAL";
    QTest::newRow("zone vide") << "zone" << QVariant() << m;
    QTest::newRow("zone blancs") << "zone" << QVariant("  ") << m;
    QTest::newRow("zone 0") << "zone" << QVariant(0) << "All";
    QTest::newRow("zone 5") << "zone" << QVariant(5) << "5";
    QTest::newRow("prix 0") << "prix" << QVariant("0") << m;
    QTest::newRow("prix vide") << "prix" << QVariant("  ") << m;
    QTest::newRow("prix court") << "prix" << QVariant(" 15 ") << "15€ Euro";
    QTest::newRow("prix centimes") << "prix" << QVariant("100005") << "00,05 ($US Dollar américain)";
    QTest::newRow("prix cinq cents") << "prix" << QVariant("150000") << "500,00 ($US Dollar américain)";
    QTest::newRow("prix nul long") << "prix" << QVariant("000000") << m;
    QTest::newRow("prix hors forme") << "prix" << QVariant("12 euros") << "12 euros";
  }

  // Picks one formatter by the genre column; for qualite the width and the text are joined, so 5
  // gives '1155Excellente '.
  void formats() {
    QFETCH(QString, genre);
    QFETCH(QVariant, valeur);
    QFETCH(QString, attendu);
    QString t;
    if (genre == "duree") t = CD::TexteDuree(valeur);
    if (genre == "qualite") t = QString::number(CD::LargeurQualite(valeur)) + CD::TexteQualite(valeur);
    if (genre == "couleur") t = CD::TexteCouleur(valeur);
    if (genre == "format") t = CD::TexteFormatVideo(valeur);
    if (genre == "standard") t = CD::TexteStandard(valeur);
    if (genre == "zone") t = CD::TexteZone(valeur);
    // The currency is passed as an argument here, so the price rows need no settings.
    if (genre == "prix") t = CD::TextePrixAchat(valeur.toString(), QStringLiteral("$US Dollar américain"));
    QCOMPARE(t == M ? QStringLiteral("·") : t, attendu);
  }

  // Bio1 and Bio are joined with the null Bio2 left out, and photo and link paths are trimmed. The
  // table name is matched in any case, and an unknown key gives an unfound record with M values.
  // Film and SQL text as table names throw.
  void personne() {
    Environnement env;
    Constructeur c;
    const qint32 a = c.personne("Acteur", "Jean Reno",
                                {{"DateNaiss", "30/07/1948"}, {"LieuNaiss", "Casablanca"}, {"Photo1", " /p/jean.jpg "},
                                 {"Bio1", "Né au Maroc. "}, {"Bio2", QVariant()}, {"Bio", "Acteur français."},
                                 {"Observ2", "x"}, {"Lien1", " http://exemple.fr "}, {"BandeAnnonce2", "   "}});
    const CD::Personne p = CD::ChargerPersonne("Acteur", a);
    QVERIFY(p.trouve);
    QCOMPARE(p.DNaiss, "30/07/1948");
    QCOMPARE(p.Lieu, "Casablanca");
    QCOMPARE(p.photoRecto, "/p/jean.jpg");
    QCOMPARE(p.photoVerso, QString());
    QCOMPARE(p.Biog, "Né au Maroc. Acteur français.");
    QCOMPARE(p.Obs, "x");
    QCOMPARE(p.Liens[0], "http://exemple.fr");
    QCOMPARE(p.Liens[1], M);
    QCOMPARE(p.BA[1], M);

    const qint32 r = c.personne("Realis", "Luc Besson", {{"DateNaiss", " "}});
    const CD::Personne q = CD::ChargerPersonne("realis", r);
    QCOMPARE(q.DNaiss, M);
    // An unset LieuNaiss gives an empty text, while a blank DateNaiss gives M.
    QCOMPARE(q.Lieu, QString());
    QVERIFY(!CD::ChargerPersonne("Acteur", 30000).trouve);
    QCOMPARE(CD::ChargerPersonne("Acteur", 30000).DNaiss, M);
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, CD::ChargerPersonne("Film", 1));
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, CD::ChargerPersonne("Acteur; DROP TABLE Film", 1));
  }

  void grandsNumeros() {
    Environnement env;
    Constructeur c;
    // Keys beyond the old 16-bit limit.
    executer("INSERT INTO Film (NFilm, Duree) VALUES (40000, 120)");
    executer("INSERT INTO Genre VALUES (70000, 'Péplum')");
    // Film 40000 and genre 70000 both load, and the genre keeps 70000 as its tag.
    c.lier("GenreFilms", 70000, 40000);
    const CD::InfosFilm i = CD::ChargerInfosFilm(40000);
    QCOMPARE(i.Duree, "120 min");
    QCOMPARE(textes(i.Genre), QStringList({"Péplum|70000", "·|"}));
  }

  // The typed record: stored values, not captions; empty stays empty.
  void enregistrementBrut() {
    Environnement env;
    Constructeur c;
    const qint32 pret = c.valeur("Pret", "Dupont");
    const qint32 n = c.ajouter(DescFilm("Nikita")
                                   .avec("Genre", {"Drame"})
                                   .avec("Acteur", {"Anne Parillaud"})
                                   .avec("FormatCinema", {"Panavision"})
                                   .piste("Français", "Stéréo")
                                   .surSupport("DVD 3", "DVD")
                                   .champSupport("Zone", 0)
                                   .champSupport("DateAchat", " 12/03/2001 ")
                                   .champSupport("PrixAchat", "101250")
                                   .champ("Duree", 117)
                                   .champ("DSalle", "")
                                   .champ("PPret", pret)
                                   .champ("DPret", "01/02/2003")
                                   .champ("Lien1", " http://x "));
    // LireFilm returns stored values, not captions: Duree as a Nombre, dates parsed into QDate,
    // Lien1 with its spaces, the price as its stored digits.
    const EnregistrementFilm f = Enregistrements::LireFilm(n);
    QVERIFY(f.aFilm && f.aLFilms);
    QCOMPARE(f.TFilm, "Nikita");
    QCOMPARE(f.Duree, Nombre(117));
    QCOMPARE(f.DSalle, Nombre());  // an emptied year
    // '01/02/2003' is read day first: 1 February 2003.
    QCOMPARE(f.DPret.date, QDate(2003, 2, 1));
    QCOMPARE(f.PPret, Nombre(pret));
    QCOMPARE(f.nomPret, "Dupont");
    QCOMPARE(f.Lien1, " http://x ");  // as stored
    QVERIFY(f.Lien2.isEmpty());
    QVERIFY(f.support.has_value());
    QCOMPARE(f.support->Nom, "DVD 3");
    QCOMPARE(f.support->Zone, Nombre(0));
    QCOMPARE(f.support->nomTSupport, "DVD");
    QCOMPARE(f.support->DateAchat.date, QDate(2001, 3, 12));
    QCOMPARE(f.support->PrixAchat, "101250");
    QVERIFY(f.formatCinema.has_value());
    QCOMPARE(f.formatCinema->nom, "Panavision");
    // Each list item pairs the value's key with its name.
    QCOMPARE(f.liste(ListeFilm::Genre), (std::vector<ValeurLiee>{{c.valeur("Genre", "Drame"), "Drame"}}));
    QCOMPARE(f.liste(ListeFilm::Acteur).size(), size_t(1));
    QVERIFY(f.liste(ListeFilm::Pays).empty());
    QCOMPARE(f.pistes.size(), size_t(1));
    QCOMPARE(f.pistes[0].nomLangue, "Français");
    QCOMPARE(f.pistes[0].son, qint64(c.valeur("TSonore", "Stéréo")));

    // A number with no film gives an empty record: no flags, no medium, no tracks.
    const EnregistrementFilm rien = Enregistrements::LireFilm(n + 100);
    QVERIFY(!rien.aFilm && !rien.aLFilms && !rien.support && rien.pistes.empty());

    const qint32 p = c.personne("Acteur", "Jean Reno", {{"DateNaiss", "30/07/1948"}, {"Bio1", "Né "}, {"Bio", "à Casablanca"}});
    const EnregistrementPersonne r = Enregistrements::LirePersonne(QStringLiteral("acteur"), p);
    QVERIFY(r.trouve);
    QCOMPARE(r.Nom, "Jean Reno");
    QCOMPARE(r.DateNaiss.date, QDate(1948, 7, 30));
    // biographieComplete joins Bio1 and Bio: 'Né ' + 'à Casablanca'.
    QCOMPARE(r.biographieComplete(), "Né à Casablanca");
    // 31 February is not a real date, so lireDate gives a null QDate.
    QVERIFY(Enregistrements::lireDate(QStringLiteral("31/02/2001")).isNull());
  }

  // The field table names only the catalogue's tables and columns, each chooser mode once, and
  // reads each list field from the record's list of the same link table.
  void tableDesChamps() {
    Environnement env;
    QSet<int> modes;
    QSet<QString> popups;
    // Each field must be found back by its control name, and each of its columns must exist in its
    // table, and also in Acteur and Realis for person fields.
    for (const ChampDetail& ch : ChampsDetail::tous()) {
      QVERIFY2(ChampsDetail::parControle(ch.controle) == &ch, qPrintable(ch.controle));
      QStringList tables{ch.table};
      if (ch.cible == CibleChamp::Personne || ch.cible == CibleChamp::FicheAffichee) tables << "Acteur" << "Realis";
      for (const QString& t : tables)
        for (const QString& col : ch.colonnes) QVERIFY2(Schema::table(t) && Schema::table(t)->colonne(col), qPrintable(ch.controle + " " + t + "." + col));
      for (const QString& col : ch.anciennes) QVERIFY(Schema::table(ch.tableAnciennes)->colonne(col));
      if (!ch.tableValeurs.isEmpty()) QVERIFY(Schema::table(ch.tableValeurs));
      // A chooser mode may belong to only one field, and parMode must return that field.
      if (ch.modeChoix > 0) {
        QVERIFY2(!modes.contains(ch.modeChoix), qPrintable(ch.controle));
        modes << ch.modeChoix;
        QCOMPARE(ChampsDetail::parMode(ch.modeChoix), &ch);
      }
      if (!ch.popup.isEmpty()) popups << ch.popup;
      // For a list field, one link row is made, and LireFilm must return exactly that key in the
      // field's list.
      if (ch.liste) {
        Constructeur c;
        const qint32 n = c.ajouter(DescFilm("Lié"));
        const qint32 cle = c.valeur(ch.tableValeurs, ch.controle + " 1");
        c.lier(ch.lien, cle, n);
        const EnregistrementFilm f = Enregistrements::LireFilm(n);
        const auto& lus = f.liste(*ch.liste);
        QVERIFY2(lus.size() == 1 && lus[0].cle == cle, qPrintable(ch.controle));
      }
    }
    QSet<int> attendus;
    // The modes in use are exactly 1 to 24 and 27.
    for (int m = 1; m <= 24; ++m) attendus << m;
    attendus << 27;
    QCOMPARE(modes, attendus);
    QCOMPARE(popups.size(), 34);  // every row of the popup but the two lists'
    QCOMPARE(ChampsDetail::parPopup("DateNaiss")->controle, "DNaiss");
    // TSupport has no popup entry, so parPopup returns null.
    QVERIFY(!ChampsDetail::parPopup("TSupport"));
  }
};

// QTEST_GUILESS_MAIN runs every private slot in turn without creating a GUI application.
QTEST_GUILESS_MAIN(TestChargerData)
#include "tst_chargerdata.moc"
