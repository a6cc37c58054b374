// The double click (and the right button) in the Plot window: what opens
// for the place clicked and what follows the dialogs.
#include "windows/plot/plot_double_click.h"

#include <gtest/gtest.h>

#include "plot/plot_list.h"
#include "plot/plot_undo.h"
#include "tests/windows/plot/plot_editing_fixture.h"
#include "windows/plot/plot_items.h"
#include "windows/plot/plot_text_dialog.h"
#include "windows/plot/plot_window_geometry.h"

namespace zol {
namespace {

// The bands are laid around the rectangle from (50, 50) to (450, 350), so each test can choose a
// click position inside it or a few pixels beyond one side.
class DoubleClickTest : public test::PlotEditing {
 protected:
  void SetUp() override {
    PlotEditing::SetUp();
    PlotWindowBands = MakeResizeRect(50, 50, 450, 350);
  }
  DoubleClickAnswer DoubleClickAt(PlotPoint p) {
    // PlotDoubleClick gets no position of its own and reads the place from the editor, so it is
    // stored there first.
    editor.LastClickPt = p;
    return PlotDoubleClick(editor);
  }
};

TEST_F(DoubleClickTest, WhatOpensWhere) {
  // topX and rightY ask for a second curve on that axis, because a top or right axis exists only
  // if a curve uses it. toolBar is the state before the click.
  struct Case {
    const char* name;
    bool toolBar;
    bool topX, rightY;
    PlotTypeInd type;
    PlotPoint at;
    PlotDoubleClickTarget target;
    int axisNo;
  };
  // The axis clicks lie 10 to 20 pixels outside the rectangle. AxisNo is 1 for the bottom, 2 for
  // the left and 3 for the right axis. The top axis has 0, which is also the value when no axis is
  // meant, so the target must be read with it. Near the polar circle, 250 from the centre still
  // counts as the axis and 270 does not.
  const Case cases[] = {
      {"bottom axis",
       true,
       false,
       false,
       PlotTypeInd::Lines,
       {200, 360},
       PlotDoubleClickTarget::ModifyAxis,
       1},
      {"left axis",
       false,
       false,
       false,
       PlotTypeInd::Lines,
       {30, 200},
       PlotDoubleClickTarget::ModifyAxis,
       2},
      {"top axis",
       false,
       true,
       false,
       PlotTypeInd::Lines,
       {200, 40},
       PlotDoubleClickTarget::ModifyAxis,
       0},
      {"top band, no top axis",
       false,
       false,
       false,
       PlotTypeInd::Lines,
       {200, 40},
       PlotDoubleClickTarget::None,
       0},
      {"right axis",
       false,
       false,
       true,
       PlotTypeInd::Lines,
       {460, 200},
       PlotDoubleClickTarget::ModifyAxis,
       3},
      {"plot rectangle",
       true,
       false,
       false,
       PlotTypeInd::Lines,
       {200, 200},
       PlotDoubleClickTarget::ModifyPlot,
       0},
      {"below a 3-D plot",
       true,
       false,
       false,
       PlotTypeInd::Plot3D,
       {200, 360},
       PlotDoubleClickTarget::None,
       0},
      {"inside a 3-D plot",
       true,
       false,
       false,
       PlotTypeInd::Plot3D,
       {200, 200},
       PlotDoubleClickTarget::None,
       0},
      {"empty space",
       true,
       false,
       false,
       PlotTypeInd::Lines,
       {550, 380},
       PlotDoubleClickTarget::None,
       0},
      // The polar plot's circle has radius 200 around (250, 250).
      {"inside the circle",
       false,
       false,
       false,
       PlotTypeInd::PolarPlot,
       {250, 260},
       PlotDoubleClickTarget::ModifyPlot,
       0},
      {"near the circle",
       false,
       false,
       false,
       PlotTypeInd::PolarPlot,
       {250, 500},
       PlotDoubleClickTarget::ModifyAxis,
       2},
      {"far from the circle",
       false,
       false,
       false,
       PlotTypeInd::PolarPlot,
       {250, 520},
       PlotDoubleClickTarget::None,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plotView.toolBarVisible = c.toolBar;
    curve->PlotType = c.type;
    curve->next = nullptr;
    if (c.topX || c.rightY) AddSecondCurve(c.topX, c.rightY);
    const DoubleClickAnswer answer = DoubleClickAt(c.at);
    EXPECT_EQ(answer.Target, c.target);
    EXPECT_EQ(answer.AxisNo, c.axisNo);
    // The flag is set even when nothing opens.
    EXPECT_TRUE(editor.IsDblClick);
    EXPECT_EQ(plotView.toolBarVisible,
              c.target == PlotDoubleClickTarget::None ? !c.toolBar : c.toolBar)
        << "only a click that opens nothing toggles the tool bar";
    // The second curve belongs to this case alone. Deleting a null pointer does nothing, so cases
    // without one need no check.
    delete curve->next;
    curve->next = nullptr;
  }
}

TEST_F(DoubleClickTest, PolarAxisDialogEndsAsAnEmptyClick) {
  plotView.toolBarVisible = false;
  curve->PlotType = PlotTypeInd::PolarPlot;
  ASSERT_EQ(DoubleClickAt({250, 500}).Target, PlotDoubleClickTarget::ModifyAxis);
  // The count is kept to show that closing the dialog repaints the plot.
  const int repaints = plotView.repaints;
  AfterModifyAxis(true);
  EXPECT_FALSE(plotView.toolBarVisible) << "a dialog opened: no toggle";
  EXPECT_GT(plotView.repaints, repaints);
}

TEST_F(DoubleClickTest, TextItems) {
  PlotTextRec& other = AddText({300, 300, 360, 320});
  AddText({100, 100, 200, 120});
  // The other item is selected beforehand, so SelectedTextNo can be 1 afterwards just because the
  // click changed it.
  SelectText(other);
  ASSERT_EQ(DoubleClickAt({150, 110}).Target, PlotDoubleClickTarget::PlotText);
  EXPECT_EQ(WorkingPlot.SelectedTextNo, 1);

  // The view opens the text dialog; OK keeps the text copies as the undo
  // state, anything else drops them.
  for (bool accepted : {true, false}) {
    PlotTextDialog dialog;
    // The dialog takes over the item that the double click selected, number 1 counting from 0.
    dialog.PrepareOpening(false);
    EXPECT_EQ(dialog.TextItemNo, 1);
    PlotTextDialog::FinishOpening(accepted);
    EXPECT_EQ(WorkingPlot.UndoType, accepted ? UPlotText : 0);
  }
  AfterPlotTextDialog();
  // The selection lasts through the dialog and is cleared by the step that follows it.
  EXPECT_EQ(NTextItemsSelected(), 0);
}

TEST_F(DoubleClickTest, ObjectsOpenTheItemMenu) {
  PlotObjectRec& box = AddObject(PlotObjecttype::PBox, {300, 200, 400, 300});
  PlotObjectRec& ellipse = AddObject(PlotObjecttype::PCircle, {100, 200, 200, 300});
  DoubleClickAnswer answer = DoubleClickAt({350, 250});
  EXPECT_EQ(answer.Target, PlotDoubleClickTarget::ItemMenu);
  // No press came before, so the double click itself selected the box.
  EXPECT_TRUE(box.Selected);
  EXPECT_EQ(SelectedObjectPtr, &box);
  EXPECT_TRUE(answer.MoveEntries);
  EXPECT_FALSE(answer.AddPoint || answer.DeletePoint);
  // The objects are copied for undo when the menu is about to open, before an entry can change
  // them.
  EXPECT_EQ(WorkingPlot.UndoType, UPlotObjects);
  EXPECT_EQ(PropertiesDialog(), ItemDialog::Box) << "the menu's Properties";

  // Two objects selected: no moves, no points.
  SelectObject(ellipse);
  answer = DoubleClickAt({350, 250});
  EXPECT_EQ(answer.Target, PlotDoubleClickTarget::ItemMenu);
  EXPECT_EQ(NObjectItemsSelected(), 2);
  // Moving in front or behind and editing points apply to a single object.
  EXPECT_FALSE(answer.MoveEntries || answer.AddPoint || answer.DeletePoint);

  // An object and then a text item selected: nothing happens.
  UnselectAll();
  SelectObject(box);
  // The number is set by hand to match the box, the first object in the list.
  SelectedObjectNo = 0;
  SelectText(AddText({10, 10, 40, 30}));
  const bool toolBar = plotView.toolBarVisible;
  EXPECT_EQ(DoubleClickAt({350, 250}).Target, PlotDoubleClickTarget::None);
  // This is an exception to the table above: no target, yet the tool bar stays as it was and both
  // selections remain.
  EXPECT_EQ(plotView.toolBarVisible, toolBar);
  EXPECT_EQ(NTextItemsSelected() + NObjectItemsSelected(), 2);
}

TEST_F(DoubleClickTest, PointsOfAPolyLine) {
  // The same click is made on a line of three points and on one of two, as the number of points
  // decides whether one may be removed.
  for (int points : {3, 2}) {
    SCOPED_TRACE(points);
    WorkingPlot.PlotObjectList->clear();
    UnselectAll();
    PlotObjectRec& poly = points == 3 ? AddPoly({{100, 100}, {200, 120}, {150, 250}})
                                      : AddPoly({{100, 100}, {200, 120}});
    UpdatePolyBounds(poly);
    // The press of the double click picks the second point.
    editor.IsDblClick = false;
    editor.Press(PlotMouseButton::Left, {200, 120}, {});
    editor.Release(PlotMouseButton::Left, {200, 120}, {});
    // SelectedPt counts from 1, so 2 is the point at (200, 120).
    ASSERT_EQ(poly.SelectedPt, 2);
    const DoubleClickAnswer answer = DoubleClickAt({200, 120});
    EXPECT_EQ(answer.Target, PlotDoubleClickTarget::ItemMenu);
    EXPECT_TRUE(answer.AddPoint);
    // A line needs two points, so deleting is offered with three and refused with two, while
    // adding is possible in both cases.
    EXPECT_EQ(answer.DeletePoint, points == 3);
  }
}

}  // namespace
}  // namespace zol
