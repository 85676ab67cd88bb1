/*
 * Builds and drives the detail panel: a title strip, a vertical bar of seven page buttons and
 * seven stacked pages (photo, film, medium, actors, directors, crew, links and extras), only one
 * of them shown at a time. Every control is created once, and its design box is recorded in
 * conception_. Each placement goes through placer, which keeps the current box in boites_ so the
 * PreparerInfos procedures can read heights and write positions back. Loading a film or person
 * fills captions and lists from ChargerData records, grows or shrinks value lists from a reserve,
 * lays the pages out again and picks the page. Clicks, right clicks and the Menu key are reported
 * through signals.
 */
#include "detail/ui/PanneauDetail.h"

#include "catalogue/ErreurCatalogue.h"
#include "catalogue/Schema.h"
#include "detail/AjusterPhoto.h"
#include "detail/ChampsDetail.h"
#include "shell/BorneSaisie.h"
#include "shell/Dialogues.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/StyleListe.h"
#include "shell/Unites.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/FenetreSecondaire.h"
#include "shell/ui/ImageEtiree.h"
#include "shell/Lisibilite.h"
#include "shell/Theme.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTextDocument>
#include <algorithm>
#include <memory>

namespace kinorell {

// Image buttons keep their tag themselves; any other object keeps it in its dynamic "tag"
// property. A null object gives an empty string.
QString tag(const QObject* o) {
  if (auto* b = qobject_cast<const BoutonImage*>(o)) return b->tag();
  return o ? o->property("tag").toString() : QString();
}
// The setter matching `tag`: the same two places, and a null object is ignored.
void definirTag(QObject* o, const QString& valeur) {
  if (auto* b = qobject_cast<BoutonImage*>(o))
    b->definirTag(valeur);
  else if (o)
    o->setProperty("tag", valeur);
}

namespace {

const QString kImages = QStringLiteral(":/images/detail/");
QString image(const char* nom) { return kImages + QLatin1String(nom); }

// The panel's text boxes: the memos and the in-place editors, light cream in a sand edge.
const char* const kBoiteTexte = "background: @cremeClair; border: 1px solid #b8995a; border-radius: 3px;";

// A strip or a frame: one picture stretched over the widget.
ImageEtiree* bande(QWidget* parent, const QString& chemin) {
  auto* i = new ImageEtiree(parent);
  i->definirImage(chemin);
  return i;
}

// The photo frame: a burgundy border of a fixed width (kBordureCadre) around a dark inner
// area, gold lines on both edges. Its width does not grow with the frame, so the picture
// fitted into the inner area never covers it.
class CadrePhoto : public QWidget {
 public:
  explicit CadrePhoto(QWidget* parent) : QWidget(parent) {}

 protected:
  // The outer rectangle is inset by one pixel so the 2-pixel gold pen stays inside the widget. The
  // inner area is inset by the fixed border; when the frame is smaller than twice that border,
  // only the outer plate is drawn.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Theme::BordeauxClair);
    g.setColorAt(1, Theme::Bordeaux);
    p.setPen(QPen(Theme::Or, 2));
    p.setBrush(g);
    p.drawRoundedRect(r, 6, 6);
    const double b = twips(kBordureCadre);
    const QRectF interieur = QRectF(rect()).adjusted(b, b, -b, -b);
    if (interieur.isEmpty()) return;
    QColor or_ = Theme::Or;
    or_.setAlphaF(0.8);
    p.setPen(QPen(or_, 1));
    p.setBrush(QColor(0x2a, 0x10, 0x15));
    p.drawRoundedRect(interieur.adjusted(-0.5, -0.5, 0.5, 0.5), 3, 3);
  }
};

}  // namespace

// A detail page: the background texture (parchment until one is given) under a caption strip
// 300 twips high.
class PageDetail : public QFrame {
 public:
  PageDetail(QWidget* parent, const QString& legende) : QFrame(parent), legende_(legende), bandeau_(image("bandeau.svg")) {}

  void definirFond(const QPixmap& fond) {
    fond_ = fond;
    update();
  }

 protected:
  // With no texture the page is filled with a flat parchment colour; otherwise the texture is
  // tiled. The caption strip and its text are painted over the top 300 twips either way.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (fond_.isNull())
      p.fillRect(rect(), QColor(0xec, 0xe0, 0xc4));
    else
      p.drawTiledPixmap(rect(), fond_);
    const QRect strip(0, 0, width(), twips(300));
    bandeau_.render(&p, QRectF(strip));
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Theme::Creme);
    p.drawText(strip.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, legende_);
  }

 private:
  QString legende_;
  QSvgRenderer bandeau_;
  QPixmap fond_;
};

namespace {

// Caption of a picture button; an ampersand in a value is text, never a shortcut. An unchanged
// caption is left alone (setting it again would repaint and notify for nothing).
void legende(BoutonImage* b, const QString& texte) {
  if (b->text() == texte) return;
  b->setText(texte);
  // This comes after setText, which takes a shortcut from any ampersand in the text.
  b->setShortcut(QKeySequence());
  // A value that General::EstVide takes as empty gets no tool tip.
  b->setToolTip(General::EstVide(texte) ? QString() : texte);
}

// The memo's cursor while no one types in it: it keeps its place when a text goes in, so a new
// text shows from its start without the cursor being moved (a move lays the text out once
// more). While the box has the focus its cursor is an ordinary one, which follows what is typed.
void curseurAuRepos(QPlainTextEdit* t, bool auRepos) {
  QTextCursor c = t->textCursor();
  // When the cursor already has the wanted mode nothing happens, so setTextCursor runs only on a
  // real change.
  if (c.keepPositionOnInsert() == auRepos) return;
  c.setKeepPositionOnInsert(auRepos);
  t->setTextCursor(c);
}

// Holds a text box to a validator as a line box is held: after each change the validator sees the
// text and the cursor, and what it leaves out goes from the box in the same undo step as the
// typing or the paste.
void borner(QPlainTextEdit* t, QValidator* v) {
  // A flag shared with the lambda stops reentry: the insertText below changes the document and
  // fires contentsChanged again.
  auto enCours = std::make_shared<bool>(false);
  // The validator is the connection's context, so the handler goes away with it.
  QObject::connect(t->document(), &QTextDocument::contentsChanged, v, [t, v, enCours] {
    if (*enCours) return;
    const QString avant = t->toPlainText();
    QString texte = avant;
    QTextCursor curseur = t->textCursor();
    int position = curseur.position();
    // The validator may shorten `texte` and move `position`. An unchanged text leaves the box
    // exactly as typed.
    v->validate(texte, position);
    if (texte == avant) return;
    // What changed: the part the two texts do not share at their start and end (never between
    // the two halves of a character).
    const qsizetype commun = std::min(avant.size(), texte.size());
    qsizetype debut = 0;
    while (debut < commun && avant.at(debut) == texte.at(debut)) ++debut;
    if (debut > 0 && avant.at(debut - 1).isHighSurrogate()) --debut;
    qsizetype fin = 0;
    while (fin < commun - debut && avant.at(avant.size() - 1 - fin) == texte.at(texte.size() - 1 - fin)) ++fin;
    if (fin > 0 && avant.at(avant.size() - fin).isLowSurrogate()) --fin;
    *enCours = true;
    // The replacement uses a separate document cursor. The view's cursor is put back afterwards at
    // the validator's position, clamped to the new length.
    QTextCursor c(t->document());
    c.joinPreviousEditBlock();
    c.setPosition(int(debut));
    c.setPosition(int(avant.size() - fin), QTextCursor::KeepAnchor);
    c.insertText(texte.mid(debut, texte.size() - fin - debut));
    c.endEditBlock();
    *enCours = false;
    curseur.setPosition(std::clamp(position, 0, int(texte.size())));
    t->setTextCursor(curseur);
  });
}

}  // namespace

