#pragma once
// The model behind the value chooser's lists: one row per value, its number (a record key, a
// duration, a year, a price's units or cents) and the text shown, under the one column "Titre".
// Filled once from rows that come in their order; values added or renamed by the maintenance
// buttons take their place in the catalogue's French order when the list is sorted.

#include "catalogue/LignesListe.h"

#include <QAbstractListModel>

namespace kinorell {

class ModeleChoix : public QAbstractListModel {
  Q_OBJECT
 public:
  enum Role { NumeroRole = Qt::UserRole + 1 };

  explicit ModeleChoix(QObject* parent = nullptr);

  // Replaces every row; `trie`: the rows are in French order and new ones keep it.
  void remplir(LignesListe lignes, bool trie);
  void vider();

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  qint32 numero(int ligne) const { return lignes_.numeros.value(ligne); }
  QString texte(int ligne) const { return lignes_.textes.value(ligne); }
  const QVector<QString>& textes() const { return lignes_.textes; }
  int ligneDe(qint32 numero) const;

  // A new row; returns where it went.
  int ajouter(qint32 numero, const QString& texte);
  // A row's new text; returns where the row is now.
  int definirTexte(int ligne, const QString& texte);
  void retirer(int ligne);

 private:
  int place(const QString& texte, int sauf) const;
  LignesListe lignes_;
  bool trie_ = false;
};

}  // namespace kinorell
