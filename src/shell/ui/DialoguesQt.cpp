#include "shell/ui/DialoguesQt.h"

#include "shell/Habillage.h"
#include "shell/ui/Pop.h"
#include "shell/ui/Principale.h"
#include "shell/Theme.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

namespace kinorell {

namespace {
// The window a box is centred over: the active window, except the task-bar window, which stands
// out of sight (its question is centred over the main window); none when nothing is on view.
QWidget* parent() {
  QWidget* actif = QApplication::activeWindow();
  if (actif && !qobject_cast<Pop*>(actif) && actif->isVisible()) return actif;
  if (Principale* p = Principale::instance())
    if (QWidget* f = p->fenetre(); f && f->isVisible() && !f->isMinimized()) return f;
  return nullptr;
}

// Boxes and input boxes in the colours of the windows' skin, with the program's font.
void habiller(QDialog* d) {
  const PaletteHabillage& h = Habillage::palette(Habillage::modeEnregistre());
  // The text of the buttons stays readable on the frame colour in every skin.
  const QColor texteBouton = h.cadreMilieu.lightness() > 128 ? h.texteCadre : Theme::Creme;
  d->setStyleSheet(Theme::feuille(QStringLiteral(
                       "QDialog { background: @creme; }"
                       "QLabel { color: @encre; }"
                       "QLineEdit { background: white; color: @encre; border: 1px solid %1;"
                       " border-radius: 2px; padding: 2px; }"
                       "QPushButton { background: %2; color: %3; border: 1px solid %1; border-radius: 3px;"
                       " padding: 4px 16px; min-width: 64px; }"
                       "QPushButton:hover { background: %4; }"
                       // A button that cannot be used shows it, as the windows' plates do.
                       "QPushButton:disabled { background: @plaqueGrise; color: @grise; border-color: @sable; }"
                       "QPushButton:default { font-weight: bold; }")
                       .arg(h.accent.name(), h.cadreMilieu.name(), texteBouton.name(), h.bandeHaut.name())));
  QFont f = d->font();
  f.setFamily(QStringLiteral("DejaVu Sans"));
  f.setPointSize(Theme::kPointsLegende);
  d->setFont(f);
}

// Each column of a file chooser's detailed list as wide as its heading and, past the name, as
// what it shows (a long type or a date); the chooser, once on view, wide enough to show them all.
void elargirColonnes(QFileDialog* d) {
  auto* vue = d->findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!vue) return;
  const auto elargir = [d, vue] {
    QHeaderView* h = vue->header();
    for (int c = 0; c < h->count(); ++c) {
      const int avant = h->sectionSize(c);
      // Past the name, the heading and what the column shows (the view measures both).
      if (c > 0) vue->resizeColumnToContents(c);
      const int largeur = std::max({avant, h->sectionSize(c), h->sectionSizeHint(c)});
      if (largeur != h->sectionSize(c)) h->resizeSection(c, largeur);
    }
    const int manque = h->length() - vue->viewport()->width();
    if (d->isVisible() && manque > 0) {
      const int ecran = d->screen() ? d->screen()->availableGeometry().width() : d->width() + manque;
      d->resize(std::min(d->width() + manque + 2, ecran), d->height());
    }
  };
  elargir();
  // Again once on view, and when a folder's entries have arrived.
  QTimer::singleShot(0, vue, elargir);
  if (auto* modele = d->findChild<QFileSystemModel*>())
    QObject::connect(modele, &QFileSystemModel::directoryLoaded, vue, [vue, elargir] { QTimer::singleShot(0, vue, elargir); });
}

// The size and date of a file chooser's entries in the program's French: the file system model
// writes them in the desktop's language ("336 bytes", "13 Dec 2026").
class TaillesEtDates : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    const auto* m = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (m && role == Qt::DisplayRole && index.isValid()) {
      const QModelIndex source = mapToSource(index);
      if (index.column() == kTaille && !m->isDir(source)) return QLocale().formattedDataSize(m->size(source));
      if (index.column() == kDate) return QLocale().toString(m->lastModified(source), QLocale::ShortFormat);
    }
    return QIdentityProxyModel::data(index, role);
  }

 private:
  // The file system model's columns.
  static constexpr int kTaille = 1;
  static constexpr int kDate = 3;
};

// Qt's own file chooser, the same on every desktop and in the program's French.
QString choisirFichier(const QString& titre, const QString& filtre, const QString& chemin, bool enregistrer) {
  QFileDialog d(parent(), titre, chemin, Dialogues::filtreQt(filtre));
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setProxyModel(new TaillesEtDates(&d));
  if (enregistrer) {
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    // The question about replacing a file is the program's own (Dialogues::fichierAEcrire).
    d.setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    d.setFileMode(QFileDialog::ExistingFile);
  }
  elargirColonnes(&d);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().constFirst();
}

