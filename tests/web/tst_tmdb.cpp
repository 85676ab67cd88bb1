// The TMDb window against a server of our own on 127.0.0.1: search, a result's sheet and cover,
// the saved sheets, the export button's state, the missing key, the remembered search text and
// the restore code.

#include "Captures.h"
#include "DialoguesScriptes.h"
#include "DonneesTmdb.h"
#include "Environnement.h"
#include "Frappe.h"
#include "PrincipaleFactice.h"
#include "ServeurHttpTest.h"
#include "shell/General.h"
#include "shell/RegistreFenetres.h"
#include "shell/Reglages.h"
#include "shell/Restauration.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/Principale.h"
#include "catalogue/Catalogue.h"
#include "web/FichierFilm.h"
#include "web/ui/FenetresWeb.h"
#include "web/ui/Tmdb.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QTreeWidget>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

namespace {

// These are references to the shared test data, under shorter names.
const QString& kCle = kCleTmdb;
const QByteArray& kAffiche = kAffiche655;
QByteArray donnee(const char* nom) { return donneeTmdb(nom); }

// A poster drawn for the tests.
QByteArray affiche(const QString& titre, int largeur) {
  // The image is 2:3, so height is width×3/2 with integer division: 500 gives 750 and 185 gives
  // 277.
  QImage img(largeur, largeur * 3 / 2, QImage::Format_RGB32);
  img.fill(QColor(0x2a, 0x3d, 0x5c));
  QPainter p(&img);
  // An orange band fills the lower third.
  p.fillRect(QRect(0, img.height() * 2 / 3, img.width(), img.height() / 3), QColor(0xc9, 0x6a, 0x27));
  // The frame's pen is width/50+1 pixels wide: 11 at 500, 4 at 185.
  p.setPen(QPen(QColor(0xf3, 0xea, 0xd6), largeur / 50 + 1));
  p.drawRect(img.rect().adjusted(8, 8, -8, -8));
  QFont f = p.font();
  f.setPixelSize(largeur / 8);
  f.setBold(true);
  p.setFont(f);
  // The title is drawn in the top two thirds, in bold at width/8 pixels (62 at 500), wrapping as
  // needed.
  p.drawText(img.rect().adjusted(16, 16, -16, -img.height() / 3), Qt::AlignCenter | Qt::TextWordWrap, titre);
  p.end();
  QByteArray b;
  QBuffer buf(&b);
  buf.open(QIODevice::WriteOnly);
  // The JPEG bytes go to b through the buffer, so no file is written.
  img.save(&buf, "JPG");
  return b;
}

}  // namespace

// init gives each test a new environment, local HTTP server, scripted dialogs and a
// PrincipaleFactice, and cleanup takes them down again.
class TstTmdb : public QObject {
  Q_OBJECT
  std::unique_ptr<Environnement> env;
  std::unique_ptr<ServeurHttpTest> serveur;
  std::unique_ptr<DialoguesScriptes> dialogues;
  std::unique_ptr<PrincipaleFactice> principale;
  // The test owns the window: cleanup deletes it, and texteRetenu deletes and reopens it.
  Tmdb* f = nullptr;

  void ouvrir() {
    f = new Tmdb();
    f->definirRetourLanceur(false);  // no modal launcher between two tests
    // Form_Load reads the settings in force, such as the key and the remembered search text.
    // Anything a test writes before ouvrir is therefore what the window starts with.
    f->Form_Load();
  }
  void rechercher(const QString& texte) {
    // The slot is called directly, and the tests check the results as soon as it returns.
    f->TRecherche->setText(texte);
    f->BtnRec_Click();
  }
  void cliquer(int ligne) {
    // The row is made current before the handler runs, because the handler works on the current
    // item.
    f->Liste1->setCurrentItem(f->Liste1->topLevelItem(ligne));
    f->Liste1_Click();
  }

