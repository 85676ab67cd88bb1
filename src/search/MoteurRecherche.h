#pragma once
// The search engine: the film search (films passing every active criterion and whose title
// matches), the loan search (films lent to one borrower) and the entity search (records of one
// list kind whose name matches, each with its films). Each runs a handful of statements with
// bound values and joins, whatever the size of the catalogue, and returns the whole result tree.

#include "search/Criteres.h"

#include <QString>
#include <functional>
#include <vector>

namespace kinorell {

// Images of the result tree: 1 to 9 the list kinds 0 to 8 (kind + 1), 10 the root.
constexpr int kImageRacine = 10;
constexpr int kImageFilm = 1;

// One record (level 2), with its films (level 3) in the entity search.
struct NoeudResultat {
  QString cle;
  QString texte;
  int image = kImageFilm;
  int tris = 0;        // main list kind of the record
  qint32 numero = 0;   // its key (NFilm for a film)
  int rang = 0;        // position among the rows read (entity search: for the films' keys)
  struct Film {
    qint32 numero = 0;
    QString texte;
  };
  std::vector<Film> films;
};

struct ResultatRecherche {
  QString texteRacine;
  int imageRacine = kImageRacine;
  std::vector<NoeudResultat> noeuds;

  // Every node of the tree, root included.
  int nombreNoeuds() const;
  // The key of film j of record i: "N " followed by the record's row and the film's row.
  QString cleFilm(int i, int j) const;
};

namespace MoteurRecherche {

// Called with a percentage while a search runs, at most every 50 ms.
using Progression = std::function<void(int pourcent)>;

// Root texts.
QString racineFilms();
QString racinePret(const QString& emprunteur);

// Whether `titre` matches the search text: the text trimmed, at the start ("Commençant par ") or
// anywhere ("Partout"), letter case ignored. An empty text matches every title.
bool titreCorrespond(const QString& titre, const QString& texte, bool partout);
// The same for the entity search, which compares the text as typed, blanks kept.
bool nomCorrespond(const QString& nom, const QString& texte, bool partout);
// The colour boxes: a film passes when it holds a kind whose box is ticked, or no kind at all.
bool couleurPasse(qint64 code, bool couleur, bool noirBlanc);

// The film search. Films in number order when a duration or year range is active, else in title
// order. Throws ErreurCatalogue.
ResultatRecherche RechercherFilms(const Criteres::CriteresFilm& c, const Progression& p = {});
// The films lent to the first borrower named `emprunteur` (trimmed, letter case ignored), in film
// number order. Throws ErreurCatalogue.
ResultatRecherche RecherchePret(const QString& emprunteur, const QString& texteAffiche);
// The records of `genre` whose name matches, in name order, each with its films in film number
// order. Throws ErreurCatalogue.
ResultatRecherche RechercheComplexe(const Criteres::GenreRecherche& genre, const QString& texte, bool partout,
                                    const Progression& p = {});

// The names of a lookup table as the choice lists show them (Criteres::trierNoms).
QStringList NomsListe(const QString& table);

}  // namespace MoteurRecherche
}  // namespace kinorell
