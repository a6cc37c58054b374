// What every LaTeX rewriting pass shares: the private marker bytes that carry
// information from one pass to a later one, the line-translation context (the
// two delimiter sets and the locale's separators), the math/text mode and the
// table of Greek-letter names.
#pragma once

#include <array>
#include <string>

namespace zol {

// Marker bytes between passes; the user's text never holds them.
inline constexpr char LatexPlaceholder = '\x0B';  // inside one pass only
inline constexpr char LatexNotACall = '\x0C';     // a name that is not a call
inline constexpr char LatexProtectedDollar = '\x0E';
inline constexpr char LatexProtectedPercent = '\x0F';
inline constexpr char LatexProtectedAmpersand = '\x11';
inline constexpr char LatexConvertBar = '\x16';      // becomes "|"
inline constexpr char LatexInfinity = '\x17';        // becomes "\infty"
inline constexpr char LatexListSeparator = '\x18';   // becomes ArgSeparator
inline constexpr char LatexStringConstant = '\x19';  // a string constant's place
inline constexpr char LatexBackQuote = '\x1A';       // becomes "'"
inline constexpr char LatexTypedBackslash = '\x1B';  // a backslash the user typed
inline constexpr char LatexArgumentOpen = '\x1C';    // becomes "{"
inline constexpr char LatexArgumentClose = '\x1D';   // becomes "}"
inline constexpr char LatexUnitBracket = '\x1E';     // becomes "["
inline constexpr char LatexInlineSlash = '\x1F';     // becomes "/"

// Math mode writes a construct as it is; text mode encloses each construct
// a pass writes in "$" signs.
enum class LatexMode { Math, Text };

struct LatexLineContext {
  std::string TermDelimiters;     // end a word
  std::string OperandDelimiters;  // end an operand
  char DecimalChar = '.';
  char ArgSeparator = ',';
};

// The context for a decimal separator ("." or ",") and an argument separator.
LatexLineContext MakeLatexLineContext(char decimalChar, char argSeparator);

// The names of the Greek letters in the order of the letters A to Z of the
// Symbol font; an empty name matches nothing.
struct GreekName {
  const char* Name;
  bool HasUpperForm;  // LaTeX writes \Delta as well as \delta
};
extern const std::array<GreekName, 26> GreekNames;

// True when the upper-case name is one of the Greek names (a routine of that
// name is left to the Greek pass).
bool IsGreekName(const std::string& upperName);

// True for the digits and the decimal separator.
bool IsNumberChar(char c, const LatexLineContext& context);

// Position of the ")", "]" or "}" that closes the "(", "[" or "{" at open,
// counting nested pairs of that kind; npos when there is none.
std::size_t MatchingClose(const std::string& text, std::size_t open);

// Position of the first occurrence of upperName at or after from, ignoring
// the case of the text's letters; npos when there is none.
std::size_t FindNoCase(const std::string& text, const std::string& upperName, std::size_t from = 0);

}  // namespace zol
