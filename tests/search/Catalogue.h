#pragma once
// The small catalogue the search and sheet tests share. Films in number order:
//  1 ALPHA    100 min, 1995, PAL,  colour,      lent to D'Artagnan; Jean Reno
//  2 BETA     100 min, 1995, NTSC, colour,      lent to Paul;       Jean Reno
//  3 GAMMA    200 min, 1995, PAL,  colour;      Renée Zellweger
//  4 DELTA     90 min, 1980, PAL,  colour;      Marie Dupont
//  5 EPSILON  120 min, 2000, no medium
//  6 ZETA      95 min, 1999, PAL,  black and white, lent to D'Artagnan
//  7 ETA      100 min, 1995, PAL,  colour, video format 4/3
//  8 THETA    130 min, 2001, SECAM, support type "Coffret d'or", subtitles "Langue d'oc"
//  9 DOUBLE   (two films with the same title)
// 10 DOUBLE
// 11 (a film lent to D'Artagnan without list row)
// 12 Iota     400 min, lent to D'Artagnan
#include "Constructeur.h"
#include "catalogue/Catalogue.h"

namespace kinorell::test {

struct CatalogueRecherche {
  qint32 artagnan = 0, paul = 0, reno = 0, renee = 0;
};

inline CatalogueRecherche construireCatalogueRecherche() {
  Constructeur c;
  CatalogueRecherche k;
  k.artagnan = c.valeur(QStringLiteral("Pret"), QStringLiteral("D'Artagnan"));
  k.paul = c.valeur(QStringLiteral("Pret"), QStringLiteral("Paul"));
  struct F {
    const char* titre;
    int duree, annee, standard;
    const char* support;
    int couleur, format;
    qint32 pret;
  };
  const F films[] = {{"ALPHA", 100, 1995, 1, "DVD", 1, 0, k.artagnan},  {"BETA", 100, 1995, 3, "DVD", 1, 0, k.paul},
                     {"GAMMA", 200, 1995, 1, "DVD", 1, 0, 0},          {"DELTA", 90, 1980, 1, "VHS", 1, 0, 0},
                     {"EPSILON", 120, 2000, 0, nullptr, 1, 0, 0},      {"ZETA", 95, 1999, 1, "DVD", 2, 0, k.artagnan},
                     {"ETA", 100, 1995, 1, "DVD", 1, 1, 0},            {"THETA", 130, 2001, 2, "Coffret d'or", 5, 0, 0},
                     {"DOUBLE", 100, 1995, 1, "DVD", 1, 0, 0},         {"DOUBLE", 100, 1995, 1, "DVD", 1, 0, 0}};
  int n = 0;
  for (const F& f : films) {
    DescFilm d(QString::fromUtf8(f.titre));
    d.champ(QStringLiteral("Duree"), f.duree).champ(QStringLiteral("DSalle"), f.annee);
    d.champ(QStringLiteral("Couleur"), f.couleur).champ(QStringLiteral("FormatVideo"), f.format);
    d.champ(QStringLiteral("PPret"), f.pret);
    if (f.support) d.surSupport(QStringLiteral("Boîte %1").arg(++n), QString::fromUtf8(f.support)).champSupport(QStringLiteral("Standard"), f.standard);
    if (QByteArray(f.titre) == "ALPHA" || QByteArray(f.titre) == "BETA") d.avec(QStringLiteral("Acteur"), {QStringLiteral("Jean Reno")});
    if (QByteArray(f.titre) == "GAMMA") d.avec(QStringLiteral("Acteur"), {QStringLiteral("Renée Zellweger")});
    if (QByteArray(f.titre) == "DELTA") d.avec(QStringLiteral("Acteur"), {QStringLiteral("Marie Dupont")});
    if (QByteArray(f.titre) == "THETA") d.sousTitre(QStringLiteral("Langue d'oc"));
    c.ajouter(d);
  }
  k.reno = c.valeur(QStringLiteral("Acteur"), QStringLiteral("Jean Reno"));
  k.renee = c.valeur(QStringLiteral("Acteur"), QStringLiteral("Renée Zellweger"));
  // A film lent without list row: it takes a place in the borrower's numbering, no node.
  const qint32 orphelin = c.ajouter(DescFilm(QStringLiteral("ORPHELIN")).champ(QStringLiteral("PPret"), k.artagnan));
  Requete(QStringLiteral("DELETE FROM LFilms WHERE NFilm = ?"), {orphelin}).executer();
  c.ajouter(DescFilm(QStringLiteral("Iota")).champ(QStringLiteral("Duree"), 400).champ(QStringLiteral("PPret"), k.artagnan));
  return k;
}

}  // namespace kinorell::test
