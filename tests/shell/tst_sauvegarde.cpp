#include "Constructeur.h"
#include "DialoguesScriptes.h"
#include "DisquePlein.h"
#include "Environnement.h"
#include "LimiteTaille.h"
#include "catalogue/Catalogue.h"
#include "scanning/OutilImage.h"
#include "shell/Dossiers.h"
#include "shell/FichierEntier.h"
#include "shell/FondsEcran.h"
#include "shell/Reglages.h"
#include "shell/Sauvegarde.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kinorell;
using namespace kinorell::test;

namespace {
const QString kRestaurationNonFaite =
    QStringLiteral("\nLa restauration n'a pas été faite : le catalogue est resté tel qu'il était.");

QStringList titres() {
  QStringList t;
  Requete r(QStringLiteral("SELECT \"TFilm\" FROM \"LFilms\" ORDER BY \"NFilm\""));
  while (r.suivante()) t << r.texte(0);
  return t;
}

void ecrire(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(octets);
}

// The md5 of a file, or "absent".
QByteArray empreinte(const QString& chemin) {
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return "absent";
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex();
}

// Makes the catalogue larger by `films` films with a long story each.
void grossir(int films) {
  Transaction t;
  const QString histoire(4000, QLatin1Char('h'));
  Requete max(QStringLiteral("SELECT coalesce(max(\"NFilm\"), 0) FROM \"LFilms\""));
  const qint64 premier = max.suivante() ? max.entier(0) + 1 : 1;
  for (int i = 0; i < films; ++i)
    Requete(QStringLiteral("INSERT INTO \"LFilms\" (\"NFilm\", \"TFilm\", \"Histoire\") VALUES (?, ?, ?)"),
            {premier + i, QStringLiteral("Rembourrage %1").arg(i), histoire})
        .executer();
  t.valider();
}

// Rows for a catalogue that is a plain file, and for one that is a link to a file on another disk.
void lignesFichierOuLien() {
  QTest::addColumn<bool>("lien");
  QTest::newRow("fichier") << false;
  QTest::newRow("lien") << true;
}

// Moves the catalogue to `dossier` (another disk) and leaves a link to it in its place. Returns
// the file it now is.
QString deplacerSurAutreDisque(const QString& dossier) {
  Catalogue::instance().fermer();
  const QString cible = dossier + QStringLiteral("/Video.mdb");
  if (!QFile::rename(Catalogue::chemin(), cible) || !QFile::link(cible, Catalogue::chemin())) return {};
  return cible;
}

// While it lives, putting a file in place of the catalogue fails as a refused rename does.
struct RenommageRefuse {
  int (*avant)(const char*, const char*) = Connexion::renommer;
  RenommageRefuse() {
    Connexion::renommer = [](const char*, const char*) {
      errno = EACCES;
      return -1;
    };
  }
  ~RenommageRefuse() { Connexion::renommer = avant; }
};

// Leaves the catalogue as a run that ended without closing it does: the file and its journal as
// they are now, the journal's writes not folded back.
void arreterSansFermer() {
  QTemporaryDir arret;
  // The file itself, where the catalogue is a link to it: its journal lies beside it.
  const QString live = QFileInfo(Catalogue::chemin()).canonicalFilePath();
  for (const QString& suffixe : {QString(), QStringLiteral("-wal")})
    QVERIFY(QFile::copy(live + suffixe, arret.filePath(QStringLiteral("v")) + suffixe));
  Catalogue::instance().fermer();
  for (const QString& suffixe : {QString(), QStringLiteral("-wal")}) {
    QFile::remove(live + suffixe);
    QVERIFY(QFile::copy(arret.filePath(QStringLiteral("v")) + suffixe, live + suffixe));
  }
}
}  // namespace

class TestSauvegarde : public QObject {
  Q_OBJECT

 private slots:
  // Through a link to another disk the file it leads to is replaced and the link kept: the
  // catalogue stays on its disk, its kept copy beside it.
  void sauvegardeEtRestauration_data() { lignesFichierOuLien(); }
  void sauvegardeEtRestauration() {
    QFETCH(bool, lien);
    Environnement env;
    QTemporaryDir ailleurs, disque;
    Constructeur c;
    c.ajouter(DescFilm(QStringLiteral("Avant")));
    const QString fichier = lien ? deplacerSurAutreDisque(disque.path()) : Catalogue::chemin();
    QVERIFY(!fichier.isEmpty());
    const QString copie = ailleurs.filePath(QStringLiteral("Video.mdb"));  // the live name, elsewhere
    QCOMPARE(SauvegarderBase(copie), QString());
    c.ajouter(DescFilm(QStringLiteral("Après")));
    QCOMPARE(titres(), (QStringList{QStringLiteral("Avant"), QStringLiteral("Après")}));
    // A catalogue kept private stays so: the restored file takes the permissions of the file it
    // replaces.
    const auto prive = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QVERIFY(QFile::setPermissions(fichier, prive));

    QCOMPARE(RestaurerBase(copie), QString());
    QCOMPARE(titres(), QStringList{QStringLiteral("Avant")});
    QCOMPARE(QFileInfo(Catalogue::chemin()).isSymLink(), lien);
    QCOMPARE(QFile::permissions(fichier) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), prive);
    Catalogue::instance().fermer();
    QVERIFY(Catalogue::verifierFichier(fichier, Catalogue::motDePasse(), nullptr));
    // The replaced catalogue is kept beside the live one.
    const QString bak = fichier + QStringLiteral(".bak");
    QVERIFY(Catalogue::verifierFichier(bak, Catalogue::motDePasse(), nullptr));
    if (lien) QVERIFY(!QFileInfo::exists(env.chemin(QStringLiteral("Video.mdb.bak"))));
    for (const QString& d : {env.racine(), disque.path()})
      QCOMPARE(QDir(d).entryList({QStringLiteral("*.restauration*"), QStringLiteral("*.partiel")}, QDir::Files), QStringList());

