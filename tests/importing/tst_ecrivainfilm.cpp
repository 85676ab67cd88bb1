// The one film writer: rows written, lookups by trimmed name whatever the capitals, links once,
// one transaction per film, keys past 32767.
#include "Environnement.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ErreurCatalogue.h"
#include "importing/EcrivainFilm.h"

#include <QDate>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

namespace {

// Returns the first column of the first row as an integer, or -1 when the query yields no row, so
// a missing row is told apart from a count of zero.
qint64 nombre(const QString& sql, const QVariantList& v = {}) {
  Requete r(sql, v);
  return r.suivante() ? r.entier(0) : -1;
}
// Returns every column of the first row in column order, or an empty list when the query yields no
// row. Rows after the first are ignored.
QVariantList ligne(const QString& sql, const QVariantList& v = {}) {
  Requete r(sql, v);
  QVariantList l;
  if (r.suivante())
    for (int i = 0; i < r.nombreColonnes(); ++i) l << r.valeur(i);
  return l;
}

// Builds one full record whose names vary in capitals and outer blanks, names the director twice
// in different capitals and gives one audio track. The lookup and link rules below can then all be
// checked on a single film.
FilmAEcrire ficheZone2() {
  FilmAEcrire f;
  f.titre = QStringLiteral("  Le Fabuleux Destin d'Amélie Poulain ");
  f.titreOriginal = QStringLiteral("Le Fabuleux Destin d'Amélie Poulain");
  f.annee = QStringLiteral("2001");
  f.duree = QStringLiteral("122 min");
  f.standard = QStringLiteral("PAL");
  f.histoire = QStringLiteral("Une serveuse de Montmartre.");
  f.commentaire = QStringLiteral("Un commentaire.");
  f.jaquette = QStringLiteral("/d/jaquettes/DvdZone2-7.bmp");
  f.noms[SorteValeur::Pays] = {QStringLiteral("france"), QStringLiteral("ALLEMAGNE")};
  f.noms[SorteValeur::Distr] = {QStringLiteral("UGC")};
  f.noms[SorteValeur::Genre] = {QStringLiteral("comédie")};
  f.noms[SorteValeur::Acteur] = {QStringLiteral("Audrey Tautou"), QStringLiteral(" Mathieu Kassovitz "),
                                 QStringLiteral("Rufus")};
  f.noms[SorteValeur::Realis] = {QStringLiteral("Jean-Pierre Jeunet"), QStringLiteral("JEAN-PIERRE JEUNET")};
  f.noms[SorteValeur::SousTitre] = {QStringLiteral(" anglais ")};
  f.noms[SorteValeur::Musicien] = {QStringLiteral("Yann Tiersen")};
  f.pistes = {{QStringLiteral("Français"), QStringLiteral("Dolby Digital 5.1")}};
  return f;
}

}  // namespace

// Each test builds its own Environnement before writing. The expected keys, with a first film
// numbered 1, rely on every test starting from that fresh catalogue.
class TestEcrivainFilm : public QObject {
  Q_OBJECT

