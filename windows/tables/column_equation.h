// A Lookup column filled by an equation over the other columns of its table:
// "#2" is column 2 of the row being filled, "#2[#R-1]" column 2 of the row
// above it.  Each row's line compiles into the main block as a one-line
// statement beside the model and is evaluated once.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"

namespace zol {

class TableForm;

// The work variable that receives each row's value; its in-use mark keeps
// it out of the Solution window and the variable lists.
inline constexpr const char* ColumnEquationVariable = "EnterEquation@@1";
inline constexpr std::int16_t ColumnEquationInUse = -9;
// Where a translated equation names the row being filled.
inline constexpr const char* RowMarker = "#R";

// The equation without blanks, each column reference as a Lookup of the
// table named tableName (rows as the equation gives them, "#R" or "#r" in
// them and RowMarker for the row being filled).  Error 802 for a "#"
// without a column number from 1 to columns, 803 for a reference to
// ownColumn; ErrorState then holds it and the text is empty.
std::string TranslateColumnEquation(const std::string& equation, const std::string& tableName,
                                    std::int32_t columns, std::int32_t ownColumn);

// The line that gives a row's value: the work variable, "=" and the
// translated equation with RowMarker replaced by the row number.
std::string ColumnEquationLine(const std::string& translated, std::int32_t row);

// The value of the translated equation in that row, through the main
// block.  Error 804 for a name that is no variable of the model (the new
// variable is removed again), 321 for a variable without a value, or the
// compiler's or evaluator's error: ErrorState holds it.
Extended ColumnEquationValue(const std::string& translated, std::int32_t row);

// Fills rows first..last of the shown table's column by the translated
// equation, each cell entered; stops at the first row that fails (its error
// in ErrorState), the rows before it keeping their values.
void FillColumnByEquation(TableForm& table, std::int32_t column, const std::string& translated,
                          std::int32_t first, std::int32_t last);

}  // namespace zol
