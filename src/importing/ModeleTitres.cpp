/*
 * The title list model: remplir swaps in a new title list and resets the ticks and the highlight
 * with it. coches_ holds one tick per row, kept alongside titres_, and surligne_ is the one row
 * drawn in the highlight colour and bold. Ticks change only through cocher, which setData also
 * calls for the view's check boxes. The letter-range ticks and the prefix search both walk the
 * rows in list order.
 */
#include "importing/ModeleTitres.h"

#include <QFont>

namespace kinorell {

ModeleTitres::ModeleTitres(QObject* parent) : QAbstractListModel(parent) {}

void ModeleTitres::remplir(QVector<TitrePresaisi> titres) {
  beginResetModel();
  titres_ = std::move(titres);
  // One tick per new row, all unticked, so that coche(l) and cochees() stay in step with titres_.
  coches_.assign(size_t(titres_.size()), 0);
  // A highlighted row number from the old list would point at an unrelated film in the new one.
  surligne_ = -1;
  endResetModel();
}

int ModeleTitres::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(titres_.size()); }

QVariant ModeleTitres::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= titres_.size()) return {};
  const int l = index.row();
  switch (role) {
    case Qt::DisplayRole: return titres_[l].titre;
    case Qt::CheckStateRole: return coches_[size_t(l)] ? Qt::Checked : Qt::Unchecked;
    case Qt::ForegroundRole: return l == surligne_ ? surlignage_ : texte_;
    case Qt::FontRole:
      if (l == surligne_) {
        QFont f;
        f.setBold(true);
        return f;
      }
      return {};
    case NumeroRole: return titres_[l].numero;
    case CleRole: return titres_[l].cle;
    default: return {};
  }
}

bool ModeleTitres::setData(const QModelIndex& index, const QVariant& valeur, int role) {
  if (role != Qt::CheckStateRole || !index.isValid()) return false;
  cocher(index.row(), valeur.toInt() == Qt::Checked);
  return true;
}

Qt::ItemFlags ModeleTitres::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable : Qt::NoItemFlags;
}

void ModeleTitres::cocher(int ligne, bool oui) {
  // An out-of-range row or an unchanged state returns without a signal, so a letter-range pass
  // over rows already ticked repaints nothing.
  if (ligne < 0 || ligne >= titres_.size() || bool(coches_[size_t(ligne)]) == oui) return;
  coches_[size_t(ligne)] = oui;
  const QModelIndex i = index(ligne);
  emit dataChanged(i, i, {Qt::CheckStateRole});
}

QVector<int> ModeleTitres::cochees() const {
  QVector<int> c;
  for (size_t i = 0; i < coches_.size(); ++i)
    if (coches_[i]) c << int(i);
  return c;
}

void ModeleTitres::surligner(int ligne) {
  const int ancien = surligne_;
  surligne_ = ligne;
  // Both the old and the new row are repainted; -1 is skipped, so surligner(-1) only clears the
  // highlight.
  for (int l : {ancien, ligne})
    if (l >= 0 && l < titres_.size()) emit dataChanged(index(l), index(l), {Qt::ForegroundRole, Qt::FontRole});
}

void ModeleTitres::definirCouleurs(const QColor& texte, const QColor& surlignage) {
  texte_ = texte;
  surlignage_ = surlignage;
  if (!titres_.isEmpty()) emit dataChanged(index(0), index(int(titres_.size()) - 1), {Qt::ForegroundRole});
}

QStringList ModeleTitres::legendesLettres() {
  return {QStringLiteral("0-9"), QStringLiteral("A-B"), QStringLiteral("C-D"), QStringLiteral("E-F"), QStringLiteral("G-H"),
          QStringLiteral("I-J"), QStringLiteral("K-L"), QStringLiteral("M-N"), QStringLiteral("O-P"), QStringLiteral("Q-R"),
          QStringLiteral("S-T"), QStringLiteral("U-V"), QStringLiteral("W-X"), QStringLiteral("Y-Z")};
}

bool ModeleTitres::dansLettres(int index, const QString& titre) {
  if (index < 0 || index > 13) return false;
  const QString t = titre.trimmed();
  if (t.isEmpty()) return index == 0;
  const ushort c = t.at(0).unicode();
  // Box 0 takes digits, punctuation and any other code below 'A'; a blank title falls here too.
  if (index == 0) return c < 'A';
  // Two letters from 'A', 'C', ... ; "A-B" also holds À, "C-D" also Ç.
  const ushort de = ushort('A' + 2 * (index - 1));
  if (c >= de && c < de + 2 && c <= 'Z') return true;
  return (index == 1 && c == 0xC0) || (index == 2 && c == 0xC7);
}

// The count includes rows that were already in the asked state.
int ModeleTitres::cocherLettres(int index, bool oui) {
  int n = 0;
  for (int l = 0; l < titres_.size(); ++l)
    if (dansLettres(index, titres_[l].titre)) {
      cocher(l, oui);
      ++n;
    }
  return n;
}

int ModeleTitres::chercher(const QString& debut) const {
  for (int l = 0; l < titres_.size(); ++l)
    if (titres_[l].titre.startsWith(debut, Qt::CaseInsensitive)) return l;
  return -1;
}

}  // namespace kinorell
