#include "mainwindow/lists/ModeleListe.h"

#include "shell/General.h"

#include <QFont>

namespace kinorell {

ModeleListe::ModeleListe(QObject* parent) : QAbstractListModel(parent) {}

void ModeleListe::remplir(LignesListe lignes, const QIcon& icone) {
  beginResetModel();
  lignes_ = std::move(lignes);
  icone_ = icone;
  surligne_ = -1;
  endResetModel();
}

void ModeleListe::vider() { remplir({}, icone_); }

int ModeleListe::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lignes_.taille(); }

QString ModeleListe::cle(int ligne) const {
  return ligne >= 0 && ligne < lignes_.taille() ? General::CleElement(lignes_.numeros[ligne]) : QString();
}

QVariant ModeleListe::data(const QModelIndex& index, int role) const {
  const int l = index.row();
  if (!index.isValid() || l >= lignes_.taille()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole:
      return lignes_.textes[l];
    case Qt::DecorationRole:
      return icone_;
    case Qt::ForegroundRole:
      return couleur(l);
    case Qt::FontRole:
      if (estSurligne(l)) {
        QFont f;
        f.setBold(true);
        return f;
      }
      return {};
    case NumeroRole:
      return lignes_.numeros[l];
    case CleRole:
      return cle(l);
    case SurligneRole:
      return estSurligne(l);
    default:
      return {};
  }
}

Qt::ItemFlags ModeleListe::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

bool ModeleListe::setData(const QModelIndex& index, const QVariant& valeur, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  emit renommageDemande(index.row(), valeur.toString());
  return false;
}

void ModeleListe::definirTexte(int ligne, const QString& texte) {
  if (ligne < 0 || ligne >= lignes_.taille()) return;
  lignes_.textes[ligne] = texte;
  changerLigne(ligne);
}

void ModeleListe::supprimerLigne(int ligne) {
  if (ligne < 0 || ligne >= lignes_.taille()) return;
  beginRemoveRows({}, ligne, ligne);
  lignes_.numeros.remove(ligne);
  lignes_.textes.remove(ligne);
  if (surligne_ == ligne)
    surligne_ = -1;
  else if (surligne_ > ligne)
    --surligne_;
  endRemoveRows();
}

int ModeleListe::ligneDe(qint32 numero) const { return int(lignes_.numeros.indexOf(numero)); }

void ModeleListe::surligner(int ligne) {
  if (ligne >= lignes_.taille()) ligne = -1;
  if (ligne == surligne_) return;
  const int ancien = surligne_;
  surligne_ = ligne;
  changerLigne(ancien);
  changerLigne(ligne);
}

void ModeleListe::definirCouleurs(const QColor& texte, const QColor& surlignage) {
  couleurTexte_ = texte;
  couleurSurlignage_ = surlignage;
  if (!lignes_.numeros.isEmpty())
    emit dataChanged(index(0), index(lignes_.taille() - 1), {Qt::ForegroundRole});
}

void ModeleListe::changerLigne(int ligne) {
  if (ligne < 0 || ligne >= lignes_.taille()) return;
  const QModelIndex i = index(ligne);
  emit dataChanged(i, i);
}

}  // namespace kinorell
