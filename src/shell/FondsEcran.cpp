/*
 * Makes and manages the background textures: it lists and copies the JPEG files of the texture
 * folder and paints six textures of its own that tile. Bruit gives value noise on a wrapping grid,
 * and Fractal averages several Bruit layers. Each texture function turns fractals and sine waves
 * into a blend weight, which peindre evaluates at every pixel. ecrireIntegres encodes each missing
 * texture as JPEG once per run and writes it whole through ecrireFichierEntier.
 */
#include "shell/FondsEcran.h"

#include "shell/Dossiers.h"
#include "shell/FichierEntier.h"
#include "shell/Sauvegarde.h"

#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace kinorell::FondsEcran {

namespace {

// The name is trimmed before its extension is tested, so "a.jpg " counts; lister trims the same
// way.
bool estTexture(const QString& nom) {
  const QString n = nom.trimmed();
  return n.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) || n.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive);
}

// Smooth value noise on a grid of `n` x `n` cells that wraps around, so the picture tiles.
class Bruit {
 public:
  Bruit(int n, quint32 graine) : n_(n), v_(size_t(n) * n) {
    QRandomGenerator g(graine);
    for (float& x : v_) x = float(g.generateDouble());
  }
  // x, y in [0, 1): one period of the tile.
  float at(double x, double y) const {
    const double fx = x * n_, fy = y * n_;
    // Example with n_ = 4 and x = 0.3: fx = 1.2 and x0 = 1, and lisser eases the fraction 0.2 to
    // 0.104 before the two neighbouring cells are blended.
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const double tx = lisser(fx - x0), ty = lisser(fy - y0);
    const double a = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * tx;
    const double b = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * tx;
    return float(a + (b - a) * ty);
  }

 private:
  static double lisser(double t) { return t * t * (3 - 2 * t); }
  // Indices wrap both ways: with n_ = 4, x = 4 reads column 0 and x = -1 reads column 3. The last
  // cell therefore meets the first, and the tile has no seam.
  float v(int x, int y) const { return v_[size_t(((y % n_) + n_) % n_) * n_ + size_t(((x % n_) + n_) % n_)]; }
  int n_;
  std::vector<float> v_;
};

// Several octaves of noise, from `base` cells up; about 0..1.
class Fractal {
 public:
  Fractal(int base, int octaves, quint32 graine) {
    // Octave o has base << o cells and its own seed, offset by o * 7919: base 4 with 4 octaves
    // gives grids of 4, 8, 16 and 32 cells.
    for (int o = 0; o < octaves; ++o) couches_.emplace_back(base << o, graine + quint32(o) * 7919u);
  }
  double at(double x, double y) const {
    double s = 0, poids = 0, a = 1;
    for (const Bruit& b : couches_) {
      s += a * b.at(x, y);
      poids += a;
      a *= 0.5;
    }
    // The weights halve at each octave and the sum is divided by their total, 1 + 0.5 + 0.25 +
    // 0.125 = 1.875 for four octaves, so the result stays in the range of one Bruit.
    return s / poids;
  }

 private:
  std::vector<Bruit> couches_;
};

