#include "Constructeur.h"
#include "DisquePlein.h"
#include "Environnement.h"
#include "catalogue/Catalogue.h"
#include "entry/GestionListe.h"
#include "mainwindow/lists/Disposition.h"
#include "mainwindow/lists/InstanceUnique.h"
#include "mainwindow/lists/ModeleListe.h"
#include "shell/StyleListe.h"
#include "mainwindow/lists/RequetesListes.h"
#include "mainwindow/lists/TypesListe.h"
#include "shell/Dossiers.h"
#include "shell/General.h"
#include "shell/Reglages.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <limits>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace kinorell;
using namespace kinorell::test;

namespace {
void executer(const QString& sql, const QVariantList& v = {}) { Requete(sql, v).executer(); }

// The data folder's disk as a start finds it.
enum Disque { Libre, Plein, Protege };

// Gives up the process's privileges (root's, which write anywhere): it is then bound by the
// permissions of files and folders as their owner is, whatever folder the tests run in.
bool sansPrivileges() {
  __user_cap_header_struct entete{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct capacites[2]{};
  return syscall(SYS_capset, &entete, capacites) == 0;
}

// What a second start does with the lock: in a child process, on a disk with room, on a full disk
// (no file may grow), or in a data folder `racine` it may read but not write in. The lock's
// outcome (-1 when the child could not tell) and, when it cannot be taken, the message the start
// then gives.
struct Demarrage {
  int verrou = -1;
  QString message;
};
Demarrage demarrer(const QString& racine, Disque disque) {
  const QFile::Permissions droits = QFileInfo(racine).permissions();
  if (disque == Protege)
    QFile::setPermissions(racine, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::ExeOther);
  const ResultatEnfant r =
      surDisquePlein(disque == Plein ? 0 : std::numeric_limits<qint64>::max(), [disque] {
        if (disque == Protege && geteuid() == 0 && !sansPrivileges()) return QStringLiteral("-1");
        const InstanceUnique::Verrou v = InstanceUnique::verrouiller();
        QString texte = QString::number(int(v));
        if (v == InstanceUnique::Verrou::Impossible)
          texte += QLatin1Char('\n') + InstanceUnique::messageVerrouImpossible(Dossiers::racine());
        return texte;
      });
  QFile::setPermissions(racine, droits);
  if (!r.termine) return {};
  return {r.texte.section(QLatin1Char('\n'), 0, 0).toInt(), r.texte.section(QLatin1Char('\n'), 1)};
}

// The start's message for a data folder whose disk is full.
QString debutDisquePlein(const QString& racine) {
  return QStringLiteral("Le disque du dossier des données « %1 » est plein : ").arg(QDir::toNativeSeparators(racine));
}
}  // namespace

class TestListes : public QObject {
  Q_OBJECT

 private slots:
  void typesDeListe_data() {
    QTest::addColumn<int>("tris");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("compteur");
    QTest::addColumn<int>("icone");
    QTest::addColumn<QString>("tableListe");
    QTest::addColumn<QString>("tableRenommee");
    QTest::newRow("films") << 0 << " Liste des Films " << " Film(s) ..." << 1 << "Film" << "LFilms";
    QTest::newRow("acteurs") << 1 << " Liste des Acteurs " << " Acteur(s) ..." << 2 << "Acteur" << "Acteur";
    QTest::newRow("réalisateurs") << 2 << " Liste des Réalisateurs" << " Réalisateur(s) ..." << 3 << "Realis"
                                  << "Realis";
    QTest::newRow("pays") << 3 << " Liste des Pays" << " Pays ..." << 4 << "Pays" << "Pays";
    QTest::newRow("collections") << 4 << " Liste des Collections" << " Collection(s) ..." << 5 << "Coll" << "Coll";
    QTest::newRow("genres") << 5 << " Liste des Genres de Films" << " Genre(s) de Films ..." << 6 << "Genre"
                            << "Genre";
    QTest::newRow("médias") << 6 << " Liste des Médias" << " Média(s) ..." << 7 << "Medias" << "Support";
    QTest::newRow("sons") << 7 << " Liste des Types Sonores" << " Type(s) sonore(s) ..." << 8 << "" << "TSonore";
    QTest::newRow("types") << 8 << " Liste des Types de Support" << " Type(s) de Support ..." << 9 << "TSupport"
                           << "TSupport";
  }
  void typesDeListe() {
    QFETCH(int, tris);
    QFETCH(QString, titre);
    QFETCH(QString, compteur);
    QFETCH(int, icone);
    QFETCH(QString, tableListe);
    QFETCH(QString, tableRenommee);
    const TypeListe* t = TypesListe::type(tris);
    QVERIFY(t);
    QCOMPARE(t->titre, titre);
    QCOMPARE(t->compteur, compteur);
    QCOMPARE(t->icone, icone);
    QCOMPARE(t->tableListe, tableListe);
    QCOMPARE(t->aFilmsLies(), tris != 0);
    QCOMPARE(TypesListe::cibleRenommage(tableListe).table, tableRenommee);
  }

