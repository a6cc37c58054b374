/*
 * Builds the marked-up strings for axis titles and legends, each cut to 255 characters as its last
 * step, so the markup counts toward the limit.
 */
#include "plot/axis_title_text.h"

#include <string_view>

#include "core/display_names.h"
#include "core/settings.h"

namespace zol {

namespace {

constexpr std::size_t MaxTitleLength = 255;

std::string Cut(std::string text) {
  if (text.size() > MaxTitleLength) text.resize(MaxTitleLength);
  return text;
}

}  // namespace

std::string FixedVarName(const std::string& name) {
  if (!FormatInfo.ShowSubscripts) return name;
  std::string s = name;
  if (GreekDisplayName(s, MaxTitleLength)) s = "\\s" + s + "\\";
  if (const auto p = s.find("_@"); p != std::string::npos) s.replace(p, 2, "\\n");
  return Cut(s);
}

std::string InfinitySuffixName(const std::string& name) {
  std::string s = name;
  if (const auto p = s.find("_\xA5"); p != std::string::npos) s.insert(p + 1, "\\s");
  return Cut(s);
}

std::string SuperscriptUnits(const std::string& units) {
  std::string s;
  bool inRun = false;
  for (const char c : units) {
    if (c == '^' || c == '_') {
      s += c == '^' ? "\\u" : "\\d";
      inRun = true;
      continue;
    }
    if (inRun && std::string_view(" */^-[]").find(c) != std::string_view::npos) {
      s += '\\';
      inRun = false;
    }
    s += c;
  }
  return Cut(s);
}

}  // namespace zol
