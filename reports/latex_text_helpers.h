// Small text helpers that the files of the LaTeX report share.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace zol {

// The most characters of a column heading or a plot caption in the report.
inline constexpr std::size_t LatexHeadingLimit = 255;

inline bool IsIn(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

inline bool IsControlChar(char c) { return static_cast<unsigned char>(c) < 0x20; }

inline void EraseAll(std::string& text, char c) {
  text.erase(std::remove(text.begin(), text.end(), c), text.end());
}

// The text and the report's line end.
inline void WriteLine(std::string& out, const std::string& text) {
  out += text;
  out += "\r\n";
}

}  // namespace zol
