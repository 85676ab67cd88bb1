/*
 * Writes one choice from the value chooser into the catalogue and reports what the detail element
 * should show next. appliquer opens a transaction, checks that the target record still exists,
 * then hands off by arm: remplacement and insertion rewrite link rows (mode 20 rewrites the two
 * audio-track tables), and champ writes one column. Helpers signal a refusal by throwing Refus.
 * appliquer catches it, or any other exception, and returns an empty Resultat with echec set and a
 * French message.
 */
#include "entry/AppliquerChoix.h"

#include "catalogue/AccesBase.h"
#include "catalogue/Catalogue.h"
#include "catalogue/Schema.h"
#include "detail/ChampsDetail.h"
#include "detail/ChargerData.h"
#include "entry/ModesChoix.h"

namespace kinorell::AppliquerChoix {

namespace {

// Stem of most failure messages; ecrire and appliquer append the reason after it.
const QString kNonEnregistre = QStringLiteral("La valeur choisie n'a pas été enregistrée");
const QString kSansSupport =
    QStringLiteral("Ce film n'est rangé sur aucun support : la valeur choisie n'a pas été enregistrée.");

// A refusal: the transaction rolls back and the message is shown as it is.
struct Refus {
  QString message;
};

// The number a tag or key text holds (blanks ignored), 0 when none.
qint64 numero(const QString& texte) {
  // Example: " 12 " gives 12; "abc" or an empty tag gives 0.
  bool ok = false;
  const qint64 n = texte.trimmed().toLongLong(&ok);
  return ok ? n : 0;
}

// A whole number as a column of numbers takes it, or the text itself when it is none.
QVariant nombreOuTexte(const QString& texte) {
  // Does not trim, so callers trim first. An empty text stays a text QVariant.
  bool ok = false;
  const qint64 n = texte.toLongLong(&ok);
  return ok ? QVariant(n) : QVariant(texte);
}

void ecrire(const QString& table, const QString& cle, const QVariant& valeur, int position, const QVariant& nouveau) {
  // A false return becomes a Refus, which makes appliquer drop the whole transaction.
  if (!AccesBase::ModifierValeur(table, cle, valeur, position, nouveau))
    throw Refus{kNonEnregistre + QStringLiteral(" : la fiche n'existe plus ou le catalogue l'a refusée.")};
}

// The film's medium (its first SupportFilms row); refused when it has none.
qint64 supportDuFilm(qint32 film) {
  QString n;
  // A failed read and a medium number of 0 are both refused with kSansSupport.
  if (!AccesBase::LireNumero(QStringLiteral("SupportFilms"), QStringLiteral("NFilm"), QStringLiteral("NSupport"), film,
                             n) ||
      numero(n) == 0)
    throw Refus{kSansSupport};
  return numero(n);
}

// Writes the column of the mode's field (ChampsDetail) in the record it belongs to: the film, its
// medium or the person shown.
void ecrireChamp(const Choix& c, const QVariant& nouveau) {
  const ChampDetail& d = *ChampsDetail::parMode(c.mode);
  const QString table = ChampsDetail::tableEcrite(d, c.typeFiche);
  // A Support field is written to the film's medium row, not the film. The key column is the
  // table's first schema column; the written column is the field's first column.
  const qint64 numeroFiche = d.cible == CibleChamp::Support ? supportDuFilm(c.fiche) : c.fiche;
  const Table* t = Schema::table(table);
  ecrire(table, t->colonnes.front().nom, numeroFiche, t->position(d.colonnes.value(0)), nouveau);
}

qint64 compterPiste(const QString& table, qint64 col0, qint32 film, qint64 col2) {
  const Table* t = Schema::table(table);
  // Uses the link table's columns 0 and 2 as they appear in the schema, with NFilm fixed to the
  // film.
  Requete r(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ? AND \"NFilm\" = ? AND %3 = ?")
                .arg(Schema::sqlTable(table), Schema::sqlColonne(table, t->colonnes[0].nom),
                     Schema::sqlColonne(table, t->colonnes[2].nom)),
            {col0, film, col2});
  return r.suivante() ? r.entier(0) : 0;
}

// One table of an audio track: the old (col0, col2) row replaced by the new one. The helper
// skips a failing step on its own; what it left is checked, so a half replaced track fails.
void remplacerPiste(const QString& table, qint64 ancien0, qint64 ancien2, qint64 nouveau0, qint64 nouveau2,
                    qint32 film) {
  // Taken before the replacement so the check below can tell that exactly one old row went away.
  const qint64 avant = compterPiste(table, ancien0, film, ancien2);
  const Table* t = Schema::table(table);
  AccesBase::RemplacerLienDouble(table, t->colonnes[2].nom, t->colonnes[0].nom, ancien2, ancien0, nouveau2, nouveau0,
                                 film);
  const bool meme = ancien0 == nouveau0 && ancien2 == nouveau2;
  // The old row counts as gone if there was none, if the pair is unchanged, or if one fewer
  // remains. The new pair must then be present.
  const bool ancienParti = avant == 0 || meme || compterPiste(table, ancien0, film, ancien2) == avant - 1;
  if (!ancienParti || compterPiste(table, nouveau0, film, nouveau2) == 0)
    throw Refus{kNonEnregistre + QStringLiteral(" : la piste audio n'a pas pu être remplacée.")};
}

void lien(const ModesChoix::Mode& m, const QString& ancien, const Choix& c) {
  AccesBase::RemplacerLien(m.tableLien, m.cleLien, numero(ancien), c.cle, c.fiche);
}

void piste(const Choix& c, qint64 ancienneLangue, qint64 ancienSon) {
  // LangueFilms holds language then sound; TSonoreFilms holds them the other way round. cle2 is
  // the chosen language and cle the chosen sound.
  remplacerPiste(QStringLiteral("LangueFilms"), ancienneLangue, ancienSon, c.cle2, c.cle, c.fiche);
  remplacerPiste(QStringLiteral("TSonoreFilms"), ancienSon, ancienneLangue, c.cle, c.cle2, c.fiche);
}

void remplacement(const Choix& c, Resultat& r) {
  const ModesChoix::Mode& m = ModesChoix::mode(c.mode);
  if (c.mode == 20) {
    // The old tag "3-7" gives language 3 and sound 7; "3" gives language 3 and sound 0.
    const int tiret = c.ancienTag.indexOf(QLatin1Char('-'));
    const qint64 langue = numero(tiret < 0 ? c.ancienTag : c.ancienTag.left(tiret));
    const qint64 son = tiret < 0 ? 0 : numero(c.ancienTag.mid(tiret + 1));
    piste(c, langue, son);
    r.element = Resultat::Element::LegendeEtTag;
    r.legende = ChargerData::LegendePiste(c.texte2, c.texte);
    r.tag = ChargerData::TagPiste(c.cle2, c.cle);
    r.rafraichir = true;
    return;
  }
  // Without a link table nothing is written, the element stays Inchange, and the transaction still
  // commits.
  if (m.tableLien.isEmpty()) return;
  lien(m, c.ancienTag, c);
  r.element = Resultat::Element::LegendeEtTag;
  r.legende = c.texte;
  r.tag = QString::number(c.cle);
  r.rafraichir = m.rafraichitApresRemplacement;
}

void insertion(const Choix& c, Resultat& r) {
  const ModesChoix::Mode& m = ModesChoix::mode(c.mode);
  r.rafraichir = true;
  if (c.mode == 20) {
    // The old pair is (0,0). When no such row was counted, only the new row's presence decides
    // success.
    piste(c, 0, 0);
    r.element = Resultat::Element::Relache;
    return;
  }
  if (m.tableLien.isEmpty()) return;
  // An old key of 0 makes RemplacerLien add a link rather than swap one.
  lien(m, QStringLiteral("0"), c);
  if (m.insertionMontre) {
    r.element = Resultat::Element::LegendeEtTag;
    r.legende = c.texte;
    r.tag = QString::number(c.cle);
  } else {
    r.element = Resultat::Element::Relache;
  }
}

// The record the choice writes to must still be in the catalogue (it may have been deleted
// behind the window): the person of a person's field, else the film's list row.
void verifierFiche(const Choix& c) {
  QString table = QStringLiteral("LFilms");
  // Only a field write can target a person; both link arms always check the film's LFilms row.
  if (c.bras == Bras::Champ)
    if (const ChampDetail* d = ChampsDetail::parMode(c.mode)) {
      const QString t = ChampsDetail::tableEcrite(*d, c.typeFiche);
      if (t == QLatin1String("Acteur") || t == QLatin1String("Realis")) table = t;
    }
  Requete q(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?")
                .arg(Schema::sqlTable(table), Schema::sqlColonne(table, Schema::cle(table))),
            {c.fiche});
  // A missing row refuses the choice before anything is written.
  if (!q.suivante() || q.entier(0) == 0)
    throw Refus{QStringLiteral("La valeur n'a pas été enregistrée : la fiche n'existe plus dans le catalogue.")};
}

void champ(const Choix& c, Resultat& r) {
  const QString date = texteDate(c.date);
  QString legende;
  switch (c.mode) {
    case 2:
      // " 95 min" is stored as the number 95.
      ecrireChamp(c, nombreOuTexte(minutesDeDuree(c.texte)));
      legende = c.texte.trimmed();
      break;
    case 3:
      ecrireChamp(c, nombreOuTexte(c.texte.trimmed()));
      legende = c.texte.trimmed();
      break;
    case 15:
    case 17:
    case 23:
      ecrireChamp(c, date);
      legende = date;
      break;
    case 16:
      ecrireChamp(c, c.cle);
      legende = c.texte;
      break;
    case 18:
      // Units "12" and cents "05" are stored as "11205"; the caption reads "12,05 (monnaie)".
      ecrireChamp(c, prixStocke(c.texte, c.centimes));
      legende = legendePrix(c.texte, c.centimes, c.monnaie);
      break;
    case 27: {
      ecrireChamp(c, c.cle);
      AccesBase::RemplacerLien(QStringLiteral("TSupportFilms"), QStringLiteral("NTSupport"), numero(c.ancienTag), c.cle,
                               c.fiche);
      r.element = Resultat::Element::LegendeEtTag;
      r.legende = c.texte;
      r.tag = QString::number(c.cle);
      // Only mode 27 sets zone; every other result leaves it empty.
      r.zone = c.texte == QLatin1String("DVD");
      // A refresh is asked for only when the upper list's selected text differs from the new type.
      r.rafraichir = c.texteSelection != c.texte;
      return;
    }
    // Any mode not listed writes nothing and leaves the element Inchange.
    default:
      return;
  }
  r.element = Resultat::Element::Legende;
  r.legende = legende;
}

}  // namespace

