/*
 * Exercises the encrypted catalogue through its public entry points. Each slot builds an
 * Environnement, then checks one area: creation and seed rows, schema updates, refusal of bad
 * files, read-only second connections, transactions, the French collation, text limits, identifier
 * checks, link metadata, 32-bit keys or start-up failures. Requete, Transaction and JeuResultats
 * given no Connexion work on the shared Catalogue::instance() connection. Closing it with fermer()
 * and having the next use reopen it is part of what several slots check. The noms helper turns a
 * one-column query into a list, so expected rows compare in one step.
 */
#include "Constructeur.h"
#include "Environnement.h"
#include "catalogue/AccesBase.h"
#include "catalogue/Catalogue.h"
#include "catalogue/MiseAJour.h"
#include "catalogue/Schema.h"
#include "shell/Dossiers.h"
#include "shell/Reglages.h"

#include <QFile>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

class TestCatalogue : public QObject {
  Q_OBJECT

  static QStringList noms(const char* sql) {
    // Runs the query on the shared catalogue and collects column 0 of each row as text, in the
    // order the engine returns them; no rows gives an empty list.
    QStringList l;
    Requete r(QString::fromUtf8(sql));
    while (r.suivante()) l << r.texte(0);
    return l;
  }

 private slots:
  // Checks that the new catalogue file is encrypted and that every schema table is stored with
  // exactly its schema columns in schema order, so positional reads and writes line up.
  void creationEtStructure() {
    Environnement env;
    const QString chemin = env.chemin(QStringLiteral("Video.mdb"));
    QVERIFY(QFile::exists(chemin));
    // Encrypted: no plain SQLite header.
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A plain SQLite file starts with this well-known magic text, so its absence in the first 16
    // bytes shows the file is not stored in clear.
    QVERIFY(!f.read(16).startsWith("SQLite format 3"));

    // The schema must hold exactly 42 tables; adding or removing one means changing this count.
    QCOMPARE(int(Schema::tables().size()), 42);
    for (const auto& t : Schema::tables()) {
      QStringList attendues;
      for (const auto& c : t.colonnes) attendues << c.nom;
      // Names and order must both match, so a column stored at another position fails here.
      QCOMPARE(Catalogue::instance().colonnesStockees(t.nom), attendues);
    }
    // Memo columns at the positions the editors write them.
    QCOMPARE(Schema::table(QStringLiteral("LFilms"))->position(QStringLiteral("Histoire")), 10);
    QCOMPARE(Schema::table(QStringLiteral("Realis"))->position(QStringLiteral("Observ")), 15);
  }

  // Checks the rows a new catalogue starts with: TSupport keys 1 and 8, further media names,
  // country and language names, and non-empty Genre, TSonore and FormatCinema.
  void lignesInitiales() {
    Environnement env;
    QString n;
    // Only the boolean result of LireNumero is checked here: key 1 must be found in TSupport.
    QVERIFY(AccesBase::LireNumero(QStringLiteral("TSupport"), QStringLiteral("NTSupport"), {}, 1, n));
    Requete vhs(QStringLiteral("SELECT Nom FROM TSupport WHERE NTSupport = ?"), {1});
    QVERIFY(vhs.suivante());
    QCOMPARE(vhs.texte(0), QStringLiteral("VHS"));
    Requete dvd(QStringLiteral("SELECT Nom FROM TSupport WHERE NTSupport = ?"), {8});
    QVERIFY(dvd.suivante());
    QCOMPARE(dvd.texte(0), QStringLiteral("DVD"));
    const QStringList supports = noms("SELECT Nom FROM TSupport");
    for (const char* s : {"LASER DISC", "Vidéo CD", "Super Vidéo CD"}) QVERIFY(supports.contains(QString::fromUtf8(s)));
    const QStringList pays = noms("SELECT Nom FROM Pays");
    // The names are compared verbatim, spaces and accents as written, so each must be stored
    // exactly in this form.
    for (const char* p : {"Etats Unis", "France", "Hong -kong", "Nouvelle -zélande", "Tchécoslovaquie", "Suede",
                          "Anglais", "Français"})
      QVERIFY2(pays.contains(QString::fromUtf8(p)), p);
    QVERIFY(!noms("SELECT Nom FROM Genre").isEmpty());
    QVERIFY(!noms("SELECT Nom FROM TSonore").isEmpty());
    QVERIFY(!noms("SELECT Nom FROM FormatCinema").isEmpty());
  }

