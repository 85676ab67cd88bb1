#pragma once
// The search window's criteria: the contents of its choice lists, the six criterion texts its
// boxes keep up to date, the list kinds it can search, and the rules that enable and disable its
// controls. Everything here is plain data the window applies; the search itself reads the values
// (CriteresFilm), never the texts.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kinorell::Criteres {

// ---- Choice lists -----------------------------------------------------------------------

// "0 min", "2 min" ... "300 min" (151 entries, both duration lists).
QStringList Durees();
// 1900 up to ten years after `anneeCourante`, ascending; the current year sits eleven places
// before the end.
QStringList Annees(int anneeCourante);
int indexAnneeCourante(const QStringList& annees);
// The video standards as the sorted list shows them: "NTSC ", "PAL  ", "SECAM".
QStringList Standards();
// The stored code of the standard at `position` of that list: 3 NTSC, 1 PAL, 2 SECAM.
int codeStandard(int position);

// The nine list-kind captions, positions 0 to 8 in the order of the main list's kinds.
const QStringList& LibellesListes();
// The same as the sorted choice list shows them ("Acteurs", "Collection", "Films" ...).
QStringList ListeTriTriee();
// "Films" in the sorted list.
constexpr int kPositionFilms = 2;

// A list kind the entity search goes through.
struct GenreRecherche {
  QString libelle;    // caption in the list-kind box
  QString table;      // table read (column 0 the key, column 1 Nom)
  QString cle;        // its key column
  QString racine;     // text of the tree's root
  int image = 10;     // image of the root and of the records
  QString tableLien;  // link rows of one record
  QString cleLien;    // their value column
  int tris = 0;       // main list kind the double click shows
};
// The kind of a caption; nullptr for "Films" and for unknown captions.
const GenreRecherche* genreDe(const QString& libelle);

// Names of a lookup list as the choice lists show them: in capitals, sorted (case ignored),
// names missing from the catalogue left out.
QStringList trierNoms(QStringList noms);

// ---- Criterion texts --------------------------------------------------------------------

// The text of an entry of the duration list without its last three characters ("90 min" ->
// "90 ").
QString sansUnite(const QString& duree);
QString texteDuree(const QString& de, const QString& a);
QString texteAnnee(const QString& de, const QString& a);
QString texteSupport(const QString& nom);
QString texteSousTitre(const QString& nom);
QString texteFormatCinema(const QString& nom);
QString texteStandard(int position);

// The values behind the film criteria, as the search takes them.
struct CriteresFilm {
  std::optional<std::pair<int, int>> duree, annee;  // bounds in list order, never swapped
  std::optional<QString> support, sousTitre, formatCinema;  // names as the lists show them
  std::optional<int> standard;                             // stored code
  bool couleur = true, noirBlanc = true;                   // the two colour boxes
  int formatVideo = 0;                                     // 0 "16/9 compatible 4/3", 1 "4/3"
  QString texte;                                           // the search box
  bool partout = false;                                    // "Partout" rather than "Commençant par "
};

// ---- Enabling rules ---------------------------------------------------------------------

// The groups of controls the rules switch.
enum Groupe {
  CriteresFilmGroupe,  // Dur(0..1), Ann(0..1), FVideo(0..1), Couleur(0..1)
  Combox0a2,           // support type, subtitle, cinema format lists
  Combox3,             // borrower list
  Sell1a6,             // the film criteria boxes
  Sell7,               // the loan box
  StandardGroupe,      // the standard list
  Saisie,              // the search text
  ListeTri,            // the list-kind box
  OptRec,              // "Commençant par " / "Partout"
  NombreGroupes
};
using Activation = std::array<bool, NombreGroupes>;

// Everything enabled (the window after its load).
Activation toutActif();
// A list kind was chosen: `films` when it is "Films".
void regleListe(Activation& a, bool films);
// The loan box was clicked (or a borrower chosen): `coche` its state.
void reglePret(Activation& a, bool coche);

}  // namespace kinorell::Criteres
