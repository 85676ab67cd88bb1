#pragma once
// The search window's result tree as a model: the root, the records (or films) under it and, in
// the entity search, each record's films. The images are the main window's list-kind icons,
// given by the window (image n = list kind n - 1, 10 the root).

#include "search/MoteurRecherche.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <functional>

namespace kinorell {

class ModeleResultats : public QAbstractItemModel {
  Q_OBJECT
 public:
  enum Role { CleRole = Qt::UserRole + 1, NumeroRole, TrisRole, ImageRole };
  using Icones = std::function<QIcon(int image)>;

  explicit ModeleResultats(QObject* parent = nullptr);

  void definirIcones(Icones icones) { icones_ = std::move(icones); }
  // Replaces the whole tree (a search's result).
  void remplir(ResultatRecherche r);
  // No node at all (before the first search).
  void vider();
  bool estVide() const { return !aRacine_; }
  const ResultatRecherche& resultat() const { return r_; }

  QModelIndex racine() const;
  // The node of record i (level 2), and film j under it (level 3).
  QModelIndex noeud(int i) const;
  QModelIndex film(int i, int j) const;
  // Depth of a node: 0 the root, 1 a record, 2 a film.
  static int niveau(const QModelIndex& index);

  QModelIndex index(int ligne, int colonne, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& index) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  ResultatRecherche r_;
  bool aRacine_ = false;
  Icones icones_;
};

}  // namespace kinorell
