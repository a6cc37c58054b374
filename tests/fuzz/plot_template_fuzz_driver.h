// One fuzz input for the plot template reader: the bytes applied as an
// ".EPT" template to a fixture plot of two curves and two text items, then
// the plot written back as a template.  Shared by the libFuzzer target and
// the plain test that replays its corpus.  Every value that the reader
// limits stays within its limits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "core/global_reset.h"
#include "plot/plot_list.h"
#include "plot/plot_template.h"

namespace zol::fuzz {

// The plot of the hand-written template tests/fixtures/plot_template.ept:
// two curves, an X axis title under the plot rectangle and a Y axis title
// to its left.
inline void MakeTemplateFixturePlot() {
  CreateMPRPtr();
  PlotTabIndex = 0;
  PlotTabControlChange();
  PlotWorkingCopy& plot = WorkingPlot;
  plot.H0 = 60;
  plot.HMax = 560;
  plot.V0 = 390;
  plot.VMax = 40;
  PlotWInfoRec& w = plot.PlotWInfo;
  w.PlotWindowWidth = 700;
  w.PlotWindowHeight = 500;
  w.PlotClipRect = {60, 40, 560, 390};
  w.AutoAxisScaling = {false, true, false, true};  // top, bottom, left, right
  w.BorderPenThick = true;
  w.BorderColorNo = 2;
  w.PlotWindowBackgroundColor = 16;
  w.GridLineNo = 1;
  w.GridLineColorNo = 9;
  w.MajorTickSize = 5;
  w.MinorTickSize = 3;
  w.AxisFontNo = {2, 2, 2, 2};
  w.AxisSizeNo = {16, 16, 16, 16};
  w.AxisStyleNo = {1, 1, 1, 1};
  w.AxisColorNo = {0, 0, 0, 0};
  w.Angle = {0, 0, 90, 0};
  w.ShiftAxis = {0, 0, 0, 0};
  const SmallInt looks[2][3] = {{0, 8, 0}, {1, 0, 2}};
  PlotInfoRec** link = &w.FirstPlotInfo;
  for (int i = 0; i < 2; ++i, link = &(*link)->next) {
    *link = new PlotInfoRec;
    (*link)->PlotNo = static_cast<SmallInt>(i + 1);
    (*link)->SymbolSize = 7;
    (*link)->LineNo = looks[i][0];
    (*link)->SymbolNo = looks[i][1];
    (*link)->ColorNo = looks[i][2];
  }
  auto title = [](const char* text, SmallRect rect, OrientationType orientation) {
    auto item = std::make_unique<PlotTextRec>();
    item->theText = text;
    item->theRect = rect;
    item->Orientation = orientation;
    item->FontNo = 1;
    item->SizeNo = 14;
    item->ColorNo = 1;
    WorkingPlot.PlotTextList->push_back(std::move(item));
  };
  title("\\b\\iLabel", {100, 420, 200, 440}, OrientationType::Horizontal);
  title("Y", {10, 100, 30, 200}, OrientationType::Vertical);
  MPRFreshen(1);
}

inline void RunPlotTemplateInput(const std::uint8_t* data, std::size_t size) {
  ResetAllGlobalState();
  MakeTemplateFixturePlot();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  PlotTemplateWindow window;
  const SmallRect clip = WorkingPlot.PlotWInfo.PlotClipRect;
  const SmallInt width = WorkingPlot.PlotWInfo.PlotWindowWidth;
  // A refused template leaves the plot as it was.
  if (ReadPlotTemplate(in, window) > 0) {
    const SmallRect& now = WorkingPlot.PlotWInfo.PlotClipRect;
    if (now.Left != clip.Left || now.Top != clip.Top || now.Right != clip.Right ||
        now.Bottom != clip.Bottom || WorkingPlot.PlotWInfo.PlotWindowWidth != width)
      std::abort();
  }
  const PlotWInfoRec& w = WorkingPlot.PlotWInfo;
  for (int k = 0; k < 4; ++k)
    if (w.AxisStyleNo[k] < 0 || w.AxisStyleNo[k] > 7 || w.AxisColorNo[k] < 0 ||
        w.AxisColorNo[k] > 16 || w.AxisSizeNo[k] < 0 || w.AxisFontNo[k] < 0)
      std::abort();
  if (w.GridLineNo < 0 || w.GridLineNo > 1 || w.BorderColorNo < 0 || w.GridLineColorNo < 0 ||
      w.PlotWindowWidth <= 0 || w.PlotWindowHeight <= 0 ||
      w.PlotClipRect.Right <= w.PlotClipRect.Left || w.PlotClipRect.Bottom <= w.PlotClipRect.Top)
    std::abort();
  for (const PlotInfoRec* c = w.FirstPlotInfo; c; c = c->next)
    if (c->SymbolSize < 4 || c->SymbolSize > 18 || c->LineNo < 0 || c->SymbolNo < 0 ||
        c->ColorNo < 0)
      std::abort();
  for (const auto& t : *WorkingPlot.PlotTextList)
    if (t->FontNo < 0 || t->FontNo > 7 || t->SizeNo < 0 || t->StyleNo < 0 || t->ColorNo < 0 ||
        t->ColorNo > 16)
      std::abort();
  std::ostringstream out;
  WritePlotTemplate(out);
  if (out.str().rfind("V1    \\\\", 0) != 0) std::abort();
}

}  // namespace zol::fuzz