  void typesHorsLimites() {
    QVERIFY(!TypesListe::type(-1));
    QVERIFY(!TypesListe::type(9));
    QVERIFY(!TypesListe::cibleRenommage(QStringLiteral("Distr")).valide());
  }

  // Names in French order, doubled apostrophes made single, a missing name as one blank.
  void lectureListe() {
    Environnement env;
    executer(QStringLiteral("INSERT INTO \"Pays\" VALUES (40001, 'france'), (40002, 'Écosse'), "
                            "(40003, 'Danemark'), (40004, 'Côte d''''Ivoire'), (40005, NULL)"));
    const LignesListe l = RequetesListes::lireListe(3);
    const int d = l.numeros.indexOf(40003), e = l.numeros.indexOf(40002), f = l.numeros.indexOf(40001);
    QVERIFY(d >= 0 && d < e && e < f);
    QCOMPARE(l.textes[l.numeros.indexOf(40004)], QStringLiteral("Côte d'Ivoire"));
    QCOMPARE(l.textes[l.numeros.indexOf(40005)], QStringLiteral(" "));
    QCOMPARE(RequetesListes::lireListe(9).taille(), 0);
  }

  // Read in steps of any size, a list gives the rows of one ordered statement: names equal in
  // the French collation and missing names across the steps' seams, in the order of numbers.
  void lectureEnPas_data() {
    QTest::addColumn<int>("pas");
    for (int pas : {1, 2, 3, 100}) QTest::newRow(qPrintable(QString::number(pas))) << pas;
  }
  void lectureEnPas() {
    QFETCH(int, pas);
    Environnement env;
    executer(QStringLiteral("INSERT INTO \"Pays\" VALUES (40013, 'écosse'), (40011, 'Écosse'), (40012, 'ÉCOSSE'), "
                            "(40021, NULL), (40020, NULL), (40030, 'l''''Ile'), (40031, 'L''''ile')"));
    QVector<qint32> attendu;
    QStringList textes;
    for (Requete r(QStringLiteral("SELECT NPays, Nom FROM Pays ORDER BY Nom")); r.suivante();) {
      attendu << qint32(r.entier(0));
      textes << (r.estNul(1) ? QStringLiteral(" ") : r.texte(1).replace(QStringLiteral("''"), QStringLiteral("'")));
    }
    LectureListe lecture(3);
    QCOMPARE(lecture.total(), int(attendu.size()));
    LignesCompactes lignes;
    while (lecture.lire(lignes, pas) == pas) {
    }
    QVERIFY(lecture.finie());
    QCOMPARE(lignes.taille(), int(attendu.size()));
    for (int i = 0; i < lignes.taille(); ++i) {
      QCOMPARE(lignes.numero(i), attendu[i]);
      QCOMPARE(lignes.texte(i), textes[i]);
    }
    QVERIFY(lignes.ligneDe(40011) < lignes.ligneDe(40012) && lignes.ligneDe(40012) < lignes.ligneDe(40013));
    QVERIFY(lignes.ligneDe(40020) >= 0 && lignes.ligneDe(40020) < lignes.ligneDe(40021));
  }

