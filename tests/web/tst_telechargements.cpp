// Downloads, archives and the MovieCovers files, against a server of our own on 127.0.0.1.

#include "ArchiveTest.h"
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "ServeurHttpTest.h"
#include "catalogue/Catalogue.h"
#include "shell/Dossiers.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "web/Telechargeur.h"
#include "web/TelechargementsMovieCovers.h"
#include "web/VBUnzBas.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QtTest>
#include <zip.h>

using namespace kinorell;
using namespace kinorell::test;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one in every byte comparison below.
QByteArray lire(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders first, so a test can seed a file deep in the data folder, such as
// under covers/ or ZIP/, in one call.
void ecrire(const QString& chemin, const QByteArray& octets) {
  QDir().mkpath(QFileInfo(chemin).absolutePath());
  QFile f(chemin);
  // QVERIFY in a helper returning void only leaves this helper on failure; the failure is still
  // recorded and the calling test is marked failed.
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(octets);
}

// Proves the catalogue file is byte for byte unchanged; hashing goes through lire, so a missing
// file hashes like an empty one.
QByteArray md5(const QString& chemin) { return QCryptographicHash::hash(lire(chemin), QCryptographicHash::Md5); }

// Every file under the data folder, relative, sorted (the catalogue and settings left out).
QStringList fichiers(const QString& racine) {
  QStringList l;
  QDirIterator it(racine, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString c = QDir(racine).relativeFilePath(it.next());
    // The prefixes are matched against the relative path, so any name starting with "Video.mdb" at
    // the root is dropped too, while lock files are dropped wherever they sit.
    if (!c.startsWith(QLatin1String("Video.mdb")) && !c.startsWith(QLatin1String("Fond Ecran/")) &&
        !c.startsWith(QLatin1String("Help/")) && !c.endsWith(QLatin1String(".lock")))
      l << c;
  }
  // Sorting makes the result comparable with the literal lists in the tests, whatever order the
  // iterator walks the folders.
  l.sort();
  return l;
}

// A film sheet as CRLF lines; \xE7 is the Latin-1 "ç", and the string is split after it so the hex
// escape does not also swallow the following "a".
const QByteArray kFiche =
    "LES AMANTS\r\nLouis Malle\r\n1958\r\nFran\xE7" "ais\r\nDrame\r\n1H28\r\nJeanne Moreau;Alain Cuny\r\nUne histoire.\r\nMK2\r\n";

QList<MembreZip> archiveFilm(const QString& titre) {
  return {{titre + QStringLiteral(".film"), kFiche},
          {titre + QStringLiteral(".JPG"), QByteArray(400, 'j')},
          {QStringLiteral("(c).txt"), "Credits"}};
}

}  // namespace

// QtTest runs each private slot in declaration order, calling init() before each one; a slot with
// a _data twin runs once per row of its table.
class TstTelechargements : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void telechargeur_data();
  void telechargeur();
  void telechargeurVersFichier();
  void telechargeurIdentifiants();
  void delaiPourToutLeTransfert();
  void annulation();
  void redirections_data();
  void redirections();
  void reponseTropGrande();
  void membres_data();
  void membres();
  void extraction();
  void extractionRefusee_data();
  void extractionRefusee();
  void limitesArchive_data();
  void limitesArchive();
  void motDePasse();
  void film();
  void filmDejaPresent();
  void filmEchoue_data();
  void filmEchoue();
  void filmTaille300();
  void filmArchiveHostile();
  void filmDeuxPoints();
  void filmArchiveGonflee();
  void catalogue();
  void catalogueEchoue_data();
  void catalogueEchoue();
  void catalogueNonTexte();
  void importLocal();
  void importLocalRefuse();

 private:
  // Recreated by init() for every test, so each test starts with a fresh data folder and fresh
  // settings.
  std::unique_ptr<Environnement> env_;
  std::unique_ptr<ServeurHttpTest> serveur_;
  QTemporaryDir ailleurs_;  // outside the data folder: where an absolute member name would write
};

// Runs before every test and every data row. The server is destroyed before the environment, the
// reverse of creation, and the settings write must follow both because it stores the new server's
// address as the covers site. VBUnzBas::reinitialiser clears the state that motDePasse shows
// surviving between extractions, such as a refused password.
void TstTelechargements::init() {
  serveur_.reset();
  env_.reset();
  env_ = std::make_unique<Environnement>();
  serveur_ = std::make_unique<ServeurHttpTest>();
  Reglages::ecrire(Reglage::WebMovieCovers, serveur_->adresse());
  General::ChargerMessages();
  VBUnzBas::reinitialiser();
}

// Each row gives the status and body size served, a delay before answering, whether the server
// never answers, the byte count after which it cuts the connection (-1 for never), the expected
// success and the expected error number.
void TstTelechargements::telechargeur_data() {
  QTest::addColumn<int>("statut");
  QTest::addColumn<int>("taille");
  QTest::addColumn<int>("delaiServeur");
  QTest::addColumn<bool>("silence");
  QTest::addColumn<int>("couper");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<int>("numero");
  QTest::newRow("200") << 200 << 500 << 0 << false << -1 << true << 0;
  // The downloader below allows 1500 ms for the whole transfer, so a 300 ms wait before answering
  // still succeeds.
  QTest::newRow("200 lent mais dans le délai") << 200 << 500 << 300 << false << -1 << true << 0;
  // A 404 with a 5000-byte page is long enough for the 300-byte minimum, so only the status fails
  // and becomes the error number.
  QTest::newRow("404 long") << 404 << 5000 << 0 << false << -1 << false << 404;
  QTest::newRow("500") << 500 << 500 << 0 << false << -1 << false << 500;
  // One byte under the minimum of 300 set below: refused with error -1 even though the status is
  // 200.
  QTest::newRow("trop court") << 200 << 299 << 0 << false << -1 << false << -1;
  // -99 is no real error number; it tells the test below to accept any non-zero code. Here the
  // server cuts the connection after 100 of 5000 bytes.
  QTest::newRow("coupé") << 200 << 5000 << 0 << false << 100 << false << -99;
  // No answer at all: the deadline is what fails, reported as kErreurDelai with delaiDepasse set.
  QTest::newRow("silence") << 200 << 500 << 0 << true << -1 << false << ReponseWeb::kErreurDelai;
  // Status 0: an address that the failure message names (a file on another machine).
  QTest::newRow("adresse dans le message") << 0 << 0 << 0 << false << -1 << false << -99;
}