// The document takes the text directly: the editor's own setPlainText lays a long text out again
// for a selection, a format and the cursor.
void PanneauDetail::texteMemo(QPlainTextEdit* t, const QString& texte) {
  QTextDocument* d = t->document();
  // The document's character count includes a final paragraph separator, hence the - 1. The cheap
  // size check runs before the full text comparison, and an identical text is not laid out again.
  if (d->characterCount() - 1 == texte.size() && d->toPlainText() == texte) return;
  // The mode is read before the text goes in, so the reset cursor below keeps the same mode.
  const bool auRepos = t->textCursor().keepPositionOnInsert();
  d->setPlainText(texte);
  // A resting cursor kept its start while the text went in, but its anchor followed the
  // insertion (the whole text would show selected); a typing cursor followed the insertion to
  // the end. Either goes back to the start.
  if (!auRepos || t->textCursor().hasSelection()) {
    QTextCursor debut(d);
    debut.setKeepPositionOnInsert(auRepos);
    t->setTextCursor(debut);
  }
  // A new text also shows from its top-left corner.
  t->verticalScrollBar()->setValue(0);
  t->horizontalScrollBar()->setValue(0);
}

namespace {

void couleurTexte(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
}

}  // namespace

PanneauDetail::PanneauDetail(QWidget* parent) : QWidget(parent) {
  // A 120 × 150 placeholder is drawn once from an SVG on a transparent background. imagePhoto_ is
  // assigned from it, and AjusterPhoto recognises it by its shared cacheKey.
  PasPhoto = QImage(QSize(120, 150), QImage::Format_ARGB32_Premultiplied);
  PasPhoto.fill(Qt::transparent);
  {
    QPainter p(&PasPhoto);
    QSvgRenderer(image("pasphoto.svg")).render(&p);
  }
  imagePhoto_ = PasPhoto;
  // The pages must exist before the Tab chain is built. AppliquerPolices runs while region_ is
  // still empty, so it skips placement, and ReTailler does the first layout at 520 × 560 pixels
  // converted to twips. Vider then fills the empty record, and the photo page is shown.
  construirePages();
  enchainerTabulation(ordreTabulation());
  AppliquerPolices();
  ReTailler(versTwips(520), versTwips(560));
  Vider();
  AfficherPage(0);
}

// ---- Construction -----------------------------------------------------------------------

QLabel* PanneauDetail::creerLabel(QWidget* parent, const QString& nom, const QString& texte, double l, double h) {
  // The design box recorded here is the minimum that ajusterLabels grows the label from. The flow
  // sets its position later.
  auto* lb = new QLabel(texte, parent);
  lb->setObjectName(nom);
  lb->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  conception_[lb] = {0, 0, l, h};
  placer(lb, conception_[lb]);
  return lb;
}

BoutonImage* PanneauDetail::creerValeur(QWidget* parent, const QString& nom, int index, double l, double h) {
  // A toggle-type button whose "index" property is its slot in its list. A click reports the name
  // and index through champClique, then releases the button so it never stays pressed.
  auto* b = new BoutonImage(parent, BoutonImage::Genre::Bascule);
  b->setObjectName(nom);
  b->setProperty("index", index);
  b->definirImages(image("valeur_n.svg"), image("valeur_s.svg"), image("valeur_e.svg"));
  legende(b, General::MarqueurVide());
  // The panel's event filter turns right clicks and the Menu key into signals.
  b->installEventFilter(this);
  connect(b, &QAbstractButton::clicked, this, [this, b] {
    emit champClique(b->objectName(), b->property("index").toInt(), Qt::LeftButton);
    b->relacher();
  });
  conception_[b] = {0, 0, l, h};
  placer(b, conception_[b]);
  return b;
}

QPlainTextEdit* PanneauDetail::creerTexte(QWidget* parent, const QString& nom, double l, double h) {
  auto* t = new QPlainTextEdit(parent);
  t->setObjectName(nom);
  t->setReadOnly(true);
  // Tab goes on to the next control: a text box never keeps the keyboard.
  t->setTabChangesFocus(true);
  curseurAuRepos(t, true);
  t->installEventFilter(this);
  t->setStyleSheet(Theme::feuille(QStringLiteral("QPlainTextEdit { %1 }").arg(QLatin1String(kBoiteTexte))));
  // A box whose column has a limit (the birthplace) takes no more as it is typed or pasted.
  if (const ChampDetail* c = ChampsDetail::parControle(nom))
    if (const int n = ChampsDetail::limite(*c, 0, c->table); n > 0) borner(t, new BorneSaisie(n, t));
  conception_[t] = {0, 0, l, h};
  placer(t, conception_[t]);
  return t;
}

