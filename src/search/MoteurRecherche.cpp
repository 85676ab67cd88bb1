#include "search/MoteurRecherche.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Schema.h"

#include <QElapsedTimer>
#include <QHash>

namespace kinorell {

int ResultatRecherche::nombreNoeuds() const {
  int n = 1 + int(noeuds.size());
  for (const NoeudResultat& r : noeuds) n += int(r.films.size());
  return n;
}

QString ResultatRecherche::cleFilm(int i, int j) const {
  return QStringLiteral("N %1-%2").arg(noeuds[size_t(i)].rang).arg(j);
}

namespace MoteurRecherche {

namespace {

// Calls the gauge at most every 50 ms, and always for 0 and 100.
class Jauge {
 public:
  explicit Jauge(const Progression& p) : p_(p) {
    if (p_) p_(0);
    chrono_.start();
  }
  void avancer(qint64 fait, qint64 total) {
    // The clock is read every 256 steps only.
    if (!p_ || total <= 0 || (fait & 255) != 0 || chrono_.elapsed() < 50) return;
    chrono_.restart();
    p_(int(fait * 100 / total));
  }
  ~Jauge() {
    if (p_) p_(100);
  }

 private:
  const Progression& p_;
  QElapsedTimer chrono_;
};

QString t(const QString& table) { return Schema::sqlTable(table); }
QString c(const QString& table, const QString& colonne) { return Schema::sqlColonne(table, colonne); }

// The key of the first row of `table` named `nom` (letter case ignored), or 0.
qint64 cleDuNom(const QString& table, const QString& nom) {
  const QString cle = Schema::cle(table);
  Requete r(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %1 LIMIT 1")
                .arg(c(table, cle), t(table), c(table, QStringLiteral("Nom"))),
            {nom});
  return r.suivante() ? r.entier(0) : 0;
}

}  // namespace

QString racineFilms() { return QStringLiteral("Liste des films Triés"); }
QString racinePret(const QString& emprunteur) { return QStringLiteral("Liste des films Prêtés à ") + emprunteur; }

bool titreCorrespond(const QString& titre, const QString& texte, bool partout) {
  const QString s = texte.trimmed();
  if (s.isEmpty()) return true;
  return partout ? titre.contains(s, Qt::CaseInsensitive) : titre.startsWith(s, Qt::CaseInsensitive);
}

bool nomCorrespond(const QString& nom, const QString& texte, bool partout) {
  if (nom.isNull()) return false;
  if (texte.isEmpty()) return true;
  return partout ? nom.contains(texte, Qt::CaseInsensitive) : nom.startsWith(texte, Qt::CaseInsensitive);
}

bool couleurPasse(qint64 code, bool couleur, bool noirBlanc) {
  const bool enCouleur = code & 5, enNoirBlanc = code & 2;
  if (!enCouleur && !enNoirBlanc) return true;
  return (enCouleur && couleur) || (enNoirBlanc && noirBlanc);
}

ResultatRecherche RechercherFilms(const Criteres::CriteresFilm& cr, const Progression& p) {
  Jauge jauge(p);
  ResultatRecherche res;
  res.texteRacine = racineFilms();

  // Lookup criteria: a name found nowhere turns its test off.
  const qint64 support = cr.support ? cleDuNom(QStringLiteral("TSupport"), *cr.support) : 0;
  const qint64 sousTitre = cr.sousTitre ? cleDuNom(QStringLiteral("Pays"), *cr.sousTitre) : 0;
  const qint64 format = cr.formatCinema ? cleDuNom(QStringLiteral("FormatCinema"), *cr.formatCinema) : 0;

  // One statement: the films walked in number order when a range is active (films with a Film
  // row), else every list row in title order; the link tests as sub-queries on their indexes.
  const bool parNumero = cr.duree || cr.annee;
  QString sql = parNumero ? QStringLiteral("SELECT l.\"NFilm\", l.\"TFilm\", f.\"Couleur\" FROM \"Film\" f "
                                           "JOIN \"LFilms\" l ON l.\"NFilm\" = f.\"NFilm\" WHERE 1")
                          : QStringLiteral("SELECT l.\"NFilm\", l.\"TFilm\", f.\"Couleur\" FROM \"LFilms\" l "
                                           "LEFT JOIN \"Film\" f ON f.\"NFilm\" = l.\"NFilm\" WHERE 1");
  // The tests read the film's number from the table walked, so they run before its list row is read.
  const QString film = parNumero ? QStringLiteral("f.\"NFilm\"") : QStringLiteral("l.\"NFilm\"");
  QVariantList v;
  if (cr.duree) {
    sql += QStringLiteral(" AND f.\"Duree\" BETWEEN ? AND ?");
    v << cr.duree->first << cr.duree->second;
  }
  if (cr.annee) {
    sql += QStringLiteral(" AND f.\"DSalle\" BETWEEN ? AND ?");
    v << cr.annee->first << cr.annee->second;
  }
  auto lien = [&](const char* table, const char* cle, qint64 valeur) {
    if (valeur == 0) return;
    sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM \"%1\" k WHERE k.\"NFilm\" = %3 AND k.\"%2\" = ?)")
               .arg(QLatin1String(table), QLatin1String(cle), film);
    v << valeur;
  };
  lien("TSupportFilms", "NTSupport", support);
  lien("SousTitreFilms", "NSousTitre", sousTitre);
  lien("FormatCinemaFilms", "NFormatCinema", format);
  if (cr.standard) {
    // The film's first medium holds that standard; a film without medium fails.
    sql += QStringLiteral(
        " AND (SELECT (SELECT s.\"Standard\" FROM \"Support\" s WHERE s.\"nsupport\" = m.\"NSupport\") "
        "FROM \"SupportFilms\" m WHERE m.\"NFilm\" = %1 ORDER BY m.rowid LIMIT 1) = ?")
               .arg(film);
    v << *cr.standard;
  }
  // A film without Film row passes the video-format test.
  sql += QStringLiteral(" AND (f.\"NFilm\" IS NULL OR f.\"FormatVideo\" = ?)");
  v << cr.formatVideo;
  sql += parNumero ? QStringLiteral(" ORDER BY f.\"NFilm\"") : QStringLiteral(" ORDER BY l.\"TFilm\"");

