#include "scanning/Scan.h"

#include "shell/FichierEntier.h"

#include <QImageWriter>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kinorell::Scan {

namespace {

// Rounded to the nearest whole number, halves to even (for |v| < 2^31), without a library call:
// the processor's conversion rounds by the default mode; elsewhere, adding and taking away
// 1.5 x 2^52 leaves the same whole number.
inline int arrondi(double v) {
#if defined(__SSE2__)
  return _mm_cvtsd_si32(_mm_set_sd(v));
#else
  constexpr double kMagique = 6755399441055744.0;
  volatile double t = v + kMagique;
  return int(t - kMagique);
#endif
}

// The largest coordinate the pixel arithmetic holds.
constexpr int kMaxCoordonnee = std::numeric_limits<qint16>::max();

}  // namespace

QImage destinationTour(const QImage& source, const QImage& imagePropre, QRgb fond) {
  QImage d(source.height(), source.width(), QImage::Format_RGB32);
  if (d.isNull()) return d;
  const QImage propre = imagePropre.isNull() ? QImage() : imagePropre.convertToFormat(QImage::Format_RGB32);
  const int w = std::min(d.width(), propre.width());
  const int h = std::min(d.height(), propre.height());
  // Each pixel written once: the own picture's where it reaches, the background elsewhere
  // (opaque, as filling a 32-bit picture makes it).
  const QRgb opaque = fond | 0xFF000000u;
  for (int y = 0; y < d.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(d.scanLine(y));
    const int copies = y < h ? w : 0;
    if (copies > 0) std::copy_n(reinterpret_cast<const QRgb*>(propre.constScanLine(y)), copies, ligne);
    std::fill(ligne + copies, ligne + d.width(), opaque);
  }
  return d;
}

void TournerImage(const QImage& sourceBrute, QImage& destination, float angle, const Progression& progression) {
  if (sourceBrute.isNull() || destination.isNull()) return;
  const QImage source = sourceBrute.convertToFormat(QImage::Format_RGB32);
  const int w1 = source.width(), h1 = source.height();
  const int w2 = destination.width(), h2 = destination.height();
  const int cx1 = w1 / 2, cy1 = h1 / 2, cx2 = w2 / 2, cy2 = h2 / 2;
  const int m = std::max(cx2, cy2) - 1;
  if (m < 0) return;

  // Pixels are reached from the first one and the line length, both in pixels (a 32-bit picture's
  // lines hold whole pixels).
  const QRgb* const pixelsSource = reinterpret_cast<const QRgb*>(source.constBits());
  const qsizetype ligneSource = source.bytesPerLine() / qsizetype(sizeof(QRgb));
  QRgb* const pixelsDestination = reinterpret_cast<QRgb*>(destination.bits());
  const qsizetype ligneDestination = destination.bytesPerLine() / qsizetype(sizeof(QRgb));

  const float angleVertical = float(3.14159265359 / 2);
  // The point read for (i, j), exactly as the mapping says: angle in single precision, sum in
  // single precision, radius and coordinates rounded halves to even.
  auto exact = [angleVertical, angle](int i, int j, int r, int& X, int& Y) {
    const float a = i == 0 ? angleVertical : float(std::atan(double(j) / double(i)));
    const float somme = a + angle;
    X = arrondi(r * std::cos(double(somme)));
    Y = arrondi(r * std::sin(double(somme)));
  };
  // The same point by the angle sum formulas, without arctangent, cosine or sine. The single
  // precision angle and sum are within 1.8e-7 radian of the true angle plus `angle`, so the
  // coordinates differ from the exact ones by less than r * 1.8e-7: away from a half, they round
  // alike; near a half, the exact computation decides.
  const double cosAngle = std::cos(double(angle)), sinAngle = std::sin(double(angle));
  auto presDuMilieu = [](double v, double marge) { return std::fabs(std::fabs(v - arrondi(v)) - 0.5) <= marge; };
  // The offsets read for the points (i, j0) to (i, j0 + n - 1) of a row i > 0, into X and Y.
  auto decalages = [=](int i, int j0, int n, int* X, int* Y) {
    const double iCos = i * cosAngle, iSin = i * sinAngle;
    int k = 0;
#if defined(__SSE2__)
    // Two points at a time, by the same operations in the same precision as one at a time below:
    // the processor's conversions round halves to even like arrondi().
    const __m128d i2 = _mm_set1_pd(double(i * i)), vCos = _mm_set1_pd(cosAngle), vSin = _mm_set1_pd(sinAngle);
    const __m128d vICos = _mm_set1_pd(iCos), vISin = _mm_set1_pd(iSin);
    const __m128d signe = _mm_set1_pd(-0.0), demi = _mm_set1_pd(0.5);
    const __m128d parRayon = _mm_set1_pd(2.5e-7), plancher = _mm_set1_pd(1e-9);
    auto ecart = [&](__m128d v, __m128i& arrondis) {
      arrondis = _mm_cvtpd_epi32(v);
      const __m128d d = _mm_andnot_pd(signe, _mm_sub_pd(v, _mm_cvtepi32_pd(arrondis)));
      return _mm_andnot_pd(signe, _mm_sub_pd(d, demi));
    };
    for (; k + 1 < n; k += 2) {
      const __m128d j = _mm_set_pd(double(j0 + k + 1), double(j0 + k));
      const __m128d rho = _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(j, j), i2));
      const __m128d r = _mm_cvtepi32_pd(_mm_cvtpd_epi32(rho));
      const __m128d f = _mm_div_pd(r, rho);
      const __m128d x = _mm_mul_pd(f, _mm_sub_pd(vICos, _mm_mul_pd(j, vSin)));
      const __m128d y = _mm_mul_pd(f, _mm_add_pd(_mm_mul_pd(j, vCos), vISin));
      const __m128d marge = _mm_add_pd(_mm_mul_pd(r, parRayon), plancher);
      __m128i xs, ys;
      const __m128d pres = _mm_or_pd(_mm_cmple_pd(ecart(x, xs), marge), _mm_cmple_pd(ecart(y, ys), marge));
      alignas(16) int bx[4], by[4];
      _mm_store_si128(reinterpret_cast<__m128i*>(bx), xs);
      _mm_store_si128(reinterpret_cast<__m128i*>(by), ys);
      X[k] = bx[0], X[k + 1] = bx[1], Y[k] = by[0], Y[k + 1] = by[1];
      if (const int masque = _mm_movemask_pd(pres)) {
        alignas(16) double rs[2];
        _mm_store_pd(rs, r);
        for (int l = 0; l < 2; ++l)
          if (masque & (1 << l)) exact(i, j0 + k + l, int(rs[l]), X[k + l], Y[k + l]);
      }
    }
