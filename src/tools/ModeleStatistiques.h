#pragma once
// The statistics as the window shows them: the same counts as the page, one row of a table each,
// built when a row is drawn, so that a catalogue of any size shows at once and scrolls freely.
//
// Rows, in the page's order: the banner, then for each section its title (the number of its
// entries), its header row and, when the catalogue holds films, one row per entry. Three columns:
// the name, the number of films, the share of all films. Text is shown as it stands (never read
// as markup); colours are the page's.

#include "tools/Statistiques.h"

#include <QAbstractTableModel>
#include <QLocale>
#include <vector>

namespace kinorell {

class ModeleStatistiques : public QAbstractTableModel {
  Q_OBJECT
 public:
  // What a row is: the view spans the banner and the titles over the three columns.
  enum class Ligne { Bandeau, Titre, Entete, Entree };
  static constexpr int RoleLigne = Qt::UserRole + 1;

  explicit ModeleStatistiques(QObject* parent = nullptr);

  // Shows `donnees`, shares written with `locale`'s decimal separator.
  void definir(Statistiques::Donnees donnees, const QLocale& locale = QLocale());
  void vider();

  Ligne ligne(int row) const;
  // The rows that take the whole width: the banner and the section titles.
  std::vector<int> lignesPleines() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  // Where row `row` falls: its section (-1 for the banner) and its place in it (0 the title,
  // 1 the header, 2 on the entries).
  std::pair<int, qint64> position(int row) const;

  Statistiques::Donnees donnees_;
  QLocale locale_;
  std::vector<qint64> debuts_;  // first row of each section
  qint64 lignes_ = 0;
};

}  // namespace kinorell
