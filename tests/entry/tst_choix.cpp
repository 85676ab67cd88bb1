// The value chooser's core: modes from titles, list texts and orders, the writes of a chosen
// value (links, audio tracks, fields) as one transaction, and the lookup-list maintenance.
#include "Constructeur.h"
#include "Environnement.h"
#include "catalogue/Catalogue.h"
#include "detail/ChampsDetail.h"
#include "detail/ChargerData.h"
#include "entry/AppliquerChoix.h"
#include "entry/GestionListe.h"
#include "entry/ListesChoix.h"
#include "entry/ModesChoix.h"
#include "shell/General.h"

#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;
using AppliquerChoix::Bras;
using AppliquerChoix::Choix;
using AppliquerChoix::Resultat;
using Etat = GestionListe::Issue::Etat;

namespace {

// Runs one statement for its side effects and discards any result; the values in v bind to the "?"
// placeholders in order.
void executer(const QString& sql, const QVariantList& v = {}) { Requete(sql, v).executer(); }

// Takes the list by value, so sorting never touches the caller's list; expected rows go through it
// to match the order lignes() returns.
QStringList trie(QStringList l) {
  l.sort();
  return l;
}

// The rows of a query, each as its columns joined by "|", sorted.
QStringList lignes(const QString& sql, const QVariantList& v = {}) {
  QStringList r;
  Requete q(sql, v);
  while (q.suivante()) {
    QStringList c;
    // Every column is read through texte(), so expected values are written as strings: a key 12 is
    // compared as "12".
    for (int i = 0; i < q.nombreColonnes(); ++i) c << q.texte(i);
    r << c.join(QLatin1Char('|'));
  }
  // The sort makes each comparison independent of the order in which the database returns rows.
  r.sort();
  return r;
}

// Reads only the first column of the first row; a query with no row gives "<aucune>" rather than
// an empty string, so a missing row shows up plainly in a failed comparison.
QString valeur(const QString& sql, const QVariantList& v = {}) {
  Requete q(sql, v);
  return q.suivante() ? q.texte(0) : QStringLiteral("<aucune>");
}

// Fills only the fields most tests need; cle defaults to 0 and the texts to empty. ancien becomes
// ancienTag, the tag of the value shown before the choice: a key as text for a link, or a TagPiste
// for an audio track. Callers set cle2, texte2, date, centimes, monnaie, typeFiche or
// texteSelection on the returned copy.
Choix choix(int mode, Bras bras, qint32 fiche, qint64 cle = 0, const QString& texte = {}, const QString& ancien = {}) {
  Choix c;
  c.mode = mode;
  c.bras = bras;
  c.fiche = fiche;
  c.cle = cle;
  c.texte = texte;
  c.ancienTag = ancien;
  return c;
}

// A trigger that makes every insert into `table` fail, as a full disk or a refused value would.
void refuserAjouts(const QString& table) {
  // BEFORE INSERT with RAISE(ABORT) stops the statement before any row is written and reports the
  // error 'refus'. TEMP keeps the trigger on this connection only. The table name also forms the
  // trigger's name, so each table gets at most one such trigger.
  executer(QStringLiteral("CREATE TEMP TRIGGER refus_%1 BEFORE INSERT ON \"%1\" BEGIN SELECT RAISE(ABORT, 'refus'); END")
               .arg(table));
}

}  // namespace

// QtTest calls init() before each test function and cleanup() after it, so every test starts from
// a new Environnement and leaves nothing for the next one.
class TestChoix : public QObject {
  Q_OBJECT
  std::unique_ptr<Environnement> env;

 private slots:
  void init() {
    env = std::make_unique<Environnement>();
    General::ChargerLibelles();
  }
  void cleanup() {
    // Closes the catalogue first, then releases the environment: the reverse of the order in which
    // init() sets them up.
    Catalogue::instance().fermer();
    env.reset();
  }

  // Each row pairs a title, as the chooser shows it, with the expected mode. A "(Remplacement)"
  // suffix and a trailing blank are both accepted; a title that matches no rule gives 29.
  void modeDuTitre_data() {
    QTest::addColumn<QString>("titre");
    QTest::addColumn<int>("mode");
    QTest::newRow("genre") << "Genre (Remplacement)" << 4;
    QTest::newRow("genre insertion") << "Genre " << 4;
    QTest::newRow("acteur insertion") << "Acteur " << 7;
    QTest::newRow("distributeur insertion") << "Distributeur " << 22;
    QTest::newRow("prêt") << "Prêt " << 16;
    QTest::newRow("date de prêt") << "Date de Prêt" << 15;
    QTest::newRow("type de support") << "Type de Support" << 27;
    QTest::newRow("inconnu") << "Titre inconnu" << 29;
  }
  void modeDuTitre() {
    QFETCH(QString, titre);
    QFETCH(int, mode);
    QCOMPARE(ModesChoix::modeDuTitre(titre), mode);
    // The rule on the start of the title agrees on every title used.
    QCOMPARE(ModesChoix::modeDuDebutDeTitre(titre), mode);
    // The insertion form finds the same mode by either rule.
    if (titre.endsWith(QLatin1String("(Remplacement)")))
      QCOMPARE(ModesChoix::modeDuDebutDeTitre(titre.left(titre.indexOf('(') + 1) + "Insertion)"), mode);
  }

