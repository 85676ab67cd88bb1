#pragma once
// The film-list preview as a table model: the columns and rows of a TableauListe, kept sorted on
// one column. A header click sorts on that column and flips the order, as list views do.

#include "printing/ListeFilms.h"

#include <QAbstractTableModel>

namespace kinorell {

class ModeleApercu : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ModeleApercu(QObject* parent = nullptr);

  // New contents, sorted on the current sort column and order.
  void definir(TableauListe tableau);
  // Rows removed, columns kept.
  void vider();
  const TableauListe& tableau() const { return t_; }
  bool aDesLignes() const { return !t_.lignes.isEmpty(); }

  // A header click: that column becomes the sort column and the order flips.
  void ColumnClick(int colonne);
  int colonneTri() const { return colonneTri_; }
  Qt::SortOrder ordreTri() const { return ordre_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  void trier();
  QVariant alignement(int colonne) const;
  TableauListe t_;
  int colonneTri_ = 0;
  Qt::SortOrder ordre_ = Qt::AscendingOrder;
  bool ordreLecture_ = true;  // rows in the order they were read (title order, ascending)
};

}  // namespace kinorell
