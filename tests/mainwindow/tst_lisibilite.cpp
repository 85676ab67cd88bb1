// What a user sees: every caption of every window, dialog and detail page readable on the
// texture and in the look chosen (the contrast of its drawn pixels with what is behind them), its
// text whole in its box, and the popups opened over their window.
#include "Captures.h"
#include "Constructeur.h"
#include "DialoguesScriptes.h"
#include "Environnement.h"
#include "Fabriques.h"
#include "PrincipaleFactice.h"
#include "detail/ui/PanneauDetail.h"
#include "entry/ModesChoix.h"
#include "entry/ui/FrmModif.h"
#include "entry/ui/Manuelle.h"
#include "importing/ui/Facile.h"
#include "mainwindow/editing/ui/CadrePopup.h"
#include "mainwindow/lists/ui/Frmmain.h"
#include "mainwindow/lists/ui/VueListe.h"
#include "printing/ui/ConfImp.h"
#include "printing/ui/Impression.h"
#include "printing/ui/Jaquettes.h"
#include "scanning/ui/Acquisition.h"
#include "search/ui/FicheActReal.h"
#include "search/ui/FicheFilm.h"
#include "search/ui/Recherche.h"
#include "shell/FondsEcran.h"
#include "shell/General.h"
#include "shell/Habillage.h"
#include "shell/Lisibilite.h"
#include "shell/Reglages.h"
#include "shell/RegistreFenetres.h"
#include "shell/StyleListe.h"
#include "shell/Unites.h"
#include "shell/ui/AppliquerPolices.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/DialoguesQt.h"
#include "shell/ui/Polices.h"
#include "shell/ui/Splash.h"
#include "shell/ui/Textures.h"
#include "tools/ui/Pret.h"
#include "tools/ui/Reparation.h"
#include "tools/ui/Stats.h"
#include "web/ui/MovieCovers.h"
#include "web/ui/Tmdb.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QAbstractSpinBox>
#include <QStyleOptionGroupBox>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

using namespace kinorell;
using namespace kinorell::test;


namespace {

// List colours (&H00BBGGRR) a user may choose for a dark texture: light yellow, #ffff80 (1.13:1 on
// cream), and mid grey, #a0a0a0 (2.19:1).
constexpr qint64 kJauneClair = 0x80ffff;
constexpr qint64 kGris = 0xa0a0a0;
// A grey half-way, #777777, readable neither on cream nor on the dark veil as it is.
constexpr qint64 kGrisMoyen = 0x777777;

// A main window that shows a texture of the test's choice.
struct PrincipaleTexturee : PrincipaleFactice {
  QPixmap fond;
  QPixmap imageFond() const override { return fond; }
};

QPixmap texture(const QString& nom) {
  return nom.isEmpty() ? Frmmain::textureParDefaut() : QPixmap::fromImage(FondsEcran::generer(nom));
}


// Blanks the text a control shows and gives it back; false for a control that shows none.
bool echangerTexte(QWidget* w, QString& texte) {
  QString ancien;
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    ancien = b->text();
    b->setText(texte);
  } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
    // Blanks of the same width: the title keeps its plate.
    ancien = g->title();
    QString blancs = texte;
    if (blancs.isNull()) {
      const QFontMetrics fm(g->font());
      while (fm.horizontalAdvance(blancs) < fm.horizontalAdvance(ancien) + 2) blancs += QLatin1Char(' ');
    }
    g->setTitle(blancs);
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    if (!l->pixmap().isNull()) return false;
    ancien = l->text();
    l->setText(texte);
  } else {
    return false;
  }
  texte = ancien;
  return true;
}

