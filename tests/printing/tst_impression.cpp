// The print window: state restored from the settings, tabs, paper catalogue, margins, the list tab
// from the preview to the files handed to the desktop, and what the user is told on failure.
#include "Captures.h"
#include "BureauFactice.h"
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "Fixtures.h"
#include "PrincipaleFactice.h"
#include "printing/ModeleApercu.h"
#include "shell/TraductionQt.h"
#include "printing/ui/EnregistrementImpression.h"
#include "printing/ui/Impression.h"
#include "shell/Bureau.h"
#include "printing/ui/MiniaturesPapier.h"
#include "printing/ui/OngletJaquette.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"
#include "shell/Unites.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/Principale.h"
#include "shell/ui/Splash.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrinter>
#include <QTabWidget>
#include <QTranslator>
#include <QRadioButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

namespace {

struct PrincipaleTag : PrincipaleFactice {
  QString tag;
  int effacements = 0;
  QString tagFenetre() const override { return tag; }
  void effacerTag() override {
    tag.clear();
    ++effacements;
  }
};

// A jacket tab that records the window's calls.
class JaquetteFactice : public OngletJaquette {
 public:
  using OngletJaquette::OngletJaquette;
  QStringList appels;
  void activer() override { appels << "activer"; }
  void preparer() override { appels << "preparer"; }
  void cacherSaisie() override { appels << "cacherSaisie"; }
  void viderPhotos() override { appels << "viderPhotos"; }
};

QByteArray lire(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray attendu(const QString& nom) { return lire(QStringLiteral(KINORELL_DONNEES_TESTS "/printing/") + nom); }

// Where a control stands inside its parent, in twips.
QPoint enTwips(const QWidget* w) { return {versTwips(w->x()), versTwips(w->y())}; }

bool visible(const QWidget* w, const Impression* f) { return w->isVisibleTo(f); }

}  // namespace

class TestImpression : public QObject {
  Q_OBJECT
  std::unique_ptr<Environnement> env;
  std::unique_ptr<PrincipaleTag> principale;
  std::unique_ptr<DialoguesScriptes> dialogues;
  QList<QUrl> ouverts;

  Impression* fenetre() {
    Impression* f = instanceDe<Impression>();
    f->show();
    return f;
  }

 private slots:
  void init() {
    env = std::make_unique<Environnement>();
    dialogues = std::make_unique<DialoguesScriptes>();
    principale = std::make_unique<PrincipaleTag>();
    Principale::installer(principale.get());
    ouverts.clear();
    Bureau::ouvrirPage = [this](const QUrl& u) { ouverts << u; };
    Impression::definirOngletJaquette({});
  }
  void cleanup() {
    Bureau::ouvrirPage = nullptr;
    delete instanceExistante<Impression>();
    delete instanceExistante<Splash>();
    Principale::installer(nullptr);
    principale.reset();
    dialogues.reset();
    env.reset();
  }

