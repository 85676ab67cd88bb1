/*
 * Builds once a table of 30 chooser modes, indexed by mode number, from the rows of ChampsDetail.
 * All lookups go through mode(), which maps any number outside 1 to 28 to the entry Aucun (29).
 * The title lookups scan the entries 1 to 28 of General::Libelle and return the first that
 * matches.
 */
#include "entry/ModesChoix.h"

#include "detail/ChampsDetail.h"
#include "shell/General.h"

#include <array>

namespace kinorell::ModesChoix {

namespace {

// A chooser mode from its element's row of ChampsDetail.
Mode construire(const ChampDetail& c) {
  const ChoixChamp& x = c.choix;
  Mode m;
  m.numero = c.modeChoix;
  m.element = c.controle;
  m.tableau = c.genre == GenreChamp::Liste;
  m.table = c.tableValeurs;
  m.cle = ChampsDetail::cleValeurs(c);
  // Only a field written through a link table gets tableLien and cleLien, the latter the field's
  // first column.
  if (c.cible == CibleChamp::Lien) {
    m.tableLien = c.lien;
    m.cleLien = c.colonnes.value(0);
  }
  m.disposition = x.disposition;
  m.gestion = x.gestion;
  m.insertionMontre = x.insertionMontre;
  m.rafraichitApresRemplacement = x.rafraichitApresRemplacement;
  // The first blocking row is the field's own link table (or its own table) with its first column,
  // followed by the extra rows the field's choice declares.
  if (m.gestion & Supprimer) {
    const QString propre = m.tableLien.isEmpty() ? c.table : m.tableLien;
    m.bloquants << propre + QLatin1Char('.') + c.colonnes.value(0);
    m.bloquants << x.autresBloquants;
  }
  return m;
}

const std::array<Mode, 30>& table() {
  // The lambda runs once, on the first call, and fills the static table.
  static const std::array<Mode, 30> t = [] {
    std::array<Mode, 30> m{};
    // Every entry first carries its own number, so a mode no field defines is empty but still
    // numbered.
    for (int k = 0; k < 30; ++k) m[size_t(k)].numero = k;
    for (const ChampDetail& c : ChampsDetail::tous())
      if (c.choix.disposition != Disposition::Vide && c.modeChoix > 0 && c.modeChoix < 30)
        m[size_t(c.modeChoix)] = construire(c);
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
  // 0 when no field has that control name.
  return c ? c->modeChoix : 0;
}

QStringList elements() {
  QStringList l;
  for (const ChampDetail& c : ChampsDetail::tous())
    if (c.choix.disposition != Disposition::Vide && c.modeChoix > 0) l << c.controle;
  return l;
}

int modeDuTitre(const QString& titre) {
  for (int k = 1; k <= 28; ++k)
    if (General::Libelle[size_t(k)].contains(titre)) return k;
  return Aucun;
}

int modeDuDebutDeTitre(const QString& titre) {
  const int p = titre.indexOf(QLatin1Char('('));
  // The text before "(" keeps its trailing blank, so it must also match that blank at the start of
  // an entry.
  const QString debut = p >= 0 ? titre.left(p) : titre;
  for (int k = 1; k <= 28; ++k)
    if (General::Libelle[size_t(k)].startsWith(debut)) return k;
  return Aucun;
}

bool estListeTable(int k) { return !mode(k).table.isEmpty(); }

bool estCalendrier(int k) { return mode(k).disposition == Disposition::Calendrier; }

bool sansGestion(int k) { return mode(k).disposition != Disposition::Vide && mode(k).gestion == 0; }

}  // namespace kinorell::ModesChoix
