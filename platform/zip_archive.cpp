/*
 * Packs, lists and inflates zip archives held in memory and writes archive files from files on
 * disk, through libzip functions bound on first use. Each public function stands alone: it checks
 * that the library loaded, opens an archive, works on it and lets go of it before returning.
 * Readers share OpenForReading, which needs the caller's bytes to stay in place meanwhile. Writers
 * only queue entries; zip_close does the deflating and writing, so success is known only after it.
 * Failures come back as false, without the library's reason.
 */
#include "platform/zip_archive.h"

#include <zip.h>

#include <array>
#include <cstdio>
#include <memory>

#include "platform/shared_library.h"

namespace zol {

namespace {

// libzip is opened on its first use: a run that never packs or unpacks a
// document does not pay for loading it and the libraries it pulls in.
// clang-format off
#define ZOL_ZIP_FUNCTIONS(X)                                                                 \
  X(zip_close) X(zip_discard) X(zip_error_fini) X(zip_error_init) X(zip_fclose)              \
  X(zip_file_add) X(zip_file_set_external_attributes) X(zip_fopen_index) X(zip_fread)        \
  X(zip_get_num_entries) X(zip_open) X(zip_open_from_source) X(zip_set_file_compression)     \
  X(zip_source_buffer) X(zip_source_buffer_create) X(zip_source_close) X(zip_source_file)    \
  X(zip_source_free) X(zip_source_keep) X(zip_source_open) X(zip_source_read)                \
  X(zip_source_stat) X(zip_stat_index) X(zip_stat_init)
// clang-format on

ZOL_SYSTEM_LIBRARY(ZipLibrary, Zip, ZOL_LIBZIP_SONAME, ZOL_ZIP_FUNCTIONS)

struct ArchiveCloser {
  // Discarding drops unsaved changes, so an early return from a writer writes nothing. A writer
  // that closed its archive with zip_close must release the pointer, or the archive would be freed
  // twice.
  void operator()(zip_t* archive) const { Zip().zip_discard(archive); }
};
struct SourceFreer {
  void operator()(zip_source_t* source) const { Zip().zip_source_free(source); }
};
struct EntryCloser {
  void operator()(zip_file_t* file) const { Zip().zip_fclose(file); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Source = std::unique_ptr<zip_source_t, SourceFreer>;
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

// Opens archive bytes for reading; the bytes must outlive the result.  The
// consistency check compares every local header with the directory.
Archive OpenForReading(const std::vector<std::uint8_t>& bytes) {
  if (!Zip().loaded) return nullptr;
  zip_error_t error;
  Zip().zip_error_init(&error);
  zip_source_t* source = Zip().zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (source == nullptr) {
    Zip().zip_error_fini(&error);
    return nullptr;
  }
  zip_t* archive = Zip().zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  // An opened archive owns its source and frees it when discarded; after a failed open it is still
  // ours to free.
  if (archive == nullptr) Zip().zip_source_free(source);
  Zip().zip_error_fini(&error);
  return Archive(archive);
}

// The bytes a source holds after its archive was written into it.
bool SourceBytes(zip_source_t* source, std::vector<std::uint8_t>& bytes) {
  zip_stat_t stat;
  Zip().zip_stat_init(&stat);
  // The size makes room for the single read below; it may be used only when its bit is set in
  // valid.
  if (Zip().zip_source_stat(source, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) return false;
  if (Zip().zip_source_open(source) != 0) return false;
  bytes.resize(stat.size);
  const zip_int64_t read = Zip().zip_source_read(source, bytes.data(), stat.size);
  Zip().zip_source_close(source);
  return read >= 0 && static_cast<zip_uint64_t>(read) == stat.size;
}

}  // namespace

bool PackZipArchive(const std::string& entryName, const std::vector<std::uint8_t>& bytes, int level,
                    std::vector<std::uint8_t>& archive) {
  archive.clear();
  if (!Zip().loaded) return false;
  zip_error_t error;
  Zip().zip_error_init(&error);
  // With no data and size 0 this is an empty buffer that libzip grows as the archive is written
  // into it.
  Source target(Zip().zip_source_buffer_create(nullptr, 0, 0, &error));
  Zip().zip_error_fini(&error);
  if (!target) return false;
  // The archive frees its source when it closes; the target must outlive it.
  Zip().zip_source_keep(target.get());
  Zip().zip_error_init(&error);
  zip_t* writing = Zip().zip_open_from_source(target.get(), ZIP_TRUNCATE, &error);
  Zip().zip_error_fini(&error);
  if (writing == nullptr) {
    Zip().zip_source_free(target.get());  // the reference kept for the archive
    return false;
  }
  // Declared after target, so it is destroyed first and lets go of its own reference while target
  // still holds one.
  Archive open(writing);
  zip_source_t* data = Zip().zip_source_buffer(writing, bytes.data(), bytes.size(), 0);
  if (data == nullptr) return false;
  const zip_int64_t index = Zip().zip_file_add(writing, entryName.c_str(), data, ZIP_FL_ENC_GUESS);
  if (index < 0) {
    // zip_file_add takes the source over only when it succeeds.
    Zip().zip_source_free(data);
    return false;
  }
  if (Zip().zip_set_file_compression(writing, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                     static_cast<zip_uint32_t>(level)) != 0)
    return false;
  // A failed zip_close leaves the archive allocated, so open still discards it; a successful one
  // frees it, hence the release.
  if (Zip().zip_close(writing) != 0) return false;
  open.release();
  if (!SourceBytes(target.get(), archive)) {
    archive.clear();
    return false;
  }
  return true;
}

bool ListZipEntries(const std::vector<std::uint8_t>& bytes, std::vector<ZipEntryInfo>& entries) {
  entries.clear();
  const Archive archive = OpenForReading(bytes);
  if (!archive) return false;
  const zip_int64_t count = Zip().zip_get_num_entries(archive.get(), 0);
  if (count < 0) return false;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    Zip().zip_stat_init(&stat);
    if (Zip().zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
        (stat.valid & ZIP_STAT_NAME) == 0 || (stat.valid & ZIP_STAT_SIZE) == 0)
      return false;
    entries.push_back({stat.name, stat.size});
  }
  return true;
}

bool ReadZipEntry(const std::vector<std::uint8_t>& bytes, std::size_t index, std::size_t bound,
                  std::vector<std::uint8_t>& out) {
  out.clear();
  const Archive archive = OpenForReading(bytes);
  if (!archive) return false;
  zip_stat_t stat;
  Zip().zip_stat_init(&stat);
  // An index past the last entry fails here, and a stated size over bound is refused before
  // anything is inflated.
  if (Zip().zip_stat_index(archive.get(), index, 0, &stat) != 0 ||
      (stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > bound)
    return false;
  const Entry entry(Zip().zip_fopen_index(archive.get(), index, 0));
  if (!entry) return false;
  std::array<std::uint8_t, 65536> chunk;
  for (;;) {
    // Reads go on until one gives 0, because libzip compares the checksum on reaching the end of
    // the entry.
    const zip_int64_t read = Zip().zip_fread(entry.get(), chunk.data(), chunk.size());
    if (read < 0) return false;  // damaged data or a failed checksum
    if (read == 0) break;
    // More than the entry states: stop before holding it.
    if (out.size() + static_cast<std::size_t>(read) > stat.size) {
      out.clear();
      return false;
    }
    out.insert(out.end(), chunk.begin(), chunk.begin() + read);
  }
  if (out.size() != stat.size) {
    out.clear();
    return false;
  }
  return true;
}

bool WriteZipFile(const std::string& archivePath, const std::vector<ZipFileEntry>& files,
                  int level) {
  if (!Zip().loaded) return false;
  int error = 0;
  zip_t* writing = Zip().zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (writing == nullptr) return false;
  Archive open(writing);
  for (const ZipFileEntry& file : files) {
    // Start 0 and length -1 take the whole file. Its contents are read during zip_close, so a file
    // that cannot be read may fail only there.
    zip_source_t* data = Zip().zip_source_file(writing, file.Path.c_str(), 0, -1);
    if (data == nullptr) return false;
    const zip_int64_t index =
        Zip().zip_file_add(writing, file.Name.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      Zip().zip_source_free(data);
      return false;
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    // Zip keeps a Unix mode in the upper 16 bits of the external attributes: 0644 is 0x1A4 and
    // becomes 0x1A40000.
    if (Zip().zip_set_file_compression(writing, entry, ZIP_CM_DEFLATE,
                                       static_cast<zip_uint32_t>(level)) != 0 ||
        Zip().zip_file_set_external_attributes(writing, entry, 0, ZIP_OPSYS_UNIX,
                                               file.Mode << 16) != 0)
      return false;
  }
  if (Zip().zip_close(writing) != 0) {
    // Nothing half-written is left behind.
    std::remove(archivePath.c_str());
    return false;
  }
  open.release();
  return true;
}

}  // namespace zol
