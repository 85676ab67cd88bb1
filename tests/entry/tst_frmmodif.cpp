// The value chooser window, opened directly with a title and a field element as the detail
// panel's buttons open it: its layout per mode, the current value preselected, a choice written
// and shown on the element, the maintenance buttons with their messages, and the refusals.
#include "Captures.h"
#include "Constructeur.h"
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "PrincipaleFactice.h"
#include "catalogue/Catalogue.h"
#include "detail/ChargerData.h"
#include "entry/ListesChoix.h"
#include "entry/ModeleChoix.h"
#include "entry/ModesChoix.h"
#include "entry/ui/FrmModif.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/Principale.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QtTest>

using namespace kinorell;
using namespace kinorell::test;

namespace {

// The main window as the chooser reaches it: what it was asked to do.
struct PrincipaleAppels : PrincipaleFactice {
  // Each call is appended in order, so a test can compare the exact sequence; an empty list means
  // the chooser asked nothing of the main window.
  QStringList appels;
  // The sort number is written after the name, so "ChargerTypeListe 5" shows that the Tris setting
  // written by the test reached the reload.
  void ChargerTypeListe(int tris) override { appels << QStringLiteral("ChargerTypeListe %1").arg(tris); }
  void Raffraichir() override { appels << QStringLiteral("Raffraichir"); }
  // The key follows a single space; an empty key leaves "AfficherCle " with the trailing space, as
  // suppressionListeAffichee expects.
  void AfficherCle(const QString& cle) override { appels << QStringLiteral("AfficherCle ") + cle; }
};

// Runs the query with its bound values and returns the first column of the first row as text; with
// no row it returns "<aucune>", which no expected number or name can equal.
QString valeur(const QString& sql, const QVariantList& v = {}) {
  Requete q(sql, v);
  return q.suivante() ? q.texte(0) : QStringLiteral("<aucune>");
}

// Rows come in model order, so list positions and alphabetical order can be compared directly.
QStringList textes(const ModeleChoix* m) {
  QStringList t;
  for (int i = 0; i < m->rowCount(); ++i) t << m->texte(i);
  return t;
}

// A click on a row, as the user makes it.
void cliquer(QTreeView* liste, int ligne) {
  // Scrolling comes first because the click point is taken from the row's visual rectangle, which
  // must lie in the viewport; duree's 1201 rows need this to reach row 120.
  const QModelIndex i = liste->model()->index(ligne, 0);
  liste->scrollTo(i);
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(i).center());
}

// A plain click selects the row before the double click, the same two presses a user makes, so the
// double click acts on the row it lands on.
void doubleCliquer(QTreeView* liste, int ligne) {
  const QModelIndex i = liste->model()->index(ligne, 0);
  liste->scrollTo(i);
  const QPoint p = liste->visualRect(i).center();
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, p);
}

// Gives -1 when no row shows exactly that text; the match is case-sensitive, because indexOf on
// the list of texts is used.
int ligneDe(const ModeleChoix* m, const QString& texte) { return textes(m).indexOf(texte); }

// A press of a picture button of the toggle kind (maintenance buttons).
void presser(BoutonImage* b) { QTest::mouseClick(b, Qt::LeftButton); }

}  // namespace

// Each slot starts from the fresh catalogue that init builds, puts field elements on a hidden
// panel, opens the chooser through ouvrir and drives it with real mouse and key events. It then
// checks the catalogue tables, the element's caption and tag, the recorded messages and the calls
// made to the main window.
class TestFrmModif : public QObject {
  Q_OBJECT
  std::unique_ptr<Environnement> env;
  // Collects the messages the chooser would show; tests check their count, text and icon.
  std::unique_ptr<DialoguesScriptes> dialogues;
  // Installed as the main window in init and uninstalled in cleanup before it is destroyed, so the
  // chooser never reaches a freed object.
  std::unique_ptr<PrincipaleAppels> principale;
  std::unique_ptr<QWidget> panneau;  // the field elements' parent, as in the detail panel
  // QPointer goes null when the chooser is deleted, so fermee and cleanup can test it or delete
  // through it without a dangling pointer.
  QPointer<FrmModif> f;

  // Builds a toggle button with what the chooser reads from it: the object name, which picks the
  // mode, the "index" property, the caption, and the tag holding a record number or a track tag.
  // An empty tag marks an empty slot.
  BoutonImage* element(const QString& nom, int index, const QString& legende, const QString& tag) {
    auto* b = new BoutonImage(panneau.get(), BoutonImage::Genre::Bascule);
    b->setObjectName(nom);
    b->setProperty("index", index);
    b->setText(legende);
    b->definirTag(tag);
    b->setChecked(true);  // pressed while its chooser is open
    return b;
  }

  // Opens the chooser as the element's opener does, without the modal loop.
  FrmModif* ouvrir(BoutonImage* e, bool ajout = false) {
    // The element's name chooses the mode number, which indexes both the title labels and the mode
    // table; for example, "Acteur" gives a list numbered 7 and "Genre" one numbered 4.
    const int k = ModesChoix::modePourElement(e->objectName());
    f = new FrmModif();
    // The third argument is "1" for modes backed by a table and empty otherwise; ajout set to true
    // forces insertion even when the element shows a value.
    f->preparer(General::Libelle[size_t(k)], e->text(), ModesChoix::mode(k).tableau ? "1" : "", e, ajout);
    // show instead of a modal loop lets the test keep driving the window while it is open.
    f->show();
    return f;
  }

