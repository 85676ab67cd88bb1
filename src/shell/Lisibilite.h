#pragma once
// Text that stays readable on any background picture: contrast ratios as the usual accessibility
// rules count them, a veil that lightens (or darkens) a texture behind list text, and text
// colours brought to a readable shade when the one chosen is not.

#include <QColor>
#include <QImage>
#include <QList>

namespace kinorell::Lisibilite {

// The least contrast asked of text against what is behind it.
constexpr double kContrasteMinimal = 4.5;

// Relative luminance (0 for black, 1 for white).
double luminance(const QColor& c);
// Contrast ratio between two colours, from 1 to 21.
double contraste(const QColor& a, const QColor& b);
// The worst contrast of `texte` over the pixels of the pictures (a grid of them on large ones).
double contrastePire(const QList<QImage>& fonds, const QColor& texte);

// The colour of the veil voiler() lays under `texte`: cream under dark text, dark brown under
// light text.
QColor voilePour(const QColor& texte);

// `fond` under a veil of cream (for dark text) or of dark brown (for light text), just opaque
// enough for `texte` to reach the least contrast over every pixel, with or without the band
// `bande` (a selected row's, drawn over the veil) over it, and for `accent` (the highlight) to
// reach 2.5:1 on the veil, so that lisibleSur() has to change its shade only a little.
QImage voiler(const QImage& fond, const QColor& texte, const QColor& accent = {},
              const QColor& bande = Qt::transparent);

// `fond` with a band of `bande` (its alpha used) painted over it, as a selected row shows it.
QImage sousBande(const QImage& fond, const QColor& bande);

// `voulue` when it is readable over every picture; else the same hue, darker or lighter
// (whichever the pictures call for), as little changed as it can be while passing the least
// contrast with a little to spare (small text's thin strokes are drawn a shade paler).
QColor lisibleSur(const QColor& voulue, const QList<QImage>& fonds);
// The same on a ground of one colour (a list's or a field's plate): every window's lists and
// value fields show the chosen list colour through this rule, as the main window's lists do on
// their veil.
QColor lisibleSur(const QColor& voulue, const QColor& fond);

// The contrast of the text drawn in `avec` over what `sans` shows at the same place without it:
// the ink (the drawn pixel that stands out most from what is under it) against the pixels under
// the drawn ones, the tenth closest to the ink left out (anti-aliased edges, texture grain).
// 1 when nothing differs (text drawn in its background's colour).
double contrasteTexte(const QImage& avec, const QImage& sans);

// A list's ground and text colours on texture `fond`: the veil of voiler(), and `texte` and
// `accent` brought by lisibleSur() to readable shades over the veil with and without the band.
// The last answers are kept by the picture's identity: asking again costs nothing.
struct Liste {
  QImage voile;
  QColor texte;
  QColor accent;
};
Liste pourListe(const QImage& fond, const QColor& texte, const QColor& accent, const QColor& bande);

}  // namespace kinorell::Lisibilite
