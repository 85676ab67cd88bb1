// The detail panel: a film or a person applied to the controls, pages, photo and fonts.
#include "Captures.h"
#include "Constructeur.h"
#include "Environnement.h"
#include "catalogue/Schema.h"
#include "detail/AjusterPhoto.h"
#include "detail/ChampsDetail.h"
#include "detail/ui/PanneauDetail.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/Unites.h"
#include "shell/ui/BoutonImage.h"

#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

namespace {

const QString M = General::MarqueurVide();

QStringList legendes(const std::vector<BoutonImage*>& t) {
  QStringList l;
  for (auto* b : t) l << (b->text() == M ? QStringLiteral("·") : b->text());
  return l;
}

}  // namespace

class TestPanneauDetail : public QObject {
  Q_OBJECT

 private slots:
  void filmComplet_() {
    Environnement env;
    Constructeur c;
    QImage jaquette(300, 420, QImage::Format_RGB32);
    jaquette.fill(QColor(0x30, 0x60, 0xa0));
    const QString photo = env.chemin("jaquette.png");
    QVERIFY(jaquette.save(photo));
    const qint32 pret = c.valeur("Pret", "Marie Dupont");
    const qint32 n = c.ajouter(filmComplet(photo).champ("PPret", pret));

    PanneauDetail p;
    p.ReTailler(8000, 6975);
    p.LTDroit->setText("Le Grand Bleu");
    p.ChargerFilm(n);
    QCOMPARE(p.TOriginal->text(), "The Big Blue");
    for (auto* memo : {p.Hist, p.Infos}) QVERIFY(!memo->textCursor().hasSelection());
    QCOMPARE(p.Duree->text(), "168 min");
    // Values in the order of their keys, then the empty slot.
    QStringList genres{"Drame", "Aventure"};
    if (c.valeur("Genre", "Aventure") < c.valeur("Genre", "Drame")) genres.swapItemsAt(0, 1);
    QCOMPARE(legendes(p.Genre), genres << "·");
    QCOMPARE(p.Pays.size(), size_t(4));
    QCOMPARE(legendes(p.Acteur).size(), 5);
    QCOMPARE(p.Acteur.back()->text(), M);
    QCOMPARE(legendes(p.Scen), QStringList({"Luc Besson", "Robert Garland", "Marilyn Goldin", "·"}));
    QCOMPARE(p.NPret->text(), "Marie Dupont");
    QCOMPARE(p.PrixA->text(), "19,99 (€ Euro)");
    QCOMPARE(p.Zone->text(), "2");
    QVERIFY(!p.Zone->isHidden());
    QCOMPARE(p.FCinema->text(), "Cinémascope 2.35");
    QCOMPARE(p.Bonus.size(), size_t(3));
    QCOMPARE(tag(p.Genre[0]), QString::number(c.valeur("Genre", genres[0])));
    QCOMPARE(tag(p.Genre[2]), QString());
    QCOMPARE(tag(p.Rectoverso[0]), photo);
    QVERIFY(p.Hist->toPlainText().startsWith("Jacques Mayol"));
    QCOMPARE(p.boite(p.Qualite).width, 950.0);
    QCOMPARE(p.Qualite->toolTip(), " Passable ");

    // Every element of a list is visible and stacked 100 twips under the one before.
    for (size_t i = 1; i < p.Pays.size(); ++i) {
      QVERIFY(!p.Pays[i]->isHidden());
      QCOMPARE(p.boite(p.Pays[i]).top, p.boite(p.Pays[i - 1]).bas() + 100);
    }
    QCOMPARE(p.boite(p.LColl).top, p.boite(p.Pays.back()).bas() + 600);
    QCOMPARE(p.etendue(0), p.boite(p.Coll.back()).bas() + 400);
    QCOMPARE(p.boite(p.Acteur[1]).top, 200.0 + 405 + 50);
    QCOMPARE(p.etendue(5), p.boite(p.Bonus.back()).bas() + 400);
    QVERIFY(p.LDNaiss->isHidden() && !p.LBonus->isHidden());
    p.AfficherPage(6);
    QVERIFY(p.LMus->isVisibleTo(&p) && p.Mus[0]->isVisibleTo(&p));  // a film's page 6 shows its music
    p.AfficherPage(0);

    // The photo page shows the front picture, fitted into its frame.
    QCOMPARE(p.pageCourante(), 0);
    QCOMPARE(tag(p.Cadre), "0");
    const Boite cadre = p.boite(p.Cadre), image = p.boite(p.Photo);
    QVERIFY(image.width > 0 && image.left >= cadre.left && image.bas() <= cadre.bas() + 15);
    // It stays inside the frame's inner area: the border shows all round.
    const Boite interieur = InterieurCadre(cadre);
    QVERIFY(image.left >= interieur.left && image.top >= interieur.top);
    QVERIFY(image.left + image.width <= interieur.left + interieur.width && image.bas() <= interieur.bas());
    QVERIFY(p.Photo->pixmap().toImage().pixelColor(5, 5) == QColor(0x30, 0x60, 0xa0));

    // A look at every page at the size of the restored window.
    p.show();
    for (int page = 0; page < 7; ++page) {
      p.AfficherPage(page);
      QCoreApplication::processEvents();
      QVERIFY(capturer(&p, QStringLiteral("film_page%1").arg(page)));
    }

    // Another film with fewer values leaves no element of the first behind.
    const qint32 m = c.ajouter(DescFilm("Nikita").avec("Acteur", {"Anne Parillaud", "Jean Reno"}));
    p.ChargerFilm(m);
    QCOMPARE(p.Acteur.size(), size_t(3));
    QCOMPARE(legendes(p.Genre), QStringList({"·"}));
    // The spare elements are hidden, and those on view show the new film's values.
    auto visibles = [&p](int page, const QString& nom) {
      QStringList l;
      for (auto* b : p.Detail_Film[size_t(page)]->findChildren<BoutonImage*>(nom))
        if (!b->isHidden()) l << (b->text() == M ? QStringLiteral("·") : b->text());
      return l;
    };
    QCOMPARE(visibles(3, "Acteur"), legendes(p.Acteur));
    QCOMPARE(legendes(p.Acteur).mid(2), QStringList({"·"}));
    QVERIFY(legendes(p.Acteur).contains("Anne Parillaud") && legendes(p.Acteur).contains("Jean Reno"));
    QCOMPARE(visibles(1, "Genre"), QStringList({"·"}));
    QCOMPARE(p.NPret->text(), M);
    QVERIFY(p.Zone->isHidden());  // no medium: no zone
  }

