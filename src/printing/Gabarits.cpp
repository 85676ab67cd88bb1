/*
 * Reads the page choice and the print offsets from the settings. It maps a product code to its
 * caption, its jacket-tab layout and its print plan. A plan names TypeGabarit numbers, which
 * rectangle() or rectangleDecoupe() turn into millimetre boxes, and decaler() then shifts those
 * boxes by the offsets. Codes are compared literally, so any unmatched code, including an empty
 * one, falls to the CD-label branch of groupe and plan.
 */
#include "printing/Gabarits.h"

#include "printing/Marges.h"
#include "shell/Reglages.h"

namespace kinorell {

// The two page flags are read with true as the second argument, as in the struct defaults. The
// label number goes through numeroEtiquette, so a bad stored value becomes 0.
ChoixPage ChoixPage::depuisReglages() {
  ChoixPage c;
  c.produit = Reglages::texte(Reglage::ChoixPaper);
  c.pageDvd = Reglages::booleen(Reglage::EtiquetteDVD, true);
  c.pageJaquettes = Reglages::booleen(Reglage::EtiquetteDVDLivret, true);
  c.numEtiquette = Gabarits::numeroEtiquette(Reglages::texte(Reglage::NumEtiquette));
  return c;
}

Decalage Decalage::depuisReglages() {
  return {double(Marges::depuisTexte(Reglages::texte(Reglage::MargeLeft)).valeur()),
          double(Marges::depuisTexte(Reglages::texte(Reglage::MargeTop)).valeur())};
}

namespace Gabarits {

QString nomProduit(const QString& code) {
  static const struct {
    const char* code;
    const char* nom;
  } noms[] = {
      {"Q2101", "Jaquettes pour Boitiers CD"},
      {"Q2102", "Jaquettes Boitiers CD Qualité Photo"},
      {"Q2103", "Etiquettes CD Opaques"},
      {"Q2104", "Etiquettes CD - HD 4800 dpi"},
      {"Q2105", "Etiquettes CD Argent Haute Qualité"},
      {"Q2106", "Etiquettes CD Extra Larges"},
      {"Q2107", "Etiquettes CD Extra Larges Qualité Photo "},
      {"Q2108", "Etiquettes CD Qualité Photo"},
      {"Q2109", "Etiquettes CD Spécial Laser"},
      {"Q2110", "DVD - Boitiers, Jaquettes, Etiquette CD"},
      {"Q2111", "Jaquettes pour boitiers DVD Photo"},
      {"Q2112", "Etiquettes pour Cassette Vidéo"},
      {"Q2113", "Livrets et Jaquettes pour Boitiers CD"},
      {"Q2114", "Pochettes CD"},
  };
  // This is a linear scan of the fourteen entries; a code not in the table gives an empty caption.
  for (const auto& n : noms)
    if (code == QLatin1String(n.code)) return QString::fromUtf8(n.nom);
  return {};
}

// Only Q2110 and Q2113 depend on a page flag; the tests run in order and the last line catches
// everything else.
GroupeJaquette groupe(const ChoixPage& c) {
  const QString& p = c.produit;
  if (p == QLatin1String("Q2111")) return GroupeJaquette::GrandeJaquette;
  if (p == QLatin1String("Q2110")) return c.pageDvd ? GroupeJaquette::GrandeJaquette : GroupeJaquette::EtiquetteXxl;
  if (p == QLatin1String("Q2112")) return GroupeJaquette::Cassette;
  if (p == QLatin1String("Q2113")) return c.pageJaquettes ? GroupeJaquette::DosLivret : GroupeJaquette::JaquetteCd;
  if (p == QLatin1String("Q2101") || p == QLatin1String("Q2102") || p == QLatin1String("Q2114"))
    return GroupeJaquette::JaquetteCd;
  return GroupeJaquette::EtiquettesCd;
}

// For example, Q2113 with pageJaquettes false gives a landscape page with GaucheVcd saved to
// sel.bmp as gabarit 7, then DroiteVcd saved to sel2.bmp as gabarit 6. Each two-capture plan uses
// both files, so its captures do not overwrite each other.
PlanImpression plan(const ChoixPage& c, bool saisieMontree) {
  using Z = ZoneCapture;
  const QString sel = QStringLiteral("sel.bmp"), sel2 = QStringLiteral("sel2.bmp");
  PlanImpression r;
  const QString& p = c.produit;
  auto paysage = [&r] { r.orientation = QPageLayout::Landscape; };
  // Q2110 on its DVD page must be caught here, before the plain Q2110 branch below handles its
  // label page.
  if (p == QLatin1String("Q2111") || (p == QLatin1String("Q2110") && c.pageDvd)) {
    r.cacherEtiquette = true;
    paysage();
    r.captures = {{Z::GrandeJaquette, sel, 1}};
  } else if (p == QLatin1String("Q2110")) {
    r.cacherEtiquette = true;
    r.captures = {{Z::DroiteVcd, sel, 2}};
  } else if (p == QLatin1String("Q2112")) {
    // Without the text entry, the cassette prints its cut-out picture and captures nothing. With
    // it, numbers 0 to 5 are spines (gabarit 4) and the rest are faces (gabarit 3).
    if (!saisieMontree)
      r.decoupe = true;
    else if (estTranche(c.numEtiquette))
      r.captures = {{Z::TexteTranche, sel, 4}};
    else
      r.captures = {{Z::TexteFace, sel, 3}};
  } else if (p == QLatin1String("Q2113")) {
    if (c.pageJaquettes) {
      r.captures = {{Z::GaucheVcd, sel, 5}};
    } else {
      paysage();
      r.captures = {{Z::GaucheVcd, sel, 7}, {Z::DroiteVcd, sel2, 6}};
    }
  } else if (p == QLatin1String("Q2114")) {
    paysage();
    r.captures = {{Z::DroiteVcd, sel2, 8}, {Z::GaucheVcd, sel, 9}};
  } else if (p == QLatin1String("Q2101") || p == QLatin1String("Q2102")) {
    r.captures = {{Z::DroiteVcd, sel2, 2}, {Z::GaucheVcd, sel, 5}};
  } else {
    // Q2103 to Q2109 and any unknown code print one disc label as gabarit 2.
    r.captures = {{Z::DroiteVcd, sel, 2}};
  }
  return r;
}

// The label number is converted to double so the row formulas below stay in floating point.
std::optional<QRectF> rectangle(int type, const EtatGabarit& e) {
  const double n = e.numEtiquette;
  switch (type) {
    case 1:
      return e.dvd ? QRectF(10, 17, 273, 182) : QRectF(1, 1, 297, 210);
    case 2:
      // Any other etiquetteCd value, including -1 (not offered), takes the third rectangle.
      if (e.etiquetteCd == 0) return QRectF(40, 11, 119.5, 119.5);
      if (e.etiquetteCd == 1) return QRectF(40, 159, 119.5, 119.5);
      return QRectF(54.5, 17, 122, 121);
    case 3: {
      // Faces: 6 to 8 in the left column, 9 to 11 in the right one, three rows each.
      const bool gauche = n < 9;
      // For n=6, y = 117+9+14+0 = 140, and for n=7, y = 188.5. For n=9, n-3 gives 6, so y is again
      // 140, on the same row as 6; rows are 48.5 mm apart.
      const double y = gauche ? 117 + 9 + 2 * (n + 1) + 46.5 * (n - 6) : 117 + 9 + 2 * ((n - 3) + 1) + 46.5 * (n - 9);
      return QRectF(gauche ? 20 : 108, y, 72, 41);
    }
    case 4:
      // For n=0, y = 6, and for n=1, y = 27.5, so spines are 21.5 mm apart.
      return QRectF(28, 4 + 2 * (n + 1) + 19.5 * n, 145, 21);
    case 5:
      // A jaquetteCd other than 0 or 1, including -1, takes the third rectangle.
      if (e.jaquetteCd == 0) return QRectF(25, 23, 150, 118);
      if (e.jaquetteCd == 1) return QRectF(25, 150, 150, 118);
      return QRectF(25, 148, 150, 118);
    case 6:
      return QRectF(146, 40, 120, 120);
    case 7:
      return QRectF(26, 40, 120, 120);
    case 8:
      return QRectF(145.5, 40, 122.5, 125.5);
    case 9:
      return QRectF(23, 40, 122.5, 125.5);
    default:
      return std::nullopt;
  }
}

QRectF rectangleDecoupe(int numEtiquette) {
  const double n = numEtiquette;
  // A spine cut-out has the same y as gabarit 4, but it is 4 mm wider and starts 2 mm further
  // left.
  if (estTranche(numEtiquette)) return QRectF(26, 4 + 2 * (n + 1) + 19.5 * n, 149, 21);
  const bool gauche = n < 9;
  // The face formula uses 117+3 instead of 117+9, so n=6 gives y = 134, 6 mm above the text zone,
  // and the box is 81x49 against 72x41.
  const double y = gauche ? 117 + 3 + 2 * (n + 1) + 46.5 * (n - 6) : 117 + 3 + 2 * ((n - 3) + 1) + 46.5 * (n - 9);
  return QRectF(gauche ? 15 : 105, y, 81, 49);
}

QRectF decaler(const QRectF& mm, const Decalage& d) { return mm.translated(d.gauche, d.haut); }

int numeroEtiquette(const QString& texte) {
  bool ok = false;
  const int n = texte.trimmed().toInt(&ok);
  // For example, " 7 " reads 7, while "12", "-1" and "abc" each read 0.
  return ok && n >= 0 && n <= 11 ? n : 0;
}

}  // namespace Gabarits
}  // namespace kinorell
