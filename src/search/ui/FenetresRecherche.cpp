/*
 * Opens the search window and the film and person sheets, and registers how each is reopened when
 * the window layout is restored. Consulter turns the popup's context, the stored list kind and the
 * popup type into a sheet choice through Fiches::choisirFiche, then opens it as read from the
 * catalogue or as displayed.
 */
#include "search/ui/FenetresRecherche.h"

#include "search/Fiches.h"
#include "search/ui/FicheActReal.h"
#include "search/ui/FicheFilm.h"
#include "search/ui/Recherche.h"
#include "shell/General.h"
#include "shell/RegistreFenetres.h"
#include "shell/Reglages.h"
#include "shell/Restauration.h"
#include "shell/ui/Principale.h"

namespace kinorell::FenetresRecherche {

using consultation::FicheActReal;
using consultation::FicheFilm;

namespace {

// A sheet is opened anew each time; one left minimised gives way to it.
template <class T, class... Args>
void ouvrirFiche(Args&&... args) {
  // The pointer is held by reference, so assigning the new sheet updates the stored one.
  QPointer<T>& p = pointeurDe<T>();
  // An open sheet is closed through its own quit handler before the new one replaces it.
  if (p && !p->estFermee()) p->Quit_Click();
  p = new T(std::forward<Args>(args)...);
  p->exec();
}

}  // namespace

void ouvrirRecherche() {
  Recherche* r = instanceDe<Recherche>();
  // The search window is reused, and exec is skipped when it already shows.
  if (!r->isVisible()) r->exec();
}

void ouvrirFicheFilm() { ouvrirFiche<FicheFilm>(); }

void ouvrirFichePersonneAffichee(const QString& table, const QString& titre) { ouvrirFiche<FicheActReal>(titre, table); }

void ouvrirFichePersonne(const QString& table, qint32 numero, const QString& nom, const QString& titre) {
  ouvrirFiche<FicheActReal>(titre, table, numero, nom);
}

void Consulter(const QString& tagPopup, qint32 cle, const QString& nom) {
  const Fiches::ChoixFiche c =
      Fiches::choisirFiche(tagPopup, Reglages::entier(Reglage::Tris, 0), General::TypePopup);
  // The table only matters for the two person kinds; any other choice gets "Realis", and that
  // value goes unused.
  const QString table = c.genre == Fiches::GenreFiche::Acteur ? QStringLiteral("Acteur") : QStringLiteral("Realis");
  switch (c.genre) {
    case Fiches::GenreFiche::Film:
      ouvrirFicheFilm();
      break;
    case Fiches::GenreFiche::Acteur:
    case Fiches::GenreFiche::Realis:
      // When lecture is set, the person is loaded from the catalogue by key and name; otherwise
      // the sheet copies what the detail panel shows.
      if (c.lecture)
        ouvrirFichePersonne(table, cle, nom, c.titre);
      else
        ouvrirFichePersonneAffichee(table, c.titre);
      break;
    case Fiches::GenreFiche::Aucune:
      break;
  }
}

void enregistrerFenetresRecherche() {
  RegistreFenetres::enregistrer(CodeFenetre::Recherche, [] { ouvrirRecherche(); });
  // A sheet comes back as it was left; opened anew, it shows the main window's record.
  RegistreFenetres::enregistrer(CodeFenetre::FicheFilm, [] {
    // A sheet still open is only refreshed; otherwise a new one opens.
    if (FicheFilm* f = instanceExistante<FicheFilm>(); f && !f->estFermee())
      f->reafficher();
    else
      ouvrirFicheFilm();
  });
  // Reopened anew, the person sheet goes through Consulter as from the upper list, so the stored
  // list kind and popup type can still lead to the film sheet.
  RegistreFenetres::enregistrer(CodeFenetre::FicheActReal, [] {
    if (FicheActReal* f = instanceExistante<FicheActReal>(); f && !f->estFermee())
      f->reafficher();
    else
      Consulter(QStringLiteral("Liste1"));
  });
}

}  // namespace kinorell::FenetresRecherche
