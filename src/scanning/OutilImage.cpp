/*
 * This file keeps the image tool's state and carries out the tool buttons that Outil() dispatches.
 * Open and save go through the dialogs. A turn or a mirror starts from a copy of the shown picture
 * in photoScan1_, and prendre() then puts the result in all three pictures. After each turn or
 * mirror, a Fichier thread of its own writes or removes the temporary bitmap. The constructor
 * registers a wait on that thread for when the program quits, and the destructor takes the wait
 * away again.
 */
#include "scanning/OutilImage.h"

#include "shell/Dialogues.h"
#include "shell/Dossiers.h"
#include "shell/Programme.h"

#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace kinorell {

namespace {

QString fichierTemporaire() { return Dossiers::fichier(QStringLiteral("temp.bmp")); }

// The reader's cause in French (its own text is English).
QString raisonLecture(const QImageReader& r) {
  switch (r.error()) {
    case QImageReader::FileNotFoundError: return QStringLiteral("le fichier est absent.");
    case QImageReader::DeviceError: return QStringLiteral("le fichier ne peut pas être lu.");
    case QImageReader::UnsupportedFormatError: return QStringLiteral("ce n'est pas une image d'un format reconnu.");
    case QImageReader::InvalidDataError: return QStringLiteral("l'image est endommagée.");
    default: return QStringLiteral("l'image ne peut pas être décodée.");
  }
}

// Gives back a null image when reading fails, and sets the message only when erreur is given.
QImage lire(const QString& chemin, QString* erreur) {
  QImageReader r(chemin);
  QImage image = r.read();
  if (image.isNull() && erreur)
    *erreur = QStringLiteral("L'image « %1 » n'a pas pu être lue : %2").arg(chemin, raisonLecture(r));
  return image;
}

}  // namespace

// The temporary bitmap is written or taken away by a thread of its own, one request after the
// other, so that a tool never waits for the disk. A request not yet begun gives way to the next.
class OutilImage::Fichier {
 public:
  // Waiting first lets a pending or running request finish rather than be dropped. Only after that
  // is the loop told to stop and the thread joined.
  ~Fichier() {
    attendre();
    {
      std::lock_guard<std::mutex> verrou(m_);
      arreter_ = true;
    }
    cv_.notify_all();
    if (fil_.joinable()) fil_.join();
  }

  // Replaces any request the thread has not yet taken, so only the newest pending one runs. The
  // thread is started by the first request.
  void demander(std::function<bool()> travail) {
    {
      std::lock_guard<std::mutex> verrou(m_);
      suivant_ = std::move(travail);
      if (!fil_.joinable()) fil_ = std::thread([this] { boucle(); });
    }
    cv_.notify_all();
  }

  // Blocks until nothing is pending and nothing is running, then returns the result of the last
  // finished request. Before any request has run, it returns true.
  bool attendre() {
    std::unique_lock<std::mutex> verrou(m_);
    cv_.wait(verrou, [this] { return !suivant_ && !occupe_; });
    return ok_;
  }

 private:
  // The work runs with the mutex released, so demander() can queue the next request meanwhile and
  // attendre() waits for both to be done.
  void boucle() {
    std::unique_lock<std::mutex> verrou(m_);
    for (;;) {
      cv_.wait(verrou, [this] { return arreter_ || suivant_; });
      // A wake-up with work still pending runs that work first, even after arreter_ is set.
      if (!suivant_) return;
      std::function<bool()> travail = std::move(suivant_);
      suivant_ = nullptr;
      occupe_ = true;
      verrou.unlock();
      const bool ok = travail();
      verrou.lock();
      ok_ = ok;
      occupe_ = false;
      cv_.notify_all();
    }
  }

  std::mutex m_;
  std::condition_variable cv_;
  // An empty function means that nothing is pending.
  std::function<bool()> suivant_;
  bool occupe_ = false, ok_ = true, arreter_ = false;
  std::thread fil_;
};

QString OutilImage::filtreOuvrir() {
  return QStringLiteral("Tous les fichiers images (*.bmp;*.jpg;*.wmf;*.ico)|*.bmp;*.jpg;*.wmf;*.ico");
}
QString OutilImage::filtreBmp() { return QStringLiteral("Format Bitmap (*.bmp)|*.bmp"); }
QString OutilImage::filtreEnregistrer() {
  return QStringLiteral("Tous les fichiers images (*.bmp;*.wmf;*.ico)|*.bmp;*.wmf;*.ico");
}

// An inactive tool does nothing and returns false. Open turns the tools on whenever a path was
// chosen, even one that could not be read, and a cancelled Open leaves them as they were. A
// successful save turns them off.
bool OutilImage::Outil(int index, const Scan::Progression& progression) {
  if (!outilActif(index)) return false;
  switch (index) {
    case TournerGauche: return TournerPlus90(progression);
    case TournerDroite: return TournerMoins90(progression);
    case Horizontale: return MiroirHorizontal();
    case Verticale: return MiroirVertical();
    case Ouvrir:
      OuvrirImage();
      if (!nomFichier_.isEmpty()) outils_ = true;
      return true;
    case Sauvegarder:
      if (!EnregistrerImage()) return false;
      outils_ = false;
      return true;
    default: return false;
  }
}

// tag_ is the path last returned by Open, so cancelling Open sends the next dialog back to the
// data folder's "image".
QString OutilImage::dossierInitial() const {
  if (tag_.trimmed().isEmpty()) return Dossiers::dossier(QStringLiteral("image"));
  return tag_;
}

