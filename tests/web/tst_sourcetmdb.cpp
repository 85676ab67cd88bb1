// The TMDb source without its window: answers read as JSON, names of files, request addresses,
// searches and sheets against a server of our own on 127.0.0.1 (answers in the service's shape,
// errors, time-outs), the files kept, and the export into the catalogue.

#include "DonneesTmdb.h"
#include "Environnement.h"
#include "LimiteTaille.h"
#include "ServeurHttpTest.h"
#include "catalogue/Catalogue.h"
#include "shell/Reglages.h"
#include "web/ConvUtf.h"
#include "web/FichierFilm.h"
#include "web/LectureTmdb.h"
#include "web/SourceTmdb.h"

#include <QDate>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

namespace {

// Short names for the shared key and for the first film's poster path, taken from DonneesTmdb.h.
const QString& kCle = kCleTmdb;
const QByteArray& kAffiche = kAffiche655;
QByteArray donnee(const char* nom) { return donneeTmdb(nom); }

// Returns an empty array when the file cannot be opened, so a missing file fails any comparison
// with expected bytes.
QByteArray lire(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Integer from the first column of the first row, or -1 when there is no row.
qint64 nombre(const QString& sql, const QVariantList& v = {}) {
  Requete r(sql, v);
  return r.suivante() ? r.entier(0) : -1;
}
// "<aucune ligne>" marks a missing row. An isEmpty check on a missing row therefore fails instead
// of passing.
QString texte(const QString& sql, const QVariantList& v = {}) {
  Requete r(sql, v);
  return r.suivante() ? r.valeur(0).toString() : QStringLiteral("<aucune ligne>");
}

// Every Qt log message since init, for sansCle to search for the key.
QStringList messagesJournal;
QtMessageHandler journalPrecedent = nullptr;
// Records the message, then passes it to the earlier handler so the test output still shows it.
void journal(QtMsgType t, const QMessageLogContext& c, const QString& m) {
  messagesJournal << m;
  if (journalPrecedent) journalPrecedent(t, c, m);
}

}  // namespace

// init gives each test a new data folder and a local server. The API address, the image address
// and the key all point at that server. messagesJournal is cleared so each test sees only its own
// log.
class TstSourceTmdb : public QObject {
  Q_OBJECT
  std::unique_ptr<Environnement> env;
  std::unique_ptr<ServeurHttpTest> serveur;

