#pragma once
// The window skins: the colours of the secondary windows' frame (title strip, border, accents,
// titles) for each skin mode stored in Splash/Splash. Mode 0 is the burgundy and gold of the frame
// pictures themselves; the other modes recolour those pictures.

#include <QByteArray>
#include <QColor>
#include <QString>

namespace kinorell {

struct PaletteHabillage {
  int mode;
  QString nom;
  // Border, top to bottom.
  QColor cadreHaut, cadreMilieu, cadreBas;
  // Top of the title strip (it ends on cadreMilieu).
  QColor bandeHaut;
  // Outlines and rules.
  QColor accent;
  // Behind the rounded corners.
  QColor pourtour;
  // The shadowed double titles: the program's, then the window's own.
  QColor titre, ombreTitre;
  QColor sousTitre, ombreSousTitre;
  // Other text written straight on the frame (under the background panel).
  QColor texteCadre;
};

namespace Habillage {

constexpr int kNombreModes = 3;

// A mode outside 0..2 (a bad setting) gives mode 0.
int modeValide(int mode);
const PaletteHabillage& palette(int mode);
// The stored mode, made valid.
int modeEnregistre();

// A frame picture drawn in mode 0's colours, redrawn in `vers`'s: every colour of mode 0 becomes
// the same role's colour; other colours stay.
QByteArray recolorer(const QByteArray& svg, const PaletteHabillage& vers);

}  // namespace Habillage
}  // namespace kinorell
