#include "core/model_file_reading.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/error_state.h"
#include "core/message_ids.h"

namespace zol {

namespace {

// The 1-based line of position at: CR LF, a lone CR and a lone LF each end a line.
std::size_t LineOf(const std::string& text, std::size_t at) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < at; ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
      ++line;
  }
  return line;
}

}  // namespace

bool ReadFileBytes(const std::filesystem::path& path, const std::string& shownName,
                   std::string& bytes, int& readError) {
  readError = 0;
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) {
    SetError(ErrNotFound, shownName);
    return false;
  }
  if (ec) {
    SetError(ErrFileCannotBeRead, shownName, ec.message());
    return false;
  }
  if (std::filesystem::is_directory(status)) {
    SetError(ErrModelIsFolder, shownName);
    return false;
  }
  if (!std::filesystem::is_regular_file(status)) {
    SetError(ErrNotPlainFile, shownName);
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    SetError(ErrFileCannotBeRead, shownName, ec.message());
    return false;
  }
  if (size > MaxModelTextBytes) {
    SetError(ErrModelTooLarge, shownName, std::to_string(MaxModelTextBytes >> 20));
    return false;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetError(ErrFileCannotBeRead, shownName, std::strerror(errno));
    return false;
  }
  bytes.assign(size, '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      readError = n < 0 ? errno : EIO;  // a file cut short while it was read
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (readError != 0) {
    SetError(ErrFileCannotBeRead, shownName, std::strerror(readError));
    return false;
  }
  return true;
}

bool ReadModelFileBytes(const std::filesystem::path& path, const std::string& shownName,
                        std::string& bytes) {
  int readError = 0;
  if (!ReadFileBytes(path, shownName, bytes, readError)) return false;
  const std::size_t nul = bytes.find('\0');
  if (nul != std::string::npos) {
    SetError(ErrNulCharacter, std::to_string(LineOf(bytes, nul)), shownName);
    return false;
  }
  return true;
}

}  // namespace zol