void PanneauDetail::construirePages() {
  TDroit = bande(this, image("bandeau.svg"));
  BDroit = bande(this, image("bandeau.svg"));
  LTDroit = new QLabel(this);
  LTDroit->setTextFormat(Qt::PlainText);  // the title shown, as it stands
  LTDroit->setObjectName(QStringLiteral("LTDroit"));
  LTDroit->setAlignment(Qt::AlignCenter);
  couleurTexte(LTDroit, QPalette::WindowText, Qt::white);
  BarreVert = bande(this, image("barre.svg"));

  // Three tables indexed by page number 0 to 6: button picture prefix, tool tip and page caption.
  static const char* const icones[7] = {"photos", "film", "support", "acteurs", "realisateurs", "divers", "annexes"};
  static const char* const bulles[7] = {"Photo(s)",
                                        "Information(s) sur le film",
                                        "Information(s) sur le support",
                                        "Information(s) sur le(s) acteurs()",
                                        "Information(s) sur les réalisateur(s)",
                                        "Information(s) diverse(s)",
                                        "Bande(s) annonce, liens, etc ..."};
  static const char* const legendes[7] = {"Photos",
                                          "Informations sur le film",
                                          "Informations sur le support",
                                          "Liste des Acteurs",
                                          "Liste des Réalisateurs",
                                          "Informations Diverses",
                                          "Bandes Annonce, Liens, etc ..."};
  for (int i = 0; i < 7; ++i) {
    auto* b = new BoutonImage(BarreVert, BoutonImage::Genre::Bascule);
    b->setObjectName(QStringLiteral("Btn_Detail_Film"));
    b->setProperty("index", i);
    const QString ic = kImages + QLatin1String(icones[i]);
    b->definirImages(ic + QStringLiteral("_n.svg"), ic + QStringLiteral("_s.svg"), ic + QStringLiteral("_e.svg"));
    b->setToolTip(QString::fromUtf8(bulles[i]));
    // `enfonce` is the checked state after the click. Clicking the page already on view would
    // uncheck it, so it is checked again.
    connect(b, &QAbstractButton::clicked, this, [this, i](bool enfonce) {
      if (!enfonce) {  // the page on view stays on view
        Btn_Detail_Film[size_t(i)]->setChecked(true);
        return;
      }
      AfficherPage(i);
      emit pageChangee(i);
    });
    Btn_Detail_Film.push_back(b);
    pages_.push_back(new PageDetail(this, QString::fromUtf8(legendes[i])));
    Detail_Film.push_back(pages_.back());
    Detail_Film.back()->setObjectName(QStringLiteral("Detail_Film"));
    Detail_Film.back()->hide();
  }
  // The first page button's tag holds the current page number, which pageCourante and AfficherPage
  // read and write.
  definirTag(Btn_Detail_Film[0], QStringLiteral("0"));

  // Scroll containers and in-place editors of pages 1 to 6.
  for (int k = 0; k < 6; ++k) {
    // Page k + 1 gets scroll area k. SSScroll, contenus_, etendues_, Saisie, TSaisie, Valider and
    // bornes_ all share this index k.
    auto* s = new QScrollArea(Detail_Film[size_t(k + 1)]);
    s->setObjectName(QStringLiteral("SSScroll"));
    // Not a stop of Tab, whose fields scroll the page as they are reached.
    s->setFocusPolicy(Qt::NoFocus);
    s->setFrameShape(QFrame::NoFrame);
    s->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content keeps the size definirEtendue gives it instead of following the viewport.
    s->setWidgetResizable(false);
    s->setStyleSheet(Theme::feuille(QStringLiteral("QScrollArea#SSScroll, QScrollArea#SSScroll > QWidget#qt_scrollarea_viewport,"
                                    " QWidget#contenu { background: transparent; }"
                                    "QScrollBar:vertical { background: #e0d2b0; width: 12px; margin: 0; }"
                                    "QScrollBar::handle:vertical { background: @bordeauxClair; border: 1px solid @or;"
                                    " border-radius: 5px; min-height: 24px; }"
                                    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                                    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")));
    auto* c = new QWidget;
    c->setObjectName(QStringLiteral("contenu"));
    s->setWidget(c);
    SSScroll.push_back(s);
    contenus_.push_back(c);
    etendues_.push_back(0);

    // The in-place editor lives inside the scrolled content, so it moves with the fields it is
    // laid over. It is hidden until it is used.
    auto* f = new QFrame(c);
    f->setObjectName(QStringLiteral("Saisie"));
    f->setAutoFillBackground(true);
    conception_[f] = {0, 0, 2415, 375};
    placer(f, conception_[f]);
    f->hide();
    auto* t = new QLineEdit(f);
    t->setObjectName(QStringLiteral("TSaisie"));
    // Its limit is that of the field it is laid over (limiterSaisie).
    bornes_.push_back(new BorneSaisie(0, t));
    t->setValidator(bornes_.back());
    conception_[t] = {0, 0, 1335, 285};
    placer(t, conception_[t]);
    // The program's own push button, as every window has it.
    auto* v = FenetreSecondaire::boutonTexte(f, QStringLiteral("Valider"));
    v->setObjectName(QStringLiteral("Valider"));
    v->setProperty("index", k);
    conception_[v] = {1560, 0, 855, 375};
    placer(v, conception_[v]);
    Saisie.push_back(f);
    TSaisie.push_back(t);
    Valider.push_back(v);
    // Scrolling puts the page's editor away.
    connect(s->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, k] { Saisie[size_t(k)]->hide(); });
  }

  // Page 0: the photo.
  QWidget* p0 = Detail_Film[0];
  // Page 0's controls are positioned by placerGeometrie from PlacerPagePhoto.
  Cadre = new CadrePhoto(p0);
  Cadre->setObjectName(QStringLiteral("Cadre"));
  Photo = new QLabel(p0);
  Photo->setObjectName(QStringLiteral("Photo"));
  // Contents are scaled, although AjusterPhoto normally hands over a pixmap already at the label's
  // size.
  Photo->setScaledContents(true);
  Photo->setCursor(Qt::PointingHandCursor);
  Photo->installEventFilter(this);
  CadreBouton = new QWidget(p0);
  CadreBouton->setObjectName(QStringLiteral("CadreBouton"));
  for (int i = 0; i < 2; ++i) {
    auto* b = new BoutonImage(CadreBouton, BoutonImage::Genre::Bascule);
    b->setObjectName(QStringLiteral("Rectoverso"));
    const QString ic = kImages + (i == 0 ? QStringLiteral("recto") : QStringLiteral("verso"));
    b->definirImages(ic + QStringLiteral("_n.svg"), ic + QStringLiteral("_s.svg"), ic + QStringLiteral("_e.svg"));
    b->setToolTip(i == 0 ? QStringLiteral("Recto") : QStringLiteral("Verso"));
    // Both faces call Rectoverso_Click with true, so clicking the face on view keeps it pressed
    // instead of unchecking it.
    connect(b, &QAbstractButton::clicked, this, [this, i](bool enfonce) { Rectoverso_Click(i, true); Q_UNUSED(enfonce); });
    b->installEventFilter(this);
    Rectoverso.push_back(b);
  }
  Loops = new BoutonImage(CadreBouton, BoutonImage::Genre::Bascule);
  Loops->setObjectName(QStringLiteral("Loops"));
  Loops->definirImages(image("loupe_n.svg"), image("loupe_s.svg"), image("loupe_e.svg"));
  Loops->installEventFilter(this);
  // This is connected to toggled, so programmatic changes also run it; ReTailler blocks the signal
  // while it restores the saved state.
  connect(Loops, &QAbstractButton::toggled, this, [this] { Loops_Click(); });

  // Page 1.
  QWidget* c = contenus_[0];
  LTOriginal = creerLabel(c, "LTOriginal", "Titre original", 1230, 400);
  TOriginal = creerValeur(c, "TOriginal", 0, 1815, 400);
  LDuree = creerLabel(c, "LDuree", QStringLiteral("Durée du film"), 1290, 400);
  Duree = creerValeur(c, "Duree", 0, 1215, 400);
  LAnnee = creerLabel(c, "LAnnee", QStringLiteral("Année de sortie en salle"), 2385, 400);
  Annee = creerValeur(c, "Annee", 0, 1215, 405);
  LGenre = creerLabel(c, "LGenre", "Genre de film", 1290, 400);
  // Each list starts with one element, its empty slot; remplir adds more as values arrive.
  Genre = {creerValeur(c, "Genre", 0, 1215, 405)};
  LHist = creerLabel(c, "LHist", "Histoire du film", 1455, 400);
  Hist = creerTexte(c, "Hist", 1455, 1000);
  LInfos = creerLabel(c, "LInfos", QStringLiteral("Informations complémentaires"), 2955, 400);
  Infos = creerTexte(c, "Infos", 1455, 1000);
  LPays = creerLabel(c, "LPays", "Pays", 465, 400);
  Pays = {creerValeur(c, "Pays", 0, 1215, 400)};
  LColl = creerLabel(c, "LColl", "Collection", 960, 400);
  Coll = {creerValeur(c, "Coll", 0, 1215, 400)};
  // Qualite sits on the page above the scroll area, at its fixed design box; definirQualite
  // changes only its width.
  Qualite = new BoutonImage(Detail_Film[1], BoutonImage::Genre::Poussoir);
  Qualite->setObjectName(QStringLiteral("Qualite"));
  Qualite->definirImages(image("qualite.svg"));
  Qualite->installEventFilter(this);
  connect(Qualite, &QAbstractButton::clicked, this, [this] { emit champClique(QStringLiteral("Qualite"), 0, Qt::LeftButton); });
  conception_[Qualite] = {3120, 0, 1215, 300};
  placer(Qualite, conception_[Qualite]);
  const QString bulleTexte = QStringLiteral(" Vous pouvez saisir jusqu'à 65535 caractères ! ");
  Hist->setToolTip(bulleTexte);
  Infos->setToolTip(bulleTexte);

  // Page 2.
  c = contenus_[1];
  LNom = creerLabel(c, "LNom", QStringLiteral("Nom du média"), 1560, 240);
  Nom = creerValeur(c, "Nom", 0, 1815, 405);
  LTSupport = creerLabel(c, "LTSupport", "Type de Support", 1770, 240);
  TSupport = creerValeur(c, "TSupport", 0, 1815, 405);
  LZone = creerLabel(c, "LZone", "Zone", 540, 240);
  Zone = creerValeur(c, "Zone", 0, 615, 405);
  LDPret = creerLabel(c, "LDPret", QStringLiteral("Date du Prêt"), 1350, 240);
  DPret = creerValeur(c, "DPret", 0, 1815, 405);
  LNPret = creerLabel(c, "LNPret", QStringLiteral("Nom Prêt"), 1005, 240);
  NPret = creerValeur(c, "NPret", 0, 1815, 405);
  LDA = creerLabel(c, "LDA", "Date d'Achat", 1395, 240);
  DA = creerValeur(c, "DA", 0, 1815, 405);
  LPrixA = creerLabel(c, "LPrixA", "Prix d'Achat", 1305, 240);
  PrixA = creerValeur(c, "PrixA", 0, 1815, 405);
  LStandard = creerLabel(c, "LStandard", QStringLiteral("Standard vidéo"), 1650, 405);
  Standard = creerValeur(c, "Standard", 0, 1815, 405);
  LCouleur = creerLabel(c, "LCouleur", QStringLiteral("Couleur, Noir & Blanc, Version Colorisée"), 4335, 405);
  Couleur = creerValeur(c, "Couleur", 0, 1815, 405);
  LFVideo = creerLabel(c, "LFVideo", QStringLiteral("Format vidéo"), 1455, 405);
  FVideo = creerValeur(c, "FVideo", 0, 1815, 405);
  LFCinema = creerLabel(c, "LFCinema", QStringLiteral("Format cinéma"), 1650, 405);
  FCinema = creerValeur(c, "FCinema", 0, 1815, 405);
  LSTitre = creerLabel(c, "LSTitre", "Sous titres", 1170, 405);
  STitre = {creerValeur(c, "STitre", 0, 1815, 405)};
  LPiste = creerLabel(c, "LPiste", "Piste(s) audio - Effet(s) sonore(s)", 3735, 405);
  Piste = {creerValeur(c, "Piste", 0, 1815, 405)};

  // Pages 3 and 4.
  Acteur = {creerValeur(contenus_[2], "Acteur", 0, 4695, 405)};
  Real = {creerValeur(contenus_[3], "Real", 0, 4695, 400)};

  // Page 5.
  c = contenus_[4];
  // One row per crew list, in the PageEquipe order that PlacerDetailEquipe also uses for its label
  // and list arrays.
  const struct {
    QLabel** label;
    const char* nomLabel;
    const char* legende;
    double largeur;
    std::vector<BoutonImage*>* liste;
    const char* nom;
  } equipe[] = {{&LDist, "LDist", "Distributeur(s)", 1425, &Dist, "Dist"},
                {&LMusic, "LMusic", "Musicien(s)", 1125, &Music, "Music"},
                {&LScen, "LScen", "Scénariste(s)", 1335, &Scen, "Scen"},
                {&LMont, "LMont", "Monteur(s)", 1095, &Mont, "Mont"},
                {&LProd, "LProd", "Producteur(s)", 1365, &Prod, "Prod"},
                {&LDecor, "LDecor", "Décorateurs(s)", 1485, &Decor, "Decor"},
                {&LEff, "LEff", "Effet(s) spéciaux", 1695, &Eff, "Eff"},
                {&LCost, "LCost", "Costumier(s)", 1260, &Cost, "Cost"}};
  for (const auto& e : equipe) {
    *e.label = creerLabel(c, QString::fromUtf8(e.nomLabel), QString::fromUtf8(e.legende), e.largeur, 400);
    *e.liste = {creerValeur(c, QString::fromUtf8(e.nom), 0, 1815, 400)};
  }

  // Page 6.
  c = contenus_[5];
  LLiens = creerLabel(c, "LLiens", "Liens internet", 1500, 400);
  // Links, trailers and music are fixed two-element arrays with indexes 0 and 1; remplir never
  // resizes them.
  Liens = {creerValeur(c, "Liens", 0, 1935, 400), creerValeur(c, "Liens", 1, 1935, 400)};
  LBA = creerLabel(c, "LBA", "Bande(s) annonce", 2010, 400);
  BA = {creerValeur(c, "BA", 0, 975, 400), creerValeur(c, "BA", 1, 975, 400)};
  LMus = creerLabel(c, "LMus", "Musique(s) du film", 2025, 400);
  Mus = {creerValeur(c, "Mus", 0, 975, 400), creerValeur(c, "Mus", 1, 975, 400)};
  LBonus = creerLabel(c, "LBonus", "Bonus", 675, 400);
  Bonus = {creerValeur(c, "Bonus", 0, 975, 400)};
  LDNaiss = creerLabel(c, "LDNaiss", "Date de naissance", 1995, 400);
  DNaiss = creerValeur(c, "DNaiss", 0, 2055, 400);
  LLieu = creerLabel(c, "LLieu", "Lieu de naissance", 1935, 400);
  Lieu = creerTexte(c, "Lieu", 2175, 405);
  LBiog = creerLabel(c, "LBiog", "Biographie", 1170, 400);
  Biog = creerTexte(c, "Biog", 2175, 495);
  LObs = creerLabel(c, "LObs", "Observations", 1455, 240);
  Obs = creerTexte(c, "Obs", 2175, 495);
  Lieu->setToolTip(QStringLiteral(" Vous pouvez saisir jusqu'à 50 caractères ! "));
  Biog->setToolTip(bulleTexte);
  Obs->setToolTip(bulleTexte);
  // The panel starts with the film block shown on page 6.
  blocPersonne(false);
}

// ---- Geometry ---------------------------------------------------------------------------

Boite PanneauDetail::boite(const QWidget* w) const { return boites_.value(w); }

// An index outside the pages with a scroll area gives 0.
double PanneauDetail::etendue(int k) const { return k >= 0 && k < int(etendues_.size()) ? etendues_[size_t(k)] : 0; }

// The box is kept in twips and converted to pixels. A negative width or height becomes 0.
void PanneauDetail::placer(QWidget* w, const Boite& b) {
  boites_[w] = b;
  w->setGeometry(twips(b.left), twips(b.top), std::max(0, twips(b.width)), std::max(0, twips(b.height)));
}

void PanneauDetail::definirEtendue(int k, double e) {
  etendues_[size_t(k)] = e;
  // The content is as wide as the region allows and as tall as the extent; a negative extent
  // becomes 0.
  contenus_[size_t(k)]->setFixedSize(twips(region_.largeurContenu), std::max(0, twips(e)));
}

// The layout is rebuilt only when the size in twips differs from what region_ was made for. The
// height is recovered as BarreVert's height plus the two 300 strips: after ReTailler(8000, 9000),
// 8400 + 600 = 9000, so a matching resize does nothing.
void PanneauDetail::resizeEvent(QResizeEvent*) {
  const int l = versTwips(width()), h = versTwips(height());
  if (std::lround(region_.TDroit.width) != l || std::lround(region_.BarreVert.height + 600) != h) {
    region_ = PreparerInfos::PlacerRegion(l, h);
    placerGeometrie();
  }
}

void PanneauDetail::ReTailler(int largeurTwips, int hauteurTwips) {
  region_ = PreparerInfos::PlacerRegion(largeurTwips, hauteurTwips);
  resize(twips(largeurTwips), twips(hauteurTwips));
  placerGeometrie();
  // Blocked so that restoring the saved zoom state neither runs Loops_Click nor writes the setting
  // back.
  const QSignalBlocker bloque(Loops);
  Loops->setChecked(Reglages::booleen(Reglage::Loop));
  Loops->setToolTip(Loops->isChecked() ? QStringLiteral("Rétrécir la photo") : QStringLiteral("Agrandir la photo"));
  AjusterPhoto();
}

void PanneauDetail::placerGeometrie() {
  const auto& r = region_;
  placer(TDroit, r.TDroit);
  placer(BDroit, r.BDroit);
  placer(LTDroit, r.LTDroit);
  placer(BarreVert, r.BarreVert);
  for (int i = 0; i < 7; ++i) {
    placer(Btn_Detail_Film[size_t(i)], r.Btn_Detail_Film[i]);
    placer(Detail_Film[size_t(i)], r.Detail_Film);
  }
  for (int k = 0; k < 6; ++k) placer(SSScroll[size_t(k)], r.SSScroll);
  // Keeps the title above the controls created after it.
  LTDroit->raise();

  // The photo page is laid out from the page's current width and height.
  const auto photo = PreparerInfos::PlacerPagePhoto(r.Detail_Film.width, r.Detail_Film.height);
  placer(Cadre, photo.Cadre);
  placer(CadreBouton, photo.CadreBouton);
  placer(Rectoverso[0], photo.Rectoverso[0]);
  placer(Rectoverso[1], photo.Rectoverso[1]);
  placer(Loops, photo.Loops);

  // The flow pages follow; the photo is fitted again because its frame may have moved.
  placerFlux();
  AjusterPhoto();
}

// Each page procedure reads the current boxes, computes positions and writes them back with the
// page's extent. Actors (container 2) and directors (container 3) are stacked at the height of
// their first element.
void PanneauDetail::placerFlux() {
  PlacerDetailFilm();
  PlacerDetailSupport();
  PlacerDetailEquipe();
  PlacerDetailAnnexes();
  double e = 0;
  for (auto [t, k] : {std::pair{&Acteur, 2}, std::pair{&Real, 3}}) {
    const auto boites = PreparerInfos::EmpilerPersonnes(int(t->size()), boite((*t)[0]).height, largeurPage(), &e);
    for (size_t i = 0; i < t->size(); ++i) {
      placer((*t)[i], boites[i]);
      (*t)[i]->show();
    }
    definirEtendue(k, e);
  }
}

namespace {
std::vector<Boite> lire(const PanneauDetail& p, const std::vector<BoutonImage*>& t) {
  std::vector<Boite> v;
  v.reserve(t.size());
  for (auto* b : t) v.push_back(p.boite(b));
  return v;
}
}  // namespace

// The first element is left as it is; only those after it are shown.
void PanneauDetail::montrerSuite(std::vector<BoutonImage*>& t) {
  for (size_t i = 1; i < t.size(); ++i) t[i]->show();
}

// Copies the page's current boxes into a PageFilm, runs the flow and places the controls back.
// Qualite is not part of the flow and stays where it is.
void PanneauDetail::PlacerDetailFilm() {
  PreparerInfos::PageFilm p;
  const std::pair<QWidget*, Boite*> c[] = {
      {LTOriginal, &p.LTOriginal}, {TOriginal, &p.TOriginal}, {LDuree, &p.LDuree}, {Duree, &p.Duree},
      {LAnnee, &p.LAnnee},         {Annee, &p.Annee},         {LGenre, &p.LGenre}, {LHist, &p.LHist},
      {Hist, &p.Hist},             {LInfos, &p.LInfos},       {Infos, &p.Infos},   {LPays, &p.LPays},
      {LColl, &p.LColl}};
  // Heights come from the current boxes, which ajusterLabels may have grown past their design
  // size.
  for (const auto& [w, b] : c) *b = boite(w);
  p.Genre = lire(*this, Genre);
  p.Pays = lire(*this, Pays);
  p.Coll = lire(*this, Coll);
  PreparerInfos::PlacerDetailFilm(p, largeurPage());
  for (const auto& [w, b] : c) placer(w, *b);
  for (auto [t, v] : {std::pair{&Genre, &p.Genre}, std::pair{&Pays, &p.Pays}, std::pair{&Coll, &p.Coll}}) {
    for (size_t i = 0; i < t->size(); ++i) placer((*t)[i], (*v)[i]);
    montrerSuite(*t);
  }
  // Page 1's scroll container is index 0.
  definirEtendue(0, p.etendue);
}

void PanneauDetail::PlacerDetailSupport() {
  PreparerInfos::PageSupport p;
  const std::pair<QWidget*, Boite*> c[] = {
      {LNom, &p.LNom},           {Nom, &p.Nom},         {LTSupport, &p.LTSupport}, {TSupport, &p.TSupport},
      {LZone, &p.LZone},         {Zone, &p.Zone},       {LDPret, &p.LDPret},       {DPret, &p.DPret},
      {LNPret, &p.LNPret},       {NPret, &p.NPret},     {LDA, &p.LDA},             {DA, &p.DA},
      {LPrixA, &p.LPrixA},       {PrixA, &p.PrixA},     {LStandard, &p.LStandard}, {Standard, &p.Standard},
      {LCouleur, &p.LCouleur},   {Couleur, &p.Couleur}, {LFVideo, &p.LFVideo},     {FVideo, &p.FVideo},
      {LFCinema, &p.LFCinema},   {FCinema, &p.FCinema}, {LSTitre, &p.LSTitre},     {LPiste, &p.LPiste}};
  for (const auto& [w, b] : c) *b = boite(w);
  p.STitre = lire(*this, STitre);
  p.Piste = lire(*this, Piste);
  PreparerInfos::PlacerDetailSupport(p, largeurPage());
  for (const auto& [w, b] : c) placer(w, *b);
  for (auto [t, v] : {std::pair{&STitre, &p.STitre}, std::pair{&Piste, &p.Piste}}) {
    for (size_t i = 0; i < t->size(); ++i) placer((*t)[i], (*v)[i]);
    montrerSuite(*t);
  }
  // Page 2's container is index 1.
  definirEtendue(1, p.etendue);
}

void PanneauDetail::PlacerDetailEquipe() {
  PreparerInfos::PageEquipe p;
  QLabel* labels[] = {LDist, LMusic, LScen, LMont, LProd, LDecor, LEff, LCost};
  std::vector<BoutonImage*>* listes[] = {&Dist, &Music, &Scen, &Mont, &Prod, &Decor, &Eff, &Cost};
  for (int i = 0; i < PreparerInfos::PageEquipe::Nombre; ++i) {
    p.label[i] = boite(labels[i]);
    p.liste[i] = lire(*this, *listes[i]);
  }
  PreparerInfos::PlacerDetailEquipe(p, largeurPage());
  for (int i = 0; i < PreparerInfos::PageEquipe::Nombre; ++i) {
    placer(labels[i], p.label[i]);
    for (size_t j = 0; j < listes[i]->size(); ++j) placer((*listes[i])[j], p.liste[i][j]);
    montrerSuite(*listes[i]);
  }
  // Page 5's container is index 4.
  definirEtendue(4, p.etendue);
}

void PanneauDetail::PlacerDetailAnnexes() {
  PreparerInfos::PageAnnexes p;
  const std::pair<QWidget*, Boite*> c[] = {
      {LLiens, &p.LLiens}, {Liens[0], &p.Liens[0]}, {Liens[1], &p.Liens[1]}, {LBA, &p.LBA},
      {BA[0], &p.BA[0]},   {BA[1], &p.BA[1]},       {LMus, &p.LMus},         {Mus[0], &p.Mus[0]},
      {Mus[1], &p.Mus[1]}, {LBonus, &p.LBonus},     {LDNaiss, &p.LDNaiss},   {DNaiss, &p.DNaiss},
      {LLieu, &p.LLieu},   {Lieu, &p.Lieu},         {LBiog, &p.LBiog},       {Biog, &p.Biog},
      {LObs, &p.LObs},     {Obs, &p.Obs}};
  for (const auto& [w, b] : c) *b = boite(w);
  p.Bonus = lire(*this, Bonus);
  // personne_ decides which block ends the scroll extent.
  PreparerInfos::PlacerDetailAnnexes(p, largeurPage(), personne_);
  for (const auto& [w, b] : c) placer(w, *b);
  for (size_t i = 0; i < Bonus.size(); ++i) placer(Bonus[i], p.Bonus[i]);
  // Elements of the bonus list beyond the first belong to the film block.
  for (size_t i = 1; i < Bonus.size(); ++i) Bonus[i]->setVisible(!personne_);
  definirEtendue(5, p.etendue);
}

// ---- Data -------------------------------------------------------------------------------

void PanneauDetail::remplir(std::vector<BoutonImage*>& t, const ListeValeurs& valeurs) {
  // The list keeps max(1, number of values) elements. Surplus ones are hidden, released and parked
  // in a reserve keyed by the list's first element. Missing ones come back from that reserve or
  // are created like the first. Three values into a one-element list give elements with index 1
  // and 2; no values leave one element showing the empty marker.
  BoutonImage* e0 = t[0];
  e0->relacher();
  const size_t n = std::max<size_t>(1, valeurs.size());
  auto& reserve = reserve_[e0];
  while (t.size() > n) {
    BoutonImage* b = t.back();
    t.pop_back();
    b->hide();
    b->relacher();
    reserve.push_back(b);
  }
  while (t.size() < n) {
    BoutonImage* b = nullptr;
    if (!reserve.empty()) {
      b = reserve.back();
      reserve.pop_back();
    } else {
      const Boite d = conception_.value(e0);
      // A new element copies the first one's font and palette, so it matches the look
      // AppliquerPolices gave the list.
      b = creerValeur(e0->parentWidget(), e0->objectName(), 0, d.width, d.height);
      b->setFont(e0->font());
      b->setPalette(e0->palette());
      b->hide();
      // Tab reaches it after the list's last element (spare elements keep their place).
      QWidget::setTabOrder(t.back(), b);
    }
    // The "index" property is the element's position in the list, which the click signals report.
    b->setProperty("index", int(t.size()));
    // Elements start on the first element's box; placerFlux moves them to their place.
    placer(b, boite(e0));
    t.push_back(b);
  }
  for (size_t i = 0; i < n; ++i) {
    if (i < valeurs.size()) {
      legende(t[i], valeurs[i].legende);
      definirTag(t[i], valeurs[i].tag);
    } else {
      legende(t[i], General::MarqueurVide());
    }
  }
}

void PanneauDetail::blocPersonne(bool personne) {
  // The film block (music, bonus) and the person block are shown exclusively. Bonus elements after
  // the first are handled in PlacerDetailAnnexes.
  for (QWidget* w : std::initializer_list<QWidget*>{LMus, Mus[0], Mus[1], LBonus, Bonus[0]}) w->setVisible(!personne);
  for (QWidget* w : std::initializer_list<QWidget*>{LDNaiss, DNaiss, LLieu, Lieu, LBiog, Biog, LObs, Obs})
    w->setVisible(personne);
}

// Sets captions, memos, tags and list sizes only. Layout is left to the caller (placerFlux in
// ChargerFilm, placerGeometrie in Vider).
void PanneauDetail::appliquerFilm(const ChargerData::Film& f) {
  const auto& i = f.infos;
  legende(TOriginal, i.TOriginal);
  legende(Duree, i.Duree);
  legende(Annee, i.Annee);
  // The width is given in twips, as every Boite is.
  definirQualite(i.largeurQualite, i.texteQualite);
  // Each memo is the record's text followed by the extras' older pieces.
  texteMemo(Hist, i.Hist + f.extras.histoire);
  texteMemo(Infos, i.Infos + f.extras.commentaire);
  legende(Couleur, i.Couleur);
  legende(FVideo, i.FVideo);
  remplir(Genre, i.Genre);
  remplir(Pays, i.Pays);
  remplir(Coll, i.Coll);

  definirTag(Rectoverso[0], f.extras.photoRecto);
  definirTag(Rectoverso[1], f.extras.photoVerso);
  for (int k = 0; k < 2; ++k) {
    legende(Liens[size_t(k)], f.extras.Liens[size_t(k)]);
    legende(BA[size_t(k)], f.extras.BA[size_t(k)]);
    legende(Mus[size_t(k)], f.extras.Mus[size_t(k)]);
  }

  remplir(Acteur, f.Acteur);
  remplir(Real, f.Real);
  const auto& e = f.equipe;
  remplir(Dist, e.Dist);
  remplir(Music, e.Music);
  remplir(Scen, e.Scen);
  remplir(Prod, e.Prod);
  remplir(Mont, e.Mont);
  remplir(Decor, e.Decor);
  remplir(Cost, e.Cost);
  remplir(Eff, e.Eff);
  remplir(Bonus, f.Bonus);

  const auto& s = f.support;
  legende(Nom, s.Nom);
  legende(TSupport, s.TSupport);
  definirTag(TSupport, s.tagTSupport);
  legende(Zone, s.Zone);
  // The Zone label and value are hidden or shown together.
  LZone->setVisible(s.zoneVisible);
  Zone->setVisible(s.zoneVisible);
  legende(Standard, s.Standard);
  legende(DA, s.DA);
  legende(PrixA, s.PrixA);
  legende(DPret, s.DPret);
  legende(NPret, s.NPret);
  remplir(STitre, s.STitre);
  remplir(Piste, s.Piste);
  legende(FCinema, s.FCinema);
  definirTag(FCinema, s.tagFCinema);
}

void PanneauDetail::appliquerPersonne(const ChargerData::Personne& p) {
  // Person fields only. The film's other pages keep their content, but montrerPages hides their
  // buttons.
  legende(DNaiss, p.DNaiss);
  texteMemo(Lieu, p.Lieu);
  definirTag(Rectoverso[0], p.photoRecto);
  definirTag(Rectoverso[1], p.photoVerso);
  for (int k = 0; k < 2; ++k) {
    legende(Liens[size_t(k)], p.Liens[size_t(k)]);
    legende(BA[size_t(k)], p.BA[size_t(k)]);
  }
  texteMemo(Biog, p.Biog);
  texteMemo(Obs, p.Obs);
  // A person has no bonus: the list is back to its empty slot.
  remplir(Bonus, {});
}

// A person leaves only the photo and links pages reachable. The current page is kept when it is
// one of those and falls back to the photo page otherwise: page 3 becomes 0.
void PanneauDetail::montrerPages(bool personne) {
  BarreVert->show();
  for (int i = 1; i <= 5; ++i) Btn_Detail_Film[size_t(i)]->setVisible(!personne);
  int page = pageCourante();
  if (personne && page != 0 && page != 6) page = 0;
  AfficherPage(page);
  // The front face on the photo page; elsewhere the face chosen before (the front at first).
  if (page == 0)
    Rectoverso_Click(0, true);
  else
    montrerFace();
}

void PanneauDetail::ChargerFilm(qint32 nfilm) {
  // The wait cursor is restored on both paths. Only ErreurCatalogue is caught, and on failure the
  // panel keeps what it showed before.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    const ChargerData::Film f = ChargerData::ChargerFilm(nfilm);
    // No repaint happens before the event loop runs again: the whole fill paints once.
    personne_ = false;
    // Values go in before the layout, because remplir sets the element counts that placerFlux
    // stacks.
    appliquerFilm(f);
    blocPersonne(false);
    placerFlux();
    montrerPages(false);
    affiche(QStringLiteral("Film"), nfilm);
  } catch (const ErreurCatalogue& e) {
    QApplication::restoreOverrideCursor();
    Dialogues::erreur(e.message());
    return;
  }
  QApplication::restoreOverrideCursor();
}

void PanneauDetail::ChargerPersonne(const QString& table, qint32 numero) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    const ChargerData::Personne p = ChargerData::ChargerPersonne(table, numero);
    personne_ = true;
    appliquerPersonne(p);
    blocPersonne(true);
    // Only page 6 changes layout for a person; the other pages keep the last film's layout.
    PlacerDetailAnnexes();
    montrerPages(true);
    affiche(Schema::nomTable(table), numero);
  } catch (const ErreurCatalogue& e) {
    QApplication::restoreOverrideCursor();
    Dialogues::erreur(e.message());
    return;
  }
  QApplication::restoreOverrideCursor();
}

