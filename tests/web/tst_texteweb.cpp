// Texts of the web sources: Windows-1252 and UTF-8 decoding, lines, the list of titles, the
// sheet file, nationalities, file names and addresses.

#include "Environnement.h"
#include "shell/Dossiers.h"
#include "web/CatalogueMovieCovers.h"
#include "web/ConvUtf.h"
#include "web/ConversionPays.h"
#include "web/ModeleMovieCovers.h"
#include "web/FichierFilm.h"
#include "web/Telechargeur.h"

#include <QFile>
#include <QtTest>

using namespace kinorell;

// Qt Test picks up each private slot as a test function; a slot with a _data twin runs once per
// row the twin adds, and QFETCH reads that row's columns by name, while the other slots run once.
class TstTexteWeb : public QObject {
  Q_OBJECT
 private slots:
  void decodage1252_data();
  void decodage1252();
  void encodage1252();
  void utf8_data();
  void utf8();
  void lignes_data();
  void lignes();
  void titre_data();
  void titre();
  void catalogue();
  void catalogueProgression();
  void marquesDeFiches();
  void nomsEtAdresses_data();
  void nomsEtAdresses();
  void sansRequete();
  void fiche();
  void ficheIncomplete();
  void ficheEcriteRelue();
  void pays_data();
  void pays();
  void paysDuTexte();
};

// Each row pairs raw bytes with the text they decode to, and decodage1252 checks both directions,
// so every row also requires encoding to give the starting bytes back.
void TstTexteWeb::decodage1252_data() {
  QTest::addColumn<QByteArray>("octets");
  QTest::addColumn<QString>("texte");
  QTest::newRow("ascii") << QByteArray("ABC 123") << QStringLiteral("ABC 123");
  QTest::newRow("accents latin-1") << QByteArray("\xC9t\xE9 \xE0 No\xEBl") << QStringLiteral("Été à Noël");
  QTest::newRow("euro, guillemets, oe") << QByteArray("\x80 \x93x\x94 \x9C\x8C") << QStringLiteral("€ “x” œŒ");
  QTest::newRow("tirets, points") << QByteArray("\x96\x97\x85") << QStringLiteral("–—…");
  // The five bytes the code page leaves undefined decode to the control characters of the same
  // value, and this is what lets them survive the way back.
  QTest::newRow("octets indéfinis gardés") << QByteArray("\x81\x8D\x8F\x90\x9D") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
  // Empty bytes give empty text, and empty text gives empty bytes.
  QTest::newRow("vide") << QByteArray() << QString();
}

void TstTexteWeb::decodage1252() {
  QFETCH(QByteArray, octets);
  QFETCH(QString, texte);
  // The row's bytes are decoded first; the opposite direction is checked after.
  QCOMPARE(ConvUtf::depuis1252(octets), texte);
  // Every byte comes back unchanged.
  QCOMPARE(ConvUtf::vers1252(texte), octets);
}

void TstTexteWeb::encodage1252() {
  // Characters the code page cannot hold become "?" (a pair of surrogates gives one).
  QCOMPARE(ConvUtf::vers1252(QStringLiteral("a\u4E2Db😀c")), QByteArray("a?b?c"));
  // ecrireLignes encodes each line to Windows-1252, so é becomes a single byte. It puts CR LF
  // after every line, the last one too, and an empty string still yields its own CR LF.
  QCOMPARE(ConvUtf::ecrireLignes({QStringLiteral("Léon"), QString(), QStringLiteral("fin")}),
           QByteArray("L\xE9on\r\n\r\nfin\r\n"));
}

