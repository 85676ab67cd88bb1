#include "CatalogueAbime.h"
#include "Environnement.h"
#include "LimiteTaille.h"
#include "catalogue/Catalogue.h"
#include "tools/MoteurReparation.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

namespace {
// The films first, then every table, as the repair window runs them with every box ticked.
int toutReparer() {
  int n = MoteurReparation::ReparerDatabaseFilms();
  for (const QString& tag : MoteurReparation::tags()) n += MoteurReparation::ReparerDatabaseTotal(tag);
  return n;
}
QStringList L(std::initializer_list<const char*> l) {
  QStringList r;
  for (const char* s : l) r << QString::fromUtf8(s);
  return r;
}

const QStringList kHomonymes = {QStringLiteral("Acteur"), QStringLiteral("Realis"), QStringLiteral("Prod"),
                                QStringLiteral("Scen")};

// In each table of kHomonymes, `paires` pairs of namesakes, each linked to the film 1: their
// repair merges them, rewriting most pages of the table and of its links.
void ajouterHomonymes(int paires) {
  Transaction t;
  for (const LienValeurs& l : Schema::liensValeurs()) {
    if (!kHomonymes.contains(l.table)) continue;
    Requete valeur(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                       .arg(Schema::sqlTable(l.table), Schema::sqlColonne(l.table, l.cle), Schema::sqlColonne(l.table, l.nom)));
    Requete lien(QStringLiteral("INSERT INTO %1 (%2, NFilm) VALUES (?, 1)")
                     .arg(Schema::sqlTable(l.lien), Schema::sqlColonne(l.lien, l.cleLien)));
    for (int i = 0; i < 2 * paires; ++i) {
      valeur.reprendre({1000 + i, QStringLiteral("Homonyme numéro %1").arg(i / 2)}).executer();
      lien.reprendre({1000 + i}).executer();
    }
  }
  t.valider();
}

// The journal lies beside the catalogue's own file (the target of a link).
qint64 tailleJournal() {
  return QFileInfo(QFileInfo(Catalogue::chemin()).canonicalFilePath() + QStringLiteral("-wal")).size();
}

// The free room the repair is told of, in the tests that set it: `espaceSimule` on the disk of
// `disqueSimule` (every disk when empty), plenty elsewhere.
qint64 espaceSimule = 0;
QString disqueSimule;
}  // namespace

class TestReparation : public QObject {
  Q_OBJECT
  std::unique_ptr<Environnement> env;

 private slots:
  void init() {
    env = std::make_unique<Environnement>();
    construireCatalogueAbime();
  }
  void cleanup() { env.reset(); }

