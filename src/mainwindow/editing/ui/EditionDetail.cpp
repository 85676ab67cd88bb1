/*
 * Edits the record shown in the detail panel by wiring the panel's clicks, in-place editors, memo
 * boxes and link buttons, and the popup's signals, to writes through EditionChamps. Each field has
 * one in-place editor slot: a frame (`Saisie`) holding a text box (`TSaisie`) and a confirm button
 * (`Valider`). A left click on a field opens that editor, cycles the value, steps the quality bar
 * or opens the chooser. A right click places the editor hidden and opens the popup. The popup's
 * `tag` (field) and `legende` (element index) are the state every later action reads, so placing
 * the editor must come before the action. Memo boxes keep a snapshot when they take the focus and
 * are written when they lose it or on `enregistrerTextes`. Each write returns an `Ecriture`; when
 * it fails, its message is shown.
 */
#include "mainwindow/editing/ui/EditionDetail.h"

#include "detail/AjusterPhoto.h"
#include "detail/ChampsDetail.h"
#include "detail/ui/PanneauDetail.h"
#include "mainwindow/editing/EditionChamps.h"
#include "mainwindow/editing/Suppressions.h"
#include "mainwindow/editing/ui/CadrePopup.h"
#include "search/ui/FenetresRecherche.h"
#include "shell/Bureau.h"
#include "shell/Dialogues.h"
#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/RegistreFenetres.h"
#include "shell/Restauration.h"
#include "shell/Unites.h"
#include "shell/ui/BoutonImage.h"
#include "shell/ui/Principale.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace kinorell {

namespace {

// The fields whose left click opens the in-place editor; some of them choose a file.
EditeurChamp editeurDe(const QString& controle) {
  // An unknown control name gives `Aucun`, so `ouvreEditeur` and `choisitFichier` are false for
  // it.
  const ChampDetail* c = ChampsDetail::parControle(controle);
  return c ? c->editeur : EditeurChamp::Aucun;
}
bool ouvreEditeur(const QString& c) {
  const EditeurChamp e = editeurDe(c);
  return e == EditeurChamp::Saisie || e == EditeurChamp::Fichier;
}
bool choisitFichier(const QString& c) { return editeurDe(c) == EditeurChamp::Fichier; }

// The tooltip is cleared when `General::EstVide` judges the caption empty, so an empty field shows
// no tooltip.
void legende(BoutonImage* b, const QString& texte) {
  b->setText(texte);
  b->setToolTip(General::EstVide(texte) ? QString() : texte);
}

// A value that EditionChamps judges empty is shown as the window's empty marker rather than as
// blank.
QString texteOuVide(const QString& texte) { return EditionChamps::estVide(texte) ? General::MarqueurVide() : texte; }

}  // namespace

