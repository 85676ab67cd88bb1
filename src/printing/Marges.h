#pragma once
// The print offsets: every printed picture moves by whole millimetres, -8 to 8 each way. The
// margins view shows them on two rulers of clickable numbers and on a miniature page whose sheet
// moves with them (positions in twips).

#include <QString>

namespace kinorell::Marges {

constexpr int kMinimum = -8;
constexpr int kMaximum = 8;
// Thickness of the miniature's edge bands.
constexpr int kBande = 255;

// The miniature sheet's top (vertical offset) or left (horizontal offset) for offset `valeur`,
// beside an edge band `bande` thick: valeur x step + (bande - 10) - 15, the step being
// (bande - 10) / 9 without remainder (27 for 255: 14 at -8, 230 at 0, 446 at 8).
int positionFeuille(int valeur, int bande = kBande);

// A ruler label: the negative side's label k reads "-k" (k = 1 to 8) or "0", the positive side's
// "k"; both sides meet at 0 in the middle of the ruler.
QString legende(bool negatif, int index);
int hautEtiquette(bool negatif, int index);  // twips from the ruler's top: 2160 -/+ 240 k

// A stored offset as a ruler position: the side and the index (the offset's absolute value).
// A text that is not a number reads 0; values outside -8 to 8 are brought inside.
struct Position {
  bool negatif = false;
  int index = 0;
  int valeur() const { return negatif ? -index : index; }
};
Position depuisTexte(const QString& texte);

}  // namespace kinorell::Marges
