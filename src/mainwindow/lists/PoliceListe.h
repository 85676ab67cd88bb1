#pragma once
// The list font and text colour the user saved in the settings (section Color), and the
// highlight colour that follows from the text colour.

#include <QFont>
#include <QString>

namespace kinorell {

struct PoliceListe {
  qint64 couleur = 0;       // text colour, &H00BBGGRR
  bool gras = false;        // only the exact text "Vrai" is true
  bool italique = false;
  double taille = 10;
  QString nom = QStringLiteral("Verdana");

  // The saved choice. A value that does not convert (colour or size not a number, an empty
  // name) gives that key's default.
  static PoliceListe lire();

  // The font; without the size, `base`'s size is kept.
  QFont police(const QFont& base = QFont(), bool avecTaille = true) const;
};

// The highlight colour for a text colour: pure blue (&HFF0000) when the text is pure red (255),
// pure red (255) otherwise.
qint64 CouleurSurlignage(qint64 couleurTexte);

// Reads the saved text colour and sets General::CouleurSelection from it; returns the
// saved choice.
PoliceListe LirePoliceEtSurlignage();

}  // namespace kinorell
