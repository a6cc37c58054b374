// The working copy's plot as the document stores it: its settings, text
// items and objects with their points, so that a test sees whether an
// operation left every stored byte as it was.
#pragma once

#include <string>

#include "core/binary_io.h"
#include "plot/plot_list.h"
#include "plot/plot_record_codecs.h"

namespace zol::test {

inline std::string WorkingPlotBytes() {
  ByteWriter out;
  WritePlotWInfoRec(out, WorkingPlot.PlotWInfo, RecordForm::Whole);
  for (const auto& text : *WorkingPlot.PlotTextList)
    WritePlotTextRec(out, *text, RecordForm::Whole);
  for (const auto& object : *WorkingPlot.PlotObjectList) {
    WritePlotObjectRec(out, *object, RecordForm::Whole);
    if (object->Pts) WritePtArray(out, *object->Pts);
  }
  return {out.Bytes().begin(), out.Bytes().end()};
}

}  // namespace zol::test
