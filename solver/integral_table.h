// The Integral table while an integration variable is stepped: its rows at
// fixed intervals of the variable or at every step, its growth, and the
// diagram animation that shows each new row.
#pragma once

#include <cstdint>

#include "core/windows/integral_table_window.h"
#include "core/types.h"

namespace zol {

// True when the open Integral table belongs to the record at place d.  A
// solve reorders the records; the table names its record as compiled, which
// IntegralOrder keeps (0 before any solve: the compiled order).
bool TableBelongsTo(const IntegralTableData& table, std::int32_t d);

// Writes the values of the table's variables at t, the present value of the
// integration variable of record d (1-based), when the open Integral table
// belongs to record d.  Error 75 when the table cannot grow.
void StoreIntegralRow(std::int32_t d, Extended t);

// 1000 more rows, empty; false (error 75, the table as it was) when memory
// runs out.
bool GrowIntegralTable(IntegralTableData& table);

// Shows the row while the Diagram window animates outside table runs: the
// animated plot, the integration variable's value in the run box, and a
// pause that the speed setting gives.
void AnimateIntegralStep(std::int32_t row, Extended value);

// The pause in milliseconds after each shown row at animation speed n
// (1..12), and which rows are shown (every Nth).
std::int32_t AnimationPause(std::int32_t speed);
std::int32_t AnimationRowInterval(std::int32_t speed);

}  // namespace zol
