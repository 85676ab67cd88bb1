// The MovieCovers window against a server of our own on 127.0.0.1: the list and its marks, the
// download on double click, the refresh, the search, the local import and the export's checks.

#include "ArchiveTest.h"
#include "Captures.h"
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "PrincipaleFactice.h"
#include "ServeurHttpTest.h"
#include "catalogue/Catalogue.h"
#include "shell/General.h"
#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"
#include "shell/Theme.h"
#include "web/ui/FenetresWeb.h"
#include "shell/Reglages.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/Principale.h"
#include "web/ConvUtf.h"
#include "web/ModeleMovieCovers.h"
#include "web/ui/MovieCovers.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QTreeView>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

namespace {

// Makes the parent folders first, because fixtures go into folders such as movies/ or sauvegardes/
// that may not exist yet. A failed open is recorded as a test failure, but QVERIFY then returns
// only from this helper, so the calling test carries on.
void ecrire(const QString& chemin, const QByteArray& octets) {
  QDir().mkpath(QFileInfo(chemin).absolutePath());
  QFile f(chemin);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(octets);
}

// Builds a nine-line MovieCovers sheet with ConvUtf::ecrireLignes, in this order: title, directors
// split by '/', year, nationality, genre, running time as "1H28", actors split by ';', story and
// publisher. clicSurUneFiche relies on these separators. "Louis Malle/Jean Dupont" gives two rows
// in Liste[1], and the third actor, at index 2, is "José Luis de Vilallonga".
QByteArray fiche(const QString& titre) {
  return ConvUtf::ecrireLignes({titre, QStringLiteral("Louis Malle/Jean Dupont"), QStringLiteral("1958"),
                                QStringLiteral("Français"), QStringLiteral("Drame"), QStringLiteral("1H28"),
                                QStringLiteral("Jeanne Moreau;Alain Cuny;José Luis de Vilallonga"),
                                QStringLiteral("Lassée de son mari et de son amant, une jeune femme de province "
                                               "tombe amoureuse d'un inconnu rencontré sur la route."),
                                QStringLiteral("MK2")});
}

// A cover drawn for the tests: a burgundy poster with its title.
QByteArray couverture(const QString& titre) {
  // The image is 300 by 420. The frame is drawn 15 px in from each edge, and the title is wrapped
  // inside a box in the middle, so the picture is readable when the tests capture it.
  QImage img(300, 420, QImage::Format_RGB32);
  img.fill(QColor(0x5c, 0x10, 0x20));
  QPainter p(&img);
  p.setPen(QPen(QColor(0xc9, 0xa2, 0x27), 6));
  p.drawRect(15, 15, 270, 390);
  QFont f = p.font();
  f.setPointSize(22);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(0xf3, 0xea, 0xd6));
  p.drawText(QRect(20, 120, 260, 180), Qt::AlignCenter | Qt::TextWordWrap, titre);
  p.end();
  QByteArray b;
  QBuffer buf(&b);
  buf.open(QIODevice::WriteOnly);
  // Saved as JPEG into memory through the QBuffer. These bytes go into the archives and the
  // covers/ files, which the window later loads as a pixmap. doubleClic compares that pixmap's
  // size.
  img.save(&buf, "JPG");
  return b;
}

// Builds a zip in the shape the tests serve as a MovieCovers download. It holds the sheet
// "<title>.film", the cover with an upper-case ".JPG" extension, and an extra "(c).txt".
// doubleClic expects the cover at covers/<title>.jpg, so the extension's case in the archive must
// not stop the cover from being found.
QByteArray archive(const QString& titre) {
  return octetsZip({{titre + QStringLiteral(".film"), fiche(titre)},
                    {titre + QStringLiteral(".JPG"), couverture(titre)},
                    {QStringLiteral("(c).txt"), "(c)"}});
}

// Returns the first column of the first row as an integer, or -1 when the query yields no row. A
// missing row therefore fails a comparison against a count instead of reading as zero.
qint64 nombre(const QString& sql, const QVariantList& v = {}) {
  Requete r(sql, v);
  return r.suivante() ? r.entier(0) : -1;
}
// Returns every column of the first row, or an empty list when there is none. Tests compare it
// against a whole QVariantList, so the column order of the SELECT matters.
QVariantList ligneSql(const QString& sql, const QVariantList& v = {}) {
  Requete r(sql, v);
  QVariantList l;
  if (r.suivante())
    for (int i = 0; i < r.nombreColonnes(); ++i) l << r.valeur(i);
  return l;
}
// Rows of every lookup table a sheet can add to.
QVariantList lignesListes() {
  // The counts come in a fixed order: Pays, Distr, Genre, Acteur, Realis, TSonore. exportFiche
  // depends on index 0 being the Pays count when it checks that no country was added.
  QVariantList n;
  for (const char* t : {"Pays", "Distr", "Genre", "Acteur", "Realis", "TSonore"})
    n << nombre(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(t)));
  return n;
}

}  // namespace

