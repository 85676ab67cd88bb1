#include "shell/PageTexte.h"

#include "shell/Code1252.h"

namespace kinorell {

namespace {

// The entity of a character markup would read, nullptr for any other.
const char* entite(char16_t c) {
  switch (c) {
    case u'&': return "&amp;";
    case u'<': return "&lt;";
    case u'>': return "&gt;";
    case u'"': return "&quot;";
    case u'\'': return "&#39;";
    default: return nullptr;
  }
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
  const qsizetype n = t.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = t[i].unicode();
    if (const char* e = entite(u)) {
      b_.append(e);
      continue;
    }
    if (u < 0x80) {
      b_.append(char(u));
      continue;
    }
    char32_t c = u;
    if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(t[i + 1].unicode()))
      c = QChar::surrogateToUcs4(u, t[++i].unicode());
    const int o = Code1252::octet1252(c);
    if (o >= 0)
      b_.append(char(o));
    else
      b_.append("&#").append(QByteArray::number(uint(c))).append(';');
  }
  return *this;
}

PageTexte& PageTexte::echappe(QByteArrayView octets) {
  // Most names hold nothing to escape: they go in as one piece.
  if (!aEchapper(octets)) {
    b_.append(octets);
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
