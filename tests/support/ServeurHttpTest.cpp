/*
 * Runs a small HTTP server on the loopback address for tests. The QTcpServer passes each new
 * socket to lire(). lire() gathers the socket's bytes in tampons_ until the blank line that ends
 * the headers arrives, then parses the request line and headers and logs the request. It then
 * picks the route for the path without its query, or parDefaut if there is none. repondre() writes
 * the status line and headers, then sends the body whole, cut short, or one byte per timer tick. A
 * socket's buffer is dropped when it disconnects.
 */
#include "ServeurHttpTest.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace kinorell::test {

ServeurHttpTest::ServeurHttpTest() : serveur_(new QTcpServer(this)) {
  parDefaut.statut = 404;
  parDefaut.corps = "Not found";
  parDefaut.typeContenu = "text/plain";
  // Port 0 lets the system choose a free port, which port() then reads back.
  serveur_->listen(QHostAddress::LocalHost, 0);
  connect(serveur_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* s = serveur_->nextPendingConnection()) {
      connect(s, &QTcpSocket::readyRead, this, [this, s] { lire(s); });
      connect(s, &QTcpSocket::disconnected, this, [this, s] {
        tampons_.remove(s);
        s->deleteLater();
      });
    }
  });
}

ServeurHttpTest::~ServeurHttpTest() = default;

QString ServeurHttpTest::adresse() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }
quint16 ServeurHttpTest::port() const { return serveur_->serverPort(); }

ServeurHttpTest::Reponse& ServeurHttpTest::route(const QByteArray& chemin, const QByteArray& corps, int statut) {
  Reponse& r = routes_[chemin];
  // Resetting the entry clears any delay, headers or cut left by an earlier route on the same
  // path.
  r = Reponse();
  r.corps = corps;
  r.statut = statut;
  return r;
}

ServeurHttpTest::Reponse& ServeurHttpTest::routeFichier(const QByteArray& chemin, const QString& fichier) {
  QFile f(fichier);
  f.open(QIODevice::ReadOnly);
  return route(chemin, f.readAll());
}

void ServeurHttpTest::lire(QTcpSocket* s) {
  QByteArray& t = tampons_[s];
  t += s->readAll();
  const int fin = t.indexOf("\r\n\r\n");
  if (fin < 0) return;
  const QList<QByteArray> lignes = t.left(fin).split('\n');
  // Clearing drops everything received, including any bytes after the blank line, so request
  // bodies are never read.
  t.clear();
  RequeteRecue rq;
  const QList<QByteArray> premiere = lignes.value(0).trimmed().split(' ');
  rq.methode = premiere.value(0);
  rq.chemin = premiere.value(1);
  for (int i = 1; i < lignes.size(); ++i) {
    const QByteArray l = lignes[i].trimmed();
    const int p = l.indexOf(':');
    if (p > 0) rq.entetes.insert(l.left(p).trimmed().toLower(), l.mid(p + 1).trimmed());
  }
  requetes << rq;
  if (surRequete) surRequete(rq);
  // For example, "/a.zip?x=1" looks up "/a.zip"; a path without '?' is used whole.
  const QByteArray chemin = rq.chemin.left(rq.chemin.indexOf('?') < 0 ? rq.chemin.size() : rq.chemin.indexOf('?'));
  const Reponse r = routes_.value(chemin, parDefaut);
  if (r.silence) return;
  if (r.delaiMs > 0) {
    // The Reponse is captured by copy, and using the socket as the context means the call is
    // dropped if the socket goes first.
    QTimer::singleShot(r.delaiMs, s, [this, s, r] { repondre(s, r); });
    return;
  }
  repondre(s, r);
}

void ServeurHttpTest::repondre(QTcpSocket* s, const Reponse& r) {
  QByteArray entete = "HTTP/1.1 " + QByteArray::number(r.statut) + " Statut\r\n";
  entete += "Content-Type: " + r.typeContenu + "\r\n";
  entete += "Content-Length: " + QByteArray::number(r.corps.size()) + "\r\n";
  for (const auto& e : r.entetes) entete += e.first + ": " + e.second + "\r\n";
  entete += "Connection: close\r\n\r\n";
  s->write(entete);
  if (r.goutteMs > 0) {
    // One byte per tick, for as long as the client listens.
    auto* minuterie = new QTimer(s);
    // The counter is shared between ticks of the copied lambda; the timer is a child of the socket
    // and is deleted with it.
    auto envoyes = std::make_shared<int>(0);
    QObject::connect(minuterie, &QTimer::timeout, s, [s, r, minuterie, envoyes] {
      if (*envoyes >= r.corps.size()) {
        minuterie->stop();
        s->disconnectFromHost();
        return;
      }
      s->write(r.corps.mid((*envoyes)++, 1));
      s->flush();
    });
    minuterie->start(r.goutteMs);
    return;
  }
  // A couperApres of 10 on a 100-byte body sends 10 bytes while Content-Length announces 100.
  s->write(r.couperApres >= 0 ? r.corps.left(r.couperApres) : r.corps);
  s->flush();
  s->disconnectFromHost();
}

}  // namespace kinorell::test
