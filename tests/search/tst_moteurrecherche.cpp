// The search engine, the criterion texts and rules, and the record sheets' rules, without windows.
#include "Catalogue.h"
#include "Environnement.h"
#include "search/Criteres.h"
#include "search/Fiches.h"
#include "search/ModeleResultats.h"
#include "search/MoteurRecherche.h"
#include "shell/General.h"

#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

namespace {

// The tree as lines "key|text|image", indented by level.
QStringList arbre(const ResultatRecherche& r) {
  // Fills a ModeleResultats from the result and walks it depth-first from the model's root, so
  // each parent's line comes before its children's; each line is two blanks per level, then the
  // key role, the display text and the image role as a number, as in "  L1|ALPHA|1" under the root
  // "L|Liste des films Triés|10".
  ModeleResultats m;
  m.remplir(r);
  QStringList l;
  // Held in a std::function because the lambda calls itself, and a lambda stored in an auto
  // variable cannot name itself in its own initialiser.
  std::function<void(const QModelIndex&, int)> parcourir = [&](const QModelIndex& i, int niveau) {
    l << QString(niveau * 2, QLatin1Char(' ')) + i.data(ModeleResultats::CleRole).toString() + QLatin1Char('|') +
             i.data().toString() + QLatin1Char('|') + QString::number(i.data(ModeleResultats::ImageRole).toInt());
    for (int k = 0; k < m.rowCount(i); ++k) parcourir(m.index(k, 0, i), niveau + 1);
  };
  parcourir(m.racine(), 0);
  return l;
}

// Reads the text of each entry of r.noeuds in order, without building the model; the root's title
// is not among these entries, so the expected lists hold only records.
QStringList titres(const ResultatRecherche& r) {
  QStringList l;
  for (const NoeudResultat& n : r.noeuds) l << n.texte;
  return l;
}

}  // namespace

// Each slot ending in _data fills the rows that its namesake reads with QFETCH; the searches each
// build their own Environnement and the shared catalogue before querying it.
class TestMoteurRecherche : public QObject {
  Q_OBJECT

 private slots:
  // ---- Criterion texts and lists ----

