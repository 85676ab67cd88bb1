#pragma once
// Units of the windows: geometry in twips (15 twips = 1 pixel) and colours as &H00BBGGRR numbers.

#include <QColor>
#include <QRect>
#include <QtGlobal>
#include <cmath>

namespace kinorell {

constexpr int kTwipsParPixel = 15;

// Twips to pixels, rounded to the nearest pixel.
inline int twips(double t) { return int(std::lround(t / kTwipsParPixel)); }
// Pixels to twips.
constexpr int versTwips(int pixels) { return pixels * kTwipsParPixel; }
// A rectangle in twips to pixels, edge by edge, so that touching rectangles still touch.
inline QRect enPixels(const QRect& t) {
  const int x = twips(t.x()), y = twips(t.y());
  return QRect(x, y, twips(t.x() + t.width()) - x, twips(t.y() + t.height()) - y);
}

// A colour number &H00BBGGRR (red in the low byte) as a QColor.
inline QColor couleurVb(qint64 n) {
  const quint32 v = quint32(n) & 0xFFFFFFu;
  return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}
// A QColor as a colour number &H00BBGGRR.
inline qint64 nombreVb(const QColor& c) { return qint64(c.red()) | (qint64(c.green()) << 8) | (qint64(c.blue()) << 16); }

}  // namespace kinorell
