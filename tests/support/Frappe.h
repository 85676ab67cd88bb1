#pragma once
// Typing as a user does, key by key, for any text: QTest::keyClicks knows ASCII only.

#include <QString>
#include <QWidget>
#include <QtTest>

namespace kinorell::test {

// Types `texte` key by key into `w`; letters beyond ASCII as the keyboard sends them (their key
// code and their text; a character of two UTF-16 units, an emoji, in one key).
inline void frapper(QWidget* w, const QString& texte) {
  for (qsizetype i = 0; i < texte.size(); ++i) {
    const QChar c = texte.at(i);
    if (c.unicode() < 128) {
      QTest::keyClick(w, char(c.unicode()));
    } else if (c.isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate()) {
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key(QChar::surrogateToUcs4(c, texte.at(i + 1))), texte.mid(i, 2),
                          Qt::NoModifier);
      ++i;
    } else {
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
  }
}

}  // namespace kinorell::test