  // The catalogue starts with LFilms at 10 columns and Acteur at 14; the update must append the
  // memo columns after them, and a second run must leave the counts at 12 and 16.
  void miseAJourAjouteLesMemosUneFois() {
    Environnement env(false);
    QString erreur;
    // preparer must succeed before the catalogue is read; on failure erreur would hold its reason.
    QVERIFY(Dossiers::preparer(&erreur));
    auto& c = Catalogue::instance();
    QCOMPARE(c.colonnesStockees(QStringLiteral("LFilms")).size(), 10);
    QCOMPARE(c.colonnesStockees(QStringLiteral("Acteur")).size(), 14);
    MettreAJourBase();
    const QStringList lf = c.colonnesStockees(QStringLiteral("LFilms"));
    // mid(10) keeps only the columns after the first ten, so this checks the appended ones and
    // their order.
    QCOMPARE(lf.mid(10), (QStringList{QStringLiteral("Histoire"), QStringLiteral("Commentaire")}));
    QCOMPARE(c.colonnesStockees(QStringLiteral("Acteur")).mid(14),
             (QStringList{QStringLiteral("Bio"), QStringLiteral("Observ")}));
    QCOMPARE(c.colonnesStockees(QStringLiteral("Realis")).mid(14),
             (QStringList{QStringLiteral("Bio"), QStringLiteral("Observ")}));
    // Second run: the update must see the memo columns already there and add nothing.
    MettreAJourBase();
    QCOMPARE(c.colonnesStockees(QStringLiteral("LFilms")).size(), 12);
    QCOMPARE(c.colonnesStockees(QStringLiteral("Acteur")).size(), 16);
  }

  // With no preparation beforehand, the update must not create a catalogue file as a side effect.
  void miseAJourSansCatalogue() {
    Environnement env(false);
    MettreAJourBase();
    QVERIFY(!QFile::exists(Catalogue::chemin()));
  }

