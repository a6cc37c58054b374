// Stand-in for the string pool until its own file lands: the behaviour its
// callers rely on, nothing more.
#pragma once

#include <string>
#include <vector>

namespace zol::pending {

// The string pool: id 1 is the reserved "??", the first text gets id 2.
inline std::vector<std::string>& PoolTexts() {
  static std::vector<std::string> texts{"??"};
  return texts;
}
inline int StringValuesCount() { return static_cast<int>(PoolTexts().size()); }
inline int InternString(const std::string& text) {
  auto& texts = PoolTexts();
  for (size_t i = 1; i < texts.size(); ++i) {
    if (texts[i] == text) return static_cast<int>(i + 1);
  }
  texts.push_back(text);
  return static_cast<int>(texts.size());
}
inline std::string GetPoolString(int id) {
  auto& texts = PoolTexts();
  if (id < 2 || id > static_cast<int>(texts.size())) return "??";
  return texts[id - 1];
}

}  // namespace zol::pending
