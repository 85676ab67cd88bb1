#pragma once
// Units of the windows: geometry in twips (15 twips = 1 pixel) and colours as &H00BBGGRR numbers.

#include <QColor>
#include <QtGlobal>
#include <cmath>

namespace kinorell {

constexpr int kTwipsParPixel = 15;

// Twips to pixels, rounded to the nearest pixel.
inline int twips(double t) { return int(std::lround(t / kTwipsParPixel)); }
// Pixels to twips.
constexpr int versTwips(int pixels) { return pixels * kTwipsParPixel; }

// A colour number &H00BBGGRR (red in the low byte) as a QColor.
inline QColor couleurVb(qint64 n) {
  const quint32 v = quint32(n) & 0xFFFFFFu;
  return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}
// A QColor as a colour number &H00BBGGRR.
inline qint64 nombreVb(const QColor& c) { return qint64(c.red()) | (qint64(c.green()) << 8) | (qint64(c.blue()) << 16); }

}  // namespace kinorell
