// A limit on the size of the files this process writes, as the system sets
// one: while the object lives, the first room bytes of a file go out and
// every write beyond them fails with EFBIG ("The file would exceed the size
// limit").
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace zol::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::size_t room) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Without this the system stops the process at the limit.
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(room), old_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, signal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*signal_)(int) = SIG_DFL;
};

}  // namespace zol::test
