#include "mainwindow/editing/MenuPopup.h"

#include "shell/General.h"

namespace kinorell::MenuPopup {

bool vide(const QString& valeur) { return General::EstVidePourMenu(valeur); }

Etat etat(const Contexte& c) {
  Etat e;
  const QString& f = c.champ;
  const bool plein = !vide(c.valeur);
  auto avec = [&e](Groupe g) {
    e.groupe = g;
    e.hauteur = kHauteurActions + kHauteurBouton;
  };
  auto liste = [&](bool ajout) {
    e.ajout = ajout;
    e.supp = plein;
  };
  static const char* const listes[] = {"Genre", "Pays", "Coll", "STitre", "Bonus", "Dist", "Music",
                                       "Scen",  "Prod", "Mont", "Decor",  "Cost",  "Eff"};
  static const char* const sansSuppression[] = {"TOriginal", "Nom", "Duree", "Annee", "DA", "PrixA",
                                                "Couleur", "FVideo", "Standard", "TSupport"};
  if (f == QLatin1String("Liste1")) {
    if (c.tris >= 0 && c.tris <= 2) {
      avec(Consultation);
      e.consult = true;
    }
    e.ajout = c.tris != 4 && c.tris != 7;
    e.supp = c.typeFiche == QLatin1String("Film") || c.filmsBas == 0;
  } else if (f == QLatin1String("Liste2")) {
    avec(Consultation);
    e.consult = e.ajout = e.supp = true;
  } else if (f == QLatin1String("Photo")) {
    avec(Visualiseur);
    const bool photo = !c.cheminPhoto.isEmpty();
    e.ajout = !photo;
    e.supp = e.modif = e.visu = photo;
    e.texteOuvert = c.cheminPhoto;
  } else if (f == QLatin1String("Liens") || f == QLatin1String("BA")) {
    avec(Lien);
    e.supp = e.voir = plein;
    e.texteOuvert = c.valeur;
  } else if (f == QLatin1String("Mus")) {
    avec(Ecoute);
    e.supp = e.ecoute = plein;
    e.texteOuvert = c.valeur;
  } else if (f == QLatin1String("Acteur") || f == QLatin1String("Real")) {
    avec(Consultation);
    liste(true);
    // Only an element that holds a person's key has a sheet to show.
    e.consult = plein && c.cle;
    if (plein) e.typePopup = f;
  } else if (f == QLatin1String("Piste") || f == QLatin1String("FCinema") || f == QLatin1String("DateNaiss")) {
    liste(false);
  } else if (f == QLatin1String("NPret")) {
    e.supp = !General::EstVide(c.legendeNPret);
  } else if (f == QLatin1String("DPret")) {
    e.supp = !General::EstVide(c.legendeDPret);
  } else if (f == QLatin1String("Qualite")) {
    e.groupe = Qualites;
    e.hauteur = kHauteurQualites;
    e.ajout = e.supp = true;
  } else {
    for (const char* l : listes)
      if (f == QLatin1String(l)) liste(true);
    bool connu = e.ajout;
    for (const char* n : sansSuppression) connu = connu || f == QLatin1String(n);
    // A field the popup does not know offers nothing.
    if (!connu) e.modif = false;
  }
  return e;
}

}  // namespace kinorell::MenuPopup
