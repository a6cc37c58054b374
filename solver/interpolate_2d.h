// INTERPOLATE2D (code 242): a value of one column of a Lookup table or
// lookup file at a point given by two other columns, from scattered rows,
// by a quadratic least-squares surface through the nearest points (n < 0)
// or a radial-basis surface through them (n >= 0).
#pragma once

#include <cstdint>

#include "core/types.h"
#include "solver/table_lookup.h"

namespace zol {

// Columns are 1-based; -999 with ErrorState set on any error.
Extended Interpolate2D(const TableContext& table, std::int32_t n, std::int32_t xColumn,
                       std::int32_t yColumn, std::int32_t zColumn, Extended x, Extended y);

}  // namespace zol
