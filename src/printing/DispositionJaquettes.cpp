/*
 * Computes, in twips, the boxes and positions the jacket tab lays out. Each function takes sizes
 * and returns Boite values or lists of positions, sharing no state, and divEntiere gives every
 * halving and division its whole-number result.
 */
#include "printing/DispositionJaquettes.h"

#include <algorithm>
#include <cmath>

namespace kinorell::DispositionJaquettes {

// nearbyint rounds halves to even under the default rounding mode; the int division then truncates
// toward zero.
int divEntiere(double a, int b) { return int(std::nearbyint(a)) / b; }

GrandeJaquette grandeJaquette(int boite, bool rectoVerso) {
  GrandeJaquette g;
  const bool vhs = boite == 1;
  g.dvd = {0, 0, vhs ? 10335.0 : 9855.0, 6735};
  g.centre = {4680, 15, vhs ? 975.0 : 495.0, 6705};
  g.titre = {vhs ? 5040.0 : 4800.0, 120, 255, 6495};
  g.rectoVerso = rectoVerso;
  // Otherwise the picture starts right of the spine band and takes half the width left: DVD gives
  // left 5175, width (9855 - 495) / 2 = 4680.
  if (rectoVerso)
    g.photo = {0, 0, g.dvd.width, 6735};
  else
    g.photo = {g.centre.left + g.centre.width, 0, double(divEntiere(g.dvd.width - g.centre.width, 2)), 6735};
  return g;
}

int lireBoite(const QString& texte) { return texte.trimmed() == QLatin1String("1") ? 1 : 0; }

bool lireRectoVerso(const QString& texte) {
  bool ok = false;
  const double n = texte.trimmed().toDouble(&ok);
  return ok && n != 0;
}

Boite cadreEtiquette(int numero) {
  // Any number outside 0 to 11 falls back to label 0.
  if (numero < 0 || numero > 11) numero = 0;
  if (numero < 6) return {5160, 240 + 480.0 * numero, 3495, 375};
  // Labels 6 to 8 are the first column and 9 to 11 the second; label 10 is row 1, top 4080, left
  // 7200.
  const int ligne = (numero - 6) % 3;
  return {numero < 9 ? 5160.0 : 7200.0, 3120 + 960.0 * ligne, 1455, 855};
}

std::optional<Boite> bandeSelection(const Boite& photo, QPointF depart, QPointF p) {
  // Only the pointer is checked against the picture; the start point is taken as given.
  if (p.x() < 0 || p.x() > photo.width || p.y() < 0 || p.y() > photo.height) return std::nullopt;
  return Boite{photo.left + std::min(depart.x(), p.x()), photo.top + std::min(depart.y(), p.y()),
               std::abs(p.x() - depart.x()), std::abs(p.y() - depart.y())};
}

Boite rectangleSelection(const Boite& b) {
  return {b.left + 10, b.top + 20, std::max(0.0, b.width - 30), std::max(0.0, b.height - 30)};
}

ZoneTexte zoneTexte(bool tranche, double W, double H, double w) {
  ZoneTexte z;
  if (tranche) {
    z.forme = {0, double(divEntiere(H - 960, 2)), W, 960};
    z.options = 2;
    // With the defaults: gap (8415 - 1950) / 3 = 2155, options at 2155 and 5285.
    const int ecart = divEntiere(W - 2 * w, 3);
    for (int i = 0; i < 2; ++i) z.gauchesOptions << int(i * w + (i + 1) * ecart);
  } else {
    z.forme = {double(divEntiere(W - 7215, 2)), 0, 7215, H};
    z.options = 5;
    // With the defaults: gap 6465 / 8 = 808, options at 0, 1783, 3566, 5349 and 7132.
    const int ecart = divEntiere(W - 2 * w, 8);
    for (int i = 0; i < 5; ++i) z.gauchesOptions << int(i * (w + ecart));
  }
  z.ligne.width = z.forme.width - 100;
  z.ligne.left = divEntiere(W - z.ligne.width, 2);
  return z;
}

QVector<int> hautsLignes(int n, const Boite& forme, double h) {
  QVector<int> r;
  if (n <= 0) return r;
  const int H = int(std::nearbyint(forme.height));
  const int hl = int(std::nearbyint(h));
  if (n == 1) return {int(forme.top) + divEntiere(H - hl, 2)};
  // Equal gaps above, between and below the lines: height 4095, three lines of 300 give gap 798
  // and tops 798, 1896, 2994 from the zone's top.
  const int ecart = divEntiere(H - n * hl, n + 1);
  int haut = int(forme.top) + ecart;
  for (int i = 0; i < n; ++i) {
    r << haut;
    haut += hl + ecart;
  }
  return r;
}

QString texteLigne(int i) { return QStringLiteral("Ligne  ") + QString::number(i + 1); }

Boite zoneCaptureTexte(bool tranche, const Boite& forme, const Boite& ligne0) {
  const double bord = tranche ? 60 : 360;
  return {ligne0.left, forme.top + bord, ligne0.width, std::max(0.0, forme.height - 2 * bord)};
}

}  // namespace kinorell::DispositionJaquettes
