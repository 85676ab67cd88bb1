/*
 * Qt unit tests for the shell helpers: whether a text fits Windows-1252, the label and message
 * tables, the empty marker, element keys, file-dialog filters, settings, single-line text, the
 * input-length limit, scripted file dialogs, data folders and file names. Most checks are
 * data-driven, with each `_data` slot filling rows that the slot of the same name fetches and
 * compares. Tests that touch settings, dialogs or folders first build an `Environnement`, and the
 * dialog test adds a `DialoguesScriptes` whose queued answers stand in for the user.
 */
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "shell/Code1252.h"
#include "shell/Dossiers.h"
#include "shell/Dialogues.h"
#include "shell/General.h"
#include "shell/BorneSaisie.h"
#include "shell/Reglages.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

class TestGeneral : public QObject {
  Q_OBJECT

 private slots:
  // Whether a text fits Windows-1252, wherever its first misfit stands (inside or after a run of
  // ASCII checked eight units at a time).
  void tient1252_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("tient");
    const QString ascii = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    QTest::newRow("vide") << QString() << true;
    QTest::newRow("ascii") << ascii << true;
    QTest::newRow("latin-1 et €") << ascii + QStringLiteral("éàç€œŸ") + ascii << true;
    // Insert points around the eight-unit blocks of the 26-letter run: 7 ends the first block, 8
    // opens the second, 15/16 straddle the next boundary, 25 falls in the short tail, and 26
    // appends after the run.
    for (int position : {0, 3, 7, 8, 15, 16, 25, 26}) {
      QString t = ascii;
      // This letter lies outside Latin-1 and has no Windows-1252 byte.
      t.insert(position, QStringLiteral("ễ"));
      QTest::addRow("hors page à %d", position) << t << false;
    }
    // U+0080 sits after the whole ASCII run here, so only the tail check can catch it.
    QTest::newRow("contrôle C1") << ascii + QChar(0x80) << false;
    // C1 controls with no byte of their own, met by the eight-at-a-time check of the first units.
    QTest::newRow("U+0080 parmi les 16 premiers") << ascii.left(2) + QChar(0x80) + ascii << false;
    // Index 13 places it in the second eight-unit block, where index 2 above placed it in the
    // first.
    QTest::newRow("U+0092 parmi les 16 premiers") << ascii.left(13) + QChar(0x92) + ascii << false;
    // A surrogate pair at index 9; no character beyond the BMP has a Windows-1252 byte.
    QTest::newRow("astral") << ascii.left(9) + QStringLiteral("😀") << false;
  }
  void tient1252() {
    QFETCH(QString, texte);
    QFETCH(bool, tient);
    QCOMPARE(Code1252::tient1252(texte), tient);
  }

  void libelles() {
    General::ChargerLibelles();
    // Index 0 holds an empty label.
    QCOMPARE(General::Libelle[0], QString());
    QCOMPARE(General::Libelle[2], QStringLiteral("Durée "));
    QCOMPARE(General::Libelle[14], QStringLiteral("Effets spéciaux (Remplacement)"));
    QCOMPARE(General::Libelle[28], QStringLiteral("Type Sonore (Remplacement)"));
    // Entries 4 and 25 share one text, so a lookup by text can return only one of them.
    QCOMPARE(General::Libelle[25], General::Libelle[4]);
    QCOMPARE(General::ModeLibelle(QStringLiteral("Genre (Remplacement)")), 4);
    QCOMPARE(General::ModeLibelle(QStringLiteral("Choix : Médias (Remplacement)")), 26);
    // A text that matches no label yields 0, the index of the empty entry.
    QCOMPARE(General::ModeLibelle(QStringLiteral("rien")), 0);
  }

  void messages() {
    General::ChargerMessages();
    // Compared exactly, so the blanks at either end belong to each message's expected text.
    QCOMPARE(General::MessageImport[9], QStringLiteral(".ZIP a échoué !!!  "));
    QCOMPARE(General::MessageImport[5], QStringLiteral(" Le chemin d'accès complet est : "));
    QCOMPARE(General::MessageImport[19], QStringLiteral(" chargement du fichier Movies.txt terminé ..."));
    QCOMPARE(General::MessageImport[24], QStringLiteral("Fichier d'enregistrement incorrect !"));
  }

  void marqueurVide() {
    QCOMPARE(General::MarqueurVide().size(), 855);
    // All 855 characters are dots.
    QVERIFY(General::MarqueurVide().count(QLatin1Char('.')) == 855);
    QVERIFY(General::EstVide(General::MarqueurVide()));
    const QString dixPoints = QString(10, QLatin1Char('.')) + QStringLiteral("Titre");
    // Ten dots followed by a title are not the marker for `EstVide`, yet `EstVidePourMenu` still
    // treats the text as empty.
    QVERIFY(!General::EstVide(dixPoints));
    QVERIFY(General::EstVidePourMenu(dixPoints));
    // An empty string is not taken for the marker.
    QVERIFY(!General::EstVide(QString()));
  }

  void clesElements() {
    QCOMPARE(General::CleElement(40000), QStringLiteral("N 40000"));
    // `NumeroCle` reads the number after the `N`, with or without the blank; when no number
    // follows, it gives 0.
    QCOMPARE(General::NumeroCle(QStringLiteral("N 40000")), 40000);
    QCOMPARE(General::NumeroCle(QStringLiteral("N12")), 12);
    QCOMPARE(General::NumeroCle(QStringLiteral("N x")), 0);
  }

  // File-dialog filters of the older form, each pattern shown once.
  void filtresDeFichiers_data() {
    QTest::addColumn<QString>("ancien");
    QTest::addColumn<QString>("qt");
    // The old form is `label|pattern`; a label that already shows its pattern is kept unchanged,
    // so the pattern is not repeated.
    QTest::newRow("libelle avec motif") << "Tous les fichiers MDB (*.mdb)|*.mdb" << "Tous les fichiers MDB (*.mdb)";
    // Semicolons between patterns become blanks, and a blank is put before a parenthesis glued to
    // the label.
    QTest::newRow("motif colle") << "Tous les fichiers JPG, JPEG(*.jpg;*.jpeg)|*.jpg;*.jpeg"
                                 << "Tous les fichiers JPG, JPEG (*.jpg *.jpeg)";
    // Each label/pattern pair becomes `label (patterns)`, and the pairs are joined with `;;`.
    QTest::newRow("libelle nu, deux filtres") << "Images|*.bmp;*.jpg|Tout|*.*" << "Images (*.bmp *.jpg);;Tout (*.*)";
    QTest::newRow("deja au format Qt") << "Images (*.png)" << "Images (*.png)";
  }
  void filtresDeFichiers() {
    QFETCH(QString, ancien);
    QFETCH(QString, qt);
    QCOMPARE(Dialogues::filtreQt(ancien), qt);
  }

  void reglagesParDefaut() {
    // No value is written in this test, so each read gives the built-in default.
    Environnement env(false);
    QCOMPARE(Reglages::texte(Reglage::FontName), QStringLiteral("Verdana"));
    QCOMPARE(Reglages::texte(Reglage::FontSize), QStringLiteral("10"));
    QVERIFY(!Reglages::vraiStrict(Reglage::FontBold));
    QVERIFY(!Reglages::vraiStrict(Reglage::FontItalic));
    QCOMPARE(Reglages::entier(Reglage::Forecolor), 0);
    // 16777215 is 0xFFFFFF, the largest 24-bit value.
    QCOMPARE(Reglages::entier(Reglage::JaqFond), 16777215);
    QCOMPARE(Reglages::texte(Reglage::MotDePasse), QStringLiteral("Qerbim"));
    QCOMPARE(Reglages::texte(Reglage::TmdbCle), QString());
    // With no default passed, this setting's own default is true.
    QVERIFY(Reglages::booleen(Reglage::EtiquetteDVD));
    QVERIFY(Reglages::booleen(Reglage::SplashAuto, true));
    QVERIFY(!Reglages::booleen(Reglage::SplashAuto));
    QCOMPARE(Reglages::texte(Reglage::TMonnaie, QStringLiteral("€ Euro")), QStringLiteral("€ Euro"));
  }

  // A one-line field's text: each line break, with the blanks beside it, one blank.
  void surUneLigne_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    // Doubled blanks inside a line are left as they are; only blanks beside a break are merged.
    QTest::newRow("sans coupure") << "Le Grand  Bleu " << "Le Grand  Bleu ";
    QTest::newRow("LF") << "Le Grand\nBleu" << "Le Grand Bleu";
    QTest::newRow("CR LF et blancs") << "Le Grand \r\n  Bleu" << "Le Grand Bleu";
    QTest::newRow("CR seul") << "Le Grand\rBleu" << "Le Grand Bleu";
    // A run of breaks becomes a single blank.
    QTest::newRow("lignes vides") << "Le Grand\n\n\nBleu" << "Le Grand Bleu";
    QTest::newRow("séparateurs Unicode") << "Le\u2028Grand\u2029Bleu" << "Le Grand Bleu";
    // Breaks at either end still become a blank and are not trimmed away.
    QTest::newRow("au bord") << "\nBleu\r\n" << " Bleu ";
  }
  void surUneLigne() {
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QCOMPARE(General::SurUneLigne(texte), attendu);
  }

  // A box's limit on a text it is handed whole (set by the program, the cursor at its start):
  // cut after the limit's last character past the leading blanks, a character of two UTF-16
  // units (an emoji) astride the limit left out whole.
  void borneSurUnTexteEntier_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    const QString x49(49, QLatin1Char('x')), emoji = QStringLiteral("\U0001F3AC");
    // `x49` plus `y` is exactly 50 characters, so the trailing blanks past the limit are kept.
    QTest::newRow("dans la limite") << x49 + QStringLiteral("y  ") << x49 + QStringLiteral("y  ");
    // `z` would be the 51st character, so it is cut.
    QTest::newRow("au-delà") << x49 + QStringLiteral("yz") << x49 + QStringLiteral("y");
    // Leading blanks are not counted, so 53 units remain.
    QTest::newRow("blancs devant") << QStringLiteral("  ") + x49 + QStringLiteral("yz") << QStringLiteral("  ") + x49 + QStringLiteral("y");
    // The emoji would take units 49 and 50, which crosses the limit, so it is dropped whole rather
    // than split.
    QTest::newRow("emoji à la limite") << x49 + emoji << x49;
    QTest::newRow("emoji à la limite, blancs devant") << QStringLiteral(" ") + x49 + emoji + QStringLiteral("z")
                                                      << QStringLiteral(" ") + x49;
  }
  void borneSurUnTexteEntier() {
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    BorneSaisie borne(50, nullptr);
    int position = 0;
    // `validate` answers Acceptable even after it trims the text, and it leaves the cursor at 0.
    QCOMPARE(borne.validate(texte, position), QValidator::Acceptable);
    QCOMPARE(texte, attendu);
    QCOMPARE(position, 0);
  }

  void reglagesBooleens_data() {
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<bool>("lu");
    QTest::addColumn<bool>("strict");
    QTest::newRow("Vrai") << "Vrai" << true << true;
    // `booleen` accepts `Vrai`, `True` and `-1`, while `vraiStrict` accepts only `Vrai`.
    QTest::newRow("True") << "True" << true << false;
    QTest::newRow("-1") << "-1" << true << false;
    QTest::newRow("Faux") << "Faux" << false << false;
    QTest::newRow("0") << "0" << false << false;
    QTest::newRow("illisible") << "peut-être" << false << false;  // default of Loop: false
  }
  void reglagesBooleens() {
    QFETCH(QString, stocke);
    QFETCH(bool, lu);
    QFETCH(bool, strict);
    Environnement env(false);
    Reglages::ecrire(Reglage::Loop, stocke);
    QCOMPARE(Reglages::booleen(Reglage::Loop), lu);
    Reglages::ecrire(Reglage::FontBold, stocke);
    QCOMPARE(Reglages::vraiStrict(Reglage::FontBold), strict);
  }

  void reglagesEcritsEtRelus() {
    Environnement env(false);
    Reglages::ecrireBooleen(Reglage::Loop, true);
    Reglages::ecrire(Reglage::Tris, 5);
    Reglages::ecrire(Reglage::Forecolor, QStringLiteral("rouge"));
    // A free-form entry named by two strings, read back by `lire` with the same pair.
    Reglages::ecrire(QStringLiteral("ListeImp"), QStringLiteral("3"), QStringLiteral("O"));
    // Flushes the writes so that the INI file exists for the check below.
    Reglages::synchroniser();
    QCOMPARE(Reglages::texte(Reglage::Loop), QStringLiteral("Vrai"));
    QCOMPARE(Reglages::entier(Reglage::Tris), 5);
    // A stored text that is not a number falls back to the default, 0.
    QCOMPARE(Reglages::entier(Reglage::Forecolor), 0);  // not a number: the default
    QCOMPARE(Reglages::lire(QStringLiteral("ListeImp"), QStringLiteral("3")), QStringLiteral("O"));
    // Stored in the INI store named after the program, under the test's own config folder.
    QVERIFY(QFile::exists(env.configuration() + QStringLiteral("/Kinorell/Kinorell V2.0.ini")));
  }

  void ouvrirFichier() {
    Environnement env(false);
    DialoguesScriptes d;
    // Answers are consumed in order: the first dialog returns the path, and the second returns an
    // empty string.
    d.fichiers << QStringLiteral("/tmp/bande.avi") << QString();
    QString chemin = QStringLiteral("ancien");
    General::OuvrirFichier(QStringLiteral("Vidéos|*.avi"), QStringLiteral("Bande annonce"), chemin);
    QCOMPARE(chemin, QStringLiteral("/tmp/bande.avi"));
    General::OuvrirFichier(QStringLiteral("Vidéos|*.avi"), QStringLiteral("Bande annonce"), chemin);
    // An empty answer still overwrites the old path.
    QCOMPARE(chemin, QString());
    // One title is recorded for each dialog shown.
    QCOMPARE(d.titresFichiers.size(), 2);
  }

  void dossierDesDonnees() {
    Environnement env;
    // Every listed subfolder must already exist in the data folder.
    for (const QString& s : Dossiers::sousDossiers()) QVERIFY2(QDir(env.chemin(s)).exists(), qPrintable(s));
    QVERIFY(QFile::exists(env.chemin(QStringLiteral("Help/index.htm"))));
    // Names differing only in case are found with their own spelling.
    QDir().mkpath(env.chemin(QStringLiteral("Fond Ecran")));
    QFile f(env.chemin(QStringLiteral("Fond Ecran/Bois.JPG")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The lookup ignores case and returns the name as it is spelled on disk.
    QCOMPARE(Dossiers::fichier(QStringLiteral("fond ecran/bois.jpg")), env.chemin(QStringLiteral("Fond Ecran/Bois.JPG")));
    QCOMPARE(Dossiers::fichier(QStringLiteral("print/Liste.htm")), env.chemin(QStringLiteral("print/Liste.htm")));
  }

  void nomsSurs_data() {
    QTest::addColumn<QString>("entree");
    QTest::addColumn<QString>("sortie");
    QTest::newRow("simple") << "Alien.jpg" << "Alien.jpg";
    // Only the last path component is kept.
    QTest::newRow("chemin") << "../../etc/passwd" << "passwd";
    // Backslashes also count as separators.
    QTest::newRow("windows") << "C:\\films\\Alien.film" << "Alien.film";
    // `..` leaves nothing, and a leading dot is dropped, as the `.bashrc` row shows.
    QTest::newRow("points") << ".." << "";
    QTest::newRow("contrôle") << QStringLiteral("a\nb\tc.txt") << "abc.txt";
    QTest::newRow("caché") << ".bashrc" << "bashrc";
    // C1 controls are removed as C0 controls are, and DEL is removed too.
    QTest::newRow("contrôle C1") << QStringLiteral("a\u0085b\u009bc.film") << "abc.film";
    QTest::newRow("suppression") << QStringLiteral("a\u007fb") << "ab";
  }
  void nomsSurs() {
    QFETCH(QString, entree);
    QFETCH(QString, sortie);
    QCOMPARE(Dossiers::nomSur(entree), sortie);
  }
};

// Runs the tests under a core application with no GUI, and the moc include is needed because the
// `Q_OBJECT` class is defined in this file.
QTEST_GUILESS_MAIN(TestGeneral)
#include "tst_general.moc"