void PanneauDetail::Vider() {
  personne_ = false;
  // The empty film record leaves the person fields untouched, so they are cleared separately.
  appliquerFilm(ChargerData::FilmVide());
  for (QPlainTextEdit* t : {Lieu, Biog, Obs}) texteMemo(t, QString());
  legende(DNaiss, General::MarqueurVide());
  blocPersonne(false);
  LTDroit->clear();
  // A full placement, because every list is back to one element.
  placerGeometrie();
  imagePhoto_ = PasPhoto;
  Photo->setToolTip(QString());
  AjusterPhoto();
  // An empty table with number 0 counts as a change of record unless the panel was already empty,
  // so the pages scroll back to the top.
  affiche(QString(), 0);
}

void PanneauDetail::ViderEtCacher() {
  Vider();
  CacherPages();
}

void PanneauDetail::affiche(const QString& table, qint32 numero) {
  // Another record: every page starts at its top. The same record shown again (after an edit)
  // keeps the place the user scrolled to.
  if (table != tableAffichee_ || numero != numeroAffiche_)
    for (QScrollArea* s : SSScroll) s->verticalScrollBar()->setValue(0);
  tableAffichee_ = table;
  numeroAffiche_ = numero;
  emit ficheAffichee(table, numero);
}

void PanneauDetail::definirFond(const QPixmap& fond) {
  // Kept as an image; AppliquerPolices veils it for the pages and lays the controls out again.
  fond_ = fond.toImage();
  AppliquerPolices();
}

