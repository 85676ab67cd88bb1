/*
 * Holds the three skin palettes and turns any mode number into one of them; recolorer rewrites the
 * mode-0 colours of an SVG frame picture into another palette's. palette and modeEnregistre both
 * pass the mode through modeValide, so a bad stored setting still reaches entry 0.
 */
#include "shell/Habillage.h"

#include "shell/Reglages.h"

#include <QHash>
#include <QRegularExpression>
#include <array>

namespace kinorell::Habillage {

namespace {
// Built once; palette() indexes by position, so each entry must sit at the index its mode field
// gives.
const std::array<PaletteHabillage, kNombreModes>& palettes() {
  // mode, name; border top, middle, bottom; strip top; accent; corners; title, shadow; window title, shadow;
  // text on the frame.
  static const std::array<PaletteHabillage, kNombreModes> p{{
      {0, QStringLiteral("Bordeaux"),
       QColor(0x7a1c2e), QColor(0x5c1020), QColor(0x4a0c19), QColor(0x8a2a3c),
       QColor(0xc9a227), QColor(0x2a2422),
       QColor(0xffffff), QColor(0x404040), QColor(0xffff80), QColor(0x404040),
       QColor(0xf3ead6)},
      {1, QStringLiteral("Nuit"),
       QColor(0x2c3e55), QColor(0x1e2a3a), QColor(0x17212e), QColor(0x3b5170),
       QColor(0xb8c2cc), QColor(0x10161f),
       QColor(0xf2f5f8), QColor(0x0b1017), QColor(0xd4dde6), QColor(0x0b1017),
       QColor(0xe3e8ee)},
      {2, QStringLiteral("Ivoire"),
       QColor(0xefe6d2), QColor(0xe4d8bf), QColor(0xd9ccb0), QColor(0xfaf5ea),
       QColor(0x7a1c2e), QColor(0x8c7f66),
       QColor(0x5c1020), QColor(0xd9ccb0), QColor(0x2a2422), QColor(0xcfc0a0),
       QColor(0x2a2422)},
  }};
  return p;
}
}  // namespace

int modeValide(int mode) { return mode >= 0 && mode < kNombreModes ? mode : 0; }

const PaletteHabillage& palette(int mode) { return palettes()[size_t(modeValide(mode))]; }

int modeEnregistre() { return modeValide(Reglages::entier(Reglage::SplashMode, 0)); }

QByteArray recolorer(const QByteArray& svg, const PaletteHabillage& vers) {
  const PaletteHabillage& de = palette(0);
  // Only the border, strip and accent roles are keys, as the lower-case #rrggbb text that name()
  // gives. Corner and title colours have no entry, so those colours of a picture stay.
  const QHash<QString, QColor> roles{{de.cadreHaut.name(), vers.cadreHaut},
                                     {de.cadreMilieu.name(), vers.cadreMilieu},
                                     {de.cadreBas.name(), vers.cadreBas},
                                     {de.bandeHaut.name(), vers.bandeHaut},
                                     {de.accent.name(), vers.accent}};
  // One pass, so that a colour already replaced is never replaced again.
  static const QRegularExpression couleur(QStringLiteral("#[0-9a-fA-F]{6}\\b"));
  const QString texte = QString::fromUtf8(svg);
  QString sortie;
  sortie.reserve(texte.size());
  qsizetype debut = 0;
  for (auto it = couleur.globalMatch(texte); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    sortie += QStringView(texte).mid(debut, m.capturedStart() - debut);
    // Matching is done in lower case, and \b leaves longer hex runs such as eight digits alone.
    // For mode 1, #7A1C2E becomes #2c3e55.
    const auto r = roles.constFind(m.captured().toLower());
    sortie += r == roles.cend() ? m.captured() : r->name();
    debut = m.capturedEnd();
  }
  sortie += QStringView(texte).mid(debut);
  return sortie.toUtf8();
}

}  // namespace kinorell::Habillage