  // A null contenu means the file is kept and only the password setting changes. Otherwise contenu
  // replaces the file's bytes, except in the truncated row, where the file is cut instead.
  void fichiersRefuses_data() {
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("motDePasse");
    QTest::newRow("mauvais mot de passe") << QByteArray() << QStringLiteral("Xq7autre");
    QTest::newRow("pas une base") << QByteArray("Ceci n'est pas un catalogue.\n").repeated(200) << QString();
    QTest::newRow("vide") << QByteArray("") << QString();
    QTest::newRow("tronqué") << QByteArray("tronque") << QString();
  }
  // For each row: close the catalogue, spoil the file or the setting, then check that the direct
  // check and a query both refuse it. Each must give a non-empty message that does not show the
  // wrong password, and the same message must come back after the file is opened on a worker
  // thread.
  void fichiersRefuses() {
    QFETCH(QByteArray, contenu);
    QFETCH(QString, motDePasse);
    Environnement env;
    const QString chemin = Catalogue::chemin();
    // The shared connection is closed before the file is touched, so the next query has to reopen
    // it and meet the spoiled file.
    Catalogue::instance().fermer();
    if (QTest::currentDataTag() == QByteArray("tronqué")) {
      QFile f(chemin);
      QVERIFY(f.open(QIODevice::ReadWrite));
      // Keeps the first third of the real catalogue: a 300 KiB file keeps 100 KiB.
      QVERIFY(f.resize(f.size() / 3));
    } else if (!contenu.isNull() || QTest::currentDataTag() == QByteArray("vide")) {
      QFile f(chemin);
      QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      // Truncate drops the old bytes first, so the file holds exactly contenu; for the empty row
      // that is a zero-length file.
      f.write(contenu);
    }
    if (!motDePasse.isEmpty()) {
      // The wrong password goes into the settings, then configurerCatalogue is called so the
      // catalogue takes up the setting.
      Reglages::ecrire(Reglage::MotDePasse, motDePasse);
      Dossiers::configurerCatalogue();
    }

    QString raison;
    // verifierFichier must report failure and fill raison, and raison must not quote the string
    // checked next.
    QVERIFY(!Catalogue::verifierFichier(chemin, Catalogue::motDePasse(), &raison));
    QVERIFY(!raison.isEmpty());
    QVERIFY(!raison.contains(QStringLiteral("Qerbim")));
    // Runs one query on the shared catalogue and returns the ErreurCatalogue message; if nothing
    // was thrown it returns an empty text, which fails the next check.
    const auto refus = [] {
      try {
        Requete r(QStringLiteral("SELECT count(*) FROM LFilms"));
        r.suivante();
      } catch (const ErreurCatalogue& e) {
        return e.message();
      }
      return QString();
    };
    const QString message = refus();
    QVERIFY(!message.isEmpty());
    // The key never shows (the file's own path, wherever the machine puts it, may hold anything).
    QVERIFY(!QString(message).remove(chemin).contains(QStringLiteral("Xq7autre")));
    // Opened on a worker thread, as at the start, the file is refused with the same words.
    Catalogue::instance().ouvrirEnFond([] { MettreAJourBase(); });
    // ouvrirEnFond is given MettreAJourBase as its callback; a query afterwards must fail with the
    // very same message as the direct open.
    QCOMPARE(refus(), message);
    // The refused file is still there afterwards: refusing it neither deletes nor replaces it.
    QVERIFY(QFile::exists(chemin));
  }

  // A file with the right password but an unrelated table fails with the not-a-catalogue reason, a
  // wrong password gives a reason about the password, and the real catalogue passes.
  void baseSQLiteEtrangere() {
    Environnement env;
    // A file that opens with the catalogue's password but holds other tables is not a catalogue.
    const QString autre = env.chemin(QStringLiteral("autre.mdb"));
    Connexion::creer(autre, Catalogue::motDePasse(),
                     [](Connexion& c) { c.executer(QStringLiteral("CREATE TABLE Titres (NTitre INTEGER, Nom TEXT)")); });
    QString raison;
    QVERIFY(!Catalogue::verifierFichier(autre, Catalogue::motDePasse(), &raison));
    QVERIFY2(raison.contains(QStringLiteral("n'est pas un catalogue")), qPrintable(raison));
    // With the wrong key, the reason must be about the password, not about the file's structure.
    QVERIFY(!Catalogue::verifierFichier(autre, QStringLiteral("faux"), &raison));
    QVERIFY(raison.contains(QStringLiteral("mot de passe")));
    QVERIFY(Catalogue::verifierFichier(Catalogue::chemin(), Catalogue::motDePasse(), &raison));
  }

