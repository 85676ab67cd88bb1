/*
 * Tests the AccesBase catalogue helpers. Each test opens an Environnement, uses a Constructeur
 * when it needs films, and checks the tables afterwards with raw queries through Requete and
 * compter. Covered: the next free number, changing a value (errors returned as false), reading a
 * linked number, replacing simple and double links, deleting one duplicate at a time, existence
 * checks, deleting a film and its links, and quoted text keys.
 */
#include "Constructeur.h"
#include "Environnement.h"
#include "catalogue/AccesBase.h"
#include "catalogue/Catalogue.h"
#include "catalogue/Schema.h"

#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;
namespace AB = kinorell::AccesBase;

namespace {
// Reads the literal as UTF-8, so names such as "Boîte 1" or "Supprimé" keep their accents.
QString S(const char* t) { return QString::fromUtf8(t); }

// Reads the first row and returns its first column. A count(*) query always yields that row.
qint64 compter(const QString& sql, const QVariantList& v = {}) {
  Requete r(sql, v);
  r.suivante();
  return r.entier(0);
}
}  // namespace

class TestAccesBase : public QObject {
  Q_OBJECT

 private slots:
  void ajouterEtProchainNumero() {
    Environnement env;
    Requete(S("DELETE FROM Coll")).executer();
    qint32 n = 0;
    // On an empty Coll the next number is 1. After keys 1, 2 and 7 it is 8, the highest plus one,
    // not the count plus one; table and column names match in any case, and n receives the number
    // too.
    QCOMPARE(AB::ProchainNumero(S("NColl"), S("Coll"), n), 1);
    for (int cle : {1, 2, 7}) QVERIFY(AB::AjouterValeur(S("Coll"), S("NColl"), cle, 1, S("Saga %1").arg(cle)));
    QCOMPARE(AB::ProchainNumero(S("ncoll"), S("coll"), n), 8);
    QCOMPARE(n, 8);
    // A key already used is refused, and what was stored stays.
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, AB::AjouterValeur(S("Coll"), S("NColl"), 2, 1, S("Doublon")));
    QCOMPARE(compter(S("SELECT count(*) FROM Coll WHERE Nom = 'Saga 2'")), 1);
  }

  void modifierValeur() {
    Environnement env;
    Constructeur c;
    const qint32 f = c.ajouter(DescFilm(S("Titre")));
    // Key matching no row: nothing, no error.
    QVERIFY(!AB::ModifierValeur(S("LFilms"), S("NFilm"), 999, 1, S("X")));
    // Bad table, empty value, position out of range, text too long: false, never thrown.
    QVERIFY(!AB::ModifierValeur(S("Inconnue"), S("NFilm"), f, 1, S("X")));
    QVERIFY(!AB::ModifierValeur(S("LFilms"), S("NFilm"), S(""), 1, S("X")));
    QVERIFY(!AB::ModifierValeur(S("LFilms"), S("NFilm"), f, 40, S("X")));
    // Fifty-one characters are refused for the title, and the count below shows it is still
    // "Titre".
    QVERIFY(!AB::ModifierValeur(S("LFilms"), S("NFilm"), f, 1, QString(51, QLatin1Char('x'))));
    QCOMPARE(compter(S("SELECT count(*) FROM LFilms WHERE TFilm = 'Titre'")), 1);
    // Two rows share the value: only the first changes.
    Requete(S("INSERT INTO GenreFilms VALUES (3, ?)"), {f}).executer();
    Requete(S("INSERT INTO GenreFilms VALUES (3, ?)"), {f}).executer();
    // The key " 3 " is trimmed, position 0 is set to 4, and of the two matching rows exactly one
    // changes.
    QVERIFY(AB::ModifierValeur(S("GenreFilms"), S("NGenre"), S(" 3 "), 0, 4));
    QCOMPARE(compter(S("SELECT count(*) FROM GenreFilms WHERE NGenre = 4")), 1);
    QCOMPARE(compter(S("SELECT count(*) FROM GenreFilms WHERE NGenre = 3")), 1);
    // The price keeps its six characters; a memo takes any length.
    const qint32 s = c.support(S("Boîte 1"), S("DVD"));
    // Position 14 is the purchase price; "101250" is stored as it is, all six characters kept.
    QVERIFY(AB::ModifierValeur(S("Support"), S("NSupport"), s, 14, S("101250")));
    Requete prix(S("SELECT PrixAchat FROM Support WHERE nsupport = ?"), {s});
    QVERIFY(prix.suivante());
    QCOMPARE(prix.texte(0), S("101250"));
    // Position 10 accepts 5000 characters where the title took no more than 50.
    QVERIFY(AB::ModifierValeur(S("LFilms"), S("NFilm"), f, 10, QString(5000, QLatin1Char('h'))));
  }

  void lireNumero() {
    Environnement env;
    Constructeur c;
    const qint32 f = c.ajouter(DescFilm(S("A")).surSupport(S("K7 n°3"), S("VHS")));
    QString n = S("inchangé");
    // No matching row: false, and n is left untouched.
    QVERIFY(!AB::LireNumero(S("SupportFilms"), S("NFilm"), S("NSupport"), 4242, n));
    QCOMPARE(n, S("inchangé"));
    QVERIFY(AB::LireNumero(S("SupportFilms"), S("NFilm"), S("NSupport"), QString::number(f), n));
    QCOMPARE(n, QString::number(c.support(S("K7 n°3"), S("VHS"))));
    // An empty name for the column to read throws rather than returning false.
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, AB::LireNumero(S("SupportFilms"), S("NFilm"), {}, S(""), n));
  }

  // Each row links film 10 to the genres in avant, replaces genre 1 with genre 2, and expects
  // apres, sorted. Example "ancien en double": {1,1} turns into {1,2}, since only one row changes;
  // "nouveau déjà présent": {1,2} turns into {2}, with no second 2.
  void remplacerLien_data() {
    QTest::addColumn<QList<int>>("avant");  // genre keys linked to the film
    QTest::addColumn<QList<int>>("apres");
    QTest::newRow("simple") << QList<int>{1} << QList<int>{2};
    QTest::newRow("nouveau déjà présent") << QList<int>{1, 2} << QList<int>{2};
    QTest::newRow("ancien absent") << QList<int>{3} << QList<int>{2, 3};
    QTest::newRow("ancien en double") << QList<int>{1, 1} << QList<int>{1, 2};
  }
  void remplacerLien() {
    QFETCH(QList<int>, avant);
    QFETCH(QList<int>, apres);
    Environnement env;
    for (int g : avant) Requete(S("INSERT INTO GenreFilms VALUES (?, 10)"), {g}).executer();
    // Every key is given as text here.
    AB::RemplacerLien(S("GenreFilms"), S("NGenre"), S("1"), S("2"), S("10"));
    QList<int> lus;
    Requete r(S("SELECT NGenre FROM GenreFilms WHERE NFilm = 10 ORDER BY NGenre"));
    while (r.suivante()) lus << int(r.entier(0));
    QCOMPARE(lus, apres);
  }

  void pistes() {
    Environnement env;
    // LangueFilms (NLangue, NFilm, NTSonore): A names column 2, B column 0.
    Requete(S("INSERT INTO LangueFilms VALUES (20, 5, 3)")).executer();
    // The column pair is NTSonore and NLangue, the old pair 3 and 20, the new pair " 4" and "21 "
    // (both trimmed), and the film 5: the row (20,5,3) becomes (21,5,4).
    QVERIFY(AB::RemplacerLienDouble(S("LangueFilms"), S("NTSonore"), S("NLangue"), 3, 20, S(" 4"), S("21 "), 5));
    Requete r(S("SELECT NLangue, NFilm, NTSonore FROM LangueFilms"));
    QVERIFY(r.suivante());
    QCOMPARE(r.entier(0), 21);
    QCOMPARE(r.entier(1), 5);
    QCOMPARE(r.entier(2), 4);
    QVERIFY(!r.suivante());
    // Errors are swallowed and reported as "nothing written".
    QVERIFY(!AB::RemplacerLienDouble(S("Inconnue"), S("A"), S("B"), 1, 1, 2, 2, 5));
    // Deleting one of two identical tracks leaves the other.
    Requete(S("INSERT INTO TSonoreFilms VALUES (4, 5, 21)")).executer();
    Requete(S("INSERT INTO TSonoreFilms VALUES (4, 5, 21)")).executer();
    QVERIFY(AB::SupprimerLienDouble(S("TSonoreFilms"), S("NTSonore"), S("NLangue"), 4, 21, 5));
    QCOMPARE(compter(S("SELECT count(*) FROM TSonoreFilms")), 1);
    // No row with tracks 9 and 9 for film 5, so the call returns false.
    QVERIFY(!AB::SupprimerLienDouble(S("TSonoreFilms"), S("NTSonore"), S("NLangue"), 9, 9, 5));
  }

  void supprimerLienUnSeul() {
    Environnement env;
    Requete(S("INSERT INTO ActeurFilms VALUES (7, 1)")).executer();
    Requete(S("INSERT INTO ActeurFilms VALUES (7, 1)")).executer();
    // Of two identical actor links, exactly one is removed.
    QVERIFY(AB::SupprimerLien(S("ActeurFilms"), S("NActeur"), 7, 1));
    QCOMPARE(compter(S("SELECT count(*) FROM ActeurFilms")), 1);
  }

  void existeValeur() {
    Environnement env;
    bool trouve = true;
    int marque = 0;
    // When the value is absent, the result is false, trouve is false and marque is 0. After the
    // add, the same key given as the text "10" returns true with marque 1.
    QVERIFY(!AB::ExisteValeur(S("Divers"), S("NDivers"), 10, trouve, marque));
    QVERIFY(!trouve);
    QCOMPARE(marque, 0);
    QVERIFY(AB::AjouterSiAbsent(S("Divers"), S("NDivers"), 10, S("Euros")));
    // A second AjouterSiAbsent returns false, and the count below stays at one row.
    QVERIFY(!AB::AjouterSiAbsent(S("Divers"), S("NDivers"), 10, S("Euros")));
    QCOMPARE(compter(S("SELECT count(*) FROM Divers")), 1);
    QVERIFY(AB::ExisteValeur(S("Divers"), S("NDivers"), S("10"), trouve, marque));
    QVERIFY(trouve);
    QCOMPARE(marque, 1);
  }

  void supprimerValeur() {
    Environnement env;
    Constructeur c;
    const qint32 f = c.ajouter(DescFilm(S("Supprimé"))
                                   .avec(S("Acteur"), {S("Jean Gabin")})
                                   .avec(S("Genre"), {S("Drame")})
                                   .piste(S("Français"), S("Mono"))
                                   .sousTitre(S("Anglais"))
                                   .surSupport(S("DVD 1"), S("DVD")));
    const qint32 autre = c.ajouter(DescFilm(S("Gardé")).avec(S("Acteur"), {S("Jean Gabin")}));
    // "film" in another case deletes only from the table named.
    QVERIFY(AB::SupprimerValeur(S("film"), S("NFilm"), f));
    QCOMPARE(compter(S("SELECT count(*) FROM LFilms WHERE NFilm = ?"), {f}), 1);
    Requete(S("INSERT INTO Film (NFilm) VALUES (?)"), {f}).executer();
    // The film's deletion as the main window runs it: Film and LFilms, then every link table.
    QVERIFY(AB::SupprimerValeur(S("Film"), S("NFilm"), S(" %1 ").arg(f)));
    for (const QString& t : Schema::tablesLiensFilm()) AB::SupprimerValeur(t, S("NFilm"), f);
    for (const QString& t : Schema::tablesLiensFilm() + QStringList{S("Film"), S("LFilms")})
      QCOMPARE(compter(S("SELECT count(*) FROM %1 WHERE NFilm = ?").arg(Schema::sqlTable(t)), {f}), 0);
    // The support and the other film's actor link survive the deletion.
    QCOMPARE(compter(S("SELECT count(*) FROM Support")), 1);
    QCOMPARE(compter(S("SELECT count(*) FROM ActeurFilms WHERE NFilm = ?"), {autre}), 1);
    QVERIFY(!AB::SupprimerValeur(S("Genre"), S("NGenre"), 9999));
    // A column name carrying SQL text is refused with an exception.
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, AB::SupprimerValeur(S("Genre"), S("Nom = Nom OR 1"), 1));
  }

  void valeursTexteCitees() {
    Environnement env;
    // A text value arrives quoted, with its apostrophes doubled.
    QVERIFY(AB::AjouterValeur(S("Genre"), S("NGenre"), 900, 1, S("Film d'auteur")));
    QString n;
    // The quoted key, with its doubled apostrophe and in capitals, still finds the row stored as
    // "Film d'auteur".
    QVERIFY(AB::LireNumero(S("Genre"), S("Nom"), S("NGenre"), S("'FILM D''AUTEUR'"), n));
    QCOMPARE(n, S("900"));
  }
};

// A test main with no GUI, since these tests only touch the database.
QTEST_GUILESS_MAIN(TestAccesBase)
#include "tst_accesbase.moc"
