/*
 * Reads a film's stored data into an EnregistrementFilm, and an actor or director into an
 * EnregistrementPersonne, through Requete. LireFilm runs up to two statements. lireFiche runs one
 * statement that left-joins Film, the loan, LFilms, the film's first medium with its support type,
 * and its first cinema format onto the film number, so a missing row leaves its part unset.
 * lireListes runs one UNION ALL statement with a branch per requested list and one for the audio
 * tracks; its text is built from the ChampsDetail table and cached per mask. Rows are sorted per
 * list in memory.
 */
#include "detail/Enregistrements.h"

#include "catalogue/Catalogue.h"
#include "catalogue/ErreurCatalogue.h"
#include "catalogue/Schema.h"
#include "detail/ChampsDetail.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

namespace kinorell {

QString EnregistrementFilm::histoireComplete() const {
  // The four legacy pieces come first, then the LFilms memo, with no separator.
  return histoire[0] + histoire[1] + histoire[2] + histoire[3] + Histoire;
}

namespace Enregistrements {

namespace {

// ---- Linked lists -----------------------------------------------------------------------

enum class Ordre { Cle, CleDecroissante, Lien };

// The order of a list's values: people by key, highest first; bonuses as they were linked; the
// others by key.
Ordre ordre(ListeFilm l) {
  switch (l) {
    case ListeFilm::Acteur:
    case ListeFilm::Realis:
      return Ordre::CleDecroissante;
    case ListeFilm::Bonus:
      return Ordre::Lien;
    default:
      return Ordre::Cle;
  }
}

// The statement branch of list `i`: its link table, key column, lookup table and its key come
// from the panel field that shows the list (ChampsDetail).
QString brancheListe(int i) {
  const ListeFilm l = ListeFilm(i);
  const ChampDetail* champ = nullptr;
  // The last field whose list is l wins; if no field has it, the throw below stops the whole
  // statement.
  for (const ChampDetail& c : ChampsDetail::tous())
    if (c.liste == l) champ = &c;
  if (!champ) throw ErreurCatalogue(QStringLiteral("La liste %1 n'a pas de champ.").arg(i));
  // The link table's value-key column is the field's first column; a field with no columns gives
  // an empty name here.
  const QString cle = QStringLiteral("l.\"%1\"").arg(champ->colonnes.value(0));
  const Ordre o = ordre(l);
  // An actor with key 7 sorts by -7, so an ascending sort puts the highest key first. Bonuses all
  // sort by 0, so their link rowid decides the order.
  const QString tri = o == Ordre::Cle ? cle : o == Ordre::CleDecroissante ? QLatin1Char('-') + cle : QStringLiteral("0");
  // Columns 3 and 4 are padding so every branch has seven columns. The inner join drops links
  // whose value row is gone, and links whose value has a null name.
  return QStringLiteral(
             "SELECT %1, v.\"%4\", v.\"Nom\", 0, NULL, %5, l.rowid FROM \"%2\" l "
             "JOIN \"%3\" v ON v.\"%4\" = %6 WHERE l.\"NFilm\" = ?1 AND v.\"Nom\" IS NOT NULL")
      .arg(i)
      .arg(champ->lien, champ->tableValeurs, ChampsDetail::cleValeurs(*champ), tri, cle);
}

// The tracks take the index right after the last list, both as a mask bit and as the list number
// of their rows.
constexpr int kPistes = kNombreListesFilm;  // branch number of the audio tracks

// One statement for the lists of `masque` (bit kPistes: the audio tracks): columns list number,
// key, name, second key, second name, sort key, link row. Rows come unordered (a sort in the
// statement costs a temporary tree on every load); lireListes orders each list by its sort
// key, then its link rows.
QString construireSqlListes(quint32 masque) {
  QStringList branches;
  for (int i = 0; i < kNombreListesFilm; ++i)
    if (masque & (1u << i)) branches << brancheListe(i);
  // Column 1 holds the language key, column 3 the sound-type key, and the sort uses the sound
  // type. Inner joins drop tracks whose language or sound type is missing, and tracks whose
  // language name is null or empty.
  if (masque & (1u << kPistes))
    branches << QStringLiteral(
                    "SELECT %1, l.\"NLangue\", p.\"Nom\", l.\"NTSonore\", s.\"Nom\", l.\"NTSonore\", l.rowid "
                    "FROM \"TSonoreFilms\" l JOIN \"Pays\" p ON p.\"NPays\" = l.\"NLangue\" "
                    "JOIN \"TSonore\" s ON s.\"NTSonore\" = l.\"NTSonore\" "
                    "WHERE l.\"NFilm\" = ?1 AND p.\"Nom\" IS NOT NULL AND p.\"Nom\" <> ''")
                    .arg(kPistes);
  return branches.join(QStringLiteral(" UNION ALL "));
}

// The statement text is built once per mask (the loaders use a handful of masks).
const QString& sqlListes(quint32 masque) {
  // Function-local cache: one text per mask, kept for the program's life. If brancheListe throws,
  // nothing is inserted.
  static QHash<quint32, QString> textes;
  auto it = textes.constFind(masque);
  if (it == textes.cend()) it = textes.insert(masque, construireSqlListes(masque));
  return *it;
}

void lireListes(EnregistrementFilm& f, quint32 masque) {
  struct Ligne {
    qint64 tri, lien;
    PisteEnregistree valeur;
  };
  // One bucket per list, plus one for the tracks at index kPistes.
  std::array<std::vector<Ligne>, kNombreListesFilm + 1> lignes;
  Requete r(sqlListes(masque), {f.NFilm});
  while (r.suivante()) {
    const int i = int(r.entier(0));
    // Rows whose list number is out of range are skipped instead of indexing past the array.
    if (i < 0 || i > kPistes) continue;
    lignes[size_t(i)].push_back({r.entier(5), r.entier(6), {r.entier(1), r.texte(2), r.entier(3), r.texte(4)}});
  }
  for (int i = 0; i <= kPistes; ++i) {
    auto& l = lignes[size_t(i)];
    std::sort(l.begin(), l.end(),
              [](const Ligne& a, const Ligne& b) { return a.tri != b.tri ? a.tri < b.tri : a.lien < b.lien; });
    if (i == kPistes) {
      f.pistes.reserve(l.size());
      for (Ligne& x : l) f.pistes.push_back(std::move(x.valeur));
    } else {
      auto& liste = f.listes[size_t(i)];
      liste.reserve(l.size());
      // A list element keeps only the key and the name; the padding columns 3 and 4 are dropped.
      for (Ligne& x : l) liste.push_back({x.valeur.langue, std::move(x.valeur.nomLangue)});
    }
  }
}

// ---- The film's record ------------------------------------------------------------------

// Columns of the record statement, in its order.
enum Col {
  // The order must match the statement's select list exactly: adding a column means adding it at
  // the same place in both. NombreCol is the count.
  FNFilm, FOriginal, FVitesse, FDuree, FTOriginal, FDSalle, FCom1, FCom2, FCom3, FCom4, FQualite, FHist1,
  FHist2, FHist3, FHist4, FCouleur, FFormatVideo, FDPret, FPPret,
  PNPret, PNom,
  LNFilm, LTFilm, LPhoto1, LPhoto2, LBA1, LBA2, LLien1, LLien2, LMus1, LMus2, LHistoire, LCommentaire,
  SNSupport, SNom, SDTotale, SDRestante, SStandard, SPhoto1, SPhoto2, SNTSupport, SNbDisks, SNbFaces,
  SNbCouche, SZone, SCCaption, SDateAchat, SPrixAchat, SNbChapitre, SCavClv, TNTSupport, TNom,
  CNFormat, CNom, NombreCol
};

const QString& sqlEnregistrement() {
  // The subquery k always yields one row, even when no table has the film. The medium is the
  // lowest NSupport and the cinema format is the earliest linked rowid. The loan joins only for a
  // nonzero PPret, and the support type only for a positive key.
  static const QString sql = QStringLiteral(
      "SELECT f.\"NFilm\", f.\"Original\", f.\"Vitesse\", f.\"Duree\", f.\"TOriginal\", f.\"DSalle\", "
      "f.\"commentaire1\", f.\"commentaire2\", f.\"commentaire3\", f.\"commentaire4\", f.\"QualiteFilm\", "
      "f.\"histoire1\", f.\"histoire2\", f.\"histoire3\", f.\"histoire4\", f.\"Couleur\", f.\"FormatVideo\", "
      "f.\"DPret\", f.\"PPret\", "
      "p.\"NPret\", p.\"Nom\", "
      "l.\"NFilm\", l.\"TFilm\", l.\"Photo1\", l.\"Photo2\", l.\"BandeAnnonce1\", l.\"BandeAnnonce2\", "
      "l.\"Lien1\", l.\"Lien2\", l.\"Musique1\", l.\"Musique2\", l.\"Histoire\", l.\"Commentaire\", "
      "s.\"nsupport\", s.\"Nom\", s.\"dtotale\", s.\"drestante\", s.\"Standard\", s.\"Photo1\", s.\"Photo2\", "
      "s.\"NTSupport\", s.\"NbDisks\", s.\"NbFaces\", s.\"NbCouche\", s.\"Zone\", s.\"ccaption\", "
      "s.\"DateAchat\", s.\"PrixAchat\", s.\"NbChapitre\", s.\"cavclv\", t.\"NTSupport\", t.\"Nom\", "
      "c.\"NFormatCinema\", c.\"Nom\" "
      "FROM (SELECT ?1 AS n, "
      "(SELECT \"NSupport\" FROM \"SupportFilms\" WHERE \"NFilm\" = ?1 ORDER BY \"NSupport\" LIMIT 1) AS sup, "
      "(SELECT \"NFormatCinema\" FROM \"FormatCinemaFilms\" WHERE \"NFilm\" = ?1 ORDER BY rowid LIMIT 1) AS fc"
      ") k "
      "LEFT JOIN \"Film\" f ON f.\"NFilm\" = k.n "
      "LEFT JOIN \"Pret\" p ON p.\"NPret\" = f.\"PPret\" AND f.\"PPret\" <> 0 "
      "LEFT JOIN \"LFilms\" l ON l.\"NFilm\" = k.n "
      "LEFT JOIN \"Support\" s ON s.\"nsupport\" = k.sup "
      "LEFT JOIN \"TSupport\" t ON t.\"NTSupport\" = s.\"NTSupport\" AND s.\"NTSupport\" > 0 "
      "LEFT JOIN \"FormatCinema\" c ON c.\"NFormatCinema\" = k.fc");
  return sql;
}

// A number column: an integer as it is, a text of digits (blanks around) as its number.
Nombre nombre(const Requete& r, int i) {
  // An integer column is taken as it is. " 42 " gives 42, while "4x" and "" give nullopt.
  if (r.estNul(i)) return std::nullopt;
  if (r.estEntier(i)) return r.entier(i);
  bool ok = false;
  const qint64 n = r.texte(i).trimmed().toLongLong(&ok);
  return ok ? Nombre(n) : std::nullopt;
}

DateStockee date(const Requete& r, int i) {
  DateStockee d;
  // The raw text is kept next to the parsed date, which is invalid for a form lireDate does not
  // accept.
  d.texte = r.texte(i);
  d.date = lireDate(d.texte);
  return d;
}

void lireFiche(EnregistrementFilm& f) {
  Requete r(sqlEnregistrement(), {f.NFilm});
  if (!r.suivante()) return;
  // The Film row exists exactly when its joined key is non-null; the same test is used below for
  // LFilms and the medium.
  f.aFilm = !r.estNul(FNFilm);
  if (f.aFilm) {
    f.Original = nombre(r, FOriginal);
    f.Vitesse = nombre(r, FVitesse);
    f.Duree = nombre(r, FDuree);
    f.TOriginal = r.texte(FTOriginal);
    f.DSalle = nombre(r, FDSalle);
    f.QualiteFilm = nombre(r, FQualite);
    f.Couleur = nombre(r, FCouleur);
    f.FormatVideo = nombre(r, FFormatVideo);
    f.DPret = date(r, FDPret);
    f.PPret = nombre(r, FPPret);
    // The loan's name is set only when the Pret row joined, so a PPret pointing at no row leaves
    // nomPret empty.
    if (!r.estNul(PNPret)) f.nomPret = r.texte(PNom);
    f.commentaire = {r.texte(FCom1), r.texte(FCom2), r.texte(FCom3), r.texte(FCom4)};
    f.histoire = {r.texte(FHist1), r.texte(FHist2), r.texte(FHist3), r.texte(FHist4)};
  }
  f.aLFilms = !r.estNul(LNFilm);
  if (f.aLFilms) {
    f.TFilm = r.texte(LTFilm);
    f.Photo1 = r.texte(LPhoto1);
    f.Photo2 = r.texte(LPhoto2);
    f.BandeAnnonce1 = r.texte(LBA1);
    f.BandeAnnonce2 = r.texte(LBA2);
    f.Lien1 = r.texte(LLien1);
    f.Lien2 = r.texte(LLien2);
    f.Musique1 = r.texte(LMus1);
    f.Musique2 = r.texte(LMus2);
    f.Histoire = r.texte(LHistoire);
    f.Commentaire = r.texte(LCommentaire);
  }
  if (!r.estNul(SNSupport)) {
    SupportEnregistre s;
    s.nsupport = r.entier(SNSupport);
    s.Nom = r.texte(SNom);
    s.dtotale = nombre(r, SDTotale);
    s.drestante = nombre(r, SDRestante);
    s.Standard = nombre(r, SStandard);
    s.Photo1 = r.texte(SPhoto1);
    s.Photo2 = r.texte(SPhoto2);
    s.NTSupport = nombre(r, SNTSupport);
    if (!r.estNul(TNTSupport)) s.nomTSupport = r.texte(TNom);
    s.NbDisks = nombre(r, SNbDisks);
    s.NbFaces = nombre(r, SNbFaces);
    s.NbCouche = nombre(r, SNbCouche);
    s.Zone = nombre(r, SZone);
    s.ccaption = nombre(r, SCCaption);
    s.DateAchat = date(r, SDateAchat);
    s.PrixAchat = r.texte(SPrixAchat);
    s.NbChapitre = nombre(r, SNbChapitre);
    s.cavclv = nombre(r, SCavClv);
    f.support = std::move(s);
  }
  // The format is kept only when both its key and its name are present.
  if (!r.estNul(CNFormat) && !r.estNul(CNom)) f.formatCinema = ValeurLiee{r.entier(CNFormat), r.texte(CNom)};
}

}  // namespace

QDate lireDate(const QString& texte) {
  const QString t = texte.trimmed();
  if (t.isEmpty()) return {};
  // "05/03/1999" matches the first form; "5/3/1999" needs the second. A blank text gives a null
  // date.
  QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
  if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
  return d;
}

EnregistrementFilm LireFilm(qint32 nfilm, const PartiesFilm& parties) {
  EnregistrementFilm f;
  f.NFilm = nfilm;
  if (parties.fiche) lireFiche(f);
  // List bits at or above kNombreListesFilm are masked off, so they cannot collide with the tracks
  // bit. listes 0b101 with pistes gives bits 0, 2 and kPistes; a mask of 0 runs no list statement.
  const quint32 masque = (parties.listes & ((1u << kNombreListesFilm) - 1)) | (parties.pistes ? 1u << kPistes : 0u);
  if (masque) lireListes(f, masque);
  return f;
}

EnregistrementPersonne LirePersonne(const QString& table, qint32 numero) {
  const QString t = Schema::nomTable(table);
  // The check uses the name returned by Schema::nomTable; any other name throws before a statement
  // runs.
  if (t != QLatin1String("Acteur") && t != QLatin1String("Realis"))
    throw ErreurCatalogue(QStringLiteral("« %1 » n'est pas une table de personnes.").arg(table));
  const QString cle = Schema::cle(t);
  Requete r(QStringLiteral("SELECT \"Nom\", \"DateNaiss\", \"LieuNaiss\", \"Photo1\", \"Photo2\", \"Bio1\", \"Bio2\", "
                           "\"Lien1\", \"Lien2\", \"BandeAnnonce1\", \"BandeAnnonce2\", \"Observ1\", \"Observ2\", "
                           "\"Bio\", \"Observ\" FROM %1 WHERE %2 = ?")
                .arg(Schema::sqlTable(t), Schema::sqlColonne(t, cle)),
            {numero});
  EnregistrementPersonne p;
  p.table = t;
  p.numero = numero;
  // With no row, trouve stays false while table and numero are still set.
  if (!r.suivante()) return p;
  p.trouve = true;
  p.Nom = r.texte(0);
  p.DateNaiss = date(r, 1);
  p.LieuNaiss = r.texte(2);
  p.Photo1 = r.texte(3);
  p.Photo2 = r.texte(4);
  p.Bio1 = r.texte(5);
  p.Bio2 = r.texte(6);
  p.Lien1 = r.texte(7);
  p.Lien2 = r.texte(8);
  p.BandeAnnonce1 = r.texte(9);
  p.BandeAnnonce2 = r.texte(10);
  p.Observ1 = r.texte(11);
  p.Observ2 = r.texte(12);
  p.Bio = r.texte(13);
  p.Observ = r.texte(14);
  return p;
}

}  // namespace Enregistrements
}  // namespace kinorell