  bool fermee() {
    // Closing may post a deferred delete; flushing it lets the QPointer clear, so a chooser counts
    // as closed when it is either destroyed or hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !f || !f->isVisible();
  }

 private slots:
  void init() {
    env = std::make_unique<Environnement>();
    dialogues = std::make_unique<DialoguesScriptes>();
    principale = std::make_unique<PrincipaleAppels>();
    Principale::installer(principale.get());
    panneau = std::make_unique<QWidget>();
    General::ChargerLibelles();
  }
  void cleanup() {
    delete f.data();
    panneau.reset();
    Principale::installer(nullptr);
    principale.reset();
    dialogues.reset();
    Catalogue::instance().fermer();
    env.reset();
  }

  // A linked actor opens in replacement mode, with the list in alphabetical order and the current
  // value preselected and copied into the entry box; a click copies the new row into both the box
  // and the tooltip, and confirming swaps the link.
  void lienRemplace() {
    Constructeur c;
    General::NumSelection = c.ajouter(DescFilm("Nikita").avec("Acteur", {"Jean Reno", "Anne Parillaud"}));
    // Tchéky Karyo exists in the catalogue but is not linked to the film, so it shows as the third
    // choice.
    const qint32 reno = c.valeur("Acteur", "Jean Reno"), karyo = c.valeur("Acteur", "Tchéky Karyo");
    BoutonImage* e = element("Acteur", 1, "Jean Reno", QString::number(reno));
    ouvrir(e);
    QCOMPARE(f->Titre[1]->text(), QStringLiteral("Acteur (Remplacement)"));
    QCOMPARE(f->NumeroListe, 7);
    QCOMPARE(textes(f->modele), QStringList({"Anne Parillaud", "Jean Reno", "Tchéky Karyo"}));
    QCOMPARE(FrmModif::ligneChoisie(f->Liste), 1);
    QCOMPARE(f->Saisie->text(), QStringLiteral("Jean Reno"));
    QVERIFY(f->Valider->isEnabled() && f->Menu[1]->isEnabled() && f->Menu[2]->isEnabled());
    QVERIFY(f->Saisie->isVisible() && !f->FCalendrier->isVisible() && !f->Liste2->isVisible());

    cliquer(f->Liste, 2);
    QCOMPARE(f->Saisie->text(), QStringLiteral("Tchéky Karyo"));
    QCOMPARE(f->Liste->toolTip(), QStringLiteral("Tchéky Karyo"));
    QTest::mouseClick(f->Valider, Qt::LeftButton);
    QVERIFY(fermee());
    // Sorting the linked numbers and building the expected text from min and max keeps the check
    // independent of the order in which numbers were assigned; for example, numbers 3 and 1 give
    // "1,3".
    QCOMPARE(valeur("SELECT group_concat(NActeur) FROM (SELECT NActeur FROM ActeurFilms WHERE NFilm = ? "
                    "ORDER BY NActeur)",
                    {General::NumSelection}),
             QStringLiteral("%1,%2").arg(qMin(karyo, c.valeur("Acteur", "Anne Parillaud")))
                 .arg(qMax(karyo, c.valeur("Acteur", "Anne Parillaud"))));
    QCOMPARE(e->text(), QStringLiteral("Tchéky Karyo"));
    QCOMPARE(e->tag(), QString::number(karyo));
    // A replaced link asks the main window only to refresh, not to reload its lists.
    QCOMPARE(principale->appels, QStringList({"Raffraichir"}));
  }

  // An empty slot opens for insertion with no row selected and confirm, rename and delete
  // disabled; a double click both chooses and confirms in one gesture, adding the link.
  void lienAjoute() {
    Constructeur c;
    General::NumSelection = c.ajouter(DescFilm("Léon").avec("Acteur", {"Jean Reno"}));
    const qint32 portman = c.valeur("Acteur", "Natalie Portman");
    // The empty slot: insertion, nothing selected, nothing to confirm yet.
    BoutonImage* e = element("Acteur", 1, General::MarqueurVide(), QString());
    ouvrir(e);
    QCOMPARE(f->Titre[1]->text(), QStringLiteral("Acteur (Insertion)"));
    // tagTitre1 keeps the bare label with its trailing space and without the bracketed mode.
    QCOMPARE(f->tagTitre1, QStringLiteral("Acteur "));
    QCOMPARE(FrmModif::ligneChoisie(f->Liste), -1);
    QVERIFY(!f->Valider->isEnabled() && !f->Menu[1]->isEnabled() && !f->Menu[2]->isEnabled());
    doubleCliquer(f->Liste, ligneDe(f->modele, "Natalie Portman"));
    QVERIFY(fermee());
    QCOMPARE(valeur("SELECT count(*) FROM ActeurFilms WHERE NFilm = ? AND NActeur = ?", {General::NumSelection, portman}),
             QStringLiteral("1"));
    QVERIFY(!e->isChecked());  // released; caption and tag stay
    QCOMPARE(e->text(), General::MarqueurVide());
    QCOMPARE(principale->appels, QStringList({"Raffraichir"}));
  }