  // At the start the catalogue opens on a worker thread that counts the stored list kind; the
  // list takes that count only while it still holds: not for another kind, nor once the
  // catalogue was written or closed since.
  void listePrepareeEnFond_data() {
    QTest::addColumn<int>("tris");
    QTest::addColumn<QString>("entreDeux");
    QTest::newRow("même liste") << 3 << QString();
    QTest::newRow("autre liste") << 4 << QString();
    QTest::newRow("écrit entre-temps") << 3 << QStringLiteral("INSERT INTO Pays VALUES (40101, 'Islande')");
    QTest::newRow("supprimé entre-temps") << 3 << QStringLiteral("DELETE FROM Pays WHERE NPays = 40100");
    QTest::newRow("fermé entre-temps") << 3 << QStringLiteral("fermer");
  }
  void listePrepareeEnFond() {
    QFETCH(int, tris);
    QFETCH(QString, entreDeux);
    Environnement env;
    executer(QStringLiteral("INSERT INTO Pays VALUES (40100, 'Norvège')"));
    Catalogue::instance().fermer();
    Catalogue::instance().ouvrirEnFond([] { RequetesListes::preparerListe(3); });
    if (entreDeux == QLatin1String("fermer"))
      Catalogue::instance().fermer();
    else if (!entreDeux.isEmpty())
      executer(entreDeux);
    const std::unique_ptr<LectureListe> lecture = RequetesListes::ouvrirListe(tris);
    Requete n(QStringLiteral("SELECT count(*) FROM %1").arg(TypesListe::type(tris)->table));
    QVERIFY(n.suivante());
    QCOMPARE(lecture->total(), int(n.entier(0)));
  }

  // The main window's model reads a long list as it is shown, and answers as if it held it
  // whole: its count, any row, a record's row, a rename, a removal and rows added or removed
  // meanwhile by another window.
  void modeleLuEnPas() {
    Environnement env;
    executer(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                            "INSERT INTO \"Pays\" SELECT 50000 + i, printf('ZZZ %05d', i) FROM n"));
    int total = 0;
    QString premierNom;
    for (Requete r(QStringLiteral("SELECT Nom FROM Pays ORDER BY Nom")); r.suivante(); ++total)
      if (total == 0) premierNom = r.texte(0);
    ModeleListe m;
    m.remplir(RequetesListes::ouvrirListe(3), {});
    QCOMPARE(m.rowCount(), total);
    QCOMPARE(m.lignesLues(), 0);
    QCOMPARE(m.index(0).data().toString(), premierNom);
    QVERIFY(m.lignesLues() > 0 && m.lignesLues() < total);
    // A row far down, and the row of a record not read yet.
    QCOMPARE(m.texte(total - 1), QStringLiteral("ZZZ 20000"));
    m.remplir(RequetesListes::ouvrirListe(3), {});
    QCOMPARE(m.ligneDe(70000), total - 1);
    // Renamed while the list is read, a record keeps its row and comes only once.
    m.remplir(RequetesListes::ouvrirListe(3), {});
    const qint32 premier = m.numero(0);
    executer(QStringLiteral("UPDATE Pays SET Nom = 'ZZZ 99999' WHERE NPays = ?"), {premier});
    m.definirTexte(0, QStringLiteral("ZZZ 99999"));
    // Another window adds two rows and removes one meanwhile; a row is removed here.
    executer(QStringLiteral("INSERT INTO Pays VALUES (90001, 'ZZZ 30001'), (90002, 'ZZZ 30002')"));
    executer(QStringLiteral("DELETE FROM Pays WHERE NPays = 60000"));
    m.supprimerLigne(1);
    m.toutLire();
    QCOMPARE(m.rowCount(), total - 1 + 2 - 1);
    QCOMPARE(m.lignesLues(), m.rowCount());
    QCOMPARE(m.ligneDe(premier), 0);
    QCOMPARE(m.ligneDe(60000), -1);
    QCOMPARE(m.texte(m.rowCount() - 1), QStringLiteral("ZZZ 30002"));
    QSet<qint32> vus;
    for (int i = 0; i < m.rowCount(); ++i) vus.insert(m.numero(i));
    QCOMPARE(int(vus.size()), m.rowCount());
  }

  void filmsLies() {
    Environnement env;
    Constructeur c;
    const qint32 a = c.ajouter(DescFilm(QStringLiteral("L''Ours")).avec(QStringLiteral("Acteur"), {QStringLiteral("Jean Reno")}));
    const qint32 b = c.ajouter(DescFilm(QStringLiteral("Nikita")).avec(QStringLiteral("Acteur"), {QStringLiteral("Jean Reno")}));
    const qint32 reno = c.valeur(QStringLiteral("Acteur"), QStringLiteral("Jean Reno"));
    c.lier(QStringLiteral("ActeurFilms"), reno, a);  // linked twice
    c.lier(QStringLiteral("ActeurFilms"), reno, 99999);  // no such film
    const LignesListe l = RequetesListes::lireFilmsLies(1, reno);
    QCOMPARE(l.taille(), 2);
    QVERIFY(l.numeros.contains(a) && l.numeros.contains(b));
    QCOMPARE(l.textes[l.numeros.indexOf(a)], QStringLiteral("L''Ours"));  // as stored
    QCOMPARE(RequetesListes::lireFilmsLies(0, reno).taille(), 0);
  }

