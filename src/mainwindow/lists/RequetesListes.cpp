#include "mainwindow/lists/RequetesListes.h"

#include "catalogue/AccesBase.h"
#include "catalogue/Catalogue.h"
#include "catalogue/Schema.h"
#include "mainwindow/lists/TypesListe.h"

#include <QElapsedTimer>
#include <QSet>

namespace kinorell::RequetesListes {

namespace {
const QString kApostrophes = QStringLiteral("''");
const QString kApostrophe = QStringLiteral("'");
}  // namespace

LignesListe lireListe(int tris, const std::function<void(int)>& progression) {
  LignesListe l;
  const TypeListe* t = TypesListe::type(tris);
  if (!t) return l;
  const QString nom = Schema::sqlColonne(t->table, t->ordre);
  // Sorted through the name column's index, in the catalogue's French collation.
  Requete r(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %2 ASC")
                .arg(Schema::sqlColonne(t->table, t->cle), nom, Schema::sqlTable(t->table)));
  QElapsedTimer chrono;
  chrono.start();
  while (r.suivante()) {
    l.numeros.append(qint32(r.entier(0)));
    if (r.estNul(1)) {
      l.textes.append(QStringLiteral(" "));
    } else {
      QString texte = r.texte(1);
      if (texte.contains(kApostrophes)) texte.replace(kApostrophes, kApostrophe);
      l.textes.append(texte);
    }
    if (progression && (l.numeros.size() & 1023) == 0 && chrono.elapsed() >= 50) {
      progression(l.taille());
      chrono.restart();
    }
  }
  return l;
}

LignesListe lireFilmsLies(int tris, qint32 numero) {
  LignesListe l;
  const TypeListe* t = TypesListe::type(tris);
  if (!t || !t->aFilmsLies()) return l;
  // One statement: the link rows joined to the films' titles.
  Requete r(QStringLiteral("SELECT f.\"NFilm\", f.\"TFilm\" FROM %1 AS l JOIN \"LFilms\" AS f "
                           "ON f.\"NFilm\" = l.\"NFilm\" WHERE l.%2 = ?")
                .arg(Schema::sqlTable(t->tableLien), Schema::sqlColonne(t->tableLien, t->cleLien)),
            {numero});
  QSet<qint32> vus;
  while (r.suivante()) {
    const qint32 film = qint32(r.entier(0));
    // A film linked twice to the value (two tracks of one sound type) is listed once.
    if (vus.contains(film)) continue;
    vus.insert(film);
    l.numeros.append(film);
    l.textes.append(r.texte(1));
  }
  return l;
}

int longueurNom(const QString& table) {
  const Table* t = Schema::table(table);
  return t && t->colonnes.size() > 1 ? t->colonnes.at(1).limite : 0;
}

Renommage renommer(const QString& table, const QString& cle, qint32 numero, const QString& texte) {
  Renommage res;
  if (texte.trimmed().isEmpty()) {
    // A list row without a name is never stored: the old name stays.
    res.annule = true;
    return res;
  }
  try {
    const QString colonne = Schema::table(table) ? Schema::table(table)->colonnes.at(1).nom : QString();
    res.texte = Schema::couper(table, colonne, texte);
    res.ecrit = AccesBase::ModifierValeur(table, cle, numero, 1, res.texte);
    if (res.ecrit) return res;
    Requete existe(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
                       .arg(Schema::sqlTable(table), Schema::sqlColonne(table, cle)),
                   {numero});
    res.raison = existe.suivante()
                     ? QStringLiteral("Le catalogue n'a pas accepté le nouveau nom « %1 ».").arg(res.texte)
                     : QStringLiteral("Cette fiche n'existe plus dans le catalogue : le nouveau nom n'a pas "
                                      "été enregistré.");
  } catch (const ErreurCatalogue& e) {
    res.ecrit = false;
    res.raison = QStringLiteral("Le nouveau nom n'a pas été enregistré : %1").arg(e.message());
  } catch (...) {
    res.ecrit = false;
    res.raison = QStringLiteral("Le nouveau nom n'a pas été enregistré.");
  }
  return res;
}

}  // namespace kinorell::RequetesListes
