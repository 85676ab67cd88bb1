#pragma once
// One printed page of pictures: each picture stretched into its rectangle in millimetres, the
// origin at the paper's top-left corner (the label sheets are measured from it, whatever margins
// the printer set-up shows). Works on any paged device (the printer, a PDF writer). Every failure
// is reported: a device that cannot start, a missing picture, a device that reports an error
// while drawing.

#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QVector>
#include <functional>

class QPagedPaintDevice;

namespace kinorell {

struct DessinPage {
  QImage image;
  QRectF mm;  // offsets already added
};

namespace ImpressionPage {

// Prints one page with `orientation` on the whole paper: true when the page went out whole. The
// device's page layout is given back as it was (its margins stay those of the set-up). On failure
// `erreur` gets a French reason and nothing is drawn further; `enErreur`, when given, is asked
// after the drawing whether the device failed meanwhile (it may abort the job itself).
bool imprimer(QPagedPaintDevice& device, QPageLayout::Orientation orientation, const QVector<DessinPage>& dessins,
              QString* erreur, const std::function<bool()>& enErreur = {});

// The pixel size of a picture printed into `mm` at `resolution` dots per inch, the resolution
// held to at most kResolutionMaximum (a whole-page jacket stays near 110 MB of pixels).
constexpr int kResolutionMaximum = 600;
QSize pixelsImpression(const QSizeF& mm, int resolution);

// Saves a capture as a bitmap in the data folder (sel.bmp, sel2.bmp), replacing the earlier one
// (an empty picture writes nothing). An empty text on success, otherwise what the user is told, in
// French; the earlier file is then as it was.
QString enregistrerCapture(const QImage& image, const QString& nom);

}  // namespace ImpressionPage
}  // namespace kinorell
