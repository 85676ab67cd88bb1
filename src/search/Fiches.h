#pragma once
// The film and person sheets without their windows: what each sheet shows of a record as the
// detail panel's loaders read it (ChargerData), the film sheet's stacked layout in twips, the
// navigation rules over the main window's list, and which sheet the popup's consult action opens.

#include "detail/ChargerData.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace kinorell::Fiches {

// ---- Film sheet ---------------------------------------------------------------------------

struct ContenuFilm {
  QString TitreFilm, TOriginal;
  QString Real, Act, Pays, Genre, Studio;  // joined lists
  QString Prix, Duree, Annee, Hist, Compl;
  QStringList Audio, STitre, Bonus;  // one line per value; a single empty line when none
  QString Standard, Couleur, FVideo, FCinema;
  std::array<QString, 2> photos;  // picture paths of photo 1 and 2 ("" when none)
};

// The captions of a value list up to its empty slot, joined by ", " (empty when none).
QString joindre(const ListeValeurs& valeurs);
// The same, one line each; one empty line when the list holds no value.
QStringList lignes(const ListeValeurs& valeurs);
// The sheet of film `f` whose list item reads `titre`.
ContenuFilm CopierFilm(const ChargerData::Film& f, const QString& titre);

// The stacked part of the film sheet's body, twips. Line heights 315, headings 330.
struct DispositionFilm {
  std::vector<int> Audio, STitre, Bonus;  // tops of the lines
  int Libelle13 = 0, Libelle14 = 0, Libelle10 = 0, Duree = 0, Libelle11 = 0;
  int Standard = 0, CouleurLeft = 0, FVideo = 0, FCinema = 0;
  int etendue = 0;  // scroll extent
};
constexpr int kHautLigne = 315, kHautTitre = 330, kHautFormat = 240;
constexpr int kHautAudio0 = 11010, kGaucheCorps = 240;
// `largeurStandard` and `hauteurTexte`: the size of the standard's and colour's labels, which
// fit their text.
DispositionFilm DisposerFilm(int audio, int sousTitres, int bonus, int largeurStandard, int hauteurTexte);

// ---- Navigation ---------------------------------------------------------------------------

// Which buttons show for the selected item `index` (from 1) of a list of `nombre` items.
struct Navigation {
  bool precedents = false;  // PPrevious and Previous
  bool suivants = false;    // Nextt and NNextt
};
Navigation navigation(int index, int nombre);
// The row (from 0) a direction "PP", "P", "N", "NN" leads to from row `ligne`; any other code,
// or a move out of the list, stays on `ligne`.
int ligneCible(const QString& direction, int ligne, int nombre);

// ---- Person sheet -------------------------------------------------------------------------

struct ContenuPersonne {
  QString Nom, Naiss, LNaiss, Bio, Obs;
  std::array<QString, 2> Liens, BA;
  std::array<QString, 2> photos;
};
// The person read from the catalogue (an actor's or director's button of a film): values as
// stored, an empty value shown empty.
ContenuPersonne LirePersonne(const ChargerData::Personne& p, const QString& nom);
// The person shown in the detail panel: its captions as they stand, the link and trailer captions
// after one blank.
ContenuPersonne CopierPersonne(const ChargerData::Personne& p, const QString& nom);
// The target a link or trailer caption opens, or an empty text when it names none.
QString cibleLien(const QString& legende);

// The photo choice's caption for photo 0 or 1.
QString legendePhoto(int index);

// ---- Consult action -----------------------------------------------------------------------

enum class GenreFiche { Aucune, Film, Acteur, Realis };
struct ChoixFiche {
  GenreFiche genre = GenreFiche::Aucune;
  QString titre;         // the person sheet's title
  bool lecture = false;  // read from the catalogue (a film's button) rather than copied
};
// The sheet the popup opens: `tagPopup` its context ("Liste2" for the lower list), `tris` the
// stored list kind, `typePopup` General::TypePopup.
ChoixFiche choisirFiche(const QString& tagPopup, int tris, const QString& typePopup);

}  // namespace kinorell::Fiches
