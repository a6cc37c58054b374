#include "core/display_names.h"

#include <algorithm>

#include "core/charsets.h"
#include "core/equation_fonts.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "platform/codepage.h"

namespace zol {

namespace {
struct GreekLetter {
  const char* Name;
  char Code;  // the small letter's Symbol-font character
  bool HasCapital;
};

// No other name (PI and OMICRON among them) becomes a Greek letter.
constexpr GreekLetter kGreekLetters[] = {
    {"ALPHA", 'a', false},   {"BETA", 'b', false},  {"CHI", 'c', false},     {"DELTA", 'd', true},
    {"EPSILON", 'e', false}, {"PHI", 'f', true},    {"GAMMA", 'g', true},    {"ETA", 'h', false},
    {"IOTA", 'i', false},    {"JTHETA", 'j', true}, {"KAPPA", 'k', false},   {"LAMBDA", 'l', true},
    {"MU", 'm', false},      {"NU", 'n', false},    {"THETA", 'q', true},    {"RHO", 'r', false},
    {"SIGMA", 's', true},    {"TAU", 't', false},   {"UPSILON", 'u', false}, {"OMEGA", 'w', true},
    {"XI", 'x', true},       {"PSI", 'y', true},    {"ZETA", 'z', false}};

constexpr char kSymbolInfinity = '\xA5';

struct Suffix {
  const char* Keyword;
  const char* Markup;
};

// Tested in this order against the tail's start; the first match only.
constexpr Suffix kAccentSuffixes[] = {{"_DOT", "\\."}, {"|STAR", "*"},  {"_DDOT", "\\:"},
                                      {"|PLUS", "|+"}, {"_BAR", "\\_"}, {"_TILDE", "\\~"},
                                      {"_HAT", "\\^"}};
constexpr Suffix kMinusSuffix = {"|MINUS", "|-"};
constexpr Suffix kPrimeSuffixes[] = {{"_PRIME", "'"}, {"_DPRIME", "''"}, {"_TPRIME", "'''"}};

// The operators that may follow a suffix are the characters that end a name.
bool IsOperatorChar(char c) { return NameDelimiters.find(c) != std::string::npos; }

// A suffix keyword ends the name or is followed by an operator, "_" or "|".
bool EndsSuffix(const std::string& text, std::size_t end) {
  return end == text.size() || IsOperatorChar(text[end]) || text[end] == '_' || text[end] == '|';
}

// Replaces the keyword at position when it stands there as a whole suffix.
bool ReplaceSuffixAt(std::string& text, std::size_t position, const Suffix& suffix) {
  const std::string_view keyword(suffix.Keyword);
  if (position == std::string::npos ||
      !StartsWithNoCase(std::string_view(text).substr(position), keyword) ||
      !EndsSuffix(text, position + keyword.size())) {
    return false;
  }
  text.replace(position, keyword.size(), suffix.Markup);
  return true;
}

// Names are compared case-insensitively, the length first: most names are
// no Greek letter and are passed over quickly.
const GreekLetter* FindGreekLetter(std::string_view name) {
  if (name.size() < 2 || name.size() > 7) return nullptr;
  for (const GreekLetter& letter : kGreekLetters) {
    const std::string_view letterName(letter.Name);
    if (name.size() == letterName.size() && StartsWithNoCase(name, letterName)) return &letter;
  }
  return nullptr;
}

void CutTo(std::string& text, int maxLength) {
  if (maxLength >= 0 && text.size() > static_cast<std::size_t>(maxLength)) text.resize(maxLength);
}
}  // namespace

bool GreekDisplayName(std::string& name, int maxLength) {
  if (!FormatInfo.ShowSubscripts) return false;

  std::size_t split = name.find('_');
  constexpr std::size_t kDeltaLength = 5;
  std::string tail;
  if (StartsWithNoCase(name, "DELTA") && split != kDeltaLength) {
    // DELTAT reads delta and T on the baseline.
    split = kDeltaLength;
    tail = "_@" + name.substr(kDeltaLength);
  } else {
    // A "|" ends the head only before the first "_".
    split = std::min(split, name.find('|'));
    if (split != std::string::npos) tail = name.substr(split);
  }
  const std::string_view head = std::string_view(name).substr(0, split);

  if (!tail.empty()) {
    const std::size_t infinity = UpperCase(tail).find("_INFINITY");
    if (infinity != std::string::npos) {
      tail.replace(infinity, std::string_view("_INFINITY").size(),
                   std::string{'_', kSymbolInfinity});
    }
    for (const Suffix& suffix : kAccentSuffixes) {
      if (ReplaceSuffixAt(tail, 0, suffix)) break;
    }
    ReplaceSuffixAt(tail, UpperCase(tail).find(kMinusSuffix.Keyword), kMinusSuffix);
  }

  const std::size_t first = head.find_first_not_of(' ');
  const std::string_view trimmed = first == std::string_view::npos
                                       ? std::string_view()
                                       : head.substr(first, head.find_last_not_of(' ') - first + 1);
  const GreekLetter* letter = FindGreekLetter(trimmed);
  if (letter) {
    const bool capital = letter->HasCapital && trimmed == letter->Name;
    name =
        std::string(1, capital ? static_cast<char>(letter->Code - 'a' + 'A') : letter->Code) + tail;
  } else {
    name.replace(split == std::string::npos ? name.size() : split, std::string::npos, tail);
  }
  CutTo(name, maxLength);
  return letter != nullptr;
}

bool GreekDisplayNameW(std::u16string& name, int maxLength) {
  std::string shortName = CutShortString(Utf16ToCp1252(name));
  const bool greek = GreekDisplayName(shortName, maxLength);
  name = Cp1252ToUtf16(shortName);
  return greek;
}

void ApplyPrimeSuffixes(std::string& name, int maxLength) {
  // Every prime suffix ends in "PRIME"; most names hold none.
  if (UpperCase(name).find("PRIME") == std::string::npos) return CutTo(name, maxLength);
  for (const Suffix& suffix : kPrimeSuffixes) {
    const std::size_t position = UpperCase(name).find(suffix.Keyword);
    if (position == std::string::npos) continue;
    const std::size_t end = position + std::string_view(suffix.Keyword).size();
    // "[" follows an array name: X_PRIME[2] keeps its name.
    if (end == name.size() || (name[end] != '[' && IsOperatorChar(name[end]))) {
      name.replace(position, end - position, suffix.Markup);
    }
  }
  CutTo(name, maxLength);
}

int NameDisplayWidth(const std::string& name) {
  if (!FormatInfo.ShowSubscripts || name.empty()) {
    return static_cast<int>(name.size()) * EquationCharWidth;
  }
  int count = 1;
  bool quoted = false;
  for (std::size_t i = 1; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '\'') quoted = !quoted;
    if (c != '_' || quoted) {
      ++count;
      continue;
    }
    if (i + 1 == name.size()) break;
    const char next = name[i + 1];
    if (next == '.' || next == '@' || next == '\\' || next == '_') {
      i += 2;  // the marker, its code and the character after them
    } else {
      ++count;  // the subscript's first character, not examined again
      ++i;
    }
  }
  return count * EquationCharWidth;
}

}  // namespace zol
