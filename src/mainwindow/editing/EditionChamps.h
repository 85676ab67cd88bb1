#pragma once
// Writes of the record shown in the detail panel, field by field: the in-place editors (original
// title, medium name, links, trailers, music), the fields that step through a cycle (colour,
// video format, standard, zone, quality), the text boxes saved when they lose the focus, the
// photo paths, and the removal of a field's value or link. Where each field is stored comes from
// ChampsDetail. Every write is one transaction and reports whether it was stored and, when not,
// why in French.

#include <QString>
#include <QUrl>
#include <QVariant>

namespace kinorell::EditionChamps {

struct Ecriture {
  bool ecrit = false;
  QString message;  // why nothing was written
  QString texte;    // ecrireSaisie, ecrireTexte: the text as stored (a one-line field's on one line)
};

// The record shown's medium (its first SupportFilms row), 0 when it has none.
qint32 supportDuFilm(qint32 nfilm);

// Where a field is stored for the record shown: table, key column, key and column.
struct Cible {
  QString table, cle, colonne;
  qint64 numero = 0;
  QString raison;  // not empty when the field has no place to be written (a film without a medium)
  QString libelle;  // the field's caption, which names it when a text is too long (empty: its column)
  bool valide() const { return raison.isEmpty(); }
};
// `controle` a field of ChampsDetail stored in a column (not a link), `index` its element.
// Throws ErreurCatalogue when the medium cannot be read.
Cible cible(const QString& controle, int index, const QString& typeFiche, qint32 numero);

// Writes `valeur` into the field's column, one transaction.
Ecriture ecrire(const QString& controle, int index, const QString& typeFiche, qint32 numero, const QVariant& valeur);

// A text of blanks only is an empty value.
bool estVide(const QString& texte);
// The in-place editor's commit: the text typed, on one line and without the blanks around it (a
// path chosen in the file dialog as chosen), or the empty text for an empty value.
Ecriture ecrireSaisie(const QString& controle, int index, const QString& typeFiche, qint32 numero,
                      const QString& texte);

// A text box (Hist, Infos, Biog, Obs, Lieu): its older piece columns emptied and the text written
// to its memo column, in one transaction (the birthplace: on one line without the blanks around
// it, refused over 50 characters).
Ecriture ecrireTexte(const QString& controle, const QString& typeFiche, qint32 numero, const QString& texte);

// One step of a cycling field: the new caption and the code stored.
struct Pas {
  QString legende;
  int code = 0;
};
Pas couleurSuivante(const QString& legende);
Pas formatVideoSuivant(const QString& legende);
Pas standardSuivant(const QString& legende);
Pas zoneSuivante(const QString& legende);
// The step of the cycling field `controle` (Couleur, FVideo, Standard, Zone) from its caption.
Pas pasSuivant(const QString& controle, const QString& legende);

// The quality bar: its width in twips, tool tip and code.
struct Qualite {
  int largeur = 0;
  QString bulle;
  int code = 0;
};
// The step of a click on the bar of width `largeur`.
Qualite qualiteSuivante(int largeur);
// The chooser's bar `index` (0 to 4): width of the bar + 20, code index + 1.
Qualite qualiteChoisie(int index);
// The quality word of code 1 to 5.
QString texteQualite(int code);

// Removes the value of a field of the record shown: a link row (its key the element's tag; an
// audio track's tag "language-sound" removes both rows of the track), a path (emptied), the
// borrower ("0"), the loan date or the birth date (emptied). One transaction.
Ecriture supprimerValeur(const QString& controle, int index, const QString& tag, const QString& typeFiche,
                         qint32 numero);

}  // namespace kinorell::EditionChamps