// Decoding never fails: a byte that cannot start or continue a valid sequence becomes U+FFFD, and
// a byte order mark is kept as U+FEFF rather than stripped.
void TstTexteWeb::utf8_data() {
  QTest::addColumn<QByteArray>("octets");
  QTest::addColumn<QString>("attendu");
  QTest::newRow("é") << QByteArray("\xC3\xA9") << QStringLiteral("é");
  QTest::newRow("ascii inchangé") << QByteArray("Fight Club") << QStringLiteral("Fight Club");
  QTest::newRow("BOM gardé") << QByteArray("\xEF\xBB\xBFok") << QStringLiteral("\uFEFFok");
  QTest::newRow("octet invalide") << QByteArray("a\xFF" "b") << QStringLiteral("a\uFFFDb");
  // A lead byte with nothing after it at the end of the input gives one replacement character.
  QTest::newRow("séquence coupée à la fin") << QByteArray("caf\xC3") << QStringLiteral("caf\uFFFD");
  QTest::newRow("continuation seule") << QByteArray("x\x80y") << QStringLiteral("x\uFFFDy");
  // An overlong two-byte form gives two replacement characters, one for each byte, so neither byte
  // is accepted.
  QTest::newRow("surlong") << QByteArray("\xC0\xAF") << QStringLiteral("\uFFFD\uFFFD");
  // A four-byte sequence gives one character outside the basic plane, held in the QString as a
  // surrogate pair.
  QTest::newRow("4 octets") << QByteArray("\xF0\x9F\x8E\xAC") << QStringLiteral("🎬");
  QTest::newRow("vide") << QByteArray() << QString();
}

void TstTexteWeb::utf8() {
  QFETCH(QByteArray, octets);
  QFETCH(QString, attendu);
  QCOMPARE(ConvUtf::decoderUtf8(octets), attendu);
  // The same bytes read one per character through Windows-1252, then decoded again.
  QCOMPARE(ConvUtf::Utf8VersTexte(ConvUtf::depuis1252(octets)), attendu);
}

// Only CR ends a line, and CR LF counts as one ending. A trailing ending adds no empty last line,
// while leading endings each give an empty line.
void TstTexteWeb::lignes_data() {
  QTest::addColumn<QString>("texte");
  QTest::addColumn<QStringList>("attendu");
  QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"};
  QTest::newRow("CR seul") << QStringLiteral("a\rb") << QStringList{"a", "b"};
  QTest::newRow("LF seul reste dans la ligne") << QStringLiteral("a\nb\r\nc") << QStringList{"a\nb", "c"};
  QTest::newRow("lignes vides") << QStringLiteral("\r\n\r\nx") << QStringList{"", "", "x"};
  // The first CR ends "a", then CR LF ends an empty line, giving three lines.
  QTest::newRow("CR CR LF") << QStringLiteral("a\r\r\nb") << QStringList{"a", "", "b"};
  QTest::newRow("sans fin de ligne") << QStringLiteral("seule") << QStringList{"seule"};
  // Empty text gives no lines at all, not one empty line.
  QTest::newRow("vide") << QString() << QStringList{};
}

void TstTexteWeb::lignes() {
  QFETCH(QString, texte);
  QFETCH(QStringList, attendu);
  QCOMPARE(ConvUtf::lignes(texte), attendu);
}

