/*
 * Turns a film's sheet into catalogue rows: the Film and LFilms rows, its medium and medium type,
 * and links to named values found by name or added. A Lot carries state across films: the next key
 * of each table, read once as max(key)+1 and then counted in memory, and the keys of names already
 * met. When the lot's Portee is ParFilm, each film gets its own transaction. When a film fails,
 * the keys and names it took are dropped from memory as well, and the error is thrown again naming
 * the film. Helpers read a duration, a year and a video standard from free text.
 */
#include "importing/EcrivainFilm.h"

#include "catalogue/Catalogue.h"
#include "catalogue/ErreurCatalogue.h"
#include "catalogue/Schema.h"
#include "shell/General.h"

#include <QDate>
#include <QSet>

namespace kinorell {

namespace {

// A kind of value of an imported film, by its link table; the values' table and the link's key
// column come from the schema.
struct Sorte {
  SorteValeur sorte;
  const char* lien;  // link table
  // Crew kinds are skipped unless the options' equipe flag is set.
  bool equipe;       // a crew list
};

// In the order the film's values are written.
const Sorte kSortes[] = {
    {SorteValeur::Pays, "PaysFilms", false},
    {SorteValeur::Distr, "DistrFilms", false},
    {SorteValeur::Genre, "GenreFilms", false},
    {SorteValeur::Coll, "CollFilms", false},
    {SorteValeur::Bonus, "BonusFilms", false},
    {SorteValeur::Acteur, "ActeurFilms", false},
    {SorteValeur::Realis, "RealisFilms", false},
    {SorteValeur::SousTitre, "SousTitreFilms", false},
    {SorteValeur::FormatCinema, "FormatCinemaFilms", false},
    {SorteValeur::Prod, "ProdFilms", true},
    {SorteValeur::Scen, "ScenFilms", true},
    {SorteValeur::Musicien, "MusicienFilms", true},
    {SorteValeur::Costume, "CostumeFilms", true},
    {SorteValeur::Effets, "EffetsFilms", true},
    {SorteValeur::Decor, "DecorFilms", true},
    {SorteValeur::Monteur, "MonteurFilms", true},
};

// Quotes a table or column name for SQL; the names come from the schema and the fixed lists here.
QString q(const QString& identifiant) { return QLatin1Char('"') + identifiant + QLatin1Char('"'); }

// Leading whole number of a text (blanks before it ignored); nothing when there is none.
std::optional<qint64> nombreEnTete(const QString& texte, int* fin = nullptr) {
  const QString t = texte.trimmed();
  int i = 0;
  while (i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128) ++i;
  // `fin` is an index into the trimmed text, so callers that pass already-trimmed text can index
  // it directly.
  if (fin) *fin = i;
  if (i == 0) return std::nullopt;
  bool ok = false;
  // At most 12 digits are read: "1234567890123" gives 123456789012, well within qint64.
  const qint64 v = t.left(qMin(i, 12)).toLongLong(&ok);
  return ok ? std::optional<qint64>(v) : std::nullopt;
}

}  // namespace

std::optional<PisteFiche> PisteFiche::depuisTexte(const QString& texte) {
  // Splits at the first dash: "Français - Stéréo" gives langue "Français" and son "Stéréo". "VF-"
  // gives nothing, because its sound side is empty.
  const int p = texte.indexOf(QLatin1Char('-'));
  if (p < 0) return std::nullopt;
  PisteFiche piste{texte.left(p).trimmed(), texte.mid(p + 1).trimmed()};
  if (piste.langue.isEmpty() || piste.son.isEmpty()) return std::nullopt;
  return piste;
}

namespace EcrivainFilm {

// "1H45": n is 1, fin is 1, the next character is H, and 45 follows, so 105. "2h" gives 120, "90
// min" gives 90, and "H" gives 0.
qint64 minutes(const QString& duree) {
  const QString t = duree.trimmed();
  int fin = 0;
  const auto n = nombreEnTete(t, &fin);
  if (!n) return 0;
  // "1H45": hours and minutes.
  if (fin < t.size() && (t.at(fin) == QLatin1Char('H') || t.at(fin) == QLatin1Char('h'))) {
    const auto m = nombreEnTete(t.mid(fin + 1));
    return *n * 60 + m.value_or(0);
  }
  return *n;
}

qint64 annee(const QString& texte) {
  const auto n = nombreEnTete(texte);
  // With no leading number the current year is used.
  return n ? *n : QDate::currentDate().year();
}

// Exact and case-sensitive after trimming: "pal" gives 0.
int codeStandard(const QString& texte) {
  const QString t = texte.trimmed();
  if (t == QLatin1String("PAL")) return 1;
  if (t == QLatin1String("SECAM")) return 2;
  if (t == QLatin1String("NTSC")) return 3;
  return 0;
}

// Every kind of name is cut to the length of Pays.Nom, whatever table it goes to.
QString nomStocke(const QString& nom) {
  // A cut that ends on a blank leaves it out too: a name is stored without blanks around it.
  return Schema::couper(QStringLiteral("Pays"), QStringLiteral("Nom"), General::SurUneLigne(nom).trimmed()).trimmed();
}

// Saisie(6) and Saisie(7) give the distributor and genre. Liste(2) holds the sound tracks, and the
// other lists map to kinds through the table below.
FilmAEcrire depuisFeuille(const std::array<QString, 14>& s, const std::array<QStringList, 14>& l,
                          const QString& jaquette) {
  FilmAEcrire f;
  f.titre = s[0];
  f.titreOriginal = s[8];
  f.annee = s[10];
  f.duree = s[12];
  f.standard = s[9];
  f.histoire = s[13];
  f.commentaire = s[11];
  f.jaquette = jaquette;
  if (!s[6].trimmed().isEmpty()) f.noms[SorteValeur::Distr] << s[6];
  if (!s[7].trimmed().isEmpty()) f.noms[SorteValeur::Genre] << s[7];
  const std::pair<int, SorteValeur> listes[] = {
      {0, SorteValeur::Bonus},    {3, SorteValeur::Acteur},   {1, SorteValeur::Realis},  {4, SorteValeur::SousTitre},
      {5, SorteValeur::FormatCinema}, {6, SorteValeur::Prod}, {8, SorteValeur::Scen},    {9, SorteValeur::Musicien},
      {10, SorteValeur::Costume}, {11, SorteValeur::Effets},  {12, SorteValeur::Decor},  {13, SorteValeur::Monteur}};
  // A non-empty list replaces the kind's names; an empty one leaves the kind absent, so nothing is
  // linked for it.
  for (const auto& [i, sorte] : listes)
    if (!l[size_t(i)].isEmpty()) f.noms[sorte] = l[size_t(i)];
  for (const QString& p : l[2])
    if (const auto piste = PisteFiche::depuisTexte(p)) f.pistes << *piste;
  return f;
}

// What a lot keeps between its films: the next key of each table and the key of each name
// already found or added (by table, then by the name as stored). `enCours` holds what the film
// being written adds, kept only once its transaction is committed.
struct Lot::Etat {
  Portee portee = Portee::ParFilm;
  // The next key to hand out, per table.
  QHash<QString, qint64> prochaine;
  // Names of committed films, by table and then by stored name.
  QHash<QString, QHash<QString, qint64>> noms;
  QHash<QString, QHash<QString, qint64>> enCours;
  std::unique_ptr<SerieEcritures> serie;
  // The statements of each table, written once for the lot: a value's look-up and insertion by
  // its table, a link's insertion by its link table.
  struct InstructionsValeur {
    QString chercher, ajouter;
  };
  QHash<QString, InstructionsValeur> valeurs;
  QHash<QString, QString> liens;
};

Lot::Lot(bool serie, Portee portee) : e_(std::make_unique<Etat>()) {
  e_->portee = portee;
  if (serie) e_->serie = std::make_unique<SerieEcritures>();
}

Lot::~Lot() = default;

qint64 Lot::prochaine(const QString& table) {
  auto it = e_->prochaine.find(table);
  if (it == e_->prochaine.end()) {
    Requete r(QStringLiteral("SELECT max(%1) FROM %2").arg(q(Schema::cle(table)), q(table)));
    // An empty table gives max NULL, so keys start at 1: with a max of 41, the first call returns
    // 42 and the next one 43.
    it = e_->prochaine.insert(table, (r.suivante() && !r.estNul(0) ? r.entier(0) : 0) + 1);
  }
  return (*it)++;
}

// The key of the row of `table` named `nom` (already trimmed and cut), added when missing
// (unless `ajouter` is false: then nothing). Where two rows carry the name, the one added last
// (largest key).
std::optional<qint64> Lot::trouverOuAjouter(const QString& table, const QString& nom, bool ajouter) {
  // Looks in three places in turn: names of committed films, names taken by this film, then the
  // database.
  const auto connu = e_->noms.constFind(table);
  if (connu != e_->noms.cend()) {
    const auto k = connu->constFind(nom);
    if (k != connu->cend()) return *k;
  }
  QHash<QString, qint64>& enCours = e_->enCours[table];
  if (const auto k = enCours.constFind(nom); k != enCours.cend()) return *k;
  auto sql = e_->valeurs.constFind(table);
  if (sql == e_->valeurs.cend()) {
    const QString cle = Schema::cle(table);
    // The look-up uses max(), so that where two rows share a name the newest one wins; both
    // statements are built once per table.
    sql = e_->valeurs.insert(table, {QStringLiteral("SELECT max(%1) FROM %2 WHERE \"Nom\" = ?1").arg(q(cle), q(table)),
                                     QStringLiteral("INSERT INTO %1 (%2, \"Nom\") VALUES (?1, ?2)").arg(q(table), q(cle))});
  }
  qint64 n = 0;
  {
    Requete r(sql->chercher, {nom});
    if (r.suivante() && !r.estNul(0)) n = r.entier(0);
  }
  // 0 means not found; it can't be a real key, since keys handed out here start at 1.
  if (n == 0) {
    if (!ajouter) return std::nullopt;
    n = prochaine(table);
    Requete(sql->ajouter, {n, nom}).executer();
  }
  // Kept in enCours only, so a film that fails forgets the names it added.
  enCours.insert(nom, n);
  return n;
}

qint64 ecrire(const FilmAEcrire& fiche, const OptionsEcriture& options, QStringList* laisses) {
  // A one-off lot: keys are read afresh and the film has its own transaction.
  return Lot().ecrire(fiche, options, laisses);
}

ErreurCatalogue echecFilm(const FilmAEcrire& f, const ErreurCatalogue& e) {
  // The title as it would be stored: upper case and cut to LFilms.TFilm, with "(sans titre)" when
  // empty.
  const QString titre = Schema::couper(QStringLiteral("LFilms"), QStringLiteral("TFilm"), f.titre.trimmed().toUpper()).trimmed();
  return ErreurCatalogue(QStringLiteral("Le film « %1 » n'a pas pu être ajouté au catalogue : rien n'a été "
                                        "enregistré pour lui.\n%2")
                             .arg(titre.isEmpty() ? QStringLiteral("(sans titre)") : titre, e.message()),
                         e.code());
}

qint64 Lot::ecrire(const FilmAEcrire& f, const OptionsEcriture& o, QStringList* laisses) {
  // The one-line fields on one line, whatever the source: a break inside a title or a name
  // becomes a blank; each is stored without blanks around it, a cut that ends on one included.
  const QString titre =
      Schema::couper(QStringLiteral("LFilms"), QStringLiteral("TFilm"), General::SurUneLigne(f.titre).trimmed().toUpper()).trimmed();
  // A snapshot, so that the keys taken by a failed film are handed out again to the next one.
  const QHash<QString, qint64> prochainesAvant = e_->prochaine;
  e_->enCours.clear();
  try {
    std::optional<Transaction> transaction;
    // A transaction is opened only for ParFilm; `valider` below commits it.
    if (e_->portee == Portee::ParFilm) transaction.emplace();
    const qint64 film = prochaine(QStringLiteral("Film"));
    const qint64 minutesFilm = minutes(f.duree);
    QString original =
        Schema::couper(QStringLiteral("Film"), QStringLiteral("TOriginal"), General::SurUneLigne(f.titreOriginal).trimmed()).trimmed();
    // An original title that is empty once trimmed and cut takes the options' `vide` text.
    if (original.isEmpty()) original = o.vide;
    QString histoire = f.histoire;
    if (o.videHistoire && histoire.trimmed().isEmpty()) histoire = o.vide;

    // Film
    QStringList colonnes{QStringLiteral("NFilm"), QStringLiteral("Original"), QStringLiteral("Vitesse"),
                         QStringLiteral("Duree"), QStringLiteral("DPret"), QStringLiteral("PPret"),
                         QStringLiteral("TOriginal"), QStringLiteral("DSalle"), QStringLiteral("commentaire1"),
                         QStringLiteral("commentaire2"), QStringLiteral("commentaire3"),
                         QStringLiteral("commentaire4"), QStringLiteral("QualiteFilm"), QStringLiteral("Couleur"),
                         QStringLiteral("FormatVideo")};
    // Each value sits at its column's position: DPret empty, PPret 0, DSalle the year, with the
    // current year when none is given.
    QVariantList valeurs{film, f.original, f.vitesse, minutesFilm, QString(), 0, original, annee(f.annee),
                         QString(), QString(), QString(), QString(), f.qualite, f.couleur, f.formatVideo};
    // Extra columns take their schema spelling and have their length checked; a column already
    // listed has its value replaced, and a new one is appended.
    for (auto it = f.colonnesFilm.cbegin(); it != f.colonnesFilm.cend(); ++it) {
      const QString c = Schema::nomColonne(QStringLiteral("Film"), it.key());
      Schema::verifierLongueur(QStringLiteral("Film"), c, it.value());
      const int deja = colonnes.indexOf(c);
      if (deja >= 0) {
        valeurs[deja] = it.value();
      } else {
        colonnes << c;
        valeurs << it.value();
      }
    }
    QStringList noms, places;
    // Placeholders ?1..?n follow the column order, so colonnes and valeurs must stay the same
    // length.
    for (int i = 0; i < colonnes.size(); ++i) {
      noms << q(colonnes[i]);
      places << QStringLiteral("?%1").arg(i + 1);
    }
    Requete(QStringLiteral("INSERT INTO \"Film\" (%1) VALUES (%2)").arg(noms.join(QLatin1Char(',')), places.join(QLatin1Char(','))),
            valeurs)
        .executer();

    // LFilms
    Requete(QStringLiteral("INSERT INTO \"LFilms\" (\"NFilm\",\"TFilm\",\"Photo1\",\"Photo2\",\"Histoire\",\"Commentaire\") "
                           "VALUES (?1,?2,?3,?4,?5,?6)"),
            {film, titre, f.jaquette, o.photo2 ? f.jaquette : QString(), histoire, f.commentaire})
        .executer();
    // The medium type is linked only when it is positive.
    if (o.typeSupport > 0)
      Requete(QStringLiteral("INSERT INTO \"TSupportFilms\" (\"NTSupport\",\"NFilm\") VALUES (?1,?2)"), {o.typeSupport, film})
          .executer();
    // A name left out is recorded as "Table « nom »", and only when the caller passed a list.
    const auto laisser = [laisses](const QString& table, const QString& nom) {
      if (laisses) laisses->append(QStringLiteral("%1 « %2 »").arg(table, nom));
    };

    // Medium
    qint64 support = 0;
    // An existing medium is reused as it is. Otherwise a new one is named after its own name or
    // the title, and its total length defaults to the film's minutes.
    if (f.support.existant) {
      support = *f.support.existant;
    } else {
      support = prochaine(QStringLiteral("Support"));
      const QString nom = Schema::couper(QStringLiteral("Support"), QStringLiteral("Nom"),
                                         f.support.nom.isEmpty() ? titre : General::SurUneLigne(f.support.nom).trimmed())
                              .trimmed();
      Requete(QStringLiteral("INSERT INTO \"Support\" (\"nsupport\",\"Nom\",\"dtotale\",\"drestante\",\"Standard\","
                             "\"Photo1\",\"Photo2\",\"NTSupport\",\"NbDisks\",\"NbFaces\",\"NbCouche\",\"Zone\","
                             "\"ccaption\",\"DateAchat\",\"PrixAchat\",\"NbChapitre\",\"cavclv\") "
                             "VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,?17)"),
              {support, nom, f.support.dtotale.value_or(minutesFilm), f.support.drestante, codeStandard(f.standard),
               QString(), QString(), o.typeSupport, f.support.nbDisks, f.support.nbFaces, f.support.nbCouche, o.zone,
               f.support.ccaption ? 1 : 0, QString(), QStringLiteral("0"), 0, f.support.cavclv ? 1 : 0})
          .executer();
    }
    Requete(QStringLiteral("INSERT INTO \"SupportFilms\" (\"NSupport\",\"NFilm\") VALUES (?1,?2)"), {support, film})
        .executer();

    // Named values: found or added, linked once.
    QSet<QString> liens;
    // Kinds are written in kSortes order.
    for (const Sorte& s : kSortes) {
      if (s.equipe && !o.equipe) continue;
      const auto it = f.noms.constFind(s.sorte);
      if (it == f.noms.cend()) continue;
      const LienValeurs& cible = *Schema::lienValeurs(QString::fromLatin1(s.lien));
      const QString& table = cible.table;
      for (const QString& brut : *it) {
        // A name that is blank once stored is skipped without being reported.
        const QString nom = nomStocke(brut);
        if (nom.isEmpty()) continue;
        const auto trouve = trouverOuAjouter(table, nom, o.ajouterNoms);
        if (!trouve) {
          laisser(table, nom);
          continue;
        }
        const qint64 cle = *trouve;
        // Two raw names that store the same, such as "Dupont " and "Dupont", reach the same key
        // and are linked once.
        const QString marque = cible.lien + QLatin1Char('#') + QString::number(cle);
        if (liens.contains(marque)) continue;
        liens.insert(marque);
        // Each link table's statement is built once for the lot.
        auto lier = e_->liens.constFind(cible.lien);
        if (lier == e_->liens.cend())
          lier = e_->liens.insert(cible.lien, QStringLiteral("INSERT INTO %1 (%2,\"NFilm\") VALUES (?1,?2)")
                                                  .arg(q(cible.lien), q(cible.cleLien)));
        Requete(*lier, {cle, film}).executer();
      }
    }
    // A track needs both a language (from Pays) and a sound type. It is written into two link
    // tables that mirror each other.
    for (const PisteFiche& p : f.pistes) {
      const QString langue = nomStocke(p.langue), son = nomStocke(p.son);
      if (langue.isEmpty() || son.isEmpty()) continue;
      const auto trouveL = trouverOuAjouter(QStringLiteral("Pays"), langue, o.ajouterNoms);
      const auto trouveS = trouverOuAjouter(QStringLiteral("TSonore"), son, o.ajouterNoms);
      if (!trouveL) laisser(QStringLiteral("Pays"), langue);
      if (!trouveS) laisser(QStringLiteral("TSonore"), son);
      // Each missing side is reported, and nothing is linked for the track.
      if (!trouveL || !trouveS) continue;
      const qint64 nl = *trouveL, ns = *trouveS;
      const QString marque = QStringLiteral("piste#%1#%2").arg(nl).arg(ns);
      if (liens.contains(marque)) continue;
      liens.insert(marque);
      Requete(QStringLiteral("INSERT INTO \"LangueFilms\" (\"NLangue\",\"NFilm\",\"NTSonore\") VALUES (?1,?2,?3)"), {nl, film, ns})
          .executer();
      Requete(QStringLiteral("INSERT INTO \"TSonoreFilms\" (\"NTSonore\",\"NFilm\",\"NLangue\") VALUES (?1,?2,?3)"), {ns, film, nl})
          .executer();
    }
    if (transaction) transaction->valider();
    // Names are merged only after the commit, so a commit that throws leaves them out like the
    // rest.
    for (auto t = e_->enCours.cbegin(); t != e_->enCours.cend(); ++t) e_->noms[t.key()].insert(t.value());
    e_->enCours.clear();
    return film;
  } catch (const ErreurCatalogue& e) {
    // Nothing of this film is left: neither its keys nor its names.
    e_->prochaine = prochainesAvant;
    e_->enCours.clear();
    throw echecFilm(f, e);
  }
}

}  // namespace EcrivainFilm
}  // namespace kinorell