 private slots:
  void init() {
    env = std::make_unique<Environnement>();
    serveur = std::make_unique<ServeurHttpTest>();
    dialogues = std::make_unique<DialoguesScriptes>();
    principale = std::make_unique<PrincipaleFactice>();
    // Exports reload the main list through the installed Principale; principale->listes records
    // each reload.
    Principale::installer(principale.get());
    // The API and image bases point at the local server, so every request lands in
    // serveur->requetes and finds the routes below.
    Reglages::ecrire(Reglage::WebTmdbApi, serveur->adresse() + QStringLiteral("/3"));
    Reglages::ecrire(Reglage::WebTmdbImages, serveur->adresse() + QStringLiteral("/t/p"));
    Reglages::ecrire(Reglage::TmdbCle, kCle);
    serveur->route("/3/search/movie", donnee("recherche.json"));
    serveur->route("/3/movie/655", donnee("film_655.json"));
    serveur->route("/3/movie/655/casts", donnee("casts_655.json"));
    // The poster is served at two sizes, under its original path and the w185 path.
    serveur->route("/t/p/original" + kAffiche, affiche(QStringLiteral("Paris, Texas"), 500));
    serveur->route("/t/p/w185" + kAffiche, affiche(QStringLiteral("Paris, Texas"), 185));
  }
  void cleanup() {
    // The window is deleted first, before Principale is uninstalled and the dialogs, server and
    // environment it used are released.
    delete f;
    f = nullptr;
    Principale::installer(nullptr);
    dialogues.reset();
    serveur.reset();
    env.reset();
  }

  void rechercheEtFiche() {
    ouvrir();
    // Export stays off until a sheet is shown.
    QVERIFY(!f->Export->isEnabled());
    QVERIFY(!f->AvisCle->isVisible() && f->AvisCle->isHidden());
    rechercher(QStringLiteral("Paris"));
    QVERIFY(dialogues->messages.isEmpty());
    QCOMPARE(f->Liste1->topLevelItemCount(), 3);
    QCOMPARE(f->Liste1->headerItem()->text(2), QStringLiteral("Photo"));
    QCOMPARE(f->Liste1->topLevelItem(0)->text(0), QStringLiteral("655"));
    QCOMPARE(f->Liste1->topLevelItem(0)->text(1), QStringLiteral("Paris, Texas"));
    QCOMPARE(f->Liste1->topLevelItem(0)->text(2), serveur->adresse() + QStringLiteral("/t/p/XXX") + QString::fromLatin1(kAffiche));
    QVERIFY(f->Liste1->topLevelItem(1)->text(2).isEmpty());  // null poster
    // The last result is selected; nothing is loaded yet.
    QCOMPARE(f->Liste1->currentItem(), f->Liste1->topLevelItem(2));
    QCOMPARE(serveur->requetes.size(), 1);
    // The link shown to the user never carries the key.
    QVERIFY(!f->Lien->text().contains(kCle));

    // The click fetches the film, its cast and its cover, saves the cover as covers/tmdb-655.jpg,
    // and saves a sheet, which appears in Lstfichiers.
    cliquer(0);
    QVERIFY(dialogues->messages.isEmpty());
    QCOMPARE(f->texteDatas(0), QStringLiteral("Paris, Texas"));
    QCOMPARE(f->texteDatas(2), QStringLiteral("19/05/1984"));
    QCOMPARE(f->Liste[2]->count(), 1);
    QCOMPARE(f->Liste[1]->count(), 4);
    QCOMPARE(f->Liste[1]->item(3)->text(), QStringLiteral("Aurore Clément"));
    QCOMPARE(f->photoTag(), env->chemin(QStringLiteral("covers/tmdb-655.jpg")));
    QVERIFY(!f->Photo->pixmap().isNull());
    QVERIFY(f->Export->isEnabled());
    QVERIFY(!f->Chargement->isVisible());
    QCOMPARE(f->Lstfichiers->count(), 1);
    QCOMPARE(f->Lstfichiers->item(0)->text(), QStringLiteral("Paris, Texas"));
    QVERIFY(f->Fond->isEnabled());

    // A second click asks nothing.
    const int avant = serveur->requetes.size();
    // The film already shown is not asked for again.
    cliquer(0);
    QCOMPARE(serveur->requetes.size(), avant);
    QCOMPARE(f->texteDatas(0), QStringLiteral("Paris, Texas"));

    // The export takes the fields as shown and reloads the main list.
    Reglages::ecrire(Reglage::Tris, 3);
    f->Export_Click();
    QVERIFY(dialogues->messages.isEmpty());
    QCOMPARE(principale->listes, QList<int>{3});
    QCOMPARE(f->Titre1->text(), QStringLiteral(" PARIS, TEXAS"));
  }

