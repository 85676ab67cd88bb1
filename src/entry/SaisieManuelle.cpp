#include "entry/SaisieManuelle.h"

#include "catalogue/Catalogue.h"
#include "catalogue/ErreurCatalogue.h"
#include "catalogue/Schema.h"
#include "entry/BandeManuelle.h"
#include "importing/EcrivainFilm.h"
#include "shell/General.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace kinorell::SaisieManuelle {

namespace {

QString majuscules(const QString& t) { return t.toUpper(); }

// A name to sort, its rank among names the French order calls equal, and whether it is known to
// stand already in its place among the others so marked (see nomAffiche()).
struct NomARanger {
  QString texte;
  qint64 rang;
  bool enPlace = false;
};

QCollator collateurFrancais() {
  QCollator c{QLocale(QLocale::French, QLocale::France)};
  c.setCaseSensitivity(Qt::CaseInsensitive);
  return c;
}

// The names `choisis` (places in `noms`) in French order, letter case ignored; names it calls
// equal keep the order of their ranks. Each text's sort key made once, one sort.
std::vector<int> ordreParCles(const std::vector<NomARanger>& noms, const std::vector<int>& choisis, const QCollator& collateur) {
  std::vector<std::pair<QCollatorSortKey, int>> cles;
  cles.reserve(choisis.size());
  for (const int k : choisis) cles.emplace_back(collateur.sortKey(noms[size_t(k)].texte), k);
  std::sort(cles.begin(), cles.end(), [&noms](const auto& a, const auto& b) {
    const int c = a.first.compare(b.first);
    return c != 0 ? c < 0 : noms[size_t(a.second)].rang < noms[size_t(b.second)].rang;
  });
  std::vector<int> ordre;
  ordre.reserve(cles.size());
  for (const auto& c : cles) ordre.push_back(c.second);
  return ordre;
}

// Names in the order read, ranked by their place in it.
QStringList trier(const QStringList& noms) {
  std::vector<NomARanger> n;
  std::vector<int> tous;
  n.reserve(size_t(noms.size()));
  for (const QString& t : noms) {
    tous.push_back(int(n.size()));
    n.push_back({t, qint64(n.size())});
  }
  QStringList tries;
  tries.reserve(noms.size());
  for (const int k : ordreParCles(n, tous, collateurFrancais())) tries.append(std::move(n[size_t(k)].texte));
  return tries;
}

// The names, taken in `selonIndex` (the order of the catalogue's name index): those marked in
// place keep that order; the others are sorted by their keys and each put in its place among them.
QStringList trierSelonIndex(std::vector<NomARanger>& noms, const std::vector<int>& selonIndex) {
  const QCollator collateur = collateurFrancais();
  std::vector<int> enPlace, autres;
  enPlace.reserve(selonIndex.size());
  for (const int k : selonIndex) (noms[size_t(k)].enPlace ? enPlace : autres).push_back(k);
  autres = ordreParCles(noms, autres, collateur);
  const auto avant = [&collateur, &noms](int ka, int kb) {
    const NomARanger &a = noms[size_t(ka)], &b = noms[size_t(kb)];
    const int c = collateur.compare(a.texte, b.texte);
    return c != 0 ? c < 0 : a.rang < b.rang;
  };
  QStringList tries;
  tries.reserve(qsizetype(selonIndex.size()));
  auto debut = enPlace.cbegin();
  for (const int a : autres) {
    const auto fin = std::upper_bound(debut, enPlace.cend(), a, avant);
    for (; debut != fin; ++debut) tries.append(std::move(noms[size_t(*debut)].texte));
    tries.append(std::move(noms[size_t(a)].texte));
  }
  for (; debut != enPlace.cend(); ++debut) tries.append(std::move(noms[size_t(*debut)].texte));
  return tries;
}

// A stored name as the lists show it: trimmed, in capitals. Latin-1 text, the usual case, is put
// in capitals in place (the letters whose capital is the same letter less 0x20); other text, and
// the three Latin-1 letters whose capital lies outside it or is two letters, by the Unicode rules.
//
// `enPlace`: the name shown takes the stored name's place in the French order, letter case
// ignored, and ties only with names that differ from it by letter case alone. So it is when
// nothing was trimmed and every character is printable ASCII or a Latin-1 letter: upper-casing
// them changes letter case only, which the order ignores. Controls, no-break and soft hyphens,
// ordinals, fractions and the like are left out: the order ties them with other characters.
NomARanger nomAffiche(QByteArrayView utf8, qint64 rang) {
  QString t = QString::fromUtf8(utf8);
  const qsizetype longueur = t.size();
  t = std::move(t).trimmed();
  const auto horsLatin1 = [](QChar c) { return c.unicode() > 0xFE || c.unicode() == 0xB5 || c.unicode() == 0xDF; };
  if (std::any_of(t.cbegin(), t.cend(), horsLatin1)) return {majuscules(t), rang, false};
  bool enPlace = t.size() == longueur;
  for (QChar& c : t) {
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u < 0xC0) || u == 0xD7 || u == 0xF7) enPlace = false;
    if ((u >= u'a' && u <= u'z') || (u >= 0xE0 && u != 0xF7)) c = QChar(char16_t(u - 0x20));
  }
  return {std::move(t), rang, enPlace};
}