  void renommage_data() {
    QTest::addColumn<QString>("tableListe");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("ecrit");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("son") << "" << "Stéréo large" << true << "Stéréo large";
    QTest::newRow("titre coupé") << "Film" << QString(60, QLatin1Char('x')) << true << QString(50, QLatin1Char('x'));
    QTest::newRow("nom coupé") << "Acteur" << QString(300, QLatin1Char('y')) << true << QString(255, QLatin1Char('y'));
    QTest::newRow("absent") << "Genre" << "Western spaghetti" << false << "";
  }
  void renommage() {
    QFETCH(QString, tableListe);
    QFETCH(QString, texte);
    QFETCH(bool, ecrit);
    QFETCH(QString, attendu);
    Environnement env;
    Constructeur c;
    const qint32 film = c.ajouter(DescFilm(QStringLiteral("Titre")).avec(QStringLiteral("Acteur"), {QStringLiteral("A")}));
    const qint32 son = c.valeur(QStringLiteral("TSonore"), QStringLiteral("Mono"));
    const auto cible = TypesListe::cibleRenommage(tableListe);
    const qint32 numero = tableListe == QLatin1String("Film") ? film
                          : tableListe.isEmpty()               ? son
                          : tableListe == QLatin1String("Acteur") ? c.valeur(QStringLiteral("Acteur"), QStringLiteral("A"))
                                                                  : 77777;
    const auto r = RequetesListes::renommer(cible.table, cible.cle, numero, texte);
    QCOMPARE(r.ecrit, ecrit);
    if (ecrit) {
      QCOMPARE(r.texte, attendu);
      QCOMPARE(nomDe(cible.table, cible.cle, numero), attendu);
    } else {
      QVERIFY(r.raison.contains(QStringLiteral("n'existe plus")));
    }
  }

  // A rename the disk has no room for says why, by either road: in place in a list, or from the
  // value chooser.
  void renommageSurDisquePlein_data() {
    QTest::addColumn<bool>("enPlace");
    QTest::newRow("en place") << true;
    QTest::newRow("choix") << false;
  }
  void renommageSurDisquePlein() {
    QFETCH(bool, enPlace);
    Environnement env;
    Constructeur c;
    c.ajouter(DescFilm(QStringLiteral("Titre")).avec(QStringLiteral("Genre"), {QStringLiteral("Drame")}));
    const qint32 drame = c.valeur(QStringLiteral("Genre"), QStringLiteral("Drame"));
    const ResultatEnfant r = surDisquePlein(1024, [=] {
      const QString nom = QStringLiteral("Mélodrame");
      if (enPlace) return RequetesListes::renommer(QStringLiteral("Genre"), QStringLiteral("NGenre"), drame, nom).raison;
      return GestionListe::renommer(4, drame, nom).message;
    });
    QVERIFY(r.termine);
    QVERIFY2(r.texte.contains(QStringLiteral("le disque est plein"), Qt::CaseInsensitive), qPrintable(r.texte));
    QCOMPARE(nomDe(QStringLiteral("Genre"), QStringLiteral("NGenre"), drame), QStringLiteral("Drame"));
  }

  // A window of 1024 x 768 pixels, and the restored size.
  void disposition() {
    const DispositionPrincipale d = Disposer(15360, 11520, 11520);
    QCOMPARE(d.Gauche, QRect(360, 480, 4370, 9495));
    QCOMPARE(d.droit, QRect(4760, 480, 10240, 9495));
    QCOMPARE(d.BarreVert.height(), 8895);
    QCOMPARE(d.page, QRect(0, 300, 9385, 8895));
    QCOMPARE(d.largeurScroll, 9335);
    QCOMPARE(d.hauteurScroll, 8595);
    for (const QRect& m : d.Menu) QCOMPARE(m.y(), 10215);
    QCOMPARE(d.Btn_Quit.x(), 14435);
    QCOMPARE(d.Btn_Max.x(), 14110);
    QCOMPARE(d.Btn_Min.x(), 13735);
    QCOMPARE(d.Coin.x(), 12990);
    QCOMPARE(d.Anim.width(), 12270);
    QCOMPARE(d.BarreHor, QRect(0, 11115, 15360, 405));
    QCOMPARE(d.BGauche.y(), 9195);
    QCOMPARE(d.LBGauche.y(), 9200);
    QCOMPARE(d.largeurTitreColonne, 4320);

    const DispositionPrincipale r = Disposer(kLargeurRestauree, kHauteurRestauree, kHauteurRestauree);
    QCOMPARE(r.Gauche.width(), 3250);
    QCOMPARE(r.droit.width(), 8000);
    // Nothing leaves the window at either size.
    for (const DispositionPrincipale& x : {d, r}) {
      QVERIFY(x.droit.right() < x.BarreHor.width());
      QVERIFY(x.Menu[0].bottom() < x.BarreHor.top());
    }
  }