  void catalogueRepare() {
    QVERIFY(toutReparer() > 0);

    // Films: the one without a title and the one without a list row are gone; texts get a blank,
    // a missing duration stays missing.
    QCOMPARE(lignes("SELECT NFilm, TFilm, Photo1, Histoire FROM LFilms ORDER BY NFilm"),
             L({"1|Alpha| | ", "2|Beta||", "3|Gamma||", "6|Zêta||"}));
    QCOMPARE(lignes("SELECT NFilm, TOriginal, Duree FROM Film ORDER BY NFilm"),
             L({"1| |120", "2||101", "3||200", "6||NULL"}));

    // Actors: the unnamed one goes with its link, the one of the removed film too; namesakes
    // (with an apostrophe) merged without a duplicate link; missing texts get a blank.
    QCOMPARE(lignes("SELECT NActeur, Nom, LieuNaiss, DateNaiss, Bio FROM Acteur ORDER BY NActeur"),
             L({"1|Jean Reno| ||", "2|Jean D'Artois|||"}));
    QCOMPARE(lignes("SELECT * FROM ActeurFilms ORDER BY 1, 2"), L({"1|1", "1|2", "2|1", "2|2"}));
    QCOMPARE(lignes("SELECT * FROM RealisFilms"), L({"1|1"}));

    // Genres: orphan links and the unused genre removed, the namesakes merged.
    QCOMPARE(lignes("SELECT * FROM Genre ORDER BY 1"), L({"1|Drame", "2|Comédie"}));
    QCOMPARE(lignes("SELECT * FROM GenreFilms ORDER BY 1, 2"), L({"1|1", "1|2", "1|3", "2|3"}));

    // Countries: the unused one goes, the languages stay; namesakes merged in the films' countries,
    // the audio tracks and the subtitles, without duplicates.
    QCOMPARE(lignes("SELECT * FROM Pays ORDER BY 1"), L({"1|France", "2|Anglais", "3|Français"}));
    QCOMPARE(lignes("SELECT * FROM PaysFilms ORDER BY 1, 2"), L({"1|1", "1|2"}));
    QCOMPARE(lignes("SELECT * FROM SousTitreFilms ORDER BY 1, 2"), L({"1|3", "2|1", "3|1", "3|2"}));
    // Sound types: all stay but the namesake, merged in both track tables.
    QCOMPARE(lignes("SELECT * FROM TSonore ORDER BY 1"), L({"1|Mono", "2|Stéréo"}));
    QCOMPARE(lignes("SELECT * FROM TSonoreFilms ORDER BY 2, 1, 3"), L({"1|1|3", "1|2|1", "1|3|3"}));
    QCOMPARE(lignes("SELECT * FROM LangueFilms ORDER BY 2, 1, 3"), L({"3|1|1", "1|2|1", "3|3|1"}));

    // Media: unused ones removed; minutes: 120 + 101 in long play (51, as manual entry counts it)
    // on 180 leaves 9; 200 on 180 raises the total; a film without a duration leaves its medium as
    // it was.
    QCOMPARE(lignes("SELECT nsupport, Nom, dtotale, drestante FROM Support ORDER BY 1"),
             L({"1|Boîte A|180|9", "2|Boîte B|200|0", "4|Boîte C|90|33"}));
    QCOMPARE(lignes("SELECT * FROM SupportFilms ORDER BY 1, 2"), L({"1|1", "1|2", "2|3", "4|6"}));
    QCOMPARE(lignes("SELECT * FROM TSupportFilms ORDER BY 2"), L({"1|1", "1|2", "1|3", "1|6"}));

    // A second repair finds nothing to do.
    const QStringList avant = toutLeCatalogue();
    QCOMPARE(toutReparer(), 0);
    QCOMPARE(toutLeCatalogue(), avant);
  }