  void elements() {
    // Every element opens the mode whose title names it; the audio track and the cinema format
    // keep their own rules.
    QCOMPARE(ModesChoix::modePourElement("Acteur"), 7);
    // "Nom" has no chooser, so it gives 0. Mode 7 (actors) shows a table. Mode 21, the cinema
    // format, shows none and does not refresh after a replacement, as remplacerEtAjouterDesLiens
    // checks through rafraichir.
    QCOMPARE(ModesChoix::modePourElement("STitre"), 19);
    QCOMPARE(ModesChoix::modePourElement("TSupport"), 27);
    QCOMPARE(ModesChoix::modePourElement("Nom"), 0);
    QVERIFY(ModesChoix::mode(7).tableau);
    QVERIFY(!ModesChoix::mode(21).tableau);
    QVERIFY(!ModesChoix::mode(21).rafraichitApresRemplacement);
  }

  // The chooser's rows name their element, the field table gives the mode: each element is a
  // field with a mode, and each field with a mode has a chooser row.
  void modesDesChamps() {
    // Collects the modes already seen. A second element with the same mode fails the duplicate
    // check, so elements map one-to-one onto modes. The second loop then checks the reverse
    // direction over every field.
    QSet<int> avecRangee;
    for (const QString& e : ModesChoix::elements()) {
      const ChampDetail* c = ChampsDetail::parControle(e);
      QVERIFY2(c && c->modeChoix > 0, qPrintable(e));
      QVERIFY2(!avecRangee.contains(c->modeChoix), qPrintable(e));
      avecRangee << c->modeChoix;
      QCOMPARE(ModesChoix::mode(c->modeChoix).element, e);
    }
    for (const ChampDetail& c : ChampsDetail::tous())
      if (c.modeChoix > 0) QVERIFY2(avecRangee.contains(c.modeChoix), qPrintable(c.controle));
  }

  void textesDesListes() {
    // Index i holds "i min" for 0 through 1200, hence 1201 rows. Texts are padded with 13 leading
    // blanks, and with trailing blanks after " min", as the 95 row shows.
    const LignesListe d = ListesChoix::durees();
    QCOMPARE(d.taille(), 1201);
    QCOMPARE(d.textes[95], QString(13, ' ') + "95 min     ");
    QCOMPARE(d.textes.last().trimmed(), QStringLiteral("1200 min"));
    // With 2025 the years run from 1900 to 2036, 137 rows. unites() index 11 is "  012", so index
    // i holds i+1 as three digits after two blanks. centimes() ends at "99".
    const LignesListe a = ListesChoix::annees(2025);
    QCOMPARE(a.textes.first().trimmed(), QStringLiteral("1900"));
    QCOMPARE(a.textes.last(), QString(13, ' ') + "2036");
    QCOMPARE(ListesChoix::unites().textes[11], QStringLiteral("  012"));
    QCOMPARE(ListesChoix::centimes().textes.last(), QStringLiteral("99"));
    // Captions with blanks around them find their item.
    QCOMPARE(ListesChoix::ligneDeTexte(d.textes, "95 min"), 95);
    QCOMPARE(ListesChoix::ligneDeTexte(a.textes, "1999"), 99);
  }

  void positionPrix_data() {
    QTest::addColumn<QString>("legende");
    QTest::addColumn<int>("unites");
    QTest::addColumn<int>("centimes");
    // The expected values are list indexes, not amounts: 12 units sits at index 11 because
    // unites() starts at 1, while a cents index equals its cents. The empty marker gives 0 and 0.
    QTest::newRow("12,50") << "12,50 (€ Euro)" << 11 << 50;
    QTest::newRow("12,99") << "12,99 (€ Euro)" << 11 << 99;
    QTest::newRow("vide") << General::MarqueurVide() << 0 << 0;
    // Whole euros beyond the units on offer: no item is theirs.
    QTest::newRow("1524 €") << "1524€ Euro" << 0 << 0;
  }
  void positionPrix() {
    QFETCH(QString, legende);
    QFETCH(int, unites);
    QFETCH(int, centimes);
    const ListesChoix::PositionPrix p = ListesChoix::positionPrix(legende);
    QCOMPARE(p.unites, unites);
    QCOMPARE(p.centimes, centimes);
  }

