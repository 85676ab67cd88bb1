#include "shell/BorneSaisie.h"

#include <algorithm>

namespace kinorell {

QString BorneSaisie::couper(const QString& texte, int limite) {
  if (limite <= 0) return texte;  // no limit
  qsizetype debut = 0;
  while (debut < texte.size() && texte.at(debut).isSpace()) ++debut;
  qsizetype fin = texte.size();
  while (fin > debut && texte.at(fin - 1).isSpace()) --fin;
  if (fin - debut <= limite) return texte;
  qsizetype n = debut + limite;
  if (texte.at(n - 1).isHighSurrogate()) --n;
  return texte.left(n);
}

QValidator::State BorneSaisie::validate(QString& texte, int& position) const {
  texte = couper(texte, limite_);
  position = std::min(position, int(texte.size()));
  return Acceptable;
}

}  // namespace kinorell