  // Passing ajout as true switches to insertion even though the element shows a value and holds a
  // tag.
  void marqueurAjout() {
    Constructeur c;
    General::NumSelection = c.ajouter(DescFilm("Subway").avec("Genre", {"Policier"}));
    // The popup's add action: an element showing a value opens to insert.
    ouvrir(element("Genre", 0, "Policier", QString::number(c.valeur("Genre", "Policier"))), true);
    QCOMPARE(f->Titre[1]->text(), QStringLiteral("Genre (Insertion)"));
    // The list number follows the element's mode: 4 for a genre against 7 for an actor in
    // lienRemplace.
    QCOMPARE(f->NumeroListe, 4);
    QCOMPARE(FrmModif::ligneChoisie(f->Liste), -1);
  }

  // A track opens with a second list and entry box for its language beside the sound types; only
  // add and rename are shown, and the track tag preselects both halves, so confirm starts enabled.
  void pisteAudio() {
    Constructeur c;
    General::NumSelection = c.ajouter(DescFilm("Léon").piste("Français", "Stéréo"));
    const qint32 fr = c.valeur("Pays", "Français"), stereo = c.valeur("TSonore", "Stéréo");
    const qint32 en = c.valeur("Pays", "Anglais"), mono = c.valeur("TSonore", "Mono");
    BoutonImage* e = element("Piste", 0, "(FRANÇAIS) - (STÉRÉO)", ChargerData::TagPiste(fr, stereo));
    ouvrir(e);
    QVERIFY(f->Liste2->isVisible() && f->Saisie2->isVisible());
    QVERIFY(f->Menu[1]->isVisible() && f->Menu[2]->isHidden());
    // Letter case ignored in the audio-track mode.
    QCOMPARE(f->Saisie->text(), QStringLiteral("Stéréo"));
    QCOMPARE(f->Saisie2->text(), QStringLiteral("Français"));
    QVERIFY(f->Valider->isEnabled());
    cliquer(f->Liste, ligneDe(f->modele, "Mono"));
    cliquer(f->Liste2, ligneDe(f->modele2, "Anglais"));
    QCOMPARE(f->Saisie2->text(), QStringLiteral("Anglais"));
    QTest::mouseClick(f->Valider, Qt::LeftButton);
    QVERIFY(fermee());
    // The track is stored from both sides, so both tables are checked for the same new language
    // and sound pair.
    QCOMPARE(valeur("SELECT NLangue || '-' || NTSonore FROM LangueFilms WHERE NFilm = ?", {General::NumSelection}),
             QStringLiteral("%1-%2").arg(en).arg(mono));
    QCOMPARE(valeur("SELECT NTSonore || '-' || NLangue FROM TSonoreFilms WHERE NFilm = ?", {General::NumSelection}),
             QStringLiteral("%1-%2").arg(mono).arg(en));
    // The caption is rebuilt in capitals, language first, each part in brackets.
    QCOMPARE(e->text(), QStringLiteral("(ANGLAIS) - (MONO)"));
    QCOMPARE(e->tag(), ChargerData::TagPiste(en, mono));
  }

  // The language box of a track takes no more than a language's name holds as it is typed: a
  // rename past it stores what the box kept, never refused once typed.
  void pisteLangueRenommeeAuDela() {
    // Ctrl+A selects the existing name so the typed text replaces it; of the 300 characters typed,
    // the box keeps 255, and rename stores exactly those with no message.
    Constructeur c;
    General::NumSelection = c.ajouter(DescFilm("Léon").piste("Français", "Stéréo"));
    const qint32 fr = c.valeur("Pays", "Français"), stereo = c.valeur("TSonore", "Stéréo");
    ouvrir(element("Piste", 0, "(FRANÇAIS) - (STÉRÉO)", ChargerData::TagPiste(fr, stereo)));
    // Mouse and key events need the window shown on screen before they are sent.
    QVERIFY(QTest::qWaitForWindowExposed(f.data()));
    QTest::mouseClick(f->Saisie2, Qt::LeftButton);
    QTest::keyClick(f->Saisie2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->Saisie2, QString(300, QLatin1Char('x')));
    QCOMPARE(f->Saisie2->text(), QString(255, QLatin1Char('x')));
    QTest::mouseClick(f->Menu[1], Qt::LeftButton);
    QVERIFY(dialogues->messages.isEmpty());
    QCOMPARE(valeur("SELECT Nom FROM Pays WHERE NPays = ?", {fr}), QString(255, QLatin1Char('x')));
  }

