/*
 * Builds the pre-entered film databases from generated data. Sample films come from a
 * tab-separated resource, and bulk films are drawn from word lists with a fixed seed. film() turns
 * each one into a FilmGenere, and ecrire() writes them into a new file whose tables come from
 * FormatPresaisi. Jackets are drawn as small BMP images and stored in the crypt column as decimal
 * byte values joined by '#'. fournirExemples() creates each of the three files that does not exist
 * yet.
 */
#include "importing/GenerateurPresaisis.h"

#include "catalogue/Catalogue.h"
#include "catalogue/ErreurCatalogue.h"
#include "importing/BasePresaisie.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>


namespace kinorell::GenerateurPresaisis {

namespace {

// Adds one row through the file's connection.
void inserer(Connexion& c, const QString& sql, const QVariantList& valeurs) { Requete(c, sql, valeurs).executer(); }

// The create statement of a table of the format.
QString creation(const Table& t) {
  QStringList colonnes;
  for (const Colonne& c : t.colonnes)
    colonnes << c.nom + (c.type == TypeColonne::Entier ? QStringLiteral(" INTEGER") : QStringLiteral(" TEXT"));
  return QStringLiteral("CREATE TABLE %1 (%2)").arg(t.nom, colonnes.join(QStringLiteral(", ")));
}

struct LigneListe {
  QString titre, original, annee, duree, histoire, distributeur;
  QStringList realisateurs, acteurs, pays, genres;
};

// A kept line has exactly ten tab-separated fields: title, original title, year, minutes,
// directors, actors, countries, genres, publisher and story. The four lists are split at '|', with
// empty items dropped. Comment lines, blank lines and lines of any other width are skipped, and an
// unreadable resource gives no films.
QVector<LigneListe> listeCuratee() {
  QVector<LigneListe> l;
  QFile f(QStringLiteral(":/presaisis/films.tsv"));
  if (!f.open(QIODevice::ReadOnly)) return l;
  const auto liste = [](const QString& t) { return t.split(QLatin1Char('|'), Qt::SkipEmptyParts); };
  for (const QByteArray& brut : f.readAll().split('\n')) {
    const QString ligne = QString::fromUtf8(brut);
    if (ligne.startsWith(QLatin1Char('#')) || ligne.trimmed().isEmpty()) continue;
    const QStringList c = ligne.split(QLatin1Char('\t'));
    if (c.size() != 10) continue;
    l.append({c[0], c[1], c[2], c[3], c[9], c[8], liste(c[4]), liste(c[5]), liste(c[6]), liste(c[7])});
  }
  return l;
}

// A film's fields common to the samples and the bulk files.
FilmGenere film(BaseFichier base, qint64 numero, const LigneListe& l, bool jaquette) {
  // The keys of valeurs are lookup table names from FormatPresaisi. ecrire() drops any key the
  // target file has no key column for.
  FilmGenere f;
  f.numero = numero;
  const bool zone1 = base == BaseFichier::Zone1;
  // Sheets of DvdZone1.dvd carry the original title as their title.
  f.titre = zone1 ? l.original : l.titre;
  f.duree = l.duree + QStringLiteral(" min");
  f.original = l.original;
  f.sortie = l.annee;
  f.histoire1 = l.histoire;
  f.valeurs[QStringLiteral("realis")] = l.realisateurs;
  f.valeurs[QStringLiteral("acteur")] = l.acteurs;
  f.valeurs[QStringLiteral("Genre")] = l.genres;
  f.valeurs[QStringLiteral("inter")] = {QStringLiteral("Bande-annonce"), QStringLiteral("Filmographies")};
  // Numbers divisible by 3 get 2.35:1 and the others get 1.85:1. For example, film 3 is 2.35:1,
  // while films 1 and 2 are 1.85:1.
  f.valeurs[QStringLiteral("video")] = {numero % 3 ? QStringLiteral("1.85:1") : QStringLiteral("2.35:1")};
  // Zone 1 gets its publisher as studio and gets no countries, histoire2 or crypt.
  if (zone1) {
    f.valeurs[QStringLiteral("studio")] = {l.distributeur};
    f.valeurs[QStringLiteral("soustitre")] = {QStringLiteral("Anglais"), QStringLiteral("Français"), QStringLiteral("Espagnol")};
    f.valeurs[QStringLiteral("audio")] = {QStringLiteral("Anglais - Dolby Digital 5.1"), QStringLiteral("Français - Dolby Surround")};
    return f;
  }
  f.valeurs[QStringLiteral("distr")] = {l.distributeur};
  f.valeurs[QStringLiteral("pays")] = l.pays;
  f.valeurs[QStringLiteral("soustitre")] = {QStringLiteral("Français"), QStringLiteral("Anglais")};
  f.valeurs[QStringLiteral("audio")] = {QStringLiteral("Français - Dolby Digital 5.1"),
                                        QStringLiteral("Version originale - Dolby Digital 5.1")};
  // Example with equal titles, directors A and B and the year 1960: "Film de A et B, sorti en
  // 1960".
  f.histoire2 = l.original != l.titre ? QStringLiteral("Titre original : %1").arg(l.original)
                                      : QStringLiteral("Film de %1, sorti en %2").arg(l.realisateurs.join(QStringLiteral(" et ")), l.annee);
  // Without a jacket, crypt is an empty string rather than a null value.
  f.crypt = jaquette ? QVariant(encoderCrypt(imageJaquette(f.titre, l.annee))) : QVariant(QString());
  return f;
}

}  // namespace

QByteArray imageJaquette(const QString& titre, const QString& annee) {
  QImage image(100, 140, QImage::Format_RGB32);
  // The background hue is the title's hash modulo 360 (0 to 359), with fixed saturation and value.
  // The frame uses a lighter shade of the same colour.
  const QColor fond = QColor::fromHsv(int(qHash(titre) % 360), 150, 120);
  image.fill(fond);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(fond.lighter(170), 2));
    p.drawRect(QRectF(4, 4, 92, 132));
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(12);
    police.setBold(true);
    p.setFont(police);
    p.setPen(Qt::white);
    p.drawText(QRect(8, 10, 84, 94), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, titre);
    police.setPixelSize(14);
    p.setFont(police);
    p.setPen(QColor(240, 214, 140));
    p.drawText(QRect(8, 108, 84, 22), Qt::AlignCenter, annee);
  }
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  // Stored as an 8-bit palette BMP, thresholded rather than dithered, in the returned byte array.
  image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).save(&tampon, "BMP");
  return octets;
}

