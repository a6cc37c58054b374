// The Integral table of a table run: a copy of every column's values is
// kept after each run, and the window then shows one tab per run.
#pragma once

#include <cstdint>

namespace zol {

// Before the runs: every column of the Integral table starts an empty list
// of run copies.  Nothing without an Integral table window.
void StartIntegralRunCopies();

// After a run: every column keeps a copy of the values the run left.
void KeepIntegralRunCopy();

// After the runs: one tab "Run n" a kept copy, in the order the runs were
// solved (from firstRun up, or from lastRun down when backwards), the last
// tab shown.
void ShowIntegralRunTabs(std::int32_t firstRun, std::int32_t lastRun, bool backwards);

}  // namespace zol