  // No settings: paper tab, first category and product, margins view at 0 and 0, no column
  // ticked, the standard list without its file buttons.
  void premiereOuverture() {
    Impression* f = fenetre();
    QCOMPARE(f->ongletCourant(), 0);
    QCOMPARE(f->Frames[0]->pos(), QPoint(0, 0));
    QVERIFY(visible(f->Frames[0], f) && !visible(f->Frames[2], f));
    QVERIFY(f->Impr[0]->enSurbrillance() && !f->Impr[2]->enSurbrillance());
    QCOMPARE(f->LImp->topLevelItemCount(), 5);
    QCOMPARE(f->LImp->currentItem()->text(0), QStringLiteral("Etiquettes et Jaquettes pour Cdrom"));
    QCOMPARE(f->LVelmora->topLevelItemCount(), 9);
    QCOMPARE(f->LVelmora->currentItem()->text(0), QStringLiteral("2101             Jaquettes pour Boitiers CD              "));
    QVERIFY(f->LVelmora->currentItem()->font(0).bold());
    QCOMPARE(f->Description->text(), QStringLiteral("30 jaquettes, micro-perforation"));
    QCOMPARE(Reglages::texte(Reglage::ChoixCateg), QStringLiteral("1"));
    QCOMPARE(Reglages::texte(Reglage::ChoixPaper), QStringLiteral("Q2101"));
    QVERIFY(f->Marge[0]->isChecked());
    QVERIFY(visible(f->FMarges, f) && visible(f->FMarges2, f) && !visible(f->LImp, f));
    QCOMPARE(enTwips(f->Feuille), QPoint(225, 225));  // 230 twips, to the pixel
    QVERIFY(f->MHorP[0]->styleSheet().contains(QLatin1String("rgb(0,0,192)")));
    QVERIFY(f->MVertP[0]->styleSheet().contains(QLatin1String("rgb(0,0,192)")));
    for (QCheckBox* c : f->Sel) QVERIFY(!c->isChecked() && c->isEnabled());
    QVERIFY(f->ImpSupp[2]->isChecked());
    QVERIFY(!f->Editer[0]->isEnabled() && !f->Editer[1]->isEnabled() && !f->Editer[3]->isEnabled());
    QVERIFY(f->Editer[2]->isEnabled());
    QCOMPARE(f->modeleApercu()->columnCount(), 1);
  }

  // Every remembered choice comes back at the next opening.
  void etatRestaure() {
    semerTroisFilms();
    Reglages::ecrire(Reglage::Impression, 2);
    Reglages::ecrire(Reglage::ChoixCateg, 2);
    Reglages::ecrire(Reglage::ChoixPaper, QStringLiteral("Q2110"));
    Reglages::ecrireBooleen(Reglage::EtiquetteDVD, false);
    Reglages::ecrire(Reglage::Marge, 1);
    Reglages::ecrire(Reglage::MargeTop, QStringLiteral("-3"));
    Reglages::ecrire(Reglage::MargeLeft, QStringLiteral("5"));
    Reglages::ecrire(QStringLiteral("ListeImp"), QStringLiteral("4"), QStringLiteral("O"));
    Reglages::ecrire(QStringLiteral("ListeImp"), QStringLiteral("0"), QStringLiteral("O"));
    Reglages::ecrire(Reglage::ImpPlus, 1);
    Reglages::ecrire(Reglage::LSupp, 3);  // Vidéo CD in name order (DVD, LASER DISC, S-VHS...)
    const QStringList types = LectureListes::typesSupport();
    Reglages::ecrire(Reglage::LSupp, int(types.indexOf(QStringLiteral("Vidéo CD"))));

    Impression* f = fenetre();
    QCOMPARE(f->ongletCourant(), 2);
    QVERIFY(visible(f->Frames[2], f) && !visible(f->Frames[0], f));
    QCOMPARE(f->LVelmora->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("Q2110"));
    QVERIFY(visible(f->FEtiquette, f) || f->FEtiquette->isVisibleTo(f->CadreMarges));
    QVERIFY(!f->FDVD->isVisibleTo(f->CadreMarges));
    for (QWidget* w : {static_cast<QWidget*>(f->XXL[0]), static_cast<QWidget*>(f->Label1[1]),
                       static_cast<QWidget*>(f->NumDVD[0])})
      QVERIFY(w->isVisibleTo(f->FEtiquette));
    QVERIFY(!f->CD[0]->isVisibleTo(f->FEtiquette));
    QVERIFY(f->Marge[1]->isChecked());
    QVERIFY(f->LImp->isVisibleTo(f->Frames[0]) && !f->FMarges->isVisibleTo(f->CadreMarges));
    QCOMPARE(f->Feuille->pos(), QPoint(twips(5 * 27 + 230), twips(-3 * 27 + 230)));
    QVERIFY(f->MHorN[3]->styleSheet().contains(QLatin1String("rgb(0,0,192)")));
    QCOMPARE(Reglages::texte(Reglage::MargeTop), QStringLiteral("-3"));
    QCOMPARE(f->modeleApercu()->tableau().entetes, QStringList({"Titre du film", "Acteur(s)", "Durée"}));
    QVERIFY(f->Sel[0]->isChecked() && f->Sel[4]->isChecked() && !f->Sel[1]->isChecked());
    QVERIFY(f->ImpSupp[1]->isChecked());
    for (QCheckBox* c : f->Sel) QVERIFY(!c->isEnabled());
    QVERIFY(f->Editer[0]->isEnabled() && f->Editer[3]->isEnabled());
    QCOMPARE(f->ListeSupp->currentText(), QStringLiteral("Vidéo CD"));
    QCOMPARE(f->LFilmSupportCache(), QStringList({"Zazie dans le métro", "L'Été meurtrier"}));
    QCOMPARE(f->ListeF->count(), 3);
  }

