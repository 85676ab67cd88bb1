#pragma once
// A nearly full disk without a small file system: while the object lives, no file of this
// process may grow past `octets` (the soft limit RLIMIT_FSIZE); a write past it is short, then
// refused with EFBIG, as a write onto a full disk is with ENOSPC. SIGXFSZ, which the limit would
// send, is ignored meanwhile. Header only.

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

namespace kinorell::test {

class LimiteTaille {
 public:
  explicit LimiteTaille(qint64 octets) {
    getrlimit(RLIMIT_FSIZE, &avant_);
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = avant_;
    r.rlim_cur = rlim_t(octets);
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~LimiteTaille() {
    setrlimit(RLIMIT_FSIZE, &avant_);
    std::signal(SIGXFSZ, signal_);
  }
  LimiteTaille(const LimiteTaille&) = delete;
  LimiteTaille& operator=(const LimiteTaille&) = delete;

 private:
  rlimit avant_{};
  void (*signal_)(int) = nullptr;
};

}  // namespace kinorell::test
