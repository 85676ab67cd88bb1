#pragma once
// The MovieCovers sheets name countries by nationality words ("Américain"); the catalogue keeps
// country names ("Etats Unis"). One fixed table of 53 pairs gives one from the other.

#include <QString>
#include <QStringList>

namespace kinorell {

// The country name of one nationality word (blanks around it ignored, case heeded); empty for a
// word the table does not hold.
QString ConversionPays(const QString& nationalite);

// The country names of a sheet's countries text: words split at ",", each converted, unknown
// words left out, in the order of the text.
QStringList paysDepuisNationalites(const QString& texte);

}  // namespace kinorell