  // A sound type without its language is no track: confirming says what is missing, writes
  // nothing and leaves the chooser open; with the language chosen, the track is written.
  void pisteIncomplete_data() {
    // The caption decides whether the element is an empty slot; the gesture decides how the sound
    // type is picked and confirmed.
    QTest::addColumn<QString>("legende");  // the element's caption
    QTest::addColumn<QString>("geste");    // how the sound type is chosen and confirmed
    QTest::newRow("piste vide, clic puis Valider") << General::MarqueurVide() << "clic";
    QTest::newRow("piste vide, double clic") << General::MarqueurVide() << "double clic";
    QTest::newRow("piste vide, son ajouté puis Valider") << General::MarqueurVide() << "ajout";
    // Here the caption names a language absent from the list, while the tag still holds French and
    // stereo; the language box is expected to start empty all the same.
    QTest::newRow("langue inconnue de la liste, clic puis Valider") << "(KLINGON) - (STÉRÉO)" << "clic";
  }
  void pisteIncomplete() {
    QFETCH(QString, legende);
    QFETCH(QString, geste);
    Constructeur c;
    General::NumSelection = c.ajouter(DescFilm("Léon").piste("Français", "Stéréo"));
    const qint32 fr = c.valeur("Pays", "Français"), stereo = c.valeur("TSonore", "Stéréo");
    const qint32 en = c.valeur("Pays", "Anglais");
    c.valeur("TSonore", "Mono");
    // Only empty-slot rows get an empty tag, so the other row opens as a replacement of the
    // existing track.
    const bool vide = General::EstVide(legende);
    BoutonImage* e = element("Piste", 0, legende, vide ? QString() : ChargerData::TagPiste(fr, stereo));
    ouvrir(e);
    QVERIFY(QTest::qWaitForWindowExposed(f.data()));
    // Whichever row runs, the language box starts empty and confirm is disabled until a sound type
    // is chosen.
    QVERIFY(f->Saisie2->text().isEmpty());
    QVERIFY(!f->Valider->isEnabled());
    const QString pistes = QStringLiteral("SELECT group_concat(NLangue || '-' || NTSonore) FROM LangueFilms WHERE NFilm = ?");
    // The tracks are saved before the gesture so that the refusal can be checked as leaving them
    // unchanged.
    const QString avant = valeur(pistes, {General::NumSelection});
    if (geste == QLatin1String("double clic")) {
      doubleCliquer(f->Liste, ligneDe(f->modele, "Mono"));
    } else {
      if (geste == QLatin1String("ajout")) {
        // Typing a new name and pressing add creates the sound type and selects it, which is what
        // enables confirm at the check below.
        f->Saisie->setFocus();
        QTest::keyClicks(f->Saisie, QStringLiteral("Dolby"));
        presser(f->Menu[0]);
      } else {
        cliquer(f->Liste, ligneDe(f->modele, "Mono"));
      }
      QVERIFY(f->Valider->isEnabled());
      QTest::mouseClick(f->Valider, Qt::LeftButton);
    }
    // Every gesture ends with exactly one message of the same text, with the chooser still open
    // and both the tracks and the caption untouched.
    QCOMPARE(dialogues->messages.size(), 1);
    QCOMPARE(dialogues->messages[0].texte,
             QStringLiteral("Choisissez aussi la langue de la piste audio, dans la liste du bas."));
    QVERIFY(!fermee());
    QCOMPARE(valeur(pistes, {General::NumSelection}), avant);
    QCOMPARE(e->text(), legende);
    // The language chosen, the track is complete.
    const QString son = geste == QLatin1String("ajout") ? QStringLiteral("Dolby") : QStringLiteral("Mono");
    cliquer(f->Liste2, ligneDe(f->modele2, "Anglais"));
    QTest::mouseClick(f->Valider, Qt::LeftButton);
    QVERIFY(fermee());
    // Still one message: the complete confirmation adds none.
    QCOMPARE(dialogues->messages.size(), 1);
    // The film already had a French stereo track, so the pairs are split and searched; the check
    // holds whether the new pair replaced the old track or was added beside it.
    QVERIFY(valeur(pistes, {General::NumSelection}).split(',').contains(
        QStringLiteral("%1-%2").arg(en).arg(valeur("SELECT NTSonore FROM TSonore WHERE Nom = ?", {son}))));
  }

  // Durations are listed one per minute from row 0, so 1201 rows run from 0 to 1200, and the row
  // number equals the minutes; 95 min preselects row 95.
  void duree() {
    Constructeur c;
    General::NumSelection = c.ajouter(DescFilm("Le Grand Bleu").champ("Duree", 95));
    BoutonImage* e = element("Duree", 0, "95 min", QString());
    ouvrir(e);
    QCOMPARE(f->modele->rowCount(), 1201);
    QCOMPARE(FrmModif::ligneChoisie(f->Liste), 95);
    QCOMPARE(f->Saisie->text(), ListesChoix::texteDuree(95));
    for (BoutonImage* b : f->Menu) QVERIFY(b->isHidden());
    // The confirm button stands in the middle.
    QVERIFY(qAbs(f->Valider->mapTo(f, QPoint(0, 0)).x() * 2 + f->Valider->width() - f->width()) <= 1);
    cliquer(f->Liste, 120);
    QTest::mouseClick(f->Valider, Qt::LeftButton);
    QVERIFY(fermee());
    QCOMPARE(valeur("SELECT Duree FROM Film WHERE NFilm = ?", {General::NumSelection}), QStringLiteral("120"));
    QCOMPARE(e->text(), QStringLiteral("120 min"));
    // Writing a duration touches only the film row, so the main window is not called at all.
    QVERIFY(principale->appels.isEmpty());
  }

  // The year list ends eleven years after the current year; the texts are padded, so they are
  // trimmed before comparison.
  void annee() {
    Constructeur c;
    General::NumSelection = c.ajouter(DescFilm("Léon"));
    ouvrir(element("Annee", 0, "1999", QString()));
    QCOMPARE(f->modele->texte(f->modele->rowCount() - 1).trimmed(), QString::number(QDate::currentDate().year() + 11));
    QCOMPARE(f->modele->texte(FrmModif::ligneChoisie(f->Liste)).trimmed(), QStringLiteral("1999"));
  }

