/*
 * Deletes records of the main window's lists inside a Transaction. A film loses its Film and
 * LFilms rows and its rows in each link table that Schema lists. Any other entity is first probed
 * through each schema reference for a row still using its number, and deleted by its table's key
 * only when none is found. kEntites maps the upper list's names to tables, so "Medias" deletes
 * from Support. An ErreurCatalogue becomes an Echec message.
 */
#include "mainwindow/editing/Suppressions.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Schema.h"

namespace kinorell::Suppressions {

namespace {

// The upper list's entities that may be deleted, by the upper list's name for them; the rows that
// refuse a delete are the schema's references to the table, the row deleted is the table's key.
struct Entite {
  const char* tableListe;
  const char* table;
};

// "Film" is absent here; supprimerEntite handles it before the lookup.
const Entite kEntites[] = {
    {"Acteur", "Acteur"}, {"Realis", "Realis"},   {"Pays", "Pays"},       {"Coll", "Coll"},
    {"Genre", "Genre"},   {"Medias", "Support"}, {"TSonore", "TSonore"}, {"TSupport", "TSupport"},
};

const Entite* entite(const QString& tableListe) {
  for (const Entite& e : kEntites)
    if (tableListe == QLatin1String(e.tableListe)) return &e;
  return nullptr;
}

Issue echec(const QString& raison) {
  return {Issue::Etat::Echec, QStringLiteral("La suppression n'a pas été faite : ") + raison};
}

void supprimerLignes(const QString& table, const QString& colonne, qint64 valeur) {
  Requete(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(Schema::sqlTable(table), Schema::sqlColonne(table, colonne)),
          {valeur})
      .executer();
}

}  // namespace

Issue supprimerFilm(qint32 nfilm) {
  try {
    Transaction t;
    supprimerLignes(QStringLiteral("Film"), QStringLiteral("NFilm"), nfilm);
    supprimerLignes(QStringLiteral("LFilms"), QStringLiteral("NFilm"), nfilm);
    for (const QString& lien : Schema::tablesLiensFilm()) supprimerLignes(lien, QStringLiteral("NFilm"), nfilm);
    t.valider();
    return {Issue::Etat::Fait, {}};
  } catch (const ErreurCatalogue& e) {
    return echec(e.message());
  }
}

QStringList references(const QString& tableListe) {
  const Entite* e = entite(tableListe);
  return e ? Schema::references(QString::fromLatin1(e->table)) : QStringList();
}

Issue supprimerEntite(const QString& tableListe, qint32 numero) {
  if (tableListe == QLatin1String("Film")) return supprimerFilm(numero);
  const Entite* e = entite(tableListe);
  if (!e) return echec(QStringLiteral("cette liste ne se supprime pas."));
  try {
    Transaction t;
    for (const QString& ref : references(tableListe)) {
      // Each reference "Table.Colonne" is split at its first dot.
      const QString table = ref.section(QLatin1Char('.'), 0, 0), colonne = ref.section(QLatin1Char('.'), 1);
      Requete r(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                    .arg(Schema::sqlTable(table), Schema::sqlColonne(table, colonne)),
                {numero});
      // The first reference still in use refuses the deletion; returning before valider deletes
      // nothing.
      if (r.suivante())
        return {Issue::Etat::Refuse,
                QStringLiteral("Cette donnée ne peut pas être supprimée : des films l'utilisent encore.")};
    }
    const QString table = QString::fromLatin1(e->table);
    // The entity's row is deleted by its table's key column.
    supprimerLignes(table, Schema::cle(table), numero);
    t.valider();
    return {Issue::Etat::Fait, {}};
  } catch (const ErreurCatalogue& e) {
    return echec(e.message());
  }
}

}  // namespace kinorell::Suppressions
