#pragma once
// Typing as a user does, key by key, for any text: QTest::keyClicks knows ASCII only.

#include <QString>
#include <QWidget>
#include <QtTest>

namespace kinorell::test {

// Types `texte` key by key into `w`; letters beyond ASCII as the keyboard sends them (their key
// code and their text).
inline void frapper(QWidget* w, const QString& texte) {
  for (const QChar c : texte) {
    if (c.unicode() < 128)
      QTest::keyClick(w, char(c.unicode()));
    else
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
  }
}

}  // namespace kinorell::test
