// One fuzz input of the plot macro commands NEWPLOT, NEWXYPLOT and
// OVERLAYPLOT (the first byte chooses the keyword; the rest are its items),
// run on a scratch model of a Parametric table "Table 1" of x and y = x^2
// over 12 rows, two values missing, and one plot of a curve to overlay.
#pragma once

#include <string>

#include "core/error_state.h"
#include "core/model.h"
#include "core/text_helpers.h"
#include "macros/macro_run_state.h"
#include "macros/plot_commands.h"
#include "plot/plot_list.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/tables/table_fixture.h"

namespace zol::fuzz {

inline void RunPlotSetupInput(const std::string& text) {
  if (text.empty()) return;
  static const char* const Keywords[] = {"NEWPLOT ", "NEWXYPLOT ", "OVERLAYPLOT "};
  const std::string command = Keywords[static_cast<unsigned char>(text[0]) % 3] + text.substr(1);
  DisposeAll();
  ParametricColumnVars = {static_cast<SmallInt>(test::AddMainVariable("x")),
                          static_cast<SmallInt>(test::AddMainVariable("y"))};
  ParametricColumnCount = 2;
  CreateParametricTable(12, "Table 1");
  TableForm& table = *TableWindows[ParametricKind];
  TDataLink* x = table.FirstDataLink;
  TDataLink* y = x ? x->Next : nullptr;
  if (!y) return;
  for (int r = 1; r <= 12; ++r) {
    x->Data[r] = r == 5 ? UnsetValue : r;
    y->Data[r] = r == 9 ? UnsetValue : r * r;
  }
  MacroLogLines = true;
  bool handled = false;
  PlotCommand("NEWPLOT TABLE PAR1 X x Y y", handled);
  ErrorState = 0;
  PlotCommand(command, handled);
  if (CurrentPlotNo < 0 || CurrentPlotNo > static_cast<std::int32_t>(PlotList.size()))
    __builtin_trap();
  // No curve of a plot is left half-read.
  for (const auto& plot : PlotList)
    for (const PlotInfoRec* c = plot->PlotWInfo.FirstPlotInfo; c; c = c->next)
      if (c->NPts > 0 &&
          (!c->XYData[1] || c->XYData[1]->size() != static_cast<std::size_t>(c->NPts)))
        __builtin_trap();
  ErrorState = 0;
}

}  // namespace zol::fuzz
