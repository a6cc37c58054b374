// The aids of the text item dialog that type the typesetting codes of a
// plain text item: the symbol grid (three rows of 24 Symbol-font
// characters, one row per symbol button), subscript and superscript, and
// the accent keywords that OK turns into codes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zol {

inline constexpr int SymbolGridColumns = 6;
inline constexpr int SymbolGridRows = 4;
inline constexpr int SymbolGridCells = SymbolGridColumns * SymbolGridRows;
// Row 3's last three cells insert accents, drawn rather than written.
inline constexpr int DotAccentCell = 22;
inline constexpr int BarAccentCell = 23;
inline constexpr int HatAccentCell = 24;
inline constexpr int DegreeCell = 7;

// A cell's side in pixels at the screen's pixels per inch.
int SymbolCellSize(int pixelsPerInch);
// The Symbol-font byte of row (1 to 3) and cell (1 to 24).
unsigned char SymbolGridCode(int row, int cell);
// The cell (1 to 24) under a point of the grid, nothing off the grid.
std::optional<int> SymbolCellAt(int x, int y, int pixelsPerInch);

// The code of a cell put into text before position caret (a selection
// after it stays); answers the caret behind the code.
std::int32_t InsertSymbolCode(std::string& text, std::int32_t caret, int row, int cell);

// The selection wrapped as a subscript ("\d") or superscript ("\u");
// nothing without a selection.
void WrapSelection(std::string& text, std::int32_t selStart, std::int32_t selLength,
                   bool superscript);

// The first of each accent keyword replaced by its code, in the fixed
// order; answers whether a keyword that draws over the word was replaced
// (the item is measured again).
bool ReplaceAccentKeywords(std::string& text);

}  // namespace zol
