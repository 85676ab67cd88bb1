#include "Captures.h"
#include "CatalogueAbime.h"
#include "Constructeur.h"
#include "DialoguesScriptes.h"
#include "DisquePlein.h"
#include "Environnement.h"
#include "PrincipaleFactice.h"
#include "catalogue/Catalogue.h"
#include "shell/Bureau.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"
#include "shell/ui/BoutonImage.h"
#include "shell/Unites.h"
#include "shell/ui/Principale.h"
#include "tools/Prets.h"
#include "tools/ModeleStatistiques.h"
#include "tools/Statistiques.h"
#include "tools/ui/FenetresOutils.h"
#include "tools/ui/Pret.h"
#include "tools/ui/Reparation.h"
#include "tools/ui/Stats.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

namespace {

void sql(const QString& s) { Catalogue::instance().executer(s); }

// A row of the statistics window, its cells separated by " | ".
QString ligneStats(const Stats* s, int r) {
  const QAbstractItemModel* m = s->WebBrowser1->model();
  QStringList c;
  for (int k = 0; k < m->columnCount(); ++k) c << m->index(r, k).data().toString();
  return c.join(QStringLiteral(" | "));
}

QStringList lignesStats(const Stats* s) {
  QStringList l;
  for (int r = 0; r < s->WebBrowser1->model()->rowCount(); ++r) l << ligneStats(s, r);
  return l;
}

QStringList textes(QTreeWidget* l) {
  QStringList t;
  for (int i = 0; i < l->topLevelItemCount(); ++i) t << l->topLevelItem(i)->text(0);
  return t;
}

// A click on the item of `liste` showing `texte`.
void cliquer(QTreeWidget* liste, const QString& texte, const std::function<void()>& clic) {
  const auto items = liste->findItems(texte, Qt::MatchExactly);
  QVERIFY(!items.isEmpty());
  liste->setCurrentItem(items.first());
  clic();
}

// Pictures of the windows, shown (kept when KINORELL_CAPTURES names a folder).
void capturerMontree(QWidget* w, const QString& nom) {
  w->show();
  QTest::qWait(50);
  QVERIFY(capturer(w, nom));
}

// A real click on the item of `liste` showing `texte`.
void cliquerSouris(QTreeWidget* liste, const QString& texte) {
  const auto items = liste->findItems(texte, Qt::MatchExactly);
  QVERIFY(!items.isEmpty());
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(items.first()).center());
}

// Whether the row of `item` is drawn with text of colour `c` (antialiased edges aside).
bool texteEnCouleur(QTreeWidget* liste, QTreeWidgetItem* item, const QColor& c) {
  const QImage image = liste->viewport()->grab(liste->visualItemRect(item)).toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor p = image.pixelColor(x, y);
      if (qAbs(p.red() - c.red()) + qAbs(p.green() - c.green()) + qAbs(p.blue() - c.blue()) < 40) return true;
    }
  return false;
}

}  // namespace

class TestFenetresOutils : public QObject {
  Q_OBJECT
  std::unique_ptr<Environnement> env;
  std::unique_ptr<PrincipaleFactice> principale;

 private slots:
  void init() {
    env = std::make_unique<Environnement>();
    principale = std::make_unique<PrincipaleFactice>();
    Principale::installer(principale.get());
  }
  void cleanup() {
    delete instanceExistante<Pret>();
    delete instanceExistante<Stats>();
    delete instanceExistante<Reparation>();
    Principale::installer(nullptr);
    principale.reset();
    env.reset();
  }

