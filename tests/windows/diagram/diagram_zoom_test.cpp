// The zoom of a diagram window and the double click that opens an item's
// dialog, with the dialogs recorded and answered by the test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/program_flags.h"
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "tests/windows/diagram/diagram_dialog_hooks.h"
#include "tests/windows/diagram/diagram_fixture.h"

namespace zol::test {

class ZoomAndDoubleClick : public HookedDiagramTest<> {
 protected:
  void SetUp() override {
    HookedDiagramTest::SetUp();
    main.Record->ToolBarLeft = 1000;
  }

  // Gives the item a measured rectangle without drawing it, so that a click can hit it and a zoom
  // has numbers to scale.
  DiagramTextRec& Text(const std::string& text, SmallRect rect, SmallInt windowNo = 0) {
    DiagramTextRec& item = AddTextItem(DiagTextType::justtext, text, 0, windowNo);
    item.theRect = rect;
    return item;
  }
  // Serves buttons, check boxes and radio groups alike. The kept and the current position start
  // out equal. The reference returned stays valid when the list grows, because the list holds
  // pointers to the records.
  template <class Record>
  Record& Control(std::vector<std::unique_ptr<Record>>& list, TRect place) {
    list.push_back(std::make_unique<Record>());
    Record& control = *list.back();
    control.HoldLeft = control.Left = place.Left;
    control.HoldTop = control.Top = place.Top;
    control.Width = place.Right - place.Left;
    control.Height = place.Bottom - place.Top;
    return control;
  }
};

// Each position is scaled and then moved by the scaled corner of the extent: at 0.5 the corner
// (10, 20) becomes (5, 10), so x gives x / 2 - 5 and y gives y / 2 - 10. Widths, heights and font
// sizes are scaled but not moved.
TEST_F(ZoomAndDoubleClick, ZoomScalesEveryItemOfTheWindowFromTheScaledExtentCorner) {
  main.MinMax = {10, 20, 510, 320};
  DiagramTextRec& big = Text("big", {100, 60, 150, 80});
  big.SizeNo = 14;
  DiagramTextRec& small = Text("small", {40, 40, 90, 60});
  small.SizeNo = 10;
  DiagramTextRec& elsewhere = Text("child", {100, 60, 150, 80}, 1);
  PlotObjectRec& line = AddObjectItem(PlotObjecttype::PLine, {20, 40, 220, 140});
  line.Curvature = 8;
  PlotObjectRec& poly = AddPolyLineItem({{20, 40}, {120, 240}, {60, 100}}, true);
  HotAreaRec& area = AddHotArea("Pump", {200, 100, 300, 200}, 0);
  DiagramButtonRec& button = Control(Diagram.ButtonList, {100, 100, 180, 130});
  DiagramCheckBoxRec& box = Control(Diagram.CheckButtonList, {50, 200, 150, 220});
  box.FontSize = 8;
  DiagramRadioGroupRec& group = Control(Diagram.RadioGroupList, {300, 100, 400, 200});
  group.FontSize = 16;
  main.GotoDBtnVisible = true;
  main.Record->GotoDRect = {400, 20, 480, 40};
  DocumentSaved = true;

  model.ZoomWindow(main, 0.5L);

  // The extent's corner (5, 10) becomes the origin.
  EXPECT_EQ(main.MinMax.Left, 5);
  EXPECT_EQ(main.MinMax.Top, 10);
  EXPECT_EQ(big.theRect.Left, 45);
  EXPECT_EQ(big.theRect.Top, 20);
  // The new font size makes the old right and bottom edges useless, so they are reset and the next
  // drawing measures the text again.
  EXPECT_EQ(big.theRect.Right, NotMeasured);
  EXPECT_EQ(big.theRect.Bottom, NotMeasured);
  EXPECT_EQ(big.SizeNo, 7);
  // Half of 10 would be 5, but a font size does not go below 6. The check box's 8 is held at 6 in
  // the same way.
  EXPECT_EQ(small.SizeNo, 6);
  // This item belongs to window 1, so zooming the main window leaves its place and size alone.
  EXPECT_EQ(elsewhere.theRect.Left, 100);
  EXPECT_EQ(elsewhere.SizeNo, 12);
  EXPECT_EQ(line.theRect.Left, 5);
  EXPECT_EQ(line.theRect.Bottom, 60);
  EXPECT_EQ(line.Curvature, 4);
  // The points of a poly-line are scaled one by one: (120, 240) gives 60 - 5 and 120 - 10.
  EXPECT_EQ((*poly.Pts)[1], (PlotPoint{55, 110}));
  EXPECT_EQ(area.theRect, (TRect{95, 40, 145, 90}));
  EXPECT_EQ(main.Record->GotoDRect, (TRect{195, 0, 235, 10}));
  EXPECT_EQ(button.HoldLeft, 45);
  EXPECT_EQ(button.HoldTop, 40);
  EXPECT_EQ(button.Width, 40);
  EXPECT_EQ(button.Height, 15);
  EXPECT_EQ(box.HoldLeft, 20);
  EXPECT_EQ(box.HoldTop, 90);
  EXPECT_EQ(box.FontSize, 6);
  EXPECT_EQ(group.FontSize, 8);
  EXPECT_EQ(group.Width, 50);
  EXPECT_FALSE(DocumentSaved);

  // A line's width stays within 1 to 10; a control never goes left of 0.
  main.MinMax = {0, 0, 100, 100};
  model.ZoomWindow(main, 2);
  // Doubling takes the width from 4 to 8; the next doubling would give 16 and is held at 10.
  EXPECT_EQ(line.Curvature, 8);
  model.ZoomWindow(main, 2);
  EXPECT_EQ(line.Curvature, 10);
}

TEST_F(ZoomAndDoubleClick, FitCtrlEmptyExtentAndUndo) {
  DiagramTextRec& item = Text("x", {300, 120, 340, 140});
  item.SizeNo = 12;
  PlotObjectRec& box = AddObjectItem(PlotObjecttype::PBox, {0, 0, 500, 300});

  // An empty extent: only the undo copy is taken.
  main.MinMax = EmptyExtent;
  DocumentSaved = true;
  // Zoom takes a percentage and makes the undo copy first, while ZoomWindow takes the factor
  // itself, with -1 for fit.
  model.Zoom(main, -100);
  EXPECT_TRUE(model.HasBackup());
  EXPECT_TRUE(DocumentSaved);
  EXPECT_EQ(item.theRect.Left, 300);

  // Fit: the smaller of 585 / 500 and 335 / 300.
  main.ScrollX = main.ScrollY = 40;
  main.MinMax = {0, 0, 500, 300};
  // 335 / 300 = 1.1167 is smaller than 585 / 500 = 1.17, so the height decides. The box's right
  // edge becomes 558.3, stored as 558, and the font size 13.4, stored as 13.
  model.ZoomWindow(main, -1);
  EXPECT_EQ(main.ScrollX, 0);
  EXPECT_EQ(main.ScrollY, 0);
  EXPECT_EQ(box.theRect.Right, 558);
  EXPECT_EQ(box.theRect.Bottom, 335);
  EXPECT_EQ(item.theRect.Left, 335);
  EXPECT_EQ(item.theRect.Top, 134);
  EXPECT_EQ(item.SizeNo, 13);

  // One Undo brings back every size of the text items and objects.
  DocumentSaved = true;
  // The copy dates from the Zoom call on the empty extent, before anything was scaled, so it still
  // holds the first sizes. Undoing is itself a change and marks the document as unsaved.
  model.RestoreBackup(main);
  EXPECT_FALSE(DocumentSaved);
  // Looked up in the list again, because after an undo the list need not hold the records that
  // item and box refer to.
  const DiagramTextRec& restored = *Diagram.TextList[0];
  EXPECT_EQ(restored.theRect.Left, 300);
  EXPECT_EQ(restored.SizeNo, 12);
  EXPECT_EQ(DiagramObjects.ObjectList[0]->theRect.Right, 500);

  // With Ctrl held only the background picture and the extent scale.
  Diagram.BackgroundPicture = {1, 2, 3};
  model.PictureExtentX = 2540;
  model.PictureExtentY = 1270;
  main.Record->DiagramOffset = {40, 20};
  main.MinMax = {20, 10, 220, 110};
  model.ZoomWindow(main, 2, true);
  EXPECT_EQ(model.PictureExtentX, 5080);
  EXPECT_EQ(model.PictureExtentY, 2540);
  // 40 and 20 are also what doubling the offset and taking off the extent's new corner gives: 80 -
  // 40 and 40 - 20.
  EXPECT_EQ(main.Record->DiagramOffset.X, 40);
  EXPECT_EQ(main.Record->DiagramOffset.Y, 20);
  EXPECT_EQ(main.MinMax.Left, 40);
  EXPECT_EQ(Diagram.TextList[0]->theRect.Left, 300);
  EXPECT_EQ(Diagram.TextList[0]->SizeNo, 12);
}

TEST_F(ZoomAndDoubleClick, ChangeWindowSizeZoomsByItsPercent) {
  DiagramTextRec& item = Text("x", {100, 100, 140, 120});
  main.MinMax = {0, 0, 200, 200};
  // An empty scale stands for a cancelled dialog: the question is asked, but no undo copy is made
  // and nothing moves.
  view.scale.reset();
  model.doResize(main);
  EXPECT_FALSE(model.HasBackup());
  view.scale = 50;
  model.doResize(main);
  // 50 percent is a factor of 0.5, and with the extent's corner at 0 the left edge goes from 100
  // to 50.
  EXPECT_EQ(item.theRect.Left, 50);
  EXPECT_EQ(view.asked, (std::vector<std::string>{"Change Window Size", "Change Window Size"}));
}

struct DoubleClickCase {
  const char* name;
  PlotObjecttype kind;
  // A picture with a plot window number other than 0 is a plot's picture and opens the plot button
  // dialog instead of the object dialog.
  std::int32_t plotWindowNo;
  std::vector<std::string> calls;
};

TEST_F(ZoomAndDoubleClick, DoubleClickOpensTheDialogOfTheObjectsKind) {
  const std::vector<DoubleClickCase> cases = {
      {"line", PlotObjecttype::PLine, 0, {"object dialog 0"}},
      {"box", PlotObjecttype::PBox, 0, {"object dialog 1"}},
      {"ellipse", PlotObjecttype::PCircle, 0, {"object dialog 1"}},
      {"picture", PlotObjecttype::PMeta, 0, {"object dialog 1"}},
      {"rich text", PlotObjecttype::PRTF, 0, {"object dialog 1"}},
      {"poly-line", PlotObjecttype::PPolyLine, 0, {"object dialog 9"}},
      {"plot picture", PlotObjecttype::PMeta, 2, {"plot button dialog"}},
  };
  for (const DoubleClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    DiagramObjects.ObjectList.clear();
    model.calls.clear();
    PlotObjectRec& object = c.kind == PlotObjecttype::PPolyLine
                                ? AddPolyLineItem({{20, 20}, {120, 20}, {120, 80}, {20, 80}}, false)
                                : AddObjectItem(c.kind, {20, 20, 120, 80});
    object.DiagPlotWindowNo = static_cast<SmallInt>(c.plotWindowNo);
    object.Selected = true;
    // The point is the middle of the left edge of the bounds, 20 to 120 by 20 to 80, which are the
    // same in each case, so one click serves all kinds.
    model.DoubleClick(main, {}, 20, 50);
    EXPECT_EQ(model.calls, c.calls);
    EXPECT_FALSE(DiagramObjects.ObjectList[0]->Selected);
    EXPECT_TRUE(main.IsDblClick);
    // The next mouse-down starts no gesture.
    model.FormMouseDown(main, MouseButton::Left, {}, 400, 300);
    EXPECT_FALSE(main.TrackingBand);
  }
}

TEST_F(ZoomAndDoubleClick, DoubleClickOnTextHotAreaEmptyPlaceAndInUseMode) {
  const SmallInt x = AddMainVariable("X", 3);
  DiagramTextRec& input = Text("X", {10, 10, 60, 30});
  input.TextType = DiagTextType::inputvar;
  input.VarNo = x;
  model.DoubleClick(main, {}, 20, 20);
  EXPECT_EQ(model.calls, std::vector<std::string>{"text dialog X"});
  EXPECT_EQ(main.SelectedText, &input);

  // With Ctrl and Shift the text item is passed over for the hot area.
  model.calls.clear();
  AddHotArea("Pump", {0, 0, 100, 100}, 0);
  // The point lies inside both the text item and the hot area, so the keys alone decide which
  // dialog opens.
  model.DoubleClick(main, {.Ctrl = true, .Shift = true}, 20, 20);
  EXPECT_EQ(model.calls, std::vector<std::string>{"hot area dialog 1"});

  // An empty place: the main window's size, a child window's pop-up.
  model.calls.clear();
  view.asked.clear();
  model.DoubleClick(main, {}, 300, 300);
  EXPECT_EQ(view.asked, std::vector<std::string>{"Change Window Size"});
  DiagramWindowState& child = *model.Window(1);
  // A visible tool bar puts a window in design mode, where double clicks work; hiding the main
  // window's bar below puts that one in use mode.
  child.ToolBarVisible = true;
  model.DoubleClick(child, {}, 30, 40);
  EXPECT_EQ(child.Popup, DiagramPopup::Window);
  EXPECT_EQ(child.PopupPoint, (PlotPoint{30, 40}));

  // In use mode a double click does nothing.
  main.ToolBarVisible = false;
  view.asked.clear();
  model.DoubleClick(main, {}, 20, 20);
  model.DoubleClick(main, {}, 300, 300);
  EXPECT_TRUE(model.calls.empty());
  EXPECT_TRUE(view.asked.empty());
}

TEST_F(ZoomAndDoubleClick, PlotPictureDialogSetsTheRectangleOrDeletes) {
  PlotObjectRec& picture = AddObjectItem(PlotObjecttype::PMeta, {20, 30, 120, 80});
  picture.DiagPlotWindowNo = 2;
  picture.HideVarNo = 4;
  // The dialog's answer has to be set before the double click, which runs the dialog and applies
  // its result in one call.
  model.plotResult = PlotButtonDialogResult::OK;
  model.newWidth = 200;
  model.DoubleClick(main, {}, 50, 50);
  EXPECT_EQ(model.plotFields.PlotWindowNo, 2);
  EXPECT_EQ(model.plotFields.LB, 20);
  EXPECT_EQ(model.plotFields.TB, 30);
  EXPECT_EQ(model.plotFields.WB, 100);
  EXPECT_EQ(model.plotFields.HB, 50);
  EXPECT_EQ(model.plotFields.HideVarNo, 4);
  // The left edge stays at 20, so a width of 200 puts the right edge at 220; the height of 50 over
  // that width gives the ratio 0.25.
  EXPECT_EQ(picture.theRect.Right, 220);
  EXPECT_FLOAT_EQ(picture.AspectRatio, 0.25f);
  EXPECT_EQ(model.calls, (std::vector<std::string>{"plot button dialog", "UpdateDiagPlots"}));

  model.plotResult = PlotButtonDialogResult::Delete;
  // The press that follows a double click is spent here, so that the second double click starts
  // afresh. Its point (50, 50) still lies in the widened picture.
  model.FormMouseDown(main, MouseButton::Left, {}, 400, 300);
  // Delete takes the record out of the list, so picture must not be used after this call.
  model.DoubleClick(main, {}, 50, 50);
  EXPECT_TRUE(DiagramObjects.ObjectList.empty());
}

}  // namespace zol::test
