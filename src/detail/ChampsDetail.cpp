/*
 * Holds the detail window's field table, built once by construire in page order, pages 0 to 6, and
 * the lookups over it. Small builders fill a ChampDetail by aggregate order for each kind of
 * field: one-column values, linked lists whose link and values' table come from Schema, pairs of
 * elements, and memo text boxes. choix, fichier and nomme then add optional parts to a built
 * field. Lookups scan tous() in order and return the first match. tableEcrite, colonne and limite
 * turn a field into the table, column and length limit written for the card shown.
 */
#include "detail/ChampsDetail.h"

#include "catalogue/Schema.h"

namespace kinorell::ChampsDetail {

namespace {

// Converts a UTF-8 literal.
QString s(const char* t) { return QString::fromUtf8(t); }

// A value button on `page` stored in one column.
ChampDetail valeur(const char* controle, int page, CibleChamp cible, const char* table, const char* colonne, int mode,
                   const char* popup, MenuChamp menu, EditeurChamp editeur = EditeurChamp::Aucun,
                   const char* tableValeurs = "") {
  // The member after the page is page - 1 here and in liste. Elements give 5, while the image, the
  // Qualite bar and the text boxes give -1.
  return {s(controle), GenreChamp::Valeur, page,    page - 1, cible, s(table), {s(colonne)}, {}, s(tableValeurs),
          {},          {},                 {},      mode,     s(popup), menu,  editeur};
}

// A linked list on `page`, by its link table; the link's key column and the values' table come
// from the schema.
ChampDetail liste(const char* controle, int page, const char* lien, ListeFilm l, int mode,
                  MenuChamp menu = MenuChamp::Liste) {
  // `lien` must name a link table Schema knows, because the lookup result is used directly. With
  // no key column given, the first kLiens row for that table supplies the key column and the
  // values' table.
  const LienValeurs& v = *Schema::lienValeurs(s(lien));
  // A list's chooser: the lookup list, every maintenance action.
  return {s(controle), GenreChamp::Liste, page, page - 1, CibleChamp::Lien, v.lien, {v.cleLien}, v.lien,
          v.table, {}, {}, l, mode, s(controle), menu, EditeurChamp::Aucun,
          {DispositionChoix::Liste, GestionChoix::Toutes}};
}

// Two elements on page 6, one column each.
ChampDetail elements(const char* controle, CibleChamp cible, const char* table, const char* c1, const char* c2,
                     MenuChamp menu, EditeurChamp editeur) {
  // Always page 6; the popup name is the control's own name.
  return {s(controle), GenreChamp::Elements, 6, 5, cible, s(table), {s(c1), s(c2)}, {}, {}, {}, {}, {}, 0, s(controle),
          menu, editeur};
}

// A text box: the memo column, and the older piece columns emptied when it is saved.
ChampDetail texte(const char* controle, int page, CibleChamp cible, const char* table, const char* colonne,
                  QStringList anciennes, const char* tableAnciennes) {
  // The popup stays empty, so parPopup never finds a text box, while parControl and duPopup do.
  return {s(controle), GenreChamp::Texte, page, -1, cible, s(table), {s(colonne)}, {}, {}, std::move(anciennes),
          s(tableAnciennes), {}, 0, {}};
}

// The field `c` with the value chooser's part.
ChampDetail choix(ChampDetail c, DispositionChoix disposition, int gestion = 0, bool insertionMontre = false,
                  bool rafraichit = true, QStringList autresBloquants = {}) {
  // Replaces the whole chooser part of the field.
  c.choix = {disposition, gestion, insertionMontre, rafraichit, std::move(autresBloquants)};
  return c;
}

// The field `c` whose editor chooses a file in a dialog of that title and filter.
ChampDetail fichier(ChampDetail c, const char* titre, const char* filtre) {
  c.titreFichier = s(titre);
  c.filtreFichier = s(filtre);
  return c;
}

// The field `c` with the caption that names it in a refusal.
ChampDetail nomme(ChampDetail c, const QString& libelle) {
  c.libelle = libelle;
  return c;
}

// Controls repeat nowhere, so each lookup by control finds exactly the field listed here.
std::vector<ChampDetail> construire() {
  using C = CibleChamp;
  using L = ListeFilm;
  using M = MenuChamp;
  using E = EditeurChamp;
  using D = DispositionChoix;
  // Every maintenance action on the chooser.
  const int toutes = GestionChoix::Toutes;
  // Add and rename but no delete, used for the subtitles and the audio tracks.
  const int sansSuppression = GestionChoix::Ajouter | GestionChoix::Renommer;
  std::vector<ChampDetail> t;
  // Page 0
  t.push_back({s("Photo"), GenreChamp::Image, 0, -1, C::FicheAffichee, s("LFilms"), {s("Photo1"), s("Photo2")}, {},
               {}, {}, {}, {}, 0, s("Photo"), M::Photo, E::Photo});
  // Page 1
  t.push_back(nomme(valeur("TOriginal", 1, C::Film, "Film", "TOriginal", 0, "TOriginal", M::Modifier, E::Saisie),
                    QStringLiteral("Titre original")));
  // The third number is the chooser mode that parMode searches by. A value of 0, as for Zone or
  // the text boxes, is never found through parMode.
  t.push_back(choix(valeur("Duree", 1, C::Film, "Film", "Duree", 2, "Duree", M::Modifier), D::Numerique));
  t.push_back(choix(valeur("Annee", 1, C::Film, "Film", "DSalle", 3, "Annee", M::Modifier), D::Numerique));
  t.push_back({s("Qualite"), GenreChamp::Barre, 1, -1, C::Film, s("Film"), {s("QualiteFilm")}, {}, {}, {}, {}, {}, 0,
               s("Qualite"), M::Qualites, E::Barre});
  t.push_back(choix(liste("Genre", 1, "GenreFilms", L::Genre, 4), D::Liste, toutes, true));
  // A country is also a language of audio tracks and of subtitles.
  t.push_back(choix(liste("Pays", 1, "PaysFilms", L::Pays, 5), D::Liste, toutes, true, true,
                    {s("LangueFilms.NLangue"), s("SousTitreFilms.NSousTitre")}));
  t.push_back(choix(liste("Coll", 1, "CollFilms", L::Coll, 6), D::Liste, toutes, true));
  t.push_back(texte("Hist", 1, C::LFilms, "LFilms", "Histoire",
                    {s("histoire1"), s("histoire2"), s("histoire3"), s("histoire4")}, "Film"));
  t.push_back(texte("Infos", 1, C::LFilms, "LFilms", "Commentaire",
                    {s("commentaire1"), s("commentaire2"), s("commentaire3"), s("commentaire4")}, "Film"));
  // Page 2
  t.push_back(nomme(valeur("Nom", 2, C::Support, "Support", "Nom", 0, "Nom", M::Modifier, E::Saisie),
                    QStringLiteral("Nom du média")));
  // The popup is empty, so this field is found by its control name alone; its values come from the
  // TSupport list.
  t.push_back(
      choix(valeur("TSupport", 2, C::Support, "Support", "NTSupport", 27, "", M::Modifier, E::Aucun, "TSupport"),
            D::ListeSeule));
  t.push_back(valeur("Zone", 2, C::Support, "Support", "Zone", 0, "", M::Ferme, E::Cycle));
  t.push_back(choix(valeur("DPret", 2, C::Film, "Film", "DPret", 15, "DPret", M::Pret), D::Calendrier));
  t.push_back(
      choix(valeur("NPret", 2, C::Film, "Film", "PPret", 16, "NPret", M::Pret, E::Aucun, "Pret"), D::Emprunteur, toutes));
  t.push_back(choix(valeur("DA", 2, C::Support, "Support", "DateAchat", 17, "DA", M::Modifier), D::Calendrier));
  t.push_back(choix(valeur("PrixA", 2, C::Support, "Support", "PrixAchat", 18, "PrixA", M::Modifier), D::Prix));
  t.push_back(valeur("Standard", 2, C::Support, "Support", "Standard", 0, "Standard", M::Modifier, E::Cycle));
  t.push_back(valeur("Couleur", 2, C::Film, "Film", "Couleur", 0, "Couleur", M::Modifier, E::Cycle));
  t.push_back(valeur("FVideo", 2, C::Film, "Film", "FormatVideo", 0, "FVideo", M::Modifier, E::Cycle));
  {
    // Built as a single value rather than through liste, with FormatCinema as its values' table.
    ChampDetail f = valeur("FCinema", 2, C::Lien, "FormatCinemaFilms", "NFormatCinema", 21, "FCinema", M::ListeFixe,
                           E::Aucun, "FormatCinema");
    // valeur leaves the link empty; here it takes the link table's name, FormatCinemaFilms.
    f.lien = f.table;
    // The only list chooser built with rafraichit set to false.
    t.push_back(choix(f, D::Liste, toutes, true, false));
  }
  t.push_back(
      choix(liste("STitre", 2, "SousTitreFilms", L::SousTitre, 19), D::Liste, sansSuppression));
  // The audio tracks write two columns of TSonoreFilms, NTSonore then NLangue, with TSonore as the
  // values' table and the paired chooser.
  t.push_back({s("Piste"), GenreChamp::Liste, 2, 1, C::Pistes, s("TSonoreFilms"), {s("NTSonore"), s("NLangue")},
               s("TSonoreFilms"), s("TSonore"), {}, {}, {}, 20, s("Piste"), M::ListeFixe, E::Aucun,
               {D::PaireAudio, sansSuppression}});
  // Pages 3 and 4
  t.push_back(liste("Acteur", 3, "ActeurFilms", L::Acteur, 7, M::Personnes));
  t.push_back(liste("Real", 4, "RealisFilms", L::Realis, 8, M::Personnes));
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
  t.push_back(nomme(elements("Liens", C::FicheAffichee, "LFilms", "Lien1", "Lien2", M::Lien, E::Saisie),
                    QStringLiteral("Liens internet")));
  t.push_back(nomme(fichier(elements("BA", C::FicheAffichee, "LFilms", "BandeAnnonce1", "BandeAnnonce2", M::Lien,
                                     E::Fichier),
                            "Chercher une bande annonce",
                            "Bande annonce (*.mpg;*.avi;*.mov;*.mpeg;*.asf)|*.mpg;*.avi;*.mov;*.mpeg;*.asf"),
                    QStringLiteral("Bande(s) annonce")));
  t.push_back(nomme(fichier(elements("Mus", C::LFilms, "LFilms", "Musique1", "Musique2", M::Ecoute, E::Fichier),
                            "Chercher une musique de film", "Musique de film (*.mp3;*.wav)|*.mp3;*.wav"),
                    QStringLiteral("Musique(s) du film")));
  t.push_back(choix(liste("Bonus", 6, "BonusFilms", L::Bonus, 1), D::Liste, toutes, true));
  // Written as Acteur here, but the Personne target lets tableEcrite send it to Realis on a
  // director's card.
  t.push_back(
      choix(valeur("DNaiss", 6, C::Personne, "Acteur", "DateNaiss", 23, "DateNaiss", M::ListeFixe), D::Calendrier));
  t.push_back(nomme(texte("Lieu", 6, C::Personne, "Acteur", "LieuNaiss", {}, ""), QStringLiteral("Lieu de naissance")));
  t.push_back(texte("Biog", 6, C::Personne, "Acteur", "Bio", {s("Bio1"), s("Bio2")}, "Acteur"));
  t.push_back(texte("Obs", 6, C::Personne, "Acteur", "Observ", {s("Observ1"), s("Observ2")}, "Acteur"));
  return t;
}

// Returns the first field in construire's order that satisfies the predicate, or nullptr.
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

// The mode > 0 test keeps parMode(0) from returning the first of the many fields whose mode is 0.
const ChampDetail* parMode(int mode) {
  return trouver([&](const ChampDetail& c) { return mode > 0 && c.modeChoix == mode; });
}

// Control names come first; a popup name is tried only when no control matches.
const ChampDetail* parNom(const QString& nom) {
  const ChampDetail* c = parControle(nom);
  return c ? c : parPopup(nom);
}

// A popup name comes first. A control name counts only for a field with no popup of its own, such
// as Zone, TSupport or the text boxes.
const ChampDetail* duPopup(const QString& nom) {
  if (const ChampDetail* c = parPopup(nom)) return c;
  const ChampDetail* c = parControle(nom);
  return c && c->popup.isEmpty() ? c : nullptr;
}

// Any card type other than exactly "Acteur" gives Realis.
QString tablePersonne(const QString& typeFiche) {
  return typeFiche == QLatin1String("Acteur") ? QStringLiteral("Acteur") : QStringLiteral("Realis");
}

// On a director's card, Biog writes Realis; Photo writes LFilms on a film card and the person's
// table on any other card.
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

// The index is clamped to the field's columns: 5 on a two-column field gives column 1, and -1
// gives column 0. A field with no column gives an empty name.
QString colonne(const ChampDetail& champ, int index) {
  return champ.colonnes.value(qBound(0, index, int(champ.colonnes.size()) - 1));
}

// Link and track fields have no limit. The others take their column's limit: TOriginal 50, Nom of
// Support 50, and 0 for the memo columns.
int limite(const ChampDetail& champ, int index, const QString& typeFiche) {
  if (champ.cible == CibleChamp::Lien || champ.cible == CibleChamp::Pistes) return 0;
  return Schema::limite(tableEcrite(champ, typeFiche), colonne(champ, index));
}

// Column 0 of the values' table: FormatCinema gives NFormatCinema and Pret gives NPret. The result
// is empty when the field has no values' table or the table is unknown.
QString cleValeurs(const ChampDetail& champ) {
  const Table* t = champ.tableValeurs.isEmpty() ? nullptr : Schema::table(champ.tableValeurs);
  return t ? t->colonnes.front().nom : QString();
}

}  // namespace kinorell::ChampsDetail
