#pragma once
// A text page written line by line to a device (the printed lists' web pages, the statistics
// page): each line ended by CR LF, the text gathered and handed to the device in large blocks
// (a large catalogue's page runs to hundreds of megabytes), text from the catalogue or the
// settings escaped so that a browser shows it and never reads it as markup.

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QStringView>
#include <cstring>

namespace kinorell {

class PageTexte {
 public:
  enum class Codage { Windows1252, Utf8 };

  PageTexte(QIODevice& sortie, Codage codage);
  ~PageTexte() { vider(); }
  PageTexte(const PageTexte&) = delete;
  PageTexte& operator=(const PageTexte&) = delete;

  // Text of our own, ASCII only.
  PageTexte& operator<<(const char* ascii) {
    ajouter(ascii);
    return *this;
  }
  // Text of our own with accents, in the page's code (Windows-1252: "?" for what it lacks).
  PageTexte& texte(QStringView t);
  // Text from outside, shown and never read as markup: "&", "<", ">", '"' and "'" as entities
  // (also safe inside an attribute). In Windows-1252 a character the code page lacks is written
  // as a character reference.
  PageTexte& echappe(QStringView t);
  // The same for bytes already in the page's code (names kept as the catalogue stores them).
  PageTexte& echappe(QByteArrayView octets);
  // Ends the line.
  void fin() {
    ajouter("\r\n");
    if (b_.size() >= kBloc) vider();
  }
  // A whole line.
  void ligne(QByteArrayView texte) {
    ajouter(texte);
    fin();
  }
  // Bytes already in the page's code, ending with their own line end.
  void brut(QByteArrayView octets) {
    ajouter(octets);
    if (b_.size() >= kBloc) vider();
  }
  // The line being gathered, for a line built in place; `fin` ends it.
  QByteArray& tampon() { return b_; }
  // Hands what is gathered to the device; false once a write has failed.
  bool vider();

 private:
  // Appends `octets` (a plain copy: QByteArray's own append also guards against a source inside
  // itself, which costs more than the copy for the page's short pieces).
  void ajouter(QByteArrayView octets) {
    if (octets.isEmpty()) return;
    const qsizetype n = b_.size();
    b_.resize(n + octets.size());
    std::memcpy(b_.data() + n, octets.data(), size_t(octets.size()));
  }
  // Whether `octets` hold a character `echappe` changes.
  static bool aEchapper(QByteArrayView octets);

  // A block small enough to stay in the processor's cache while the system copies it to the file
  // (a quarter of a megabyte writes a large page faster than a whole one).
  static constexpr qsizetype kBloc = 1 << 18;
  QIODevice& d_;
  Codage codage_;
  QByteArray b_;
  bool ok_ = true;
};

}  // namespace kinorell
