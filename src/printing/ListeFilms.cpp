#include "printing/ListeFilms.h"

#include "catalogue/Catalogue.h"

#include <QHash>
#include <array>
#include <climits>

namespace kinorell {

namespace ColonnesListe {

QString titre() { return QStringLiteral("Titre du film"); }

const ColonneListe& colonne(int boite) {
  static const std::array<ColonneListe, kNombre> c = {{
      {QStringLiteral("Acteur(s)"), QStringLiteral("Acteur(s)"), 9, 2295, false},
      {QStringLiteral("Réalisateur(s)"), QStringLiteral("Réalisateur(s)"), 14, 2295, false},
      {QStringLiteral("Année de sortie"), QStringLiteral("Année de sortie en salle"), 24, 1000, true},
      {QStringLiteral("Pays "), QStringLiteral("Pays(s)"), 7, 2295, false},
      {QStringLiteral("Durée"), QStringLiteral("Durée"), 5, 1000, true},
      {QStringLiteral("Genre de film"), QStringLiteral("Genre de films"), 14, 2295, false},
      {QStringLiteral("Collection"), QStringLiteral("Collection"), 14, 2295, false},
      {QStringLiteral("Nom du support"), QStringLiteral("Nom du support"), 14, 2295, false},
      {QStringLiteral("Type de support"), QStringLiteral("Type du support"), 14, 2295, false},
      {QStringLiteral("Piste audio"), QStringLiteral("Piste audio"), 14, 2295, false},
  }};
  return c[size_t(boite)];
}

int boiteDe(const QString& entete) {
  for (int i = 0; i < kNombre; ++i)
    if (colonne(i).legende == entete) return i;
  return -1;
}

}  // namespace ColonnesListe

TableauListe TableauListe::colonnes(const QVector<int>& boitesCochees) {
  TableauListe t;
  t.entetes << ColonnesListe::titre();
  t.boites << -1;
  for (int b = 0; b < ColonnesListe::kNombre; ++b)
    if (boitesCochees.contains(b)) {
      t.entetes << ColonnesListe::colonne(b).legende;
      t.boites << b;
    }
  return t;
}

namespace LectureListes {

namespace {

// The linked columns: one query each over every link row of the catalogue, in film order, then
// in the order of the value's key (the row order within a key kept).
struct Lien {
  int boite;
  const char* sql;
};
constexpr Lien kLiens[] = {
    {0, "SELECT l.NFilm, v.Nom FROM ActeurFilms l JOIN Acteur v ON v.NActeur = l.NActeur "
        "ORDER BY l.NFilm, l.NActeur, l.rowid"},
    {1, "SELECT l.NFilm, v.Nom FROM RealisFilms l JOIN Realis v ON v.NReal = l.NReal "
        "ORDER BY l.NFilm, l.NReal, l.rowid"},
    {3, "SELECT l.NFilm, v.Nom FROM PaysFilms l JOIN Pays v ON v.NPays = l.NPays "
        "ORDER BY l.NFilm, l.NPays, l.rowid"},
    {5, "SELECT l.NFilm, v.Nom FROM GenreFilms l JOIN Genre v ON v.NGenre = l.NGenre "
        "ORDER BY l.NFilm, l.NGenre, l.rowid"},
    {6, "SELECT l.NFilm, v.Nom FROM CollFilms l JOIN Coll v ON v.NColl = l.NColl "
        "ORDER BY l.NFilm, l.NColl, l.rowid"},
    {7, "SELECT l.NFilm, v.Nom FROM SupportFilms l JOIN Support v ON v.nsupport = l.NSupport "
        "ORDER BY l.NFilm, l.NSupport, l.rowid"},
    {8, "SELECT l.NFilm, v.Nom FROM TSupportFilms l JOIN TSupport v ON v.NTSupport = l.NTSupport "
        "ORDER BY l.NFilm, l.NTSupport, l.rowid"},
};
constexpr int kBoitePistes = 9;
constexpr int kBoiteAnnee = 2;
constexpr int kBoiteDuree = 4;

// The row of each film number: a table indexed by number while the numbers are dense (the usual
// case), a hash otherwise.
class Index {
 public:
  void preparer(qint64 maximum, qint64 films) {
    if (maximum >= 0 && maximum <= 16 * films + 1024) dense_.assign(size_t(maximum) + 1, -1);
  }
  void inserer(qint32 film, int ligne) {
    if (film >= 0 && size_t(film) < dense_.size())
      dense_[size_t(film)] = ligne;
    else
      creux_.insert(film, ligne);
  }
  int ligne(qint32 film) const {
    if (film >= 0 && size_t(film) < dense_.size()) return dense_[size_t(film)];
    return creux_.value(film, -1);
  }

