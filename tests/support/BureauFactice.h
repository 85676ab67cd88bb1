#pragma once
// A desktop of the test's own for its lifetime: first on the PATH come its `xdg-mime`, which answers
// that no program is set for anything, and its `xdg-open`, which notes what it was asked to open
// then ends with the exit status given (3: it found no program). Both wait while the test
// holds them.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class BureauFactice {
 public:
  explicit BureauFactice(int code = 3) : chemin_(qgetenv("PATH")) {
    const QByteArray d = QFile::encodeName(outils_.path());
    const QByteArray attente = "while [ -e '" + d + "/retenu' ]; do sleep 0.02; done\n";
    outil(QStringLiteral("xdg-mime"), "#!/bin/sh\n" + attente + "exit 0\n");
    outil(QStringLiteral("xdg-open"), "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + d + "/ouverts'\n" + attente +
                                          "exit " + QByteArray::number(code) + "\n");
    qputenv("PATH", d + ':' + chemin_);
  }
  ~BureauFactice() {
    QFile::remove(outils_.filePath(QStringLiteral("retenu")));
    qputenv("PATH", chemin_);
  }
  BureauFactice(const BureauFactice&) = delete;
  BureauFactice& operator=(const BureauFactice&) = delete;

  // A place for files the test opens.
  QString fichier(const QString& nom) const { return outils_.filePath(nom); }
  // What the opener was asked to open, in order.
  QStringList ouverts() const {
    QFile f(outils_.filePath(QStringLiteral("ouverts")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                       : QStringList();
  }
  // While held, the opener does not answer.
  void retenir(bool oui) {
    QFile f(outils_.filePath(QStringLiteral("retenu")));
    oui ? (void)f.open(QIODevice::WriteOnly) : (void)f.remove();
  }

 private:
  void outil(const QString& nom, const QByteArray& texte) {
    QFile script(outils_.filePath(nom));
    if (script.open(QIODevice::WriteOnly)) {
      script.write(texte);
      script.close();
      script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
  }

  QTemporaryDir outils_;
  QByteArray chemin_;
};
