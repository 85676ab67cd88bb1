#include "entry/ModesChoix.h"

#include "detail/ChampsDetail.h"
#include "shell/General.h"

#include <array>

namespace kinorell::ModesChoix {

namespace {

using D = Disposition;

// What only the chooser knows of an element's mode.
struct Choix {
  const char* element;
  Disposition disposition;
  int gestion = 0;
  bool insertionMontre = false;
  bool rafraichitApresRemplacement = true;
  std::initializer_list<const char*> autresBloquants = {};
};

const Choix kChoix[] = {
    {"Bonus", D::Liste, Toutes, true},
    {"Genre", D::Liste, Toutes, true},
    // A country is also a language of audio tracks and of subtitles.
    {"Pays", D::Liste, Toutes, true, true, {"LangueFilms.NLangue", "SousTitreFilms.NSousTitre"}},
    {"Coll", D::Liste, Toutes, true},
    {"Acteur", D::Liste, Toutes},
    {"Real", D::Liste, Toutes},
    {"Music", D::Liste, Toutes},
    {"Scen", D::Liste, Toutes},
    {"Mont", D::Liste, Toutes},
    {"Decor", D::Liste, Toutes},
    {"Cost", D::Liste, Toutes},
    {"Eff", D::Liste, Toutes},
    {"STitre", D::Liste, Ajouter | Renommer},
    {"Piste", D::PaireAudio, Ajouter | Renommer},
    {"FCinema", D::Liste, Toutes, true, false},
    {"Dist", D::Liste, Toutes},
    {"Prod", D::Liste, Toutes},
    {"Duree", D::Numerique},
    {"Annee", D::Numerique},
    {"DPret", D::Calendrier},
    {"NPret", D::Emprunteur, Toutes},
    {"DA", D::Calendrier},
    {"PrixA", D::Prix},
    {"DNaiss", D::Calendrier},
    {"TSupport", D::ListeSeule},
};

// A chooser row completed from its element's row of ChampsDetail.
Mode construire(const Choix& x, const ChampDetail& c) {
  Mode m;
  m.numero = c.modeChoix;
  m.element = c.controle;
  m.tableau = c.genre == GenreChamp::Liste;
  m.table = c.tableValeurs;
  m.cle = ChampsDetail::cleValeurs(c);
  if (c.cible == CibleChamp::Lien) {
    m.tableLien = c.lien;
    m.cleLien = c.colonnes.value(0);
  }
  m.disposition = x.disposition;
  m.gestion = x.gestion;
  m.insertionMontre = x.insertionMontre;
  m.rafraichitApresRemplacement = x.rafraichitApresRemplacement;
  if (m.gestion & Supprimer) {
    const QString propre = m.tableLien.isEmpty() ? c.table : m.tableLien;
    m.bloquants << propre + QLatin1Char('.') + c.colonnes.value(0);
    for (const char* b : x.autresBloquants) m.bloquants << QString::fromLatin1(b);
  }
  return m;
}

const std::array<Mode, 30>& table() {
  static const std::array<Mode, 30> t = [] {
    std::array<Mode, 30> m{};
    for (int k = 0; k < 30; ++k) m[size_t(k)].numero = k;
    for (const Choix& x : kChoix) {
      const ChampDetail* c = ChampsDetail::parControle(QString::fromLatin1(x.element));
      if (c && c->modeChoix > 0 && c->modeChoix < 30) m[size_t(c->modeChoix)] = construire(x, *c);
    }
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
  const ChampDetail* c = ChampsDetail::parControle(element);
  return c ? c->modeChoix : 0;
}

QStringList elements() {
  QStringList l;
  for (const Choix& x : kChoix) l << QString::fromLatin1(x.element);
  return l;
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

bool estListeTable(int k) { return !mode(k).table.isEmpty(); }

bool estCalendrier(int k) { return mode(k).disposition == Disposition::Calendrier; }

bool sansGestion(int k) { return mode(k).disposition != Disposition::Vide && mode(k).gestion == 0; }

}  // namespace kinorell::ModesChoix
