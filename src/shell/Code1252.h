#pragma once
// The Windows-1252 code page: the files of the web sources and the pages written for a browser.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace kinorell::Code1252 {

// Windows-1252 bytes to text. The five bytes the code page leaves undefined (81, 8D, 8F, 90, 9D)
// give the control character of the same number, so that they come back unchanged.
QString depuis1252(const QByteArray& octets);
// Text to Windows-1252 bytes; a character the code page cannot hold becomes "?".
QByteArray vers1252(const QString& texte);
// The same appended to `sortie` (writers of large files fill one buffer).
void ajouter1252(QByteArray& sortie, QStringView texte);
// The Windows-1252 byte of one character, -1 when the code page cannot hold it.
int octet1252(char32_t c);
// Whether every character fits Windows-1252 (a file holding others is written in UTF-8).
bool tient1252(QStringView texte);

}  // namespace kinorell::Code1252