// Each test gets a fresh Environnement, local HTTP server, scripted dialogs and PrincipaleFactice
// from init, and cleanup tears them down. A test must therefore call ouvrir itself after setting
// up whatever the window reads at load.
class TstMovieCovers : public QObject {
  Q_OBJECT
  std::unique_ptr<Environnement> env;
  // Local server. Tests add routes to it, change its pace and hooks, and read the requests it
  // recorded.
  std::unique_ptr<ServeurHttpTest> serveur;
  // Collects the messages the window would show. It also hands out the queued file names in
  // fichiers and records the titres of the file dialogs.
  std::unique_ptr<DialoguesScriptes> dialogues;
  // Installed as the Principale in init. Tests read its listes to see whether the window notified
  // the main window after an export.
  std::unique_ptr<PrincipaleFactice> principale;
  // Window under test. It is created by ouvrir and deleted in cleanup.
  MovieCovers* f = nullptr;

  // Must run after init, because Form_Load reads the list and settings written there. chargement
  // sees 3 films straight after this call.
  void ouvrir() {
    f = new MovieCovers();
    f->definirRetourLanceur(false);  // no modal launcher between two tests
    f->Form_Load();
  }
  // Model row of a title, found with ligneDe.
  int ligne(const QString& titre) const { return f->modele()->ligneDe(titre); }

 private slots:
  // Points the MovieCovers address at the local server, so every download in these tests hits
  // serveur's routes. movies.txt starts with a heading line, then has four titles with "AMANTS
  // (LES)" twice. The 0xC9 byte is read as "É" (Windows-1252), as chargement checks. Only ZAZIE
  // gets a sheet, and its ".FILM" extension is upper case.
  void init() {
    env = std::make_unique<Environnement>();
    serveur = std::make_unique<ServeurHttpTest>();
    dialogues = std::make_unique<DialoguesScriptes>();
    principale = std::make_unique<PrincipaleFactice>();
    Principale::installer(principale.get());
    Reglages::ecrire(Reglage::WebMovieCovers, serveur->adresse());
    ecrire(env->chemin(QStringLiteral("movies.txt")),
           "MovieCovers\r\nAMANTS (LES)\r\nASCENSEUR POUR L'\xC9" "CHAFAUD\r\nZAZIE DANS LE METRO\r\nAMANTS (LES)\r\n");
    ecrire(env->chemin(QStringLiteral("movies/ZAZIE DANS LE METRO.FILM")), fiche(QStringLiteral("ZAZIE DANS LE METRO")));
  }
  // The window is deleted first, while the server, dialogs and environment it used still exist.
  // The Principale is then cleared so that no later code reaches this test's main window.
  void cleanup() {
    delete f;
    f = nullptr;
    Principale::installer(nullptr);
    dialogues.reset();
    serveur.reset();
    env.reset();
  }