void PanneauDetail::RepeindrePhoto() {
  Photo->raise();
  Photo->update();
}

void PanneauDetail::CacherPages() {
  for (auto* p : Detail_Film) p->hide();
  BarreVert->hide();
}

// A tag that is not a number gives 0, and any value is clamped to 0..6.
int PanneauDetail::pageCourante() const { return qBound(0, tag(Btn_Detail_Film[0]).toInt(), 6); }

void PanneauDetail::AfficherPage(int page) {
  page = qBound(0, page, 6);
  definirTag(Btn_Detail_Film[0], QString::number(page));
  for (int i = 0; i < 7; ++i) {
    // Blocked so that checking the buttons here emits no signal back into the click handlers.
    const QSignalBlocker bloque(Btn_Detail_Film[size_t(i)]);
    Btn_Detail_Film[size_t(i)]->setChecked(i == page);
    Btn_Detail_Film[size_t(i)]->update();
    if (i != page) Detail_Film[size_t(i)]->hide();
  }
  // Any open in-place editor is put away on every page change.
  for (auto* s : Saisie) s->hide();
  Detail_Film[size_t(page)]->show();
}

// ---- Photo ------------------------------------------------------------------------------

void PanneauDetail::montrerFace() {
  // The frame's tag holds the face chosen; anything other than "1" means the front.
  const int face = tag(Cadre) == QLatin1String("1") ? 1 : 0;
  const QString chemin = tag(Rectoverso[size_t(face)]);
  // A picture that cannot be read shows the placeholder.
  const QImage i = LirePhoto(chemin);
  imagePhoto_ = i.isNull() ? PasPhoto : i;
  // The tool tip holds the path of the picture shown, nothing for the placeholder.
  Photo->setToolTip(i.isNull() ? QString() : chemin);
  AjusterPhoto();
}

