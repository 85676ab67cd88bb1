#pragma once
// Small operations that read or write one value, one row or one link of the catalogue.
//
// Table and column names are checked against the schema (any letter case); values are bound.
// Keys and codes may be given as numbers or as their digits; a text value may arrive quoted
// ('Drame'), as the older callers pass it. Each operation runs in its own transaction scope,
// which joins the caller's when one is running.
//
// Errors: ModifierValeur and RemplacerLienDouble never throw and report a failed write by
// returning false; the other operations throw ErreurCatalogue, with nothing changed.

#include <QString>
#include <QVariant>

namespace kinorell::AccesBase {

// Adds a row: column 0 = valeur, column `position` = texte. Returns true when written.
bool AjouterValeur(const QString& table, const QString& colonne, const QVariant& valeur, int position,
                   const QVariant& texte);

// Sets column `position` of the first row whose `colonne` equals `valeur`.
// Returns whether a row was changed; never throws.
bool ModifierValeur(const QString& table, const QString& colonne, const QVariant& valeur, int position,
                    const QVariant& nouveau) noexcept;

// Whether a row of `table`, other than the one whose `colonne` equals `valeur` (any row when
// `valeur` is null), has `nom` (trimmed) in column `position`: letter case ignored for all of
// Unicode, through the catalogue's collation. A value added or renamed to a name that another
// value of its list bears is refused with MessageNomPris(); a value keeps its own name in other
// capitals.
bool NomPris(const QString& table, const QString& colonne, const QVariant& valeur, int position, const QString& nom);
inline const QString& MessageNomPris() {
  static const QString m = QStringLiteral("Cette information existe déjà ! ");
  return m;
}

// Column 0 of the first row whose `colonne` equals `valeur`, as text, into `numero`; `numero`
// keeps its value when no row matches. `colonneVoulue` is accepted for the callers' sake and
// not used. Returns whether a row matched.
bool LireNumero(const QString& table, const QString& colonne, const QString& colonneVoulue,
                const QVariant& valeur, QString& numero);

// Replaces one two-column link of `film`: the first (colonne = ancien) row goes, and
// (nouveau, film) is added unless present. Returns whether anything was written.
bool RemplacerLien(const QString& table, const QString& colonne, const QVariant& ancien,
                   const QVariant& nouveau, const QVariant& film);

// The same for an audio-track table: `nomA` names column 2 and `nomB` column 0.
// Never throws; returns whether anything was written.
bool RemplacerLienDouble(const QString& table, const QString& nomA, const QString& nomB, const QVariant& ancienA,
                         const QVariant& ancienB, const QVariant& nouveauA, const QVariant& nouveauB,
                         const QVariant& film) noexcept;

// Deletes the first (colonne = valeur, film) link. Returns whether a row went.
bool SupprimerLien(const QString& table, const QString& colonne, const QVariant& valeur, const QVariant& film);

// Deletes the first track row (nomA = valeurA, nomB = valeurB, film). Returns whether a row went.
bool SupprimerLienDouble(const QString& table, const QString& nomA, const QString& nomB, const QVariant& valeurA,
                         const QVariant& valeurB, const QVariant& film);

// Sets `trouve` (always) and, when a row matches, `marque` to 1. Returns `trouve`.
bool ExisteValeur(const QString& table, const QString& colonne, const QVariant& valeur, bool& trouve,
                  int& marque);

// Deletes every row whose `colonne` equals `valeur` (blanks around it ignored). With the table
// written exactly "Film", the film's LFilms row goes too. Returns whether a row went.
bool SupprimerValeur(const QString& table, const QString& colonne, const QVariant& valeur);

// Adds (valeur, texte) unless a row has that key. Returns whether a row was added.
bool AjouterSiAbsent(const QString& table, const QString& colonne, const QVariant& valeur, const QVariant& texte);

// The largest `colonne` of `table` plus one, or 1 when the table is empty.
qint32 ProchainNumero(const QString& colonne, const QString& table, qint32& suivant);

}  // namespace kinorell::AccesBase
