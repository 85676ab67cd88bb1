/*
 * Builds the catalogue's table list and its film-to-value links once, from fixed rows, and answers
 * name checks, length limits, link lookups and the creation SQL from them. construire fills
 * tables() in file order: record tables, lookup lists, two-column link tables, then the two
 * audio-track tables. liensValeurs derives one entry per kLiens row and calls cle() on each
 * values' table, so it reads tables() as it is built. An identifier reaches SQL only after it
 * matches a schema name, and then in the schema's spelling, quoted.
 */
#include "catalogue/Schema.h"

#include "catalogue/ErreurCatalogue.h"

namespace kinorell {

namespace {

// An integer column: no character limit, created with its table.
Colonne entier(const char* nom) { return {QString::fromUtf8(nom), TypeColonne::Entier, 0, false}; }
// A text column of `limite` characters, 255 unless given. The limit becomes a CHECK at creation
// and the cut made by couper.
Colonne texte(const char* nom, int limite = 255) {
  return {QString::fromUtf8(nom), TypeColonne::Texte, limite, false};
}
// A memo column has no limit and carries the upgrade flag, so colonnesCreation leaves it out of
// CREATE TABLE and MettreAJourBase appends it later.
Colonne memo(const char* nom) { return {QString::fromUtf8(nom), TypeColonne::Memo, 0, true}; }

Table fiche(const char* nom, std::vector<Colonne> colonnes) {
  return {QString::fromUtf8(nom), GenreTable::Fiche, std::move(colonnes)};
}

// The film's links to values: link table, its column holding the value's key, the values' table.
// The two-column link tables are created in this order; a values' table's own link comes first.
const struct {
  // The last four rows name each audio-track table twice, once per key column. construire skips
  // them through `piste` and builds those two tables with three columns itself.
  const char* lien;
  const char* cleLien;
  const char* valeurs;
  bool piste;  // a column of an audio-track table
} kLiens[] = {
    {"ActeurFilms", "NActeur", "Acteur", false},
    {"RealisFilms", "NReal", "Realis", false},
    {"PaysFilms", "NPays", "Pays", false},
    {"GenreFilms", "NGenre", "Genre", false},
    {"CollFilms", "NColl", "Coll", false},
    {"BonusFilms", "NBonus", "Bonus", false},
    {"DistrFilms", "NDistr", "Distr", false},
    {"ProdFilms", "NProd", "Prod", false},
    {"ScenFilms", "NScen", "Scen", false},
    {"MusicienFilms", "NMusicien", "Musicien", false},
    {"CostumeFilms", "NCostume", "Costume", false},
    {"EffetsFilms", "NEffets", "Effets", false},
    {"DecorFilms", "NDecor", "Decor", false},
    {"MonteurFilms", "NMonteur", "Monteur", false},
    {"FormatCinemaFilms", "NFormatCinema", "FormatCinema", false},
    {"SousTitreFilms", "NSousTitre", "Pays", false},
    {"SupportFilms", "NSupport", "Support", false},
    {"TSupportFilms", "NTSupport", "TSupport", false},
    {"TSonoreFilms", "NTSonore", "TSonore", true},
    {"LangueFilms", "NTSonore", "TSonore", true},
    {"LangueFilms", "NLangue", "Pays", true},
    {"TSonoreFilms", "NLangue", "Pays", true},
};

// Each keyed table holds its key in column 0, which cle(), aCle and the PRIMARY KEY of
// instructionsCreation rely on.
std::vector<Table> construire() {
  std::vector<Table> t;
  t.push_back(fiche("Film", {entier("NFilm"), entier("Original"), entier("Vitesse"), entier("Duree"),
                             texte("DPret"), entier("PPret"), texte("TOriginal", 50), entier("DSalle"),
                             texte("commentaire1"), texte("commentaire2"), entier("QualiteFilm"),
                             texte("histoire1"), entier("Couleur"), entier("FormatVideo"),
                             texte("histoire2"), texte("histoire3"), texte("histoire4"),
                             texte("commentaire3"), texte("commentaire4")}));
  t.push_back(fiche("LFilms", {entier("NFilm"), texte("TFilm", 50), texte("Photo1"), texte("Photo2"),
                               texte("BandeAnnonce1"), texte("BandeAnnonce2"), texte("Lien1"),
                               texte("Lien2"), texte("Musique1"), texte("Musique2"), memo("Histoire"),
                               memo("Commentaire")}));
  // Acteur and Realis share every column but the key.
  for (const char* personne : {"Acteur", "Realis"}) {
    // The literal is wrapped in a QByteArray so the test compares text, not pointers.
    const char* cle = QByteArray(personne) == "Acteur" ? "NActeur" : "NReal";
    t.push_back(fiche(personne, {entier(cle), texte("Nom"), texte("DateNaiss"), texte("LieuNaiss", 50),
                                 texte("Photo1"), texte("Photo2"), texte("Bio1"), texte("Bio2"),
                                 texte("Lien1"), texte("Lien2"), texte("BandeAnnonce1"),
                                 texte("BandeAnnonce2"), texte("Observ1"), texte("Observ2"), memo("Bio"),
                                 memo("Observ")}));
  }
  t.push_back(fiche("Support", {entier("nsupport"), texte("Nom", 50), entier("dtotale"),
                                entier("drestante"), entier("Standard"), texte("Photo1"), texte("Photo2"),
                                entier("NTSupport"), entier("NbDisks"), entier("NbFaces"),
                                entier("NbCouche"), entier("Zone"), entier("ccaption"),
                                texte("DateAchat"), texte("PrixAchat"), entier("NbChapitre"),
                                entier("cavclv")}));
  t.push_back(fiche("Divers", {entier("NDivers"), texte("Valeur")}));

  // Each list gets the key "N" plus its name and a Nom column. Genre gets NGenre, the same name
  // GenreFilms uses for its value column.
  const char* listes[] = {"Pays",    "Genre",  "Coll",  "Bonus",   "Distr",        "Prod",
                          "Scen",    "Musicien", "Costume", "Effets", "Decor",   "Monteur",
                          "FormatCinema", "TSonore", "TSupport", "Pret"};
  for (const char* l : listes) {
    const QString nom = QString::fromUtf8(l);
    t.push_back({nom, GenreTable::Liste, {{QStringLiteral("N") + nom, TypeColonne::Entier, 0, false},
                                          texte("Nom")}});
  }

  // Only the two-column link tables, eighteen of them, SousTitreFilms among them.
  for (const auto& l : kLiens)
    if (!l.piste)
      t.push_back({QString::fromUtf8(l.lien), GenreTable::Lien, {entier(l.cleLien), entier("NFilm")}});

  // Each track table leads with the key its name refers to, NLangue for LangueFilms and NTSonore
  // for TSonoreFilms. The indexes built in instructionsCreation take column 0 as the value column.
  t.push_back({QStringLiteral("LangueFilms"), GenreTable::Piste,
               {entier("NLangue"), entier("NFilm"), entier("NTSonore")}});
  t.push_back({QStringLiteral("TSonoreFilms"), GenreTable::Piste,
               {entier("NTSonore"), entier("NFilm"), entier("NLangue")}});
  return t;
}

// Quotes without escaping, and it is only applied to names taken from the schema.
QString guillemets(const QString& identifiant) { return QLatin1Char('"') + identifiant + QLatin1Char('"'); }

}  // namespace

// A linear search; the first case-insensitive match wins.
int Table::position(const QString& nomColonne) const {
  for (size_t i = 0; i < colonnes.size(); ++i)
    if (colonnes[i].nom.compare(nomColonne, Qt::CaseInsensitive) == 0) return int(i);
  return -1;
}

const Colonne* Table::colonne(const QString& nomColonne) const {
  const int p = position(nomColonne);
  return p < 0 ? nullptr : &colonnes[size_t(p)];
}

// Keeps the columns in their order, dropping only the memo columns the upgrade appends.
std::vector<Colonne> Table::colonnesCreation() const {
  std::vector<Colonne> c;
  for (const auto& col : colonnes)
    if (!col.ajouteeParMiseAJour) c.push_back(col);
  return c;
}

namespace Schema {

// A function-local static: it is built on first use and never changed, so pointers handed out by
// table(), colonne() and the link lookups stay valid for the whole run.
const std::vector<Table>& tables() {
  static const std::vector<Table> t = construire();
  return t;
}

// Only the outer spaces of the asked name are trimmed; a name with inner spaces never matches.
const Table* table(const QString& nom) {
  for (const auto& t : tables())
    if (t.nom.compare(nom.trimmed(), Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

// Gives the schema spelling: " lfilms" becomes "LFilms".
QString nomTable(const QString& nom) {
  const Table* t = table(nom);
  if (!t) throw ErreurCatalogue(QStringLiteral("La table « %1 » n'existe pas dans le catalogue.").arg(nom));
  return t->nom;
}

QString nomColonne(const QString& nomT, const QString& colonne) {
  const Table* t = table(nomT);
  if (!t) throw ErreurCatalogue(QStringLiteral("La table « %1 » n'existe pas dans le catalogue.").arg(nomT));
  // The column name is trimmed here; the table name is trimmed inside table().
  const Colonne* c = t->colonne(colonne.trimmed());
  if (!c)
    throw ErreurCatalogue(
        QStringLiteral("La colonne « %1 » n'existe pas dans la table %2.").arg(colonne, t->nom));
  return c->nom;
}

QString sqlTable(const QString& nom) { return guillemets(nomTable(nom)); }
QString sqlColonne(const QString& t, const QString& c) { return guillemets(nomColonne(t, c)); }

// An unknown table or column gives 0, the same as no limit, without throwing.
int limite(const QString& nomT, const QString& colonne) {
  const Table* t = table(nomT);
  const Colonne* c = t ? t->colonne(colonne) : nullptr;
  return c ? c->limite : 0;
}

QString couper(const QString& t, const QString& c, const QString& texte) { return couper(texte, limite(t, c)); }

// With a limit of 3 and a text whose third and fourth UTF-16 units form one surrogate pair, n
// drops to 2. The result keeps two units rather than half a character.
QString couper(const QString& texte, int limite) {
  if (limite <= 0 || texte.size() <= limite) return texte;
  qsizetype n = limite;
  // texte.at(n) exists because the size is above the limit.
  if (texte.at(n - 1).isHighSurrogate() && texte.at(n).isLowSurrogate()) --n;
  return texte.left(n);
}

void verifierLongueur(const QString& t, const QString& c, const QVariant& v) { verifierLongueur(c, limite(t, c), v); }

// Only string variants are measured, in UTF-16 units; numbers, null values and other types always
// pass.
void verifierLongueur(const QString& c, int l, const QVariant& v) {
  if (l > 0 && v.typeId() == QMetaType::QString && v.toString().size() > l)
    throw ErreurCatalogue(
        QStringLiteral("Le texte est trop long pour le champ %1 : %2 caractères au plus.").arg(c).arg(l));
}

// In tables() order: the eighteen two-column link tables, then LangueFilms and TSonoreFilms.
QStringList tablesLiensFilm() {
  QStringList l;
  for (const auto& t : tables())
    if (t.genre == GenreTable::Lien || t.genre == GenreTable::Piste) l << t.nom;
  return l;
}

// Link and track tables have no key, so they throw like an unknown name.
QString cle(const QString& nomT) {
  const Table* t = table(nomT);
  if (!t || !t->aCle())
    throw ErreurCatalogue(QStringLiteral("La table « %1 » n'a pas de clé dans le catalogue.").arg(nomT));
  return t->colonnes.front().nom;
}

// One entry per kLiens row, 22 in their order, each with Nom as its name column. Every values'
// table in kLiens is a record or list table, so cle() finds a key for each.
const std::vector<LienValeurs>& liensValeurs() {
  static const std::vector<LienValeurs> l = [] {
    std::vector<LienValeurs> r;
    for (const auto& k : kLiens) {
      const QString valeurs = QString::fromUtf8(k.valeurs);
      r.push_back({valeurs, cle(valeurs), QStringLiteral("Nom"), QString::fromUtf8(k.lien), QString::fromUtf8(k.cleLien)});
    }
    return r;
  }();
  return l;
}

// With an empty cleLien, the first row in kLiens order for that link table is returned.
const LienValeurs* lienValeurs(const QString& lien, const QString& cleLien) {
  for (const LienValeurs& l : liensValeurs())
    if (l.lien.compare(lien, Qt::CaseInsensitive) == 0 &&
        (cleLien.isEmpty() || l.cleLien.compare(cleLien, Qt::CaseInsensitive) == 0))
      return &l;
  return nullptr;
}

// The first row whose values' table matches, which is why kLiens puts a table's own link first.
// Pays gives PaysFilms rather than SousTitreFilms, and TSonore gives TSonoreFilms.
const LienValeurs* lienDe(const QString& nomT) {
  for (const LienValeurs& l : liensValeurs())
    if (l.table.compare(nomT, Qt::CaseInsensitive) == 0) return &l;
  return nullptr;
}

// For Pays this gives PaysFilms.NPays, SousTitreFilms.NSousTitre, LangueFilms.NLangue and
// TSonoreFilms.NLangue. Matching is exact against the canonical name that table() found.
QStringList references(const QString& nomT) {
  // The columns outside the link tables that hold values.
  static const struct {
    const char* table;
    const char* colonne;
  } kAutres[] = {{"TSupport", "Support.NTSupport"}, {"Pret", "Film.PPret"}};
  QStringList r;
  const Table* cible = table(nomT);
  if (!cible) return r;
  for (const LienValeurs& l : liensValeurs())
    if (l.table == cible->nom) r << l.lien + QLatin1Char('.') + l.cleLien;
  for (const auto& a : kAutres)
    if (cible->nom == QLatin1String(a.table)) r << QString::fromLatin1(a.colonne);
  return r;
}

QStringList instructionsCreation() {
  QStringList sql;
  const QString coll = QString::fromLatin1(collation());
  for (const auto& t : tables()) {
    QStringList defs;
    const auto cols = t.colonnesCreation();
    for (size_t i = 0; i < cols.size(); ++i) {
      const auto& c = cols[i];
      QString d = guillemets(c.nom);
      // Only column 0 of a keyed table becomes the primary key; every column of a link or track
      // table is a plain INTEGER.
      if (i == 0 && t.aCle())
        d += QStringLiteral(" INTEGER PRIMARY KEY");
      else if (c.type == TypeColonne::Entier)
        d += QStringLiteral(" INTEGER");
      else
        d += QStringLiteral(" TEXT COLLATE ") + coll;
      // TFilm gets CHECK(length("TFilm") <= 50).
      if (c.limite > 0)
        d += QStringLiteral(" CHECK(length(%1) <= %2)").arg(guillemets(c.nom)).arg(c.limite);
      defs << d;
    }
    sql << QStringLiteral("CREATE TABLE %1 (%2)").arg(guillemets(t.nom), defs.join(QStringLiteral(", ")));

    const QString n = t.nom;
    // Each link table gets two indexes: one led by its value column with NFilm, one led by NFilm.
    // A track table also adds its third key to the second.
    if (t.genre == GenreTable::Lien || t.genre == GenreTable::Piste) {
      sql << QStringLiteral("CREATE INDEX \"ix_%1_valeur\" ON \"%1\" (\"%2\", \"NFilm\")").arg(n, cols[0].nom);
      // Film first and covering: a film's links are read from the index alone.
      QStringList cles{QStringLiteral("\"NFilm\""), QLatin1Char('"') + cols[0].nom + QLatin1Char('"')};
      if (t.genre == GenreTable::Piste) cles << QLatin1Char('"') + cols[2].nom + QLatin1Char('"');
      sql << QStringLiteral("CREATE INDEX \"ix_%1_film\" ON \"%1\" (%2)").arg(n, cles.join(QStringLiteral(", ")));
    } else if (t.position(QStringLiteral("Nom")) >= 0) {
      sql << QStringLiteral("CREATE INDEX \"ix_%1_nom\" ON \"%1\" (\"Nom\")").arg(n);
    }
    // LFilms has no Nom column, so its title gets its own index.
    if (n == QLatin1String("LFilms"))
      sql << QStringLiteral("CREATE INDEX \"ix_LFilms_titre\" ON \"LFilms\" (\"TFilm\")");
  }
  return sql;
}

}  // namespace Schema
}  // namespace kinorell
