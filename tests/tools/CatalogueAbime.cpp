#include "CatalogueAbime.h"

#include "Constructeur.h"
#include "catalogue/Catalogue.h"
#include "catalogue/Schema.h"

namespace kinorell::test {

namespace {
void sql(const QString& s, const QVariantList& v = {}) {
  Requete r(s, v);
  r.executer();
}
}  // namespace

void construireCatalogueAbime() {
  for (const Table& t : Schema::tables())
    if (t.genre == GenreTable::Liste) sql(QStringLiteral("DELETE FROM \"%1\"").arg(t.nom));

  Constructeur c;
  // Films 1 to 6.
  c.ajouter(DescFilm(QStringLiteral("Alpha"))
                .avec(QStringLiteral("Acteur"), {QStringLiteral("Jean Reno"), QStringLiteral("Jean D'Artois")})
                .avec(QStringLiteral("Realis"), {QStringLiteral("Luc Besson")})
                .avec(QStringLiteral("Genre"), {QStringLiteral("Drame")})
                .avec(QStringLiteral("Pays"), {QStringLiteral("France")})
                .piste(QStringLiteral("Français"), QStringLiteral("Mono"))
                .sousTitre(QStringLiteral("Anglais"))
                .surSupport(QStringLiteral("Boîte A"))
                .champ(QStringLiteral("Duree"), 120)
                .champSupport(QStringLiteral("dtotale"), 180)
                .champSupport(QStringLiteral("drestante"), 180));
  c.ajouter(DescFilm(QStringLiteral("Beta"))
                .avec(QStringLiteral("Acteur"), {QStringLiteral("Jean Reno")})
                .surSupport(QStringLiteral("Boîte A"))
                .champ(QStringLiteral("Duree"), 101)
                .champ(QStringLiteral("Vitesse"), 1));
  c.ajouter(DescFilm(QStringLiteral("Gamma"))
                .avec(QStringLiteral("Genre"), {QStringLiteral("Comédie")})
                .surSupport(QStringLiteral("Boîte B"))
                .champ(QStringLiteral("Duree"), 200)
                .champSupport(QStringLiteral("dtotale"), 180)
                .champSupport(QStringLiteral("drestante"), 180));
  c.ajouter(DescFilm(QStringLiteral("Delta"))
                .avec(QStringLiteral("Acteur"), {QStringLiteral("Seul Quatre")})
                .avec(QStringLiteral("Genre"), {QStringLiteral("Drame")})
                .surSupport(QStringLiteral("Boîte D")));
  c.ajouter(DescFilm(QStringLiteral("Epsilon")).avec(QStringLiteral("Genre"), {QStringLiteral("Drame")}));
  c.ajouter(DescFilm(QStringLiteral("Zêta"))
                .surSupport(QStringLiteral("Boîte C"))
                .champSupport(QStringLiteral("dtotale"), 90)
                .champSupport(QStringLiteral("drestante"), 33));

  // Film 4's list row has no title (it goes, and film 4 with it); film 5 has no list row at all.
  sql(QStringLiteral("UPDATE LFilms SET TFilm = NULL WHERE NFilm = 4"));
  sql(QStringLiteral("DELETE FROM LFilms WHERE NFilm = 5"));
  // Missing texts and numbers: texts get a blank, numbers stay missing.
  sql(QStringLiteral("UPDATE Film SET TOriginal = NULL WHERE NFilm = 1"));
  sql(QStringLiteral("UPDATE Film SET Duree = NULL WHERE NFilm = 6"));
  sql(QStringLiteral("UPDATE LFilms SET Photo1 = NULL, Histoire = NULL WHERE NFilm = 1"));

  // A genre link to no genre; an unused genre; namesake genres (3 links to one film, no duplicate).
  const qint32 drame = c.valeur(QStringLiteral("Genre"), QStringLiteral("Drame"));
  c.lier(QStringLiteral("GenreFilms"), 77, 1);
  c.valeur(QStringLiteral("Genre"), QStringLiteral("Inutile"));
  sql(QStringLiteral("INSERT INTO Genre VALUES (40, 'DRAME')"));
  c.lier(QStringLiteral("GenreFilms"), 40, 2);
  c.lier(QStringLiteral("GenreFilms"), 40, 3);
  c.lier(QStringLiteral("GenreFilms"), drame, 3);

  // Actors: namesakes with an apostrophe, a used actor without a name, missing texts.
  sql(QStringLiteral("INSERT INTO Acteur (NActeur, Nom) VALUES (50, 'JEAN D''ARTOIS')"));
  c.lier(QStringLiteral("ActeurFilms"), 50, 2);
  c.lier(QStringLiteral("ActeurFilms"), 50, 1);
  sql(QStringLiteral("INSERT INTO Acteur (NActeur, Nom) VALUES (51, NULL)"));
  c.lier(QStringLiteral("ActeurFilms"), 51, 1);
  sql(QStringLiteral("UPDATE Acteur SET LieuNaiss = NULL WHERE Nom = 'Jean Reno'"));

  // Countries and languages: a namesake country used by a film, as a track language and as a
  // subtitle; a namesake language used only by tracks and subtitles; a subtitle language that no
  // film uses as a country; an unused country.
  sql(QStringLiteral("INSERT INTO Pays VALUES (60, 'FRANCE')"));
  c.lier(QStringLiteral("PaysFilms"), 60, 2);
  sql(QStringLiteral("INSERT INTO LangueFilms VALUES (60, 2, ?)"), {c.valeur(QStringLiteral("TSonore"), QStringLiteral("Mono"))});
  sql(QStringLiteral("INSERT INTO TSonoreFilms VALUES (?, 2, 60)"), {c.valeur(QStringLiteral("TSonore"), QStringLiteral("Mono"))});
  c.lier(QStringLiteral("SousTitreFilms"), 60, 3);
  sql(QStringLiteral("INSERT INTO Pays VALUES (61, 'FRANÇAIS')"));
  c.lier(QStringLiteral("SousTitreFilms"), 61, 1);
  c.lier(QStringLiteral("SousTitreFilms"), c.valeur(QStringLiteral("Pays"), QStringLiteral("Français")), 2);
  c.lier(QStringLiteral("SousTitreFilms"), 61, 2);
  sql(QStringLiteral("INSERT INTO LangueFilms VALUES (61, 3, 70)"));
  sql(QStringLiteral("INSERT INTO TSonoreFilms VALUES (70, 3, 61)"));
  c.valeur(QStringLiteral("Pays"), QStringLiteral("Espagnol"));

  // Sound types: a namesake used by a track (in both track tables), an unused one.
  sql(QStringLiteral("INSERT INTO TSonore VALUES (70, 'MONO')"));
  c.valeur(QStringLiteral("TSonore"), QStringLiteral("Stéréo"));

  // Media: one holding no film; links of removed films.
  c.support(QStringLiteral("Boîte vide"), QStringLiteral("DVD"));
  c.lier(QStringLiteral("SupportFilms"), c.support(QStringLiteral("Boîte B"), QStringLiteral("DVD")), 5);
}

QStringList lignes(const QString& s) {
  QStringList l;
  Requete r(s);
  while (r.suivante()) {
    QStringList cols;
    for (int i = 0; i < r.nombreColonnes(); ++i) cols << (r.estNul(i) ? QStringLiteral("NULL") : r.texte(i));
    l << cols.join(QLatin1Char('|'));
  }
  return l;
}

QStringList toutLeCatalogue() {
  QStringList tout;
  for (const Table& t : Schema::tables()) {
    tout << QStringLiteral("== ") + t.nom;
    tout << lignes(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1, 2").arg(t.nom));
  }
  return tout;
}

}  // namespace kinorell::test
