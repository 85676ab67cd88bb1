/*
 * Gives the names that fill lookup tables, as a list of entries that each pair a table name with
 * the names of its rows, in order. The lists are written as UTF-8 literals and turned into Qt
 * strings by liste(). The whole vector is built once, on the first call to lignes(), and every
 * later call returns that same vector. Countries and languages share the table "Pays".
 */
#include "catalogue/DonneesInitiales.h"

namespace kinorell::DonneesInitiales {

namespace {
// Converts each literal from UTF-8 in the order given, so accented names such as "Égypte" come
// through whole. Order matters: the TSupport note relies on "VHS" being first and "DVD" eighth in
// its list.
QStringList liste(std::initializer_list<const char*> noms) {
  QStringList l;
  for (const char* n : noms) l << QString::fromUtf8(n);
  return l;
}
}  // namespace

// The static local is built on the first call only; the language guarantees a single
// initialization even when threads call at once. It then lives until the program ends.
const std::vector<Lignes>& lignes() {
  static const std::vector<Lignes> l = {
      // Countries, as the sheet imports name them, then others a French household expects,
      // then the languages of audio tracks and subtitles, which live in the same table.
      {QStringLiteral("Pays"),
       liste({"Afrique du sud", "Allemagne", "Angleterre", "Argentine", "Hollande", "Autriche", "Belgique",
              "Bosnie", "Canada", "Chine", "Chypre", "Colombie", "Corée", "Corée du sud", "Cuba", "Danemark",
              "Egypte", "Espagne", "Etats Unis", "France", "Grèce", "Haïti", "Hong -kong", "Hongrie", "Inde",
              "Iran", "Irlande", "Israël", "Italie", "Japon", "Luxembourg", "Maroc", "Mexique", "Norvège",
              "Nouvelle -zélande", "Pologne", "Portugal", "Québec", "Roumanie", "Russie", "Suede", "Suisse",
              "Taiwan", "Tchécoslovaquie", "Tunisie", "Venezuela", "Viet Nam", "Arabie Saoudite", "Bulgarie",
              "Canton", "Finlande", "Turquie", "Tibet", "Algérie", "Australie", "Brésil", "Chili", "Croatie",
              "Ecosse", "Islande", "Liban", "Pays de Galles", "Pérou", "Sénégal", "Serbie", "Thaïlande",
              "République tchèque", "Slovaquie", "Ukraine", "Afrique", "Français", "Anglais", "Allemand",
              "Espagnol", "Italien", "Japonais", "Néerlandais", "Portugais", "Russe", "Chinois", "Coréen",
              "Arabe", "Hébreu", "Suédois", "Danois", "Norvégien", "Finnois", "Polonais", "Hongrois", "Tchèque",
              "Grec", "Turc", "Hindi", "Thaï", "Islandais", "Roumain", "Catalan", "Version originale"})},
      {QStringLiteral("Genre"),
       liste({"Action", "Animation", "Aventure", "Biographie", "Comédie", "Comédie dramatique",
              "Comédie musicale", "Dessin animé", "Documentaire", "Drame", "Espionnage", "Famille",
              "Fantastique", "Film noir", "Guerre", "Historique", "Horreur", "Musical", "Péplum", "Policier",
              "Romance", "Science-fiction", "Spectacle", "Sport", "Thriller", "Western"})},
      {QStringLiteral("TSonore"),
       liste({"Mono", "Stéréo", "Dolby Surround", "Dolby Digital 2.0", "Dolby Digital 5.1", "Dolby Digital EX 6.1",
              "DTS 5.1", "DTS-ES 6.1", "Dolby TrueHD", "DTS-HD Master Audio", "PCM"})},
      // Key 1 is "VHS" and key 8 "DVD": the imports link films to these keys.
      {QStringLiteral("TSupport"),
       liste({"VHS", "S-VHS", "LASER DISC", "Vidéo CD", "Super Vidéo CD", "Vidéo 8", "Hi 8", "DVD", "Blu-ray",
              "HD DVD", "Betamax", "DVD enregistrable"})},
      {QStringLiteral("FormatCinema"),
       liste({"1.33:1", "1.37:1", "1.66:1", "1.78:1", "1.85:1", "2.20:1", "2.35:1", "2.39:1", "2.55:1"})},
  };
  // Returned by const reference: every caller reads the one shared vector, which nobody can
  // change.
  return l;
}

}  // namespace kinorell::DonneesInitiales
