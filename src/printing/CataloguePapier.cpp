/*
 * Holds the print window's paper catalogue as two tables built on the first call and shared by
 * every later call. produitsDe filters them by category, produit finds one by its code, and
 * codeOuvert picks the product a category opens on. Each lookup walks the table in order, so the
 * first match wins and list order is table order. produit hands out a pointer into the static
 * table, which stays valid until the program ends.
 */
#include "printing/CataloguePapier.h"

namespace kinorell {

// numero drops the code's first character, so "Q2101" gives "2101", then 13 blanks, then the name
// with its trailing blanks as stored.
QString ProduitPapier::texteLigne() const { return numero() + QString(13, QLatin1Char(' ')) + nom; }

namespace CataloguePapier {

const QStringList& categories() {
  // Built once; row 0 is category 1, so a category number must be lowered by one to index it.
  static const QStringList c = {
      QStringLiteral("Etiquettes et Jaquettes pour Cdrom"), QStringLiteral("Etiquettes et Jaquettes pour DVD et VHS"),
      QStringLiteral("Etiquettes pour cassette vidéo"), QStringLiteral("Livret pour Cdrom"),
      QStringLiteral("Pochette pour Cdrom")};
  return c;
}

const QVector<ProduitPapier>& produits() {
  using A = ApercuPapier;
  // Fields in order: code, categorie, nom, description, apercu, petitsTrous, deuxPages. The names
  // keep their padding blanks because texteLigne appends them unchanged. deuxPages is true only
  // for Q2110 and Q2113.
  static const QVector<ProduitPapier> p = {
      {QStringLiteral("Q2101"), 1, QStringLiteral("Jaquettes pour Boitiers CD              "),
       QStringLiteral("30 jaquettes, micro-perforation"), A::Jaquette, false, false},
      {QStringLiteral("Q2102"), 1, QStringLiteral("Jaquettes Boitiers CD Qualité Photo     "),
       QStringLiteral("14 jaquettes, Couchage photo brillant - Micro-perforation"), A::Jaquette, false, false},
      {QStringLiteral("Q2103"), 1, QStringLiteral("Etiquettes CD Opaques                   "),
       QStringLiteral("70 étiquettes, prédécoupage"), A::Etiquette, false, false},
      {QStringLiteral("Q2104"), 1, QStringLiteral("Etiquettes CD - HD 4800 dpi             "),
       QStringLiteral("40 étiquettes, prédécoupage"), A::Etiquette, false, false},
      {QStringLiteral("Q2105"), 1, QStringLiteral("Etiquettes CD Argent Haute Qualité      "),
       QStringLiteral("12 étiquettes film argenté, prédécoupage"), A::Etiquette, false, false},
      {QStringLiteral("Q2106"), 1, QStringLiteral("Etiquettes CD Extra Larges              "),
       QStringLiteral("30 étiquettes autocollantes"), A::Etiquette, true, false},
      {QStringLiteral("Q2107"), 1, QStringLiteral("Etiquettes CD Extra Larges Qualité Photo "),
       QStringLiteral("20 étiquettes autocollantes, couché photo brillant, prédécoupage"), A::Etiquette, true, false},
      {QStringLiteral("Q2108"), 1, QStringLiteral("Etiquettes CD Qualité Photo             "),
       QStringLiteral("20 étiquettes autocollantes, couché photo brillant, prédécoupage"), A::Etiquette, false, false},
      {QStringLiteral("Q2109"), 1, QStringLiteral("Etiquettes CD Spécial Laser             "),
       QStringLiteral("40 étiquettes pour imprimante laser et laser couleur, prédécoupage"), A::Etiquette, false,
       false},
      {QStringLiteral("Q2110"), 2, QStringLiteral("DVD - Boitiers, Jaquettes, Etiquette CD "),
       QStringLiteral("6 boites DVD, 6 jaquettes et 6 étiquettes XXL"), A::Etiquette, true, true},
      {QStringLiteral("Q2111"), 2, QStringLiteral("Jaquettes pour Boitiers DVD Photo"),
       QStringLiteral("14 jaquettes, couchage photo brillant Micro-Perforation"), A::Dvd, false, false},
      {QStringLiteral("Q2112"), 3, QStringLiteral("Etiquettes pour Cassette Vidéo          "),
       QStringLiteral("20 feuilles d'étiquettes spéciales (face et tranche) pour habiller 120 cassettes"),
       A::EtiquetteVhs, false, false},
      {QStringLiteral("Q2113"), 4, QStringLiteral("Livrets et Jaquettes pour Boitiers CD   "),
       QStringLiteral("16 livrets de 4 pages et 16 dos de jaquettes - Micro-perforation"), A::Livret, false, true},
      {QStringLiteral("Q2114"), 5, QStringLiteral("Pochettes CD                            "),
       QStringLiteral("12 pochettes single"), A::Pochette, false, false},
  };
  return p;
}

QVector<ProduitPapier> produitsDe(int categorie) {
  // A copy, filled by one pass over the table; category 1 gives the nine products Q2101 to Q2109,
  // and a number outside 1 to 5 matches nothing.
  QVector<ProduitPapier> r;
  for (const ProduitPapier& p : produits())
    if (p.categorie == categorie) r.append(p);
  return r;
}

const ProduitPapier* produit(const QString& code) {
  // The returned pointer addresses the static table itself, which is never changed, so it can be
  // kept.
  for (const ProduitPapier& p : produits())
    if (p.code == code) return &p;
  return nullptr;
}

QString codeOuvert(int categorie, const QString& codeStocke) {
  // Example: category 2 with stored "Q2103" gives "Q2110", since "Q2103" is not in category 2; an
  // empty stored code also falls back to the first product.
  const QVector<ProduitPapier> l = produitsDe(categorie);
  // Checked before first(), which needs a non-empty list; category 0 or 6 returns an empty code
  // here.
  if (l.isEmpty()) return {};
  for (const ProduitPapier& p : l)
    if (p.code == codeStocke) return p.code;
  return l.first().code;
}

}  // namespace CataloguePapier
}  // namespace kinorell
