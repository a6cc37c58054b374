// The keys of a diagram window in design mode and the alignment command.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/drawing_state.h"
#include "core/program_flags.h"
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "tests/support/fixture.h"
#include "tests/support/manual_clock.h"
#include "tests/windows/diagram/diagram_dialog_hooks.h"
#include "tests/windows/diagram/diagram_fixture.h"

namespace zol::test {

// Test base that holds a selection built by hand and sends keys straight to the model's handler
// for the main window. Its helpers return references into the model's own lists, so a test reads
// the moved or deleted state from the records themselves.
class DiagramKeys : public HookedDiagramTest<> {
 protected:
  void SetUp() override {
    HookedDiagramTest::SetUp();
    // The model's clock is replaced by one that moves when a test adds to ManualNow. The 100 ms
    // limit for a repeated hot area move can then be tested to the millisecond.
    UseManualClock(100000);
  }

  DiagramTextRec& Text(const std::string& text, SmallRect rect, SmallInt windowNo = 0) {
    DiagramTextRec& item = AddTextItem(DiagTextType::justtext, text, 0, windowNo);
    // The rectangle replaces whatever AddTextItem set, so the expected positions can be worked out
    // from the numbers in the test.
    item.theRect = rect;
    item.Selected = true;
    return item;
  }
  PlotObjectRec& Object(PlotObjecttype kind, SmallRect rect) {
    PlotObjectRec& object = AddObjectItem(kind, rect);
    object.Selected = true;
    return object;
  }
  // Buttons, check boxes and radio groups keep their place in HoldLeft and HoldTop instead of
  // theRect, hence one template for the three. The record lives behind a unique_ptr, so the
  // returned reference stays good when the list grows.
  template <class Record>
  Record& Control(std::vector<std::unique_ptr<Record>>& list, std::int32_t left, std::int32_t top,
                  SmallInt windowNo = 0) {
    list.push_back(std::make_unique<Record>());
    Record& control = *list.back();
    control.HoldLeft = left;
    control.HoldTop = top;
    control.WindowNo = windowNo;
    control.Selected = true;
    return control;
  }
  void Key(int key, MouseKeys keys = {}) { model.FormKeyDown(main, key, keys); }
  // Widens the record's rectangle so that it can be compared with a TRect literal.
  static TRect Wide(const SmallRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }
};

TEST_F(DiagramKeys, ArrowsMoveTheWindowsSelectionExceptLockedObjects) {
  DiagramTextRec& text = Text("a", {10, 10, 40, 30});
  // Selected like the others but lying in window 1, so keys sent to the main window must leave it
  // alone.
  DiagramTextRec& other = Text("b", {10, 10, 40, 30}, 1);
  DiagramTextRec& unselected = Text("c", {10, 10, 40, 30});
  unselected.Selected = false;
  PlotObjectRec& box = Object(PlotObjecttype::PBox, {50, 50, 90, 90});
  PlotObjectRec& locked = Object(PlotObjecttype::PBox, {50, 50, 90, 90});
  locked.Locked = true;
  PlotObjectRec& poly = AddPolyLineItem({{0, 0}, {20, 30}}, true);
  poly.Selected = true;
  DiagramButtonRec& button = Control(Diagram.ButtonList, 100, 100);
  DiagramCheckBoxRec& box2 = Control(Diagram.CheckButtonList, 100, 150);
  DiagramRadioGroupRec& group = Control(Diagram.RadioGroupList, 100, 200);

  // One step right and two down, a pixel for each key. The different counts show a mix-up of the
  // axes: {10, 10, 40, 30} must become {11, 12, 41, 32}.
  Key(KeyRight);
  Key(KeyDown);
  Key(KeyDown);
  EXPECT_EQ(Wide(text.theRect), (TRect{11, 12, 41, 32}));
  EXPECT_EQ(other.theRect.Left, 10);
  EXPECT_EQ(unselected.theRect.Left, 10);
  EXPECT_EQ(Wide(box.theRect), (TRect{51, 52, 91, 92}));
  EXPECT_EQ(locked.theRect.Left, 50);
  // A polyline has to move its points along with its rectangle: the point (20, 30) goes to (21,
  // 32) and theRect.Left from 0 to 1.
  EXPECT_EQ((*poly.Pts)[1], (PlotPoint{21, 32}));
  EXPECT_EQ(poly.theRect.Left, 1);
  EXPECT_EQ(button.HoldLeft, 101);
  EXPECT_EQ(box2.HoldTop, 152);
  EXPECT_EQ(group.HoldLeft, 101);

  // A lone selected rich-text object's focused editor takes the arrows.
  box.Selected = locked.Selected = false;
  // The other objects are deselected so that the rich-text object is the single selected object.
  // The text item and the controls stay selected.
  poly.Selected = false;
  view.richEditFocused = true;
  PlotObjectRec& rich = Object(PlotObjecttype::PRTF, {0, 100, 100, 200});
  Key(KeyLeft);
  EXPECT_EQ(rich.theRect.Left, 0);
  // The editor's focus holds back the object alone. The selected text item still goes from 11 to
  // 10.
  EXPECT_EQ(text.theRect.Left, 10);

  // Nothing while printing.
  Printing = true;
  Key(KeyUp);
  EXPECT_EQ(text.theRect.Top, 12);
  Printing = false;
}

TEST_F(DiagramKeys, CtrlShiftArrowMovesTheHotAreaUnderThePointer) {
  HotAreaRec& a = AddHotArea("A", {0, 0, 50, 50}, 0);
  HotAreaRec& b = AddHotArea("B", {100, 0, 150, 50}, 0);
  const MouseKeys both{.Ctrl = true, .Shift = true};
  // The pointer lies inside B, so B is the area that moves, although neither area is selected.
  view.pointer = PlotPoint{110, 10};
  Key(KeyLeft, both);
  EXPECT_EQ(b.theRect.Left, 99);
  EXPECT_TRUE(main.ShowHotAreas);

  // Repeated within 100 ms: the same area, though the pointer moved to A.
  view.pointer = PlotPoint{10, 10};
  // 99 ms after the first key is still a repeat. The 100 ms added further down is no longer one,
  // so the area is looked up again and A, now under the pointer, moves.
  ManualNow += 99;
  Key(KeyUp, both);
  // The edge goes below zero; a move is not stopped at the window's border.
  EXPECT_EQ(b.theRect.Top, -1);
  EXPECT_EQ(a.theRect.Top, 0);
  ManualNow += 100;
  Key(KeyUp, both);
  EXPECT_EQ(a.theRect.Top, -1);
  EXPECT_EQ(b.theRect.Top, -1);

  Key(KeyAlt, {.Alt = true});
  EXPECT_TRUE(main.ShowCursorXY);
}

TEST_F(DiagramKeys, DeleteRemovesTheSelectionAndLeavesTheClipboard) {
  Text("a", {10, 10, 40, 30});
  Text("b", {10, 10, 40, 30}, 1);
  DiagramTextRec& kept = Text("c", {10, 10, 40, 30});
  kept.Selected = false;
  Object(PlotObjecttype::PBox, {50, 50, 90, 90});
  Control(Diagram.ButtonList, 100, 100);
  Control(Diagram.CheckButtonList, 100, 150);
  Control(Diagram.RadioGroupList, 100, 200);
  Control(Diagram.RadioGroupList, 100, 200, 1);
  RecordingUserInterface& ui = FakeUI();
  // Text placed on the clipboard beforehand shows whether deleting behaves like a cut, which would
  // overwrite it.
  ui.CopyTextToClipboard("kept", true);

  // A focused rich-text editor takes the key.
  view.richEditFocused = true;
  Key(KeyDelete);
  // Here the focus protects the text items too, unlike with the arrow keys, and no rich-text
  // object is needed for it.
  EXPECT_EQ(Diagram.TextList.size(), 3u);
  view.richEditFocused = false;

  // Set to true first, so that the false found afterwards must come from the deletion.
  DocumentSaved = true;
  Key(KeyDelete);
  // Of three text items the selected one in the main window goes. "b" is selected but in window 1,
  // and "c" is not selected. The count is asserted because the next lines index the list.
  ASSERT_EQ(Diagram.TextList.size(), 2u);
  EXPECT_EQ(Diagram.TextList[0]->theText, "b");
  EXPECT_EQ(Diagram.TextList[1]->theText, "c");
  EXPECT_TRUE(DiagramObjects.ObjectList.empty());
  EXPECT_TRUE(Diagram.ButtonList.empty());
  EXPECT_TRUE(Diagram.CheckButtonList.empty());
  // The radio group left over is the one in window 1.
  EXPECT_EQ(Diagram.RadioGroupList.size(), 1u);
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(ui.ClipboardText(), "kept");

  // One Undo brings back the text items and objects, selected, and the
  // Edit menu's Delete takes them as the key did.
  model.Edit(EditCommand::Undo);
  EXPECT_EQ(Diagram.TextList.size(), 3u);
  EXPECT_EQ(DiagramObjects.ObjectList.size(), 1u);
  model.Edit(EditCommand::Delete);
  // Back to two only if Undo restored "a" with its selection; an unselected "a" would have stayed.
  EXPECT_EQ(Diagram.TextList.size(), 2u);
  EXPECT_TRUE(DiagramObjects.ObjectList.empty());
  EXPECT_EQ(ui.ClipboardText(), "kept");
}

class Alignment : public DiagramKeys {};

TEST_F(Alignment, TheDialogIsOfferedForTwoOrMoreItems) {
  DiagramTextRec& a = Text("a", {10, 10, 40, 30});
  // With a single item there is nothing to align, so neither a dialog nor an undo copy is made.
  model.AlignButtonClick(main);
  EXPECT_TRUE(view.asked.empty());
  EXPECT_FALSE(model.HasBackup());

  Object(PlotObjecttype::PBox, {50, 50, 90, 90});
  Control(Diagram.ButtonList, 0, 0);
  model.AlignButtonClick(main);
  ASSERT_TRUE(view.alignSetup.has_value());
  // Three things are selected but two are counted: the text and the box. The button takes no part
  // in alignment, yet it loses its selection with the rest.
  EXPECT_EQ(view.alignSetup->NSelected, 2);
  EXPECT_FALSE(view.alignSetup->SpaceEquallyEnabled);
  EXPECT_TRUE(view.alignSetup->SidesEnabled);
  EXPECT_FALSE(view.alignSetup->AxisButtonsShown);
  // The undo copy came first; the selection is cleared afterwards.
  EXPECT_TRUE(model.HasBackup());
  EXPECT_FALSE(a.Selected);
  EXPECT_FALSE(Diagram.ButtonList[0]->Selected);
}

TEST_F(Alignment, SidesAndCentresFollowTheAnchor) {
  DiagramTextRec& anchor = Text("anchor", {100, 10, 140, 30});
  // The anchor is named by its index in the list for its type, here the first text item. The
  // others move to it and it stays put.
  main.FirstSelected = 0;
  main.FirstSelectedType = PSelectType::PText;
  DiagramTextRec& text = Text("t", {10, 50, 30, 70});
  PlotObjectRec& box = Object(PlotObjecttype::PBox, {0, 100, 60, 160});
  PlotObjectRec& locked = Object(PlotObjecttype::PBox, {0, 200, 60, 260});
  locked.Locked = true;
  DiagramButtonRec& button = Control(Diagram.ButtonList, 5, 5);
  // The pair holds the horizontal choice, then the vertical one. AlignNone leaves that axis as it
  // is, so the box keeps its top at 100.
  view.alignment = std::pair{AlignLeading, AlignNone};
  model.AlignButtonClick(main);
  EXPECT_EQ(text.theRect.Left, 100);
  // Items are moved, not stretched: the width of 20 gives 100 to 120.
  EXPECT_EQ(text.theRect.Right, 120);
  EXPECT_EQ(box.theRect.Left, 100);
  EXPECT_EQ(box.theRect.Top, 100);
  EXPECT_EQ(locked.theRect.Left, 0);
  EXPECT_EQ(button.HoldLeft, 5);
  EXPECT_EQ(anchor.theRect.Left, 100);

  // Centres: the anchor's centre 120.
  for (auto* item : {&anchor, &text}) item->Selected = true;
  // The first command cleared the selection, so it is rebuilt, and the anchor named again, before
  // the second.
  box.Selected = true;
  main.FirstSelected = 0;
  main.FirstSelectedType = PSelectType::PText;
  view.alignment = std::pair{AlignCenters, AlignTrailing};
  model.AlignButtonClick(main);
  // Half of each width is taken from 120: the text, 20 wide, starts at 110 and the box, 60 wide,
  // at 90. Vertically both bottoms meet the anchor's 30.
  EXPECT_EQ(text.theRect.Left, 110);
  EXPECT_EQ(box.theRect.Left, 90);
  EXPECT_EQ(box.theRect.Bottom, 30);
  EXPECT_EQ(text.theRect.Bottom, 30);
}

TEST_F(Alignment, SpacingAndLineDirection) {
  DiagramTextRec& first = Text("first", {0, 0, 20, 10});
  PlotObjectRec& middle = Object(PlotObjecttype::PBox, {10, 20, 40, 30});
  middle.Locked = true;
  // Drawn from right to left: it keeps its direction.
  PlotObjectRec& line = Object(PlotObjecttype::PLine, {120, 40, 100, 50});
  line.ArrowHead = ArrowHeadType::Filled;
  main.FirstSelected = 0;
  main.FirstSelectedType = PSelectType::PText;
  // Called without the dialog. The left edges are spaced evenly, not the gaps: the outer ones lie
  // at 0 and 100, the line counting from its smaller x, so the middle one goes to 50 and the gaps
  // are 30 and 20.
  model.ApplyAlignment(main, AlignSpaceEqually, AlignNone);
  EXPECT_EQ(first.theRect.Left, 0);
  // Locked objects take part in spacing.
  EXPECT_EQ(middle.theRect.Left, 50);
  EXPECT_EQ(middle.theRect.Right, 80);
  EXPECT_EQ(Wide(line.theRect), (TRect{120, 40, 100, 50}));
  EXPECT_EQ(line.ArrowHead, ArrowHeadType::Filled);

  model.ApplyAlignment(main, AlignLeading, AlignNone);
  // The line's smaller x meets the anchor's left edge at 0 while its start stays on the right, so
  // Left is 20 and Right is 0. Swapping them would put the arrow head at the other end.
  EXPECT_EQ(Wide(line.theRect), (TRect{20, 40, 0, 50}));
}

}  // namespace zol::test