  void onglets() {
    Impression* f = fenetre();
    f->Description->setText(QStringLiteral("x"));
    Reglages::ecrire(Reglage::Impression, 7);
    f->Impr_Click(0);  // the tab on show: only its look
    QCOMPARE(Reglages::texte(Reglage::Impression), QStringLiteral("7"));
    QCOMPARE(f->Description->text(), QStringLiteral("x"));
    f->Impr[2]->click();
    QCOMPARE(f->ongletCourant(), 2);
    QVERIFY(f->Description->text().isEmpty());
    QCOMPARE(Reglages::texte(Reglage::Impression), QStringLiteral("2"));
    QVERIFY(!visible(f->Frames[0], f) && f->Frames[0]->x() > f->width());
    QVERIFY(f->Impr[2]->enSurbrillance() && !f->Impr[0]->enSurbrillance());

    // The printer set-up: the window's printer is handed to the dialog; afterwards only the tab
    // on show keeps its active look.
    QPrinter* vu = nullptr;
    bool surbrillanceConfig = false;
    Impression::dialogueImprimante() = [&](QPrinter& p, QWidget*) {
      vu = &p;
      surbrillanceConfig = f->Config->enSurbrillance() && !f->Impr[2]->enSurbrillance();
      return false;
    };
    f->Config->click();
    QCOMPARE(vu, &Impression::imprimante());
    QVERIFY(surbrillanceConfig);
    QVERIFY(!f->Config->enSurbrillance() && f->Impr[2]->enSurbrillance());
  }

  // The jacket module's tab is called at set-up, on each tab change and on the main window's
  // button; a stored jacket tab is prepared during the set-up.
  void ongletJaquette() {
    JaquetteFactice* j = nullptr;
    Impression::definirOngletJaquette([&](Impression*, QWidget* cadre) { return j = new JaquetteFactice(cadre); });
    Reglages::ecrire(Reglage::Impression, 1);
    Impression* f = instanceDe<Impression>();
    QVERIFY(j);
    QCOMPARE(j->appels, QStringList({"cacherSaisie", "preparer"}));
    QCOMPARE(j->parentWidget(), f->Frames[1]);
    f->Impr_Click(1);
    QCOMPARE(j->appels.size(), 2);
    f->Impr_Click(2);
    QCOMPARE(j->appels.last(), QStringLiteral("cacherSaisie"));
  }

  // The main window's print button opens code 7 through the registry, the jacket pictures empty.
  void ouvertureParLeRegistre() {
    enregistrerFenetresImpression();
    JaquetteFactice* j = nullptr;
    Impression::definirOngletJaquette([&](Impression*, QWidget* cadre) { return j = new JaquetteFactice(cadre); });
    principale->tag = QStringLiteral("Main");
    bool montree = false;
    QTimer::singleShot(0, [&] {
      Impression* f = instanceExistante<Impression>();
      montree = f && f->isVisible() && f->isModal();
      if (f) f->Quit->click();
    });
    QVERIFY(RegistreFenetres::ouvrir(CodeFenetre::Impression));
    QVERIFY(montree);
    QVERIFY(j && j->appels.contains(QStringLiteral("viderPhotos")));
    QCOMPARE(principale->effacements, 0);
    RegistreFenetres::oublier();
  }

