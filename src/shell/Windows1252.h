#pragma once
// The Windows-1252 code page of the files exchanged with other programs (film lists, web sheets):
// one table, read without a conversion library so that large files are written at copy speed.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace kinorell::Windows1252 {

// The byte of a character in the code page, or -1 when the code page has none.
int octet(char32_t c);

// The text in the code page; a character the code page lacks becomes `remplacement`.
QByteArray encoder(QStringView texte, char remplacement = '?');
// Appends the encoded text to `sortie`.
void ajouter(QByteArray& sortie, QStringView texte, char remplacement = '?');

// Bytes of the code page as text (the five unassigned bytes become U+FFFD).
QString decoder(QByteArrayView octets);

}  // namespace kinorell::Windows1252