void OutilImage::OuvrirImage() {
  nomFichier_.clear();
  const QString dossier = dossierInitial();
  nomFichier_ = Dialogues::courant().ouvrirFichier(QStringLiteral("Ouvrir une image"), filtreOuvrir(), dossier);
  const QString f = nomFichier_;
  tag_ = f;
  if (f.isEmpty()) {
    photoScan1_ = QImage();
  } else {
    // A file that is not a picture leaves the previous one in place.
    QString erreur;
    const QImage image = lire(f, &erreur);
    if (image.isNull())
      Dialogues::erreur(erreur);
    else
      photoScan1_ = image;
  }
  // All the copies are reset from photoScan1_, including propre2_, so the drawing surface starts
  // again from the newly opened picture.
  photoScan_ = photoScan1_;
  propre2_ = photoScan1_;
  photoScan2_ = photoScan1_;
  ajuster();
}

bool OutilImage::EnregistrerImage() {
  const QString dossier = dossierInitial();
  QString filtre = filtreEnregistrer();
  // The check is case-sensitive. "photo.jpg" becomes "photo.bmp" and only the bitmap filter is
  // offered, while "photo.JPG" keeps its name and the full filter.
  if (nomFichier_.endsWith(QLatin1String("jpg"), Qt::CaseSensitive)) {
    filtre = filtreBmp();
    nomFichier_ = nomFichier_.chopped(3) + QStringLiteral("bmp");
  }
  // With no name yet, the dialog is given the folder followed by a slash.
  const QString propose = nomFichier_.isEmpty() ? dossier + QLatin1Char('/') : nomFichier_;
  // An existing picture is replaced only when the user says so.
  const QString f = Dialogues::fichierAEcrire(QStringLiteral("Enregistrer l'image"), filtre, propose);
  if (f.isEmpty()) return false;
  nomFichier_ = f;
  // These copies take the shown picture before the write, so they change even when the write
  // fails.
  propre2_ = photoScan_;
  photoScan2_ = photoScan_;
  QString erreur;
  if (!Scan::ecrireBmp(photoScan2_, f, &erreur)) {
    Dialogues::erreur(erreur);
    return false;
  }
  // The shown picture becomes the bitmap as read back from disk. If that reading fails, the
  // picture in memory stays and the message is not shown.
  const QImage relue = lire(f, &erreur);
  if (!relue.isNull()) photoScan_ = relue;
  return true;
}

bool OutilImage::TournerPlus90(const Scan::Progression& progression) { return tourner(Scan::AngleGauche, progression); }
bool OutilImage::TournerMoins90(const Scan::Progression& progression) { return tourner(Scan::AngleDroite, progression); }
bool OutilImage::MiroirHorizontal() { return miroir(true); }
bool OutilImage::MiroirVertical() { return miroir(false); }

bool OutilImage::tourner(float angle, const Scan::Progression& progression) {
  if (photoScan_.isNull()) return false;
  if (!Scan::tourAdmis(photoScan_.size())) {
    Dialogues::erreur(Scan::messageTropGrande(photoScan_.size()));
    return false;
  }
  photoScan1_ = photoScan_;
  // The destination has the source's width and height swapped and comes from propre2_ where it
  // reaches. FondSurface fills the rest.
  QImage destination = Scan::destinationTour(photoScan1_, propre2_, FondSurface);
  Scan::TournerImage(photoScan1_, destination, angle, progression);
  // The result is shown before the temporary write is requested. The lambda captures destination
  // by value, so the thread keeps its own image after tourner() returns.
  prendre(destination);
  // The turned picture is also left in the data folder's temporary bitmap, written meanwhile.
  fichier_->demander([destination] { return Scan::ecrireBmp(destination, fichierTemporaire(), nullptr); });
  return true;
}

bool OutilImage::miroir(bool horizontal) {
  if (photoScan_.isNull()) return false;
  if (!Scan::miroirAdmis(photoScan_.size())) {
    Dialogues::erreur(Scan::messageTropGrande(photoScan_.size()));
    return false;
  }
  photoScan1_ = photoScan_;
  const QImage source = photoScan1_.convertToFormat(QImage::Format_RGB32);
  QImage resultat = horizontal ? Scan::MiroirHorizontal(source) : Scan::MiroirVertical(source);
  // As a bitmap file would give it back: pixels only.
  resultat.setColorSpace(QColorSpace());
  prendre(resultat);
  // A mirror leaves no temporary bitmap behind.
  fichier_->demander([] {
    QFile f(fichierTemporaire());
    return !f.exists() || f.remove();
  });
  return true;
}

void OutilImage::prendre(const QImage& resultat) {
  photoScan2_ = resultat;
  photoScan1_ = resultat;
  photoScan_ = resultat;
  ajuster();
}

// fichier_ is declared before attenteFin_, so it exists before the quit wait that calls it is
// registered.
OutilImage::OutilImage()
    : fichier_(std::make_unique<Fichier>()), attenteFin_(ajouterAttenteFin([this] { fichier_->attendre(); })) {}

// The quit wait is removed before fichier_ is destroyed, so quitting never calls into a destroyed
// Fichier. Fichier's destructor then waits for its last request.
OutilImage::~OutilImage() { retirerAttenteFin(attenteFin_); }

bool OutilImage::attendreFichier() { return fichier_->attendre(); }

// photoScan2_ and propre2_ are left as they were. The fit uses margins 0 and 10 instead of
// ajuster()'s 50 and 50.
void OutilImage::recevoirAcquisition(const QImage& image) {
  outils_ = true;
  photoScan1_ = image;
  photoScan_ = image;
  placement_ = Scan::ajusterAcquisition(Cadre, image.width(), image.height());
}

void OutilImage::ajuster() { placement_ = Scan::AjusterImageScan(Cadre, photoScan1_.width(), photoScan1_.height()); }

}  // namespace kinorell
