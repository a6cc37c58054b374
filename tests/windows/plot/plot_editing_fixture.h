// A plot to edit with the mouse and the keyboard: one tab whose plot
// rectangle is (50, 50, 450, 350), one curve with X 0 to 100 (interval 10)
// and Y 0 to 10 (interval 2), the tool bar shown, and a window that notes
// what the editing asks of it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plot/plot_list.h"
#include "tests/support/recording_plot_view.h"
#include "windows/plot/plot_keyboard.h"
#include "windows/plot/plot_mouse_editing.h"

namespace zol::test {

class RecordingEditView : public PlotEditView {
 public:
  TRect ToolBarRect() override { return toolBar; }
  bool ZoomButtonDown() override { return zoomDown; }
  void ReleaseZoomButton() override { zoomDown = false; }
  bool MovePlotButtonDown() override { return movePlotDown; }
  void ReleaseMovePlotButton() override { movePlotDown = false; }
  bool CrossHairsButtonDown() override { return crossHairsDown; }
  void ReleaseCrossHairsButton() override { crossHairsDown = false; }
  void EnableAlignButton(bool enabled) override { alignEnabled = enabled; }
  void SetCursor(PlotCursor c) override { cursor = c; }
  void ShowStatus(const std::string& text) override {
    status = text;
    statusShown = true;
  }
  void HideStatus() override { statusShown = false; }
  bool StatusShown() override { return statusShown; }
  int AskZoom(YesNoChkQuestion& question) override {
    ++questions;
    asked = question;
    question.Chked = tickBox;
    return answer;
  }

  TRect toolBar{};
  bool zoomDown = false, movePlotDown = false, crossHairsDown = false;
  bool alignEnabled = false;
  PlotCursor cursor = PlotCursor::Arrow;
  std::string status;
  bool statusShown = false;
  int questions = 0;
  YesNoChkQuestion asked;
  int answer = YesNoChkYes;
  bool tickBox = false;
};

class PlotEditing : public ::testing::Test {
 public:
  void SetUp() override {
    plotView.toolBarVisible = true;
    CreateMPRPtr();
    PlotTabIndex = 0;
    PlotTabControlChange();
    PlotWorkingCopy& w = WorkingPlot;
    w.PlotWInfo.PlotClipRect = {50, 50, 450, 350};
    w.H0 = 50, w.VMax = 50, w.HMax = 450, w.V0 = 350;
    curve = new PlotInfoRec;
    curve->PlotType = PlotTypeInd::Lines;
    curve->MinV = {0, 0, 0};
    curve->MaxV = {0, 100, 10};
    curve->Interval = {0, 10, 2};
    curve->SymbolSize = 6;
    w.PlotWInfo.FirstPlotInfo = curve;
    PlotList[0]->PlotWInfo.FirstPlotInfo = curve;
    MPRFreshen(w.PlotWindowNo);
  }
  PlotTextRec& AddText(SmallRect r, SmallInt size = 12) {
    auto text = std::make_unique<PlotTextRec>();
    text->theRect = r;
    text->SizeNo = size;
    WorkingPlot.PlotTextList->push_back(std::move(text));
    return *WorkingPlot.PlotTextList->back();
  }
  PlotObjectRec& AddObject(PlotObjecttype type, SmallRect r) {
    auto object = std::make_unique<PlotObjectRec>();
    object->ObjectType = type;
    object->theRect = r;
    WorkingPlot.PlotObjectList->push_back(std::move(object));
    return *WorkingPlot.PlotObjectList->back();
  }
  // An open poly-line, or a polygon.
  PlotObjectRec& AddPoly(std::vector<PlotPoint> points, bool open = true) {
    PlotObjectRec& poly = AddObject(PlotObjecttype::PPolyLine, {});
    poly.SingleArrow = open;
    poly.Pts.emplace();
    for (std::size_t i = 0; i < points.size(); ++i) (*poly.Pts)[i] = points[i];
    poly.NPts = static_cast<SmallInt>(points.size());
    return poly;
  }
  // A second curve, on the top X axis or the right Y axis.
  PlotInfoRec& AddSecondCurve(bool topX, bool rightY) {
    auto* second = new PlotInfoRec;
    second->MinV = curve->MinV;
    second->MaxV = curve->MaxV;
    second->Interval = curve->Interval;
    second->XScale = topX ? 2 : 1;
    second->YScale = rightY ? 2 : 1;
    curve->next = second;
    return *second;
  }
  // A press at from, moves to each point and a release at the last.
  void Drag(PlotPoint from, std::vector<PlotPoint> to, PlotModifiers mods = {}) {
    editor.Press(PlotMouseButton::Left, from, mods);
    for (const PlotPoint& p : to) editor.Move(p, mods);
    editor.Release(PlotMouseButton::Left, to.empty() ? from : to.back(), mods);
  }

  RecordingPlotView plotView;
  RecordingEditView view;
  PlotMouseEditor editor{view};
  PlotInfoRec* curve = nullptr;
};

}  // namespace zol::test
