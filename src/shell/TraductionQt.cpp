/*
 * A translator that gives French for a few texts Qt leaves in English: the file chooser's entry
 * kinds and the printer set-up dialogs. Qt treats an empty answer as "not translated" and asks the
 * next translator. installer loads Qt's own French catalogue first and then installs this one
 * after it, so Qt asks this one first.
 */
#include "shell/TraductionQt.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>

namespace kinorell {

namespace {

// The printer set-up's texts, in its several contexts (QPrintDialog, QUnixPrintWidget, QCupsJobWidget...).
bool contexteImpression(QByteArrayView c) {
  // These are prefix tests, so every class whose name begins this way matches, for example
  // QPrintPropertiesDialog.
  return c.startsWith("QPrint") || c.startsWith("QUnixPrint") || c.startsWith("QPageSetup") || c.startsWith("QCups");
}

}  // namespace

// The disambiguation and the count are ignored, so every plural form gets the same text.
QString TraductionQt::translate(const char* contexte, const char* source, const char*, int) const {
  // The file chooser's type of a folder, a drive, or an entry of no known kind.
  static const QHash<QByteArray, QString> typesFichiers = {
      {"Folder", QStringLiteral("Dossier")},
      {"Drive", QStringLiteral("Disque")},
      {"Unknown", QStringLiteral("Inconnu")},
  };
  // Keys must equal Qt's English source byte for byte; a source text that differs finds nothing
  // and is left to the other translators.
  static const QHash<QByteArray, QString> impression = {
      {"Printer Properties", QStringLiteral("Propriétés de l'imprimante")},
      {"Advanced", QStringLiteral("Avancé")},
      {"Double Sided Printing", QStringLiteral("Impression recto verso")},
      {"Off", QStringLiteral("Désactivée")},
      {"Long side binding", QStringLiteral("Reliure sur le bord long")},
      {"Short side binding", QStringLiteral("Reliure sur le bord court")},
      {"Page Setup Conflicts", QStringLiteral("Conflits dans la mise en page")},
      {"Advanced Option Conflicts", QStringLiteral("Conflits dans les options avancées")},
      {"Duplex Settings Conflicts", QStringLiteral("Conflits dans le recto verso")},
      {"Invalid Pages Definition", QStringLiteral("Pages mal définies")},
      {"There are conflicts in page setup options. Do you want to fix them?",
       QStringLiteral("Des options de mise en page sont en conflit. Voulez-vous les corriger ?")},
      {"There are conflicts in some advanced options. Do you want to fix them?",
       QStringLiteral("Des options avancées sont en conflit. Voulez-vous les corriger ?")},
      {"There are conflicts in duplex settings. Do you want to fix them?",
       QStringLiteral("Les réglages du recto verso sont en conflit. Voulez-vous les corriger ?")},
      {"There are conflicts in some options. Please fix them.",
       QStringLiteral("Des options sont en conflit : corrigez-les.")},
      {"Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
       "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
       QStringLiteral("Indiquez des pages ou des plages séparées par des virgules, une plage étant deux numéros "
                      "séparés par un tiret. Par exemple, 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9.")},
      {"%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and "
       "make sure ranges do not intersect with each other.",
       QStringLiteral("%1 n'est pas écrit correctement : séparez les pages et les plages par « , », écrivez une plage "
                      "avec « - » et veillez à ce que les plages ne se chevauchent pas.")},
  };
  // A null context or source gets the empty answer.
  if (!contexte || !source) return {};
  const QByteArrayView c(contexte);
  // value() gives an empty QString for a text not listed, so Qt keeps looking.
  if (c == "QAbstractFileIconProvider") return typesFichiers.value(QByteArray(source));
  if (contexteImpression(c)) return impression.value(QByteArray(source));
  return {};
}

void TraductionQt::installer() {
  // Both translators are static because the application keeps only pointers to them, so they must
  // outlive the installation.
  static QTranslator qt;
  // When the catalogue is not found, only the complement gets installed.
  if (qt.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qt);
  // Installed last, asked first: it answers only what the catalogue leaves in English.
  static TraductionQt complement;
  // Qt asks translators in the reverse order of their installation.
  QCoreApplication::installTranslator(&complement);
}

}  // namespace kinorell
