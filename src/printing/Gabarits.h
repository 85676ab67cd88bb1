#pragma once
// The label sheets in millimetres: which layout the jacket tab shows for a product, the print plan
// of each product (page orientation, the preview areas captured in order, the capture file and
// the printed rectangle of each), and every printed rectangle of the sheets (TypeGabarit), before
// and after the user's print offsets.

#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QVector>
#include <optional>

namespace kinorell {

// What the print depends on besides the screen: the product and its page settings.
struct ChoixPage {
  QString produit;            // Settings/ChoixPaper, "Q2101" .. "Q2114" (anything else: a CD label)
  bool pageDvd = true;        // DVD/EtiquetteDVD: Q2110 prints its DVD jacket page
  bool pageJaquettes = true;  // DVD/EtiquetteDVDLivret: Q2113 prints its jacket back page
  int numEtiquette = 0;       // Etiquettes/NumEtiquette, 0 to 11 (0 to 5 spines, 6 to 11 faces)

  static ChoixPage depuisReglages();
};

// The six layouts of the jacket tab.
enum class GroupeJaquette {
  GrandeJaquette,  // DVD: Q2111, Q2110 on its DVD page
  EtiquetteXxl,    // VCD as a disc: Q2110 on its label page
  Cassette,        // Etiquette: Q2112
  JaquetteCd,      // VCD as a jacket: Q2101, Q2102, Q2114, Q2113 on its booklet page
  DosLivret,       // VCD, right half masked: Q2113 on its jacket page
  EtiquettesCd     // VCD as a disc: Q2103 .. Q2109 and any other code
};

// A preview area the print command captures.
enum class ZoneCapture {
  GrandeJaquette,  // the whole panel DVD
  GaucheVcd,       // VCD less the width of its disc picture
  DroiteVcd,       // the disc picture cercle
  TexteFace,       // the cassette text zone of a face label
  TexteTranche     // the cassette text zone of a spine label
};

struct CaptureImpression {
  ZoneCapture zone;
  QString fichier;  // "sel.bmp" or "sel2.bmp" in the data folder
  int gabarit;      // TypeGabarit 1 to 9
  bool operator==(const CaptureImpression& o) const {
    return zone == o.zone && fichier == o.fichier && gabarit == o.gabarit;
  }
};

struct PlanImpression {
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QVector<CaptureImpression> captures;  // in page order
  bool decoupe = false;                 // cassette picture mode: the crop, no capture
  bool cacherEtiquette = false;         // Q2110 and Q2111 hide the cassette label panel first
};

// How the options of the jacket tab stand when a rectangle is computed.
struct EtatGabarit {
  bool dvd = true;         // the DVD box option DvdVhs(0) is chosen (otherwise VHS)
  int etiquetteCd = -1;    // Etiq: -1 not offered, 0 "Etiquette Haut", 1 "Etiquette Bas"
  int jaquetteCd = -1;     // Jaq: -1 not offered, 0 "Jaquette Haut", 1 "Jaquette Bas"
  int numEtiquette = 0;    // Etiquettes/NumEtiquette
};

// The user's print offsets in millimetres (PrintMarge/MargeLeft and MargeTop).
struct Decalage {
  double gauche = 0;
  double haut = 0;
  static Decalage depuisReglages();
};

namespace Gabarits {

// The title panel's caption of a product; empty for a code that is none of the fourteen.
QString nomProduit(const QString& code);
GroupeJaquette groupe(const ChoixPage& c);
// The plan of one page; `saisieMontree`: the cassette editor shows its text entry.
PlanImpression plan(const ChoixPage& c, bool saisieMontree);

// The rectangle of a TypeGabarit 1 to 9 in mm, before the offsets; none outside 1 to 9.
std::optional<QRectF> rectangle(int type, const EtatGabarit& e);
// The rectangle of the cassette label's cut-out picture (picture mode), before the offsets.
QRectF rectangleDecoupe(int numEtiquette);
// A rectangle moved by the offsets; its size does not change.
QRectF decaler(const QRectF& mm, const Decalage& d);

// A stored label number: a text that is not a number, or one outside 0 to 11, reads 0.
int numeroEtiquette(const QString& texte);
inline bool estTranche(int numEtiquette) { return numEtiquette < 6; }

}  // namespace Gabarits
}  // namespace kinorell
