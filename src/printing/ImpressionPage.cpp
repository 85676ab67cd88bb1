/*
 * Prints lists of pictures onto a paged device, sizes captures in pixels and saves them as
 * bitmaps. imprimer checks every picture before touching the device, switches to a full-page
 * layout, draws, and restores the earlier layout on every exit.
 */
#include "printing/ImpressionPage.h"

#include "shell/Dossiers.h"
#include "shell/FichierEntier.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace kinorell::ImpressionPage {

bool imprimer(QPagedPaintDevice& device, QPageLayout::Orientation orientation, const QVector<DessinPage>& dessins,
              QString* erreur, const std::function<bool()>& enErreur) {
  // The reason is written only when erreur is non-null, and false is returned, so each failure is
  // a single return.
  auto echec = [erreur](const QString& texte) {
    if (erreur) *erreur = texte;
    return false;
  };
  // This check runs before the layout changes, so bad input leaves the device untouched.
  for (const DessinPage& d : dessins)
    if (d.image.isNull() || d.mm.isEmpty())
      return echec(QStringLiteral("La zone à imprimer est vide : rien n'a été envoyé à l'imprimante."));
  // The whole paper for this page: the set-up's margins would move every rectangle.
  const QPageLayout avant = device.pageLayout();
  QPageLayout page = avant;
  page.setOrientation(orientation);
  page.setMode(QPageLayout::FullPageMode);
  // If the full layout is refused, only the orientation is set and the set-up's margins remain.
  if (!device.setPageLayout(page)) device.setPageOrientation(orientation);
  // The guard is built after the painter and so destroyed before it. It ends a still-active
  // painter and then restores the saved layout on every return.
  struct Retour {
    QPagedPaintDevice& d;
    const QPageLayout& l;
    QPainter& p;
    ~Retour() {
      if (p.isActive()) p.end();
      d.setPageLayout(l);
    }
  };
  QPainter p;
  const Retour retour{device, avant, p};
  if (!p.begin(&device))
    return echec(QStringLiteral("L'impression n'a pas pu commencer : l'imprimante n'est pas disponible ou le "
                                "document ne peut pas être écrit."));
  // Millimetres from the paper's top-left corner.
  p.scale(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  for (const DessinPage& d : dessins) p.drawImage(d.mm, d.image);
  // The painter is ended before reporting, so the device closes the page it was given.
  if (enErreur && enErreur()) {
    p.end();
    return echec(QStringLiteral("L'imprimante a signalé une erreur pendant l'impression : la page a été annulée."));
  }
  if (!p.end()) return echec(QStringLiteral("La page n'a pas pu être terminée : l'impression a échoué."));
  return true;
}

QSize pixelsImpression(const QSizeF& mm, int resolution) {
  // For example, 297x210 mm at 600 dpi is about 23.62 pixels per mm, giving 7016x4961. A
  // resolution of zero or less counts as 1, and each side is at least 1 pixel.
  const double points = std::clamp(resolution, 1, kResolutionMaximum) / 25.4;
  return {std::max(1, qRound(mm.width() * points)), std::max(1, qRound(mm.height() * points))};
}

QString enregistrerCapture(const QImage& image, const QString& nom) {
  if (image.isNull()) return {};
  FichierEntier f(Dossiers::fichier(nom));
  // The steps short-circuit. When the file reports a code, its own reason is used; otherwise the
  // bitmap conversion is named, and the file is then abandoned.
  if (f.ouvrir() && image.save(&f, "BMP") && f.valider()) return {};
  const QString raison = f.code() ? f.raison() : QStringLiteral("l'image n'a pas pu être convertie en bitmap.");
  f.abandonner();
  return QStringLiteral("La capture n'a pas pu être enregistrée dans « %1 » : %2").arg(nom, raison);
}

}  // namespace kinorell::ImpressionPage