void TstTelechargements::telechargeur() {
  QFETCH(int, statut);
  QFETCH(int, taille);
  QFETCH(int, delaiServeur);
  QFETCH(bool, silence);
  QFETCH(int, couper);
  QFETCH(bool, ok);
  QFETCH(int, numero);
  // route returns a reference to the stored answer, so the fields set after it change what this
  // path serves.
  ServeurHttpTest::Reponse& r = serveur_->route("/f.zip", QByteArray(taille, 'x'), statut);
  r.delaiMs = delaiServeur;
  r.silence = silence;
  r.couperApres = couper;
  Telechargeur t(1500);
  t.definirTailleMinimum(300);
  // Status 0 switches to a file URL on the host "autre"; both forms carry an api_key query that
  // must never appear in a failure message.
  const QString adresse = statut ? serveur_->adresse() + QStringLiteral("/f.zip?api_key=secret")
                                 : QStringLiteral("file://autre/f.zip?api_key=secret");
  const ReponseWeb rep = t.telecharger(QUrl(adresse));
  QCOMPARE(rep.ok, ok);
  if (ok) {
    QCOMPARE(rep.corps.size(), taille);
    return;
  }
  // A failed download hands back no body, even when bytes arrived, as the 100 bytes of the cut row
  // did.
  QVERIFY(rep.corps.isEmpty());
  QVERIFY(!rep.description.isEmpty());
  QVERIFY(!rep.description.contains(QLatin1String("secret")));
  if (!statut) QVERIFY(rep.description.contains(QLatin1String("autre/f.zip")));
  // Only the silent row expects delaiDepasse; every other failure must leave it clear.
  QCOMPARE(rep.delaiDepasse, numero == ReponseWeb::kErreurDelai);
  if (numero != -99) QCOMPARE(rep.numeroErreur, numero);
  else QVERIFY(rep.numeroErreur != 0);
}

// The target must keep its old bytes through each failure and be replaced only by a complete
// successful download.
void TstTelechargements::telechargeurVersFichier() {
  const QString cible = env_->chemin(QStringLiteral("x.bin"));
  ecrire(cible, "ancien");
  serveur_->route("/bon", QByteArray(10, 'n'));
  serveur_->route("/mauvais", QByteArray(10, 'e'), 503);
  Telechargeur t(2000);
  // The 503 carries a 10-byte body, yet none of it may reach the target.
  QVERIFY(!t.telechargerVers(QUrl(serveur_->adresse() + QStringLiteral("/mauvais")), cible).ok);
  QCOMPARE(lire(cible), QByteArray("ancien"));
  // A refused connection (nothing listens on the port any more).
  const QString adresse = serveur_->adresse();
  // Destroying the server closes its port, so the next request is refused at once instead of
  // waiting for the deadline.
  serveur_.reset();
  const ReponseWeb refusee = t.telechargerVers(QUrl(adresse + QStringLiteral("/bon")), cible);
  QVERIFY(!refusee.ok);
  QVERIFY2(refusee.description.endsWith(QStringLiteral("le serveur refuse la connexion.")), qPrintable(refusee.description));
  QCOMPARE(lire(cible), QByteArray("ancien"));
  // An address that the failure message names (a file on another machine): named without its key.
  const ReponseWeb r = t.telechargerVers(QUrl(QStringLiteral("file://autre/bon?api_key=secret")), cible);
  QVERIFY(!r.ok);
  QVERIFY(r.description.contains(QLatin1String("autre/bon")));
  QVERIFY(!r.description.contains(QLatin1String("secret")));
  QCOMPARE(lire(cible), QByteArray("ancien"));
  // A new server gets a new address, so the route is registered again and the address read again.
  serveur_ = std::make_unique<ServeurHttpTest>();
  serveur_->route("/bon", QByteArray(10, 'n'));
  QVERIFY(t.telechargerVers(QUrl(serveur_->adresse() + QStringLiteral("/bon")), cible).ok);
  QCOMPARE(lire(cible), QByteArray(10, 'n'));
}

// Without credentials no authorization header is sent; after definirIdentifiants the header is
// Basic with the base64 of "cle:utilisateur", key first, then user.
void TstTelechargements::telechargeurIdentifiants() {
  serveur_->route("/a", "x");
  Telechargeur t(2000);
  QVERIFY(t.telecharger(QUrl(serveur_->adresse() + QStringLiteral("/a"))).ok);
  QVERIFY(!serveur_->requetes.last().entetes.contains("authorization"));
  t.definirIdentifiants(QStringLiteral("cle"), QStringLiteral("utilisateur"));
  QVERIFY(t.telecharger(QUrl(serveur_->adresse() + QStringLiteral("/a"))).ok);
  QCOMPARE(serveur_->requetes.last().entetes.value("authorization"), "Basic " + QByteArray("cle:utilisateur").toBase64());
}