 private slots:
  // With zone 2 in the options, 2 lands in Support.Zone. The title's outer blanks are trimmed and
  // it is upper-cased for TFilm and the media name, while TOriginal keeps the original capitals.
  void lignesDuFilm() {
    Environnement env;
    OptionsEcriture o;
    o.zone = 2;
    const qint64 n = EcrivainFilm::ecrire(ficheZone2(), o);
    QCOMPARE(n, 1);
    // The duration text "122 min" becomes 122 and the year text "2001" becomes DSalle. The other
    // values are what the writer sets for this record and are compared as they stand.
    QCOMPARE(ligne("SELECT Original, Vitesse, Duree, DPret, PPret, TOriginal, DSalle, QualiteFilm, Couleur, "
                   "FormatVideo FROM Film WHERE NFilm = 1"),
             (QVariantList{1, 0, 122, QString(), 0, QStringLiteral("Le Fabuleux Destin d'Amélie Poulain"), 2001, 5, 1, 0}));
    QCOMPARE(ligne("SELECT TFilm, Photo1, Photo2, Histoire, Commentaire FROM LFilms WHERE NFilm = 1"),
             (QVariantList{QStringLiteral("LE FABULEUX DESTIN D'AMÉLIE POULAIN"), QStringLiteral("/d/jaquettes/DvdZone2-7.bmp"),
                           QStringLiteral("/d/jaquettes/DvdZone2-7.bmp"), QStringLiteral("Une serveuse de Montmartre."),
                           QStringLiteral("Un commentaire.")}));
    // The media row takes the upper-cased title as its name and the film's minutes as its total,
    // and is reached from the film through SupportFilms.
    QCOMPARE(ligne("SELECT s.Nom, s.dtotale, s.Standard, s.NTSupport, s.Zone, s.NbDisks FROM Support s JOIN "
                   "SupportFilms l ON l.NSupport = s.nsupport WHERE l.NFilm = 1"),
             (QVariantList{QStringLiteral("LE FABULEUX DESTIN D'AMÉLIE POULAIN"), 122, 1, 8, 2, 1}));
    // The support type on TSupportFilms is the same value as the one on the Support row.
    QCOMPARE(nombre("SELECT NTSupport FROM TSupportFilms WHERE NFilm = 1"), 8);
    // Countries and genre found whatever their capitals and accents' capitals: no new rows.
    QCOMPARE(nombre("SELECT count(*) FROM Pays WHERE Nom COLLATE BINARY IN ('france', 'ALLEMAGNE', 'anglais')"), 0);
    // The subtitle language is looked up in the same Pays table, so 'anglais' must not appear
    // there in its own capitals either. COLLATE BINARY makes each check exact.
    QCOMPARE(nombre("SELECT count(*) FROM PaysFilms WHERE NFilm = 1"), 2);
    QCOMPARE(nombre("SELECT count(*) FROM Genre WHERE Nom COLLATE BINARY = 'comédie'"), 0);
    // The director named twice in other capitals: one row, one link.
    QCOMPARE(nombre("SELECT count(*) FROM Realis"), 1);
    QCOMPARE(nombre("SELECT count(*) FROM RealisFilms WHERE NFilm = 1"), 1);
    // Names stored trimmed, apostrophes single.
    QCOMPARE(nombre("SELECT count(*) FROM Acteur WHERE Nom = 'Mathieu Kassovitz'"), 1);
    QCOMPARE(nombre("SELECT count(*) FROM SousTitreFilms WHERE NFilm = 1"), 1);
    // The single track is stored as a language link and a sound link sharing film, language and
    // sound keys. The join counts that one matching pair.
    QCOMPARE(nombre("SELECT count(*) FROM LangueFilms l JOIN TSonoreFilms t ON t.NFilm = l.NFilm AND t.NLangue = "
                    "l.NLangue AND t.NTSonore = l.NTSonore WHERE l.NFilm = 1"),
             1);
    QCOMPARE(nombre("SELECT count(*) FROM MusicienFilms WHERE NFilm = 1"), 1);
  }

  // A second write of the same record, with names given again in other capitals and blanks, must
  // add no row to any of the eight name tables summed by compte. It must also return the next film
  // key, 2.
  void secondImportSansNouvelleValeur() {
    Environnement env;
    FilmAEcrire f = ficheZone2();
    f.noms[SorteValeur::Acteur] << QStringLiteral("Dominique Pinon") << QStringLiteral("Jean-Pierre D'Arcy");
    f.noms[SorteValeur::Bonus] = {QStringLiteral("  Making of  ")};
    EcrivainFilm::ecrire(f);
    const QString compte = QStringLiteral(
        "SELECT (SELECT count(*) FROM Pays) + (SELECT count(*) FROM Acteur) + (SELECT count(*) FROM Realis) + "
        "(SELECT count(*) FROM Bonus) + (SELECT count(*) FROM Distr) + (SELECT count(*) FROM Genre) + "
        "(SELECT count(*) FROM TSonore) + (SELECT count(*) FROM Musicien)");
    const qint64 avant = nombre(compte);
    // A third spelling of an actor already stored: once trimmed and case-folded, it matches the
    // existing row.
    f.noms[SorteValeur::Acteur] << QStringLiteral("  jean-pierre d'arcy ");
    f.noms[SorteValeur::Bonus] = {QStringLiteral("MAKING OF")};
    QCOMPARE(EcrivainFilm::ecrire(f), 2);
    QCOMPARE(nombre(compte), avant);
    // The stored spelling stays the first one met, with its original capitals.
    QCOMPARE(nombre("SELECT count(*) FROM Acteur WHERE Nom = ?1", {QStringLiteral("Jean-Pierre D'Arcy")}), 1);
    // Linked once although named twice.
    QCOMPARE(nombre("SELECT count(*) FROM ActeurFilms WHERE NFilm = 2"), 5);
  }

