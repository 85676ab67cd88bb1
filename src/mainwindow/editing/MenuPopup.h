#pragma once
// What the field-action popup offers for a field or a list item: the group of buttons shown under
// add / modify / delete (consult, view, see, listen, or the quality bars alone), which buttons are
// enabled, the text the view buttons open and the person context it sets. What a field's popup
// offers is its row of ChampsDetail; the two lists' popups are this file's own.

#include <QString>
#include <optional>

namespace kinorell::MenuPopup {

// The groups of the popup (its `Panneau` elements).
enum Groupe { Actions = 0, Consultation = 1, Visualiseur = 2, Lien = 3, Ecoute = 4, Qualites = 5, Aucun = -1 };

// Twips heights of the groups as laid out.
constexpr int kHauteurActions = 1635;
constexpr int kHauteurBouton = 615;
constexpr int kHauteurQualites = 1650;

struct Contexte {
  QString champ;          // field name ("Acteur", "DateNaiss", "Liste1", "Photo", ...)
  QString valeur;         // the caption clicked, the list item's text
  bool cle = false;       // an actor's or director's element holds the person's key
  int tris = 0;           // the stored list kind
  QString typeFiche;      // the record shown: "Film", "Acteur", "Realis" or empty
  int filmsBas = 0;       // films in the lower list
  QString cheminPhoto;    // path of the picture shown, empty when none
  QString legendeNPret, legendeDPret;
};

struct Etat {
  Groupe groupe = Aucun;  // the one group shown besides Actions (Qualites: shown alone)
  bool ajout = false, modif = true, supp = false;
  bool consult = false, visu = false, voir = false, ecoute = false;
  QString texteOuvert;                  // what the view group's button opens
  std::optional<QString> typePopup;     // the person context, when the popup sets it
  int hauteur = kHauteurActions;        // twips
};

// An element's caption counts as empty when it starts with ten full stops.
bool vide(const QString& valeur);

Etat etat(const Contexte& c);

}  // namespace kinorell::MenuPopup
