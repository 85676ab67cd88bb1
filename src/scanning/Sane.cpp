/*
 * This file reaches scanners through the SANE library, which is loaded on first use as a table of
 * function pointers. Scanner::courant() returns an installed scanner, or else the SaneScanner
 * singleton. That singleton starts SANE once, on the first sources() or acquerir(), and exits SANE
 * in its destructor only if it started it. An acquisition opens the device and applies each
 * setting by option name. Then it loops over frames: start, parameters, reads until EOF, and the
 * frame copied into a single RGB32 picture. It ends with cancel and close.
 */
#include "scanning/Sane.h"

#include "shell/Bibliotheque.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <cstring>
#include <vector>

namespace kinorell {

namespace {

// The SANE library, loaded when a scanner is first asked for rather than at every start of the
// program (it brings the USB and device libraries with it).
struct BibliothequeSane {
  // Each pointer takes its type from the SANE header's own declaration, so a signature that does
  // not match cannot be bound.
  decltype(&::sane_init) init;
  decltype(&::sane_exit) exit;
  decltype(&::sane_get_devices) get_devices;
  decltype(&::sane_open) open;
  decltype(&::sane_close) close;
  decltype(&::sane_cancel) cancel;
  decltype(&::sane_start) start;
  decltype(&::sane_read) read;
  decltype(&::sane_get_parameters) get_parameters;
  decltype(&::sane_control_option) control_option;
  decltype(&::sane_get_option_descriptor) get_option_descriptor;
  decltype(&::sane_strstatus) strstatus;
};

// nullptr when the library cannot be loaded.
const BibliothequeSane* sane() {
  // The lambda binds each entry point by its exported symbol name.
  return Bibliotheque::fonctions<BibliothequeSane>(QStringLiteral("sane"), 1, [](Bibliotheque& l, BibliothequeSane& s) {
    l.lier(s.init, "sane_init");
    l.lier(s.exit, "sane_exit");
    l.lier(s.get_devices, "sane_get_devices");
    l.lier(s.open, "sane_open");
    l.lier(s.close, "sane_close");
    l.lier(s.cancel, "sane_cancel");
    l.lier(s.start, "sane_start");
    l.lier(s.read, "sane_read");
    l.lier(s.get_parameters, "sane_get_parameters");
    l.lier(s.control_option, "sane_control_option");
    l.lier(s.get_option_descriptor, "sane_get_option_descriptor");
    l.lier(s.strstatus, "sane_strstatus");
  });
}

// A function-local static holding the installed scanner, nullptr until installer() sets it.
Scanner*& installe() {
  static Scanner* s = nullptr;
  return s;
}

// Called only after demarrer() has succeeded, so sane() is loaded here.
QString raison(SANE_Status s) { return QString::fromLocal8Bit(sane()->strstatus(s)); }

// One sample of a line, brought to 0..255. One-bit grey samples are set for black; one-bit
// colour samples are set for full intensity; 16-bit samples are in the machine's byte order.
int echantillon(const uchar* ligne, int k, int profondeur) {
  switch (profondeur) {
    // Bits are taken most significant first. For k = 10 this reads byte 1, bit 5.
    case 1: return (ligne[k >> 3] >> (7 - (k & 7))) & 1 ? 255 : 0;
    case 8: return ligne[k];
    case 16: {
      quint16 v;
      std::memcpy(&v, ligne + 2 * k, 2);
      // Keeps the high byte, so 0x1234 gives 0x12, which is 18. Any other depth gives 0.
      return v >> 8;
    }
    default: return 0;
  }
}

// Applies one setting by the option's name; a setting the device does not offer is passed over.
void appliquer(SANE_Handle h, const QByteArray& nom, const QVariant& valeur) {
  SANE_Int n = 0;
  // Option 0 holds the number of options, so the search starts at 1.
  if (sane()->control_option(h, 0, SANE_ACTION_GET_VALUE, &n, nullptr) != SANE_STATUS_GOOD) return;
  for (SANE_Int i = 1; i < n; ++i) {
    const SANE_Option_Descriptor* d = sane()->get_option_descriptor(h, i);
    if (!d || !d->name || nom != d->name) continue;
    // The first option with the name decides. If it is inactive or read-only, the search stops
    // without setting anything.
    if (!SANE_OPTION_IS_ACTIVE(d->cap) || !SANE_OPTION_IS_SETTABLE(d->cap)) return;
    switch (d->type) {
      case SANE_TYPE_BOOL: {
        SANE_Bool b = valeur.toBool() ? SANE_TRUE : SANE_FALSE;
        sane()->control_option(h, i, SANE_ACTION_SET_VALUE, &b, nullptr);
        return;
      }
      case SANE_TYPE_INT: {
        // Options whose size is not one word (arrays) are skipped.
        if (d->size != sizeof(SANE_Word)) return;
        SANE_Int v = valeur.toInt();
        sane()->control_option(h, i, SANE_ACTION_SET_VALUE, &v, nullptr);
        return;
      }
      case SANE_TYPE_FIXED: {
        if (d->size != sizeof(SANE_Word)) return;
        SANE_Fixed v = SANE_FIX(valeur.toDouble());
        sane()->control_option(h, i, SANE_ACTION_SET_VALUE, &v, nullptr);
        return;
      }
      case SANE_TYPE_STRING: {
        const QByteArray texte = valeur.toString().toUtf8();
        // Only a value the device lists, when it lists them.
        if (d->constraint_type == SANE_CONSTRAINT_STRING_LIST) {
          bool offerte = false;
          for (const SANE_String_Const* s = d->constraint.string_list; s && *s && !offerte; ++s) offerte = texte == *s;
          if (!offerte) return;
        }
        // The size of a string option includes its terminating NUL. A text as long as d->size is
        // refused, and the zero-filled buffer supplies the terminator.
        if (texte.size() >= d->size) return;
        std::vector<char> tampon(size_t(d->size), '\0');
        std::memcpy(tampon.data(), texte.constData(), size_t(texte.size()));
        // The status of the set is not checked, so a refused value goes unnoticed.
        sane()->control_option(h, i, SANE_ACTION_SET_VALUE, tampon.data(), nullptr);
        return;
      }
      default: return;
    }
  }
}

// Copies one frame into the picture (created by the first frame at the frame's size).
bool recevoirTrame(const SANE_Parameters& p, const QByteArray& donnees, QImage& image) {
  const int parLigne = p.bytes_per_line;
  if (parLigne <= 0 || p.pixels_per_line <= 0) return false;
  // Partial lines are dropped: 1000 bytes at 300 per line give 3 lines. When lines is known it
  // caps the count, and an unknown count (not positive) leaves the data to decide.
  int lignes = int(donnees.size() / parLigne);
  if (p.lines > 0) lignes = std::min(lignes, int(p.lines));
  if (lignes <= 0) return false;
  if (image.isNull()) {
    // The first frame sets the size and fills with white. Separate red, green and blue frames each
    // replace one channel, and later frames are clipped to this size.
    image = QImage(p.pixels_per_line, lignes, QImage::Format_RGB32);
    if (image.isNull()) return false;
    image.fill(Qt::white);
  }
  const int largeur = std::min(image.width(), int(p.pixels_per_line));
  const int hauteur = std::min(image.height(), lignes);
  for (int y = 0; y < hauteur; ++y) {
    const auto* l = reinterpret_cast<const uchar*>(donnees.constData()) + qsizetype(y) * parLigne;
    auto* d = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < largeur; ++x) {
      switch (p.format) {
        case SANE_FRAME_GRAY: {
          int g = echantillon(l, x, p.depth);
          if (p.depth == 1) g = 255 - g;  // a set bit is black
          d[x] = qRgb(g, g, g);
          break;
        }
        case SANE_FRAME_RGB:
          d[x] = qRgb(echantillon(l, 3 * x, p.depth), echantillon(l, 3 * x + 1, p.depth),
                      echantillon(l, 3 * x + 2, p.depth));
          break;
        case SANE_FRAME_RED: d[x] = qRgb(echantillon(l, x, p.depth), qGreen(d[x]), qBlue(d[x])); break;
        case SANE_FRAME_GREEN: d[x] = qRgb(qRed(d[x]), echantillon(l, x, p.depth), qBlue(d[x])); break;
        case SANE_FRAME_BLUE: d[x] = qRgb(qRed(d[x]), qGreen(d[x]), echantillon(l, x, p.depth)); break;
        // An unknown frame format fails the whole frame.
        default: return false;
      }
    }
  }
  return true;
}

}  // namespace

