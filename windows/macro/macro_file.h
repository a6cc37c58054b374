// The macro file (".EMF") as the Macro window reads and writes it: macro
// lines in the program's code page with CR LF line ends, optionally headed
// by "//LOCKED" (the window was locked) and "//WINDOWSIZE left top width
// height" (its place and client size).  Both header lines are comments to
// the macro runner, so a saved file runs as it stands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zol {

inline constexpr const char* MacroLockedLine = "//LOCKED";
inline constexpr const char* MacroWindowSizePrefix = "//WINDOWSIZE";

// The Macro window's left and top position and its client size.
struct MacroWindowPlace {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  bool operator==(const MacroWindowPlace&) const = default;
};

// What the header lines asked for: each "//LOCKED" toggles the lock, and a
// "//WINDOWSIZE" line sets as many of the four numbers as it holds in
// order, each followed by a blank (the last may end the line).
struct MacroFileHeader {
  bool toggleLock = false;
  std::optional<std::int32_t> left, top, width, height;
};

// Takes the header lines off the front of lines (in either order) and
// answers what they asked for.  A "//WINDOWSIZE" line whose numbers are not
// integers is taken off and ignored.
MacroFileHeader TakeMacroFileHeader(std::vector<std::string>& lines);

// The file's text: the header lines (locked: "//LOCKED" first), then the
// macro lines, each ended by CR LF.
std::string MacroFileText(const std::vector<std::string>& lines, bool locked,
                          const MacroWindowPlace& place);

// Comment or Uncomment over lines first..last: a blank line stays, a line
// beginning with "//" loses it, any other line gets "//" in front.
void ToggleMacroComments(std::vector<std::string>& lines, std::size_t first, std::size_t last);

// The first match of findText in text at or after from; npos when none.
std::size_t FindMacroText(const std::string& text, std::size_t from, const std::string& findText,
                          bool matchCase);

}  // namespace zol
