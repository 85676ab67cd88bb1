#pragma once
// A C library loaded at its first use rather than at every start of the program, where the
// loader would map it, with the libraries it needs, into every run: its functions are resolved
// by name into the caller's table of pointers. The library stays loaded for the rest of the run.

#include <QLibrary>
#include <QString>
#include <optional>

namespace kinorell {

class Bibliotheque {
 public:
  // The table of functions `T` of lib`nom`.so.`version`, filled once by `remplir` (a callable
  // taking the library and the table, which calls lier() for each function); nullptr when the
  // library or one of its functions is missing.
  template <typename T, typename Remplir>
  static const T* fonctions(const QString& nom, int version, Remplir remplir) {
    static const std::optional<T> table = [&]() -> std::optional<T> {
      Bibliotheque l(nom, version);
      T t{};
      remplir(l, t);
      if (!l.complete()) return std::nullopt;
      return t;
    }();
    return table ? &*table : nullptr;
  }

  // Loads lib`nom`.so.`version` (the major version of the interface the program was built with).
  Bibliotheque(const QString& nom, int version);

  // Points `fonction` at the library's function `nom` (nullptr when it is missing).
  template <typename F>
  void lier(F*& fonction, const char* nom) {
    fonction = chargee_ ? reinterpret_cast<F*>(bibliotheque_.resolve(nom)) : nullptr;
    complete_ = complete_ && fonction;
  }
  // The library loaded and every function asked for so far was found.
  bool complete() const { return complete_; }

 private:
  QLibrary bibliotheque_;
  bool chargee_ = false;
  bool complete_ = false;
};

}  // namespace kinorell