void TstTelechargements::delaiPourToutLeTransfert() {
  // A byte every 20 ms for 2000 bytes: each byte comes in time, the whole does not.
  ServeurHttpTest::Reponse& r = serveur_->route("/goutte", QByteArray(2000, 'g'));
  r.goutteMs = 20;
  // Worked numbers: 2000 bytes at 20 ms each take about 40 s, a hundred times the 400 ms allowed,
  // while no single gap exceeds 20 ms; only a deadline on the whole transfer can catch this.
  const ReponseWeb rep = Telechargeur(400).telecharger(QUrl(serveur_->adresse() + QStringLiteral("/goutte")));
  QVERIFY(!rep.ok);
  QVERIFY(rep.delaiDepasse);
  QCOMPARE(rep.numeroErreur, int(ReponseWeb::kErreurDelai));
  QVERIFY(rep.corps.isEmpty());
  // The deadline of the settings, in seconds.
  Reglages::ecrire(Reglage::WebDelai, 7);
  // The setting counts seconds, so 7 gives 7000 ms.
  QCOMPARE(Telechargeur::delaiParDefaut(), 7000);
  Reglages::ecrire(Reglage::WebDelai, QStringLiteral("beaucoup"));
  // A value that is not a number falls back to 60000 ms.
  QCOMPARE(Telechargeur::delaiParDefaut(), 60000);
}

void TstTelechargements::annulation() {
  serveur_->route("/goutte", QByteArray(2000, 'g')).goutteMs = 20;
  Annulation a;
  // The user's "Annuler" comes while the answer drips.
  serveur_->surRequete = [&](const ServeurHttpTest::RequeteRecue&) { QTimer::singleShot(50, [&] { a.annuler(); }); };
  Telechargeur t(30000);
  t.definirAnnulation(&a);
  const QString cible = env_->chemin(QStringLiteral("x.bin"));
  const ReponseWeb rep = t.telechargerVers(QUrl(serveur_->adresse() + QStringLiteral("/goutte")), cible);
  QVERIFY(!rep.ok);
  QVERIFY(rep.annule);
  QVERIFY(!rep.delaiDepasse);
  // A cancelled download to a file leaves no file behind, not even a partial one.
  QVERIFY(!QFileInfo::exists(cible));
  // Once asked, the next transfers of the action do not start.
  serveur_->surRequete = nullptr;
  serveur_->route("/a", "x");
  QVERIFY(t.telecharger(QUrl(serveur_->adresse() + QStringLiteral("/a"))).annule);
  // Still one request: the transfer started after the cancel never reached the server.
  QCOMPARE(serveur_->requetes.size(), 1);
  // Only reinitialiser clears the cancel, after which the same downloader works again.
  a.reinitialiser();
  QVERIFY(t.telecharger(QUrl(serveur_->adresse() + QStringLiteral("/a"))).ok);
}

void TstTelechargements::redirections_data() {
  QTest::addColumn<QString>("vers");  // "<autre>" stands for the other server
  QTest::addColumn<bool>("ok");
  // Only redirects that keep the same scheme, host and port are followed; a relative Location and
  // a full address to this server both end at this server's "/fin".
  QTest::newRow("même serveur, chemin relatif") << "/fin" << true;
  QTest::newRow("même serveur, adresse entière") << "<ici>/fin" << true;
  QTest::newRow("autre port") << "<autre>/fin" << false;
  QTest::newRow("autre hôte") << "<hote>/fin" << false;
  QTest::newRow("autre schéma") << "<https>/fin" << false;
  // "/r1" starts the chain of nine routed redirects built below, which goes past the allowed
  // count.
  QTest::newRow("chaîne trop longue") << "/r1" << false;
}

void TstTelechargements::redirections() {
  QFETCH(QString, vers);
  QFETCH(bool, ok);
  // A second server whose own /fin would reveal a followed redirect to another origin; every row
  // checks that it received no request at all.
  ServeurHttpTest autre;
  autre.route("/fin", "ailleurs");
  serveur_->route("/fin", "ici");
  vers.replace(QStringLiteral("<ici>"), serveur_->adresse());
  vers.replace(QStringLiteral("<autre>"), autre.adresse());
  // Another loopback address: another host.
  vers.replace(QStringLiteral("<hote>"), QStringLiteral("http://127.0.0.2:%1").arg(autre.port()));
  // Same host and port as this server, but under https: refused as a change of scheme.
  vers.replace(QStringLiteral("<https>"), QStringLiteral("https://127.0.0.1:%1").arg(serveur_->port()));
  // A 302 with no body whose Location is the row's target once the placeholders are replaced.
  ServeurHttpTest::Reponse& r = serveur_->route("/debut", {}, 302);
  r.entetes = {{"Location", vers.toUtf8()}};
  // A chain longer than allowed: /debut, /r1, ..., /r9.
  for (int i = 1; i < 10; ++i)
    serveur_->route("/r" + QByteArray::number(i), {}, 302).entetes = {{"Location", "/r" + QByteArray::number(i + 1)}};
  // The api_key query rides on the first address, so each failure message can be checked for it.
  const ReponseWeb rep = Telechargeur(3000).telecharger(QUrl(serveur_->adresse() + QStringLiteral("/debut?api_key=secret")));
  QCOMPARE(rep.ok, ok);
  QVERIFY(autre.requetes.isEmpty());
  if (ok) {
    QCOMPARE(rep.corps, QByteArray("ici"));
    return;
  }
  QVERIFY(rep.corps.isEmpty());
  QVERIFY(!rep.description.contains(QLatin1String("secret")));
  if (vers == QLatin1String("/r1")) {
    // At most a few redirects before giving up.
    QVERIFY2(rep.description.contains(QStringLiteral("abandonné")), qPrintable(rep.description));
    // Worked check: with a limit of N, three-character paths such as "/r7" must sort below "/r"
    // followed by N+1, so if N were 5 the server could see /r1 to /r5 but never /r6; "/debut"
    // passes on its length.
    for (const auto& q : serveur_->requetes)
      QVERIFY2(q.chemin.size() > 3 || q.chemin < "/r" + QByteArray::number(Telechargeur::kRedirectionsMaximum + 1),
               q.chemin.constData());
    return;
  }
  // Every other refusal describes the redirect as leading to another address.
  QVERIFY2(rep.description.contains(QStringLiteral("autre adresse")), qPrintable(rep.description));
}

