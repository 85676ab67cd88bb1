/*
 * Backs a list view with rows held compactly in LignesCompactes, filled either at once from
 * LignesListe or lazily from a LectureListe. In the lazy case rowCount reports the count taken
 * when the reading began (taille_), and assurer reads steps on demand whenever a row is asked for;
 * a single-shot timer reads the rest a step at a time. Once the reading ends, ajusterTaille
 * reconciles taille_ with the rows actually read. Renames made meanwhile are tracked in deplaces_
 * so a renamed record is not listed twice.
 */
#include "mainwindow/lists/ModeleListe.h"

#include "catalogue/ErreurCatalogue.h"
#include "shell/General.h"

#include <QFont>
#include <algorithm>
#include <limits>

namespace kinorell {

namespace {
// Rows read in one step: a few milliseconds.
constexpr int kPas = 8192;
// Rows read by the first step of a list: more than a screen holds, so that the list shows without
// waiting for a whole step.
constexpr int kPremierPas = 256;
// The wait after a list is filled before the rest is read while idle: the rows on view are
// drawn first.
constexpr int kAttenteLecture = 200;
}  // namespace

ModeleListe::ModeleListe(QObject* parent) : QAbstractListModel(parent) {
  // Single-shot: remplir starts it after kAttenteLecture, and lireUnPas restarts it at 0 while
  // rows remain, so each step runs in its own turn of the event loop.
  lectureEnFond_ = new QTimer(this);
  lectureEnFond_->setSingleShot(true);
  connect(lectureEnFond_, &QTimer::timeout, this, &ModeleListe::lireUnPas);
}

void ModeleListe::remplir(const LignesListe& lignes, const QIcon& icone) {
  beginResetModel();
  // The timer and any previous reading are dropped before the rows are cleared, so no pending step
  // can append to the new list.
  lectureEnFond_->stop();
  lecture_.reset();
  deplaces_.clear();
  lignes_.vider();
  for (int i = 0; i < lignes.taille(); ++i) lignes_.ajouter(lignes.numeros[i], lignes.textes[i]);
  taille_ = lignes_.taille();
  icone_ = icone;
  surligne_ = -1;
  endResetModel();
}

void ModeleListe::remplir(std::unique_ptr<LectureListe> lecture, const QIcon& icone) {
  beginResetModel();
  lectureEnFond_->stop();
  deplaces_.clear();
  lignes_.vider();
  lecture_ = std::move(lecture);
  // A reading's count is reported as the row count before any row is read.
  taille_ = lecture_ ? lecture_->total() : 0;
  icone_ = icone;
  surligne_ = -1;
  endResetModel();
  if (lecture_) lectureEnFond_->start(kAttenteLecture);
}

void ModeleListe::vider() { remplir(LignesListe{}, icone_); }

void ModeleListe::assurer(int ligne) const {
  while (lecture_ && ligne >= lignes_.taille()) {
    const int avant = lignes_.taille();
    int lus = 0;
    try {
      // The step is what is missing, clamped between kPremierPas (first step) or kPas and 8 *
      // kPas. Asking for row 10 from nothing reads 256; row 20000 with 8192 read reads 11809; row
      // 100000 reads 65536 and loops.
      lus = lecture_->lire(lignes_, std::clamp(ligne + 1 - avant, avant == 0 ? kPremierPas : kPas, 8 * kPas));
    } catch (const ErreurCatalogue&) {
      // The rows read stay; the list ends there.
    }
    // A record renamed meanwhile is read again under its new name: it keeps its first row.
    if (!deplaces_.isEmpty())
      for (int i = lignes_.taille() - 1; i >= avant; --i)
        if (deplaces_.remove(lignes_.numero(i))) lignes_.retirer(i);
    if (lus == 0 || lecture_->finie()) {
      lecture_.reset();
      deplaces_.clear();
      auto* moi = const_cast<ModeleListe*>(this);
      // The count is corrected later through the event loop, never inside this const call that
      // data() makes while a view draws.
      if (lignes_.taille() != taille_) QTimer::singleShot(0, moi, [moi] { moi->ajusterTaille(); });
    }
  }
}

void ModeleListe::ajusterTaille() {
  // Only after the reading ends: surplus rows are inserted at the end, missing ones removed from
  // the tail, and a highlight beyond the new end is cleared.
  if (lecture_) return;
  const int n = lignes_.taille();
  if (n > taille_) {
    beginInsertRows({}, taille_, n - 1);
    taille_ = n;
    endInsertRows();
  } else if (n < taille_) {
    beginRemoveRows({}, n, taille_ - 1);
    taille_ = n;
    if (surligne_ >= n) surligne_ = -1;
    endRemoveRows();
  }
}

void ModeleListe::lireUnPas() {
  // Asking for row taille + kPas - 1 reads exactly kPas more rows.
  assurer(lignes_.taille() + kPas - 1);
  if (lecture_) lectureEnFond_->start(0);
}

void ModeleListe::toutLire() {
  while (lecture_) assurer(lignes_.taille() + 8 * kPas - 1);
  // Called at once rather than waiting for the posted call, which then finds the sizes equal and
  // does nothing.
  ajusterTaille();
}

int ModeleListe::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : taille_; }

