#include "shell/Bureau.h"

#include "shell/Dialogues.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <optional>

namespace kinorell::Bureau {

namespace {

// The desktop's default program for a MIME type, as the freedesktop tools tell it (empty: none);
// nothing when those tools are not there to ask.
std::optional<QString> programmePour(const QString& type) {
  const QString outil = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (outil.isEmpty()) return std::nullopt;
  QProcess p;
  p.start(outil, {QStringLiteral("query"), QStringLiteral("default"), type});
  if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit) {
    p.kill();
    p.waitForFinished(1000);
    return std::nullopt;
  }
  return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

}  // namespace

bool ouvrir(const QUrl& u, QString* raison) {
  const bool fichier = u.isLocalFile();
  const QString nom = fichier ? QDir::toNativeSeparators(u.toLocalFile()) : u.toDisplayString();
  // The desktop starts its opener and reports success even when that opener finds no program:
  // ask first which program it would use.
  const QString type = fichier ? QMimeDatabase().mimeTypeForFile(u.toLocalFile()).name()
                               : QStringLiteral("x-scheme-handler/") + u.scheme();
  const std::optional<QString> programme = programmePour(type);
  if (programme && programme->isEmpty()) {
    if (raison)
      *raison = fichier ? QStringLiteral("Aucun programme de votre bureau n'ouvre les fichiers de ce type (%1) : "
                                         "« %2 » n'a pas été ouvert.\nAssociez un programme à ce type de fichier "
                                         "dans les réglages de votre bureau, puis réessayez.")
                              .arg(type, nom)
                        : QStringLiteral("Aucun navigateur internet n'est choisi sur votre bureau : « %1 » n'a pas "
                                         "été ouverte.\nChoisissez un navigateur dans les réglages de votre bureau, "
                                         "puis réessayez.")
                              .arg(nom);
    return false;
  }
  if (QDesktopServices::openUrl(u)) return true;
  if (raison) *raison = QStringLiteral("Le bureau n'a pas pu ouvrir « %1 » : aucun programme n'a été lancé.").arg(nom);
  return false;
}

void montrer(const QUrl& u) {
  if (ouvrirPage) return ouvrirPage(u);
  QString raison;
  if (!ouvrir(u, &raison)) Dialogues::erreur(raison);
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
