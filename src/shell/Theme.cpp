/*
 * Turns style-sheet templates into sheets in the palette's colours and picks a caption colour that
 * stays readable on a background picture. lisibleSur keeps its answers in a cache shared by all
 * threads and guarded by a mutex.
 */
#include "shell/Theme.h"

#include "shell/Lisibilite.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>

namespace kinorell::Theme {

namespace {
constexpr double kContrasteVoulu = 5.0;
}  // namespace

QString feuille(const QString& modele) {
  static const QHash<QString, QColor> couleurs{
      {QStringLiteral("or"), Or},
      {QStringLiteral("creme"), Creme},
      {QStringLiteral("cremeClair"), CremeClair},
      {QStringLiteral("encre"), Encre},
      {QStringLiteral("bordeaux"), Bordeaux},
      {QStringLiteral("bordeauxClair"), BordeauxClair},
      {QStringLiteral("sable"), Sable},
      {QStringLiteral("selection"), SelectionClaire},
      {QStringLiteral("grise"), Grise},
      {QStringLiteral("plaqueGrise"), PlaqueGrise},
      {QStringLiteral("alerte"), Alerte},
  };
  // The pattern takes letters only and is greedy, so "@cremeClair" is matched whole and never as
  // "@creme" plus text.
  static const QRegularExpression nom(QStringLiteral("@([A-Za-z]+)"));
  QString sortie;
  sortie.reserve(modele.size());
  qsizetype debut = 0;
  for (auto it = nom.globalMatch(modele); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const auto c = couleurs.constFind(m.captured(1));
    // Debug builds stop on an unknown name; other builds leave the token as it was written.
    Q_ASSERT_X(c != couleurs.cend(), "Theme::feuille", qPrintable(m.captured()));
    sortie += QStringView(modele).mid(debut, m.capturedStart() - debut);
    // QColor::name() gives the colour as #rrggbb.
    sortie += c == couleurs.cend() ? m.captured() : c->name();
    debut = m.capturedEnd();
  }
  sortie += QStringView(modele).mid(debut);
  return sortie;
}

QColor lisibleSur(const QColor& voulue, const QImage& fond) {
  if (fond.isNull()) return voulue;
  static QMutex garde;
  static QHash<QPair<qint64, QRgb>, QColor> connues;
  const QPair<qint64, QRgb> cle{fond.cacheKey(), voulue.rgba()};
  {
    QMutexLocker l(&garde);
    if (const auto it = connues.constFind(cle); it != connues.cend()) return *it;
  }
  // This runs outside the lock, so two threads can compute the same key; the second insert stores
  // the same colour again.
  QColor c = Lisibilite::lisibleSur(voulue, {fond});
  // A shade that had to change goes a little further: the picture is judged on a grid of its
  // pixels, and text lies on the others too.
  if (c != voulue) {
    const bool plusClair = c.lightnessF() > voulue.lightnessF();
    // The loop takes at most 12 steps of 6 %, so the result can still fall short of 5.0 after
    // them.
    for (int pas = 0; pas < 12 && Lisibilite::contrastePire({fond}, c) < kContrasteVoulu; ++pas)
      c = plusClair ? c.lighter(106) : c.darker(106);
  }
  QMutexLocker l(&garde);
  // The cache is emptied whole once it passes 256 entries, rather than trimmed.
  if (connues.size() > 256) connues.clear();
  connues.insert(cle, c);
  return c;
}

}  // namespace kinorell::Theme