  void papier() {
    Impression* f = fenetre();
    f->Marge[1]->click();
    QCOMPARE(Reglages::texte(Reglage::Marge), QStringLiteral("1"));
    auto choisir = [&](QTreeWidget* l, int i) {
      l->setCurrentItem(l->topLevelItem(i));
      l == f->LImp ? f->LImp_Click() : f->LVelmora_Click();
    };
    // The DVD kit opens on its jacket page; its switch leads to the label page.
    choisir(f->LImp, 1);
    QCOMPARE(Reglages::texte(Reglage::ChoixPaper), QStringLiteral("Q2110"));
    QVERIFY(f->FDVD->isVisibleTo(f->CadreMarges) && !f->FEtiquette->isVisibleTo(f->CadreMarges));
    QVERIFY(f->NumDVD[1]->isVisibleTo(f->FDVD));
    f->NumDVD_Click(1);
    QCOMPARE(Reglages::texte(Reglage::EtiquetteDVD), QStringLiteral("Faux"));
    QVERIFY(!f->FDVD->isVisibleTo(f->CadreMarges) && f->FEtiquette->isVisibleTo(f->CadreMarges));
    QVERIFY(f->XXL[0]->isVisibleTo(f->FEtiquette) && f->Label1[1]->isVisibleTo(f->FEtiquette));
    QVERIFY(f->NumDVD[0]->isVisibleTo(f->FEtiquette));
    choisir(f->LVelmora, 1);  // Q2111: the jacket alone
    QVERIFY(f->FDVD->isVisibleTo(f->CadreMarges) && !f->FEtiquette->isVisibleTo(f->CadreMarges));
    QCOMPARE(f->Description->text(), QStringLiteral("14 jaquettes, couchage photo brillant Micro-Perforation"));
    // The booklet product follows its page setting.
    Reglages::ecrireBooleen(Reglage::EtiquetteDVDLivret, false);
    choisir(f->LImp, 3);
    QVERIFY(f->FLivret->isVisibleTo(f->CadreMarges) && !f->FJaquette2->isVisibleTo(f->CadreMarges));
    f->NumLivret_Click(0);
    QVERIFY(!f->FLivret->isVisibleTo(f->CadreMarges) && f->FJaquette2->isVisibleTo(f->CadreMarges));
    // Small holes for the extra-large labels only.
    choisir(f->LImp, 0);
    QCOMPARE(Reglages::texte(Reglage::ChoixPaper), QStringLiteral("Q2101"));  // Q2113 is not a CD label
    choisir(f->LVelmora, 5);
    QVERIFY(f->XXL[0]->isVisibleTo(f->FEtiquette) && !f->CD[0]->isVisibleTo(f->FEtiquette));
    choisir(f->LVelmora, 2);
    QVERIFY(!f->XXL[0]->isVisibleTo(f->FEtiquette) && f->CD[0]->isVisibleTo(f->FEtiquette));
    QVERIFY(f->LVelmora->topLevelItem(2)->font(0).bold() && !f->LVelmora->topLevelItem(5)->font(0).bold());
    int visibles = 0;
    for (QWidget* w : f->CadreMarges->findChildren<Croquis*>(QString(), Qt::FindDirectChildrenOnly))
      visibles += w != f->FMarges && w->isVisibleTo(f->CadreMarges);
    QCOMPARE(visibles, 1);
  }