Scanner& Scanner::courant() {
  if (Scanner* s = installe()) return *s;
  return SaneScanner::instance();
}

// Installing nullptr makes courant() fall back to SANE.
void Scanner::installer(Scanner* s) { installe() = s; }

SaneScanner& SaneScanner::instance() {
  static SaneScanner s;
  return s;
}

SaneScanner::~SaneScanner() {
  if (demarre_) sane()->exit();
}

// Idempotent once started. The version SANE reports is not used.
bool SaneScanner::demarrer(QString* erreur) {
  if (demarre_) return true;
  if (!sane()) {
    if (erreur) *erreur = QStringLiteral("Les scanners ne sont pas accessibles : la bibliothèque SANE est introuvable.");
    return false;
  }
  SANE_Int version = 0;
  const SANE_Status s = sane()->init(&version, nullptr);
  if (s != SANE_STATUS_GOOD) {
    if (erreur) *erreur = QStringLiteral("Les scanners ne sont pas accessibles : %1.").arg(raison(s));
    return false;
  }
  demarre_ = true;
  return true;
}

QList<SourceImage> SaneScanner::sources(QString* erreur) {
  QList<SourceImage> liste;
  if (!demarrer(erreur)) return liste;
  const SANE_Device** appareils = nullptr;
  // SANE_FALSE asks for every device, not only local ones.
  const SANE_Status s = sane()->get_devices(&appareils, SANE_FALSE);
  if (s != SANE_STATUS_GOOD) {
    if (erreur) *erreur = QStringLiteral("La liste des scanners n'a pas pu être lue : %1.").arg(raison(s));
    return liste;
  }
  for (const SANE_Device** a = appareils; a && *a; ++a) {
    const SANE_Device* d = *a;
    QStringList mots;
    // The description joins the non-empty vendor, model and type with spaces. The name is the
    // string acquerir() passes to open.
    for (const char* m : {d->vendor, d->model, d->type})
      if (m && *m) mots << QString::fromUtf8(m);
    liste.append({QString::fromUtf8(d->name), mots.join(QLatin1Char(' '))});
  }
  return liste;
}