// A face and a size, shown on a sample: what the callers of choisirPolice take of a font (bold and
// italic are their own check boxes), and nothing that would have no effect.
class ChoixPolice : public QDialog {
 public:
  ChoixPolice(const QFont& initiale, const QString& titre, QWidget* parent) : QDialog(parent) {
    setWindowTitle(titre);
    habiller(this);
    auto* grille = new QGridLayout(this);
    nom_ = new QLineEdit(this);
    nom_->setObjectName(QStringLiteral("nomPolice"));
    familles_ = new QListWidget(this);
    familles_->setObjectName(QStringLiteral("familles"));
    familles_->addItems(QFontDatabase::families());
    taille_ = new QLineEdit(this);
    taille_->setObjectName(QStringLiteral("taillePolice"));
    tailles_ = new QListWidget(this);
    tailles_->setObjectName(QStringLiteral("tailles"));
    for (int t : QFontDatabase::standardSizes()) tailles_->addItem(QString::number(t));
    auto* legendeNom = new QLabel(QStringLiteral("&Police :"), this);
    legendeNom->setBuddy(nom_);
    auto* legendeTaille = new QLabel(QStringLiteral("&Taille :"), this);
    legendeTaille->setBuddy(taille_);
    grille->addWidget(legendeNom, 0, 0);
    grille->addWidget(legendeTaille, 0, 1);
    grille->addWidget(nom_, 1, 0);
    grille->addWidget(taille_, 1, 1);
    grille->addWidget(familles_, 2, 0);
    grille->addWidget(tailles_, 2, 1);
    grille->setColumnStretch(0, 3);
    grille->setColumnStretch(1, 1);
    auto* cadre = new QGroupBox(QStringLiteral("Exemple"), this);
    exemple_ = new QLabel(QStringLiteral("AaBbYyZz"), cadre);
    exemple_->setAlignment(Qt::AlignCenter);
    exemple_->setMinimumHeight(60);
    (new QVBoxLayout(cadre))->addWidget(exemple_);
    grille->addWidget(cadre, 3, 0, 1, 2);
    boutons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    boutons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    boutons_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    grille->addWidget(boutons_, 4, 0, 1, 2);
    connect(boutons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(familles_, &QListWidget::currentTextChanged, this, [this](const QString& f) {
      if (!f.isEmpty() && nom_->text() != f) nom_->setText(f);
      montrer();
    });
    // Typing a face chooses the one it names, else the first whose name starts with what is
    // typed; what starts no name leaves none chosen.
    connect(nom_, &QLineEdit::textEdited, this, [this](const QString& t) {
      QListWidgetItem* i = premiere(familles_, t.trimmed(), true);
      if (!i) i = premiere(familles_, t.trimmed());
      const QSignalBlocker bloque(familles_);
      familles_->setCurrentItem(i);
      if (i) familles_->scrollToItem(i);
      montrer();
    });
    connect(tailles_, &QListWidget::currentTextChanged, this, [this](const QString& t) {
      if (!t.isEmpty() && lireTaille(taille_->text()) != t.toDouble()) taille_->setText(t);
      montrer();
    });
    connect(taille_, &QLineEdit::textEdited, this, [this](const QString& t) {
      const QSignalBlocker bloque(tailles_);
      const auto trouvees = tailles_->findItems(QLocale::c().toString(lireTaille(t)), Qt::MatchExactly);
      tailles_->setCurrentItem(trouvees.isEmpty() ? nullptr : trouvees.constFirst());
      montrer();
    });

    // A face that is not installed: the one drawn in its place.
    QString nom = initiale.family();
    if (!premiere(familles_, nom, true)) nom = QFontInfo(initiale).family();
    nom_->setText(nom);
    if (QListWidgetItem* i = premiere(familles_, nom, true)) {
      familles_->setCurrentItem(i);
      familles_->scrollToItem(i, QAbstractItemView::PositionAtCenter);
    }
    const double t = initiale.pointSizeF() > 0 ? initiale.pointSizeF() : 10;
    taille_->setText(QLocale().toString(t));
    const auto trouvees = tailles_->findItems(QLocale::c().toString(t), Qt::MatchExactly);
    if (!trouvees.isEmpty()) tailles_->setCurrentItem(trouvees.constFirst());
    montrer();
    resize(440, 380);
  }

  // The face chosen in the list, as the list spells it, when what is typed is its name or the
  // start of it; empty when what is typed names none.
  QString famille() const {
    const QListWidgetItem* i = familles_->currentItem();
    const QString t = nom_->text().trimmed();
    return i && !t.isEmpty() && i->text().startsWith(t, Qt::CaseInsensitive) ? i->text() : QString();
  }
  // The size typed or chosen, in points (either decimal separator); 0 when it is not one.
  double taille() const { return lireTaille(taille_->text()); }

 private:
  static double lireTaille(QString t) {
    bool ok = false;
    const double v = t.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && v >= 1 && v <= 200 ? v : 0;
  }
  // The first item whose text starts with (or, `entier`, is) `texte`, ignoring case.
  static QListWidgetItem* premiere(const QListWidget* l, const QString& texte, bool entier = false) {
    if (texte.isEmpty()) return nullptr;
    for (int r = 0; r < l->count(); ++r) {
      QListWidgetItem* i = l->item(r);
      if (entier ? i->text().compare(texte, Qt::CaseInsensitive) == 0 : i->text().startsWith(texte, Qt::CaseInsensitive))
        return i;
    }
    return nullptr;
  }
  void montrer() {
    const QString f = famille();
    const double t = taille();
    boutons_->button(QDialogButtonBox::Ok)->setEnabled(!f.isEmpty() && t > 0);
    if (f.isEmpty() || t <= 0) return;
    QFont p(f);
    p.setPointSizeF(t);
    exemple_->setFont(p);
  }

  QLineEdit* nom_ = nullptr;
  QListWidget* familles_ = nullptr;
  QLineEdit* taille_ = nullptr;
  QListWidget* tailles_ = nullptr;
  QLabel* exemple_ = nullptr;
  QDialogButtonBox* boutons_ = nullptr;
};

}  // namespace

