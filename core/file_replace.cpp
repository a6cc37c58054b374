/*
 * Saves bytes by building a complete temporary file beside the target and renaming it over the old
 * one. WriteWholeFile follows links to the real target, turns away folders and read-only files,
 * sends devices and pipes to WriteInPlace, and for an append copies the old content ahead of the
 * new. Its helpers return a system error number, AllWritten or ShortWrite, which SetWriteFailure
 * turns into the shared error state. ReplaceFile adds the report to the user; AppendInPlace skips
 * the temporary file and writes straight to the end of the target.
 */
#include "core/file_replace.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/error_state.h"
#include "core/file_names.h"
#include "core/message_ids.h"
#include "core/report_error.h"

namespace zol {

namespace {

// A write that returned less than asked without a system error.
constexpr int ShortWrite = 0;
// What WriteAll and ReadWhole answer when nothing failed.
constexpr int AllWritten = -1;

}  // namespace

std::filesystem::path SaveTarget(std::filesystem::path path) {
  constexpr int MaxLinks = 40;  // a loop of links ends here
  std::error_code ec;
  // A link to a missing file still counts as a link, so the save creates the file it points to
  // instead of replacing the link.
  for (int link = 0; link < MaxLinks && std::filesystem::is_symlink(path, ec); ++link) {
    const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
    if (ec) break;
    // A relative link counts from the folder that holds it, not from the working folder: /a/link
    // pointing to ../b/f gives /a/../b/f.
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

namespace {

// No write permission bit for anyone.  The bits decide rather than access(),
// which lets root write anything.
bool MarkedReadOnly(const struct stat& status) {
  // Mode 0444 counts as read-only; 0464 does not, because the group may write.
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

mode_t CurrentUmask() {
  // The mask can only be read by setting it, so it is set to 0 and put back at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Writes all bytes; answers AllWritten, or the system's
// error (ShortWrite for a write that took nothing and gave no reason).
int WriteAll(int fd, std::string_view bytes) {
  // One write may take only part of the bytes, so the loop goes on from where the last one
  // stopped. Empty input makes no system call and counts as written. System error numbers are
  // positive, so 0 and -1 stay free for the two special answers.
  std::size_t written = 0;
  while (written < bytes.size()) {
    errno = 0;
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ShortWrite;
    written += static_cast<std::size_t>(n);
  }
  return AllWritten;
}

// The whole content of an existing file; the system's error when it cannot
// be read, else AllWritten.
int ReadWhole(const std::filesystem::path& path, std::string& content) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The number is saved first because close may overwrite errno.
      const int error = errno;
      ::close(fd);
      return error;
    }
    if (n == 0) break;
    content.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return AllWritten;
}

// A device or pipe has no old content to keep: it is written in place.  A
// pipe without a reader is refused rather than waited for.
bool WriteInPlace(const std::filesystem::path& requested, const std::filesystem::path& target,
                  std::string_view bytes, WriteMode mode) {
  // Without a reader, a nonblocking open of a pipe for writing fails with ENXIO instead of
  // waiting. The flag is taken off again after the open, so that a slow reader makes the writes
  // wait rather than fail. There is no O_CREAT, so the target must exist already.
  const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC |
                                            (mode == WriteMode::Append ? O_APPEND : 0));
  if (fd < 0) {
    SetWriteFailure(requested, errno, false);
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  int error = WriteAll(fd, bytes);
  // A close can report a late write error, but it must not hide an earlier one.
  if (::close(fd) != 0 && error == AllWritten) error = errno;
  if (error == AllWritten) return true;
  // Some bytes may already be out, so no promise is made that the old content is unchanged.
  SetWriteFailure(requested, error, false);
  return false;
}

}  // namespace

std::string WriteFailureCause(int systemError) {
  switch (systemError) {
    case ShortWrite: return "The file could not be written completely";
    case ENOSPC:
    case EDQUOT: return "The disk is full";
    case EFBIG: return "The file would exceed the size limit";
    case ENOENT:
    case ENOTDIR: return "The folder does not exist";
    case EISDIR: return "It is a folder";
    case ENAMETOOLONG: return "The name is too long";
    case ENXIO: return "No program reads from it";
    case EIO: return "The disk reported an input or output error";
    default: return std::strerror(systemError);
  }
}

// Access and sharing errors get a numbered message, without the file name or cause. The rest are
// put into words: a full disk while saving over /d/a.txt gives "Can not write to /d/a.txt: The
// disk is full.  The old file is unchanged."
void SetWriteFailure(const std::filesystem::path& target, int systemError, bool oldFileKept) {
  int number = ErrPreparedText;
  std::string text;
  switch (systemError) {
    case EACCES:
    case EPERM:
    case EROFS: number = ErrFileAccessDenied; break;
    case EBUSY:
    case ETXTBSY: number = ErrSharingViolation; break;
    default:
      text = "Can not write to " + PathText(target) + ": " + WriteFailureCause(systemError) + ".";
      if (oldFileKept) text += "  The old file is unchanged.";
  }
  if (number == ErrPreparedText)
    SetPreparedError(text);
  else
    SetError(number);
}

bool FileMarkedReadOnly(const std::filesystem::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && MarkedReadOnly(status);
}

bool WriteWholeFile(const std::filesystem::path& requested, std::string_view bytes,
                    WriteMode mode) {
  const std::filesystem::path target = SaveTarget(requested);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  // This test must come before the next one, since a folder is not a regular file either and would
  // be sent to WriteInPlace.
  if (exists && S_ISDIR(old.st_mode)) {
    SetWriteFailure(requested, EISDIR, false);
    return false;
  }
  if (exists && !S_ISREG(old.st_mode)) return WriteInPlace(requested, target, bytes, mode);
  // A rename needs only a writable folder; the file's own mark must hold too.
  if (exists && MarkedReadOnly(old)) {
    SetWriteFailure(requested, EACCES, true);
    return false;
  }
  // The rename replaces the whole file, so an append has to carry the old bytes along: 10 old and
  // 5 new bytes make a temporary file of 15. It stays empty for a replace or a new file.
  std::string kept;
  if (exists && mode == WriteMode::Append) {
    if (const int error = ReadWhole(target, kept); error != AllWritten) {
      SetWriteFailure(requested, error, true);
      return false;
    }
  }
  // The temporary file must lie in the target's folder, because a rename cannot cross file
  // systems. A bare file name has an empty parent, which stands for ".".
  const std::filesystem::path folder =
      target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  // mkstemp fills in the X's inside the string itself, so temporary then holds the real name that
  // unlink and rename need.
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    SetWriteFailure(requested, errno, exists);
    return false;
  }
  // mkstemp makes a file private to its owner, so the final bits are set by hand: an old 0640 is
  // kept, and a new file under mask 022 gets 0644.
  const mode_t permissions = exists ? (old.st_mode & 07777) : 0666 & ~CurrentUmask();
  // Each step runs only while no error has occurred, so the first failure is the one reported; the
  // close runs in either case.
  int error = WriteAll(fd, kept);
  if (error == AllWritten) error = WriteAll(fd, bytes);
  if (error == AllWritten && ::fchmod(fd, permissions) != 0) error = errno;
  // The data is forced to disk before the rename, so that after a crash the name does not point to
  // a file whose content was never stored.
  if (error == AllWritten && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == AllWritten) error = errno;
  if (error != AllWritten) {
    ::unlink(temporary.c_str());
    SetWriteFailure(requested, error, exists);
    return false;
  }
  // Until this succeeds the old file is untouched; the rename then swaps the files in one step.
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    SetPreparedError("Unable to create backup file " +
                     PathText(target.parent_path() / ("~" + target.filename().string())) + ".  " +
                     PathText(requested) + " was not saved.");
    return false;
  }
  return true;
}

// Bytes written before a failure stay in the file, unlike with WriteWholeFile.
bool AppendInPlace(const std::filesystem::path& path, std::string_view bytes) {
  return WriteInPlace(path, SaveTarget(path), bytes, WriteMode::Append);
}

bool ReplaceFile(const std::filesystem::path& requested, std::string_view bytes, WriteMode mode) {
  if (WriteWholeFile(requested, bytes, mode)) return true;
  ReportError(ErrorState, 0, 0, 0);
  return false;
}

bool ReplaceFile(const std::filesystem::path& requested, const std::vector<std::uint8_t>& bytes,
                 WriteMode mode) {
  // The view only borrows the vector's bytes, which live until the call returns.
  return ReplaceFile(
      requested, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), mode);
}

}  // namespace zol
