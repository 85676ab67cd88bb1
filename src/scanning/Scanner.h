#pragma once
// The scanner as the image tool sees it: a list of sources to choose from, and the acquisition of
// one picture from a source. The program installs the SANE scanner; tests may install another.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>

namespace kinorell {

struct SourceImage {
  QString nom;      // the device's name, as the acquisition takes it
  QString libelle;  // what the user reads: maker, model, kind
};

// Settings applied to the device before the acquisition, in this order (a setting may make the
// next one available), by the device's option names: "mode" ("Color", "Gray", "Lineart"),
// "resolution" (dots per inch)... A setting the device does not offer is passed over.
using ReglagesScanner = QList<QPair<QByteArray, QVariant>>;

struct ResultatAcquisition {
  QImage image;     // null when nothing was acquired
  bool annulee = false;
  QString erreur;   // French reason when the device failed
};

class Scanner {
 public:
  // Progress of the transfer: bytes received out of those expected (0 when unknown). Returning
  // false cancels the acquisition.
  using Progression = std::function<bool(qint64 recus, qint64 attendus)>;

  virtual ~Scanner() = default;
  // The sources present now; empty with no scanner (`erreur` set when the scanner library failed).
  virtual QList<SourceImage> sources(QString* erreur = nullptr) = 0;
  virtual ResultatAcquisition acquerir(const QString& source, const ReglagesScanner& reglages,
                                       const Progression& progression = {}) = 0;

  // The scanner in use: by default the SANE one.
  static Scanner& courant();
  static void installer(Scanner* s);  // not owned; nullptr goes back to SANE
};

}  // namespace kinorell
