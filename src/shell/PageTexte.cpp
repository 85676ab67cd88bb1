#include "shell/PageTexte.h"

#include "shell/Code1252.h"

#include <array>
#include <charconv>

namespace kinorell {

namespace {

// The entity of each ASCII character markup would read, nullptr for the others.
constexpr std::array<const char*, 128> kEntites = [] {
  std::array<const char*, 128> t{};
  t['&'] = "&amp;";
  t['<'] = "&lt;";
  t['>'] = "&gt;";
  t['"'] = "&quot;";
  t['\''] = "&#39;";
  return t;
}();

const char* entite(uchar c) { return c < 0x80 ? kEntites[c] : nullptr; }

char* copier(char* o, const char* texte) {
  while (*texte) *o++ = *texte++;
  return o;
}

}  // namespace

PageTexte::PageTexte(QIODevice& sortie, Codage codage) : d_(sortie), codage_(codage) { b_.reserve(kBloc + 4096); }

PageTexte& PageTexte::texte(QStringView t) {
  if (codage_ == Codage::Windows1252)
    Code1252::ajouter1252(b_, t);
  else
    b_.append(t.toUtf8());
  return *this;
}

PageTexte& PageTexte::echappe(QStringView t) {
  if (codage_ == Codage::Utf8) return echappe(QByteArrayView(t.toUtf8()));
  // Written in place, with room for the longest form of each UTF-16 unit ("&#65533;"; a pair of
  // units gives at most "&#1114111;").
  const qsizetype debut = b_.size();
  b_.resize(debut + 8 * t.size());
  char* o = b_.data() + debut;
  const qsizetype n = t.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = t[i].unicode();
    if (u < 0x80) {
      if (const char* e = kEntites[u])
        o = copier(o, e);
      else
        *o++ = char(u);
      continue;
    }
    char32_t c = u;
    if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(t[i + 1].unicode()))
      c = QChar::surrogateToUcs4(u, t[++i].unicode());
    const int octet = Code1252::octet1252(c);
    if (octet >= 0) {
      *o++ = char(octet);
    } else {
      *o++ = '&';
      *o++ = '#';
      o = std::to_chars(o, o + 7, uint32_t(c)).ptr;
      *o++ = ';';
    }
  }
  b_.resize(o - b_.constData());
  return *this;
}

PageTexte& PageTexte::echappe(QByteArrayView octets) {
  // Most names hold nothing to escape: they go in as one piece.
  if (!aEchapper(octets)) {
    ajouter(octets);
    return *this;
  }
  for (const char c : octets) {
    if (const char* e = entite(uchar(c)))
      b_.append(e);
    else
      b_.append(c);
  }
  return *this;
}

bool PageTexte::aEchapper(QByteArrayView octets) {
  for (const char c : octets)
    if (entite(uchar(c))) return true;
  return false;
}

bool PageTexte::vider() {
  if (!b_.isEmpty()) {
    if (ok_ && d_.write(b_) != b_.size()) ok_ = false;
    b_.resize(0);  // keeps its room for the next blocks
  }
  return ok_;
}

}  // namespace kinorell
