/*
 * Builds the table of the nine list kinds once, on first use, and answers lookups in it: by kind
 * number, and by the General::TableListe value that says where a rename is written. Each entry
 * comes from a helper that turns the C strings into QString and asks the schema for the key
 * column. For every kind but the films, the helper also fills the link table and its value column
 * from the schema's link description. The icon position is the kind plus one.
 */
#include "mainwindow/lists/TypesListe.h"

#include "catalogue/Schema.h"

#include <array>

namespace kinorell::TypesListe {

namespace {

// One kind: the table read and the texts shown; its key and its link to the films come from the schema.
TypeListe type(int tris, const char* table, const char* ordre, const char* titre, const char* compteur,
               const char* tableListe, const char* typeFiche = "", const char* typePopup = "") {
  auto q = [](const char* s) { return QString::fromUtf8(s); };
  // The icon is tris + 1, so kind 3 (countries) takes icon 4; the link fields start empty and are
  // filled below only for kinds above 0.
  TypeListe t{tris, q(table), Schema::cle(q(table)), q(ordre), q(titre), q(compteur), tris + 1, q(tableListe),
              q(typeFiche), q(typePopup), {}, {}};
  if (tris > 0) {
    // The schema's link for the kind's table gives tableLien, which aFilmsLies later tests.
    const LienValeurs* l = Schema::lienDe(t.table);
    t.tableLien = l->lien;
    t.cleLien = l->cleLien;
  }
  return t;
}

const std::array<TypeListe, kNombre>& types() {
  // A function-local static, built on the first call and shared by every later one.
  static const std::array<TypeListe, kNombre> t = {{
      type(0, "LFilms", "TFilm", " Liste des Films ", " Film(s) ...", "Film", "Film", "Film"),
      type(1, "Acteur", "Nom", " Liste des Acteurs ", " Acteur(s) ...", "Acteur", "Acteur"),
      type(2, "Realis", "Nom", " Liste des Réalisateurs", " Réalisateur(s) ...", "Realis", "Realis"),
      type(3, "Pays", "Nom", " Liste des Pays", " Pays ...", "Pays"),
      type(4, "Coll", "Nom", " Liste des Collections", " Collection(s) ...", "Coll"),
      type(5, "Genre", "Nom", " Liste des Genres de Films", " Genre(s) de Films ...", "Genre"),
      type(6, "Support", "Nom", " Liste des Médias", " Média(s) ...", "Medias"),
      // The sound types are recognised by an empty TableListe.
      type(7, "TSonore", "Nom", " Liste des Types Sonores", " Type(s) sonore(s) ...", ""),
      type(8, "TSupport", "Nom", " Liste des Types de Support", " Type(s) de Support ...", "TSupport"),
  }};
  return t;
}

}  // namespace

const TypeListe* type(int tris) {
  // Any tris outside 0 to 8 gives nullptr.
  return tris >= 0 && tris < kNombre ? &types()[size_t(tris)] : nullptr;
}

Cible cibleRenommage(const QString& tableListe) {
  // "Film" is matched here because the loop below skips the films' entry.
  if (tableListe == QLatin1String("Film")) return cibleFilms();
  for (const TypeListe& t : types())
    if (!t.estFilm() && t.tableListe == tableListe) return {t.table, t.cle};
  // No match, for example an unknown TableListe, gives an empty Cible whose valide() is false.
  return {};
}

Cible cibleFilms() { return {types()[0].table, types()[0].cle}; }

}  // namespace kinorell::TypesListe
