/*
 * Finds the ".TOC" libraries below the given folders, reads picture libraries and answers
 * questions about their entries. ScanTocLibraries sends its roots through ScanFolder, which passes
 * each new folder to AddTocFilesOfFolder; all calls of a scan share the set of folders seen and
 * the list found, so the visiting order settles the type numbers. GetPicLibListCount and
 * GetPicInfo work on the entries that ReadPictureLibrary builds. ExampleRoutineLoaded looks at the
 * global routine lists, so its answer changes as libraries are loaded and unloaded.
 */
#include "windows/dialogs/function_info/picture_libraries.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "core/file_names.h"
#include "core/folders.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "tables/lookup_file_io.h"

namespace zol {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MaxTocFilesPerFolder = 2000;
constexpr std::size_t ShortTextLength = 255;
constexpr int FrameLeft = 8, FrameTop = 19, FrameWidth = 213, FrameHeight = 160;
constexpr double WideRatio = 1.33;

// Directory iteration has no defined order; sorting makes the scan, and with it the type numbers,
// repeatable. An error ends the iteration and keeps the entries read before it.
std::vector<fs::path> SortedEntries(const fs::path& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    entries.push_back(it->path());
  std::sort(entries.begin(), entries.end(), [](const fs::path& a, const fs::path& b) {
    return UpperCase(PathText(a.filename())) < UpperCase(PathText(b.filename()));
  });
  return entries;
}

void ScanFolder(const fs::path& folder, const std::vector<std::string>& managerLines,
                std::set<fs::path>& scanned, std::vector<TocLibrary>& found) {
  std::error_code error;
  const fs::path resolved = fs::canonical(folder, error);
  // The resolved path is the key, so a folder reached both directly and through a link is scanned
  // once, and links that form a circle end here.
  if (error || !fs::is_directory(resolved, error) || !scanned.insert(resolved).second) return;
  // A scanned folder joins the file search, so a library's files are found
  // by their plain names.
  RememberFolder(PathText(folder));
  AddTocFilesOfFolder(PathText(folder), managerLines, found);
  std::vector<fs::path> links;
  for (const fs::path& entry : SortedEntries(folder)) {
    const std::string name = PathText(entry.filename());
    // The directory test follows links, so a link to a folder passes it and is told apart below.
    // Only real sub-folders must have a name without a dot.
    if (name.starts_with(".") || !fs::is_directory(entry, error)) continue;
    if (fs::is_symlink(entry, error)) {
      links.push_back(entry);
    } else if (name.find('.') == std::string::npos) {
      ScanFolder(entry, managerLines, scanned, found);
    }
  }
  // Links last, as shortcuts follow the real sub-folders.
  for (const fs::path& link : links) ScanFolder(link, managerLines, scanned, found);
}

bool SetNotToLoad(const std::string& folder, const std::string& stem,
                  const std::vector<std::string>& managerLines) {
  // Folder "/lib" and stem "pump" give the prefix "/LIB/PUMP.LIB N". The path part is compared
  // ignoring case, but the line itself must end in a capital N.
  const std::string prefix = UpperCase(folder + "/" + stem + ".lib N");
  return std::any_of(managerLines.begin(), managerLines.end(), [&](const std::string& line) {
    return line.ends_with("N") && UpperCase(ForwardSlashes(line)).starts_with(prefix);
  });
}

// Returns only the line numbered count, from 1, not all the lines up to it. Only the first 4096
// bytes are split; a file that cannot be read or has too few lines gives an empty string.
std::string FirstLines(const std::string& path, std::size_t count) {
  std::string bytes;
  if (!ReadPlainFile(path, bytes)) return {};
  std::vector<std::string> lines = SplitTextLines(bytes.substr(0, 4096));
  return lines.size() >= count ? lines[count - 1] : std::string();
}

}  // namespace

int TocLibraryKind(const std::string& line2) {
  std::int32_t n = 0;
  if (!TextToInt(TrimBlanks(line2), n)) return 0;
  if (n == 1 || n == -1) return 1;
  if (n == 2 || n == -2) return 2;
  return 0;
}