  void formats() {
    // The stored form is "1", then the units as three digits, then the cents as two: "  012" and
    // "05" give "101205". The loop checks that ChargerData reads that form back for 1 and for 500
    // units.
    QCOMPARE(AppliquerChoix::prixStocke("  012", "05"), QStringLiteral("101205"));
    // What the chooser stores is what the readers and the euro conversion take as its form.
    for (const char* unites : {"  001", "  500"}) QVERIFY(ChargerData::PrixDuChoix(AppliquerChoix::prixStocke(unites, "99")));
    // The leading blanks are dropped but at least two unit digits remain: "  001" gives "01" and "
    // 120" gives "120". A comma separates the cents, and the currency follows in parentheses.
    QCOMPARE(AppliquerChoix::legendePrix("  012", "05", "€ Euro"), QStringLiteral("12,05 (€ Euro)"));
    QCOMPARE(AppliquerChoix::legendePrix("  001", "00", "€ Euro"), QStringLiteral("01,00 (€ Euro)"));
    QCOMPARE(AppliquerChoix::legendePrix("  120", "10", "FS Franc suisse"), QStringLiteral("120,10 (FS Franc suisse)"));
    // minutesDeDuree undoes texteDuree: the padded "5 min" gives back "5".
    QCOMPARE(AppliquerChoix::minutesDeDuree(ListesChoix::texteDuree(5)), QStringLiteral("5"));
    const ListesChoix::Piste p = ListesChoix::decomposerPiste("(ANGLAIS) - (MONO)");
    QCOMPARE(p.langue, QStringLiteral("ANGLAIS"));
    QCOMPARE(p.son, QStringLiteral("MONO"));
    // The branch comes from the title: "(Insertion)" gives Insertion, and a title with no
    // parenthesis, such as "Durée ", gives Champ.
    QCOMPARE(AppliquerChoix::brasDuTitre("Genre (Insertion)"), Bras::Insertion);
    QCOMPARE(AppliquerChoix::brasDuTitre("Durée "), Bras::Champ);
  }

  void valeursEnOrdreFrancais() {
    executer("DELETE FROM Genre");
    int k = 1;
    // Keys are given in order: Zoé 1, eve 2, Éric 3, Albert 4 and 5. The expected order puts
    // "Éric" before "eve", so case and accents sort in French order rather than by code point. The
    // NULL name at key 9 yields no text.
    for (const char* n : {"Zoé", "eve", "Éric", "Albert", "Albert"})
      executer("INSERT INTO Genre VALUES (?, ?)", {k++, QString::fromUtf8(n)});
    executer("INSERT INTO Genre VALUES (9, NULL)");
    const LignesListe l = ListesChoix::lireValeurs("Genre", "NGenre");
    QCOMPARE(QStringList(l.textes.begin(), l.textes.end()),
             QStringList({"Albert", "Albert", "Éric", "eve", "Zoé"}));
    QCOMPARE(l.numeros[0] + l.numeros[1], 4 + 5);  // two rows of one name keep their keys
  }

  // ---- Links ----

  void remplacerEtAjouterDesLiens() {
    Constructeur c;
    const qint32 f = c.ajouter(DescFilm("Nikita").avec("Acteur", {"Anne Parillaud", "Jean Reno"}));
    const qint32 anne = c.valeur("Acteur", "Anne Parillaud"), reno = c.valeur("Acteur", "Jean Reno");
    const qint32 karyo = c.valeur("Acteur", "Tchéky Karyo");
    const QString acteurs = "SELECT NActeur FROM ActeurFilms WHERE NFilm = ?";

    // A replacement whose old tag is Anne Parillaud's key: her link row gives way to Karyo's, and
    // Jean Reno's row is untouched. The result gives the new name as caption, the new key as tag,
    // and asks for a refresh.
    Resultat r = AppliquerChoix::appliquer(choix(7, Bras::Remplacement, f, karyo, "Tchéky Karyo", QString::number(anne)));
    QVERIFY(!r.echec);
    QCOMPARE(lignes(acteurs, {f}), trie({QString::number(reno), QString::number(karyo)}));
    QCOMPARE(r.element, Resultat::Element::LegendeEtTag);
    QCOMPARE(r.legende, QStringLiteral("Tchéky Karyo"));
    QCOMPARE(r.tag, QString::number(karyo));
    QVERIFY(r.rafraichir);

    // The value already shown: deleted and added again, the same rows.
    r = AppliquerChoix::appliquer(choix(7, Bras::Remplacement, f, karyo, "Tchéky Karyo", QString::number(karyo)));
    QCOMPARE(lignes(acteurs, {f}), trie({QString::number(reno), QString::number(karyo)}));
    // A value the film already has through another element: the old row goes, none is added.
    r = AppliquerChoix::appliquer(choix(7, Bras::Remplacement, f, reno, "Jean Reno", QString::number(karyo)));
    QCOMPARE(lignes(acteurs, {f}), QStringList({QString::number(reno)}));
    // Added through the empty slot: no row deleted; a person's element is released.
    r = AppliquerChoix::appliquer(choix(7, Bras::Insertion, f, anne, "Anne Parillaud"));
    QCOMPARE(lignes(acteurs, {f}), trie({QString::number(reno), QString::number(anne)}));
    QCOMPARE(r.element, Resultat::Element::Relache);
    QVERIFY(r.rafraichir);
    // Added again: nothing changes.
    r = AppliquerChoix::appliquer(choix(7, Bras::Insertion, f, anne, "Anne Parillaud"));
    QVERIFY(!r.echec);
    // Still two rows: inserting a link the film already has writes no duplicate.
    QCOMPARE(lignes(acteurs, {f}).size(), 2);

    // A genre inserted shows its caption and tag; the cinema format replaced is not reloaded.
    const qint32 drame = c.valeur("Genre", "Drame");
    // Mode 4 is the genre. An insertion has no old tag, and only the new link is written.
    r = AppliquerChoix::appliquer(choix(4, Bras::Insertion, f, drame, "Drame"));
    QCOMPARE(r.element, Resultat::Element::LegendeEtTag);
    QCOMPARE(valeur("SELECT NGenre FROM GenreFilms WHERE NFilm = ?", {f}), QString::number(drame));
    const qint32 scope = c.valeur("FormatCinema", "Scope");
    // The old tag "0" matches no link of the film; the Scope row is written anyway, as the query
    // below shows.
    r = AppliquerChoix::appliquer(choix(21, Bras::Remplacement, f, scope, "Scope", "0"));
    QVERIFY(!r.rafraichir);
    QCOMPARE(valeur("SELECT NFormatCinema FROM FormatCinemaFilms WHERE NFilm = ?", {f}), QString::number(scope));
  }

