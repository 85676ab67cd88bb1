#pragma once
// HTTP downloads of the web sources: one GET waited on through a local event loop, with a
// time-out, an optional user name and password (sent at once as Basic credentials), and checks
// of the answer: a transport error, the time-out, a status other than 2xx or a body shorter than
// asked is a failure. A failed download writes nothing.
//
// Error descriptions never show an address's query (it may hold a key): sansRequete() strips
// the values of every query key from a text.

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace kinorell {

struct ReponseWeb {
  bool ok = false;
  QByteArray corps;
  int statut = 0;               // HTTP status, 0 when no answer came
  bool delaiDepasse = false;
  int numeroErreur = 0;         // 0, or kErreurDelai for the time-out, or another non-zero code
  QString description;          // French description of a failure, query values stripped

  static constexpr int kErreurDelai = 35761;
};

class Telechargeur {
 public:
  // `delaiMs`: time allowed for the whole transfer.
  explicit Telechargeur(int delaiMs = 60000);

  void definirIdentifiants(const QString& utilisateur, const QString& motDePasse);
  void definirDelai(int delaiMs) { delai_ = delaiMs; }
  // The smallest body taken as a real answer (0: any).
  void definirTailleMinimum(int octets) { tailleMin_ = octets; }

  // Fetches the address. The calling thread keeps processing events meanwhile (the caller
  // disables its window).
  ReponseWeb telecharger(const QUrl& adresse) const;
  // Fetches into a file: written whole (temporary file, then one rename) only when the download
  // succeeded; on failure the file in place, if any, stays as it was.
  ReponseWeb telechargerVers(const QUrl& adresse, const QString& chemin) const;

 private:
  int delai_;
  int tailleMin_ = 0;
  QString utilisateur_, motDePasse_;
};

// `texte` with the value of every query key of the addresses it holds replaced by "…"
// ("http://h/p?api_key=abc&x=1" gives "http://h/p?api_key=…&x=…").
QString sansRequete(const QString& texte);

// Base addresses of the services, from the settings (no trailing "/").
QString adresseMovieCovers();

}  // namespace kinorell