// Catalogue lines carry the article at the end in parentheses, and titreDepuisLigne moves it to
// the front.
void TstTexteWeb::titre_data() {
  QTest::addColumn<QString>("ligne");
  QTest::addColumn<QString>("titre");
  QTest::newRow("article") << "AMANTS (LES)" << "LES AMANTS";
  QTest::newRow("L' sans blanc") << "ENFANT (L')" << "L'ENFANT";
  // Whatever follows the article marker is dropped, so "HOMME (UN) ET LA FEMME" gives "UN HOMME".
  QTest::newRow("suite abandonnée") << "HOMME (UN) ET LA FEMME" << "UN HOMME";
  // With two markers, LES is the one moved, and the (LA) part stays where it was.
  QTest::newRow("LES avant LA") << "NUIT (LA) DES (LES)" << "LES NUIT (LA) DES";
  QTest::newRow("parenthèse avant le marqueur") << "FILM (1999) (LE)" << "LE FILM (1999)";
  QTest::newRow("sans blanc avant") << "AMANTS(LES)" << "LES AMANT";
  // A marker at the very start is not moved, and neither is a lower-case one.
  QTest::newRow("marqueur en tête") << "(LES) AMANTS" << "(LES) AMANTS";
  QTest::newRow("minuscules: pas un marqueur") << "AMANTS (les)" << "AMANTS (les)";
  QTest::newRow("THE") << "MATRIX (THE)" << "THE MATRIX";
  QTest::newRow("%25") << "100 %25" << "100 %";
  // %25 is replaced before %26: "%2526" first becomes "%26", which then becomes "&".
  QTest::newRow("%2526") << "%2526" << "&";
  // The escapes are case sensitive: %2b becomes + but %2B is left as it is.
  QTest::newRow("%2B majuscule reste") << "A%2BB" << "A%2BB";
  QTest::newRow("%2b %b0 %26") << "A%2bB 90%b0 C%26D" << "A+B 90° C&D";
  QTest::newRow("blancs autour") << "   TITANIC  " << "TITANIC";
  QTest::newRow("spécial HULK") << "HULK REVIENT" << "HULK REVIENT ! (1978)";
  // The special case only matches the line before it is trimmed; with a trailing blank, only the
  // trimming applies.
  QTest::newRow("HULK suivi d'un blanc") << "HULK REVIENT " << "HULK REVIENT";
  QTest::newRow("spécial L I E") << "I E LONG ISLAND EXPRESSWAY (L)" << "L I E LONG ISLAND EXPRESSWAY";
  QTest::newRow("spécial GRACELAND") << "DESTINATION : GRACELAND" << "DESTINATION _ GRACELAND";
}

void TstTexteWeb::titre() {
  QFETCH(QString, ligne);
  QFETCH(QString, titre);
  QCOMPARE(CatalogueMovieCovers::titreDepuisLigne(ligne), titre);
}

void TstTexteWeb::catalogue() {
  // A header, blank lines, a duplicate, a lone CR, a lone LF inside a line, 1252 accents and a
  // byte that is not UTF-8.
  const QByteArray contenu =
      "Liste MovieCovers 2024\r\n"
      "\r\n"
      "   \r\n"
      "AMANTS (LES)\r\n"
      "\xC9T\xC9 MEURTRIER (L')\r"
      "LES AMANTS\r\n"
      "ALIEN\nLE RETOUR\r\n"
      "  TITANIC  \r\n";
  // The first line is dropped as a header, and blank or all-blank lines are skipped. "AMANTS
  // (LES)" and "LES AMANTS" give the same title and are kept once, in first-seen order. The lone
  // LF stays inside its title.
  QCOMPARE(CatalogueMovieCovers::analyser(contenu),
           (QStringList{"LES AMANTS", "L'ÉTÉ MEURTRIER", "ALIEN\nLE RETOUR", "TITANIC"}));
  // The first line is always taken as the header, so a file with only that line lists nothing.
  QCOMPARE(CatalogueMovieCovers::analyser("seulement l'en-tête\r\n"), QStringList{});
  QCOMPARE(CatalogueMovieCovers::analyser(""), QStringList{});
}

// A title is marked when a sheet bears its file name, letter case aside, accents and letters
// beyond Latin-1 included.
void TstTexteWeb::marquesDeFiches() {
  // "LE:CHAT" is matched by "le-chat.film", so the colon becomes a hyphen in the expected file
  // name. "ZAZI" is not matched by Zazie.film, so names must match whole, not by prefix.
  const QStringList titres = {"ÉTÉ", "CŒUR", "İSTANBUL", "LE:CHAT", "ZAZIE", "ZAZI", "AUTRE"};
  ModeleMovieCovers m;
  m.definir(titres, {});  // no sheet: nothing marked
  for (int i = 0; i < titres.size(); ++i) QVERIFY(!m.fiche(i));
  QSet<QString> presentes;
  // The set holds whole file names with their extension, lowered by QString::toLower. definir must
  // build and lower each title's name the same way for İSTANBUL and CŒUR to match.
  for (const QString& nom : QStringList{"été.FILM", "cœur.film", "İstanbul.film", "le-chat.film", "Zazie.Film"})
    presentes.insert(nom.toLower());
  m.definir(titres, presentes);
  const QList<bool> attendues = {true, true, true, true, true, false, false};
  for (int i = 0; i < titres.size(); ++i) QVERIFY2(m.fiche(i) == attendues[i], qPrintable(titres[i]));
  // ligneDe gives a title's row index, and -1 for a title the model does not hold.
  QCOMPARE(m.ligneDe(QStringLiteral("ZAZIE")), 4);
  QCOMPARE(m.ligneDe(QStringLiteral("ABSENT")), -1);
}

