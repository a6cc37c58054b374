// The array block the Array Editor writes into the Equations text: the
// comment line "{Array X}", the array's equations in range notation (one
// line per column) or element notation, and "{Array X end}".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

// The grid's texts: Cells[row][column], both from 0; an empty text is an
// empty cell.
struct ArrayCells {
  std::string Name;
  std::vector<std::vector<std::string>> Cells;
  std::int32_t Rows() const { return static_cast<std::int32_t>(Cells.size()); }
  std::int32_t Cols() const {
    return Cells.empty() ? 0 : static_cast<std::int32_t>(Cells[0].size());
  }
  bool AnyFilled() const;
};

struct ArrayNotation {
  bool Range = true;
  char ArgSeparator = ',';
  char EquationSeparator = ';';
  // Element notation starts a new line before an equation once the line is
  // longer than this many characters.
  std::int32_t LineLimit = 80;
};

// The block's lines, whole: a range line keeps all its values however long.
// No lines when no cell holds anything.
std::vector<std::string> ArrayBlockLines(const ArrayCells& array, const ArrayNotation& notation);

// The first empty cell, column by column from the top (row and column from
// 1); {0, 0} when every cell holds something.
struct CellPlace {
  std::int32_t Row = 0, Col = 0;
};
CellPlace FirstEmptyCell(const ArrayCells& array);

// The marker lines of an array's block.
std::string ArrayBlockStart(const std::string& name);
std::string ArrayBlockEnd(const std::string& name);

// A replacement of bytes Start .. Start + Length of a text.
struct TextReplacement {
  std::int32_t Start = 0;
  std::int32_t Length = 0;
  std::string Text;
};

// Where the block goes in the Equations text (CR LF lines): in place of the
// lines from the first "{Array name}" to the "{Array name end}" at or after
// it (whole lines, any letter case), else appended at the end.  An empty
// block only removes the old one.
TextReplacement PlaceArrayBlock(const std::string& text, const std::string& name,
                                const std::vector<std::string>& block);

// Both marker lines of the array stand in the text.
bool HasArrayBlock(const std::string& text, const std::string& name);

}  // namespace zol