    // A second backup replaces the first.
    QCOMPARE(SauvegarderBase(copie), QString());
    QVERIFY(Catalogue::verifierFichier(copie, Catalogue::motDePasse(), nullptr));

    // What a stopped restore leaves beside the catalogue's file goes at the next start.
    const QStringList restes{QStringLiteral(".restauration"), QStringLiteral(".restauration-wal"),
                             QStringLiteral(".bak.partiel"), QStringLiteral(".restauration.partiel"),
                             QStringLiteral(".restauration-wal.partiel")};
    for (const QString& r : restes) ecrire(fichier + r, "x");
    QString erreur;
    QVERIFY2(Dossiers::preparer(&erreur), qPrintable(erreur));
    QThreadPool::globalInstance()->waitForDone();
    for (const QString& r : restes) QVERIFY2(!QFileInfo::exists(fichier + r), qPrintable(r));
    QVERIFY(QFileInfo::exists(bak));
  }

  void journalLaisseParUnArret_data() {
    QTest::addColumn<bool>("restaurer");
    QTest::newRow("sauvegarde") << false;
    QTest::newRow("restauration") << true;
  }
  void journalLaisseParUnArret() {
    QFETCH(bool, restaurer);
    Environnement env;
    QTemporaryDir ailleurs;
    Constructeur c;
    c.ajouter(DescFilm(QStringLiteral("Avant")));
    Catalogue::instance().fermer();
    c.ajouter(DescFilm(QStringLiteral("Journal")));  // still in the write-ahead journal
    arreterSansFermer();
    const QStringList tous{QStringLiteral("Avant"), QStringLiteral("Journal")};
    if (restaurer) {
      // The restored file is not mixed with the old catalogue's journal; the kept copy is whole.
      const QString ancienne = ailleurs.filePath(QStringLiteral("ancienne.mdb"));
      Catalogue::creer(ancienne, Catalogue::motDePasse());
      QCOMPARE(RestaurerBase(ancienne), QString());
      QCOMPARE(titres(), QStringList());
      QCOMPARE(RestaurerBase(env.chemin(QStringLiteral("Video.mdb.bak"))), QString());
    } else {
      const QString copie = ailleurs.filePath(QStringLiteral("copie.mdb"));
      QCOMPARE(SauvegarderBase(copie), QString());
      QCOMPARE(RestaurerBase(copie), QString());
    }
    QCOMPARE(titres(), tous);
  }

  // The journal left by a run that ended without closing, and a disk too full to fold it back:
  // a backup either holds every row or is refused in French, naming the full disk, and writes
  // nothing; the catalogue itself keeps every row.
  void journalSurDisquePlein_data() { lignesFichierOuLien(); }
  void journalSurDisquePlein() {
    QFETCH(bool, lien);
    Environnement env;
    QTemporaryDir ailleurs, disque;
    Constructeur c;
    c.ajouter(DescFilm(QStringLiteral("Avant")));
    Catalogue::instance().fermer();
    if (lien) QVERIFY(!deplacerSurAutreDisque(disque.path()).isEmpty());
    grossir(40);  // in the journal only
    arreterSansFermer();
    const QString live = Catalogue::chemin();
    const QString copie = ailleurs.filePath(QStringLiteral("copie.mdb"));
    QString erreur;
    {
      LimiteTaille limite(QFileInfo(live).size());
      erreur = SauvegarderBase(copie);
    }
    if (erreur.isEmpty()) {
      QString raison;
      QVERIFY2(Catalogue::verifierFichier(copie, Catalogue::motDePasse(), &raison), qPrintable(raison));
      QCOMPARE(RestaurerBase(copie), QString());
    } else {
      QVERIFY2(erreur.startsWith(QStringLiteral("La sauvegarde n'a pas été faite")), qPrintable(erreur));
      QVERIFY2(erreur.endsWith(QStringLiteral("\nLe disque est plein : libérez de la place sur le disque du catalogue, "
                                              "puis recommencez la sauvegarde.")),
               qPrintable(erreur));
      QVERIFY(!QFile::exists(copie));
    }
    QCOMPARE(titres().size(), 41);
  }

  void restaurationMetAJour() {
    Environnement env;
    QTemporaryDir ailleurs;
    const QString ancienne = ailleurs.filePath(QStringLiteral("ancienne.mdb"));
    Catalogue::creer(ancienne, Catalogue::motDePasse());  // without the memo columns
    QCOMPARE(RestaurerBase(ancienne), QString());
    QVERIFY(Catalogue::instance().colonnesStockees(QStringLiteral("LFilms")).contains(QStringLiteral("Histoire")));
    QVERIFY(Catalogue::instance().colonnesStockees(QStringLiteral("Realis")).contains(QStringLiteral("Observ")));
  }

  // A file that is not a whole catalogue, with every table and every column the program reads
  // (but the memo columns, which the upgrade adds once it is in place), is refused before anything
  // is touched; the message names what is missing and says that the catalogue is as it was. The
  // live catalogue and its kept copy are byte for byte the same.
  void restaurationRefusee_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("contenu");    // null: a backup of the catalogue, less `retirer`
    QTest::addColumn<QStringList>("retirer");   // "Table.Colonne", or a table
    QTest::addColumn<QString>("debutMessage");
    QTest::addColumn<QString>("attendu");
    const QString fichier = QStringLiteral("Le fichier « ");
    QTest::newRow("pas un catalogue") << "notes.mdb" << QByteArray("pas une base") << QStringList() << fichier
                                      << "ne peut pas être lu comme un catalogue";
    QTest::newRow("vide") << "vide.dat" << QByteArray() << QStringList() << fichier << "il y manque les tables « Film », « LFilms », ";
    QTest::newRow("database.dat") << "database.dat" << QByteArray("x") << QStringList()
                                  << "Vous ne devriez pas restaurer ce fichier (database.dat)  !!!" << "";
    QTest::newRow("sans Film.Vitesse") << "sauve.mdb" << QByteArray() << QStringList{"Film.Vitesse"} << fichier
                                       << "il y manque la colonne « Film.Vitesse »";
    QTest::newRow("sans deux colonnes, mémos absents") << "sauve.mdb" << QByteArray()
                                                      << QStringList{"Support.Zone", "Film.Vitesse", "LFilms.Histoire"}
                                                      << fichier << "il y manque les colonnes « Film.Vitesse » et « Support.Zone ».";
    QTest::newRow("sans table") << "sauve.mdb" << QByteArray() << QStringList{"Pret"} << fichier
                                << "il y manque la table « Pret ».";
  }
  void restaurationRefusee() {
    QFETCH(QString, nom);
    QFETCH(QByteArray, contenu);
    QFETCH(QStringList, retirer);
    QFETCH(QString, debutMessage);
    QFETCH(QString, attendu);
    Environnement env;
    Constructeur c;
    c.ajouter(DescFilm(QStringLiteral("Reste")));
    QTemporaryDir ailleurs;
    const QString chemin = ailleurs.filePath(nom);
    if (contenu.isNull() && !retirer.isEmpty()) {
      QCOMPARE(SauvegarderBase(chemin), QString());
      for (const QString& r : retirer)
        retirerDuFichier(chemin, Catalogue::motDePasse(), r.section(QLatin1Char('.'), 0, 0), r.section(QLatin1Char('.'), 1));
    } else {
      ecrire(chemin, contenu);
    }
    // An earlier restore left a kept copy.
    const QString ancienne = ailleurs.filePath(QStringLiteral("ancienne.mdb"));
    QCOMPARE(SauvegarderBase(ancienne), QString());
    QCOMPARE(RestaurerBase(ancienne), QString());
    Catalogue::instance().fermer();
    const QString live = Catalogue::chemin(), bak = live + QStringLiteral(".bak");
    const QByteArray avantLive = empreinte(live), avantBak = empreinte(bak);
    QVERIFY(avantBak != "absent");

    const QString message = RestaurerBase(chemin);
    QVERIFY2(message.startsWith(debutMessage), qPrintable(message));
    QVERIFY2(message.contains(attendu), qPrintable(message));
    QVERIFY2(message.endsWith(kRestaurationNonFaite), qPrintable(message));
    // The path once, and a sentence after each colon, not a capital.
    QVERIFY(message.count(QDir::toNativeSeparators(chemin)) <= 1);
    QVERIFY(!QRegularExpression(QStringLiteral(" : \\p{Lu}")).match(message).hasMatch());
    QCOMPARE(empreinte(live), avantLive);
    QCOMPARE(empreinte(bak), avantBak);
    QCOMPARE(titres(), QStringList{QStringLiteral("Reste")});
    QCOMPARE(QDir(env.racine()).entryList({QStringLiteral("*.restauration*"), QStringLiteral("*.partiel")}, QDir::Files),
             QStringList());
  }

  // The chosen file is only read, whether it is restored or refused: it is byte for byte as it
  // was, and nothing is written beside it (the folder's listing and time are unchanged), so that a
  // backup on a read-only disc restores too. In either journal mode, and with the journal a program
  // that did not close it left beside it, whose writes are restored with it; on a disk too full
  // for them to be folded into the copy, the restore is refused rather than made without them (in a
  // child process).
  void fichierChoisiIntact_data() {
    QTest::addColumn<QString>("journal");  // "delete" (rollback), "wal", "wal laissé" (its -wal beside it)
    QTest::addColumn<bool>("complet");     // else without Film.Vitesse: refused
    QTest::addColumn<bool>("disquePlein");
    for (const char* journal : {"delete", "wal", "wal laissé"})
      for (const bool complet : {true, false})
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromUtf8(journal),
                                                               complet ? QStringLiteral("restauré") : QStringLiteral("refusé"))))
            << QString::fromUtf8(journal) << complet << false;
    QTest::newRow("wal laissé, disque plein") << QStringLiteral("wal laissé") << true << true;
  }
  void fichierChoisiIntact() {
    QFETCH(QString, journal);
    QFETCH(bool, complet);
    QFETCH(bool, disquePlein);
    Environnement env;
    Constructeur c;
    c.ajouter(DescFilm(QStringLiteral("Sauvé")));
    QTemporaryDir preparation, choisi;
    const QString prepare = preparation.filePath(QStringLiteral("sauve.mdb"));
    QCOMPARE(SauvegarderBase(prepare), QString());
    c.ajouter(DescFilm(QStringLiteral("Après")));
    Catalogue::instance().fermer();
    const QString mdp = Catalogue::motDePasse();
    if (!complet) retirerDuFichier(prepare, mdp, QStringLiteral("Film"), QStringLiteral("Vitesse"));
    const QString chemin = choisi.filePath(QStringLiteral("sauve.mdb"));
    QStringList attendus{QStringLiteral("Sauvé")};
    {
      Connexion fichier(prepare, mdp, Connexion::Acces::LectureEcriture, {});
      if (journal == QStringLiteral("delete")) {
        Requete r(fichier, QStringLiteral("PRAGMA journal_mode = DELETE"));
        QVERIFY(r.suivante());
        QCOMPARE(r.texte(0), QStringLiteral("delete"));
      } else if (journal == QStringLiteral("wal laissé")) {
        // Written into the journal, then the file and its journal taken as a stopped run left them.
        Requete(fichier, QStringLiteral("INSERT INTO \"LFilms\" (\"NFilm\", \"TFilm\", \"Histoire\") VALUES (?, ?, ?)"),
                {1000, QStringLiteral("Journal"), QString(disquePlein ? 200000 : 10, QLatin1Char('j'))})
            .executer();
        attendus << QStringLiteral("Journal");
        QVERIFY(QFileInfo(prepare + QStringLiteral("-wal")).size() > 0);
        QVERIFY(QFile::copy(prepare + QStringLiteral("-wal"), chemin + QStringLiteral("-wal")));
      }
      QVERIFY(QFile::copy(prepare, chemin));
    }
    const QString dossier = choisi.path();
    const QStringList contenu = QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const QByteArray avant = empreinte(chemin), avantJournal = empreinte(chemin + QStringLiteral("-wal"));
    // The folder's time set in the past: any file made or removed there brings it to now.
    const timespec passe[2] = {{1000000000, 0}, {1000000000, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(dossier).constData(), passe, 0), 0);
    const QDateTime temps = QFileInfo(dossier).lastModified();
    const QStringList enPlace = titres();
    Catalogue::instance().fermer();

    QString message;
    if (disquePlein) {
      // Room for the copy and its journal, not for the journal folded into the copy.
      const ResultatEnfant r = surDisquePlein(QFileInfo(chemin).size(), [&] { return RestaurerBase(chemin); });
      QVERIFY(r.termine);
      message = r.texte;
    } else {
      message = RestaurerBase(chemin);
    }
    if (complet && !disquePlein) {
      QCOMPARE(message, QString());
      QCOMPARE(titres(), attendus);
    } else {
      const QString nom = QDir::toNativeSeparators(chemin);
      const QString raison =
          disquePlein ? QStringLiteral(" : son journal « %1-wal » n'a pas pu être reporté dans sa copie, le disque du "
                                       "catalogue est plein.")
                            .arg(nom)
                      : QStringLiteral(". Ce n'est pas un catalogue complet : il y manque la colonne « Film.Vitesse ».");
      QCOMPARE(message,
               QStringLiteral("Le fichier « %1 » ne peut pas être restauré").arg(nom) + raison + kRestaurationNonFaite);
      QCOMPARE(titres(), enPlace);
    }
    QCOMPARE(empreinte(chemin), avant);
    QCOMPARE(empreinte(chemin + QStringLiteral("-wal")), avantJournal);
    QCOMPARE(QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), contenu);
    QCOMPARE(QFileInfo(dossier).lastModified(), temps);
    QCOMPARE(QDir(env.racine()).entryList({QStringLiteral("*.restauration*"), QStringLiteral("*.partiel")}, QDir::Files),
             QStringList());
  }

  // A backup that does not fit is an error; nothing is committed, the earlier backup stays whole.
  void sauvegardeSurDisquePlein() {
    Environnement env;
    QTemporaryDir ailleurs;
    grossir(100);
    const QString copie = ailleurs.filePath(QStringLiteral("sauvegarde.mdb"));
    QCOMPARE(SauvegarderBase(copie), QString());
    grossir(20);
    Catalogue::instance().fermer();
    const QByteArray live = empreinte(Catalogue::chemin()), ancienne = empreinte(copie);
    QString erreur;
    {
      LimiteTaille limite(QFileInfo(copie).size() / 2);
      erreur = SauvegarderBase(copie);
    }
    QVERIFY2(erreur.contains(QStringLiteral("le disque est plein")), qPrintable(erreur));
    QCOMPARE(empreinte(copie), ancienne);
    QCOMPARE(empreinte(Catalogue::chemin()), live);
    QCOMPARE(QDir(ailleurs.path()).entryList(QDir::Files), QStringList{QStringLiteral("sauvegarde.mdb")});
  }

  // A restore that cannot copy the chosen file, or keep the replaced one, changes nothing: the
  // live catalogue (or its absence) and its earlier kept copy are as they were. No file stood where
  // the failed copy went: the message does not say that one was left as it was. Run on a disk
  // nearly full, in a child process.
  void restaurationSurDisquePlein_data() {
    QTest::addColumn<bool>("grandeSource");
    QTest::addColumn<bool>("catalogueEnPlace");
    QTest::newRow("copie du fichier choisi") << true << true;
    QTest::newRow("copie du catalogue remplacé") << false << true;
    QTest::newRow("aucun catalogue en place") << true << false;
  }
  void restaurationSurDisquePlein() {
    QFETCH(bool, grandeSource);
    QFETCH(bool, catalogueEnPlace);
    Environnement env;
    QTemporaryDir ailleurs;
    Constructeur c;
    c.ajouter(DescFilm(QStringLiteral("Ancien")));
    const QString petite = ailleurs.filePath(QStringLiteral("petite.mdb")), grande = ailleurs.filePath(QStringLiteral("grande.mdb"));
    QCOMPARE(SauvegarderBase(petite), QString());
    grossir(120);
    QCOMPARE(SauvegarderBase(grande), QString());
    // An earlier restore left a kept copy; the live catalogue is the other size.
    QCOMPARE(RestaurerBase(grandeSource ? petite : grande), QString());
    const QString source = grandeSource ? grande : petite;
    Catalogue::instance().fermer();
    const QString live = Catalogue::chemin(), bak = live + QStringLiteral(".bak");
    if (!catalogueEnPlace) QVERIFY(QFile::remove(live));
    const QByteArray avantLive = empreinte(live), avantBak = empreinte(bak), avantSource = empreinte(source);
    const qint64 limite = (QFileInfo(petite).size() + QFileInfo(grande).size()) / 2;
    const ResultatEnfant r = surDisquePlein(limite, [&] { return RestaurerBase(source); });
    QVERIFY(r.termine);
    const QString& erreur = r.texte;
    QVERIFY2(erreur.contains(QStringLiteral("le disque est plein")), qPrintable(erreur));
    QVERIFY2(erreur.endsWith(kRestaurationNonFaite), qPrintable(erreur));
    QVERIFY2(!erreur.contains(QStringLiteral("tel quel")), qPrintable(erreur));
    QCOMPARE(empreinte(live), avantLive);
    QCOMPARE(empreinte(bak), avantBak);
    QCOMPARE(empreinte(source), avantSource);
    QCOMPARE(QDir(env.racine()).entryList({QStringLiteral("*.restauration*"), QStringLiteral("*.partiel")}, QDir::Files),
             QStringList());
  }

  // The restored file cannot be put in place, in a folder open to writing (the file in place is
  // another user's, or locked): the message names the file, not the folder. The live catalogue
  // keeps its file and the journal that could not be folded into it (a nearly full disk), so that
  // it still holds every film; the earlier kept copy is as it was.
  void restaurationNonMiseEnPlace_data() { lignesFichierOuLien(); }
  void restaurationNonMiseEnPlace() {
    QFETCH(bool, lien);
    Environnement env;
    QTemporaryDir ailleurs, disque;
    grossir(100);
    Catalogue::instance().fermer();
    const QString fichier = lien ? deplacerSurAutreDisque(disque.path()) : Catalogue::chemin();
    QVERIFY(!fichier.isEmpty());
    grossir(20);  // in the journal only
    arreterSansFermer();
    const QString journal = fichier + QStringLiteral("-wal");
    const QByteArray avantJournal = empreinte(journal);
    QVERIFY(avantJournal != "absent");
    const QString ancienne = ailleurs.filePath(QStringLiteral("ancienne.mdb"));
    Catalogue::creer(ancienne, Catalogue::motDePasse());
    const QString bak = fichier + QStringLiteral(".bak");
    ecrire(bak, "copie gardée par une restauration");
    const QByteArray avantBak = empreinte(bak);
    // The journal cannot be folded: a disk nearly full, in a child process.
    const ResultatEnfant r = surDisquePlein(QFileInfo(fichier).size(), [&] {
      RenommageRefuse refus;
      return RestaurerBase(ancienne);
    });
    QVERIFY(r.termine);
    QCOMPARE(r.texte, QStringLiteral("Impossible de mettre en place le fichier « %1 » : ce fichier est protégé contre le "
                                    "remplacement (il appartient à un autre utilisateur, ou il est verrouillé).")
                             .arg(QDir::toNativeSeparators(fichier)) +
                         kRestaurationNonFaite);
    QCOMPARE(empreinte(bak), avantBak);
    QVERIFY(!QFileInfo::exists(bak + QStringLiteral("-wal")));
    QCOMPARE(empreinte(journal), avantJournal);
    QCOMPARE(QDir(QFileInfo(fichier).path()).entryList({QStringLiteral("*.ecarte*"), QStringLiteral("*.restauration*")}),
             QStringList());
    QCOMPARE(QFileInfo(Catalogue::chemin()).isSymLink(), lien);
    QCOMPARE(titres().size(), 120);
  }

  // A restore killed as it puts a file in place: before the restored file is in place, the next
  // start removes its copies and the catalogue and its kept copy are as they were; once it is in
  // place, the start makes the copy of the replaced catalogue the kept copy, as the restore would.
  void restaurationInterrompue_data() {
    QTest::addColumn<QString>("arret");  // the end of the name being put in place when killed
    QTest::addColumn<bool>("faite");
    QTest::newRow("avant la mise en place du fichier restauré") << "/Video.mdb" << false;
    QTest::newRow("avant la copie gardée") << "/Video.mdb.bak" << true;
  }
  void restaurationInterrompue() {
    QFETCH(QString, arret);
    QFETCH(bool, faite);
    Environnement env;
    QTemporaryDir ailleurs;
    Constructeur c;
    c.ajouter(DescFilm(QStringLiteral("Avant")));
    const QString sauvegarde = ailleurs.filePath(QStringLiteral("s.mdb"));
    QCOMPARE(SauvegarderBase(sauvegarde), QString());
    c.ajouter(DescFilm(QStringLiteral("Après")));
    const QString live = Catalogue::chemin(), bak = live + QStringLiteral(".bak");
    ecrire(bak, "copie gardée par une restauration");
    Catalogue::instance().fermer();
    const QByteArray avantLive = empreinte(live), avantBak = empreinte(bak);
    static QByteArray sArret;
    sArret = QFile::encodeName(arret);
    const pid_t fils = fork();
    if (fils == 0) {
      Connexion::renommer = [](const char* de, const char* vers) {
        if (QByteArray(vers).endsWith(sArret)) ::kill(::getpid(), SIGKILL);
        return std::rename(de, vers);
      };
      RestaurerBase(sauvegarde);
      _exit(0);
    }
    int etat = 0;
    waitpid(fils, &etat, 0);
    QVERIFY(WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL);
    if (!faite) QCOMPARE(empreinte(live), avantLive);

    QString erreur;
    QVERIFY2(Dossiers::preparer(&erreur), qPrintable(erreur));
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(QDir(env.racine()).entryList({QStringLiteral("*.restauration*"), QStringLiteral("*.partiel")}, QDir::Files),
             QStringList());
    QCOMPARE(empreinte(bak), faite ? avantLive : avantBak);
    QCOMPARE(titres(), faite ? QStringList{QStringLiteral("Avant")} : (QStringList{QStringLiteral("Avant"), QStringLiteral("Après")}));
  }

  // A backup stopped in the middle of its copy (the program killed) leaves its partial copy beside
  // the destination, wherever that is: the next start, or the next backup, removes it. So does a
  // picture the image tool was saving where the user chose. The user's files of like names stay.
  // A copy of the program started on another data folder meanwhile leaves it: it may be a backup
  // still being written by a copy of that folder's.
  void sauvegardeInterrompue_data() {
    QTest::addColumn<bool>("demarrage");     // else the next backup, elsewhere
    QTest::addColumn<QString>("nom");        // the file written: a backup (.mdb) or a picture (.bmp)
    QTest::addColumn<bool>("autreDossier");  // first, a start on another data folder, for the same user
    QTest::newRow("démarrage suivant") << true << "sauve.mdb" << false;
    QTest::newRow("sauvegarde suivante") << false << "sauve.mdb" << false;
    QTest::newRow("image enregistrée, démarrage suivant") << true << "photo.bmp" << false;
    QTest::newRow("démarrage sur un autre dossier des données, puis sur le sien") << true << "sauve.mdb" << true;
  }
  void sauvegardeInterrompue() {
    QFETCH(bool, demarrage);
    QFETCH(QString, nom);
    QFETCH(bool, autreDossier);
    Environnement env;
    QTemporaryDir ailleurs, autre;
    const bool image = nom.endsWith(QLatin1String(".bmp"));
    QImage photo(700, 700, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    qint64 taille = 0;
    if (image) {
      QBuffer b;
      b.open(QIODevice::WriteOnly);
      QVERIFY(QImageWriter(&b, "bmp").write(photo));
      taille = b.size();
    } else {
      grossir(60);
      Catalogue::instance().fermer();
      taille = QFileInfo(Catalogue::chemin()).size();
    }
    const QString destination = ailleurs.filePath(nom);
    const QString reste = destination + QStringLiteral(".partiel");
    const QString suffixe = QFileInfo(nom).suffix();
    const QStringList aGarder{ailleurs.filePath(QStringLiteral("autre.%1.partiel").arg(suffixe)),
                              ailleurs.filePath(QFileInfo(nom).completeBaseName() + QStringLiteral(".partiel"))};
    for (const QString& f : aGarder) ecrire(f, "à moi");
    Reglages::synchroniser();
    const qint64 moitie = taille / 2;
    const pid_t fils = fork();
    if (fils == 0) {
      // Killed as the write reaches half the file.
      rlimit r{};
      getrlimit(RLIMIT_FSIZE, &r);
      r.rlim_cur = rlim_t(moitie);
      setrlimit(RLIMIT_FSIZE, &r);
      std::signal(SIGXFSZ, [](int) { ::kill(::getpid(), SIGKILL); });
      if (image) {
        DialoguesScriptes d;
        d.fichiers << destination;
        OutilImage outil;
        outil.recevoirAcquisition(photo);
        outil.Outil(OutilImage::Sauvegarder);
      } else {
        SauvegarderBase(destination);
      }
      _exit(0);
    }
    int etat = 0;
    waitpid(fils, &etat, 0);
    QVERIFY(WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL);
    Reglages::synchroniser();  // read again, as the next run does
    QCOMPARE(QFileInfo(reste).size(), moitie);
    QVERIFY(!QFileInfo::exists(destination));

    if (autreDossier) {
      QTemporaryDir autreDonnees;
      qputenv("KINORELL_HOME", QFile::encodeName(autreDonnees.path()));
      QString erreur;
      QVERIFY2(Dossiers::preparer(&erreur), qPrintable(erreur));
      QThreadPool::globalInstance()->waitForDone();
      QCOMPARE(QFileInfo(reste).size(), moitie);
      QCOMPARE(FichierEntier::retenus(), QStringList());
      Catalogue::instance().fermer();
      qputenv("KINORELL_HOME", QFile::encodeName(env.racine()));
      QCOMPARE(FichierEntier::retenus(), QStringList{reste});
    }
    if (demarrage) {
      QString erreur;
      QVERIFY2(Dossiers::preparer(&erreur), qPrintable(erreur));
      QThreadPool::globalInstance()->waitForDone();
    } else {
      QCOMPARE(SauvegarderBase(autre.filePath(nom)), QString());
    }
    QVERIFY(!QFileInfo::exists(reste));
    for (const QString& f : aGarder) QVERIFY2(QFileInfo::exists(f), qPrintable(f));
    QCOMPARE(FichierEntier::retenus(), QStringList());
  }

  // The copies a restore writes beside the catalogue are as private as the catalogue: its checked
  // copy of the chosen file while it waits to take the catalogue's place (seen in a child stopped
  // then), and the copy of the replaced catalogue it keeps (with its journal), whatever the earlier
  // copy's permissions were. The journals set aside as the restored file takes its place go.
  void droitsDeLaCopieGardee_data() {
    QTest::addColumn<int>("droits");        // the catalogue's
    QTest::addColumn<int>("droitsAvant");   // the earlier .bak's; 0: none
    QTest::addColumn<bool>("journal");      // a journal that could not be folded goes with it
    QTest::newRow("première copie, catalogue privé") << 0600 << 0 << false;
    QTest::newRow("copie remplacée, catalogue lisible du groupe") << 0640 << 0644 << false;
    QTest::newRow("copie et son journal, catalogue privé") << 0600 << 0 << true;
  }
  void droitsDeLaCopieGardee() {
    QFETCH(int, droits);
    QFETCH(int, droitsAvant);
    QFETCH(bool, journal);
    Environnement env;
    QTemporaryDir ailleurs;
    Constructeur c;
    c.ajouter(DescFilm(QStringLiteral("Sauvegardé")));
    const QString copie = ailleurs.filePath(QStringLiteral("copie.mdb"));
    QCOMPARE(SauvegarderBase(copie), QString());
    const QString live = Catalogue::chemin(), bak = live + QStringLiteral(".bak");
    if (droitsAvant) {
      ecrire(bak, "copie d'avant");
      QVERIFY(::chmod(QFile::encodeName(bak).constData(), mode_t(droitsAvant)) == 0);
    }
    if (journal) {
      grossir(5);
      arreterSansFermer();
    }
    Catalogue::instance().fermer();
    QVERIFY(::chmod(QFile::encodeName(live).constData(), mode_t(droits)) == 0);
    const auto mode = [](const QString& f) {
      struct stat s {};
      return ::stat(QFile::encodeName(f).constData(), &s) == 0 ? int(s.st_mode & 07777) : -1;
    };
    // Room for the copies, not for folding the journal back (when there is one).
    const qint64 place = journal ? QFileInfo(live).size() : std::numeric_limits<qint64>::max();
    {
      const QString restauree = live + QStringLiteral(".restauration");
      const pid_t fils = fork();
      if (fils == 0) {
        LimiteTaille limite(place);
        RestaurerBase(copie);
        _exit(0);
      }
      QElapsedTimer attente;
      attente.start();
      while (!QFileInfo::exists(restauree) && attente.elapsed() < 30000) ::usleep(100);
      ::kill(fils, SIGSTOP);
      const int modeRestauree = mode(restauree);
      ::kill(fils, SIGKILL);
      waitpid(fils, nullptr, 0);
      QCOMPARE(modeRestauree, droits);
      // The next start removes what the stopped restore left.
      QString erreur;
      QVERIFY2(Dossiers::preparer(&erreur), qPrintable(erreur));
      QThreadPool::globalInstance()->waitForDone();
      Catalogue::instance().fermer();
    }
    {
      LimiteTaille limite(place);
      QCOMPARE(RestaurerBase(copie), QString());
    }
    QCOMPARE(mode(bak), droits);
    if (journal) QCOMPARE(mode(journalDe(bak)), droits);
    QCOMPARE(QDir(QFileInfo(live).path()).entryList({QStringLiteral("*.ecarte*"), QStringLiteral("*.restauration*")}),
             QStringList());
  }

  // A journal left beside a catalogue that is gone is set aside, never applied to the catalogue
  // created or restored in its place.
  void journalOrphelin_data() {
    QTest::addColumn<bool>("restaurer");
    QTest::newRow("création") << false;
    QTest::newRow("restauration") << true;
  }
  void journalOrphelin() {
    QFETCH(bool, restaurer);
    Environnement env;
    QTemporaryDir ailleurs;
    Constructeur c;
    c.ajouter(DescFilm(QStringLiteral("Sauvegardé")));
    const QString sauvegarde = ailleurs.filePath(QStringLiteral("s.mdb"));
    QCOMPARE(SauvegarderBase(sauvegarde), QString());
    // A run that ended without closing: its journal holds committed writes.
    const QString live = Catalogue::chemin();
    grossir(30);
    const QString orphelin = ailleurs.filePath(QStringLiteral("orphelin-wal"));
    QVERIFY(QFileInfo(live + QStringLiteral("-wal")).size() > 0);
    QVERIFY(QFile::copy(live + QStringLiteral("-wal"), orphelin));
    Catalogue::instance().fermer();
    QVERIFY(QFile::remove(live));
    QVERIFY(QFile::copy(orphelin, live + QStringLiteral("-wal")));
    if (restaurer) {
      QCOMPARE(RestaurerBase(sauvegarde), QString());
      QCOMPARE(titres(), QStringList{QStringLiteral("Sauvegardé")});
    } else {
      QString erreur;
      QVERIFY2(Dossiers::preparer(&erreur), qPrintable(erreur));
      QCOMPARE(titres(), QStringList());
    }
    Catalogue::instance().fermer();
    QVERIFY(Catalogue::verifierFichier(live, Catalogue::motDePasse(), nullptr));
    QCOMPARE(empreinte(live + QStringLiteral("-wal.ecarte")), empreinte(orphelin));
  }

  void restaurationDuCatalogueLuiMeme() {
    Environnement env;
    const QString message = RestaurerBase(env.chemin(QStringLiteral("./Video.mdb")));
    QVERIFY2(message.startsWith(QStringLiteral("Ce fichier est déjà le catalogue en service.")), qPrintable(message));
    QVERIFY2(message.endsWith(kRestaurationNonFaite), qPrintable(message));
    QVERIFY(Catalogue::verifierFichier(Catalogue::chemin(), Catalogue::motDePasse(), nullptr));
  }

  void sauvegardeSurLeCatalogueRefusee_data() {
    QTest::addColumn<QString>("relatif");
    QTest::newRow("même nom") << "Video.mdb";
    QTest::newRow("majuscules") << "VIDEO.MDB";
    QTest::newRow("détour") << "print/../Video.mdb";
    QTest::newRow("lien") << "lien/Video.mdb";
  }
  void sauvegardeSurLeCatalogueRefusee() {
    QFETCH(QString, relatif);
    Environnement env;
    QVERIFY(QFile::link(env.racine(), env.chemin(QStringLiteral("lien"))));
    const QByteArray avant = [] {
      QFile f(Catalogue::chemin());
      f.open(QIODevice::ReadOnly);
      return f.readAll();
    }();
    QCOMPARE(SauvegarderBase(env.chemin(relatif)), QStringLiteral("Vous ne devriez pas sauvegarder avec ce nom (video.mdb) !!!"));
    QVERIFY(!QFile::exists(env.chemin(QStringLiteral("VIDEO.MDB"))));
    QFile f(Catalogue::chemin());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), avant);
  }

  void dialogues() {
    Environnement env;
    DialoguesScriptes d;
    // Cancelled: nothing, no message.
    d.fichiers << QString() << env.chemin(QStringLiteral("video.mdb")) << QString();
    SauvegarderBase();
    QVERIFY(d.messages.isEmpty());
    SauvegarderBase();
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(d.messages[0].icone, Dialogues::Icone::Information);
    QVERIFY(!RestaurerBase());
    QCOMPARE(d.titresFichiers, (QStringList{QStringLiteral("Sauvegarder la base de donnée"), QStringLiteral("Sauvegarder la base de donnée"),
                                            QStringLiteral("Restaurer une ancienne base de donnée")}));
  }

  // The live catalogue is refused before any question about replacing it; another existing file
  // is replaced only when the user says so, and "No" opens the chooser again.
  void remplacementDemande() {
    Environnement env;
    DialoguesScriptes d;
    d.fichiers << Catalogue::chemin();
    SauvegarderBase();
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(d.messages[0].texte, QStringLiteral("Vous ne devriez pas sauvegarder avec ce nom (video.mdb) !!!"));

    const QString ancienne = env.chemin(QStringLiteral("ancienne.mdb"));
    ecrire(ancienne, "ancienne sauvegarde");
    d.messages.clear();
    d.fichiers << ancienne << ancienne;
    d.reponses << Dialogues::Reponse::Non << Dialogues::Reponse::Oui;
    SauvegarderBase();
    QCOMPARE(d.messages.size(), 2);
    QVERIFY(d.messages[0].texte.startsWith(QStringLiteral("Le fichier « ancienne.mdb » existe déjà.")));
    QFile f(ancienne);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.size(), QFileInfo(Catalogue::chemin()).size());
  }

  // A name typed without an extension is given ".mdb", the one the restore's chooser lists; the
  // name with its extension is the one checked (the live catalogue refused, an existing file asked).
  void nomSansExtension_data() {
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("ecrit");  // empty: refused
    QTest::newRow("sans extension") << "sauve1" << "sauve1.mdb";
    QTest::newRow("point final") << "sauve2." << "sauve2.mdb";
    QTest::newRow("avec extension") << "sauve3.mdb" << "sauve3.mdb";
    QTest::newRow("autre extension") << "sauve4.bak" << "sauve4.bak";
    QTest::newRow("le catalogue sans extension") << "video" << "";
  }
  void nomSansExtension() {
    QFETCH(QString, tape);
    QFETCH(QString, ecrit);
    Environnement env;
    Constructeur c;
    c.ajouter(DescFilm(QStringLiteral("Subway")));
    DialoguesScriptes d;
    d.fichiers << env.chemin(tape);
    SauvegarderBase();
    QCOMPARE(d.messages.size(), ecrit.isEmpty() ? 1 : 0);
    if (ecrit.isEmpty()) {
      QCOMPARE(d.messages[0].texte, QStringLiteral("Vous ne devriez pas sauvegarder avec ce nom (video.mdb) !!!"));
      QVERIFY(!QFileInfo::exists(env.chemin(tape)));
      return;
    }
    QCOMPARE(QFileInfo(env.chemin(ecrit)).size(), QFileInfo(Catalogue::chemin()).size());
    if (ecrit != tape) QVERIFY(!QFileInfo::exists(env.chemin(tape)));
  }

  void texturesListees() {
    Environnement env(false);
    QTemporaryDir d;
    for (const char* n : {"Bois.jpg", "mur.JPG", "notes.txt", "Ciel.jpeg"}) ecrire(d.filePath(QString::fromLatin1(n)), "x");
    QDir(d.path()).mkdir(QStringLiteral("dossier.jpg"));
    QStringList vus;
    for (const auto& t : FondsEcran::lister(d.path())) vus << t.titre + QLatin1Char('=') + t.fichier;
    QCOMPARE(vus, (QStringList{QStringLiteral("BOIS=Bois.jpg"), QStringLiteral("CIEL=Ciel.jpeg"), QStringLiteral("MUR=mur.JPG")}));
  }

  void texturesIntegrees() {
    Environnement env;  // the first start writes them
    const auto liste = FondsEcran::lister(FondsEcran::dossier());
    QCOMPARE(liste.size(), FondsEcran::nomsIntegres().size());
    const QImage bois(FondsEcran::dossier() + QStringLiteral("/Bois.jpg"));
    QCOMPARE(bois.size(), QSize(256, 256));
    // A texture of our own tiles: its opposite edges meet.
    const QImage velours = FondsEcran::generer(QStringLiteral("Velours"));
    QVERIFY(qAbs(qRed(velours.pixel(0, 10)) - qRed(velours.pixel(255, 10))) < 24);
  }

  void textureAjoutee() {
    Environnement env;
    QTemporaryDir ailleurs;
    const QString source = ailleurs.filePath(QStringLiteral("Brique rouge.jpg"));
    ecrire(source, "image");
    QString fichier;
    QCOMPARE(FondsEcran::ajouter(source, &fichier), QString());
    QCOMPARE(fichier, QStringLiteral("Brique rouge.jpg"));
    // The same picture chosen from the texture folder itself is left as it is.
    const QString dedans = FondsEcran::dossier() + QStringLiteral("/../Fond Ecran/Brique rouge.jpg");
    QCOMPARE(FondsEcran::ajouter(dedans, &fichier), QString());
    QFile f(FondsEcran::dossier() + QStringLiteral("/Brique rouge.jpg"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("image"));
    QVERIFY(!FondsEcran::ajouter(ailleurs.filePath(QStringLiteral("notes.txt")), &fichier).isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestSauvegarde)
#include "tst_sauvegarde.moc"