  void pisteAudio() {
    Constructeur c;
    const qint32 f = c.ajouter(DescFilm("Léon").piste("Français", "Stéréo"));
    const qint32 fr = c.valeur("Pays", "Français"), stereo = c.valeur("TSonore", "Stéréo");
    const qint32 en = c.valeur("Pays", "Anglais"), mono = c.valeur("TSonore", "Mono");
    // Mode 20 carries the sound type in cle and the language in cle2, with their names in texte
    // and texte2. The old tag joins both keys of the French and Stéréo track through TagPiste.
    Choix x = choix(20, Bras::Remplacement, f, mono, "Mono", ChargerData::TagPiste(fr, stereo));
    x.cle2 = en;
    x.texte2 = "Anglais";
    const Resultat r = AppliquerChoix::appliquer(x);
    QVERIFY(!r.echec);
    // Both tables hold one row with the same two keys in swapped column order, and the caption
    // puts each name in capitals inside parentheses.
    QCOMPARE(lignes("SELECT NLangue, NTSonore FROM LangueFilms WHERE NFilm = ?", {f}),
             QStringList({QStringLiteral("%1|%2").arg(en).arg(mono)}));
    QCOMPARE(lignes("SELECT NTSonore, NLangue FROM TSonoreFilms WHERE NFilm = ?", {f}),
             QStringList({QStringLiteral("%1|%2").arg(mono).arg(en)}));
    QCOMPARE(r.legende, QStringLiteral("(ANGLAIS) - (MONO)"));
    QCOMPARE(r.tag, ChargerData::TagPiste(en, mono));

    // One transaction: when the second table refuses, the first keeps its row too.
    refuserAjouts("TSonoreFilms");
    // The second attempt starts from the tag just returned, so the row to replace is the English
    // and Mono one, and the new track is French with Stéréo.
    x.ancienTag = r.tag;
    x.cle = stereo;
    x.cle2 = fr;
    const Resultat echec = AppliquerChoix::appliquer(x);
    QVERIFY(echec.echec);
    QVERIFY(!echec.message.isEmpty());
    QCOMPARE(echec.element, Resultat::Element::Inchange);
    // Both tables still hold English and Mono: the delete made before the refused insert was
    // undone as well.
    QCOMPARE(lignes("SELECT NLangue, NTSonore FROM LangueFilms WHERE NFilm = ?", {f}),
             QStringList({QStringLiteral("%1|%2").arg(en).arg(mono)}));
    QCOMPARE(lignes("SELECT NTSonore, NLangue FROM TSonoreFilms WHERE NFilm = ?", {f}),
             QStringList({QStringLiteral("%1|%2").arg(mono).arg(en)}));
  }