  // Export is on only while a sheet with a title is shown.
  void exportSelonLaFiche() {
    ouvrir();
    rechercher(QStringLiteral("Paris"));
    QVERIFY(!f->Export->isEnabled());
    // A click while Export is off does nothing: the main list is not reloaded.
    f->Export_Click();
    QVERIFY(principale->listes.isEmpty());
    cliquer(0);
    QVERIFY(f->Export->isEnabled());
    // Export follows the title field as it changes: blanks alone turn it off, and any visible text
    // turns it back on.
    static_cast<QLineEdit*>(f->Datas[0])->setText(QStringLiteral("  "));
    QVERIFY(!f->Export->isEnabled());
    static_cast<QLineEdit*>(f->Datas[0])->setText(QStringLiteral("Paris, Texas (version longue)"));
    QVERIFY(f->Export->isEnabled());
    // A failed load empties the sheet and turns Export off.
    serveur->route("/3/movie/38117", donnee("erreur_404.json"), 404);
    cliquer(1);
    QCOMPARE(dialogues->messages.size(), 1);
    QCOMPARE(dialogues->messages[0].texte, QStringLiteral("Le serveur a répondu par une erreur (404)."));
    QVERIFY(f->texteDatas(0).isEmpty());
    QCOMPARE(f->Liste[1]->count(), 0);
    QVERIFY(f->photoTag().isEmpty());
    QVERIFY(!f->Export->isEnabled());
    QCOMPARE(f->Lstfichiers->count(), 1);
  }

  void sansCle() {
    // With no key, the window shows a notice naming the TmdbCle setting.
    Reglages::ecrire(Reglage::TmdbCle, QString());
    ouvrir();
    QVERIFY(!f->AvisCle->isHidden());
    QVERIFY(f->AvisCle->text().contains(QStringLiteral("TmdbCle")));
    rechercher(QStringLiteral("Paris"));
    QCOMPARE(dialogues->messages.size(), 1);
    // The search gives a message naming the KINORELL_TMDB_KEY variable and sends nothing to the
    // server.
    QVERIFY(dialogues->messages[0].texte.contains(QStringLiteral("KINORELL_TMDB_KEY")));
    QVERIFY(serveur->requetes.isEmpty());
    QCOMPARE(f->Liste1->topLevelItemCount(), 0);
    // Given at last, the key is taken at the next search.
    Reglages::ecrire(Reglage::TmdbCle, kCle);
    rechercher(QStringLiteral("Paris"));
    QCOMPARE(f->Liste1->topLevelItemCount(), 3);
    QVERIFY(f->AvisCle->isHidden());
  }

