#include "../importing/Fixtures.h"
#include "ArchiveTest.h"
#include "DisquePlein.h"
#include "Environnement.h"
#include "LimiteTaille.h"
#include "ServeurHttpTest.h"
#include "catalogue/Catalogue.h"
#include "importing/BasePresaisie.h"
#include "printing/ImpressionPage.h"
#include "printing/SortiesListe.h"
#include "scanning/Scan.h"
#include "shell/Dossiers.h"
#include "shell/FichierEntier.h"
#include "shell/FondsEcran.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/Sauvegarde.h"
#include "tools/Statistiques.h"
#include "web/FichierFilm.h"
#include "web/TelechargementsMovieCovers.h"
#include "web/Telechargeur.h"
#include "web/VBUnzBas.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QtTest>

#include <atomic>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace kinorell;
using namespace kinorell::test;

namespace {

QByteArray lire(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("absent");
}

void poser(const QString& chemin, const QByteArray& octets) {
  QDir().mkpath(QFileInfo(chemin).absolutePath());
  QFile f(chemin);
  QVERIFY(f.open(QIODevice::WriteOnly));
  QCOMPARE(f.write(octets), octets.size());
}

// Bytes that no compression makes smaller.
QByteArray hasard(int taille) {
  QByteArray b(taille, Qt::Uninitialized);
  for (char& c : b) c = char(QRandomGenerator::global()->bounded(256));
  return b;
}

// Titles of random letters, so that the spreadsheet's zip stays large.
ContenuListe listeLongue() {
  ContenuListe c;
  c.type = TypeListe::Simple;
  for (int i = 0; i < 200; ++i) {
    QString t;
    for (int j = 0; j < 24; ++j) t += QChar(u'a' + QRandomGenerator::global()->bounded(26));
    c.titres << t;
  }
  return c;
}

// A whole zip archive (a workbook) ends with its end record.
bool archiveEntiere(const QByteArray& octets) { return octets.right(22).startsWith("PK\x05\x06"); }

// A run stopped in the middle of its writes: a child process begins writing each file (its partial
// file made, its name remembered) and ends without finishing any.
void arreterEnEcrivant(const QStringList& fichiers) {
  const pid_t fils = fork();
  if (fils == 0) {
    for (const QString& f : fichiers) {
      auto* ecrivain = new FichierEntier(f);
      if (!ecrivain->ouvrir() || !ecrivain->ecrire("reste")) _exit(1);
    }
    _exit(0);
  }
  int etat = 0;
  waitpid(fils, &etat, 0);
  QVERIFY(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
}

QImage grandeImage() {
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  return image;
}

// Files may not grow past this in the child: every writer below writes more, but less than the
// 16 KiB a buffered file keeps before its last flush (the write that used to fail unnoticed).
constexpr qint64 kLimite = 1024;

}  // namespace

class TestFichierEntier : public QObject {
  Q_OBJECT
 private slots:
  // Every writer of a whole file, driven onto a full disk: it says so in French, the earlier file
  // is as it was, and nothing is left beside it.
  void disquePlein_data() {
    QTest::addColumn<QString>("ecrivain");
    QTest::addColumn<QString>("fichier");  // under the data folder
    QTest::newRow("fiche de film") << "fiche" << "movies/Titre.film";
    QTest::newRow("téléchargement") << "telechargement" << "ZIP/movies.zip";
    QTest::newRow("liste des titres") << "moviestxt" << "movies.txt";
    QTest::newRow("membre d'archive") << "archive" << "ZIP/extrait/membre.txt";
    QTest::newRow("liste en page") << "htm" << "print/Liste.htm";
    QTest::newRow("liste en texte") << "txt" << "print/Liste.txt";
    QTest::newRow("classeur") << "xlsx" << "print/Liste.xlsx";
    QTest::newRow("capture d'étiquette") << "capture" << "sel.bmp";
    QTest::newRow("image temp.bmp") << "bmp" << "temp.bmp";
    QTest::newRow("jaquette pré-saisie") << "jaquette" << "jaquettes/DvdZone2-7.bmp";
    QTest::newRow("sauvegarde") << "sauvegarde" << "sauvegardes/Video.mdb";
    QTest::newRow("page des statistiques") << "statistiques" << "Stats/Statistiques.htm";
  }
  void disquePlein() {
    QFETCH(QString, ecrivain);
    QFETCH(QString, fichier);
    Environnement env;
    const QString chemin = env.chemin(fichier);
    const QByteArray ancien = "contenu d'avant, qui doit rester entier\r\n";
    poser(chemin, ancien);
    std::function<QString()> travail;
    if (ecrivain == QLatin1String("fiche")) {
      const QStringList lignes(100, QStringLiteral("Une ligne de la fiche, assez longue pour remplir le disque"));
      travail = [=] {
        QString e;
        return FichierFilm::ecrireLignes(chemin, lignes, &e) ? QString() : e;
      };
    } else if (ecrivain == QLatin1String("telechargement")) {
      travail = [=] {
        ServeurHttpTest serveur;
        serveur.route("/movies.zip", hasard(8 * 1024));
        const ReponseWeb r = Telechargeur(20000).telechargerVers(QUrl(serveur.adresse() + "/movies.zip"), chemin);
        return r.ok ? QString() : r.description;
      };
    } else if (ecrivain == QLatin1String("moviestxt")) {
      QByteArray liste = "Liste\r\n";
      for (const QString& titre : listeLongue().titres) liste += titre.toLatin1().toUpper() + "\r\n";
      const QByteArray zip = octetsZip({{QStringLiteral("movies.txt"), liste}});
      travail = [=] {
        ServeurHttpTest serveur;
        serveur.route("/DATA/movies.zip", zip);
        Reglages::ecrire(Reglage::WebMovieCovers, serveur.adresse());
        General::ChargerMessages();
        const IssueMovieCovers issue = TelechargementsMovieCovers().TelechargerMovieTxt();
        return issue.reussi() ? QString() : issue.message;
      };
    } else if (ecrivain == QLatin1String("archive")) {
      const QString zip = env.chemin(QStringLiteral("a.zip"));
      QVERIFY(creerZip(zip, {{QStringLiteral("membre.txt"), hasard(8 * 1024)}}));
      travail = [=] { return VBUnzBas::extraire(zip, QFileInfo(chemin).absolutePath()).message; };
    } else if (ecrivain == QLatin1String("htm") || ecrivain == QLatin1String("txt")) {
      const ContenuListe c = listeLongue();
      const bool page = ecrivain == QLatin1String("htm");
      travail = [=] {
        QString e;
        const PiedListe pied = PiedListe::duProgramme();
        const bool ok = SortiesListe::ecrireFichier(
            chemin, [&](QIODevice& d) { return page ? SortiesListe::html(d, c, pied) : SortiesListe::texte(d, c, pied); },
            &e);
        return ok ? QString() : e;
      };
    } else if (ecrivain == QLatin1String("xlsx")) {
      const ContenuListe c = listeLongue();
      travail = [=] {
        QString e;
        return SortiesListe::classeur(chemin, c, &e) ? QString() : e;
      };
    } else if (ecrivain == QLatin1String("capture")) {
      travail = [=] { return ImpressionPage::enregistrerCapture(grandeImage(), fichier); };
    } else if (ecrivain == QLatin1String("bmp")) {
      travail = [=] {
        QString e;
        return Scan::ecrireBmp(grandeImage(), chemin, &e) ? QString() : e;
      };
    } else if (ecrivain == QLatin1String("jaquette")) {
      ecrireFixtures();
      travail = [=] {
        BasePresaisie b(BaseFichier::Zone2);
        const FichePresaisie f = b.film(7, QStringLiteral("L'homme-araignée 2"));
        // A jacket that could not be written is never named as the film's.
        return f.jaquette.isEmpty() ? f.erreurJaquette : QStringLiteral("jaquette retenue : ") + f.jaquette;
      };
    } else if (ecrivain == QLatin1String("sauvegarde")) {
      travail = [=] { return SauvegarderBase(chemin); };
    } else if (ecrivain == QLatin1String("statistiques")) {
      travail = [] { return Statistiques::Statistiques(); };
    }
    QVERIFY(travail);
    const ResultatEnfant r = surDisquePlein(kLimite, travail);
    QVERIFY(r.termine);
    QVERIFY2(!r.texte.isEmpty(), "the failure was reported as a success");
    QVERIFY2(r.texte.contains(QStringLiteral("le disque est plein"), Qt::CaseInsensitive), qPrintable(r.texte));
    for (const char* anglais : {"rror", "No space", "ZIP_", "device", "inaccessible", "File too large"})
      QVERIFY2(!r.texte.contains(QLatin1String(anglais)), qPrintable(r.texte));
    QCOMPARE(lire(chemin), ancien);
    const QDir dossier = QFileInfo(chemin).absoluteDir();
    QCOMPARE(dossier.entryList({"*.partiel", ".Liste-*"}, QDir::Files | QDir::Hidden), QStringList());
  }