  void regles() {
    Impression* f = fenetre();
    QTest::mouseClick(f->MHorN[8], Qt::LeftButton);
    QCOMPARE(versTwips(f->Feuille->y()), 15);  // 14 twips, to the pixel
    QCOMPARE(Reglages::texte(Reglage::MargeTop), QStringLiteral("-8"));
    QTest::mouseClick(f->MHorP[3], Qt::LeftButton);
    int opaques = 0;
    for (auto* e : f->MHorN) opaques += e->styleSheet().contains(QLatin1String("rgb(0,0,192)"));
    for (auto* e : f->MHorP) opaques += e->styleSheet().contains(QLatin1String("rgb(0,0,192)"));
    QCOMPARE(opaques, 1);
    QVERIFY(f->MHorP[3]->styleSheet().contains(QLatin1String("rgb(0,0,192)")));
    QCOMPARE(Reglages::texte(Reglage::MargeLeft), QStringLiteral("0"));  // the other ruler untouched
    QVERIFY(f->MVertP[0]->styleSheet().contains(QLatin1String("rgb(0,0,192)")));
  }

  // The list tab end to end: the preview of the three films, then each file written as expected
  // and handed to the desktop.
  void listeStandardJusquAuxFichiers() {
    semerTroisFilms();
    for (const char* k : {"0", "4", "9"}) Reglages::ecrire(QStringLiteral("ListeImp"), QString::fromLatin1(k), QStringLiteral("O"));
    Impression* f = fenetre();
    f->Impr_Click(2);
    f->Editer[2]->click();
    QCOMPARE(f->modeleApercu()->rowCount(), 3);
    QVERIFY(f->Editer[0]->isEnabled() && f->Editer[1]->isEnabled() && f->Editer[3]->isEnabled());
    QVERIFY(!f->Chargement->isVisibleTo(f));
    f->Editer[0]->click();
    f->Editer[1]->click();
    f->Editer[3]->click();
    QVERIFY(dialogues->messages.isEmpty());
    QCOMPARE(lire(env->chemin("print/Liste.htm")), attendu("standard.htm"));
    QCOMPARE(lire(env->chemin("print/Liste.txt")), attendu("standard.txt"));
    QCOMPARE(lireClasseur(env->chemin("print/Liste.xlsx")).value("D4"), QStringLiteral("Anglais - ( Mono ) - Français - ( Stéréo )"));
    QCOMPARE(ouverts, (QList<QUrl>{QUrl::fromLocalFile(env->chemin("print/Liste.htm")),
                                   QUrl::fromLocalFile(env->chemin("print/Liste.txt")),
                                   QUrl::fromLocalFile(env->chemin("print/Liste.xlsx"))}));

    // The outputs follow the preview's order.
    f->Apercu_ColumnClick(0);
    f->Editer[1]->click();
    QVERIFY(lire(env->chemin("print/Liste.txt")).indexOf("Zazie") < lire(env->chemin("print/Liste.txt")).indexOf("Moi"));

    // A column change empties the preview and turns the file buttons off.
    f->Sel[4]->click();
    QCOMPARE(f->modeleApercu()->rowCount(), 0);
    QCOMPARE(f->modeleApercu()->tableau().entetes, QStringList({"Titre du film", "Acteur(s)", "Piste audio"}));
    QVERIFY(!f->Editer[0]->isEnabled() && !f->Editer[3]->isEnabled() && f->Editer[2]->isEnabled());
    QCOMPARE(Reglages::lire("ListeImp", "4"), QString());
  }

  // A desktop with no program for a written list says so, and where the file lies, rather than
  // leaving the click without an answer.
  void listeSansProgramme() {
    semerTroisFilms();
    Bureau::ouvrirPage = nullptr;  // the desktop itself
    Impression* f = fenetre();
    f->Impr_Click(2);
    f->Editer[2]->click();
    {
      BureauFactice bureau;
      f->Editer[1]->click();
      QTRY_COMPARE(dialogues->messages.size(), 1);
    }
    const QString texte = dialogues->messages[0].texte;
    QVERIFY2(texte.startsWith(QStringLiteral("Aucun programme de votre bureau n'ouvre les fichiers de ce type")), qPrintable(texte));
    QVERIFY2(texte.contains(QDir::toNativeSeparators(env->chemin("print/Liste.txt"))), qPrintable(texte));
  }

