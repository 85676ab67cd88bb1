#pragma once
// The scanner source choice: the sources present now, with the scan's colour mode and resolution.
// With no scanner the list is empty, the dialog says so and only cancelling is possible.

#include "scanning/Scanner.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QListWidget;

namespace kinorell {

struct ChoixScanner {
  QString source;
  ReglagesScanner reglages;
};

class ChoixSource : public QDialog {
  Q_OBJECT
 public:
  explicit ChoixSource(const QList<SourceImage>& sources, QWidget* parent = nullptr);

  // The choice made, or nothing when the dialog was cancelled.
  static std::optional<ChoixScanner> choisir(const QList<SourceImage>& sources, QWidget* parent);
  ChoixScanner choix() const;

  QListWidget* Sources = nullptr;
  QComboBox* Mode = nullptr;
  QComboBox* Resolution = nullptr;
  QLabel* Aucun = nullptr;
  QDialogButtonBox* Boutons = nullptr;
};

}  // namespace kinorell
