/*
 * Reads the saved list font and text colour from the settings into a PoliceEnregistree and sets
 * the global highlight colour from that text colour. A value that is not a number falls back to
 * colour 0 or size 10.
 */
#include "detail/Police.h"

#include "shell/General.h"
#include "shell/Reglages.h"
#include "shell/Unites.h"

namespace kinorell {

QColor PoliceEnregistree::couleurTexte() const { return couleurVb(couleur); }

PoliceEnregistree LirePoliceEnregistree() {
  PoliceEnregistree p;
  bool ok = false;
  p.couleur = Reglages::texte(Reglage::Forecolor).trimmed().toLongLong(&ok);
  if (!ok) p.couleur = 0;
  // The colour is &H00BBGGRR, so 255 is pure red and 0xFF0000 pure blue: the highlight is blue
  // only on red text.
  General::CouleurSelection = p.couleur == 255 ? 0xFF0000 : 255;
  p.police.setFamily(Reglages::texte(Reglage::FontName));
  // A decimal comma is read as a point, so "10,5" gives 10.5. A zero or negative size also falls
  // back to 10.
  double taille = Reglages::texte(Reglage::FontSize).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  if (!ok || taille <= 0) taille = 10;
  p.police.setPointSizeF(taille);
  p.police.setBold(Reglages::vraiStrict(Reglage::FontBold));
  p.police.setItalic(Reglages::vraiStrict(Reglage::FontItalic));
  return p;
}

}  // namespace kinorell
