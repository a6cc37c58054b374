/*
 * Turns file names written in code page 1252, with either separator, into disk paths, and takes
 * such names apart. A name is converted to UTF-8 with forward slashes and, when relative, put
 * under CurrentFolder, or under the process's folder while that is empty. Readers go through
 * ResolveFilePath, which mends letter case part by part, while writers use ExactFilePath, which
 * mends the folders alone. File system errors come back as "not there" from the existence tests
 * rather than as exceptions.
 */
#include "core/file_names.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "core/folders.h"
#include "core/types.h"
#include "platform/codepage.h"

namespace fs = std::filesystem;

namespace zol {

std::string ForwardSlashes(std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

std::string FolderPart(const std::string& name) {
  // A file directly under the root, such as "/a.zol", also gives "", since its only slash is at
  // position 0.
  size_t slash = name.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

std::string FilePart(const std::string& name) {
  size_t slash = name.find_last_of("/\\");
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string PathText(const fs::path& path) { return Utf8ToCp1252(path.string()); }

namespace {
bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// The entry of folder whose name equals part ignoring ASCII case, or "".
std::string FindAnyCase(const fs::path& folder, const std::string& part) {
  std::error_code ec;
  std::vector<std::string> matches;
  const std::string wanted = UpperCase(part);
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (UpperCase(entry) == wanted) matches.push_back(entry);
  }
  if (matches.empty()) return {};
  // The system lists a folder in no fixed order, so the smallest name is taken to make the choice
  // repeatable: of "Run.txt" and "run.txt" the first wins, as capitals sort lower.
  return *std::min_element(matches.begin(), matches.end());
}

fs::path BaseFolder() {
  if (!CurrentFolder.empty()) return fs::path(Cp1252ToUtf8(ForwardSlashes(CurrentFolder)));
  std::error_code ec;
  return fs::current_path(ec);
}
}  // namespace

fs::path ResolveFilePath(const std::string& name) {
  fs::path spelled(Cp1252ToUtf8(ForwardSlashes(name)));
  if (spelled.is_relative()) spelled = BaseFolder() / spelled;
  // The exact spelling goes first, so a namesake in another case cannot shadow it and most folder
  // scans are saved.
  if (Exists(spelled)) return spelled;

  fs::path resolved = spelled.root_path();
  // Goes false at the first part without a match; nothing below a missing folder can exist, so the
  // remaining parts are joined unsearched. With data/run.txt on disk, "DATA\RUN.TXT" becomes
  // data/run.txt and "DATA\NEW.TXT" becomes data/NEW.TXT.
  bool matching = true;
  for (const fs::path& part : spelled.relative_path()) {
    const std::string text = part.string();
    if (matching && text != "." && text != ".." && !Exists(resolved / part)) {
      std::string match = FindAnyCase(resolved.empty() ? fs::path(".") : resolved, text);
      if (match.empty()) {
        matching = false;
      } else {
        resolved /= match;
        continue;
      }
    }
    resolved /= part;
  }
  return resolved;
}

fs::path ExactFilePath(const std::string& name) {
  const fs::path spelled(Cp1252ToUtf8(ForwardSlashes(name)));
  const std::string folder = FolderPart(name);
  // A name like "/a.zol" has an empty folder part and falls through to the next line, where it is
  // kept as an absolute path.
  if (!folder.empty()) return ResolveFilePath(folder) / spelled.filename();
  return spelled.is_relative() ? BaseFolder() / spelled : spelled;
}

bool FileExistsAnyCase(const std::string& name) {
  if (name.empty()) return false;
  std::error_code ec;
  fs::path path = ResolveFilePath(name);
  return fs::exists(path, ec) && !fs::is_directory(path, ec);
}

bool FolderExistsAnyCase(const std::string& name) {
  if (name.empty()) return false;
  std::error_code ec;
  return fs::is_directory(ResolveFilePath(name), ec);
}

bool IsTextFileName(const std::string& name) {
  // The folders are cut off first, so a dot in a folder name is not taken for an extension:
  // "v1.lib/notes" has none and counts as text.
  const std::string file = FilePart(name);
  const std::size_t dot = file.rfind('.');
  const std::string extension =
      dot == std::string::npos ? std::string() : UpperCase(file.substr(dot));
  return extension != ".ZOL" && extension != ".ZOZ" && extension != ".LIB" && extension != ".XPT";
}

}  // namespace zol
