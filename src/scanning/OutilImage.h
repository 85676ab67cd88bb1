#pragma once
// What the image tool keeps and does, without its window: the picture at full size, the picture on
// show and the drawing surface that is saved, the remembered path of the last file opened, the
// file name the dialogs propose, whether the tools are on, and where the shown picture is fitted.
// The window shows this state and hands its tool buttons to Outil().

#include "scanning/Scan.h"

#include <QImage>
#include <QString>
#include <memory>

namespace kinorell {

class OutilImage {
 public:
  OutilImage();
  ~OutilImage();
  OutilImage(const OutilImage&) = delete;
  OutilImage& operator=(const OutilImage&) = delete;

  // The tool buttons.
  enum { TournerGauche = 0, TournerDroite = 1, Ouvrir = 2, Sauvegarder = 3, Horizontale = 4, Verticale = 5,
         Scanner = 6, NombreOutils = 7 };
  // The frame the pictures are fitted into, in twips, in the window's background panel.
  static constexpr Scan::RectTwips Cadre{2805, 1200, 6195, 6195};
  // Background of the drawing surface where it holds no picture (the system window colour).
  static constexpr QRgb FondSurface = 0xFFFFFFFF;

  // Runs the tool of a button other than the scanner (0 to 5); false when nothing was done.
  bool Outil(int index, const Scan::Progression& progression = {});

  // Open: the open dialog, then the picture read from the chosen file (an empty choice empties
  // the picture). Afterwards nomFichier() holds the chosen path, or is empty when cancelled.
  void OuvrirImage();
  // Save: the save dialog, then the shown picture written as a bitmap where the user chose.
  // True when the dialog was confirmed and the file written.
  bool EnregistrerImage();
  bool TournerPlus90(const Scan::Progression& progression = {});
  bool TournerMoins90(const Scan::Progression& progression = {});
  bool MiroirHorizontal();
  bool MiroirVertical();
  // A picture delivered by the scanner: tools on, shown with the acquisition's fit.
  void recevoirAcquisition(const QImage& image);

  bool outilsActifs() const { return outils_; }
  // Whether the tool of a button can be used now (open and scanner always).
  bool outilActif(int index) const { return index == Ouvrir || index == Scanner || outils_; }
  const QImage& photoScan() const { return photoScan_; }    // on show
  const QImage& photoScan1() const { return photoScan1_; }  // at full size, source of the tools
  const QImage& photoScan2() const { return photoScan2_; }  // last drawn or saved
  const QString& tag() const { return tag_; }
  const QString& nomFichier() const { return nomFichier_; }
  const Scan::Placement& placement() const { return placement_; }

  // Waits until the temporary bitmap is as the last tool left it (written after a turn, taken
  // away after a mirror); false when that failed.
  bool attendreFichier();

  // The folder the dialogs open in: the last file opened, or the data folder's "image".
  QString dossierInitial() const;

  static QString filtreOuvrir();
  static QString filtreBmp();
  static QString filtreEnregistrer();

 private:
  bool tourner(float angle, const Scan::Progression& progression);
  bool miroir(bool horizontal);
  // The drawn result becomes the picture on show, at full size and as drawn.
  void prendre(const QImage& resultat);
  void ajuster();

  QImage photoScan_, photoScan1_, photoScan2_;
  QImage propre2_;  // the drawing surface's own picture, given at every open and save
  QString tag_, nomFichier_;
  bool outils_ = false;
  Scan::Placement placement_;
  class Fichier;
  std::unique_ptr<Fichier> fichier_;  // the temporary bitmap, written in the background
  int attenteFin_ = 0;                // quitting the program waits for it
};

}  // namespace kinorell
