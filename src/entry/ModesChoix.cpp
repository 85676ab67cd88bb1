#include "entry/ModesChoix.h"

#include "shell/General.h"

#include <array>

namespace kinorell::ModesChoix {

namespace {

using D = Disposition;

QStringList l(std::initializer_list<const char*> noms) {
  QStringList r;
  for (const char* n : noms) r << QString::fromLatin1(n);
  return r;
}

const std::array<Mode, 30>& table() {
  static const std::array<Mode, 30> t = [] {
    std::array<Mode, 30> m{};
    for (int k = 0; k < 30; ++k) m[size_t(k)].numero = k;
    auto lien = [&](int k, const char* element, bool tableau, const char* table, const char* cle, const char* tableLien,
                    const char* cleLien, bool insertionMontre, int gestion, QStringList bloquants,
                    const char* tableListe = "") {
      m[size_t(k)] = {k,       element, tableau,         D::Liste, table, cle, tableLien, cleLien, insertionMontre,
                      true,    gestion, std::move(bloquants), tableListe};
    };
    lien(1, "Bonus", true, "Bonus", "NBonus", "BonusFilms", "NBonus", true, Toutes, l({"BonusFilms.NBonus"}));
    lien(4, "Genre", true, "Genre", "NGenre", "GenreFilms", "NGenre", true, Toutes, l({"GenreFilms.NGenre"}), "Genre");
    lien(5, "Pays", true, "Pays", "NPays", "PaysFilms", "NPays", true, Toutes,
         l({"PaysFilms.NPays", "LangueFilms.NLangue", "SousTitreFilms.NSousTitre"}), "Pays");
    lien(6, "Coll", true, "Coll", "NColl", "CollFilms", "NColl", true, Toutes, l({"CollFilms.NColl"}), "Coll");
    lien(7, "Acteur", true, "Acteur", "NActeur", "ActeurFilms", "NActeur", false, Toutes, l({"ActeurFilms.NActeur"}),
         "Acteur");
    lien(8, "Real", true, "Realis", "NReal", "RealisFilms", "NReal", false, Toutes, l({"RealisFilms.NReal"}), "Realis");
    lien(9, "Music", true, "Musicien", "NMusicien", "MusicienFilms", "NMusicien", false, Toutes,
         l({"MusicienFilms.NMusicien"}));
    lien(10, "Scen", true, "Scen", "NScen", "ScenFilms", "NScen", false, Toutes, l({"ScenFilms.NScen"}));
    lien(11, "Mont", true, "Monteur", "NMonteur", "MonteurFilms", "NMonteur", false, Toutes,
         l({"MonteurFilms.NMonteur"}));
    lien(12, "Decor", true, "Decor", "NDecor", "DecorFilms", "NDecor", false, Toutes, l({"DecorFilms.NDecor"}));
    lien(13, "Cost", true, "Costume", "NCostume", "CostumeFilms", "NCostume", false, Toutes,
         l({"CostumeFilms.NCostume"}));
    lien(14, "Eff", true, "Effets", "NEffets", "EffetsFilms", "NEffets", false, Toutes, l({"EffetsFilms.NEffets"}));
    lien(19, "STitre", true, "Pays", "NPays", "SousTitreFilms", "NSousTitre", false, Ajouter | Renommer, {});
    lien(20, "Piste", true, "TSonore", "NTSonore", "", "", false, Ajouter | Renommer, {});
    m[20].disposition = D::PaireAudio;
    lien(21, "FCinema", false, "FormatCinema", "NFormatCinema", "FormatCinemaFilms", "NFormatCinema", true, Toutes,
         l({"FormatCinemaFilms.NFormatCinema"}));
    m[21].rafraichitApresRemplacement = false;
    lien(22, "Dist", true, "Distr", "NDistr", "DistrFilms", "NDistr", false, Toutes, l({"DistrFilms.NDistr"}));
    lien(24, "Prod", true, "Prod", "NProd", "ProdFilms", "NProd", false, Toutes, l({"ProdFilms.NProd"}));

    auto champ = [&](int k, const char* element, D d, const char* table = "", const char* cle = "", int gestion = 0,
                     QStringList bloquants = {}) {
      Mode& x = m[size_t(k)];
      x.element = element;
      x.disposition = d;
      x.table = table;
      x.cle = cle;
      x.gestion = gestion;
      x.bloquants = std::move(bloquants);
    };
    champ(2, "Duree", D::Numerique);
    champ(3, "Annee", D::Numerique);
    champ(15, "DPret", D::Calendrier);
    champ(16, "NPret", D::Emprunteur, "Pret", "NPret", Toutes, l({"Film.PPret"}));
    champ(17, "DA", D::Calendrier);
    champ(18, "PrixA", D::Prix);
    champ(23, "DNaiss", D::Calendrier);
    champ(27, "TSupport", D::ListeSeule, "TSupport", "NTSupport");
    return m;
  }();
  return t;
}

}  // namespace

const Mode& mode(int k) {
  if (k < 1 || k > 28) return table()[size_t(Aucun)];
  return table()[size_t(k)];
}

int modePourElement(const QString& element) {
  for (const Mode& m : table())
    if (*m.element && element == QLatin1String(m.element)) return m.numero;
  return 0;
}

int modeDuTitre(const QString& titre) {
  for (int k = 1; k <= 28; ++k)
    if (General::Libelle[size_t(k)].contains(titre)) return k;
  return Aucun;
}

int modeDuDebutDeTitre(const QString& titre) {
  const int p = titre.indexOf(QLatin1Char('('));
  const QString debut = p >= 0 ? titre.left(p) : titre;
  for (int k = 1; k <= 28; ++k)
    if (General::Libelle[size_t(k)].startsWith(debut)) return k;
  return Aucun;
}

bool estListeTable(int k) { return *mode(k).table != '\0'; }

bool estCalendrier(int k) { return mode(k).disposition == Disposition::Calendrier; }

bool sansGestion(int k) {
  switch (k) {
    case 2: case 3: case 15: case 17: case 18: case 23: case 27:
      return true;
    default:
      return false;
  }
}

}  // namespace kinorell::ModesChoix
