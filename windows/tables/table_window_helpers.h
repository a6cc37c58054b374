// Small helpers the Table windows' files share: the Parametric window, the
// main block's variable behind a column and the repaint of a table on screen.
#pragma once

#include <cstdint>

#include "core/model.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

// The Parametric table's window; nullptr when there is none.
inline TableForm* ParametricWindow() { return TableWindows[ParametricKind]; }

// The main block's variable varNo; nullptr when there is no such variable.
inline VariableRec* ColumnMainVariable(std::int32_t varNo) {
  if (!MainBlock || varNo < 1 || varNo > MainBlock->NVars) return nullptr;
  return MainBlock->Variable[varNo];
}

// Repaints the table's window when it is shown.
inline void RepaintTable(TableForm& table) {
  if (table.Screen) table.Screen->Repaint();
}

}  // namespace zol