  // A saved sheet opens without a request, into emptied fields; only TMDb sheets are listed, and
  // one of an earlier layout exports with its cover.
  void fichesEnregistrees() {
    ouvrir();
    rechercher(QStringLiteral("Paris"));
    cliquer(0);
    QCOMPARE(f->texteDatas(9), QStringLiteral("Paris, Texas"));
    // A MovieCovers sheet is not a TMDb sheet.
    QVERIFY(FichierFilm::ecrireLignes(env->chemin(QStringLiteral("movies/ZAZIE DANS LE METRO.FILM")),
                                      {QStringLiteral("ZAZIE DANS LE METRO"), QStringLiteral("Louis Malle/Jean Dupont"),
                                       QStringLiteral("1960")}));
    // A sheet saved under its title by an earlier version, its cover's name missing.
    QVERIFY(FichierFilm::ecrireLignes(env->chemin(QStringLiteral("movies/Zazie.film")),
                                      {QStringLiteral("Zazie"), QStringLiteral("Louis Malle, Jean Dupont"),
                                       QStringLiteral("28/10/1960"), QString(), QString(), QString(), QString(), QString(),
                                       QString(), QString(), QString()}));
    QDir().mkpath(env->chemin(QStringLiteral("covers")));
    QFile c(env->chemin(QStringLiteral("covers/Zazie.jpg")));
    QVERIFY(c.open(QIODevice::WriteOnly));
    c.write(affiche(QStringLiteral("Zazie"), 200));
    c.close();
    // Only the eleven-line Zazie sheet joins the list, not the three-line MovieCovers one.
    f->ChargerFichiers();
    QCOMPARE(f->Lstfichiers->count(), 2);
    QCOMPARE(f->Lstfichiers->item(0)->text(), QStringLiteral("Paris, Texas"));
    QCOMPARE(f->Lstfichiers->item(1)->text(), QStringLiteral("Zazie"));
    const int avant = serveur->requetes.size();
    // A real mouse click on the item's centre drives the list's own click path instead of a
    // handler.
    QTest::mouseClick(f->Lstfichiers->viewport(), Qt::LeftButton, {},
                      f->Lstfichiers->visualItemRect(f->Lstfichiers->item(1)).center());
    QCOMPARE(serveur->requetes.size(), avant);
    QCOMPARE(f->texteDatas(0), QStringLiteral("Zazie"));
    // The directors line "Louis Malle, Jean Dupont" is split on the comma into two entries.
    QCOMPARE(f->Liste[2]->count(), 2);
    QVERIFY(f->texteDatas(9).isEmpty());  // nothing left from the film shown before
    // Its cover field is empty, so the cover is found as covers/<title>.jpg.
    QCOMPARE(f->photoTag(), env->chemin(QStringLiteral("covers/Zazie.jpg")));
    QCOMPARE(f->Liste[1]->count(), 0);
    QVERIFY(f->Export->isEnabled());
    QTest::mouseClick(f->Export, Qt::LeftButton);
    QCOMPARE(principale->listes.size(), 1);
    // The export stores the title in upper case and writes the cover path to both photo columns.
    Requete r(QStringLiteral("SELECT Photo1, Photo2 FROM LFilms WHERE TFilm = 'ZAZIE'"));
    QVERIFY(r.suivante());
    QCOMPARE(r.valeur(0).toString(), env->chemin(QStringLiteral("covers/Zazie.jpg")));
    QCOMPARE(r.valeur(1).toString(), env->chemin(QStringLiteral("covers/Zazie.jpg")));
  }

  // Saved sheets of one title are told apart in the list: by their year, and by their id where
  // the year does not do it; a click on each opens its own sheet.
  void fichesDeMemeTitre_data() {
    // Each row writes one sheet per id under Tmdb/. A label gains a year when another sheet's
    // title differs only in letter case, and an id when the years cannot tell them apart or a date
    // is missing. A title of its own, like Zazie, gets neither.
    QTest::addColumn<QStringList>("fiches");  // id|title|release date|what the list shows
    QTest::addColumn<QStringList>("liste");
    QTest::newRow("années différentes")
        << QStringList{"9655|Paris, Texas|02/03/2021|Paris, Texas (2021)", "655|Paris, Texas|19/05/1984|Paris, Texas (1984)",
                       "1|Zazie|28/10/1960|Zazie"}
        << QStringList{"Paris, Texas (1984)", "Paris, Texas (2021)", "Zazie"};
    QTest::newRow("même année")
        << QStringList{"655|Fight Club|15/10/1999|Fight Club (1999, n° 655)", "550|Fight Club|10/11/1999|Fight Club (1999, n° 550)"}
        << QStringList{"Fight Club (1999, n° 550)", "Fight Club (1999, n° 655)"};
    QTest::newRow("sans date") << QStringList{"550|Fight Club|10/11/1999|Fight Club (1999)", "655|Fight Club||Fight Club (n° 655)"}
                               << QStringList{"Fight Club (n° 655)", "Fight Club (1999)"};
    QTest::newRow("autres capitales")
        << QStringList{"550|Fight Club|10/11/1999|Fight Club (1999)", "655|FIGHT CLUB|02/03/2021|FIGHT CLUB (2021)"}
        << QStringList{"Fight Club (1999)", "FIGHT CLUB (2021)"};
  }
  void fichesDeMemeTitre() {
    QFETCH(QStringList, fiches);
    QFETCH(QStringList, liste);
    QDir().mkpath(env->chemin(QStringLiteral("Tmdb")));
    for (const QString& d : fiches) {
      const QStringList p = d.split(QLatin1Char('|'));
      QStringList lignes(LectureTmdb::kLignesFiche);
      lignes[0] = p[1];
      lignes[2] = p[2];
      lignes[9] = p[1];
      QVERIFY(FichierFilm::ecrireLignes(env->chemin(QStringLiteral("Tmdb/%1.film").arg(p[0])), lignes));
    }
    ouvrir();
    // The window is shown and exposed so the item rectangles have real positions for the clicks.
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QStringList vus;
    for (int i = 0; i < f->Lstfichiers->count(); ++i) vus << f->Lstfichiers->item(i)->text();
    QCOMPARE(vus, liste);
    for (const QString& d : fiches) {
      const QStringList p = d.split(QLatin1Char('|'));
      const int i = int(vus.indexOf(p[3]));
      QVERIFY2(i >= 0, qPrintable(p[3]));
      QTest::mouseClick(f->Lstfichiers->viewport(), Qt::LeftButton, {},
                        f->Lstfichiers->visualItemRect(f->Lstfichiers->item(i)).center());
      QCOMPARE(f->texteDatas(0), p[1]);
      QCOMPARE(f->texteDatas(2), p[2]);
    }
    // Saved sheets open from disk only, so the server never sees a request.
    QVERIFY(serveur->requetes.isEmpty());
  }