  void lienRefuse() {
    Constructeur c;
    const qint32 f = c.ajouter(DescFilm("Subway").avec("Genre", {"Policier"}));
    const qint32 policier = c.valeur("Genre", "Policier"), drame = c.valeur("Genre", "Drame");
    refuserAjouts("GenreFilms");
    const Resultat r =
        AppliquerChoix::appliquer(choix(4, Bras::Remplacement, f, drame, "Drame", QString::number(policier)));
    QVERIFY(r.echec);
    QVERIFY(r.message.startsWith(QStringLiteral("La valeur choisie n'a pas été enregistrée")));
    // The old link was deleted and then restored with the whole choice.
    QCOMPARE(lignes("SELECT NGenre FROM GenreFilms WHERE NFilm = ?", {f}), QStringList({QString::number(policier)}));
  }

  // ---- Fields ----

  void champs() {
    Constructeur c;
    // The film sits on the support "DVD 1" of type DVD; pret is the key of the borrower Dupont,
    // later stored in Film.PPret.
    const qint32 f = c.ajouter(DescFilm("Le Grand Bleu").surSupport("DVD 1", "DVD"));
    const qint32 pret = c.valeur("Pret", "Dupont");
    const qint32 support = c.support("DVD 1", "DVD");

    // Mode 2 writes the key 95 itself into Film.Duree. Its element gets only a caption, the
    // trimmed "95 min", and no refresh.
    Resultat r = AppliquerChoix::appliquer(choix(2, Bras::Champ, f, 95, ListesChoix::texteDuree(95)));
    QCOMPARE(valeur("SELECT Duree FROM Film WHERE NFilm = ?", {f}), QStringLiteral("95"));
    QCOMPARE(r.element, Resultat::Element::Legende);
    QCOMPARE(r.legende, QStringLiteral("95 min"));
    QVERIFY(!r.rafraichir);

    // Mode 3 stores the year in Film.DSalle, and the caption is the year without padding.
    r = AppliquerChoix::appliquer(choix(3, Bras::Champ, f, 1999, ListesChoix::texteAnnee(1999)));
    QCOMPARE(valeur("SELECT DSalle FROM Film WHERE NFilm = ?", {f}), QStringLiteral("1999"));
    QCOMPARE(r.legende, QStringLiteral("1999"));

    // Date modes read date and ignore cle and texte. Dates are stored and shown as dd/MM/yyyy: 25
    // December 2010 gives "25/12/2010".
    Choix d = choix(15, Bras::Champ, f);
    d.date = QDate(2010, 12, 25);
    r = AppliquerChoix::appliquer(d);
    QCOMPARE(valeur("SELECT DPret FROM Film WHERE NFilm = ?", {f}), QStringLiteral("25/12/2010"));
    QCOMPARE(r.legende, QStringLiteral("25/12/2010"));
    // The borrower is set on its own; the loan date stays.
    r = AppliquerChoix::appliquer(choix(16, Bras::Champ, f, pret, "Dupont"));
    QCOMPARE(valeur("SELECT PPret || ' ' || DPret FROM Film WHERE NFilm = ?", {f}),
             QStringLiteral("%1 25/12/2010").arg(pret));
    QCOMPARE(r.legende, QStringLiteral("Dupont"));

    // The same Choix switched to mode 17 writes to the film's support, not to Film: 2 January 2003
    // lands in Support.DateAchat as "02/01/2003".
    d.mode = 17;
    d.date = QDate(2003, 1, 2);
    r = AppliquerChoix::appliquer(d);
    QCOMPARE(valeur("SELECT DateAchat FROM Support WHERE nsupport = ?", {support}), QStringLiteral("02/01/2003"));

    // Mode 18 takes the units from texte and the cents and currency from their own fields. The
    // stored value is the same "101205" as prixStocke, and the caption carries the Swiss franc.
    Choix p = choix(18, Bras::Champ, f, 12, ListesChoix::texteUnites(12));
    p.centimes = "05";
    p.monnaie = "FS Franc suisse";
    r = AppliquerChoix::appliquer(p);
    QCOMPARE(valeur("SELECT PrixAchat FROM Support WHERE nsupport = ?", {support}), QStringLiteral("101205"));
    QCOMPARE(r.legende, QStringLiteral("12,05 (FS Franc suisse)"));

    const qint32 realis = c.personne("Realis", "Luc Besson");
    // For mode 23, fiche is the person's key and typeFiche names the table, here Realis, whose
    // DateNaiss receives the date.
    Choix n = choix(23, Bras::Champ, realis);
    n.typeFiche = "Realis";
    n.date = QDate(1959, 3, 18);
    AppliquerChoix::appliquer(n);
    QCOMPARE(valeur("SELECT DateNaiss FROM Realis WHERE NReal = ?", {realis}), QStringLiteral("18/03/1959"));
  }

