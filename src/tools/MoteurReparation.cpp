#include "tools/MoteurReparation.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Schema.h"
#include "catalogue/TempsBande.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace kinorell::MoteurReparation {

namespace {

// The tables of values that can be repaired, their tag being the table's name in small letters;
// each one's key and its own link table come from the schema.
const char* const kTables[] = {"Acteur", "Bonus", "Coll",     "Costume", "Decor", "Distr",
                               "Effets", "FormatCinema", "Genre", "Monteur", "Musicien", "Pays",
                               "Prod",   "Realis", "Scen",   "Support", "TSonore"};

const LienValeurs& cible(const QString& tag) {
  for (const char* t : kTables)
    if (tag.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) return *Schema::lienDe(QLatin1String(t));
  throw ErreurCatalogue(QStringLiteral("La table « %1 » ne peut pas être réparée.").arg(tag));
}

int executer(const QString& sql, const QVariantList& valeurs = {}) {
  Requete r(sql, valeurs);
  r.executer();
  return r.modifications();
}

bool existe(const QString& sql) { return Requete(sql).suivante(); }

// The keys of one column, in the order read; nothing when it holds any value other than a whole
// number.
std::optional<std::vector<qint64>> clesEntieres(const QString& sql) {
  std::vector<qint64> cles;
  Requete r(sql);
  while (r.suivante()) {
    if (!r.estEntier(0)) return std::nullopt;
    cles.push_back(r.entier(0));
  }
  return cles;
}

// A set of whole-number keys: one bit per key when they are mostly small and close together (the
// usual numbering from 1), else the sorted keys searched.
class EnsembleCles {
 public:
  explicit EnsembleCles(std::vector<qint64> cles) : triees_(std::move(cles)) {
    const auto [plusPetite, plusGrande] = std::minmax_element(triees_.begin(), triees_.end());
    if (plusPetite != triees_.end() && *plusPetite >= 0 && *plusGrande <= 4 * qint64(triees_.size()) + (1 << 20)) {
      bits_.assign(size_t(*plusGrande) + 1, false);
      for (qint64 k : triees_) bits_[size_t(k)] = true;
      triees_.clear();
    } else {
      std::sort(triees_.begin(), triees_.end());
    }
  }
  bool contient(qint64 k) const {
    if (!bits_.empty()) return k >= 0 && k < qint64(bits_.size()) && bits_[size_t(k)];
    return std::binary_search(triees_.begin(), triees_.end(), k);
  }

 private:
  std::vector<qint64> triees_;
  std::vector<bool> bits_;
};

// The list rows' film numbers, read by one table's repair and kept for the next while nothing has
// been written to the catalogue since (by this connection or any other): the tables' repairs do not
// change the list rows.
class FilmsPresents {
 public:
  // At the start of a table's repair, inside its transaction: the numbers kept are let go when
  // anything was written since the last repair ended.
  void verifier() {
    if (ensemble_ && etat() != apresRepair_) ensemble_.reset();
  }
  // The numbers, or nothing when one is other than a whole number.
  const std::optional<EnsembleCles>& lire() {
    if (!ensemble_) {
      ensemble_.emplace(std::nullopt);
      if (auto cles = clesEntieres(QStringLiteral("SELECT NFilm FROM LFilms"))) ensemble_->emplace(std::move(*cles));
    }
    return *ensemble_;
  }
  // Once a table's repair is committed.
  void garder() { apresRepair_ = etat(); }

