// Every text box a user types into, driven as a user drives it: a mouse click puts the focus in
// the box, real keys move the cursor and type, then the user's next step (a click elsewhere,
// Enter, the window's own button) takes the text; the value stored in the catalogue, or what the
// text did, is read back. One table of fields and gestures.

#include "Constructeur.h"
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "Frappe.h"
#include "../importing/Fixtures.h"
#include "../web/DonneesTmdb.h"
#include "PrincipaleFactice.h"
#include "ServeurHttpTest.h"
#include "catalogue/Catalogue.h"
#include "detail/ChampsDetail.h"
#include "detail/ui/PanneauDetail.h"
#include "entry/ModesChoix.h"
#include "entry/ModeleChoix.h"
#include "entry/ui/FrmModif.h"
#include "entry/ui/Manuelle.h"
#include "importing/ui/Facile.h"
#include "mainwindow/lists/ModeleListe.h"
#include "mainwindow/lists/ui/FenetresVoisines.h"
#include "mainwindow/editing/ui/CadrePopup.h"
#include "mainwindow/lists/ui/Frmmain.h"
#include "mainwindow/lists/ui/VueListe.h"
#include "printing/ui/Impression.h"
#include "printing/ui/Jaquettes.h"
#include "printing/ui/MiniaturesPapier.h"
#include "search/ModeleResultats.h"
#include "search/ui/Recherche.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/RegistreFenetres.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/FenetreSecondaire.h"
#include "web/ModeleMovieCovers.h"
#include "web/ui/MovieCovers.h"
#include "web/ui/Tmdb.h"

#include <QCheckBox>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QUrlQuery>
#include <QtTest>

#include <functional>

using namespace kinorell;
using namespace kinorell::test;