  // The four title lines minus the repeated one give 3 films, shown as " 3 Film(s) ...". Title 1
  // proves the Windows-1252 byte was decoded.
  void chargement() {
    ouvrir();
    QCOMPARE(f->modele()->nombre(), 3);
    QCOMPARE(f->NbFilm->text(), QStringLiteral(" 3 Film(s) ..."));
    QCOMPARE(f->modele()->titre(1), QStringLiteral("ASCENSEUR POUR L'ÉCHAFAUD"));
    // The sheet found whatever the letter case of its extension.
    QVERIFY(!f->modele()->fiche(0));
    // Row 2, ZAZIE, has the sheet written in init. Row 0 has none.
    QVERIFY(f->modele()->fiche(2));
    // The first title is selected and highlighted; it has no sheet.
    QCOMPARE(f->selection(), 0);
    QCOMPARE(f->modele()->surligne(), 0);
    // Export stays off because the selected first title has no sheet.
    QVERIFY(!f->Export->isEnabled());
    QVERIFY(f->texteSaisie(0).isEmpty());
    QCOMPARE(f->modele()->index(0).data(Qt::FontRole).value<QFont>().bold(), true);
    QCOMPARE(f->modele()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Titre"));
  }

  // A click on row 2 fills the fields from the sheet. Directors are split at '/' into Liste[1] and
  // actors at ';' into Liste[3]. Field 9 reads "PAL" even though no line of the sheet says so, so
  // the window fills that value itself. The running time also appears as the tooltip of
  // Saisie[12].
  void clicSurUneFiche() {
    ouvrir();
    f->selectionner(2);
    f->Liste1_Click();
    QVERIFY(f->Export->isEnabled());
    QCOMPARE(f->texteSaisie(0), QStringLiteral("ZAZIE DANS LE METRO"));
    QCOMPARE(f->Liste[1]->count(), 2);
    QCOMPARE(f->Liste[3]->item(2)->text(), QStringLiteral("José Luis de Vilallonga"));
    QCOMPARE(f->texteSaisie(9), QStringLiteral("PAL"));
    QCOMPARE(f->Saisie[12]->toolTip(), QStringLiteral("1H28"));
    // Back to a title without sheet: every field emptied, Export off.
    f->selectionner(0);
    f->Liste1_Click();
    QVERIFY(!f->Export->isEnabled());
    QVERIFY(f->texteSaisie(0).isEmpty());
    QCOMPARE(f->Liste[3]->count(), 0);
    QVERIFY(f->photoTag().isEmpty());
  }

  // "AMANTS (LES)" is requested as "LES AMANTS.zip", with the space percent-encoded in the path.
  // After unpacking, the cover goes to covers/ with a lower-case .jpg, and the archive is kept
  // under ZIP/. The status text stays on "Décompression réussie" but the panel is hidden.
  void doubleClic() {
    serveur->route("/getzip.html/LES%20AMANTS.zip", archive(QStringLiteral("LES AMANTS")));
    ouvrir();
    f->selectionner(0);
    f->Liste1_DblClick();
    QVERIFY(dialogues->messages.isEmpty());
    QVERIFY(f->modele()->fiche(0));
    QVERIFY(f->Export->isEnabled());
    QCOMPARE(f->texteSaisie(0), QStringLiteral("LES AMANTS"));
    QCOMPARE(f->photoTag(), env->chemin(QStringLiteral("covers/LES AMANTS.jpg")));
    // The pixmap is the cover scaled to fit the label less 4 px each way, keeping its aspect. For
    // example, a 200x280 label gives a 196x276 box, and a 300x420 cover then becomes 196x274.
    QCOMPARE(f->Photo->pixmap().size(), QPixmap(f->photoTag()).size().scaled(f->Photo->size() - QSize(4, 4), Qt::KeepAspectRatio));
    QCOMPARE(f->FConnect->text(), QStringLiteral("Décompression réussie"));
    QVERIFY(!f->FConnect->isVisible());
    QVERIFY(QFileInfo::exists(env->chemin(QStringLiteral("ZIP/LES AMANTS.zip"))));
    // Again: nothing is fetched.
    f->Liste1_DblClick();
    // The title now has a sheet, so the second double click uses it, and the server still counts a
    // single request.
    QCOMPARE(serveur->requetes.size(), 1);
  }

  // 299 bytes of 'x' are not a zip. The user gets one message naming the file with an upper-case
  // ".ZIP", no sheet or zip is kept, and the window and Fond are enabled again after the failure.
  void doubleClicEchoue() {
    serveur->route("/getzip.html/LES%20AMANTS.zip", QByteArray(299, 'x'));
    ouvrir();
    f->selectionner(0);
    f->Liste1_DblClick();
    QCOMPARE(dialogues->messages.size(), 1);
    QCOMPARE(dialogues->messages[0].texte, QStringLiteral("Le téléchargement du fichier LES AMANTS.ZIP a échoué !!!  "));
    QVERIFY(!f->modele()->fiche(0));
    QVERIFY(!f->Export->isEnabled());
    QVERIFY(!QFileInfo::exists(env->chemin(QStringLiteral("ZIP/LES AMANTS.zip"))));
    QVERIFY(f->isEnabled() && f->Fond->isEnabled());
  }

  // The server's movies.zip holds a new movies.txt with a heading line and two titles. "MEPRIS
  // (LE)" is shown as "LE MEPRIS", and the count becomes 2. The contents are padded with spaces
  // after the titles.
  void rafraichir() {
    serveur->route("/DATA/movies.zip",
                   octetsZip({{"movies.txt", "Nouvelle liste\r\nA BOUT DE SOUFFLE\r\nMEPRIS (LE)\r\n" + QByteArray(300, ' ')}}));
    ouvrir();
    f->ListeMovies_Click();
    QCOMPARE(f->modele()->nombre(), 2);
    QCOMPARE(f->modele()->titre(1), QStringLiteral("LE MEPRIS"));
    QCOMPARE(f->NbFilm->text(), QStringLiteral(" 2 Film(s) ..."));
    QVERIFY(dialogues->messages.isEmpty());
    // A failed refresh keeps the list and its count.
    serveur->route("/DATA/movies.zip", "court", 200);
    f->ListeMovies_Click();
    QCOMPARE(dialogues->messages.size(), 1);
    QCOMPARE(dialogues->messages[0].texte, QStringLiteral("La mise à jour de la liste a échoué !!!  "));
    QCOMPARE(f->modele()->nombre(), 2);
    QCOMPARE(f->NbFilm->text(), QStringLiteral(" 2 Film(s) ..."));
  }

  // Every key that moves the selection shows that title's sheet, as a click does.
  void clavierDansLaListe() {
    // The window is shown and exposed so that keyboard events reach Liste1. End must move both the
    // selection and the model's highlight to the last row, and Home must move them back to row 0.
    ouvrir();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    f->Liste1->setFocus();
    const int derniere = f->modele()->rowCount() - 1;
    QTest::keyClick(f->Liste1, Qt::Key_End);
    QCOMPARE(f->selection(), derniere);
    QCOMPARE(f->modele()->surligne(), derniere);
    QTest::keyClick(f->Liste1, Qt::Key_Home);
    QCOMPARE(f->selection(), 0);
    QCOMPARE(f->modele()->surligne(), 0);
  }

  // While the archive drips, the window answers and "Annuler" stops the download: nothing written,
  // nothing said.
  void telechargementAnnule() {
    // goutteMs makes the server send the body in slow drips, and the 400-byte entry lengthens that
    // body. This keeps the transfer running while the timer below acts.
    serveur->route("/getzip.html/LES%20AMANTS.zip", octetsZip({{"LES AMANTS.film", fiche(QStringLiteral("LES AMANTS"))},
                                                               {"(c).txt", QByteArray(400, 'c')}}))
        .goutteMs = 20;
    ouvrir();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    f->selectionner(0);
    bool annulable = false;
    // surRequete fires when the request arrives. The single-shot timer then runs 100 ms later,
    // inside Liste1_DblClick, so that call must keep processing events while it waits. The lambda
    // records whether Annuler is usable while Fond is disabled, then clicks it.
    serveur->surRequete = [&](const ServeurHttpTest::RequeteRecue&) {
      QTimer::singleShot(100, f, [&] {
        annulable = f->Annuler->isVisible() && f->Annuler->isEnabled() && !f->Fond->isEnabled();
        QTest::mouseClick(f->Annuler, Qt::LeftButton);
      });
    };
    f->Liste1_DblClick();
    // This can only be true if the timer fired before Liste1_DblClick returned.
    QVERIFY(annulable);
    QVERIFY(dialogues->messages.isEmpty());
    QVERIFY(!f->modele()->fiche(0));
    QVERIFY(!QFileInfo::exists(env->chemin(QStringLiteral("ZIP/LES AMANTS.zip"))));
    QVERIFY(!QFileInfo::exists(env->chemin(QStringLiteral("movies/LES AMANTS.film"))));
    QVERIFY(f->Fond->isEnabled());
    QVERIFY(f->FConnect->isHidden() && !f->Annuler->isVisible());
  }

  // The status panel while a transfer runs, as the user sees it: "Annuler" drawn inside the
  // panel, on its plate, and no caption of the sheet cut by the panel or under the button.
  void panneauStatut_data() {
    // One row triggers the transfer by double-clicking a film. The other triggers it by refreshing
    // the film list.
    QTest::addColumn<bool>("film");
    QTest::newRow("fiche d'un film (double clic)") << true;
    QTest::newRow("liste des films") << false;
  }
  // Both routes serve the same archive slowly, so the status panel stays up long enough for the
  // timer to inspect the window mid-transfer and then cancel.
  void panneauStatut() {
    QFETCH(bool, film);
    serveur->route(film ? "/getzip.html/LES%20AMANTS.zip" : "/DATA/movies.zip", archive(QStringLiteral("LES AMANTS")))
        .goutteMs = 20;
    ouvrir();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QRect panneau, annuler;
    QStringList coupees, sousAnnuler, pixels;
    serveur->surRequete = [&](const ServeurHttpTest::RequeteRecue&) {
      QTimer::singleShot(100, f, [&] {
        // If the panel is not visible, its rectangle is left null, and the QVERIFY after the
        // transfer fails.
        panneau = f->FConnect->isVisible() ? f->FConnect->geometry() : QRect();
        // Annuler's rectangle is mapped into the window's coordinates so it can be compared with
        // the panel and the captions.
        annuler = QRect(f->Annuler->mapTo(f, QPoint(0, 0)), f->Annuler->size());
        // For each visible label in Detail with text, this computes where the text itself is
        // drawn. That is the text size placed in contentsRect by the label's alignment, then
        // mapped into the window. A caption counts as cut if it crosses the panel's edge, and as
        // under the button if it lies outside the panel yet overlaps Annuler.
        for (QLabel* l : f->Detail->findChildren<QLabel*>()) {
          if (l->text().isEmpty() || !l->isVisibleTo(f)) continue;
          const QRect texte = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                                  l->fontMetrics().size(0, l->text()), l->contentsRect())
                                  .translated(l->mapTo(f, QPoint(0, 0)));
          if (panneau.intersects(texte) && !panneau.contains(texte)) coupees << l->text();
          if (!panneau.contains(texte) && texte.intersects(annuler)) sousAnnuler << l->text();
        }
        // Around the button, 3 pixels out: the panel's plate.
        const QImage image = f->grab().toImage();
        // A ring 3 px outside the button must be Theme::Creme all round. For a button at (100,
        // 200) sized 80x24, the ring runs x 97..182 along rows 197 and 226, and y 197..226 down
        // columns 97 and 182.
        const QRect tour = annuler.adjusted(-3, -3, 3, 3);
        for (int x = tour.left(); x <= tour.right(); ++x)
          for (int y : {tour.top(), tour.bottom()})
            if (image.pixelColor(x, y) != Theme::Creme) pixels << QStringLiteral("%1,%2").arg(x).arg(y);
        for (int y = tour.top(); y <= tour.bottom(); ++y)
          for (int x : {tour.left(), tour.right()})
            if (image.pixelColor(x, y) != Theme::Creme) pixels << QStringLiteral("%1,%2").arg(x).arg(y);
        // Cancels the transfer so the slot under test returns.
        QTest::mouseClick(f->Annuler, Qt::LeftButton);
      });
    };
    // For a film, a real click and then a double click at the centre of row 0 go through the list
    // view's own signals instead of calling the slots directly.
    if (film) {
      f->selectionner(0);
      const QPoint p = f->Liste1->visualRect(f->modele()->index(0)).center();
      QTest::mouseClick(f->Liste1->viewport(), Qt::LeftButton, {}, p);
      QTest::mouseDClick(f->Liste1->viewport(), Qt::LeftButton, {}, p);
    } else {
      QTest::mouseClick(f->ListeMovies, Qt::LeftButton);
    }
    QVERIFY(!panneau.isNull());
    // The button must sit at least 2 px inside every edge of the panel.
    QVERIFY2(panneau.adjusted(2, 2, -2, -2).contains(annuler),
             qPrintable(QStringLiteral("Annuler en (%1, %2, %3 x %4), hors du panneau (%5, %6, %7 x %8)")
                            .arg(annuler.x()).arg(annuler.y()).arg(annuler.width()).arg(annuler.height())
                            .arg(panneau.x()).arg(panneau.y()).arg(panneau.width()).arg(panneau.height())));
    QVERIFY2(coupees.isEmpty(), qPrintable(coupees.join(QStringLiteral(", "))));
    QVERIFY2(sousAnnuler.isEmpty(), qPrintable(sousAnnuler.join(QStringLiteral(", "))));
    // Only the first five wrong pixels are printed, to keep the failure message short.
    QVERIFY2(pixels.isEmpty(), qPrintable(pixels.mid(0, 5).join(QStringLiteral(" "))));
    // Cancelled: nothing said, the panel gone.
    QVERIFY(dialogues->messages.isEmpty());
    QVERIFY(f->FConnect->isHidden() && !f->Annuler->isVisible());
  }