Bras brasDuTitre(const QString& titre) {
  // Checked first, so a title with both markers counts as a replacement.
  if (titre.contains(QLatin1String("(Remplacement)"))) return Bras::Remplacement;
  if (!titre.contains(QLatin1String("(Insertion)"))) return Bras::Champ;
  return Bras::Insertion;
}

Resultat appliquer(const Choix& c) {
  Resultat r;
  try {
    // Every check and write runs inside this transaction. valider is reached only if nothing
    // threw.
    Transaction t;
    verifierFiche(c);
    switch (c.bras) {
      case Bras::Remplacement:
        remplacement(c, r);
        break;
      case Bras::Insertion:
        insertion(c, r);
        break;
      case Bras::Champ:
        champ(c, r);
        break;
    }
    t.valider();
    return r;
  } catch (const Refus& e) {
    // Any result filled in before the failure is discarded, so the element stays Inchange.
    r = Resultat{};
    r.message = e.message;
  } catch (const ErreurCatalogue& e) {
    r = Resultat{};
    r.message = kNonEnregistre + QStringLiteral(" : ") + e.message();
  } catch (...) {
    r = Resultat{};
    r.message = kNonEnregistre + QLatin1Char('.');
  }
  r.echec = true;
  return r;
}

QString minutesDeDuree(const QString& texte) {
  const QString t = texte.trimmed();
  // Drops the last four characters after trimming: "95 min" gives "95". Text shorter than four
  // characters gives "".
  return t.left(qMax(0, int(t.size()) - 4));
}

QString prixStocke(const QString& unites, const QString& centimes) {
  return QStringLiteral("1") + unites.trimmed() + centimes.trimmed();
}

QString legendePrix(const QString& unites, const QString& centimes, const QString& monnaie) {
  bool ok = false;
  const int u = unites.trimmed().toInt(&ok);
  // Whole units are padded to two digits ("5" becomes "05"). Text that is not a number is kept as
  // typed, trimmed.
  const QString texteUnites = ok ? QStringLiteral("%1").arg(u, 2, 10, QLatin1Char('0')) : unites.trimmed();
  return texteUnites + QLatin1Char(',') + centimes.trimmed() + QStringLiteral(" (") + monnaie + QLatin1Char(')');
}

QString texteDate(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace kinorell::AppliquerChoix
