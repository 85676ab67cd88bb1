#include "web/ConvUtf.h"

#include <QHash>
#include <QStringDecoder>

namespace kinorell::ConvUtf {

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
  QString t(octets.size(), Qt::Uninitialized);
  QChar* d = t.data();
  for (qsizetype i = 0; i < octets.size(); ++i) d[i] = QChar(caractere(uchar(octets[i])));
  return t;
}

int octet1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
  if (c > 0xFFFF) return -1;
  const auto it = inverse().constFind(char16_t(c));
  return it == inverse().constEnd() ? -1 : uchar(*it);
}

void ajouter1252(QByteArray& sortie, QStringView texte) {
  for (qsizetype i = 0; i < texte.size(); ++i) {
    const char16_t c = texte[i].unicode();
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      sortie.append(char(c));
      continue;
    }
    if (QChar::isHighSurrogate(c) && i + 1 < texte.size() && texte[i + 1].isLowSurrogate()) ++i;
    sortie.append(inverse().value(c, '?'));
  }
}

QByteArray vers1252(const QString& texte) {
  QByteArray b;
  b.reserve(texte.size());
  ajouter1252(b, texte);
  return b;
}

QString decoderUtf8(const QByteArray& octets) {
  // The decoder is told not to drop the byte-order mark (it belongs to the text), and to end a
  // sequence cut at the end of the bytes with a replacement character.
  QStringDecoder d(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
  return d.decode(octets);
}

QString Utf8VersTexte(const QString& texte) { return decoderUtf8(vers1252(texte)); }

QStringList lignes(const QString& texte) {
  QStringList l;
  qsizetype debut = 0;
  const qsizetype n = texte.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (texte[i] != QLatin1Char('\r')) continue;
    l << texte.mid(debut, i - debut);
    if (i + 1 < n && texte[i + 1] == QLatin1Char('\n')) ++i;
    debut = i + 1;
  }
  if (debut < n) l << texte.mid(debut);
  return l;
}

bool tient1252(QStringView texte) {
  for (const QChar c : texte) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) continue;
    if (!inverse().contains(u)) return false;
  }
  return true;
}

QByteArray ecrireLignes(const QStringList& lignes) {
  bool utf8 = false;
  for (const QString& l : lignes) utf8 = utf8 || !tient1252(l);
  QByteArray b;
  if (utf8) {
    b = "\xEF\xBB\xBF";
    for (const QString& l : lignes) b += l.toUtf8() + "\r\n";
    return b;
  }
  for (const QString& l : lignes) b += vers1252(l) + "\r\n";
  return b;
}

QString lireTexte(const QByteArray& octets) {
  if (octets.startsWith("\xEF\xBB\xBF")) return decoderUtf8(octets.mid(3));
  return depuis1252(octets);
}

QString sansControles(const QString& texte) {
  const auto controle = [](char16_t c) {
    return (c < 0x20 && c != u'\n' && c != u'\r') || (c >= 0x7F && c < 0xA0);
  };
  qsizetype i = 0;
  while (i < texte.size() && !controle(texte[i].unicode())) ++i;
  if (i == texte.size()) return texte;
  QString t;
  t.reserve(texte.size());
  for (const QChar c : texte) {
    if (c == QLatin1Char('\t'))
      t += QLatin1Char(' ');
    else if (!controle(c.unicode()))
      t += c;
  }
  return t;
}

bool estTexte(const QByteArray& octets) {
  for (const char o : octets) {
    const uchar c = uchar(o);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != 0x1A) return false;
  }
  return true;
}

}  // namespace kinorell::ConvUtf