  // A date opens the calendar in place of the list and entry box, on the caption's month and day;
  // confirm stays disabled until a date is activated, and the date is stored and shown as
  // day/month/year.
  void dateDePret() {
    Constructeur c;
    General::NumSelection = c.ajouter(DescFilm("Léon"));
    BoutonImage* e = element("DPret", 0, "25/12/2010", QString());
    ouvrir(e);
    QVERIFY(f->FCalendrier->isVisible() && !f->Liste->isVisible() && !f->Saisie->isVisible());
    QCOMPARE(f->Calendrier->yearShown(), 2010);
    QCOMPARE(f->Calendrier->monthShown(), 12);
    QCOMPARE(f->Calendrier->selectedDate(), QDate(2010, 12, 25));
    // An empty list does not stop a date; the button waits for a click on a date.
    QVERIFY(!f->Valider->isEnabled());
    f->Calendrier->setSelectedDate(QDate(2011, 1, 3));
    emit f->Calendrier->activated(QDate(2011, 1, 3));  // a double click on the date
    QVERIFY(fermee());
    QCOMPARE(valeur("SELECT DPret FROM Film WHERE NFilm = ?", {General::NumSelection}), QStringLiteral("03/01/2011"));
    QCOMPARE(e->text(), QStringLiteral("03/01/2011"));
  }

  // An empty date opens on today, and the title has no bracketed mode because this mode is neither
  // insertion nor replacement.
  void dateVideAujourdhui() {
    ouvrir(element("DNaiss", 0, General::MarqueurVide(), QString()));
    QCOMPARE(f->Titre[1]->text(), QStringLiteral("Date de Naissance"));  // no bracket: unchanged
    QCOMPARE(f->Calendrier->selectedDate(), QDate::currentDate());
  }

  // A price shows three lists side by side, units, currency and cents, and the caption preselects
  // the padded units row and the cents row.
  void prix() {
    Constructeur c;
    General::NumSelection = c.ajouter(DescFilm("Atlantis").surSupport("DVD 3", "DVD"));
    const qint32 support = c.support("DVD 3", "DVD");
    BoutonImage* e = element("PrixA", 0, "12,50 (€ Euro)", QString());
    ouvrir(e);
    QCOMPARE(f->ListeMonnaie->currentText(), QStringLiteral("€ Euro"));
    QVERIFY(f->ListeMonnaie->isVisible() && f->ToolMonnaie->isVisible() && f->Liste3->isVisible());
    QVERIFY(!f->Saisie->isVisible());
    QCOMPARE(f->modele->texte(FrmModif::ligneChoisie(f->Liste)), QStringLiteral("  012"));
    QCOMPARE(f->modele3->texte(FrmModif::ligneChoisie(f->Liste3)), QStringLiteral("50"));
    // The three lists side by side, inside the window.
    QVERIFY(f->Liste->geometry().right() < f->ListeMonnaie->geometry().left());
    QVERIFY(f->ListeMonnaie->geometry().right() < f->Liste3->geometry().left());
    QVERIFY(f->Liste3->mapTo(f, QPoint(f->Liste3->width(), 0)).x() <= f->width());

    // A programmatic setCurrentIndex does not emit activated, so the test emits it as a user's
    // choice would; the choice is saved to the settings at once, both as an index and as a name.
    f->ListeMonnaie->setCurrentIndex(3);
    emit f->ListeMonnaie->activated(3);
    QCOMPARE(Reglages::texte(Reglage::Monnaie), QStringLiteral("3"));
    QCOMPARE(Reglages::texte(Reglage::TMonnaie), QStringLiteral("FS Franc suisse"));
    const QString bulle = f->Liste->toolTip();
    // Units row 11 with cents row 5 yields 12,05, and the caption takes the currency chosen just
    // before.
    cliquer(f->Liste, 11);
    QCOMPARE(f->Liste->toolTip(), bulle);  // the price mode keeps the list's tooltip
    doubleCliquer(f->Liste3, 5);           // a double click on the cents confirms
    QVERIFY(fermee());
    QCOMPARE(valeur("SELECT PrixAchat FROM Support WHERE nsupport = ?", {support}), QStringLiteral("101205"));
    QCOMPARE(e->text(), QStringLiteral("12,05 (FS Franc suisse)"));

    // The next opening shows the currency chosen.
    ouvrir(element("PrixA", 0, "12,05 (FS Franc suisse)", QString()));
    QCOMPARE(f->ListeMonnaie->currentText(), QStringLiteral("FS Franc suisse"));
  }

  // With no currency ever chosen, the caption right after a price is chosen is the one the panel
  // shows when the film is read again.
  void prixSansMonnaieChoisie() {
    // A fresh environment has never had a currency chosen; the caption written right after a
    // choice must equal the one ChargerSupportFilm builds when the film is read again.
    Constructeur c;
    General::NumSelection = c.ajouter(DescFilm("Atlantis").surSupport("DVD 3", "DVD"));
    BoutonImage* e = element("PrixA", 0, General::MarqueurVide(), QString());
    ouvrir(e);
    cliquer(f->Liste, 11);
    doubleCliquer(f->Liste3, 45);
    QVERIFY(fermee());
    QCOMPARE(e->text(), QStringLiteral("12,45 (€ Euro)"));
    QCOMPARE(ChargerData::ChargerSupportFilm(qint32(General::NumSelection)).PrixA, e->text());
  }

