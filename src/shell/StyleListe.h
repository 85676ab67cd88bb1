#pragma once
// The text style of the program's lists and value fields, kept in the settings section `Color`.

#include <QFont>
#include <QString>

namespace kinorell {

struct StyleListe {
  QString nom = QStringLiteral("Verdana");
  double taille = 10;
  bool gras = false;
  bool italique = false;
  qint64 couleur = 0;  // &H00BBGGRR

  // The stored style; a missing or unreadable value takes its default. Bold and italic only for
  // the exact text "Vrai".
  static StyleListe lire();
  // Stores the style: size as a plain number ("8", not "08"), bold and italic as "Vrai"/"Faux",
  // colour as its number.
  void ecrire() const;

  QFont police() const;
};

// The highlight colour of lists for a text colour: pure blue for pure red text, else pure red.
qint64 couleurSelectionPour(qint64 couleurTexte);

// A font size as stored: "8", "10", "10.5".
QString texteTaille(double taille);

}  // namespace kinorell