  void textesCriteres_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    // The expected text keeps a double blank after the lower bound and a blank before the closing
    // parenthesis, as the duration criterion produces it.
    QTest::newRow("durées par défaut") << Criteres::texteDuree("0 min", "300 min") << " ([Duree] Between 0  and 300 )";
    // The bounds stay in the order given, so 120 and 90 give an empty range rather than being
    // swapped.
    QTest::newRow("bornes jamais inversées") << Criteres::texteDuree("120 min", "90 min")
                                             << " ([Duree] Between 120  and 90 )";
    QTest::newRow("années") << Criteres::texteAnnee("2001", "1990") << " ([DSalle] Between 2001 and 1990)";
    QTest::newRow("support") << Criteres::texteSupport("DVD") << " Select * From TSupport Where [Nom] = 'DVD' ;";
    // The apostrophe goes into the text unchanged, not doubled.
    QTest::newRow("sous-titre, apostrophe gardée") << Criteres::texteSousTitre("LANGUE D'OC")
                                                   << " Select * From Pays Where [Nom] = 'LANGUE D'OC' ;";
    QTest::newRow("format cinéma vide") << Criteres::texteFormatCinema("") << " Select * From FormatCinema Where [Nom] = '' ;";
    // The list index is turned into the stored code: index 0 (NTSC) gives 3, which is the standard
    // BETA carries in the catalogue, and SECAM gives 2 as THETA has.
    QTest::newRow("NTSC") << Criteres::texteStandard(0) << "3";
    QTest::newRow("PAL") << Criteres::texteStandard(1) << "1";
    QTest::newRow("SECAM") << Criteres::texteStandard(2) << "2";
  }
  void textesCriteres() {
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QCOMPARE(texte, attendu);
  }

  void listes() {
    const QStringList d = Criteres::Durees();
    // 151 entries from 0 to 300 min means a step of 2 minutes: 300 / 2 + 1 = 151.
    QCOMPARE(d.size(), 151);
    QCOMPARE(d.first(), QStringLiteral("0 min"));
    QCOMPARE(d.last(), QStringLiteral("300 min"));
    // The years run from 1900 to ten years past the given year, and indexAnneeCourante finds the
    // given year inside that list.
    const QStringList a = Criteres::Annees(2025);
    QCOMPARE(a.first(), QStringLiteral("1900"));
    QCOMPARE(a.last(), QStringLiteral("2035"));
    QCOMPARE(a[Criteres::indexAnneeCourante(a)], QStringLiteral("2025"));
    // Each standard name is padded with blanks to five characters.
    QCOMPARE(Criteres::Standards(), (QStringList{"NTSC ", "PAL  ", "SECAM"}));
    QCOMPARE(Criteres::ListeTriTriee(),
             (QStringList{"Acteurs", "Collection", "Films", "Genre de films", "Médias", "Pays", "Pistes Audios",
                          "Réalisateurs", "Types de Supports"}));
    // The empty name is dropped and the rest upper-cased; "ÉTOILE" comes before "ZÉBU", so the
    // order is not by raw code points, where É follows Z.
    QCOMPARE(Criteres::trierNoms({"zébu", QString(), "Étoile", "abc"}), (QStringList{"ABC", "ÉTOILE", "ZÉBU"}));
  }

  // The enabling rules: each step from the previous state. Groups in the order of Criteres::Groupe:
  // film criteria, Combox(0..2), Combox(3), Sell(1..6), Sell(7), Standard, Saisie, ListeTri, OptRec.
  void reglesActivation_data() {
    QTest::addColumn<QStringList>("etapes");
    QTest::addColumn<QString>("attendu");
    // One digit per group in the order listed above; "liste autre" calls regleListe with false,
    // "liste films" with true.
    QTest::newRow("acteurs") << QStringList{"liste autre"} << "001010111";
    QTest::newRow("acteurs puis films") << QStringList{"liste autre", "liste films"} << "111111111";
    QTest::newRow("prêt coché") << QStringList{"pret coche"} << "001011001";
    QTest::newRow("prêt décoché sous acteurs") << QStringList{"liste autre", "pret coche", "pret decoche"}
                                               << "111110111";
  }
  void reglesActivation() {
    QFETCH(QStringList, etapes);
    QFETCH(QString, attendu);
    // Every case starts from all groups on and applies its steps in order, so each rule works on
    // the state the previous one left.
    Criteres::Activation a = Criteres::toutActif();
    for (const QString& e : etapes) {
      if (e.startsWith("liste")) Criteres::regleListe(a, e.endsWith("films"));
      if (e.startsWith("pret")) Criteres::reglePret(a, e == QLatin1String("pret coche"));
    }
    QString s;
    // The activation is iterated as a sequence of nine flags, one per digit of the expected
    // string.
    for (bool b : a) s += b ? '1' : '0';
    QCOMPARE(s, attendu);
  }

  // ---- Searches ----

  void rechercheFilmsDureeAnneeStandard() {
    Environnement env;
    construireCatalogueRecherche();
    Criteres::CriteresFilm c;
    // With 90 to 150 min, 1990 to 2005 and PAL: BETA is NTSC, GAMMA runs 200 min, DELTA dates from
    // 1980, EPSILON has no medium, THETA is SECAM and Iota runs 400 min; ETA fits every range but
    // is left out, as it is in the next search too. The keys carry the film numbers 1, 6, 9 and
    // 10.
    c.duree = {90, 150};
    c.annee = {1990, 2005};
    c.standard = 1;  // PAL
    QCOMPARE(arbre(MoteurRecherche::RechercherFilms(c)),
             (QStringList{"L|Liste des films Triés|10", "  L1|ALPHA|1", "  L6|ZETA|1", "  L9|DOUBLE|1",
                          "  L10|DOUBLE|1"}));
    // Without a range, every film with a list row, in title order, through the colour and
    // video-format tests.
    QCOMPARE(titres(MoteurRecherche::RechercherFilms({})),
             (QStringList{"ALPHA", "BETA", "DELTA", "DOUBLE", "DOUBLE", "EPSILON", "GAMMA", "Iota", "THETA", "ZETA"}));
  }

  void rechercheFilmsTexte_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("partout");
    QTest::addColumn<QStringList>("attendus");
    // The blanks around "be" are removed and the match is at the start only, so BETA alone.
    QTest::newRow("début, blancs retirés") << "  be " << false << QStringList{"BETA"};
    // Letter case is ignored, so "io" finds "Iota".
    QTest::newRow("début, casse ignorée") << "io" << false << QStringList{"Iota"};
    // Anywhere in the title: ETA also holds "TA" but is left out by the default criteria, as in
    // the search without a range.
    QTest::newRow("partout") << "ta" << true << QStringList{"BETA", "DELTA", "Iota", "THETA", "ZETA"};
  }
  void rechercheFilmsTexte() {
    QFETCH(QString, texte);
    QFETCH(bool, partout);
    QFETCH(QStringList, attendus);
    Environnement env;
    construireCatalogueRecherche();
    Criteres::CriteresFilm c;
    c.texte = texte;
    c.partout = partout;
    QCOMPARE(titres(MoteurRecherche::RechercherFilms(c)), attendus);
  }

  // A name holding an apostrophe narrows the search (its criterion is a bound value).
  void critereApostrophe() {
    Environnement env;
    construireCatalogueRecherche();
    Criteres::CriteresFilm c;
    // The criterion is in capitals while the stored support is "Coffret d'or", so the match
    // ignores letter case.
    c.support = QStringLiteral("COFFRET D'OR");
    QCOMPARE(titres(MoteurRecherche::RechercherFilms(c)), QStringList{"THETA"});
    c = {};
    c.sousTitre = QStringLiteral("LANGUE D'OC");
    QCOMPARE(titres(MoteurRecherche::RechercherFilms(c)), QStringList{"THETA"});
    c = {};
    c.standard = 2;  // SECAM
    QCOMPARE(titres(MoteurRecherche::RechercherFilms(c)), QStringList{"THETA"});
    // A name found nowhere turns its test off.
    c = {};
    c.support = QStringLiteral("INCONNU");
    // Ten nodes, as many as the search with no criterion gives.
    QCOMPARE(MoteurRecherche::RechercherFilms(c).noeuds.size(), size_t(10));
  }

  // The colour boxes each narrow the result; a film without colour code passes.
  void couleur_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("couleur");
    QTest::addColumn<bool>("noirBlanc");
    QTest::addColumn<bool>("passe");
    // Code 3 passes with either box; code 4 passes on the colour box alone; code 0 passes even
    // with both boxes off.
    QTest::newRow("couleur, deux cases") << 1 << true << true << true;
    QTest::newRow("couleur sans sa case") << 1 << false << true << false;
    QTest::newRow("N&B sans sa case") << 2 << true << false << false;
    QTest::newRow("N&B avec sa case") << 2 << false << true << true;
    QTest::newRow("colorisé compte comme couleur") << 4 << true << false << true;
    QTest::newRow("couleur et N&B, une case") << 3 << false << true << true;
    QTest::newRow("sans code") << 0 << false << false << true;
  }
  void couleur() {
    QFETCH(int, code);
    QFETCH(bool, couleur);
    QFETCH(bool, noirBlanc);
    QFETCH(bool, passe);
    QCOMPARE(MoteurRecherche::couleurPasse(code, couleur, noirBlanc), passe);
  }
  void couleurDansLaRecherche() {
    Environnement env;
    construireCatalogueRecherche();
    Criteres::CriteresFilm c;
    // With the colour box off only ZETA, coded 2, is left; THETA's code 5 does not pass either.
    c.couleur = false;
    QCOMPARE(titres(MoteurRecherche::RechercherFilms(c)), QStringList{"ZETA"});
    // Video format 1 with colour back on leaves ETA, the one film stored with format 1.
    c.formatVideo = 1;
    c.couleur = true;
    QCOMPARE(titres(MoteurRecherche::RechercherFilms(c)), QStringList{"ETA"});
  }

  void rechercheActeursPartout() {
    Environnement env;
    const CatalogueRecherche k = construireCatalogueRecherche();
    // The genre is looked up by its list name; a null result would mean no such list.
    const Criteres::GenreRecherche* g = Criteres::genreDe(QStringLiteral("Acteurs"));
    QVERIFY(g);
    // "REN" inside "Jean Reno" and at the start of "Renée", whatever the letter case.
    QCOMPARE(arbre(MoteurRecherche::RechercheComplexe(*g, QStringLiteral("rEn"), true)),
             (QStringList{"L|Liste des Acteurs|2", QStringLiteral("  L %1|Jean Reno|2").arg(k.reno), "    N 0-0|ALPHA|1",
                          "    N 0-1|BETA|1", QStringLiteral("  L %1|Renée Zellweger|2").arg(k.renee),
                          "    N 2-0|GAMMA|1"}));
    // "Commençant par " compares the text as typed, blanks kept.
    QCOMPARE(titres(MoteurRecherche::RechercheComplexe(*g, QStringLiteral("ren"), false)),
             QStringList{"Renée Zellweger"});
    // The leading blank is kept, and no name starts with " ren".
    QCOMPARE(titres(MoteurRecherche::RechercheComplexe(*g, QStringLiteral(" ren"), false)), QStringList{});
    // An empty text lists every record.
    QCOMPARE(MoteurRecherche::RechercheComplexe(*g, QString(), false).noeuds.size(), size_t(3));
  }

  void recherchePret() {
    Environnement env;
    construireCatalogueRecherche();
    // The borrower's name, with its apostrophe, as the list shows it (in capitals).
    QCOMPARE(arbre(MoteurRecherche::RecherchePret(QStringLiteral(" D'ARTAGNAN "), QStringLiteral(" D'ARTAGNAN "))),
             (QStringList{"L|Liste des films Prêtés à  D'ARTAGNAN |10", "  L1|ALPHA|1", "  L2|ZETA|1",
                          "  L4|IOTA|1"}));
    // A borrower with no film gives the root alone.
    QCOMPARE(arbre(MoteurRecherche::RecherchePret(QStringLiteral("PERSONNE"), QStringLiteral("PERSONNE"))),
             QStringList{"L|Liste des films Prêtés à PERSONNE|10"});
  }

  void nomsListe() {
    Environnement env;
    construireCatalogueRecherche();
    // Names come back in capitals and in order.
    QCOMPARE(MoteurRecherche::NomsListe(QStringLiteral("Pret")), (QStringList{"D'ARTAGNAN", "PAUL"}));
  }

  // ---- Sheets ----

  void dispositionFicheFilm() {
    // The first argument 3 gives three audio positions 415 apart; one subtitle line sits at 12985;
    // Libelle14 adds 315 and 400 to it.
    const Fiches::DispositionFilm d = Fiches::DisposerFilm(3, 1, 0, 600, 240);
    QCOMPARE(d.Audio, (std::vector<int>{11010, 11425, 11840}));
    QCOMPARE(d.Libelle13, 12555);
    QCOMPARE(d.STitre, std::vector<int>{12985});
    QCOMPARE(d.Libelle14, 12985 + 315 + 400);
    QCOMPARE(d.Bonus.size(), size_t(1));  // one empty line when none
    QCOMPARE(d.Duree, d.Libelle10 + 40);
    QCOMPARE(d.Libelle11, d.Libelle10 + 330 + 600);
    QCOMPARE(d.CouleurLeft, 240 + 600 + 50);
    QCOMPARE(d.FVideo, d.Standard + 240 + 150);
    QCOMPARE(d.etendue, d.FCinema + 240 + 500);
  }

  void copieFilm() {
    const QString M = General::MarqueurVide();
    ChargerData::Film f = ChargerData::FilmVide();
    // Entries holding the empty marker are dropped; the directors are joined with ", " in the
    // order given, whatever their second values.
    f.Real = {{"Un", "3"}, {"Deux", "2"}, {"Trois", "1"}, {M, ""}};
    f.support.Piste = {{"Français - Stéréo", ""}, {M, ""}};
    const Fiches::ContenuFilm c = Fiches::CopierFilm(f, QStringLiteral("TITRE"));
    QCOMPARE(c.Real, QStringLiteral("Un, Deux, Trois"));
    QCOMPARE(c.Act, QString());
    QCOMPARE(c.Audio, QStringList{"Français - Stéréo"});
    QCOMPARE(c.Bonus, QStringList{QString()});
    // An empty video format is shown as its label followed by 50 dots.
    QCOMPARE(c.FVideo, QStringLiteral("Format Vidéo : ") + QString(50, QLatin1Char('.')));
  }

  void navigation_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<bool>("precedents");
    QTest::addColumn<bool>("suivants");
    QTest::newRow("seul") << 1 << 1 << false << false;
    QTest::newRow("premier") << 1 << 5 << false << true;
    QTest::newRow("milieu") << 3 << 5 << true << true;
    QTest::newRow("dernier") << 5 << 5 << true << false;
  }
  void navigation() {
    QFETCH(int, index);
    QFETCH(int, nombre);
    QFETCH(bool, precedents);
    QFETCH(bool, suivants);
    const Fiches::Navigation n = Fiches::navigation(index, nombre);
    QCOMPARE(n.precedents, precedents);
    QCOMPARE(n.suivants, suivants);
    // "NN" gives 4, the last of 5 rows counted from 0; "P" gives 0; an unknown code keeps the
    // current row 2.
    QCOMPARE(Fiches::ligneCible("NN", 0, 5), 4);
    QCOMPARE(Fiches::ligneCible("P", 0, 5), 0);
    QCOMPARE(Fiches::ligneCible("?", 2, 5), 2);
  }

  void personne() {
    const QString M = General::MarqueurVide();
    ChargerData::Personne p;
    p.DNaiss = M;
    p.Liens = {QStringLiteral("www.exemple.fr"), M};
    p.BA = {M, M};
    // Reading turns the marker into an empty text, while copying keeps it and puts a blank before
    // links and trailers; cibleLien removes that blank, and gives an empty text for the marker.
    const Fiches::ContenuPersonne lue = Fiches::LirePersonne(p, QStringLiteral("Nom"));
    QCOMPARE(lue.Naiss, QString());
    QCOMPARE(lue.Liens[1], QString());
    const Fiches::ContenuPersonne copiee = Fiches::CopierPersonne(p, QStringLiteral("Nom"));
    QCOMPARE(copiee.Naiss, M);
    QCOMPARE(copiee.Liens[0], QStringLiteral(" www.exemple.fr"));
    QCOMPARE(copiee.BA[0], QLatin1Char(' ') + M);
    QCOMPARE(Fiches::cibleLien(copiee.Liens[0]), QStringLiteral("www.exemple.fr"));
    QCOMPARE(Fiches::cibleLien(copiee.BA[0]), QString());
  }

  void choixFiche_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("tris");
    QTest::addColumn<QString>("typePopup");
    QTest::addColumn<int>("genre");
    QTest::addColumn<bool>("lecture");
    using G = Fiches::GenreFiche;
    // A tag of Liste2 yields a film sheet whatever the sort; with Liste1 the sort index picks
    // film, actor or director.
    QTest::newRow("liste basse") << "Liste2" << 1 << "" << int(G::Film) << false;
    QTest::newRow("film") << "Liste1" << 0 << "Film" << int(G::Film) << false;
    QTest::newRow("acteur d'un film") << "Acteur" << 0 << "Acteur" << int(G::Acteur) << true;
    QTest::newRow("réalisateur d'un film") << "Real" << 0 << "Real" << int(G::Realis) << true;
    QTest::newRow("liste des acteurs") << "Liste1" << 1 << "" << int(G::Acteur) << false;
    QTest::newRow("liste des réalisateurs") << "Liste1" << 2 << "" << int(G::Realis) << false;
  }
  void choixFiche() {
    QFETCH(QString, tag);
    QFETCH(int, tris);
    QFETCH(QString, typePopup);
    QFETCH(int, genre);
    QFETCH(bool, lecture);
    const Fiches::ChoixFiche c = Fiches::choisirFiche(tag, tris, typePopup);
    QCOMPARE(int(c.genre), genre);
    // The reading flag is compared only for person sheets; for films any value passes.
    if (c.genre != Fiches::GenreFiche::Film) QCOMPARE(c.lecture, lecture);
  }
};

// Runs the slots under a core application with no GUI, matching tests that open no windows.
QTEST_GUILESS_MAIN(TestMoteurRecherche)
#include "tst_moteurrecherche.moc"