  // The files the source wrote under the data folder (the catalogue and the folders of the first
  // start left out).
  QStringList fichiers() const {
    // Paths are relative to the data folder and limited to Xml/, movies/, Tmdb/ and covers/. They
    // are sorted case-sensitively, so "Tmdb/655.film" comes before "Xml/655.xml", which comes
    // before "covers/…", as ficheChargeeEtGardee expects.
    QStringList l;
    QDirIterator it(env->racine(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString c = QDir(env->racine()).relativeFilePath(it.next());
      if (c.startsWith(QLatin1String("Xml/")) || c.startsWith(QLatin1String("movies/")) || c.startsWith(QLatin1String("Tmdb/")) ||
          c.startsWith(QLatin1String("covers/")))
        l << c;
    }
    l.sort();
    return l;
  }
  // Nothing that the user or a file could see holds the key.
  void sansCle(const QStringList& messages) const {
    // Checks the given messages, the whole log, and every file under the data folder except
    // Video.mdb, the catalogue.
    for (const QString& m : messages) QVERIFY2(!m.contains(kCle), qPrintable(m));
    for (const QString& m : messagesJournal) QVERIFY2(!m.contains(kCle), qPrintable(m));
    QDirIterator it(env->racine(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString c = it.next();
      if (!c.endsWith(QLatin1String("Video.mdb"))) QVERIFY2(!lire(c).contains(kCle.toLatin1()), qPrintable(c));
    }
  }
  // Four routes serve film 655: details with a JSON content type, the cast, the original poster
  // and the w185 thumbnail. The 5000 and 900 byte sizes show which download landed in which file.
  void servirFilm655() {
    serveur->route("/3/movie/655", donnee("film_655.json")).typeContenu = "application/json;charset=utf-8";
    serveur->route("/3/movie/655/casts", donnee("casts_655.json"));
    serveur->route("/t/p/original" + kAffiche, QByteArray(5000, 'O'));
    serveur->route("/t/p/w185" + kAffiche, QByteArray(900, 'w'));
  }
  LectureTmdb::Resultat resultat655() const {
    // The entry a search would give for film 655: id, title and poster path.
    return {QStringLiteral("655"), QStringLiteral("Paris, Texas"), QString::fromLatin1(kAffiche)};
  }
  // Titles of the saved sheets, in the order fichesEnregistrees returns them.
  static QStringList titres(const QVector<FicheEnregistree>& fiches) {
    QStringList l;
    for (const auto& f : fiches) l << f.titre;
    return l;
  }
  // The film 655's details answer with another id, title or original title.
  static QByteArray film655(const QByteArray& id, const QByteArray& titre = "Paris, Texas",
                            const QByteArray& original = "Paris, Texas") {
    // Plain byte replacement in the fixture. It depends on the fixture writing "\"id\":655" and
    // the title keys without spaces. If they were written otherwise, nothing would be replaced and
    // the answer would stay film 655's.
    QByteArray j = donnee("film_655.json");
    j.replace("\"id\":655", "\"id\":" + id);
    j.replace("\"title\":\"Paris, Texas\"", "\"title\":\"" + titre + "\"");
    j.replace("\"original_title\":\"Paris, Texas\"", "\"original_title\":\"" + original + "\"");
    return j;
  }

 private slots:
  // Installed once for the whole run. The earlier handler is kept so journal can chain to it.
  void initTestCase() { journalPrecedent = qInstallMessageHandler(journal); }
  // The API address ends in "/3/", while the image address has no trailing slash. adresses later
  // sets one with a slash, and that also gives a single slash before the size.
  void init() {
    env = std::make_unique<Environnement>();
    serveur = std::make_unique<ServeurHttpTest>();
    Reglages::ecrire(Reglage::WebTmdbApi, serveur->adresse() + QStringLiteral("/3/"));
    Reglages::ecrire(Reglage::WebTmdbImages, serveur->adresse() + QStringLiteral("/t/p"));
    Reglages::ecrire(Reglage::TmdbCle, kCle);
    messagesJournal.clear();
  }
  void cleanup() {
    serveur.reset();
    env.reset();
  }

  // --- Reading the answers ---------------------------------------------------------------

  void resultats() {
    // Three results are read from the search fixture, and a null poster gives an empty affiche.
    const auto r = LectureTmdb::lireResultats(donnee("recherche.json"));
    QVERIFY(r);
    QCOMPARE(r->size(), 3);
    // Whatever the order of the keys and the layout; a comma and escapes stay in the title.
    QCOMPARE((*r)[0].id, QStringLiteral("655"));
    QCOMPARE((*r)[0].titre, QStringLiteral("Paris, Texas"));
    QCOMPARE((*r)[0].affiche, QString::fromLatin1(kAffiche));
    QCOMPARE((*r)[1].id, QStringLiteral("38117"));
    QCOMPARE((*r)[1].titre, QStringLiteral("Paris : la ville lumière #2"));
    QVERIFY((*r)[1].affiche.isEmpty());  // null poster
    QCOMPARE((*r)[2].titre, QStringLiteral("Le Paris \"secret\" d'Agnès"));
    // Identifiers are whole numbers only.
    const auto h = LectureTmdb::lireResultats(
        R"({"results":[{"id":"../../Video","title":"A"},{"id":"12","title":"B"},{"id":1.5,"title":"C"},{"title":"D"},{"id":-4,"title":"E"},{"id":77,"title":"F"}]})");
    QVERIFY(h);
    QCOMPARE(h->size(), 2);
    QCOMPARE((*h)[0].id, QStringLiteral("12"));
    QCOMPARE((*h)[1].id, QStringLiteral("77"));
    // An empty results list is a valid answer giving an empty vector, not a failure like the
    // refused answers below.
    QVERIFY(LectureTmdb::lireResultats(R"({"page":1,"results":[],"total_results":0})")->isEmpty());
  }

  void reponsesRefusees_data() {
    // Each body must be refused by all three readers.
    QTest::addColumn<QByteArray>("corps");
    QTest::newRow("malformée") << donnee("malforme.json");
    QTest::newRow("page HTML") << donnee("erreur.html");
    QTest::newRow("erreur 401") << donnee("erreur_401.json");
    QTest::newRow("vide") << QByteArray();
    QTest::newRow("tableau") << QByteArray("[1,2]");
  }
  void reponsesRefusees() {
    QFETCH(QByteArray, corps);
    // lireResultats returns an empty optional. lireDetails and lireCasting return false and leave
    // the sheet as it was, so "avant" survives in field 0.
    QVERIFY(!LectureTmdb::lireResultats(corps));
    LectureTmdb::Fiche f;
    f.Datas[0] = QStringLiteral("avant");
    QVERIFY(!LectureTmdb::lireDetails(corps, f));
    QVERIFY(!LectureTmdb::lireCasting(corps, f));
    QCOMPARE(f.Datas[0], QStringLiteral("avant"));
  }

  void details() {
    LectureTmdb::Fiche f;
    // Field mapping as read here: 0 title, 2 date as dd/MM/yyyy, 3 countries, 4 genres joined by
    // ", ", 5 running time in minutes, 7 story, 8 companies, 9 original title.
    QVERIFY(LectureTmdb::lireDetails(donnee("film_655.json"), f));
    QCOMPARE(f.Datas[0], QStringLiteral("Paris, Texas"));
    QCOMPARE(f.Datas[2], QStringLiteral("19/05/1984"));
    QCOMPARE(f.Datas[3], QStringLiteral("Allemagne, France"));
    QCOMPARE(f.Datas[4], QStringLiteral("Drame, Thriller"));
    QCOMPARE(f.Datas[5], QStringLiteral("145"));
    QCOMPARE(f.Datas[8], QStringLiteral("Road Movies Filmproduktion, Argos Films"));
    QCOMPARE(f.Datas[9], QStringLiteral("Paris, Texas"));
    // Escapes decoded: the quotes, the accents and the line break are the text's own.
    QVERIFY(f.Datas[7].startsWith(QStringLiteral("Travis sort du désert sans un mot.\nSon frère")));
    QVERIFY(f.Datas[7].endsWith(QStringLiteral("chercher \"Jane\", la mère, au Texas.")));

    // Nulls and empties give empty fields; nothing comes from the keys that follow.
    LectureTmdb::Fiche g;
    QVERIFY(LectureTmdb::lireDetails(donnee("film_38117.json"), g));
    QCOMPARE(g.Datas[0], QStringLiteral("Paris : la ville lumière #2"));
    QCOMPARE(g.Datas[5], QStringLiteral("108"));
    QVERIFY(g.Datas[2].isEmpty());
    QVERIFY(g.Datas[7].isEmpty());
    QVERIFY(g.Datas[4].isEmpty());
    QCOMPARE(g.Datas[3], QStringLiteral("France, Belgique"));
    QCOMPARE(g.Datas[8], QStringLiteral("Les Films d'Ici"));
  }

  // A title sent with a line break is read on one line, as the catalogue and the sheet file
  // keep it; the story keeps its lines.
  void lignesDesDetails_data() {
    // Each row sends one key and checks one field. "Paris,\r\nTexas" and "Paris,\nTexas" both
    // become "Paris, Texas", with one space, while the story keeps its CR LF.
    QTest::addColumn<QString>("cle");
    QTest::addColumn<int>("champ");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("titre CR LF") << "title" << 0 << "Paris,\r\nTexas" << "Paris, Texas";
    QTest::newRow("titre original LF") << "original_title" << 9 << "Paris,\nTexas" << "Paris, Texas";
    QTest::newRow("histoire") << "overview" << 7 << "Un.\r\nDeux." << "Un.\r\nDeux.";
  }
  void lignesDesDetails() {
    QFETCH(QString, cle);
    QFETCH(int, champ);
    QFETCH(QString, valeur);
    QFETCH(QString, attendu);
    // A minimal object holding only id 655 and one key is enough for lireDetails to accept it.
    QJsonObject o{{QStringLiteral("id"), 655}, {cle, valeur}};
    LectureTmdb::Fiche f;
    QVERIFY(LectureTmdb::lireDetails(QJsonDocument(o).toJson(), f));
    QCOMPARE(f.Datas[size_t(champ)], attendu);
  }

  void casting() {
    LectureTmdb::Fiche f;
    // Four actors in the fixture's order. Field 6 is the same names joined by ", ".
    QVERIFY(LectureTmdb::lireCasting(donnee("casts_655.json"), f));
    QCOMPARE(f.acteurs, QStringList({QStringLiteral("Harry Dean Stanton"), QStringLiteral("Nastassja Kinski"),
                                     QStringLiteral("Dean Stockwell"), QStringLiteral("Aurore Clément")}));
    QCOMPARE(f.Datas[6], f.acteurs.join(QStringLiteral(", ")));
    // The director of photography is not a director.
    QCOMPARE(f.realisateurs, QStringList{QStringLiteral("Wim Wenders")});
    QCOMPARE(f.Datas[1], QStringLiteral("Wim Wenders"));
    LectureTmdb::Fiche g;
    // With two directors, field 1 joins them by ", ".
    QVERIFY(LectureTmdb::lireCasting(donnee("casts_38117.json"), g));
    QCOMPARE(g.Datas[1], QStringLiteral("Claire Duval, Paul Roux"));
  }

  void dates_data() {
    // Only a complete, valid date is turned into dd/MM/yyyy. "1984" and "2012-13-45" come back
    // unchanged, and empty stays empty.
    QTest::addColumn<QString>("entree");
    QTest::addColumn<QString>("sortie");
    QTest::newRow("jour et mois sur deux chiffres") << "2012-05-04" << "04/05/2012";
    QTest::newRow("vide") << "" << "";
    QTest::newRow("année seule") << "1984" << "1984";
    QTest::newRow("pas une date") << "2012-13-45" << "2012-13-45";
  }
  void dates() {
    QFETCH(QString, entree);
    QFETCH(QString, sortie);
    QCOMPARE(LectureTmdb::dateFr(entree), sortie);
  }

  void nomsDeFichiers_data() {
    // ':' becomes '-', '#', '/' and '\' become '_', and control characters are dropped.
    // "../../Video.mdb" gives "_.._Video.mdb": its leading dots are gone, so the name cannot climb
    // folders. ".." alone gives an empty name. Commas and accents stay.
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("nom");
    QTest::newRow("deux-points, dièse") << "Paris : la ville lumière #2" << "Paris - la ville lumière _2";
    QTest::newRow("barres") << "AC/DC\\Live" << "AC_DC_Live";
    QTest::newRow("remontée") << "../../Video.mdb" << "_.._Video.mdb";
    QTest::newRow("points seuls") << ".." << "";
    QTest::newRow("contrôle") << QStringLiteral("A\nB\x01") << "AB";
    QTest::newRow("virgule et accents gardés") << "Paris, Texas é" << "Paris, Texas é";
  }
  void nomsDeFichiers() {
    QFETCH(QString, titre);
    QFETCH(QString, nom);
    QCOMPARE(LectureTmdb::NettoyerNomFichier(titre), nom);
  }

  void adresses() {
    // Each reserved character of the query is percent-encoded. '&' becomes %26, '#' %23, '?' %3F,
    // '+' %2B and space %20, and "é" becomes its UTF-8 bytes %C3%A9. The key and language=fr go
    // before the query.
    const QUrl r = SourceTmdb::adresseRecherche(QStringLiteral("Tom & Jerry #1 ? été+"));
    QCOMPARE(r.toEncoded(), serveur->adresse().toLatin1() + "/3/search/movie?api_key=" + kCle.toLatin1() +
                                "&language=fr&query=Tom%20%26%20Jerry%20%231%20%3F%20%C3%A9t%C3%A9%2B");
    QCOMPARE(SourceTmdb::adresseCasting(QStringLiteral("655")).path(), QStringLiteral("/3/movie/655/casts"));
    // The base with a trailing slash plus a path with a leading slash still gives one slash.
    // modeleImage writes "XXX" where the size goes, and gives nothing for an empty path.
    Reglages::ecrire(Reglage::WebTmdbImages, QStringLiteral("https://images.exemple/t/p/"));
    QCOMPARE(SourceTmdb::adresseImage(QStringLiteral("w185"), QStringLiteral("/a b.jpg")).toEncoded(),
             QByteArray("https://images.exemple/t/p/w185/a%20b.jpg"));
    QCOMPARE(SourceTmdb::modeleImage(QStringLiteral("/a.jpg")), QStringLiteral("https://images.exemple/t/p/XXX/a.jpg"));
    QVERIFY(SourceTmdb::modeleImage(QString()).isEmpty());
  }

  void cleDeLEnvironnement() {
    // With no key in the settings, KINORELL_TMDB_KEY is used with its spaces trimmed. Once it is
    // unset, the key is empty.
    Reglages::ecrire(Reglage::TmdbCle, QString());
    qputenv("KINORELL_TMDB_KEY", " fedcba ");
    QCOMPARE(SourceTmdb::cle(), QStringLiteral("fedcba"));
    qunsetenv("KINORELL_TMDB_KEY");
    QVERIFY(SourceTmdb::cle().isEmpty());
  }

  // --- Against the server ---------------------------------------------------------------

  void rechercheEncodee() {
    // The spaces around the query are trimmed and the inner ones encoded. One request is made, and
    // it carries no authorization header.
    serveur->route("/3/search/movie", donnee("recherche.json"));
    QVector<LectureTmdb::Resultat> r;
    const IssueTmdb issue = SourceTmdb().Rechercher(QStringLiteral("  Paris & Cie #2 ?  "), r);
    QVERIFY2(issue.ok, qPrintable(issue.message));
    QCOMPARE(r.size(), 3);
    QCOMPARE(serveur->requetes.size(), 1);
    const QByteArray chemin = serveur->requetes[0].chemin;
    QVERIFY2(chemin.endsWith("&language=fr&query=Paris%20%26%20Cie%20%232%20%3F"), chemin.constData());
    // No user name or password is sent.
    QVERIFY(!serveur->requetes[0].entetes.contains("authorization"));
  }

  void sansCleRienNEstEnvoye() {
    // Without a key, the search fails before any request. Its message names both the TmdbCle
    // setting and KINORELL_TMDB_KEY, and the result vector keeps its one entry. ChargerFiche fails
    // the same way and writes no file.
    Reglages::ecrire(Reglage::TmdbCle, QString());
    QVector<LectureTmdb::Resultat> r{{QStringLiteral("1"), QStringLiteral("Gardé"), {}}};
    IssueTmdb issue = SourceTmdb().Rechercher(QStringLiteral("Paris"), r);
    QVERIFY(!issue.ok);
    QVERIFY(issue.message.contains(QStringLiteral("TmdbCle")));
    QVERIFY(issue.message.contains(QStringLiteral("KINORELL_TMDB_KEY")));
    QCOMPARE(r.size(), 1);
    LectureTmdb::Fiche f;
    QString couverture;
    issue = SourceTmdb().ChargerFiche(resultat655(), f, couverture);
    QVERIFY(!issue.ok);
    QVERIFY(serveur->requetes.isEmpty());
    QVERIFY(fichiers().isEmpty());
  }

  void ficheChargeeEtGardee() {
    // The first load makes four requests: details, cast, poster and thumbnail. It keeps the raw
    // details under Xml/, the sheet under Tmdb/<id>.film, and both images under covers/tmdb-<id>.
    // progres must end at 100.
    servirFilm655();
    SourceTmdb s;
    QList<int> etapes;
    s.progres = [&](int p, const QString&) { etapes << p; };
    LectureTmdb::Fiche f;
    QString couverture;
    IssueTmdb issue = s.ChargerFiche(resultat655(), f, couverture);
    QVERIFY2(issue.ok, qPrintable(issue.message));
    QCOMPARE(fichiers(), QStringList({QStringLiteral("Tmdb/655.film"), QStringLiteral("Xml/655.xml"),
                                      QStringLiteral("covers/tmdb-655.jpg"), QStringLiteral("covers/tmdb-655_thumb.jpg")}));
    QCOMPARE(lire(env->chemin(QStringLiteral("Xml/655.xml"))), donnee("film_655.json"));
    QCOMPARE(lire(env->chemin(QStringLiteral("covers/tmdb-655.jpg"))).size(), 5000);
    QCOMPARE(lire(env->chemin(QStringLiteral("covers/tmdb-655_thumb.jpg"))).size(), 900);
    QCOMPARE(couverture, env->chemin(QStringLiteral("covers/tmdb-655.jpg")));
    QCOMPARE(etapes.last(), 100);
    // Eleven lines in Windows-1252, CR LF, the story on one line.
    const QByteArray fiche = lire(env->chemin(QStringLiteral("Tmdb/655.film")));
    // The sheet has eleven CR LF lines in Windows-1252, so "é" is the byte 0xE9. The story's line
    // break is removed: "mot.\nSon" becomes "mot.Son".
    const QStringList l = ConvUtf::lignes(ConvUtf::depuis1252(fiche));
    QCOMPARE(l.size(), 11);
    QVERIFY(fiche.endsWith("Paris, Texas\r\ntmdb-655.jpg\r\n"));
    QVERIFY(fiche.contains("Aurore Cl\xE9ment"));
    QCOMPARE(l[0], QStringLiteral("Paris, Texas"));
    QCOMPARE(l[1], QStringLiteral("Wim Wenders"));
    QCOMPARE(l[2], QStringLiteral("19/05/1984"));
    QCOMPARE(l[5], QStringLiteral("145"));
    QVERIFY(l[7].startsWith(QStringLiteral("Travis sort du désert sans un mot.Son frère")));
    QCOMPARE(f.Datas[10], QStringLiteral("tmdb-655.jpg"));
    QCOMPARE(serveur->requetes.size(), 4);

    // Again: read from the sheet, nothing asked.
    LectureTmdb::Fiche g;
    // The second load reads Tmdb/655.film and asks nothing, yet returns the same lines, actors and
    // directors.
    issue = s.ChargerFiche(resultat655(), g, couverture);
    QVERIFY(issue.ok);
    QCOMPARE(serveur->requetes.size(), 4);
    QCOMPARE(LectureTmdb::lignesFiche(g), LectureTmdb::lignesFiche(f));
    QCOMPARE(g.acteurs, f.acteurs);
    QCOMPARE(g.realisateurs, QStringList{QStringLiteral("Wim Wenders")});
    QCOMPARE(titres(SourceTmdb::fichesEnregistrees()), QStringList{QStringLiteral("Paris, Texas")});
    // The key must appear in no message, log line or file.
    sansCle({issue.message});
  }

  void sansAffiche() {
    // With an empty poster path, only the details and the cast are asked for. No file is written
    // under covers/, field 10 stays empty, and the sheet reads back equal.
    serveur->route("/3/movie/38117", donnee("film_38117.json"));
    serveur->route("/3/movie/38117/casts", donnee("casts_38117.json"));
    LectureTmdb::Fiche f;
    QString couverture;
    const IssueTmdb issue = SourceTmdb().ChargerFiche(
        {QStringLiteral("38117"), QStringLiteral("Paris : la ville lumière #2"), QString()}, f, couverture);
    QVERIFY2(issue.ok, qPrintable(issue.message));
    // No request to the image server, no cover; the sheet names none.
    QCOMPARE(serveur->requetes.size(), 2);
    QCOMPARE(fichiers(), QStringList({QStringLiteral("Tmdb/38117.film"), QStringLiteral("Xml/38117.xml")}));
    QVERIFY(f.Datas[10].isEmpty());
    QCOMPARE(LectureTmdb::lireFichierFilm(env->chemin(QStringLiteral("Tmdb/38117.film"))).Datas, f.Datas);
  }

  // Covers come whatever the spelling of the image address's scheme.
  void schemaDesImages() {
    // The scheme is written "HTTP" in upper case, and the cover must still be fetched and written.
    servirFilm655();
    Reglages::ecrire(Reglage::WebTmdbImages, QStringLiteral("HTTP://127.0.0.1:%1/t/p").arg(serveur->port()));
    LectureTmdb::Fiche f;
    QString couverture;
    QVERIFY(SourceTmdb().ChargerFiche(resultat655(), f, couverture).ok);
    QVERIFY(QFileInfo::exists(couverture));
  }

  void echecs_data() {
    // In every row here restent is empty: no file at all may remain. silence makes the server hold
    // back its answer, so the 300 ms delay runs out.
    QTest::addColumn<QByteArray>("chemin");
    QTest::addColumn<int>("statut");
    QTest::addColumn<QByteArray>("corps");
    QTest::addColumn<bool>("silence");
    QTest::addColumn<QStringList>("restent");
    const QStringList rien;
    QTest::newRow("401 fiche") << QByteArray("/3/movie/655") << 401 << donnee("erreur_401.json") << false << rien;
    QTest::newRow("404 fiche") << QByteArray("/3/movie/655") << 404 << donnee("erreur_404.json") << false << rien;
    QTest::newRow("délai fiche") << QByteArray("/3/movie/655") << 200 << QByteArray() << true << rien;
    QTest::newRow("fiche malformée") << QByteArray("/3/movie/655") << 200 << donnee("malforme.json") << false << rien;
    QTest::newRow("page HTML fiche") << QByteArray("/3/movie/655") << 200 << donnee("erreur.html") << false << rien;
    QTest::newRow("erreur en 200") << QByteArray("/3/movie/655") << 200 << donnee("erreur_404.json") << false << rien;
    // A body 10 bytes over kTailleReponseApi is refused as too large.
    QTest::newRow("trop grande") << QByteArray("/3/movie/655") << 200 << QByteArray(SourceTmdb::kTailleReponseApi + 10, ' ') << false << rien;
  }
  void echecs() {
    QFETCH(QByteArray, chemin);
    QFETCH(int, statut);
    QFETCH(QByteArray, corps);
    QFETCH(bool, silence);
    QFETCH(QStringList, restent);
    servirFilm655();
    ServeurHttpTest::Reponse& r = serveur->route(chemin, corps, statut);
    r.silence = silence;
    SourceTmdb s;
    // A short timeout keeps the silent row fast.
    s.delaiMs = 300;
    LectureTmdb::Fiche f;
    QString couverture;
    const IssueTmdb issue = s.ChargerFiche(resultat655(), f, couverture);
    QVERIFY(!issue.ok);
    QVERIFY(!issue.message.isEmpty());
    // French, and never the key (Qt's own error texts hold the address).
    QVERIFY2(issue.message.contains(QStringLiteral("serveur")) || issue.message.contains(QStringLiteral("réponse")),
             qPrintable(issue.message));
    // No sheet, no cover; the details are kept only when they read as a film.
    QCOMPARE(fichiers(), restent);
    sansCle({issue.message});
    // A refused key is named as such.
    if (statut == 401) QVERIFY2(issue.message.contains(QStringLiteral("clé")), qPrintable(issue.message));

    // The search answers the same way.
    serveur->route("/3/search/movie", corps, statut).silence = silence;
    QVector<LectureTmdb::Resultat> res;
    const IssueTmdb i2 = s.Rechercher(QStringLiteral("Paris"), res);
    QVERIFY(!i2.ok);
    sansCle({i2.message});
  }

  // A kept answer that does not read as a film (left by an older version, cut) is fetched again;
  // it stays as it was until the new one is in place (a full disk).
  void cacheFautifRemplace() {
    // Xml/655.xml starts out holding the 401 error body, which does not read as a film, so the
    // details must be fetched again.
    servirFilm655();
    QDir().mkpath(env->chemin(QStringLiteral("Xml")));
    QFile x(env->chemin(QStringLiteral("Xml/655.xml")));
    QVERIFY(x.open(QIODevice::WriteOnly));
    x.write(donnee("erreur_401.json"));
    x.close();
    LectureTmdb::Fiche f;
    QString couverture;
    {
      // While limite lives, writes beyond 512 bytes fail the way a full disk would. The load fails
      // with "le disque est plein", and the old cached answer stays as it was.
      LimiteTaille limite(512);
      const IssueTmdb issue = SourceTmdb().ChargerFiche({QStringLiteral("655"), QStringLiteral("Paris, Texas"), QString()}, f, couverture);
      QVERIFY(!issue.ok);
      QVERIFY2(issue.message.contains(QStringLiteral("le disque est plein")), qPrintable(issue.message));
    }
    QCOMPARE(lire(env->chemin(QStringLiteral("Xml/655.xml"))), donnee("erreur_401.json"));
    QVERIFY(!QFileInfo::exists(env->chemin(QStringLiteral("Tmdb/655.film"))));
    // Without the limit the new details replace the cache, and the sheet is written.
    QVERIFY(SourceTmdb().ChargerFiche(resultat655(), f, couverture).ok);
    QCOMPARE(f.Datas[0], QStringLiteral("Paris, Texas"));
    QCOMPARE(lire(env->chemin(QStringLiteral("Xml/655.xml"))), donnee("film_655.json"));
    // A good kept answer is used: the details are not asked again.
    QFile::remove(env->chemin(QStringLiteral("Tmdb/655.film")));
    // With the sheet gone but a good cache, no request may start with "/3/movie/655?". Other
    // requests, such as the cast, may still be made.
    serveur->requetes.clear();
    QVERIFY(SourceTmdb().ChargerFiche(resultat655(), f, couverture).ok);
    for (const auto& r : serveur->requetes) QVERIFY(!r.chemin.startsWith("/3/movie/655?"));
  }

  // A failed cast or cover does not stop the film: it is shown without them, the message names
  // what is missing and says the sheet is not kept; the next load asks the service again and
  // keeps the whole sheet. One film's answers never become another's.
  void partiesManquantes_data() {
    // Three rows break the cast and two break an image. couvertureManque tells which kind is
    // missing.
    QTest::addColumn<QByteArray>("chemin");
    QTest::addColumn<int>("statut");
    QTest::addColumn<QByteArray>("corps");
    QTest::addColumn<bool>("couvertureManque");
    QTest::newRow("401 acteurs") << QByteArray("/3/movie/655/casts") << 401 << donnee("erreur_401.json") << false;
    QTest::newRow("502 acteurs") << QByteArray("/3/movie/655/casts") << 502 << QByteArray() << false;
    QTest::newRow("acteurs malformés") << QByteArray("/3/movie/655/casts") << 200 << QByteArray("{\"cast\":[") << false;
    QTest::newRow("404 couverture") << QByteArray("/t/p/original" + kAffiche) << 404 << QByteArray("Not found") << true;
    QTest::newRow("404 vignette") << QByteArray("/t/p/w185" + kAffiche) << 404 << QByteArray("Not found") << true;
  }
  // Film 38117 is loaded and saved first. Then film 655 loads with one part failing. It still
  // succeeds, and the message names what is missing and says the sheet was not saved. Afterwards
  // only 38117 is listed among the saved sheets.
  void partiesManquantes() {
    QFETCH(QByteArray, chemin);
    QFETCH(int, statut);
    QFETCH(QByteArray, corps);
    QFETCH(bool, couvertureManque);
    // Another film loaded first: nothing of it comes into the second.
    serveur->route("/3/movie/38117", donnee("film_38117.json"));
    serveur->route("/3/movie/38117/casts", donnee("casts_38117.json"));
    LectureTmdb::Fiche f;
    QString couverture;
    QVERIFY(SourceTmdb().ChargerFiche({QStringLiteral("38117"), QStringLiteral("Paris : la ville lumière #2"), QString()}, f, couverture).ok);
    servirFilm655();
    serveur->route(chemin, corps, statut);
    LectureTmdb::Fiche g;
    IssueTmdb issue = SourceTmdb().ChargerFiche(resultat655(), g, couverture);
    QVERIFY2(issue.ok, qPrintable(issue.message));
    QCOMPARE(issue.sansCouverture, couvertureManque);
    QVERIFY2(issue.message.contains(couvertureManque ? QStringLiteral("couverture") : QStringLiteral("acteurs")),
             qPrintable(issue.message));
    QVERIFY2(issue.message.contains(QStringLiteral("La fiche n'a pas été enregistrée")), qPrintable(issue.message));
    QVERIFY2(!issue.message.contains(QStringLiteral("rien n'a été enregistré")), qPrintable(issue.message));
    sansCle({issue.message});
    QCOMPARE(g.Datas[0], QStringLiteral("Paris, Texas"));
    QVERIFY(!QFileInfo::exists(env->chemin(QStringLiteral("Tmdb/655.film"))));
    QCOMPARE(titres(SourceTmdb::fichesEnregistrees()), QStringList{QStringLiteral("Paris : la ville lumière #2")});
    if (couvertureManque) {
      // No cover named, none written; the cast is there.
      QVERIFY(g.Datas[10].isEmpty());
      QVERIFY(!QFileInfo::exists(env->chemin(QStringLiteral("covers/tmdb-655.jpg"))));
      QCOMPARE(g.realisateurs, QStringList{QStringLiteral("Wim Wenders")});
    } else {
      // Both lists empty, the cover there.
      QVERIFY(g.acteurs.isEmpty());
      QVERIFY(g.realisateurs.isEmpty());
      QVERIFY(g.Datas[1].isEmpty() && g.Datas[6].isEmpty());
      QCOMPARE(g.Datas[10], QStringLiteral("tmdb-655.jpg"));
    }

    // The service answers again: the next load asks for what was missing and keeps the sheet.
    servirFilm655();
    serveur->requetes.clear();
    LectureTmdb::Fiche h;
    issue = SourceTmdb().ChargerFiche(resultat655(), h, couverture);
    QVERIFY2(issue.ok && issue.message.isEmpty(), qPrintable(issue.message));
    bool demande = false;
    // An API path is matched when followed by '?' and its query, and an image path is matched as
    // it stands.
    for (const auto& r : serveur->requetes) demande = demande || r.chemin.startsWith(chemin + '?') || r.chemin == chemin;
    QVERIFY(demande);
    QCOMPARE(h.realisateurs, QStringList{QStringLiteral("Wim Wenders")});
    QCOMPARE(h.Datas[10], QStringLiteral("tmdb-655.jpg"));
    const LectureTmdb::Fiche lue = LectureTmdb::lireFichierFilm(env->chemin(QStringLiteral("Tmdb/655.film")));
    QCOMPARE(LectureTmdb::lignesFiche(lue), LectureTmdb::lignesFiche(h));
    QCOMPARE(lue.acteurs, h.acteurs);
  }

  // A sheet of the layout without the cover's name whose cover cannot be fetched is shown, and
  // left as it was: it is saved again only with its cover.
  void ancienneDispositionSansCouverture() {
    // A ten-line sheet is written, fewer than kLignesFiche, so it has no cover line. With the
    // original poster answering 404, the load succeeds but sets sansCouverture, and the file keeps
    // the same bytes.
    servirFilm655();
    serveur->route("/t/p/original" + kAffiche, "Not found", 404);
    const QString chemin = env->chemin(QStringLiteral("Tmdb/655.film"));
    const QStringList lignes{QStringLiteral("Paris, Texas"), QStringLiteral("Wim Wenders"), QStringLiteral("19/05/1984"),
                             QStringLiteral("Allemagne"), QStringLiteral("Drame"), QStringLiteral("145"),
                             QStringLiteral("Harry Dean Stanton, Nastassja Kinski"), QStringLiteral("Une histoire."),
                             QStringLiteral("Road Movies"), QStringLiteral("Paris, Texas")};
    QVERIFY(lignes.size() < LectureTmdb::kLignesFiche);
    QVERIFY(QDir().mkpath(env->chemin(QStringLiteral("Tmdb"))));
    QVERIFY(FichierFilm::ecrireLignes(chemin, lignes));
    const QByteArray avant = lire(chemin);
    LectureTmdb::Fiche f;
    QString couverture;
    const IssueTmdb issue = SourceTmdb().ChargerFiche(resultat655(), f, couverture);
    QVERIFY2(issue.ok, qPrintable(issue.message));
    QVERIFY(issue.sansCouverture);
    QVERIFY2(issue.message.contains(QStringLiteral("La fiche n'a pas été enregistrée")), qPrintable(issue.message));
    QCOMPARE(f.Datas[0], QStringLiteral("Paris, Texas"));
    QCOMPARE(lire(chemin), avant);
    QVERIFY(!QFileInfo::exists(env->chemin(QStringLiteral("covers/tmdb-655.jpg"))));
  }

  // Two films of one title (other id, other year) each get their own sheet.
  void deuxFilmsUnTitre() {
    // Film 9655 is 655's details with another id and date, and a one-actor cast. Its result passes
    // no poster, so it has no cover, and c1 differs from c2.
    servirFilm655();
    QByteArray autre = film655("9655");
    autre.replace("1984-05-19", "2021-03-02");
    serveur->route("/3/movie/9655", autre);
    serveur->route("/3/movie/9655/casts", "{\"cast\":[{\"name\":\"Quelqu'un d'autre\"}],\"crew\":[]}");
    LectureTmdb::Fiche f, g;
    QString c1, c2;
    QVERIFY(SourceTmdb().ChargerFiche(resultat655(), f, c1).ok);
    QVERIFY(SourceTmdb().ChargerFiche({QStringLiteral("9655"), QStringLiteral("Paris, Texas"), QString()}, g, c2).ok);
    QCOMPARE(f.Datas[2], QStringLiteral("19/05/1984"));
    QCOMPARE(g.Datas[2], QStringLiteral("02/03/2021"));
    QCOMPARE(g.acteurs, QStringList{QStringLiteral("Quelqu'un d'autre")});
    QVERIFY(g.Datas[10].isEmpty());
    QVERIFY(c1 != c2);
    // Each read back for its own id only.
    serveur->requetes.clear();
    LectureTmdb::Fiche h;
    QVERIFY(SourceTmdb().ChargerFiche(resultat655(), h, c1).ok);
    QCOMPARE(LectureTmdb::lignesFiche(h), LectureTmdb::lignesFiche(f));
    QVERIFY(serveur->requetes.isEmpty());
    QCOMPARE(titres(SourceTmdb::fichesEnregistrees()), QStringList({QStringLiteral("Paris, Texas"), QStringLiteral("Paris, Texas")}));
    // Listed apart, by their years.
    QStringList libelles;
    for (const auto& e : SourceTmdb::fichesEnregistrees()) libelles << e.libelle;
    QCOMPARE(libelles, QStringList({QStringLiteral("Paris, Texas (1984)"), QStringLiteral("Paris, Texas (2021)")}));
  }

  // A sheet an earlier version saved under the title is still read, for the film whose details
  // were kept, and then filed under its id; a MovieCovers sheet of that title is left alone.
  void ancienneFiche() {
    // The good details for 655 are kept under Xml/. There is also an eleven-line sheet under
    // movies/ named after the title, and a three-line ZAZIE sheet. Only the Paris, Texas sheet is
    // listed among the saved sheets.
    QDir().mkpath(env->chemin(QStringLiteral("Xml")));
    QFile x(env->chemin(QStringLiteral("Xml/655.xml")));
    QVERIFY(x.open(QIODevice::WriteOnly));
    x.write(donnee("film_655.json"));
    x.close();
    QStringList lignes{QStringLiteral("Paris, Texas"), QStringLiteral("Wim Wenders"), QStringLiteral("19/05/1984"),
                       QStringLiteral("Allemagne"), QStringLiteral("Drame"), QStringLiteral("145"),
                       QStringLiteral("Harry Dean Stanton, Nastassja Kinski"), QStringLiteral("Une histoire."),
                       QStringLiteral("Road Movies"), QStringLiteral("Paris, Texas"), QStringLiteral("Paris, Texas.jpg")};
    QVERIFY(FichierFilm::ecrireLignes(env->chemin(QStringLiteral("movies/Paris, Texas.film")), lignes));
    QVERIFY(FichierFilm::ecrireLignes(env->chemin(QStringLiteral("movies/ZAZIE.film")),
                                      {QStringLiteral("ZAZIE"), QStringLiteral("Louis Malle"), QStringLiteral("1960")}));
    QCOMPARE(titres(SourceTmdb::fichesEnregistrees()), QStringList{QStringLiteral("Paris, Texas")});
    LectureTmdb::Fiche f;
    QString couverture;
    // The old sheet is read without a request. The cover comes from its eleventh line under
    // covers/, and the sheet moves to Tmdb/655.film. ZAZIE is left where it is.
    QVERIFY(SourceTmdb().ChargerFiche(resultat655(), f, couverture).ok);
    QVERIFY(serveur->requetes.isEmpty());
    QCOMPARE(LectureTmdb::lignesFiche(f), lignes);
    QCOMPARE(couverture, env->chemin(QStringLiteral("covers/Paris, Texas.jpg")));
    QVERIFY(QFileInfo::exists(env->chemin(QStringLiteral("Tmdb/655.film"))));
    QVERIFY(!QFileInfo::exists(env->chemin(QStringLiteral("movies/Paris, Texas.film"))));
    QVERIFY(QFileInfo::exists(env->chemin(QStringLiteral("movies/ZAZIE.film"))));
    QCOMPARE(titres(SourceTmdb::fichesEnregistrees()), QStringList{QStringLiteral("Paris, Texas")});
    // Another id of that title is asked for, not given this sheet.
    QVERIFY(!SourceTmdb().ChargerFiche({QStringLiteral("9655"), QStringLiteral("Paris, Texas"), QString()}, f, couverture).ok);
    QCOMPARE(serveur->requetes.size(), 1);
  }

  // Texts outside Windows-1252 come back whole from the sheet; control characters never reach it.
  void textesDuService_data() {
    // In "latin", œ is a Windows-1252 character, so the file is not UTF-8. The Chinese original
    // needs UTF-8. In the last row, NUL and BEL vanish from the title, the tab becomes a space and
    // U+009C is dropped, both texts giving "Paris, Texas".
    QTest::addColumn<QByteArray>("titre");
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QString>("titreLu");
    QTest::addColumn<QString>("originalLu");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("latin") << QByteArray("Paris, Texas") << QByteArray("Paris, Texas \\u0153uvre") << QStringLiteral("Paris, Texas")
                           << QStringLiteral("Paris, Texas œuvre") << false;
    QTest::newRow("chinois") << QByteArray("Paris, Texas") << QByteArray("\\u5DF4\\u9ECE\\uFF0C\\u5FB7\\u5DDE") << QStringLiteral("Paris, Texas")
                             << QStringLiteral("巴黎，德州") << true;
    QTest::newRow("NUL et tabulation") << QByteArray("Paris\\u0000, Te\\u0007xas") << QByteArray("Paris,\\tTexas\\u009c")
                                       << QStringLiteral("Paris, Texas") << QStringLiteral("Paris, Texas") << false;
  }
  void textesDuService() {
    QFETCH(QByteArray, titre);
    QFETCH(QByteArray, original);
    QFETCH(QString, titreLu);
    QFETCH(QString, originalLu);
    QFETCH(bool, utf8);
    servirFilm655();
    serveur->route("/3/movie/655", film655("655", titre, original));
    LectureTmdb::Fiche f;
    QString couverture;
    QVERIFY(SourceTmdb().ChargerFiche(resultat655(), f, couverture).ok);
    QCOMPARE(f.Datas[0], titreLu);
    QCOMPARE(f.Datas[9], originalLu);
    const QString chemin = env->chemin(QStringLiteral("Tmdb/655.film"));
    // The file starts with the UTF-8 byte order mark only when some text does not fit
    // Windows-1252.
    QCOMPARE(lire(chemin).startsWith("\xEF\xBB\xBF"), utf8);
    const LectureTmdb::Fiche lue = LectureTmdb::lireFichierFilm(chemin);
    QCOMPARE(LectureTmdb::lignesFiche(lue), LectureTmdb::lignesFiche(f));
    // Into the catalogue as read.
    const ResultatExport r = exporterFicheTmdb(lue);
    QVERIFY2(r.ok, qPrintable(r.message));
    QCOMPARE(texte(QStringLiteral("SELECT TOriginal FROM Film WHERE NFilm = ?1"), {r.film}), originalLu);
    QCOMPARE(texte(QStringLiteral("SELECT TFilm FROM LFilms WHERE NFilm = ?1"), {r.film}), titreLu.toUpper());
  }

  // An id that is not a whole number is refused before any request or file.
  void identifiantRefuse() {
    LectureTmdb::Fiche f;
    QString couverture;
    const IssueTmdb issue =
        SourceTmdb().ChargerFiche({QStringLiteral("../../Video"), QStringLiteral("X"), QString()}, f, couverture);
    QVERIFY(!issue.ok);
    QVERIFY(serveur->requetes.isEmpty());
    QVERIFY(fichiers().isEmpty());
  }

  // A MovieCovers sheet of the same title is not taken for the TMDb film, nor touched.
  void ficheMovieCoversIntacte() {
    // A nine-line MovieCovers sheet of the same title sits in movies/. The TMDb load still makes
    // its four requests, leaves that file byte for byte, and lists one saved sheet.
    servirFilm655();
    const QString mc = env->chemin(QStringLiteral("movies/Paris, Texas.film"));
    QVERIFY(FichierFilm::ecrireLignes(mc, {QStringLiteral("PARIS, TEXAS"), QStringLiteral("Wim Wenders"), QStringLiteral("1984"),
                                           QStringLiteral("Allemand"), QStringLiteral("Drame"), QStringLiteral("2H25"),
                                           QStringLiteral("Harry Dean Stanton;Nastassja Kinski"), QStringLiteral("Une histoire."),
                                           QStringLiteral("Argos")}));
    const QByteArray avant = lire(mc);
    LectureTmdb::Fiche f;
    QString couverture;
    QVERIFY(SourceTmdb().ChargerFiche(resultat655(), f, couverture).ok);
    QCOMPARE(serveur->requetes.size(), 4);
    QCOMPARE(f.Datas[9], QStringLiteral("Paris, Texas"));
    QCOMPARE(lire(mc), avant);
    QCOMPARE(titres(SourceTmdb::fichesEnregistrees()), QStringList{QStringLiteral("Paris, Texas")});
  }

  // --- Export ----------------------------------------------------------------------------

  void export_() {
    // Film 38117: 108 minutes for both the film and its medium. With no date the year is the
    // current one, and the empty story and original title are stored as one blank. The title is
    // upper-cased with no photo, the countries keep their order, there is no genre, and there are
    // two actors and two directors. The support type is 8 in both tables, with Standard 1.
    serveur->route("/3/movie/38117", donnee("film_38117.json"));
    serveur->route("/3/movie/38117/casts", donnee("casts_38117.json"));
    LectureTmdb::Fiche f;
    QString couverture;
    QVERIFY(SourceTmdb().ChargerFiche({QStringLiteral("38117"), QStringLiteral("Paris : la ville lumière #2"), QString()},
                                      f, couverture)
                .ok);
    const qint64 films = nombre(QStringLiteral("SELECT count(*) FROM Film"));
    const ResultatExport r = exporterFicheTmdb(f);
    QVERIFY2(r.ok, qPrintable(r.message));
    QCOMPARE(nombre(QStringLiteral("SELECT count(*) FROM Film")), films + 1);
    const QVariantList n{r.film};
    QCOMPARE(nombre(QStringLiteral("SELECT Duree FROM Film WHERE NFilm = ?1"), n), 108);
    QCOMPARE(nombre(QStringLiteral("SELECT dtotale FROM Support s JOIN SupportFilms l ON l.NSupport = s.nsupport WHERE l.NFilm = ?1"), n), 108);
    // An empty release date gives the current year; empty story and original title one blank.
    QCOMPARE(nombre(QStringLiteral("SELECT DSalle FROM Film WHERE NFilm = ?1"), n), QDate::currentDate().year());
    QCOMPARE(texte(QStringLiteral("SELECT TOriginal FROM Film WHERE NFilm = ?1"), n), QStringLiteral(" "));
    QCOMPARE(texte(QStringLiteral("SELECT Histoire FROM LFilms WHERE NFilm = ?1"), n), QStringLiteral(" "));
    QCOMPARE(texte(QStringLiteral("SELECT TFilm FROM LFilms WHERE NFilm = ?1"), n), QStringLiteral("PARIS : LA VILLE LUMIÈRE #2"));
    QVERIFY(texte(QStringLiteral("SELECT Photo1 FROM LFilms WHERE NFilm = ?1"), n).isEmpty());
    QCOMPARE(nombre(QStringLiteral("SELECT count(*) FROM PaysFilms WHERE NFilm = ?1"), n), 2);
    QCOMPARE(texte(QStringLiteral("SELECT group_concat(Nom, '|') FROM (SELECT p.Nom FROM PaysFilms l JOIN Pays p ON p.NPays = l.NPays WHERE l.NFilm = ?1 ORDER BY l.rowid)"), n),
             QStringLiteral("France|Belgique"));
    QCOMPARE(texte(QStringLiteral("SELECT d.Nom FROM DistrFilms l JOIN Distr d ON d.NDistr = l.NDistr WHERE l.NFilm = ?1"), n),
             QStringLiteral("Les Films d'Ici"));
    QCOMPARE(nombre(QStringLiteral("SELECT count(*) FROM GenreFilms WHERE NFilm = ?1"), n), 0);
    QCOMPARE(nombre(QStringLiteral("SELECT count(*) FROM ActeurFilms WHERE NFilm = ?1"), n), 2);
    QCOMPARE(nombre(QStringLiteral("SELECT count(*) FROM RealisFilms WHERE NFilm = ?1"), n), 2);
    // One support type for the medium and its link.
    QCOMPARE(nombre(QStringLiteral("SELECT NTSupport FROM TSupportFilms WHERE NFilm = ?1"), n), 8);
    QCOMPARE(nombre(QStringLiteral("SELECT s.NTSupport FROM Support s JOIN SupportFilms l ON l.NSupport = s.nsupport WHERE l.NFilm = ?1"), n), 8);
    QCOMPARE(nombre(QStringLiteral("SELECT s.Standard FROM Support s JOIN SupportFilms l ON l.NSupport = s.nsupport WHERE l.NFilm = ?1"), n), 1);

    // The film with its cover: year of the release date, the genres as one value, the cover's path.
    servirFilm655();
    // Film 655 takes 1984 from "19/05/1984" and stores "Drame, Thriller" as one Genre row. Its
    // cover's path goes into both Photo1 and Photo2.
    QVERIFY(SourceTmdb().ChargerFiche(resultat655(), f, couverture).ok);
    const ResultatExport r2 = exporterFicheTmdb(f);
    QVERIFY(r2.ok);
    const QVariantList n2{r2.film};
    QCOMPARE(nombre(QStringLiteral("SELECT DSalle FROM Film WHERE NFilm = ?1"), n2), 1984);
    QCOMPARE(texte(QStringLiteral("SELECT g.Nom FROM GenreFilms l JOIN Genre g ON g.NGenre = l.NGenre WHERE l.NFilm = ?1"), n2),
             QStringLiteral("Drame, Thriller"));
    QCOMPARE(texte(QStringLiteral("SELECT Photo1 FROM LFilms WHERE NFilm = ?1"), n2), couverture);
    QCOMPARE(texte(QStringLiteral("SELECT Photo2 FROM LFilms WHERE NFilm = ?1"), n2), couverture);
    QCOMPARE(texte(QStringLiteral("SELECT r.Nom FROM RealisFilms l JOIN Realis r ON r.NReal = l.NReal WHERE l.NFilm = ?1"), n2),
             QStringLiteral("Wim Wenders"));
  }

  void exportSansTitre() {
    // A title of spaces only is refused, the message mentions "titre", and no film is added.
    LectureTmdb::Fiche f;
    f.Datas[0] = QStringLiteral("   ");
    const qint64 films = nombre(QStringLiteral("SELECT count(*) FROM Film"));
    const ResultatExport r = exporterFicheTmdb(f);
    QVERIFY(!r.ok);
    QVERIFY(r.message.contains(QStringLiteral("titre")));
    QCOMPARE(nombre(QStringLiteral("SELECT count(*) FROM Film")), films);
  }
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstSourceTmdb)
#include "tst_sourcetmdb.moc"
