#include "catalogue/TempsBande.h"

namespace kinorell::TempsBande {

// Both round the half up the same way: (d + 1) / 2, integer division truncated toward zero in C++
// as in SQL.
qint64 pris(qint64 duree, bool vitesseDouble) { return vitesseDouble ? (duree + 1) / 2 : duree; }

QString sql(const QString& duree, const QString& vitesse) {
  return QStringLiteral("(CASE WHEN %2 = 0 THEN %1 ELSE (%1 + 1) / 2 END)").arg(duree, vitesse);
}

}  // namespace kinorell::TempsBande