  // Durations as a source may give them: a unit after the number in any case, glued or spaced,
  // hours and minutes as "1H45" (1 × 60 + 45 = 105), a bare number, and text with no number, which
  // gives 0.
  void valeursDerivees_data() {
    QTest::addColumn<QString>("duree");
    QTest::addColumn<qint64>("minutes");
    QTest::newRow("min") << "120 min" << qint64(120);
    QTest::newRow("MIN") << "120 MIN" << qint64(120);
    QTest::newRow("mn") << "95 mn" << qint64(95);
    QTest::newRow("collé") << "90mn" << qint64(90);
    QTest::newRow("heures") << "1H45" << qint64(105);
    QTest::newRow("nombre seul") << "108" << qint64(108);
    QTest::newRow("vide") << "" << qint64(0);
    QTest::newRow("sans nombre") << "environ deux heures" << qint64(0);
  }
  void valeursDerivees() {
    QFETCH(QString, duree);
    QFETCH(qint64, minutes);
    // minutes() is checked on its own first. The same value must then land in both Film.Duree and
    // Support.dtotale.
    QCOMPARE(EcrivainFilm::minutes(duree), minutes);
    Environnement env;
    FilmAEcrire f;
    f.titre = QStringLiteral("Titre");
    f.duree = duree;
    EcrivainFilm::ecrire(f);
    // With no year given, DSalle falls back to the current year. An empty titreOriginal leaves
    // TOriginal empty instead of copying the title.
    QCOMPARE(ligne("SELECT f.Duree, s.dtotale, f.DSalle, f.TOriginal FROM Film f, Support s"),
             (QVariantList{minutes, minutes, QDate::currentDate().year(), QString()}));
  }

