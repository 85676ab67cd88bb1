/*
 * Implements the catalogue's single-value operations on top of Requete and Transaction. The public
 * operations share a few helpers. valeurCle turns the callers' loose values into bound keys, and
 * premiereLigne finds one row's rowid with LIMIT 1. supprimerLigne, inserer and colonneEnPosition
 * do the writing, by rowid or by column position in the file's stored order. Each public write
 * opens a Transaction and calls valider() only after its steps succeed, so an exception or an
 * early return leaves the scope to cancel. ModifierValeur and RemplacerLienDouble catch everything
 * and report false instead.
 */
#include "catalogue/AccesBase.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Schema.h"

namespace kinorell::AccesBase {

namespace {

// A value as the older callers pass it: digits for keys, or a text already in quotes.
// A text of digits becomes a number; an empty text is refused, as the query it made was
// malformed.
QVariant valeurCle(const QVariant& v) {
  // A value that is not text passes unchanged; only a missing one (invalid or null) is refused.
  if (v.typeId() != QMetaType::QString) {
    if (!v.isValid() || v.isNull()) throw ErreurCatalogue(QStringLiteral("Valeur de recherche manquante."));
    return v;
  }
  // Examples: " 42 " gives the number 42; "'L''été'" gives the text L'été; "'42'" stays the text
  // 42, since the digit test runs before the quotes are removed; "Drame" passes as it is; blanks
  // alone throw.
  const QString t = v.toString().trimmed();
  if (t.isEmpty()) throw ErreurCatalogue(QStringLiteral("Valeur de recherche manquante."));
  bool ok = false;
  const qint64 n = t.toLongLong(&ok);
  if (ok) return n;
  if (t.size() >= 2 && t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\'')))
    return t.mid(1, t.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
  return t;
}

// The number formed by the leading digits of a text, blanks before them ignored (0 when none).
qint64 valeurNumerique(const QVariant& v) {
  // A value that is not text converts directly. Examples: " 12 ans" gives 12, "-3x" gives -3, and
  // "abc" or a lone "+" give 0, because toLongLong of a text with no digits fails to 0.
  if (v.typeId() != QMetaType::QString) return v.toLongLong();
  const QString t = v.toString().trimmed();
  int i = 0;
  if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) ++i;
  while (i < t.size() && t[i].isDigit()) ++i;
  return t.left(i).toLongLong();
}

// Positions follow the columns stored in the file, not the schema's order. The name comes back in
// double quotes, ready for SQL.
QString colonneEnPosition(const QString& table, int position) {
  const QStringList cols = Catalogue::instance().colonnesStockees(table);
  if (position < 0 || position >= cols.size())
    throw ErreurCatalogue(QStringLiteral("La table %1 n'a pas de colonne en position %2.")
                              .arg(Schema::nomTable(table))
                              .arg(position));
  return QLatin1Char('"') + cols[position] + QLatin1Char('"');
}

// colonneSql may arrive quoted (from colonneEnPosition), so the quotes are removed before the
// schema lookup of its length limit.
void verifierLimite(const QString& table, const QString& colonneSql, const QVariant& v) {
  QString nom = colonneSql;
  nom.remove(QLatin1Char('"'));
  Schema::verifierLongueur(table, nom, v);
}

// rowid of the first row matching `filtre`, or -1.
qint64 premiereLigne(const QString& table, const QString& filtre, const QVariantList& valeurs,
                     const QString& ordre = {}) {
  // Only schema names and ? placeholders reach the SQL text; every value is bound. With ordre
  // empty, which matching row comes first is up to the engine.
  QString sql = QStringLiteral("SELECT rowid FROM %1 WHERE %2").arg(Schema::sqlTable(table), filtre);
  if (!ordre.isEmpty()) sql += QStringLiteral(" ORDER BY ") + ordre;
  sql += QStringLiteral(" LIMIT 1");
  Requete r(sql, valeurs);
  return r.suivante() ? r.entier(0) : -1;
}

bool supprimerLigne(const QString& table, qint64 rowid) {
  // A -1 from a failed premiereLigne means there is nothing to delete, so callers pass its result
  // straight in.
  if (rowid < 0) return false;
  Requete r(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(Schema::sqlTable(table)), {rowid});
  r.executer();
  return r.modifications() > 0;
}

bool existe(const QString& table, const QString& colonne, const QVariant& valeur) {
  return premiereLigne(table, Schema::sqlColonne(table, colonne) + QStringLiteral(" = ?"), {valeurCle(valeur)}) >= 0;
}