  // "zazie" in lower case finds "ZAZIE DANS LE METRO", so case is ignored. "METRO" only matches
  // inside the title, so it gives "Aucun film trouvé !" and leaves the selection on row 2.
  void recherche() {
    ouvrir();
    f->TRecherche->setText(QStringLiteral("zazie"));
    f->Recherche_Click();
    QCOMPARE(f->selection(), 2);
    QCOMPARE(f->texteSaisie(0), QStringLiteral("ZAZIE DANS LE METRO"));
    // Only the beginning of titles counts.
    f->TRecherche->setText(QStringLiteral("METRO"));
    f->Recherche_Click();
    QCOMPARE(dialogues->messages.size(), 1);
    QCOMPARE(dialogues->messages[0].texte, QStringLiteral("Aucun film trouvé !"));
    QCOMPARE(f->selection(), 2);
  }

  // The queued zip is what the file dialog returns, and that dialog is titled MessageImport[20].
  // The film is appended at row 3, while NbFilm still shows 3 and the model holds 4. ZipDefaut is
  // set to the zip's folder with a trailing slash. The export runs without a message and notifies
  // the main window once.
  void importLocal() {
    ouvrir();
    const QString zip = env->chemin(QStringLiteral("sauvegardes/LA BAIE DES ANGES.zip"));
    ecrire(zip, archive(QStringLiteral("LA BAIE DES ANGES")));
    dialogues->fichiers << zip;
    f->Dezipper_Click();
    QCOMPARE(dialogues->titresFichiers.value(0), General::MessageImport[20]);
    const int l = ligne(QStringLiteral("LA BAIE DES ANGES"));
    QCOMPARE(l, 3);  // added at the end, the count left as it was
    QCOMPARE(f->NbFilm->text(), QStringLiteral(" 3 Film(s) ..."));
    QVERIFY(f->modele()->fiche(l));
    QCOMPARE(f->selection(), l);
    QCOMPARE(f->texteSaisie(0), QStringLiteral("LA BAIE DES ANGES"));
    QCOMPARE(Reglages::texte(Reglage::ZipDefaut), env->chemin(QStringLiteral("sauvegardes/")));
    // The export ran at once: the film is in the catalogue, without a message.
    QVERIFY(dialogues->messages.isEmpty());
    QCOMPARE(nombre("SELECT count(*) FROM LFilms WHERE TFilm = 'LA BAIE DES ANGES'"), 1);
    QCOMPARE(principale->listes.size(), 1);
    // Cancelled: nothing changes.
    f->Dezipper_Click();
    QCOMPARE(f->modele()->nombre(), 4);
  }