  void personne() {
    Environnement env;
    Constructeur c;
    const qint32 n = c.ajouter(filmComplet(QString()));
    const qint32 a = c.personne("Acteur", "Jean Reno",
                                {{"DateNaiss", "30/07/1948"}, {"LieuNaiss", "Casablanca"},
                                 {"Bio1", "Né au Maroc de parents andalous."}, {"Observ1", "Léon, Nikita."},
                                 {"Lien1", "http://exemple.fr/jean-reno"}});
    PanneauDetail p;
    p.ReTailler(8000, 6975);
    p.ChargerFilm(n);
    p.AfficherPage(3);
    p.ChargerPersonne("Acteur", a);
    QVERIFY(p.personneAffichee());
    QCOMPARE(p.pageCourante(), 0);  // a person has no page 3
    for (int i = 1; i <= 5; ++i) QVERIFY(p.Btn_Detail_Film[size_t(i)]->isHidden());
    QCOMPARE(p.DNaiss->text(), "30/07/1948");
    QCOMPARE(p.Lieu->toPlainText(), "Casablanca");
    QCOMPARE(p.Liens[0]->text(), "http://exemple.fr/jean-reno");
    QCOMPARE(p.Liens[1]->text(), M);
    QCOMPARE(legendes(p.Bonus), QStringList({"·"}));
    QVERIFY(!p.LDNaiss->isHidden() && p.LMus->isHidden() && p.Bonus[0]->isHidden());
    QCOMPARE(p.etendue(5), p.boite(p.Obs).bas() + 400);
    // No photo: the placeholder.
    QCOMPARE(p.Photo->pixmap().size(), QSize(twips(p.boite(p.Photo).width), twips(p.boite(p.Photo).height)));

    p.AfficherPage(6);
    p.show();
    QCoreApplication::processEvents();
    QVERIFY(capturer(&p, QStringLiteral("personne_page6")));
    p.ChargerPersonne("Realis", c.personne("Realis", "Luc Besson"));
    QCOMPARE(p.pageCourante(), 6);  // page 6 stays on view
    QCOMPARE(p.DNaiss->text(), M);
    QCOMPARE(p.Lieu->toPlainText(), QString());

    // Back to a film: every tab again, the film block on page 6.
    p.ChargerFilm(n);
    QVERIFY(!p.Btn_Detail_Film[3]->isHidden());
    QVERIFY(!p.personneAffichee() && p.LDNaiss->isHidden() && !p.LBonus->isHidden());
  }

