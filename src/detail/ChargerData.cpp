#include "detail/ChargerData.h"

#include "catalogue/Catalogue.h"
#include "catalogue/ErreurCatalogue.h"
#include "catalogue/Schema.h"
#include "shell/General.h"
#include "shell/Reglages.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace kinorell::ChargerData {

namespace {

const QString& vide() { return General::MarqueurVide(); }

// A column without value, or holding only blanks.
bool estVide(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

QString texte(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// A whole number stored in a column, when it is one.
bool entier(const QVariant& v, qint64* n) {
  if (v.isNull()) return false;
  bool ok = false;
  *n = v.toString().trimmed().toLongLong(&ok);
  return ok;
}

// ---- Linked lists -----------------------------------------------------------------------

enum Liste {
  LGenre, LPays, LColl, LDist, LMusic, LScen, LProd, LMont, LDecor, LCost, LEff,
  LActeur, LReal, LBonus, LSTitre, LPiste, NombreListes
};

enum class Ordre { Cle, CleDecroissante, Lien };

struct DefinitionListe {
  const char* lien;
  const char* cle;
  const char* table;
  const char* cleTable;
  Ordre ordre;
};

// Link table, key column, lookup table and its key, order of the values.
const DefinitionListe kListes[NombreListes] = {
    {"GenreFilms", "NGenre", "Genre", "NGenre", Ordre::Cle},
    {"PaysFilms", "NPays", "Pays", "NPays", Ordre::Cle},
    {"CollFilms", "NColl", "Coll", "NColl", Ordre::Cle},
    {"DistrFilms", "NDistr", "Distr", "NDistr", Ordre::Cle},
    {"MusicienFilms", "NMusicien", "Musicien", "NMusicien", Ordre::Cle},
    {"ScenFilms", "NScen", "Scen", "NScen", Ordre::Cle},
    {"ProdFilms", "NProd", "Prod", "NProd", Ordre::Cle},
    {"MonteurFilms", "NMonteur", "Monteur", "NMonteur", Ordre::Cle},
    {"DecorFilms", "NDecor", "Decor", "NDecor", Ordre::Cle},
    {"CostumeFilms", "NCostume", "Costume", "NCostume", Ordre::Cle},
    {"EffetsFilms", "NEffets", "Effets", "NEffets", Ordre::Cle},
    {"ActeurFilms", "NActeur", "Acteur", "NActeur", Ordre::CleDecroissante},
    {"RealisFilms", "NReal", "Realis", "NReal", Ordre::CleDecroissante},
    {"BonusFilms", "NBonus", "Bonus", "NBonus", Ordre::Lien},
    {"SousTitreFilms", "NSousTitre", "Pays", "NPays", Ordre::Cle},
    {nullptr, nullptr, nullptr, nullptr, Ordre::Cle},  // audio tracks: their own branch
};

using Masque = quint32;
constexpr Masque bit(Liste l) { return Masque(1) << l; }

// One statement for every list of `masque`: columns list number, key, name, second key, second
// name, sort key, link row. Rows come unordered (a sort in the statement costs a temporary
// tree on every load); lireListes orders each list by its sort key, then its link rows.
QString construireSqlListes(Masque masque) {
  QStringList branches;
  for (int i = 0; i < NombreListes; ++i) {
    if (!(masque & bit(Liste(i)))) continue;
    if (i == LPiste) {
      branches << QStringLiteral(
                      "SELECT %1, l.\"NLangue\", p.\"Nom\", l.\"NTSonore\", s.\"Nom\", l.\"NTSonore\", l.rowid "
                      "FROM \"TSonoreFilms\" l JOIN \"Pays\" p ON p.\"NPays\" = l.\"NLangue\" "
                      "JOIN \"TSonore\" s ON s.\"NTSonore\" = l.\"NTSonore\" "
                      "WHERE l.\"NFilm\" = ?1 AND p.\"Nom\" IS NOT NULL AND p.\"Nom\" <> ''")
                      .arg(i);
      continue;
    }
    const DefinitionListe& d = kListes[i];
    const QString cle = QStringLiteral("l.\"%1\"").arg(QLatin1String(d.cle));
    const QString tri = d.ordre == Ordre::Cle               ? cle
                        : d.ordre == Ordre::CleDecroissante ? QLatin1Char('-') + cle
                                                            : QStringLiteral("0");
    branches << QStringLiteral(
                    "SELECT %1, v.\"%4\", v.\"Nom\", 0, NULL, %5, l.rowid FROM \"%2\" l "
                    "JOIN \"%3\" v ON v.\"%4\" = %6 WHERE l.\"NFilm\" = ?1 AND v.\"Nom\" IS NOT NULL")
                    .arg(i)
                    .arg(QLatin1String(d.lien), QLatin1String(d.table), QLatin1String(d.cleTable), tri, cle);
  }
  return branches.join(QStringLiteral(" UNION ALL "));
}

// The statement text is built once per mask (the loaders use a handful of masks).
const QString& sqlListes(Masque masque) {
  static QHash<Masque, QString> textes;
  auto it = textes.constFind(masque);
  if (it == textes.cend()) it = textes.insert(masque, construireSqlListes(masque));
  return *it;
}

// Closes a list: the trailing empty element, or element 0 alone showing the marker.
void terminer(ListeValeurs& l) { l.push_back({vide(), QString()}); }

std::array<ListeValeurs, NombreListes> lireListes(qint32 nfilm, Masque masque) {
  struct Ligne {
    qint64 tri, lien;
    ValeurListe valeur;
  };
  std::array<std::vector<Ligne>, NombreListes> lignes;
  Requete r(sqlListes(masque), {nfilm});
  while (r.suivante()) {
    const int i = int(r.entier(0));
    if (i < 0 || i >= NombreListes) continue;
    const ValeurListe v = i == LPiste
                              ? ValeurListe{LegendePiste(r.texte(2), r.texte(4)), TagPiste(r.entier(1), r.entier(3))}
                              : ValeurListe{r.texte(2), QString::number(r.entier(1))};
    lignes[size_t(i)].push_back({r.entier(5), r.entier(6), v});
  }
  std::array<ListeValeurs, NombreListes> listes;
  for (int i = 0; i < NombreListes; ++i) {
    if (!(masque & bit(Liste(i)))) continue;
    auto& l = lignes[size_t(i)];
    std::sort(l.begin(), l.end(),
              [](const Ligne& a, const Ligne& b) { return a.tri != b.tri ? a.tri < b.tri : a.lien < b.lien; });
    listes[size_t(i)].reserve(l.size() + 1);
    for (Ligne& x : l) listes[size_t(i)].push_back(std::move(x.valeur));
    terminer(listes[size_t(i)]);
  }
  return listes;
}

// ---- The film's record ------------------------------------------------------------------

// Columns of the record statement, in its order.
enum Col {
  FNFilm, FDuree, FTOriginal, FDSalle, FCom1, FCom2, FCom3, FCom4, FQualite, FHist1, FHist2, FHist3,
  FHist4, FCouleur, FFormatVideo, FDPret, FPPret,
  PNPret, PNom,
  LNFilm, LPhoto1, LPhoto2, LBA1, LBA2, LLien1, LLien2, LMus1, LMus2, LHistoire, LCommentaire,
  KSupport, SNSupport, SNom, SStandard, SDateAchat, SPrixAchat, SNTSupport, SZone, TNTSupport, TNom,
  KFormat, CNFormat, CNom, NombreCol
};

const QString& sqlEnregistrement() {
  static const QString sql = QStringLiteral(
      "SELECT f.\"NFilm\", f.\"Duree\", f.\"TOriginal\", f.\"DSalle\", f.\"commentaire1\", "
      "f.\"commentaire2\", f.\"commentaire3\", f.\"commentaire4\", f.\"QualiteFilm\", f.\"histoire1\", "
      "f.\"histoire2\", f.\"histoire3\", f.\"histoire4\", f.\"Couleur\", f.\"FormatVideo\", f.\"DPret\", "
      "f.\"PPret\", "
      "p.\"NPret\", p.\"Nom\", "
      "l.\"NFilm\", l.\"Photo1\", l.\"Photo2\", l.\"BandeAnnonce1\", l.\"BandeAnnonce2\", l.\"Lien1\", "
      "l.\"Lien2\", l.\"Musique1\", l.\"Musique2\", l.\"Histoire\", l.\"Commentaire\", "
      "k.sup, s.\"nsupport\", s.\"Nom\", s.\"Standard\", s.\"DateAchat\", s.\"PrixAchat\", "
      "s.\"NTSupport\", s.\"Zone\", t.\"NTSupport\", t.\"Nom\", "
      "k.fc, c.\"NFormatCinema\", c.\"Nom\" "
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

using Enregistrement = std::array<QVariant, NombreCol>;

Enregistrement lireEnregistrement(qint32 nfilm) {
  Enregistrement e;
  Requete r(sqlEnregistrement(), {nfilm});
  if (r.suivante())
    for (int i = 0; i < NombreCol; ++i) e[size_t(i)] = r.valeur(i);
  return e;
}

QString joindre(const Enregistrement& e, std::initializer_list<Col> cols) {
  QString t;
  for (Col c : cols) t += texte(e[c]);
  return t;
}

InfosFilm infosDepuis(const Enregistrement& e) {
  InfosFilm i;
  i.Duree = i.TOriginal = i.Annee = vide();
  i.trouve = !e[FNFilm].isNull();
  // A film without record shows no quality, colour or format: the marker and the lowest bar.
  i.largeurQualite = LargeurQualite(e[FQualite]);
  i.texteQualite = TexteQualite(e[FQualite]);
  i.Couleur = TexteCouleur(e[FCouleur]);
  i.FVideo = TexteFormatVideo(e[FFormatVideo]);
  if (!i.trouve) return i;
  i.Duree = TexteDuree(e[FDuree]);
  if (!estVide(e[FTOriginal])) i.TOriginal = texte(e[FTOriginal]);
  // An emptied year is kept as an empty text in its number column.
  if (!estVide(e[FDSalle])) i.Annee = e[FDSalle].toString();
  i.Infos = joindre(e, {FCom1, FCom2, FCom3, FCom4});
  i.Hist = joindre(e, {FHist1, FHist2, FHist3, FHist4});
  return i;
}

QString extra(const QVariant& v) { return estVide(v) ? vide() : v.toString().trimmed(); }

ExtrasFilm extrasDepuis(const Enregistrement& e) {
  ExtrasFilm x;
  x.trouve = !e[LNFilm].isNull();
  x.histoire = texte(e[LHistoire]);
  x.commentaire = texte(e[LCommentaire]);
  x.photoRecto = texte(e[LPhoto1]).trimmed();
  x.photoVerso = texte(e[LPhoto2]).trimmed();
  // A film without list row shows no extras (never those of the film shown before).
  x.Liens = {extra(e[LLien1]), extra(e[LLien2])};
  x.BA = {extra(e[LBA1]), extra(e[LBA2])};
  x.Mus = {extra(e[LMus1]), extra(e[LMus2])};
  return x;
}

SupportFilm supportDepuis(const Enregistrement& e) {
  SupportFilm s;
  s.Nom = s.DA = s.PrixA = s.Zone = s.TSupport = vide();
  s.Standard = TexteStandard(QVariant());
  s.tagTSupport = QStringLiteral("0");
  if (!e[SNSupport].isNull()) {
    if (!e[SNom].isNull()) s.Nom = e[SNom].toString();
    s.Standard = TexteStandard(e[SStandard]);
    if (!estVide(e[SDateAchat])) s.DA = e[SDateAchat].toString().trimmed();
    s.PrixA = TextePrixAchat(texte(e[SPrixAchat]), Reglages::texte(Reglage::TMonnaie));
    qint64 type = 0;
    if (entier(e[SNTSupport], &type)) s.tagTSupport = QString::number(type);
    s.Zone = TexteZone(e[SZone]);
  }
  if (!e[TNTSupport].isNull() && !e[TNom].isNull()) s.TSupport = e[TNom].toString();
  s.zoneVisible = s.TSupport == QLatin1String("DVD");

  // Loan: the marker when the film has no record or is not lent.
  s.DPret = s.NPret = vide();
  if (!e[FNFilm].isNull()) {
    if (!estVide(e[FDPret])) s.DPret = e[FDPret].toString();
    if (!e[PNPret].isNull() && !e[PNom].isNull()) s.NPret = e[PNom].toString();
  }

  s.FCinema = vide();
  if (!e[CNFormat].isNull() && !e[CNom].isNull()) {
    s.FCinema = e[CNom].toString();
    s.tagFCinema = QString::number(e[CNFormat].toLongLong());
  }
  return s;
}

}  // namespace

// ---- Shown forms ------------------------------------------------------------------------

QString TexteDuree(const QVariant& duree) {
  qint64 n = 0;
  return entier(duree, &n) ? QString::number(n) + QStringLiteral(" min") : vide();
}

namespace {
int codeQualite(const QVariant& q) {
  qint64 n = 0;
  return entier(q, &n) && n >= 2 && n <= 5 ? int(n) : 1;
}
}  // namespace

int LargeurQualite(const QVariant& qualite) {
  static const int largeurs[] = {0, 250, 500, 700, 950, 1155};
  return largeurs[codeQualite(qualite)];
}

QString TexteQualite(const QVariant& qualite) {
  static const char* const textes[] = {"", " Très Mauvaise ", " Mauvaise ", " Moyenne ", " Passable ",
                                       "Excellente "};
  return QString::fromUtf8(textes[codeQualite(qualite)]);
}

QString TexteCouleur(const QVariant& couleur) {
  static const char* const textes[] = {"",
                                       "Couleur",
                                       "Noir & Blanc",
                                       "Couleur, Noir et Blanc",
                                       "Colorisé",
                                       "Colorisé, Couleur",
                                       "Colorisé, Noir et Blanc",
                                       "Colorisé, Couleur, Noir et Blanc"};
  qint64 n = 0;
  return entier(couleur, &n) && n >= 1 && n <= 7 ? QString::fromUtf8(textes[n]) : vide();
}

QString TexteFormatVideo(const QVariant& format) {
  qint64 n = -1;
  if (!entier(format, &n)) return vide();
  if (n == 0) return QStringLiteral("16/9 compatible 4/3");
  if (n == 1) return QStringLiteral("4/3");
  return vide();
}

QString TexteStandard(const QVariant& standard) {
  qint64 n = 0;
  entier(standard, &n);
  if (n == 2) return QStringLiteral("  SECAM");
  if (n == 3) return QStringLiteral("  NTSC");
  return QStringLiteral("  PAL");
}

QString TexteZone(const QVariant& zone) {
  if (estVide(zone)) return vide();
  const QString z = zone.toString().trimmed();
  return z == QLatin1String("0") ? QStringLiteral("All") : z;
}

QString TextePrixAchat(const QString& prix, const QString& monnaie) {
  const QString p = prix.trimmed();
  if (p.isEmpty()) return vide();
  // The numeric value of the leading digits (blanks ignored), as the stored forms are read.
  static const QRegularExpression tete(QStringLiteral("^[+-]?\\d*(\\.\\d*)?"));
  QString sansBlancs = p;
  sansBlancs.remove(QLatin1Char(' '));
  const QString nombre = tete.match(sansBlancs).captured(0);
  if (nombre.toDouble() == 0.0) return vide();
  if (p.size() <= 3) return p + QStringLiteral("€ Euro");
  // "1", three digits of units, two of cents.
  static const QRegularExpression chiffres(QStringLiteral("^\\d+$"));
  const QString corps = p.mid(1);
  bool ok = false;
  const qint64 centimes = corps.toLongLong(&ok);
  if (!chiffres.match(corps).hasMatch() || !ok) return p;  // not the stored form: shown as it is
  return QStringLiteral("%1,%2 (%3)").arg(centimes / 100, 2, 10, QLatin1Char('0')).arg(p.right(2), monnaie);
}

QString LegendePiste(const QString& langue, const QString& son) {
  return QStringLiteral("(") + langue.toUpper() + QStringLiteral(") - (") + son.toUpper() + QLatin1Char(')');
}

QString TagPiste(qint64 langue, qint64 son) {
  return QLatin1Char(' ') + QString::number(langue) + QStringLiteral("- ") + QString::number(son);
}

// ---- Loaders ----------------------------------------------------------------------------

Film ChargerFilm(qint32 nfilm) {
  Film f;
  f.numero = nfilm;
  const Enregistrement e = lireEnregistrement(nfilm);
  auto l = lireListes(nfilm, ~Masque(0) >> (32 - NombreListes));
  f.infos = infosDepuis(e);
  f.infos.Genre = std::move(l[LGenre]);
  f.infos.Pays = std::move(l[LPays]);
  f.infos.Coll = std::move(l[LColl]);
  f.extras = extrasDepuis(e);
  f.Acteur = std::move(l[LActeur]);
  f.Real = std::move(l[LReal]);
  f.equipe = {std::move(l[LDist]),  std::move(l[LMusic]), std::move(l[LScen]), std::move(l[LProd]),
              std::move(l[LMont]),  std::move(l[LDecor]), std::move(l[LCost]), std::move(l[LEff])};
  f.Bonus = std::move(l[LBonus]);
  f.support = supportDepuis(e);
  f.support.STitre = std::move(l[LSTitre]);
  f.support.Piste = std::move(l[LPiste]);
  return f;
}

Film FilmVide() {
  Film f;
  const Enregistrement e{};
  f.infos = infosDepuis(e);
  f.extras = extrasDepuis(e);
  f.support = supportDepuis(e);
  for (ListeValeurs* l : {&f.infos.Genre, &f.infos.Pays, &f.infos.Coll, &f.Acteur, &f.Real, &f.equipe.Dist,
                          &f.equipe.Music, &f.equipe.Scen, &f.equipe.Prod, &f.equipe.Mont, &f.equipe.Decor,
                          &f.equipe.Cost, &f.equipe.Eff, &f.Bonus, &f.support.STitre, &f.support.Piste})
    terminer(*l);
  return f;
}

InfosFilm ChargerInfosFilm(qint32 nfilm) {
  InfosFilm i = infosDepuis(lireEnregistrement(nfilm));
  auto l = lireListes(nfilm, bit(LGenre) | bit(LPays) | bit(LColl));
  i.Genre = std::move(l[LGenre]);
  i.Pays = std::move(l[LPays]);
  i.Coll = std::move(l[LColl]);
  return i;
}

ExtrasFilm ChargerLFilms(qint32 nfilm) { return extrasDepuis(lireEnregistrement(nfilm)); }

ListeValeurs ChargerActeurs(qint32 nfilm) { return std::move(lireListes(nfilm, bit(LActeur))[LActeur]); }

ListeValeurs ChargerRealisateurs(qint32 nfilm) { return std::move(lireListes(nfilm, bit(LReal))[LReal]); }

ListeValeurs ChargerBonus(qint32 nfilm) { return std::move(lireListes(nfilm, bit(LBonus))[LBonus]); }

Intervenants ChargerIntervenants(qint32 nfilm) {
  auto l = lireListes(nfilm, bit(LDist) | bit(LMusic) | bit(LScen) | bit(LProd) | bit(LMont) | bit(LDecor) |
                                 bit(LCost) | bit(LEff));
  return {std::move(l[LDist]), std::move(l[LMusic]), std::move(l[LScen]), std::move(l[LProd]),
          std::move(l[LMont]), std::move(l[LDecor]), std::move(l[LCost]), std::move(l[LEff])};
}

SupportFilm ChargerSupportFilm(qint32 nfilm) {
  SupportFilm s = supportDepuis(lireEnregistrement(nfilm));
  auto l = lireListes(nfilm, bit(LSTitre) | bit(LPiste));
  s.STitre = std::move(l[LSTitre]);
  s.Piste = std::move(l[LPiste]);
  return s;
}

Personne ChargerPersonne(const QString& table, qint32 numero) {
  const QString t = Schema::nomTable(table);
  if (t != QLatin1String("Acteur") && t != QLatin1String("Realis"))
    throw ErreurCatalogue(QStringLiteral("« %1 » n'est pas une table de personnes.").arg(table));
  const QString cle = t == QLatin1String("Acteur") ? QStringLiteral("NActeur") : QStringLiteral("NReal");
  Requete r(QStringLiteral("SELECT \"DateNaiss\", \"LieuNaiss\", \"Photo1\", \"Photo2\", \"Bio1\", \"Bio2\", "
                           "\"Lien1\", \"Lien2\", \"BandeAnnonce1\", \"BandeAnnonce2\", \"Observ1\", \"Observ2\", "
                           "\"Bio\", \"Observ\" FROM %1 WHERE %2 = ?")
                .arg(Schema::sqlTable(t), Schema::sqlColonne(t, cle)),
            {numero});
  Personne p;
  // A person without record shows every value empty (never those of the record shown before).
  p.DNaiss = vide();
  p.Liens = {vide(), vide()};
  p.BA = {vide(), vide()};
  if (!r.suivante()) return p;
  p.trouve = true;
  if (!estVide(r.valeur(0))) p.DNaiss = r.texte(0);
  p.Lieu = r.texte(1);
  p.photoRecto = r.texte(2).trimmed();
  p.photoVerso = r.texte(3).trimmed();
  p.Liens = {extra(r.valeur(6)), extra(r.valeur(7))};
  p.BA = {extra(r.valeur(8)), extra(r.valeur(9))};
  p.Biog = r.texte(4) + r.texte(5) + r.texte(12);
  p.Obs = r.texte(10) + r.texte(11) + r.texte(13);
  return p;
}

}  // namespace kinorell::ChargerData