  // The archive has an entry "../../evade.txt" that climbs out of the unpack folder. The whole
  // import is refused with a critical message, and even the valid .film is not written to movies/.
  void importLocalRefuse() {
    ouvrir();
    const QString zip = env->chemin(QStringLiteral("LES AMANTS.zip"));
    QVERIFY(creerZip(zip, {{"LES AMANTS.film", fiche("LES AMANTS")}, {"../../evade.txt", "x"}}));
    dialogues->fichiers << zip;
    f->Dezipper_Click();
    QCOMPARE(dialogues->messages.size(), 1);
    QCOMPARE(int(dialogues->messages[0].icone), int(Dialogues::Icone::Critique));
    QVERIFY(!f->modele()->fiche(0));
    QVERIFY(!QFileInfo::exists(env->chemin(QStringLiteral("movies/LES AMANTS.film"))));
  }

  // The export reads the sheet file and cleans it before writing. The title is trimmed and
  // upper-cased. "1H45" gives Duree 105, which is 60 + 45. The three spellings of the director
  // become one Realis row. "Américain" and "Français" map to "Etats Unis" and "France", and
  // "Martien" adds nothing. The duplicate actor becomes one row, so ActeurFilms gets 2.
  // Apostrophes are stored once each.
  void exportFiche() {
    // A sheet with two nationalities, hours and minutes, a director named twice, apostrophes.
    ecrire(env->chemin(QStringLiteral("movies/ZAZIE DANS LE METRO.FILM")),
           ConvUtf::ecrireLignes({QStringLiteral("Zazie dans le métro "), QStringLiteral("Louis Malle/Louis Malle/ louis malle"),
                                  QStringLiteral("1960"), QStringLiteral("Américain, Français, Martien"), QStringLiteral(" Comédie"),
                                  QStringLiteral("1H45"), QStringLiteral("D'Arcy;Philippe Noiret; D'Arcy "),
                                  QStringLiteral("Une petite fille à Paris."), QStringLiteral("L'Éditeur d'Art")}));
    ecrire(env->chemin(QStringLiteral("covers/ZAZIE DANS LE METRO.jpg")), couverture(QStringLiteral("ZAZIE")));
    // Lookup counts are taken before the window opens, so the checks below can compare.
    const QVariantList avant = lignesListes();
    ouvrir();
    f->selectionner(2);
    f->Liste1_Click();
    // What is typed into the window is not what is written: the sheet is read again.
    static_cast<QLineEdit*>(f->Saisie[0])->setText(QStringLiteral("AUTRE CHOSE"));
    f->Export_Click();
    QVERIFY2(dialogues->messages.isEmpty(), qPrintable(dialogues->messages.value(0).texte));
    // One notification reached the main window, carrying 0.
    QCOMPARE(principale->listes, QList<int>{0});
    QCOMPARE(nombre("SELECT max(NFilm) FROM Film"), 1);
    QCOMPARE(ligneSql("SELECT Original, Vitesse, Duree, DPret, PPret, TOriginal, DSalle, QualiteFilm, Couleur, FormatVideo "
                      "FROM Film WHERE NFilm = 1"),
             (QVariantList{1, 0, 105, QString(), 0, QStringLiteral(" "), 1960, 5, 1, 0}));
    QCOMPARE(ligneSql("SELECT TFilm, Photo1, Photo2, Histoire, Commentaire FROM LFilms WHERE NFilm = 1"),
             (QVariantList{QStringLiteral("ZAZIE DANS LE MÉTRO"), env->chemin(QStringLiteral("covers/ZAZIE DANS LE METRO.jpg")),
                           QString(), QStringLiteral("Une petite fille à Paris."), QString()}));
    QCOMPARE(nombre("SELECT NTSupport FROM TSupportFilms WHERE NFilm = 1"), 1);
    // The medium's minutes are the film's (not the text cut by three characters).
    QCOMPARE(ligneSql("SELECT s.Nom, s.dtotale, s.Standard, s.NTSupport, s.Zone FROM Support s "
                      "JOIN SupportFilms l ON l.NSupport = s.nsupport WHERE l.NFilm = 1"),
             (QVariantList{QStringLiteral("ZAZIE DANS LE MÉTRO"), 105, 1, 1, 0}));
    // Nationalities become the country rows already there; the unknown word adds nothing.
    {
      Requete r("SELECT p.Nom FROM PaysFilms l JOIN Pays p ON p.NPays = l.NPays WHERE l.NFilm = 1 ORDER BY l.rowid");
      QStringList pays;
      while (r.suivante()) pays << r.texte(0);
      // Countries keep the sheet's order, read by rowid.
      QCOMPARE(pays, (QStringList{QStringLiteral("Etats Unis"), QStringLiteral("France")}));
    }
    // The director named three times: one row, one link. Apostrophes stored single, once.
    QCOMPARE(nombre("SELECT count(*) FROM RealisFilms WHERE NFilm = 1"), 1);
    QCOMPARE(nombre("SELECT count(*) FROM Realis WHERE Nom = 'Louis Malle'"), 1);
    QCOMPARE(nombre("SELECT count(*) FROM Acteur WHERE Nom COLLATE BINARY = 'D''Arcy'"), 1);
    QCOMPARE(nombre("SELECT count(*) FROM ActeurFilms WHERE NFilm = 1"), 2);
    QCOMPARE(nombre("SELECT count(*) FROM Distr WHERE Nom COLLATE BINARY = 'L''Éditeur d''Art'"), 1);
    QCOMPARE(nombre("SELECT count(*) FROM Genre WHERE Nom COLLATE BINARY = 'Comédie'"), 1);
    const QVariantList apres = lignesListes();
    QCOMPARE(apres[0], avant[0]);  // no new country
    // Again: a second film, and not one new lookup row.
    f->Export_Click();
    QVERIFY(dialogues->messages.isEmpty());
    QCOMPARE(nombre("SELECT max(NFilm) FROM Film"), 2);
    QCOMPARE(nombre("SELECT max(nsupport) FROM Support"), 2);
    QCOMPARE(lignesListes(), apres);
    QCOMPARE(nombre("SELECT count(*) FROM RealisFilms WHERE NFilm = 2"), 1);
  }