namespace {

QString lire(const QString& sql, const QVariantList& v = {}) {
  Requete r(sql, v);
  return r.suivante() ? r.texte(0) : QStringLiteral("<absent>");
}

// A left click where a user would click in the box: for a text area, in its text.
void cliquer(QWidget* w, QPoint p = QPoint(6, 6)) {
  if (auto* a = qobject_cast<QAbstractScrollArea*>(w)) w = a->viewport();
  QTest::mouseClick(w, Qt::LeftButton, {}, p);
}

// The main window as the print window opened from its button bar sees it.
struct PrincipaleMain : PrincipaleFactice {
  QString tagFenetre() const override { return QStringLiteral("Main"); }
};

// QVERIFY for the helpers that return an Essai: a failure returns an empty one.
#define EXIGER(condition)                                                                       \
  do {                                                                                          \
    if (!QTest::qVerify(static_cast<bool>(condition), #condition, "", __FILE__, __LINE__)) return {}; \
  } while (false)

// One field under test: the box the keys go to, the user's next step, and what came of the text;
// `montre`, when given, what the window shows of it afterwards (the same text is expected).
struct Essai {
  QWidget* boite = nullptr;
  std::function<void()> quitter;
  std::function<QString()> resultat;
  std::function<QString()> montre;
};

}  // namespace

class TestSaisies : public QObject {
  Q_OBJECT

  std::unique_ptr<Environnement> env_;
  std::unique_ptr<DialoguesScriptes> dialogues_;
  std::unique_ptr<ServeurHttpTest> serveur_;
  std::unique_ptr<PrincipaleMain> principale_;
  std::unique_ptr<Frmmain> main_;
  QList<QPointer<QWidget>> fenetres_;  // the windows opened (some close themselves)
  std::unique_ptr<QWidget> panneau_;  // the chooser's field elements' parent
  qint32 film_ = 0, personne_ = 0;

  void activer(QWidget* w) {
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
  }
  template <class T>
  T* garder(T* w) {
    fenetres_ << w;
    return w;
  }

  // The main window showing "Le Grand Bleu" (list kind 0) or its actor (kind 1), every text field
  // holding `avant` (the medium named "DVD 1" when `avant` is empty).
  PanneauDetail* detail(int tris, const QString& avant) {
    Constructeur c;
    film_ = c.ajouter(DescFilm(QStringLiteral("Le Grand Bleu"))
                          .avec(QStringLiteral("Acteur"), {QStringLiteral("Jean Reno")})
                          .surSupport(avant.isEmpty() ? QStringLiteral("DVD 1") : avant)
                          .champ(QStringLiteral("TOriginal"), avant)
                          .champ(QStringLiteral("Lien1"), avant)
                          .champ(QStringLiteral("BandeAnnonce1"), avant)
                          .champ(QStringLiteral("Musique1"), avant)
                          .champ(QStringLiteral("Histoire"), avant)
                          .champ(QStringLiteral("Commentaire"), avant));
    personne_ = c.personne(QStringLiteral("Acteur"), QStringLiteral("Jean Reno"),
                           {{QStringLiteral("Bio"), avant}, {QStringLiteral("Observ"), avant}, {QStringLiteral("LieuNaiss"), avant}});
    Reglages::ecrire(Reglage::Tris, tris);
    Reglages::ecrireBooleen(Reglage::SplashAuto, false);
    main_ = std::make_unique<Frmmain>();
    main_->Form_Load();
    activer(main_.get());
    main_->montrerLigne(true, main_->modeleHaut()->ligneDe(tris == 0 ? film_ : personne_));
    PanneauDetail* p = main_->detail();
    QTest::mouseClick(p->Btn_Detail_Film[tris == 0 ? 1 : 6], Qt::LeftButton);
    return p;
  }

  // A text box of the detail panel: saved when the user clicks in the next box, which then shows
  // what was stored.
  Essai memo(const QString& nom, const QString& avant) {
    const bool film = nom == QLatin1String("Hist") || nom == QLatin1String("Infos");
    PanneauDetail* p = detail(film ? 0 : 1, avant);
    const ChampDetail* c = ChampsDetail::parControle(nom);
    QPlainTextEdit* boite = p->findChild<QPlainTextEdit*>(nom);
    QPlainTextEdit* suivante = film ? (boite == p->Hist ? p->Infos : p->Hist) : (boite == p->Biog ? p->Obs : p->Biog);
    const qint32 cle = film ? film_ : personne_;
    const QString sql = QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE %3 = ?")
                            .arg(c->colonnes.value(0), c->table, film ? QStringLiteral("NFilm") : QStringLiteral("NActeur"));
    return {boite, [suivante] { cliquer(suivante); }, [sql, cle] { return lire(sql, {cle}); },
            [boite] { return boite->toPlainText(); }};
  }

  // An in-place editor of the panel (original title, medium name, first link): opened by a
  // click on the field, confirmed by Enter; the field then shows what was stored. For a file's
  // path (first trailer, first music), its "Rechercher" button: the path comes from the file
  // dialog it opens.
  Essai editeurEnPlace(const QString& nom, const QString& avant) {
    PanneauDetail* p = detail(0, avant);
    const ChampDetail* c = ChampsDetail::parControle(nom);
    QTest::mouseClick(p->Btn_Detail_Film[size_t(c->page)], Qt::LeftButton);
    QTest::mouseClick(p->element(nom, 0), Qt::LeftButton);
    QLineEdit* saisie = p->TSaisie[size_t(c->saisie)];
    EXIGER(saisie->isVisible());
    const QString sql = nom == QLatin1String("Nom")
                            ? QStringLiteral("SELECT s.Nom FROM Support s JOIN SupportFilms l ON l.NSupport = s.nsupport WHERE l.NFilm = ?")
                            : QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE NFilm = ?").arg(c->colonnes.value(0), c->table);
    const qint32 f = film_;
    BoutonImage* champ = p->element(nom, 0);
    const auto montre = [champ] { return champ->text(); };
    if (c->editeur == EditeurChamp::Fichier) {
      BoutonImage* chercher = p->Valider[size_t(c->saisie)];
      EXIGER(chercher->text() == QLatin1String("Rechercher"));
      return {chercher, [] {}, [sql, f] { return lire(sql, {f}); }, montre};
    }
    return {saisie, [saisie] { QTest::keyClick(saisie, Qt::Key_Return); }, [sql, f] { return lire(sql, {f}); }, montre};
  }

  // The manual-entry window: the other required boxes typed too (the colour box is ticked from
  // the start), then "Valider" clicked.
  Essai manuelle(const QString& nom) {
    principale_ = std::make_unique<PrincipaleMain>();
    Principale::installer(principale_.get());
    auto* m = garder(new Manuelle);
    m->definirRetourLanceur(false);
    m->Form_Load();
    activer(m);
    const std::map<QString, std::pair<QWidget*, QString>> boites = {
        {QStringLiteral("titre"), {m->Saisie[0], QStringLiteral("SELECT TFilm FROM LFilms")}},
        {QStringLiteral("original"), {m->Saisie[1], QStringLiteral("SELECT TOriginal FROM Film")}},
        {QStringLiteral("media"), {m->Liste[0]->lineEdit(), QStringLiteral("SELECT Nom FROM Support ORDER BY nsupport DESC")}},
        {QStringLiteral("histoire"), {m->Histoire, QStringLiteral("SELECT histoire1 FROM Film")}},
        {QStringLiteral("infos"), {m->Infos, QStringLiteral("SELECT commentaire1 FROM Film")}}};
    for (const char* requis : {"titre", "media"})
      if (nom != QLatin1String(requis)) {
        QWidget* b = boites.at(QLatin1String(requis)).first;
        cliquer(b);
        frapper(b, QStringLiteral("Requis"));
      }
    const auto& [boite, sql] = boites.at(nom);
    // A one-line box: what it showed when "Valider" was clicked (a line drawn on one line,
    // upper-cased as the titles are stored).
    auto* ligne = qobject_cast<QLineEdit*>(boite);
    auto vu = std::make_shared<QString>();
    const bool titre = nom == QLatin1String("titre") || nom == QLatin1String("original");
    Essai e{boite,
            [m, vu, ligne, titre] {
              if (ligne) *vu = titre ? ligne->text().simplified().toUpper() : ligne->text().simplified();
              QTest::mouseClick(m->Valider, Qt::LeftButton);
            },
            [sql = sql] { return lire(sql); }};
    if (ligne) e.montre = [vu] { return *vu; };
    return e;
  }

  // A name of the main window's upper list (the genres) renamed in place as a user does it: a
  // click on the row, a right click, "Modifier" in the popup, then Enter. What the catalogue
  // holds, and what the panel's header shows.
  Essai listeEnPlace(const QString& avant) {
    Constructeur c;
    c.ajouter(DescFilm(QStringLiteral("Subway")).avec(QStringLiteral("Genre"), {QStringLiteral("Policier")}));
    const qint32 cle = c.valeur(QStringLiteral("Genre"), avant);
    Reglages::ecrire(Reglage::Tris, 5);
    Reglages::ecrireBooleen(Reglage::SplashAuto, false);
    main_ = std::make_unique<Frmmain>();
    main_->Form_Load();
    activer(main_.get());
    VueListe* liste = main_->Liste;
    const QPoint centre = liste->visualRect(main_->modeleHaut()->index(main_->modeleHaut()->ligneDe(cle), 0)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseClick(liste->viewport(), Qt::RightButton, {}, centre);
    EXIGER(main_->titreAffiche() == avant);
    EXIGER(main_->PopMenus->isVisible() && main_->PopMenus->Modif->isEnabled());
    QTest::mouseClick(main_->PopMenus->Modif, Qt::LeftButton);
    auto* boite = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    EXIGER(boite);
    Frmmain* m = main_.get();
    return {boite,
            [boite] {
              QTest::keyClick(boite, Qt::Key_Return);
              QCoreApplication::processEvents();  // the view commits its editor from its event loop
            },
            [cle] { return lire(QStringLiteral("SELECT Nom FROM Genre WHERE NGenre = ?"), {cle}); },
            [m] { return m->titreAffiche(); }};
  }

  // The value chooser of a field element: its text box, then its add or rename button.
  // `avant` is the value on show, also in the list.
  Essai choix(const QString& element, int bouton, const QString& avant) {
    const QString& legende = avant;
    principale_ = std::make_unique<PrincipaleMain>();
    Principale::installer(principale_.get());
    General::ChargerLibelles();
    Constructeur c;
    General::NumSelection = c.ajouter(DescFilm(QStringLiteral("Subway")).avec(QStringLiteral("Genre"), {QStringLiteral("Policier")}));
    const bool pret = element == QLatin1String("NPret");
    const QString table = pret ? QStringLiteral("Pret") : QStringLiteral("Genre");
    const qint32 ancien = c.valeur(table, avant);
    panneau_ = std::make_unique<QWidget>();
    auto* e = new BoutonImage(panneau_.get(), BoutonImage::Genre::Bascule);
    e->setObjectName(element);
    e->setProperty("index", 0);
    e->setText(legende);
    e->setChecked(true);
    const int k = ModesChoix::modePourElement(element);
    auto* f = garder(new FrmModif);
    f->preparer(General::Libelle[size_t(k)], legende, ModesChoix::mode(k).tableau ? "1" : "", e, false);
    activer(f);
    if (bouton == 1) {  // a rename starts from the value chosen in the list
      const int l = [&] {
        for (int i = 0; i < f->modele->rowCount(); ++i)
          if (f->modele->texte(i) == avant) return i;
        return -1;
      }();
      FrmModif::choisir(f->Liste, l);
      QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, {}, f->Liste->visualRect(f->modele->index(l, 0)).center());
    }
    const QString sql = bouton == 1 ? QStringLiteral("SELECT Nom FROM %1 WHERE N%1 = %2").arg(table).arg(ancien)
                                    : QStringLiteral("SELECT Nom FROM %1 ORDER BY N%1 DESC").arg(table);
    return {f->Saisie, [f, bouton] { QTest::mouseClick(f->Menu[size_t(bouton)], Qt::LeftButton); },
            [sql] { return lire(sql); }};
  }

  // The search window's text: Enter runs the search; the titles found.
  Essai recherche() {
    Constructeur c;
    for (const char* t : {"Le Grand Bleu", "Subway", "Nikita"}) c.ajouter(DescFilm(QString::fromUtf8(t)));
    Reglages::ecrireBooleen(Reglage::SplashAuto, false);
    main_ = std::make_unique<Frmmain>();
    main_->Form_Load();
    auto* r = garder(new Recherche);
    activer(r);
    return {r->Saisie, [r] { QTest::keyClick(r->Saisie, Qt::Key_Return); },
            [r] {
              QStringList l;
              for (int i = 0; i < r->modele->rowCount(r->modele->racine()); ++i) l << r->modele->noeud(i).data().toString();
              return l.join(QLatin1Char('|'));
            }};
  }

  // The pre-entered films' title search: Enter shows the first title that begins so.
  Essai facile() {
    ecrireFixtures();
    auto* f = garder(new Facile);
    f->definirRetourLanceur(false);
    f->Form_Load(2);
    activer(f);
    return {f->TRecherche, [f] { QTest::keyClick(f->TRecherche, Qt::Key_Return); }, [f] { return f->fiche().saisie[0]; }};
  }

  // MovieCovers' title search: Enter selects the first title that begins so.
  Essai movieCovers() {
    serveur_ = std::make_unique<ServeurHttpTest>();
    Reglages::ecrire(Reglage::WebMovieCovers, serveur_->adresse());
    QFile l(env_->chemin(QStringLiteral("movies.txt")));
    EXIGER(l.open(QIODevice::WriteOnly));
    l.write("MovieCovers\r\nAMANTS (LES)\r\nZAZIE DANS LE METRO\r\nZORRO\r\n");
    l.close();
    auto* f = garder(new MovieCovers);
    f->definirRetourLanceur(false);
    f->Form_Load();
    activer(f);
    return {f->TRecherche, [f] { QTest::keyClick(f->TRecherche, Qt::Key_Return); },
            [f] { return f->modele()->titre(f->selection()); }};
  }

  // TMDb's title search: Enter sends the request; the title it asked for.
  Essai tmdb() {
    serveur_ = std::make_unique<ServeurHttpTest>();
    Reglages::ecrire(Reglage::WebTmdbApi, serveur_->adresse() + QStringLiteral("/3"));
    Reglages::ecrire(Reglage::TmdbCle, QStringLiteral("cle-de-test"));
    serveur_->route("/3/search/movie", R"({"page":1,"results":[],"total_pages":0,"total_results":0})");
    principale_ = std::make_unique<PrincipaleMain>();
    Principale::installer(principale_.get());
    auto* f = garder(new Tmdb);
    f->definirRetourLanceur(false);
    f->Form_Load();
    activer(f);
    ServeurHttpTest* s = serveur_.get();
    return {f->TRecherche, [f] { QTest::keyClick(f->TRecherche, Qt::Key_Return); },
            [s] {
              for (const auto& r : s->requetes)
                if (r.chemin.startsWith("/3/search/movie"))
                  return QUrlQuery(QUrl::fromEncoded(r.chemin).query()).queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded);
              return QStringLiteral("<aucune requête>");
            }};
  }

  // The title of the sheet TMDb shows, typed over before the export: what the export writes.
  Essai ficheTmdb() {
    Essai e = tmdb();
    EXIGER(e.boite);
    serveur_->route("/3/search/movie", donneeTmdb("recherche.json"));
    serveur_->route("/3/movie/655", donneeTmdb("film_655.json"));
    serveur_->route("/3/movie/655/casts", donneeTmdb("casts_655.json"));
    QByteArray affiche;
    {
      QImage i(20, 30, QImage::Format_RGB32);
      i.fill(Qt::darkBlue);
      QBuffer b(&affiche);
      b.open(QIODevice::WriteOnly);
      i.save(&b, "JPG");
    }
    serveur_->route("/t/p/original" + kAffiche655, affiche);
    serveur_->route("/t/p/w185" + kAffiche655, affiche);
    Reglages::ecrire(Reglage::WebTmdbImages, serveur_->adresse() + QStringLiteral("/t/p"));
    auto* f = static_cast<Tmdb*>(e.boite->window());
    cliquer(f->TRecherche);
    frapper(f->TRecherche, QStringLiteral("Paris"));
    QTest::keyClick(f->TRecherche, Qt::Key_Return);
    EXIGER(f->Liste1->topLevelItemCount() > 0);
    QTest::mouseClick(f->Liste1->viewport(), Qt::LeftButton, {}, f->Liste1->visualItemRect(f->Liste1->topLevelItem(0)).center());
    EXIGER(f->texteDatas(0) == QLatin1String("Paris, Texas"));
    // What the title box showed when the export was asked, trimmed and upper-cased as titles are
    // stored.
    auto vu = std::make_shared<QString>();
    return {f->Datas[0],
            [f, vu] {
              *vu = f->texteDatas(0).trimmed().toUpper();
              QTest::mouseClick(f->Export, Qt::LeftButton);
            },
            [] { return lire(QStringLiteral("SELECT TFilm FROM LFilms ORDER BY NFilm DESC")); }, [vu] { return *vu; }};
  }

  // A text line of the cassette label: what the label will print.
  Essai ligneJaquette() {
    principale_ = std::make_unique<PrincipaleMain>();
    Principale::installer(principale_.get());
    Impression::definirOngletJaquette([](Impression* f, QWidget* c) { return new Jaquettes(f, c); });
    Reglages::ecrire(Reglage::ChoixCateg, 3);
    Reglages::ecrire(Reglage::ChoixPaper, QStringLiteral("Q2112"));
    Reglages::ecrire(Reglage::NumEtiquette, 3);
    Impression* f = instanceDe<Impression>();
    activer(f);
    f->Form_Activate();
    f->Impr_Click(1);
    auto* j = static_cast<Jaquettes*>(f->ongletJaquette());
    QTest::mouseClick(j->STexte[0], Qt::LeftButton);
    // One line of text.
    QTest::mouseClick(j->NbLigne[0], Qt::LeftButton, {}, QPoint(8, j->NbLigne[0]->height() / 2));
    QLineEdit* l = j->Saisie[0];
    EXIGER(l->isVisible());
    return {l, [] {}, [l] { return l->text(); }};
  }

 private slots:
  void init() {
    FenetresVoisines::oublier();
    RegistreFenetres::oublier();
    env_ = std::make_unique<Environnement>();
    dialogues_ = std::make_unique<DialoguesScriptes>();
  }
  void cleanup() {
    for (const QPointer<QWidget>& w : fenetres_) delete w.data();
    fenetres_.clear();
    delete instanceExistante<Impression>();
    main_.reset();
    panneau_.reset();
    Principale::installer(nullptr);
    principale_.reset();
    serveur_.reset();
    dialogues_.reset();
    Catalogue::instance().fermer();
    env_.reset();
  }

  // Gestures: "fin" (the cursor sent to the end, then typing), "tout" (everything selected,
  // then typing over it), "milieu" (the cursor moved right `n` times from the start).
  void taper_data() {
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("geste");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    const QString bonjour = QStringLiteral("Bonjour le monde");
    const QString une = QStringLiteral("Une histoire.");
    for (const char* m : {"Hist", "Infos", "Biog", "Obs", "Lieu"}) {
      const QString n = QString::fromLatin1(m);
      QTest::newRow(qPrintable(n + QStringLiteral(" vide"))) << n << QString() << "fin" << bonjour << bonjour;
      QTest::newRow(qPrintable(n + QStringLiteral(" à la fin"))) << n << une << "fin" << QStringLiteral(" Été.") << une + QStringLiteral(" Été.");
      QTest::newRow(qPrintable(n + QStringLiteral(" tout remplacé"))) << n << une << "tout" << bonjour << bonjour;
      QTest::newRow(qPrintable(n + QStringLiteral(" au milieu"))) << n << une << "milieu 4" << QStringLiteral("belle ")
                                                                   << QStringLiteral("Une belle histoire.");
    }
    QTest::newRow("titre original en place") << "TOriginal" << "The Big Blue" << "fin" << " II" << "The Big Blue II";
    QTest::newRow("titre original remplacé") << "TOriginal" << "The Big Blue" << "tout" << "Le Grand Bleu" << "Le Grand Bleu";
    QTest::newRow("nom du média au milieu") << "Nom" << "DVD 12" << "milieu 4" << "n°" << "DVD n°12";
    QTest::newRow("lien en place") << "Liens" << "http://a.fr" << "fin" << "/film" << "http://a.fr/film";
    QTest::newRow("saisie manuelle titre") << "Manuelle titre" << "" << "fin" << "Le film d'été" << "LE FILM D'ÉTÉ";
    QTest::newRow("saisie manuelle original") << "Manuelle original" << "" << "fin" << "Summer" << "SUMMER";
    QTest::newRow("saisie manuelle média") << "Manuelle media" << "" << "fin" << "Cassette 7" << "Cassette 7";
    QTest::newRow("saisie manuelle histoire") << "Manuelle histoire" << "" << "fin" << bonjour << bonjour;
    QTest::newRow("saisie manuelle infos") << "Manuelle infos" << "" << "fin" << bonjour << bonjour;
    QTest::newRow("choix ajout genre") << "Choix Genre ajout" << "Drame" << "tout" << "Polar" << "Polar";
    QTest::newRow("choix renommer genre") << "Choix Genre renommer" << "Drame" << "tout" << "Mélodrame" << "Mélodrame";
    QTest::newRow("choix renommer au milieu") << "Choix Genre renommer" << "Drame" << "milieu 1" << "o" << "Dorame";
    QTest::newRow("prêt nouvel emprunteur") << "Choix NPret ajout" << "Dupont" << "tout" << "Durand" << "Durand";
    QTest::newRow("recherche") << "Recherche" << "" << "fin" << "le gr" << "Le Grand Bleu";
    QTest::newRow("présaisis recherche") << "Facile" << "" << "fin" << "pAR" << "Paris: La Nuit";
    QTest::newRow("moviecovers recherche") << "MovieCovers" << "" << "fin" << "zaz" << "ZAZIE DANS LE METRO";
    QTest::newRow("tmdb recherche") << "Tmdb" << "" << "fin" << "Amélie" << "Amélie";
    QTest::newRow("tmdb titre de la fiche") << "Tmdb fiche" << "" << "fin" << " (version longue)"
                                            << "PARIS, TEXAS (VERSION LONGUE)";
    QTest::newRow("ligne de jaquette") << "Jaquette" << "Ligne 0" << "tout" << "Mon texte" << "Mon texte";
    QTest::newRow("bande annonce choisie") << "BA" << "" << "" << "/films/ba.avi" << "/films/ba.avi";
    // A path chosen in the file dialog is stored as chosen, a blank that ends its name included.
    QTest::newRow("bande annonce finie par un blanc") << "BA" << "" << "" << "/films/ba.avi " << "/films/ba.avi ";
    // A line break pasted into a one-line field becomes one blank; the texts keep theirs.
    QTest::newRow("titre original collé sur deux lignes") << "TOriginal" << "The Big" << "coller" << " \nBlue" << "The Big Blue";
    QTest::newRow("nom du média collé") << "Nom" << "DVD" << "coller" << "\r\n12" << "DVD 12";
    QTest::newRow("lieu de naissance collé") << "Lieu" << "Paris" << "coller" << "\n(France)" << "Paris (France)";
    QTest::newRow("histoire collée") << "Hist" << une << "coller" << "\nFin." << une + QStringLiteral("\nFin.");
    QTest::newRow("saisie manuelle titre collé") << "Manuelle titre" << "" << "coller" << "Le film\nd'été" << "LE FILM D'ÉTÉ";
    QTest::newRow("saisie manuelle original collé") << "Manuelle original" << "" << "coller" << "Summer\r\nTime" << "SUMMER TIME";
    QTest::newRow("saisie manuelle média collé") << "Manuelle media" << "" << "coller" << "Cassette\n7" << "Cassette 7";
    QTest::newRow("saisie manuelle histoire collée") << "Manuelle histoire" << "" << "coller" << "Un.\nDeux." << "Un.\nDeux.";
    QTest::newRow("choix ajout genre collé") << "Choix Genre ajout" << "Drame" << "tout coller" << "Polar\nnoir" << "Polar noir";
    QTest::newRow("liste renommer collé") << "Liste" << "Drame" << "coller" << "\r\npsychologique" << "Drame psychologique";
    // A box takes no more than its column holds.
    const QString cinquante(50, QLatin1Char('X'));
    QTest::newRow("saisie manuelle titre au-delà de 50") << "Manuelle titre" << "" << "fin" << cinquante + "YYYYYYYYYY" << cinquante;
    QTest::newRow("saisie manuelle original au-delà de 50") << "Manuelle original" << "" << "fin" << cinquante + "YYYYYYYYYY" << cinquante;
    QTest::newRow("saisie manuelle média au-delà de 50") << "Manuelle media" << "" << "fin" << cinquante + "YYYYYYYYYY" << cinquante;
    QTest::newRow("tmdb titre de la fiche au-delà de 50") << "Tmdb fiche" << "" << "fin" << cinquante
                                                          << QStringLiteral("PARIS, TEXAS") + QString(38, QLatin1Char('X'));
    // The blanks before a title are not stored, and not counted either: 50 characters after them.
    const QString blancsPuis60 = QStringLiteral("  ") + cinquante + "YYYYYYYYYY";
    QTest::newRow("saisie manuelle titre, blancs devant") << "Manuelle titre" << "" << "fin" << blancsPuis60 << cinquante;
    QTest::newRow("saisie manuelle original, blancs devant") << "Manuelle original" << "" << "fin" << blancsPuis60 << cinquante;
    QTest::newRow("saisie manuelle média, blancs devant") << "Manuelle media" << "" << "fin" << blancsPuis60 << cinquante;
    QTest::newRow("tmdb titre de la fiche, blancs devant") << "Tmdb fiche" << "" << "tout" << blancsPuis60 << cinquante;
    // Typed or pasted inside a full title: what the box has no room for is left out of what is
    // typed, never cut from the title's end.
    const QString parisPlein = QStringLiteral("PARIS") + QString(38, QLatin1Char('Y')) + QStringLiteral(", TEXAS");
    QTest::newRow("tmdb titre de la fiche, tapé au milieu au-delà de 50")
        << "Tmdb fiche" << "" << "milieu 5" << QString(40, QLatin1Char('Y')) << parisPlein;
    QTest::newRow("tmdb titre de la fiche, collé au milieu au-delà de 50")
        << "Tmdb fiche" << "" << "milieu 5 coller" << QString(40, QLatin1Char('Y')) << parisPlein;
    // The boxes of the detail panel alike: what is typed past the limit is left out as it is
    // typed, what the box holds is stored, nothing is lost on leaving it.
    const QString soixante(60, QLatin1Char('x'));
    const QString parisTexas = QStringLiteral("Paris") + QString(38, QLatin1Char('Y')) + QStringLiteral(", Texas");
    QTest::newRow("lieu de naissance au-delà de 50") << "Lieu" << "Paris" << "tout" << soixante << soixante.left(50);
    QTest::newRow("lieu de naissance tapé à la fin au-delà de 50")
        << "Lieu" << "Paris" << "fin" << soixante << QStringLiteral("Paris") + soixante.left(45);
    QTest::newRow("lieu de naissance collé au milieu au-delà de 50")
        << "Lieu" << "Paris, Texas" << "milieu 5 coller" << QString(40, QLatin1Char('Y')) << parisTexas;
    QTest::newRow("lieu de naissance, blancs devant") << "Lieu" << "Paris" << "tout" << blancsPuis60 << cinquante;
    QTest::newRow("titre original au-delà de 50") << "TOriginal" << "The Big Blue" << "tout" << soixante << soixante.left(50);
    QTest::newRow("titre original collé au milieu au-delà de 50")
        << "TOriginal" << "Paris, Texas" << "milieu 5 coller" << QString(40, QLatin1Char('Y')) << parisTexas;
    QTest::newRow("titre original, blancs devant") << "TOriginal" << "The Big Blue" << "tout" << blancsPuis60 << cinquante;
    QTest::newRow("nom du média au-delà de 50") << "Nom" << "DVD 12" << "tout" << soixante << soixante.left(50);
    QTest::newRow("lien au-delà de 255") << "Liens" << "http://exemple.fr" << "tout" << QString(300, QLatin1Char('x'))
                                         << QString(255, QLatin1Char('x'));
    // A one-line value typed in the panel is stored without the blanks around it.
    const QString entreBlancs = QStringLiteral("  Nouveau titre original  ");
    QTest::newRow("titre original entre blancs") << "TOriginal" << "The Big Blue" << "tout" << entreBlancs << entreBlancs.trimmed();
    QTest::newRow("nom du média entre blancs") << "Nom" << "DVD 12" << "tout" << QStringLiteral(" DVD 13 ") << "DVD 13";
    QTest::newRow("lien entre blancs") << "Liens" << "http://a.fr" << "fin" << QStringLiteral("/film  ") << "http://a.fr/film";
    QTest::newRow("lieu de naissance entre blancs") << "Lieu" << "Paris" << "tout" << QStringLiteral("  Lyon ") << "Lyon";
    // A character of two UTF-16 units (an emoji) astride the limit is left out whole, typed or
    // pasted: never half of it stored.
    const QString emoji = QString(49, QLatin1Char('x')) + QStringLiteral("\U0001F3AC");
    const QString quaranteNeuf(49, QLatin1Char('x'));
    QTest::newRow("lieu de naissance, emoji à la limite") << "Lieu" << "Paris" << "tout" << emoji << quaranteNeuf;
    QTest::newRow("lieu de naissance, emoji à la limite collé") << "Lieu" << "Paris" << "tout coller" << emoji << quaranteNeuf;
    QTest::newRow("titre original, emoji à la limite") << "TOriginal" << "The Big Blue" << "tout" << emoji << quaranteNeuf;
    QTest::newRow("titre original, emoji à la limite collé")
        << "TOriginal" << "The Big Blue" << "tout coller" << emoji << quaranteNeuf;
    QTest::newRow("nom du média, emoji à la limite collé") << "Nom" << "DVD 12" << "tout coller" << emoji << quaranteNeuf;
    QTest::newRow("saisie manuelle titre, emoji à la limite") << "Manuelle titre" << "" << "fin" << emoji << quaranteNeuf.toUpper();
    QTest::newRow("saisie manuelle titre, emoji à la limite collé")
        << "Manuelle titre" << "" << "coller" << emoji << quaranteNeuf.toUpper();
    QTest::newRow("liste renommer, emoji à la limite collé")
        << "Liste" << "Drame" << "tout coller" << QString(254, QLatin1Char('x')) + QStringLiteral("\U0001F3AC")
        << QString(254, QLatin1Char('x'));
    // The value chooser's box alike: a name past what its list keeps is left out as it is typed or
    // pasted, never refused once typed.
    const QString troisCents(300, QLatin1Char('x'));
    QTest::newRow("choix ajout au-delà de 255") << "Choix Genre ajout" << "Drame" << "tout" << troisCents << troisCents.left(255);
    QTest::newRow("choix renommer collé au-delà de 255")
        << "Choix Genre renommer" << "Drame" << "tout coller" << troisCents << troisCents.left(255);
    QTest::newRow("choix renommer, emoji à la limite collé")
        << "Choix Genre renommer" << "Drame" << "tout coller" << QString(254, QLatin1Char('x')) + QStringLiteral("\U0001F3AC")
        << QString(254, QLatin1Char('x'));
    // A value renamed in place: the header follows; its own name in other capitals is a rename.
    QTest::newRow("liste renommer genre") << "Liste" << "Drame" << "tout" << "Mélodrame" << "Mélodrame";
    QTest::newRow("liste renommer en capitales") << "Liste" << "Drame" << "tout" << "DRAME" << "DRAME";
    QTest::newRow("choix renommer en capitales") << "Choix Genre renommer" << "Drame" << "tout" << "DRAME" << "DRAME";
    // Both roads of a rename store the same name: blanks around it go.
    QTest::newRow("liste renommer entre blancs") << "Liste" << "Drame" << "tout" << "  Mélodrame  " << "Mélodrame";
    QTest::newRow("choix renommer entre blancs") << "Choix Genre renommer" << "Drame" << "tout" << "  Mélodrame  " << "Mélodrame";
  }
  void taper() {
    QFETCH(QString, champ);
    QFETCH(QString, avant);
    QFETCH(QString, geste);
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    const Essai e = saisir(champ, avant, geste, texte);
    if (QTest::currentTestFailed()) return;
    for (const DialoguesScriptes::Message& m : dialogues_->messages) qWarning() << "message :" << m.texte;
    QCOMPARE(e.resultat(), attendu);
    if (e.montre) QCOMPARE(e.montre(), attendu);
    QVERIFY(dialogues_->messages.isEmpty());
  }

  // What a box cannot take is refused with a message naming the field as the window shows it,
  // and the value stored stays as it was (a text box left on view shows it again): a text longer
  // than its column, a name that another value of its list bears in other capitals.
  void refuser_data() {
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");
    // A path chosen in the file dialog, deep in folders (a box typed into takes no more than its
    // column holds: see taper).
    const QString profond = QStringLiteral("/films") + QStringLiteral("/dossier").repeated(40);
    QTest::newRow("bande annonce au-delà de 255") << "BA" << "/films/ba.avi" << profond + QStringLiteral("/ba.avi")
                                                  << "La valeur n'a pas été enregistrée : Le texte est trop long pour le champ « Bande(s) annonce » : 255 caractères au plus.";
    QTest::newRow("musique au-delà de 255") << "Mus" << "/films/theme.mp3" << profond + QStringLiteral("/theme.mp3")
                                            << "La valeur n'a pas été enregistrée : Le texte est trop long pour le champ « Musique(s) du film » : 255 caractères au plus.";
    QTest::newRow("liste renommer comme un autre genre") << "Liste" << "Drame" << "policier" << "Cette information existe déjà ! ";
    QTest::newRow("choix renommer comme un autre genre") << "Choix Genre renommer" << "Drame" << "policier"
                                                         << "Cette information existe déjà ! ";
    QTest::newRow("choix ajout d'un genre qui existe") << "Choix Genre ajout" << "Drame" << "DRAME" << "Cette information existe déjà ! ";
  }
  void refuser() {
    QFETCH(QString, champ);
    QFETCH(QString, avant);
    QFETCH(QString, texte);
    QFETCH(QString, message);
    const Essai e = ouvrir(champ, avant);
    if (QTest::currentTestFailed()) return;
    const QString stocke = e.resultat();
    // Everything selected and typed over.
    faire(e, QStringLiteral("tout"), texte);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(e.resultat(), stocke);
    QCOMPARE(dialogues_->messages.size(), 1);
    QCOMPARE(dialogues_->messages.first().texte, message);
    // A text box that stays on view shows what is stored again; left once more, it says nothing.
    if (auto* t = qobject_cast<QPlainTextEdit*>(e.boite)) {
      QCOMPARE(t->toPlainText(), stocke);
      cliquer(t);
      e.quitter();
      QCOMPARE(dialogues_->messages.size(), 1);
      QCOMPARE(e.resultat(), stocke);
    }
  }

 private:
  // The field's box opened, the gesture made and `texte` typed (or pasted), then the user's next
  // step.
  Essai saisir(const QString& champ, const QString& avant, const QString& geste, const QString& texte) {
    Essai e = ouvrir(champ, avant);
    if (QTest::currentTestFailed()) return {};
    faire(e, geste, texte);
    return e;
  }

  // The window of the field, its box ready.
  Essai ouvrir(const QString& champ, const QString& avant) {
    Essai e;
    const ChampDetail* c = ChampsDetail::parControle(champ);
    if (c && c->genre == GenreChamp::Texte)
      e = memo(champ, avant);
    else if (c)
      e = editeurEnPlace(champ, avant);
    else if (champ.startsWith(QLatin1String("Manuelle ")))
      e = manuelle(champ.section(QLatin1Char(' '), 1));
    else if (champ.startsWith(QLatin1String("Choix ")))
      e = choix(champ.section(QLatin1Char(' '), 1, 1), champ.endsWith(QLatin1String("renommer")) ? 1 : 0, avant);
    else if (champ == QLatin1String("Recherche"))
      e = recherche();
    else if (champ == QLatin1String("Facile"))
      e = facile();
    else if (champ == QLatin1String("MovieCovers"))
      e = movieCovers();
    else if (champ == QLatin1String("Tmdb"))
      e = tmdb();
    else if (champ == QLatin1String("Tmdb fiche"))
      e = ficheTmdb();
    else if (champ == QLatin1String("Jaquette"))
      e = ligneJaquette();
    else if (champ == QLatin1String("Liste"))
      e = listeEnPlace(avant);
    EXIGER(e.boite);
    return e;
  }

  // The gesture made and `texte` typed (or pasted), then the user's next step. A button in place
  // of a box chooses a file: `texte` is the path the dialog answers.
  void faire(const Essai& e, const QString& geste, const QString& texte) {
    if (auto* b = qobject_cast<QAbstractButton*>(e.boite)) {
      dialogues_->fichiers << texte;
      QTest::mouseClick(b, Qt::LeftButton);
      QVERIFY(dialogues_->fichiers.isEmpty());
      e.quitter();
      return;
    }
    if (!e.boite->hasFocus()) cliquer(e.boite);
    QVERIFY(e.boite->hasFocus());
    QWidget* w = QApplication::focusWidget();
    // "... coller": the text pasted rather than typed ("coller" alone: at the end).
    const bool coller = geste.endsWith(QLatin1String("coller"));
    const QString place = coller ? geste.chopped(6).trimmed() : geste;
    if (place == QLatin1String("tout")) {
      QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    } else if (place == QLatin1String("fin") || place.isEmpty()) {
      // Ctrl+End in a text area (a line box leaves it to its list, which moves to its last row).
      if (!qobject_cast<QLineEdit*>(w)) QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier);
      QTest::keyClick(w, Qt::Key_End);
    } else {
      if (!qobject_cast<QLineEdit*>(w)) QTest::keyClick(w, Qt::Key_Home, Qt::ControlModifier);
      QTest::keyClick(w, Qt::Key_Home);
      for (int i = place.section(QLatin1Char(' '), 1).toInt(); i > 0; --i) QTest::keyClick(w, Qt::Key_Right);
    }
    if (coller) {
      // Through the clipboard, as a text copied from elsewhere arrives.
      QGuiApplication::clipboard()->setText(texte);
      QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    } else {
      frapper(w, texte);
    }
    e.quitter();
  }

 private slots:
};

QTEST_MAIN(TestSaisies)
#include "tst_saisies.moc"
