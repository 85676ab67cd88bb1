#pragma once
// The rows of a list read from the catalogue: record numbers and the texts shown, in the list's
// order (the main window's lists, the value chooser's lists).

#include <QString>
#include <QVector>

namespace kinorell {

struct LignesListe {
  QVector<qint32> numeros;
  QVector<QString> textes;
  int taille() const { return int(numeros.size()); }
};

}  // namespace kinorell