  Requete r(sql, v);
  while (r.suivante()) {
    if (!couleurPasse(r.entier(2), cr.couleur, cr.noirBlanc)) continue;
    const QString titre = r.texte(1);
    if (!titreCorrespond(titre, cr.texte, cr.partout)) continue;
    NoeudResultat n;
    n.numero = qint32(r.entier(0));
    n.cle = QLatin1Char('L') + QString::number(n.numero);
    n.texte = titre;
    res.noeuds.push_back(std::move(n));
  }
  return res;
}

ResultatRecherche RecherchePret(const QString& emprunteur, const QString& texteAffiche) {
  ResultatRecherche res;
  res.texteRacine = racinePret(texteAffiche);
  const qint64 pret = cleDuNom(QStringLiteral("Pret"), emprunteur.trimmed());
  if (pret == 0) return res;
  Requete r(QStringLiteral("SELECT f.\"NFilm\", l.\"NFilm\", l.\"TFilm\" FROM \"Film\" f "
                           "LEFT JOIN \"LFilms\" l ON l.\"NFilm\" = f.\"NFilm\" WHERE f.\"PPret\" = ? ORDER BY f.\"NFilm\""),
            {pret});
  // A film without list row leaves a gap in the numbering.
  for (int i = 1; r.suivante(); ++i) {
    if (r.estNul(1)) continue;
    NoeudResultat n;
    n.numero = qint32(r.entier(0));
    n.cle = QLatin1Char('L') + QString::number(i);
    n.texte = r.texte(2).toUpper();
    res.noeuds.push_back(std::move(n));
  }
  return res;
}

ResultatRecherche RechercheComplexe(const Criteres::GenreRecherche& g, const QString& texte, bool partout,
                                    const Progression& p) {
  Jauge jauge(p);
  ResultatRecherche res;
  res.texteRacine = g.racine;
  res.imageRacine = g.image;

  qint64 total = 0;
  {
    Requete n(QStringLiteral("SELECT count(*) FROM %1").arg(t(g.table)));
    if (n.suivante()) total = n.entier(0);
  }
  // The records in name order; the names are compared here, where letter case is ignored for
  // all of Unicode.
  Requete r(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %2").arg(c(g.table, g.cle), c(g.table, QStringLiteral("Nom")),
                                                                     t(g.table)));
  QHash<qint32, int> parCle;
  for (int rang = 0; r.suivante(); ++rang) {
    jauge.avancer(rang, total * 2);
    const QString nom = r.estNul(1) ? QString() : r.texte(1);
    if (!nomCorrespond(nom, texte, partout)) continue;
    NoeudResultat n;
    n.numero = qint32(r.entier(0));
    n.cle = QStringLiteral("L ") + QString::number(n.numero);
    n.texte = nom;
    n.image = g.image;
    n.tris = g.tris;
    n.rang = rang;
    parCle.insert(n.numero, int(res.noeuds.size()));
    res.noeuds.push_back(std::move(n));
  }
  if (res.noeuds.empty()) return res;

