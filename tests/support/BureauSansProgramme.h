#pragma once
// A desktop that has no program for any kind of file or address: for its lifetime, the desktop's
// `xdg-mime` found on the PATH answers that nothing is set.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class BureauSansProgramme {
 public:
  BureauSansProgramme() : chemin_(qgetenv("PATH")) {
    QFile script(outils_.filePath(QStringLiteral("xdg-mime")));
    if (script.open(QIODevice::WriteOnly)) {
      script.write("#!/bin/sh\nexit 0\n");
      script.close();
      script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(outils_.path()));
  }
  ~BureauSansProgramme() { qputenv("PATH", chemin_); }
  BureauSansProgramme(const BureauSansProgramme&) = delete;
  BureauSansProgramme& operator=(const BureauSansProgramme&) = delete;

  // The folder of the tools: a place for files the test opens.
  QString fichier(const QString& nom) const { return outils_.filePath(nom); }

 private:
  QTemporaryDir outils_;
  QByteArray chemin_;
};