  // While an answer drips, the window answers: "Annuler" stops the search, and the deadline ends
  // it; nothing is written, the list stays as it was.
  void rechercheLente() {
    ouvrir();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    rechercher(QStringLiteral("Paris"));
    QCOMPARE(f->Liste1->topLevelItemCount(), 3);
    // goutteMs slows the answer, so the search is still running when the timer fires.
    serveur->route("/3/search/movie", donnee("recherche.json")).goutteMs = 30;
    bool panneauVu = false;
    // surRequete runs when the request arrives, and 100 ms later the timer checks the loading
    // panel's state and presses Annuler.
    serveur->surRequete = [&](const ServeurHttpTest::RequeteRecue&) {
      QTimer::singleShot(100, f, [&] {
        panneauVu = f->Chargement->isVisible() && f->Annuler->isVisible() && f->Annuler->isEnabled() &&
                    !f->BtnRec->isEnabled() && !f->Mini->isEnabled() && f->Quit->isEnabled();
        QTest::mouseClick(f->Annuler, Qt::LeftButton);
      });
    };
    // The click only returns once the search has ended, so events, the timer among them, are
    // handled while it waits.
    QTest::mouseClick(f->BtnRec, Qt::LeftButton);
    QVERIFY(panneauVu);
    QVERIFY(dialogues->messages.isEmpty());
    QCOMPARE(f->Liste1->topLevelItemCount(), 3);
    QVERIFY(f->BtnRec->isEnabled());
    QVERIFY(f->Chargement->isHidden());
    // The deadline, a short one here.
    serveur->surRequete = nullptr;
    // A 300 ms deadline runs out before the slowed answer is complete.
    f->source().delaiMs = 300;
    QTest::mouseClick(f->BtnRec, Qt::LeftButton);
    QCOMPARE(dialogues->messages.size(), 1);
    QCOMPARE(dialogues->messages[0].texte, QStringLiteral("Le serveur n'a pas répondu à temps."));
    QCOMPARE(f->Liste1->topLevelItemCount(), 3);
    QVERIFY(f->BtnRec->isEnabled());
    // Closing the window stops the transfer too.
    f->source().delaiMs = 30000;
    serveur->surRequete = [&](const ServeurHttpTest::RequeteRecue&) {
      QTimer::singleShot(100, f, [&] { QTest::mouseClick(f->Quit, Qt::LeftButton); });
    };
    QTest::mouseClick(f->BtnRec, Qt::LeftButton);
    QCOMPARE(dialogues->messages.size(), 1);
    QVERIFY(f->isHidden());
    QCOMPARE(f->Liste1->topLevelItemCount(), 3);
  }