// Every fault of the controls of `fenetre` a user would see: text too pale on what is behind it,
// text wider or taller than its box.
QStringList defauts(QWidget* fenetre) {
  QStringList d;
  for (QWidget* w : fenetre->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(fenetre) || !w->isEnabled() || w->width() < 2 || w->height() < 2) continue;
    const QString texte = texteAffiche(w);
    const QString net = QString(texte).remove(QLatin1Char('&')).trimmed();
    if (net.isEmpty() || net.count(QLatin1Char('.')) == net.size()) continue;
    const QString nom = QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), net.left(40));
    // Contrast: the control drawn with and without its text, inside the window, where it shows
    // (a scrolled page hides part of its controls).
    QRect vue = w->visibleRegion().boundingRect();
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
      QStyleOptionGroupBox o;
      o.initFrom(g);
      o.text = g->title();
      o.subControls = QStyle::SC_GroupBoxLabel;
      vue &= g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    }
    if (vue.width() < 4 || vue.height() < 4) continue;
    const QRect r(w->mapTo(fenetre, vue.topLeft()), vue.size());
    const QImage avec = fenetre->grab(r).toImage();
    // A shadowed title goes with its shadow (a label of the same text under it).
    QList<QWidget*> ensemble{w};
    if (qobject_cast<QLabel*>(w) && w->parentWidget())
      for (auto* o : w->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (o != w && o->text() == texte && o->geometry().intersects(w->geometry())) ensemble << o;
    QStringList textes(ensemble.size());
    bool montre = true;
    for (int i = 0; i < ensemble.size(); ++i) montre = echangerTexte(ensemble[i], textes[i]) && montre;
    const QImage sans = fenetre->grab(r).toImage();
    for (int i = 0; i < ensemble.size(); ++i) echangerTexte(ensemble[i], textes[i]);
    if (!montre) continue;
    const QFont f = w->font();
    const bool grand = f.bold() && f.pointSizeF() >= 14;
    const double c = Lisibilite::contrasteTexte(avec, sans);
    if (c < (grand ? 3.0 : 4.5)) d << QStringLiteral("%1 contraste %2").arg(nom).arg(c, 0, 'f', 2);
    // Fit: the width left for the text, and a line's height.
    const QFontMetrics fm(f);
    const QString sansEt = QString(texte).remove(QLatin1Char('&'));
    if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ||
        qobject_cast<QGroupBox*>(w)) {
      const int place = placePourTexte(w);
      if (place >= 0 && largeurLegende(f, sansEt) > place + 0.5) d << QStringLiteral("%1 coupé").arg(nom);
    } else {
      // A button's caption may go on two lines, never wider or taller than the button.
      const QRect besoin = fm.boundingRect(QRect(0, 0, w->width() - 4, 10000), Qt::TextWordWrap, sansEt);
      if (besoin.width() > w->width() - 4 || besoin.height() > w->height())
        d << QStringLiteral("%1 coupé").arg(nom);
    }
    const auto* l = qobject_cast<QLabel*>(w);
    if (!(l && l->wordWrap()) && !qobject_cast<QGroupBox*>(w) && w->height() + 1 < fm.ascent() + fm.descent())
      d << QStringLiteral("%1 trop bas (%2 px)").arg(nom).arg(w->height());
    if (fm.height() < 10) d << QStringLiteral("%1 trop petit (%2 px)").arg(nom).arg(fm.height());
  }
  // Column headers: each title whole in the part of its section that shows (the lists' headers
  // are bold).
  for (QHeaderView* h : fenetre->findChildren<QHeaderView*>()) {
    if (!h->isVisibleTo(fenetre) || !h->model()) continue;
    QFont gras = h->font();
    gras.setBold(true);
    const QFontMetrics fm(gras);
    for (int s = 0; s < h->count(); ++s) {
      const QString t = h->model()->headerData(s, h->orientation()).toString();
      if (h->isSectionHidden(s) || t.isEmpty()) continue;
      const int place = std::min(h->sectionSize(s), h->viewport()->width() - h->sectionViewportPosition(s));
      if (place > 0 && fm.horizontalAdvance(t) + 4 > place) d << QStringLiteral("en-tête \"%1\" coupé (%2 > %3)").arg(t).arg(fm.horizontalAdvance(t) + 4).arg(place);
    }
  }
  return d;
}

// Draws a list's rows without their text, as its own delegate would draw them otherwise.
class SansTexte : public QStyledItemDelegate {
 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text.clear();
  }
};

// The contrast of what `w` shows in `r` (its own coordinates) with its text and without it:
// `effacer` takes the text away, `rendre` gives it back.
double contrasteSans(QWidget* w, const QRect& r, const std::function<void()>& effacer, const std::function<void()>& rendre) {
  QWidget* f = w->window();
  const QRect zone(w->mapTo(f, r.topLeft()), r.size());
  const QImage avec = f->grab(zone).toImage();
  effacer();
  const QImage sans = f->grab(zone).toImage();
  rendre();
  return Lisibilite::contrasteTexte(avec, sans);
}

