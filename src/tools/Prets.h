#pragma once
// Loans: the borrowers (table Pret) and the films lent to them (Film.PPret names the borrower,
// Film.DPret holds the loan date; 0 and an empty text mean not lent).

#include <QString>
#include <vector>

namespace kinorell::Prets {

struct Element {
  qint32 numero = 0;
  QString texte;
};

// Every borrower, by name in the catalogue's order.
std::vector<Element> emprunteurs();

// The films lent to borrower `pret` that have a list row, by film number, with their titles.
std::vector<Element> filmsPretes(qint32 pret);

// How many films of the catalogue name borrower `pret`, listed or not.
int nombreFilmsPretes(qint32 pret);

// Ends the loan of `film`: its date emptied, its borrower 0. Returns whether a film was changed.
bool terminerPret(qint32 film);

enum class Retrait { Retire, Absent, EncoreDesFilms };
// Removes borrower `pret`, unless a film of the catalogue still names them.
Retrait retirerEmprunteur(qint32 pret);

}  // namespace kinorell::Prets
