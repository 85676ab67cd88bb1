#include "shell/ui/DialoguesQt.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace kinorell {

namespace {
QWidget* parent() { return QApplication::activeWindow(); }

// Filters in the older "Label|*.ext|Label2|*.ext2" form are turned into Qt's form.
QString filtreQt(const QString& filtre) {
  if (!filtre.contains(QLatin1Char('|'))) return filtre;
  const QStringList p = filtre.split(QLatin1Char('|'));
  QStringList f;
  for (int i = 0; i + 1 < p.size(); i += 2) {
    QString motifs = p[i + 1];
    motifs.replace(QLatin1Char(';'), QLatin1Char(' '));
    f << QStringLiteral("%1 (%2)").arg(p[i], motifs);
  }
  return f.join(QStringLiteral(";;"));
}
}  // namespace

Dialogues::Reponse DialoguesQt::message(const QString& texte, Icone icone, Boutons boutons, const QString& titre) {
  QMessageBox b(parent());
  b.setWindowTitle(titre);
  b.setText(texte);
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
  bool ok = false;
  const QString t = QInputDialog::getText(parent(), titre, invite, QLineEdit::Normal, defaut, &ok);
  if (!ok) return std::nullopt;
  return t;
}

QString DialoguesQt::ouvrirFichier(const QString& titre, const QString& filtre, const QString& dossier) {
  return QFileDialog::getOpenFileName(parent(), titre, dossier, filtreQt(filtre));
}

QString DialoguesQt::enregistrerFichier(const QString& titre, const QString& filtre, const QString& nom) {
  return QFileDialog::getSaveFileName(parent(), titre, nom, filtreQt(filtre));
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
