#pragma once
// A small catalogue with the damage the repair mends, and a reader of table contents for the
// assertions.

#include <QString>
#include <QStringList>

namespace kinorell::test {

// Empties the lookup tables of their initial rows, then writes the damaged catalogue
// (see CatalogueAbime.cpp for each case).
void construireCatalogueAbime();

// The rows of `sql`, each as its columns joined by "|" (a missing value reads "NULL").
QStringList lignes(const QString& sql);

// Every row of every table, for "nothing changed" comparisons.
QStringList toutLeCatalogue();

}  // namespace kinorell::test
