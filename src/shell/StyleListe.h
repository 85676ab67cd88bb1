#pragma once
// The text style of the program's lists and value fields, kept in the settings section `Color`:
// the one reader and writer of those settings, and the highlight colour that follows from them.

#include <QColor>
#include <QFont>
#include <QString>

namespace kinorell {

struct StyleListe {
  QString nom = QStringLiteral("Verdana");
  double taille = 10;
  bool gras = false;
  bool italique = false;
  qint64 couleur = 0;  // &H00BBGGRR

  // The stored style. A value that does not convert (colour or size not a number or out of
  // range, an empty name) gives that key's default. Bold and italic only for the exact text
  // "Vrai".
  static StyleListe lire();
  // Stores the style: size as a plain number ("8", not "08"), bold and italic as "Vrai"/"Faux",
  // colour as its number.
  void ecrire() const;

  // The font; without the size, `base`'s size is kept.
  QFont police(const QFont& base = QFont(), bool avecTaille = true) const;
  QColor couleurTexte() const;
};

// The highlight colour of lists for a text colour: pure blue (&HFF0000) for pure red text
// (255), else pure red (255).
qint64 couleurSelectionPour(qint64 couleurTexte);

// Reads the stored style and sets General::CouleurSelection from its text colour.
StyleListe LireStyleEtSurlignage();

// A font size as stored: "8", "10", "10.5".
QString texteTaille(double taille);

}  // namespace kinorell
