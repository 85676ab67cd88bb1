#pragma once
// The modes of the value chooser FrmModif: the mode number is the entry of the chooser's title
// table General::Libelle that names it. Everything of a mode comes from the row of ChampsDetail of
// the detail-panel element that opens it: its number, where its value lives (lookup table and key,
// the link table a choice writes) and the chooser's part (its layout, what its maintenance buttons
// may do, which further rows forbid a delete).

#include "detail/ChampsDetail.h"

#include <QString>
#include <QStringList>

namespace kinorell::ModesChoix {

// No title matched.
constexpr int Aucun = 29;

// How the chooser lays itself out in a mode (the field's ChoixChamp).
using Disposition = DispositionChoix;

// Maintenance actions allowed in a mode.
enum Gestion {
  Ajouter = GestionChoix::Ajouter,
  Renommer = GestionChoix::Renommer,
  Supprimer = GestionChoix::Supprimer,
  Toutes = GestionChoix::Toutes
};

struct Mode {
  int numero = Aucun;
  QString element;               // the detail panel's element (control name)
  bool tableau = false;          // the element is one of an array (FrmModif.Tag holds its index)
  QString table;                 // the lookup table listed and maintained
  QString cle;                   // its key column
  QString tableLien;             // the link table a choice writes (empty for the field modes)
  QString cleLien;
  Disposition disposition = Disposition::Vide;
  bool insertionMontre = false;  // an insertion sets the element's caption and tag (else releases it)
  bool rafraichitApresRemplacement = true;
  int gestion = 0;
  // "Table.Colonne" rows that forbid a delete, in order: the element's own link (or column),
  // then the other rows that hold the same values.
  QStringList bloquants;
};

// The mode `k` (1 to 28); the empty mode for anything else.
const Mode& mode(int k);

// The mode an element opens (its control name), 0 when none.
int modePourElement(const QString& element);

// The elements the chooser has a mode for, in the order of the field table.
QStringList elements();

// The mode named by a chooser title: the first entry 1 to 28 of General::Libelle that contains
// `titre`, exactly; Aucun when none does. An insertion stem ("Acteur ") finds its entry.
int modeDuTitre(const QString& titre);

// The mode found from the start of a title: its text before the first "(" (the blank before it
// kept), compared with the start of each entry. Agrees with modeDuTitre for every title used.
int modeDuDebutDeTitre(const QString& titre);

// Modes whose list holds rows of a lookup table.
bool estListeTable(int k);
// Modes showing the calendar.
bool estCalendrier(int k);
// Modes without maintenance buttons, whose confirm button stands in the middle.
bool sansGestion(int k);

}  // namespace kinorell::ModesChoix