  // Each table is repaired whole or not at all.
  void uneTransactionParTable() {
    MoteurReparation::ReparerDatabaseFilms();
    const QStringList avant = toutLeCatalogue();
    // The unused genre refuses to go: the orphan links that pass A removed come back.
    Catalogue::instance().executer(QStringLiteral(
        "CREATE TEMP TRIGGER refus BEFORE DELETE ON Genre WHEN old.Nom = 'Inutile' BEGIN SELECT RAISE(ABORT, 'refus'); END"));
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, MoteurReparation::ReparerDatabaseTotal(QStringLiteral("genre")));
    QCOMPARE(toutLeCatalogue(), avant);
    QCOMPARE(Catalogue::instance().profondeurTransaction(), 0);
    Catalogue::instance().executer(QStringLiteral("DROP TRIGGER refus"));
    QVERIFY(MoteurReparation::ReparerDatabaseTotal(QStringLiteral("GENRE")) > 0);
  }

  // The journal is folded back once, at the end of a run of tables, when the disk has room; after
  // each table when it would leave the disk less room than the catalogue takes. The repair is the
  // same, and the journal is empty when the run ends.
  void repliSelonLaPlace_data() {
    QTest::addColumn<bool>("peuDePlace");
    QTest::addColumn<bool>("lien");  // the catalogue is a link to a file on another disk
    QTest::newRow("place") << false << false;
    QTest::newRow("peu de place") << true << false;
    QTest::newRow("peu de place sur le disque du lien") << true << true;
  }
  void repliSelonLaPlace() {
    QFETCH(bool, peuDePlace);
    QFETCH(bool, lien);
    ajouterHomonymes(1500);
    Catalogue::instance().replierJournal();
    QTemporaryDir disque;
    disqueSimule.clear();
    if (lien) {
      Catalogue::instance().fermer();
      const QString cible = disque.filePath(QStringLiteral("Video.mdb"));
      QVERIFY(QFile::rename(Catalogue::chemin(), cible));
      QVERIFY(QFile::link(cible, Catalogue::chemin()));
      disqueSimule = QFileInfo(cible).canonicalPath();
    }
    espaceSimule = peuDePlace ? QFileInfo(Catalogue::chemin()).size() / 2 : qint64(1) << 40;
    const auto mesure = SerieEcritures::espaceLibre;
    SerieEcritures::espaceLibre = [](const QString& dossier) {
      return disqueSimule.isEmpty() || QFileInfo(dossier).canonicalFilePath() == disqueSimule ? espaceSimule
                                                                                              : qint64(1) << 40;
    };
    const auto retablir = qScopeGuard([mesure] { SerieEcritures::espaceLibre = mesure; });
    QList<qint64> journaux;
    {
      SerieEcritures serie(SerieEcritures::Repli::FinDeSerie);
      for (const QString& table : kHomonymes) {
        QVERIFY(MoteurReparation::ReparerDatabaseTotal(table) > 0);
        journaux << tailleJournal();
      }
    }
    if (peuDePlace) {
      QCOMPARE(journaux, QList<qint64>(kHomonymes.size(), 0));
    } else {
      QVERIFY(journaux.first() > 0);
      QVERIFY(journaux.last() > journaux.first());
    }
    QCOMPARE(tailleJournal(), 0);
    for (const QString& table : kHomonymes)
      QCOMPARE(lignes(QStringLiteral("SELECT count(*) FROM %1 WHERE Nom LIKE 'Homonyme%'").arg(table)), QStringList{"1500"});
  }

  // A table whose repair does not fit on the disk stays as it was, and the message says the disk
  // is full; the catalogue opens as before.
  void disquePlein() {
    ajouterHomonymes(1500);
    Catalogue::instance().replierJournal();
    const QStringList avant = toutLeCatalogue();
    QString message;
    {
      SerieEcritures serie(SerieEcritures::Repli::FinDeSerie);
      LimiteTaille limite(64 * 1024);
      try {
        MoteurReparation::ReparerDatabaseTotal(QStringLiteral("acteur"));
      } catch (const ErreurCatalogue& e) {
        message = e.message();
      }
    }
    QVERIFY2(message.contains(QStringLiteral("disque est plein")), qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("inaccessible")), qPrintable(message));
    Catalogue::instance().fermer();
    QCOMPARE(toutLeCatalogue(), avant);
  }

  // A merge refused half way leaves the table as it was, and a later repair merges as usual.
  void fusionRefusee() {
    toutReparer();
    Catalogue::instance().executer(QStringLiteral("INSERT INTO Genre VALUES (7, 'drame')"));
    Catalogue::instance().executer(QStringLiteral("INSERT INTO GenreFilms VALUES (7, 1), (7, 6)"));
    const QStringList avant = toutLeCatalogue();
    Catalogue::instance().executer(QStringLiteral(
        "CREATE TEMP TRIGGER refus BEFORE DELETE ON Genre WHEN old.NGenre = 7 BEGIN SELECT RAISE(ABORT, 'refus'); END"));
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, MoteurReparation::ReparerDatabaseTotal(QStringLiteral("genre")));
    QCOMPARE(toutLeCatalogue(), avant);
    Catalogue::instance().executer(QStringLiteral("DROP TRIGGER refus"));
    QCOMPARE(MoteurReparation::ReparerDatabaseTotal(QStringLiteral("genre")), 4);  // two moved, one copy, one value
    QCOMPARE(lignes("SELECT * FROM GenreFilms ORDER BY 1, 2"), L({"1|1", "1|2", "1|3", "1|6", "2|3"}));
  }

  // A film added after a repair: the next repair sees it, its links stay.
  void filmAjouteEntreDeuxReparations() {
    toutReparer();
    Catalogue::instance().executer(QStringLiteral("INSERT INTO LFilms (NFilm, TFilm) VALUES (50, 'Nouveau')"));
    Catalogue::instance().executer(QStringLiteral("INSERT INTO GenreFilms VALUES (2, 50)"));
    QCOMPARE(MoteurReparation::ReparerDatabaseTotal(QStringLiteral("genre")), 0);
    QCOMPARE(lignes("SELECT * FROM GenreFilms WHERE NFilm = 50"), L({"2|50"}));
  }

  // Link rows holding other than whole numbers (a text, a fraction, nothing) point to nothing:
  // they go, the others stay as the full repair leaves them.
  void liensDAutresSortes() {
    Catalogue::instance().executer(
        QStringLiteral("INSERT INTO GenreFilms VALUES ('Drame', 1), (1.5, 2), (1, 'deux'), (2, NULL), (X'01', 3)"));
    QVERIFY(toutReparer() > 0);
    QCOMPARE(lignes("SELECT * FROM GenreFilms ORDER BY 1, 2"), L({"1|1", "1|2", "1|3", "2|3"}));
  }

  // The minutes a medium's films take, summed in memory from whole durations, or by the engine
  // where a duration has a fraction (its whole part taken), by the same rule: a speed of 0 is
  // normal, any other (none included) long play, which takes half the duration, a minute begun
  // counting whole. Box A (180 min) holds film 1 (120 min) and film 2 (101 min, in long play 51).
  void dureesFractionnaires_data() {
    QTest::addColumn<QString>("films");    // those whose duration gains half a minute
    QTest::addColumn<QString>("vitesse");  // film 2's speed
    QTest::addColumn<QString>("support");
    QTest::newRow("les deux") << "1, 2" << "1" << "1|180|9";  // 120.5 + 51.25
    QTest::newRow("le premier seul") << "1" << "1" << "1|180|9";  // 120.5 + 51
    QTest::newRow("vitesse absente") << "" << "NULL" << "1|180|9";
    QTest::newRow("vitesse absente, somme du moteur") << "1" << "NULL" << "1|180|9";
    QTest::newRow("vitesse 2") << "" << "2" << "1|180|9";
    QTest::newRow("vitesse 2, somme du moteur") << "1" << "2" << "1|180|9";
    QTest::newRow("vitesse normale") << "" << "0" << "1|221|0";
    QTest::newRow("vitesse normale, somme du moteur") << "1" << "0" << "1|221|0";
  }
  void dureesFractionnaires() {
    QFETCH(QString, films);
    QFETCH(QString, vitesse);
    QFETCH(QString, support);
    if (!films.isEmpty())
      Catalogue::instance().executer(QStringLiteral("UPDATE Film SET Duree = Duree + 0.5 WHERE NFilm IN (%1)").arg(films));
    Catalogue::instance().executer(QStringLiteral("UPDATE Film SET Vitesse = %1 WHERE NFilm = 2").arg(vitesse));
    QVERIFY(toutReparer() > 0);
    QCOMPARE(lignes("SELECT nsupport, dtotale, drestante FROM Support WHERE nsupport = 1"), QStringList{support});
  }

  // Film numbers far apart are checked as well as the usual ones from 1: a link to a film that
  // has a list row stays, one to a film that has none goes.
  void filmsAuxNumerosEloignes() {
    Catalogue::instance().executer(QStringLiteral("INSERT INTO LFilms (NFilm, TFilm) VALUES (5000000000, 'Lointain')"));
    Catalogue::instance().executer(QStringLiteral("INSERT INTO GenreFilms VALUES (1, 5000000000), (2, 5000000001)"));
    QVERIFY(toutReparer() > 0);
    QCOMPARE(lignes("SELECT * FROM GenreFilms ORDER BY 1, 2"), L({"1|1", "1|2", "1|3", "1|5000000000", "2|3"}));
  }

  void tagInconnu() {
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, MoteurReparation::ReparerDatabaseTotal(QStringLiteral("pret")));
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue,
                             MoteurReparation::ReparerDatabaseTotal(QStringLiteral("genre; DROP TABLE Film")));
  }
};

QTEST_GUILESS_MAIN(TestReparation)
#include "tst_reparation.moc"
