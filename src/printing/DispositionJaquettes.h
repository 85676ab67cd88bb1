#pragma once
// The jacket tab's arithmetic in twips: the big jacket of a DVD or video cassette box (spine band,
// spine title, picture frame, recto-verso), the cassette label sheet miniature and its crop
// rectangle, and the cassette text zone with its line options and lines.

#include "detail/PreparerInfos.h"

#include <QPointF>
#include <QString>
#include <QVector>
#include <optional>

namespace kinorell::DispositionJaquettes {

// a \ b as the layouts write it: `a` rounded half to even to a whole number, then divided
// without remainder.
int divEntiere(double a, int b);

// --- Big jacket --------------------------------------------------------------------------------

struct GrandeJaquette {
  Boite dvd, centre, titre, photo;  // photo: the picture frame `droit` (and the picture's box)
  bool rectoVerso = false;          // one picture over both faces: no captions, spine, band
};
// `boite` 0 DVD, 1 VHS (anything else reads as DVD).
GrandeJaquette grandeJaquette(int boite, bool rectoVerso);
// DVD/DvdVhs: "1" is the VHS box, anything else the DVD box.
int lireBoite(const QString& texte);
// DVD/RectoVerso: any number other than 0 is on; a text that is not a number is off.
bool lireRectoVerso(const QString& texte);

// --- Cassette label sheet ----------------------------------------------------------------------

// The frame of label 0 to 11 on the sheet miniature (relative to the panel Etiquette).
Boite cadreEtiquette(int numero);
// The rubber band between the drag's start and the pointer, in the panel's coordinates
// (`photo`: the picture's box); none when the pointer is outside the picture.
std::optional<Boite> bandeSelection(const Boite& photo, QPointF depart, QPointF pointeur);
// The captured rectangle of a rubber band: 10 and 20 twips inside, 30 narrower and lower, never
// a negative size.
Boite rectangleSelection(const Boite& bande);

// --- Cassette text zone ------------------------------------------------------------------------

constexpr double kLargeurSsaisie = 8415, kHauteurSsaisie = 4095, kLargeurOption = 975;

struct ZoneTexte {
  Boite forme;                 // ShSaisie inside Ssaisie
  int options = 5;             // line options offered: 2 for a spine label, 5 for a face
  QVector<int> gauchesOptions; // Left of each offered option
  Boite ligne;                 // Left and Width of the lines (Top and Height not set)
};
ZoneTexte zoneTexte(bool tranche, double largeur = kLargeurSsaisie, double hauteur = kHauteurSsaisie,
                    double largeurOption = kLargeurOption);
// The Top of each of `n` lines `hauteurLigne` high in the zone `forme`.
QVector<int> hautsLignes(int n, const Boite& forme, double hauteurLigne);
// The text a new line i (0 based) receives when several lines are chosen: "Ligne  1".
QString texteLigne(int i);
// The captured area of the text zone: the first line's Left and Width, the zone's Top + 360 and
// Height - 720 (a spine: 60 and 120).
Boite zoneCaptureTexte(bool tranche, const Boite& forme, const Boite& ligne0);

}  // namespace kinorell::DispositionJaquettes
