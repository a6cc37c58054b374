// Compressed model documents (".ZOZ"): a zip archive holding one model
// document.  Everything happens in memory: a save packs the bytes of the
// document into an archive that the writer puts on disk like any other
// document, and an open inflates the document out of the archive's bytes.
// No file of the user is moved, renamed or created beside the archive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zol {

// Archives can be written and read.  Set at start-up; tests clear them.
extern bool ZipAvailable;
extern bool UnzipAvailable;

// Sets both flags: the zip library is part of the program.
void LoadZipLibraries();

// The most bytes an archive's document may inflate to: a plain document's
// limit (MaxModelTextBytes, 64 MB); tests lower it.
extern std::size_t CompressedEntryLimit;

// The name of the document inside the archive: the requested name without
// its folder, its last letter turned into "L" in the same case ("m.zoz"
// gives "m.zol", "M.ZOZ" gives "M.ZOL").
std::string CompressedEntryName(const std::string& requestedName);

// The archive of a ".ZOZ" save: the document's bytes deflated at level 3
// under CompressedEntryName.  Empty when packing failed.
std::vector<std::uint8_t> CompressDocument(const std::string& requestedName,
                                           const std::vector<std::uint8_t>& document);

// The document inside archive bytes: the first entry whose name ends in
// ".ZOL" (any case), else the first entry.  A damaged archive sets
// ErrorState to the damage message with the file's name and answers false.
bool UnpackCompressedDocument(const std::string& fileName, const std::vector<std::uint8_t>& archive,
                              std::vector<std::uint8_t>& document);

// The name under which the reader shows the document inside an archive:
// the archive's name, "/" and the entry's name ("/t/m.zoz/m.zol").
std::string CompressedDocumentName(const std::string& fileName);

// The name of the first entry of the archive file, upper-cased; when it
// holds ".ZOL", cut right after the first ".ZOL" and without its folders.
// Empty for an empty or unreadable file or one that is no archive.
std::string ArchiveFirstEntryName(const std::string& fileName);

}  // namespace zol
