/*
 * Keeps the manager file as a plain list of lines: Parse splits the bytes, the methods query or
 * change the lines in memory, and Text joins them for writing. Nothing here reads or writes the
 * file itself; the disk is touched only to test whether a listed file exists.
 */
#include "app/library_manager.h"

#include <algorithm>

#include "core/file_names.h"
#include "core/types.h"

namespace zol {

LibraryManagerList LibraryManagerList::Parse(const std::string& bytes) {
  LibraryManagerList list;
  std::string line;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      if (!line.empty()) list.lines_.push_back(std::move(line));
      // A moved-from string has no guaranteed content, so it is cleared before the next line is
      // gathered.
      line.clear();
    } else {
      line += c;
    }
  }
  // The last line may lack a break.
  if (!line.empty()) list.lines_.push_back(std::move(line));
  return list;
}

std::string ManagedPath(const std::string& line) {
  if (line.size() <= 2) return {};
  const std::string tail = UpperCase(line.substr(line.size() - 2));
  if (tail != " Y" && tail != " N") return {};
  return line.substr(0, line.size() - 2);
}

LibraryChoice LibraryManagerList::ChoiceFor(const std::string& path) const {
  const std::string skip = UpperCase(path + " N");
  const std::string load = UpperCase(path + " Y");
  LibraryChoice choice = LibraryChoice::Unlisted;
  for (const std::string& line : lines_) {
    // Both patterns have the same length, so one comparison rules out most lines before the
    // costlier upper-casing.
    if (line.size() != skip.size()) continue;
    const std::string upper = UpperCase(line);
    if (upper == skip) return LibraryChoice::Skip;
    // The search goes on after a "Y" line, since a later "N" line still overrides it.
    if (upper == load) choice = LibraryChoice::Load;
  }
  return choice;
}

void LibraryManagerList::AddLoaded(const std::string& path) {
  // A path listed with "N" is left alone, so loading a file never reverses the user's refusal.
  if (ChoiceFor(path) == LibraryChoice::Unlisted) lines_.push_back(path + " Y");
}

void LibraryManagerList::DropMissingFiles() {
  lines_.erase(std::remove_if(lines_.begin(), lines_.end(),
                              [](const std::string& line) {
                                // Relative paths are dropped too, even if such a file exists.
                                const std::string path = ManagedPath(line);
                                // A NUL would end the name early and name
                                // another file.
                                return path.empty() || path.find('\0') != std::string::npos ||
                                       path.front() != '/' || !FileExistsAnyCase(path);
                              }),
               lines_.end());
}

std::string LibraryManagerList::Text() const {
  std::string text;
  for (const std::string& line : lines_) text += line + "\r\n";
  return text;
}

}  // namespace zol
