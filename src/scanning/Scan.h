#pragma once
// Picture operations of the image tool: quarter turns by the tool's polar pixel mapping, mirrors,
// fitting into the frame, and the bitmap files it writes.

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

namespace kinorell::Scan {

// The angles the turn buttons pass: 3.14 / 2 held in single precision (not pi / 2).
inline const float AngleGauche = float(3.14 / 2);
inline const float AngleDroite = float(-3.14 / 2);

// Progress of a long operation: steps done out of `total`. Called on the calling thread.
using Progression = std::function<void(int fait, int total)>;

// The destination of a quarter turn of `source`: its sides swapped, filled with `fond`, with the
// destination's own picture `imagePropre` drawn from the top-left corner (what the turn does not
// write keeps it).
QImage destinationTour(const QImage& source, const QImage& imagePropre, QRgb fond);

// The pixel turn: every destination pixel at offset (i, j) from the destination centre, with polar
// radius r and angle a, takes the source pixel at radius r and angle a + angle from the source
// centre (to the nearest pixel), four symmetric pixels per evaluation, for i and j from 0 to one
// less than the destination's larger half side. Points outside the source are not written.
// `destination` must be Format_RGB32; `source` is read in any format.
void TournerImage(const QImage& source, QImage& destination, float angle, const Progression& progression = {});

// Whether the turn's or the mirror's 16-bit pixel coordinates can hold a picture of this size.
bool tourAdmis(QSize taille);
bool miroirAdmis(QSize taille);
// The message shown when a picture is too large for them.
QString messageTropGrande(QSize taille);

// Mirrors: left-right maps (x, y) to (w - 1 - x, y); top-bottom maps (x, y) to (x, h - 1 - y).
QImage MiroirHorizontal(const QImage& image);
QImage MiroirVertical(const QImage& image);

// Writes `image` as a Windows bitmap, whatever the extension of `chemin`, through a temporary file
// renamed at the end: a failure leaves any file in place as it was. False with a French reason.
bool ecrireBmp(const QImage& image, const QString& chemin, QString* erreur);

// A fitted picture's place in twips, relative to the frame's container.
struct Placement {
  double left = 0, top = 0, largeur = 0, hauteur = 0;
  bool operator==(const Placement& o) const {
    return left == o.left && top == o.top && largeur == o.largeur && hauteur == o.hauteur;
  }
};
struct RectTwips {
  double left, top, largeur, hauteur;
};

// Fit of a w x h picture into the frame: the tall case (frame height / width < h / w) takes the
// frame's height less `margeHaute`, the wide case its width less `margeLarge`; proportions kept;
// centred with the offsets rounded (halves to even) then halved with the remainder dropped.
Placement ajuster(const RectTwips& cadre, int w, int h, double margeHaute, double margeLarge);
// After an acquisition: no margin when tall, 10 twips when wide.
Placement ajusterAcquisition(const RectTwips& cadre, int w, int h);
// After an open, a turn or a mirror: 50 twips either way.
Placement AjusterImageScan(const RectTwips& cadre, int w, int h);

}  // namespace kinorell::Scan
