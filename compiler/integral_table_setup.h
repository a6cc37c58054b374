// "$INTEGRALTABLE": the recorded text (IntegralTableDirectiveText) becomes
// the Integral table's definition in the main block's integral record of
// the integration variable, and a hidden Integral table window with one
// column for it and one for each listed variable.
//
//   name [":" increment] column column ...
//
// The increment is a number or a variable whose value is known; without it
// the table takes a row at every step.  A column is a variable, an array
// element (its subscript may name known variables) or an array range.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

// The most output columns of an Integral table.
inline constexpr std::int32_t MaxIntegralTableColumns = 1000;

// Consumes IntegralTableDirectiveText.  Warnings 604 (a bad increment), 605
// (no integration variable) and 606 (an unknown column) leave the model
// solvable; ErrorState 58 follows 607 (no column, or an expression as one),
// or a Cancel given to 606 or 417; range errors 3, 265 and 266 stay set.
// Every item is read even after an error; a table is made only when none
// arose and a column was found.
void SetUpIntegralTable();

}  // namespace zol