// Parented to the main window, so it lives as long as the window; the loop assumes `TSaisie` and
// `SSScroll` have at least as many entries as `Valider`.
EditionDetail::EditionDetail(Principale* principale, PanneauDetail* detail, CadrePopup* popup)
    : QObject(principale->fenetre()), principale_(principale), panneau_(detail), popup_(popup) {
  PanneauDetail* p = panneau();
  connect(p, &PanneauDetail::champClique, this, &EditionDetail::champClique);
  // The Menu key on a field: the popup of its right click, with the keyboard in it.
  connect(p, &PanneauDetail::menuClavier, this, [this](const QString& champ, int index) {
    // The focus is read before the click handler runs, because opening the popup may move it; the
    // keyboard goes in only when the popup was actually shown, since `champClique` can return
    // early.
    QWidget* retour = QApplication::focusWidget();
    champClique(champ, index, Qt::RightButton);
    if (popup_->isVisible()) popup_->prendreFocus(retour);
  });
  for (int k = 0; k < int(p->Valider.size()); ++k) {
    // The button and Enter both confirm; `Valider_Click` ignores the slot and works from the
    // popup's tag and legende.
    connect(p->Valider[size_t(k)], &QAbstractButton::clicked, this, [this, k] { Valider_Click(k); });
    connect(p->TSaisie[size_t(k)], &QLineEdit::returnPressed, this, [this, k] { Valider_Click(k); });
    // Filtered so that Escape can put the editor away (see `eventFilter`).
    p->TSaisie[size_t(k)]->installEventFilter(this);
    // A scroll of the page puts its editor away and the popup with it.
    connect(p->SSScroll[size_t(k)]->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
      popup_->hide();
      // Forgetting the field here means the popup's actions and the confirm no longer refer to the
      // field whose editor was scrolled away.
      popup_->tag.clear();
    });
  }
  // A page change closes every editor and forgets the field.
  connect(p, &PanneauDetail::pageChangee, this, [this] { popup_->tag.clear(); });
  // Made editable and watched for focus in and out, which is when their text is snapshotted and
  // written.
  for (QPlainTextEdit* t : {p->Hist, p->Infos, p->Biog, p->Obs, p->Lieu}) {
    t->setReadOnly(false);
    t->installEventFilter(this);
  }
  // A box that keeps the focus while another record comes on view starts again from that text.
  connect(p, &PanneauDetail::ficheAffichee, this, [this](const QString& table, qint32 numero) {
    // For each box that holds the focus, the new record's text becomes the snapshot and its table
    // and number become the write target. So a box focused on record 12 while record 15 comes on
    // view writes to 15, and only if its text changes from what 15 showed.
    for (auto it = memos_.begin(); it != memos_.end(); ++it) {
      it->tag = it.key()->toPlainText();
      it->typeFiche = table;
      it->numero = numero;
    }
  });
  for (BoutonImage* l : p->Liens) {
    // Underlined on hover only when the link has a caption, so an empty link never looks
    // clickable.
    connect(l, &BoutonImage::entre, this, [l] {
      QFont font = l->font();
      font.setUnderline(!General::EstVide(l->text()));
      l->setFont(font);
    });
    connect(l, &BoutonImage::sorti, this, [l] {
      QFont font = l->font();
      font.setUnderline(false);
      l->setFont(font);
    });
  }
  // The popup only emits; each action runs here against the field and index in the popup's tag and
  // legende.
  connect(popup_, &CadrePopup::modifier, this, &EditionDetail::Modif_Click);
  connect(popup_, &CadrePopup::ajouter, this, &EditionDetail::Ajout_Click);
  connect(popup_, &CadrePopup::supprimer, this, &EditionDetail::Supp_Click);
  connect(popup_, &CadrePopup::consulter, this, &EditionDetail::Consult_Click);
  connect(popup_, &CadrePopup::ouvrir, this, &EditionDetail::Ouvrir);
  connect(popup_, &CadrePopup::qualiteChoisie, this, &EditionDetail::Qualit_Click);
}

PanneauDetail* EditionDetail::panneau() const { return panneau_; }
QString EditionDetail::typeFiche() const { return panneau()->tableAffichee(); }
qint32 EditionDetail::numero() const { return panneau()->numeroAffiche(); }

// Looks the field up by name and asks the panel for that control's element at `index`; null for an
// unknown name or a missing element.
BoutonImage* EditionDetail::element(const QString& nom, int index) const {
  const ChampDetail* c = ChampsDetail::parNom(nom);
  return c ? panneau()->element(c->controle, index) : nullptr;
}

// ---- In-place editor --------------------------------------------------------------------

