#include "printing/ListeFilms.h"

#include "catalogue/Catalogue.h"

#include <QHash>
#include <array>
#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace kinorell {

namespace ColonnesListe {

QString titre() { return QStringLiteral("Titre du film"); }

const ColonneListe& colonne(int boite) {
  static const std::array<ColonneListe, kNombre> c = {{
      {QStringLiteral("Acteur(s)"), QStringLiteral("Acteur(s)"), 9, 2295, false},
      {QStringLiteral("Réalisateur(s)"), QStringLiteral("Réalisateur(s)"), 14, 2295, false},
      {QStringLiteral("Année de sortie"), QStringLiteral("Année de sortie en salle"), 24, 1000, true, true},
      {QStringLiteral("Pays "), QStringLiteral("Pays(s)"), 7, 2295, false},
      {QStringLiteral("Durée"), QStringLiteral("Durée"), 5, 1000, true, true},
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

// The linked columns: the link rows in film order, then in the order of the value's key (the row
// order within a key kept), read from the film-first index alone; the values' names are read once
// from their own table and matched in memory, which costs far less than one lookup per link row.
struct Lien {
  int boite;
  const char* liens;    // (film, value key) in the cells' order
  const char* valeurs;  // (value key, name)
};
constexpr Lien kLiens[] = {
    {0, "SELECT NFilm, NActeur FROM ActeurFilms ORDER BY NFilm, NActeur, rowid", "SELECT NActeur, Nom FROM Acteur"},
    {1, "SELECT NFilm, NReal FROM RealisFilms ORDER BY NFilm, NReal, rowid", "SELECT NReal, Nom FROM Realis"},
    {3, "SELECT NFilm, NPays FROM PaysFilms ORDER BY NFilm, NPays, rowid", "SELECT NPays, Nom FROM Pays"},
    {5, "SELECT NFilm, NGenre FROM GenreFilms ORDER BY NFilm, NGenre, rowid", "SELECT NGenre, Nom FROM Genre"},
    {6, "SELECT NFilm, NColl FROM CollFilms ORDER BY NFilm, NColl, rowid", "SELECT NColl, Nom FROM Coll"},
    {7, "SELECT NFilm, NSupport FROM SupportFilms ORDER BY NFilm, NSupport, rowid",
     "SELECT nsupport, Nom FROM Support"},
    {8, "SELECT NFilm, NTSupport FROM TSupportFilms ORDER BY NFilm, NTSupport, rowid",
     "SELECT NTSupport, Nom FROM TSupport"},
};
constexpr int kBoitePistes = 9;
constexpr int kBoiteAnnee = 2;
constexpr int kBoiteDuree = 4;

// Values by integer key: a table indexed by key while the keys are dense (the usual case), a hash
// otherwise.
template <class T>
class ParCle {
 public:
  explicit ParCle(std::vector<std::pair<qint64, T>>&& paires) {
    qint64 maximum = -1;
    bool positives = true;
    for (const auto& p : paires) {
      maximum = std::max(maximum, p.first);
      positives = positives && p.first >= 0;
    }
    const bool dense = positives && maximum <= 16 * qint64(paires.size()) + 1024;
    if (dense) {
      valeurs_.resize(size_t(maximum + 1));
      presentes_.assign(size_t(maximum + 1), false);
    }
    for (auto& p : paires) {
      if (dense) {
        if (presentes_[size_t(p.first)]) continue;  // the first row of a key, as a lookup finds
        valeurs_[size_t(p.first)] = std::move(p.second);
        presentes_[size_t(p.first)] = true;
      } else if (!creux_.contains(p.first)) {
        creux_.insert(p.first, std::move(p.second));
      }
    }
  }
  // The value of `cle`, nullptr when no row has it.
  const T* trouver(qint64 cle) const {
    if (cle >= 0 && size_t(cle) < presentes_.size()) return presentes_[size_t(cle)] ? &valeurs_[size_t(cle)] : nullptr;
    const auto it = creux_.constFind(cle);
    return it == creux_.constEnd() ? nullptr : &*it;
  }

 private:
  std::vector<T> valeurs_;
  std::vector<bool> presentes_;
  QHash<qint64, T> creux_;
};

// Every (key, name) row of a value table.
ParCle<QString> noms(const char* sql) {
  std::vector<std::pair<qint64, QString>> paires;
  Requete r(QString::fromLatin1(sql));
  while (r.suivante()) paires.emplace_back(r.entier(0), r.texte(1));
  return ParCle<QString>(std::move(paires));
}

// Gathers the cells of one column: a film's first value alone, each further one after " ; ".
// Values arrive grouped by film and must outlive the join (names held by their tables); a film's
// cell is written once, at its exact length. The cells are kept in one array by row and handed to
// the rows at the end, so that the rows' own storage is walked once, in order.
class Joindre {
 public:
  Joindre(TableauListe& t, const ParCle<int>& ligneDe, int colonne)
      : t_(t), ligneDe_(ligneDe), colonne_(colonne), cellules_(size_t(t.lignes.size())) {}
  void ajouter(qint64 film, const QString& valeur) {
    if (film != film_) {
      finir();
      film_ = film;
      const int* l = ligneDe_.trouver(film);
      cellule_ = l ? &cellules_[size_t(*l)] : nullptr;
    }
    if (cellule_) valeurs_.push_back(&valeur);
  }
  ~Joindre() {
    finir();
    LigneListe* lignes = t_.lignes.data();
    for (size_t i = 0; i < cellules_.size(); ++i)
      if (!cellules_[i].isNull()) lignes[i].cellules[colonne_] = std::move(cellules_[i]);
  }

 private:
  void finir() {
    if (cellule_ && !valeurs_.empty()) *cellule_ = joindre();
    cellule_ = nullptr;
    valeurs_.clear();
  }
  QString joindre() const {
    if (valeurs_.size() == 1) return *valeurs_[0];  // shared, not copied
    static constexpr char16_t kSeparateur[] = u" ; ";
    constexpr qsizetype lSeparateur = std::size(kSeparateur) - 1;
    qsizetype n = lSeparateur * qsizetype(valeurs_.size() - 1);
    for (const QString* v : valeurs_) n += v->size();
    QString c(n, Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(c.data());
    for (size_t i = 0; i < valeurs_.size(); ++i) {
      if (i > 0) o = std::copy_n(kSeparateur, lSeparateur, o);
      o = std::copy_n(valeurs_[i]->utf16(), valeurs_[i]->size(), o);
    }
    return c;
  }

  TableauListe& t_;
  const ParCle<int>& ligneDe_;
  int colonne_;
  std::vector<QString> cellules_;
  qint64 film_ = std::numeric_limits<qint64>::min();
  QString* cellule_ = nullptr;
  std::vector<const QString*> valeurs_;  // the current film's values
};

// Texts that many rows share (a year, a duration, an audio track), made once for each distinct
// key and shared by the cells.
template <class Cle>
class TextesPartages {
 public:
  template <class Faire>
  const QString& texte(const Cle& cle, Faire&& faire) {
    auto it = textes_.find(cle);
    if (it == textes_.end()) it = textes_.emplace(cle, faire()).first;
    return it->second;
  }

 private:
  std::map<Cle, QString> textes_;  // node-based: a text stays where it is
};

}  // namespace

namespace {

// The first column's texts, the empty ones left out.
QStringList textesNonVides(const QString& sql) {
  QStringList l;
  Requete r(sql);
  while (r.suivante()) {
    QString t = r.texte(0);
    if (!t.isEmpty()) l.append(std::move(t));
  }
  return l;
}

}  // namespace

QStringList titres() { return textesNonVides(QStringLiteral("SELECT TFilm FROM LFilms ORDER BY TFilm, NFilm")); }

QStringList typesSupport() { return textesNonVides(QStringLiteral("SELECT Nom FROM TSupport ORDER BY Nom, NTSupport")); }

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

  qint64 total = 0;  // films
  {
    Requete n(QStringLiteral("SELECT count(*) FROM LFilms"));
    if (n.suivante()) total = n.entier(0);
  }

  // The year and duration of every film, when either column is ticked.
  struct AnneeDuree {
    QString annee, duree;
  };
  const bool annee = colonneDe[kBoiteAnnee] >= 0, duree = colonneDe[kBoiteDuree] >= 0;
  std::vector<std::pair<qint64, AnneeDuree>> fiches;
  if (annee || duree) {
    fiches.reserve(size_t(total));
    // Stored as integers, the years and durations take few values: each text is made once.
    TextesPartages<qint64> annees, durees;
    Requete r(QStringLiteral("SELECT NFilm, DSalle, Duree FROM Film"));
    const auto anneeDe = [&] { return r.estEntier(1) ? annees.texte(r.entier(1), [&] { return r.texte(1); }) : r.texte(1); };
    const auto dureeDe = [&] {
      const auto faire = [&] { return r.texte(2) + QStringLiteral(" min"); };
      return r.estEntier(2) ? durees.texte(r.entier(2), faire) : faire();
    };
    while (r.suivante()) fiches.push_back({r.entier(0), {annee ? anneeDe() : QString(), duree ? dureeDe() : QString()}});
  }
  const ParCle<AnneeDuree> ficheDe(std::move(fiches));

  // The films in title order.
  t.lignes.reserve(int(total));
  std::vector<std::pair<qint64, int>> lignes;
  lignes.reserve(size_t(total));
  {
    Requete r(QStringLiteral("SELECT NFilm, TFilm FROM LFilms ORDER BY TFilm, NFilm"));
    while (r.suivante()) {
      const auto film = qint32(r.entier(0));
      LigneListe li;
      li.numero = film;
      li.cellules.reserve(nombreColonnes);
      li.cellules.append(r.texte(1));
      for (int c = 1; c < nombreColonnes; ++c) li.cellules.append(QString());
      if (const AnneeDuree* f = ficheDe.trouver(film)) {
        if (annee) li.cellules[colonneDe[kBoiteAnnee]] = f->annee;
        if (duree) li.cellules[colonneDe[kBoiteDuree]] = f->duree;
      }
      lignes.emplace_back(film, int(t.lignes.size()));
      t.lignes.append(std::move(li));
      if (total > 0 && (t.lignes.size() & 0x3FFF) == 0) avancer(double(t.lignes.size()) / double(total));
    }
  }
  const ParCle<int> ligneDe(std::move(lignes));
  ++etape;
  avancer(0);

  for (const Lien& l : kLiens) {
    if (colonneDe[l.boite] < 0) continue;
    const ParCle<QString> nomDe = noms(l.valeurs);
    Joindre j(t, ligneDe, colonneDe[l.boite]);
    Requete r(QString::fromLatin1(l.liens));
    while (r.suivante())
      if (const QString* nom = r.estEntier(1) ? nomDe.trouver(r.entier(1)) : nullptr) j.ajouter(r.entier(0), *nom);
    ++etape;
    avancer(0);
  }

  // Audio tracks: "language - ( sound type )", or the language alone when the sound type is not
  // found; a track without a language is left out.
  if (colonneDe[kBoitePistes] >= 0) {
    const ParCle<QString> langueDe = noms("SELECT NPays, Nom FROM Pays");
    const ParCle<QString> sonDe = noms("SELECT NTSonore, Nom FROM TSonore");
    TextesPartages<std::pair<const QString*, const QString*>> pistes;  // by the two names (one place per key)
    Joindre j(t, ligneDe, colonneDe[kBoitePistes]);
    Requete r(QStringLiteral("SELECT NFilm, NLangue, NTSonore FROM TSonoreFilms ORDER BY NFilm, NTSonore, NLangue, rowid"));
    while (r.suivante()) {
      const QString* langue = !r.estEntier(1) ? nullptr : langueDe.trouver(r.entier(1));
      if (!langue || langue->isEmpty()) continue;
      const QString* son = !r.estEntier(2) ? nullptr : sonDe.trouver(r.entier(2));
      j.ajouter(r.entier(0), !son ? *langue : pistes.texte({langue, son}, [&] {
        return *langue + QStringLiteral(" - ( ") + *son + QStringLiteral(" )");
      }));
    }
    ++etape;
  }
  if (progression) progression(100);
  return t;
}

TableauListe depuisTitres(const QStringList& titres) {
  TableauListe t = TableauListe::colonnes({});
  t.lignes.reserve(int(titres.size()));
  for (int i = 0; i < titres.size(); ++i) t.lignes.append({i + 1, {titres[i]}});
  return t;
}

}  // namespace LectureListes
}  // namespace kinorell
