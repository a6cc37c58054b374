// Readers of a table's columns that the Table window tests share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/tables/table_fixture.h"

namespace zol::test {

// The values of column col (1-based), rows 1 to the table's row count.
inline std::vector<Extended> ColumnValues(TableForm& table, std::int32_t col) {
  const TDataLink& link = TableColumn(table, col);
  return {link.Data.begin() + 1, link.Data.begin() + 1 + TableNR[table.TN]};
}

// The titles of the table's columns, left to right.
inline std::vector<std::string> ColumnTitles(TableForm& table) {
  std::vector<std::string> titles;
  for (const TDataLink* link = table.FirstDataLink; link; link = link->Next)
    titles.push_back(link->Title);
  return titles;
}

}  // namespace zol::test
