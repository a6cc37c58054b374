#include "core/model_file_reading.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/error_state.h"
#include "core/huge_pages.h"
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

// Opens the regular file at path for reading and answers its descriptor and
// size; -1 with ErrorState set when it is missing, no regular file, too large
// or cannot be opened.
int OpenRegularFile(const std::filesystem::path& path, const std::string& shownName,
                    std::size_t& size) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) {
    SetError(ErrNotFound, shownName);
    return -1;
  }
  if (ec) {
    SetError(ErrFileCannotBeRead, shownName, ec.message());
    return -1;
  }
  if (std::filesystem::is_directory(status)) {
    SetError(ErrModelIsFolder, shownName);
    return -1;
  }
  if (!std::filesystem::is_regular_file(status)) {
    SetError(ErrNotPlainFile, shownName);
    return -1;
  }
  const std::uintmax_t fileSize = std::filesystem::file_size(path, ec);
  if (ec) {
    SetError(ErrFileCannotBeRead, shownName, ec.message());
    return -1;
  }
  if (fileSize > MaxModelTextBytes) {
    SetError(ErrModelTooLarge, shownName, std::to_string(MaxModelTextBytes >> 20));
    return -1;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetError(ErrFileCannotBeRead, shownName, std::strerror(errno));
    return -1;
  }
  size = static_cast<std::size_t>(fileSize);
  return fd;
}

// Reads size bytes from fd into `into` and closes fd.  A file cut short while
// it was read fails too.
bool ReadAndClose(int fd, char* into, std::size_t size, const std::string& shownName,
                  int& readError) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, into + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      readError = n < 0 ? errno : EIO;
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

}  // namespace

std::uint8_t* FileBytes::Allocate(std::size_t size) {
  data_ = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  size_ = size;
  AdviseHugePages(data_.get(), size);
  return data_.get();
}

bool ReadFileBytes(const std::filesystem::path& path, const std::string& shownName,
                   FileBytes& bytes, int& readError) {
  readError = 0;
  std::size_t size = 0;
  const int fd = OpenRegularFile(path, shownName, size);
  if (fd < 0) return false;
  return ReadAndClose(fd, reinterpret_cast<char*>(bytes.Allocate(size)), size, shownName,
                      readError);
}

bool ReadModelFileBytes(const std::filesystem::path& path, const std::string& shownName,
                        std::string& bytes) {
  std::size_t size = 0;
  const int fd = OpenRegularFile(path, shownName, size);
  if (fd < 0) return false;
  bytes.assign(size, '\0');
  int readError = 0;
  if (!ReadAndClose(fd, bytes.data(), size, shownName, readError)) return false;
  const std::size_t nul = bytes.find('\0');
  if (nul != std::string::npos) {
    SetError(ErrNulCharacter, std::to_string(LineOf(bytes, nul)), shownName);
    return false;
  }
  return true;
}

}  // namespace zol