// valeurs needs at least as many entries as colonnes. Every length is checked before the statement
// is built, so an overlong value throws with nothing written. The result is always true; failures
// throw.
bool inserer(const QString& table, const QStringList& colonnes, const QVariantList& valeurs) {
  QStringList marques;
  for (int i = 0; i < colonnes.size(); ++i) {
    marques << QStringLiteral("?");
    verifierLimite(table, colonnes[i], valeurs[i]);
  }
  Requete r(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(Schema::sqlTable(table), colonnes.join(QStringLiteral(", ")), marques.join(QStringLiteral(", "))),
            valeurs);
  r.executer();
  return true;
}

}  // namespace

bool AjouterValeur(const QString& table, const QString& colonne, const QVariant& valeur, int position,
                   const QVariant& texte) {
  // Called only for its check of the column name; the returned name is not kept.
  Schema::nomColonne(table, colonne);
  Transaction t;
  const QString c0 = colonneEnPosition(table, 0);
  const QString cp = colonneEnPosition(table, position);
  // At position 0 the row gets only texte, in column 0, and valeur is not used. Otherwise valeur
  // is the key in column 0 and texte goes to column `position`. Both positions are resolved first,
  // so a bad one throws before any write.
  if (position == 0)
    inserer(table, {c0}, {texte});
  else
    inserer(table, {c0, cp}, {valeurCle(valeur), texte});
  t.valider();
  return true;
}

bool ModifierValeur(const QString& table, const QString& colonne, const QVariant& valeur, int position,
                    const QVariant& nouveau) noexcept {
  try {
    Transaction t;
    const qint64 ligne =
        premiereLigne(table, Schema::sqlColonne(table, colonne) + QStringLiteral(" = ?"), {valeurCle(valeur)});
    // No match returns without valider(), so the scope cancels; nothing had been written.
    if (ligne < 0) return false;
    const QString cp = colonneEnPosition(table, position);
    verifierLimite(table, cp, nouveau);
    Requete r(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(Schema::sqlTable(table), cp),
              {nouveau.isValid() ? nouveau : QVariant(QString()), ligne});
    r.executer();
    const bool ecrit = r.modifications() > 0;
    t.valider();
    return ecrit;
  } catch (...) {
    return false;
  }
}

bool NomPris(const QString& table, const QString& colonne, const QVariant& valeur, int position, const QString& nom) {
  // The name column is compared through the catalogue's collation. valeur, when given, excludes
  // the row bearing that key. Example: renaming key 3, named "Drame", to "DRAME" matches only row
  // 3, which is excluded, so the name is not taken.
  QString filtre = QStringLiteral("%1 = ? COLLATE %2").arg(colonneEnPosition(table, position), QString::fromLatin1(Schema::collation()));
  QVariantList valeurs{nom.trimmed()};
  if (valeur.isValid() && !valeur.isNull()) {
    filtre += QStringLiteral(" AND %1 <> ?").arg(Schema::sqlColonne(table, colonne));
    valeurs << valeurCle(valeur);
  }
  return premiereLigne(table, filtre, valeurs) >= 0;
}

bool LireNumero(const QString& table, const QString& colonne, const QString&, const QVariant& valeur,
                QString& numero) {
  // SELECT * makes column 0 of the stored order the value read into `numero`.
  Requete r(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? LIMIT 1")
                .arg(Schema::sqlTable(table), Schema::sqlColonne(table, colonne)),
            {valeurCle(valeur)});
  if (!r.suivante()) return false;
  numero = r.texte(0);
  return true;
}

bool RemplacerLien(const QString& table, const QString& colonne, const QVariant& ancien, const QVariant& nouveau,
                   const QVariant& film) {
  const QString c = Schema::sqlColonne(table, colonne);
  const QString filtre = c + QStringLiteral(" = ? AND \"NFilm\" = ?");
  Transaction t;
  // The old link goes first. When ancien equals nouveau, the check below then finds nothing and
  // the same link is written again, which counts as a write.
  bool ecrit = supprimerLigne(table, premiereLigne(table, filtre, {valeurCle(ancien), valeurCle(film)}));
  if (premiereLigne(table, filtre, {valeurCle(nouveau), valeurCle(film)}) < 0)
    ecrit = inserer(table, {colonneEnPosition(table, 0), colonneEnPosition(table, 1)},
                    {valeurCle(nouveau), valeurCle(film)}) ||
            ecrit;
  t.valider();
  return ecrit;
}