ResultatAcquisition SaneScanner::acquerir(const QString& source, const ReglagesScanner& reglages,
                                          const Progression& progression) {
  ResultatAcquisition r;
  if (!demarrer(&r.erreur)) return r;
  SANE_Handle h = nullptr;
  SANE_Status s = sane()->open(source.toUtf8().constData(), &h);
  if (s != SANE_STATUS_GOOD) {
    r.erreur = QStringLiteral("Le scanner « %1 » ne peut pas être ouvert : %2.").arg(source, raison(s));
    return r;
  }
  for (const auto& [nom, valeur] : reglages) appliquer(h, nom, valeur);

  // A cancel sets annulee rather than an error message. Either way the picture is dropped.
  auto echec = [&](SANE_Status statut) {
    if (statut == SANE_STATUS_CANCELLED)
      r.annulee = true;
    else
      r.erreur = QStringLiteral("La numérisation a échoué : %1.").arg(raison(statut));
    r.image = QImage();
  };
  // One 64 KiB buffer is reused for every read of every frame.
  std::vector<SANE_Byte> tampon(size_t(64 * 1024));
  for (bool fini = false; !fini;) {
    s = sane()->start(h);
    SANE_Parameters p{};
    if (s == SANE_STATUS_GOOD) s = sane()->get_parameters(h, &p);
    if (s != SANE_STATUS_GOOD) {
      echec(s);
      break;
    }
    // Expected bytes are known only when SANE gives a line count. Otherwise progression receives 0
    // as the total.
    const qint64 attendus = p.lines > 0 ? qint64(p.bytes_per_line) * p.lines : 0;
    QByteArray donnees;
    if (attendus > 0) donnees.reserve(attendus);
    for (;;) {
      SANE_Int lus = 0;
      s = sane()->read(h, tampon.data(), SANE_Int(tampon.size()), &lus);
      if (s == SANE_STATUS_EOF) break;
      if (s != SANE_STATUS_GOOD) break;
      donnees.append(reinterpret_cast<const char*>(tampon.data()), lus);
      // A progression that returns false stops the read as a cancel.
      if (progression && !progression(donnees.size(), attendus)) {
        s = SANE_STATUS_CANCELLED;
        break;
      }
    }
    // Anything other than EOF fails, including the cancel set just above.
    if (s != SANE_STATUS_EOF) {
      echec(s);
      break;
    }
    if (!recevoirTrame(p, donnees, r.image)) {
      r.image = QImage();
      r.erreur = QStringLiteral("Le scanner n'a envoyé aucune image lisible.");
      break;
    }
    // Another frame is started until SANE marks one as the last.
    fini = p.last_frame;
  }
  // Cancel runs in every case, including a completed scan, before the handle is closed.
  sane()->cancel(h);
  sane()->close(h);
  return r;
}

}  // namespace kinorell