Dialogues::Reponse DialoguesQt::message(const QString& texte, Icone icone, Boutons boutons, const QString& titre) {
  QMessageBox b(parent());
  habiller(&b);
  b.setWindowTitle(titre);
  b.setText(texte);
  // Wide enough for the window manager to show its whole title beside its buttons. The width is
  // asked of the button row: a minimum on the text itself would keep a long text from wrapping.
  const int largeurTitre = QFontMetrics(b.font()).horizontalAdvance(titre) + 100;
  b.setStyleSheet(b.styleSheet() + QStringLiteral(" QMessageBox QDialogButtonBox { min-width: %1px; }")
                                       .arg(largeurTitre));
  switch (icone) {
    case Icone::Information: b.setIcon(QMessageBox::Information); break;
    case Icone::Question: b.setIcon(QMessageBox::Question); break;
    case Icone::Exclamation: b.setIcon(QMessageBox::Warning); break;
    case Icone::Critique: b.setIcon(QMessageBox::Critical); break;
    case Icone::Aucune: break;
  }
  switch (boutons) {
    case Boutons::Ok: b.setStandardButtons(QMessageBox::Ok); break;
    case Boutons::OuiNon: b.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Boutons::OkAnnuler: b.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Boutons::OuiNonAnnuler:
      b.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  switch (b.exec()) {
    case QMessageBox::Yes: return Reponse::Oui;
    case QMessageBox::No: return Reponse::Non;
    case QMessageBox::Ok: return Reponse::Ok;
    default: return Reponse::Annuler;
  }
}

std::optional<QString> DialoguesQt::saisie(const QString& invite, const QString& titre, const QString& defaut) {
  QInputDialog d(parent());
  habiller(&d);
  d.setWindowTitle(titre);
  d.setLabelText(invite);
  d.setTextValue(defaut);
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.textValue();
}

QString DialoguesQt::ouvrirFichier(const QString& titre, const QString& filtre, const QString& dossier) {
  return choisirFichier(titre, filtre, dossier, false);
}

QString DialoguesQt::enregistrerFichier(const QString& titre, const QString& filtre, const QString& nom) {
  return choisirFichier(titre, filtre, nom, true);
}

std::optional<QColor> DialoguesQt::choisirCouleur(const QColor& initiale, const QString& titre) {
  const QColor c = QColorDialog::getColor(initiale, parent(), titre);
  if (!c.isValid()) return std::nullopt;
  return c;
}

std::optional<QFont> DialoguesQt::choisirPolice(const QFont& initiale, const QString& titre) {
  ChoixPolice d(initiale, titre, parent());
  if (d.exec() != QDialog::Accepted || d.famille().isEmpty() || d.taille() <= 0) return std::nullopt;
  QFont f(d.famille());
  f.setPointSizeF(d.taille());
  return f;
}

}  // namespace kinorell