bool RemplacerLienDouble(const QString& table, const QString& nomA, const QString& nomB, const QVariant& ancienA,
                         const QVariant& ancienB, const QVariant& nouveauA, const QVariant& nouveauB,
                         const QVariant& film) noexcept {
  bool ecrit = false;
  try {
    Transaction t;
    const QString filtre = Schema::sqlColonne(table, nomA) + QStringLiteral(" = ? AND ") +
                           Schema::sqlColonne(table, nomB) + QStringLiteral(" = ? AND \"NFilm\" = ?");
    // Each step on its own: a failing step is skipped and the next one runs.
    try {
      ecrit = supprimerLigne(table, premiereLigne(table, filtre, {valeurCle(ancienA), valeurCle(ancienB), valeurCle(film)},
                                                  QStringLiteral("\"NFilm\" ASC")));
    } catch (...) {
    }
    try {
      // The lookup keys go through valeurCle, but the insert uses the leading number of each
      // value, in stored order column 0 = nouveauB, 1 = film, 2 = nouveauA. Example: nouveauA "2",
      // nouveauB "5" and film "17" give the row (5, 17, 2).
      if (premiereLigne(table, filtre, {valeurCle(nouveauA), valeurCle(nouveauB), valeurCle(film)}) < 0)
        ecrit = inserer(table,
                        {colonneEnPosition(table, 0), colonneEnPosition(table, 1), colonneEnPosition(table, 2)},
                        {valeurNumerique(nouveauB), valeurNumerique(film), valeurNumerique(nouveauA)}) ||
                ecrit;
    } catch (...) {
    }
    t.valider();
    return ecrit;
  } catch (...) {
    return false;
  }
}

bool SupprimerLien(const QString& table, const QString& colonne, const QVariant& valeur, const QVariant& film) {
  Transaction t;
  const bool ecrit = supprimerLigne(
      table, premiereLigne(table, Schema::sqlColonne(table, colonne) + QStringLiteral(" = ? AND \"NFilm\" = ?"),
                           {valeurCle(valeur), valeurCle(film)}));
  t.valider();
  return ecrit;
}

bool SupprimerLienDouble(const QString& table, const QString& nomA, const QString& nomB, const QVariant& valeurA,
                         const QVariant& valeurB, const QVariant& film) {
  const QString filtre = Schema::sqlColonne(table, nomA) + QStringLiteral(" = ? AND ") +
                         Schema::sqlColonne(table, nomB) + QStringLiteral(" = ? AND \"NFilm\" = ?");
  Transaction t;
  const bool ecrit = supprimerLigne(
      table, premiereLigne(table, filtre, {valeurCle(valeurA), valeurCle(valeurB), valeurCle(film)},
                           QStringLiteral("\"NFilm\" ASC")));
  t.valider();
  return ecrit;
}

bool ExisteValeur(const QString& table, const QString& colonne, const QVariant& valeur, bool& trouve, int& marque) {
  trouve = false;
  if (existe(table, colonne, valeur)) {
    trouve = true;
    marque = 1;
  }
  return trouve;
}

bool SupprimerValeur(const QString& table, const QString& colonne, const QVariant& valeur) {
  // The key is normalised once, before the scope opens, so a missing key throws before anything
  // begins.
  const QVariant v = valeurCle(valeur);
  Transaction t;
  int n = 0;
  auto supprimer = [&](const QString& nomTable) {
    Requete r(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                  .arg(Schema::sqlTable(nomTable), Schema::sqlColonne(nomTable, colonne)),
              {v});
    r.executer();
    n += r.modifications();
  };
  supprimer(table);
  // The same column name is resolved in LFilms; both deletions run in one scope and count toward
  // the same result.
  if (table == QLatin1String("Film")) supprimer(QStringLiteral("LFilms"));
  t.valider();
  return n > 0;
}

bool AjouterSiAbsent(const QString& table, const QString& colonne, const QVariant& valeur, const QVariant& texte) {
  Transaction t;
  // An existing key returns before valider(), leaving the scope to cancel with nothing written.
  if (existe(table, colonne, valeur)) return false;
  inserer(table, {colonneEnPosition(table, 0), colonneEnPosition(table, 1)}, {valeurCle(valeur), texte});
  t.valider();
  return true;
}

qint32 ProchainNumero(const QString& colonne, const QString& table, qint32& suivant) {
  // max() of an empty table is NULL, which leaves 1; a largest key of 41 gives 42. The result is
  // also stored in `suivant`.
  Requete r(QStringLiteral("SELECT max(%1) FROM %2").arg(Schema::sqlColonne(table, colonne), Schema::sqlTable(table)));
  suivant = 1;
  if (r.suivante() && !r.estNul(0)) suivant = qint32(r.entier(0) + 1);
  return suivant;
}

}  // namespace kinorell::AccesBase
