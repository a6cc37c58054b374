// "LibraryManager.txt": the user's switch for single library files.  Each
// line is a full path, a blank and "Y" (load it) or "N" (do not).  Lines are
// matched ignoring letter case; the lines added keep the path as spelled on
// disk, since an upper-cased path names no file here.
#pragma once

#include <string>
#include <vector>

namespace zol {

enum class LibraryChoice { Unlisted, Load, Skip };

class LibraryManagerList {
 public:
  // The lines of a manager file's bytes: CR LF, LF and CR all end a line.
  static LibraryManagerList Parse(const std::string& bytes);

  const std::vector<std::string>& Lines() const { return lines_; }
  // What the list says of path: an "N" line wins over a "Y" line.
  LibraryChoice ChoiceFor(const std::string& path) const;
  // Adds "<path> Y" unless the path is listed.
  void AddLoaded(const std::string& path);
  // Drops the lines that name no existing file (a line without " Y" or " N"
  // names none).  Lines of files outside this start's folders stay.
  void DropMissingFiles();
  // The file's text: the lines with CR LF breaks.
  std::string Text() const;

 private:
  std::vector<std::string> lines_;
};

// The path a line names: the line less its " Y" or " N" (any case); empty
// when it has neither.
std::string ManagedPath(const std::string& line);

}  // namespace zol