QString encoderCrypt(const QByteArray& octets) {
  QString t;
  // Each byte becomes its decimal value, and the values are joined by '#': bytes 66 and 77 give
  // "66#77". At most three digits plus one separator per byte explains the reserve.
  t.reserve(octets.size() * 4);
  for (int i = 0; i < octets.size(); ++i) {
    if (i) t += QLatin1Char('#');
    t += QString::number(uchar(octets[i]));
  }
  return t;
}

void ecrire(const QString& chemin, BaseFichier base, const QVector<FilmGenere>& films, const QString& motDePasse) {
  const auto& format = FormatPresaisi::fichier(base);
  Connexion::creer(chemin, motDePasse, [&](Connexion& e) {
    // Every table gets an index: a unique one on NFilm for dvd, one on NFilm for link tables, and
    // one on the key column for lookup tables.
    for (const Table& t : FormatPresaisi::tables(base)) {
      e.executer(creation(t));
      if (t.genre == GenreTable::Fiche)
        e.executer(QStringLiteral("CREATE UNIQUE INDEX ix_%1_nfilm ON %1 (NFilm)").arg(t.nom));
      else
        e.executer(QStringLiteral("CREATE INDEX ix_%1 ON %1 (%2)")
                       .arg(t.nom, t.genre == GenreTable::Lien ? QStringLiteral("NFilm") : t.colonnes.front().nom));
    }
    // Maps a lookup table name to its link, holding only the links this file has a key column for.
    QHash<QString, const FormatPresaisi::Lien*> parTable;
    for (const auto& l : FormatPresaisi::liens())
      if (FormatPresaisi::cle(l, base)) parTable.insert(QString::fromLatin1(l.table), &l);
    // cles keeps each name's key per lookup table across all films, and derniere keeps the last
    // key given. Keys therefore run from 1 in each table, and a name met again reuses its row.
    QHash<QString, QHash<QString, qint64>> cles;
    QHash<QString, qint64> derniere;
    for (const FilmGenere& f : films) {
      // Values are positional, in the column order that tables() gives dvd.
      if (format.jaquettes)
        inserer(e, QStringLiteral("INSERT INTO dvd VALUES (?1,?2,?3,?4,?5,?6,?7,?8)"),
                {f.numero, f.titre, f.duree, f.original, f.sortie, f.histoire1, f.histoire2, f.crypt});
      else
        inserer(e, QStringLiteral("INSERT INTO dvd VALUES (?1,?2,?3,?4,?5,?6)"),
                {f.numero, f.titre, f.duree, f.original, f.sortie, f.histoire1});
      // The link tables of Zone2 and Films hold the film number as decimal text, so 12 is stored
      // as "12".
      const QVariant nfilm = format.lienTexte ? QVariant(QString::number(f.numero)) : QVariant(f.numero);
      const auto lier = [&](const FormatPresaisi::Lien& l, qint64 num) {
        inserer(e, QStringLiteral("INSERT INTO %1 VALUES (?1,?2)").arg(QLatin1String(l.lien)), {nfilm, num});
      };
      for (auto it = f.valeurs.cbegin(); it != f.valeurs.cend(); ++it) {
        const FormatPresaisi::Lien* l = parTable.value(it.key());
        if (!l) continue;
        for (const QString& nom : it.value()) {
          // operator[] creates a 0 for a name not met before, which triggers a new row. A null
          // name always gets a fresh key and its own row with a NULL Nom.
          qint64& cle = cles[it.key()][nom];
          if (cle == 0 || nom.isNull()) {
            cle = ++derniere[it.key()];
            inserer(e, QStringLiteral("INSERT INTO %1 VALUES (?1,?2)").arg(QLatin1String(l->table)),
                    {cle, nom.isNull() ? QVariant() : QVariant(nom)});
          }
          lier(*l, cle);
        }
      }
      // Each (table, number) pair adds a link row with the number as given and writes no lookup
      // row.
      for (const auto& [table, num] : f.orphelins)
        if (const FormatPresaisi::Lien* l = parTable.value(table)) lier(*l, num);
    }
  });
}

