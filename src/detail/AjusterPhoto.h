#pragma once
// Fitting a picture into a frame, in twips: shown at its natural size when it is smaller than
// the frame (and the zoom toggle is off), otherwise stretched, keeping its proportions, to the
// frame less a 100-twip margin; then centred on the frame.

#include "detail/PreparerInfos.h"

#include <QImage>
#include <QSizeF>
#include <QString>

namespace kinorell {

struct PhotoAjustee {
  Boite place;          // where the picture goes, twips
  bool etiree = false;  // drawn at `place`'s size rather than its natural size
};

// Width of the photo frame's border, twips: pictures are fitted into the frame's inner area so
// the border stays in view around them.
constexpr double kBordureCadre = 150;
// The frame's inner area (the frame less its border on every side; never a negative size).
Boite InterieurCadre(const Boite& cadre);

// `naturelle`: the picture's natural size in twips; `cadre`: the frame. A picture or a frame of
// zero size gives an empty place at the frame's centre; sizes are never negative.
PhotoAjustee AjusterPhoto(QSizeF naturelle, const Boite& cadre, bool loupe);
// Same, but the picture covers the frame (one dimension overflows, centred).
PhotoAjustee AjusterPhotoRemplir(QSizeF naturelle, const Boite& cadre, bool loupe);

// Natural size of a picture in twips (its pixels at 15 twips each).
QSizeF TailleNaturelle(const QImage& image);

// The picture at `chemin` (trimmed), or a null picture when the path is empty, names no file or
// the file is not a readable picture.
QImage LirePhoto(const QString& chemin);

}  // namespace kinorell
