// One fuzz input as the items of NEWCONTOURPLOT, run on a scratch model of a
// Lookup table "Data" of x, y on the 5 x 5 lattice 0 .. 4 and z = x + y,
// one height missing.  The command keeps RESOLUTION within the track bar's
// range and the levels within what the drawing draws, so no input grids or
// traces for long.
#pragma once

#include <string>

#include "core/error_state.h"
#include "macros/macro_run_state.h"
#include "macros/plot_commands.h"
#include "plot/plot_list.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/tables/table_fixture.h"

namespace zol::fuzz {

inline void RunContourPlotInput(const std::string& text) {
  DisposeAll();
  TableForm& table = test::MakeLookupTable(25, 3, "Data");
  const char* titles[] = {"x", "y", "z"};
  for (int c = 1; c <= 3; ++c) test::TableColumn(table, c).Title = titles[c - 1];
  for (int r = 1; r <= 25; ++r) {
    const int i = (r - 1) / 5, j = (r - 1) % 5;
    test::TableColumn(table, 1).Data[r] = i;
    test::TableColumn(table, 2).Data[r] = j;
    test::TableColumn(table, 3).Data[r] = r == 13 ? UnsetValue : i + j;
  }
  MacroLogLines = true;
  bool handled = false;
  NewContourPlotCommand("NEWCONTOURPLOT " + text, handled);
  if (CurrentPlotNo < 0 || CurrentPlotNo > static_cast<std::int32_t>(PlotList.size()))
    __builtin_trap();
  // No curve is left half-built: its arrays hold its points.
  for (const auto& plot : PlotList)
    for (const PlotInfoRec* c = plot->PlotWInfo.FirstPlotInfo; c; c = c->next)
      if (c->NPts > 0 && (!c->XYData[1] || !c->XYData[2] ||
                          c->XYData[1]->size() != static_cast<std::size_t>(c->NPts)))
        __builtin_trap();
  ErrorState = 0;
}

}  // namespace zol::fuzz
