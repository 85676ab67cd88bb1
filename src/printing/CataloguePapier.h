#pragma once
// The label-sheet products the print window knows: five categories, fourteen products, each with
// its list name, the description of its sheet and the miniature that shows it. The code of the
// chosen product (Settings/ChoixPaper) is what the jacket layouts and the print command read.

#include <QString>
#include <QStringList>
#include <QVector>

namespace kinorell {

// The miniature of a sheet on the paper tab.
enum class ApercuPapier {
  Jaquette,      // FJaquette: CD jacket front and back
  Etiquette,     // FEtiquette: two CD labels
  Dvd,           // FDVD: one DVD jacket
  EtiquetteVhs,  // FEtiquetVHS: six spine and six face labels
  Livret,        // FLivret: two booklets
  Jaquette2,     // FJaquette2: two jacket backs
  Pochette       // FPochette: two pouches
};

struct ProduitPapier {
  QString code;         // "Q2101" .. "Q2114"
  int categorie;        // 1 to 5
  QString nom;          // the list name, blanks kept
  QString description;  // the sheet description
  ApercuPapier apercu;  // the first page's miniature
  bool petitsTrous;     // CD labels with the small centre hole
  bool deuxPages;       // Q2110 and Q2113: a page switch between two miniatures

  // The product number: the code's four digits.
  QString numero() const { return code.mid(1); }
  // The row text of the product list: number, 13 blanks, list name.
  QString texteLigne() const;
};

namespace CataloguePapier {

// Category row texts, index 0 for category 1.
const QStringList& categories();
// Every product in list order.
const QVector<ProduitPapier>& produits();
// The products of category 1 to 5 in list order (empty outside).
QVector<ProduitPapier> produitsDe(int categorie);
// The product of a code, nullptr when unknown.
const ProduitPapier* produit(const QString& code);
// The product a category opens on: the stored code when it belongs to the category, otherwise
// the category's first product (empty for a category outside 1 to 5).
QString codeOuvert(int categorie, const QString& codeStocke);

}  // namespace CataloguePapier
}  // namespace kinorell