void TstTelechargements::reponseTropGrande() {
  serveur_->route("/gros", QByteArray(5000, 'g'));
  Telechargeur t(3000);
  // 5000 bytes against a ceiling of 1000 are refused with a message containing "dépasse", and the
  // target file is never created.
  t.definirTailleMaximum(1000);
  const QString cible = env_->chemin(QStringLiteral("x.bin"));
  const ReponseWeb rep = t.telechargerVers(QUrl(serveur_->adresse() + QStringLiteral("/gros")), cible);
  QVERIFY(!rep.ok);
  QVERIFY(rep.description.contains(QStringLiteral("dépasse")));
  QVERIFY(!QFileInfo::exists(cible));
  // A ceiling equal to the body size is accepted, so the limit is inclusive.
  t.definirTailleMaximum(5000);
  QVERIFY(t.telecharger(QUrl(serveur_->adresse() + QStringLiteral("/gros"))).ok);
}

// Each row pairs a member name with whether nomMembreSur must accept it: ".." is refused only as a
// whole path step, with either slash, as "A..B.film" shows, along with absolute paths, drive
// letters, control characters and the empty name.
void TstTelechargements::membres_data() {
  QTest::addColumn<QString>("nom");
  QTest::addColumn<bool>("sur");
  QTest::newRow("simple") << "A.film" << true;
  QTest::newRow("sous-dossier") << "d/e/A.film" << true;
  QTest::newRow("points dans le nom") << "A..B.film" << true;
  QTest::newRow("remontée") << "../A.film" << false;
  QTest::newRow("remontée au milieu") << "d/../../A" << false;
  QTest::newRow("remontée Windows") << "d\\..\\A" << false;
  QTest::newRow("absolu") << "/etc/passwd" << false;
  QTest::newRow("lecteur") << "C:/Video.mdb" << false;
  QTest::newRow("contrôle") << QString("a\nb") << false;
  QTest::newRow("vide") << "" << false;
}

void TstTelechargements::membres() {
  QFETCH(QString, nom);
  QFETCH(bool, sur);
  QCOMPARE(VBUnzBas::nomMembreSur(nom), sur);
}

// Extraction overwrites a file already in the target and creates the subfolders named in the
// archive.
void TstTelechargements::extraction() {
  const QString zip = env_->chemin(QStringLiteral("a.zip"));
  QVERIFY(creerZip(zip, {{"A.film", "fiche"}, {"sous/B.txt", "b"}}));
  const QString cible = env_->chemin(QStringLiteral("cible"));
  ecrire(cible + QStringLiteral("/A.film"), "ancienne");
  QCOMPARE(VBUnzBas::extraire(zip, cible).code, int(VBUnzBas::Reussite));
  QCOMPARE(lire(cible + QStringLiteral("/A.film")), QByteArray("fiche"));
  QCOMPARE(lire(cible + QStringLiteral("/sous/B.txt")), QByteArray("b"));
  // Not a zip: a non-zero code.
  ecrire(env_->chemin(QStringLiteral("faux.zip")), "pas une archive");
  QCOMPARE(VBUnzBas::extraire(env_->chemin(QStringLiteral("faux.zip")), cible).code, int(VBUnzBas::ArchiveIllisible));
}

// The absolute row points into ailleurs_, outside the data folder, so an escape can be checked
// there; the link row stores a symbolic link whose target is an absolute system path.
void TstTelechargements::extractionRefusee_data() {
  QTest::addColumn<QString>("membre");
  QTest::addColumn<bool>("lien");
  QTest::newRow("../") << "../evade.txt" << false;
  QTest::newRow("absolu") << ailleurs_.filePath(QStringLiteral("evade.txt")) << false;
  QTest::newRow("lien") << "lien" << true;
}

void TstTelechargements::extractionRefusee() {
  QFETCH(QString, membre);
  QFETCH(bool, lien);
  const QString zip = env_->chemin(QStringLiteral("h.zip"));
  // A good member first: the archive is refused whole, before anything is written.
  QVERIFY(creerZip(zip, {{"bon.txt", "b"}, {membre, lien ? QByteArray("/etc/passwd") : QByteArray("x"), lien}}));
  // Extracting into cible/interne would put "../evade.txt" at cible/evade.txt, still inside the
  // test folder where the check below can see it.
  const QString cible = env_->chemin(QStringLiteral("cible/interne"));
  const VBUnzBas::Resultat r = VBUnzBas::extraire(zip, cible);
  QCOMPARE(r.code, int(VBUnzBas::MembreRefuse));
  QVERIFY(r.message.contains(membre));
  // bon.txt comes first in the archive yet is absent, so every member is checked before any is
  // written.
  QVERIFY(!QFileInfo::exists(cible + QStringLiteral("/bon.txt")));
  QVERIFY(!QFileInfo::exists(env_->chemin(QStringLiteral("cible/evade.txt"))));
  QVERIFY(!QFileInfo::exists(ailleurs_.filePath(QStringLiteral("evade.txt"))));
}

