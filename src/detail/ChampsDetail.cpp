#include "detail/ChampsDetail.h"

#include "catalogue/Schema.h"

namespace kinorell::ChampsDetail {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A value button on `page` stored in one column.
ChampDetail valeur(const char* controle, int page, CibleChamp cible, const char* table, const char* colonne, int mode,
                   const char* popup, const char* tableValeurs = "") {
  return {s(controle), GenreChamp::Valeur, page, page - 1, cible, s(table), {s(colonne)}, {}, s(tableValeurs),
          {},          {},                 {},   mode,     s(popup)};
}

// A linked list on `page`, by its link table; the link's key column and the values' table come
// from the schema.
ChampDetail liste(const char* controle, int page, const char* lien, ListeFilm l, int mode) {
  const LienValeurs& v = *Schema::lienValeurs(s(lien));
  return {s(controle), GenreChamp::Liste, page, page - 1, CibleChamp::Lien, v.lien, {v.cleLien}, v.lien,
          v.table, {}, {}, l, mode, s(controle)};
}

// Two elements on page 6, one column each.
ChampDetail elements(const char* controle, CibleChamp cible, const char* table, const char* c1, const char* c2) {
  return {s(controle), GenreChamp::Elements, 6, 5, cible, s(table), {s(c1), s(c2)}, {}, {}, {}, {}, {}, 0, s(controle)};
}

// A text box: the memo column, and the older piece columns emptied when it is saved.
ChampDetail texte(const char* controle, int page, CibleChamp cible, const char* table, const char* colonne,
                  QStringList anciennes, const char* tableAnciennes) {
  return {s(controle), GenreChamp::Texte, page, -1, cible, s(table), {s(colonne)}, {}, {}, std::move(anciennes),
          s(tableAnciennes), {}, 0, {}};
}

std::vector<ChampDetail> construire() {
  using C = CibleChamp;
  using L = ListeFilm;
  std::vector<ChampDetail> t;
  // Page 0
  t.push_back({s("Photo"), GenreChamp::Image, 0, -1, C::FicheAffichee, s("LFilms"), {s("Photo1"), s("Photo2")}, {},
               {}, {}, {}, {}, 0, s("Photo")});
  // Page 1
  t.push_back(valeur("TOriginal", 1, C::Film, "Film", "TOriginal", 0, "TOriginal"));
  t.push_back(valeur("Duree", 1, C::Film, "Film", "Duree", 2, "Duree"));
  t.push_back(valeur("Annee", 1, C::Film, "Film", "DSalle", 3, "Annee"));
  t.push_back({s("Qualite"), GenreChamp::Barre, 1, -1, C::Film, s("Film"), {s("QualiteFilm")}, {}, {}, {}, {}, {}, 0,
               s("Qualite")});
  t.push_back(liste("Genre", 1, "GenreFilms", L::Genre, 4));
  t.push_back(liste("Pays", 1, "PaysFilms", L::Pays, 5));
  t.push_back(liste("Coll", 1, "CollFilms", L::Coll, 6));
  t.push_back(texte("Hist", 1, C::LFilms, "LFilms", "Histoire",
                    {s("histoire1"), s("histoire2"), s("histoire3"), s("histoire4")}, "Film"));
  t.push_back(texte("Infos", 1, C::LFilms, "LFilms", "Commentaire",
                    {s("commentaire1"), s("commentaire2"), s("commentaire3"), s("commentaire4")}, "Film"));
  // Page 2
  t.push_back(valeur("Nom", 2, C::Support, "Support", "Nom", 0, "Nom"));
  t.push_back(valeur("TSupport", 2, C::Support, "Support", "NTSupport", 27, "", "TSupport"));
  t.push_back(valeur("Zone", 2, C::Support, "Support", "Zone", 0, ""));
  t.push_back(valeur("DPret", 2, C::Film, "Film", "DPret", 15, "DPret"));
  t.push_back(valeur("NPret", 2, C::Film, "Film", "PPret", 16, "NPret", "Pret"));
  t.push_back(valeur("DA", 2, C::Support, "Support", "DateAchat", 17, "DA"));
  t.push_back(valeur("PrixA", 2, C::Support, "Support", "PrixAchat", 18, "PrixA"));
  t.push_back(valeur("Standard", 2, C::Support, "Support", "Standard", 0, "Standard"));
  t.push_back(valeur("Couleur", 2, C::Film, "Film", "Couleur", 0, "Couleur"));
  t.push_back(valeur("FVideo", 2, C::Film, "Film", "FormatVideo", 0, "FVideo"));
  {
    ChampDetail f = valeur("FCinema", 2, C::Lien, "FormatCinemaFilms", "NFormatCinema", 21, "FCinema", "FormatCinema");
    f.lien = f.table;
    t.push_back(f);
  }
  t.push_back(liste("STitre", 2, "SousTitreFilms", L::SousTitre, 19));
  t.push_back({s("Piste"), GenreChamp::Liste, 2, 1, C::Pistes, s("TSonoreFilms"), {s("NTSonore"), s("NLangue")},
               s("TSonoreFilms"), s("TSonore"), {}, {}, {}, 20, s("Piste")});
  // Pages 3 and 4
  t.push_back(liste("Acteur", 3, "ActeurFilms", L::Acteur, 7));
  t.push_back(liste("Real", 4, "RealisFilms", L::Realis, 8));
  // Page 5
  t.push_back(liste("Dist", 5, "DistrFilms", L::Distr, 22));
  t.push_back(liste("Music", 5, "MusicienFilms", L::Musicien, 9));
  t.push_back(liste("Scen", 5, "ScenFilms", L::Scen, 10));
  t.push_back(liste("Prod", 5, "ProdFilms", L::Prod, 24));
  t.push_back(liste("Mont", 5, "MonteurFilms", L::Monteur, 11));
  t.push_back(liste("Decor", 5, "DecorFilms", L::Decor, 12));
  t.push_back(liste("Cost", 5, "CostumeFilms", L::Costume, 13));
  t.push_back(liste("Eff", 5, "EffetsFilms", L::Effets, 14));
  // Page 6
  t.push_back(elements("Liens", C::FicheAffichee, "LFilms", "Lien1", "Lien2"));
  t.push_back(elements("BA", C::FicheAffichee, "LFilms", "BandeAnnonce1", "BandeAnnonce2"));
  t.push_back(elements("Mus", C::LFilms, "LFilms", "Musique1", "Musique2"));
  t.push_back(liste("Bonus", 6, "BonusFilms", L::Bonus, 1));
  t.push_back(valeur("DNaiss", 6, C::Personne, "Acteur", "DateNaiss", 23, "DateNaiss"));
  t.push_back(texte("Lieu", 6, C::Personne, "Acteur", "LieuNaiss", {}, ""));
  t.push_back(texte("Biog", 6, C::Personne, "Acteur", "Bio", {s("Bio1"), s("Bio2")}, "Acteur"));
  t.push_back(texte("Obs", 6, C::Personne, "Acteur", "Observ", {s("Observ1"), s("Observ2")}, "Acteur"));
  return t;
}

template <class Pred>
const ChampDetail* trouver(Pred p) {
  for (const ChampDetail& c : tous())
    if (p(c)) return &c;
  return nullptr;
}

}  // namespace

