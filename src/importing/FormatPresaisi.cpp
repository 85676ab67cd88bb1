#include "importing/FormatPresaisi.h"

namespace kinorell::FormatPresaisi {

const Fichier& fichier(BaseFichier b) {
  static const Fichier f[] = {
      {BaseFichier::Zone1, "DvdZone1.dvd", Reglage::PresaisiZone1, QLatin1Char('A'), false, false},
      {BaseFichier::Zone2, "DvdZone2.dvd", Reglage::PresaisiZone2, QLatin1Char('N'), true, true},
      {BaseFichier::Films, "Films.vid", Reglage::PresaisiFilms, QChar(), true, true},
  };
  return f[int(b)];
}

const std::vector<Lien>& liens() {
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

QStringList tablesPermises(BaseFichier b) {
  QStringList t{QStringLiteral("dvd")};
  for (const Lien& l : liens())
    if (cle(l, b)) t << QString::fromLatin1(l.lien) << QString::fromLatin1(l.table);
  return t;
}

}  // namespace kinorell::FormatPresaisi
