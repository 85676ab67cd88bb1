#pragma once
// The one-time conversion of every medium's purchase price from French francs to whole euros,
// marked done by the row NDivers = 10 ("Euros") of Divers. The prices and the marker are written
// in one transaction, so the conversion happens whole and once.

#include <QString>
#include <optional>

namespace kinorell::ConversionEuro {

constexpr double kTaux = 6.55957;  // francs for one euro

// Whole euros for a price in francs: a fraction above one half rounds up, one half or less down.
qint64 enEuros(double francs);

// The francs of a stored price; nothing for an empty, non-numeric price, and for the value
// chooser's own form (ChargerData::PrixDuChoix: "1", three digits of units, two of cents), which
// carries its currency. Any other whole number is francs, whatever its number of digits.
std::optional<double> prixEnFrancs(const QString& prix);

struct Bilan {
  bool fait = false;      // prices converted and marker written now
  bool dejaFait = false;  // the marker was there: nothing changed
  int convertis = 0;
  int ignores = 0;        // prices left as they were
  QString message;        // why it failed (nothing written)
};

Bilan ControlerEuros();

}  // namespace kinorell::ConversionEuro