  void prets() {
    Constructeur c;
    for (const char* t : {"Alpha", "Beta", "Gamma"}) c.ajouter(DescFilm(QString::fromUtf8(t)));
    sql(QStringLiteral("INSERT INTO Pret VALUES (1, 'Paul'), (2, 'marie'), (3, 'Zoé')"));
    sql(QStringLiteral("UPDATE Film SET PPret = 1, DPret = '01/02/2024' WHERE NFilm IN (1, 2)"));
    // Zoé holds a film that has lost its list row: it is not listed, and she cannot be removed.
    sql(QStringLiteral("UPDATE Film SET PPret = 3, DPret = '03/04/2024' WHERE NFilm = 3"));
    sql(QStringLiteral("DELETE FROM LFilms WHERE NFilm = 3"));

    DialoguesScriptes d;
    Pret* p = instanceDe<Pret>();
    QCOMPARE(textes(p->LPers), QStringList({"MARIE", "PAUL", QString::fromUtf8("ZOÉ")}));
    QVERIFY(!p->Del->isEnabled());

    // A borrower with films: the removal waits for a film.
    cliquer(p->LPers, QStringLiteral("PAUL"), [p] { p->LPers_Click(); });
    QCOMPARE(textes(p->LPret), QStringList({"ALPHA", "BETA"}));
    QVERIFY(!p->Del->isEnabled());
    QCOMPARE(p->surlignePers(), 2);
    QVERIFY(p->LPers->topLevelItem(1)->font(0).bold());

    // The loan of the film chosen last ends: clicked, then the selection moved by the keys, the
    // highlight following it; "No" first.
    cliquer(p->LPret, QStringLiteral("ALPHA"), [p] { p->LPret_Click(); });
    QVERIFY(p->Del->isEnabled());
    QCOMPARE(p->modeDel(), QStringLiteral("Pret"));
    QTest::keyClick(p->LPret, Qt::Key_Down);
    QCOMPARE(p->LPret->currentItem()->text(0), QStringLiteral("BETA"));
    QCOMPARE(p->surlignePret(), 2);
    QVERIFY(p->LPret->topLevelItem(1)->font(0).bold() && !p->LPret->topLevelItem(0)->font(0).bold());
    d.reponses << Dialogues::Reponse::Non;
    p->Del->click();
    QCOMPARE(d.messages.last().texte, QString::fromUtf8("Etes vous sûr de vouloir retirer ce prêt ?"));
    QVERIFY(p->Del->isEnabled());
    QCOMPARE(lignes("SELECT NFilm, DPret, PPret FROM Film WHERE PPret <> 0 ORDER BY 1"),
             QStringList({"1|01/02/2024|1", "2|01/02/2024|1", "3|03/04/2024|3"}));
    d.reponses << Dialogues::Reponse::Oui;
    p->Del->click();
    QCOMPARE(lignes("SELECT NFilm, DPret, PPret FROM Film ORDER BY 1"),
             QStringList({"1|01/02/2024|1", "2||0", "3|03/04/2024|3"}));
    QCOMPARE(textes(p->LPret), QStringList({"ALPHA"}));
    QCOMPARE(p->LPers->topLevelItemCount(), 3);
    QVERIFY(!p->Del->isEnabled());
    sql(QStringLiteral("UPDATE Film SET PPret = 1, DPret = '01/02/2024' WHERE NFilm = 2"));
    // The same for the borrowers: the keys choose Marie, who holds nothing.
    cliquer(p->LPers, QStringLiteral("PAUL"), [p] { p->LPers_Click(); });
    QTest::keyClick(p->LPers, Qt::Key_Up);
    QCOMPARE(p->surlignePers(), 1);
    QVERIFY(p->LPret->topLevelItemCount() == 0 && p->Del->isEnabled());
    QCOMPARE(p->modeDel(), QStringLiteral("Pers"));
    QCOMPARE(p->cleDel(), 2);
    QTest::keyClick(p->LPers, Qt::Key_Down);
    QCOMPARE(textes(p->LPret), QStringList({"ALPHA", "BETA"}));
    QVERIFY(!p->Del->isEnabled());

    // A borrower without films can go; not once a film has been lent to them meanwhile.
    cliquer(p->LPers, QStringLiteral("MARIE"), [p] { p->LPers_Click(); });
    QVERIFY(p->LPret->topLevelItemCount() == 0 && p->Del->isEnabled());
    QCOMPARE(p->modeDel(), QStringLiteral("Pers"));
    sql(QStringLiteral("UPDATE Film SET PPret = 2 WHERE NFilm = 2"));
    d.reponses << Dialogues::Reponse::Oui;
    p->Del->click();
    QCOMPARE(d.messages[d.messages.size() - 2].texte,
             QString::fromUtf8("Etes vous sûr de vouloir retirer cette personne de la liste ?"));
    QVERIFY(d.messages.last().texte.startsWith(QStringLiteral("Cette personne a encore des films en prêt")));
    QCOMPARE(lignes("SELECT count(*) FROM Pret WHERE NPret = 2"), QStringList({"1"}));
    QCOMPARE(p->LPers->topLevelItemCount(), 3);
    sql(QStringLiteral("UPDATE Film SET PPret = 1 WHERE NFilm = 2"));
    cliquer(p->LPers, QStringLiteral("MARIE"), [p] { p->LPers_Click(); });
    d.reponses << Dialogues::Reponse::Oui;
    p->Del->click();
    QCOMPARE(lignes("SELECT * FROM Pret ORDER BY 1"), QStringList({"1|Paul", QString::fromUtf8("3|Zoé")}));
    QCOMPARE(textes(p->LPers), QStringList({"PAUL", QString::fromUtf8("ZOÉ")}));

    // Zoé's only film is not listed; she stays, whatever the window offers.
    cliquer(p->LPers, QString::fromUtf8("ZOÉ"), [p] { p->LPers_Click(); });
    QCOMPARE(p->LPret->topLevelItemCount(), 0);
    QVERIFY(!p->Del->isEnabled());
    QCOMPARE(Prets::retirerEmprunteur(3), Prets::Retrait::EncoreDesFilms);

    cliquer(p->LPers, QStringLiteral("PAUL"), [p] { p->LPers_Click(); });
    cliquer(p->LPret, QStringLiteral("BETA"), [p] { p->LPret_Click(); });
    capturerMontree(p, QStringLiteral("prets"));
  }

