// The column statistics that equations compute over a column of the
// Parametric or Lookup table or of a lookup file: sum, average, standard
// deviation, minimum and maximum.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"

namespace zol {

struct TDataLink;
struct LookupFileColumnRec;

enum class Statistic { Sum, Average, StdDev, Minimum, Maximum };

// Lets the Parametric statistics of a table run read on past an empty cell
// beyond the current run instead of stopping there.
extern bool StatisticsPastCurrentRun;

// The statistic over rows first..last (1-based, within the table) of a
// column of a table of the kind.  A string column gives 0.  In a Parametric
// table an empty cell beyond the run being solved (every empty cell outside
// table runs) warns with 455, naming the function, and stops a table run's
// scan; the empty cell of the run being solved takes its variable's current
// value and records LastSumRow and LastSum.  Fewer than two values give a
// standard deviation of -999 with warning 675.
Extended TableColumnStatistic(int kind, TDataLink& column, std::int32_t first, std::int32_t last,
                              Statistic what, const std::string& function);

// The statistic over the filled cells of rows firstRow..lastRow (rounded,
// kept within the file's rows) of a lookup-file column.  No filled cell
// gives an average of 0; fewer than two a standard deviation of 0.
Extended LookupFileColumnStatistic(const LookupFileColumnRec& column, std::int32_t rows,
                                   Extended firstRow, Extended lastRow, Statistic what);

}  // namespace zol
