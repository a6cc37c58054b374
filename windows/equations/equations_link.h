// What a link in the Equations text asks for.  A link holding "\ZOL_" names
// windows to show and a calculation to run ("...\ZOL_PLOT2 SOLVE"); a
// "file:" link names a document found along the file search; any other
// link is opened as it stands.
#pragma once

#include <optional>
#include <string>

#include "core/windows/window_slots.h"

namespace zol {

struct EquationsLink {
  enum class Kind {
    Document,  // Target opened as it stands
    File,      // Target the file found; empty when none, or a program
    Command,   // Show, PlotTab, Calculator and Run below
  };
  enum class Run { None, SolveTable, Solve, MinMaxTable, MinMax };
  Kind What = Kind::Document;
  std::string Target;
  std::optional<WindowSlot> Show;
  int PlotTab = 0;  // from 1; 0: none named
  bool Calculator = false;
  Run Calculation = Run::None;
};

// parametricTable: the Parametric window exists (the table commands need
// it; without it "SOLVETABLE" solves and "MINMAXTABLE" runs Min/Max).
EquationsLink ReadEquationsLink(const std::string& link, bool parametricTable);

}  // namespace zol
