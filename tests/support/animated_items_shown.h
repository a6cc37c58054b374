// Whether every curve, text item and object of the working copy's plot is
// shown, as an animation leaves them.
#pragma once

#include "plot/plot_list.h"

namespace zol::test {

inline bool AnimatedItemsAllShown() {
  for (PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo; c; c = c->next)
    if (c->SymbolNo < 0 || c->LineNo < 0) return false;
  for (const auto& text : *WorkingPlot.PlotTextList)
    if (text->MarkIt != 0) return false;
  for (const auto& object : *WorkingPlot.PlotObjectList)
    if (object->AnimateSkip) return false;
  return true;
}

}  // namespace zol::test
