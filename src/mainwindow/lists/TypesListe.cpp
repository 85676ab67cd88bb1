#include "mainwindow/lists/TypesListe.h"

#include <array>

namespace kinorell::TypesListe {

namespace {

const std::array<TypeListe, kNombre>& types() {
  auto q = [](const char* s) { return QString::fromUtf8(s); };
  static const std::array<TypeListe, kNombre> t = {{
      {0, q("LFilms"), q("NFilm"), q("TFilm"), q(" Liste des Films "), q(" Film(s) ..."), 1, q("Film"),
       q("Film"), q("Film"), {}, {}},
      {1, q("Acteur"), q("NActeur"), q("Nom"), q(" Liste des Acteurs "), q(" Acteur(s) ..."), 2, q("Acteur"),
       q("Acteur"), {}, q("ActeurFilms"), q("NActeur")},
      {2, q("Realis"), q("NReal"), q("Nom"), q(" Liste des Réalisateurs"), q(" Réalisateur(s) ..."), 3,
       q("Realis"), q("Realis"), {}, q("RealisFilms"), q("NReal")},
      {3, q("Pays"), q("NPays"), q("Nom"), q(" Liste des Pays"), q(" Pays ..."), 4, q("Pays"), {}, {},
       q("PaysFilms"), q("NPays")},
      {4, q("Coll"), q("NColl"), q("Nom"), q(" Liste des Collections"), q(" Collection(s) ..."), 5, q("Coll"),
       {}, {}, q("CollFilms"), q("NColl")},
      {5, q("Genre"), q("NGenre"), q("Nom"), q(" Liste des Genres de Films"), q(" Genre(s) de Films ..."), 6,
       q("Genre"), {}, {}, q("GenreFilms"), q("NGenre")},
      {6, q("Support"), q("NSupport"), q("Nom"), q(" Liste des Médias"), q(" Média(s) ..."), 7, q("Medias"), {},
       {}, q("SupportFilms"), q("NSupport")},
      // The sound types are recognised by an empty TableListe.
      {7, q("TSonore"), q("NTSonore"), q("Nom"), q(" Liste des Types Sonores"), q(" Type(s) sonore(s) ..."), 8,
       {}, {}, {}, q("TSonoreFilms"), q("NTSonore")},
      {8, q("TSupport"), q("NTSupport"), q("Nom"), q(" Liste des Types de Support"),
       q(" Type(s) de Support ..."), 9, q("TSupport"), {}, {}, q("TSupportFilms"), q("NTSupport")},
  }};
  return t;
}

}  // namespace

const TypeListe* type(int tris) {
  return tris >= 0 && tris < kNombre ? &types()[size_t(tris)] : nullptr;
}

Cible cibleRenommage(const QString& tableListe) {
  if (tableListe == QLatin1String("Film")) return cibleFilms();
  for (const TypeListe& t : types())
    if (!t.estFilm() && t.tableListe == tableListe) return {t.table, t.cle};
  return {};
}

Cible cibleFilms() { return {QStringLiteral("LFilms"), QStringLiteral("NFilm")}; }

}  // namespace kinorell::TypesListe