QString ModeleListe::cle(int ligne) const {
  assurer(ligne);
  return ligne >= 0 && ligne < lignes_.taille() ? General::CleElement(lignes_.numero(ligne)) : QString();
}

QVariant ModeleListe::data(const QModelIndex& index, int role) const {
  const int l = index.row();
  if (!index.isValid() || l >= taille_) return {};
  assurer(l);
  // A row counted at the start but never read (removed meanwhile) shows as empty.
  if (l >= lignes_.taille()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole:
      return lignes_.texte(l);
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
      return lignes_.numero(l);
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
  // Returns false in every case: the view keeps the old text until the window calls definirTexte.
  emit renommageDemande(index.row(), valeur.toString());
  return false;
}

void ModeleListe::definirTexte(int ligne, const QString& texte) {
  assurer(ligne);
  if (ligne < 0 || ligne >= lignes_.taille()) return;
  lignes_.definirTexte(ligne, texte);
  // Its new name may place it among the rows still to read.
  if (lecture_) deplaces_.insert(lignes_.numero(ligne));
  changerLigne(ligne);
}

void ModeleListe::supprimerLigne(int ligne) {
  assurer(ligne);
  if (ligne < 0 || ligne >= lignes_.taille()) return;
  beginRemoveRows({}, ligne, ligne);
  lignes_.retirer(ligne);
  --taille_;
  if (surligne_ == ligne)
    surligne_ = -1;
  else if (surligne_ > ligne)
    --surligne_;
  endRemoveRows();
}

int ModeleListe::ligneDe(qint32 numero) const {
  const int l = lignes_.ligneDe(numero);
  if (l >= 0 || !lecture_) return l;
  // A number not yet read forces the whole list to be read before searching again.
  assurer(std::numeric_limits<int>::max() - 1);
  return lignes_.ligneDe(numero);
}

void ModeleListe::surligner(int ligne) {
  // Any row out of range clears the highlight; changerLigne ignores -1.
  if (ligne >= taille_) ligne = -1;
  if (ligne == surligne_) return;
  const int ancien = surligne_;
  surligne_ = ligne;
  changerLigne(ancien);
  changerLigne(ligne);
}

void ModeleListe::definirCouleurs(const QColor& texte, const QColor& surlignage) {
  couleurTexte_ = texte;
  couleurSurlignage_ = surlignage;
  if (taille_ > 0) emit dataChanged(index(0), index(taille_ - 1), {Qt::ForegroundRole});
}

void ModeleListe::changerLigne(int ligne) {
  if (ligne < 0 || ligne >= taille_) return;
  const QModelIndex i = index(ligne);
  emit dataChanged(i, i);
}

}  // namespace kinorell
