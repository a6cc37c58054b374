#include "core/model_file_reading.h"

#include <cerrno>
#include <cstring>
#include <fstream>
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

bool ReadModelFileBytes(const std::filesystem::path& path, const std::string& shownName,
                        std::string& bytes) {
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
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    SetError(ErrFileCannotBeRead, shownName, std::strerror(errno != 0 ? errno : EACCES));
    return false;
  }
  // read() turns a failing read into badbit instead of throwing.
  bytes.assign(size, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (file.bad() || file.gcount() != static_cast<std::streamsize>(bytes.size())) {
    SetError(ErrFileCannotBeRead, shownName, std::strerror(errno != 0 ? errno : EIO));
    return false;
  }
  const std::size_t nul = bytes.find('\0');
  if (nul != std::string::npos) {
    SetError(ErrNulCharacter, std::to_string(LineOf(bytes, nul)), shownName);
    return false;
  }
  return true;
}

}  // namespace zol
