/*
 * Runs one blocking HTTP GET per call. telecharger spins a local event loop until the reply
 * finishes, the deadline fires, the size limit is passed or the shared Annulation stops it, then
 * turns the outcome into a ReponseWeb whose body is kept only on success. Annulation and the
 * downloader share state only during that loop, through the arret_ callback the loop installs and
 * removes. telechargerVers adds writing the body to a file, and sansRequete hides query values in
 * texts shown to the user.
 */
#include "web/Telechargeur.h"

#include "shell/FichierEntier.h"
#include "shell/Reglages.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

namespace kinorell {

// The flag makes any later telecharger return at once. arret_ is set only while a transfer's loop
// runs, so a cancel during a transfer also aborts its reply.
void Annulation::annuler() {
  demandee_ = true;
  if (arret_) arret_();
}

Telechargeur::Telechargeur(int delaiMs) : delai_(delaiMs) {}

int Telechargeur::delaiParDefaut() {
  const int secondes = Reglages::entier(Reglage::WebDelai);
  // The setting is in seconds and capped at one hour: 90 gives 90000 ms, 7200 gives 3600000 ms,
  // and 0 or a negative value gives 60000 ms.
  return secondes > 0 ? qMin(secondes, 3600) * 1000 : 60000;
}

void Telechargeur::definirIdentifiants(const QString& utilisateur, const QString& motDePasse) {
  utilisateur_ = utilisateur;
  motDePasse_ = motDePasse;
}

namespace {

// The French cause of a transfer that failed (the network layer's own text is English).
QString raisonReseau(QNetworkReply::NetworkError e) {
  switch (e) {
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("le serveur refuse la connexion.");
    case QNetworkReply::RemoteHostClosedError: return QStringLiteral("le serveur a coupé la connexion.");
    case QNetworkReply::HostNotFoundError: return QStringLiteral("le serveur est introuvable (adresse inconnue, ou pas de réseau).");
    case QNetworkReply::TimeoutError: return QStringLiteral("le serveur ne répond pas.");
    case QNetworkReply::OperationCanceledError: return QStringLiteral("le transfert a été interrompu.");
    case QNetworkReply::SslHandshakeFailedError: return QStringLiteral("la connexion sécurisée n'a pas pu être établie.");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError: return QStringLiteral("le réseau n'est pas disponible.");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError: return QStringLiteral("le serveur mandataire (proxy) ne répond pas ou refuse la connexion.");
    case QNetworkReply::ProxyAuthenticationRequiredError: return QStringLiteral("le serveur mandataire (proxy) refuse le nom ou le mot de passe.");
    case QNetworkReply::AuthenticationRequiredError: return QStringLiteral("le serveur refuse le nom ou le mot de passe.");
    case QNetworkReply::ContentNotFoundError: return QStringLiteral("le fichier demandé est absent.");
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError: return QStringLiteral("cette adresse n'est pas celle d'un serveur web.");
    default: return QStringLiteral("erreur du réseau n° %1.").arg(int(e));
  }
}

}  // namespace

ReponseWeb Telechargeur::telecharger(const QUrl& adresse) const {
  ReponseWeb r;
  if (annulation_ && annulation_->demandee()) {
    r.annule = true;
    r.numeroErreur = -3;
    r.description = QStringLiteral("Le téléchargement a été annulé.");
    return r;
  }
  QNetworkAccessManager acces;
  // Only redirects to the same scheme, host and port are followed, and only a few.
  acces.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
  QNetworkRequest requete(adresse);
  requete.setMaximumRedirectsAllowed(kRedirectionsMaximum);
  requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  // Basic authentication sends base64 of "user:password" in UTF-8, and only when at least one of
  // the two is set.
  if (!utilisateur_.isEmpty() || !motDePasse_.isEmpty())
    requete.setRawHeader("Authorization",
                         "Basic " + (utilisateur_.toUtf8() + ':' + motDePasse_.toUtf8()).toBase64());

  QNetworkReply* reponse = acces.get(requete);
  QEventLoop boucle;
  QTimer minuterie;
  minuterie.setSingleShot(true);
  QString refus;  // a reason of our own to stop the transfer
  // abort makes the reply emit finished, which ends the loop; the flag set first lets the result
  // be read as a timeout and not as a plain network error.
  QObject::connect(&minuterie, &QTimer::timeout, &boucle, [&] {
    r.delaiDepasse = true;
    reponse->abort();
  });
  QObject::connect(reponse, &QNetworkReply::finished, &boucle, &QEventLoop::quit);
  QObject::connect(reponse, &QNetworkReply::downloadProgress, &boucle, [&](qint64 recus, qint64 total) {
    // `total` is checked too, so a length the server announces above the limit stops the transfer
    // before the bytes arrive. `refus` keeps the abort from being repeated. The limit is shown in
    // whole megabytes rounded up: 4 MiB shows as 4, one more byte as 5.
    if (refus.isEmpty() && (recus > tailleMax_ || total > tailleMax_)) {
      refus = QStringLiteral("La réponse du serveur dépasse %1 Mo : elle est refusée.").arg((tailleMax_ + 1048575) / 1048576);
      reponse->abort();
    }
  });
  if (annulation_) {
    // The lambda captures this call's locals by reference, so it is cleared right after the loop;
    // a later cancel then only sets the flag.
    annulation_->arret_ = [&] {
      r.annule = true;
      reponse->abort();
    };
  }
  // The deadline holds for the whole transfer: bytes that keep coming do not extend it.
  minuterie.start(delai_);
  // A reply already finished before the connections were made would never emit finished to end the
  // loop, so the loop is entered only while it is still running.
  if (!reponse->isFinished()) boucle.exec();
  minuterie.stop();
  if (annulation_) annulation_->arret_ = nullptr;

  r.statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QNetworkReply::NetworkError erreur = reponse->error();
  // The causes are tested in a fixed order: cancel, timeout, size refusal, redirects, network
  // failure without an HTTP status, then the status and body. Own codes are -3 cancelled, -4 too
  // large, -1 too short and -2 (in telechargerVers) file not written.
  if (r.annule) {
    r.numeroErreur = -3;
    r.description = QStringLiteral("Le téléchargement a été annulé.");
  } else if (r.delaiDepasse) {
    r.numeroErreur = ReponseWeb::kErreurDelai;
    r.description = QStringLiteral("Le serveur n'a pas répondu à temps.");
  } else if (!refus.isEmpty()) {
    r.numeroErreur = -4;
    r.description = refus;
  } else if (erreur == QNetworkReply::InsecureRedirectError) {
    r.numeroErreur = int(erreur);
    r.description = QStringLiteral("Le serveur renvoie vers une autre adresse : le téléchargement est refusé.");
  } else if (erreur == QNetworkReply::TooManyRedirectsError) {
    r.numeroErreur = int(erreur);
    r.description = QStringLiteral("Le serveur renvoie d'adresse en adresse : le téléchargement est abandonné.");
  } else if (erreur != QNetworkReply::NoError && r.statut == 0) {
    r.numeroErreur = int(erreur);
    r.description = QStringLiteral("Le téléchargement de « %1 » a échoué : %2")
                        .arg(sansRequete(adresse.toDisplayString()), raisonReseau(erreur));
  } else {
    r.corps = reponse->readAll();
    // A body that came with an error status is dropped, so `corps` holds data only when `ok` is
    // true.
    if (r.statut < 200 || r.statut > 299) {
      r.numeroErreur = r.statut ? r.statut : int(erreur);
      r.description = QStringLiteral("Le serveur a répondu par une erreur (%1).").arg(r.statut);
      r.corps.clear();
    } else if (erreur != QNetworkReply::NoError) {
      r.numeroErreur = int(erreur);
      r.description = QStringLiteral("Le téléchargement a été interrompu : %1").arg(raisonReseau(erreur));
      r.corps.clear();
    } else if (r.corps.size() < tailleMin_) {
      r.numeroErreur = -1;
      r.description = QStringLiteral("La réponse du serveur est incomplète (%1 octets).").arg(r.corps.size());
      r.corps.clear();
    } else {
      r.ok = true;
    }
  }
  // deleteLater is used instead of delete because the reply may still be inside its own signal
  // handling.
  reponse->deleteLater();
  return r;
}

ReponseWeb Telechargeur::telechargerVers(const QUrl& adresse, const QString& chemin) const {
  ReponseWeb r = telecharger(adresse);
  if (!r.ok) return r;
  // The body is written only after the transfer succeeded, so a failed transfer never touches the
  // file.
  if (const QString raison = ecrireFichierEntier(chemin, r.corps); !raison.isEmpty()) {
    r.ok = false;
    r.numeroErreur = -2;
    r.description = QStringLiteral("Le fichier téléchargé ne peut pas être enregistré : %1").arg(raison);
  }
  return r;
}

QString sansRequete(const QString& texte) {
  // Inside an address (from "://" to the next blank), every "key=value" after "?" or "&" loses
  // its value.
  static const QRegularExpression adresse(QStringLiteral(R"(\w+://[^\s"'<>]*)"));
  static const QRegularExpression valeur(QStringLiteral(R"(([?&][^=&#\s]*)=[^&#\s]*)"));
  QString sortie;
  qsizetype fin = 0;
  auto it = adresse.globalMatch(texte);
  while (it.hasNext()) {
    const auto m = it.next();
    sortie += texte.mid(fin, m.capturedStart() - fin);
    QString a = m.captured();
    a.replace(valeur, QStringLiteral("\\1=…"));
    sortie += a;
    fin = m.capturedEnd();
  }
  sortie += texte.mid(fin);
  return sortie;
}

QString adresseMovieCovers() {
  QString a = Reglages::texte(Reglage::WebMovieCovers).trimmed();
  while (a.endsWith(QLatin1Char('/'))) a.chop(1);
  return a;
}

}  // namespace kinorell