  // A film whose cover cannot be fetched is shown all the same, the photo as it was.
  void couvertureManquante() {
    // The second result's poster path has no route, so its cover cannot be fetched.
    serveur->route("/3/search/movie",
                   "{\"results\":[{\"id\":655,\"title\":\"Paris, Texas\",\"poster_path\":\"" + kAffiche +
                       "\"},{\"id\":38117,\"title\":\"Paris : la ville lumi\\u00e8re #2\",\"poster_path\":\"/absente.jpg\"}]}");
    serveur->route("/3/movie/38117", donnee("film_38117.json"));
    serveur->route("/3/movie/38117/casts", donnee("casts_38117.json"));
    ouvrir();
    rechercher(QStringLiteral("Paris"));
    cliquer(0);
    const QString photoAvant = f->photoTag();
    QCOMPARE(photoAvant, env->chemin(QStringLiteral("covers/tmdb-655.jpg")));
    cliquer(1);
    QCOMPARE(dialogues->messages.size(), 1);
    QVERIFY2(dialogues->messages[0].texte.contains(QStringLiteral("couverture")), qPrintable(dialogues->messages[0].texte));
    QCOMPARE(f->texteDatas(0), QStringLiteral("Paris : la ville lumière #2"));
    QCOMPARE(f->Liste[2]->count(), 2);
    // The failed cover leaves the previous photo in place, while the text fields show the new
    // film.
    QCOMPARE(f->photoTag(), photoAvant);
    QVERIFY(f->Export->isEnabled());
    QVERIFY(f->fiche().Datas[10].isEmpty());
  }

  void texteRetenu() {
    ouvrir();
    f->TRecherche->setText(QString());
    // frapper types the text key by key. The setting keeps it trimmed.
    frapper(f->TRecherche, QStringLiteral("  Amélie "));
    QCOMPARE(Reglages::texte(Reglage::FormRecherche), QStringLiteral("Amélie"));
    delete f;
    ouvrir();
    QCOMPARE(f->TRecherche->text(), QStringLiteral("Amélie"));
    // Reopening restores the text but runs no search.
    QCOMPARE(f->Liste1->topLevelItemCount(), 0);
    // Enter searches as the button does.
    QTest::keyClick(f->TRecherche, Qt::Key_Return);
    QCOMPARE(serveur->requetes.size(), 1);
    // The query is percent-encoded from UTF-8 (é as %C3%A9), unlike MovieCovers addresses, which
    // use Windows-1252.
    QVERIFY(serveur->requetes[0].chemin.endsWith("&query=Am%C3%A9lie"));
  }

  void restauration() {
    // The registry is emptied before and after, so this test's registrations do not reach other
    // tests.
    RegistreFenetres::oublier();
    enregistrerFenetresWeb();
    QVERIFY(RegistreFenetres::estEnregistre(CodeFenetre::Tmdb));
    ouvrir();
    rechercher(QStringLiteral("Paris"));
    // Minimising records the window in General::FenetreReduite and marks it reduced for restoring.
    f->Mini_Click();
    QCOMPARE(General::FenetreReduite, 14);
    QVERIFY(Restauration::estReduite(CodeFenetre::Tmdb));
    // Quit while reduced clears that mark, but the window is not closed and keeps its results.
    f->Quit_Click();
    QVERIFY(!Restauration::estReduite(CodeFenetre::Tmdb));
    QVERIFY(!f->estFermee());
    QCOMPARE(f->Liste1->topLevelItemCount(), 3);
    RegistreFenetres::oublier();
  }

  // Pictures of the window for a look by eye, when KINORELL_CAPTURES names a folder.
  void captures() {
    Reglages::ecrire(Reglage::TmdbCle, QString());
    ouvrir();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QVERIFY(capturer(f, QStringLiteral("tmdb_sans_cle")));
    Reglages::ecrire(Reglage::TmdbCle, kCle);
    rechercher(QStringLiteral("Paris"));
    QVERIFY(capturer(f, QStringLiteral("tmdb_resultats")));
    cliquer(0);
    QVERIFY(capturer(f, QStringLiteral("tmdb_fiche")));
    // The loading panel is centred and filled by hand, so its look can be captured without a
    // transfer.
    f->Chargement->move((f->width() - f->Chargement->width()) / 2, (f->height() - f->Chargement->height()) / 2);
    f->LChargement->setText(QStringLiteral("Récupération Photo du film ...."));
    f->BP->setValue(50);
    f->Chargement->show();
    QVERIFY(capturer(f, QStringLiteral("tmdb_chargement")));
  }
};

// QTEST_MAIN creates a full application, which the widgets need.
QTEST_MAIN(TstTmdb)
#include "tst_tmdb.moc"
