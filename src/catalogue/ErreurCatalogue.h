#pragma once
#include <QString>
#include <stdexcept>

namespace kinorell {

// An error of the catalogue, with a French message that a window can show as it is.
class ErreurCatalogue : public std::runtime_error {
 public:
  explicit ErreurCatalogue(const QString& message, int code = 0)
      : std::runtime_error(message.toStdString()), message_(message), code_(code) {}
  const QString& message() const { return message_; }
  int code() const { return code_; }  // the engine's result code, 0 for our own checks

 private:
  QString message_;
  int code_;
};

}  // namespace kinorell
