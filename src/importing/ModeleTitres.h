#pragma once
// The title list of a pre-entered database: one row per film with its check box, one row at most
// highlighted (the film the sheet shows: highlight colour and bold), the letter-range ticks and
// the find by typed prefix.

#include "importing/BasePresaisie.h"

#include <QAbstractListModel>
#include <QColor>
#include <vector>

namespace kinorell {

class ModeleTitres : public QAbstractListModel {
  Q_OBJECT
 public:
  enum Role { NumeroRole = Qt::UserRole + 1, CleRole };
  explicit ModeleTitres(QObject* parent = nullptr);

  void remplir(QVector<TitrePresaisi> titres);
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& valeur, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  const TitrePresaisi& titre(int ligne) const { return titres_[ligne]; }
  bool coche(int ligne) const { return coches_[size_t(ligne)]; }
  void cocher(int ligne, bool oui);
  // The ticked rows, in list order.
  QVector<int> cochees() const;

  int surligne() const { return surligne_; }
  void surligner(int ligne);
  void definirCouleurs(const QColor& texte, const QColor& surlignage);

  // Letter box `index` (0 "0-9" .. 13 "Y-Z"): ticks or unticks the titles whose first character
  // (leading blanks ignored) lies in its ranges. Returns the number of rows it touched.
  int cocherLettres(int index, bool oui);
  static bool dansLettres(int index, const QString& titre);
  static QStringList legendesLettres();

  // The first row, in list order, whose text begins with `debut` (letter case ignored); -1.
  int chercher(const QString& debut) const;

 private:
  QVector<TitrePresaisi> titres_;
  std::vector<char> coches_;
  int surligne_ = -1;
  QColor texte_ = Qt::black, surlignage_ = Qt::red;
};

}  // namespace kinorell
