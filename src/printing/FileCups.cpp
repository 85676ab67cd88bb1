/*
 * Asks the print system's library, loaded at run time, whether a printer refuses jobs now and
 * whether its last request was refused, returning a message in French or an empty string. The
 * library's functions are bound once into a static Cups on first use. Each call tests the pointers
 * it needs and returns empty when any is null.
 */
#include "printing/FileCups.h"

#include "shell/Bibliotheque.h"

namespace kinorell::FileCups {

namespace {

// The library's own types, as its interface has kept them.
struct Option {
  char* nom;
  char* valeur;
};
// Field order must match the library's own destination record, since the options are read straight
// from the record it returns.
struct Destination {
  char* nom;
  char* instance;
  int parDefaut;
  int nombreOptions;
  Option* options;
};

struct Cups {
  using GetNamedDest = Destination* (*)(void*, const char*, const char*);
  using GetOption = const char* (*)(const char*, int, Option*);
  using FreeDests = void (*)(int, Destination*);
  using LastError = int (*)();
  using LastErrorString = const char* (*)();

  GetNamedDest getNamedDest = nullptr;
  GetOption getOption = nullptr;
  FreeDests freeDests = nullptr;
  LastError lastError = nullptr;
  LastErrorString lastErrorString = nullptr;

  Cups() {
    Bibliotheque l(QStringLiteral("cups"), 2);
    l.lier(getNamedDest, "cupsGetNamedDest");
    l.lier(getOption, "cupsGetOption");
    l.lier(freeDests, "cupsFreeDests");
    l.lier(lastError, "cupsLastError");
    l.lier(lastErrorString, "cupsLastErrorString");
  }
};

const Cups& cups() {
  // A function-local static: bound on the first call only.
  static const Cups c;
  return c;
}

// IPP's first error status: below it, the request was carried out.
constexpr int kPremiereErreur = 0x0400;

}  // namespace

QString refus(const QString& imprimante) {
  const Cups& c = cups();
  if (imprimante.isEmpty() || !c.getNamedDest || !c.getOption || !c.freeDests) return {};
  // "name/instance": "Bureau/2" gives name "Bureau" and instance "2"; without a slash the instance
  // is empty and null is passed.
  const QString nom = imprimante.section(QLatin1Char('/'), 0, 0), instance = imprimante.section(QLatin1Char('/'), 1);
  const QByteArray n = nom.toUtf8(), i = instance.toUtf8();
  Destination* d = c.getNamedDest(nullptr, n.constData(), instance.isEmpty() ? nullptr : i.constData());
  if (!d) return {};
  const char* accepte = c.getOption("printer-is-accepting-jobs", d->nombreOptions, d->options);
  // A missing option counts as accepting; the comparison comes before freeDests because the value
  // points into the destination.
  const bool refuse = accepte && (qstrcmp(accepte, "false") == 0 || qstrcmp(accepte, "0") == 0);
  c.freeDests(1, d);
  if (!refuse) return {};
  return QStringLiteral("L'imprimante « %1 » refuse les travaux pour le moment : rien n'a été imprimé.\n\n"
                        "Choisissez une autre imprimante, ou l'impression dans un fichier PDF, avec le bouton de "
                        "configuration de l'imprimante.")
      .arg(imprimante);
}

QString refusDernierTravail(const QString& imprimante) {
  const Cups& c = cups();
  if (imprimante.isEmpty() || !c.lastError) return {};
  const int etat = c.lastError();
  // Status below the first error status means success: no message.
  if (etat < kPremiereErreur) return {};
  const QString raison = c.lastErrorString ? QString::fromUtf8(c.lastErrorString()) : QString();
  return QStringLiteral("L'imprimante « %1 » a refusé la page : rien n'a été imprimé.%2")
      .arg(imprimante, raison.isEmpty() ? QString() : QStringLiteral("\n\nRaison donnée par le système d'impression : ") + raison);
}

}  // namespace kinorell::FileCups
