#pragma once
// The jacket style (settings section ColorJaq): the colours of the spine titles, the captions,
// the data and the jacket background, the font of the captions and data, and bold and italic for
// the three groups of text. The style dialog writes it; the jacket tab applies it on every
// activation. Colours are stored as &H00BBGGRR numbers in decimal text, flags as "-1" / "0", the
// point size with the user's decimal separator.

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

namespace kinorell {

struct StyleJaquette {
  QColor titre = Qt::black;  // spine titles
  QColor lib = Qt::black;    // caption labels
  QColor dataa = Qt::black;  // data labels, list labels, cassette text lines
  QColor fond = Qt::white;   // background of the two jacket panels
  QString police = QStringLiteral("Verdana");
  double taille = 10;  // points
  bool gTitre = false, gLib = false, gDataa = false;
  bool iTitre = false, iLib = false, iDataa = false;

  // A value that does not read (a colour that is not a number, an empty face, a size that is not
  // a positive number) keeps that value's default.
  static StyleJaquette lire();
  void ecrire() const;

  // The fonts of the three groups (the spine titles keep their own face and size: `base`).
  QFont policeLib() const;
  QFont policeDataa() const;
  QFont policeTitre(QFont base) const;

  bool operator==(const StyleJaquette& o) const;

  // A flag as stored: a number other than 0, or a word for true, is on.
  static bool lireDrapeau(const QString& texte);
  // A point size in the user's locale ("10,5" in French), or in the C locale.
  static std::optional<double> lireTaille(const QString& texte);
  static QString texteTaille(double taille);
};

}  // namespace kinorell
