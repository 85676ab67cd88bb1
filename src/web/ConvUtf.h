#pragma once
// Text of the web sources: the Windows-1252 files they exchange (sheets, title catalogues), the
// UTF-8 answers, and their lines (CR LF or a lone CR ends a line; a lone LF stays in it).

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kinorell::ConvUtf {

// Windows-1252 bytes to text. The five bytes the code page leaves undefined (81, 8D, 8F, 90, 9D)
// give the control character of the same number, so that they come back unchanged.
QString depuis1252(const QByteArray& octets);
// Text to Windows-1252 bytes; a character the code page cannot hold becomes "?".
QByteArray vers1252(const QString& texte);
// The same appended to `sortie` (writers of large files fill one buffer).
void ajouter1252(QByteArray& sortie, QStringView texte);
// The Windows-1252 byte of one character, -1 when the code page cannot hold it.
int octet1252(char32_t c);

// UTF-8 bytes to text: a byte-order mark is kept (U+FEFF), every invalid or cut sequence gives
// U+FFFD and the rest is still decoded.
QString decoderUtf8(const QByteArray& octets);
// A UTF-8 text that was read one byte per character through Windows-1252, decoded again.
QString Utf8VersTexte(const QString& texte);

// The lines of a text: CR LF or a lone CR ends a line, a lone LF stays in the line. A final line
// end does not open an empty last line.
QStringList lignes(const QString& texte);
// Lines joined for a file of the web sources: each ended by CR LF, in Windows-1252.
QByteArray ecrireLignes(const QStringList& lignes);

}  // namespace kinorell::ConvUtf
