#pragma once

namespace kinorell {
// Appends the four memo columns (LFilms.Histoire, LFilms.Commentaire, Bio and Observ of Acteur
// and Realis) when they are missing. Silent: a missing catalogue or any failure leaves it as it is.
void MettreAJourBase();
}
