// A plot rectangle of H0 100, HMax 500, V0 400, VMax 100 in the working
// copy, curves appended to its chain, and the recorded calls filtered by
// kind, for the tests of plot drawing.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "plot/plot_list.h"
#include "plot/recording_canvas.h"

namespace zol::test {

inline void SetPlotRectangle(int h0, int hMax, int v0, int vMax) {
  PlotWorkingCopy& w = WorkingPlot;
  w.H0 = static_cast<SmallInt>(h0);
  w.HMax = static_cast<SmallInt>(hMax);
  w.V0 = static_cast<SmallInt>(v0);
  w.VMax = static_cast<SmallInt>(vMax);
  w.PlotWInfo.PlotClipRect = {w.H0, w.VMax, w.HMax, w.V0};
}

// A curve appended to the working copy's chain (which owns it): X from 0 to
// 10 with interval 2, Y from 0 to 100 with interval 20, numbers in Auto
// style, a solid black line.
inline PlotInfoRec& AddCurve(std::vector<Extended> x = {}, std::vector<Extended> y = {}) {
  auto* curve = new PlotInfoRec;
  curve->NPts = static_cast<SmallInt>(x.size());
  curve->XYData[1] = std::move(x);
  curve->XYData[2] = std::move(y);
  curve->MinV = {0, 0, 0};
  curve->MaxV = {0, 10, 100};
  curve->Interval = {0, 2, 20};
  curve->Style = {0, Auto, Auto};
  curve->PlotDigits = {0, 4, 4};
  curve->LineNo = 1;
  curve->PlotNo = 1;
  PlotInfoRec** link = &WorkingPlot.PlotWInfo.FirstPlotInfo;
  while (*link) {
    link = &(*link)->next;
    ++curve->PlotNo;
  }
  *link = curve;
  return *curve;
}

// A colour as the recording canvas writes it: eight hexadecimal digits.
inline std::string Hex(TColor color) {
  char text[9];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(color));
  return text;
}

// The recorded lines that start with kind.
inline std::vector<std::string> Drawn(const RecordingCanvas& canvas, const std::string& kind) {
  std::vector<std::string> found;
  for (const std::string& line : canvas.Lines)
    if (line.rfind(kind, 0) == 0) found.push_back(line);
  return found;
}

class PlotDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPlotRectangle(100, 500, 400, 100);
    PlotWInfoRec& s = WorkingPlot.PlotWInfo;
    s.MajorTickSize = 5;
    s.MinorTickSize = 3;
    s.AxisSizeNo = {10, 10, 10, 10};
    s.GridLineNo = 1;
    s.BorderColorNo = 0;
  }
};

}  // namespace zol::test