QRgb melange(QRgb a, QRgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return qRgb(int(qRed(a) + (qRed(b) - qRed(a)) * t), int(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
              int(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
}

QImage peindre(int cote, const std::function<QRgb(double, double)>& f) {
  QImage img(cote, cote, QImage::Format_RGB32);
  for (int y = 0; y < cote; ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < cote; ++x) ligne[x] = f(double(x) / cote, double(y) / cote);
  }
  return img;
}

QImage bois(int cote) {
  const Fractal veine(4, 4, 11), fibre(32, 2, 12);
  return peindre(cote, [&](double x, double y) {
    // Growth rings across the tile (a whole number of them, so it tiles), bent by the noise.
    const double anneau = std::sin(2 * M_PI * (6 * y + 1.6 * veine.at(x, y)));
    // The rings move t by up to 0.35 either way from 0.5 and the fibre by up to 0.15, so t stays
    // within 0 to 1.
    const double t = 0.5 + 0.35 * anneau + 0.3 * (fibre.at(x, y * 0.25) - 0.5);
    return melange(qRgb(58, 32, 18), qRgb(122, 74, 40), t);
  });
}

QImage lin(int cote) {
  const Fractal nuage(4, 3, 21), fil(64, 1, 22);
  return peindre(cote, [&](double x, double y) {
    // Threads one way and the other: 64 of each across the tile.
    const double trame = 0.5 + 0.5 * std::sin(2 * M_PI * 64 * x);
    const double chaine = 0.5 + 0.5 * std::sin(2 * M_PI * 64 * y);
    const double t = 0.35 * trame * chaine + 0.35 * nuage.at(x, y) + 0.3 * fil.at(x, y);
    return melange(qRgb(74, 66, 58), qRgb(132, 120, 104), t);
  });
}

QImage ardoise(int cote) {
  const Fractal pierre(4, 5, 31), strie(2, 3, 32);
  return peindre(cote, [&](double x, double y) {
    const double couches = 0.5 + 0.5 * std::sin(2 * M_PI * (3 * (x + y) + 2.0 * strie.at(x, y)));
    const double t = 0.65 * pierre.at(x, y) + 0.35 * couches;
    return melange(qRgb(36, 42, 50), qRgb(92, 102, 114), t);
  });
}

QImage parchemin(int cote) {
  const Fractal taches(3, 5, 41);
  return peindre(cote, [&](double x, double y) {
    // Raising to 1.6 keeps most of the sheet pale; the factor 1.4 then lets the darkest stains
    // reach the end colour, where melange clamps them.
    const double t = std::pow(taches.at(x, y), 1.6);
    return melange(qRgb(243, 234, 214), qRgb(196, 168, 118), t * 1.4);
  });
}

QImage velours(int cote) {
  const Fractal reflet(3, 4, 51), poil(128, 1, 52);
  return peindre(cote, [&](double x, double y) {
    const double t = 0.75 * reflet.at(x, y) + 0.25 * poil.at(x, y);
    return melange(qRgb(60, 10, 22), qRgb(128, 32, 50), t);
  });
}

QImage cuir(int cote) {
  const Fractal grain(16, 3, 61), pli(4, 3, 62);
  return peindre(cote, [&](double x, double y) {
    const double g = grain.at(x, y);
    // Where the grain noise passes within 0.03 of its middle, t drops by 0.35, which draws thin
    // dark cracks; a negative t is clamped to the darkest colour.
    const double craquelure = std::abs(g - 0.5) < 0.03 ? 0.35 : 0.0;
    const double t = 0.55 * pli.at(x, y) + 0.45 * g - craquelure;
    return melange(qRgb(52, 30, 20), qRgb(116, 70, 42), t);
  });
}

}  // namespace

QString dossier() { return Dossiers::dossier(QStringLiteral("Fond Ecran")); }

QVector<Texture> lister(const QString& dossier) {
  QVector<Texture> liste;
  const QFileInfoList fichiers = QDir(dossier).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& f : fichiers) {
    if (!estTexture(f.fileName())) continue;
    const QString nom = f.fileName().trimmed();
    // The title is the trimmed name up to its last dot, in capitals (" Bois.JPG" gives BOIS),
    // while the file name is kept as found.
    liste.append({nom.left(nom.lastIndexOf(QLatin1Char('.'))).toUpper(), f.fileName()});
  }
  return liste;
}

QString ajouter(const QString& source, QString* fichier) {
  const QString nom = Dossiers::nomSur(QFileInfo(source).fileName());
  if (nom.isEmpty() || !estTexture(nom))
    return QStringLiteral("« %1 » n'est pas une image JPEG.").arg(QDir::toNativeSeparators(source));
  const QString cible = dossier() + QLatin1Char('/') + nom;
  const QString erreur = copierFichier(source, cible);  // a picture already there is left alone
  if (erreur.isEmpty() && fichier) *fichier = nom;
  return erreur;
}

QStringList nomsIntegres() {
  return {QStringLiteral("Bois"), QStringLiteral("Lin"), QStringLiteral("Ardoise"), QStringLiteral("Parchemin"),
          QStringLiteral("Velours"), QStringLiteral("Cuir")};
}

QImage generer(const QString& nom, int cote) {
  const QString n = nom.toLower();
  if (n == QLatin1String("bois")) return bois(cote);
  if (n == QLatin1String("lin")) return lin(cote);
  if (n == QLatin1String("ardoise")) return ardoise(cote);
  if (n == QLatin1String("parchemin")) return parchemin(cote);
  if (n == QLatin1String("velours")) return velours(cote);
  if (n == QLatin1String("cuir")) return cuir(cote);
  return {};
}

const QImage& parDefaut() {
  static const QImage image = generer(QStringLiteral("Velours"));
  return image;
}

void ecrireIntegres(const QString& d) {
  // A texture is there when the list shows its title (whatever the letter case or the extension).
  QSet<QString> presentes;
  for (const Texture& t : lister(d)) presentes.insert(t.titre);
  // Generated once per run.
  static QHash<QString, QByteArray> jpeg;
  for (const QString& nom : nomsIntegres()) {
    // A file in any letter case or with either extension, such as bois.jpeg, counts as present,
    // because titles are compared in capitals.
    if (presentes.contains(nom.toUpper())) continue;
    QByteArray& octets = jpeg[nom];
    // Empty bytes mean the texture has not been encoded yet in this run; the cached bytes then
    // serve every later call, for any folder.
    if (octets.isEmpty()) {
      QBuffer tampon(&octets);
      tampon.open(QIODevice::WriteOnly);
      generer(nom).save(&tampon, "JPG", 92);
    }
    // Whole or not at all: one refused by a full disk is written at a later start.
    ecrireFichierEntier(d + QLatin1Char('/') + nom + QStringLiteral(".jpg"), octets);
  }
}

}  // namespace kinorell::FondsEcran
