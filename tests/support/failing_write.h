// The write seam of a full disk or a file-size limit: the first bytes go
// out, then every write fails with the error chosen.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "core/file_replace.h"

namespace zol::test {

struct SimulatedWriteFailure {
  static inline std::size_t Room = 0;  // bytes written before the failure
  static inline std::size_t Written = 0;
  static inline int Error = ENOSPC;

  // From now on the seam fails after room bytes; the global reset before
  // each test does not restore the seam, so callers put ::write back.
  static void Start(std::size_t room, int error) {
    Room = room;
    Written = 0;
    Error = error;
    FileWriteCall = Write;
  }

  static ssize_t Write(int fd, const void* data, std::size_t count) {
    if (Written >= Room) {
      errno = Error;
      return -1;
    }
    const std::size_t now = std::min(count, Room - Written);
    Written += now;
    return ::write(fd, data, now);
  }
};

}  // namespace zol::test