  // A sheet file whose title, story and names run to a megabyte: shown cut, stored as the film
  // writer stores any sheet (title at 50, story whole).
  void ficheDemesuree() {
    // long1 is 1 << 20 = 1,048,576 characters, so the title, actor and story lines each exceed a
    // megabyte.
    const QString long1(1 << 20, QLatin1Char('z'));
    ecrire(env->chemin(QStringLiteral("movies/ZAZIE DANS LE METRO.FILM")),
           ConvUtf::ecrireLignes({QStringLiteral("Zazie ") + long1, QStringLiteral("Louis Malle"), QStringLiteral("1960"),
                                  QStringLiteral("Français"), QStringLiteral("Comédie"), QStringLiteral("1H45"),
                                  QStringLiteral("Noiret ") + long1, QStringLiteral("Histoire ") + long1,
                                  QStringLiteral("Editeur")}));
    ouvrir();
    f->selectionner(2);
    f->Liste1_Click();
    // The window cuts its fields to kLongueurChamp or kLongueurTexte, but the start of the title
    // remains.
    QVERIFY(f->texteSaisie(0).size() <= General::kLongueurChamp);
    QVERIFY(f->texteSaisie(0).startsWith(QStringLiteral("Zazie zzz")));
    QVERIFY(f->Liste[3]->item(0)->text().size() <= General::kLongueurChamp);
    // All fourteen text fields are checked, including the ones the sheet does not fill.
    for (int i = 0; i < 14; ++i) QVERIFY(f->texteSaisie(i).size() <= General::kLongueurTexte);
    f->Export_Click();
    QVERIFY2(dialogues->messages.isEmpty(), qPrintable(dialogues->messages.value(0).texte));
    // TFilm is stored cut to 50 characters. Histoire keeps all 9 + 1,048,576 = 1,048,585
    // characters.
    QCOMPARE(ligneSql("SELECT length(TFilm), length(Histoire) FROM LFilms WHERE NFilm = 1"),
             (QVariantList{50, QStringLiteral("Histoire ").size() + long1.size()}));
  }