void EditionDetail::PlacerSaisie(BoutonImage* champ, int slot, bool montrer, const QString& index,
                                 const QString& nom) {
  // The tag and legende are set before the bounds check, so even an invalid slot or a null field
  // changes the popup's context; an empty `nom` clears the field.
  popup_->tag = nom;
  popup_->legende = index;
  PanneauDetail* p = panneau();
  if (slot < 0 || slot >= int(p->Saisie.size()) || !champ) return;
  QFrame* s = p->Saisie[size_t(slot)];
  QLineEdit* t = p->TSaisie[size_t(slot)];
  BoutonImage* v = p->Valider[size_t(slot)];
  s->hide();
  // Geometry is copied only when both share a parent, since it is relative to the parent.
  if (champ->parentWidget() == s->parentWidget()) s->setGeometry(champ->geometry());
  // The confirm button keeps its design width on the right; the text box takes the rest.
  const int h = s->height();
  // (wide enough for either of its captions: "Valider", or "Rechercher" on the links page).
  const int largeurBouton = std::min(
      std::max(v->sizeHint().width(), v->fontMetrics().horizontalAdvance(QStringLiteral("Rechercher"))) + 16,
      s->width() / 2);
  // Example: a 300-pixel-wide frame with an 86-pixel button (70 of text plus 16, below the
  // half-width cap of 150) gives a 212-pixel text box and a button at x = 214.
  t->setGeometry(0, 0, std::max(0, s->width() - largeurBouton - 2), h);
  v->setGeometry(s->width() - largeurBouton, 0, largeurBouton, h);
  // The editor takes what the column of the field laid under it holds, as it is typed or pasted.
  if (const ChampDetail* c = ChampsDetail::parControle(nom))
    p->limiterSaisie(slot, ChampsDetail::limite(*c, index.toInt(), typeFiche()));
  // A caption judged empty, such as the empty marker, opens an empty box.
  t->setText(General::EstVide(champ->text()) ? QString() : champ->text());
  s->setVisible(montrer);
  s->raise();
  if (montrer) t->setFocus();
  // Slot 5 is the only slot switched to file mode (by `ouvrirEditeur` and `Modif_Click`), so every
  // placement sets its caption and enabled state back.
  v->setText(QStringLiteral("Valider"));
  p->TSaisie[5]->setEnabled(true);
}

void EditionDetail::CacherSaisie(int slot, BoutonImage* champ, const QString& index) {
  QFrame* s = panneau()->Saisie[size_t(slot)];
  // The keyboard goes back to the field it edited, not to the window's next control.
  const bool clavier = s->isAncestorOf(QApplication::focusWidget());
  s->hide();
  // Placed hidden with an empty name, which also clears the popup's field and resets slot 5's
  // caption.
  PlacerSaisie(champ, slot, false, index, QString());
  if (clavier && champ && champ->isVisible()) champ->setFocus(Qt::OtherFocusReason);
}

// Only `Elements` fields pass their button's `index` property; other fields edit with an empty
// index.
void EditionDetail::ouvrirEditeur(BoutonImage* b, int slot, const QString& nom, bool fichier) {
  const ChampDetail* c = ChampsDetail::parControle(nom);
  const bool tableau = c && c->genre == GenreChamp::Elements;
  PlacerSaisie(b, slot, true, tableau ? QString::number(b->property("index").toInt()) : QString(), nom);
  if (fichier) {
    // File fields confirm by choosing a file, so the text box cannot be typed into.
    panneau()->Valider[5]->setText(QStringLiteral("Rechercher"));
    panneau()->TSaisie[5]->setEnabled(false);
  }
}

void EditionDetail::Valider_Click(int) {
  const QString champ = popup_->tag;
  // Once `ouvreEditeur` is true, the field was found, so `c` below is not null.
  if (!ouvreEditeur(champ)) return;  // no editor field: an open editor stays open
  const ChampDetail* c = ChampsDetail::parControle(champ);
  const int slot = c->saisie;
  const int index = popup_->legende.toInt();
  BoutonImage* b = element(champ, c->genre == GenreChamp::Elements ? index : 0);
  if (!b) return;
  QString texte = panneau()->TSaisie[size_t(slot)]->text();
  // For a file field, the chosen path replaces whatever the box held; an empty result means the
  // dialog was cancelled.
  if (choisitFichier(champ)) {
    texte.clear();
    General::OuvrirFichier(c->filtreFichier, c->titreFichier, texte);
    // A cancelled dialog changes nothing.
    if (texte.isEmpty()) {
      CacherSaisie(slot, b, popup_->legende);
      return;
    }
  }
  const EditionChamps::Ecriture e = EditionChamps::ecrireSaisie(champ, index, typeFiche(), numero(), texte);
  if (e.ecrit) {
    legende(b, texteOuVide(e.texte));
    // Renaming a media record also renames the selected line of the upper list, using the text as
    // it was stored.
    if (champ == QLatin1String("Nom") && General::TableListe == QLatin1String("Medias")) {
      const int l = principale_->ligneSelectionnee(true);
      if (l >= 0) principale_->definirTexteLigne(true, l, e.texte);
    }
  }
  // The editor is put away before any error is shown, whether or not the write succeeded.
  CacherSaisie(slot, b, popup_->legende);
  if (!e.ecrit) Dialogues::erreur(e.message);
}

// ---- Clicks and presses -----------------------------------------------------------------