  // A new currency chosen with the keys for the price on show can be confirmed as it stands; an
  // empty price still waits for a price to be chosen.
  void monnaieSeule_data() {
    // validable says whether a currency change alone should enable confirm; stocke is the stored
    // value expected after confirming.
    QTest::addColumn<QString>("legende");
    QTest::addColumn<bool>("validable");
    QTest::addColumn<QString>("stocke");
    QTest::newRow("prix en euros") << "12,50 (€ Euro)" << true << "101250";
    QTest::newRow("prix sans centimes") << "07,00 (€ Euro)" << true << "100700";
    QTest::newRow("pas de prix") << General::MarqueurVide() << false << "";
  }
  void monnaieSeule() {
    QFETCH(QString, legende);
    QFETCH(bool, validable);
    QFETCH(QString, stocke);
    Constructeur c;
    General::NumSelection = c.ajouter(DescFilm("Atlantis").surSupport("DVD 3", "DVD"));
    const qint32 support = c.support("DVD 3", "DVD");
    BoutonImage* e = element("PrixA", 0, legende, QString());
    ouvrir(e);
    // Even with a price shown, confirm starts disabled; only the currency change enables it.
    QVERIFY(!f->Valider->isEnabled());
    // Down three times from "€ Euro", as the user moves through the currencies.
    f->ListeMonnaie->setFocus();
    // Three steps down from the euro land on the same entry that index 3 selects in prix, and the
    // settings hold it without any list row being clicked.
    for (int i = 0; i < 3; ++i) QTest::keyClick(f->ListeMonnaie, Qt::Key_Down);
    QCOMPARE(f->ListeMonnaie->currentText(), QStringLiteral("FS Franc suisse"));
    QCOMPARE(Reglages::texte(Reglage::TMonnaie), QStringLiteral("FS Franc suisse"));
    QCOMPARE(f->Valider->isEnabled(), validable);
    QTest::mouseClick(f->Valider, Qt::LeftButton);
    // Without a price the click does nothing and the chooser stays open, so the test stops there.
    if (!validable) {
      QVERIFY(!fermee());
      return;
    }
    QVERIFY(fermee());
    QCOMPARE(valeur("SELECT PrixAchat FROM Support WHERE nsupport = ?", {support}), stocke);
    // The caption keeps the price text up to the bracket and appends the new currency, so "12,50
    // (€ Euro)" becomes "12,50 (FS Franc suisse)".
    QCOMPARE(e->text(), legende.left(legende.indexOf(QLatin1Char('('))) + QStringLiteral("(FS Franc suisse)"));
  }

  // The support type list has no entry box; a Zone element and an LZone label are put on the
  // element's parent so the effect of the choice on them can be checked.
  void typeDeSupport() {
    Constructeur c;
    General::NumSelection = c.ajouter(DescFilm("Atlantis").surSupport("DVD 4", "DVD"));
    const qint32 dvd = c.valeur("TSupport", "DVD"), vhs = c.valeur("TSupport", "VHS");
    auto* zone = element("Zone", 0, "2", QString());
    auto* lzone = new QLabel("Zone", panneau.get());
    lzone->setObjectName("LZone");
    BoutonImage* e = element("TSupport", 0, "DVD", QString::number(dvd));
    ouvrir(e);
    QVERIFY(!f->Saisie->isVisible());
    QCOMPARE(f->modele->texte(FrmModif::ligneChoisie(f->Liste)), QStringLiteral("DVD"));
    cliquer(f->Liste, ligneDe(f->modele, "VHS"));
    QTest::mouseClick(f->Valider, Qt::LeftButton);
    QVERIFY(fermee());
    QCOMPARE(valeur("SELECT NTSupport FROM TSupportFilms WHERE NFilm = ?", {General::NumSelection}), QString::number(vhs));
    QCOMPARE(e->text(), QStringLiteral("VHS"));
    QCOMPARE(e->tag(), QString::number(vhs));
    // After the switch from DVD to VHS, both the Zone element and its label on the same parent are
    // hidden.
    QVERIFY(zone->isHidden() && lzone->isHidden());
  }

  // A film with no support and a tag of "0": choosing a support type is refused with a message,
  // the chooser stays open, and no row is written.
  void typeDeSupportSansSupport() {
    Constructeur c;
    General::NumSelection = c.ajouter(DescFilm("Sans support"));
    c.valeur("TSupport", "VHS");
    BoutonImage* e = element("TSupport", 0, General::MarqueurVide(), "0");
    ouvrir(e);
    cliquer(f->Liste, ligneDe(f->modele, "VHS"));
    QTest::mouseClick(f->Valider, Qt::LeftButton);
    // Refused, said in French; the element and the catalogue stay as they were.
    QCOMPARE(dialogues->messages.size(), 1);
    QVERIFY(dialogues->messages[0].texte.startsWith(QStringLiteral("Ce film n'est rangé sur aucun support")));
    QVERIFY(!fermee());
    QCOMPARE(e->text(), General::MarqueurVide());
    QCOMPARE(valeur("SELECT count(*) FROM TSupportFilms WHERE NFilm = ?", {General::NumSelection}), QStringLiteral("0"));
  }