  void exportSansTitre() {
    // The export reads the sheet again from its file: a sheet without title is refused.
    ouvrir();
    f->selectionner(2);
    f->Liste1_Click();
    // The file is rewritten after the click with an empty first line. The export reads the file,
    // not the fields, and so refuses.
    ecrire(env->chemin(QStringLiteral("movies/ZAZIE DANS LE METRO.FILM")), "\r\nRealisateur\r\n");
    f->Export_Click();
    QCOMPARE(dialogues->messages.size(), 1);
    QVERIFY(dialogues->messages[0].texte.contains(QStringLiteral("pas de titre")));
    // A refused export sends no notification to the main window.
    QVERIFY(principale->listes.isEmpty());
  }

  // With no movies.txt the list is empty. Click and double click then do nothing, and no request
  // is sent.
  void videEtTheme() {
    QFile::remove(env->chemin(QStringLiteral("movies.txt")));
    // 16777215 is 0xFFFFFF.
    Reglages::ecrire(Reglage::Forecolor, QStringLiteral("16777215"));  // white text
    ouvrir();
    QCOMPARE(f->modele()->nombre(), 0);
    QCOMPARE(f->NbFilm->text(), QStringLiteral(" 0 Film(s) ..."));
    f->Liste1_Click();
    f->Liste1_DblClick();
    QVERIFY(serveur->requetes.isEmpty());
    // The tests only check that these style sheets carry the colours shown, whatever Forecolor
    // says.
    QVERIFY(f->Saisie[0]->styleSheet().contains(QStringLiteral("#808080")));
    QVERIFY(f->TRecherche->styleSheet().contains(QStringLiteral("background: black; color: white")));
  }