void TstTexteWeb::catalogueProgression() {
  QList<int> valeurs;
  // The callback receives progress percentages while the text is analysed.
  CatalogueMovieCovers::analyser("entete\r\nA\r\nB\r\nC\r\n", [&](int p) { valeurs << p; });
  QVERIFY(!valeurs.isEmpty());
  // The reports start at 10 or more, end at exactly 100 and never go down.
  QVERIFY(valeurs.first() >= 10);
  QCOMPARE(valeurs.last(), 100);
  QVERIFY(std::is_sorted(valeurs.begin(), valeurs.end()));
}

// nomFichier turns a title into a sheet's file name. titreEchappe percent-encodes the title for an
// address, byte by byte, in Windows-1252.
void TstTexteWeb::nomsEtAdresses_data() {
  QTest::addColumn<QString>("titre");
  QTest::addColumn<QString>("nom");
  QTest::addColumn<QByteArray>("echappe");
  QTest::newRow("deux mots") << "LES AMANTS" << "LES AMANTS" << QByteArray("LES%20AMANTS");
  QTest::newRow("pourcent blanc") << "100 % PUR" << "100 % PUR" << QByteArray("100%20%25%20PUR");
  // Only the part after the last slash is kept as the name, while every reserved character, the
  // slash included, is escaped in the address.
  QTest::newRow("réservés") << "A&B #1 ? C+D/E" << "E" << QByteArray("A%26B%20%231%20%3F%20C%2BD%2FE");
  // " : " becomes " - " in the file name but is escaped as %3A in the address.
  QTest::newRow("deux points") << "STAR WARS : EPISODE I" << "STAR WARS - EPISODE I"
                               << QByteArray("STAR%20WARS%20%3A%20EPISODE%20I");
  // É is escaped as its one Windows-1252 byte, %C9, not as two UTF-8 bytes.
  QTest::newRow("accent 1252") << "ÉTÉ" << "ÉTÉ" << QByteArray("%C9T%C9");
  // The leading folders are cut away, leaving only "Video.mdb".
  QTest::newRow("remontée") << "../../Video.mdb" << "Video.mdb" << QByteArray("..%2F..%2FVideo.mdb");
  // A title of only ".." gives an empty name, while its escaped form is left unchanged because
  // dots need no escaping.
  QTest::newRow("rien d'utilisable") << ".." << "" << QByteArray("..");
}

void TstTexteWeb::nomsEtAdresses() {
  QFETCH(QString, titre);
  QFETCH(QString, nom);
  QFETCH(QByteArray, echappe);
  QCOMPARE(CatalogueMovieCovers::nomFichier(titre), nom);
  QCOMPARE(CatalogueMovieCovers::titreEchappe(titre), echappe);
}

void TstTexteWeb::sansRequete() {
  // The call is qualified because the slot of the same name would otherwise hide the free function
  // inside this member. The value of each query parameter becomes "…", and the names and the text
  // after the address stay.
  QCOMPARE(kinorell::sansRequete(QStringLiteral("Erreur sur http://h:8/3/movie/5?api_key=abc123&language=fr : 404")),
           QStringLiteral("Erreur sur http://h:8/3/movie/5?api_key=…&language=… : 404"));
  // A "?" outside an address with a scheme is left alone, and so is an address with a fragment but
  // no query.
  QCOMPARE(kinorell::sansRequete(QStringLiteral("pas d'adresse ?a=b")), QStringLiteral("pas d'adresse ?a=b"));
  QCOMPARE(kinorell::sansRequete(QStringLiteral("https://x/y#f")), QStringLiteral("https://x/y#f"));
}