  // A change of the catalogue refused by a full disk says so, never "inaccessible".
  void catalogueSurDisquePlein() {
    Environnement env;
    const ResultatEnfant r = surDisquePlein(kLimite, [] {
      try {
        Transaction t;
        Requete(QStringLiteral("INSERT INTO \"LFilms\" (\"NFilm\", \"TFilm\", \"Histoire\") VALUES (1, 'Long', ?)"),
                {QString(20000, QLatin1Char('h'))})
            .executer();
        t.valider();
      } catch (const ErreurCatalogue& e) {
        return e.message();
      }
      return QString();
    });
    QVERIFY(r.termine);
    QVERIFY2(r.texte.startsWith(QStringLiteral("Le disque est plein")), qPrintable(r.texte));
  }

  // The same writers with room to spare replace the file (the limit alone is what failed above);
  // the file keeps its permissions.
  void placeSuffisante_data() {
    QTest::addColumn<QString>("fichier");  // print/<fichier>: the page, or the workbook the library writes
    QTest::newRow("page") << "Liste.htm";
    QTest::newRow("classeur") << "Liste.xlsx";
  }
  void placeSuffisante() {
    QFETCH(QString, fichier);
    Environnement env;
    const QString chemin = env.chemin(QStringLiteral("print/") + fichier);
    const bool classeur = fichier.endsWith(QLatin1String(".xlsx"));
    poser(chemin, "avant");
    const auto droits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(chemin, droits));
    const ResultatEnfant r = surDisquePlein(1 << 26, [=] {
      QString e;
      if (classeur) return SortiesListe::classeur(chemin, listeLongue(), &e) ? QString() : e;
      return ecrireFichierEntier(chemin, "après");
    });
    QVERIFY(r.termine);
    QCOMPARE(r.texte, QString());
    if (classeur)
      QVERIFY(archiveEntiere(lire(chemin)));
    else
      QCOMPARE(lire(chemin), QByteArray("après"));
    QCOMPARE(QFile::permissions(chemin) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), droits);
    QCOMPARE(QDir(QFileInfo(chemin).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{fichier});
  }

