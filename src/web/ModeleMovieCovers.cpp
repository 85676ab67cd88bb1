#include "web/ModeleMovieCovers.h"

#include "shell/Dossiers.h"
#include "shell/General.h"
#include "shell/Unites.h"
#include "web/CatalogueMovieCovers.h"

#include <QFile>
#include <QFont>

namespace kinorell {

ModeleMovieCovers::ModeleMovieCovers(QObject* parent) : QAbstractListModel(parent) {}

void ModeleMovieCovers::definirIcones(const QIcon& sansFiche, const QIcon& avecFiche) {
  sans_ = sansFiche;
  avec_ = avecFiche;
  if (nombre()) emit dataChanged(index(0), index(nombre() - 1), {Qt::DecorationRole});
}

namespace {

// A hash of a sheet's name in lower case, for a first sorting-out of the titles: every
// character lowered alone where it can be (a title holding one that cannot is looked for in
// full), the name given with or without its ".film".
class Empreinte {
 public:
  // False when a character does not lower alone.
  bool ajouter(QStringView texte) {
    for (const QChar c : texte) {
      char16_t u = CatalogueMovieCovers::minuscule(c);
      if (!u) {
        u = c.unicode();
        sur_ = false;
      }
      h_ = (h_ ^ u) * 0x100000001b3ULL;  // FNV-1a, one step per character
    }
    return sur_;
  }
  quint64 valeur() const { return h_; }

 private:
  quint64 h_ = 0xcbf29ce484222325ULL;
  bool sur_ = true;
};

constexpr QStringView kSuffixe = u".film";

// Whether the title's sheet is among `fiches` (lower-case names), whose hashes are `empreintes`.
// A title that is its own file name (most are) is looked for without building that name, and
// only a title whose hash is among them is looked for in full.
bool aFiche(const QSet<quint64>& empreintes, const QSet<QString>& fiches, const QString& titre) {
  const QString nom = Dossiers::estSur(titre, Dossiers::kNomMovieCovers) ? titre : CatalogueMovieCovers::nomFichier(titre);
  if (nom.isEmpty()) return false;
  Empreinte e;
  if (!e.ajouter(nom)) return CatalogueMovieCovers::fichePresente(fiches, titre);
  e.ajouter(kSuffixe);
  if (!empreintes.contains(e.valeur())) return false;
  QString bas = CatalogueMovieCovers::minuscules(nom);
  bas.append(kSuffixe);
  return fiches.contains(bas);
}

}  // namespace

void ModeleMovieCovers::definir(const QStringList& titres, const QSet<QString>& fiches) {
  beginResetModel();
  titres_ = titres;
  fiches_.fill(false, titres_.size());
  index_.clear();
  indexe_ = false;
  if (!fiches.isEmpty()) {
    QSet<quint64> empreintes;
    empreintes.reserve(fiches.size());
    for (const QString& f : fiches) {
      Empreinte e;
      e.ajouter(f);
      empreintes.insert(e.valeur());
    }
    for (int i = 0; i < titres_.size(); ++i)
      fiches_[i] = aFiche(empreintes, fiches, std::as_const(titres_)[i]);  // read only: no copy of the list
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
