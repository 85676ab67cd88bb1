/*
 * Reads and changes the loans through catalogue queries: borrowers come from table Pret, lent
 * films from Film.PPret, and their titles from LFilms. Each change runs in its own Transaction,
 * and removing a borrower counts the films still naming them inside that same transaction.
 */
#include "tools/Prets.h"

#include "catalogue/Catalogue.h"

namespace kinorell::Prets {

std::vector<Element> emprunteurs() {
  std::vector<Element> l;
  Requete r(QStringLiteral("SELECT NPret, Nom FROM Pret ORDER BY Nom"));
  while (r.suivante()) l.push_back({qint32(r.entier(0)), r.texte(1)});
  return l;
}

std::vector<Element> filmsPretes(qint32 pret) {
  std::vector<Element> l;
  // The subquery with LIMIT 1 gives one title per film even when LFilms has several rows for it;
  // EXISTS leaves out lent films with no list row.
  Requete r(QStringLiteral("SELECT f.NFilm, (SELECT l.TFilm FROM LFilms l WHERE l.NFilm = f.NFilm LIMIT 1) "
                           "FROM Film f WHERE f.PPret = ? "
                           "AND EXISTS (SELECT 1 FROM LFilms l WHERE l.NFilm = f.NFilm) ORDER BY f.NFilm"),
            {pret});
  while (r.suivante()) l.push_back({qint32(r.entier(0)), r.texte(1)});
  return l;
}

int nombreFilmsPretes(qint32 pret) {
  Requete r(QStringLiteral("SELECT count(*) FROM Film WHERE PPret = ?"), {pret});
  return r.suivante() ? int(r.entier(0)) : 0;
}

bool terminerPret(qint32 film) {
  Transaction t;
  Requete r(QStringLiteral("UPDATE Film SET DPret = '', PPret = 0 WHERE NFilm = ?"), {film});
  r.executer();
  const bool fait = r.modifications() > 0;
  t.valider();
  return fait;
}

Retrait retirerEmprunteur(qint32 pret) {
  Transaction t;
  // The films are counted inside the transaction that deletes the borrower, so the check and the
  // delete happen together.
  if (nombreFilmsPretes(pret) > 0) return Retrait::EncoreDesFilms;
  Requete r(QStringLiteral("DELETE FROM Pret WHERE NPret = ?"), {pret});
  r.executer();
  const bool fait = r.modifications() > 0;
  t.valider();
  return fait ? Retrait::Retire : Retrait::Absent;
}

}  // namespace kinorell::Prets
