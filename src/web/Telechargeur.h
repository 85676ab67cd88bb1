#pragma once
// HTTP downloads of the web sources: one GET waited on through a local event loop, with a
// deadline for the whole transfer, a way to cancel it, an optional user name and password (sent
// at once as Basic credentials), and checks of the answer: a transport error, the deadline, a
// cancel, a status other than 2xx, a body shorter than asked or larger than allowed, or a
// redirect to another host or scheme is a failure. A failed download writes nothing.
//
// The calling thread keeps processing every event meanwhile, user input included: the window
// disables what must not be used and offers its "Annuler".
//
// Error descriptions never show an address's query (it may hold a key): sansRequete() strips
// the values of every query key from a text.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

namespace kinorell {

struct ReponseWeb {
  bool ok = false;
  QByteArray corps;
  int statut = 0;               // HTTP status, 0 when no answer came
  bool delaiDepasse = false;
  bool annule = false;          // stopped through its Annulation
  int numeroErreur = 0;         // 0, or kErreurDelai for the time-out, or another non-zero code
  QString description;          // French description of a failure, query values stripped

  static constexpr int kErreurDelai = 35761;
};

// The user's "Annuler" for the transfers of one action: once asked, the transfer running stops
// and the later ones of the action do not start (until reinitialiser()).
class Annulation {
 public:
  void annuler();
  bool demandee() const { return demandee_; }
  void reinitialiser() { demandee_ = false; }

 private:
  friend class Telechargeur;
  bool demandee_ = false;
  std::function<void()> arret_;  // stops the transfer running, if any
};

class Telechargeur {
 public:
  // `delaiMs`: time allowed for the whole transfer, from the request to the answer's last byte.
  explicit Telechargeur(int delaiMs = delaiParDefaut());

  // The deadline of the settings (`Web`/`DelaiSecondes`, 60 s when missing or not a number).
  static int delaiParDefaut();
  // The largest answer taken by default.
  static constexpr qint64 kTailleMaximum = 32ll * 1024 * 1024;
  // Redirects followed, within the same scheme, host and port.
  static constexpr int kRedirectionsMaximum = 5;

  void definirIdentifiants(const QString& utilisateur, const QString& motDePasse);
  void definirDelai(int delaiMs) { delai_ = delaiMs; }
  // The smallest body taken as a real answer (0: any).
  void definirTailleMinimum(int octets) { tailleMin_ = octets; }
  // The largest body taken: a larger one (announced or received) stops the transfer.
  void definirTailleMaximum(qint64 octets) { tailleMax_ = octets; }
  void definirAnnulation(Annulation* a) { annulation_ = a; }

  // Fetches the address.
  ReponseWeb telecharger(const QUrl& adresse) const;
  // Fetches into a file: written whole (temporary file, then one rename) only when the download
  // succeeded; on failure the file in place, if any, stays as it was.
  ReponseWeb telechargerVers(const QUrl& adresse, const QString& chemin) const;

 private:
  int delai_;
  int tailleMin_ = 0;
  qint64 tailleMax_ = kTailleMaximum;
  Annulation* annulation_ = nullptr;
  QString utilisateur_, motDePasse_;
};

// `texte` with the value of every query key of the addresses it holds replaced by "…"
// ("http://h/p?api_key=abc&x=1" gives "http://h/p?api_key=…&x=…").
QString sansRequete(const QString& texte);

// Base addresses of the services, from the settings (no trailing "/").
QString adresseMovieCovers();

}  // namespace kinorell