 private:
  struct Etat {
    quint64 generation = 0;
    qint64 ecritures = -1, version = -1;
    bool operator!=(const Etat& e) const {
      return generation != e.generation || ecritures != e.ecritures || version != e.version;
    }
  };
  static Etat etat() {
    Catalogue& c = Catalogue::instance();
    Requete version(QStringLiteral("PRAGMA data_version"));
    return {c.generation(), sqlite3_total_changes(c.connexion()), version.suivante() ? version.entier(0) : -1};
  }
  std::optional<std::optional<EnsembleCles>> ensemble_;  // outer: read or not
  Etat apresRepair_;
};

FilmsPresents& filmsPresents() {
  static FilmsPresents f;
  return f;
}

// Gives one blank to every missing text from the third column on, in the rows where `condition`
// (SQL on the table's own columns, or empty) holds. Number columns keep their missing values.
int remplirTextes(const QString& table, const QString& condition = {}) {
  const Table* t = Schema::table(table);
  const QStringList stockees = Catalogue::instance().colonnesStockees(table);
  QStringList affectations, manquants;
  for (int p = 2; p < stockees.size(); ++p) {
    const Colonne* c = t->colonne(stockees[p]);
    if (!c || c->type == TypeColonne::Entier) continue;
    const QString col = Schema::sqlColonne(table, c->nom);
    affectations << QStringLiteral("%1 = coalesce(%1, ' ')").arg(col);
    manquants << col + QStringLiteral(" IS NULL");
  }
  if (affectations.isEmpty()) return 0;
  QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE (%3)")
                    .arg(Schema::sqlTable(table), affectations.join(QStringLiteral(", ")),
                         manquants.join(QStringLiteral(" OR ")));
  if (!condition.isEmpty()) sql += QStringLiteral(" AND ") + condition;
  return executer(sql);
}

// Values merged into others: every reference to a merged value (Schema::references) moved to the
// value that takes it over, a link row that thereby becomes the copy of another taken away, then
// the merged values. One statement per reference for all the merges, through a temporary table of
// the merges.
int fusionner(const LienValeurs& c, const std::vector<std::pair<qint64, qint64>>& fusions) {
  const QString t = Schema::sqlTable(c.table), k = Schema::sqlColonne(c.table, c.cle);
  executer(QStringLiteral("CREATE TEMP TABLE fusions (ancien INTEGER PRIMARY KEY, nouveau INTEGER)"));
  executer(QStringLiteral("CREATE TEMP TABLE cibles (cle INTEGER PRIMARY KEY)"));
  struct Nettoyage {
    ~Nettoyage() {
      try {
        executer(QStringLiteral("DROP TABLE IF EXISTS temp.fusions"));
        executer(QStringLiteral("DROP TABLE IF EXISTS temp.cibles"));
      } catch (const ErreurCatalogue&) {
        // A catalogue closed meanwhile took its temporary tables with it.
      }
    }
  } nettoyage;
  {
    Requete ajouter(QStringLiteral("INSERT INTO temp.fusions VALUES (?, ?)"));
    for (const auto& [ancien, nouveau] : fusions) ajouter.reprendre({ancien, nouveau}).executer();
  }
  int n = 0;
  for (const QString& r : Schema::references(c.table)) {
    const QString lien = r.section(QLatin1Char('.'), 0, 0), colonne = r.section(QLatin1Char('.'), 1);
    const QString l = Schema::sqlTable(lien), col = Schema::sqlColonne(lien, colonne);
    QStringList autres;
    for (const Colonne& autre : Schema::table(lien)->colonnes)
      if (autre.nom.compare(Schema::nomColonne(lien, colonne), Qt::CaseInsensitive) != 0)
        autres << Schema::sqlColonne(lien, autre.nom);
    // The values that take over at least one row of this table.
    executer(QStringLiteral("DELETE FROM temp.cibles"));
    executer(QStringLiteral("INSERT OR IGNORE INTO temp.cibles SELECT nouveau FROM temp.fusions f "
                            "WHERE EXISTS (SELECT 1 FROM %1 WHERE %2 = f.ancien)")
                 .arg(l, col));
    const int m = executer(QStringLiteral("UPDATE %1 SET %2 = (SELECT nouveau FROM temp.fusions WHERE ancien = %1.%2) "
                                          "WHERE %2 IN (SELECT ancien FROM temp.fusions)")
                               .arg(l, col));
    if (m == 0) continue;
    // A row that becomes the copy of another (same values in every column) goes; the first stays.
    n += m + executer(QStringLiteral("DELETE FROM %1 WHERE %2 IN (SELECT cle FROM temp.cibles) AND rowid NOT IN "
                                     "(SELECT min(rowid) FROM %1 WHERE %2 IN (SELECT cle FROM temp.cibles) GROUP BY %2, %3)")
                          .arg(l, col, autres.join(QStringLiteral(", "))));
  }
  return n + executer(QStringLiteral("DELETE FROM %1 WHERE %2 IN (SELECT ancien FROM temp.fusions)").arg(t, k));
}

// The minutes the films of each medium take, in the order of the media's keys, and whether one of
// them has no duration.
struct Usage {
  qint64 support = 0, minutes = 0;
  bool dureeManquante = false;
};

// The durations of the films and the media's links read once each and summed in memory; nothing
// when a speed or a duration is other than a whole number (left to the engine's own arithmetic).
std::optional<std::vector<Usage>> usagesLus() {
  struct Duree {
    qint64 film, minutes;
    bool manquante;
  };
  std::vector<Duree> durees;
  {
    Requete r(QStringLiteral("SELECT NFilm, Vitesse, Duree FROM Film ORDER BY NFilm"));
    while (r.suivante()) {
      if (!r.estEntier(0) || !(r.estNul(1) || r.estEntier(1)) || !(r.estNul(2) || r.estEntier(2))) return std::nullopt;
      const qint64 duree = r.estNul(2) ? 0 : r.entier(2);
      durees.push_back({r.entier(0), TempsBande::pris(duree, r.estNul(1) || r.entier(1) != 0), r.estNul(2)});
    }
  }
  std::vector<Usage> usages;
  Requete r(QStringLiteral("SELECT NSupport, NFilm FROM SupportFilms ORDER BY NSupport"));
  while (r.suivante()) {
    if (!r.estEntier(0) || !r.estEntier(1)) return std::nullopt;
    const qint64 film = r.entier(1);
    const auto d = std::lower_bound(durees.begin(), durees.end(), film,
                                    [](const Duree& x, qint64 f) { return x.film < f; });
    if (d == durees.end() || d->film != film) continue;  // a film without its record takes nothing
    if (usages.empty() || usages.back().support != r.entier(0)) usages.push_back({r.entier(0)});
    usages.back().minutes += d->minutes;
    usages.back().dureeManquante |= d->manquante;
  }
  return usages;
}

std::vector<Usage> usages() {
  if (auto u = usagesLus()) return std::move(*u);
  std::vector<Usage> usages;
  Requete r(QStringLiteral("SELECT l.NSupport, sum(%1), sum(f.Duree IS NULL) FROM SupportFilms l JOIN Film f ON f.NFilm = "
                           "l.NFilm GROUP BY l.NSupport ORDER BY l.NSupport")
                .arg(TempsBande::sql(QStringLiteral("f.Duree"), QStringLiteral("f.Vitesse"))));
  while (r.suivante()) usages.push_back({r.entier(0), r.entier(1), r.entier(2) > 0});
  return usages;
}

// Pass D: the minutes used on each medium from the durations of its films.
int recalculerMinutes() {
  const std::vector<Usage> u = usages();
  struct Changement {
    qint64 cle, total, reste;
  };
  std::vector<Changement> changements;
  {
    Requete r(QStringLiteral("SELECT NSupport, dtotale, drestante FROM Support ORDER BY NSupport"));
    auto suivant = u.begin();  // the first usage not below the medium's key
    while (r.suivante()) {
      const qint64 cle = r.entier(0);
      while (suivant != u.end() && suivant->support < cle) ++suivant;
      const Usage usage = suivant != u.end() && suivant->support == cle ? *suivant : Usage{};
      // A medium without its total, or holding a film without a duration, keeps its minutes.
      if (r.estNul(1) || usage.dureeManquante) continue;
      qint64 total = r.entier(1), reste;
      if (usage.minutes > total) {
        total = usage.minutes;
        reste = 0;
      } else {
        reste = total - usage.minutes;
      }
      if (total != r.entier(1) || r.estNul(2) || reste != r.entier(2)) changements.push_back({cle, total, reste});
    }
  }
  Requete maj(QStringLiteral("UPDATE Support SET drestante = ?, dtotale = ? WHERE NSupport = ?"));
  for (const Changement& c : changements) maj.reprendre({c.reste, c.total, c.cle}).executer();
  return int(changements.size());
}

}  // namespace