void TstTexteWeb::fiche() {
  // The test environment supplies the folders that the sheet and cover paths point into.
  test::Environnement env;
  const QString chemin = env.chemin(QStringLiteral("movies/LES AMANTS.film"));
  QFile f(chemin);
  QVERIFY(f.open(QIODevice::WriteOnly));
  // The hex escape is split off from "ais" because a \x escape goes on through every hex digit
  // after it, so it would otherwise take in the "a".
  f.write("LES AMANTS\r\nLouis Malle/ Jean Dupont /\r\n1958\r\nFran\xE7" "ais\r\nDrame\r\n1H28\r\n"
          "Jeanne Moreau;Alain Cuny\r\nUne femme\nqui s'ennuie.\r\nMK2\r\nligne 10 ignor\xE9" "e\r\n");
  f.close();
  const FichierFilm::FeuilleMovieCovers s = FichierFilm::LireFichier(chemin, QStringLiteral("LES AMANTS"));
  QCOMPARE(s.Saisie[0], QStringLiteral("LES AMANTS"));
  // Directors are split on "/" with no trimming, and the trailing slash leaves an empty last
  // entry.
  QCOMPARE(s.Liste[1], (QStringList{"Louis Malle", " Jean Dupont ", ""}));
  QCOMPARE(s.Saisie[10], QStringLiteral("1958"));
  QCOMPARE(s.Saisie[5], QStringLiteral("Français"));
  QCOMPARE(s.Saisie[7], QStringLiteral("Drame"));
  QCOMPARE(s.Saisie[12], QStringLiteral("1H28"));
  // Actors are split on ";".
  QCOMPARE(s.Liste[3], (QStringList{"Jeanne Moreau", "Alain Cuny"}));
  QCOMPARE(s.Saisie[13], QStringLiteral("Une femme\nqui s'ennuie."));
  QCOMPARE(s.Saisie[6], QStringLiteral("MK2"));
  // Fields the file does not hold take fixed values: "DVD", "2" and "PAL", with Saisie[8] left
  // empty.
  QCOMPARE(s.Saisie[1], QStringLiteral("DVD"));
  QCOMPARE(s.Saisie[2], QStringLiteral("2"));
  QCOMPARE(s.Saisie[9], QStringLiteral("PAL"));
  QVERIFY(s.Saisie[8].isEmpty());
  QCOMPARE(s.nomFichier, QStringLiteral("LES AMANTS.film"));
  // With no cover on disk yet, the photo path is still built from the title under covers/.
  QCOMPARE(s.photo, env.chemin(QStringLiteral("covers/LES AMANTS.jpg")));

  // The cover is found whatever the letter case of its name.
  QFile jpg(env.chemin(QStringLiteral("covers/les amants.JPG")));
  QVERIFY(jpg.open(QIODevice::WriteOnly));
  jpg.close();
  // Once a cover exists under another letter case, the path given is its real name.
  QCOMPARE(FichierFilm::LireFichier(chemin, QStringLiteral("LES AMANTS")).photo,
           env.chemin(QStringLiteral("covers/les amants.JPG")));
}