void EditionDetail::champClique(const QString& champ, int index, Qt::MouseButton bouton) {
  PanneauDetail* p = panneau();
  const ChampDetail* c = ChampsDetail::parControle(champ);
  if (bouton == Qt::RightButton) {
    // Fields whose menu is closed have no popup at all.
    if (c && c->menu == MenuChamp::Ferme) return;
    QWidget* controle = p->controleClique();
    if (!controle) return;
    // A field may name another popup context; otherwise the popup opens under the field's own
    // name.
    const QString nomPopup = c && !c->popup.isEmpty() ? c->popup : champ;
    auto* b = qobject_cast<BoutonImage*>(controle);
    const bool tableau = c && (c->genre == GenreChamp::Liste || c->genre == GenreChamp::Elements);
    // Only list and element fields carry an index; for other fields it is empty.
    const QString i = tableau ? QString::number(index) : QString();
    // A right click places the field's editor, hidden, so that the popup's Modify can show it in
    // place later.
    if (b && c && c->saisie >= 0) {
      // The birth date only closes the editor of its page.
      if (champ == QLatin1String("DNaiss"))
        PlacerSaisie(b, c->saisie, false, QStringLiteral("5"), QString());
      else
        PlacerSaisie(b, c->saisie, false, i, champ);
    }
    // The click point is mapped into the popup's parent, so it already includes the control's
    // position; hence the zero offsets. It is converted to twips, the unit `AfficherPopMenus`
    // takes.
    const QPoint pos = controle->mapTo(popup_->parentWidget(), p->pointClique());
    // Only the photo is not a `BoutonImage`; its value is its tooltip.
    const QString valeur = b ? b->text() : p->Photo->toolTip();
    popup_->AfficherPopMenus(versTwips(pos.x()), versTwips(pos.y()), 0, 0, nomPopup, valeur, i);
    return;
  }
  popup_->hide();
  BoutonImage* b = element(champ, index);
  // A left click on the photo goes straight to the file dialog.
  if (c && c->editeur == EditeurChamp::Photo) {
    Photo_DblClick();
    return;
  }
  if (!b) return;
  if (ouvreEditeur(champ)) {
    ouvrirEditeur(b, c->saisie, champ, choisitFichier(champ));
    return;
  }
  // Any other field closes the editor of its page first.
  if (c && c->saisie >= 0) PlacerSaisie(b, c->saisie, false, QString(), champ);
  if (c && c->editeur == EditeurChamp::Cycle) return cycler(champ);
  if (c && c->editeur == EditeurChamp::Barre) return Qualite_Click();
  if (c && c->modeChoix > 0) ouvrirChoix(b, false);
}

// ---- Fields written directly ------------------------------------------------------------

void EditionDetail::cycle(BoutonImage* b, const QString& controle, int code, const QString& nouvelle) {
  // The button is released whether or not the write succeeded; its caption changes only on
  // success.
  const EditionChamps::Ecriture e = EditionChamps::ecrire(controle, 0, typeFiche(), numero(), code);
  b->relacher();
  if (!e.ecrit) {
    Dialogues::erreur(e.message);
    return;
  }
  legende(b, nouvelle);
}

void EditionDetail::cycler(const QString& controle) {
  BoutonImage* b = element(controle, 0);
  if (!b) return;
  // The next code and caption come from the caption shown now, so what is on screen drives the
  // cycle.
  const auto pas = EditionChamps::pasSuivant(controle, b->text());
  cycle(b, controle, pas.code, pas.legende);
}

void EditionDetail::Couleur_Click() { cycler(QStringLiteral("Couleur")); }
void EditionDetail::FVideo_Click() { cycler(QStringLiteral("FVideo")); }
void EditionDetail::Standard_Click() { cycler(QStringLiteral("Standard")); }
void EditionDetail::Zone_Click() { cycler(QStringLiteral("Zone")); }

void EditionDetail::Qualite_Click() {
  popup_->hide();
  // The current quality is read back from the bar's width, rounded; `qualiteSuivante` gives the
  // next code, width and tooltip.
  const auto q = EditionChamps::qualiteSuivante(int(std::lround(panneau()->boite(panneau()->Qualite).width)));
  const EditionChamps::Ecriture e = EditionChamps::ecrire(QStringLiteral("Qualite"), 0, typeFiche(), numero(), q.code);
  if (!e.ecrit) return Dialogues::erreur(e.message);
  panneau()->definirQualite(q.largeur, q.bulle);
}

