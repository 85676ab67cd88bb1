#include "shell/Bureau.h"

#include "shell/Dialogues.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace kinorell::Bureau {

namespace {

// Why `u` was not opened, in French, from what the desktop's opener answered: `code` 3 is its
// "no program for this" (freedesktop's exit status for a missing tool or handler), 2 its "no such
// file", -1 an opener that could not be started at all, -2 one that stopped short.
QString raisonDeLEchec(const QUrl& u, int code) {
  const bool fichier = u.isLocalFile();
  const QString nom = fichier ? QDir::toNativeSeparators(u.toLocalFile()) : u.toDisplayString();
  if (code == 3) {
    if (fichier)
      return QStringLiteral("Aucun programme de votre bureau n'ouvre les fichiers de ce type (%1) : "
                            "« %2 » n'a pas été ouvert.\nAssociez un programme à ce type de fichier "
                            "dans les réglages de votre bureau, puis réessayez.")
          .arg(QMimeDatabase().mimeTypeForFile(u.toLocalFile()).name(), nom);
    return QStringLiteral("Aucun navigateur internet n'est choisi sur votre bureau : « %1 » n'a pas "
                          "été ouverte.\nChoisissez un navigateur dans les réglages de votre bureau, "
                          "puis réessayez.")
        .arg(nom);
  }
  if (code == 2) return QStringLiteral("Le bureau n'a pas pu ouvrir « %1 » : il est introuvable ou illisible.").arg(nom);
  if (code == -1) return QStringLiteral("Le bureau n'a pas pu ouvrir « %1 » : aucun programme n'a été lancé.").arg(nom);
  if (code == -2)
    return QStringLiteral("Le bureau n'a pas pu ouvrir « %1 » : son programme d'ouverture s'est arrêté en "
                          "cours de route.")
        .arg(nom);
  return QStringLiteral("Le bureau n'a pas pu ouvrir « %1 » : son programme d'ouverture a échoué (code %2).")
      .arg(nom)
      .arg(code);
}

}  // namespace

void ouvrir(const QUrl& u, std::function<void(const QString& raison)> fin) {
  if (!fin) fin = [](const QString&) {};
  const QString ouvreur = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (ouvreur.isEmpty()) {
    // No freedesktop opener: Qt's own, which only says whether it found a program to start.
    fin(QDesktopServices::openUrl(u) ? QString() : raisonDeLEchec(u, 3));
    return;
  }
  // The opener may run the program it picks until that program ends: it is left running when the
  // program quits (no parent), and it writes nowhere the program's own output could block on.
  auto* p = new QProcess;
  p->setStandardInputFile(QProcess::nullDevice());
  p->setStandardOutputFile(QProcess::nullDevice());
  p->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(p, &QProcess::finished, p, [p, u, fin](int code, QProcess::ExitStatus etat) {
    p->deleteLater();
    fin(etat == QProcess::NormalExit && code == 0 ? QString() : raisonDeLEchec(u, etat == QProcess::NormalExit ? code : -2));
  });
  QObject::connect(p, &QProcess::errorOccurred, p, [p, u, fin](QProcess::ProcessError e) {
    if (e != QProcess::FailedToStart) return;
    p->deleteLater();
    fin(raisonDeLEchec(u, -1));
  });
  p->start(ouvreur, {u.isLocalFile() ? u.toLocalFile() : u.toString(QUrl::FullyEncoded)});
}

void montrer(const QUrl& u) {
  if (ouvrirPage) return ouvrirPage(u);
  ouvrir(u, [](const QString& raison) {
    if (!raison.isEmpty()) Dialogues::erreur(raison);
  });
}

QUrl adresseAOuvrir(const QString& texte, QString* raison) {
  QString t = texte.trimmed();
  // An address typed without its scheme ("www.exemple.fr") is a web page.
  if (t.startsWith(QLatin1String("www."), Qt::CaseInsensitive) && !QFileInfo(t).isFile())
    t.prepend(QLatin1String("http://"));
  if (t.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
      t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
    const QUrl u(t, QUrl::StrictMode);
    if (u.isValid() && !u.host().isEmpty()) return u;
  } else if (!t.isEmpty() && QFileInfo(t).isFile()) {
    return QUrl::fromLocalFile(QFileInfo(t).absoluteFilePath());
  }
  if (raison)
    *raison = QStringLiteral("« %1 » n'est ni une adresse internet ni un fichier présent sur cet ordinateur : "
                             "rien n'a été ouvert.")
                  .arg(texte.trimmed());
  return {};
}

}  // namespace kinorell::Bureau