  // A second encrypted file with its own key and names, read while the catalogue stays open.
  void autreFichierEnLectureSeule() {
    // A film is added to the catalogue first, so its LFilms contents can be checked unchanged at
    // the end.
    Environnement env;
    Constructeur c;
    c.ajouter(DescFilm(QStringLiteral("Le catalogue")));
    const QString chemin = env.chemin(QStringLiteral("Titres.dat"));
    // The only table this connection knows; any table or column name outside this list is refused
    // below.
    const std::vector<Table> tables{{QStringLiteral("Titres"), GenreTable::Fiche,
                                   {{QStringLiteral("NTitre"), TypeColonne::Entier, 0, false},
                                    {QStringLiteral("Nom"), TypeColonne::Texte, 50, false}}}};
    // creer builds the file under its own key and runs the lambda to fill it; Nom uses the
    // FRANCAIS collation, so ordering by it follows French rules.
    Connexion::creer(chemin, QStringLiteral("clé des titres"), [](Connexion& c) {
      c.executer(QStringLiteral("CREATE TABLE Titres (NTitre INTEGER PRIMARY KEY, Nom TEXT COLLATE FRANCAIS)"));
      Requete(c, QStringLiteral("INSERT INTO Titres VALUES (?, ?)"), {1, QStringLiteral("Zorro")}).executer();
      Requete(c, QStringLiteral("INSERT INTO Titres VALUES (?, ?)"), {2, QStringLiteral("élan")}).executer();
    });
    QVERIFY(Catalogue::instance().estOuvert());

    // Read-only connection with the same key, open while the catalogue's own connection stays
    // open.
    Connexion titres(chemin, QStringLiteral("clé des titres"), Connexion::Acces::LectureSeule, tables);
    // Names are given in lower case and resolved against the table list. texte(1) reads Nom of the
    // first row: in plain binary order 'Zorro' would come first because 'Z' sorts below 'é', so
    // getting 'élan' shows the French order.
    JeuResultats jeu(titres, QStringLiteral("titres"), {}, {QStringLiteral("nom")});
    QCOMPARE(jeu.nombre(), 2);
    QCOMPARE(jeu.texte(1), QStringLiteral("élan"));  // French order
    JeuResultats un(titres, QStringLiteral("Titres"), {{QStringLiteral("NTitre"), 1}});
    QCOMPARE(un.valeur(QStringLiteral("Nom")).toString(), QStringLiteral("Zorro"));
    // Only its own names: neither the catalogue's tables nor unknown columns.
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, JeuResultats(titres, QStringLiteral("LFilms")));
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue,
                             JeuResultats(titres, QStringLiteral("Titres"), {}, {QStringLiteral("Nom; DROP TABLE Titres")}));
    // The form without a connection works on the catalogue's tables, where NTitre is not a column
    // of LFilms, so the filter is refused.
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue,
                             JeuResultats(QStringLiteral("LFilms"), {{QStringLiteral("NTitre"), 1}}));

    // Every write is refused by the engine, and the file is unchanged.
    bool refuse = false;
    try {
      Requete(titres, QStringLiteral("DELETE FROM Titres")).executer();
    } catch (const ErreurCatalogue& e) {
      // Only an error whose message mentions read-only access counts; any other failure leaves
      // refuse false.
      refuse = e.message().contains(QStringLiteral("lecture seule"));
    }
    QVERIFY(refuse);
    // An edit is staged with modifier and definir; mettreAJour must throw, leave no transaction
    // open and keep both rows.
    un.modifier();
    un.definir(QStringLiteral("Nom"), QStringLiteral("Autre"));
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, un.mettreAJour());
    QCOMPARE(titres.profondeurTransaction(), 0);
    QCOMPARE(JeuResultats(titres, QStringLiteral("Titres")).nombre(), 2);

    // The catalogue was not disturbed, and the wrong key is refused.
    QCOMPARE(noms("SELECT TFilm FROM LFilms"), QStringList{QStringLiteral("Le catalogue")});
    // The wrong key and the table list of the catalogue are both accepted at construction and
    // refused only when connexion() is first called.
    Connexion mauvaiseCle(chemin, QStringLiteral("Qerbim"), Connexion::Acces::LectureSeule, tables);
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, mauvaiseCle.connexion());
    Connexion sansTable(chemin, QStringLiteral("clé des titres"), Connexion::Acces::LectureSeule, Schema::tables());
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, sansTable.connexion());
  }

  // Two ways valider() can throw: a deferred foreign key that fails at commit, and a shared
  // connection closed while a scope was open.
  void validationQuiEchoue() {
    Environnement env;
    // The commit fails (a deferred check): the scope stays open and its end rolls it back.
    const QString chemin = env.chemin(QStringLiteral("cles.dat"));
    Connexion::creer(chemin, QStringLiteral("k"), [](Connexion& c) {
      c.executer(QStringLiteral("CREATE TABLE P (N INTEGER PRIMARY KEY)"));
      // The reference is deferred, so inserting a child with no parent succeeds and only the
      // commit fails.
      c.executer(QStringLiteral("CREATE TABLE E (N INTEGER REFERENCES P(N) DEFERRABLE INITIALLY DEFERRED)"));
    });
    Connexion base(chemin, QStringLiteral("k"), Connexion::Acces::LectureEcriture, {});
    base.executer(QStringLiteral("PRAGMA foreign_keys = ON"));
    {
      Transaction t(base);
      Requete(base, QStringLiteral("INSERT INTO E VALUES (7)")).executer();
      QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, t.valider());
      QCOMPARE(base.profondeurTransaction(), 1);
    }
    // Leaving the block destroys t, which rolls back, so the depth is 0 and E is empty.
    QCOMPARE(base.profondeurTransaction(), 0);
    Requete r(base, QStringLiteral("SELECT count(*) FROM E"));
    QVERIFY(r.suivante());
    QCOMPARE(r.entier(0), 0);

    // The connection closed inside the scope: valider() reports that nothing was written.
    {
      // A Transaction built without a connection works on the shared catalogue.
      Transaction t;
      QVERIFY(AccesBase::AjouterSiAbsent(QStringLiteral("Genre"), QStringLiteral("NGenre"), 700, QStringLiteral("X")));
      // Closing drops the uncommitted insert of key 700 along with the connection.
      Catalogue::instance().fermer();
      Transaction suivante;  // a new scope on the reopened connection is not the old one's
      // t's connection is gone, so valider() throws; the depth of 1 counted next belongs to
      // suivante.
      QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, t.valider());
      QCOMPARE(Catalogue::instance().profondeurTransaction(), 1);
      // suivante commits normally, and key 700 is still absent afterwards.
      suivante.valider();
    }
    QCOMPARE(Catalogue::instance().profondeurTransaction(), 0);
    QCOMPARE(noms("SELECT Nom FROM Genre WHERE NGenre = 700"), QStringList());
  }

  // Ordering treats case and accents as secondary: abeille comes before Eau, and élan comes before
  // Éléphant and Fable. Equality ignores case but not accents, so 'ÉLAN' matches 'élan' and 'elan'
  // does not.
  void collationFrancaise() {
    Environnement env;
    Constructeur c;
    for (const char* t : {"Fable", "élan", "Eau", "Zorro", "Éléphant", "abeille"}) c.ajouter(DescFilm(QString::fromUtf8(t)));
    QCOMPARE(noms("SELECT TFilm FROM LFilms ORDER BY TFilm"),
             (QStringList{QStringLiteral("abeille"), QStringLiteral("Eau"), QStringLiteral("élan"),
                          QStringLiteral("Éléphant"), QStringLiteral("Fable"), QStringLiteral("Zorro")}));
    Requete egal(QStringLiteral("SELECT count(*) FROM LFilms WHERE TFilm = ?"), {QStringLiteral("ÉLAN")});
    QVERIFY(egal.suivante());
    QCOMPARE(egal.entier(0), 1);
    Requete sansAccent(QStringLiteral("SELECT count(*) FROM LFilms WHERE TFilm = ?"), {QStringLiteral("elan")});
    QVERIFY(sansAccent.suivante());
    QCOMPARE(sansAccent.entier(0), 0);
  }

  // Nested scopes: an inner scope left without valider() undoes only its own insert (501), the
  // outer commit keeps 500, and an outer scope left without valider() undoes 502.
  void transactionsImbriquees() {
    Environnement env;
    auto compte = [] {
      Requete r(QStringLiteral("SELECT count(*) FROM Genre"));
      r.suivante();
      return r.entier(0);
    };
    const qint64 avant = compte();
    {
      Transaction t;
      AccesBase::AjouterSiAbsent(QStringLiteral("Genre"), QStringLiteral("NGenre"), 500, QStringLiteral("A"));
      {
        Transaction interne;
        AccesBase::AjouterSiAbsent(QStringLiteral("Genre"), QStringLiteral("NGenre"), 501, QStringLiteral("B"));
      }  // inner rolled back
      t.valider();
    }
    // One more row than before: 500 kept, 501 undone.
    QCOMPARE(compte(), avant + 1);
    {
      Transaction t;
      AccesBase::AjouterSiAbsent(QStringLiteral("Genre"), QStringLiteral("NGenre"), 502, QStringLiteral("C"));
    }  // outer rolled back
    // Still one more: 502 was undone when the outer scope ended.
    QCOMPARE(compte(), avant + 1);
  }

  // The catalogue can be closed while a statement still holds a row, and a later Transaction
  // reopens it for writing.
  void fermetureEtReouverture() {
    Environnement env;
    {
      // Closing around a file copy while a statement is still held must not break it.
      Requete r(QStringLiteral("SELECT Nom FROM Genre"));
      QVERIFY(r.suivante());
      Catalogue::instance().fermer();
    }
    Transaction t;  // reopens on first use
    QVERIFY(AccesBase::AjouterSiAbsent(QStringLiteral("Genre"), QStringLiteral("NGenre"), 900, QStringLiteral("Z")));
    t.valider();
    // Closing after the commit makes noms read through a reopened connection, so the row with key
    // 900 is shown to be in the file.
    Catalogue::instance().fermer();
    QCOMPARE(noms("SELECT Nom FROM Genre WHERE NGenre = 900"), QStringList{QStringLiteral("Z")});
  }

  // A title full of quotes, an emoji and SQL text must come back unchanged. The 50-unit limit of
  // TFilm is enforced by definir, by Schema::couper and by the engine. After supprimer the set is
  // empty and every further use throws.
  void textesEtLimites() {
    Environnement env;
    Constructeur c;
    const QString titre = QStringLiteral("L'été d'\"Élodie\" 🎬 ; DROP TABLE Film; --");
    const qint32 n = c.ajouter(DescFilm(titre));
    // Table and column names are given in lower case; selection resolves them and picks the row
    // whose nfilm is n.
    JeuResultats jeu = JeuResultats::selection(QStringLiteral("lfilms"), QStringLiteral("nfilm"), n);
    QCOMPARE(jeu.nombre(), 1);
    QCOMPARE(jeu.valeur(QStringLiteral("TFilm")).toString(), titre);

    jeu.modifier();
    bool refuse = false;
    try {
      // Column 1 is TFilm; 51 characters are one over its limit, so definir throws with a message
      // naming 50.
      jeu.definir(1, QString(51, QLatin1Char('x')));
    } catch (const ErreurCatalogue& e) {
      refuse = e.message().contains(QStringLiteral("50"));
    }
    QVERIFY(refuse);
    // couper cuts 60 characters down to the 50 allowed.
    QCOMPARE(Schema::couper(QStringLiteral("LFilms"), QStringLiteral("TFilm"), QString(60, QLatin1Char('y'))).size(), 50);
    // A character of two UTF-16 units astride the limit is left out whole, never halved.
    QCOMPARE(Schema::couper(QStringLiteral("LFilms"), QStringLiteral("TFilm"), QString(49, QLatin1Char('y')) + QStringLiteral("\U0001F3AC")),
             QString(49, QLatin1Char('y')));
    // The engine refuses too, whatever path the text takes.
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, Requete(QStringLiteral("UPDATE LFilms SET TFilm = ?"),
                                                      {QString(51, QLatin1Char('z'))}).executer());
    // A value within the limit is accepted and written by mettreAJour.
    jeu.definir(1, QStringLiteral("Nouveau"));
    jeu.mettreAJour();
    QCOMPARE(noms("SELECT TFilm FROM LFilms"), QStringList{QStringLiteral("Nouveau")});

    // A deleted row is gone from the set too: neither read, edited nor deleted again.
    jeu.supprimer();
    QCOMPARE(jeu.nombre(), 0);
    QVERIFY(jeu.vide());
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, jeu.valeur(1));
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, jeu.modifier());
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, jeu.supprimer());
    QCOMPARE(noms("SELECT TFilm FROM LFilms"), QStringList());
  }

  // Table and column names are matched whatever their case: SUPPORT finds Support, and acteurfilms
  // gives ActeurFilms. Names not in the schema are refused, as are SQL text, a column of another
  // table and the engine's own sqlite_master.
  void identifiantsVerifies() {
    Environnement env;
    QCOMPARE(Schema::nomColonne(QStringLiteral("SUPPORT"), QStringLiteral("NSupport")), QStringLiteral("nsupport"));
    QCOMPARE(Schema::nomTable(QStringLiteral("acteurfilms")), QStringLiteral("ActeurFilms"));
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, Schema::nomTable(QStringLiteral("Film; DROP TABLE Film")));
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, Schema::nomColonne(QStringLiteral("Film"), QStringLiteral("Nom")));
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, JeuResultats(QStringLiteral("sqlite_master")));
  }

  // Every value column of the link tables is one link, naming columns that exist; the callers that
  // derive their tables from it find each values' table with its own link table.
  void liensVersLesValeurs() {
    // colonnesLiens gathers every non-NFilm column of the film link tables as 'Table.Column', and
    // liens gathers the declared links. Sorted, the two must be equal, so each such column is
    // declared exactly once.
    QStringList colonnesLiens, liens;
    for (const QString& lien : Schema::tablesLiensFilm())
      for (const Colonne& c : Schema::table(lien)->colonnes)
        if (c.nom != QLatin1String("NFilm")) colonnesLiens << lien + QLatin1Char('.') + c.nom;
    for (const LienValeurs& l : Schema::liensValeurs()) {
      liens << l.lien + QLatin1Char('.') + l.cleLien;
      QCOMPARE(Schema::nomColonne(l.lien, l.cleLien), l.cleLien);
      QCOMPARE(Schema::cle(l.table), l.cle);
      QCOMPARE(Schema::nomColonne(l.table, l.nom), l.nom);
      // lienValeurs must return that very entry, compared by address.
      QCOMPARE(Schema::lienValeurs(l.lien, l.cleLien), &l);
    }
    colonnesLiens.sort();
    liens.sort();
    QCOMPARE(liens, colonnesLiens);

    // Value tables that have a link table of their own, which lienDe must find.
    const struct {
      const char *table, *lien, *cleLien;
    } propres[] = {{"Acteur", "ActeurFilms", "NActeur"}, {"Pays", "PaysFilms", "NPays"},
                   {"Support", "SupportFilms", "NSupport"}, {"TSonore", "TSonoreFilms", "NTSonore"},
                   {"TSupport", "TSupportFilms", "NTSupport"}};
    for (const auto& p : propres) {
      const LienValeurs* l = Schema::lienDe(QString::fromLatin1(p.table));
      QVERIFY(l);
      QCOMPARE(l->lien, QString::fromLatin1(p.lien));
      QCOMPARE(l->cleLien, QString::fromLatin1(p.cleLien));
    }
    // One link table can hold keys of two value tables: LangueFilms refers to Pays through NLangue
    // and to TSonore through NTSonore.
    QCOMPARE(Schema::lienValeurs(QStringLiteral("SousTitreFilms"))->table, QStringLiteral("Pays"));
    QCOMPARE(Schema::lienValeurs(QStringLiteral("LangueFilms"), QStringLiteral("NTSonore"))->table,
             QStringLiteral("TSonore"));
    // Pret has no link table, so lienDe returns null.
    QVERIFY(!Schema::lienDe(QStringLiteral("Pret")));
    QCOMPARE(Schema::cle(QStringLiteral("support")), QStringLiteral("nsupport"));
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, Schema::cle(QStringLiteral("PaysFilms")));

    // Sorted before comparing; for TSupport the returned order itself is compared, with the link
    // table before Support.
    QStringList pays = Schema::references(QStringLiteral("Pays"));
    pays.sort();
    QCOMPARE(pays, QStringList({QStringLiteral("LangueFilms.NLangue"), QStringLiteral("PaysFilms.NPays"),
                                QStringLiteral("SousTitreFilms.NSousTitre"), QStringLiteral("TSonoreFilms.NLangue")}));
    QCOMPARE(Schema::references(QStringLiteral("TSupport")),
             QStringList({QStringLiteral("TSupportFilms.NTSupport"), QStringLiteral("Support.NTSupport")}));
  }

  // A film row with key 39999 makes the next film 40000, beyond 16 bits, and the next number
  // 40001; reads and edits by that key must work.
  void clesSur32Bits() {
    Environnement env;
    Constructeur c;
    Requete(QStringLiteral("INSERT INTO Film (NFilm) VALUES (39999)")).executer();
    // ajouter takes the key after the highest one: 39999 + 1.
    const qint32 n = c.ajouter(DescFilm(QStringLiteral("Le quarante millième")).avec(QStringLiteral("Genre"), {QStringLiteral("Drame")}));
    QCOMPARE(n, 40000);
    qint32 suivant = 0;
    QCOMPARE(AccesBase::ProchainNumero(QStringLiteral("NFilm"), QStringLiteral("Film"), suivant), 40001);
    QString lu;
    QVERIFY(AccesBase::LireNumero(QStringLiteral("GenreFilms"), QStringLiteral("NFilm"), {}, n, lu));
    QVERIFY(AccesBase::ModifierValeur(QStringLiteral("LFilms"), QStringLiteral("NFilm"), n, 1, QStringLiteral("Quarante mille")));
    QCOMPARE(noms("SELECT TFilm FROM LFilms WHERE NFilm = 40000"), QStringList{QStringLiteral("Quarante mille")});
  }

  void dossierImpossibleACreer() {
    Environnement env(false);
    // A data folder below a plain file cannot be created, whatever the user's rights.
    QFile bloc(env.chemin(QStringLiteral("fichier")));
    QVERIFY(bloc.open(QIODevice::WriteOnly));
    bloc.close();
    // The data folder is pointed below the plain file just made, so it cannot be created.
    qputenv("KINORELL_HOME", env.chemin(QStringLiteral("fichier/donnees")).toUtf8());
    QString erreur;
    QVERIFY(!Dossiers::preparer(&erreur));
    QVERIFY(erreur.contains(QStringLiteral("Impossible")));
    // After the failed preparation, asking for the catalogue connection throws instead of opening
    // anything.
    QVERIFY_THROWS_EXCEPTION(ErreurCatalogue, Catalogue::instance().connexion());
  }

  // Start-up refusals that name their real cause and leave the data folder as it was.
  void preparationRefusee() {
    {
      // A catalogue on a drive that is not mounted: a link to nothing.
      Environnement env(false);
      // The root folder is made so the link can be placed in it; the link points into 'disque',
      // which is never created.
      QDir().mkpath(env.racine());
      const QString base = env.chemin(QStringLiteral("Video.mdb"));
      QVERIFY(QFile::link(env.chemin(QStringLiteral("disque/Video.mdb")), base));
      QString erreur;
      QVERIFY(!Dossiers::preparer(&erreur));
      // The message names the link's missing target, not the link itself.
      QVERIFY2(erreur.contains(env.chemin(QStringLiteral("disque/Video.mdb"))), qPrintable(erreur));
      // The dangling link is left as it was, and no 'disque' folder is created.
      QVERIFY(QFileInfo(base).isSymLink());
      QVERIFY(!QFileInfo::exists(env.chemin(QStringLiteral("disque"))));
    }
    {
      Environnement env(false);
      // An empty password setting stops preparer before any catalogue file is made.
      Reglages::ecrire(Reglage::MotDePasse, QString());
      QString erreur;
      QVERIFY(!Dossiers::preparer(&erreur));
      QVERIFY2(erreur.startsWith(QStringLiteral("Le mot de passe du catalogue est vide")), qPrintable(erreur));
      QVERIFY(!QFileInfo::exists(env.chemin(QStringLiteral("Video.mdb"))));
    }
  }
};

// QTEST_GUILESS_MAIN runs every private slot in turn without creating a GUI application.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