// `index` is the position of the popup's quality button that was pressed.
void EditionDetail::Qualit_Click(int index) {
  popup_->hide();
  const auto q = EditionChamps::qualiteChoisie(index);
  const EditionChamps::Ecriture e = EditionChamps::ecrire(QStringLiteral("Qualite"), 0, typeFiche(), numero(), q.code);
  if (!e.ecrit) return Dialogues::erreur(e.message);
  // The chooser changes the bar's width; its word changes with the next click or display.
  panneau()->definirQualite(q.largeur, panneau()->Qualite->toolTip());
}

bool EditionDetail::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    // Escape puts the in-place editor away without writing.
    const auto& saisies = panneau()->TSaisie;
    // The slot is the text box's position in `TSaisie`.
    const auto it = std::find(saisies.begin(), saisies.end(), objet);
    if (it != saisies.end()) {
      const ChampDetail* c = ChampsDetail::parControle(popup_->tag);
      // As in `Valider_Click`, only `Elements` fields use the index; the others use element 0.
      const int index = c && c->genre == GenreChamp::Elements ? popup_->legende.toInt() : 0;
      BoutonImage* b = c ? element(popup_->tag, index) : nullptr;
      CacherSaisie(int(it - saisies.begin()), b, popup_->legende);
      // Consumed, so Escape goes no further than the editor.
      return true;
    }
  }
  auto* t = qobject_cast<QPlainTextEdit*>(objet);
  if (t && e->type() == QEvent::FocusIn) {
    popup_->hide();
    // Each focus-in replaces the box's earlier snapshot with the current text and record.
    memos_[t] = {t->toPlainText(), typeFiche(), numero()};
  } else if (t && e->type() == QEvent::FocusOut) {
    memoQuitte(t);
  }
  // Memo events are only observed, never consumed.
  return QObject::eventFilter(objet, e);
}

void EditionDetail::ecrireMemo(QPlainTextEdit* t, Memo& m) {
  const QString texte = t->toPlainText();
  // Nothing is written when the text is unchanged, or when no record was shown as the box took the
  // focus.
  if (texte == m.tag || m.typeFiche.isEmpty()) return;
  // Written for the record that was shown when the box took the focus.
  const EditionChamps::Ecriture e = EditionChamps::ecrireTexte(t->objectName(), m.typeFiche, m.numero, texte);
  // What the box shows is what the catalogue holds: the text as stored (a one-line box's pasted
  // lines on one line), or, when refused, the text it had when it took the focus.
  if (typeFiche() == m.typeFiche && numero() == m.numero) {
    if (e.ecrit) m.tag = e.texte;
    PanneauDetail::texteMemo(t, m.tag);
  } else {
    // Another record is on view, so the box is left alone; the snapshot becomes the text just
    // sent, and a later save does not send it again.
    m.tag = texte;
  }
  if (!e.ecrit) Dialogues::erreur(e.message);
}

// The entry is removed before writing, so a focus change caused by the write or its error dialog
// finds nothing to write a second time.
void EditionDetail::memoQuitte(QPlainTextEdit* t) {
  auto it = memos_.find(t);
  if (it == memos_.end()) return;
  Memo m = *it;
  memos_.erase(it);
  ecrireMemo(t, m);
}

void EditionDetail::enregistrerTextes() {
  // Entries stay in place and their snapshots are updated by reference, so a later focus-out
  // writes only what changes after this.
  for (auto it = memos_.begin(); it != memos_.end(); ++it) ecrireMemo(it.key(), *it);
}

// ---- Photo ------------------------------------------------------------------------------

