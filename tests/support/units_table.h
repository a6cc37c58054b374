// The shipped units table for tests that convert units: read from
// data/UNITS.TXT once, copied into the table on every call (each test starts
// with an empty table).
#pragma once

#include <string>
#include <vector>

#include "units/units_table.h"

namespace zol::test {

inline void LoadShippedUnitsTable() {
  static const std::vector<UnitDefinitionRec> shipped = [] {
    LoadUnitsTable(std::string(ZOL_SOURCE_DIR) + "/data");
    return UnitsTable;
  }();
  UnitsTable = shipped;
}

}  // namespace zol::test
