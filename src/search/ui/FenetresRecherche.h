#pragma once
// Opening the search window and the record sheets, for the main window and the popup.

#include <QString>

namespace kinorell {

namespace FenetresRecherche {

// The search window, modally (the main window's search button).
void ouvrirRecherche();
// The film sheet on the film shown in the main window, paging through its current list.
void ouvrirFicheFilm();
// The person sheet on the person shown in the main window (upper list of actors or directors),
// paging through that list. `table` "Acteur" or "Realis".
void ouvrirFichePersonneAffichee(const QString& table, const QString& titre);
// The person sheet on person `numero` of `table` ("Acteur" or "Realis") named `nom`, read from
// the catalogue, without paging (an actor's or director's button of a film).
void ouvrirFichePersonne(const QString& table, qint32 numero, const QString& nom, const QString& titre);

// The popup's consult action: `tagPopup` the popup's context ("Liste1", "Liste2" or a field),
// `cle` and `nom` the tag and caption of the clicked actor's or director's button (when the
// popup was opened on one). The sheet follows the stored list kind and General::TypePopup.
void Consulter(const QString& tagPopup, qint32 cle = 0, const QString& nom = {});

// Registers the search window (code 9) and the sheets (12, 13) in RegistreFenetres, for the main
// window's search button and the task-bar window's restore. Called once at start-up.
void enregistrerFenetresRecherche();

}  // namespace FenetresRecherche
}  // namespace kinorell
