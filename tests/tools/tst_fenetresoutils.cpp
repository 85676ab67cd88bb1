#include "Captures.h"
#include "CatalogueAbime.h"
#include "Constructeur.h"
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "PrincipaleFactice.h"
#include "catalogue/Catalogue.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/Principale.h"
#include "tools/Prets.h"
#include "tools/Statistiques.h"
#include "tools/ui/FenetresOutils.h"
#include "tools/ui/Pret.h"
#include "tools/ui/Reparation.h"
#include "tools/ui/Stats.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

namespace {

class Liens : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> ouvertes;
 public slots:
  void ouvrir(const QUrl& u) { ouvertes << u; }
};

void sql(const QString& s) { Catalogue::instance().executer(s); }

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

    // The loan of the clicked film ends, even after the selection moved by keyboard; "No" first.
    cliquer(p->LPret, QStringLiteral("ALPHA"), [p] { p->LPret_Click(); });
    QVERIFY(p->Del->isEnabled());
    QCOMPARE(p->modeDel(), QStringLiteral("Pret"));
    p->LPret->setCurrentItem(p->LPret->topLevelItem(1));
    d.reponses << Dialogues::Reponse::Non;
    p->Del->click();
    QCOMPARE(d.messages.last().texte, QString::fromUtf8("Etes vous sûr de vouloir retirer ce prêt ?"));
    QVERIFY(p->Del->isEnabled());
    QCOMPARE(lignes("SELECT NFilm, DPret, PPret FROM Film WHERE PPret <> 0 ORDER BY 1"),
             QStringList({"1|01/02/2024|1", "2|01/02/2024|1", "3|03/04/2024|3"}));
    d.reponses << Dialogues::Reponse::Oui;
    p->Del->click();
    QCOMPARE(lignes("SELECT NFilm, DPret, PPret FROM Film ORDER BY 1"),
             QStringList({"1||0", "2|01/02/2024|1", "3|03/04/2024|3"}));
    QCOMPARE(textes(p->LPret), QStringList({"BETA"}));
    QCOMPARE(p->LPers->topLevelItemCount(), 3);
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

  void registre() {
    enregistrerFenetresOutils();
    for (int c : {CodeFenetre::Pret, CodeFenetre::Stats, CodeFenetre::Reparation})
      QVERIFY(RegistreFenetres::estEnregistre(c));
    // A statistics window still open (minimised) comes back as it was: no page written anew.
    Stats* s = instanceDe<Stats>();
    QCOMPARE(s->Statistiques(), QString());
    const QString page = s->WebBrowser1->toPlainText();
    QFile::remove(Statistiques::chemin());
    bool vue = false;
    QTimer::singleShot(0, s, [&] {
      vue = s->isVisible();
      s->hide();
    });
    RegistreFenetres::ouvrir(CodeFenetre::Stats);
    QVERIFY(vue);
    QVERIFY(!QFile::exists(Statistiques::chemin()));
    QCOMPARE(s->WebBrowser1->toPlainText(), page);
    RegistreFenetres::oublier();
  }

  void statistiques() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    Constructeur c;
    for (int i = 1; i <= 10; ++i)
      c.ajouter(DescFilm(QStringLiteral("Film %1").arg(i))
                    .avec(QStringLiteral("Acteur"), {i <= 3 ? QStringLiteral("Jean Reno") : QStringLiteral("Léa Seydoux")})
                    .avec(QStringLiteral("Genre"), {i % 2 ? QStringLiteral("Drame") : QStringLiteral("Comédie")})
                    .piste(QStringLiteral("Français"), QStringLiteral("Dolby Digital 5.1"))
                    .surSupport(QStringLiteral("Boîte %1").arg(i)));
    Stats* s = instanceDe<Stats>();
    QCOMPARE(s->Statistiques(), QString());
    const QString texte = s->WebBrowser1->toPlainText();
    QVERIFY(texte.contains(QStringLiteral("Statistiques ...")));
    QVERIFY(texte.contains(QStringLiteral("Jean Reno")));
    QVERIFY(texte.contains(QStringLiteral("30,00 %")));
    capturerMontree(s, QStringLiteral("statistiques"));

    // A page that cannot be written: the reason, and no earlier page left on show.
    QFile::remove(env->chemin(QStringLiteral("Stats/Statistiques.htm")));
    QVERIFY(QDir().mkpath(env->chemin(QStringLiteral("Stats/Statistiques.htm"))));
    QVERIFY(s->Statistiques().startsWith(QStringLiteral("La page des statistiques")));
    QCOMPARE(s->WebBrowser1->toPlainText(), QString());

    // A page too large for the window's browser is offered to the user's.
    QDir(env->chemin(QStringLiteral("Stats/Statistiques.htm"))).removeRecursively();
    sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2500) "
                       "INSERT INTO Acteur (NActeur, Nom) SELECT 1000 + i, 'Acteur ' || i FROM n"));
    QCOMPARE(s->Statistiques(), QString());
    QVERIFY(QFileInfo(env->chemin(QStringLiteral("Stats/Statistiques.htm"))).size() > Stats::kTailleMaxAffichee);
    QVERIFY(s->WebBrowser1->toPlainText().contains(QStringLiteral("trop grande pour être affichée ici")));
    Liens liens;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &liens, "ouvrir");
    emit s->WebBrowser1->anchorClicked(QUrl(QStringLiteral("file:///page")));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(liens.ouvertes, QList<QUrl>{QUrl::fromLocalFile(env->chemin(QStringLiteral("Stats/Statistiques.htm")))});
  }
};

QTEST_MAIN(TestFenetresOutils)
#include "tst_fenetresoutils.moc"
