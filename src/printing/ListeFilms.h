#pragma once
// The film lists of the print window: the three list kinds, the ten optional columns of the
// standard list, and the catalogue reads behind them. Multi-valued cells join their values with
// " ; " in the order of the lookup key; every column is read once for all films.

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace kinorell {

// The list kind (Settings/ImpPlus).
enum class TypeListe { Simple = 0, ParSupport = 1, Standard = 2 };

// One optional column of the standard list.
struct ColonneListe {
  QString legende;      // the check box caption, also the column header
  QString etiquette;    // the label of the text file's block for the column
  int souligne;         // hyphens under that label
  int largeurTwips;     // width in the preview
  bool centree;
  bool numerique = false;  // numbers: sorted by their values
};

namespace ColonnesListe {
constexpr int kNombre = 10;
// Column headers of the title column and of the optional columns' boxes.
QString titre();  // "Titre du film"
const ColonneListe& colonne(int boite);  // boite 0 to 9
// The box whose caption is `entete`, -1 for none.
int boiteDe(const QString& entete);
}  // namespace ColonnesListe

// A list as the preview shows it and the outputs write it: columns (title first), rows in order.
struct LigneListe {
  qint32 numero = 0;       // the film's number, or the position from 1 in the title lists
  QStringList cellules;    // one text per column, the title first

  // The row's key: "N " + its number.
  QString cle() const { return QStringLiteral("N ") + QString::number(numero); }

  // The text of column `colonne`, empty past the row's last cell (without copying it).
  QStringView cellule(int colonne) const {
    return colonne < cellules.size() ? QStringView(cellules[colonne]) : QStringView();
  }
};

struct TableauListe {
  QStringList entetes;     // column headers, "Titre du film" first
  QVector<int> boites;     // the box of each column, -1 for the title
  QVector<LigneListe> lignes;

  bool vide() const { return lignes.isEmpty(); }
  // Columns: the title, then the ticked boxes in index order. No rows.
  static TableauListe colonnes(const QVector<int>& boitesCochees);
};

namespace LectureListes {

// Progress of a long read, 0 to 100.
using Progression = std::function<void(int)>;

// Every non-empty film title, in title order (the simple list; the titles chooser).
QStringList titres();
// Every non-empty support type name, in name order.
QStringList typesSupport();
// The titles of the films of the support type named `nom`, in film-number order (empty when no
// type has that name).
QStringList titresDuType(const QString& nom);

// The standard list: every film in title order, keyed "N " + its number, with the columns of the
// ticked boxes (0 to 9, any order). Throws ErreurCatalogue; nothing partial is returned.
TableauListe standard(const QVector<int>& boitesCochees, const Progression& progression = {});
// A title list as a preview: the title column only, rows keyed by their position from 1.
TableauListe depuisTitres(const QStringList& titres);

}  // namespace LectureListes
}  // namespace kinorell