// The place of each number in `numeros` (distinct), -1 for a number not among them. The numbers
// the catalogue hands out follow each other: a table from the smallest to the largest is small
// then; numbers far apart are sorted and searched instead.
std::function<int(qint64)> places(const std::vector<qint64>& numeros) {
  if (numeros.empty()) return [](qint64) { return -1; };
  const auto [mini, maxi] = std::minmax_element(numeros.begin(), numeros.end());
  const qint64 premier = *mini, etendue = *maxi - *mini + 1;
  if (etendue <= 4 * qint64(numeros.size()) + 1024) {
    auto table = std::make_shared<std::vector<int>>(size_t(etendue), -1);
    for (size_t k = 0; k < numeros.size(); ++k) (*table)[size_t(numeros[k] - premier)] = int(k);
    return [table, premier, etendue](qint64 n) {
      return n >= premier && n - premier < etendue ? (*table)[size_t(n - premier)] : -1;
    };
  }
  auto tries = std::make_shared<std::vector<std::pair<qint64, int>>>();
  tries->reserve(numeros.size());
  for (size_t k = 0; k < numeros.size(); ++k) tries->emplace_back(numeros[k], int(k));
  std::sort(tries->begin(), tries->end());
  return [tries](qint64 n) {
    const auto p = std::lower_bound(tries->begin(), tries->end(), std::make_pair(n, -1));
    return p != tries->end() && p->first == n ? p->second : -1;
  };
}

// The key of the first row of a lookup table bearing `nom`.
std::optional<qint64> cle(const QString& table, const QString& nom) {
  const QString t = Schema::sqlTable(table);
  const QString c = Schema::sqlColonne(table, Schema::cle(table));
  Requete r(QStringLiteral("SELECT %1 FROM %2 WHERE \"Nom\" = ?1 ORDER BY %1 LIMIT 1").arg(c, t), {nom});
  if (r.suivante() && !r.estNul(0)) return r.entier(0);
  return std::nullopt;
}

// Minutes left below 0: the film takes more tape than its medium has left.
QString refusPlace(const FicheManuelle& f) {
  if (f.restante >= 0) return {};
  return messageNeTientPas(f.totale, f.restante, BandeManuelle::tempsPris(f.duree, f.vitesseDouble));
}

// The characters a name loses at its ends when it is trimmed (QString::trimmed), as one text for
// SQL's trim().
const QString& blancs() {
  static const QString b = [] {
    QString t;
    for (char32_t u = 1; u <= 0xFFFF; ++u)
      if (QChar::isSpace(u)) t += QChar(char16_t(u));
    return t;
  }();
  return b;
}