QVector<FilmGenere> exemples(BaseFichier base) {
  QVector<FilmGenere> films;
  const QVector<LigneListe> liste = listeCuratee();
  // Films are numbered from 1 in the resource's order, and every one gets a jacket.
  for (int i = 0; i < liste.size(); ++i) films << film(base, i + 1, liste[i], true);
  return films;
}

QVector<FilmGenere> masse(BaseFichier base, int nombre, int avecJaquette) {
  static const char* const mots[] = {"Nuit", "Soleil", "Rivière", "Ombre", "Cœur", "Ville", "Étoile", "Secret",
                                     "Dernier", "Voyage", "Jardin", "Mémoire", "Hiver", "Retour", "Silence", "Île"};
  static const char* const prenoms[] = {"Jean", "Marie", "Pierre", "Anne", "Louis", "Claire", "Paul", "Élise", "Henri", "Lucie"};
  static const char* const noms[] = {"Martin", "Bernard", "Dubois", "Thomas", "Robert", "Richard", "Petit", "Durand",
                                     "Leroy", "Moreau", "Simon", "Laurent", "Lefèvre", "Michel", "Garcia", "D'Orléans"};
  static const char* const pays[] = {"France", "Italie", "Etats Unis", "Allemagne", "Espagne", "Japon", "Angleterre", "Belgique"};
  static const char* const genres[] = {"Drame", "Comédie", "Policier", "Aventure", "Western", "Science-fiction", "Romance"};
  // The fixed seed makes the same base and count give the same films on every call.
  QRandomGenerator alea(7);
  // A person is a first name, a surname and a number from 0 to 399, which makes repeated people
  // rare.
  const auto personne = [&] {
    return QString::fromUtf8(prenoms[alea.bounded(10)]) + QLatin1Char(' ') + QString::fromUtf8(noms[alea.bounded(16)]) +
           QLatin1Char(' ') + QString::number(alea.bounded(400));
  };
  QVector<FilmGenere> films;
  films.reserve(nombre);
  for (int i = 0; i < nombre; ++i) {
    LigneListe l;
    // The trailing number keeps titles distinct, for example "Nuit Ombre 12".
    l.titre = QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(mots[alea.bounded(16)]), QString::fromUtf8(mots[alea.bounded(16)])).arg(i + 1);
    l.original = l.titre;
    // Years run from 1930 to 2019 and running times from 80 to 169 minutes. Each film has one or
    // two directors and four to nine actors.
    l.annee = QString::number(1930 + alea.bounded(90));
    l.duree = QString::number(80 + alea.bounded(90));
    l.histoire = QStringLiteral("Une histoire de %1 et de %2.").arg(QString::fromUtf8(mots[alea.bounded(16)]), QString::fromUtf8(mots[alea.bounded(16)]));
    l.distributeur = QStringLiteral("Distributeur %1").arg(alea.bounded(40));
    for (int k = 0, n = 1 + alea.bounded(2); k < n; ++k) l.realisateurs << personne();
    for (int k = 0, n = 4 + alea.bounded(6); k < n; ++k) l.acteurs << personne();
    l.pays << QString::fromUtf8(pays[alea.bounded(8)]);
    l.genres << QString::fromUtf8(genres[alea.bounded(7)]);
    // Only the first avecJaquette films get a jacket; the draws do not depend on it.
    FilmGenere f = film(base, i + 1, l, i < avecJaquette);
    // Composer and writer are added only outside DvdZone1.dvd, whose format has no key column for
    // them.
    if (base != BaseFichier::Zone1) {
      f.valeurs[QStringLiteral("music")] = {personne()};
      f.valeurs[QStringLiteral("scen")] = {personne()};
    }
    films << f;
  }
  return films;
}

bool fournirExemples(QString* erreur) {
  for (BaseFichier b : {BaseFichier::Zone1, BaseFichier::Zone2, BaseFichier::Films}) {
    const QString chemin = Presaisis::chemin(b);
    // A file that is already present is left as it is. The first failure stops the loop, stores
    // its message and returns false, while files already written stay in place.
    if (QFileInfo::exists(chemin)) continue;
    try {
      ecrire(chemin, b, exemples(b), Presaisis::motDePasse(b));
    } catch (const ErreurCatalogue& e) {
      if (erreur) *erreur = e.message();
      return false;
    }
  }
  return true;
}

}  // namespace kinorell::GenerateurPresaisis