  // The temporary trigger aborts every insert into GenreFilms, so the replacement fails at the
  // write; one message is shown, the element keeps its value and the main window is not called.
  void ecritureRefusee() {
    Constructeur c;
    General::NumSelection = c.ajouter(DescFilm("Subway").avec("Genre", {"Policier"}));
    c.valeur("Genre", "Drame");
    Requete("CREATE TEMP TRIGGER refus BEFORE INSERT ON GenreFilms BEGIN SELECT RAISE(ABORT, 'refus'); END").executer();
    BoutonImage* e = element("Genre", 0, "Policier", QString::number(c.valeur("Genre", "Policier")));
    ouvrir(e);
    cliquer(f->Liste, ligneDe(f->modele, "Drame"));
    QTest::mouseClick(f->Valider, Qt::LeftButton);
    QCOMPARE(dialogues->messages.size(), 1);
    QVERIFY(dialogues->messages[0].texte.startsWith(QStringLiteral("La valeur choisie n'a pas été enregistrée")));
    QCOMPARE(e->text(), QStringLiteral("Policier"));
    QVERIFY(principale->appels.isEmpty());
  }

  // The add, rename and delete buttons are toggles; after each press the test checks that they are
  // released again. The sort setting and the selected key set here are what the closing step
  // passes to the main window.
  void maintenance() {
    Constructeur c;
    General::NumSelection = c.ajouter(DescFilm("Subway").avec("Genre", {"Policier"}));
    c.valeur("Genre", "Drame");
    Reglages::ecrire(Reglage::Tris, 5);
    General::CleSelection = General::CleElement(3);
    ouvrir(element("Genre", 0, "Policier", QString::number(c.valeur("Genre", "Policier"))));

    // A blank name: nothing, no message.
    f->Saisie->setText("   ");
    presser(f->Menu[0]);
    QVERIFY(dialogues->messages.isEmpty());
    QVERIFY(!f->Menu[0]->isChecked());

    // The name is trimmed before it is stored, it gets the highest genre number, and the new row
    // becomes selected, which enables confirm and marks the list as changed.
    f->Saisie->setText("  Polar  ");
    presser(f->Menu[0]);
    // The number is read back through NumeroCle from a key built as "N " followed by the number.
    const qint32 polar = General::NumeroCle(QStringLiteral("N ") + valeur("SELECT NGenre FROM Genre WHERE Nom = 'Polar'"));
    QCOMPARE(valeur("SELECT max(NGenre) FROM Genre"), QString::number(polar));
    QCOMPARE(f->modele->texte(FrmModif::ligneChoisie(f->Liste)), QStringLiteral("Polar"));
    QVERIFY(f->Valider->isEnabled());
    QVERIFY(f->ListeModifiee);
    QVERIFY(!f->Menu[0]->isChecked());

    // The same name in other capitals.
    f->Saisie->setText("DRAME");
    presser(f->Menu[0]);
    QCOMPARE(dialogues->messages.last().texte, QStringLiteral("Cette information existe déjà ! "));
    QCOMPARE(dialogues->messages.last().icone, Dialogues::Icone::Information);
    QCOMPARE(f->modele->texte(FrmModif::ligneChoisie(f->Liste)), QStringLiteral("Drame"));
    // Renamed to another value's name in other capitals: refused the same way; to its own name
    // in other capitals: renamed.
    f->Saisie->setText("polar");
    presser(f->Menu[1]);
    QCOMPARE(dialogues->messages.size(), 2);
    QCOMPARE(valeur("SELECT Nom FROM Genre WHERE NGenre = ?", {c.valeur("Genre", "Drame")}), QStringLiteral("Drame"));
    QCOMPARE(f->modele->texte(FrmModif::ligneChoisie(f->Liste)), QStringLiteral("Polar"));
    // choisir selects a row in code, so the rename below applies to Drame and not to Polar.
    FrmModif::choisir(f->Liste, f->modele->textes().indexOf(QStringLiteral("Drame")));
    f->Saisie->setText("drame");
    presser(f->Menu[1]);
    QCOMPARE(dialogues->messages.size(), 2);
    QCOMPARE(valeur("SELECT Nom FROM Genre WHERE NGenre = ?", {c.valeur("Genre", "Drame")}), QStringLiteral("drame"));

    // A rename.
    f->Saisie->setText("Mélodrame");
    presser(f->Menu[1]);
    QCOMPARE(valeur("SELECT Nom FROM Genre WHERE NGenre = ?", {c.valeur("Genre", "Drame")}), QStringLiteral("Mélodrame"));
    QCOMPARE(f->modele->texte(FrmModif::ligneChoisie(f->Liste)), QStringLiteral("Mélodrame"));

    // A genre in use cannot go.
    cliquer(f->Liste, ligneDe(f->modele, "Policier"));
    presser(f->Menu[2]);
    QCOMPARE(dialogues->messages.last().texte, QStringLiteral("Cette donnée ne peut pas être supprimée ! "));
    QVERIFY(ligneDe(f->modele, "Policier") >= 0);
    // An unused one goes from the list and the catalogue.
    cliquer(f->Liste, ligneDe(f->modele, "Polar"));
    presser(f->Menu[2]);
    QCOMPARE(ligneDe(f->modele, "Polar"), -1);
    QCOMPARE(valeur("SELECT count(*) FROM Genre WHERE NGenre = ?", {polar}), QStringLiteral("0"));

    // Closing after maintenance reloads the main window's lists and shows the item again.
    QTest::mouseClick(f->Quit, Qt::LeftButton);
    QVERIFY(fermee());
    QCOMPARE(principale->appels, QStringList({"ChargerTypeListe 5", "AfficherCle N 3"}));
  }

