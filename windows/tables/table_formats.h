// A table column's format and position: the column format dialog's fields
// and how the window applies its answer (doFormat), moving a column
// (Reorder), turning a column into a string column and back, and the
// Arrays window's Sort button.
#pragma once

#include <cstdint>
#include <string>

#include "tables/table_form.h"

namespace zol {

// The column format dialog's public fields, filled by the window and read
// back after it closes.
struct FormatTableFields {
  int TN = 0;
  std::int32_t ColNo = 0;
  std::int32_t BackColorIndex = 0;
  std::int32_t ColWidth = 0;
  std::string TitleStr;
  std::string UnitStr;
  DecForm Form;
  DecForm HoldForm;
  Extended V = UnsetValue;  // the value of row 1, for the dialog's example
  TRect SelRect;
};

inline constexpr int FormatDialogOk = 1;
inline constexpr int FormatDialogDelete = 6;

// The column format dialog as the window drives it: shown modally over the
// fields; answers 1 (OK), 6 (Delete) or anything else (Cancel).
class FormatTableDialog {
 public:
  virtual ~FormatTableDialog() = default;
  virtual int ShowModal(FormatTableFields& fields) = 0;
};

// Opens the dialog for the column TableChangeColumn and applies the
// answer; true when the window was released (its last column deleted).
bool doFormat(TableForm& table, FormatTableDialog& dialog);
// Moves the column numbered Column so that it becomes column NewCol (the
// last column when NewCol is beyond the count).
void Reorder(TableForm& table, std::int32_t Column, std::int32_t NewCol);

// A numeric column becomes a string column: each cell of rows 1..TableNR
// holds the text it showed in the column's former format (an empty cell the
// empty text).
void MakeStringColumn(TableForm& table, TDataLink& link);
// A string column's cells read as numbers ("." the decimal point); a text
// that is empty or no number gives an empty cell.
void MakeNumericColumn(TableForm& table, TDataLink& link);

// The Arrays window's Sort button: the columns in the order of their names,
// every array element's ColNo following its column.
void SortArraysColumns(TableForm& table);

}  // namespace zol
