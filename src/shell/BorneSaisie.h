#pragma once
// The limit of a one-line box whose text is stored trimmed (a title, a medium's name): the blanks
// before and after the text do not count. The box keeps, after its leading blanks, no more than
// `limite` characters, as the catalogue keeps the trimmed text's first `limite` characters: two
// blanks typed before a title of 60 characters leave 50 of them, not 48.
//
// Set on a box with `boite->setValidator(new BorneSaisie(limite, boite))`, in place of
// `setMaxLength`: what is typed or pasted past the limit is left out, as `setMaxLength` leaves it
// out (the characters just before the cursor, so that a full title typed into keeps its end); a
// text set by the program is cut at the limit. A character made of two UTF-16 units (an emoji)
// counts for two, as its column counts it, and is kept or left out whole, never halved.

#include <QValidator>

namespace kinorell {

class BorneSaisie : public QValidator {
 public:
  BorneSaisie(int limite, QObject* parent) : QValidator(parent), limite_(limite) {}

  // A box that serves several fields in turn (the detail panel's in-place editor) takes the limit
  // of the field it is laid over; 0 is no limit.
  void definirLimite(int limite) { limite_ = limite; }

  // The text as the box keeps it: whole when its trimmed length is within the limit, else cut
  // after the limit's last character past the leading blanks (never half a character).
  static QString couper(const QString& texte, int limite);

  State validate(QString& texte, int& position) const override;

 private:
  int limite_;
};

}  // namespace kinorell
