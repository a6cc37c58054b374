// The table window's commands that reach the compiler.
#pragma once

#include <cstdint>
#include <string>

#include "tables/table_form.h"

namespace zol {

// The Solve Table triangle: solves runs first..last of the shown Parametric
// table after committing the pending edit; FirstRun and LastRun keep their
// values.  False when the edit did not commit or a calculation runs.
bool SolveTableFromCorner(TableForm& table, std::int32_t first, std::int32_t last);

// A "$SHOWWINDOW" name for a table window (a string variable's name gives
// its value): the first tab whose caption begins with it, upper-cased, is
// shown; false when no tab matches.
bool ShowTableTabNamed(TableForm& table, std::string name);

// After Check/Format: the shown Parametric table's columns take their
// variables' names ("??" with the unexpected sound when the variable is
// gone).
void RetitleParametricColumns();

// Around a solve: the Lookup window's shown table is stored and its tab and
// visibility remembered, then restored afterwards.
struct LookupTabHold {
  bool Held = false;
  bool WasVisible = false;
  std::int32_t TabIndex = -1;
};
LookupTabHold HoldLookupTab(bool visible);
// True when the window should be shown again.
bool RestoreLookupTab(const LookupTabHold& hold);

}  // namespace zol
