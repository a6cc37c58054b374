// Tables for the linear regression tests: columns titled "name" CR "[m]"
// over a near-straight line of six points.
#pragma once

#include <string>
#include <vector>

#include "tables/table_store.h"
#include "tests/tables/table_fixture.h"

namespace zol::test {

inline const std::vector<Extended> kRegressionX = {1, 2, 3, 4, 5, 6};
inline const std::vector<Extended> kRegressionY = {2.1L, 3.9L, 6.2L, 7.8L, 10.1L, 12.2L};

// A table of the kind (a Lookup table "Lookup 1" by default) whose columns
// hold the given values, titled by names.
inline void MakeRegressionTable(const std::vector<std::string>& names,
                                const std::vector<std::vector<Extended>>& columns,
                                int kind = LookupKind) {
  const auto rows = static_cast<std::int32_t>(columns[0].size());
  const auto cols = static_cast<std::int32_t>(columns.size());
  TableForm* table = nullptr;
  if (kind == LookupKind) {
    table = &MakeLookupTable(rows, cols, "Lookup 1");
  } else {
    TableNR[kind] = rows;
    TableNC[kind] = cols;
    table = &NewTable(kind);
  }
  for (std::int32_t c = 1; c <= cols; ++c) {
    TDataLink* link = table->theDataLink(c);
    link->Title = names[c - 1] + "\r[m]";
    for (std::int32_t r = 1; r <= rows; ++r) link->Data[r] = columns[c - 1][r - 1];
  }
}

// A Lookup table of Y and ten independents X1 .. X10, one more than a fit
// takes.
inline void MakeTenIndependentsTable() {
  std::vector<std::string> names = {"Y"};
  std::vector<std::vector<Extended>> columns = {kRegressionY};
  for (int i = 1; i <= 10; ++i) {
    names.push_back("X" + std::to_string(i));
    columns.push_back(kRegressionX);
  }
  MakeRegressionTable(names, columns);
}

}  // namespace zol::test