  // With the main window listing actors, deleting one closes the chooser and reloads that list
  // with sort 1, followed by an empty key.
  void suppressionListeAffichee() {
    Constructeur c;
    General::NumSelection = c.ajouter(DescFilm("Léon").avec("Acteur", {"Jean Reno"}));
    c.valeur("Acteur", "Figurant");
    General::TableListe = "Acteur";
    Reglages::ecrire(Reglage::Tris, 1);
    ouvrir(element("Acteur", 0, "Jean Reno", "1"));
    cliquer(f->Liste, ligneDe(f->modele, "Figurant"));
    presser(f->Menu[2]);
    // The actor was listed in the main window: the chooser closes and the list follows.
    QVERIFY(fermee());
    QCOMPARE(valeur("SELECT count(*) FROM Acteur WHERE Nom = 'Figurant'"), QStringLiteral("0"));
    QCOMPARE(principale->appels, QStringList({"ChargerTypeListe 1", "AfficherCle "}));
  }

  // The Bonus table is reduced to a single row; deleting it empties the list and disables rename
  // and delete, confirm stays disabled on the empty list, and adding a name enables rename and
  // delete again.
  void dernierSupprime() {
    Requete("DELETE FROM Bonus").executer();
    Requete("INSERT INTO Bonus VALUES (1, 'Making of')").executer();
    ouvrir(element("Bonus", 0, "Making of", "1"));
    presser(f->Menu[2]);
    QCOMPARE(f->modele->rowCount(), 0);
    QVERIFY(!f->Menu[1]->isEnabled() && !f->Menu[2]->isEnabled());
    // An empty list: confirm is refused and disabled.
    QTest::mouseClick(f->Valider, Qt::LeftButton);
    QVERIFY(!f->Valider->isEnabled());
    f->Saisie->setText("Scènes coupées");
    presser(f->Menu[0]);
    QVERIFY(f->Menu[1]->isEnabled() && f->Menu[2]->isEnabled());
  }

  // Opened from the main list with no element and in insertion mode, only the add button shows; a
  // double click on a row then writes nothing, shows no message and leaves the chooser open.
  void ajoutDepuisLaListe() {
    Constructeur c;
    c.valeur("Pays", "France");
    f = new FrmModif();
    f->preparer(General::Libelle[5], "France", "Liste1", nullptr, true);
    f->show();
    QCOMPARE(f->Titre[1]->text(), QStringLiteral("Pays (Insertion)"));
    QVERIFY(f->Menu[0]->isVisible() && f->Menu[1]->isHidden() && f->Menu[2]->isHidden() && f->Valider->isHidden());
    // A double click chooses nothing here: no element to write to.
    doubleCliquer(f->Liste, ligneDe(f->modele, "France"));
    QVERIFY(!fermee());
    QVERIFY(dialogues->messages.isEmpty());
  }

  // The buttons are enabled by hand to reach their handlers with no row selected; each handler
  // returns without writing, and the list stays unmarked.
  void sansSelection() {
    Constructeur c;
    General::NumSelection = c.ajouter(DescFilm("Léon"));
    c.valeur("Genre", "Drame");
    ouvrir(element("Genre", 0, General::MarqueurVide(), QString()));
    // Nothing selected: confirm, rename and delete do nothing.
    f->Saisie->setText("Drame 2");
    f->Valider->setEnabled(true);
    f->Menu[1]->setEnabled(true);
    f->Menu[2]->setEnabled(true);
    QTest::mouseClick(f->Valider, Qt::LeftButton);
    presser(f->Menu[1]);
    presser(f->Menu[2]);
    QVERIFY(!fermee());
    QVERIFY(!f->ListeModifiee);
    QCOMPARE(valeur("SELECT count(*) FROM GenreFilms"), QStringLiteral("0"));
    QCOMPARE(valeur("SELECT count(*) FROM Genre WHERE Nom = 'Drame'"), QStringLiteral("1"));
  }

  // Pictures of the chooser (kept when KINORELL_CAPTURES names a folder).
  void captures() {
    Constructeur c;
    General::NumSelection = c.ajouter(DescFilm("Le Grand Bleu")
                                          .avec("Acteur", {"Jean Reno", "Rosanna Arquette", "Jean-Marc Barr"})
                                          .avec("Genre", {"Drame"})
                                          .piste("Français", "Stéréo")
                                          .surSupport("DVD 1", "DVD"));
    // One view per layout: list, calendar, price, track and duration, each opened on an element
    // whose tag is "1".
    const struct {
      const char* nom;
      const char* element;
      const char* legende;
    } vues[] = {{"liste", "Acteur", "Jean Reno"},
                {"calendrier", "DA", "14/07/2004"},
                {"prix", "PrixA", "12,50 (€ Euro)"},
                {"piste", "Piste", "(FRANÇAIS) - (STÉRÉO)"},
                {"duree", "Duree", "95 min"}};
    for (const auto& v : vues) {
      ouvrir(element(v.element, 0, QString::fromUtf8(v.legende), "1"));
      // The short wait lets layout and painting finish before the window is grabbed.
      QTest::qWait(50);
      QVERIFY(capturer(f.data(), QStringLiteral("choix_%1").arg(v.nom)));
      // Each chooser is deleted before the next one opens, because cleanup deletes only the one f
      // points to.
      delete f.data();
    }
  }
};

// QTEST_MAIN creates the application and runs every private slot, with init and cleanup around
// each test and once per data row for the slots that have a _data function.
QTEST_MAIN(TestFrmModif)
#include "tst_frmmodif.moc"