QStringList tags() {
  QStringList l;
  for (const char* t : kTables) l << QString::fromLatin1(t).toLower();
  return l;
}

int ReparerDatabaseTotal(const QString& tag) {
  const LienValeurs& c = cible(tag);
  const QString &table = c.table, &cle = c.cleLien, &lien = c.lien;
  const QString t = Schema::sqlTable(table), l = Schema::sqlTable(lien), k = Schema::sqlColonne(table, cle);
  const QString utilisee = QStringLiteral("EXISTS (SELECT 1 FROM %1 l WHERE l.%2 = %3.%2)").arg(l, k, t);
  const bool support = table == QLatin1String("Support");
  int n = 0;

  // The values no link row names once pass A is done, when it found them.
  std::optional<std::vector<qint64>> inutilisees;
  Transaction tr;
  filmsPresents().verifier();
  // A. Link rows that point to nothing.
  if (existe(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(l))) {
    const QString orphelin = QStringLiteral("%2 IS NULL OR %2 NOT IN (SELECT +%2 FROM %1) "
                                            "OR NFilm IS NULL OR NFilm NOT IN (SELECT +NFilm FROM LFilms)")
                                 .arg(t, k);
    // The keys of the values and of the list rows are read once and the link rows, in the order
    // of their values, are checked in memory against them; the values their remaining links name
    // are noted on the way, for pass B. A value other than a whole number is left to the engine's
    // own comparison (such a link row names nothing: it goes).
    auto valeurs = clesEntieres(QStringLiteral("SELECT %1 FROM %2").arg(k, t));
    const std::optional<EnsembleCles>& films = filmsPresents().lire();
    if (valeurs && films) {
      std::sort(valeurs->begin(), valeurs->end());
      const EnsembleCles& presents = *films;
      std::vector<bool> nommee(valeurs->size(), false);
      std::vector<qint64> orphelins;
      bool autres = false;
      {
        Requete r(QStringLiteral("SELECT %1, NFilm, rowid FROM %2 ORDER BY %1").arg(k, l));
        size_t i = 0;  // the first value not below the link row's
        while (r.suivante()) {
          if (!r.estEntier(0) || !r.estEntier(1)) {
            autres = true;
            continue;
          }
          const qint64 v = r.entier(0);
          while (i < valeurs->size() && (*valeurs)[i] < v) ++i;
          if (i < valeurs->size() && (*valeurs)[i] == v && presents.contient(r.entier(1)))
            nommee[i] = true;
          else
            orphelins.push_back(r.entier(2));
        }
      }
      std::sort(orphelins.begin(), orphelins.end());
      Requete supprimer(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(l));
      for (qint64 ligne : orphelins) {
        supprimer.reprendre({ligne}).executer();
        n += supprimer.modifications();
      }
      if (autres)
        n += executer(QStringLiteral("DELETE FROM %1 WHERE (typeof(%2) != 'integer' OR typeof(NFilm) != 'integer') AND (%3)")
                          .arg(l, k, orphelin));
      inutilisees.emplace();
      for (size_t i = 0; i < valeurs->size(); ++i)
        if (!nommee[i]) inutilisees->push_back((*valeurs)[i]);
    } else {
      n += executer(QStringLiteral("DELETE FROM %1 WHERE %2").arg(l, orphelin));
    }
    if (support)
      n += executer(QStringLiteral("DELETE FROM TSupportFilms WHERE NFilm IS NULL "
                                   "OR NFilm NOT IN (SELECT +NFilm FROM LFilms)"));
  }

  // B. Values used by no film, values without a name, missing texts.
  if (table == QLatin1String("Pays"))
    n += executer(QStringLiteral("DELETE FROM Pays WHERE NOT %1 "
                                 "AND NOT EXISTS (SELECT 1 FROM LangueFilms a WHERE a.NLangue = Pays.NPays) "
                                 "AND NOT EXISTS (SELECT 1 FROM SousTitreFilms s WHERE s.NSousTitre = Pays.NPays)")
                      .arg(utilisee));
  else if (table != QLatin1String("TSonore") && !inutilisees)
    n += executer(QStringLiteral("DELETE FROM %1 WHERE NOT %2").arg(t, utilisee));
  else if (table != QLatin1String("TSonore")) {
    Requete supprimer(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t, k));
    for (qint64 v : *inutilisees) {
      supprimer.reprendre({v}).executer();
      n += supprimer.modifications();
    }
  }
  std::vector<qint64> sansNom;
  {
    Requete r(QStringLiteral("SELECT %1 FROM %2 WHERE Nom IS NULL AND %3").arg(k, t, utilisee));
    while (r.suivante()) sansNom.push_back(r.entier(0));
  }
  if (!sansNom.empty()) {
    Requete liens(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(l, k));
    Requete valeurs(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t, k));
    for (qint64 v : sansNom) {
      liens.reprendre({v}).executer();
      n += liens.modifications();
      valeurs.reprendre({v}).executer();
      n += valeurs.modifications();
    }
  }
  n += remplirTextes(table, utilisee);

  // C. Values of the same name: the smallest key takes over the others' links.
  QStringList noms;
  {
    Requete r(QStringLiteral("SELECT Nom FROM %1 WHERE Nom IS NOT NULL GROUP BY Nom HAVING count(*) > 1").arg(t));
    while (r.suivante()) noms << r.texte(0);
  }
  if (!noms.isEmpty()) {
    std::vector<std::pair<qint64, qint64>> fusions;  // the value merged, the one that takes it over
    Requete homonymes(QStringLiteral("SELECT %1 FROM %2 WHERE Nom = ? ORDER BY %1").arg(k, t));
    for (const QString& nom : std::as_const(noms)) {
      homonymes.reprendre({nom});
      if (!homonymes.suivante()) continue;
      const qint64 premiere = homonymes.entier(0);
      while (homonymes.suivante()) fusions.emplace_back(homonymes.entier(0), premiere);
    }
    if (!fusions.empty()) n += fusionner(c, fusions);
  }

  // D. Tape minutes.
  if (support) n += recalculerMinutes();
  tr.valider();
  filmsPresents().garder();
  return n;
}

int ReparerDatabaseFilms() {
  Transaction tr;
  int n = executer(QStringLiteral("DELETE FROM LFilms WHERE TFilm IS NULL"));
  n += remplirTextes(QStringLiteral("LFilms"));
  n += executer(QStringLiteral("DELETE FROM Film WHERE NFilm NOT IN (SELECT +NFilm FROM LFilms)"));
  n += remplirTextes(QStringLiteral("Film"));
  tr.valider();
  return n;
}

}  // namespace kinorell::MoteurReparation
