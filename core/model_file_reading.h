// Reading the bytes of a model text from disk: the model named on the
// command line or opened, and the files that "$INCLUDE" names.  Only a
// regular file is opened (a folder, pipe or device would fail, block or never
// end), its size is capped, and a NUL byte is refused rather than cut at.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace zol {

// The largest model text that is read, in bytes (64 MB).
inline constexpr std::uintmax_t MaxModelTextBytes = std::uintmax_t{64} << 20;

// Reads the file at path whole into bytes.  On failure sets ErrorState with
// its parameters, naming the file shownName, and answers false: 256 not
// found, 2004 a folder, 2006 not a regular file, 2007 too large, 2005 not
// readable (with the system's reason), 2008 a NUL byte (with its line).
bool ReadModelFileBytes(const std::filesystem::path& path, const std::string& shownName,
                        std::string& bytes);

// A file's bytes read whole, in memory that is not cleared before the read
// fills it: a document of many megabytes is written once, not twice.
class FileBytes {
 public:
  const std::uint8_t* Data() const { return data_.get(); }
  std::size_t Size() const { return size_; }
  // Room for size bytes, uninitialised.
  std::uint8_t* Allocate(std::size_t size);

 private:
  std::unique_ptr<std::uint8_t[]> data_;
  std::size_t size_ = 0;
};

// The same without the NUL check, for files that hold binary data.  When
// reading failed after the file was opened, readError is the system's error
// number (0 for every other outcome) and ErrorState is 2005.
bool ReadFileBytes(const std::filesystem::path& path, const std::string& shownName,
                   FileBytes& bytes, int& readError);

}  // namespace zol
