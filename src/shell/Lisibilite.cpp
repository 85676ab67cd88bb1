#include "shell/Lisibilite.h"
#include "shell/Theme.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace kinorell::Lisibilite {

namespace {
double canal(double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

const QColor kVoileClair = Theme::Creme;
const QColor kVoileSombre(0x2a, 0x24, 0x22);

// canal() of each value of an 8-bit channel, as QColor gives it.
const std::array<double, 256>& canaux() {
  static const std::array<double, 256> t = [] {
    std::array<double, 256> a{};
    for (int i = 0; i < 256; ++i) a[size_t(i)] = canal(QColor(i, 0, 0).redF());
    return a;
  }();
  return t;
}

// luminance(QColor(pixel)), through the table.
double luminancePixel(QRgb p) {
  const std::array<double, 256>& c = canaux();
  return 0.2126 * c[size_t(qRed(p))] + 0.7152 * c[size_t(qGreen(p))] + 0.0722 * c[size_t(qBlue(p))];
}

// The steps between the points of a picture's grid: at most 64 x 64 points are read.
int pas(int cote) { return std::max(1, cote / 64); }

// The luminances of a picture's pixels, on a grid of at most 64 x 64 points.
void bornes(const QImage& image, double* min, double* max) {
  const QImage i = image.convertToFormat(QImage::Format_RGB32);
  const int pasX = pas(i.width()), pasY = pas(i.height());
  for (int y = 0; y < i.height(); y += pasY) {
    const QRgb* ligne = reinterpret_cast<const QRgb*>(i.constScanLine(y));
    for (int x = 0; x < i.width(); x += pasX) {
      const double l = luminancePixel(ligne[x]);
      *min = std::min(*min, l);
      *max = std::max(*max, l);
    }
  }
}

void bornes(const QList<QImage>& fonds, double* min, double* max) {
  for (const QImage& f : fonds)
    if (!f.isNull()) bornes(f, min, max);
}

// The points of the grid bornes() reads, as a picture of their own (under 128 x 128, so that
// bornes() reads every one of its pixels): what is found on it holds for the whole picture.
QImage grille(const QImage& image) {
  const int pasX = pas(image.width()), pasY = pas(image.height());
  QImage g((image.width() + pasX - 1) / pasX, (image.height() + pasY - 1) / pasY, QImage::Format_RGB32);
  for (int y = 0; y < g.height(); ++y) {
    const QRgb* source = reinterpret_cast<const QRgb*>(image.constScanLine(y * pasY));
    QRgb* ligne = reinterpret_cast<QRgb*>(g.scanLine(y));
    for (int x = 0; x < g.width(); ++x) ligne[x] = source[x * pasX];
  }
  return g;
}

double pire(double lTexte, double lMin, double lMax) {
  auto ratio = [](double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); };
  // The contrast is lowest at the pixel closest in luminance to the text.
  if (lTexte >= lMin && lTexte <= lMax) return 1.0;
  return std::min(ratio(lTexte, lMin), ratio(lTexte, lMax));
}
}  // namespace