  // The window registry is cleared and the web windows registered again, so
  // CodeFenetre::MovieCovers is known to Restauration.
  void restauration() {
    RegistreFenetres::oublier();
    enregistrerFenetresWeb();
    QVERIFY(RegistreFenetres::estEnregistre(CodeFenetre::MovieCovers));
    ouvrir();
    f->Mini_Click();
    // Mini_Click sets General::FenetreReduite, and the test expects 50.
    QCOMPARE(General::FenetreReduite, 50);
    QVERIFY(Restauration::estReduite(CodeFenetre::MovieCovers));
    // Closed, it hides but keeps its list; a restore no longer shows it.
    f->Quit_Click();
    QVERIFY(!Restauration::estReduite(CodeFenetre::MovieCovers));
    QVERIFY(!f->estFermee());
    QCOMPARE(f->modele()->nombre(), 3);
    // Cleared again so later tests start with an empty registry.
    RegistreFenetres::oublier();
  }

  // Pictures of the window for a look by eye, when KINORELL_CAPTURES names a folder.
  void captures() {
    // Each step is saved through capturer, and the test requires capturer to report success.
    serveur->route("/getzip.html/LES%20AMANTS.zip", archive(QStringLiteral("LES AMANTS")));
    ouvrir();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QVERIFY(capturer(f, QStringLiteral("moviecovers_liste")));
    f->selectionner(0);
    f->Liste1_DblClick();
    QVERIFY(capturer(f, QStringLiteral("moviecovers_fiche")));
    f->FConnect->setText(QStringLiteral("Début de Chargement ..."));
    // The panel is placed by hand, centred and 30 px above the middle, so the picture shows it
    // without a transfer running.
    f->FConnect->move((f->width() - f->FConnect->width()) / 2, (f->height() - f->FConnect->height()) / 2 - 30);
    f->FConnect->show();
    QVERIFY(capturer(f, QStringLiteral("moviecovers_statut")));
  }
};

// A full GUI application, because the tests create widgets and send mouse and key events.
QTEST_MAIN(TstMovieCovers)
#include "tst_moviecovers.moc"
