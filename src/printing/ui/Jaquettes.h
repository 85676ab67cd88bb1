#pragma once
// The jacket tab of the print window: the big jacket of a DVD or video cassette box (DVD), the CD
// preview for jackets, labels, booklets and pouches (VCD), and the cassette label editor
// (Etiquette: a cut-out of a film picture, or one to five typed lines). Opening the tab lays out
// the preview of the chosen product; the print button captures the preview areas of the product's
// plan and prints each at its rectangle of the label sheet, in millimetres plus the offsets.

#include "printing/Gabarits.h"
#include "printing/RemplissageJaquette.h"
#include "printing/StyleJaquette.h"
#include "printing/ui/DessinsJaquette.h"
#include "printing/ui/OngletJaquette.h"

#include <QImage>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kinorell {

class BoutonImage;
class EtiquetteCliquable;
class Impression;
class PanneauFond;
struct Boite;

class Jaquettes : public OngletJaquette {
  Q_OBJECT
 public:
  Jaquettes(Impression* fenetre, QWidget* cadre);
  ~Jaquettes() override;

  void activer() override;
  void preparer() override;
  void cacherSaisie() override;
  void viderPhotos() override;

  // The style of ColorJaq applied to the previews; the fill from the film on view.
  void AppliquerStyleJaquette();
  void RemplirJaquette();
  const StyleJaquette& styleApplique() const { return style_; }

  // Big jacket.
  void DvdVhs_Click(int index);
  void Rectoverso_Click();
  // Buttons under the tab: 0 the style dialog, 1 the print.
  void Impr2_Click(int index);
  // Cassette label editor: picture mode.
  void Cadre_Click(int index);
  void ImgRecto_Click();
  void Photo1_MouseDown(QPointF twips);
  void Photo1_MouseMove(QPointF twips);
  void Photo1_MouseUp();
  // Text mode.
  void STexte_Click(int index);
  void NbLigne_Click(int index);
  void Saisie_Click(int index);
  void ListeF_Click();

  // A preview area as it is drawn now (null when it is empty): one pixel per screen pixel, or,
  // given a `taille`, drawn again by its widgets at that size (text and pictures sharp at the
  // printer's resolution, not a screen picture enlarged).
  QImage capturer(ZoneCapture zone, const QSize& taille = {});
  // The cassette cut-out as the screen shows it (null until a crop is made), and the same area
  // drawn again at the printer's resolution for the label's printed rectangle.
  const QImage& decoupe() const { return decoupe_; }
  const QImage& decoupeImpression() const { return decoupeImpression_; }
  // The capture holder: the last picture captured.
  const QImage& Picture1() const { return holder_; }
  EtatGabarit etatGabarit() const;
  int ligneCourante() const { return ligneCourante_; }

  // Controls (names of the window's design).
  QLabel* TPapier = nullptr;
  PanneauCouleur* DVD = nullptr;
  QWidget* Centre = nullptr;
  QLabel* TitreDVD = nullptr;
  ImageEtiree* Photo = nullptr;
  std::array<QLabel*, 16> Lib{};
  std::array<QLabel*, 12> Dataa{};
  std::array<QLabel*, 4> Comb{};
  std::array<QRadioButton*, 2> DvdVhs{};
  QCheckBox* Rectoverso = nullptr;

  PanneauCouleur* VCD = nullptr;
  std::array<QLabel*, 2> TitreVCD{};
  QWidget* droitVcd = nullptr;
  ImageEtiree* PhotoVcd = nullptr;
  Cercle* cercle = nullptr;
  PanneauFond* cacheGauche = nullptr;
  PanneauFond* CacheDroit = nullptr;
  QWidget* Jaq = nullptr;
  std::array<QRadioButton*, 2> Jaquet{};
  QWidget* Etiq = nullptr;
  std::array<QRadioButton*, 2> Etiqu{};
  std::array<BoutonImage*, 2> Impr2{};

  QWidget* Etiquette = nullptr;
  QWidget* Shape = nullptr;
  ImageDecoupe* Photo1 = nullptr;
  std::array<CadreEtiquette*, 12> Etiqq{};
  ImageEtiree* ImSelection = nullptr;
  Pointille* CadreResize = nullptr;
  Pointille* SSelection = nullptr;
  QRect Selection;  // the captured rectangle of the last crop, pixels in Etiquette
  EtiquetteCliquable* ImgRecto = nullptr;
  std::array<EtiquetteCliquable*, 2> STexte{};

  QWidget* FondSaisie = nullptr;
  QLabel* Label2 = nullptr;
  QComboBox* ListeF = nullptr;
  QWidget* Ssaisie = nullptr;
  QWidget* ShSaisie = nullptr;
  std::vector<QLineEdit*> Saisie;
  std::array<QRadioButton*, 5> NbLigne{};

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void construireGrandeJaquette();
  void construireVcd();
  void construireEtiquette();
  void construireSaisie();
  void placerPhoto(ImageEtiree* image, const Boite& cadre, bool couvrir);
  void styliserLigne(QLineEdit* l);
  QLineEdit* nouvelleLigne();
  // True when the page went out; otherwise `erreur` says why. Either way, `captures` receives the
  // message of each capture saved on the way (sel.bmp, sel2.bmp) that could not be written.
  bool imprimer(QString* erreur, QStringList* captures);
  void placerZoneTexte();

  Impression* fenetre_;
  StyleJaquette style_;
  RemplissageJaquette rempli_;
  QImage imageTemp_;          // the picture the fits copy (the shown film's, or the one chosen)
  bool photoAChanger_ = true; // the next fill reloads the film's picture
  qint32 filmRempli_ = -1;
  QImage decoupe_;
  QImage decoupeImpression_;
  QImage holder_;
  bool selectionEnCours_ = false;
  QPointF depart_;
  int ligneCourante_ = 0;
};

}  // namespace kinorell