  // What the list shows chosen is what the window acts on: the borrower clicked is drawn in the
  // selection colour, and once a borrower is removed no other one looks chosen.
  void pretsChoixVisible() {
    Constructeur c;
    c.ajouter(DescFilm(QStringLiteral("Alpha")));
    c.ajouter(DescFilm(QStringLiteral("Beta")));
    sql(QStringLiteral("INSERT INTO Pret VALUES (1, 'Paul'), (2, 'marie'), (3, 'Zoé')"));
    sql(QStringLiteral("UPDATE Film SET PPret = 3, DPret = '01/02/2024' WHERE NFilm IN (1, 2)"));
    DialoguesScriptes d;
    Pret* p = instanceDe<Pret>();
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p));
    const QColor selection = couleurVb(General::CouleurSelection);

    cliquerSouris(p->LPers, QStringLiteral("PAUL"));
    QTreeWidgetItem* paul = p->LPers->topLevelItem(1);
    QCOMPARE(p->surlignePers(), 2);
    QVERIFY(texteEnCouleur(p->LPers, paul, selection));
    QVERIFY(!texteEnCouleur(p->LPers, p->LPers->topLevelItem(0), selection));

    // Marie holds nothing: she goes, and neither Paul nor Zoé takes her place as chosen.
    cliquerSouris(p->LPers, QStringLiteral("MARIE"));
    QVERIFY(texteEnCouleur(p->LPers, p->LPers->topLevelItem(0), selection));
    QVERIFY(!texteEnCouleur(p->LPers, paul, selection));
    d.reponses << Dialogues::Reponse::Oui;
    QTest::mouseClick(p->Del, Qt::LeftButton);
    QCOMPARE(textes(p->LPers), QStringList({"PAUL", QString::fromUtf8("ZOÉ")}));
    QVERIFY(p->LPers->selectedItems().isEmpty());
    QVERIFY(!p->LPers->currentItem());
    QCOMPARE(p->LPret->topLevelItemCount(), 0);
    for (int i = 0; i < 2; ++i) QVERIFY(!texteEnCouleur(p->LPers, p->LPers->topLevelItem(i), selection));

    // Zoé's loan ends: no other loan looks chosen.
    cliquerSouris(p->LPers, QString::fromUtf8("ZOÉ"));
    QCOMPARE(textes(p->LPret), QStringList({"ALPHA", "BETA"}));
    cliquerSouris(p->LPret, QStringLiteral("ALPHA"));
    QVERIFY(texteEnCouleur(p->LPret, p->LPret->topLevelItem(0), selection));
    d.reponses << Dialogues::Reponse::Oui;
    QTest::mouseClick(p->Del, Qt::LeftButton);
    QCOMPARE(textes(p->LPret), QStringList({"BETA"}));
    QVERIFY(p->LPret->selectedItems().isEmpty() && !p->LPret->currentItem());
    QVERIFY(!texteEnCouleur(p->LPret, p->LPret->topLevelItem(0), selection));
  }

  // A borrower removed beside one who holds films: the list does not pass the choice on to that
  // neighbour, so the loans list stays empty while nobody is chosen.
  void pretsApresUnRetrait_data() {
    QTest::addColumn<QString>("retire");
    QTest::addColumn<QStringList>("restent");
    QTest::newRow("voisin suivant") << "ANNE" << QStringList({"BRUNO", "ZOE"});
    QTest::newRow("voisin précédent") << "ZOE" << QStringList({"ANNE", "BRUNO"});
  }
  void pretsApresUnRetrait() {
    QFETCH(QString, retire);
    QFETCH(QStringList, restent);
    Constructeur c;
    for (const char* t : {"Alpha", "Beta", "Gamma"}) c.ajouter(DescFilm(QString::fromUtf8(t)));
    sql(QStringLiteral("INSERT INTO Pret VALUES (1, 'Anne'), (2, 'Bruno'), (3, 'Zoe')"));
    // Whoever stays beside the borrower removed holds films.
    sql(QStringLiteral("UPDATE Film SET PPret = 2, DPret = '01/02/2024' WHERE NFilm IN (1, 2)"));
    sql(QStringLiteral("UPDATE Film SET PPret = %1, DPret = '03/04/2024' WHERE NFilm = 3").arg(retire == "ANNE" ? 3 : 1));
    DialoguesScriptes d;
    Pret* p = instanceDe<Pret>();
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p));
    cliquerSouris(p->LPers, retire);
    QVERIFY(p->LPret->topLevelItemCount() == 0 && p->Del->isEnabled());
    d.reponses << Dialogues::Reponse::Oui;
    QTest::mouseClick(p->Del, Qt::LeftButton);
    QCOMPARE(textes(p->LPers), restent);
    QVERIFY(p->LPers->selectedItems().isEmpty() && !p->LPers->currentItem());
    QCOMPARE(textes(p->LPret), QStringList());
    QVERIFY(!p->Del->isEnabled());
    QCOMPARE(p->modeDel(), QString());
    QCOMPARE(lignes("SELECT count(*) FROM Pret"), QStringList({"2"}));
  }

  void reparation() {
    construireCatalogueAbime();
    Reglages::ecrire(Reglage::Tris, 5);
    DialoguesScriptes d;
    Reparation* r = instanceDe<Reparation>();
    QCOMPARE(r->Selections.size(), 18);
    r->STout->click();
    for (QCheckBox* c : r->Selections) QVERIFY(c->isChecked());
    r->STout->click();
    for (QCheckBox* c : r->Selections) QVERIFY(!c->isChecked());
    r->STout->click();

    // "No" to the warning: no backup, the repair runs all the same.
    d.reponses << Dialogues::Reponse::Non;
    r->Valider->click();
    QCOMPARE(d.messages.first().texte, QString::fromUtf8("Prudence : Sauvegardez vos données avant cette opération."));
    QCOMPARE(d.messages.first().icone, Dialogues::Icone::Exclamation);
    QCOMPARE(d.messages.size(), 1);
    QStringList attendu;
    attendu << QString::fromUtf8("Réparation de Films en cours, veuillez patienter ...");
    for (int i = 0; i < 18; ++i)
      if (i != Reparation::kFilms)
        attendu << QString::fromUtf8("Réparation de ") + Reparation::legendes()[i] +
                       QString::fromUtf8(" en cours, veuillez patienter ...");
    QCOMPARE(r->progression(), attendu);
    QCOMPARE(r->Commentaire->text(), QString());
    for (int i = 0; i < 18; ++i) QCOMPARE(r->Selections[i]->isChecked(), i == Reparation::kFilms);
    QCOMPARE(principale->listes, QList<int>{5});
    QCOMPARE(lignes("SELECT * FROM Genre ORDER BY 1"), QStringList({"1|Drame", QString::fromUtf8("2|Comédie")}));
    QCOMPARE(lignes("SELECT * FROM SousTitreFilms ORDER BY 1, 2"), QStringList({"1|3", "2|1", "3|1", "3|2"}));

    // A table that fails is rolled back, named, and stays ticked; the others are repaired.
    sql(QStringLiteral("INSERT INTO Genre VALUES (90, 'Inutile'), (91, 'Vide')"));
    sql(QStringLiteral("INSERT INTO Bonus VALUES (5, 'Inutile')"));
    sql(QStringLiteral("CREATE TEMP TRIGGER refus BEFORE DELETE ON Genre WHEN old.NGenre = 91 "
                       "BEGIN SELECT RAISE(ABORT, 'refus'); END"));
    r->Selections[8]->setChecked(false);
    r->Selections[1]->setChecked(true);
    r->Selections[9]->setChecked(true);
    d.messages.clear();
    d.reponses << Dialogues::Reponse::Non;
    r->Valider->click();
    QCOMPARE(d.messages.size(), 2);
    QVERIFY(d.messages.last().texte.contains(QStringLiteral("Genres : ")));
    QVERIFY(!d.messages.last().texte.contains(QStringLiteral("Bonus")));
    QVERIFY(r->Selections[9]->isChecked() && !r->Selections[1]->isChecked());
    QCOMPARE(lignes("SELECT count(*) FROM Genre WHERE NGenre IN (90, 91)"), QStringList({"2"}));
    QCOMPARE(lignes("SELECT count(*) FROM Bonus"), QStringList({"0"}));

    // "Yes": the backup is offered first; with no box ticked nothing is repaired and the list is
    // reloaded all the same.
    r->Selections[9]->setChecked(false);
    d.messages.clear();
    d.reponses << Dialogues::Reponse::Oui;
    const QString copie = env->chemin(QStringLiteral("copie.mdb"));
    d.fichiers << copie;
    r->Valider->click();
    QVERIFY(QFile::exists(copie));
    QCOMPARE(r->progression(), QStringList());
    QCOMPARE(principale->listes, QList<int>({5, 5, 5}));

    r->Commentaire->setText(QString::fromUtf8("Réparation de Genres en cours, veuillez patienter ..."));
    capturerMontree(r, QStringLiteral("reparation"));
  }

  // A failure other than the catalogue's, past the tables' repair: the window takes input again.
  void reparationInterrompue() {
    construireCatalogueAbime();
    struct Refus : PrincipaleFactice {
      void ChargerTypeListe(int) override { throw std::bad_alloc(); }
    } refus;
    Principale::installer(&refus);
    Reparation* r = instanceDe<Reparation>();
    r->show();
    QVERIFY(QTest::qWaitForWindowExposed(r));
    const auto cocher = [](QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2)); };
    cocher(r->Selections[9]);
    QVERIFY(r->Selections[9]->isChecked());
    QVERIFY_THROWS_EXCEPTION(std::bad_alloc, r->ReparerDatabase());
    QVERIFY(!r->enCours());
    QVERIFY(r->Fond->isEnabled() && r->Mini->isEnabled() && r->Quit->isEnabled());
    cocher(r->Selections[1]);
    QVERIFY(r->Selections[1]->isChecked());
  }

  // The journal that cannot be folded back at the end of the run is told: the repair is kept in
  // it, named, with the cause. Either another program reads the catalogue, or the disk has no room
  // for the pages the repair adds to the catalogue (the texts it fills in make the film list grow;
  // in a child whose files cannot grow past the catalogue's present size, which leaves the journal
  // room). Once the reader is gone or the disk has room, the journal folds back and the catalogue
  // holds the repair.
  void reparationJournalNonReporte_data() {
    QTest::addColumn<bool>("disquePlein");
    QTest::addColumn<QString>("cause");
    QTest::newRow("lecteur") << false << QStringLiteral("Le catalogue est utilisé par un autre programme.");
    QTest::newRow("disque plein") << true << QStringLiteral("Le disque est plein : libérez de la place sur le disque du catalogue.");
  }
  void reparationJournalNonReporte() {
    QFETCH(bool, disquePlein);
    QFETCH(QString, cause);
    construireCatalogueAbime();
    sql(QStringLiteral("INSERT INTO Bonus VALUES (5, 'Inutile')"));
    {
      // List rows without their other texts: the repair gives each a blank.
      Transaction t;
      Requete film(QStringLiteral("INSERT INTO LFilms (NFilm, TFilm) VALUES (?, ?)"));
      for (int i = 0; i < 3000; ++i) film.reprendre({1000 + i, QStringLiteral("Film %1").arg(i)}).executer();
      t.valider();
    }
    Catalogue::instance().replierJournal();
    DialoguesScriptes d;
    Reparation* r = instanceDe<Reparation>();
    r->show();
    QVERIFY(QTest::qWaitForWindowExposed(r));
    for (const int i : {1, Reparation::kFilms}) {
      QTest::mouseClick(r->Selections[i], Qt::LeftButton, {}, QPoint(8, r->Selections[i]->height() / 2));
      QVERIFY(r->Selections[i]->isChecked());
    }
    d.reponses << Dialogues::Reponse::Non;  // no backup first
    // The messages shown, then the boxes still ticked.
    const auto reparer = [&d, r] {
      QTest::mouseClick(r->Valider, Qt::LeftButton);
      QStringList vu;
      for (const auto& m : std::as_const(d.messages)) vu << m.texte;
      for (int i = 0; i < r->Selections.size(); ++i)
        if (r->Selections[i]->isChecked()) vu << r->legendes()[i];
      return vu.join(QLatin1Char('\x1e'));
    };
    QString vu;
    if (disquePlein) {
      // The child has none of the parent's threads, which Qt's painting may wait for: the window
      // is hidden there, and takes the click all the same.
      const ResultatEnfant e = surDisquePlein(QFileInfo(Catalogue::chemin()).size() + 1000, [&] {
        r->hide();
        return reparer();
      });
      QVERIFY(e.termine);
      vu = e.texte;
    } else {
      Connexion lecteur(Catalogue::chemin(), Catalogue::motDePasse(), Connexion::Acces::LectureSeule, {});
      lecteur.executer(QStringLiteral("BEGIN"));
      QVERIFY(Requete(lecteur, QStringLiteral("SELECT count(*) FROM Bonus")).suivante());
      vu = reparer();
      lecteur.executer(QStringLiteral("COMMIT"));
      lecteur.fermer();
    }
    const QString journal = QDir::toNativeSeparators(Catalogue::chemin() + QStringLiteral("-wal"));
    QCOMPARE(vu.split(QLatin1Char('\x1e')),
             QStringList({QStringLiteral("Prudence : Sauvegardez vos données avant cette opération."),
                          QStringLiteral("Les modifications sont enregistrées, mais elles sont encore dans le journal « %1 », "
                                         "qui n'a pas pu être reporté dans le fichier. Rien n'est perdu : Kinorell l'y "
                                         "reportera dès qu'il le pourra (à sa fermeture, par exemple).\n%2")
                              .arg(journal, cause),
                          QStringLiteral("Films")}));
    QVERIFY(QFileInfo(journal).size() > 0);
    Catalogue::instance().replierJournal();
    QCOMPARE(QFileInfo(journal).size(), 0);
    Catalogue::instance().fermer();
    QCOMPARE(lignes("SELECT count(*) FROM Bonus"), QStringList({"0"}));
    QCOMPARE(lignes("SELECT count(*) FROM LFilms WHERE Photo1 IS NULL"), QStringList({"0"}));
  }

  void registre() {
    enregistrerFenetresOutils();
    for (int c : {CodeFenetre::Pret, CodeFenetre::Stats, CodeFenetre::Reparation})
      QVERIFY(RegistreFenetres::estEnregistre(c));
    // A statistics window still open (minimised) comes back as it was: no page written anew.
    Stats* s = instanceDe<Stats>();
    QCOMPARE(s->Statistiques(), QString());
    const QStringList page = lignesStats(s);
    QFile::remove(Statistiques::chemin());
    bool vue = false;
    QTimer::singleShot(0, s, [&] {
      vue = s->isVisible();
      s->hide();
    });
    RegistreFenetres::ouvrir(CodeFenetre::Stats);
    QVERIFY(vue);
    QVERIFY(!QFile::exists(Statistiques::chemin()));
    QCOMPARE(lignesStats(s), page);
    RegistreFenetres::oublier();
  }

  void statistiques() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    Constructeur c;
    for (int i = 1; i <= 10; ++i)
      c.ajouter(DescFilm(QStringLiteral("Film %1").arg(i))
                    .avec(QStringLiteral("Acteur"), {i <= 3 ? QStringLiteral("Jean Reno") : QStringLiteral("Léa <b>Seydoux</b> & Cie")})
                    .avec(QStringLiteral("Genre"), {i % 2 ? QStringLiteral("Drame") : QStringLiteral("Comédie")})
                    .piste(QStringLiteral("Français"), QStringLiteral("Dolby Digital 5.1"))
                    .surSupport(QStringLiteral("Boîte %1").arg(i)));
    Stats* s = instanceDe<Stats>();
    QCOMPARE(s->Statistiques(), QString());
    // The page's rows, in its order and colours; names as they stand.
    const QStringList l = lignesStats(s);
    QCOMPARE(l.mid(0, 5), QStringList({QStringLiteral("Statistiques ... |  | "), QStringLiteral("Nombre D'Acteurs :  2 |  | "),
                                       QStringLiteral("Nom de l'acteur | Nombre de Films | % / 10 film(s)"),
                                       QStringLiteral("Jean Reno | 3 | 30,00 %"),
                                       QStringLiteral("Léa <b>Seydoux</b> & Cie | 7 | 70,00 %")}));
    Requete sonores(QStringLiteral("SELECT count(*) FROM TSonore WHERE NTSonore > 0"));
    QVERIFY(sonores.suivante());
    QVERIFY(l.contains(QStringLiteral("Nombre De Types sonores :  %1 |  | ").arg(sonores.entier(0))));
    const QAbstractItemModel* m = s->WebBrowser1->model();
    auto fond = [m](int r) { return m->index(r, 1).data(Qt::BackgroundRole).value<QBrush>().color().name(); };
    QCOMPARE(QStringList({fond(0), fond(1), fond(2), fond(3), fond(4)}),
             QStringList({"#006fcc", "#ffffcc", "#66ccff", "#ffffff", "#cccccc"}));
    QCOMPARE(s->WebBrowser1->columnSpan(1, 0), 3);
    capturerMontree(s, QStringLiteral("statistiques"));

    // A page that cannot be written: the reason, and no earlier counts left on show.
    QFile::remove(env->chemin(QStringLiteral("Stats/Statistiques.htm")));
    QVERIFY(QDir().mkpath(env->chemin(QStringLiteral("Stats/Statistiques.htm"))));
    QVERIFY(s->Statistiques().startsWith(QStringLiteral("La page des statistiques")));
    QCOMPARE(m->rowCount(), 0);

    // The page itself opens in the user's browser from the context menu.
    QDir(env->chemin(QStringLiteral("Stats/Statistiques.htm"))).removeRecursively();
    QCOMPARE(s->Statistiques(), QString());
    QList<QUrl> ouvertes;
    Bureau::ouvrirPage = [&](const QUrl& u) { ouvertes << u; };
    s->ouvrirDansNavigateur();
    Bureau::ouvrirPage = nullptr;
    QCOMPARE(ouvertes, QList<QUrl>{QUrl::fromLocalFile(env->chemin(QStringLiteral("Stats/Statistiques.htm")))});
  }

  // 100,000 films, each with its own actor: the window shows the counts at once, every entry has
  // its row (as many as the page written beside), and the last ones come into view at the end of
  // a scroll.
  void statistiquesCentMilleFilms() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString n = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) ");
    {
      Transaction t;
      sql(n + QStringLiteral("INSERT INTO Film (NFilm) SELECT i FROM n"));
      sql(n + QStringLiteral("INSERT INTO Acteur (NActeur, Nom) SELECT i, 'Acteur ' || substr('00000' || i, -6) FROM n"));
      sql(n + QStringLiteral("INSERT INTO ActeurFilms (NActeur, NFilm) SELECT i, i FROM n"));
      t.valider();
    }
    Stats* s = instanceDe<Stats>();
    QCOMPARE(s->Statistiques(), QString());
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s));
    QTableView* v = s->WebBrowser1;
    QCOMPARE(ligneStats(s, v->indexAt(QPoint(5, 5)).row()), QStringLiteral("Statistiques ... |  | "));
    QCOMPARE(ligneStats(s, 3), QStringLiteral("Acteur 000001 | 1 | 0,00 %"));
    QCOMPARE(ligneStats(s, 3 + 99999), QStringLiteral("Acteur 100000 | 1 | 0,00 %"));

    QFile f(Statistiques::chemin());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray page = f.readAll();
    qint64 entrees = 0;
    for (int r = 0; r < v->model()->rowCount(); ++r)
      entrees += s->modele()->ligne(r) == ModeleStatistiques::Ligne::Entree;
    QCOMPARE(entrees, qint64(page.count("bgcolor='#FFFFFF'") + page.count("bgcolor='#CCCCCC'")));
    QVERIFY(entrees > 100000);

    v->setFocus();
    QTest::keyClick(v, Qt::Key_End);
    const int derniere = v->indexAt(QPoint(5, v->viewport()->height() - 2)).row();
    QCOMPARE(derniere, v->model()->rowCount() - 1);
    QTest::keyClick(v, Qt::Key_PageUp);
    QVERIFY(v->indexAt(QPoint(5, v->viewport()->height() - 2)).row() < derniere);
    QVERIFY(!v->currentIndex().isValid());  // a page to read: no cell picked out
  }
};

QTEST_MAIN(TestFenetresOutils)
#include "tst_fenetresoutils.moc"
