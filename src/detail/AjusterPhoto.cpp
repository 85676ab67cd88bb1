/*
 * Works out where a picture goes in a photo frame, all in twips. placer either keeps the picture's
 * natural size or scales it to the frame less kMarge along the side that limits it, then centres
 * it with moitie. The file also gives the frame's inner area and a picture's natural size, and
 * loads a picture file with its stored orientation applied.
 */
#include "detail/AjusterPhoto.h"

#include "shell/Unites.h"

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace kinorell {

namespace {

constexpr double kMarge = 100;

// (a) \ 2 on a difference in twips: rounded half to even, then halved toward zero.
double moitie(double difference) { return std::trunc(std::nearbyint(difference) / 2); }

enum class Mode { Ajuster, Remplir };

PhotoAjustee placer(QSizeF n, const Boite& cadre, bool loupe, Mode mode) {
  PhotoAjustee r;
  const double W = n.width(), H = n.height(), FW = cadre.width, FH = cadre.height;
  if (W <= 0 || H <= 0 || FW <= 0 || FH <= 0) {
    r.place = {cadre.left + moitie(std::max(0.0, FW)), cadre.top + moitie(std::max(0.0, FH)), 0, 0};
    return r;
  }
  double w = W, h = H;
  if (!(W < FW && H < FH && !loupe)) {
    r.etiree = true;
    // Fit scales along the side where the frame is relatively shorter; Remplir scales along the
    // other, so the picture overflows there. With a 3000×2000 frame and a 1500×1500 picture,
    // 2000/3000 < 1: Ajuster gives 1900×1900, and Remplir gives 2900×2900, overflowing the height.
    const bool hauteurLimite = mode == Mode::Ajuster ? FH / FW < H / W : FH / FW > H / W;
    if (hauteurLimite) {
      h = std::max(0.0, FH - kMarge);
      w = h * W / H;
    } else {
      w = std::max(0.0, FW - kMarge);
      h = w * H / W;
    }
  }
  r.place = {cadre.left + moitie(FW - w), cadre.top + moitie(FH - h), w, h};
  return r;
}

}  // namespace

Boite InterieurCadre(const Boite& cadre) {
  const double b = kBordureCadre;
  return {cadre.left + b, cadre.top + b, std::max(0.0, cadre.width - 2 * b), std::max(0.0, cadre.height - 2 * b)};
}

PhotoAjustee AjusterPhoto(QSizeF naturelle, const Boite& cadre, bool loupe) {
  return placer(naturelle, cadre, loupe, Mode::Ajuster);
}

PhotoAjustee AjusterPhotoRemplir(QSizeF naturelle, const Boite& cadre, bool loupe) {
  return placer(naturelle, cadre, loupe, Mode::Remplir);
}

QSizeF TailleNaturelle(const QImage& image) {
  if (image.isNull()) return {};
  return {double(versTwips(image.width())), double(versTwips(image.height()))};
}

QImage LirePhoto(const QString& chemin) {
  const QString c = chemin.trimmed();
  if (c.isEmpty() || !QFileInfo(c).isFile()) return {};
  QImageReader lecteur(c);
  // Applies the orientation stored in the file before the size is read.
  lecteur.setAutoTransform(true);
  return lecteur.read();
}

}  // namespace kinorell
