/*
 * Finds the end of a line's first statement and blanks control characters. StatementSeparator
 * decides between a plain scan outside quotes and, for ":", a scan of a trimmed upper-case copy
 * that also has to recognise labels, assignments and call inputs.
 */
#include "compiler/statement_separation.h"

#include <algorithm>

#include "compiler/text_positions.h"
#include "core/charsets.h"
#include "core/model.h"
#include "core/types.h"

namespace zol {

namespace {

bool StartsWithAny(const std::string& text, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](const char* word) { return text.rfind(word, 0) == 0; });
}

// The decimal comma's separator ":" in the upper-case, trimmed line.
size_t FindColonSeparator(const std::string& text) {
  if (text.empty() || StartsWithAny(text, {"CALL", "PROCEDURE", "MODULE", "SUBPROGRAM"}))
    return npos;
  const bool exportLine = text.find("$EXPORT") != npos;
  // Comparing from position 1 skips the directive's leading character. The empty text was returned
  // above, as compare throws when the position is past the end.
  const bool integralTable = text.compare(1, 13, "INTEGRALTABLE") == 0;
  bool quoted = false;
  bool labelSoFar = true;  // everything before is a digit or the decimal character
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\'') quoted = !quoted;
    const bool separator = c == ':' && !quoted;
    if (!separator) {
      if (NumberStartChars.find(c) == npos) labelSoFar = false;
      continue;
    }
    // In "10:x=1:y=2" the colon at 2 ends a label and is passed over; the x clears labelSoFar, so
    // the colon at 6 is the separator.
    if (labelSoFar || exportLine || integralTable) continue;
    if (text.find("CALL ") < i) continue;
    // A colon at the very end separates; testing it first also keeps the next line inside the
    // text.
    if (i + 1 == text.size()) return i;
    if (text[i + 1] == '=') continue;
    return i;
  }
  return npos;
}

// The decimal point's separator outside quoted text: ERROR('hot; cool')
// stays one statement.
size_t FindUnquotedSeparator(std::string_view line) {
  if (line.find(StatementSeparator) == npos) return npos;  // most lines: one quick search
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\'') quoted = !quoted;
    if (line[i] == StatementSeparator && !quoted) return i;
  }
  return npos;
}

}  // namespace

size_t FindStatementSeparator(std::string_view line) {
  if (StatementSeparator != ':') return FindUnquotedSeparator(line);
  const size_t lead = line.find_first_not_of(' ');
  if (lead == npos) return npos;
  const size_t last = line.find_last_not_of(' ');
  const size_t found =
      FindColonSeparator(UpperCase(std::string(line.substr(lead, last - lead + 1))));
  // Shifts the position back to the untrimmed line: in "  x=1:y=2" the colon found at 3 is at 5.
  return found == npos ? npos : found + lead;
}

void CleanControlCharacters(std::string& line) {
  for (const char c : {'\n', '\x1A'}) {
    const size_t at = line.find(c);
    if (at != npos) line[at] = ' ';
  }
  // Most lines hold neither: two quick searches tell.
  if (line.find('\t') == npos && line.find('\0') == npos) return;
  const bool blankNuls = !line.empty();
  for (char& c : line)
    if (c == '\t' || (blankNuls && c == '\0')) c = ' ';
}

}  // namespace zol