  void typeDeSupport() {
    Constructeur c;
    const qint32 f = c.ajouter(DescFilm("Atlantis").surSupport("DVD 2", "DVD"));
    const qint32 dvd = c.valeur("TSupport", "DVD"), vhs = c.valeur("TSupport", "VHS");
    // Changing the type from DVD to VHS updates Support.NTSupport and replaces the TSupportFilms
    // link as well. texteSelection holds the upper list's current text; "Atlantis" is not the new
    // type, so zone is false and a refresh is asked for.
    Choix x = choix(27, Bras::Champ, f, vhs, "VHS", QString::number(dvd));
    x.texteSelection = "Atlantis";
    Resultat r = AppliquerChoix::appliquer(x);
    QVERIFY(!r.echec);
    QCOMPARE(valeur("SELECT s.NTSupport FROM Support s JOIN SupportFilms l ON l.NSupport = s.nsupport "
                    "WHERE l.NFilm = ?",
                    {f}),
             QString::number(vhs));
    QCOMPARE(lignes("SELECT NTSupport FROM TSupportFilms WHERE NFilm = ?", {f}), QStringList({QString::number(vhs)}));
    QCOMPARE(r.tag, QString::number(vhs));
    QCOMPARE(r.zone, std::optional<bool>(false));
    QVERIFY(r.rafraichir);
    x.ancienTag = r.tag;
    x.cle = dvd;
    x.texte = "DVD";
    x.texteSelection = "DVD";  // the upper list shows the new type: no reload
    r = AppliquerChoix::appliquer(x);
    // Going back to DVD while the upper list shows "DVD" turns zone to true and needs no refresh.
    QCOMPARE(r.zone, std::optional<bool>(true));
    QVERIFY(!r.rafraichir);
  }

  void filmSansSupport_data() {
    QTest::addColumn<int>("mode");
    // These three modes write to the film's support, so a film with none cannot take them.
    QTest::newRow("type de support") << 27;
    QTest::newRow("date d'achat") << 17;
    QTest::newRow("prix d'achat") << 18;
  }
  void filmSansSupport() {
    QFETCH(int, mode);
    Constructeur c;
    const qint32 f = c.ajouter(DescFilm("Sans support"));
    const qint32 vhs = c.valeur("TSupport", "VHS");
    // The key and text suit each mode: VHS for the type, 12 with "  012" for the price. The cents
    // and date are set so each mode has all its inputs, and the old tag is "0".
    Choix x = choix(mode, Bras::Champ, f, mode == 27 ? vhs : 12, mode == 27 ? "VHS" : "  012", "0");
    x.centimes = "05";
    x.date = QDate(2001, 1, 1);
    const Resultat r = AppliquerChoix::appliquer(x);
    QVERIFY(r.echec);
    QCOMPARE(r.message, QStringLiteral("Ce film n'est rangé sur aucun support : la valeur choisie n'a pas été enregistrée."));
    QCOMPARE(r.element, Resultat::Element::Inchange);
    QCOMPARE(lignes("SELECT * FROM TSupportFilms WHERE NFilm = ?", {f}), QStringList());
  }

  void ficheDisparue() {
    // A film deleted meanwhile: nothing written, and said so.
    const Resultat r = AppliquerChoix::appliquer(choix(2, Bras::Champ, 4242, 95, ListesChoix::texteDuree(95)));
    QVERIFY(r.echec);
    QVERIFY(r.message.contains(QStringLiteral("n'existe plus")));
  }

