/*
 * Holds the fixed description of the three pre-entered files: one record per file, the linked
 * values with their key column in each file, and the list of tables built from both. fichier() and
 * liens() return static data that lives for the whole program. tables() derives each file's set of
 * tables from that data, so the reader and the generator work from the same names and column
 * order.
 */
#include "importing/FormatPresaisi.h"

namespace kinorell::FormatPresaisi {

const Fichier& fichier(BaseFichier b) {
  // Indexed by int(b), so these rows must stay in the order of BaseFichier: Zone1, Zone2, Films.
  static const Fichier f[] = {
      {BaseFichier::Zone1, "DvdZone1.dvd", Reglage::PresaisiZone1, QLatin1Char('A'), false, false},
      {BaseFichier::Zone2, "DvdZone2.dvd", Reglage::PresaisiZone2, QLatin1Char('N'), true, true},
      {BaseFichier::Films, "Films.vid", Reglage::PresaisiFilms, QChar(), true, true},
  };
  return f[int(b)];
}

const std::vector<Lien>& liens() {
  // A null key column leaves the link out of that file. studio is read only in DvdZone1.dvd, while
  // distr, pays and the crew lists are read only in the other two files. studio and distr both
  // fill Saisie(6).
  static const std::vector<Lien> l = {
      {"realisdvd", "realis", "NReal", "Num", true, false, Cible::Liste, 1},
      {"acteurdvd", "acteur", "NActeur", "Num", true, false, Cible::Liste, 3},
      {"soustitredvd", "soustitre", "Num", "Num", true, true, Cible::Liste, 4},
      {"audiodvd", "audio", "Naudio", "Naudio", true, true, Cible::Liste, 2},
      {"interdvd", "inter", "Num", "Num", true, true, Cible::Liste, 0},
      {"Genredvd", "Genre", "Ngenre", "Num", false, false, Cible::Saisie, 7},
      {"studiodvd", "studio", "Nstudio", nullptr, false, false, Cible::Saisie, 6},
      {"distrdvd", "distr", nullptr, "Num", false, false, Cible::Saisie, 6},
      {"videodvd", "video", "NVideo", "NVideo", false, false, Cible::Liste, 5},
      {"proddvd", "prod", nullptr, "Num", false, false, Cible::Liste, 6},
      {"photodvd", "photo", nullptr, "Num", false, false, Cible::Liste, 7},
      {"scendvd", "scen", nullptr, "Num", false, false, Cible::Liste, 8},
      {"musicdvd", "music", nullptr, "Num", false, false, Cible::Liste, 9},
      {"costumedvd", "costume", nullptr, "Num", false, false, Cible::Liste, 10},
      {"effetdvd", "effet", nullptr, "Num", false, false, Cible::Liste, 11},
      {"decorsdvd", "decors", nullptr, "Num", false, false, Cible::Liste, 12},
      {"montagedvd", "montage", nullptr, "Num", false, false, Cible::Liste, 13},
      {"paysdvd", "pays", nullptr, "Num", true, false, Cible::Saisie, 5},
  };
  return l;
}

const char* cle(const Lien& l, BaseFichier b) { return b == BaseFichier::Zone1 ? l.cleZone1 : l.cleAutres; }

std::vector<Table> tables(BaseFichier b) {
  const auto col = [](const char* nom, TypeColonne type) { return Colonne{QString::fromLatin1(nom), type}; };
  // The film table comes first, and the generator's positional INSERT follows this column order.
  // Files with jackets add histoire2 and crypt at the end.
  Table dvd{QStringLiteral("dvd"), GenreTable::Fiche,
            {col("NFilm", TypeColonne::Entier), col("Titre", TypeColonne::Texte), col("Duree", TypeColonne::Texte),
             col("TitreOriginal", TypeColonne::Texte), col("sortie", TypeColonne::Texte),
             col("histoire1", TypeColonne::Memo)}};
  if (fichier(b).jaquettes) {
    dvd.colonnes.push_back(col("histoire2", TypeColonne::Memo));
    dvd.colonnes.push_back(col("crypt", TypeColonne::Memo));
  }
  std::vector<Table> t{dvd};
  // Each link with a key column in this file adds its lookup table and then its link table. The
  // link table's value column is always Num, whatever the lookup key is called. DvdZone1.dvd thus
  // has 17 tables and the other two files have 35 each.
  for (const Lien& l : liens()) {
    const char* c = cle(l, b);
    if (!c) continue;
    t.push_back({QString::fromLatin1(l.table), GenreTable::Liste, {col(c, TypeColonne::Entier), col("Nom", TypeColonne::Texte)}});
    t.push_back({QString::fromLatin1(l.lien), GenreTable::Lien,
                 {col("NFilm", fichier(b).lienTexte ? TypeColonne::Texte : TypeColonne::Entier), col("Num", TypeColonne::Entier)}});
  }
  return t;
}

}  // namespace kinorell::FormatPresaisi