  // The birthplace box holds no more than its column: a paste past the limit and what the limit
  // leaves out of it are one step, which Ctrl+Z takes back whole.
  void lieuBorneAnnulable() {
    Environnement env;
    Constructeur c;
    PanneauDetail p;
    p.ReTailler(8000, 6975);
    p.ChargerPersonne("Acteur", c.personne("Acteur", "Jean Reno", {{"LieuNaiss", "Paris"}}));
    p.AfficherPage(6);
    p.Lieu->setReadOnly(false);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QTest::mouseClick(p.Lieu->viewport(), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::keyClick(p.Lieu, Qt::Key_End, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QString(60, QLatin1Char('x')));
    QTest::keyClick(p.Lieu, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(p.Lieu->toPlainText(), QStringLiteral("Paris") + QString(45, QLatin1Char('x')));
    QTest::keyClick(p.Lieu, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p.Lieu->toPlainText(), QStringLiteral("Paris"));
  }

  void videEtPhoto() {
    Environnement env;
    PanneauDetail p;
    p.ReTailler(8000, 6975);
    p.Vider();
    for (auto* b : {p.TOriginal, p.Duree, p.Annee, p.Nom, p.TSupport, p.DPret, p.NPret, p.PrixA, p.FCinema, p.Couleur})
      QCOMPARE(b->text(), M);
    for (auto* t : {&p.Genre, &p.Pays, &p.Acteur, &p.Real, &p.Cost, &p.STitre, &p.Piste, &p.Bonus})
      QCOMPARE(legendes(*t), QStringList({"·"}));
    QCOMPARE(p.LTDroit->text(), QString());

    // Unreadable and missing pictures show the placeholder; a readable one its own picture.
    QFile faux(env.chemin("faux.jpg"));
    QVERIFY(faux.open(QIODevice::WriteOnly));
    faux.write("rien");
    faux.close();
    QImage petite(40, 30, QImage::Format_RGB32);
    petite.fill(Qt::green);
    QVERIFY(petite.save(env.chemin("petite.png")));
    const QSize place = p.Photo->size();
    definirTag(p.Rectoverso[0], env.chemin("faux.jpg"));
    definirTag(p.Rectoverso[1], env.chemin("petite.png"));
    p.Rectoverso_Click(1, true);
    QCOMPARE(tag(p.Cadre), "1");
    QCOMPARE(p.Photo->size(), QSize(40, 30));  // smaller than the frame: natural size
    QVERIFY(p.Rectoverso[1]->isChecked() && !p.Rectoverso[0]->isChecked());
    p.Loops->setChecked(true);  // the zoom stretches it
    QCOMPARE(Reglages::texte(Reglage::Loop), "Vrai");
    QCOMPARE(p.Loops->toolTip(), QStringLiteral("Rétrécir la photo"));
    QVERIFY(p.Photo->width() > 40);
    p.Rectoverso_Click(0, true);
    QCOMPARE(tag(p.Cadre), "0");
    QVERIFY(p.Photo->pixmap().toImage().pixelColor(p.Photo->width() / 2, 2) != QColor(Qt::green));
    QCOMPARE(p.Photo->size(), place);  // the placeholder keeps its own size under the zoom
    p.Loops->setChecked(false);
    QCOMPARE(Reglages::texte(Reglage::Loop), "Faux");
    QCOMPARE(p.Photo->size(), place);
    p.Rectoverso_Click(0, false);  // a release does nothing
    QCOMPARE(tag(p.Cadre), "0");
  }

  // The purchase price as the panel shows it: the value chooser's form with the chosen currency,
  // any other whole number as whole euros (the conversion from francs writes four and five
  // digits).
  void prixAffiche_data() {
    QTest::addColumn<QString>("prix");
    QTest::addColumn<QString>("legende");
    QTest::newRow("1524") << "1524" << "1524€ Euro";
    QTest::newRow("15245") << "15245" << "15245€ Euro";
    QTest::newRow("forme du choix") << "105245" << "52,45 ($US Dollar américain)";
    QTest::newRow("120") << "120" << "120€ Euro";
  }
  void prixAffiche() {
    QFETCH(QString, prix);
    QFETCH(QString, legende);
    Environnement env;
    Reglages::ecrire(Reglage::TMonnaie, QStringLiteral("$US Dollar américain"));
    Constructeur c;
    const qint32 n = c.ajouter(DescFilm("Nikita").surSupport("DVD 7", "DVD").champSupport("PrixAchat", prix));
    PanneauDetail p;
    p.ReTailler(8000, 6975);
    p.ChargerFilm(n);
    QCOMPARE(p.PrixA->text(), legende);
  }

  // Each new record shows every page from its top; the same record shown again keeps its place.
  void defilementRemisEnHaut() {
    Environnement env;
    Constructeur c;
    const qint32 a = c.ajouter(filmComplet(QString()));
    const qint32 b = c.ajouter(filmComplet(QString()));
    PanneauDetail p;
    p.ReTailler(6000, 2500);  // short: page 1 scrolls
    p.show();
    p.ChargerFilm(a);
    p.AfficherPage(1);
    QScrollBar* barre = p.SSScroll[0]->verticalScrollBar();
    QVERIFY(barre->maximum() > 0);
    barre->setValue(barre->maximum());
    p.ChargerFilm(a);
    QCOMPARE(barre->value(), barre->maximum());
    p.ChargerFilm(b);
    for (QScrollArea* s : p.SSScroll) QCOMPARE(s->verticalScrollBar()->value(), 0);
  }

  void pagesEtClics() {
    Environnement env;
    PanneauDetail p;
    p.ReTailler(8000, 6975);
    QSignalSpy pages(&p, &PanneauDetail::pageChangee);
    QSignalSpy champs(&p, &PanneauDetail::champClique);
    p.show();
    QTest::mouseClick(p.Btn_Detail_Film[4], Qt::LeftButton);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(p.pageCourante(), 4);
    QVERIFY(p.Detail_Film[4]->isVisible() && !p.Detail_Film[0]->isVisible());
    QTest::mouseClick(p.Btn_Detail_Film[4], Qt::LeftButton);  // already on view: stays pressed
    QVERIFY(p.Btn_Detail_Film[4]->isChecked());
    QTest::mouseClick(p.Real[0], Qt::RightButton);
    QTest::mouseClick(p.Real[0], Qt::LeftButton);
    QCOMPARE(champs.size(), 2);
    QCOMPARE(champs[0][0].toString(), "Real");
    QCOMPARE(champs[0][2].value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(champs[1][2].value<Qt::MouseButton>(), Qt::LeftButton);
    QVERIFY(!p.Real[0]->isChecked());  // released after the click
    p.Saisie[3]->show();
    p.AfficherPage(2);
    QVERIFY(p.Saisie[3]->isHidden());
    p.CacherPages();
    QVERIFY(p.BarreVert->isHidden() && !p.Detail_Film[2]->isVisible());
  }

  // Every field the field table describes is a control of that name on its page; the panel finds
  // the buttons of each value field by its name, and a field edited in place has its page's editor.
  // A field the user fills (typed, or a file chosen) whose column has a length limit carries the
  // caption its page shows, which names it when a text is refused.
  void champsDecrits() {
    Environnement env;
    PanneauDetail p;
    for (const ChampDetail& ch : ChampsDetail::tous()) {
      const bool rempli = ch.editeur == EditeurChamp::Saisie || ch.editeur == EditeurChamp::Fichier ||
                          ch.genre == GenreChamp::Texte;
      const bool borne = std::any_of(ch.colonnes.cbegin(), ch.colonnes.cend(),
                                     [&](const QString& col) { return Schema::limite(ch.table, col) > 0; });
      if (rempli && borne) {
        QStringList legendes;
        for (const QLabel* l : p.Detail_Film[size_t(ch.page)]->findChildren<QLabel*>()) legendes << l->text();
        QVERIFY2(!ch.libelle.isEmpty() && legendes.contains(ch.libelle), qPrintable(ch.controle));
      }
      const auto trouves = p.Detail_Film[size_t(ch.page)]->findChildren<QWidget*>(ch.controle);
      QVERIFY2(!trouves.isEmpty(), qPrintable(ch.controle));
      if (ch.saisie >= 0) QCOMPARE(ch.saisie, ch.page - 1);
      BoutonImage* b = p.element(ch.controle, 0);
      const bool bouton = ch.genre != GenreChamp::Texte && ch.genre != GenreChamp::Image;
      QVERIFY2(bouton == (b != nullptr), qPrintable(ch.controle));
      if (b) QVERIFY2(trouves.contains(b), qPrintable(ch.controle));
      if (ch.editeur == EditeurChamp::Saisie || ch.editeur == EditeurChamp::Fichier)
        QVERIFY2(ch.saisie >= 0, qPrintable(ch.controle));
    }
    QCOMPARE(p.element(QStringLiteral("Liens"), 1), p.Liens[1]);
    QVERIFY(!p.element(QStringLiteral("Liens"), 2));
  }

  void polices() {
    Environnement env;
    Reglages::ecrire(Reglage::Forecolor, 255);
    Reglages::ecrire(Reglage::FontSize, 14);
    Reglages::ecrire(Reglage::FontBold, "True");  // only "Vrai" makes it bold
    PanneauDetail p;
    p.ReTailler(8000, 6975);
    QCOMPARE(General::CouleurSelection, qint64(0xFF0000));
    QCOMPARE(p.Genre[0]->font().pointSizeF(), 14.0);
    QVERIFY(!p.Genre[0]->font().bold());
    QCOMPARE(p.LNPret->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(p.TSaisie[0]->font().pointSizeF(), 14.0);
    // Bigger text makes taller rows: the flow follows the controls' heights.
    QVERIFY(p.boite(p.LGenre).height >= 400);
    QCOMPARE(p.boite(p.Genre[0]).top, p.boite(p.LGenre).bas() + 100);
    Reglages::ecrire(Reglage::Forecolor, 0);
    p.AppliquerPolices();
    QCOMPARE(General::CouleurSelection, qint64(255));
  }
};

QTEST_MAIN(TestPanneauDetail)
#include "tst_panneaudetail.moc"