void EditionDetail::Photo_DblClick() {
  PanneauDetail* p = panneau();
  // Without a record on view there is nothing to attach a photo to.
  if (typeFiche().isEmpty()) return;
  // The side edited is whichever of the two `Rectoverso` buttons is checked: 0 for the first, 1
  // otherwise.
  const int face = p->Rectoverso[0]->isChecked() ? 0 : 1;
  const QString chemin =
      Dialogues::courant().ouvrirFichier(QStringLiteral("Recherche des images"),
                                         Dialogues::filtreQt(QStringLiteral("Les fichiers images|*.jpg;*.jpeg;*.bmp;*.wmf")),
                                         p->Photo->toolTip());
  if (chemin.isEmpty()) return;  // cancelled
  // The image is read before anything is written, so an unreadable file leaves the stored path as
  // it was.
  if (LirePhoto(chemin).isNull()) {
    Dialogues::erreur(QStringLiteral("L'image « %1 » n'a pas pu être lue : la photo n'a pas été changée.").arg(chemin));
    return;
  }
  const EditionChamps::Ecriture e = EditionChamps::ecrire(QStringLiteral("Photo"), face, typeFiche(), numero(), chemin);
  if (!e.ecrit) return Dialogues::erreur(e.message);
  // The path is kept on the side's button, then that side is shown again so the new image appears.
  definirTag(p->Rectoverso[size_t(face)], chemin);
  p->Rectoverso_Click(face, true);
}

// ---- Popup actions ----------------------------------------------------------------------

void EditionDetail::Modif_Click() {
  PanneauDetail* p = panneau();
  const QString champ = popup_->tag;
  const int i = popup_->legende.toInt();
  if (editeurDe(champ) == EditeurChamp::Photo) return Photo_DblClick();
  if (ouvreEditeur(champ)) {
    // Relies on the right click having placed this slot's editor (`PlacerSaisie`) for this field;
    // here it only becomes visible.
    const int slot = ChampsDetail::parControle(champ)->saisie;
    if (choisitFichier(champ)) {
      p->Valider[5]->setText(QStringLiteral("Rechercher"));
      p->TSaisie[5]->setEnabled(false);
    }
    p->Saisie[size_t(slot)]->show();
    p->Saisie[size_t(slot)]->raise();
    p->TSaisie[size_t(slot)]->setFocus();
    return;
  }
  if (editeurDe(champ) == EditeurChamp::Cycle) return cycler(champ);
  BoutonImage* b = element(champ, i);
  const ChampDetail* c = ChampsDetail::parNom(champ);
  // The element is checked before the chooser opens, which receives it with `ajout` false, to
  // replace its value.
  if (b && c && c->modeChoix > 0) {
    b->setChecked(true);
    ouvrirChoix(b, false);
  }
}

void EditionDetail::ouvrirChoix(BoutonImage* b, bool ajout) {
  RegistreFenetres::ouvrirAvec(CodeFenetre::Choix, {{QStringLiteral("element"), QVariant::fromValue<QObject*>(b)},
                                                    {QStringLiteral("ajout"), ajout}});
}

void EditionDetail::ouvrirManuelle() {
  // The window's quit tag reads "1" only while the manual-entry window is being opened.
  principale_->definirTagQuitter(QStringLiteral("1"));
  RegistreFenetres::ouvrir(CodeFenetre::Manuelle);
  principale_->definirTagQuitter(QStringLiteral("0"));
}

void EditionDetail::Ajout_Click() {
  const QString champ = popup_->tag;
  if (champ == QLatin1String("Liste1")) {
    const int tris = Reglages::entier(Reglage::Tris, 0);
    // The sort setting chooses the chooser's title; for example, Tris 2 gives mode 8 and the title
    // `Libelle[8]`. Tris 4 or any unlisted value opens nothing.
    const int mode = tris == 1 ? 7 : tris == 2 ? 8 : tris == 3 ? 5 : tris == 5 ? 4 : 0;
    if (tris == 0 || tris == 6)
      ouvrirManuelle();
    else if (mode > 0)
      RegistreFenetres::ouvrirAvec(CodeFenetre::Choix, {{QStringLiteral("titre"), General::Libelle[size_t(mode)]},
                                                        {QStringLiteral("texte"), General::TexteSelection}});
    return;
  }
  if (champ == QLatin1String("Liste2")) return ouvrirManuelle();
  if (editeurDe(champ) == EditeurChamp::Photo) return Photo_DblClick();
  const ChampDetail* c = ChampsDetail::parControle(champ);
  // Only the lists whose popup offers to add.
  if (!c || (c->menu != MenuChamp::Liste && c->menu != MenuChamp::Personnes)) return;
  // The trailing empty element: the chooser inserts a value.
  int n = 0;
  while (element(champ, n + 1)) ++n;
  if (BoutonImage* b = element(champ, n)) {
    b->setChecked(true);
    ouvrirChoix(b, true);
  }
}

