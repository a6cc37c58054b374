// File names as models and settings give them ("\" or "/" between folders,
// any letter case, code page 1252) mapped to the files on a case-sensitive
// disk.  Relative names count from CurrentFolder, never from the process's
// working folder.
#pragma once

#include <filesystem>
#include <string>

namespace zol {

// The on-disk path of name: every part that does not exist as spelled is
// matched against its folder's entries ignoring ASCII letter case (the
// first match in name order wins).  When some part has no match, the rest
// is kept as spelled.
std::filesystem::path ResolveFilePath(const std::string& name);

// The path a command that writes or deletes uses: its folders found as
// ResolveFilePath finds them, the file itself only as spelled, so a
// namesake in another letter case is never replaced or deleted.
std::filesystem::path ExactFilePath(const std::string& name);

// True when name resolves to an existing file that is not a folder.
bool FileExistsAnyCase(const std::string& name);
// True when name resolves to an existing folder.
bool FolderExistsAnyCase(const std::string& name);

// The name with every "\" turned into "/".
std::string ForwardSlashes(std::string name);
// The folder part of a name (without the final separator; "" for none) and
// the part after it; both separators count.
std::string FolderPart(const std::string& name);
std::string FilePart(const std::string& name);

// The name ends in anything but the extensions of model documents
// (".ZOL", ".ZOZ"), libraries (".LIB") and exports (".XPT"): a save writes
// the Equations text alone.
bool IsTextFileName(const std::string& name);

// The program's text (code page 1252) of an on-disk path.
std::string PathText(const std::filesystem::path& path);

}  // namespace zol