  // The films of the records found, joined to their titles: the whole link table at once when
  // most records match, else the records' keys bound by batches.
  const QString lienT = t(g.tableLien), lienC = c(g.tableLien, g.cleLien);
  const QString ordre = g.tableLien == QLatin1String("LangueFilms") ? QStringLiteral(", l.\"NLangue\"") : QString();
  const QString base = QStringLiteral("SELECT l.%1, l.\"NFilm\", f.\"TFilm\" FROM %2 l JOIN \"LFilms\" f "
                                      "ON f.\"NFilm\" = l.\"NFilm\"")
                           .arg(lienC, lienT);
  auto lire = [&](Requete& q) {
    while (q.suivante()) {
      const auto it = parCle.constFind(qint32(q.entier(0)));
      if (it == parCle.cend()) continue;
      res.noeuds[size_t(*it)].films.push_back({qint32(q.entier(1)), q.texte(2)});
    }
  };
  const qint64 trouves = qint64(res.noeuds.size());
  if (trouves * 4 >= total) {
    Requete q(base + QStringLiteral(" ORDER BY l.%1, l.\"NFilm\"%2").arg(lienC, ordre));
    lire(q);
  } else {
    constexpr int kLot = 400;
    QString marques;
    for (int i = 0; i < kLot; ++i) marques += i ? QStringLiteral(",?") : QStringLiteral("?");
    for (qint64 debut = 0; debut < trouves; debut += kLot) {
      jauge.avancer(total + debut * total / trouves, total * 2);
      const int n = int(std::min<qint64>(kLot, trouves - debut));
      QVariantList cles;
      for (int i = 0; i < n; ++i) cles << res.noeuds[size_t(debut + i)].numero;
      const QString m = n == kLot ? marques : marques.left(n * 2 - 1);
      Requete q(base + QStringLiteral(" WHERE l.%1 IN (%2) ORDER BY l.%1, l.\"NFilm\"%3").arg(lienC, m, ordre), cles);
      lire(q);
    }
  }
  return res;
}

QStringList NomsListe(const QString& table) {
  QStringList noms;
  Requete r(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(c(table, QStringLiteral("Nom")), t(table)));
  while (r.suivante())
    if (!r.estNul(0)) noms << r.texte(0);
  return Criteres::trierNoms(noms);
}

}  // namespace MoteurRecherche
}  // namespace kinorell