void EditionDetail::supprimerDeListe(bool haut) {
  Principale* f = principale_;
  const int l = f->ligneSelectionnee(haut);
  if (l < 0) return;
  // The upper list deletes an entity of the listed table; the lower list deletes a film.
  const Suppressions::Issue r = haut ? Suppressions::supprimerEntite(General::TableListe, f->numeroLigne(haut, l))
                                     : Suppressions::supprimerFilm(f->numeroLigne(haut, l));
  if (!r.fait()) return Dialogues::erreur(r.message);
  f->retirerLigne(haut, l);
  const int n = f->nombreLignes(haut);
  if (n > 0) {
    // The selection stays at the same row when it can: deleting row 4 of 5 leaves 4 rows and shows
    // row 3.
    f->montrerLigne(haut, std::min(l, n - 1));
  } else if (haut) {
    f->ViderDetailSiListeVide();
  } else {
    f->ListeHaute();
  }
}

void EditionDetail::Supp_Click() {
  // The confirmation comes first, for every context, before anything is looked up.
  if (Dialogues::courant().message(Suppressions::question(), Dialogues::Icone::Question, Dialogues::Boutons::OuiNon,
                                   General::TitreProgramme) != Dialogues::Reponse::Oui)
    return;
  const QString champ = popup_->tag;
  if (champ == QLatin1String("Liste1")) return supprimerDeListe(true);
  if (champ == QLatin1String("Liste2")) return supprimerDeListe(false);
  PanneauDetail* p = panneau();
  const int i = popup_->legende.toInt();
  if (editeurDe(champ) == EditeurChamp::Photo) {
    const int face = p->Rectoverso[0]->isChecked() ? 0 : 1;
    const EditionChamps::Ecriture e = EditionChamps::ecrire(champ, face, typeFiche(), numero(), QString());
    if (!e.ecrit) return Dialogues::erreur(e.message);
    definirTag(p->Rectoverso[size_t(face)], QString());
    p->Rectoverso_Click(face, true);
    return;
  }
  const ChampDetail* c = ChampsDetail::parNom(champ);
  if (!c) return;
  const QString controle = c->controle;
  // Only `Valider` fields ignore the index and use element 0.
  BoutonImage* b = element(controle, c->genre != GenreChamp::Valeur ? i : 0);
  if (!b) return;
  const EditionChamps::Ecriture e = EditionChamps::supprimerValeur(controle, i, tag(b), typeFiche(), numero());
  // The message is shown whenever there is one, even if something was written.
  if (!e.message.isEmpty()) Dialogues::erreur(e.message);
  // Link and track fields reload the whole window, even when nothing was deleted; other fields
  // show the empty marker only on success.
  if (c->cible == CibleChamp::Lien || c->cible == CibleChamp::Pistes) {
    principale_->Raffraichir();
  } else if (e.ecrit) {
    legende(b, General::MarqueurVide());
  }
}

void EditionDetail::Consult_Click() {
  const QString champ = popup_->tag;
  const ChampDetail* c = ChampsDetail::parControle(champ);
  if (c && c->menu == MenuChamp::Personnes) {
    BoutonImage* b = element(champ, popup_->legende.toInt());
    // Only an element that holds a person's key has a sheet.
    if (!b || tag(b).trimmed().isEmpty()) return;
    // The person's key is the number held in the element's tag, and its caption is passed along
    // with it.
    FenetresRecherche::Consulter(champ, tag(b).trimmed().toInt(), b->text());
    return;
  }
  // Other fields are consulted by name alone.
  FenetresRecherche::Consulter(champ);
}

void EditionDetail::Ouvrir(const QString& texte) {
  if (General::EstVide(texte)) return;
  QString raison;
  // `Bureau` turns the text into an address to open; when it cannot, `raison` says why, and that
  // reason is shown.
  const QUrl u = Bureau::adresseAOuvrir(texte, &raison);
  if (!u.isValid()) return Dialogues::erreur(raison);
  Bureau::montrer(u);
}

}  // namespace kinorell
