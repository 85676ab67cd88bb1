#pragma once
// The program's own look in one place: the colours of its plates, edges and text, the sizes of its
// captions, and the choice of a caption's colour against the background it sits on. Windows take
// their colours from here (as QColor or inside a style sheet through feuille()), never as literals.

#include <QColor>
#include <QImage>
#include <QString>

namespace kinorell::Theme {

// Gold of edges, rules and frames.
inline constexpr QColor Or{0xc9, 0xa2, 0x27};
// Cream of plates and panels; also the light text on burgundy.
inline constexpr QColor Creme{0xf3, 0xea, 0xd6};
// The lighter cream of text fields and lists.
inline constexpr QColor CremeClair{0xfb, 0xf6, 0xea};
// Dark brown text on cream.
inline constexpr QColor Encre{0x2a, 0x24, 0x22};
// Burgundy: titles on cream, dark panels.
inline constexpr QColor Bordeaux{0x5c, 0x10, 0x20};
inline constexpr QColor BordeauxClair{0x7a, 0x1c, 0x2e};
// Sand edges of text fields.
inline constexpr QColor Sable{0xb8, 0xa8, 0x8a};
// The light band of a selected row on cream.
inline constexpr QColor SelectionClaire{0xec, 0xdc, 0xae};
// A disabled caption's text, and a disabled plate.
inline constexpr QColor Grise{0x8a, 0x7c, 0x6a};
inline constexpr QColor PlaqueGrise{0xe4, 0xdc, 0xcb};
// Warning text on cream.
inline constexpr QColor Alerte{0x8b, 0x1a, 0x1a};

// Sizes, in points: captions of fields and titles, the smallest text any window shows.
constexpr int kPointsLegende = 9;
constexpr int kPointsMinimum = 8;

// A style sheet with the palette's colours: each `@name` (or, creme, cremeClair, encre, bordeaux,
// bordeauxClair, sable, selection, grise, plaqueGrise, alerte) becomes the colour's #rrggbb.
QString feuille(const QString& modele);
inline QString feuille(const char* modele) { return feuille(QString::fromUtf8(modele)); }

// `voulue` when text of that colour is readable on `fond` (every pixel of it), else the same hue
// brought to a readable lightness. Remembered per picture and colour.
QColor lisibleSur(const QColor& voulue, const QImage& fond);

}  // namespace kinorell::Theme