  void colonne_data() {
    QTest::addColumn<int>("tris");
    QTest::addColumn<QRect>("liste");
    QTest::addColumn<QRect>("films");
    QTest::newRow("films") << 0 << QRect(0, 300, 4370, 8895) << QRect();
    QTest::newRow("pays") << 3 << QRect(0, 300, 4370, 4447) << QRect(0, 5047, 4370, 4147);
  }
  void colonne() {
    QFETCH(int, tris);
    QFETCH(QRect, liste);
    QFETCH(QRect, films);
    const DispositionColonne c = DisposerColonne(tris, 4370, 9495);
    QCOMPARE(c.Liste, liste);
    QCOMPARE(c.basVisible, tris != 0);
    if (c.basVisible) {
      QCOMPARE(c.LFilms, films);
      QCOMPARE(c.TCentre.top(), 4747);
      QVERIFY(qAbs(c.LFilms.bottom() + 1 - (9495 - 300)) <= 1);  // ends on the bottom strip
    }
  }

  void police_data() {
    QTest::addColumn<QString>("couleur");
    QTest::addColumn<QString>("gras");
    QTest::addColumn<QString>("taille");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<qint64>("couleurLue");
    QTest::addColumn<bool>("grasLu");
    QTest::addColumn<double>("tailleLue");
    QTest::addColumn<QString>("nomLu");
    QTest::addColumn<qint64>("surlignage");
    QTest::newRow("défauts") << QString() << QString() << QString() << QString() << qint64(0) << false << 10.0
                             << "Verdana" << qint64(255);
    QTest::newRow("rouge") << "255" << "Vrai" << "12" << "Arial" << qint64(255) << true << 12.0 << "Arial"
                           << qint64(0xFF0000);
    QTest::newRow("anglais") << "16711680" << "True" << "9,5" << "Arial" << qint64(0xFF0000) << false << 9.5
                             << "Arial" << qint64(255);
    QTest::newRow("illisibles") << "bleu" << "-1" << "grand" << "  " << qint64(0) << false << 10.0 << "Verdana"
                                << qint64(255);
  }
  void police() {
    QFETCH(QString, couleur);
    QFETCH(QString, gras);
    QFETCH(QString, taille);
    QFETCH(QString, nom);
    QFETCH(qint64, couleurLue);
    QFETCH(bool, grasLu);
    QFETCH(double, tailleLue);
    QFETCH(QString, nomLu);
    QFETCH(qint64, surlignage);
    Environnement env(false);
    if (!couleur.isNull()) Reglages::ecrire(Reglage::Forecolor, couleur);
    if (!gras.isNull()) Reglages::ecrire(Reglage::FontBold, gras);
    if (!taille.isNull()) Reglages::ecrire(Reglage::FontSize, taille);
    if (!nom.isNull()) Reglages::ecrire(Reglage::FontName, nom);
    const StyleListe p = LireStyleEtSurlignage();
    QCOMPARE(p.couleur, couleurLue);
    QCOMPARE(p.gras, grasLu);
    QVERIFY(!p.italique);
    QCOMPARE(p.taille, tailleLue);
    QCOMPARE(p.nom, nomLu);
    QCOMPARE(General::CouleurSelection, surlignage);
  }

