// What a link clicked in a text of the program may open: web and mail
// addresses as they stand, and documents that the file search finds, but
// never a program.
#pragma once

#include <filesystem>
#include <string>

namespace zol {

// A program (by its suffix or its execute permission) is never opened by
// a link.
bool IsProgramFile(const std::filesystem::path& path);

struct LinkTarget {
  enum class Kind { None, Address, File };
  Kind What = Kind::None;
  std::string Target;  // the address, or the file's path
};

// The link as a web or mail address, or as a document found along the file
// search ("file:" in front or not); None for anything else.
LinkTarget ReadLinkTarget(const std::string& link);

}  // namespace zol
