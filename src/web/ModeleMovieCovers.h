#pragma once
// The MovieCovers window's list of titles: one row per title (its text is the title that names
// the sheet and cover files), a sheet mark when the sheet is on disk, and one highlighted row
// (bold, in the selection colour).

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <functional>

namespace kinorell {

class ModeleMovieCovers : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit ModeleMovieCovers(QObject* parent = nullptr);

  // Icons of the rows without and with their sheet on disk.
  void definirIcones(const QIcon& sansFiche, const QIcon& avecFiche);

  // The whole list in one batch: titles in order, marked from the folder's sheet names.
  void definir(const QStringList& titres, const QSet<QString>& fiches);
  void vider() { definir({}, {}); }
  // Adds a title at the end (no effect when it is listed); returns its row.
  int ajouter(const QString& titre, bool fiche);

  int nombre() const { return int(titres_.size()); }
  QString titre(int ligne) const { return titres_.value(ligne); }
  int ligneDe(const QString& titre) const;
  bool fiche(int ligne) const { return ligne >= 0 && ligne < nombre() && fiches_[ligne]; }
  void marquerFiche(int ligne, bool fiche);

  // The highlighted row (-1: none), drawn bold in General::CouleurSelection.
  int surligne() const { return surligne_; }
  void surligner(int ligne);

  // The first row whose title begins with `debut`, letter case ignored; -1 when none.
  int chercher(const QString& debut) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

 private:
  QStringList titres_;
  QVector<bool> fiches_;
  mutable QHash<QString, int> index_;  // built at the first ligneDe()
  mutable bool indexe_ = false;
  int surligne_ = -1;
  QIcon sans_, avec_;
};

// Fills the model from "movies.txt" in the data folder (an empty list when there is none), the
// sheet marks from one listing of `movies`. `progression` receives 0 to 100 (may be empty).
void ChargerMovieCovers(ModeleMovieCovers& modele, const std::function<void(int)>& progression = {});

// The count caption: " 3 Film(s) ...".
QString legendeNombreFilms(int nombre);

}  // namespace kinorell