// A medium's name as the catalogue keeps it: one line, without control characters, trimmed.
QString nomDuMedia(const QString& nom) { return General::SurUneLigne(General::SansControles(nom)).trimmed(); }

QString enveloppe(const QString& titre, const QString& raison) {
  return QStringLiteral("Le film « %1 » n'a pas pu être ajouté au catalogue : rien n'a été enregistré pour lui.\n%2")
      .arg(titre.isEmpty() ? QStringLiteral("(sans titre)") : titre, raison);
}

}  // namespace

int positionRestauree(const QString& texte, int nombre) {
  bool ok = false;
  const double v = texte.trimmed().toDouble(&ok);
  int p = 0;
  if (ok && v >= 0) p = v >= double(nombre) ? nombre : int(v + 0.5);
  return p < nombre ? p : -1;
}

int choixRestaure(const QStringList& items, const QString& position, const std::optional<QString>& nom) {
  if (nom) return nom->isEmpty() ? -1 : int(items.indexOf(*nom));
  return positionRestauree(position, int(items.size()));
}

void retenirChoix(const Position& p, int index, const QString& texte) {
  Reglages::ecrire(p.reglage, index);
  Reglages::ecrire(p.nom, index < 0 ? QString() : texte);
}

QStringList nomsListe(const QString& table) {
  QStringList noms;
  Requete r(QStringLiteral("SELECT \"Nom\" FROM %1").arg(Schema::sqlTable(table)));
  while (r.suivante()) {
    if (r.estNul(0)) continue;
    const QString nom = r.texte(0);
    if (nom.trimmed().isEmpty()) continue;
    noms << majuscules(nom);
  }
  return trier(noms);
}

QStringList formatsCinema() {
  QStringList noms;
  Requete r(QStringLiteral("SELECT \"Nom\" FROM \"FormatCinema\""));
  while (r.suivante()) {
    if (r.estNul(0)) continue;
    const QString nom = r.texte(0).trimmed();
    if (!nom.isEmpty()) noms << nom;
  }
  return trier(noms);
}

QStringList annees(int anneeCourante) {
  QStringList l;
  for (int a = 1900; a < anneeCourante + 11; ++a) l << QStringLiteral(" ") + QString::number(a);
  return l;
}

MediasDuType medias(const QString& typeSupport) {
  MediasDuType m;
  const QString type = typeSupport.trimmed();
  if (type.isEmpty()) return m;
  const auto n = cle(QStringLiteral("TSupport"), type);
  if (!n) return m;
  m.typeTrouve = true;
  // The media's places in the catalogue's name index (French order of the stored names, then
  // numbers), read from the index alone; then the type's media, each put at its place, so that
  // they come in the index's order.
  std::vector<qint64> ordre;
  for (Requete r(QStringLiteral("SELECT \"nsupport\" FROM \"Support\" ORDER BY \"Nom\", \"nsupport\"")); r.suivante();)
    ordre.push_back(r.entier(0));
  const std::function<int(qint64)> placeDe = places(ordre);
  std::vector<NomARanger> lus;                  // the type's named media
  std::vector<int> aLaPlace(ordre.size(), -1);  // at each place of the index, the medium read there
  Requete r(QStringLiteral("SELECT \"nsupport\", \"Nom\" FROM \"Support\" WHERE \"NTSupport\" = ?1"), {*n});
  while (r.suivante()) {
    ++m.nombre;
    const qint64 numero = r.entier(0);
    NomARanger nom = nomAffiche(r.octets(1), numero);  // no name reads as empty
    const int place = placeDe(numero);
    if (nom.texte.isEmpty() || place < 0) continue;  // every row is in the index
    aLaPlace[size_t(place)] = int(lus.size());
    lus.push_back(std::move(nom));
  }
  std::vector<int> selonIndex;
  selonIndex.reserve(lus.size());
  for (const int k : aLaPlace)
    if (k >= 0) selonIndex.push_back(k);
  m.noms = trierSelonIndex(lus, selonIndex);
  return m;
}

