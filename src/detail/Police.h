#pragma once
// The list font and text colour the user saved (section Color), and the highlight colour that
// follows from it.

#include <QColor>
#include <QFont>

namespace kinorell {

struct PoliceEnregistree {
  QFont police;
  qint64 couleur = 0;  // &H00BBGGRR
  QColor couleurTexte() const;
};

// Reads the saved font and colour; also sets General::CouleurSelection (pure blue when the text
// colour is pure red, pure red otherwise). Bold and italic only for the exact text "Vrai"; a
// size or colour that is not a number gives its default.
PoliceEnregistree LirePoliceEnregistree();

}  // namespace kinorell
