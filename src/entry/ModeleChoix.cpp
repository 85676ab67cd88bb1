/*
 * A single-column list model over a LignesListe whose numbers and texts are kept in step, one
 * entry per row. remplir resets the whole model. ajouter, definirTexte and retirer change one row
 * inside the matching begin/end calls, so attached views follow the change. place() decides where
 * a new or renamed text goes: by binary search with comparerNoms when the rows were filled as
 * sorted, otherwise at the end.
 */
#include "entry/ModeleChoix.h"

#include "catalogue/Catalogue.h"

namespace kinorell {

ModeleChoix::ModeleChoix(QObject* parent) : QAbstractListModel(parent) {}

void ModeleChoix::remplir(LignesListe lignes, bool trie) {
  beginResetModel();
  lignes_ = std::move(lignes);
  trie_ = trie;
  endResetModel();
}

void ModeleChoix::vider() { remplir({}, false); }

// A flat list: a valid parent has no children.
int ModeleChoix::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lignes_.taille(); }

QVariant ModeleChoix::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= lignes_.taille()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return lignes_.textes[index.row()];
    case NumeroRole:
      return lignes_.numeros[index.row()];
    default:
      return {};
  }
}

QVariant ModeleChoix::headerData(int section, Qt::Orientation orientation, int role) const {
  if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole) return QStringLiteral("Titre");
  return {};
}

// -1 when no row carries the number.
int ModeleChoix::ligneDe(qint32 numero) const { return int(lignes_.numeros.indexOf(numero)); }

// sauf is the row being renamed. It is left out of the count, and texteA skips over it, so the
// search runs as if that row were already removed.
int ModeleChoix::place(const QString& texte, int sauf) const {
  if (!trie_) return lignes_.taille() - (sauf >= 0 ? 1 : 0);
  // First row whose text comes after the new one (rows equal to it stay before it).
  int bas = 0, haut = lignes_.taille() - (sauf >= 0 ? 1 : 0);
  auto texteA = [&](int i) { return lignes_.textes[sauf >= 0 && i >= sauf ? i + 1 : i]; };
  while (bas < haut) {
    const int milieu = (bas + haut) / 2;
    if (comparerNoms(texteA(milieu), texte) <= 0)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return bas;
}

int ModeleChoix::ajouter(qint32 numero, const QString& texte) {
  const int l = place(texte, -1);
  beginInsertRows({}, l, l);
  lignes_.numeros.insert(l, numero);
  lignes_.textes.insert(l, texte);
  endInsertRows();
  return l;
}

int ModeleChoix::definirTexte(int ligne, const QString& texte) {
  if (ligne < 0 || ligne >= lignes_.taille()) return -1;
  const int l = place(texte, ligne);
  if (l != ligne) {
    // beginMoveRows takes the place before the move, counted with the moving row still there.
    beginMoveRows({}, ligne, ligne, {}, l > ligne ? l + 1 : l);
    const qint32 n = lignes_.numeros.takeAt(ligne);
    lignes_.textes.removeAt(ligne);
    lignes_.numeros.insert(l, n);
    lignes_.textes.insert(l, texte);
    endMoveRows();
  } else {
    lignes_.textes[ligne] = texte;
  }
  // The row is signalled at its new place, after either a move or a change in place.
  emit dataChanged(index(l), index(l), {Qt::DisplayRole});
  return l;
}

void ModeleChoix::retirer(int ligne) {
  if (ligne < 0 || ligne >= lignes_.taille()) return;
  beginRemoveRows({}, ligne, ligne);
  lignes_.numeros.removeAt(ligne);
  lignes_.textes.removeAt(ligne);
  endRemoveRows();
}

}  // namespace kinorell