std::optional<MediaNomme> mediaNomme(const QString& nom, const QString& type) {
  // The name as typed, trimmed; a medium whose stored name has blanks around it (earlier versions
  // stored a name typed in place as it was) is the same medium, as the list shows it. The
  // catalogue's order puts blanks before every other character, so the name index holds such
  // names in two short ranges: blanks after the name, between the name and the name followed by
  // "_"; blanks before it, below "_", with the names that start with a blank.
  const QString colonnes = QStringLiteral("s.\"nsupport\", s.\"Nom\", t.\"Nom\", s.\"dtotale\", s.\"drestante\" FROM \"Support\" s "
                                          "LEFT JOIN \"TSupport\" t ON t.\"NTSupport\" = s.\"NTSupport\"");
  const QString entoure = QStringLiteral("length(s.\"Nom\") <> length(trim(s.\"Nom\", ?2)) AND trim(s.\"Nom\", ?2) = ?1 COLLATE ") +
                          QLatin1String(Schema::collation());
  Requete r(QStringLiteral("SELECT %1 WHERE s.\"Nom\" = ?1 "
                           "UNION SELECT %1 WHERE s.\"Nom\" > ?1 AND s.\"Nom\" < ?1 || '_' AND %2 "
                           "UNION SELECT %1 WHERE s.\"Nom\" < '_' AND %2 ORDER BY 1")
                .arg(colonnes, entoure),
            {nomDuMedia(nom), blancs()});
  const auto chiffre = [&r](int i) -> std::optional<qint64> {
    const QVariant v = r.valeur(i);
    if (v.isNull() || v.toString().trimmed().isEmpty()) return std::nullopt;
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    return ok ? n : -1;
  };
  const QString typeFilm = type.trimmed();
  const BandeManuelle::Famille famille = BandeManuelle::famille(typeFilm);
  // 0: the film's own type; 1: its family, or a type unknown on either side; 2: the other family.
  std::optional<MediaNomme> choisi;
  int rangChoisi = 3;
  while (rangChoisi > 0 && r.suivante()) {
    const QString typeMedia = r.estNul(2) ? QString() : r.texte(2);
    const QString t = typeMedia.trimmed();
    int rang = 2;
    if (t.compare(typeFilm, Qt::CaseInsensitive) == 0)
      rang = 0;
    else if (t.isEmpty() || typeFilm.isEmpty() || BandeManuelle::famille(t) == famille)
      rang = 1;
    if (rang >= rangChoisi) continue;
    choisi = MediaNomme{r.entier(0), r.texte(1), typeMedia, rang == 2, {chiffre(3), chiffre(4)}};
    rangChoisi = rang;
  }
  return choisi;
}

QString messageNeTientPas(int totale, int restante, int pris) {
  const int contenu = totale - restante - pris;  // what the medium holds before the film
  if (contenu > totale)
    return QStringLiteral("La durée totale choisie (%1 min) est plus courte que ce que ce média contient déjà (%2 min)")
        .arg(totale)
        .arg(contenu);
  return QStringLiteral("Le film ne tient pas sur ce média : il reste %1 min").arg(std::max(totale - contenu, 0));
}

QString messageAutreFamille(const MediaNomme& m, const QString& type) {
  return QStringLiteral("Le média « %1 » est de type « %2 » : un film de type « %3 » ne peut pas y être placé. "
                        "Choisissez un autre média ou un autre nom.")
      .arg(m.nom.trimmed(), m.type.trimmed(), type.trimmed());
}

