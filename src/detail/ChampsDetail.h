#pragma once
// One description of every field of the detail panel: the control that shows it, its page and
// in-place editor slot, where its value is stored (table and column, or link table and lookup
// table), the list of the film record it comes from, its value-chooser mode and its row in the
// field-action popup. Editing, the value chooser (ModesChoix takes each mode's element, lookup
// table and link table from here), the record reader's linked lists and manual entry read this
// table instead of matching widget names. It also says how the field behaves: what its popup
// offers, what a left click does and how the value chooser serves it.

#include "detail/Enregistrements.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kinorell {

// What the field-action popup offers for a field.
enum class MenuChamp {
  Aucun,      // the popup opens but offers nothing
  Ferme,      // no popup opens
  Modifier,   // modify
  Liste,      // add, modify, delete a filled element
  ListeFixe,  // modify, delete a filled element
  Personnes,  // as Liste, and the sheet of a person whose key the element holds
  Pret,       // modify, delete while the loan's caption is filled
  Lien,       // modify, delete and see a filled address
  Ecoute,     // modify, delete and listen to a filled file
  Photo,      // add or modify, delete and view the picture
  Qualites    // the quality bars alone
};

// What a left click on a field does besides opening its value chooser (see modeChoix).
enum class EditeurChamp {
  Aucun,
  Saisie,   // the page's in-place editor
  Fichier,  // the in-place editor, whose button chooses a file
  Cycle,    // writes the next value of a fixed round
  Barre,    // the quality bar's next step
  Photo     // a picture chosen for the face shown
};

// How the value chooser lays itself out for a field.
enum class DispositionChoix {
  Liste,        // a lookup list with the text box under it
  Numerique,    // durations or years (a list with the text box)
  Calendrier,   // a date
  Emprunteur,   // the borrowers
  Prix,         // units, cents and currency
  ListeSeule,   // the support types (no text box)
  PaireAudio,   // sound types above, languages below, two text boxes
  Vide          // no chooser opens
};

// Maintenance actions the value chooser allows for a field (bits).
namespace GestionChoix {
enum : int { Ajouter = 1, Renommer = 2, Supprimer = 4, Toutes = 7 };
}

// What only the value chooser knows of a field that opens it.
struct ChoixChamp {
  DispositionChoix disposition = DispositionChoix::Vide;
  int gestion = 0;                          // GestionChoix bits
  bool insertionMontre = false;             // an insertion sets the element's caption and tag (else releases it)
  bool rafraichitApresRemplacement = true;
  QStringList autresBloquants;              // "Table.Colonne" rows besides the field's own that forbid a delete
};

// How the panel shows a field.
enum class GenreChamp {
  Liste,     // a control array of linked values; its last element is the empty slot for adding one
  Elements,  // a fixed control array, one column per element (links, trailers, music)
  Valeur,    // one value button
  Texte,     // a multi-line text box, written when it loses the focus
  Barre,     // the quality bar
  Image      // the photo
};

// Where the value is stored.
enum class CibleChamp {
  Film,           // a column of Film, keyed by the film
  LFilms,         // a column of LFilms, keyed by the film
  Support,        // a column of the film's medium (its first SupportFilms row)
  Personne,       // a column of the person shown (Acteur or Realis)
  FicheAffichee,  // LFilms for a film, the person's table for a person (same column names)
  Lien,           // rows (value key, NFilm) of a link table, values from a lookup table
  Pistes          // audio tracks: LangueFilms and TSonoreFilms, languages from Pays, sound types from TSonore
};

struct ChampDetail {
  QString controle;  // the panel's control ("Acteur", "DNaiss", "Hist")
  GenreChamp genre;
  int page;      // Detail_Film page holding it: 0 photo, 1 film, 2 medium, 3 actors, 4 directors, 5 crew, 6 links and person
  int saisie;    // its page's in-place editor slot (TSaisie), -1 when none
  CibleChamp cible;
  // The table written. Personne: "Acteur", or "Realis" when the person shown is a director (same
  // columns); FicheAffichee: "LFilms", or the person's table when a person is shown.
  QString table;
  // Its columns: one for a value, one per element for Elements and Image (front, back); for Lien
  // the link's value key; for Pistes the sound-type key, then the language key.
  QStringList colonnes;
  QString lien;         // link table ("ActeurFilms"), for Lien
  QString tableValeurs; // lookup table of the values ("Acteur"), for Lien, Pistes and key columns (PPret: Pret)
  QStringList anciennes;  // Texte: older piece columns, emptied when the text is saved (in `tableAnciennes`)
  QString tableAnciennes;
  std::optional<ListeFilm> liste;  // the film record's list it is read from, for Lien (Enregistrements
                                   // reads each list through the tables named here)
  int modeChoix;   // value-chooser mode (title entry of General::Libelle), 0 when no chooser opens;
                   // ModesChoix completes each mode from the field of that number
  QString popup;   // its row in the field-action popup ("DateNaiss" for DNaiss), empty when none
  MenuChamp menu = MenuChamp::Aucun;           // what its popup offers
  EditeurChamp editeur = EditeurChamp::Aucun;  // what a left click does
  ChoixChamp choix;                            // the value chooser's part, for a field with a mode
  QString titreFichier, filtreFichier;         // Fichier: the file dialog's title and filter ("Texte (*.x)|*.x")
  // The caption the panel shows for a field typed into, or filled from a file dialog, whose
  // column has a length limit: a refused text names the field by it, never by its column.
  QString libelle;
};

namespace ChampsDetail {

// Every field, page by page.
const std::vector<ChampDetail>& tous();
// By control name, popup row or chooser mode; nullptr when none.
const ChampDetail* parControle(const QString& controle);
const ChampDetail* parPopup(const QString& popup);
const ChampDetail* parMode(int mode);
// By control name, else by popup row ("DateNaiss"); nullptr when neither.
const ChampDetail* parNom(const QString& nom);
// The field a popup named `nom` is for: the field of that popup row, or a field without one named
// `nom`; nullptr when none.
const ChampDetail* duPopup(const QString& nom);

// The table a field writes for the record shown (`typeFiche`: "Film", "Acteur" or "Realis"):
// Personne and FicheAffichee fields go to the person's table when a person is shown.
QString tableEcrite(const ChampDetail& champ, const QString& typeFiche);
// The table of a person shown: "Acteur" for an actor, "Realis" otherwise.
QString tablePersonne(const QString& typeFiche);
// The key column of the field's lookup table (its first column), empty when it has none.
QString cleValeurs(const ChampDetail& champ);
// The column of element `index` of a field (its last one for a greater index).
QString colonne(const ChampDetail& champ, int index);
// The most characters the column of element `index` of a field takes for the record shown
// (`typeFiche` as for tableEcrite); 0 when it has no limit or the field is stored as links.
int limite(const ChampDetail& champ, int index, const QString& typeFiche);

}  // namespace ChampsDetail
}  // namespace kinorell