void TstTelechargements::limitesArchive_data() {
  QTest::addColumn<QByteArray>("zip");
  QList<MembreZip> nombreux;
  // i runs from 0 to kMembresMaximum inclusive, giving one member more than the limit.
  for (int i = 0; i <= VBUnzBas::kMembresMaximum; ++i) nombreux << MembreZip{QStringLiteral("m%1.txt").arg(i), "x"};
  QTest::newRow("201 membres") << octetsZip(nombreux);
  // 10 MB of zeros deflate to some 10 KB: the directory says more than 100 times the archive.
  QTest::newRow("gonflée") << octetsZip({{"bon.txt", "b"}, {"zeros.bin", QByteArray(10 << 20, '\0'), false, true}});
  // The same, its headers claiming 1,000 bytes: caught while inflating, after a first file.
  QTest::newRow("taille mentie")
      << tailleMentie(octetsZip({{"bon.txt", "b"}, {"zeros.bin", QByteArray(4 << 20, '\0'), false, true}}), 1000);
}

void TstTelechargements::limitesArchive() {
  QFETCH(QByteArray, zip);
  const QString chemin = env_->chemin(QStringLiteral("g.zip"));
  ecrire(chemin, zip);
  const QString cible = env_->chemin(QStringLiteral("cible/interne"));
  const VBUnzBas::Resultat r = VBUnzBas::extraire(chemin, cible);
  // All three shapes must give TropVolumineuse.
  QCOMPARE(r.code, int(VBUnzBas::TropVolumineuse));
  QVERIFY2(r.message.contains(QStringLiteral("refusée")), qPrintable(r.message));
  // Nothing left behind, not even the folder.
  QVERIFY(!QFileInfo::exists(env_->chemin(QStringLiteral("cible"))));
  // Under the limits, the same shapes are extracted.
  QVERIFY(creerZip(chemin, {{"bon.txt", "b"}, {"texte.txt", QByteArray(20000, 'a') + "fin", false, true}}));
  // The same target now succeeds: 20,000 'a' plus "fin" make the 20,003 bytes checked, so the text
  // is inflated whole.
  QCOMPARE(VBUnzBas::extraire(chemin, cible).code, int(VBUnzBas::Reussite));
  QCOMPARE(lire(cible + QStringLiteral("/texte.txt")).size(), 20003);
}

void TstTelechargements::motDePasse() {
  // An archive whose members are encrypted: the first empty answer stops every later question.
  DialoguesScriptes d;
  const QString zip = env_->chemin(QStringLiteral("p.zip"));
  {
    int e = 0;
    // ZIP_TRUNCATE replaces any earlier file; e receives the libzip error code if opening fails.
    zip_t* z = zip_open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &e);
    QVERIFY(z);
    // The static buffer stays alive until zip_close writes the archive; freep 0 leaves its release
    // to the program.
    static const char donnees[] = "secret";
    for (const char* nom : {"a.txt", "b.txt"}) {
      const zip_int64_t i = zip_file_add(z, nom, zip_source_buffer(z, donnees, 6, 0), 0);
      // Both members are encrypted with AES-256 under the password "mdp", six bytes each.
      zip_file_set_encryption(z, zip_uint64_t(i), ZIP_EM_AES_256, "mdp");
    }
    QCOMPARE(zip_close(z), 0);
  }
  // An empty first answer declines the password.
  d.saisies << QString();
  QCOMPARE(VBUnzBas::extraire(zip, env_->chemin(QStringLiteral("c1"))).code, int(VBUnzBas::SansMotDePasse));
  d.saisies << QStringLiteral("mdp");  // never asked
  // The refusal is remembered: the second extraction fails without asking, leaving "mdp" unread in
  // saisies, as the size check confirms.
  QCOMPARE(VBUnzBas::extraire(zip, env_->chemin(QStringLiteral("c2"))).code, int(VBUnzBas::SansMotDePasse));
  QCOMPARE(d.saisies.size(), 1);
  // reinitialiser forgets the refusal; the next prompt takes "mdp" and both members decrypt.
  VBUnzBas::reinitialiser();
  QCOMPARE(VBUnzBas::extraire(zip, env_->chemin(QStringLiteral("c3"))).code, int(VBUnzBas::Reussite));
  QCOMPARE(lire(env_->chemin(QStringLiteral("c3/b.txt"))), QByteArray("secret"));
}

void TstTelechargements::film() {
  // Files of an earlier download spelled otherwise are replaced: one file per film.
  ecrire(env_->chemin(QStringLiteral("covers/les amants.JPG")), "ancienne couverture");
  ecrire(env_->chemin(QStringLiteral("ZIP/les amants.ZIP")), "ancienne archive");
  // The title is requested as getzip.html/ followed by the title and .zip, with the space sent as
  // %20.
  serveur_->route("/getzip.html/LES%20AMANTS.zip", octetsZip(archiveFilm(QStringLiteral("LES AMANTS"))));
  TelechargementsMovieCovers t;
  QStringList statuts;
  // statut receives each progress message in turn; the list below fixes their exact texts and
  // order.
  t.statut = [&](const QString& s) { statuts << s; };
  const IssueMovieCovers issue = t.TelechargerMovie(QStringLiteral("LES AMANTS"));
  QCOMPARE(int(issue.etat), int(IssueMovieCovers::Etat::Reussi));
  QVERIFY(issue.message.isEmpty());
  QCOMPARE(serveur_->requetes.size(), 1);
  QCOMPARE(serveur_->requetes[0].chemin, QByteArray("/getzip.html/LES%20AMANTS.zip"));
  // The lower-case files are gone, and the new ones carry the title's case with lower-case
  // extensions; only one request was made.
  QCOMPARE(fichiers(env_->racine()),
           (QStringList{"ZIP/LES AMANTS.zip", "covers/LES AMANTS.jpg", "movies/LES AMANTS.film"}));
  QCOMPARE(lire(env_->chemin(QStringLiteral("movies/LES AMANTS.film"))), kFiche);
  QCOMPARE(lire(env_->chemin(QStringLiteral("covers/LES AMANTS.jpg"))), QByteArray(400, 'j'));
  QCOMPARE(statuts, (QStringList{"Connection ...", "Début de Chargement ...", "Chargement Terminé ...",
                                 " chargement de ... LES AMANTS' terminé ...", "Début de Décompression ...",
                                 "Décompression réussie"}));
}

