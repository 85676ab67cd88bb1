#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace kinorell {

// The lookup rows a new catalogue starts with; keys are 1, 2, 3... in the order given.
namespace DonneesInitiales {
struct Lignes {
  QString table;
  QStringList noms;
};
const std::vector<Lignes>& lignes();
}  // namespace DonneesInitiales

}  // namespace kinorell
