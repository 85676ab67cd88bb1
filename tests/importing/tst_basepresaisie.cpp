// Pre-entered databases: the title lists, one film read with every kind of link and jacket
// case, and the export of ticked films through the film writer.
#include "Environnement.h"
#include "Fixtures.h"
#include "LimiteTaille.h"
#include "PlaceLimitee.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ErreurCatalogue.h"
#include "importing/BasePresaisie.h"
#include "importing/GenerateurPresaisis.h"
#include "shell/Dossiers.h"
#include "shell/Reglages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using namespace kinorell;
using namespace kinorell::test;

namespace {

qint64 nombre(const QString& sql, const QVariantList& v = {}) {
  Requete r(sql, v);
  return r.suivante() ? r.entier(0) : -1;
}

const QString kCredit = QString(48, QLatin1Char(' ')) + Presaisis::ligneCredit();

}  // namespace

class TestBasePresaisie : public QObject {
  Q_OBJECT

 private slots:
  void casPropre_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("apostrophe et trait") << "l'HOMME-araignée 2" << "L'homme-araignée 2";
    QTest::newRow("parenthèse") << "le (petit) chat" << "Le (petit) Chat";
    QTest::newRow("accents") << "ÉTÉ MEURTRIER" << "Été Meurtrier";
    QTest::newRow("tabulation") << "a\tb" << "A\tB";
    QTest::newRow("vide") << "" << "";
  }
  void casPropre() {
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QCOMPARE(Presaisis::casPropre(texte), attendu);
  }

  void crypt_data() {
    QTest::addColumn<QString>("crypt");
    QTest::addColumn<QByteArray>("octets");
    QTest::newRow("deux") << "66#77" << QByteArray("\x42\x4d", 2);
    QTest::newRow("dièse final") << "66#77#" << QByteArray("\x42\x4d\x00", 3);
    QTest::newRow("hors limites") << "66#300#x" << QByteArray("\x42\x00\x00", 3);
    QTest::newRow("un à trois chiffres") << "7#42#255#300#x1#1" << QByteArray("\x07\x2a\xff\x00\x00\x01", 6);
    QTest::newRow("zéros en tête, pièces vides") << "0066##0255#00256" << QByteArray("\x42\x00\xff\x00", 4);
    QTest::newRow("un nombre") << "66" << QByteArray();
    QTest::newRow("vide") << "" << QByteArray();
  }
  void crypt() {
    QFETCH(QString, crypt);
    QFETCH(QByteArray, octets);
    QCOMPARE(Presaisis::decoderCrypt(crypt), octets);
  }

  void mention() {
    QCOMPARE(Presaisis::mentionPartenaire("Fin."), "Fin." + kCredit);
    QCOMPARE(Presaisis::mentionPartenaire("Fin"), "Fin." + kCredit);
    QCOMPARE(Presaisis::mentionPartenaire("   "), QStringLiteral("   "));
  }

  void listesDesTitres() {
    Environnement env;
    ecrireFixtures();
    BasePresaisie z2(BaseFichier::Zone2);
    QStringList vus;
    for (const auto& t : z2.titres()) vus << t.cle + QLatin1Char('|') + t.titre;
    QCOMPARE(vus, (QStringList{"N 12|Zorro", "N 3|Paris: La Nuit", "N 40000|Le (petit) Chat", "N 7|L'homme-araignée 2"}));
    QCOMPARE(Presaisis::numeroCle(QStringLiteral("N 40000")), 40000);
    BasePresaisie z1(BaseFichier::Zone1);
    vus.clear();
    for (const auto& t : z1.titres()) vus << t.cle + QLatin1Char('|') + t.titre;
    QCOMPARE(vus.size(), 3);
    QCOMPARE(vus[0], QStringLiteral("A 2|Singin' In The Rain"));
    QVERIFY(vus.contains("A 5|Alien") && vus.contains("A 9|Alien"));
  }

  void filmZone2Complet() {
    Environnement env;
    ecrireFixtures();
    BasePresaisie b(BaseFichier::Zone2);
    const FichePresaisie f = b.film(7, QStringLiteral("L'homme-araignée 2"));
    QVERIFY(f.trouve);
    QCOMPARE(f.saisie[0], QStringLiteral("L'homme-araignée 2"));
    QCOMPARE(f.saisie[1], QStringLiteral("DVD"));
    QCOMPARE(f.saisie[2], QStringLiteral("2"));
    QCOMPARE(f.saisie[9], QStringLiteral("PAL"));
    QCOMPARE(f.saisie[5], QStringLiteral("GRÈCE,corée du sud"));
    QCOMPARE(f.saisie[6], QStringLiteral("Columbia"));
    QCOMPARE(f.saisie[7], QStringLiteral("Action"));
    QCOMPARE(f.saisie[8], QStringLiteral("Spider-Man 2"));
    QCOMPARE(f.saisie[10], QStringLiteral("2004"));
    QCOMPARE(f.saisie[12], QStringLiteral("127 min"));
    QCOMPARE(f.saisie[13], "Un étudiant tisse sa toile." + kCredit);
    QCOMPARE(f.saisie[11], QString());
    QCOMPARE(f.liste[1], (QStringList{"Sam Raimi", "Sam Raimi"}));
    QCOMPARE(f.liste[3], (QStringList{"Tobey Maguire", "Jean-Pierre D'Arcy"}));
    QCOMPARE(f.liste[4], (QStringList{"Anglais"}));
    QCOMPARE(f.liste[2], (QStringList{"Anglais - DTS - 5.1", "Muet"}));
    QCOMPARE(f.liste[0], (QStringList{"Making of"}));
    QCOMPARE(f.liste[5], (QStringList{"2.35:1"}));
    QCOMPARE(f.liste[6], (QStringList{"Avi Arad"}));
    for (int i = 7; i <= 13; ++i) QCOMPARE(f.liste[size_t(i)].size(), 1);
    // The jacket: decoded, named by database and number inside jaquettes/.
    QVERIFY(!f.image.isNull());
    QCOMPARE(f.jaquette, Dossiers::fichier(QStringLiteral("jaquettes/DvdZone2-7.bmp")));
    QVERIFY(QImage(f.jaquette).size() == f.image.size());
  }

  void casDesJaquettesEtDesLiens() {
    Environnement env;
    ecrireFixtures();
    BasePresaisie b(BaseFichier::Zone2);
    // "66#77#": three bytes written to temp.bmp, no picture, no tag.
    FichePresaisie f = b.film(3, QStringLiteral("Paris: La Nuit"));
    QVERIFY(f.trouve);
    QVERIFY(f.image.isNull());
    QCOMPARE(f.jaquette, QString());
    QFile temp(Dossiers::fichier(QStringLiteral("temp.bmp")));
    QVERIFY(temp.open(QIODevice::ReadOnly));
    QCOMPARE(temp.readAll(), QByteArray("\x42\x4d\x00", 3));
    QCOMPARE(f.saisie[7], QString());  // a genre without a name
    QCOMPARE(f.saisie[13], QString());
    // Empty crypt, orphan actor, blank comment; a number past 32767.
    f = b.film(40000, QStringLiteral("Le (petit) Chat"));
    QVERIFY(f.trouve && f.jaquette.isEmpty() && f.liste[3].isEmpty());
    QCOMPARE(f.saisie[11], QString());
    QCOMPARE(f.saisie[13], "Un chat." + kCredit);
    // Null crypt.
    QVERIFY(b.film(12, QStringLiteral("Zorro")).jaquette.isEmpty());
    // A number that matches nothing: the fixed values only.
    f = b.film(555, QStringLiteral("X"));
    QVERIFY(!f.trouve);
    QCOMPARE(f.saisie[0], QString());
    QCOMPARE(f.saisie[2], QStringLiteral("2"));
  }

  // Two zone 1 films with the same title: each read by its own number.
  void zone1ParNumero() {
    Environnement env;
    ecrireFixtures();
    BasePresaisie b(BaseFichier::Zone1);
    QCOMPARE(b.film(9, QStringLiteral("Alien")).saisie[12], QStringLiteral("117 min"));
    const FichePresaisie f = b.film(5, QStringLiteral("Alien"));
    QCOMPARE(f.saisie[12], QStringLiteral("100 min"));
    QCOMPARE(f.saisie[9], QStringLiteral("NTSC"));
    QCOMPARE(f.saisie[6], QStringLiteral("Fox"));
    QCOMPARE(f.saisie[13], QStringLiteral("Une histoire"));  // no credit in zone 1
    QVERIFY(f.jaquette.isEmpty());
  }

  void fichierManquantOuIllisible() {
    Environnement env;
    try {
      BasePresaisie b(BaseFichier::Zone2);
      QFAIL("a missing file must be refused");
    } catch (const ErreurCatalogue& e) {
      QVERIFY(e.message().contains(QStringLiteral("introuvable")));
    }
    ecrireFixtures();
    Reglages::ecrire(Reglage::PresaisiZone2, QStringLiteral("autre"));
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, BasePresaisie(BaseFichier::Zone2));
  }

  // Every way a pre-entered file can fail is told in French, the cause named; the engine's own
  // English text stays out of the message.
  void causesEnFrancais_data() {
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("mot de passe vide") << "vide" << "le mot de passe réglé pour lui est vide";
    QTest::newRow("mauvais mot de passe") << "autre" << "son mot de passe est incorrect";
    QTest::newRow("colonne manquante") << "colonne" << "il y manque la colonne « sortie »";
    QTest::newRow("fichier endommagé") << "abime" << "ne peut pas être lu";
  }
  void causesEnFrancais() {
    QFETCH(QString, cas);
    QFETCH(QString, attendu);
    Environnement env;
    ecrireFixtures();
    const QString chemin = Presaisis::chemin(BaseFichier::Zone2);
    if (cas == QLatin1String("vide")) Reglages::ecrire(Reglage::PresaisiZone2, QString());
    if (cas == QLatin1String("autre")) Reglages::ecrire(Reglage::PresaisiZone2, QStringLiteral("autre"));
    if (cas == QLatin1String("colonne")) {
      Connexion c(chemin, Presaisis::motDePasse(BaseFichier::Zone2), Connexion::Acces::LectureEcriture, {});
      c.executer(QStringLiteral("CREATE TABLE d2 AS SELECT NFilm, Titre, Duree, TitreOriginal, histoire1, histoire2, "
                                "crypt FROM dvd"));
      c.executer(QStringLiteral("DROP TABLE dvd"));
      c.executer(QStringLiteral("ALTER TABLE d2 RENAME TO dvd"));
    }
    if (cas == QLatin1String("abime")) {
      QFile f(chemin);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(QByteArray(8192, 'x'));
    }
    QString message;
    try {
      BasePresaisie b(BaseFichier::Zone2);
      b.film(7, QStringLiteral("L'homme-araignée 2"));
      QFAIL("the file must be refused");
    } catch (const ErreurCatalogue& e) {
      message = e.message();
    }
    QVERIFY2(message.contains(attendu), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(chemin)), qPrintable(message));
    for (const char* anglais : {"not an error", "no such", "file is not a database", "malformed"})
      QVERIFY2(!message.contains(QLatin1String(anglais)), qPrintable(message));
  }

  void ecritureRefusee() {
    // The files are opened read-only by the engine itself, with only their own table names.
    Environnement env;
    ecrireFixtures();
    const QString chemin = Presaisis::chemin(BaseFichier::Zone2);
    const auto empreinte = [&] {
      QFile f(chemin);
      return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5) : QByteArray();
    };
    const QByteArray avant = empreinte();
    {
      auto c = Presaisis::ouvrir(BaseFichier::Zone2, chemin);
      QVERIFY(c->lectureSeule());
      try {
        Requete(*c, QStringLiteral("INSERT INTO dvd (NFilm, Titre) VALUES (?1, ?2)"), {99, QStringLiteral("X")}).executer();
        QFAIL("a write must be refused");
      } catch (const ErreurCatalogue& e) {
        QVERIFY2(e.message().contains(QStringLiteral("lecture seule")), qPrintable(e.message()));
      }
      QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, Requete(*c, QStringLiteral("DELETE FROM acteurdvd")).executer());
      // Names outside the file's format never reach SQL.
      QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, JeuResultats(*c, QStringLiteral("Film")));
      QCOMPARE(JeuResultats(*c, QStringLiteral("DVD")).nombre(), 4);
    }
    QCOMPARE(empreinte(), avant);
  }

  // A film whose jacket file cannot be written is not added (never with a path to a file that is
  // not there); the message names it and the cause.
  void jaquetteImpossible() {
    Environnement env;
    ecrireFixtures();
    // The jackets' folder is a file.
    const QString jaquettes = Dossiers::fichier(QStringLiteral("jaquettes"));
    QVERIFY(QDir(jaquettes).removeRecursively());
    QFile fichier(jaquettes);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    BasePresaisie b(BaseFichier::Zone2);
    QString message;
    try {
      b.exporter({{40000, QStringLiteral("Le (petit) Chat")}, {7, QStringLiteral("L'homme-araignée 2")}});
    } catch (const ErreurCatalogue& e) {
      message = e.message();
    }
    QVERIFY2(message.contains(QStringLiteral("« L'homme-araignée 2 »")) && message.contains(QStringLiteral("n'est pas un dossier")),
             qPrintable(message));
    QCOMPARE(nombre("SELECT count(*) FROM LFilms WHERE TFilm = ?1", {QStringLiteral("L'homme-araignée 2")}), 0);
    QCOMPARE(nombre("SELECT count(*) FROM LFilms WHERE Photo1 LIKE '%DvdZone2-7.bmp'"), 0);
  }

  void exportDeTroisFilms() {
    Environnement env;
    ecrireFixtures();
    BasePresaisie b(BaseFichier::Zone2);
    const QVector<QPair<qint64, QString>> films{{7, QStringLiteral("L'homme-araignée 2")},
                                               {40000, QStringLiteral("Le (petit) Chat")},
                                               {3, QStringLiteral("Paris: La Nuit")}};
    const qint64 pays = nombre("SELECT count(*) FROM Pays");
    QStringList ordre;
    QCOMPARE(b.exporter(films, [&](int i) { ordre << films[i].second; }), 3);
    QCOMPARE(ordre.size(), 3);
    QCOMPARE(nombre("SELECT count(*) FROM Film"), 3);
    // Accented countries found whatever their capitals.
    QCOMPARE(nombre("SELECT count(*) FROM Pays"), pays);
    QCOMPARE(nombre("SELECT count(*) FROM PaysFilms WHERE NFilm = 1"), 2);
    // The apostrophe name stored once with one apostrophe; the duplicated director linked once.
    QCOMPARE(nombre("SELECT count(*) FROM Realis WHERE Nom = ?1", {QStringLiteral("Jean-Pierre D'Arcy")}), 1);
    QCOMPARE(nombre("SELECT count(*) FROM Acteur WHERE Nom LIKE '%D''''Arcy%'"), 0);
    QCOMPARE(nombre("SELECT count(*) FROM RealisFilms WHERE NFilm = 1"), 1);
    QCOMPARE(nombre("SELECT count(*) FROM Realis WHERE Nom = 'Sam Raimi'"), 1);
    // Rows of the first film.
    Requete r("SELECT l.Photo1, l.Photo2, f.Duree, s.dtotale, s.Zone, s.NTSupport FROM LFilms l JOIN Film f ON "
              "f.NFilm = l.NFilm JOIN SupportFilms sf ON sf.NFilm = l.NFilm JOIN Support s ON s.nsupport = sf.NSupport "
              "WHERE l.NFilm = 2");
    QVERIFY(r.suivante());
    QCOMPARE(r.texte(0), QString());  // no jacket for that film
    QCOMPARE(r.entier(2), 90);
    QCOMPARE(r.entier(3), 90);
    QCOMPARE(r.entier(4), 2);
    QCOMPARE(r.entier(5), 8);
    QCOMPARE(nombre("SELECT count(*) FROM LFilms WHERE Photo1 = Photo2 AND Photo1 LIKE '%jaquettes/DvdZone2-7.bmp'"), 1);
    QCOMPARE(nombre("SELECT count(*) FROM MonteurFilms WHERE NFilm = 1"), 1);
    QCOMPARE(nombre("SELECT count(*) FROM LangueFilms WHERE NFilm = 1"), 1);

    // A second export adds films, never a lookup row.
    const QString valeurs = QStringLiteral(
        "SELECT (SELECT count(*) FROM Pays) + (SELECT count(*) FROM Acteur) + (SELECT count(*) FROM Realis) + "
        "(SELECT count(*) FROM Genre) + (SELECT count(*) FROM Distr) + (SELECT count(*) FROM TSonore) + "
        "(SELECT count(*) FROM Bonus) + (SELECT count(*) FROM Prod) + (SELECT count(*) FROM FormatCinema)");
    const qint64 avant = nombre(valeurs);
    QCOMPARE(b.exporter(films), 3);
    QCOMPARE(nombre(valeurs), avant);
    QCOMPARE(nombre("SELECT count(*) FROM Film"), 6);
  }

  // A film that fails stops the export: the films before it stay, nothing of it is written.
  void exportArreteAuPremierEchec() {
    Environnement env;
    ecrireFixtures();
    BasePresaisie b(BaseFichier::Zone2);
    int ecrits = 0;
    try {
      b.exporter({{7, QStringLiteral("L'homme-araignée 2")}, {555, QStringLiteral("Disparu")}, {3, QStringLiteral("Paris")}}, {},
                 [&](int) { ++ecrits; });
      QFAIL("the export must stop");
    } catch (const ErreurCatalogue& e) {
      QVERIFY(e.message().contains(QStringLiteral("« Disparu »")));
    }
    QCOMPARE(ecrits, 1);
    QCOMPARE(nombre("SELECT count(*) FROM Film"), 1);
  }

  // A film refused by its last writes (its audio tracks), after its names and links went in: it
  // leaves nothing, neither rows nor names nor keys; the film before it is committed; the export
  // stops there.
  void exportEchecEnCoursDeFilm() {
    Environnement env;
    ecrireFixtures();
    BasePresaisie b(BaseFichier::Zone2);
    const qint64 supports = nombre("SELECT count(*) FROM Support");
    Requete("CREATE TEMP TRIGGER refus BEFORE INSERT ON LangueFilms WHEN NEW.NFilm = 2 BEGIN SELECT RAISE(ABORT, 'refus'); END")
        .executer();
    QList<int> ecrits;
    try {
      b.exporter({{40000, QStringLiteral("Le (petit) Chat")}, {7, QStringLiteral("L'homme-araignée 2")}, {3, QStringLiteral("Paris")}},
                 {}, [&](int i) { ecrits << i; });
      QFAIL("the export must stop");
    } catch (const ErreurCatalogue& e) {
      QVERIFY2(e.message().contains(QStringLiteral("« L'HOMME-ARAIGNÉE 2 »")), qPrintable(e.message()));
    }
    QCOMPARE(ecrits, QList<int>{0});
    // What is read after the connection is closed and opened again was committed.
    Catalogue::instance().fermer();
    QCOMPARE(nombre("SELECT count(*) FROM Film"), 1);
    QCOMPARE(nombre("SELECT count(*) FROM LFilms WHERE TFilm = 'LE (PETIT) CHAT'"), 1);
    QCOMPARE(nombre("SELECT count(*) FROM RealisFilms WHERE NFilm = 1"), 1);
    QCOMPARE(nombre("SELECT count(*) FROM Support"), supports + 1);
    for (const char* sql : {"SELECT count(*) FROM Realis WHERE Nom = 'Sam Raimi'", "SELECT count(*) FROM Acteur WHERE Nom = 'Tobey Maguire'",
                            "SELECT count(*) FROM Distr WHERE Nom = 'Columbia'", "SELECT count(*) FROM Monteur",
                            "SELECT count(*) FROM ActeurFilms", "SELECT count(*) FROM PaysFilms WHERE NFilm = 2"})
      QVERIFY2(nombre(QString::fromLatin1(sql)) == 0, sql);
    // Written again once accepted, it takes the keys it would have had.
    QCOMPARE(b.exporter({{7, QStringLiteral("L'homme-araignée 2")}}), 1);
    QCOMPARE(nombre("SELECT NFilm FROM LFilms WHERE TFilm = 'L''HOMME-ARAIGNÉE 2'"), 2);
    QCOMPARE(nombre("SELECT count(*) FROM LangueFilms WHERE NFilm = 2"), 1);
  }

  // An export onto a disk too full for it: the films the disk holds stay, the first left out is
  // named with the full disk, and the jackets the export wrote for the films left out are removed.
  // On a disk whose room all files share, the jackets of the films left out give theirs back to
  // the films kept: the one named does not fit even alone.
  void exportSurDisquePlein_data() {
    QTest::addColumn<bool>("placeCommune");
    QTest::newRow("journal limité") << false;
    QTest::newRow("place commune aux jaquettes et au catalogue") << true;
  }
  void exportSurDisquePlein() {
    QFETCH(bool, placeCommune);
    QTemporaryDir source;
    const QString fichier = source.filePath(QStringLiteral("DvdZone2.dvd"));
    GenerateurPresaisis::ecrire(fichier, BaseFichier::Zone2, GenerateurPresaisis::masse(BaseFichier::Zone2, 200, 200),
                                Presaisis::motDePasse(BaseFichier::Zone2));
    BasePresaisie lue(BaseFichier::Zone2, fichier);
    QVector<QPair<qint64, QString>> films;
    for (const TitrePresaisi& t : lue.titres()) films.append({t.numero, t.titre});
    // What an export takes on a disk with room, of one film and of them all: its journal, or
    // the room of all the files it writes.
    const auto prise = [&](int nombre) {
      Environnement env;
      QFile::copy(fichier, Presaisis::chemin(BaseFichier::Zone2));
      Catalogue::instance().replierJournal();
      const qint64 avant = PlaceLimitee::occupe(env.racine());
      BasePresaisie(BaseFichier::Zone2).exporter(films.mid(0, nombre));
      return placeCommune ? PlaceLimitee::occupe(env.racine()) - avant
                          : QFileInfo(Catalogue::chemin() + QStringLiteral("-wal")).size();
    };
    const qint64 un = prise(1), tous = prise(int(films.size()));
    QVERIFY(tous > 2 * un);

    Environnement env;
    QVERIFY(QFile::copy(fichier, Presaisis::chemin(BaseFichier::Zone2)));
    Catalogue::instance().replierJournal();
    BasePresaisie b(BaseFichier::Zone2);
    QList<int> ecrits;
    QString message, seul;
    {
      std::optional<LimiteTaille> limite;
      std::optional<PlaceLimitee> place;
      if (placeCommune) {
        place.emplace(env.racine(), (un + tous) / 2);
        QVERIFY(PlaceLimitee::ecoute());
      } else {
        limite.emplace((un + tous) / 2);
      }
      try {
        b.exporter(films, {}, [&](int i) { ecrits << i; });
      } catch (const ErreurCatalogue& e) {
        message = e.message();
      }
      if (placeCommune && !ecrits.isEmpty()) {
        try {
          b.exporter({films[ecrits.size()]});
        } catch (const ErreurCatalogue& e) {
          seul = e.message();
        }
      }
    }
    const int n = int(ecrits.size());
    QVERIFY2(n > 0 && n < films.size(), qPrintable(message));
    for (int i = 0; i < n; ++i) QCOMPARE(ecrits[i], i);
    // The writer names the film in capitals, a jacket that did not fit names it as listed.
    QVERIFY2(message.contains(QStringLiteral("« %1 »").arg(films[n].second.toUpper())) ||
                 (placeCommune && message.contains(QStringLiteral("« %1 »").arg(films[n].second))),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("disque est plein")), qPrintable(message));
    if (placeCommune) QVERIFY2(seul.contains(QStringLiteral("disque est plein")), qPrintable(seul));
    Catalogue::instance().fermer();
    QCOMPARE(nombre("SELECT count(*) FROM Film"), n);
    QCOMPARE(nombre("SELECT count(*) FROM LFilms WHERE TFilm = ?1", {films[n - 1].second.toUpper()}), 1);
    const QString jaquettes = Dossiers::dossier(QStringLiteral("jaquettes"));
    for (int i = 0; i < films.size(); ++i)
      QVERIFY2(QFileInfo::exists(jaquettes + QStringLiteral("/DvdZone2-%1.bmp").arg(films[i].first)) == (i < n),
               qPrintable(QString::number(i)));
  }

  // An export killed before its commit, or stopped by a film the catalogue refuses, run as the
  // program runs it (then a new start): the jackets it wrote for films it did not keep are gone (at
  // the next start after a kill, at its own end otherwise), those of the films kept stay, with the
  // film's picture (the next start included), and every other file that was in jaquettes/ before it
  // is there byte for byte: a jacket of a film shown before (the bytes the export writes), a file
  // of the same name as a jacket it wrote for a film it did not keep, and one named as the jacket
  // of a film it keeps only until the film is kept.
  void exportInterrompu_data() {
    QTest::addColumn<bool>("tue");          // else the film at `arret` is refused
    QTest::addColumn<int>("arret");         // the film being read when the run is killed, or the one refused
    QTest::addColumn<bool>("dejaLa");       // files in jaquettes/ before the export
    QTest::addColumn<bool>("autreGardee");  // and one of other bytes named as the third film's jacket
    QTest::newRow("arrêt au trentième film") << true << 30 << false << false;
    QTest::newRow("arrêt au trentième film, jaquettes déjà là") << true << 30 << true << true;
    QTest::newRow("trentième film refusé, jaquettes déjà là") << false << 30 << true << false;
    QTest::newRow("trentième film refusé, jaquette d'un film gardé déjà là") << false << 30 << true << true;
  }
  void exportInterrompu() {
    QFETCH(bool, tue);
    QFETCH(int, arret);
    QFETCH(bool, dejaLa);
    QFETCH(bool, autreGardee);
    Environnement env;
    GenerateurPresaisis::ecrire(Presaisis::chemin(BaseFichier::Zone2), BaseFichier::Zone2,
                                GenerateurPresaisis::masse(BaseFichier::Zone2, 40, 40),
                                Presaisis::motDePasse(BaseFichier::Zone2));
    QVector<QPair<qint64, QString>> films;
    for (const TitrePresaisi& t : BasePresaisie(BaseFichier::Zone2).titres()) films.append({t.numero, t.titre});
    const QDir jaquettes(Dossiers::dossier(QStringLiteral("jaquettes")));
    const auto nomJaquette = [&](int i) { return QStringLiteral("DvdZone2-%1.bmp").arg(films[i].first); };
    const auto lireFichier = [](const QString& chemin) {
      QFile f(chemin);
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto contenu = [&] {
      QMap<QString, QByteArray> c;
      for (const QString& f : jaquettes.entryList(QDir::Files | QDir::Hidden)) c[f] = lireFichier(jaquettes.filePath(f));
      return c;
    };
    if (dejaLa) {
      BasePresaisie b(BaseFichier::Zone2);
      QVERIFY(!b.film(films[0].first, films[0].second).jaquette.isEmpty());
      // A film the export reads and does not keep, and one it keeps unless it is killed.
      QStringList autres{nomJaquette(tue ? 1 : arret)};
      if (autreGardee) autres << nomJaquette(2);
      for (const QString& nom : autres) {
        QFile autre(jaquettes.filePath(nom));
        QVERIFY(autre.open(QIODevice::WriteOnly));
        autre.write("une image à moi");
      }
    }
    QMap<QString, QByteArray> attendu = contenu();
    QCOMPARE(attendu.size(), dejaLa ? (autreGardee ? 3 : 2) : 0);
    if (!tue) {
      // The jackets of the films kept, as the base holds their pictures (read without a file of
      // its own, the picture goes to temp.bmp).
      BasePresaisie b(BaseFichier::Zone2);
      for (int i = 0; i < arret; ++i) {
        QVERIFY(!b.film(films[i].first, films[i].second, BasePresaisie::FichierJaquette::Aucun).image.isNull());
        attendu[nomJaquette(i)] = lireFichier(Dossiers::fichier(QStringLiteral("temp.bmp")));
      }
    }

    Catalogue::instance().fermer();
    const pid_t fils = fork();
    if (fils == 0) {
      if (!tue)
        Requete(QStringLiteral("CREATE TEMP TRIGGER refus BEFORE INSERT ON Film WHEN NEW.NFilm = %1 "
                               "BEGIN SELECT RAISE(ABORT, 'refus'); END")
                    .arg(arret + 1))
            .executer();
      BasePresaisie b(BaseFichier::Zone2);
      try {
        b.exporter(films, [&](int i) {
          if (tue && i == arret) ::kill(::getpid(), SIGKILL);
        });
      } catch (const ErreurCatalogue&) {
        _exit(tue ? 1 : 0);
      }
      _exit(1);
    }
    int etat = 0;
    waitpid(fils, &etat, 0);
    if (tue) {
      QVERIFY(WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL);
      QVERIFY(contenu().size() >= arret);
    } else {
      QVERIFY(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
      QCOMPARE(contenu(), attendu);
    }

    QString erreur;
    QVERIFY2(Dossiers::preparer(&erreur), qPrintable(erreur));
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(nombre("SELECT count(*) FROM Film"), tue ? 0 : arret);
    QCOMPARE(contenu(), attendu);
  }

  // Control characters held by the file are not written into the catalogue.
  void exportSansControles() {
    Environnement env;
    ecrireFixtures();
    BasePresaisie b(BaseFichier::Zone2);
    QCOMPARE(b.exporter({{12, QStringLiteral("Zorro")}}), 1);
    QCOMPARE(nombre("SELECT count(*) FROM Film WHERE TOriginal = 'El Zorro'"), 1);
    QCOMPARE(nombre("SELECT count(*) FROM Acteur WHERE Nom = 'Guy Williams'"), 1);
  }

  void exemplesFournis() {
    Environnement env;
    QVERIFY(GenerateurPresaisis::fournirExemples());
    for (BaseFichier base : {BaseFichier::Zone1, BaseFichier::Zone2, BaseFichier::Films}) {
      BasePresaisie b(base);
      const auto t = b.titres();
      QVERIFY(t.size() >= 60);
      const FichePresaisie f = b.film(t.last().numero, t.last().titre);
      QVERIFY(f.trouve && !f.liste[1].isEmpty() && !f.liste[3].isEmpty());
      QCOMPARE(f.image.isNull(), base == BaseFichier::Zone1);
    }
  }
};

QTEST_MAIN(TestBasePresaisie)
#include "tst_basepresaisie.moc"
