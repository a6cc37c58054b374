// Diagram buttons beyond a plain press and release: the transparent
// button's place, the double click, copy and paste with the pictures, the
// one-step undo, and the buttons on a printed page.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/folders.h"
#include "diagram/button_glyph.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/diagram_control_renderers.h"
#include "windows/diagram/diagram_output_mapping.h"
#include "windows/diagram/plot_button.h"

namespace zol::test {
namespace {

// The properties dialogs come later; the model records that one was asked
// for, and which windows the links brought to the front.
class ButtonDialogModel : public DiagramModel {
 public:
  std::vector<const DiagramButtonRec*> dialogs;
  std::vector<std::int32_t> windows;
  void ShowDiagramWindowNo(std::int32_t n) override { windows.push_back(n); }
  void ButtonRightButtonDown(DiagramWindowState&, DiagramButtonRec& button) override {
    dialogs.push_back(&button);
  }
};

class PlotButtonClicks : public ::testing::Test {
 protected:
  ButtonDialogModel model;
  DiagramButtonTargets targets;
  TempFolder pictures{"zol_button_clicks_"};

  void SetUp() override {
    SetWindow<DiagramWindow>(&model);
    BlockList.clear();
    CreateMainBlock();
    DiagramButtonTargetSlot().Set(&targets);
    pictures.Write("pump.bmp", ReadFileBytes(FixturePath("button_pictures/red_blue_40x20.bmp")));
    CurrentFolder = pictures.Text();
  }
  void TearDown() override {
    DiagramButtonTargetSlot().Set(nullptr);
    Diagram.ButtonList.clear();
    Diagram.TextList.clear();
    model.DisposeBackup();
    SetWindow<DiagramWindow>(nullptr);
  }
  DiagramWindowState& Main() { return model.MainWindow(); }
  DiagramButtonRec& LinkToMainWindow(std::int32_t left, std::int32_t top) {
    DiagramButtonRec& link = AddButtonItem(TButtonType::LinkBButton, left, top, 60, 20);
    link.LinkButtonNo = 4;
    link.LinkButtonFileName = "0";
    return link;
  }
  void UseMode() {
    if (Main().DesignMode()) model.HideorShowToolBar(Main());
  }
};

TEST_F(PlotButtonClicks, AClickOnATransparentButtonsPlaceRunsItsActionInUseMode) {
  DiagramButtonRec& transparent = LinkToMainWindow(50, 50);
  transparent.GlyphInd = 3;
  transparent.Hidden = true;
  // A plain button's place is the button's own: the window passes nothing.
  LinkToMainWindow(200, 50);
  UseMode();
  model.FormMouseDown(Main(), MouseButton::Left, {}, 205, 55);
  model.FormMouseUp(Main(), MouseButton::Left, {}, 205, 55);
  EXPECT_TRUE(model.windows.empty());
  for (const PlotPoint p : {PlotPoint{50, 50}, PlotPoint{109, 69}}) {
    model.FormMouseDown(Main(), MouseButton::Left, {}, p.X, p.Y);
    model.FormMouseUp(Main(), MouseButton::Left, {}, p.X, p.Y);
  }
  EXPECT_EQ((std::vector<std::int32_t>{0, 0}), model.windows);
  // Its right and bottom edges lie outside.
  model.FormMouseDown(Main(), MouseButton::Left, {}, 110, 60);
  model.FormMouseUp(Main(), MouseButton::Left, {}, 110, 60);
  EXPECT_EQ(2u, model.windows.size());
}

TEST_F(PlotButtonClicks, ADoubleClickOpensTheKindsDialogInDesignModeOnly) {
  DiagramButtonRec& link = LinkToMainWindow(10, 10);
  link.MoveButton = true;
  ButtonDoubleClick(model, Main(), link);
  EXPECT_FALSE(link.MoveButton);
  EXPECT_EQ(std::vector<const DiagramButtonRec*>{&link}, model.dialogs);
  UseMode();
  link.MoveButton = true;
  ButtonDoubleClick(model, Main(), link);
  EXPECT_FALSE(link.MoveButton);
  EXPECT_EQ(1u, model.dialogs.size());
}

// The copy lands 10 pixels right and down with every field and the picture;
// an Undo afterwards leaves the buttons alone.
TEST_F(PlotButtonClicks, CopyAndPasteKeepFieldsAndPicturesOutsideTheUndo) {
  DiagramButtonRec& link = LinkToMainWindow(30, 40);
  link.Caption = "Pump";
  link.GlyphInd = 2;
  link.GlyphFileName = "pump.bmp";
  link.VarNo = {3, 4, 0, 0};
  link.HideVarNo = 5;
  link.LinkBitmapNo = -1;
  AssignGlyph(link);
  ASSERT_TRUE(link.Glyph);
  DiagramButtonRec& calc = AddButtonItem(TButtonType::CalcBButton, 100, 40, 80, 25);
  calc.Caption = "Solve";
  calc.Tag = 1;
  calc.CalcButtonTableID = 2;
  calc.SkipCalcButtonConfirms = true;
  calc.ShowsGlyph = true;
  link.Selected = calc.Selected = true;
  ASSERT_EQ(0, model.CopytoClip(Main()));
  model.UnselectAll(Main());
  model.Paste(Main());
  ASSERT_EQ(4u, Diagram.ButtonList.size());
  const DiagramButtonRec& linkCopy = *Diagram.ButtonList[2];
  const DiagramButtonRec& calcCopy = *Diagram.ButtonList[3];
  EXPECT_EQ(40, linkCopy.Left);
  EXPECT_EQ(50, linkCopy.Top);
  EXPECT_EQ(40, linkCopy.HoldLeft);
  EXPECT_EQ(50, linkCopy.HoldTop);
  EXPECT_EQ(link.Width, linkCopy.Width);
  EXPECT_EQ(TButtonType::LinkBButton, linkCopy.ButtonType);
  EXPECT_EQ(4, linkCopy.LinkButtonNo);
  EXPECT_EQ("0", linkCopy.LinkButtonFileName);
  EXPECT_EQ("pump.bmp", linkCopy.GlyphFileName);
  EXPECT_EQ(2, linkCopy.GlyphInd);
  EXPECT_EQ(link.VarNo, linkCopy.VarNo);
  EXPECT_EQ(5, linkCopy.HideVarNo);
  EXPECT_EQ(link.Glyph, linkCopy.Glyph);
  EXPECT_TRUE(linkCopy.Caption.empty());
  EXPECT_TRUE(linkCopy.Selected);
  EXPECT_EQ("Solve", calcCopy.Caption);
  EXPECT_EQ(2, calcCopy.CalcButtonTableID);
  EXPECT_TRUE(calcCopy.SkipCalcButtonConfirms);
  EXPECT_EQ(StandardPictureOf(calc), StandardPictureOf(calcCopy));

  // The paste took the undo copy: its Undo takes back items, not buttons.
  model.RestoreBackup(Main());
  EXPECT_EQ(4u, Diagram.ButtonList.size());
  EXPECT_EQ(40, Diagram.ButtonList[2]->HoldLeft);
}

// Each visible button reaches the page at its place and the page's scale,
// with its picture inside it and its caption right of the picture.
TEST_F(PlotButtonClicks, APrintedDiagramDrawsTheVisibleButtonsWithTheirPictures) {
  DiagramButtonRec& calc = AddButtonItem(TButtonType::CalcBButton, 10, 20, 80, 30);
  calc.Caption = "Go";
  calc.ShowsGlyph = true;
  DiagramButtonRec& pictured = AddButtonItem(TButtonType::PlotBButton, 100, 20, 40, 20);
  pictured.GlyphFileName = "pump.bmp";
  AssignGlyph(pictured);
  AddButtonItem(TButtonType::PrintBButton, 10, 100, 80, 30).Hidden = true;
  UseMode();
  RecordingCanvas canvas;
  DrawControlsOnDevice(Main(), canvas, OutputMapping{2, {0, 0}, {100, 50}}, true);
  const auto has = [&](const std::string& line) {
    return std::find(canvas.Lines.begin(), canvas.Lines.end(), line) != canvas.Lines.end();
  };
  EXPECT_TRUE(has("roundrect 120 90 280 150 10 10"));
  // The calculator's body on the 32 × 32 picture 10 from the corner.
  EXPECT_TRUE(has("rect 136 102 156 130"));
  EXPECT_TRUE(has("text 221 120 2 2 'Go'"));
  EXPECT_TRUE(has("roundrect 300 90 380 130 10 10"));
  EXPECT_TRUE(has("bitmap 310 100 60 20"));
  EXPECT_EQ(2, std::count_if(canvas.Lines.begin(), canvas.Lines.end(),
                             [](const std::string& l) { return l.starts_with("roundrect"); }));
}

}  // namespace
}  // namespace zol::test