void AddTocFilesOfFolder(const std::string& folder, const std::vector<std::string>& managerLines,
                         std::vector<TocLibrary>& found) {
  std::size_t examined = 0;
  for (const fs::path& entry : SortedEntries(ResolveFilePath(folder))) {
    std::error_code error;
    if (UpperCase(entry.extension().string()) != ".TOC" || !fs::is_regular_file(entry, error))
      continue;
    // Counts files before the manager lines and the kind are checked, so files left out use up the
    // limit too.
    if (++examined > MaxTocFilesPerFolder) break;
    const std::string stem = PathText(entry.stem());
    if (SetNotToLoad(folder, stem, managerLines)) continue;
    const int kind = TocLibraryKind(FirstLines(PathText(entry), 2));
    if (kind == 0) continue;
    // Both kinds share one running count: after three libraries, the next gets 4 as a picture
    // library or 2004 as a table library. The place in found is thus the type less 1 or less 2001.
    const int k = static_cast<int>(found.size());
    found.push_back({stem, folder, kind == 1 ? k + 1 : k + TableLibraryTypeBase + 1});
  }
}

std::vector<TocLibrary> ScanTocLibraries(const std::vector<std::string>& roots,
                                         const std::vector<std::string>& managerLines) {
  std::vector<TocLibrary> found;
  std::set<fs::path> scanned;
  for (const std::string& root : roots) {
    if (!root.empty()) ScanFolder(ResolveFilePath(root), managerLines, scanned, found);
  }
  return found;
}

PictureLibrary ReadPictureLibrary(const std::vector<std::string>& lines,
                                  const std::string& directory) {
  PictureLibrary library;
  // The ID lines are the third to the sixth of the file and are taken only when the second begins
  // with a minus sign.
  const bool showIds = lines.size() > 1 && TrimBlanks(lines[1]).starts_with("-");
  for (std::size_t i = 0; i < library.idLines.size(); ++i) {
    if (showIds && i + 2 < lines.size())
      library.idLines[i] = lines[i + 2].substr(0, ShortTextLength);
  }
  // The fourth ID line counts only when it holds a colon.
  if (library.idLines[3].find(':') == std::string::npos) library.idLines[3].clear();
  const std::string folder = directory.ends_with("/") ? directory : directory + "/";
  int subMenu = -1;
  // Submenus and entries start at the seventh line, after the ID lines, whether or not those are
  // shown. Empty lines and those beginning with "/" are passed over.
  for (std::size_t i = 6; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty() || line.starts_with("/")) continue;
    if (line.starts_with(">")) {
      std::string name = line.substr(1, ShortTextLength);
      library.subMenus.push_back(name.empty() ? " " : name);
      ++subMenu;
      continue;
    }
    TPicInfo entry;
    // Entries ahead of the first ">" line go to submenu 0, together with those of the first named
    // submenu.
    entry.SubMenu = std::max(subMenu, 0);
    entry.Directory = folder;
    std::string rest = line;
    std::string* fields[] = {&entry.Name, &entry.LIB, &entry.HLP, &entry.BMP};
    bool whole = true;
    // Takes four fields that end in a bar and leaves the rest as the example, which may hold bars
    // itself: "Pump|a.lib|a.chm|a.bmp|W=Pump(m)" ends with "W=Pump(m)" in rest.
    for (int f = 0; f < 4; ++f) {
      const std::size_t bar = rest.find('|');
      if (bar == std::string::npos) {
        // No field at all ends the list; a field missing later is damage.
        if (f > 0) library.error = ("Bad PicLib file: " + rest).substr(0, ShortTextLength);
        whole = false;
        break;
      }
      *fields[f] = rest.substr(0, std::min(bar, ShortTextLength));
      rest.erase(0, bar + 1);
    }
    // Stops at the first line that is not whole but keeps the entries read before it.
    if (!whole) break;
    entry.Example = rest.substr(0, ShortTextLength);
    library.entries.push_back(std::move(entry));
  }
  if (library.subMenus.empty()) library.subMenus.push_back("dummy");
  return library;
}