double luminance(const QColor& c) {
  return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

double contraste(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double contrastePire(const QList<QImage>& fonds, const QColor& texte) {
  double lMin = 1.0, lMax = 0.0;
  bornes(fonds, &lMin, &lMax);
  if (lMin > lMax) return 21.0;
  return pire(luminance(texte), lMin, lMax);
}

namespace {
QImage voilee(const QImage& source, const QColor& voile, int pas) {
  QImage resultat = source;
  if (pas > 0) {
    QPainter p(&resultat);
    p.setOpacity(pas / 20.0);
    p.fillRect(resultat.rect(), voile);
  }
  return resultat;
}

bool lisibleVoile(const QImage& resultat, const QColor& texte, const QColor& accent, const QColor& bande) {
  const QList<QImage> fonds{resultat, sousBande(resultat, bande)};
  return contrastePire(fonds, texte) >= kContrasteMinimal &&
         (!accent.isValid() || contrastePire({resultat}, accent) >= 2.5);
}
}  // namespace

QColor voilePour(const QColor& texte) { return luminance(texte) < 0.18 ? kVoileClair : kVoileSombre; }

QImage voiler(const QImage& fond, const QColor& texte, const QColor& accent, const QColor& bande) {
  if (fond.isNull()) return fond;
  const QColor voile = voilePour(texte);
  const QImage source = fond.convertToFormat(QImage::Format_RGB32);
  // The opacity is looked for on the grid's points alone, then checked on the whole picture.
  const QImage points = grille(source);
  int pas = 0;
  while (pas < 20 && !lisibleVoile(voilee(points, voile, pas), texte, accent, bande)) ++pas;
  for (;; ++pas) {
    QImage resultat = voilee(source, voile, pas);
    if (pas >= 20 || lisibleVoile(resultat, texte, accent, bande)) return resultat;
  }
}

QImage sousBande(const QImage& fond, const QColor& bande) {
  QImage i = fond.convertToFormat(QImage::Format_RGB32);
  QPainter p(&i);
  p.fillRect(i.rect(), bande);
  return i;
}

QColor lisibleSur(const QColor& voulue, const QList<QImage>& fonds) {
  double lMin = 1.0, lMax = 0.0;
  bornes(fonds, &lMin, &lMax);
  const auto contrastePire = [&](const QColor& c) { return lMin > lMax ? 21.0 : pire(luminance(c), lMin, lMax); };
  if (contrastePire(voulue) >= kContrasteMinimal) return voulue;
  // Darker when the darkest pixel leaves room for dark text, else lighter.
  const bool assombrir = (lMin + 0.05) / (0.0 + 0.05) >= (1.0 + 0.05) / (lMax + 0.05);
  const QColor hsl = voulue.toHsl();
  for (int pas = 1; pas <= 50; ++pas) {
    const double l = assombrir ? hsl.lightnessF() * (1.0 - pas / 50.0)
                               : hsl.lightnessF() + (1.0 - hsl.lightnessF()) * pas / 50.0;
    // Measured as it is drawn, in whole 8-bit channels, with a little to spare: the thin strokes
    // of small text are drawn a shade paler at their anti-aliased edges.
    const QColor c(QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), l).rgb());
    if (contrastePire(c) >= kContrasteMinimal + 0.3) return c;
  }
  return assombrir ? QColor(Qt::black) : QColor(Qt::white);
}

QColor lisibleSur(const QColor& voulue, const QColor& fond) {
  QImage uni(1, 1, QImage::Format_RGB32);
  uni.fill(fond.rgb());
  return lisibleSur(voulue, QList<QImage>{uni});
}

double contrasteTexte(const QImage& avec, const QImage& sans) {
  const QImage a = avec.convertToFormat(QImage::Format_RGB32), s = sans.convertToFormat(QImage::Format_RGB32);
  if (a.size() != s.size()) return 1.0;
  QList<QPoint> traces;
  QPoint encre;
  double meilleur = 0;
  for (int y = 0; y < a.height(); ++y) {
    const QRgb* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const QRgb* ls = reinterpret_cast<const QRgb*>(s.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      if (la[x] == ls[x]) continue;
      const int ecart = std::max({std::abs(qRed(la[x]) - qRed(ls[x])), std::abs(qGreen(la[x]) - qGreen(ls[x])),
                                  std::abs(qBlue(la[x]) - qBlue(ls[x]))});
      if (ecart < 8) continue;
      traces << QPoint(x, y);
      const double c = contraste(QColor(la[x]), QColor(ls[x]));
      if (c > meilleur) {
        meilleur = c;
        encre = QPoint(x, y);
      }
    }
  }
  if (traces.isEmpty()) return 1.0;
  const QColor couleurEncre(a.pixel(encre));
  QList<double> ratios;
  ratios.reserve(traces.size());
  for (const QPoint& p : traces) ratios << contraste(couleurEncre, QColor(s.pixel(p)));
  std::sort(ratios.begin(), ratios.end());
  return ratios[ratios.size() / 10];
}

Liste pourListe(const QImage& fond, const QColor& texte, const QColor& accent, const QColor& bande) {
  struct Entree {
    qint64 fond;
    QRgb texte, accent, bande;
    Liste liste;
  };
  // The last answers: the two lists and every new application of the list style share them.
  static QList<Entree> dernieres;
  for (const Entree& e : dernieres)
    if (e.fond == fond.cacheKey() && e.texte == texte.rgba() && e.accent == accent.rgba() && e.bande == bande.rgba())
      return e.liste;
  Liste l;
  l.voile = voiler(fond, texte, accent, bande);
  // Every row may be drawn on the ground or on the band.
  const QList<QImage> fonds{l.voile, sousBande(l.voile, bande)};
  l.texte = lisibleSur(texte, fonds);
  l.accent = lisibleSur(accent, fonds);
  dernieres.prepend({fond.cacheKey(), texte.rgba(), accent.rgba(), bande.rgba(), l});
  if (dernieres.size() > 4) dernieres.removeLast();
  return l;
}

}  // namespace kinorell::Lisibilite
