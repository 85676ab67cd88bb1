/*
 * Writes test rows into the open catalogue through Requete and Schema. `ajouter` builds a film's
 * Film and LFilms rows, then a link row for each list value, subtitle and sound track, and its
 * medium, all inside one Transaction that is committed only at the end. Keys come from `prochain`,
 * which reads the largest rowid once per table and then counts up in `maximum_`. Names already
 * looked up are cached per table in `cles_`, so a repeated name reuses its key rather than adding
 * a row. `nomDe` and `retirerDuFichier` instead read or change the catalogue directly.
 */
#include "Constructeur.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Schema.h"

namespace kinorell::test {

namespace {

// The link table is the Schema name followed by "Films"; "SousTitre", in any letter case, maps
// straight to "SousTitreFilms" without going through Schema::nomTable.
QString tableLien(const QString& table) {
  if (table.compare(QLatin1String("SousTitre"), Qt::CaseInsensitive) == 0) return QStringLiteral("SousTitreFilms");
  return Schema::nomTable(table) + QStringLiteral("Films");
}

// Builds one positional INSERT with one "?" per value, so `valeurs` must hold every stored column
// in table order; three values give VALUES (?,?,?).
void inserer(const QString& table, const QVariantList& valeurs) {
  QStringList marques;
  for (int i = 0; i < valeurs.size(); ++i) marques << QStringLiteral("?");
  Requete r(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(Schema::sqlTable(table), marques.join(QLatin1Char(','))),
            valeurs);
  r.executer();
}

// A full row of `table` with empty texts and zero numbers, then `champs` by name.
QVariantList ligne(const QString& table, qint32 cle, const QMap<QString, QVariant>& champs) {
  // The row follows Catalogue's list of stored columns, while each column's type is taken from
  // Schema.
  const Table* t = Schema::table(table);
  const QStringList stockees = Catalogue::instance().colonnesStockees(table);
  QVariantList v;
  for (const QString& nom : stockees) {
    const Colonne* c = t->colonne(nom);
    // Integer columns start at 0 and all others at an empty string; a stored column that Schema
    // does not describe also gets an empty string.
    v << (c && c->type == TypeColonne::Entier ? QVariant(0) : QVariant(QString()));
  }
  // The key always goes in the first stored column.
  v[0] = cle;
  // Each named field overwrites the column whose name matches it case-insensitively; a name that
  // matches no stored column is dropped without notice.
  for (auto it = champs.begin(); it != champs.end(); ++it) {
    for (int p = 0; p < stockees.size(); ++p)
      if (stockees[p].compare(it.key(), Qt::CaseInsensitive) == 0) v[p] = it.value();
  }
  return v;
}

}  // namespace

// Normalising through Schema::nomTable lets different spellings of a table share one counter. If
// the largest rowid is 12, calls return 13, then 14; when the query yields no row, counting starts
// from 0.
qint32 Constructeur::prochain(const QString& table) {
  const QString t = Schema::nomTable(table);
  auto it = maximum_.find(t);
  if (it == maximum_.end()) {
    Requete r(QStringLiteral("SELECT max(rowid) FROM %1").arg(Schema::sqlTable(t)));
    it = maximum_.insert(t, r.suivante() ? qint32(r.entier(0)) : 0);
  }
  return ++*it;
}

// On first use the table is read in full, mapping column 1 (lower-cased) to column 0. "Drame" and
// "drame" therefore share one key. An empty table leaves the cache empty, so it is read again on
// the next call.
qint32 Constructeur::valeur(const QString& table, const QString& nom) {
  const QString t = Schema::nomTable(table);
  auto& cles = cles_[t];
  if (cles.isEmpty()) {
    Requete r(QStringLiteral("SELECT * FROM %1").arg(Schema::sqlTable(t)));
    while (r.suivante()) cles.insert(r.texte(1).toLower(), qint32(r.entier(0)));
  }
  auto it = cles.constFind(nom.toLower());
  if (it != cles.constEnd()) return *it;
  const qint32 cle = prochain(t);
  // Acteur and Realis get a full row with only Nom set; every other table gets just (key, name),
  // so it must have exactly those two stored columns.
  if (t == QLatin1String("Acteur") || t == QLatin1String("Realis"))
    inserer(t, ligne(t, cle, {{QStringLiteral("Nom"), nom}}));
  else
    inserer(t, {cle, nom});
  cles.insert(nom.toLower(), cle);
  return cle;
}

// The Support cache is never loaded from the database, only filled here, so a medium already in
// the file under this name is added a second time.
qint32 Constructeur::support(const QString& nom, const QString& type) {
  auto& cles = cles_[QStringLiteral("Support")];
  auto it = cles.constFind(nom.toLower());
  if (it != cles.constEnd()) return *it;
  // The medium type is found or added first, because the new Support row refers to its key through
  // NTSupport.
  const qint32 typeCle = valeur(QStringLiteral("TSupport"), type);
  const qint32 cle = prochain(QStringLiteral("Support"));
  inserer(QStringLiteral("Support"),
          ligne(QStringLiteral("Support"), cle, {{QStringLiteral("Nom"), nom}, {QStringLiteral("NTSupport"), typeCle},
                                                 {QStringLiteral("PrixAchat"), QStringLiteral("0")}}));
  cles.insert(nom.toLower(), cle);
  return cle;
}

// The fields are written by UPDATE on the first column in Schema, both when the person was just
// added and when it was found.
qint32 Constructeur::personne(const QString& table, const QString& nom, const QMap<QString, QVariant>& champs) {
  const QString t = Schema::nomTable(table);
  const qint32 cle = valeur(t, nom);
  const QString colonneCle = Schema::table(t)->colonnes[0].nom;
  for (auto it = champs.begin(); it != champs.end(); ++it) {
    Requete r(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                  .arg(Schema::sqlTable(t), Schema::sqlColonne(t, it.key()), Schema::sqlColonne(t, colonneCle)),
              {it.value(), cle});
    r.executer();
  }
  return cle;
}

// A link row is (value key, film), in that column order.
void Constructeur::lier(const QString& table, qint32 cle, qint32 film) { inserer(table, {cle, film}); }

qint32 Constructeur::ajouter(const DescFilm& f) {
  Transaction t;
  const qint32 n = prochain(QStringLiteral("Film"));
  // These are defaults; a field of the same name in `f.champs` replaces them, because QMap::insert
  // overwrites.
  QMap<QString, QVariant> film{{QStringLiteral("Original"), 1}, {QStringLiteral("QualiteFilm"), 5},
                               {QStringLiteral("Couleur"), 1}};
  QMap<QString, QVariant> liste{{QStringLiteral("TFilm"), f.titre}};
  const Table* tf = Schema::table(QStringLiteral("Film"));
  // A field goes to Film when Schema finds it among Film's columns, and to LFilms otherwise; the
  // LFilms row shares the key `n` and carries the title in TFilm.
  for (auto it = f.champs.begin(); it != f.champs.end(); ++it)
    (tf->position(it.key()) >= 0 ? film : liste).insert(it.key(), it.value());
  inserer(QStringLiteral("Film"), ligne(QStringLiteral("Film"), n, film));
  inserer(QStringLiteral("LFilms"), ligne(QStringLiteral("LFilms"), n, liste));

  for (const auto& l : f.listes)
    for (const QString& nom : l.second) lier(tableLien(l.first), valeur(l.first, nom), n);
  for (const QString& langue : f.sousTitres)
    lier(QStringLiteral("SousTitreFilms"), valeur(QStringLiteral("Pays"), langue), n);
  // Each track writes the same three keys twice, in different orders: LangueFilms gets (language,
  // film, sound) and TSonoreFilms gets (sound, film, language).
  for (const auto& p : f.pistes) {
    const qint32 langue = valeur(QStringLiteral("Pays"), p.first);
    const qint32 son = valeur(QStringLiteral("TSonore"), p.second);
    inserer(QStringLiteral("LangueFilms"), {langue, n, son});
    inserer(QStringLiteral("TSonoreFilms"), {son, n, langue});
  }
  if (!f.support.isEmpty()) {
    const qint32 s = support(f.support, f.typeSupport);
    if (!f.champsSupport.isEmpty()) {
      for (auto it = f.champsSupport.begin(); it != f.champsSupport.end(); ++it) {
        // Medium fields are written one by one, keyed on nsupport.
        Requete r(QStringLiteral("UPDATE \"Support\" SET %1 = ? WHERE \"nsupport\" = ?")
                      .arg(Schema::sqlColonne(QStringLiteral("Support"), it.key())),
                  {it.value(), s});
        r.executer();
      }
    }
    lier(QStringLiteral("SupportFilms"), s, n);
    lier(QStringLiteral("TSupportFilms"), valeur(QStringLiteral("TSupport"), f.typeSupport), n);
  }
  t.valider();
  return n;
}

// Shared names exercise the cache: "Anglais" is looked up in Pays for a track and again for a
// subtitle, and finds the key added the first time.
DescFilm filmComplet(const QString& photo) {
  return DescFilm("Le Grand Bleu")
      .avec("Acteur", {"Jean Reno", "Rosanna Arquette", "Jean-Marc Barr", "Paul Shenar"})
      .avec("Realis", {"Luc Besson"})
      .avec("Genre", {"Drame", "Aventure"})
      .avec("Pays", {"France", "Italie", "Etats-Unis"})
      .avec("Coll", {"Les films de la mer"})
      .avec("Distr", {"Gaumont", "Columbia"})
      .avec("Musicien", {"Eric Serra"})
      .avec("Scen", {"Luc Besson", "Robert Garland", "Marilyn Goldin"})
      .avec("Prod", {"Patrice Ledoux"})
      .avec("Monteur", {"Olivier Mauffroy"})
      .avec("Decor", {"Dan Weil"})
      .avec("Costume", {"Magali Guidasci"})
      .avec("Effets", {"Pierre Buffin"})
      .avec("Bonus", {"Making of", "Version longue"})
      .avec("FormatCinema", {"Cinémascope 2.35"})
      .piste("Français", "Dolby Digital 5.1")
      .piste("Anglais", "Stéréo")
      .sousTitre("Anglais")
      .sousTitre("Néerlandais")
      .surSupport("DVD 12 - Collection bleue", "DVD")
      .champSupport("Zone", 2)
      .champSupport("PrixAchat", "101999")
      .champSupport("DateAchat", "12/03/2001")
      .champSupport("Standard", 1)
      .champ("Duree", 168)
      .champ("TOriginal", "The Big Blue")
      .champ("DSalle", 1988)
      .champ("histoire1", "Jacques Mayol et Enzo Molinari, amis d'enfance, s'affrontent en apnée.")
      .champ("commentaire1", "Version restaurée.")
      .champ("QualiteFilm", 4)
      .champ("Couleur", 1)
      .champ("FormatVideo", 0)
      .champ("DPret", "01/02/2003")
      .champ("Photo1", photo)
      .champ("Lien1", "http://www.legrandbleu.fr")
      .champ("BandeAnnonce1", "/films/bleu.avi")
      .champ("Musique1", "/musique/bleu.mp3");
}

QString nomDe(const QString& table, const QString& cle, qint32 numero) {
  // The table and key column are quoted exactly as given, without passing through Schema, so they
  // must be the stored names.
  Requete r(QStringLiteral("SELECT * FROM \"%1\" WHERE \"%2\" = ?").arg(table, cle), {numero});
  return r.suivante() ? r.texte(1) : QStringLiteral("<absent>");
}

// Opens its own connection to the file rather than using the Catalogue, and does the whole change
// inside one BEGIN/COMMIT.
void retirerDuFichier(const QString& chemin, const QString& motDePasse, const QString& table, const QString& colonne) {
  Connexion c(chemin, motDePasse, Connexion::Acces::LectureEcriture, {});
  const QString t = QLatin1Char('"') + table + QLatin1Char('"');
  c.executer(QStringLiteral("BEGIN"));
  if (!colonne.isEmpty()) {
    QStringList gardees;
    {
      Requete r(c, QStringLiteral("PRAGMA table_info(%1)").arg(t));
      while (r.suivante())
        if (r.texte(1).compare(colonne, Qt::CaseInsensitive) != 0) gardees << QLatin1Char('"') + r.texte(1) + QLatin1Char('"');
    }
    // CREATE TABLE AS copies only names and data, so the rebuilt table keeps none of the original
    // keys or constraints.
    c.executer(QStringLiteral("CREATE TABLE \"refaite\" AS SELECT %1 FROM %2").arg(gardees.join(QLatin1Char(',')), t));
  }
  c.executer(QStringLiteral("DROP TABLE %1").arg(t));
  if (!colonne.isEmpty()) c.executer(QStringLiteral("ALTER TABLE \"refaite\" RENAME TO %1").arg(t));
  c.executer(QStringLiteral("COMMIT"));
}

}  // namespace kinorell::test