  // The last step refused (a folder bears the file's name): the writer says so in French, the
  // folder is as it was and no partial file stays.
  void miseEnPlaceRefusee_data() {
    QTest::addColumn<bool>("classeur");  // the workbook the library writes by its name
    QTest::newRow("fichier entier") << false;
    QTest::newRow("classeur") << true;
  }
  void miseEnPlaceRefusee() {
    QFETCH(bool, classeur);
    Environnement env(false);  // the writer remembers its partial file in the data folder
    QTemporaryDir d;
    const QString chemin = d.filePath(QStringLiteral("Liste.xlsx"));
    poser(chemin + QStringLiteral("/dedans.txt"), "à garder");
    QString raison;
    if (classeur)
      QVERIFY(!SortiesListe::classeur(chemin, listeLongue(), &raison));
    else
      raison = ecrireFichierEntier(chemin, "contenu");
    QVERIFY2(raison.contains(QStringLiteral("un dossier porte ce nom")), qPrintable(raison));
    QCOMPARE(lire(chemin + QStringLiteral("/dedans.txt")), QByteArray("à garder"));
    QCOMPARE(QDir(d.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Liste.xlsx"});
  }

  // A partial file a stopped run left, longer than the new content, leaves nothing of its tail.
  void resteLongRemplace() {
    Environnement env(false);  // the writer remembers its partial file in the data folder
    QTemporaryDir d;
    const QString chemin = d.filePath(QStringLiteral("movies.txt"));
    poser(FichierEntier::partiel(chemin), QByteArray(4096, 'x'));
    QCOMPARE(ecrireFichierEntier(chemin, "court"), QString());
    QCOMPARE(lire(chemin), QByteArray("court"));
    QCOMPARE(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"movies.txt"});
  }

  // Two writers of the same file at once (the image tool's worker and the window): each write
  // succeeds and the file is always one of them whole, never a mix.
  void deuxEcrivains() {
    Environnement env(false);  // the writer remembers its partial file in the data folder
    QTemporaryDir d;
    const QString chemin = d.filePath(QStringLiteral("temp.bmp"));
    const QByteArray a(256 * 1024, 'a'), b(256 * 1024, 'b');
    std::atomic<int> echecs{0};
    auto ecrire = [&](const QByteArray& octets) {
      for (int i = 0; i < 40; ++i)
        if (!ecrireFichierEntier(chemin, octets).isEmpty()) ++echecs;
    };
    std::thread t1(ecrire, std::cref(a)), t2(ecrire, std::cref(b));
    t1.join();
    t2.join();
    QCOMPARE(echecs.load(), 0);
    const QByteArray fin = lire(chemin);
    QVERIFY(fin == a || fin == b);
    QCOMPARE(QDir(d.path()).entryList(QDir::Files), QStringList{"temp.bmp"});
  }

  // A file reached through a link (a backup onto another disk) is written where the link leads;
  // the link stays a link.
  void parUnLien_data() {
    QTest::addColumn<bool>("cibleExiste");
    QTest::addColumn<bool>("classeur");  // the workbook the library writes by its name
    QTest::newRow("fichier remplacé") << true << false;
    QTest::newRow("fichier créé") << false << false;
    QTest::newRow("classeur remplacé") << true << true;
  }
  void parUnLien() {
    QFETCH(bool, cibleExiste);
    QFETCH(bool, classeur);
    Environnement env(false);  // the writer remembers its partial file in the data folder
    QTemporaryDir d;
    QVERIFY(QDir(d.path()).mkdir(QStringLiteral("ailleurs")));
    const QString cible = d.filePath(QStringLiteral("ailleurs/Video.mdb"));
    const QString lien = d.filePath(QStringLiteral("Video.mdb"));
    if (cibleExiste) poser(cible, "avant");
    QVERIFY(QFile::link(cible, lien));
    if (classeur) {
      QString e;
      QVERIFY2(SortiesListe::classeur(lien, listeLongue(), &e), qPrintable(e));
      QVERIFY(archiveEntiere(lire(cible)));
    } else {
      QCOMPARE(ecrireFichierEntier(lien, "après"), QString());
      QCOMPARE(lire(cible), QByteArray("après"));
    }
    QVERIFY(QFileInfo(lien).isSymLink());
    QCOMPARE(QDir(d.filePath(QStringLiteral("ailleurs"))).entryList(QDir::Files), QStringList{"Video.mdb"});
  }

  // The names of partial files the writer remembered (here, as earlier versions kept them in the
  // settings): at the next start, each exact name goes when it is a file, never a link nor what it
  // leads to; a name whose folder is absent (a disk not mounted) stays remembered, the others are
  // forgotten. A partial file this run is writing stays, wherever it is, and its name is forgotten
  // once the file is in place; so does a file this run remembered itself. A file the program did
  // not write stays, in its own folders too, whatever its name.
  void restesRetenus_data() {
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("dossier");  // where the file is written: elsewhere, or in the data folder
    QTest::addColumn<bool>("retire");      // nothing is left at the name
    QTest::addColumn<bool>("garde");       // the name stays remembered
    QTest::newRow("fichier laissé") << "fichier" << "" << true << false;
    QTest::newRow("lien") << "lien" << "" << false << false;
    QTest::newRow("dossier") << "dossier" << "" << false << false;
    QTest::newRow("déjà retiré") << "absent" << "" << true << false;
    QTest::newRow("disque non monté") << "sansDossier" << "" << true << true;
    QTest::newRow("nom d'un autre fichier") << "autreNom" << "" << false << false;
    QTest::newRow("en cours d'écriture") << "enCours" << "" << false << true;
    QTest::newRow("en cours, dossier des données") << "enCours" << "print" << false << true;
    QTest::newRow("en cours, dossier d'extraction") << "enCours" << "extraction" << false << true;
    // A whole file this run made and keeps only once its work is done (an export's jacket).
    QTest::newRow("fichier retenu par cette exécution") << "retenuIci" << "" << false << true;
    QTest::newRow("fichier de l'utilisateur, dossier des données") << "utilisateur" << "image" << false << false;
  }
  void restesRetenus() {
    QFETCH(QString, genre);
    QFETCH(QString, dossier);
    QFETCH(bool, retire);
    QFETCH(bool, garde);
    Environnement env(false);
    QTemporaryDir d;
    const auto extraction = Dossiers::dossierExtraction();
    QString base = d.path();
    if (dossier == QLatin1String("print") || dossier == QLatin1String("image")) base = env.chemin(dossier);
    if (dossier == QLatin1String("extraction")) base = extraction->filePath(QStringLiteral("contenu"));
    QVERIFY(QDir().mkpath(base));
    const QString cible = base + QStringLiteral("/photo.bmp");
    QString nom = FichierEntier::partiel(cible);
    const QString autre = d.filePath(QStringLiteral("autre.bmp"));
    poser(autre, "à moi");
    FichierEntier ecrivain(cible);
    if (genre == QLatin1String("fichier") || genre == QLatin1String("utilisateur"))
      poser(nom, "reste");
    else if (genre == QLatin1String("lien"))
      QVERIFY(QFile::link(autre, nom));
    else if (genre == QLatin1String("dossier"))
      QVERIFY(QDir().mkdir(nom));
    else if (genre == QLatin1String("sansDossier"))
      nom = d.filePath(QStringLiteral("disque/photo.bmp.partiel"));
    else if (genre == QLatin1String("autreNom"))
      nom = autre;
    if (genre == QLatin1String("enCours")) {
      QVERIFY(ecrivain.ouvrir() && ecrivain.ecrire("nouveau"));
    } else if (genre == QLatin1String("retenuIci")) {
      nom = cible;
      QVERIFY(FichierEntier::retenir(nom));
      poser(nom, "fait");
    } else if (genre != QLatin1String("utilisateur"))
      QVERIFY(Reglages::ecrireListe(Reglage::PartielsEnCours, {nom}));
    const bool retenu = genre != QLatin1String("utilisateur") && genre != QLatin1String("autreNom");
    QCOMPARE(FichierEntier::retenus(), retenu ? QStringList{nom} : QStringList());

    // The start; where it would take this run's unpacking folder for a stopped run's (gone whole),
    // the list's own clean-up, which each backup runs too.
    if (dossier == QLatin1String("extraction")) {
      FichierEntier::retirerRestesRetenus();
    } else {
      QString erreur;
      QVERIFY2(Dossiers::preparer(&erreur), qPrintable(erreur));
      QThreadPool::globalInstance()->waitForDone();
    }
    const QFileInfo reste(nom);
    QCOMPARE(reste.exists() || reste.isSymLink(), !retire);
    if (genre == QLatin1String("utilisateur")) QCOMPARE(lire(nom), QByteArray("reste"));
    QCOMPARE(lire(autre), QByteArray("à moi"));
    QCOMPARE(FichierEntier::retenus(), garde ? QStringList{nom} : QStringList());
    // Taken over from the settings of earlier versions.
    QCOMPARE(Reglages::liste(Reglage::PartielsEnCours), QStringList());
    if (genre == QLatin1String("enCours")) {
      QVERIFY(ecrivain.valider());
      QCOMPARE(lire(cible), QByteArray("nouveau"));
    } else if (genre == QLatin1String("retenuIci")) {
      QCOMPARE(lire(nom), QByteArray("fait"));
      FichierEntier::oublier({nom});
    }
    if (genre == QLatin1String("enCours") || genre == QLatin1String("retenuIci"))
      QCOMPARE(FichierEntier::retenus(), QStringList());
    // Nothing is being written any more: the list is gone, unless it keeps a name for later.
    QCOMPARE(QFileInfo::exists(env.chemin(QStringLiteral("Kinorell.ecritures"))), genre == QLatin1String("sansDossier"));
  }

  // The list of the files being written, kept in the data folder, as a run stopped at any moment,
  // a full disk or another program writing through the same folder (a tool, a benchmark) leaves
  // it: the next start removes every partial file a stopped run left, and nothing of the list stays
  // once nothing is being written.
  void listeDesEcritures_data() {
    QTest::addColumn<QString>("cas");
    QTest::newRow("réécriture de la liste arrêtée") << "reecriture";
    QTest::newRow("enregistrement coupé par un disque plein") << "coupe";
    QTest::newRow("deux programmes à la fois") << "deuxProgrammes";
    QTest::newRow("liste réécrite par un autre programme") << "reecriteAilleurs";
  }
  void listeDesEcritures() {
    QFETCH(QString, cas);
    Environnement env(false);
    QTemporaryDir ailleurs;
    const QString liste = env.chemin(QStringLiteral("Kinorell.ecritures"));
    const QString laisse = ailleurs.filePath(QStringLiteral("sauve.mdb"));
    if (cas == QLatin1String("reecriture")) {
      arreterEnEcrivant({laisse});
      // Its list written anew by a run stopped before the new list took the old one's place.
      poser(liste + QStringLiteral(".nouvelle"), '+' + QFile::encodeName(FichierEntier::partiel(laisse)) + '\0');
    } else if (cas == QLatin1String("coupe")) {
      // The record of a name cut short by a full disk (the write goes on without it), then a run
      // stopped as it writes a file.
      const ResultatEnfant r = surDisquePlein(3, [&] {
        return FichierEntier::retenir(ailleurs.filePath(QStringLiteral("photo.bmp.partiel"))) ? QStringLiteral("retenu")
                                                                                                : QStringLiteral("refusé");
      });
      QVERIFY(r.termine);
      QCOMPARE(r.texte, QStringLiteral("refusé"));
      arreterEnEcrivant({laisse});
    } else if (cas == QLatin1String("reecriteAilleurs")) {
      // Two names remembered; another program writes the list anew meanwhile (it forgets the first,
      // whose file is gone, and keeps the second, whose disk is not mounted): both are forgotten.
      const QString premier = ailleurs.filePath(QStringLiteral("a.bmp.partiel"));
      const QString second = ailleurs.filePath(QStringLiteral("disque/b.bmp.partiel"));
      // The other program (started before: none of the names is its own) waits for its turn.
      int tour[2];
      QVERIFY(::pipe(tour) == 0);
      const pid_t autre = fork();
      if (autre == 0) {
        char c;
        if (::read(tour[0], &c, 1) != 1) _exit(1);
        FichierEntier::retirerRestesRetenus();
        _exit(0);
      }
      QVERIFY(FichierEntier::retenir(premier) && FichierEntier::retenir(second));
      QCOMPARE(::write(tour[1], "x", 1), ssize_t(1));
      ::close(tour[0]);
      ::close(tour[1]);
      int etat = 0;
      waitpid(autre, &etat, 0);
      QVERIFY(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
      FichierEntier::oublier({second, premier});
      QCOMPARE(FichierEntier::retenus(), QStringList());
      arreterEnEcrivant({laisse});
    } else {
      // Two programs each remember a thousand names at once and forget every other one, started
      // while this one is writing a file (its list open: a child process shares it).
      const QString enCours = ailleurs.filePath(QStringLiteral("en-cours.mdb.partiel"));
      QVERIFY(FichierEntier::retenir(enCours));
      QStringList attendus{enCours};
      pid_t fils[2];
      for (int k = 0; k < 2; ++k) {
        QStringList noms;
        for (int i = 0; i < 1000; ++i) noms << ailleurs.filePath(QStringLiteral("p%1-%2.bmp").arg(k).arg(i));
        for (int i = 0; i < noms.size(); i += 2) attendus << noms[i];
        fils[k] = fork();
        if (fils[k] == 0) {
          for (int i = 0; i < noms.size(); ++i)
            if (!FichierEntier::retenir(noms[i])) _exit(1);
            else if (i % 2) FichierEntier::oublier({noms[i]});
          _exit(0);
        }
      }
      for (pid_t f : fils) {
        int etat = 0;
        waitpid(f, &etat, 0);
        QVERIFY(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
      }
      QStringList retenus = FichierEntier::retenus();
      retenus.sort();
      attendus.sort();
      QCOMPARE(retenus, attendus);
      FichierEntier::oublier({enCours});
      arreterEnEcrivant({laisse});
    }
    QVERIFY(QFile::exists(FichierEntier::partiel(laisse)));

    QString erreur;
    QVERIFY2(Dossiers::preparer(&erreur), qPrintable(erreur));
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(!QFile::exists(FichierEntier::partiel(laisse)));
    QCOMPARE(FichierEntier::retenus(), QStringList());
    QCOMPARE(QDir(env.racine()).entryList({QStringLiteral("Kinorell.ecritures*")}, QDir::Files | QDir::Hidden), QStringList());
  }

  // A link standing at the partial file's name (put there to have the program write through it)
  // is never written through: the file it leads to, on another disk, keeps its bytes and its
  // permissions, and the file written is a plain file in its place. The spreadsheet library, which
  // writes the partial file by its name, meets a file of the writer's own there; a link found at
  // that name when the workbook is put in place is refused.
  void lienAuNomPartiel_data() {
    QTest::addColumn<QString>("ecrivain");
    QTest::newRow("sauvegarde") << "sauvegarde";
    QTest::newRow("classeur") << "classeur";
  }
  void lienAuNomPartiel() {
    QFETCH(QString, ecrivain);
    Environnement env;
    QTemporaryDir ici, autreDisque;
    const QString lettre = autreDisque.filePath(QStringLiteral("lettre.txt"));
    const QByteArray octetsLettre = "Chère Anne, ...";
    poser(lettre, octetsLettre);
    const auto prive = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QVERIFY(QFile::setPermissions(lettre, prive));
    const bool classeur = ecrivain == QLatin1String("classeur");
    const QString chemin = ici.filePath(classeur ? QStringLiteral("Liste.xlsx") : QStringLiteral("sauve.mdb"));
    const QString partiel = FichierEntier::partiel(chemin);
    if (classeur) {
      // The workbook in place, kept readable by the group.
      poser(chemin, "avant");
      const auto groupe = prive | QFileDevice::ReadGroup;
      QVERIFY(QFile::setPermissions(chemin, groupe));
      FichierEntier sortie(chemin);
      QCOMPARE(sortie.ouvrirPourBibliotheque(), partiel);
      const QFileInfo donne(partiel);
      QVERIFY(donne.isFile() && !donne.isSymLink());
      QCOMPARE(donne.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), groupe);
      // What the library would write through, had a link replaced the writer's file meanwhile.
      QVERIFY(QFile::remove(partiel));
      QVERIFY(QFile::link(lettre, partiel));
      QVERIFY(!sortie.valider());
      QVERIFY2(sortie.raison().contains(QStringLiteral("lien")), qPrintable(sortie.raison()));
      QVERIFY(!QFileInfo(chemin).isSymLink());
      QCOMPARE(lire(chemin), QByteArray("avant"));
    } else {
      QVERIFY(QFile::link(lettre, partiel));
      QCOMPARE(SauvegarderBase(chemin), QString());
      QVERIFY(!QFileInfo(chemin).isSymLink());
      QVERIFY(Catalogue::verifierFichier(chemin, Catalogue::motDePasse(), nullptr));
    }
    QCOMPARE(lire(lettre), octetsLettre);
    QCOMPARE(QFile::permissions(lettre) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), prive);
    QVERIFY(!QFileInfo(partiel).isSymLink() && !QFileInfo::exists(partiel));
    QCOMPARE(FichierEntier::retenus(), QStringList());
  }

  // The files a start creates when they are missing (the help page, the built-in textures) are
  // whole or absent on a nearly full disk; a later start with room writes each one missing, beside
  // a texture the user added meanwhile.
  void creesAuDemarrageEntiers() {
    Environnement env;
    const QString aide = env.chemin(QStringLiteral("Help/index.htm"));
    QVERIFY(QFile::remove(aide));
    QDir textures(FondsEcran::dossier());
    for (const QString& f : textures.entryList(QDir::Files)) QVERIFY(textures.remove(f));
    {
      LimiteTaille limite(1024);
      QString erreur;
      QVERIFY2(Dossiers::preparer(&erreur), qPrintable(erreur));
    }
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(!QFile::exists(aide));
    QCOMPARE(textures.entryList(QDir::Files | QDir::Hidden), QStringList());

    poser(textures.filePath(QStringLiteral("Vacances.jpg")), "photo de l'utilisateur");
    QString erreur;
    QVERIFY2(Dossiers::preparer(&erreur), qPrintable(erreur));
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFile::exists(aide));
    QStringList attendues{QStringLiteral("VACANCES")};
    for (const QString& nom : FondsEcran::nomsIntegres()) attendues << nom.toUpper();
    QStringList listees;
    for (const FondsEcran::Texture& t : FondsEcran::lister(textures.path())) {
      listees << t.titre;
      QVERIFY2(!QImage(textures.filePath(t.fichier)).isNull() || t.titre == QLatin1String("VACANCES"), qPrintable(t.fichier));
    }
    attendues.sort();
    listees.sort();
    QCOMPARE(listees, attendues);
    QCOMPARE(lire(textures.filePath(QStringLiteral("Vacances.jpg"))), QByteArray("photo de l'utilisateur"));
  }