void TstTelechargements::filmDejaPresent() {
  // A sheet in another letter case counts as present, so nothing is requested and no message is
  // set.
  ecrire(env_->chemin(QStringLiteral("movies/les amants.FILM")), "x");
  const IssueMovieCovers issue = TelechargementsMovieCovers().TelechargerMovie(QStringLiteral("LES AMANTS"));
  QCOMPARE(int(issue.etat), int(IssueMovieCovers::Etat::DejaPresent));
  QVERIFY(issue.message.isEmpty());
  QVERIFY(serveur_->requetes.isEmpty());
}

void TstTelechargements::filmEchoue_data() {
  QTest::addColumn<int>("cas");
  QTest::newRow("299 octets") << 0;
  QTest::newRow("délai dépassé") << 1;
  QTest::newRow("404 avec une page") << 2;
  QTest::newRow("archive sans fiche") << 3;
  QTest::newRow("pas une archive") << 4;
}

void TstTelechargements::filmEchoue() {
  QFETCH(int, cas);
  // Files of an earlier run stay as they were.
  ecrire(env_->chemin(QStringLiteral("ZIP/LES AMANTS.zip")), "ancienne archive");
  ecrire(env_->chemin(QStringLiteral("covers/LES AMANTS.jpg")), "ancienne couverture");
  const QByteArray chemin = "/getzip.html/LES%20AMANTS.zip";
  ServeurHttpTest::Reponse& r = serveur_->route(chemin);
  // Cases: 0 is one byte under the 300 minimum, 1 gives no answer within 400 ms, 2 is a 404 page
  // long enough for the minimum, 3 is an archive whose sheet has another title, 4 is 1000 bytes
  // that are not a zip.
  switch (cas) {
    case 0: r.corps = QByteArray(299, 'z'); break;
    case 1: r.silence = true; break;
    case 2: r.statut = 404; r.corps = QByteArray(2000, '<'); break;
    case 3: r.corps = octetsZip({{"AUTRE.film", kFiche}, {"LES AMANTS.JPG", QByteArray(400, 'j')}}); break;
    case 4: r.corps = QByteArray(1000, 'p'); break;
  }
  const QStringList avant = fichiers(env_->racine());
  TelechargementsMovieCovers t;
  // 400 ms keeps the silent case short.
  t.delaiMs = 400;
  const IssueMovieCovers issue = t.TelechargerMovie(QStringLiteral("LES AMANTS"));
  QCOMPARE(int(issue.etat), int(IssueMovieCovers::Etat::Echec));
  QVERIFY(!QFileInfo::exists(env_->chemin(QStringLiteral("movies/LES AMANTS.film"))));
  QCOMPARE(lire(env_->chemin(QStringLiteral("covers/LES AMANTS.jpg"))), QByteArray("ancienne couverture"));
  // A timeout message ends by asking to retry later; every other failure starts by naming the
  // archive with an upper-case .ZIP.
  if (cas == 1) {
    QVERIFY(issue.message.endsWith(QStringLiteral("\nVeuillez recommencer plus tard ! ")));
  } else {
    QVERIFY(issue.message.startsWith(QStringLiteral("Le téléchargement du fichier LES AMANTS.ZIP a échoué !!!  ")));
  }
  if (cas <= 2) {
    // Nothing downloaded is written: the earlier archive is untouched.
    QCOMPARE(fichiers(env_->racine()), avant);
    QCOMPARE(lire(env_->chemin(QStringLiteral("ZIP/LES AMANTS.zip"))), QByteArray("ancienne archive"));
  } else {
    // Cases 3 and 4 downloaded bytes that then failed as an archive: the icon is critical and no
    // archive remains in ZIP.
    QCOMPARE(int(issue.icone), int(Dialogues::Icone::Critique));
    QVERIFY(!QFileInfo::exists(env_->chemin(QStringLiteral("ZIP/LES AMANTS.zip"))));
  }
}

void TstTelechargements::filmTaille300() {
  // An archive of exactly 300 bytes is taken: the credits text fills it to the size.
  QList<MembreZip> m = {{"A.film", "A\r\n"}, {"(c).txt", ""}};
  // base is the archive size with an empty credits member.
  const int base = octetsZip(m).size();
  QVERIFY(base < 300);
  // Padding the credits by 300 - base bytes is expected to grow the archive by exactly that much,
  // which the size check confirms.
  m[1].contenu = QByteArray(300 - base, 'c');
  const QByteArray zip = octetsZip(m);
  QCOMPARE(zip.size(), 300);
  serveur_->route("/getzip.html/A.zip", zip);
  QCOMPARE(int(TelechargementsMovieCovers().TelechargerMovie(QStringLiteral("A")).etat),
           int(IssueMovieCovers::Etat::Reussi));
  QVERIFY(QFileInfo::exists(env_->chemin(QStringLiteral("movies/A.film"))));
}

