/*
 * Finds word edges in a text with one delimiter test. WordLeft and WordRight scan from a position
 * to the nearest edge; the two Move functions first skip tabs and line breaks, take one step, and
 * then use those scans.
 */
#include "windows/equations/word_break.h"

#include <string_view>

namespace zol {

namespace {
// The length is given because the literal holds a code 0, at which a plain C string would end.
constexpr std::string_view Delimiters("+-*/^<> ()=:;\"\t\n\r\0,'", 20);

int Length(std::string_view text) { return static_cast<int>(text.size()); }
unsigned char At(std::string_view text, int pos) { return static_cast<unsigned char>(text[pos]); }
// Tab, the line breaks and code 0.
bool IsBreakCharacter(unsigned char c) { return c <= 20 && IsWordDelimiter(c); }
}  // namespace

bool IsWordDelimiter(unsigned char c) {
  return Delimiters.find(static_cast<char>(c)) != std::string_view::npos;
}

int WordLeft(std::string_view text, int pos) {
  for (int p = pos - 1; p >= 0; --p)
    if (IsWordDelimiter(At(text, p))) return p + 1;
  return 0;
}

int WordRight(std::string_view text, int pos) {
  int p = pos;
  while (p < Length(text) && !IsWordDelimiter(At(text, p)) && At(text, p) >= 20) ++p;
  return p;
}

int MoveWordLeft(std::string_view text, int pos) {
  int p = pos;
  while (p > 0 && IsBreakCharacter(At(text, p - 1))) --p;
  // This step gets past a delimiter beside the caret: in "a+b" position 2 moves to 0.
  if (p > 0) --p;
  return WordLeft(text, p);
}

int MoveWordRight(std::string_view text, int pos) {
  int p = pos;
  while (p < Length(text) && IsBreakCharacter(At(text, p))) ++p;
  if (p < Length(text)) ++p;
  p = WordRight(text, p);
  while (p < Length(text) && IsBreakCharacter(At(text, p))) ++p;
  return p;
}

}  // namespace zol