const std::vector<ChampDetail>& tous() {
  static const std::vector<ChampDetail> t = construire();
  return t;
}

const ChampDetail* parControle(const QString& controle) {
  return trouver([&](const ChampDetail& c) { return c.controle == controle; });
}

const ChampDetail* parPopup(const QString& popup) {
  return trouver([&](const ChampDetail& c) { return !c.popup.isEmpty() && c.popup == popup; });
}

const ChampDetail* parMode(int mode) {
  return trouver([&](const ChampDetail& c) { return mode > 0 && c.modeChoix == mode; });
}

QString tablePersonne(const QString& typeFiche) {
  return typeFiche == QLatin1String("Acteur") ? QStringLiteral("Acteur") : QStringLiteral("Realis");
}

QString tableEcrite(const ChampDetail& champ, const QString& typeFiche) {
  switch (champ.cible) {
    case CibleChamp::Personne:
      return tablePersonne(typeFiche);
    case CibleChamp::FicheAffichee:
      return typeFiche == QLatin1String("Film") ? champ.table : tablePersonne(typeFiche);
    default:
      return champ.table;
  }
}

QString cleValeurs(const ChampDetail& champ) {
  const Table* t = champ.tableValeurs.isEmpty() ? nullptr : Schema::table(champ.tableValeurs);
  return t ? t->colonnes.front().nom : QString();
}

}  // namespace kinorell::ChampsDetail
