// INTERPOLATE, DIFFERENTIATE and their numbered kin (code 241): the row
// search over one column of a Lookup table or lookup file and the
// polynomial through 2, 3 or 4 neighbouring rows of another.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/types.h"
#include "solver/table_lookup.h"

namespace zol {

// Sub-codes 1-3 interpolate with 2, 3 or 4 points; 4-6 differentiate.
inline constexpr int Interpolate1SubCode = 1;
inline constexpr int InterpolateSubCode = 3;
inline constexpr int Differentiate1SubCode = 4;
inline constexpr int DifferentiateSubCode = 6;

// The 1-based row at or just below x in the 0-based column; warning 338
// when x lies outside the column's data.  resultColumn names the warning.
std::int32_t FindTableRow(const TableContext& table, std::int32_t column, std::int32_t resultColumn,
                          Extended x, int subCode);
// The value (sub-codes 1-3) or derivative (4-6) at x of the polynomial
// through the rows around the found row; columns are 0-based.
Extended InterpolateInTable(const TableContext& table, std::int32_t foundRow,
                            std::int32_t resultColumn, bool inverse, Extended x, int subCode,
                            std::int32_t xColumn);
// The coefficients c[0] + c[1] x + ... of the polynomial through the points;
// empty with error 4 when two x values are equal.
std::vector<Extended> InterpolationPolynomialCoefficients(std::span<const Extended> xs,
                                                          std::span<const Extended> ys);
// The parameters of message 163 for the row whose result cell is empty.
void ReportMissingTableData(const TableContext& table, std::int32_t row, std::int32_t resultColumn,
                            std::int32_t xColumn);

}  // namespace zol
