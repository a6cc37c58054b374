// One fuzz input as the rest of a table command: the first byte chooses a
// Parametric or Lookup cell line ("PARAMETRIC[" or "LOOKUP[" before the
// text), a CLEARLOOKUPCOL line, or a table reference of either kind; the
// command runs against a scratch Parametric table (3 runs over X and S$)
// and a scratch Lookup table (3 rows, 2 columns).  No cell outside the
// tables may change: the row before the first and the rows after the last
// hold markers that must stay.
// Shared by the libFuzzer target and the plain test that replays its corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "compiler/model_reset.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "macros/lookup_table_commands.h"
#include "macros/macro_run_state.h"
#include "macros/table_cell_command.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol::fuzz {

inline constexpr Extended OutsideMarker = 123456.75L;

inline void MarkOutsideCells(int kind) {
  for (TDataLink* link = TableWindows[kind]->FirstDataLink; link; link = link->Next)
    for (size_t row = 0; row < link->Data.size(); ++row)
      if (row == 0 || row > static_cast<size_t>(TableNR[kind])) link->Data[row] = OutsideMarker;
}

inline void CheckOutsideCells(int kind) {
  if (TableWindows[kind] == nullptr) return;
  for (TDataLink* link = TableWindows[kind]->FirstDataLink; link; link = link->Next)
    for (size_t row = 0; row < link->Data.size(); ++row)
      if ((row == 0 || row > static_cast<size_t>(TableNR[kind])) &&
          link->Data[row] != OutsideMarker)
        __builtin_trap();
}

inline void MakeScratchTables() {
  ResetModel();
  if (!MainBlock) CreateMainBlock();
  BlockRec& block = *MainBlock;
  for (const char* name : {"X", "S$"}) {
    ++block.NVars;
    block.Variable.resize(block.NVars + 1);
    VariableRec* v = block.Variable.Replace(block.NVars, std::make_unique<VariableRec>());
    v->Name = name;
    v->UCName = name;
    v->isStringVar = name[1] == '$';
  }
  ParametricColumnVars = {1, 2};
  ParametricColumnCount = 2;
  CreateParametricTable(3, "P");
  TableNR[LookupKind] = 3;
  TableNC[LookupKind] = 2;
  NewTable(LookupKind).TableName = "L";
  TableWindows[LookupKind]->MultipleTableRefresh();
}

inline void RunTableCellInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  MakeScratchTables();
  MarkOutsideCells(ParametricKind);
  MarkOutsideCells(LookupKind);
  ErrorState = 0;
  MacroLogLines = false;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  bool handled = false;
  switch (data[0] % 5) {
    case 0: TableCellCommand("PARAMETRIC[" + text, handled); break;
    case 1: TableCellCommand("LOOKUP[" + text, handled); break;
    case 2: ClearLookupColCommand("CLEARLOOKUPCOL " + text, handled); break;
    case 3: TableReference(ParametricKind, text); break;
    default: TableReference(LookupKind, text); break;
  }
  CheckOutsideCells(ParametricKind);
  CheckOutsideCells(LookupKind);
  ErrorState = 0;
}

}  // namespace zol::fuzz
