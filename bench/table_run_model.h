// The model of the table run benchmarks: x^2 + y^2 = r^2 and y = x + 1 (a
// Newton block of two unknowns) and area = x*y (explicit), with r entered
// as 2 + 4k/N in run k of a Parametric table of N runs.
#pragma once

#include <cstdint>
#include <string>

#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/variable_lookup.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tables/table_windows.h"

inline const std::string TableRunEquations = "x^2 + y^2 = r^2\r\ny = x + 1\r\narea = x*y";

// Compiles the model and makes its Parametric table over r, x, y and area.
inline zol::TableForm& MakeRunTable(std::int32_t runs) {
  using namespace zol;
  EquationsText = TableRunEquations;
  CheckOnlyMode = true;
  SetUpEquations(false, false);
  CheckOnlyMode = false;
  CurrentBlock = MainBlock;
  ParametricColumnVars.clear();
  for (const char* name : {"r", "x", "y", "area"})
    ParametricColumnVars.push_back(static_cast<SmallInt>(FindVariable(name)));
  ParametricColumnCount = 4;
  CreateParametricTable(runs, "Table 1");
  TableForm& table = *TableWindows[ParametricKind];
  for (std::int32_t k = 1; k <= runs; ++k)
    table.SetmyCell(0, 2 + 4.0L * k / runs, ParametricKind, k, 1, 1);
  ErrorState = 0;
  return table;
}
