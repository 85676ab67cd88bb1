#pragma once
// A small HTTP server on 127.0.0.1 for the web sources' tests: it answers GET requests from
// routes (a path and its body, from memory or a fixture file), and on request answers slowly,
// short (the connection closed before the announced length), dripping (one byte at a time),
// with another status or headers of its own (a redirect), or not at all. Every request is logged
// with its headers.
//
//   ServeurHttpTest serveur;
//   serveur.route("/DATA/movies.zip", octetsZip);
//   serveur.route("/lent.zip", octets).delaiMs = 3000;
//   Reglages::ecrire(Reglage::WebMovieCovers, serveur.adresse());

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <functional>

class QTcpServer;
class QTcpSocket;

namespace kinorell::test {

class ServeurHttpTest : public QObject {
  Q_OBJECT
 public:
  struct Reponse {
    int statut = 200;
    QByteArray corps;
    QByteArray typeContenu = "application/octet-stream";
    int delaiMs = 0;           // wait before answering
    bool silence = false;      // never answer (the client's time-out)
    int couperApres = -1;      // close the connection after this many bytes of the body
    int goutteMs = 0;          // send the body one byte every this many milliseconds
    QList<QPair<QByteArray, QByteArray>> entetes;  // further headers ("Location", ...)
  };
  struct RequeteRecue {
    QByteArray methode;
    QByteArray chemin;  // as sent, query included, still percent-encoded
    QMap<QByteArray, QByteArray> entetes;  // names in lower case
  };

  ServeurHttpTest();
  ~ServeurHttpTest() override;

  // "http://127.0.0.1:<port>"
  QString adresse() const;
  quint16 port() const;

  // The answer to a path (compared with the path as sent, query left out).
  Reponse& route(const QByteArray& chemin, const QByteArray& corps = {}, int statut = 200);
  Reponse& routeFichier(const QByteArray& chemin, const QString& fichier);
  // The answer to every other path (404 by default).
  Reponse parDefaut;

  QList<RequeteRecue> requetes;
  // Called once a request is logged, before it is answered (may be empty).
  std::function<void(const RequeteRecue&)> surRequete;

 private:
  void lire(QTcpSocket* s);
  void repondre(QTcpSocket* s, const Reponse& r);
  QTcpServer* serveur_;
  QHash<QByteArray, Reponse> routes_;
  QHash<QTcpSocket*, QByteArray> tampons_;
};

}  // namespace kinorell::test
