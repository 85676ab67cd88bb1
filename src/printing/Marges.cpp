/*
 * Converts print offsets for the margins view: the miniature sheet's position, the ruler labels
 * and their heights, and a stored text read back as a side and an index.
 */
#include "printing/Marges.h"

#include <algorithm>

namespace kinorell::Marges {

int positionFeuille(int valeur, int bande) {
  const int pas = (bande - 10) / 9;
  return valeur * pas + (bande - 10) - 15;
}

QString legende(bool negatif, int index) {
  if (index == 0) return QStringLiteral("0");
  return (negatif ? QStringLiteral("-") : QString()) + QString::number(index);
}

// Negative index 3: 2160 - 720 = 1440 twips.
int hautEtiquette(bool negatif, int index) { return 2160 + (negatif ? -240 : 240) * index; }

Position depuisTexte(const QString& texte) {
  bool ok = false;
  int v = texte.trimmed().toInt(&ok);
  if (!ok) v = 0;
  v = std::clamp(v, kMinimum, kMaximum);
  return {v < 0, v < 0 ? -v : v};
}

}  // namespace kinorell::Marges
