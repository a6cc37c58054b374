// A Diagram model whose dialogs are recorded and answered by the test, and a
// view that answers the model's questions (the window scale, the alignment
// choices, the pointer and the focused rich-text editor).
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model.h"
#include "windows/diagram/diagram_model.h"
#include "windows/plot/plot_alignment.h"

namespace zol::test {

class DialogRecordingModel : public DiagramModel {
 public:
  std::vector<std::string> calls;
  // What the "Show Plot Window Button" dialog does with its fields.
  PlotButtonDialogResult plotResult = PlotButtonDialogResult::Cancel;
  PlotPictureFields plotFields;
  std::optional<std::int32_t> newWidth;

  void OpenObjectDialog(DiagramWindowState&, PlotObjecttype kind) override {
    calls.push_back("object dialog " + std::to_string(static_cast<int>(kind)));
  }
  void EditTextItem(DiagramWindowState&, DiagramTextRec& item) override {
    calls.push_back("text dialog " + item.theText);
  }
  void ModifyHotArea(DiagramWindowState&, std::int32_t areaNo) override {
    calls.push_back("hot area dialog " + std::to_string(areaNo));
  }
  PlotButtonDialogResult EditPlotPicture(DiagramWindowState&, PlotPictureFields& fields) override {
    calls.push_back("plot button dialog");
    plotFields = fields;
    if (newWidth) fields.WB = *newWidth;
    return plotResult;
  }
  void UpdateDiagPlots() override { calls.push_back("UpdateDiagPlots"); }
};

class AnsweringView : public DiagramView {
 public:
  std::optional<std::int32_t> scale;
  std::optional<std::pair<int, int>> alignment;
  std::optional<AlignDialogSetup> alignSetup;
  std::optional<PlotPoint> pointer;
  bool richEditFocused = false;
  bool ctrl = false;
  std::vector<std::string> asked;

  void ShowWindow(DiagramWindowState&, bool) override {}
  void HideWindow(DiagramWindowState&) override {}
  void Refresh(DiagramWindowState&) override {}
  void ActivateNextDocumentWindow() override {}
  bool ActiveAndMaximized(const DiagramWindowState&) override { return false; }
  void WindowGone(DiagramWindowState&) override {}
  std::optional<std::int32_t> AskWindowScale(DiagramWindowState&) override {
    asked.push_back("Change Window Size");
    return scale;
  }
  std::optional<std::pair<int, int>> AskAlignment(DiagramWindowState&,
                                                  const AlignDialogSetup& setup) override {
    asked.push_back("Alignment");
    alignSetup = setup;
    return alignment;
  }
  std::optional<PlotPoint> PointerPoint(DiagramWindowState&) override { return pointer; }
  bool RichEditFocused(DiagramWindowState&) override { return richEditFocused; }
  bool CtrlHeld() override { return ctrl; }
};

// The model in slot 6 with the view, over an empty main block.
template <class View = AnsweringView>
class HookedDiagramTest : public ::testing::Test {
 protected:
  DialogRecordingModel model;
  View view;
  DiagramWindowState& main = model.MainWindow();

  void SetUp() override {
    SetWindow<DiagramWindow>(&model);
    model.SetView(&view);
    BlockList.clear();
    CreateMainBlock();
  }
  void TearDown() override {
    model.DisposeBackup();
    SetWindow<DiagramWindow>(nullptr);
  }
};

}  // namespace zol::test