 private:
  std::vector<int> dense_;
  QHash<qint32, int> creux_;
};

// Gathers the cells of one column: a film's first value alone, each further one after " ; ".
// Values arrive grouped by film; the cells are kept in one array by row and handed to the rows
// at the end, so that the rows' own storage is walked once, in order.
class Joindre {
 public:
  Joindre(TableauListe& t, const Index& index, int colonne)
      : t_(t), index_(index), colonne_(colonne), cellules_(size_t(t.lignes.size())) {}
  void ajouter(qint32 film, QString&& valeur) {
    if (film != film_) {
      film_ = film;
      const int l = index_.ligne(film);
      cellule_ = l < 0 ? nullptr : &cellules_[size_t(l)];
      if (cellule_) *cellule_ = std::move(valeur);
      return;
    }
    if (!cellule_) return;
    cellule_->append(QStringLiteral(" ; "));
    cellule_->append(valeur);
  }
  ~Joindre() {
    LigneListe* lignes = t_.lignes.data();
    for (size_t i = 0; i < cellules_.size(); ++i)
      if (!cellules_[i].isNull()) lignes[i].cellules[colonne_] = std::move(cellules_[i]);
  }

 private:
  TableauListe& t_;
  const Index& index_;
  int colonne_;
  std::vector<QString> cellules_;
  qint64 film_ = qint64(INT_MIN) - 1;
  QString* cellule_ = nullptr;
};

}  // namespace

QStringList titres() {
  QStringList l;
  Requete r(QStringLiteral("SELECT TFilm FROM LFilms ORDER BY TFilm, NFilm"));
  while (r.suivante()) {
    QString t = r.texte(0);
    if (!t.isEmpty()) l.append(std::move(t));
  }
  return l;
}

QStringList typesSupport() {
  QStringList l;
  Requete r(QStringLiteral("SELECT Nom FROM TSupport ORDER BY Nom, NTSupport"));
  while (r.suivante()) {
    QString t = r.texte(0);
    if (!t.isEmpty()) l.append(std::move(t));
  }
  return l;
}

QStringList titresDuType(const QString& nom) {
  QStringList l;
  Requete type(QStringLiteral("SELECT NTSupport FROM TSupport WHERE Nom = ? ORDER BY NTSupport LIMIT 1"), {nom});
  const qint64 cle = type.suivante() ? type.entier(0) : 0;
  if (cle == 0) return l;
  Requete r(QStringLiteral("SELECT l.TFilm FROM TSupportFilms t JOIN LFilms l ON l.NFilm = t.NFilm "
                           "WHERE t.NTSupport = ? ORDER BY t.NFilm, t.rowid"),
            {cle});
  while (r.suivante()) l.append(r.texte(0));
  return l;
}

TableauListe standard(const QVector<int>& boitesCochees, const Progression& progression) {
  TableauListe t = TableauListe::colonnes(boitesCochees);
  const int nombreColonnes = int(t.entetes.size());
  int colonneDe[ColonnesListe::kNombre];
  std::fill(std::begin(colonneDe), std::end(colonneDe), -1);
  for (int c = 1; c < nombreColonnes; ++c) colonneDe[t.boites[c]] = c;

  int etapes = 1;
  for (const Lien& l : kLiens) etapes += colonneDe[l.boite] >= 0 ? 1 : 0;
  if (colonneDe[kBoitePistes] >= 0) ++etapes;
  int etape = 0;
  auto avancer = [&](double part) {
    if (progression) progression(int((etape + part) * 100.0 / etapes));
  };

  // The films in title order, with their year and duration.
  qint64 total = 0;
  Index ligneDe;
  {
    Requete n(QStringLiteral("SELECT count(*), max(NFilm) FROM LFilms"));
    if (n.suivante()) {
      total = n.entier(0);
      ligneDe.preparer(n.entier(1), total);
    }
  }
  t.lignes.reserve(int(total));
  {
    Requete r(QStringLiteral("SELECT l.NFilm, l.TFilm, f.NFilm, f.DSalle, f.Duree FROM LFilms l "
                             "LEFT JOIN Film f ON f.NFilm = l.NFilm ORDER BY l.TFilm, l.NFilm"));
    const QString prefixe = QStringLiteral("N ");
    while (r.suivante()) {
      const auto film = qint32(r.entier(0));
      LigneListe li;
      li.cle = prefixe + QString::number(film);
      li.cellules.reserve(nombreColonnes);
      li.cellules.append(r.texte(1));
      for (int c = 1; c < nombreColonnes; ++c) li.cellules.append(QString());
      if (!r.estNul(2)) {
        if (colonneDe[kBoiteAnnee] >= 0) li.cellules[colonneDe[kBoiteAnnee]] = r.texte(3);
        if (colonneDe[kBoiteDuree] >= 0) li.cellules[colonneDe[kBoiteDuree]] = r.texte(4) + QStringLiteral(" min");
      }
      ligneDe.inserer(film, int(t.lignes.size()));
      t.lignes.append(std::move(li));
      if (total > 0 && (t.lignes.size() & 0x3FFF) == 0) avancer(double(t.lignes.size()) / double(total));
    }
  }
  ++etape;
  avancer(0);

  for (const Lien& l : kLiens) {
    if (colonneDe[l.boite] < 0) continue;
    Joindre j(t, ligneDe, colonneDe[l.boite]);
    Requete r(QString::fromLatin1(l.sql));
    while (r.suivante()) j.ajouter(qint32(r.entier(0)), r.texte(1));
    ++etape;
    avancer(0);
  }

  // Audio tracks: "language - ( sound type )", or the language alone when the sound type is not
  // found; a track without a language is left out.
  if (colonneDe[kBoitePistes] >= 0) {
    Joindre j(t, ligneDe, colonneDe[kBoitePistes]);
    Requete r(QStringLiteral(
        "SELECT t.NFilm, p.Nom, s.NTSonore, s.Nom FROM TSonoreFilms t LEFT JOIN Pays p ON p.NPays = t.NLangue "
        "LEFT JOIN TSonore s ON s.NTSonore = t.NTSonore ORDER BY t.NFilm, t.NTSonore, t.NLangue, t.rowid"));
    while (r.suivante()) {
      QString piste = r.texte(1);
      if (piste.isEmpty()) continue;
      if (!r.estNul(2)) piste += QStringLiteral(" - ( ") + r.texte(3) + QStringLiteral(" )");
      j.ajouter(qint32(r.entier(0)), std::move(piste));
    }
    ++etape;
  }
  if (progression) progression(100);
  return t;
}

TableauListe depuisTitres(const QStringList& titres) {
  TableauListe t = TableauListe::colonnes({});
  t.lignes.reserve(int(titres.size()));
  for (int i = 0; i < titres.size(); ++i) t.lignes.append({QStringLiteral("N ") + QString::number(i + 1), {titres[i]}});
  return t;
}

}  // namespace LectureListes
}  // namespace kinorell
