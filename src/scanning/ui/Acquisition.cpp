/*
 * Lays out the image tool window and sends each tool button to OutilImage, or, for the scanner
 * button, to the source dialog and the scanner. A click locks the window by setting the busy flag
 * and disabling minimise and quit. It then runs the work while a progress strip along the bottom
 * is redrawn and events are let through, then unlocks and calls afficher, which reads back which
 * tools are enabled, the picture and its fitted place.
 */
#include "scanning/ui/Acquisition.h"

#include "scanning/Scanner.h"
#include "shell/Dialogues.h"
#include "shell/Restauration.h"
#include "shell/ui/Attente.h"
#include "shell/ui/BoutonImage.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <cmath>

namespace kinorell {

namespace {

// One tool button: the base name of its pictures under the scanning resources, its tooltip, and
// its place in twips. The array index is the OutilImage tool index that the click passes on.
struct DefinitionOutil {
  const char* image;
  const char* bulle;
  int left, top, largeur, hauteur;
};
// The tool buttons by index: their pictures carry their labels.
constexpr DefinitionOutil kOutils[OutilImage::NombreOutils] = {
    {"gauche", "Tourner d'un quart de tour vers la gauche", 435, 3000, 2025, 705},
    {"droite", "Tourner d'un quart de tour vers la droite", 9360, 3000, 1980, 630},
    {"ouvrir", "Ouvrir une image", 435, 1080, 1980, 630},
    {"sauvegarder", "Enregistrer l'image au format bitmap", 9360, 1080, 1980, 630},
    {"horizontale", "Miroir gauche-droite", 9360, 5040, 2025, 705},
    {"verticale", "Miroir haut-bas", 435, 5280, 2025, 705},
    {"scanner", "Numériser une image", 5160, 240, 2025, 705},
};

QLabel* aplat(QWidget* parent, const char* couleur) {
  auto* l = new QLabel(parent);
  l->setStyleSheet(QStringLiteral("background: %1;").arg(QLatin1String(couleur)));
  return l;
}

}  // namespace

// Returned by reference so tests can assign their own answer; the default opens the dialog over
// whichever window is active at the call.
Acquisition::ChoixSourceFn& Acquisition::choixSource() {
  static ChoixSourceFn f = [](const QList<SourceImage>& sources) {
    return ChoixSource::choisir(sources, QApplication::activeWindow());
  };
  return f;
}

Acquisition::Acquisition() : FenetreSecondaire(CodeFenetre::Acquisition, Taille::Grande, 12015, 9030) {
  definirSousTitre(QStringLiteral("Acquisition d'image"), 7030, 100, 3000);
  placer(Titre[0], 500, 100, 2700, 240);
  placer(Titre[1], 530, 75, 2700, 240);
  placer(Titre[2], 7000, 75, 3000, 240);
  placer(Mini, 10700, 10, 375, 405);
  placer(Quit, 11100, 10, 375, 405);
  placer(Fond, 120, 405, 11760, 8470);

  // Three nested squares, each inset within the last: the frame picture, a black square and a grey
  // one, all below the picture label.
  CadreListe[2] = new QLabel(Fond);
  CadreListe[2]->setPixmap(QPixmap(QStringLiteral(":/images/scanning/cadre.svg")));
  CadreListe[2]->setScaledContents(true);
  placer(CadreListe[2], 2520, 960, 6705, 6705);
  Label1 = aplat(Fond, "black");
  placer(Label1, 2700, 1080, 6435, 6435);
  Cadre = aplat(Fond, "#404040");
  placer(Cadre, 2805, 1200, 6195, 6195);
  PhotoScan = new QLabel(Fond);
  PhotoScan->setScaledContents(true);
  placer(PhotoScan, 0, 6840, 975, 975);
  PhotoScan->hide();

  // The progress strip: 75 twips high along the bottom, with Pb grown over it from width 0 by
  // progression, and both hidden between operations.
  PbCadre = aplat(Fond, "palette(base)");
  placer(PbCadre, 0, 8040, 11775, 75);
  PbCadre->hide();
  Pb = aplat(Fond, "#000040");
  placer(Pb, 0, 8040, 0, 75);
  Pb->hide();

  for (int i = 0; i < OutilImage::NombreOutils; ++i) {
    const DefinitionOutil& d = kOutils[i];
    auto* b = new BoutonImage(Fond, BoutonImage::Genre::Bascule);
    const QString base = QStringLiteral(":/images/scanning/%1").arg(QLatin1String(d.image));
    b->definirImages(base + QStringLiteral(".svg"), base + QStringLiteral("_survol.svg"),
                     base + QStringLiteral("_enfonce.svg"));
    b->setToolTip(QString::fromUtf8(d.bulle));
    placer(b, d.left, d.top, d.largeur, d.hauteur);
    connect(b, &QAbstractButton::clicked, this, [this, i] { Btn_ScanS_Click(i); });
    Btn_ScanS.push_back(b);
  }
  // Tab takes the tools as they read: the scanner at the top, then row by row, left to right.
  QList<QWidget*> ordre;
  for (int i : {OutilImage::Scanner, OutilImage::Ouvrir, OutilImage::Sauvegarder, OutilImage::TournerGauche,
                OutilImage::TournerDroite, OutilImage::Verticale, OutilImage::Horizontale})
    ordre << Btn_ScanS[size_t(i)];
  enchainerTabulation(ordre);
  afficher();
}

void Acquisition::Btn_ScanS_Click(int index) {
  BoutonImage* b = Btn_ScanS[size_t(index)];
  // A toggle button also reports the click that releases it; only the press acts.
  if (!b->estEnfonce()) return;
  // progression lets events through, so a second click can arrive while a tool runs; occupe_ turns
  // it away, and the button is still released below.
  if (!occupe_) {
    verrouiller(true);
    if (index == OutilImage::Scanner) {
      AcquerirImage();
    } else {
      Sablier sablier;
      outil_.Outil(index, [this](int fait, int total) { progression(fait, total); });
      finProgression();
    }
    verrouiller(false);
    afficher();
  }
  b->relacher();
}

void Acquisition::AcquerirImage() {
  QString erreur;
  const QList<SourceImage> sources = Scanner::courant().sources(&erreur);
  if (!erreur.isEmpty()) {
    Dialogues::erreur(erreur);
    return;
  }
  // An empty list still reaches the dialog, which then says no scanner was found; a cancelled
  // dialog or an empty device name stops here.
  const std::optional<ChoixScanner> choix = choixSource()(sources);
  if (!choix || choix->source.isEmpty()) return;
  ResultatAcquisition r;
  {
    Sablier sablier;
    // Only transfers of known size move the bar, and returning true never cancels; the block ends
    // the Sablier before any error dialog.
    r = Scanner::courant().acquerir(choix->source, choix->reglages, [this](qint64 recus, qint64 attendus) {
      if (attendus > 0) progression(recus, attendus);
      return true;
    });
    finProgression();
  }
  if (r.image.isNull()) {
    // A null image that is neither cancelled nor given a reason shows nothing.
    if (!r.annulee && !r.erreur.isEmpty()) Dialogues::erreur(r.erreur);
    return;
  }
  outil_.recevoirAcquisition(r.image);
  afficher();
}

void Acquisition::Quit_Click() {
  // Refused while busy even though verrouiller disables the button, for calls that do not come
  // through it.
  if (occupe_) return;
  FenetreSecondaire::Quit_Click();
}

void Acquisition::verrouiller(bool oui) {
  occupe_ = oui;
  Mini->setEnabled(!oui);
  Quit->setEnabled(!oui);
}

void Acquisition::progression(qint64 fait, qint64 total) {
  // A total of zero or less would divide by zero, so the bar keeps its width. Example: 50 of 200
  // on a 785-wide strip gives 196, and overruns are cut to the strip's width.
  if (total <= 0) return;
  const int largeur = int(double(fait) / double(total) * PbCadre->width());
  Pb->resize(std::min(largeur, PbCadre->width()), Pb->height());
  if (!PbCadre->isVisible()) {
    PbCadre->show();
    Pb->show();
    // Raised so it paints above its strip; repaint draws at once and processEvents lets the screen
    // update while the operation is still running.
    Pb->raise();
  }
  Pb->repaint();
  QCoreApplication::processEvents();
}

void Acquisition::finProgression() {
  PbCadre->hide();
  Pb->hide();
  Pb->resize(0, Pb->height());
}

void Acquisition::afficher() {
  for (int i = 0; i < OutilImage::NombreOutils; ++i) Btn_ScanS[size_t(i)]->setEnabled(outil_.outilActif(i));
  const QImage& image = outil_.photoScan();
  if (image.isNull()) {
    PhotoScan->clear();
    PhotoScan->hide();
    return;
  }
  const Scan::Placement& p = outil_.placement();
  // Placement holds twips as doubles; each side is rounded to the nearest whole twip for placer,
  // and the label is raised above the frame labels.
  PhotoScan->setPixmap(QPixmap::fromImage(image));
  placer(PhotoScan, int(std::lround(p.left)), int(std::lround(p.top)), int(std::lround(p.largeur)),
         int(std::lround(p.hauteur)));
  PhotoScan->show();
  PhotoScan->raise();
}

}  // namespace kinorell
