// Zip archives in memory, on libzip: the one place that speaks to the zip
// library.  Archives come from users and other machines, so reading checks
// the archive's structure and every entry's checksum, and bounds the
// inflated size while inflating instead of trusting the sizes the archive
// states.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zol {

struct ZipEntryInfo {
  std::string Name;        // UTF-8, as the archive names it (folders with "/")
  std::uint64_t Size = 0;  // the inflated size the archive states
};

// An archive holding one entry named entryName (UTF-8) with the bytes,
// deflated at level (1 fastest .. 9 smallest).  False when the library
// fails; archive is then empty.
bool PackZipArchive(const std::string& entryName, const std::vector<std::uint8_t>& bytes, int level,
                    std::vector<std::uint8_t>& archive);

// The entries in the archive's order.  False when the bytes are no zip
// archive or its directory is damaged.
bool ListZipEntries(const std::vector<std::uint8_t>& archive, std::vector<ZipEntryInfo>& entries);

// Inflates entry index into bytes.  False when the archive or the entry is
// damaged, the entry states or inflates to more than it states or than
// bound bytes, or its checksum fails; no more than bound bytes are held.
bool ReadZipEntry(const std::vector<std::uint8_t>& archive, std::size_t index, std::size_t bound,
                  std::vector<std::uint8_t>& bytes);

// A file to pack: its name in the archive (UTF-8, "/" between folders), its
// path on disk and its Unix mode, kept so that programs stay executable.
struct ZipFileEntry {
  std::string Name;
  std::string Path;
  std::uint32_t Mode = 0644;
};

// Writes the archive file at archivePath with the files, deflated at level;
// a file already there is replaced.  False when the library fails or a file
// cannot be read; no archive is left then.
bool WriteZipFile(const std::string& archivePath, const std::vector<ZipFileEntry>& files,
                  int level);

}  // namespace zol