#endif
    for (; k < n; ++k) {
      const int j = j0 + k;
      const double rho = std::sqrt(double(j * j + i * i));
      const int r = arrondi(rho);
      const double f = double(r) / rho;
      const double x = f * (iCos - j * sinAngle), y = f * (j * cosAngle + iSin);
      const double marge = r * 2.5e-7 + 1e-9;
      if (presDuMilieu(x, marge) || presDuMilieu(y, marge)) {
        exact(i, j, r, X[k], Y[k]);
      } else {
        X[k] = arrondi(x);
        Y[k] = arrondi(y);
      }
    }
  };
  // Everything the loop reads is held by value: a pixel written cannot then change it, so it
  // stays in registers.
  constexpr int kTuile = 64;  // the most points of a row turned at once
  auto ligne = [=](int i, int j0, int j1) {
    // A pixel outside a picture is neither read (it reads as "no colour") nor written.
    auto ecrire = [=](int xs, int ys, int xd, int yd) {
      if (unsigned(xs) >= unsigned(w1) || unsigned(ys) >= unsigned(h1)) return;
      if (unsigned(xd) >= unsigned(w2) || unsigned(yd) >= unsigned(h2)) return;
      pixelsDestination[yd * ligneDestination + xd] = pixelsSource[ys * ligneSource + xs];
    };
    int X[kTuile], Y[kTuile];
    for (int j = j0; j <= j1; j += kTuile) {
      const int n = std::min(kTuile, j1 - j + 1);
      if (i == 0) {
        for (int k = 0; k < n; ++k) exact(0, j + k, j + k, X[k], Y[k]);
      } else {
        decalages(i, j, n, X, Y);
      }
      // Each point read is written, in this order, to the offset turned alike.
      for (int k = 0; k < n; ++k) {
        ecrire(cx1 + X[k], cy1 + Y[k], cx2 + i, cy2 + j + k);
        ecrire(cx1 - X[k], cy1 - Y[k], cx2 - i, cy2 - j - k);
        ecrire(cx1 + Y[k], cy1 - X[k], cx2 + j + k, cy2 - i);
        ecrire(cx1 - Y[k], cy1 + X[k], cx2 - j - k, cy2 + i);
      }
    }
  };

  // The four quadrants meet only on the axes through the destination centre: there a pixel is
  // written by the row i = 0 (at j = k) and again later by the row i = k (at j = 0). The row 0 runs
  // first; every other row writes pixels no other row writes, so they run side by side.
  ligne(0, 0, m);
  if (progression) progression(0, m);
  if (m == 0) return;

  // Rows go by blocks of 16, walked 64 columns at a time, so that the pixels read and written
  // along the pictures' columns stay in the cache from one row to the next.
  constexpr int kBloc = 16;
  std::atomic<int> prochaine{1};
  std::atomic<int> faites{0};
  // Takes the next block of rows and turns it; false when none is left.
  auto bloc = [&] {
    const int debut = prochaine.fetch_add(kBloc);
    if (debut > m) return false;
    const int fin = std::min(m, debut + kBloc - 1);
    for (int j0 = 0; j0 <= m; j0 += kTuile)
      for (int i = debut; i <= fin; ++i) ligne(i, j0, std::min(m, j0 + kTuile - 1));
    faites.fetch_add(fin - debut + 1);
    return true;
  };
  auto travailler = [&] {
    while (bloc()) {
    }
  };
  const long long evaluations = (long long)(m + 1) * (m + 1);
  const int fils = evaluations < 40000 ? 0 : int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)) - 1;
  std::vector<std::thread> aides;
  aides.reserve(size_t(fils));
  for (int k = 0; k < fils; ++k) aides.emplace_back(travailler);

  // The calling thread works too, and reports the progress between its blocks.
  using Horloge = std::chrono::steady_clock;
  auto dernier = Horloge::now();
  while (bloc()) {
    if (progression && Horloge::now() - dernier >= std::chrono::milliseconds(50)) {
      progression(faites.load(), m);
      dernier = Horloge::now();
    }
  }
  for (std::thread& t : aides) t.join();
  if (progression) progression(m, m);
}