// The text of the lists, drop-downs (closed and open) and fields of `fenetre` too pale on their
// ground: a few rows of each list in view (neither chosen nor highlighted), the text a drop-down
// shows, a word typed into each empty field and the text of each read-only box in view. `mesures`
// counts what was measured.
QStringList defautsListes(QWidget* fenetre, int* mesures) {
  QStringList d;
  const auto noter = [&](QWidget* w, const QString& texte, double c) {
    ++*mesures;
    if (c < Lisibilite::kContrasteMinimal)
      d << QStringLiteral("%1 \"%2\" contraste %3").arg(QString::fromLatin1(w->metaObject()->className()), texte.left(30)).arg(c, 0, 'f', 2);
  };
  const auto lignes = [&](QAbstractItemView* v) {
    QAbstractItemModel* m = v->model();
    if (!m) return;
    SansTexte blanc;
    int vues = 0;
    for (int r = 0; r < m->rowCount(v->rootIndex()) && vues < 3; ++r) {
      const QModelIndex i = m->index(r, 0, v->rootIndex());
      const QString texte = i.data().toString();
      if (texte.trimmed().isEmpty() || i.data(Qt::ForegroundRole).isValid() || i == v->currentIndex() ||
          (v->selectionModel() && v->selectionModel()->isSelected(i)))
        continue;
      // A whole row in view, with nothing over it (an open drop-down's scroll arrows).
      const QRect rect = v->visualRect(i) & v->viewport()->rect();
      if (rect.height() < v->visualRect(i).height() || rect.width() < 4 ||
          v->window()->childAt(v->viewport()->mapTo(v->window(), rect.center())) != v->viewport())
        continue;
      QAbstractItemDelegate* sien = v->itemDelegate();
      if (m->setData(i, QString())) {
        m->setData(i, texte);
        noter(v, texte, contrasteSans(v->viewport(), rect, [&] { m->setData(i, QString()); }, [&] { m->setData(i, texte); }));
      } else if (qobject_cast<QStyledItemDelegate*>(sien)) {
        noter(v, texte, contrasteSans(v->viewport(), rect, [&] { v->setItemDelegate(&blanc); }, [&] { v->setItemDelegate(sien); }));
      } else {
        continue;
      }
      ++vues;
    }
  };
  for (QAbstractItemView* v : fenetre->findChildren<QAbstractItemView*>()) {
    if (v->isVisibleTo(fenetre) && v->isEnabled()) lignes(v);
  }
  for (QComboBox* c : fenetre->findChildren<QComboBox*>()) {
    if (!c->isVisibleTo(fenetre) || !c->isEnabled() || c->count() == 0) continue;
    if (!c->isEditable() && !c->currentText().trimmed().isEmpty()) {
      const int i = c->currentIndex();
      const QString texte = c->itemText(i);
      noter(c, texte, contrasteSans(c, c->rect(), [&] { c->setItemText(i, QString()); }, [&] { c->setItemText(i, texte); }));
    }
    c->showPopup();
    if (QTest::qWaitFor([c] { return c->view()->isVisible(); })) lignes(c->view());
    c->hidePopup();
  }
  // Typed, then taken away with the keys; measured with the focus elsewhere (no caret).
  const auto taper = [&](QWidget* champ, QWidget* zone, const std::function<QString()>& texte) {
    QTest::mouseClick(zone, Qt::LeftButton, {}, QPoint(6, zone->height() / 2));
    QTest::keyClicks(champ, QStringLiteral("Essai"));
    const QString tape = texte();
    champ->clearFocus();
    if (tape.isEmpty()) return;
    noter(champ, tape, contrasteSans(zone, zone->rect(), [&] {
            champ->setFocus();
            QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(champ, Qt::Key_Backspace);
            champ->clearFocus();
          }, [] {}));
  };
  for (QLineEdit* e : fenetre->findChildren<QLineEdit*>())
    if (e->isVisibleTo(fenetre) && e->isEnabled() && !e->isReadOnly() && e->text().isEmpty() &&
        !qobject_cast<QAbstractSpinBox*>(e->parentWidget())) {
      // Measured against the empty field, not its hint.
      const QString indication = e->placeholderText();
      e->setPlaceholderText(QString());
      taper(e, e, [e] { return e->text(); });
      e->setPlaceholderText(indication);
    }
  for (QPlainTextEdit* e : fenetre->findChildren<QPlainTextEdit*>())
    if (e->isVisibleTo(fenetre) && e->isEnabled() && !e->isReadOnly() && e->toPlainText().isEmpty())
      taper(e, e->viewport(), [e] { return e->toPlainText(); });
  // A text shown in a read-only box wholly in view, measured against the box emptied.
  for (QPlainTextEdit* e : fenetre->findChildren<QPlainTextEdit*>()) {
    const QString texte = e->toPlainText();
    if (e->isVisibleTo(fenetre) && e->isReadOnly() && !texte.trimmed().isEmpty() &&
        e->viewport()->visibleRegion().boundingRect() == e->viewport()->rect())
      noter(e, texte, contrasteSans(e->viewport(), e->viewport()->rect(), [&] { e->setPlainText(QString()); },
                                    [&] { e->setPlainText(texte); }));
  }
  return d;
}

}  // namespace

