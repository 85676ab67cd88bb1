#pragma once
// Window makers for the tests that go over every window: a table row holds how to build its
// window. Header only (the tests that use it link the widgets).

#include <QMetaType>
#include <QWidget>
#include <functional>

namespace kinorell::test {

using Fabrique = std::function<QWidget*()>;

// The window built with its constructor alone.
template <class T>
Fabrique simple() {
  return [] { return static_cast<QWidget*>(new T); };
}
// The window built, then loaded as its opener loads it.
template <class T>
Fabrique chargee() {
  return [] {
    auto* f = new T;
    f->Form_Load();
    return static_cast<QWidget*>(f);
  };
}

}  // namespace kinorell::test

Q_DECLARE_METATYPE(kinorell::test::Fabrique)