QString verifier(const FicheManuelle& f, Champ* champ) {
  const auto refus = [champ](Champ c, const QString& message) {
    if (champ) *champ = c;
    return message;
  };
  if (f.titre.trimmed().isEmpty()) return refus(Champ::Titre, kMessageTitre);
  if (f.nomMedia.trimmed().isEmpty()) return refus(Champ::Media, kMessageMedia);
  if (!f.couleur && !f.noirEtBlanc) return refus(Champ::Couleur, kMessageCouleur);
  if (const QString place = refusPlace(f); !place.isEmpty()) return refus(Champ::Media, place);
  if (champ) *champ = Champ::Aucun;
  return {};
}

QString verifierMedia(const FicheManuelle& f) {
  const auto m = mediaNomme(f.nomMedia, f.typeSupport);
  return m && m->autreFamille ? messageAutreFamille(*m, f.typeSupport) : QString();
}

int codeCouleur(bool couleur, bool noirEtBlanc, bool colorise) {
  return (couleur ? 1 : 0) + (noirEtBlanc ? 2 : 0) + (colorise ? 4 : 0);
}

Morceaux decouper(const QString& texte) {
  const QString t = texte.trimmed();
  const qsizetype l = t.size();
  // The pieces the length asks for (736 characters or more: four, the fourth possibly empty).
  const int voulues = l < 256 ? 1 : l < 511 ? 2 : l < 736 ? 3 : 4;
  // Each piece takes what its column holds, cut as the columns cut (never half of a character of
  // two UTF-16 units): a character astride a boundary opens the next piece, or the rest.
  constexpr int kPiece = 255;
  Morceaux m;
  qsizetype debut = 0;
  while (m.pieces.size() < 4 && (m.pieces.size() < voulues || debut < l)) {
    m.pieces << Schema::couper(t.mid(debut, kPiece + 1), kPiece);
    debut += m.pieces.constLast().size();
  }
  m.suite = t.mid(debut);
  return m;
}