void TstTexteWeb::ficheIncomplete() {
  test::Environnement env(false);
  // No file: the defaults only, no file name.
  FichierFilm::FeuilleMovieCovers s = FichierFilm::LireFichier(env.chemin(QStringLiteral("absent.film")), QStringLiteral("X"));
  QVERIFY(s.nomFichier.isEmpty());
  QCOMPARE(s.Saisie[9], QStringLiteral("PAL"));
  QVERIFY(s.photo.isEmpty());
  // Three lines: the other fields stay empty; an empty actors line gives no entry.
  QDir().mkpath(env.chemin(QStringLiteral("movies")));
  const QString chemin = env.chemin(QStringLiteral("movies/X.film"));
  // ecrireLignes reports success as a bool. The empty second line stands for a sheet with no
  // directors.
  QVERIFY(FichierFilm::ecrireLignes(chemin, {QStringLiteral("X"), QString(), QStringLiteral("2001")}));
  s = FichierFilm::LireFichier(chemin, QStringLiteral("X"));
  QCOMPARE(s.Saisie[0], QStringLiteral("X"));
  // An empty directors line gives no entry at all, unlike the empty entry a trailing slash gives
  // above.
  QVERIFY(s.Liste[1].isEmpty());
  QCOMPARE(s.Saisie[10], QStringLiteral("2001"));
  QVERIFY(s.Saisie[5].isEmpty());
  QVERIFY(s.Liste[3].isEmpty());
}

void TstTexteWeb::ficheEcriteRelue() {
  // The eleven-line layout written and read back: 1252, CR LF, a character outside the code page.
  test::Environnement env(false);
  const QString chemin = env.chemin(QStringLiteral("t.film"));
  const QStringList lignes = {"Amélie", "Jean-Pierre Jeunet", "25/04/2001", "France", "Comédie", "122",
                              "Audrey Tautou, Mathieu Kassovitz", "Un résumé", "UGC", "Le Fabuleux Destin", "Amélie.jpg"};
  QVERIFY(FichierFilm::ecrireLignes(chemin, lignes));
  QFile f(chemin);
  QVERIFY(f.open(QIODevice::ReadOnly));
  const QByteArray octets = f.readAll();
  // The file is written in Windows-1252 with CR LF, so é is one byte, and the last line ends with
  // CR LF too.
  QVERIFY(octets.startsWith("Am\xE9lie\r\nJean"));
  QVERIFY(octets.endsWith(".jpg\r\n"));
  // With no count, lireLignes returns every line, and the result equals what was written.
  QCOMPARE(FichierFilm::lireLignes(chemin), lignes);
  // Asked for 9 lines of an eleven-line file, it returns exactly 9.
  QCOMPARE(FichierFilm::lireLignes(chemin, 9).size(), 9);
}

// ConversionPays trims the word, then needs its exact letter case. An unknown or empty word gives
// an empty country.
void TstTexteWeb::pays_data() {
  QTest::addColumn<QString>("mot");
  QTest::addColumn<QString>("pays");
  QTest::newRow("Français") << "Français" << "France";
  QTest::newRow("blancs autour") << "  Français " << "France";
  QTest::newRow("minuscules") << "français" << "";
  QTest::newRow("Suisse") << "Suisse" << "Suisse";
  QTest::newRow("Hong -kong") << "Hong -kong" << "Hong -kong";
  QTest::newRow("Slovaque") << "Slovaque" << "Bosnie";
  QTest::newRow("Américain") << "Américain" << "Etats Unis";
  QTest::newRow("Tibétain (dernier)") << "Tibétain" << "Tibet";
  QTest::newRow("inconnu") << "Martien" << "";
  QTest::newRow("vide") << "" << "";
}

void TstTexteWeb::pays() {
  QFETCH(QString, mot);
  QFETCH(QString, pays);
  QCOMPARE(ConversionPays(mot), pays);
}

// The text is split on commas and each piece is trimmed. Unknown nationalities are dropped, and
// the others keep their order.
void TstTexteWeb::paysDuTexte() {
  QCOMPARE(paysDepuisNationalites(QStringLiteral("Américain, Français")), (QStringList{"Etats Unis", "France"}));
  QCOMPARE(paysDepuisNationalites(QStringLiteral("Martien,Belge")), QStringList{"Belgique"});
  QCOMPARE(paysDepuisNationalites(QString()), QStringList{});
}

// GUILESS gives main a QCoreApplication, and no test here needs widgets.
QTEST_GUILESS_MAIN(TstTexteWeb)
#include "tst_texteweb.moc"
