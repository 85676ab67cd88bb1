/*
 * Decodes UTF-8, splits text into lines at CR or CR LF, writes lines in Windows-1252 or UTF-8 with
 * a byte-order mark, reads such files back, and tests whether bytes look like text.
 */
#include "web/ConvUtf.h"

#include <QStringDecoder>

namespace kinorell::ConvUtf {

QString decoderUtf8(const QByteArray& octets) {
  // The decoder is told not to drop the byte-order mark (it belongs to the text), and to end a
  // sequence cut at the end of the bytes with a replacement character.
  QStringDecoder d(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
  return d.decode(octets);
}

// The text is turned back into its Windows-1252 bytes, then decoded as UTF-8. For example, "Ã©"
// gives the bytes C3 A9, which decode to "é".
QString Utf8VersTexte(const QString& texte) { return decoderUtf8(vers1252(texte)); }

QList<QStringView> vuesLignes(QStringView texte) {
  QList<QStringView> l;
  qsizetype debut = 0;
  const qsizetype n = texte.size();
  // Only CR splits. For "a\r\nb\rc\n" the lines are "a", "b" and "c\n": the LF after a CR is
  // skipped, and a lone LF stays in the line.
  for (qsizetype i = texte.indexOf(u'\r'); i >= 0; i = texte.indexOf(u'\r', i + 1)) {
    l << texte.sliced(debut, i - debut);
    if (i + 1 < n && texte[i + 1] == QLatin1Char('\n')) ++i;
    debut = i + 1;
  }
  // A text ending in CR leaves debut equal to n, so no empty last line is added.
  if (debut < n) l << texte.sliced(debut);
  return l;
}

QStringList lignes(const QString& texte) {
  QStringList l;
  const QList<QStringView> vues = vuesLignes(texte);
  l.reserve(vues.size());
  for (const QStringView v : vues) l << v.toString();
  return l;
}

QByteArray ecrireLignes(const QStringList& lignes) {
  bool utf8 = false;
  // A single line outside Windows-1252 switches the whole file to UTF-8.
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

bool estTexte(const QByteArray& octets) {
  for (const char o : octets) {
    const uchar c = uchar(o);
    // Bytes from 0x20 up, including 0x7F and every high byte, all pass.
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != 0x1A) return false;
  }
  return true;
}

}  // namespace kinorell::ConvUtf
