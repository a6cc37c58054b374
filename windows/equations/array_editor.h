// The Array Editor's model (TInsertArrayDlg): the values of a one- or
// two-dimensional array in a grid, loaded from the solved variables of an
// array the editor wrote before and written back into the Equations text
// as an array block.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "windows/equations/array_block.h"

namespace zol {

inline constexpr const char* EnterArrayNameItem = "-> Enter Array Name";

// What the editor keeps between its openings in one program run.
struct ArrayEditorMemory {
  std::string Name;
  TRect Place;  // left, top, right, bottom; nothing kept while empty
};
extern ArrayEditorMemory ArrayEditorKept;

class ArrayEditorForm {
 public:
  // The arrays of the current block with blocks in the Equations text
  // listed; the last one edited (or the first listed) loaded.
  ArrayEditorForm();

  static constexpr int HelpContext = 220;
  static constexpr const char* Caption = "Array Editor";
  static constexpr std::int32_t MaxSize = 200;

  // The name list, sorted, EnterArrayNameItem first; the name shown.
  std::vector<std::string> Names;
  std::string Name = EnterArrayNameItem;
  ArrayCells Grid;  // its Name follows the name shown
  bool UseArrayNotation = true;

  std::int32_t Rows() const { return Grid.Rows(); }
  std::int32_t Cols() const { return Grid.Cols(); }
  // Sizes typed (limited to 1 .. 200) and the spin buttons: never below 1,
  // no more than 200 data columns.
  void SetSize(std::int32_t rows, std::int32_t cols);
  void SpinRow(bool up);
  void SpinCol(bool up);

  // A name chosen or typed: a listed array fills the grid.
  void ChooseName(const std::string& name);
  // The headers: "  Row 1" ..., and "X[i]" or "Y[i,2]".
  std::string RowHeader(std::int32_t row) const;
  std::string ColumnHeader(std::int32_t col) const;

  // The selected cells (rows and columns from 1) as tab-separated lines.
  std::string CopyText(std::int32_t top, std::int32_t left, std::int32_t bottom,
                       std::int32_t right) const;
  // Pastes from the cell at row, col; false (error sound) when a field is no
  // number, the cells before it keeping what was pasted.
  bool Paste(const std::string& text, std::int32_t row, std::int32_t col);

  // Writes the block; false keeps the dialog open after message 422, 423 or
  // 429.  lineLimit: characters of an element-notation line.
  bool OKBtnClick(std::int32_t lineLimit);

 private:
  void ListArrays();
  void LoadArray(const std::string& name);
};

// The opening of the Array Editor: the model compiled when it is not (an
// error is reported and answers false), the results on screen kept through
// that compile; after it closed the model counts as not compiled.
bool PrepareArrayEditor();
void FinishArrayEditor();

// The Equations text, and the replacement made in it through the Equations
// window's editor (or in the text itself when there is none).
std::string CurrentEquationsText();
void ReplaceEquationsText(const TextReplacement& edit);

}  // namespace zol