class TestLisibilite : public QObject {
  Q_OBJECT
  std::unique_ptr<Environnement> env_;
  std::unique_ptr<DialoguesScriptes> dialogues_;
  PrincipaleTexturee principale_;

  void preparer(const QString& nomTexture, int mode) {
    principale_.fond = texture(nomTexture);
    Reglages::ecrire(Reglage::SplashMode, mode);
  }

  // A row for each texture and look (and each list colour, &H00BBGGRR, when `couleurs` names some).
  static void lignes(const QString& nom, const Fabrique& f, const QStringList& textures, const QList<int>& modes,
                     const QList<qint64>& couleurs = {}) {
    for (const QString& t : textures)
      for (int m : modes) {
        const QString ligne = QStringLiteral("%1 %2 %3").arg(nom, t.isEmpty() ? QStringLiteral("défaut") : t).arg(m);
        if (couleurs.isEmpty()) QTest::newRow(qPrintable(ligne)) << f << t << m;
        for (qint64 c : couleurs)
          QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(ligne, couleurVb(c).name()))) << f << t << m << c;
      }
  }

  static QStringList toutesTextures() { return QStringList{QString()} + FondsEcran::nomsIntegres(); }

 private slots:
  void init() {
    env_ = std::make_unique<Environnement>();
    dialogues_ = std::make_unique<DialoguesScriptes>();
    Principale::installer(&principale_);
    General::ChargerLibelles();
    Impression::definirOngletJaquette([](Impression* f, QWidget* c) { return new Jaquettes(f, c); });
  }
  void cleanup() {
    delete instanceExistante<Impression>();
    Principale::installer(nullptr);
    RegistreFenetres::oublier();
    dialogues_.reset();
    env_.reset();
  }

  // Every window on the default texture and the darkest one in the first look; a few windows on
  // every texture in every look.
  void fenetresLisibles_data() {
    QTest::addColumn<Fabrique>("fabrique");
    QTest::addColumn<QString>("texture");
    QTest::addColumn<int>("mode");
    const QStringList deux{QString(), QStringLiteral("Bois")};
    const QList<int> premier{0};
    lignes("Manuelle", simple<Manuelle>(), toutesTextures(), premier);
    lignes("Manuelle", simple<Manuelle>(), deux, {1, 2});
    lignes("Reparation", simple<Reparation>(), deux, {0, 1, 2});
    lignes("Pret", Fabrique([] {
             Constructeur c;
             c.ajouter(DescFilm("Atlantis").champ("PPret", c.valeur("Pret", "Élise Dupont")));
             auto* f = new Pret;
             f->Form_Load();
             return static_cast<QWidget*>(f);
           }),
           deux, premier);
    lignes("Recherche", simple<Recherche>(), deux, premier);
    lignes("FicheFilm", ficheFilm(), deux, premier);
    lignes("FicheActReal", Fabrique([] {
             return static_cast<QWidget*>(
                 new consultation::FicheActReal(QStringLiteral("Fiche de l'acteur"), QStringLiteral("Acteur")));
           }),
           deux, premier);
    lignes("Stats", simple<Stats>(), deux, premier);
    lignes("Polices", simple<Polices>(), deux, premier);
    lignes("Textures", simple<Textures>(), deux, premier);
    lignes("MovieCovers", chargee<MovieCovers>(), deux, premier);
    lignes("Tmdb", chargee<Tmdb>(), deux, premier);
    lignes("Facile", simple<Facile>(), deux, premier);
    lignes("Acquisition", simple<Acquisition>(), deux, premier);
    lignes("Impression", Fabrique([] {
             Impression* f = instanceDe<Impression>();
             f->Impr_Click(0);
             return static_cast<QWidget*>(f);
           }),
           deux, premier);
    lignes("FrmModif prix", choixPrix(), deux, premier);
    lignes("Splash", simple<Splash>(), deux, {0, 1, 2});
    for (int onglet : {1, 2})
      lignes(QStringLiteral("Impression onglet %1").arg(onglet), Fabrique([onglet] {
               Impression* f = instanceDe<Impression>();
               f->Impr_Click(onglet);
               return static_cast<QWidget*>(f);
             }),
             deux, premier);
    lignes("ConfImp", Fabrique([] {
             Impression* f = instanceDe<Impression>();
             f->Impr_Click(1);
             return static_cast<QWidget*>(new ConfImp(static_cast<Jaquettes*>(f->ongletJaquette())));
           }),
           deux, premier);
  }
  void fenetresLisibles() {
    QFETCH(Fabrique, fabrique);
    QFETCH(QString, texture);
    QFETCH(int, mode);
    preparer(texture, mode);
    std::unique_ptr<QWidget> f(fabrique());
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QStringList d = defauts(f.get());
    QVERIFY(capturer(f.get(), QStringLiteral("lisibilite-%1").arg(QString::fromUtf8(QTest::currentDataTag()))));
    // What a scrolled window shows at its end.
    const auto defilees = f->findChildren<QScrollArea*>();
    if (!defilees.isEmpty()) {
      for (QScrollArea* s : defilees) s->verticalScrollBar()->setValue(s->verticalScrollBar()->maximum());
      d << defauts(f.get());
      QVERIFY(capturer(f.get(), QStringLiteral("lisibilite-%1-fin").arg(QString::fromUtf8(QTest::currentDataTag()))));
    }
    QVERIFY2(d.isEmpty(), qPrintable(d.join(QStringLiteral("; "))));
  }

  // A light list colour (chosen for a dark texture) on every window whose lists, drop-downs,
  // fields and captions take the list style: their text keeps its contrast on its own ground.
  void listesLisibles_data() {
    QTest::addColumn<Fabrique>("fabrique");
    QTest::addColumn<QString>("texture");
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("couleur");
    const QStringList deux{QString(), QStringLiteral("Bois")};
    const QList<int> premier{0};
    // Light yellow (#ffff80) and mid grey (#a0a0a0): unreadable on cream as they are.
    const QList<qint64> jaune{kJauneClair}, deuxCouleurs{kJauneClair, kGris};
    // Sheets shown empty: a few names in their lists, once the window is on view.
    const auto avecNoms = [](const Fabrique& f, const std::function<void(QWidget*)>& remplir) {
      return Fabrique([f, remplir] {
        QWidget* w = f();
        QTimer::singleShot(0, w, [w, remplir] { remplir(w); });
        return w;
      });
    };
    const auto noms = [](QListWidget* l) {
      if (l) l->addItems({QStringLiteral("Jean Reno"), QStringLiteral("Élise Dupont")});
    };
    lignes("Textures", simple<Textures>(), deux, premier, jaune);
    lignes("Pret", Fabrique([] {
             Constructeur c;
             c.ajouter(DescFilm("Atlantis").champ("PPret", c.valeur("Pret", "Élise Dupont")));
             c.ajouter(DescFilm("Brazil").champ("PPret", c.valeur("Pret", "Paul Martin")));
             auto* f = new Pret;
             f->Form_Load();
             f->LPers->setCurrentItem(f->LPers->topLevelItem(0));
             f->LPers_Click();
             return static_cast<QWidget*>(f);
           }),
           deux, premier, jaune);
    lignes("Manuelle", simple<Manuelle>(), deux, premier, jaune);
    lignes("Polices", simple<Polices>(), deux, premier, deuxCouleurs + QList<qint64>{kGrisMoyen});
    lignes("Impression", Fabrique([] {
             Impression* f = instanceDe<Impression>();
             f->Impr_Click(0);
             f->Marge[1]->click();  // the papers' lists
             return static_cast<QWidget*>(f);
           }),
           deux, premier, jaune);
    lignes("MovieCovers", avecNoms(chargee<MovieCovers>(), [noms](QWidget* w) {
             for (QListWidget* l : static_cast<MovieCovers*>(w)->Liste) noms(l);
           }),
           deux, premier, jaune);
    lignes("Tmdb", avecNoms(chargee<Tmdb>(), [noms](QWidget* w) {
             auto* t = static_cast<Tmdb*>(w);
             for (QListWidget* l : {t->Liste[1], t->Liste[2], t->Lstfichiers}) noms(l);
             new QTreeWidgetItem(t->Liste1, {QStringLiteral("603"), QStringLiteral("Matrix")});
           }),
           deux, premier, jaune);
    lignes("FicheFilm", ficheFilm(), deux, premier, jaune);
    lignes("Recherche", simple<Recherche>(), deux, premier, deuxCouleurs);
    lignes("Facile", avecNoms(simple<Facile>(), [noms](QWidget* w) {
             auto* f = static_cast<Facile*>(w);
             f->ParametreCouleur();  // as its load does
             for (QListWidget* l : f->ListeFiche) noms(l);
           }),
           deux, premier, jaune);
  }
  void listesLisibles() {
    QFETCH(Fabrique, fabrique);
    QFETCH(QString, texture);
    QFETCH(int, mode);
    QFETCH(qint64, couleur);
    preparer(texture, mode);
    StyleListe s;
    s.couleur = couleur;
    s.ecrire();
    std::unique_ptr<QWidget> f(fabrique());
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    int mesures = 0;
    QStringList d = defautsListes(f.get(), &mesures);
    // The captions that take the list colour (frames, options, the font window's sample) too.
    d << defauts(f.get());
    QVERIFY(capturer(f.get(), QStringLiteral("listes-%1").arg(QString::fromUtf8(QTest::currentDataTag()))));
    QVERIFY(mesures > 0);
    QVERIFY2(d.isEmpty(), qPrintable(d.join(QStringLiteral("; "))));
  }

  // The font window's sample, once a colour is chosen there with the mouse: in that very colour
  // where the ground the main window's lists give it lets it read (light colours on the dark
  // veil, dark ones on cream), only a colour readable on neither in a shade of it.
  void echantillonEnCouleur_data() {
    QTest::addColumn<qint64>("choisie");
    QTest::addColumn<bool>("memeCouleur");
    QTest::newRow("jaune clair") << kJauneClair << true;
    QTest::newRow("gris") << kGris << true;
    QTest::newRow("noir") << qint64(0) << true;
    QTest::newRow("bleu sombre") << qint64(0x803010) << true;
    QTest::newRow("gris moyen") << kGrisMoyen << false;
  }
  void echantillonEnCouleur() {
    QFETCH(qint64, choisie);
    QFETCH(bool, memeCouleur);
    dialogues_->couleurs << QVariant(couleurVb(choisie));
    std::unique_ptr<Polices> polices(instanceDe<Polices>());
    polices->show();
    QVERIFY(QTest::qWaitForWindowExposed(polices.get()));
    QTest::mouseClick(polices->Couleur, Qt::LeftButton);
    QVERIFY(dialogues_->couleurs.isEmpty());
    const QImage vu = polices->TExemple->grab().toImage().convertToFormat(QImage::Format_RGB32);
    qint64 pixels = 0;
    for (int y = 0; y < vu.height(); ++y)
      for (int x = 0; x < vu.width(); ++x) pixels += vu.pixelColor(x, y) == couleurVb(choisie);
    QVERIFY(capturer(polices.get(), QStringLiteral("echantillon-%1").arg(QString::fromUtf8(QTest::currentDataTag()))));
    QCOMPARE(pixels > 0, memeCouleur);
    QVERIFY(defauts(polices.get()).isEmpty());
  }

  // A name typed in place over a row of the main window's list, just after another colour was
  // chosen and applied in the font window: readable at once on the list's new ground, and stored.
  // On the default texture, the darkest (Velours) and the lightest (Parchemin).
  void editeurApresAppliquer_data() {
    QTest::addColumn<qint64>("avant");
    QTest::addColumn<qint64>("choisie");
    QTest::addColumn<QString>("texture");
    for (const QString& t : {QString(), QStringLiteral("Velours"), QStringLiteral("Parchemin")}) {
      const QString suffixe = t.isEmpty() ? QString() : QStringLiteral(", ") + t;
      QTest::newRow(qPrintable(QStringLiteral("noir puis jaune clair") + suffixe)) << qint64(0) << kJauneClair << t;
      QTest::newRow(qPrintable(QStringLiteral("noir puis gris") + suffixe)) << qint64(0) << kGris << t;
      QTest::newRow(qPrintable(QStringLiteral("jaune clair puis noir") + suffixe)) << kJauneClair << qint64(0) << t;
    }
  }
  void editeurApresAppliquer() {
    QFETCH(qint64, avant);
    QFETCH(qint64, choisie);
    QFETCH(QString, texture);
    StyleListe s;
    s.couleur = avant;
    s.ecrire();
    if (!texture.isEmpty()) {
      const QString fichier = env_->chemin(texture + QStringLiteral(".jpg"));
      QVERIFY(FondsEcran::generer(texture).save(fichier));
      Reglages::ecrire(Reglage::FondScreen, fichier);
    }
    Constructeur c;
    const qint32 film = c.ajouter(DescFilm(QStringLiteral("Amélie")));
    Reglages::ecrire(Reglage::Tris, 0);
    Reglages::ecrireBooleen(Reglage::SplashAuto, false);
    Frmmain f;
    f.Form_Load();
    QVERIFY(QTest::qWaitForWindowExposed(&f));

    // The colour chosen and applied with the mouse; the font window stays open.
    dialogues_->couleurs << QVariant(couleurVb(choisie));
    std::unique_ptr<Polices> polices(instanceDe<Polices>());
    polices->show();
    QVERIFY(QTest::qWaitForWindowExposed(polices.get()));
    QTest::mouseClick(polices->Couleur, Qt::LeftButton);
    QTest::mouseClick(polices->Valider, Qt::LeftButton);
    QCOMPARE(Reglages::texte(Reglage::Forecolor), QString::number(choisie));
    polices->hide();

    // The row renamed from its popup.
    const QPoint ligne = f.Liste->rectLigne(0).center();
    QTest::mousePress(f.Liste->viewport(), Qt::RightButton, {}, ligne);
    QTest::mouseRelease(f.Liste->viewport(), Qt::RightButton, {}, ligne);
    QVERIFY(f.PopMenus->isVisible());
    QTest::mouseClick(f.PopMenus->Modif, Qt::LeftButton);
    auto* editeur = f.Liste->findChild<QLineEdit*>();
    QVERIFY(editeur && editeur->isVisible());
    const QString nom = QStringLiteral("Le Fabuleux Destin");
    QTest::keyClicks(editeur, nom);
    QCOMPARE(editeur->text(), nom);
    // The text against the box emptied with the keys, the caret at the start in both.
    QTest::keyClick(editeur, Qt::Key_Home);
    const double contraste = contrasteSans(editeur, editeur->rect(), [&] {
      QTest::keyClick(editeur, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(editeur, Qt::Key_Backspace);
    }, [&] {
      QTest::keyClicks(editeur, nom);
      QTest::keyClick(editeur, Qt::Key_Home);
    });
    QVERIFY(capturer(&f, QStringLiteral("editeur-%1").arg(QString::fromUtf8(QTest::currentDataTag()))));
    QVERIFY2(contraste >= Lisibilite::kContrasteMinimal, qPrintable(QString::number(contraste, 'f', 2)));
    QTest::keyClick(editeur, Qt::Key_Return);
    QTRY_COMPARE(nomDe(QStringLiteral("LFilms"), QStringLiteral("NFilm"), film), nom);
  }

  // The chooser's currency list and message boxes open over the chooser, where the chooser placed
  // itself (off the screen's corner), and stay there once it is active.
  void popupsSurLaFenetre() {
    std::unique_ptr<QWidget> f(choixPrix()());
    // Off screen nothing places the window: it is put off the corner as a window manager would.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) f->move(300, 200);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    const QRect cadre = f->frameGeometry();
    QVERIFY(cadre.topLeft() != QPoint(0, 0));
    const auto dedans = [&](const QRect& r) {
      return QStringLiteral("%1,%2 %3x%4 dans %5,%6 %7x%8")
          .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
          .arg(cadre.x()).arg(cadre.y()).arg(cadre.width()).arg(cadre.height());
    };
    auto* c = static_cast<FrmModif*>(f.get())->ListeMonnaie;
    QVERIFY(c->isVisible());
    c->showPopup();
    QWidget* liste = c->view()->window();
    QTRY_VERIFY(liste->isVisible());
    QVERIFY2(cadre.contains(liste->geometry().topLeft()), qPrintable(dedans(liste->geometry())));
    if (!dossierCaptures().isEmpty())
      QVERIFY(capturer(f->screen()->grabWindow(0).toImage(), QStringLiteral("popup-monnaie")));
    c->hidePopup();

    // A message box of the chooser, shown by the real dialogs.
    DialoguesQt vrais;
    Dialogues::installer(&vrais);
    QRect boite;
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(QApplication::activeModalWidget());
      boite = QApplication::activeModalWidget()->frameGeometry();
      if (!dossierCaptures().isEmpty()) capturer(f->screen()->grabWindow(0).toImage(), QStringLiteral("message"));
      QApplication::activeModalWidget()->close();
    });
    Dialogues::information(QStringLiteral("Cette information existe déjà ! "));
    Dialogues::installer(dialogues_.get());
    QVERIFY2(cadre.contains(boite.center()), qPrintable(dedans(boite)));
  }

  // A long message shown before any window is on view: its whole text is on the box.
  void messageLongSansFenetre() {
    DialoguesQt vrais;
    Dialogues::installer(&vrais);
    const QString texte = QStringLiteral(
        "La liste n'a pas pu être chargée : Le fichier « /tmp/un/dossier/assez/long/Video.mdb » ne peut pas "
        "être lu comme un catalogue : le mot de passe du catalogue est incorrect, ou ce n'est pas un catalogue "
        "Kinorell.");
    QString raison;
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(QApplication::activeModalWidget());
      QWidget* b = QApplication::activeModalWidget();
      auto* l = b->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      if (!l) {
        raison = QStringLiteral("pas de texte");
      } else {
        const int hauteur = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
        const int largeur = l->wordWrap() ? 0 : l->sizeHint().width();
        if (hauteur > l->height() || largeur > l->width())
          raison = QStringLiteral("texte %1x%2 dans %3x%4 (retour à la ligne : %5), boîte %6x%7")
                       .arg(largeur).arg(hauteur).arg(l->width()).arg(l->height()).arg(l->wordWrap())
                       .arg(b->width()).arg(b->height());
      }
      b->close();
    });
    Dialogues::erreur(texte);
    Dialogues::installer(dialogues_.get());
    QVERIFY2(raison.isEmpty(), qPrintable(raison));
  }

 private:
  // The sheet of a film with every field filled.
  static Fabrique ficheFilm() {
    return Fabrique([] {
      Constructeur c;
      General::NumSelection = c.ajouter(filmComplet());
      auto* f = new consultation::FicheFilm;
      f->ChargerFilm();
      return static_cast<QWidget*>(f);
    });
  }
  static Fabrique choixPrix() {
    return Fabrique([] {
             auto* panneau = new QWidget;
             auto* e = new BoutonImage(panneau, BoutonImage::Genre::Bascule);
             e->setObjectName(QStringLiteral("PrixA"));
             e->setProperty("index", 0);
             e->setText(QStringLiteral("12,50 (€ Euro)"));
             auto* f = new FrmModif();
             QObject::connect(f, &QObject::destroyed, panneau, &QObject::deleteLater);
             const int k = ModesChoix::modePourElement(e->objectName());
             f->preparer(General::Libelle[size_t(k)], e->text(), ModesChoix::mode(k).tableau ? "1" : "", e, false);
             return static_cast<QWidget*>(f);
           });
  }

 private slots:

  // The detail pages of a film and of a person on every texture, with the list colours a user
  // may choose (the default black, navy, red).
  void pagesLisibles_data() {
    QTest::addColumn<QString>("texture");
    QTest::addColumn<qint64>("couleur");
    for (const QString& t : toutesTextures())
      for (qint64 c : {qint64(0), qint64(0x800000), qint64(0xff)})
        if (c == 0 || t.isEmpty() || t == QLatin1String("Bois"))
          QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(t.isEmpty() ? QStringLiteral("défaut") : t).arg(c, 0, 16)))
              << t << c;
  }
  void pagesLisibles() {
    QFETCH(QString, texture);
    QFETCH(qint64, couleur);
    StyleListe s;
    s.couleur = couleur;
    s.ecrire();
    Constructeur c;
    const qint32 pret = c.valeur("Pret", "Élise Dupont");
    const qint32 film = c.ajouter(filmComplet().champ("PPret", pret));
    const qint32 acteur = c.personne("Acteur", "Jean Reno");
    QWidget fenetre;
    fenetre.resize(900, 760);
    PanneauDetail p(&fenetre);
    p.setGeometry(0, 0, 900, 760);
    p.definirFond(::texture(texture));
    p.AppliquerPolices();
    p.ReTailler(versTwips(900), versTwips(760));
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QStringList d;
    p.ChargerFilm(film);
    for (int page = 1; page < 7; ++page) {
      p.AfficherPage(page);
      for (const QString& e : defauts(&fenetre)) d << QStringLiteral("film page %1: %2").arg(page).arg(e);
    }
    p.ChargerPersonne(QStringLiteral("Acteur"), acteur);
    p.AfficherPage(6);
    for (const QString& e : defauts(&fenetre)) d << QStringLiteral("personne: %1").arg(e);
    QVERIFY(capturer(&fenetre, QStringLiteral("pages-%1").arg(QString::fromUtf8(QTest::currentDataTag()))));
    QVERIFY2(d.isEmpty(), qPrintable(d.join(QStringLiteral("; "))));
  }

};

QTEST_MAIN(TestLisibilite)
#include "tst_lisibilite.moc"
