#pragma once
// Text of the web sources: the Windows-1252 files they exchange (sheets, title catalogues), the
// UTF-8 answers, and their lines (CR LF or a lone CR ends a line; a lone LF stays in it).

#include "shell/Code1252.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kinorell::ConvUtf {

// Windows-1252 bytes and text (`depuis1252`, `vers1252`, `ajouter1252`, `octet1252`, `tient1252`).
using Code1252::ajouter1252;
using Code1252::depuis1252;
using Code1252::octet1252;
using Code1252::tient1252;
using Code1252::vers1252;

// UTF-8 bytes to text: a byte-order mark is kept (U+FEFF), every invalid or cut sequence gives
// U+FFFD and the rest is still decoded.
QString decoderUtf8(const QByteArray& octets);
// A UTF-8 text that was read one byte per character through Windows-1252, decoded again.
QString Utf8VersTexte(const QString& texte);

// The lines of a text: CR LF or a lone CR ends a line, a lone LF stays in the line. A final line
// end does not open an empty last line.
QStringList lignes(const QString& texte);
// The same lines as views into `texte` (which must outlive them), none copied.
QList<QStringView> vuesLignes(QStringView texte);
// Lines joined for a file of the web sources: each ended by CR LF, in Windows-1252; when a
// character does not fit that code page, in UTF-8 after its byte-order mark.
QByteArray ecrireLignes(const QStringList& lignes);
// The text of such a file: UTF-8 when it starts with the byte-order mark (the mark dropped),
// Windows-1252 otherwise.
QString lireTexte(const QByteArray& octets);

// Whether bytes read as a text file: no control byte other than tab, line feed, carriage return
// and the end-of-file mark (1A).
bool estTexte(const QByteArray& octets);

}  // namespace kinorell::ConvUtf
