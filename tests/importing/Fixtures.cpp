/*
 * Builds two small pre-entered databases and writes each one with GenerateurPresaisis::ecrire,
 * using the path and password Presaisis gives for Zone2 and for Zone1. Each film is filled in its
 * own block and appended to the zone's vector. In each film, valeurs maps a link name to its list
 * of names. The tests call this inside an Environnement, so the files land in that test's data
 * folder.
 */
#include "Fixtures.h"

#include "importing/BasePresaisie.h"

namespace kinorell::test {

void ecrireFixtures() {
  QVector<FilmGenere> zone2;
  {
    FilmGenere f;
    f.numero = 7;
    // Padded, mixed-case title: the reader is expected to trim it and list it as "L'homme-araignée
    // 2".
    f.titre = QStringLiteral("  l'HOMME-araignée 2 ");
    f.duree = QStringLiteral("127 min");
    f.original = QStringLiteral("Spider-Man 2");
    f.sortie = QStringLiteral("2004");
    f.histoire1 = QStringLiteral("  Un étudiant tisse sa toile ");
    f.histoire2 = QVariant();
    // A real jacket encoded as crypt text, so reading film 7 yields a picture saved as
    // jaquettes/DvdZone2-7.bmp.
    f.crypt = GenerateurPresaisis::encoderCrypt(GenerateurPresaisis::imageJaquette(QStringLiteral("Spider"), QStringLiteral("2004")));
    // The same director twice: the export must link him to the film only once.
    f.valeurs[QStringLiteral("realis")] = {QStringLiteral("Sam Raimi"), QStringLiteral("Sam Raimi")};
    f.valeurs[QStringLiteral("acteur")] = {QStringLiteral("Tobey Maguire"), QStringLiteral("Jean-Pierre D'Arcy")};
    // Accented countries in capitals and in lower case; the export must find them among the
    // existing Pays rows rather than add new ones.
    f.valeurs[QStringLiteral("pays")] = {QStringLiteral("GRÈCE"), QStringLiteral("corée du sud")};
    f.valeurs[QStringLiteral("Genre")] = {QStringLiteral("Action"), QStringLiteral("Drame")};
    f.valeurs[QStringLiteral("distr")] = {QStringLiteral("Columbia"), QStringLiteral("Sony")};
    f.valeurs[QStringLiteral("soustitre")] = {QStringLiteral("  Anglais ")};
    f.valeurs[QStringLiteral("audio")] = {QStringLiteral(" Anglais - DTS - 5.1 "), QStringLiteral("Muet")};
    f.valeurs[QStringLiteral("inter")] = {QStringLiteral(" Making of ")};
    f.valeurs[QStringLiteral("video")] = {QStringLiteral("2.35:1")};
    f.valeurs[QStringLiteral("prod")] = {QStringLiteral("Avi Arad"), QStringLiteral("Laura Ziskin")};
    f.valeurs[QStringLiteral("photo")] = {QStringLiteral("Bill Pope")};
    f.valeurs[QStringLiteral("scen")] = {QStringLiteral("Alvin Sargent")};
    f.valeurs[QStringLiteral("music")] = {QStringLiteral("Danny Elfman")};
    f.valeurs[QStringLiteral("costume")] = {QStringLiteral("James Acheson")};
    f.valeurs[QStringLiteral("effet")] = {QStringLiteral("John Dykstra")};
    f.valeurs[QStringLiteral("decors")] = {QStringLiteral("Neil Spisak")};
    f.valeurs[QStringLiteral("montage")] = {QStringLiteral("Bob Murawski")};
    zone2 << f;
  }
  {
    FilmGenere f;
    // A number past 32767, to check that keys are not cut to 16 bits.
    f.numero = 40000;
    f.titre = QStringLiteral("le (petit) chat");
    f.duree = QStringLiteral("90mn");
    f.sortie = QStringLiteral("1999");
    f.histoire1 = QStringLiteral("Un chat.");
    // A blank second part: the comment read back is histoire1 followed by the credit line only.
    f.histoire2 = QStringLiteral("   ");
    f.crypt = QString();
    f.valeurs[QStringLiteral("realis")] = {QStringLiteral("Jean-Pierre D'Arcy")};
    f.valeurs[QStringLiteral("pays")] = {QStringLiteral("Grèce")};
    // A link to actor 999, who has no name row, so the film's actor list reads back empty.
    f.orphelins = {{QStringLiteral("acteur"), 999}};
    zone2 << f;
  }
  {
    FilmGenere f;
    f.numero = 3;
    f.titre = QStringLiteral("Paris: La Nuit");
    f.duree = QStringLiteral("");
    // Decodes to three bytes that are no picture: they go to temp.bmp and the film gets no jacket
    // path.
    f.crypt = QStringLiteral("66#77#");
    f.valeurs[QStringLiteral("Genre")] = {QString()};  // a genre row without a name
    f.valeurs[QStringLiteral("realis")] = {QStringLiteral("SAM RAIMI")};
    zone2 << f;
  }
  {
    FilmGenere f;
    f.numero = 12;
    f.titre = QStringLiteral("Zorro");
    // Control characters that the export must strip, leaving 'El Zorro'.
    f.original = QStringLiteral("El\u0001 Zorro");
    f.crypt = QVariant();
    f.valeurs[QStringLiteral("acteur")] = {QStringLiteral("Guy\u007F Williams\u0002")};
    zone2 << f;
  }
  GenerateurPresaisis::ecrire(Presaisis::chemin(BaseFichier::Zone2), BaseFichier::Zone2, zone2,
                              Presaisis::motDePasse(BaseFichier::Zone2));

  QVector<FilmGenere> zone1;
  // Two films with the same title but different numbers and durations, each to be read by its
  // number.
  for (auto [n, duree] : {std::pair{5, "100 min"}, std::pair{9, "117 min"}}) {
    FilmGenere f;
    f.numero = n;
    f.titre = QStringLiteral("Alien");
    f.duree = QString::fromLatin1(duree);
    f.histoire1 = QStringLiteral("Une histoire");
    f.valeurs[QStringLiteral("studio")] = {QStringLiteral("Fox")};
    f.valeurs[QStringLiteral("prod")] = {QStringLiteral("Walter Hill")};  // not read in zone 1
    zone1 << f;
  }
  {
    FilmGenere f;
    f.numero = 2;
    f.titre = QStringLiteral("Singin' in the Rain");
    zone1 << f;
  }
  GenerateurPresaisis::ecrire(Presaisis::chemin(BaseFichier::Zone1), BaseFichier::Zone1, zone1,
                              Presaisis::motDePasse(BaseFichier::Zone1));
}

}  // namespace kinorell::test