void PanneauDetail::Rectoverso_Click(int index, bool valeur) {
  // Only a press with index 0 or 1 has any effect.
  if (!valeur || index < 0 || index > 1) return;
  for (int i = 0; i < 2; ++i) {
    const QSignalBlocker bloque(Rectoverso[size_t(i)]);
    Rectoverso[size_t(i)]->setChecked(i == index);
    Rectoverso[size_t(i)]->update();
  }
  definirTag(Cadre, QString::number(index));
  montrerFace();
}

void PanneauDetail::Loops_Click() {
  const bool loupe = Loops->isChecked();
  Loops->setToolTip(loupe ? QStringLiteral("Rétrécir la photo") : QStringLiteral("Agrandir la photo"));
  // The zoom choice is saved as soon as it changes.
  Reglages::ecrireBooleen(Reglage::Loop, loupe);
  AjusterPhoto();
}

void PanneauDetail::limiterSaisie(int k, int limite) {
  // An index with no page editor is ignored.
  if (k >= 0 && k < int(bornes_.size())) bornes_[size_t(k)]->definirLimite(limite);
}

void PanneauDetail::definirQualite(int largeur, const QString& bulle) {
  Boite q = boite(Qualite);
  q.width = largeur;
  placer(Qualite, q);
  Qualite->setToolTip(bulle);
}

