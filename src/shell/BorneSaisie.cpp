#include "shell/BorneSaisie.h"

#include "catalogue/Schema.h"

#include <algorithm>
#include <utility>

namespace kinorell {

namespace {

// Where the stored part of `texte` begins and ends: without its blanks before and after.
std::pair<qsizetype, qsizetype> partieGardee(const QString& texte) {
  qsizetype debut = 0;
  while (debut < texte.size() && texte.at(debut).isSpace()) ++debut;
  qsizetype fin = texte.size();
  while (fin > debut && texte.at(fin - 1).isSpace()) --fin;
  return {debut, fin};
}

qsizetype longueurGardee(const QString& texte) {
  const auto [debut, fin] = partieGardee(texte);
  return fin - debut;
}

}  // namespace

QString BorneSaisie::couper(const QString& texte, int limite) {
  if (limite <= 0) return texte;  // no limit
  const auto [debut, fin] = partieGardee(texte);
  if (fin - debut <= limite) return texte;
  return texte.left(debut) + Schema::couper(texte.mid(debut), limite);
}

QValidator::State BorneSaisie::validate(QString& texte, int& position) const {
  if (limite_ <= 0) return Acceptable;
  // What was just typed or pasted ends at the cursor: what the box has no room for is taken from
  // there, as a box with a maximum length refuses it, and the text after the cursor stays whole.
  qsizetype curseur = std::clamp<qsizetype>(position, 0, texte.size());
  for (qsizetype trop = longueurGardee(texte) - limite_; trop > 0 && curseur > 0;
       trop = longueurGardee(texte) - limite_) {
    qsizetype debut = curseur - std::min(trop, curseur);
    if (debut > 0 && texte.at(debut).isLowSurrogate() && texte.at(debut - 1).isHighSurrogate()) --debut;
    texte.remove(debut, curseur - debut);
    curseur = debut;
  }
  texte = couper(texte, limite_);
  position = int(std::min(curseur, texte.size()));
  return Acceptable;
}

}  // namespace kinorell