int GetPicLibListCount(const std::vector<TPicInfo>& list, int subMenu) {
  return static_cast<int>(std::count_if(list.begin(), list.end(),
                                        [&](const TPicInfo& e) { return e.SubMenu == subMenu; }));
}

const TPicInfo* GetPicInfo(const std::vector<TPicInfo>& list, int position, int subMenu) {
  if (list.empty()) return nullptr;
  const auto first = std::find_if(list.begin(), list.end(),
                                  [&](const TPicInfo& e) { return e.SubMenu == subMenu; });
  if (first == list.end()) return &list.back();
  // Counts on from the submenu's first entry, which relies on a submenu's entries lying together,
  // as ReadPictureLibrary leaves them. A position at or past the submenu's count reaches entries
  // of the next submenu or is held at the last entry; a negative one is taken as 0.
  const std::size_t at = static_cast<std::size_t>(first - list.begin()) +
                         static_cast<std::size_t>(std::max(position, 0));
  return at < list.size() ? &list[at] : &list.back();
}

PictureFit FitPicture(int width, int height) {
  // A picture without a size gives an all-zero rectangle, which also avoids the division by zero.
  if (width <= 0 || height <= 0) return {};
  const double ratio = static_cast<double>(width) / height;
  PictureFit fit{FrameLeft, FrameTop, FrameWidth, FrameHeight};
  // Rounding to the nearest, halves to the even one (the default mode).
  if (ratio <= WideRatio) {
    // Narrow pictures fill the height and are centred across: 100 by 200 has ratio 0.5, so the
    // width is 80 and left is 8 + 133 / 2 = 74.
    fit.width = std::clamp(static_cast<int>(std::nearbyint(FrameHeight * ratio)), 1, FrameWidth);
    fit.left = FrameLeft + (FrameWidth - fit.width) / 2;
  } else {
    // Wide pictures fill the width and are centred down: 400 by 200 has ratio 2, so 106.5 rounds
    // to the even 106 and top is 19 + 54 / 2 = 46.
    fit.height = std::clamp(static_cast<int>(std::nearbyint(FrameWidth / ratio)), 1, FrameHeight);
    fit.top = FrameTop + (FrameHeight - fit.height) / 2;
  }
  return fit;
}

std::string ExampleRoutineName(const std::string& example) {
  std::string name = UpperCase(example);
  const std::size_t equals = name.find('=');
  if (equals != std::string::npos) name.erase(0, equals + 1);
  name = name.substr(0, name.find('('));
  // Blanks after the "=" must go first, or "CALL " would not stand at the start. "CALL Mixer(a,
  // b)" gives "MIXER" and "W = Pump(m)" gives "PUMP".
  TrimLeft(name);
  if (name.starts_with("CALL ")) name.erase(0, 5);
  return TrimBlanks(name);
}

bool ExampleRoutineLoaded(const std::string& example) {
  const std::string name = ExampleRoutineName(example);
  for (const UserFunctionRec* routine : UserFunctions) {
    if (routine && UpperCase(routine->Name) == name) return true;
  }
  // Starts at 1, so the block at index 0 is never compared.
  for (std::size_t b = 1; b < BlockList.size(); ++b) {
    if (BlockList[b] && UpperCase(BlockList[b]->Name) == name) return true;
  }
  return false;
}

std::string HelpIndexReference(const std::string& help) {
  std::string reference = help;
  const std::size_t at = reference.find('@');
  if (at == std::string::npos) return reference;
  // Overwrites in place, so the length stays: "pump.chm@flow" becomes "pump.chm@1111". Characters
  // past the tenth after the "@" are kept.
  for (std::size_t i = at + 1; i < reference.size() && i <= at + 10; ++i) reference[i] = '1';
  return reference;
}

}  // namespace zol
