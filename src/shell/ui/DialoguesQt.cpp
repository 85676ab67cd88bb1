#include "shell/ui/DialoguesQt.h"

#include "shell/Habillage.h"
#include "shell/ui/Pop.h"
#include "shell/ui/Principale.h"
#include "shell/Theme.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>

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
                       "QPushButton:default { font-weight: bold; }")
                       .arg(h.accent.name(), h.cadreMilieu.name(), texteBouton.name(), h.bandeHaut.name())));
  QFont f = d->font();
  f.setFamily(QStringLiteral("DejaVu Sans"));
  f.setPointSize(Theme::kPointsLegende);
  d->setFont(f);
}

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
  return QFileDialog::getOpenFileName(parent(), titre, dossier, Dialogues::filtreQt(filtre));
}

QString DialoguesQt::enregistrerFichier(const QString& titre, const QString& filtre, const QString& nom) {
  // The question about replacing a file is the program's own (Dialogues::fichierAEcrire).
  return QFileDialog::getSaveFileName(parent(), titre, nom, Dialogues::filtreQt(filtre), nullptr,
                                      QFileDialog::DontConfirmOverwrite);
}

std::optional<QColor> DialoguesQt::choisirCouleur(const QColor& initiale, const QString& titre) {
  const QColor c = QColorDialog::getColor(initiale, parent(), titre);
  if (!c.isValid()) return std::nullopt;
  return c;
}

std::optional<QFont> DialoguesQt::choisirPolice(const QFont& initiale, const QString& titre) {
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, initiale, parent(), titre);
  if (!ok) return std::nullopt;
  return f;
}

}  // namespace kinorell