  // The column boxes look as usable as they are: their text greys out while a list kind that
  // ignores them is chosen.
  void colonnesGriseesSelonLeType() {
    Impression* f = fenetre();
    f->Impr_Click(2);
    // The darkest pixel of a box: its text, unless greyed.
    const auto plusSombre = [](QWidget* w) {
      const QImage i = w->grab().toImage();
      int l = 255;
      for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x) l = qMin(l, i.pixelColor(x, y).lightness());
      return l;
    };
    QTest::mouseClick(f->ImpSupp[2], Qt::LeftButton, {}, QPoint(8, f->ImpSupp[2]->height() / 2));
    QVERIFY(f->Sel[0]->isEnabled());
    const int actif = plusSombre(f->Sel[0]);
    QTest::mouseClick(f->ImpSupp[1], Qt::LeftButton, {}, QPoint(8, f->ImpSupp[1]->height() / 2));
    QVERIFY(!f->Sel[0]->isEnabled());
    for (QCheckBox* c : f->Sel) QVERIFY2(plusSombre(c) >= actif + 60, qPrintable(c->text()));
  }

  // A title-list preview keeps the title column only; choosing the standard list then offers
  // those titles for writing.
  void listeDeTitres() {
    semerTroisFilms();
    Reglages::ecrire(QStringLiteral("ListeImp"), QStringLiteral("0"), QStringLiteral("O"));
    Impression* f = fenetre();
    f->ImpSupp[0]->click();
    QVERIFY(f->Editer[0]->isEnabled());
    f->Editer[2]->click();
    QCOMPARE(f->modeleApercu()->tableau().entetes, QStringList({"Titre du film"}));
    QCOMPARE(f->modeleApercu()->tableau().lignes.value(1).cle(), QStringLiteral("N 2"));
    f->Editer[1]->click();
    QCOMPARE(lire(env->chemin("print/Liste.txt")), attendu("simple.txt"));
    f->ImpSupp[2]->click();
    QVERIFY(f->Editer[1]->isEnabled());
  }

  // A preview that cannot be read whole says so and leaves the file buttons off.
  void apercuIncomplet() {
    semerTroisFilms();
    Reglages::ecrire(QStringLiteral("ListeImp"), QStringLiteral("5"), QStringLiteral("O"));
    Impression* f = fenetre();
    Requete(QStringLiteral("DROP TABLE GenreFilms")).executer();
    f->Editer[2]->click();
    QCOMPARE(dialogues->messages.size(), 1);
    QVERIFY(dialogues->messages[0].texte.contains(QStringLiteral("n'a pas pu être préparée")));
    QCOMPARE(f->modeleApercu()->rowCount(), 0);
    QVERIFY(!f->Editer[0]->isEnabled() && !f->Editer[1]->isEnabled() && !f->Editer[3]->isEnabled());
    QVERIFY(!f->Chargement->isVisibleTo(f));
  }

  // A file that cannot be written is reported and nothing is handed to the desktop.
  void fichierImpossible_data() {
    QTest::addColumn<int>("bouton");
    QTest::addColumn<QString>("fichier");
    QTest::newRow("page") << 0 << "print/Liste.htm";
    QTest::newRow("texte") << 1 << "print/Liste.txt";
    QTest::newRow("classeur") << 3 << "print/Liste.xlsx";
  }
  void fichierImpossible() {
    QFETCH(int, bouton);
    QFETCH(QString, fichier);
    semerTroisFilms();
    QVERIFY(QDir().mkpath(env->chemin(fichier)));  // a folder where the file goes
    Impression* f = fenetre();
    f->ImpSupp[0]->click();
    f->Editer[size_t(bouton)]->click();
    QCOMPARE(dialogues->messages.size(), 1);
    QVERIFY(dialogues->messages[0].texte.contains(QStringLiteral("n'a pas pu être écrit")));
    QVERIFY(ouverts.isEmpty());
  }

