/*
 * Builds the source dialog from the scanner's list and turns its state into a device name and
 * ordered settings. Each row shows its caption and name but keeps the bare name as item data. The
 * combo boxes show French text and hold the device's option values. Ok is enabled only while a row
 * is current, so with an empty list only cancelling works.
 */
#include "scanning/ui/ChoixSource.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kinorell {

ChoixSource::ChoixSource(const QList<SourceImage>& sources, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Choisir la source"));
  auto* l = new QVBoxLayout(this);
  l->addWidget(new QLabel(QStringLiteral("Sources d'image :"), this));
  Sources = new QListWidget(this);
  Sources->setMinimumSize(360, 140);
  for (const SourceImage& s : sources) {
    // A source with no caption shows its name alone.
    auto* item = new QListWidgetItem(s.libelle.isEmpty() ? s.nom : QStringLiteral("%1 (%2)").arg(s.libelle, s.nom), Sources);
    // choix reads this, never the row's text.
    item->setData(Qt::UserRole, s.nom);
  }
  l->addWidget(Sources);
  Aucun = new QLabel(QStringLiteral("Aucun scanner n'a été trouvé. Vérifiez qu'il est branché et allumé,\n"
                                    "ou ouvrez une image depuis un fichier."),
                     this);
  Aucun->setVisible(sources.isEmpty());
  l->addWidget(Aucun);

  auto* f = new QFormLayout;
  Mode = new QComboBox(this);
  Mode->addItem(QStringLiteral("Couleur"), QStringLiteral("Color"));
  Mode->addItem(QStringLiteral("Niveaux de gris"), QStringLiteral("Gray"));
  Mode->addItem(QStringLiteral("Noir et blanc"), QStringLiteral("Lineart"));
  f->addRow(QStringLiteral("Mode :"), Mode);
  Resolution = new QComboBox(this);
  for (int ppp : {75, 150, 300, 600}) Resolution->addItem(QStringLiteral("%1 points par pouce").arg(ppp), ppp);
  // 150 dots per inch by default.
  Resolution->setCurrentIndex(1);
  f->addRow(QStringLiteral("Résolution :"), Resolution);
  l->addLayout(f);

  Boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Numériser"));
  l->addWidget(Boutons);
  connect(Boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(Sources, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  // Connected before the first row is selected so that this selection updates Ok; called once more
  // for an empty list, where no signal fires.
  auto majOk = [this] { Boutons->button(QDialogButtonBox::Ok)->setEnabled(Sources->currentItem() != nullptr); };
  connect(Sources, &QListWidget::currentItemChanged, this, majOk);
  if (Sources->count() > 0) Sources->setCurrentRow(0);
  majOk();
}

ChoixScanner ChoixSource::choix() const {
  ChoixScanner c;
  if (QListWidgetItem* item = Sources->currentItem()) c.source = item->data(Qt::UserRole).toString();
  // Mode comes first because settings are applied in order and one may make the next available.
  c.reglages = {{QByteArrayLiteral("mode"), Mode->currentData()}, {QByteArrayLiteral("resolution"), Resolution->currentData()}};
  return c;
}

std::optional<ChoixScanner> ChoixSource::choisir(const QList<SourceImage>& sources, QWidget* parent) {
  ChoixSource d(sources, parent);
  // Also nothing when the dialog was accepted without a current row.
  if (d.exec() != QDialog::Accepted || !d.Sources->currentItem()) return std::nullopt;
  return d.choix();
}

}  // namespace kinorell
