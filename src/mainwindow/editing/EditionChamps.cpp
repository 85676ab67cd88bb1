/*
 * Writes one field of the shown record. cible maps a control name, element index, record type and
 * number onto a table, key column and column, using ChampsDetail and Schema. ecrire, ecrireSaisie
 * and ecrireTexte then run a length-checked UPDATE inside a Transaction. They turn a row that is
 * missing, or an ErreurCatalogue, into a French message and return before t.valider() on each
 * refusal. The cycle functions compute a stepping field's next caption and code without touching
 * the database. supprimerValeur either deletes link rows through AccesBase or writes an empty
 * value through ecrire.
 */
#include "mainwindow/editing/EditionChamps.h"

#include "catalogue/AccesBase.h"
#include "catalogue/Catalogue.h"
#include "catalogue/Schema.h"
#include "detail/ChampsDetail.h"
#include "detail/ChargerData.h"
#include "shell/General.h"


namespace kinorell::EditionChamps {

namespace {

const QString kNonEnregistre = QStringLiteral("La valeur n'a pas été enregistrée : ");

// Used when an UPDATE changed no row: no record has the key.
QString ligneAbsente() {
  return kNonEnregistre + QStringLiteral("la fiche n'existe plus dans le catalogue.");
}

// UPDATE of some columns of one record; the number of rows changed.
int mettreAJour(const QString& table, qint64 numero, const QStringList& colonnes, const QVariantList& valeurs) {
  // The value at each column's position is the value assigned to that column.
  QStringList affectations;
  for (const QString& c : colonnes) {
    // affectations.size() is the current column's position, since one assignment is added per
    // column. value() gives an empty QVariant when `valeurs` is shorter than the column list.
    Schema::verifierLongueur(table, c, valeurs.value(affectations.size()));
    affectations << Schema::sqlColonne(table, c) + QStringLiteral(" = ?");
  }
  QVariantList v = valeurs;
  // The key goes last, matching the WHERE placeholder that follows the SET placeholders.
  v << numero;
  Requete r(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                .arg(Schema::sqlTable(table), affectations.join(QStringLiteral(", ")),
                     Schema::sqlColonne(table, Schema::cle(table))),
            v);
  r.executer();
  return r.modifications();
}

// Refuses a text longer than the field's column allows, the field named as the panel shows it.
void verifierLongueur(const Cible& x, const QVariant& valeur) {
  // A field without a caption is not checked here; mettreAJour still checks it under its column's
  // name.
  if (!x.libelle.isEmpty())
    Schema::verifierLongueur(QStringLiteral("« %1 »").arg(x.libelle), Schema::limite(x.table, x.colonne), valeur);
}

// A caption's number: its leading digits (0 when none).
int nombreEnTete(const QString& texte) {
  // Worked cases: "12abc" gives 12, and "All" gives 0 since it has no leading digit.
  int i = 0;
  while (i < texte.size() && texte[i].isDigit()) ++i;
  return texte.left(i).toInt();
}

}  // namespace

qint32 supportDuFilm(qint32 nfilm) {
  // With several media, the one with the lowest NSupport is taken.
  Requete r(QStringLiteral("SELECT \"NSupport\" FROM \"SupportFilms\" WHERE \"NFilm\" = ? ORDER BY \"NSupport\" LIMIT 1"),
            {nfilm});
  return r.suivante() ? qint32(r.entier(0)) : 0;
}

Cible cible(const QString& controle, int index, const QString& typeFiche, qint32 numero) {
  Cible x;
  x.numero = numero;
  const ChampDetail* c = ChampsDetail::parControle(controle);
  // Link and track fields are changed through supprimerValeur, not written to a column, and a
  // field without columns has nowhere to go.
  if (!c || c->cible == CibleChamp::Lien || c->cible == CibleChamp::Pistes || c->colonnes.isEmpty()) {
    x.raison = QStringLiteral("Ce champ ne s'écrit pas directement.");
    return x;
  }
  x.table = ChampsDetail::tableEcrite(*c, typeFiche);
  if (c->cible == CibleChamp::Support) {
    // A Support field is written to the film's medium, so the key becomes the medium's number.
    // With no medium, the target is still filled but not valid.
    x.numero = supportDuFilm(numero);
    if (x.numero == 0) x.raison = kNonEnregistre + QStringLiteral("ce film n'est rangé sur aucun média.");
  }
  x.cle = Schema::cle(x.table);
  x.colonne = ChampsDetail::colonne(*c, index);
  x.libelle = c->libelle;
  return x;
}

Ecriture ecrire(const QString& controle, int index, const QString& typeFiche, qint32 numero, const QVariant& valeur) {
  try {
    Transaction t;
    // cible runs inside the try because reading the medium may throw.
    const Cible x = cible(controle, index, typeFiche, numero);
    if (!x.valide()) return {false, x.raison};
    verifierLongueur(x, valeur);
    // No row changed means the record is gone; returning here skips valider.
    if (mettreAJour(x.table, x.numero, {x.colonne}, {valeur}) == 0) return {false, ligneAbsente()};
    t.valider();
    return {true, {}};
  } catch (const ErreurCatalogue& e) {
    return {false, kNonEnregistre + e.message()};
  }
}

bool estVide(const QString& texte) { return texte.trimmed().isEmpty(); }

Ecriture ecrireSaisie(const QString& controle, int index, const QString& typeFiche, qint32 numero,
                      const QString& texte) {
  // Every in-place editor holds a one-line field: a pasted line break is stored as a blank. What
  // is typed is stored without the blanks around it, as manual entry stores its titles; a path
  // chosen in the file dialog is stored as chosen.
  const ChampDetail* c = ChampsDetail::parControle(controle);
  const QString ligne = General::SurUneLigne(texte);
  // Only the file-dialog editor keeps its surrounding blanks.
  const QString t = c && c->editeur == EditeurChamp::Fichier ? ligne : ligne.trimmed();
  // A text of blanks only is stored as an empty QString.
  Ecriture e = ecrire(controle, index, typeFiche, numero, estVide(t) ? QString() : t);
  e.texte = t;
  return e;
}

Ecriture ecrireTexte(const QString& controle, const QString& typeFiche, qint32 numero, const QString& texte) {
  const ChampDetail* c = ChampsDetail::parControle(controle);
  // Only fields of genre Texte are written this way.
  if (!c || c->genre != GenreChamp::Texte) return {false, QStringLiteral("Ce champ ne s'écrit pas ainsi.")};
  try {
    Transaction t;
    const Cible x = cible(controle, 0, typeFiche, numero);
    if (!c->anciennes.isEmpty()) {
      const QString anciennes =
          c->tableAnciennes == QLatin1String("Film") ? QStringLiteral("Film") : ChampsDetail::tablePersonne(typeFiche);
      // The older columns get empty strings, one per column. They are in Film, or in the person
      // table chosen by the record type.
      mettreAJour(anciennes, numero, c->anciennes, QVariantList(c->anciennes.size(), QString()));
    }
    // A box whose column has a limit (the birthplace) holds one line, stored without the blanks
    // around it, and a text over the limit is refused with its reason, never cut without a word.
    const QString valeur = Schema::limite(x.table, x.colonne) > 0 ? General::SurUneLigne(texte).trimmed() : texte;
    verifierLongueur(x, valeur);
    if (mettreAJour(x.table, x.numero, {x.colonne}, {valeur}) == 0) return {false, ligneAbsente()};
    t.valider();
    // The stored text is returned so the box can show exactly what was saved.
    return {true, {}, valeur};
  } catch (const ErreurCatalogue& e) {
    return {false, QStringLiteral("Le texte n'a pas été enregistré : ") + e.message()};
  }
}

Pas couleurSuivante(const QString& legende) {
  // The captions the sheet shows for codes 1 to 7, in turn; the last one leads back to the first.
  for (int code = 1; code < 7; ++code)
    if (legende == ChargerData::TexteCouleur(code)) return {ChargerData::TexteCouleur(code + 1), code + 1};
  return {ChargerData::TexteCouleur(1), 1};
}

Pas formatVideoSuivant(const QString& legende) {
  // Two captions alternate; any other caption becomes "16/9 compatible 4/3" with code 0.
  if (legende == QLatin1String("16/9 compatible 4/3")) return {QStringLiteral("4/3"), 1};
  return {QStringLiteral("16/9 compatible 4/3"), 0};
}

Pas standardSuivant(const QString& legende) {
  // The cycle is NTSC, SECAM, PAL and back to NTSC; any unknown caption becomes NTSC with code 3.
  const QString s = legende.trimmed();
  if (s == QLatin1String("NTSC")) return {QStringLiteral("SECAM"), 2};
  if (s == QLatin1String("SECAM")) return {QStringLiteral("PAL"), 1};
  return {QStringLiteral("NTSC"), 3};
}

Pas zoneSuivante(const QString& legende) {
  // Worked cases: "6" gives 7, which is above 6, so "All" with code 0. "All" gives 0 + 1, so "1".
  // The cycle runs 1 to 6, then All.
  const int z = nombreEnTete(legende) + 1;
  if (z > 6) return {QStringLiteral("All"), 0};
  return {QString::number(z), z};
}

Pas pasSuivant(const QString& controle, const QString& legende) {
  using Suivant = Pas (*)(const QString&);
  static const std::pair<const char*, Suivant> cycles[] = {{"Couleur", couleurSuivante},
                                                          {"FVideo", formatVideoSuivant},
                                                          {"Standard", standardSuivant},
                                                          {"Zone", zoneSuivante}};
  for (const auto& [nom, suivant] : cycles)
    if (controle == QLatin1String(nom)) return suivant(legende);
  // An unknown control keeps its caption, with code 0.
  return {legende, 0};
}

QString texteQualite(int code) {
  static const char* const textes[] = {" Très Mauvaise ", " Mauvaise ", " Moyenne ", " Passable ", "Excellente "};
  // The code is clamped to 1..5, so 0 gives the first word and 9 the fifth.
  return QString::fromUtf8(textes[qBound(1, code, 5) - 1]);
}

Qualite qualiteSuivante(int largeur) {
  static const int largeurs[] = {250, 500, 700, 950, 1155};
  int code = 1;
  // Only the first four widths step on; any other width, including the last, goes back to code 1.
  // Worked case: 500 matches at i = 1, giving code 3 and width 700; 1155 gives code 1 and width
  // 250.
  if (largeur <= 1100)
    for (int i = 0; i < 4; ++i)
      if (largeur == largeurs[i]) code = i + 2;
  return {largeurs[code - 1], texteQualite(code), code};
}

Qualite qualiteChoisie(int index) {
  static const int largeurs[] = {250, 500, 700, 950, 1160};
  // The index is clamped, so a value outside 0..4 picks the nearest bar.
  const int i = qBound(0, index, 4);
  return {largeurs[i], texteQualite(i + 1), i + 1};
}

Ecriture supprimerValeur(const QString& controle, int index, const QString& tag, const QString& typeFiche,
                         qint32 numero) {
  const ChampDetail* c = ChampsDetail::parControle(controle);
  if (!c) return {};
  const QString echec = QStringLiteral("La suppression n'a pas été faite : ");
  if (c->cible == CibleChamp::Lien || c->cible == CibleChamp::Pistes) {
    // A blank tag removes nothing and reports nothing.
    if (tag.trimmed().isEmpty()) return {};
    try {
      Transaction t;
      bool ecrit = false;
      if (c->cible == CibleChamp::Lien) {
        ecrit = AccesBase::SupprimerLien(c->lien, c->colonnes[0], tag.trimmed(), numero);
      } else {
        // The track "language-sound" has one row in each of its two tables.
        const QString langue = tag.section(QLatin1Char('-'), 0, 0).trimmed();
        // section(1) keeps everything after the first dash: "A-B-C" gives language "A" and sound
        // "B-C".
        const QString son = tag.section(QLatin1Char('-'), 1).trimmed();
        ecrit = AccesBase::SupprimerLienDouble(QStringLiteral("TSonoreFilms"), QStringLiteral("NTSonore"),
                                               QStringLiteral("NLangue"), son, langue, numero);
        ecrit = AccesBase::SupprimerLienDouble(QStringLiteral("LangueFilms"), QStringLiteral("NLangue"),
                                               QStringLiteral("NTSonore"), langue, son, numero) || ecrit;
      }
      t.valider();
      return {ecrit, {}};
    } catch (const ErreurCatalogue& e) {
      return {false, echec + e.message()};
    }
  }
  switch (c->genre) {
    case GenreChamp::Elements:
    case GenreChamp::Image:
      // Element and image paths are emptied.
      return ecrire(controle, index, typeFiche, numero, QString());
    case GenreChamp::Valeur:
      // The borrower is cleared as the number 0, not as an empty text.
      if (controle == QLatin1String("NPret")) return ecrire(controle, 0, typeFiche, numero, 0);
      if (controle == QLatin1String("DPret") || controle == QLatin1String("DNaiss"))
        return ecrire(controle, 0, typeFiche, numero, QString());
      // Other value fields have no removal and return an empty Ecriture.
      return {};
    default:
      return {};
  }
}

}  // namespace kinorell::EditionChamps
