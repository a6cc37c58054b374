/*
 * Turns grid cells, selections and keywords into typesetting codes inside a string. SymbolCellAt
 * maps a point to a cell number, and InsertSymbolCode writes that cell's code, taking ordinary
 * symbols from SymbolGridCode. The functions keep no state between calls and change the text in
 * place.
 */
#include "windows/diagram/text_entry_aids.h"

#include <algorithm>
#include <array>

#include "core/text_helpers.h"

namespace zol {

namespace {

// Row 1 lower-case Greek, row 2 upper-case, row 3 signs; the last three
// cells of row 3 are accents.
constexpr std::array<const char*, 3> LetterRows = {"abgdezhqiklmnxoprstufcyw",
                                                   "ABGDEZHQIKLMNXOPRSTUFCYW"};
constexpr std::array<unsigned char, SymbolGridCells> SignRow = {
    177, 165, 213, 229, 242, 168, 176, 182, 183, 185, 187, 163,
    171, 172, 173, 174, 175, 179, 219, 222, 208, 0,   0,   0};

struct AccentKeyword {
  const char* Keyword;
  const char* Code;
  bool Remeasure;
};

constexpr std::array<AccentKeyword, 8> AccentKeywords = {{
    {"_DOT", "\\.", false},
    {"|STAR", "*", false},
    {"_DDOT", "\\:", false},
    {"|PLUS", "+", false},
    {"|MINUS", "-", false},
    {"_BAR", "\\_", true},
    {"_HAT", "\\^", true},
    {"_TILDE", "\\~", true},
}};

}  // namespace

int SymbolCellSize(int pixelsPerInch) { return pixelsPerInch * 18 / 96; }

unsigned char SymbolGridCode(int row, int cell) {
  if (cell < 1 || cell > SymbolGridCells) return 0;
  // LetterRows fills two of its three slots, so row 3 has to be answered from SignRow.
  if (row == 1 || row == 2) return static_cast<unsigned char>(LetterRows[row - 1][cell - 1]);
  if (row == 3) return SignRow[static_cast<std::size_t>(cell - 1)];
  return 0;
}

std::optional<int> SymbolCellAt(int x, int y, int pixelsPerInch) {
  const int c = SymbolCellSize(pixelsPerInch);
  if (c <= 0 || x < 1 || y < 1) return std::nullopt;
  // Points and cells count from 1: with 18-pixel cells, x = 19 and y = 1 give column 1, row 0 and
  // so cell 2.
  const int column = (x - 1) / c;
  const int row = (y - 1) / c;
  if (column >= SymbolGridColumns || row >= SymbolGridRows) return std::nullopt;
  return column + SymbolGridColumns * row + 1;
}

std::int32_t InsertSymbolCode(std::string& text, std::int32_t caret, int row, int cell) {
  std::string code;
  if (row == 3 && cell == DegreeCell) {
    code = "\xB0";
  } else if (row == 3 && cell == DotAccentCell) {
    code = "\\.";
  } else if (row == 3 && cell == BarAccentCell) {
    code = "\\_";
  } else if (row == 3 && cell == HatAccentCell) {
    code = "\\^";
  } else {
    // A symbol is written as \s, its byte and a closing backslash; row 1, cell 1 gives \sa\.
    code = std::string("\\s") + static_cast<char>(SymbolGridCode(row, cell)) + "\\";
  }
  const auto at = static_cast<std::size_t>(
      std::clamp<std::int32_t>(caret, 0, static_cast<std::int32_t>(text.size())));
  text.insert(at, code);
  return static_cast<std::int32_t>(at + code.size());
}

void WrapSelection(std::string& text, std::int32_t selStart, std::int32_t selLength,
                   bool superscript) {
  if (selLength <= 0 || selStart < 0 || static_cast<std::size_t>(selStart) >= text.size()) return;
  const auto start = static_cast<std::size_t>(selStart);
  const std::string selected = text.substr(start, static_cast<std::size_t>(selLength));
  // substr stops at the end of the text, so selected.size() can be smaller than selLength and is
  // the length to replace.
  text.replace(start, selected.size(), (superscript ? "\\u" : "\\d") + selected + "\\");
}

bool ReplaceAccentKeywords(std::string& text) {
  bool remeasure = false;
  for (const AccentKeyword& accent : AccentKeywords) {
    // Searching an upper-case copy makes keywords match in any letter case; it is made anew each
    // round because an earlier replacement may have shifted the positions.
    const std::size_t at = UpperCase(text).find(accent.Keyword);
    if (at == std::string::npos) continue;
    text.replace(at, std::string(accent.Keyword).size(), accent.Code);
    remeasure = remeasure || accent.Remeasure;
  }
  return remeasure;
}

}  // namespace zol