Creation creer(const FicheManuelle& saisie) {
  // What was typed as the catalogue keeps it: without control characters (pasted ones).
  FicheManuelle s = saisie;
  for (QString* t : {&s.titre, &s.titreOriginal, &s.nomMedia, &s.histoire, &s.infos}) *t = General::SansControles(*t);
  for (QString* t : {&s.titre, &s.titreOriginal, &s.nomMedia}) *t = General::SurUneLigne(*t);
  s.nomMedia = nomDuMedia(s.nomMedia);
  // Upper-casing may lengthen the title ("ß" gives "SS"): cut as its column cuts.
  const QString titre = Schema::couper(QStringLiteral("LFilms"), QStringLiteral("TFilm"), s.titre.trimmed().toUpper());
  // A film that does not fit on its medium is not stored.
  if (const QString place = refusPlace(s); !place.isEmpty()) throw ErreurCatalogue(enveloppe(titre, place));
  Creation c;

  FilmAEcrire f;
  f.titre = titre;
  f.titreOriginal = s.titreOriginal.trimmed().toUpper();
  f.duree = QString::number(s.duree);
  f.annee = QString::number(s.annee);
  f.standard = s.standard;
  f.original = s.originale ? 1 : 0;
  f.vitesse = s.vitesseDouble ? 1 : 0;
  f.formatVideo = s.format43 ? 1 : 0;
  f.couleur = codeCouleur(s.couleur, s.noirEtBlanc, s.colorise);
  f.qualite = 5;

  // The story's columns all receive a text; the comment's only for the pieces there are.
  const Morceaux histoire = decouper(s.histoire);
  const Morceaux infos = decouper(s.infos);
  const char* const colonnesHistoire[] = {"histoire1", "histoire2", "histoire3", "histoire4"};
  const char* const colonnesInfos[] = {"commentaire1", "commentaire2", "commentaire3", "commentaire4"};
  for (int i = 0; i < 4; ++i) {
    f.colonnesFilm.insert(QString::fromLatin1(colonnesHistoire[i]), i < histoire.pieces.size() ? histoire.pieces[i] : QString(""));
    f.colonnesFilm.insert(QString::fromLatin1(colonnesInfos[i]), i < infos.pieces.size() ? QVariant(infos.pieces[i]) : QVariant());
  }
  // What passes the four pieces goes, whole, to the memo columns the detail panel appends.
  f.histoire = histoire.suite;
  f.commentaire = infos.suite;

  f.noms[SorteValeur::Genre] = {s.genre};
  f.noms[SorteValeur::Pays] = {s.pays};
  if (!s.sousTitre.trimmed().isEmpty()) f.noms[SorteValeur::SousTitre] = {s.sousTitre};
  f.noms[SorteValeur::FormatCinema] = {s.formatCinema};
  f.pistes = {{s.langue, s.son}};

  OptionsEcriture o;
  o.zone = 0;
  o.photo2 = false;
  o.ajouterNoms = false;

  bool dansEcrivain = false;
  try {
    Transaction transaction;
    // The support type, looked up afresh.
    const QString type = s.typeSupport.trimmed();
    const auto nType = type.isEmpty() ? std::nullopt : cle(QStringLiteral("TSupport"), type);
    if (!type.isEmpty() && !nType) c.laisses << QStringLiteral("TSupport « %1 »").arg(type);
    o.typeSupport = int(nType.value_or(0));

    // The medium: the one of that name the film goes on gets the tape figures, or a new one is
    // made. A name that only media of the other family bear is refused.
    if (const auto m = mediaNomme(s.nomMedia, s.typeSupport)) {
      if (m->autreFamille) throw ErreurCatalogue(messageAutreFamille(*m, s.typeSupport));
      f.support.existant = m->numero;
    }
    if (f.support.existant) {
      Requete(QStringLiteral("UPDATE \"Support\" SET \"dtotale\" = ?1, \"drestante\" = ?2, \"Standard\" = ?3 WHERE \"nsupport\" = ?4"),
              {s.totale, s.restante, EcrivainFilm::codeStandard(s.standard), *f.support.existant})
          .executer();
    } else {
      f.support.nom = s.nomMedia;
      f.support.dtotale = s.totale;
      f.support.drestante = s.restante;
      f.support.nbDisks = f.support.nbFaces = f.support.nbCouche = 0;
      f.support.ccaption = false;
      f.support.cavclv = false;
    }

    dansEcrivain = true;
    c.film = EcrivainFilm::ecrire(f, o, &c.laisses);
    dansEcrivain = false;
    if (f.support.existant) {
      c.support = *f.support.existant;
    } else {
      Requete r(QStringLiteral("SELECT \"NSupport\" FROM \"SupportFilms\" WHERE \"NFilm\" = ?1"), {c.film});
      if (r.suivante()) c.support = r.entier(0);
      c.nouveauSupport = true;
    }
    transaction.valider();
  } catch (const ErreurCatalogue& e) {
    if (dansEcrivain) throw;
    throw ErreurCatalogue(enveloppe(titre, e.message()), e.code());
  }
  return c;
}

QString messageLaisses(const QStringList& laisses) {
  if (laisses.isEmpty()) return {};
  // The tables as the window names them.
  static const QPair<const char*, const char*> kNoms[] = {{"TSupport «", "Type de support «"},
                                                          {"TSonore «", "Type du son «"},
                                                          {"Pays «", "Pays ou langue «"},
                                                          {"FormatCinema «", "Format cinéma «"},
                                                          {"Genre «", "Genre de film «"}};
  QStringList lignes;
  for (QString l : laisses) {
    for (const auto& n : kNoms)
      if (l.startsWith(QLatin1String(n.first))) {
        l = QString::fromUtf8(n.second) + l.mid(int(qstrlen(n.first)));
        break;
      }
    lignes << QStringLiteral("  - ") + l;
  }
  return QStringLiteral("Le film a été créé, mais ces valeurs ont disparu du catalogue depuis l'ouverture de la "
                        "fenêtre ; elles ne lui ont pas été liées :\n") +
         lignes.join(QLatin1Char('\n'));
}

}  // namespace kinorell::SaisieManuelle
