// Reading what a part of the LaTeX report wrote: its lines, and whether it
// holds a piece of text.
#pragma once

#include <string>
#include <vector>

#include "core/text_helpers.h"

namespace zol::test {

inline std::vector<std::string> Lines(const std::string& text) { return SplitLines(text); }

inline bool Holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace zol::test