  // Closing: back to the launcher only when the launcher opened the window.
  void fermer() {
    principale->tag = QStringLiteral("Main");
    Impression* f = fenetre();
    f->Quit->click();
    QCOMPARE(principale->effacements, 0);
    QTest::qWait(20);
    QVERIFY(!instanceExistante<Splash>());

    principale->tag.clear();
    bool lanceurVu = false;
    f = fenetre();
    f->Quit->click();
    QCOMPARE(principale->effacements, 1);
    auto* t = new QTimer(this);
    connect(t, &QTimer::timeout, this, [&, t] {
      Splash* s = instanceExistante<Splash>();
      if (!s || !s->isVisible()) return;
      t->stop();
      lanceurVu = true;
      s->Quit->click();
    });
    t->start(5);
    QTRY_VERIFY(lanceurVu);
  }

  // Pictures of the window (kept when KINORELL_CAPTURES names a folder).
  // The printer set-up speaks French down to its properties, with Qt's own catalogue and the
  // program's texts for what that catalogue leaves in English; other windows' texts are left alone.
  void dialogueImprimanteEnFrancais() {
    QTranslator qt;
    QVERIFY(qt.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    TraductionQt nous;
    QCoreApplication::installTranslator(&qt);
    QCoreApplication::installTranslator(&nous);
    QPrinter imprimante;
    QStringList textes;
    {
      QPrintDialog d(&imprimante);
      d.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile);
      d.show();
      auto* proprietes = d.findChild<QPushButton*>(QStringLiteral("properties"));
      QVERIFY(proprietes);
      QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::allWidgets()) {  // the dialog and its properties dialog
          if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) textes << t->tabText(i);
          if (auto* b = qobject_cast<QAbstractButton*>(w)) textes << b->text();
          if (auto* l = qobject_cast<QLabel*>(w)) textes << l->text();
          if (auto* g = qobject_cast<QGroupBox*>(w)) textes << g->title();
          if (w->isWindow()) textes << w->windowTitle();
        }
        if (auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget()); m && m != &d) m->reject();
      });
      QTest::mouseClick(proprietes, Qt::LeftButton);
      d.reject();
    }
    QCoreApplication::removeTranslator(&nous);
    QCoreApplication::removeTranslator(&qt);
    QVERIFY2(textes.contains(QStringLiteral("Avancé")), qPrintable(textes.join(QLatin1Char('|'))));
    for (const char* anglais : {"Advanced", "Printer Properties", "Double Sided Printing", "Off", "Long side binding"})
      QVERIFY2(!textes.contains(QLatin1String(anglais)), anglais);
    QCOMPARE(nous.translate("QMessageBox", "Off"), QString());
  }

  void captures() {
    semerTroisFilms();
    for (const char* k : {"0", "1", "4", "9"}) Reglages::ecrire(QStringLiteral("ListeImp"), QString::fromLatin1(k), QStringLiteral("O"));
    Impression* f = fenetre();
    f->Impr_Click(2);
    f->Editer[2]->click();
    QVERIFY(capturer(f, QStringLiteral("impression_liste")));
    f->Impr_Click(0);
    f->Marge[1]->click();
    f->LVelmora->setCurrentItem(f->LVelmora->topLevelItem(3));
    f->LVelmora_Click();
    QVERIFY(capturer(f, QStringLiteral("impression_papier")));
    f->Marge[0]->click();
    f->MHorN_Click(3);
    f->MVertP_Click(5);
    QVERIFY(capturer(f, QStringLiteral("impression_marges")));
    f->Impr_Click(1);
    QVERIFY(capturer(f, QStringLiteral("impression_jaquette")));
    for (int c = 2; c <= 5; ++c) {
      f->Impr_Click(0);
      f->Marge[1]->click();
      f->LImp->setCurrentItem(f->LImp->topLevelItem(c - 1));
      f->LImp_Click();
      QVERIFY(capturer(f->CadreMarges, QStringLiteral("impression_miniature_%1").arg(c)));
    }
  }
};

QTEST_MAIN(TestImpression)
#include "tst_impression.moc"
