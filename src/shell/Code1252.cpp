#include "shell/Code1252.h"

#include <QHash>

#include <cstdint>
#include <cstring>

namespace kinorell::Code1252 {

namespace {

// Bytes 80 to 9F of Windows-1252 (0 where the code page defines nothing).
constexpr char16_t k1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t caractere(uchar o) {
  if (o < 0x80 || o > 0x9F) return char16_t(o);
  const char16_t c = k1252[o - 0x80];
  return c ? c : char16_t(o);
}

const QHash<char16_t, char>& inverse() {
  static const QHash<char16_t, char> t = [] {
    QHash<char16_t, char> h;
    for (int o = 0x80; o <= 0x9F; ++o) h.insert(caractere(uchar(o)), char(o));
    return h;
  }();
  return t;
}

}  // namespace

QString depuis1252(const QByteArray& octets) {
  // Latin-1 but for bytes 80 to 9F: those put right after.
  QString t = QString::fromLatin1(octets);
  char16_t* d = reinterpret_cast<char16_t*>(t.data());
  for (qsizetype i = 0, n = t.size(); i < n; ++i)
    if (char16_t(d[i] - 0x80) < 0x20) d[i] = caractere(uchar(d[i]));
  return t;
}

int octet1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
  if (c > 0xFFFF) return -1;
  const auto it = inverse().constFind(char16_t(c));
  return it == inverse().constEnd() ? -1 : uchar(*it);
}

bool tient1252(QStringView texte) {
  const auto tient = [](char16_t u) { return u < 0x80 || (u >= 0xA0 && u <= 0xFF) || octet1252(u) >= 0; };
  const char16_t* p = texte.utf16();
  const char16_t* const fin = p + texte.size();
  // Most of a catalogue's text is plain ASCII: eight units are checked at once while they are.
  constexpr std::uint64_t kHorsAscii = 0xFF80FF80FF80FF80ull;
  for (; fin - p >= 8; p += 8) {
    std::uint64_t a, b;
    std::memcpy(&a, p, sizeof a);
    std::memcpy(&b, p + 4, sizeof b);
    if (((a | b) & kHorsAscii) == 0) continue;
    for (int i = 0; i < 8; ++i)
      if (!tient(p[i])) return false;
  }
  for (; p < fin; ++p)
    if (!tient(*p)) return false;
  return true;
}

void ajouter1252(QByteArray& sortie, QStringView texte) {
  // Written in place: one byte at most for each UTF-16 unit.
  const qsizetype debut = sortie.size();
  sortie.resize(debut + texte.size());
  char* o = sortie.data() + debut;
  for (qsizetype i = 0; i < texte.size(); ++i) {
    const char16_t c = texte[i].unicode();
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      *o++ = char(c);
      continue;
    }
    if (QChar::isHighSurrogate(c) && i + 1 < texte.size() && texte[i + 1].isLowSurrogate()) ++i;
    *o++ = inverse().value(c, '?');
  }
  sortie.resize(o - sortie.constData());
}

QByteArray vers1252(const QString& texte) {
  QByteArray b;
  b.reserve(texte.size());
  ajouter1252(b, texte);
  return b;
}

}  // namespace kinorell::Code1252