void TstTelechargements::filmArchiveHostile() {
  // The catalogue is closed first so its file does not change while the hashes are compared.
  const QString base = Catalogue::chemin();
  Catalogue::instance().fermer();
  const QByteArray avant = md5(base);
  QList<MembreZip> m = archiveFilm(QStringLiteral("LES AMANTS"));
  // Two members leave the extraction folder, one by "../" and one by an absolute path under
  // ailleurs_; a plain Video.mdb member is added as well.
  m << MembreZip{QStringLiteral("../Video.mdb"), "ecrase"} << MembreZip{ailleurs_.filePath(QStringLiteral("abs.txt")), "x"}
    << MembreZip{QStringLiteral("Video.mdb"), "ecrase"};
  serveur_->route("/getzip.html/LES%20AMANTS.zip", octetsZip(m));
  const IssueMovieCovers issue = TelechargementsMovieCovers().TelechargerMovie(QStringLiteral("LES AMANTS"));
  QCOMPARE(int(issue.etat), int(IssueMovieCovers::Etat::Echec));
  QVERIFY2(issue.message.contains(QStringLiteral("refusé")), qPrintable(issue.message));
  QCOMPARE(md5(base), avant);
  QVERIFY(!QFileInfo::exists(ailleurs_.filePath(QStringLiteral("abs.txt"))));
  QVERIFY(!QFileInfo::exists(env_->chemin(QStringLiteral("movies/LES AMANTS.film"))));
  // A Video.mdb member alone is no danger: only the sheet and cover leave the temporary folder.
  m = archiveFilm(QStringLiteral("LES AMANTS"));
  m << MembreZip{QStringLiteral("Video.mdb"), "ecrase"};
  serveur_->route("/getzip.html/LES%20AMANTS.zip", octetsZip(m));
  // reussi() holds, the catalogue hash is unchanged, and only the three expected files are in the
  // data folder.
  QVERIFY(TelechargementsMovieCovers().TelechargerMovie(QStringLiteral("LES AMANTS")).reussi());
  QCOMPARE(md5(base), avant);
  QCOMPARE(fichiers(env_->racine()),
           (QStringList{"ZIP/LES AMANTS.zip", "covers/LES AMANTS.jpg", "movies/LES AMANTS.film"}));
}

void TstTelechargements::filmDeuxPoints() {
  // ":" goes out encoded, the files are named with "-"; a title with "/" cannot leave its folder.
  serveur_->route("/getzip.html/ALIEN%20%3A%20LE%20RETOUR.zip", octetsZip(archiveFilm(QStringLiteral("ALIEN - LE RETOUR"))));
  QVERIFY(TelechargementsMovieCovers().TelechargerMovie(QStringLiteral("ALIEN : LE RETOUR")).reussi());
  QVERIFY(QFileInfo::exists(env_->chemin(QStringLiteral("movies/ALIEN - LE RETOUR.film"))));
  QVERIFY(QFileInfo::exists(env_->chemin(QStringLiteral("ZIP/ALIEN - LE RETOUR.zip"))));
  // "/" is sent as %2F, so the title stays one path segment, and the files land as X under movies
  // and ZIP.
  serveur_->route("/getzip.html/..%2F..%2FX.zip", octetsZip(archiveFilm(QStringLiteral("X"))));
  QVERIFY(TelechargementsMovieCovers().TelechargerMovie(QStringLiteral("../../X")).reussi());
  QVERIFY(QFileInfo::exists(env_->chemin(QStringLiteral("movies/X.film"))));
  QVERIFY(QFileInfo::exists(env_->chemin(QStringLiteral("ZIP/X.zip"))));
}

void TstTelechargements::filmArchiveGonflee() {
  QList<MembreZip> m = archiveFilm(QStringLiteral("LES AMANTS"));
  m << MembreZip{QStringLiteral("zeros.bin"), QByteArray(4 << 20, '\0'), false, true};
  // tailleMentie makes the headers claim 500 bytes for the 4,194,304 zero bytes.
  serveur_->route("/getzip.html/LES%20AMANTS.zip", tailleMentie(octetsZip(m), 500));
  const IssueMovieCovers issue = TelechargementsMovieCovers().TelechargerMovie(QStringLiteral("LES AMANTS"));
  QCOMPARE(int(issue.etat), int(IssueMovieCovers::Etat::Echec));
  QVERIFY2(issue.message.contains(QStringLiteral("refusée")), qPrintable(issue.message));
  // The refused archive does not stay in ZIP to be offered again; nothing else is left.
  QCOMPARE(fichiers(env_->racine()), QStringList());
}

void TstTelechargements::catalogue() {
  ecrire(env_->chemin(QStringLiteral("movies.txt")), "ancienne liste\r\n");
  // Padded with 400 spaces, which keeps the archive above the 300-byte minimum seen in the film
  // tests.
  const QByteArray liste = "Liste\r\nAMANTS (LES)\r\nTITANIC\r\n" + QByteArray(400, ' ') + "\r\n";
  serveur_->route("/DATA/movies.zip", octetsZip({{"movies.txt", liste}}));
  // ProxyUtil "-1" turns the proxy credentials on; key and user are stored with surrounding
  // spaces, and the header check shows they are trimmed and sent as "nom:passe".
  Reglages::ecrire(Reglage::ProxyUtil, QStringLiteral("-1"));
  Reglages::ecrire(Reglage::ProxyKey, QStringLiteral(" nom "));
  Reglages::ecrire(Reglage::ProxyUser, QStringLiteral(" passe "));
  const IssueMovieCovers issue = TelechargementsMovieCovers().TelechargerMovieTxt();
  QVERIFY(issue.reussi());
  QCOMPARE(lire(env_->chemin(QStringLiteral("movies.txt"))), liste);
  QCOMPARE(serveur_->requetes[0].entetes.value("authorization"), "Basic " + QByteArray("nom:passe").toBase64());
  // Nothing left behind.
  QCOMPARE(fichiers(env_->racine()), QStringList{"movies.txt"});
}

