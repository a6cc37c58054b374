/*
 * Packs a model document into a zip archive in memory and inflates it out again. Unpacking lists
 * the entries first, so the choice of entry and the size check come before any inflating; on
 * failure the document buffer is left empty and the error is set. ArchiveFirstEntryName stands
 * apart: it reads the file from disk itself and answers failure with an empty name, setting no
 * error of its own.
 */
#include "files/compressed_document.h"

#include <fstream>
#include <iterator>

#include "core/error_state.h"
#include "core/file_names.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/model_file_reading.h"
#include "core/text_helpers.h"
#include "platform/codepage.h"
#include "platform/zip_archive.h"

namespace zol {

bool ZipAvailable = true;
bool UnzipAvailable = true;
std::size_t CompressedEntryLimit = MaxModelTextBytes;

namespace {

constexpr int DocumentCompressionLevel = 3;

// Puts back the limit and the flags that tests may have changed.
void ResetCompressedDocuments() {
  LoadZipLibraries();
  CompressedEntryLimit = MaxModelTextBytes;
}
ZOL_RESET_HOOK(ResetCompressedDocuments)

bool EndsWithDocumentExtension(const std::string& name) {
  // The length test must come first: for a shorter name size() - 4 would wrap around and substr
  // would throw.
  return name.size() >= 4 && UpperCase(name.substr(name.size() - 4)) == ".ZOL";
}

}  // namespace

void LoadZipLibraries() {
  ZipAvailable = true;
  UnzipAvailable = true;
}

std::string CompressedEntryName(const std::string& requestedName) {
  std::string name = FilePart(requestedName);
  if (!name.empty())
    name.back() = name.back() == 'z' ? 'l' : name.back() == 'Z' ? 'L' : name.back();
  return name;
}

std::vector<std::uint8_t> CompressDocument(const std::string& requestedName,
                                           const std::vector<std::uint8_t>& document) {
  std::vector<std::uint8_t> archive;
  // The entry name is converted to UTF-8 for the archive; ArchiveFirstEntryName converts the other
  // way.
  PackZipArchive(Cp1252ToUtf8(CompressedEntryName(requestedName)), document,
                 DocumentCompressionLevel, archive);
  return archive;
}

bool UnpackCompressedDocument(const std::string& fileName, const std::vector<std::uint8_t>& archive,
                              std::vector<std::uint8_t>& document) {
  std::vector<ZipEntryInfo> entries;
  bool read = ListZipEntries(archive, entries) && !entries.empty();
  if (read) {
    std::size_t chosen = 0;
    while (chosen < entries.size() && !EndsWithDocumentExtension(entries[chosen].Name)) ++chosen;
    // No name matched. The list is not empty here, so entry 0 exists.
    if (chosen == entries.size()) chosen = 0;
    // A document inflated from an archive has the plain document's limit,
    // refused before anything is inflated.
    if (entries[chosen].Size > CompressedEntryLimit) {
      document.clear();
      // The shift turns bytes into whole megabytes for the message: 67108864 gives 64, and a limit
      // below 1048576 gives 0.
      SetError(ErrModelTooLarge, fileName, std::to_string(CompressedEntryLimit >> 20));
      return false;
    }
    read = ReadZipEntry(archive, chosen, CompressedEntryLimit, document);
  }
  if (!read) {
    document.clear();
    SetError(ErrDocumentDamaged, fileName, "0", "compressed archive");
  }
  return read;
}

std::string CompressedDocumentName(const std::string& fileName) {
  return fileName + "/" + CompressedEntryName(fileName);
}

std::string ArchiveFirstEntryName(const std::string& fileName) {
  std::ifstream in(ResolveFilePath(fileName), std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  std::vector<ZipEntryInfo> entries;
  if (!ListZipEntries(bytes, entries) || entries.empty()) return "";
  std::string name = UpperCase(Utf8ToCp1252(entries.front().Name));
  const std::size_t document = name.find(".ZOL");
  if (document == std::string::npos) return name;
  // Cutting before the folder search drops what follows the extension: "SUB/M.ZOL.BAK" becomes
  // "SUB/M.ZOL", then "M.ZOL".
  name.resize(document + 4);
  const std::size_t folder = name.find_last_of("/\\");
  return folder == std::string::npos ? name : name.substr(folder + 1);
}

}  // namespace zol