bool tourAdmis(QSize taille) {
  const int w1 = taille.width(), h1 = taille.height();
  if (w1 > kMaxCoordonnee || h1 > kMaxCoordonnee) return false;
  const int cx1 = w1 / 2, cy1 = h1 / 2, cx2 = h1 / 2, cy2 = w1 / 2;
  const int m = std::max(cx2, cy2) - 1;
  if (m < 0) return true;
  // The farthest point read lies a radius away from the source centre, the farthest written m
  // away from the destination centre.
  const int rayon = arrondi(std::sqrt(2.0 * double(m) * double(m)));
  return std::max(cx1, cy1) + rayon <= kMaxCoordonnee && std::max(cx2, cy2) + m <= kMaxCoordonnee;
}

bool miroirAdmis(QSize taille) { return taille.width() <= kMaxCoordonnee && taille.height() <= kMaxCoordonnee; }

QString messageTropGrande(QSize taille) {
  return QStringLiteral("L'image est trop grande pour cette opération (%1 x %2 pixels).")
      .arg(taille.width())
      .arg(taille.height());
}

QImage MiroirHorizontal(const QImage& image) { return image.mirrored(true, false); }
QImage MiroirVertical(const QImage& image) { return image.mirrored(false, true); }

bool ecrireBmp(const QImage& image, const QString& chemin, QString* erreur) {
  auto echec = [&](const QString& raison) {
    if (erreur) *erreur = QStringLiteral("L'image n'a pas pu être enregistrée dans « %1 » : %2").arg(chemin, raison);
    return false;
  };
  if (image.isNull()) return echec(QStringLiteral("il n'y a pas d'image à enregistrer."));
  FichierEntier f(chemin);
  if (!f.ouvrir()) return echec(f.raison());
  QImageWriter w(&f, "bmp");
  if (!w.write(image)) return echec(f.code() ? f.raison() : QStringLiteral("l'image n'a pas pu être convertie en bitmap."));
  if (!f.valider()) return echec(f.raison());
  return true;
}

Placement ajuster(const RectTwips& cadre, int w, int h, double margeHaute, double margeLarge) {
  Placement p;
  if (w <= 0 || h <= 0) return p;
  if (cadre.hauteur / cadre.largeur < double(h) / double(w)) {
    p.hauteur = cadre.hauteur - margeHaute;
    p.largeur = p.hauteur * (double(w) / double(h));
  } else {
    p.largeur = cadre.largeur - margeLarge;
    p.hauteur = p.largeur * (double(h) / double(w));
  }
  p.left = cadre.left + double(arrondi(cadre.largeur - p.largeur) / 2);
  p.top = cadre.top + double(arrondi(cadre.hauteur - p.hauteur) / 2);
  return p;
}

Placement ajusterAcquisition(const RectTwips& cadre, int w, int h) { return ajuster(cadre, w, h, 0, 10); }
Placement AjusterImageScan(const RectTwips& cadre, int w, int h) { return ajuster(cadre, w, h, 50, 50); }

}  // namespace kinorell::Scan
