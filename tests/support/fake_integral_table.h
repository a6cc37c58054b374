// An Integral table for tests: its columns and rows in memory, open in its
// window slot while the object lives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/windows/integral_table_window.h"
#include "core/model.h"

namespace zol::test {

struct FakeIntegralTable : IntegralTableWindow {
  IntegralTableData data;
  int rowCountChanges = 0;
  int rowInfoSizings = 0;
  std::function<void()> onManageRowInfo;  // runs at each sizing

  FakeIntegralTable() { SetWindow<IntegralTableWindow>(this); }
  ~FakeIntegralTable() override { SetWindow<IntegralTableWindow>(nullptr); }

  IntegralTableData* Table() override { return &data; }
  void RowCountChanged() override { ++rowCountChanges; }
  void ManageRowInfo() override {
    ++rowInfoSizings;
    if (onManageRowInfo) onManageRowInfo();
  }

  // A table of record 1 with one column a variable number and `rows` empty rows.
  void Reset(const std::vector<std::int32_t>& varNos, std::int32_t rows) {
    data = {};
    data.Record = 1;
    data.RowCount = rows;
    for (std::int32_t varNo : varNos) {
      IntegralTableColumn column;
      column.VarNo = varNo;
      column.Data.assign(rows + 1, UnsetValue);
      column.Entered.assign(rows + 1, false);
      data.Columns.push_back(column);
    }
  }

  // The values of column c, rows 1..RowCount.
  std::vector<Extended> Column(size_t c) const {
    const std::vector<Extended>& d = data.Columns[c].Data;
    return {d.begin() + 1, d.begin() + 1 + data.RowCount};
  }
};

}  // namespace zol::test
