/*
 * Converts text to and from the Windows-1252 code page. Bytes below 0x80 and from 0xA0 to 0xFF
 * stand for the same code points, so only 0x80 to 0x9F go through the 32-entry table. encoder and
 * ajouter share one loop that copies those ranges straight and sends every other character to
 * octet.
 */
#include "shell/Windows1252.h"

namespace kinorell::Windows1252 {

namespace {
// Characters of the bytes 0x80 to 0x9F; 0 where the code page assigns none.
constexpr char16_t kPlage80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

int octet(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
  // The table holds only 16-bit characters, so nothing above U+FFFF can match.
  if (c > 0xFFFF) return -1;
  for (int i = 0; i < 32; ++i)
    if (kPlage80[i] != 0 && kPlage80[i] == c) return 0x80 + i;
  return -1;
}

void ajouter(QByteArray& sortie, QStringView texte, char remplacement) {
  const qsizetype n = texte.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = texte[i].unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      sortie.append(char(u));
      continue;
    }
    char32_t c = u;
    // A surrogate pair is joined first, so a character outside the table gives one replacement
    // byte, not two.
    if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(texte[i + 1].unicode()))
      c = QChar::surrogateToUcs4(u, texte[++i].unicode());
    const int o = octet(c);
    sortie.append(o < 0 ? remplacement : char(o));
  }
}

QByteArray encoder(QStringView texte, char remplacement) {
  QByteArray b;
  // Each UTF-16 unit yields at most one byte, so the reserve is enough.
  b.reserve(texte.size());
  ajouter(b, texte, remplacement);
  return b;
}

QString decoder(QByteArrayView octets) {
  QString s;
  s.reserve(octets.size());
  for (const char ch : octets) {
    const auto o = uchar(ch);
    // For example 0x80 gives U+20AC, 0x81 gives U+FFFD, and 0xE9 gives U+00E9.
    if (o >= 0x80 && o <= 0x9F)
      s.append(kPlage80[o - 0x80] ? QChar(kPlage80[o - 0x80]) : QChar(QChar::ReplacementCharacter));
    else
      s.append(QChar(o));
  }
  return s;
}

}  // namespace kinorell::Windows1252
