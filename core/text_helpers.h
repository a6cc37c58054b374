// Small text routines shared by the compiler, the directives, the windows and
// the macro language.  "Short" texts hold at most 255 characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model.h"

namespace zol {

// Replaces every occurrence, searching from the start again after each one;
// the text is cut to maxLength after each replacement and the part after an
// occurrence to 255 characters.
void ReplaceAllShort(const std::string& search, const std::string& replacement, std::string& text,
                     int maxLength);
// Replaces every occurrence until none is left, as if searching from the
// start again after each one, in time linear in the text's length; a
// replacement that holds the search text is not searched again.
void ReplaceAllText(const std::string& search, const std::string& replacement, std::string& text);
// Replaces every occurrence ignoring the case of ASCII letters; the inserted
// text is never searched again.
std::string ReplaceAllNoCase(const std::string& search, const std::string& replacement,
                             const std::string& text);

inline bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// True when text begins with upperPrefix, ignoring the case of text's letters.
bool StartsWithNoCase(std::string_view text, std::string_view upperPrefix);

// Blanks removed at the start, at the end, at both ends.
void TrimLeft(std::string& text);
void TrimRight(std::string& text);
std::string TrimBlanks(std::string text);
// Blanks removed at both ends, cut to maxLength.
void TrimShortString(std::string& text, int maxLength);
// Every blank removed.
void RemoveBlanks(std::string& text);
// A text that begins with "[" without its first and last character.
std::string StripBrackets(const std::string& text);
// A text enclosed in "'" without its first and last character.
std::string StripQuotes(const std::string& text);
// Removes every "'"; a count other than 0 or 2 sets ErrorState 343.
void StripQuoteMarks(std::string& text);

// Splits the first item off a command or argument list: items end at a tab,
// line feed, blank, ":", ";", "=" or the list separator outside brackets and
// single quotes; runs of separators are skipped.
void NextToken(std::string& text, std::string& item);
// NextToken for a line of data: a ":" stays inside its item, so that a time
// such as 2:30:00 is one item.
void NextDataItem(std::string& text, std::string& item);
// When the 1-based position lies inside a pair of single quotes (both
// included), the character there becomes code 160 and the answer is true.
bool ProtectQuotedChar(std::string& text, int position);

// The lines of a text; a line ends at CR LF, a line feed or a carriage
// return, and a last line end adds no empty line.
std::vector<std::string> SplitLines(const std::string& text);

// -1, 0 or 1 by byte order.
int CompareShortStrings(const std::string& a, const std::string& b);
// -1, 0 or 1 by line number.
int CompareBookmarkLines(const BookMarkRec& a, const BookMarkRec& b);
// Sort order of two names of the list: by name, then by a single integer
// index in brackets (X[2] before X[10]); 0 when it cannot tell.
int CompareVariableNames(const std::vector<std::string>& list, int i, int j);

}  // namespace zol
