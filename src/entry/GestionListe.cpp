/*
 * Maintains the values of a lookup list for the value chooser. Each of inserer, renommer and
 * supprimer reads its mode from ModesChoix and returns an empty Issue (Rien) when the mode's
 * gestion flags lack the action. Otherwise the work runs inside one Transaction, and valider is
 * called only after every check and write succeeded, so an early return or a throw skips it. A
 * catalogue error becomes an Echec issue carrying its message; a name that another value bears
 * becomes a Refuse issue from dejaPris.
 */
#include "entry/GestionListe.h"

#include "catalogue/AccesBase.h"
#include "catalogue/Catalogue.h"
#include "catalogue/Schema.h"
#include "entry/ListesChoix.h"
#include "entry/ModesChoix.h"
#include "shell/General.h"

namespace kinorell::GestionListe {

namespace {

// The message is the French prefix followed directly by the reason, so each prefix ends with its
// own " : ".
Issue echec(const QString& debut, const QString& raison) {
  Issue i;
  i.etat = Issue::Etat::Echec;
  i.message = debut + raison;
  return i;
}

// A refusal keeps the name asked for in texte so the caller can show it with the shared
// messageExiste text.
Issue dejaPris(const QString& nom) {
  Issue i;
  i.etat = Issue::Etat::Refuse;
  i.texte = nom;
  i.message = messageExiste();
  return i;
}

}  // namespace

int doublon(const QVector<QString>& textes, const QString& saisie) {
  return ListesChoix::ligneDeTexteSansCasse(textes, saisie);
}

Issue inserer(int mode, const QString& texte) {
  const ModesChoix::Mode& m = ModesChoix::mode(mode);
  const QString nom = General::NomDeListe(texte);
  // The name is normalised by General::NomDeListe before the blank test, so a name that is only
  // blanks inserts nothing.
  if (!(m.gestion & ModesChoix::Ajouter) || nom.isEmpty()) return {};
  const QString table = m.table, cle = m.cle;
  try {
    Transaction t;
    // The name check runs inside the same transaction as the write, before any key is taken, so a
    // taken name returns before anything is written.
    if (AccesBase::NomPris(table, cle, QVariant(), 1, nom)) return dejaPris(nom);
    qint32 suivant = 1;
    AccesBase::ProchainNumero(cle, table, suivant);
    AccesBase::AjouterValeur(table, cle, suivant, 1, nom);
    t.valider();
    // The new key is returned with the stored name so the caller can add the row to its list
    // without reading the table again.
    Issue i;
    i.etat = Issue::Etat::Fait;
    i.cle = suivant;
    i.texte = nom;
    return i;
  } catch (const ErreurCatalogue& e) {
    return echec(QStringLiteral("La valeur n'a pas été ajoutée : "), e.message());
  }
}

Issue renommer(int mode, qint32 cle, const QString& texte, bool langue) {
  const ModesChoix::Mode& m = ModesChoix::mode(mode);
  const QString nom = General::NomDeListe(texte);
  // A blank name is never stored: the language list is shared with the countries and subtitles.
  if (!(m.gestion & ModesChoix::Renommer) || nom.isEmpty()) return {};
  // Only mode 20 with langue set switches to the language table that Schema links to
  // LangueFilms.NLangue; any other mode renames in its own lookup table.
  const bool pays = langue && mode == 20;
  const LienValeurs& langues = *Schema::lienValeurs(QStringLiteral("LangueFilms"), QStringLiteral("NLangue"));
  const QString table = pays ? langues.table : m.table;
  const QString colonne = pays ? langues.cle : m.cle;
  Issue i;
  i.texte = nom;
  // A value that no longer exists is not renamed; its item keeps the new name, as typed.
  i.etat = Issue::Etat::Fait;
  try {
    Transaction t;
    if (AccesBase::NomPris(table, colonne, cle, 1, nom)) return dejaPris(nom);
    Requete existe(
        QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(Schema::sqlTable(table), Schema::sqlColonne(table, colonne)),
        {cle});
    // When the query finds no row, the update is skipped and the transaction is still validated,
    // which yields the Fait set above.
    if (existe.suivante() && !AccesBase::ModifierValeur(table, colonne, cle, 1, nom))
      return echec(QStringLiteral("Le nouveau nom n'a pas été enregistré"), QStringLiteral(" : le catalogue l'a refusé."));
    t.valider();
  } catch (const ErreurCatalogue& e) {
    return echec(QStringLiteral("Le nouveau nom n'a pas été enregistré : "), e.message());
  }
  return i;
}

Issue supprimer(int mode, qint32 cle, const QString& tableListe) {
  const ModesChoix::Mode& m = ModesChoix::mode(mode);
  if (!(m.gestion & ModesChoix::Supprimer)) return {};
  Issue i;
  try {
    Transaction t;
    // Each blocking row is "Table.Colonne", split at the first dot. The first one that holds the
    // key refuses the delete before anything is removed.
    for (const QString& b : m.bloquants) {
      const QString table = b.section(QLatin1Char('.'), 0, 0), colonne = b.section(QLatin1Char('.'), 1);
      bool trouve = false;
      int marque = 0;
      if (AccesBase::ExisteValeur(table, colonne, cle, trouve, marque)) {
        i.etat = Issue::Etat::Refuse;
        i.message = messageUtilisee();
        return i;
      }
    }
    // The delete runs only once no blocking row holds the key.
    AccesBase::SupprimerValeur(m.table, m.cle, cle);
    t.valider();
  } catch (const ErreurCatalogue& e) {
    return echec(QStringLiteral("La valeur n'a pas été supprimée : "), e.message());
  }
  // The upper list shows the lookup table itself (genres, countries, collections, people).
  i.etat = tableListe == m.table ? Issue::Etat::FaitListe : Issue::Etat::Fait;
  return i;
}

}  // namespace kinorell::GestionListe
