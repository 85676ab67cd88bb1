#pragma once
// Short reads of the catalogue for test checks: one number, or the first row.

#include "catalogue/Catalogue.h"

#include <QVariantList>

namespace kinorell::test {

// The first column of the first row as a number; -1 when there is no row.
inline qint64 nombre(const QString& sql, const QVariantList& valeurs = {}) {
  Requete r(sql, valeurs);
  return r.suivante() ? r.entier(0) : -1;
}

// The first row, every column; empty when there is no row.
inline QVariantList ligne(const QString& sql, const QVariantList& valeurs = {}) {
  Requete r(sql, valeurs);
  QVariantList l;
  if (r.suivante())
    for (int i = 0; i < r.nombreColonnes(); ++i) l << r.valeur(i);
  return l;
}

}  // namespace kinorell::test