  // Whatever the source hands over, a one-line field is stored on one line (a break and the
  // blanks beside it: one blank); the story and the comment keep their lines.
  void surUneLigne_data() {
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("titre") << "titre" << "Paris,\r\nTexas" << "SELECT TFilm FROM LFilms" << "PARIS, TEXAS";
    // The break and both blanks around it fold into one blank, giving the same media name as the
    // title row above.
    QTest::newRow("titre en nom du média") << "titre" << "Paris, \n Texas" << "SELECT Nom FROM Support" << "PARIS, TEXAS";
    QTest::newRow("titre original") << "titreOriginal" << "Paris,\rTexas" << "SELECT TOriginal FROM Film" << "Paris, Texas";
    QTest::newRow("nom du média") << "support" << "Cassette\n\n7" << "SELECT Nom FROM Support" << "Cassette 7";
    QTest::newRow("genre") << "genre" << "Polar\r\nnoir" << "SELECT Nom FROM Genre ORDER BY NGenre DESC" << "Polar noir";
    // U+2028, the Unicode line separator, is treated as a break just like \r and \n.
    QTest::newRow("acteur") << "acteur" << "Harry Dean\u2028Stanton" << "SELECT Nom FROM Acteur" << "Harry Dean Stanton";
    QTest::newRow("histoire") << "histoire" << "Un.\r\nDeux." << "SELECT Histoire FROM LFilms" << "Un.\r\nDeux.";
    QTest::newRow("commentaire") << "commentaire" << "Un.\nDeux." << "SELECT Commentaire FROM LFilms" << "Un.\nDeux.";
    // Cut to its column, a character of two UTF-16 units (an emoji) astride the limit left out
    // whole: never half of it stored.
    const QString clap = QStringLiteral("\U0001F3AC");
    // The title, original title and media name are cut to 50 units, as the 60-character title test
    // shows. Forty-nine 'a' plus a two-unit emoji would need 51, so the emoji is dropped and 49
    // remain. The genre rows apply the same rule to 254 'a'.
    const QString a49(49, QLatin1Char('a'));
    QTest::newRow("titre, emoji à la limite") << "titre" << a49 + clap << "SELECT TFilm FROM LFilms" << a49.toUpper();
    QTest::newRow("titre original, emoji à la limite") << "titreOriginal" << a49 + clap << "SELECT TOriginal FROM Film" << a49;
    QTest::newRow("nom du média, emoji à la limite") << "support" << a49 + clap << "SELECT Nom FROM Support" << a49;
    QTest::newRow("genre, emoji à la limite") << "genre" << QString(254, QLatin1Char('a')) + clap
                                              << "SELECT Nom FROM Genre ORDER BY NGenre DESC" << QString(254, QLatin1Char('a'));
    // A cut that ends on a blank: the text is stored without it, as every one-line value is.
    const QString suite = QStringLiteral(" et la suite");
    // With 49 'a' followed by " et la suite", the cut at 50 ends on the blank. That blank is then
    // trimmed, leaving 49 characters.
    QTest::newRow("titre coupé sur un blanc") << "titre" << a49 + suite << "SELECT TFilm FROM LFilms" << a49.toUpper();
    QTest::newRow("titre original coupé sur un blanc") << "titreOriginal" << a49 + suite << "SELECT TOriginal FROM Film" << a49;
    QTest::newRow("nom du média coupé sur un blanc") << "support" << a49 + suite << "SELECT Nom FROM Support" << a49;
    QTest::newRow("genre coupé sur un blanc") << "genre" << QString(254, QLatin1Char('a')) + suite
                                              << "SELECT Nom FROM Genre ORDER BY NGenre DESC" << QString(254, QLatin1Char('a'));
  }
  // Only the field named by champ gets the value. The title, story and comment get fixed texts so
  // that every row writes a complete film.
  void surUneLigne() {
    QFETCH(QString, champ);
    QFETCH(QString, valeur);
    QFETCH(QString, sql);
    QFETCH(QString, attendu);
    Environnement env;
    FilmAEcrire f;
    f.titre = QStringLiteral("Titre");
    f.histoire = f.commentaire = QStringLiteral("Texte.");
    if (champ == QLatin1String("titre")) f.titre = valeur;
    if (champ == QLatin1String("titreOriginal")) f.titreOriginal = valeur;
    if (champ == QLatin1String("support")) f.support.nom = valeur;
    if (champ == QLatin1String("genre")) f.noms[SorteValeur::Genre] = {valeur};
    if (champ == QLatin1String("acteur")) f.noms[SorteValeur::Acteur] = {valeur};
    if (champ == QLatin1String("histoire")) f.histoire = valeur;
    if (champ == QLatin1String("commentaire")) f.commentaire = valeur;
    EcrivainFilm::ecrire(f);
    // Only the first column of the first row is compared. For the genre rows, ORDER BY NGenre DESC
    // picks the newest genre, which is the one just added.
    QCOMPARE(ligne(sql).value(0).toString(), attendu);
  }

  // Standard names are matched whatever their capitals and outer blanks. A track text splits at
  // its first " - " into language and sound, and no track is expected when either part is missing.
  void standardsEtPistes() {
    QCOMPARE(EcrivainFilm::codeStandard("SECAM"), 2);
    QCOMPARE(EcrivainFilm::codeStandard("Pal"), 0);
    QCOMPARE(EcrivainFilm::codeStandard(" NTSC "), 3);
    const auto p = PisteFiche::depuisTexte(QStringLiteral("Anglais - DTS - 5.1"));
    QVERIFY(p);
    QCOMPARE(p->langue, QStringLiteral("Anglais"));
    QCOMPARE(p->son, QStringLiteral("DTS - 5.1"));
    QVERIFY(!PisteFiche::depuisTexte(QStringLiteral("Anglais")));
    QVERIFY(!PisteFiche::depuisTexte(QStringLiteral(" - Mono")));
  }

