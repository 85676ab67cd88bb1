#pragma once
// What the value chooser lists, and how it finds the current value among its items.
//
// Lookup values come from one statement in the catalogue's French order (the name column's
// collation, through its index); rows without a name are left out. The numeric lists (durations,
// years, price units and cents) are built here with the texts the chooser shows.

#include "catalogue/LignesListe.h"

#include <QString>
#include <QVector>

namespace kinorell::ListesChoix {

// The rows of lookup table `table` (key column `cle`), in French order of their names. Names are
// shown as stored. Throws ErreurCatalogue.
LignesListe lireValeurs(const QString& table, const QString& cle);
// The list of mode `k` (a lookup mode, a numeric mode or the price units); empty for the others.
LignesListe lireMode(int k, int anneeCourante);
// The languages of the audio-track mode.
LignesListe lireLangues();

// Durations 0 to 1200: thirteen blanks, the minutes, " min     ".
LignesListe durees();
// Years 1900 to `anneeCourante` + 11: thirteen blanks and the year.
LignesListe annees(int anneeCourante);
// Price units 1 to 500: two blanks and three digits.
LignesListe unites();
// Cents 0 to 99: two digits.
LignesListe centimes();

QString texteDuree(int minutes);
QString texteAnnee(int annee);
QString texteUnites(int unites);
QString texteCentimes(int centimes);

// The five currencies of the price mode, index 0 to 4.
const QStringList& monnaies();
// The stored currency index (Settings/Monnaie), 0 when missing or out of range.
int monnaieEnregistree();
// Stores a currency choice: its index and its text.
void enregistrerMonnaie(int index);

// Row of the first text equal to `valeur`, both without their outer blanks (case counts); -1.
int ligneDeTexte(const QVector<QString>& textes, const QString& valeur);
// The same, letter case ignored (the audio-track mode).
int ligneDeTexteSansCasse(const QVector<QString>& textes, const QString& valeur);

// The rows of the units and cents items to select for the caption of a price ("12,50 (€ Euro)").
// A caption matching no item selects the first (units 001, cents 00).
struct PositionPrix {
  int unites = 0;
  int centimes = 0;  // -1: no cents item selected
};
PositionPrix positionPrix(const QString& legende);

// The language and the sound type of an audio-track caption "(ANGLAIS) - (MONO)".
struct Piste {
  QString langue, son;
};
Piste decomposerPiste(const QString& legende);

}  // namespace kinorell::ListesChoix