  // What a run killed in the middle of a write leaves behind goes at the next start; files of the
  // same folders that the program did not name so stay, and so do a file named as a partial file
  // that the program did not write, a folder shaped like an unpacking folder without the program's
  // mark and a whole workbook named as earlier versions named their temporary ones (all may be the
  // user's).
  void restesNettoyesAuDemarrage() {
    Environnement env;
    // The partial files of the writer, left by a run stopped as it wrote them.
    const QStringList ecrits{"Stats/Statistiques.htm", "print/Liste.htm", "print/Liste.xlsx", "temp.bmp",
                             "movies/Titre.film",      "jaquettes/DvdZone2-7.bmp", "Tmdb/655.film"};
    QStringList restes{"Stats/Statistiques.htm.ancienne", "print/.Liste-a1B2c3.xlsx", "Video.mdb.restauration",
                       "Video.mdb.restauration-wal",      "Video.mdb.restauration-shm", "Video.mdb.bak.partiel"};
    const QStringList gardes{"Stats/Statistiques.htm", "print/Liste.htm", "print/Liste-a1B2c3.xlsx", "Video.mdb.bak",
                             "movies/Titre.film", "movies/partiel", ".extraction-photos/photo.jpg",
                             "image/photo.jpg.partiel"};
    for (const QString& f : restes + gardes) poser(env.chemin(f), "x");
    QStringList chemins;
    for (const QString& f : ecrits) {
      QVERIFY(QDir().mkpath(QFileInfo(env.chemin(f)).path()));
      chemins << env.chemin(f);
      restes << FichierEntier::partiel(f);
    }
    arreterEnEcrivant(chemins);
    for (const QString& f : ecrits) QVERIFY2(QFile::exists(env.chemin(FichierEntier::partiel(f))), qPrintable(f));
    const QString classeur = env.chemin(QStringLiteral("print/.Liste-Ab12Cd.xlsx"));
    const QByteArray octetsClasseur = octetsZip({{QStringLiteral("[Content_Types].xml"), "<Types/>"}});
    poser(classeur, octetsClasseur);
    // The unpacking folder of a run killed while it unpacked.
    QString extraction;
    {
      const auto d = Dossiers::dossierExtraction();
      QVERIFY(d->path().startsWith(env.racine()));
      d->setAutoRemove(false);
      extraction = d->path();
    }
    poser(extraction + QStringLiteral("/contenu/movies.txt"), "x");
    QString erreur;
    QVERIFY2(Dossiers::preparer(&erreur), qPrintable(erreur));
    QThreadPool::globalInstance()->waitForDone();
    for (const QString& f : restes) QVERIFY2(!QFile::exists(env.chemin(f)), qPrintable(f));
    QVERIFY(!QFile::exists(extraction));
    for (const QString& f : gardes) QVERIFY2(lire(env.chemin(f)) == "x", qPrintable(f));
    QCOMPARE(lire(classeur), octetsClasseur);
    QCOMPARE(FichierEntier::retenus(), QStringList());
  }
};

QTEST_MAIN(TestFichierEntier)
#include "tst_fichierentier.moc"
