// Stand-ins for services whose own files have not landed yet: the string
// pool and the reading of numbers.  Each follows the behaviour its callers
// rely on; the callers switch to the real routines once they exist.
#pragma once

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/charsets.h"
#include "core/types.h"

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

inline std::string TrimBlanks(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// Ordinary decimal syntax, or a clock time "h:m[:s]"; false when neither.
inline bool TextToReal(const std::string& input, Extended& value) {
  std::string text;
  for (char c : input) {
    if (c != ThousandsChar) text += c;
  }
  if (DecimalChar != '.') {
    size_t p = text.find(DecimalChar);
    if (p != std::string::npos) text[p] = '.';
  }
  text = TrimBlanks(text);
  if (!text.empty()) {
    char* end = nullptr;
    long double v = std::strtold(text.c_str(), &end);
    bool plain = std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.' ||
                 text[0] == '-' || text[0] == '+';
    if (plain && end && *end == '\0') {
      value = v;
      return true;
    }
  }
  if (text.find(':') == std::string::npos) return false;
  size_t bracket = text.find('[');
  if (bracket != std::string::npos) text = text.substr(0, bracket);
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t p; (p = text.find(':', start)) != std::string::npos && parts.size() < 2;
       start = p + 1) {
    parts.push_back(text.substr(start, p - start));
  }
  parts.push_back(text.substr(start));
  if (parts.size() < 2) return false;
  Extended total = 0, scale = 1;
  for (const auto& part : parts) {
    if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos) return false;
    total += std::strtold(part.c_str(), nullptr) / scale;
    scale *= 60;
  }
  value = total;
  return true;
}

inline bool TextToNumber(const std::string& input, Extended& value) {
  std::string text;
  for (char c : TrimBlanks(input)) {
    if (c != ThousandsChar && c != ' ') text += c;
  }
  if (!text.empty() && text.back() == DecimalChar) text += '0';
  std::string upper = UpperCase(text);
  if (upper.rfind("INF", 0) == 0) { value = InfinityValue; return true; }
  if (upper.rfind("-INF", 0) == 0) { value = -InfinityValue; return true; }
  if (TextToReal(text, value)) return true;
  value = UnsetValue;
  return false;
}

// Strict decimal integer.
inline bool TextToInt(const std::string& text, long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  return end && *end == '\0';
}

// Nearest whole number, halves upward.
inline long long RoundReal(Extended x) {
  Extended floor_x = __builtin_floorl(x);
  return static_cast<long long>(x - floor_x >= 0.5L ? floor_x + 1 : floor_x);
}

}  // namespace zol::pending
