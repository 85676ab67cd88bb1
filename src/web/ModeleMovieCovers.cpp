#include "web/ModeleMovieCovers.h"

#include "shell/Dossiers.h"
#include "shell/General.h"
#include "shell/Unites.h"
#include "web/CatalogueMovieCovers.h"

#include <QFile>
#include <QFont>
#include <QVarLengthArray>

namespace kinorell {

ModeleMovieCovers::ModeleMovieCovers(QObject* parent) : QAbstractListModel(parent) {}

void ModeleMovieCovers::definirIcones(const QIcon& sansFiche, const QIcon& avecFiche) {
  sans_ = sansFiche;
  avec_ = avecFiche;
  if (nombre()) emit dataChanged(index(0), index(nombre() - 1), {Qt::DecorationRole});
}

namespace {

// The name lowered character by character into `bas`, without building it, where every
// character lowers alone (below U+0130); false otherwise.
bool abaisser(QStringView nom, QVarLengthArray<char16_t, 256>& bas) {
  static constexpr char16_t kSuffixe[] = u".film";
  bas.resize(nom.size() + 5);
  char16_t* d = bas.data();
  for (const QChar c : nom) {
    const char16_t u = c.unicode();
    if (u < 0x80)
      *d++ = u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u;
    else if (u < 0x130)
      *d++ = c.toLower().unicode();
    else
      return false;
  }
  std::copy(kSuffixe, kSuffixe + 5, d);
  return true;
}

// Whether the title's sheet may be among the sheets whose names (lower case) hash to
// `empreintes`: false only when it surely is not. A title that is its own file name (most are)
// is looked for without building that name.
bool peutEtreFiche(const QSet<size_t>& empreintes, const QString& titre) {
  QVarLengthArray<char16_t, 256> bas;
  if (Dossiers::estSur(titre, Dossiers::kNomMovieCovers)) {
    if (!abaisser(titre, bas)) return true;
  } else {
    const QString nom = CatalogueMovieCovers::nomFichier(titre);
    if (nom.isEmpty()) return false;
    if (!abaisser(nom, bas)) return true;
  }
  return empreintes.contains(qHash(QStringView(bas.constData(), bas.size()), 0));
}

}  // namespace

void ModeleMovieCovers::definir(const QStringList& titres, const QSet<QString>& fiches) {
  beginResetModel();
  titres_ = titres;
  fiches_.fill(false, titres_.size());
  index_.clear();
  indexe_ = false;
  if (!fiches.isEmpty()) {
    QSet<size_t> empreintes;
    empreintes.reserve(fiches.size());
    for (const QString& f : fiches) empreintes.insert(qHash(f, 0));
    for (int i = 0; i < titres_.size(); ++i)
      fiches_[i] = peutEtreFiche(empreintes, titres_[i]) && CatalogueMovieCovers::fichePresente(fiches, titres_[i]);
  }
  surligne_ = -1;
  endResetModel();
}

int ModeleMovieCovers::ligneDe(const QString& titre) const {
  // The rows by title, gathered at the first look-up rather than at every load.
  if (!indexe_) {
    index_.clear();
    index_.reserve(titres_.size());
    for (int i = 0; i < titres_.size(); ++i) index_.insert(titres_[i], i);
    indexe_ = true;
  }
  return index_.value(titre, -1);
}

int ModeleMovieCovers::ajouter(const QString& titre, bool fiche) {
  const int existant = ligneDe(titre);
  if (existant >= 0) return existant;
  const int l = nombre();
  beginInsertRows({}, l, l);
  titres_ << titre;
  fiches_ << fiche;
  index_.insert(titre, l);
  endInsertRows();
  return l;
}

void ModeleMovieCovers::marquerFiche(int ligne, bool fiche) {
  if (ligne < 0 || ligne >= nombre() || fiches_[ligne] == fiche) return;
  fiches_[ligne] = fiche;
  emit dataChanged(index(ligne), index(ligne), {Qt::DecorationRole});
}

void ModeleMovieCovers::surligner(int ligne) {
  const int ancien = surligne_;
  surligne_ = ligne >= 0 && ligne < nombre() ? ligne : -1;
  for (const int l : {ancien, surligne_})
    if (l >= 0) emit dataChanged(index(l), index(l), {Qt::FontRole, Qt::ForegroundRole});
}

int ModeleMovieCovers::chercher(const QString& debut) const {
  for (int i = 0; i < titres_.size(); ++i)
    if (titres_[i].startsWith(debut, Qt::CaseInsensitive)) return i;
  return -1;
}

int ModeleMovieCovers::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : nombre(); }

QVariant ModeleMovieCovers::data(const QModelIndex& i, int role) const {
  if (!i.isValid() || i.row() >= nombre()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return titres_[i.row()];
    case Qt::DecorationRole: return fiches_[i.row()] ? avec_ : sans_;
    case Qt::FontRole:
      if (i.row() == surligne_) {
        QFont f;
        f.setBold(true);
        return f;
      }
      return {};
    case Qt::ForegroundRole:
      if (i.row() == surligne_) return couleurVb(General::CouleurSelection);
      return {};
    default: return {};
  }
}

QVariant ModeleMovieCovers::headerData(int section, Qt::Orientation o, int role) const {
  if (section == 0 && o == Qt::Horizontal && role == Qt::DisplayRole) return QStringLiteral("Titre");
  return {};
}

void ChargerMovieCovers(ModeleMovieCovers& modele, const std::function<void(int)>& progression) {
  QFile f(Dossiers::fichier(QStringLiteral("movies.txt")));
  if (!f.open(QIODevice::ReadOnly)) {
    modele.vider();
    return;
  }
  const QStringList titres = CatalogueMovieCovers::analyser(f.readAll(), progression);
  modele.definir(titres, CatalogueMovieCovers::fichesPresentes(Dossiers::fichier(QStringLiteral("movies"))));
}

QString legendeNombreFilms(int nombre) { return QLatin1Char(' ') + QString::number(nombre) + QStringLiteral(" Film(s) ..."); }

}  // namespace kinorell
