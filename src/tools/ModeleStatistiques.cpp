/*
 * Shows the statistics as a three-column table that stores no rows. definir records only the first
 * row of each section, and every call to rowCount, ligne or data finds a row's section and place
 * from those starts by a binary search, then builds the text, colours and alignment on demand.
 * vider leaves a model with no rows at all, not even the banner. lignesPleines gives the banner
 * and the title rows to the view for spanning.
 */
#include "tools/ModeleStatistiques.h"

#include <QBrush>
#include <QColor>
#include <algorithm>
#include <limits>

namespace kinorell {

namespace {

QString nombre(qint64 n) { return QString::number(n); }

}  // namespace

ModeleStatistiques::ModeleStatistiques(QObject* parent) : QAbstractTableModel(parent) {}

void ModeleStatistiques::definir(Statistiques::Donnees donnees, const QLocale& locale) {
  beginResetModel();
  donnees_ = std::move(donnees);
  locale_ = locale;
  debuts_.clear();
  // Example: with five films and two sections holding 3 and 0 entries, the starts are 1 and 6, and
  // there are 8 rows in all.
  qint64 n = 1;  // the banner
  for (const Statistiques::Section& s : donnees_.sections) {
    debuts_.push_back(n);
    // When the catalogue holds no films, each section keeps only its title and header rows.
    n += 2 + (donnees_.films == 0 ? 0 : qint64(s.entrees.size()));
  }
  // A view counts its rows in an int: beyond that, the last rows are not shown.
  lignes_ = std::min<qint64>(n, std::numeric_limits<int>::max());
  endResetModel();
}

void ModeleStatistiques::vider() {
  beginResetModel();
  donnees_ = {};
  debuts_.clear();
  lignes_ = 0;
  endResetModel();
}

std::pair<int, qint64> ModeleStatistiques::position(int row) const {
  // The section holding `row` is the one just before the first start that is greater than `row`.
  // With starts {1, 6}, row 7 gives section 1 at place 1, its header, and row 0 gives the banner.
  const auto it = std::upper_bound(debuts_.begin(), debuts_.end(), qint64(row));
  if (it == debuts_.begin()) return {-1, 0};
  const int s = int(it - debuts_.begin()) - 1;
  return {s, row - debuts_[size_t(s)]};
}

ModeleStatistiques::Ligne ModeleStatistiques::ligne(int row) const {
  const auto [s, p] = position(row);
  if (s < 0) return Ligne::Bandeau;
  return p == 0 ? Ligne::Titre : p == 1 ? Ligne::Entete : Ligne::Entree;
}

std::vector<int> ModeleStatistiques::lignesPleines() const {
  std::vector<int> r;
  // An empty model has no banner row either.
  if (lignes_ == 0) return r;
  r.push_back(0);
  for (const qint64 d : debuts_)
    if (d < lignes_) r.push_back(int(d));
  return r;
}

int ModeleStatistiques::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(lignes_); }

int ModeleStatistiques::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant ModeleStatistiques::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= lignes_) return {};
  const auto [s, p] = position(index.row());
  const int c = index.column();
  // This is the same classification as ligne(), made from the position already found here.
  const Ligne l = s < 0 ? Ligne::Bandeau : p == 0 ? Ligne::Titre : p == 1 ? Ligne::Entete : Ligne::Entree;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
      if (l == Ligne::Bandeau) return c == 0 ? QStringLiteral("Statistiques ...") : QString();
      const Statistiques::Section& section = donnees_.sections[size_t(s)];
      if (l == Ligne::Titre) return c == 0 ? section.titre + QLatin1Char(' ') + nombre(section.nombre) : QString();
      if (l == Ligne::Entete) {
        if (c == 0) return section.entete;
        if (c == 1) return QStringLiteral("Nombre de Films");
        // For five films, this reads "% / 5 film(s)".
        return QStringLiteral("% / %1 film(s)").arg(donnees_.films);
      }
      // Entries start at place 2 of their section, so place 2 is entry 0.
      const Statistiques::Entree& e = section.entrees[size_t(p - 2)];
      if (c == 0) return section.nom(e);
      if (c == 1) return nombre(e.films);
      return Statistiques::pourcentage(e.films, donnees_.films, locale_).trimmed();
    }
    case Qt::BackgroundRole:
      switch (l) {
        case Ligne::Bandeau: return QBrush(QColor(0x00, 0x6F, 0xCC));
        case Ligne::Titre: return QBrush(QColor(0xFF, 0xFF, 0xCC));
        case Ligne::Entete: return QBrush(QColor(0x66, 0xCC, 0xFF));
        // The stripes alternate starting from the section's first entry: even places, the first
        // entry included, are white and odd places are grey.
        case Ligne::Entree: return QBrush(p % 2 == 0 ? QColor(Qt::white) : QColor(0xCC, 0xCC, 0xCC));
      }
      return {};
    case Qt::ForegroundRole:
      return QBrush(l == Ligne::Bandeau ? QColor(Qt::white) : l == Ligne::Entete ? QColor(0x33, 0x00, 0x99) : QColor(Qt::black));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment((l == Ligne::Bandeau || l == Ligne::Titre ? Qt::AlignHCenter : Qt::AlignLeft) |
                                               Qt::AlignVCenter));
    // Gives the row's kind as an int in the enum's order, from Bandeau as 0 to Entree as 3.
    case RoleLigne:
      return int(l);
    default:
      return {};
  }
}

}  // namespace kinorell