  // With equipe false, the producer given is not written and Prod stays empty. With photo2 false,
  // Photo2 stays empty even though a cover is set. The 60-character title is cut to 50 in both
  // LFilms and Support.
  void zoneUnSansEquipeEtTitreCoupe() {
    Environnement env;
    FilmAEcrire f;
    f.titre = QString(60, QLatin1Char('a'));
    f.noms[SorteValeur::Prod] = {QStringLiteral("Claudie Ossard")};
    OptionsEcriture o;
    o.zone = 1;
    o.equipe = false;
    o.photo2 = false;
    f.jaquette = QStringLiteral("x.bmp");
    EcrivainFilm::ecrire(f, o);
    QCOMPARE(nombre("SELECT count(*) FROM Prod"), 0);
    QCOMPARE(ligne("SELECT TFilm, Photo2 FROM LFilms"), (QVariantList{QString(50, QLatin1Char('A')), QString()}));
    QCOMPARE(nombre("SELECT length(Nom) FROM Support"), 50);
  }

  // A film that fails half-way leaves nothing behind and is named in the message.
  void echecAnnuleLeFilmEntier() {
    Environnement env;
    FilmAEcrire f = ficheZone2();
    f.jaquette = QString(300, QLatin1Char('j'));  // longer than the picture column takes
    const qint64 pays = nombre("SELECT count(*) FROM Pays");
    // The write must throw ErreurCatalogue, and the message quotes the trimmed, upper-cased title
    // between « and ».
    try {
      EcrivainFilm::ecrire(f);
      QFAIL("the write should fail");
    } catch (const ErreurCatalogue& e) {
      QVERIFY2(e.message().contains(QStringLiteral("« LE FABULEUX DESTIN D'AMÉLIE POULAIN »")), qPrintable(e.message()));
    }
    // Every table the film would have filled is empty again, and Pays keeps its earlier count, so
    // names added before the failure are undone too. A transaction depth back at 0 shows no
    // transaction is left open.
    for (const char* t : {"Film", "LFilms", "Support", "SupportFilms", "TSupportFilms", "Acteur", "PaysFilms"})
      QCOMPARE(nombre(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(t))), 0);
    QCOMPARE(nombre("SELECT count(*) FROM Pays"), pays);
    QCOMPARE(Catalogue::instance().profondeurTransaction(), 0);
  }

  // Several films in one lot: names met earlier are linked to their rows, and a film that fails
  // leaves neither its keys nor its names behind for the films after it.
  void lotDeFilms() {
    // The lot is built with true and then used for three films. b fails after a succeeded, and c
    // must still reuse a's actor row.
    Environnement env;
    EcrivainFilm::Lot lot(true);
    FilmAEcrire a;
    a.titre = QStringLiteral("A");
    a.noms[SorteValeur::Acteur] = {QStringLiteral("Jean Gabin")};
    a.noms[SorteValeur::Pays] = {QStringLiteral("France")};
    QCOMPARE(lot.ecrire(a), 1);
    FilmAEcrire b = a;
    b.titre = QStringLiteral("B");
    b.noms[SorteValeur::Acteur] << QStringLiteral("Michèle Morgan");
    b.jaquette = QString(300, QLatin1Char('j'));  // refused by the picture column
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, lot.ecrire(b));
    FilmAEcrire c = b;
    c.titre = QStringLiteral("C");
    c.jaquette.clear();
    c.noms[SorteValeur::Acteur] = {QStringLiteral("MICHÈLE MORGAN"), QStringLiteral("jean gabin")};
    // c gets key 2, the one b would have taken, and its differently capitalised names map to rows
    // 1 and 2. The actor added for b was therefore undone and added again for c.
    QCOMPARE(lot.ecrire(c), 2);
    QCOMPARE(nombre("SELECT count(*) FROM Acteur"), 2);
    QCOMPARE(nombre("SELECT NActeur FROM Acteur WHERE Nom = 'Michèle Morgan'"), 2);
    QCOMPARE(nombre("SELECT count(*) FROM ActeurFilms WHERE NFilm = 2"), 2);
    // Every ActeurFilms link must point at an actor row that exists.
    QCOMPARE(nombre("SELECT count(*) FROM ActeurFilms a LEFT JOIN Acteur p ON p.NActeur = a.NActeur WHERE p.Nom IS NULL"), 0);
    // The failed film's media key is not used up either: two films written, two Support rows.
    QCOMPARE(nombre("SELECT max(nsupport) FROM Support"), 2);
    // Written by someone else meanwhile is not the lot's case; a new lot starts afresh.
    FilmAEcrire d;
    d.titre = QStringLiteral("D");
    // A plain call outside the lot gets key 3, after the lot's films.
    QCOMPARE(EcrivainFilm::ecrire(d), 3);
  }

  // Existing rows at 40000 and 70000 must yield the next keys 40001 and 70001. New keys are one
  // past the current maximum and are not held to 32767.
  void numerosAuDelaDe32767() {
    Environnement env;
    Requete("INSERT INTO Film (NFilm) VALUES (40000)").executer();
    Requete("INSERT INTO Acteur (NActeur, Nom) VALUES (70000, 'X')").executer();
    FilmAEcrire f = ficheZone2();
    QCOMPARE(EcrivainFilm::ecrire(f), 40001);
    QCOMPARE(nombre("SELECT NActeur FROM Acteur WHERE Nom = 'Audrey Tautou'"), 70001);
  }

  // Without adding names: a name the tables no longer hold is left out and reported, never linked
  // under another key; no support type writes no TSupportFilms row.
  void sansAjoutDeNoms() {
    Environnement env;
    FilmAEcrire f;
    f.titre = QStringLiteral("T");
    f.noms[SorteValeur::Genre] = {QStringLiteral("Disparu")};
    f.noms[SorteValeur::Pays] = {QStringLiteral("france")};
    f.pistes = {{QStringLiteral("Klingon"), QStringLiteral("MONO")}};
    OptionsEcriture o;
    o.ajouterNoms = false;
    // typeSupport 0 stands for no support type at all.
    o.typeSupport = 0;
    const qint64 genres = nombre("SELECT count(*) FROM Genre");
    QStringList laisses;
    const qint64 n = EcrivainFilm::ecrire(f, o, &laisses);
    // Each missing name comes back as its table followed by the name in « ». The genre comes
    // first, then the track language, which is reported under Pays.
    QCOMPARE(laisses, (QStringList{QStringLiteral("Genre « Disparu »"), QStringLiteral("Pays « Klingon »")}));
    QCOMPARE(nombre("SELECT count(*) FROM Genre"), genres);
    QCOMPARE(nombre("SELECT count(*) FROM GenreFilms"), 0);
    // The unknown language drops the whole track, its sound link included, while MONO itself is
    // not reported.
    QCOMPARE(nombre("SELECT count(*) FROM LangueFilms") + nombre("SELECT count(*) FROM TSonoreFilms"), 0);
    // "france" matches a country already in the table, so its link is written even with
    // ajouterNoms off.
    QCOMPARE(nombre("SELECT count(*) FROM PaysFilms WHERE NFilm = ?1", {n}), 1);
    QCOMPARE(nombre("SELECT count(*) FROM TSupportFilms"), 0);
  }

  // Keys of colonnesFilm are written as Film columns under those names.
  void colonnesFilmVerifiees() {
    Environnement env;
    FilmAEcrire f;
    f.titre = QStringLiteral("T");
    f.colonnesFilm.insert(QStringLiteral("histoire1"), QStringLiteral("morceau 1"));
    EcrivainFilm::ecrire(f);
    QCOMPARE(ligne("SELECT histoire1 FROM Film"), (QVariantList{QStringLiteral("morceau 1")}));
    f.colonnesFilm.insert(QStringLiteral("Film; DROP TABLE Film"), 1);
    // A key that is not a column name makes the write throw, and the film written before stays the
    // only row.
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, EcrivainFilm::ecrire(f));
    QCOMPARE(nombre("SELECT count(*) FROM Film"), 1);
  }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestEcrivainFilm)
#include "tst_ecrivainfilm.moc"