  // The record shown was deleted behind the window (another window, another connection): no
  // write of any kind leaves a row for it, and the user is told why.
  void ficheSupprimeeDerriere_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("bras");
    QTest::addColumn<QString>("typeFiche");
    // Branches travel as ints in the data table and are turned back into Bras when the Choix is
    // built.
    const int R = int(Bras::Remplacement), I = int(Bras::Insertion), C = int(Bras::Champ);
    QTest::newRow("genre ajouté") << 4 << I << "Film";
    QTest::newRow("genre remplacé") << 4 << R << "Film";
    QTest::newRow("acteur ajouté") << 7 << I << "Film";
    QTest::newRow("piste ajoutée") << 20 << I << "Film";
    QTest::newRow("durée") << 2 << C << "Film";
    QTest::newRow("année") << 3 << C << "Film";
    QTest::newRow("date de prêt") << 15 << C << "Film";
    QTest::newRow("emprunteur") << 16 << C << "Film";
    QTest::newRow("date d'achat") << 17 << C << "Film";
    QTest::newRow("prix") << 18 << C << "Film";
    QTest::newRow("type de support") << 27 << C << "Film";
    QTest::newRow("date de naissance") << 23 << C << "Acteur";
  }
  void ficheSupprimeeDerriere() {
    QFETCH(int, mode);
    QFETCH(int, bras);
    QFETCH(QString, typeFiche);
    Constructeur c;
    const qint32 f = c.ajouter(DescFilm("Atlantis").avec("Genre", {"Drame"}).avec("Acteur", {"Jean Reno"})
                                   .surSupport("DVD 2", "DVD"));
    const qint32 reno = c.valeur("Acteur", "Jean Reno");
    const qint32 action = c.valeur("Genre", "Action"), drame = c.valeur("Genre", "Drame");
    // Only the birth-date row targets a person, Jean Reno's record; every other row targets the
    // film.
    const qint32 fiche = typeFiche == QLatin1String("Acteur") ? reno : f;
    // Deleted the way a second connection would: the rows gone, the window unaware.
    if (typeFiche == QLatin1String("Film"))
      for (const char* t : {"Film", "LFilms"}) Requete(QStringLiteral("DELETE FROM %1 WHERE NFilm = ?").arg(t), {f}).executer();
    else
      Requete(QStringLiteral("DELETE FROM Acteur WHERE NActeur = ?"), {reno}).executer();
    // Snapshots every table a choice could touch, each sorted, so comparing before and after
    // catches any insert, update or delete.
    const auto etat = [] {
      QStringList t;
      for (const char* table : {"GenreFilms", "ActeurFilms", "LangueFilms", "TSonoreFilms", "Support", "TSupportFilms",
                                "Film", "Acteur"})
        t << lignes(QStringLiteral("SELECT * FROM %1").arg(table));
      return t;
    };
    const QStringList avant = etat();
    // Per mode: Action for the genre, with Drame as the old tag for a replacement; Jean Reno for
    // the actor; VHS for the type; 12 elsewhere. The text is the 95-minute caption for mode 2,
    // "Action" for the genre, and "  012" otherwise.
    Choix x = choix(mode, Bras(bras), fiche, mode == 4 ? action : mode == 7 ? reno : mode == 27 ? c.valeur("TSupport", "VHS") : 12,
                    mode == 4 ? "Action" : mode == 2 ? ListesChoix::texteDuree(95) : "  012",
                    mode == 4 ? QString::number(drame) : QString());
    x.typeFiche = typeFiche;
    // cle2 supplies the language for the track row; cents and date serve the price and date modes.
    x.cle2 = c.valeur("Pays", "Français");
    x.centimes = "05";
    x.date = QDate(2001, 1, 1);
    const Resultat r = AppliquerChoix::appliquer(x);
    QVERIFY(r.echec);
    QCOMPARE(r.message, QStringLiteral("La valeur n'a pas été enregistrée : la fiche n'existe plus dans le catalogue."));
    QCOMPARE(r.element, Resultat::Element::Inchange);
    QCOMPARE(etat(), avant);
  }

  // ---- Maintenance ----

  void ajouter() {
    executer("DELETE FROM Genre");
    // The name is stored trimmed, and an empty table hands out key 1.
    GestionListe::Issue i = GestionListe::inserer(4, "  Polar  ");
    QCOMPARE(i.etat, Etat::Fait);
    QCOMPARE(i.cle, 1);  // an empty table starts at 1
    QCOMPARE(i.texte, QStringLiteral("Polar"));
    executer("INSERT INTO Genre VALUES (7, 'Western')");
    // The new key is the largest one plus one: with Western at 7, Drame gets 8.
    i = GestionListe::inserer(4, "Drame");
    QCOMPARE(i.cle, 8);
    QCOMPARE(lignes("SELECT NGenre, Nom FROM Genre"), QStringList({"1|Polar", "7|Western", "8|Drame"}));
    // After the largest key is deleted, the next insert takes it again.
    QCOMPARE(GestionListe::supprimer(4, 8, "").etat, Etat::Fait);
    QCOMPARE(GestionListe::inserer(4, "Comédie").cle, 8);
    // Blank: nothing. Mode 19 adds a language to Pays, mode 20 a sound type only.
    QCOMPARE(GestionListe::inserer(4, "   ").etat, Etat::Rien);
    // Mode 19 writes to Pays. Mode 20 writes only to TSonore, and the count of Pays rows shows
    // nothing was added there.
    const qint32 pays = GestionListe::inserer(19, "Klingon").cle;
    QCOMPARE(valeur("SELECT Nom FROM Pays WHERE NPays = ?", {pays}), QStringLiteral("Klingon"));
    const int avant = lignes("SELECT * FROM Pays").size();
    const qint32 son = GestionListe::inserer(20, "Dolby Atmos").cle;
    QCOMPARE(valeur("SELECT Nom FROM TSonore WHERE NTSonore = ?", {son}), QStringLiteral("Dolby Atmos"));
    QCOMPARE(lignes("SELECT * FROM Pays").size(), avant);
    // A name longer than the column allows is refused, with the reason.
    i = GestionListe::inserer(4, QString(300, 'x'));
    QCOMPARE(i.etat, Etat::Echec);
    QVERIFY(i.message.startsWith(QStringLiteral("La valeur n'a pas été ajoutée : ")));
  }

  void doublons_data() {
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<int>("ligne");
    // doublon gives the index of the entry equal to the input once trimmed and with case ignored,
    // accented capitals included; -1 when no entry matches, as with "Polars".
    QTest::newRow("autres capitales") << "  POLAR " << 1;
    QTest::newRow("accents en capitales") << "ÉMILIE" << 0;
    QTest::newRow("nouveau") << "Polars" << -1;
  }
  void doublons() {
    QFETCH(QString, saisie);
    QFETCH(int, ligne);
    QCOMPARE(GestionListe::doublon({"émilie", "Polar"}, saisie), ligne);
  }

  void renommer() {
    Constructeur c;
    const qint32 fr = c.valeur("Pays", "Français"), stereo = c.valeur("TSonore", "Stéréo");
    // Mode 20 renames the sound type under that key, trimmed. With the fourth argument set to
    // true, the same mode renames the language in Pays instead.
    QCOMPARE(GestionListe::renommer(20, stereo, " Stéréo 2.0 ").texte, QStringLiteral("Stéréo 2.0"));
    QCOMPARE(valeur("SELECT Nom FROM TSonore WHERE NTSonore = ?", {stereo}), QStringLiteral("Stéréo 2.0"));
    QCOMPARE(GestionListe::renommer(20, fr, "Françaises", true).etat, Etat::Fait);
    QCOMPARE(valeur("SELECT Nom FROM Pays WHERE NPays = ?", {fr}), QStringLiteral("Françaises"));
    // A blank language name is never stored: the languages are the countries too.
    QCOMPARE(GestionListe::renommer(20, fr, "  ", true).etat, Etat::Rien);
    QCOMPARE(valeur("SELECT Nom FROM Pays WHERE NPays = ?", {fr}), QStringLiteral("Françaises"));
    // A value deleted meanwhile: nothing written, nothing reported.
    QCOMPARE(GestionListe::renommer(4, 999, "Fantôme").etat, Etat::Fait);
    QCOMPARE(lignes("SELECT * FROM Genre WHERE Nom = 'Fantôme'"), QStringList());
  }

  void supprimer_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("tableListe");
    QTest::addColumn<int>("etat");
    // What the film links: a genre, a costume designer, a country as subtitle and one as
    // audio language, a borrower.
    QTest::newRow("genre utilisé") << 4 << "Genre:Policier" << "" << int(Etat::Refuse);
    QTest::newRow("pays en sous-titre") << 5 << "Pays:Allemand" << "Pays" << int(Etat::Refuse);
    QTest::newRow("pays en langue audio") << 5 << "Pays:Italien" << "Pays" << int(Etat::Refuse);
    QTest::newRow("costumier utilisé") << 13 << "Costume:Gaultier" << "" << int(Etat::Refuse);
    QTest::newRow("costumier libre") << 13 << "Costume:Libre" << "" << int(Etat::Fait);
    QTest::newRow("emprunteur avec un prêt") << 16 << "Pret:Dupont" << "" << int(Etat::Refuse);
    QTest::newRow("acteur libre, liste des acteurs") << 7 << "Acteur:Inconnu" << "Acteur" << int(Etat::FaitListe);
    QTest::newRow("acteur libre, autre liste") << 7 << "Acteur:Inconnu" << "Genre" << int(Etat::Fait);
    QTest::newRow("sous-titre: pas de suppression") << 19 << "Pays:Libre" << "" << int(Etat::Rien);
  }
  void supprimer() {
    QFETCH(int, mode);
    QFETCH(QString, table);
    QFETCH(QString, tableListe);
    QFETCH(int, etat);
    Constructeur c;
    const qint32 pret = c.valeur("Pret", "Dupont");
    c.ajouter(DescFilm("Subway")
                  .avec("Genre", {"Policier"})
                  .avec("Costume", {"Gaultier"})
                  .sousTitre("Allemand")
                  .piste("Italien", "Mono")
                  .champ("PPret", pret));
    // Actors are created through personne(), every other value through valeur().
    const QString t = table.section(':', 0, 0);
    const qint32 cle = t == "Acteur" ? c.personne(t, table.section(':', 1)) : c.valeur(t, table.section(':', 1));
    const GestionListe::Issue i = GestionListe::supprimer(mode, cle, tableListe);
    QCOMPARE(int(i.etat), etat);
    // Counts the rows still carrying the key, in the mode's key column: 0 is expected when fait()
    // holds and 1 otherwise. A refusal must also give the fixed message.
    const QString reste = valeur(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?")
                                     .arg(t, ModesChoix::mode(mode).cle),
                                 {cle});
    QCOMPARE(reste, i.fait() ? QStringLiteral("0") : QStringLiteral("1"));
    if (i.etat == Etat::Refuse) QCOMPARE(i.message, QStringLiteral("Cette donnée ne peut pas être supprimée ! "));
  }
};

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestChoix)
#include "tst_choix.moc"