void TstTelechargements::catalogueEchoue_data() {
  QTest::addColumn<int>("cas");
  QTest::newRow("404") << 0;
  QTest::newRow("299 octets") << 1;
  QTest::newRow("sans movies.txt") << 2;
  QTest::newRow("délai") << 3;
}

void TstTelechargements::catalogueEchoue() {
  QFETCH(int, cas);
  ecrire(env_->chemin(QStringLiteral("movies.txt")), "ancienne liste\r\n");
  ServeurHttpTest::Reponse& r = serveur_->route("/DATA/movies.zip");
  switch (cas) {
    // Cases: 0 is a 404 with a 1000-byte page, 1 is under the 300-byte minimum, 2 is an archive
    // without movies.txt, 3 gives no answer within 400 ms.
    case 0: r.statut = 404; r.corps = QByteArray(1000, 'x'); break;
    case 1: r.corps = QByteArray(299, 'x'); break;
    case 2: r.corps = octetsZip({{"autre.txt", QByteArray(500, 'a')}}); break;
    case 3: r.silence = true; break;
  }
  TelechargementsMovieCovers t;
  t.delaiMs = 400;
  const IssueMovieCovers issue = t.TelechargerMovieTxt();
  QVERIFY(!issue.reussi());
  // In the timeout case the message is compared with itself; its text is checked by the next line
  // instead.
  QCOMPARE(issue.message, cas == 3 ? issue.message : QStringLiteral("La mise à jour de la liste a échoué !!!  "));
  if (cas == 3) QVERIFY(issue.message.endsWith(QStringLiteral("Veuillez recommencer plus tard ! ")));
  // Every failure keeps the old list and leaves no temporary file.
  QCOMPARE(lire(env_->chemin(QStringLiteral("movies.txt"))), QByteArray("ancienne liste\r\n"));
  QCOMPARE(fichiers(env_->racine()), QStringList{"movies.txt"});
}

void TstTelechargements::catalogueNonTexte() {
  ecrire(env_->chemin(QStringLiteral("movies.txt")), "ancienne liste\r\n");
  QByteArray bruit(4000, '\0');
  // 7919 is odd, so every run of 256 indices yields each byte value once, zeros and control bytes
  // included, and the list cannot pass as text.
  for (int i = 0; i < bruit.size(); ++i) bruit[i] = char((i * 7919 + 13) % 256);
  serveur_->route("/DATA/movies.zip", octetsZip({{"movies.txt", bruit}}));
  const IssueMovieCovers issue = TelechargementsMovieCovers().TelechargerMovieTxt();
  QVERIFY(!issue.reussi());
  QVERIFY2(issue.message.contains(QStringLiteral("n'est pas un texte")), qPrintable(issue.message));
  QCOMPARE(lire(env_->chemin(QStringLiteral("movies.txt"))), QByteArray("ancienne liste\r\n"));
  QCOMPARE(fichiers(env_->racine()), QStringList{"movies.txt"});
}

void TstTelechargements::importLocal() {
  // The archive sits outside ZIP/, and the import leaves it there without copying it.
  const QString zip = env_->chemin(QStringLiteral("ailleurs/LES AMANTS.zip"));
  QDir().mkpath(QFileInfo(zip).absolutePath());
  QVERIFY(creerZip(zip, archiveFilm(QStringLiteral("LES AMANTS"))));
  const IssueMovieCovers issue = TelechargementsMovieCovers().importerArchive(zip);
  QVERIFY(issue.reussi());
  // The film name is the archive's file name without .zip.
  QCOMPARE(issue.nom, QStringLiteral("LES AMANTS"));
  QCOMPARE(fichiers(env_->racine()),
           (QStringList{"ailleurs/LES AMANTS.zip", "covers/LES AMANTS.jpg", "movies/LES AMANTS.film"}));
  // The dialog's first folder: "Zip" in the data folder, then the last archive's folder.
  QCOMPARE(dossierImportArchive(), env_->chemin(QStringLiteral("ZIP")));
  memoriserDossierImportArchive(zip);
  // The remembered folder keeps a trailing slash.
  QCOMPARE(dossierImportArchive(), env_->chemin(QStringLiteral("ailleurs/")));
}

void TstTelechargements::importLocalRefuse() {
  const QString base = Catalogue::chemin();
  Catalogue::instance().fermer();
  const QByteArray avant = md5(base);
  const QString zip = env_->chemin(QStringLiteral("LES AMANTS.zip"));
  QList<MembreZip> m = archiveFilm(QStringLiteral("LES AMANTS"));
  // Two steps up from the extraction folder aims at the catalogue.
  m << MembreZip{QStringLiteral("../../Video.mdb"), "x"};
  QVERIFY(creerZip(zip, m));
  IssueMovieCovers issue = TelechargementsMovieCovers().importerArchive(zip);
  QVERIFY(!issue.reussi());
  QVERIFY(!issue.message.isEmpty());
  QCOMPARE(md5(base), avant);
  // Only the imported archive remains: nothing of the refused import was written.
  QCOMPARE(fichiers(env_->racine()), QStringList{"LES AMANTS.zip"});
  // Without its sheet: refused too.
  QVERIFY(creerZip(zip, {{"LES AMANTS.JPG", "j"}}));
  issue = TelechargementsMovieCovers().importerArchive(zip);
  QVERIFY(!issue.reussi());
  // Without a .film member, the message names the missing sheet.
  QVERIFY(issue.message.contains(QLatin1String("fiche")));
}

// QTEST_GUILESS_MAIN provides a core application with an event loop, which the servers, timers and
// downloads here need, with no GUI.
QTEST_GUILESS_MAIN(TstTelechargements)
#include "tst_telechargements.moc"
