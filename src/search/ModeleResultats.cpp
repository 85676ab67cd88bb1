/*
 * Exposes a ResultatRecherche as a three-level tree: one root, its records, and each record's
 * films. No index holds a pointer into the result vectors. Each index stores its parent's identity
 * in internalId, so index, parent and data rebuild positions from row numbers alone. remplir and
 * vider replace the whole tree inside a model reset, and aRacine_ decides whether even the root
 * exists.
 */
#include "search/ModeleResultats.h"

namespace kinorell {

// The internal id of an index names its parent: 0 none (the root), 1 the root (a record),
// i + 2 record i (a film of that record).

ModeleResultats::ModeleResultats(QObject* parent) : QAbstractItemModel(parent) {}

// The reset tells attached views to drop every index before the vectors they point into change.
void ModeleResultats::remplir(ResultatRecherche r) {
  beginResetModel();
  r_ = std::move(r);
  aRacine_ = true;
  endResetModel();
}

void ModeleResultats::vider() {
  beginResetModel();
  r_ = {};
  aRacine_ = false;
  endResetModel();
}

// Only one root exists, at row 0, and only after a search has filled the model.
QModelIndex ModeleResultats::racine() const { return aRacine_ ? createIndex(0, 0, quintptr(0)) : QModelIndex(); }

QModelIndex ModeleResultats::noeud(int i) const {
  // Record indexes all carry id 1, so their parent is always the root.
  return aRacine_ && i >= 0 && i < int(r_.noeuds.size()) ? createIndex(i, 0, quintptr(1)) : QModelIndex();
}

QModelIndex ModeleResultats::film(int i, int j) const {
  if (!noeud(i).isValid() || j < 0 || j >= int(r_.noeuds[size_t(i)].films.size())) return {};
  // A film's id is its record's row plus 2, so the film under record 3 carries id 5.
  return createIndex(j, 0, quintptr(i) + 2);
}

int ModeleResultats::niveau(const QModelIndex& index) {
  if (!index.isValid()) return -1;
  // Ids 2 and above all mean a film, whichever record holds it.
  return index.internalId() == 0 ? 0 : index.internalId() == 1 ? 1 : 2;
}

QModelIndex ModeleResultats::index(int ligne, int colonne, const QModelIndex& parent) const {
  if (colonne != 0) return {};
  switch (niveau(parent)) {
    case -1:
      // Asked for a top-level row, the model offers row 0 as the root and nothing else.
      return ligne == 0 ? racine() : QModelIndex();
    case 0:
      return noeud(ligne);
    case 1:
      return film(parent.row(), ligne);
    default:
      return {};
  }
}

QModelIndex ModeleResultats::parent(const QModelIndex& index) const {
  switch (niveau(index)) {
    case 1:
      return racine();
    case 2:
      // Reverses the id scheme: id 5 gives record row 3.
      return noeud(int(index.internalId() - 2));
    default:
      return {};
  }
}

int ModeleResultats::rowCount(const QModelIndex& parent) const {
  switch (niveau(parent)) {
    case -1:
      return aRacine_ ? 1 : 0;
    case 0:
      return int(r_.noeuds.size());
    case 1:
      // A record's row is its position in noeuds, which lets the films be counted without any
      // stored pointer.
      return int(r_.noeuds[size_t(parent.row())].films.size());
    default:
      return 0;
  }
}

int ModeleResultats::columnCount(const QModelIndex&) const { return 1; }

QVariant ModeleResultats::data(const QModelIndex& index, int role) const {
  const int n = niveau(index);
  if (n < 0) return {};
  QString texte, cle;
  int image = kImageFilm, tris = 0;
  qint32 numero = 0;
  if (n == 0) {
    texte = r_.texteRacine;
    cle = QStringLiteral("L");
    image = r_.imageRacine;
  } else if (n == 1) {
    const NoeudResultat& r = r_.noeuds[size_t(index.row())];
    texte = r.texte;
    cle = r.cle;
    image = r.image;
    tris = r.tris;
    numero = r.numero;
  } else {
    const int i = int(index.internalId() - 2);
    const NoeudResultat::Film& f = r_.noeuds[size_t(i)].films[size_t(index.row())];
    texte = f.texte;
    // The film key is built only when asked for, so display and tooltip requests skip the string
    // formatting.
    if (role == CleRole) cle = r_.cleFilm(i, index.row());
    numero = f.numero;
  }
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      return texte;
    case Qt::DecorationRole:
      // Without the icon callback the nodes show no picture, though ImageRole still reports the
      // number.
      return icones_ ? QVariant(icones_(image)) : QVariant();
    case CleRole:
      return cle;
    case NumeroRole:
      return numero;
    case TrisRole:
      return tris;
    case ImageRole:
      return image;
    default:
      return {};
  }
}

Qt::ItemFlags ModeleResultats::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Films are leaves, so views need not ask for their children.
  if (niveau(index) == 2) f |= Qt::ItemNeverHasChildren;
  return f;
}

}  // namespace kinorell
