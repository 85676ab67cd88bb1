/*
 * Holds a TableauListe for a Qt table view and keeps its rows in the chosen sort order. definir
 * and ColumnClick both wrap trier in a model reset, so views re-read every row; vider drops the
 * rows inside its own reset. trier does no work while the rows are still in read order and the
 * sort is column 0 ascending; otherwise it sorts by French collation keys. data and headerData
 * answer only the display, tooltip and alignment roles, the alignment coming from the column's
 * entry in ColonnesListe.
 */
#include "printing/ModeleApercu.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace kinorell {

ModeleApercu::ModeleApercu(QObject* parent) : QAbstractTableModel(parent) {}

void ModeleApercu::definir(TableauListe tableau) {
  beginResetModel();
  t_ = std::move(tableau);
  ordreLecture_ = true;
  // ordreLecture_ is set to true first, so that when the kept sort is column 0 ascending the new
  // rows stay in their read order without sorting.
  trier();
  endResetModel();
}

void ModeleApercu::vider() {
  beginResetModel();
  t_.lignes.clear();
  endResetModel();
}

void ModeleApercu::ColumnClick(int colonne) {
  colonneTri_ = colonne;
  // The order flips on every click, also when the column differs from the last one: with the order
  // ascending, a click on a new column sorts it descending.
  ordre_ = ordre_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  beginResetModel();
  ordreLecture_ = false;
  trier();
  endResetModel();
}

void ModeleApercu::trier() {
  // Rows come from the catalogue already in title order.
  if (ordreLecture_ && colonneTri_ == 0 && ordre_ == Qt::AscendingOrder) return;
  if (colonneTri_ < 0 || colonneTri_ >= t_.entetes.size() || t_.lignes.size() < 2) return;
  QCollator c{QLocale(QLocale::French, QLocale::France)};
  c.setCaseSensitivity(Qt::CaseInsensitive);
  // The year and the duration are sorted by their numbers ("99 min" before "100 min"), the
  // other columns as text.
  const int boite = t_.boites.value(colonneTri_, -1);
  c.setNumericMode(boite >= 0 && ColonnesListe::colonne(boite).numerique);
  std::vector<QCollatorSortKey> cles;
  cles.reserve(size_t(t_.lignes.size()));
  for (const LigneListe& l : std::as_const(t_.lignes)) cles.push_back(c.sortKey(l.cellules.value(colonneTri_)));
  std::vector<int> ordre(cles.size());
  std::iota(ordre.begin(), ordre.end(), 0);
  const bool croissant = ordre_ == Qt::AscendingOrder;
  // A stable sort over row indices: rows with equal keys keep their current order, and each key is
  // built once rather than at every comparison.
  std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) {
    const int r = cles[size_t(a)].compare(cles[size_t(b)]);
    return croissant ? r < 0 : r > 0;
  });
  QVector<LigneListe> lignes;
  lignes.reserve(t_.lignes.size());
  for (int i : ordre) lignes.append(std::move(t_.lignes[i]));
  t_.lignes = std::move(lignes);
}

// Cells and header of a column aligned alike: centred for the short numbers, left otherwise.
QVariant ModeleApercu::alignement(int colonne) const {
  const int b = t_.boites.value(colonne, -1);
  return b >= 0 && ColonnesListe::colonne(b).centree ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
}

int ModeleApercu::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(t_.lignes.size()); }

int ModeleApercu::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(t_.entetes.size());
}

QVariant ModeleApercu::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= t_.lignes.size()) return {};
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return t_.lignes[index.row()].cellules.value(index.column());
  if (role == Qt::TextAlignmentRole) return alignement(index.column());
  return {};
}

QVariant ModeleApercu::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= t_.entetes.size()) return {};
  if (role == Qt::DisplayRole) return t_.entetes[section];
  if (role == Qt::TextAlignmentRole) return alignement(section);
  return {};
}

}  // namespace kinorell