  void modeleSurlignage() {
    ModeleListe m;
    LignesListe l;
    l.numeros = {40000, 7, 9};
    l.textes = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    m.remplir(l, {});
    m.definirCouleurs(Qt::black, Qt::red);
    QCOMPARE(m.cle(0), QStringLiteral("N 40000"));
    QCOMPARE(m.surligne(), -1);
    m.surligner(2);
    m.surligner(1);
    int surlignes = 0;
    for (int i = 0; i < 3; ++i) {
      const QModelIndex x = m.index(i);
      const bool s = x.data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red);
      QCOMPARE(s, i == 1);
      QCOMPARE(x.data(Qt::FontRole).value<QFont>().bold(), i == 1);
      surlignes += s;
    }
    QCOMPARE(surlignes, 1);
    QCOMPARE(m.ligneDe(9), 2);
  }

  // A lock file that cannot be written is not taken for a second copy. The lock is tried in a
  // child process without the rights to write in the folder (root writes anywhere). A start
  // stopped in the middle of the trial write that tells the cause (here by the signal a file grown
  // past its limit sends) leaves nothing in the folder.
  void verrouImpossible() {
    Environnement env;
    const Demarrage d = demarrer(env.racine(), Protege);
    QCOMPARE(d.verrou, int(InstanceUnique::Verrou::Impossible));
    QCOMPARE(d.message, InstanceUnique::messageDossierProtege(env.racine()));
    QVERIFY(d.message.contains(env.racine()));
    // Writable again: the lock is taken.
    QCOMPARE(InstanceUnique::verrouiller(), InstanceUnique::Verrou::Obtenu);

    const QStringList avant = QDir(env.racine()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const ResultatEnfant arret = surDisquePlein(0, [&] {
      const rlimit sansCore{0, 0};
      setrlimit(RLIMIT_CORE, &sansCore);
      std::signal(SIGXFSZ, SIG_DFL);
      return InstanceUnique::messageVerrouImpossible(env.racine());
    });
    QVERIFY(!arret.termine);
    QCOMPARE(QDir(env.racine()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), avant);
  }

  // The lock file found at start: taken over unless it names a copy still running (a file a
  // crash on a full disk left empty or cut names nobody; a number another program now has, or one
  // given before the machine last started, names no copy). Where the disk is full or the folder
  // protected, a lock that names no running copy cannot be taken: the start says why (Impossible),
  // the cause as the system gave it (a full disk whose free space looks ample, as a quota or a
  // file-size limit leaves it, is still full), rather than that a copy runs. A lock file a process
  // keeps locked is a running copy's on any disk, whatever it names: a copy still writing its number
  // there, or a copy of another user, whose program the system does not tell. Tried in a child
  // process, as a second start would.
  void verrouTrouve_data() {
    QTest::addColumn<QByteArray>("contenu");  // null: no lock file
    QTest::addColumn<bool>("tenu");           // this process keeps the file locked, as a running copy does
    QTest::addColumn<int>("disque");
    QTest::addColumn<int>("attendu");
    QTest::addColumn<int>("cause");  // for Impossible: the disk the message names (Plein or Protege)
    const int obtenu = int(InstanceUnique::Verrou::Obtenu), ouvert = int(InstanceUnique::Verrou::DejaOuvert),
              impossible = int(InstanceUnique::Verrou::Impossible);
    const QByteArray hote = QSysInfo::machineHostName().toUtf8();
    // The program's name as the system knows its process: a lock naming another is taken over.
    const QByteArray programme = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    const QByteArray enCours = QByteArray::number(qint64(getpid())) + "\n" + programme + "\n" + hote + "\n";
    const QByteArray terminee = "999999\nkinorell\n" + hote + "\n";
    QTest::newRow("vide") << QByteArray("") << false << int(Libre) << obtenu << 0;
    QTest::newRow("coupé") << QByteArray("12") << false << int(Libre) << obtenu << 0;
    QTest::newRow("copie terminée") << terminee << false << int(Libre) << obtenu << 0;
    QTest::newRow("copie en cours") << enCours << false << int(Libre) << ouvert << 0;
    QTest::newRow("copie terminée, disque plein") << terminee << false << int(Plein) << impossible << int(Plein);
    QTest::newRow("copie terminée, dossier protégé") << terminee << false << int(Protege) << impossible << int(Protege);
    QTest::newRow("vide, dossier protégé") << QByteArray("") << false << int(Protege) << impossible << int(Protege);
    QTest::newRow("numéro d'un autre programme, disque plein")
        << QByteArray(QByteArray::number(qint64(getpid())) + "\nkinorell\n" + hote + "\n") << false << int(Plein)
        << impossible << int(Plein);
    QTest::newRow("avant le dernier démarrage, disque plein")
        << QByteArray(enCours + QSysInfo::machineUniqueId() + "\n00000000-0000-0000-0000-000000000000\n") << false
        << int(Plein) << impossible << int(Plein);
    QTest::newRow("pas de verrou, disque plein") << QByteArray() << false << int(Plein) << impossible << int(Plein);
    QTest::newRow("copie qui écrit son verrou") << QByteArray("") << true << int(Libre) << ouvert << 0;
    QTest::newRow("copie qui écrit son verrou, disque plein") << QByteArray("") << true << int(Plein) << ouvert << 0;
    QTest::newRow("copie qui écrit son verrou, dossier protégé") << QByteArray("") << true << int(Protege) << ouvert << 0;
    // Its number means nothing here (a copy started in a sandbox of its own counts its processes
    // apart): the lock it keeps is what tells.
    QTest::newRow("copie dont le numéro ne se voit pas d'ici") << terminee << true << int(Libre) << ouvert << 0;
    QTest::newRow("copie dont le numéro ne se voit pas d'ici, disque plein") << terminee << true << int(Plein) << ouvert << 0;
  }
  void verrouTrouve() {
    QFETCH(QByteArray, contenu);
    QFETCH(bool, tenu);
    QFETCH(int, disque);
    QFETCH(int, attendu);
    QFETCH(int, cause);
    Environnement env;
    const QString verrou = env.racine() + QStringLiteral("/Kinorell.lock");
    if (!contenu.isNull()) {
      QFile f(verrou);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(contenu);
      f.close();
    }
    QFile garde(verrou);
    if (tenu) QVERIFY(garde.open(QIODevice::ReadOnly) && ::flock(garde.handle(), LOCK_EX) == 0);
    const Demarrage d = demarrer(env.racine(), Disque(disque));
    garde.close();
    QCOMPARE(d.verrou, attendu);
    if (cause == Plein)
      QVERIFY2(d.message.startsWith(debutDisquePlein(env.racine())), qPrintable(d.message));
    else if (cause == Protege)
      QCOMPARE(d.message, InstanceUnique::messageDossierProtege(env.racine()));
    // The start's trial write leaves nothing behind.
    QCOMPARE(QDir(env.racine()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(QStringLiteral("essai")),
             QStringList());
  }

  // The lock file cannot be written: the message gives the cause the system answered a write in
  // the folder with, a full disk or a protected folder, whatever the free space; the free space
  // tells only where that answer does not (0: the write went through).
  void causeDuVerrouImpossible_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<qint64>("libres");
    QTest::addColumn<bool>("plein");
    const qint64 beaucoup = qint64(1) << 33;
    QTest::newRow("plus d'un Mo libre") << 0 << beaucoup << false;
    QTest::newRow("rien de libre") << 0 << qint64(0) << true;
    QTest::newRow("4 Ko libres") << 0 << qint64(4096) << true;
    QTest::newRow("place inconnue") << 0 << qint64(-1) << false;
    QTest::newRow("disque plein, place apparente") << int(ENOSPC) << beaucoup << true;
    QTest::newRow("quota dépassé") << int(EDQUOT) << beaucoup << true;
    QTest::newRow("taille limitée") << int(EFBIG) << beaucoup << true;
    QTest::newRow("quota dépassé, place inconnue") << int(EDQUOT) << qint64(-1) << true;
    QTest::newRow("lecture seule, 1 Mo libre") << int(EROFS) << qint64(1000000) << false;
    QTest::newRow("droits refusés, rien de libre") << int(EACCES) << qint64(0) << false;
    QTest::newRow("opération interdite, 4 Ko libres") << int(EPERM) << qint64(4096) << false;
  }
  void causeDuVerrouImpossible() {
    QFETCH(int, code);
    QFETCH(qint64, libres);
    QFETCH(bool, plein);
    const QString d = QStringLiteral("/donnees/kinorell");
    const QString message = InstanceUnique::messageVerrouImpossible(d, code, libres);
    if (plein) {
      QVERIFY2(message.startsWith(debutDisquePlein(d)), qPrintable(message));
      QVERIFY(message.endsWith(QStringLiteral("Libérez de la place sur ce disque, puis relancez le programme.")));
    } else {
      QCOMPARE(message, InstanceUnique::messageDossierProtege(d));
    }
  }
};

QTEST_GUILESS_MAIN(TestListes)
#include "tst_listes.moc"
