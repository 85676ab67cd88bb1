// What the print system says of a queue, asked of a stand-in print server on 127.0.0.1 that
// answers in the Internet Printing Protocol: a queue that refuses jobs is named in French, one
// that takes them gives no message, and an unknown queue or a silent server none either.
#include "printing/FileCups.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>
#include <atomic>

using namespace kinorell;

namespace {

QByteArray attribut(quint8 type, const QByteArray& nom, const QByteArray& valeur) {
  QByteArray a;
  a += char(type);
  a += char(nom.size() >> 8);
  a += char(nom.size() & 0xff);
  a += nom;
  a += char(valeur.size() >> 8);
  a += char(valeur.size() & 0xff);
  a += valeur;
  return a;
}

// A print server's answer to a printer's attributes: queue "Bureau", taking jobs or not.
QByteArray attributsImprimante(const QByteArray& idRequete, bool accepte, quint16 statut) {
  QByteArray b("\x02\x00", 2);  // version 2.0
  b += char(statut >> 8);
  b += char(statut & 0xff);
  b += idRequete;
  b += char(0x01);  // operation attributes
  b += attribut(0x47, "attributes-charset", "utf-8");
  b += attribut(0x48, "attributes-natural-language", "fr");
  b += char(0x04);  // printer attributes
  b += attribut(0x42, "printer-name", "Bureau");
  b += attribut(0x45, "printer-uri-supported", "ipp://127.0.0.1/printers/Bureau");
  b += attribut(0x22, "printer-is-accepting-jobs", QByteArray(1, accepte ? '\x01' : '\x00'));
  b += attribut(0x23, "printer-state", QByteArray("\x00\x00\x00\x03", 4));
  b += attribut(0x23, "printer-type", QByteArray(4, '\0'));
  b += char(0x03);  // end of attributes
  return b;
}

// The server, in a thread of its own: the print library waits for its answer without running
// the test's event loop.
class ServeurIpp : public QObject {
 public:
  std::atomic<bool> accepte{true};
  std::atomic<quint16> statut{0};  // successful-ok
  std::atomic<int> requetes{0};
  quint16 port = 0;

  void demarrer() {
    serveur_ = new QTcpServer(this);
    serveur_->listen(QHostAddress::LocalHost, 0);
    port = serveur_->serverPort();
    connect(serveur_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = serveur_->nextPendingConnection())
        connect(s, &QTcpSocket::readyRead, this, [this, s] { lire(s); });
    });
  }

 private:
  void lire(QTcpSocket* s) {
    QByteArray& t = tampons_[s];
    t += s->readAll();
    for (;;) {
      const int fin = t.indexOf("\r\n\r\n");
      if (fin < 0) return;
      const QByteArray entete = t.left(fin).toLower();
      qsizetype longueur = 0;
      const int cl = entete.indexOf("content-length:");
      if (cl >= 0) longueur = entete.mid(cl + 15, entete.indexOf('\n', cl) - cl - 15).trimmed().toLongLong();
      if (entete.contains("expect: 100-continue") && t.size() == fin + 4 && longueur > 0 && !continuer_.contains(s)) {
        continuer_.insert(s);
        s->write("HTTP/1.1 100 Continue\r\n\r\n");
        return;
      }
      if (t.size() < fin + 4 + longueur) return;
      const QByteArray corps = t.mid(fin + 4, longueur);
      t.remove(0, fin + 4 + longueur);
      continuer_.remove(s);
      ++requetes;
      const QByteArray reponse = attributsImprimante(corps.mid(4, 4), accepte, statut);
      s->write("HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
               QByteArray::number(reponse.size()) + "\r\n\r\n" + reponse);
    }
  }
  QTcpServer* serveur_ = nullptr;
  QHash<QTcpSocket*, QByteArray> tampons_;
  QSet<QTcpSocket*> continuer_;
};

}  // namespace

class TestFileCups : public QObject {
  Q_OBJECT
  QThread fil_;
  ServeurIpp* serveur_ = nullptr;
  QTemporaryDir maison_;
  QByteArray home_;

 private slots:
  void initTestCase() {
    serveur_ = new ServeurIpp;
    serveur_->moveToThread(&fil_);
    fil_.start();
    QMetaObject::invokeMethod(serveur_, [this] { serveur_->demarrer(); }, Qt::BlockingQueuedConnection);
    QVERIFY(serveur_->port != 0);
    // Before the print library's first use: it reads where its server is once.
    qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(serveur_->port));
    // Nor any printer set-up of the user's own (~/.cups): an empty home of the test's own.
    home_ = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(maison_.path()));
  }
  void cleanupTestCase() {
    qputenv("HOME", home_);
    QMetaObject::invokeMethod(serveur_, [this] { delete serveur_; }, Qt::BlockingQueuedConnection);
    fil_.quit();
    fil_.wait();
  }

  void fileQuiRefuse() {
    serveur_->accepte = false;
    const QString refus = FileCups::refus(QStringLiteral("Bureau"));
    if (serveur_->requetes == 0) QSKIP("la bibliothèque d'impression (libcups) n'est pas installée");
    QVERIFY2(refus.contains(QStringLiteral("« Bureau » refuse les travaux")), qPrintable(refus));
    QVERIFY(refus.contains(QStringLiteral("PDF")));
    // An instance of the queue is asked by the queue's name.
    QVERIFY(FileCups::refus(QStringLiteral("Bureau/brouillon")).contains(QStringLiteral("« Bureau/brouillon »")));
  }

  void fileQuiAccepte() {
    serveur_->accepte = true;
    QCOMPARE(FileCups::refus(QStringLiteral("Bureau")), QString());
    QCOMPARE(FileCups::refus(QString()), QString());
    QCOMPARE(FileCups::refusDernierTravail(QStringLiteral("Bureau")), QString());  // the last request went through
  }

  // A request the server refuses (client-error-not-accepting-jobs): the job handed over last is
  // reported refused, with the server's reason.
  void travailRefuse() {
    serveur_->statut = 0x0506;
    const QString avant = FileCups::refus(QStringLiteral("Bureau"));
    serveur_->statut = 0;
    if (serveur_->requetes == 0) QSKIP("la bibliothèque d'impression (libcups) n'est pas installée");
    QCOMPARE(avant, QString());  // nothing known of the queue: no refusal made up
    const QString refus = FileCups::refusDernierTravail(QStringLiteral("Bureau"));
    QVERIFY2(refus.startsWith(QStringLiteral("L'imprimante « Bureau » a refusé la page")), qPrintable(refus));
  }
};

QTEST_GUILESS_MAIN(TestFileCups)
#include "tst_filecups.moc"
