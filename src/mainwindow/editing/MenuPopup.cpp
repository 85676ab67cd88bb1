/*
 * Decides what the field-action popup offers for a Contexte. Liste1 and Liste2 are handled by name
 * first. Any other field goes by the menu kind that ChampsDetail::duPopup gives its row. `avec`
 * picks a one-button group and sets the height to the actions plus one button. `liste` enables
 * adding as asked and deleting when the value is not empty.
 */
#include "mainwindow/editing/MenuPopup.h"

#include "detail/ChampsDetail.h"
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
  if (f == QLatin1String("Liste1")) {
    // Only list kinds 0 to 2 offer the record sheet.
    if (c.tris >= 0 && c.tris <= 2) {
      avec(Consultation);
      e.consult = true;
    }
    e.ajout = c.tris != 4 && c.tris != 7;
    // Deletion is offered for a film record, or when the lower list is empty.
    e.supp = c.typeFiche == QLatin1String("Film") || c.filmsBas == 0;
    return e;
  }
  if (f == QLatin1String("Liste2")) {
    avec(Consultation);
    e.consult = e.ajout = e.supp = true;
    return e;
  }
  const ChampDetail* champ = ChampsDetail::duPopup(f);
  switch (champ ? champ->menu : MenuChamp::Aucun) {
    case MenuChamp::Photo: {
      avec(Visualiseur);
      const bool photo = !c.cheminPhoto.isEmpty();
      e.ajout = !photo;
      e.supp = e.modif = e.visu = photo;
      e.texteOuvert = c.cheminPhoto;
      break;
    }
    case MenuChamp::Lien:
      avec(Lien);
      e.supp = e.voir = plein;
      e.texteOuvert = c.valeur;
      break;
    case MenuChamp::Ecoute:
      avec(Ecoute);
      e.supp = e.ecoute = plein;
      e.texteOuvert = c.valeur;
      break;
    case MenuChamp::Personnes:
      avec(Consultation);
      liste(true);
      // Only an element that holds a person's key has a sheet to show.
      e.consult = plein && c.cle;
      if (plein) e.typePopup = f;
      break;
    case MenuChamp::Liste:
      liste(true);
      break;
    case MenuChamp::ListeFixe:
      liste(false);
      break;
    case MenuChamp::Pret:
      // The borrower and the loan date are each judged by their own caption.
      e.supp = !General::EstVide(champ->controle == QLatin1String("NPret") ? c.legendeNPret : c.legendeDPret);
      break;
    case MenuChamp::Qualites:
      e.groupe = Qualites;
      // The quality group is shown alone, so its height replaces the actions' height.
      e.hauteur = kHauteurQualites;
      e.ajout = e.supp = true;
      break;
    case MenuChamp::Modifier:
      break;
    case MenuChamp::Aucun:
    case MenuChamp::Ferme:
      // A field the popup does not know offers nothing.
      e.modif = false;
      break;
  }
  return e;
}

}  // namespace kinorell::MenuPopup