void PanneauDetail::AjusterPhoto() {
  // The placeholder is drawn at its own size: enlarged it would only blur.
  const bool pasDePhoto = imagePhoto_.cacheKey() == PasPhoto.cacheKey();
  const PhotoAjustee a = kinorell::AjusterPhoto(TailleNaturelle(imagePhoto_), InterieurCadre(boite(Cadre)),
                                                Loops->isChecked() && !pasDePhoto);
  placer(Photo, a.place);
  const QSize taille = Photo->size();
  // An empty label or a null picture clears the pixmap. The picture is rescaled only when its size
  // differs from the label's.
  if (taille.isEmpty() || imagePhoto_.isNull())
    Photo->clear();
  else
    Photo->setPixmap(QPixmap::fromImage(
        imagePhoto_.size() == taille ? imagePhoto_
                                     : imagePhoto_.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  Photo->raise();
  Photo->show();
}

// ---- Fonts and events -------------------------------------------------------------------

void PanneauDetail::ajusterLabels() {
  // Grows controls from their design size, never below it. Labels get their text width plus 4
  // pixels and the font's height; value buttons other than Qualite and Valider get the font's
  // height plus 8 pixels. Text boxes, frames and line edits keep their boxes, and positions are
  // left to the flow.
  for (auto it = conception_.cbegin(); it != conception_.cend(); ++it) {
    auto* w = const_cast<QWidget*>(it.key());
    const Boite d = it.value();
    Boite b = boite(w);
    const QFontMetrics fm(w->font());
    if (auto* l = qobject_cast<QLabel*>(w)) {
      b.width = std::max(d.width, double(versTwips(fm.horizontalAdvance(l->text()) + 4)));
      b.height = std::max(d.height, double(versTwips(fm.height())));
    } else if (qobject_cast<BoutonImage*>(w) && w != Qualite && w->objectName() != QLatin1String("Valider")) {
      b.height = std::max(d.height, double(versTwips(fm.height() + 8)));
    } else {
      continue;
    }
    placer(w, b);
  }
}

// Maps a control name to its list. Single controls give null.
const std::vector<BoutonImage*>* PanneauDetail::tableau(const QString& controle) const {
  const std::pair<const char*, const std::vector<BoutonImage*>*> tableaux[] = {
      {"Genre", &Genre}, {"Pays", &Pays},   {"Coll", &Coll},   {"STitre", &STitre}, {"Piste", &Piste},
      {"Acteur", &Acteur}, {"Real", &Real}, {"Dist", &Dist},   {"Music", &Music},   {"Scen", &Scen},
      {"Mont", &Mont},   {"Prod", &Prod},   {"Decor", &Decor}, {"Eff", &Eff},       {"Cost", &Cost},
      {"Liens", &Liens}, {"BA", &BA},       {"Mus", &Mus},     {"Bonus", &Bonus}};
  for (const auto& [n, t] : tableaux)
    if (controle == QLatin1String(n)) return t;
  return nullptr;
}

BoutonImage* PanneauDetail::element(const QString& controle, int index) const {
  // A list name with an index out of range gives null rather than falling through to the single
  // controls.
  if (const auto* t = tableau(controle)) return index >= 0 && index < int(t->size()) ? (*t)[size_t(index)] : nullptr;
  const std::pair<const char*, BoutonImage*> seuls[] = {
      {"TOriginal", TOriginal}, {"Duree", Duree},       {"Annee", Annee},       {"Qualite", Qualite},
      {"Nom", Nom},             {"TSupport", TSupport}, {"Zone", Zone},         {"DPret", DPret},
      {"NPret", NPret},         {"DA", DA},             {"PrixA", PrixA},       {"Standard", Standard},
      {"Couleur", Couleur},     {"FVideo", FVideo},     {"FCinema", FCinema},   {"DNaiss", DNaiss}};
  for (const auto& [n, b] : seuls)
    if (controle == QLatin1String(n)) return b;
  return nullptr;
}

// The chain enchainerTabulation links at construction. Elements created later by remplir are
// linked in after their list's last element.
QList<QWidget*> PanneauDetail::ordreTabulation() const {
  QList<QWidget*> o;
  // The page buttons as they stand on the bar, from the top.
  for (int i : PreparerInfos::ordreBoutonsPages()) o << Btn_Detail_Film[size_t(i)];
  // After the page buttons come the photo controls, then each page in reading order.
  o << Rectoverso[0] << Rectoverso[1] << Loops;
  auto elements = [&o](const std::vector<BoutonImage*>& t) {
    for (BoutonImage* b : t) o << b;
  };
  // Each page as it reads, then its in-place editor.
  o << Qualite << TOriginal << Duree << Annee;
  elements(Genre);
  o << Hist << Infos;
  elements(Pays);
  elements(Coll);
  o << TSaisie[0] << Valider[0] << Nom << TSupport << Zone << DPret << NPret << DA << PrixA << Standard << Couleur
    << FVideo << FCinema;
  elements(STitre);
  elements(Piste);
  o << TSaisie[1] << Valider[1];
  elements(Acteur);
  o << TSaisie[2] << Valider[2];
  elements(Real);
  o << TSaisie[3] << Valider[3];
  for (const auto* t : {&Dist, &Music, &Scen, &Mont, &Prod, &Decor, &Eff, &Cost}) elements(*t);
  o << TSaisie[4] << Valider[4];
  for (const auto* t : {&Liens, &BA, &Mus, &Bonus}) elements(*t);
  o << DNaiss << Lieu << Biog << Obs << TSaisie[5] << Valider[5];
  return o;
}

void PanneauDetail::AppliquerPolices() {
  const StyleListe style = LireStyleEtSurlignage();
  // The pages' texture under a veil, as the lists have it, and the captions in a readable shade of
  // the chosen colours on it (and on the value plates).
  const QImage voile = fond_.isNull() ? fond_ : Lisibilite::voiler(fond_, style.couleurTexte(), couleurVb(255));
  for (PageDetail* p : pages_) p->definirFond(QPixmap::fromImage(voile));
  // A 40 × 20 cream plate with the value picture rendered on it is built once. It is the
  // background the value text colour is chosen against.
  static const QImage plaque = [] {
    QImage i(40, 20, QImage::Format_RGB32);
    i.fill(Theme::CremeClair);
    QPainter p(&i);
    QSvgRenderer(image("valeur_n.svg")).render(&p);
    return i;
  }();
  // `texte` serves the buttons and memos, and `legendes` the labels on the veiled texture. With no
  // texture both are the same colour.
  const QColor texte = Lisibilite::lisibleSur(style.couleurTexte(), {plaque});
  const QColor legendes = voile.isNull() ? texte : Lisibilite::lisibleSur(style.couleurTexte(), {voile});
  const QColor rouge = voile.isNull() ? couleurVb(255) : Lisibilite::lisibleSur(couleurVb(255), {voile});
  const QFont police = style.police();
  // Memos hold long texts laid out again at every load: plain Latin text needs no shaping.
  QFont policeMemo = police;
  policeMemo.setStyleStrategy(QFont::StyleStrategy(policeMemo.styleStrategy() | QFont::PreferNoShaping));
  auto appliquer = [&](QWidget* w) {
    w->setFont(qobject_cast<QPlainTextEdit*>(w) ? policeMemo : police);
    couleurTexte(w, qobject_cast<QLabel*>(w) ? QPalette::WindowText
                    : qobject_cast<QPlainTextEdit*>(w) ? QPalette::Text
                                                       : QPalette::ButtonText,
                 qobject_cast<QLabel*>(w) ? legendes : texte);
  };
  // The in-place editors take the saved font only: black text in the panel's text box (greyed
  // while it cannot be typed in), beside the program's push button.
  for (size_t k = 0; k < TSaisie.size(); ++k) {
    TSaisie[k]->setFont(police);
    TSaisie[k]->setStyleSheet(
        Theme::feuille(QStringLiteral("QLineEdit { %1 color: black; }"
                                      "QLineEdit:disabled { background: @plaqueGrise; color: @grise; border-color: @sable; }")
                           .arg(QLatin1String(kBoiteTexte))));
    Saisie[k]->setStyleSheet(Theme::feuille("QFrame#Saisie { background: @creme; }"));
    Valider[k]->setFont(police);
  }
  // Every element of a list named by a ChampsDetail field takes the look; the single controls are
  // listed below.
  for (const ChampDetail& champ : ChampsDetail::tous())
    if (const auto* t = tableau(champ.controle))
      for (auto* b : *t) appliquer(b);
  for (QWidget* w : std::initializer_list<QWidget*>{
           LLiens, LBA, LMus, LBonus, LDNaiss, DNaiss, LLieu, Lieu, LBiog, Biog, LObs, Obs, LHist, Hist, LInfos, Infos,
           LGenre, LColl, LPays, LDuree, Duree, LTOriginal, TOriginal, LAnnee, Annee, LNom, Nom, LStandard, LTSupport,
           TSupport, LZone, Zone, LDPret, LNPret, LDA, LPrixA, DA, PrixA, DPret, NPret, Standard, LSTitre, LPiste,
           LCouleur, Couleur, LFVideo, FVideo, LFCinema, FCinema, LDist, LMusic, LScen, LMont, LProd, LDecor, LEff,
           LCost})
    appliquer(w);
  // The loan labels always show in red.
  couleurTexte(LNPret, QPalette::WindowText, rouge);
  couleurTexte(LDPret, QPalette::WindowText, rouge);
  // Spare elements take the new look when they come back.
  for (auto& reserve : reserve_)
    for (auto* b : reserve) appliquer(b);
  ajusterLabels();
  // Grown labels change the flow, so the panel is laid out again once a region exists.
  if (region_.Detail_Film.width > 0) placerGeometrie();
}

bool PanneauDetail::eventFilter(QObject* objet, QEvent* e) {
  // A memo's cursor is ordinary while it has the focus and back at rest once it loses it.
  if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
    if (auto* t = qobject_cast<QPlainTextEdit*>(objet)) curseurAuRepos(t, e->type() == QEvent::FocusOut);
  if (e->type() == QEvent::FocusIn) {
    // Reached with Tab: the page scrolls to show it.
    const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
    if (auto* w = qobject_cast<QWidget*>(objet); w && (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason))
      for (size_t k = 0; k < SSScroll.size(); ++k)
        if (contenus_[k]->isAncestorOf(w)) SSScroll[k]->ensureWidgetVisible(w);
  }
  // A double click on the photo is reported as the field "Photo" with index 0 and goes no further.
  if (objet == Photo && e->type() == QEvent::MouseButtonDblClick) {
    emit champClique(QStringLiteral("Photo"), 0, Qt::LeftButton);
    return true;
  }
  // Only key presses and mouse presses go further.
  if (e->type() != QEvent::KeyPress && e->type() != QEvent::MouseButtonPress) return QWidget::eventFilter(objet, e);
  auto* b = qobject_cast<BoutonImage*>(objet);
  // The photo page's buttons stand for the photo.
  const bool boutonPhoto = b && b->parentWidget() == CadreBouton;
  if (e->type() == QEvent::KeyPress && b && toucheMenuContextuel(static_cast<QKeyEvent*>(e))) {
    // The Menu key opens the popup a right click opens, at the middle of the control.
    controleClique_ = boutonPhoto ? static_cast<QWidget*>(Photo) : b;
    pointClique_ = controleClique_->rect().center();
    if (boutonPhoto)
      emit menuClavier(QStringLiteral("Photo"), 0);
    else
      emit menuClavier(b->objectName(), b->property("index").toInt());
    return true;
  }
  if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton &&
      ((b && !boutonPhoto) || objet == Photo)) {
    controleClique_ = static_cast<QWidget*>(objet);
    pointClique_ = static_cast<QMouseEvent*>(e)->position().toPoint();
    // The photo reports index 0; a button reports its "index" property.
    emit champClique(objet->objectName(), b ? b->property("index").toInt() : 0, Qt::RightButton);
    return true;
  }
  return QWidget::eventFilter(objet, e);
}

}  // namespace kinorell
