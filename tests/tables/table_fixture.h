// Tables built through the store's own operations, over main-block
// variables made by hand.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/recording_user_interface.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol::test {

extern RecordingUserInterface* CurrentFakeUI;

// A main-block variable; its number.
inline std::int32_t AddMainVariable(const std::string& name, const std::string& units = "",
                                    DecForm form = {Auto, 4}) {
  if (!MainBlock) CreateMainBlock();
  BlockRec& block = *MainBlock;
  ++block.NVars;
  block.Variable.resize(block.NVars + 1);
  VariableRec* v = block.Variable.Replace(block.NVars, std::make_unique<VariableRec>());
  v->Name = name;
  v->UCName = UpperCase(name);
  v->Units = units;
  v->DisplayF = form;
  v->isStringVar = !name.empty() && name.back() == '$';
  return block.NVars;
}

// A Parametric table of runs rows over the variables.
inline TableForm& MakeParametricTable(std::int32_t runs, const std::vector<SmallInt>& vars,
                                      const std::string& name) {
  ParametricColumnVars = vars;
  ParametricColumnCount = static_cast<std::int32_t>(vars.size());
  CreateParametricTable(runs, name);
  return *TableWindows[ParametricKind];
}

// A Lookup table of rows x cols named name.
inline TableForm& MakeLookupTable(std::int32_t rows, std::int32_t cols, const std::string& name) {
  TableNR[LookupKind] = rows;
  TableNC[LookupKind] = cols;
  TableForm* table = &NewTable(LookupKind);
  table->TableName = name;
  table->MultipleTableRefresh();
  return *table;
}

// The display text of a cell of the shown table (Mode 2).
inline std::string CellText(TableForm& table, std::int32_t row, std::int32_t col,
                            std::int32_t id = 0) {
  bool entered = false;
  std::string text;
  table.GetMyCell(id, row, 2, entered, text, col);
  return text;
}

// Column `c` of a table's data links.
inline TDataLink& TableColumn(TableForm& table, std::int32_t c) {
  TDataLink* link = table.FirstDataLink;
  while (link->Column != c) link = link->Next;
  return *link;
}

// Enters `values` in rows 1, 2, ... of column `c`, as typed-in cells.
inline void EnterColumn(TableForm& table, std::int32_t c, const std::vector<Extended>& values) {
  TDataLink& link = TableColumn(table, c);
  for (std::size_t r = 0; r < values.size(); ++r) {
    link.Data[r + 1] = values[r];
    link.TableConst[r + 1] = 1;
  }
}

}  // namespace zol::test
