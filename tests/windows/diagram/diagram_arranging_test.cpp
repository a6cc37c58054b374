// Arranging a diagram window's items through its pop-up menus and tools:
// the drawing order, Group and Ungroup, the tool-bar enabling, Add Point
// and Delete Point, the grid tool, Select All and a child window's
// "Properties".
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "core/program_flags.h"
#include "diagram/diagram_items.h"
#include "files/diagram_text_records.h"
#include "plot/diagram_objects.h"
#include "plot/recording_canvas.h"
#include "tests/support/fixture.h"
#include "tests/support/metafile_fixture.h"
#include "tests/windows/diagram/diagram_dialog_hooks.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/diagram_grid_dialog.h"

namespace zol::test {
namespace {

// Answers the grid dialog, gives a fixed picture of the selection (noting
// what was selected when it was drawn) and records the rich-text editor
// asked to select its text.
class ArrangingView : public AnsweringView {
 public:
  std::vector<std::int32_t> gridOffered;
  // Holds the x spacing, y spacing and colour, in that order. Left empty, it makes the dialog
  // answer as cancelled.
  std::optional<std::vector<std::int32_t>> gridAnswer;
  std::vector<std::uint8_t> picture = FilledRectangleMetafile(20, 10, 0x0000FF);
  std::size_t selectedWhenDrawn = 0;
  // Points at an item of the diagram and does not own it; tests only compare the address.
  const PlotObjectRec* richTextSelected = nullptr;

  std::optional<std::vector<std::uint8_t>> SelectionMetafile(DiagramWindowState&) override {
    selectedWhenDrawn = 0;
    // Counts the selected objects and texts of all windows. The count starts from 0 at each
    // drawing, so it tells of the latest one only.
    for (const auto& o : DiagramObjects.ObjectList) selectedWhenDrawn += o->Selected;
    for (const auto& t : Diagram.TextList) selectedWhenDrawn += t->Selected;
    return picture;
  }
  void SelectAllRichText(DiagramWindowState&, PlotObjectRec& object) override {
    richTextSelected = &object;
  }
  bool AskGrid(DiagramWindowState&, TDGridDlg& dialog) override {
    // Noted before the answer is looked at, so a cancelled dialog also leaves a record of what it
    // offered.
    gridOffered = {dialog.SpinX, dialog.SpinY, dialog.GridColorBox};
    if (!gridAnswer) return false;
    dialog.SpinX = (*gridAnswer)[0];
    dialog.SpinY = (*gridAnswer)[1];
    dialog.GridColorBox = (*gridAnswer)[2];
    return true;
  }
};

class Arranging : public HookedDiagramTest<ArrangingView> {
 protected:
  // Adds the box at the end of the shared object list, which is the front of the drawing order.
  PlotObjectRec& Box(SmallRect rect, bool selected, SmallInt windowNo = 0) {
    PlotObjectRec& object = AddObjectItem(PlotObjecttype::PBox, rect, windowNo);
    object.Selected = selected;
    return object;
  }
  DiagramTextRec& Text(const std::string& text, SmallRect rect, bool selected,
                       SmallInt windowNo = 0, DiagTextType type = DiagTextType::justtext) {
    DiagramTextRec& item = AddTextItem(type, text, 0, windowNo);
    item.theRect = rect;
    item.Selected = selected;
    return item;
  }
  // Item and group rectangles are compared as TRect, so that the expected values can be written in
  // one type.
  static TRect Wide(const SmallRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }
  // The left edge serves as a box's name in the order checks, so boxes in one test need different
  // left edges.
  static std::vector<int> ObjectLefts() {
    std::vector<int> lefts;
    for (const auto& o : DiagramObjects.ObjectList) lefts.push_back(o->theRect.Left);
    return lefts;
  }
  static std::vector<std::string> TextOrder() {
    std::vector<std::string> texts;
    for (const auto& t : Diagram.TextList) texts.push_back(t->theText);
    return texts;
  }
  // Paints into a recording canvas and returns its lines, so two equal results mean the same
  // drawing in the same order.
  std::vector<std::string> Painted(DiagramWindowState& window) {
    RecordingCanvas canvas;
    model.FormPaint(window, canvas);
    return canvas.Lines;
  }
};

// One run of a drawing-order command: the items in their starting order, the window it is given
// to, and the order expected in both lists, including items of other windows.
struct OrderCase {
  const char* name;
  const char* command;
  // Boxes by their left edge: (left, window, selected).
  std::vector<std::tuple<SmallInt, SmallInt, bool>> boxes;
  // Texts are listed as (text, window, selected), and the text itself names the item in
  // textsAfter.
  std::vector<std::tuple<const char*, SmallInt, bool>> texts;
  std::int32_t windowNo;
  std::vector<int> objectsAfter;
  std::vector<std::string> textsAfter;
};

TEST_F(Arranging, DrawingOrderMovesTheOneSelectedItemInTheSharedList) {
  const std::vector<OrderCase> cases = {
      {"to front, already last",
       "Move to Front",
       {{10, 0, false}, {20, 0, false}, {30, 0, true}},
       {},
       0,
       {10, 20, 30},
       {}},
      {"to back, already first",
       "Move to Back",
       {{10, 0, true}, {20, 0, false}, {30, 0, false}},
       {},
       0,
       {10, 20, 30},
       {}},
      {"to front",
       "Move to Front",
       {{10, 0, true}, {20, 0, false}, {30, 0, false}},
       {},
       0,
       {20, 30, 10},
       {}},
      {"to back",
       "Move to Back",
       {{10, 0, false}, {20, 0, false}, {30, 0, true}},
       {},
       0,
       {30, 10, 20},
       {}},
      {"backward",
       "Move Backward",
       {{10, 0, false}, {20, 0, false}, {30, 0, true}},
       {},
       0,
       {10, 30, 20},
       {}},
      {"forward past another window's object",
       "Move Forward",
       {{10, 0, true}, {20, 1, false}, {30, 0, false}},
       {},
       0,
       {20, 10, 30},
       {}},
      {"two objects selected: the one text item moves",
       "Move to Front",
       {{10, 0, true}, {20, 0, true}},
       {{"a", 0, true}, {"b", 0, false}},
       0,
       {10, 20},
       {"b", "a"}},
      {"a child window's text item",
       "Move to Front",
       {},
       {{"a", 1, true}, {"b", 0, false}, {"c", 1, false}},
       1,
       {},
       {"b", "c", "a"}},
      {"two text items selected: nothing",
       "Move to Back",
       {},
       {{"a", 0, false}, {"b", 0, true}, {"c", 0, true}},
       0,
       {},
       {"a", "b", "c"}},
  };
  // The cases with window 1 need a child window, and the hot area provides it.
  AddHotArea("Child", {0, 0, 50, 50}, 0);
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The lists are shared by all cases, so each case starts from empty ones.
    DiagramObjects.ObjectList.clear();
    Diagram.TextList.clear();
    for (const auto& [left, windowNo, selected] : c.boxes)
      Box({left, 0, static_cast<SmallInt>(left + 5), 5}, selected, windowNo);
    for (const auto& [text, windowNo, selected] : c.texts)
      Text(text, {0, 0, 10, 10}, selected, windowNo);
    DiagramWindowState& window = *model.Window(c.windowNo);
    // Taken before the command, as the last check compares the painting before and after it.
    const std::vector<std::string> before = Painted(window);
    model.PopupCommand(window, c.command);
    EXPECT_EQ(ObjectLefts(), c.objectsAfter);
    EXPECT_EQ(TextOrder(), c.textsAfter);
    // This check is picked by the case's name, so renaming the case would drop it. Box 10 only
    // passes box 20 of window 1, and the main window still paints 10 and then 30.
    if (std::string(c.name).find("another window") != std::string::npos) {
      EXPECT_EQ(Painted(window), before) << "no visible change";
    }
  }
}

TEST_F(Arranging, GroupMakesOnePictureOfTheSelectionAndUngroupBringsItBack) {
  Box({0, 0, 5, 5}, false);
  Box({20, 30, 60, 70}, true);
  Box({50, 10, 90, 40}, true);
  Text("Label", {30, 80, 70, 95}, true);
  Text("Other", {0, 0, 10, 10}, false, 1);

  // Set to true first, so that the later check shows that grouping marks the document as changed.
  DocumentSaved = true;
  model.PopupCommand(main, "Group");
  // Two boxes and one text. The count also shows that the picture is drawn while the members are
  // still in the lists and selected.
  EXPECT_EQ(view.selectedWhenDrawn, 3u) << "the picture shows the members";
  // What remains is the unselected box and, on top of it, the new group.
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 2u);
  EXPECT_EQ(TextOrder(), std::vector<std::string>{"Other"});
  const PlotObjectRec& group = *DiagramObjects.ObjectList[1];
  EXPECT_EQ(group.ObjectType, PlotObjecttype::PMeta);
  // The smallest rectangle around all members: left 20 and top 10 from the two boxes, right 90
  // from the second box and bottom 95 from the label.
  EXPECT_EQ(Wide(group.theRect), (TRect{20, 10, 90, 95}));
  EXPECT_EQ(group.aMeta, view.picture);
  EXPECT_EQ(group.aMetaSize, static_cast<std::int32_t>(view.picture.size()));
  EXPECT_EQ(group.AspectRatio, 1.0f);
  EXPECT_TRUE(group.Selected);
  EXPECT_FALSE(DiagramObjects.ObjectList[0]->Selected);
  EXPECT_EQ(main.SelectedObjectPtr, &group);
  EXPECT_FALSE(DocumentSaved);
  ASSERT_TRUE(group.Group);
  const ObjectItemList& members = group.Group->Objects;
  // The third member is a TextSeparator that marks the texts. The texts themselves are kept apart
  // in TextRecords, and the separator takes the whole group's rectangle.
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[0]->theRect.Left, 20);
  EXPECT_EQ(members[1]->theRect.Left, 50);
  EXPECT_EQ(members[2]->ObjectType, PlotObjecttype::TextSeparator);
  EXPECT_EQ(Wide(members[2]->theRect), Wide(group.theRect));
  ASSERT_EQ(group.Group->TextRecords.size(), 1u);
  // A grouped text is held as a record, and GroupTextItem turns it back into an item to read.
  EXPECT_EQ(GroupTextItem(group.Group->TextRecords[0])->theText, "Label");

  // Undo brings the three items back; a second Undo groups them again.
  model.Edit(EditCommand::Undo);
  // Undo also restores the old order: the boxes return to their places and "Label" stands before
  // "Other" again.
  EXPECT_EQ(ObjectLefts(), (std::vector<int>{0, 20, 50}));
  EXPECT_EQ(TextOrder(), (std::vector<std::string>{"Label", "Other"}));
  model.Edit(EditCommand::Undo);
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 2u);

  // Moved by the arrows, then ungrouped: the members come back on top,
  // selected, where the group took them.
  Box({100, 100, 110, 110}, false);
  // The group is found by its place, index 1, between the unselected boxes at 0 and 100. As the
  // only selected item, it alone moves.
  DiagramObjects.ObjectList[1]->Selected = true;
  model.MoveSelectionBy(main, 5, 7);
  model.PopupCommand(main, "Ungroup");
  // The untouched boxes keep their order, and the members follow with the move added: 20 + 5 = 25
  // and 50 + 5 = 55.
  EXPECT_EQ(ObjectLefts(), (std::vector<int>{0, 100, 25, 55}));
  // The box {20, 30, 60, 70} moved by 5 across and 7 down.
  EXPECT_EQ(Wide(DiagramObjects.ObjectList[2]->theRect), (TRect{25, 37, 65, 77}));
  EXPECT_TRUE(DiagramObjects.ObjectList[2]->Selected);
  EXPECT_TRUE(DiagramObjects.ObjectList[3]->Selected);
  ASSERT_EQ(TextOrder(), (std::vector<std::string>{"Other", "Label"}));
  const DiagramTextRec& label = *Diagram.TextList[1];
  // The label had its corner at (30, 80), so the same move puts it at (35, 87).
  EXPECT_EQ(label.theRect.Left, 35);
  EXPECT_EQ(label.theRect.Top, 87);
  EXPECT_TRUE(label.Selected);
  EXPECT_EQ(label.WindowNo, 0);
}

TEST_F(Arranging, GroupsNestAndGroupingNothingOfTheWindowDoesNothing) {
  // The child window has nothing selected: the main window's selection
  // stays as it is.
  AddHotArea("Child", {0, 0, 50, 50}, 0);
  Box({10, 10, 20, 20}, true);
  Box({30, 10, 40, 20}, true);
  Box({50, 10, 60, 20}, false, 1);
  model.GroupBtnClick(*model.Window(1));
  EXPECT_EQ(ObjectLefts(), (std::vector<int>{10, 30, 50}));
  // A grouping that finds nothing must not store an undo state either.
  EXPECT_FALSE(model.HasBackup());

  // A group grouped with a box, ungrouped once: the inner group is back.
  model.GroupBtnClick(main);
  // The new group is still selected, so this box is the second item of the next grouping.
  Box({70, 10, 80, 20}, true);
  model.GroupBtnClick(main);
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 2u);
  // Index 0 is the child window's box, which neither grouping touched. The outer group reaches
  // from the inner group's left edge at 10 to the new box's right edge at 80.
  EXPECT_EQ(Wide(DiagramObjects.ObjectList[1]->theRect), (TRect{10, 10, 80, 20}));
  model.UnGroupBtnClick(main);
  // The child window's box, the inner group and the box at 70. Ungrouping opens one level only.
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 3u);
  const PlotObjectRec& inner = *DiagramObjects.ObjectList[1];
  ASSERT_TRUE(inner.Group);
  // Two boxes and the TextSeparator, which is there even though the group has no texts.
  EXPECT_EQ(inner.Group->Objects.size(), 3u);
  EXPECT_EQ(Wide(inner.theRect), (TRect{10, 10, 40, 20}));
}

// One selection and the state it should give the align, group and ungroup tools.
struct ToolCase {
  const char* name;
  std::vector<PlotObjecttype> objects;  // all selected
  std::vector<DiagTextType> texts;      // all selected
  bool align, group, ungroup;
};

TEST_F(Arranging, ToolBarButtonsFollowTheSelection) {
  using P = PlotObjecttype;
  using T = DiagTextType;
  // Aligning needs two or more items. Grouping also needs the texts among them to be plain, so one
  // input or output text blocks it. Ungrouping goes with a single selected group.
  const std::vector<ToolCase> cases = {
      {"nothing", {}, {}, false, false, false},
      {"one box", {P::PBox}, {}, false, false, false},
      {"one group", {P::PMeta}, {}, false, false, true},
      {"two objects", {P::PBox, P::PLine}, {}, true, true, false},
      {"object and plain text", {P::PBox}, {T::justtext}, true, true, false},
      {"object and input", {P::PBox}, {T::inputvar}, true, false, false},
      {"two texts with an output", {}, {T::justtext, T::outputvar}, true, false, false},
  };
  for (const ToolCase& c : cases) {
    SCOPED_TRACE(c.name);
    DiagramObjects.ObjectList.clear();
    Diagram.TextList.clear();
    for (P kind : c.objects) {
      PlotObjectRec& object = AddObjectItem(kind, {0, 0, 10, 10});
      object.Selected = true;
      // An empty group is enough here, as the tool's state depends on there being a group and not
      // on its members.
      if (kind == P::PMeta) object.Group = std::make_shared<ObjectGroup>();
    }
    for (T type : c.texts) Text("t", {0, 0, 10, 10}, true, 0, type);
    model.UpdateToolbarButtons(main);
    EXPECT_EQ(main.AlignToolEnabled, c.align);
    EXPECT_EQ(main.GroupToolEnabled, c.group);
    EXPECT_EQ(main.UngroupToolEnabled, c.ungroup);
  }
}

TEST_F(Arranging, AddAndDeletePointAtTheSelectedVertex) {
  struct AddCase {
    std::vector<PlotPoint> points;
    // Vertices count from 1, so vertex 1 is points[0].
    SmallInt vertex;
    std::vector<PlotPoint> after;
  };
  // A new point goes after the selected vertex, or before it when that is the last one. It lies at
  // the middle of the segment, moved by 10 both ways: (0 + 100) / 2 + 10 = 60. In the third case y
  // is (0 - 51) / 2, cut to -25, plus 10, which gives -15.
  const std::vector<AddCase> cases = {
      {{{0, 0}, {100, 0}}, 1, {{0, 0}, {60, 10}, {100, 0}}},
      {{{0, 0}, {100, 0}}, 2, {{0, 0}, {60, 10}, {100, 0}}},
      {{{0, 0}, {100, 0}, {100, -51}}, 3, {{0, 0}, {100, 0}, {110, -15}, {100, -51}}},
  };
  for (const AddCase& c : cases) {
    SCOPED_TRACE(c.vertex);
    DiagramObjects.ObjectList.clear();
    PlotObjectRec& line = AddPolyLineItem(c.points, true);
    line.Selected = true;
    line.SelectedPt = c.vertex;
    model.PopupCommand(main, "Add Point");
    ASSERT_EQ(line.NPts, static_cast<SmallInt>(c.after.size()));
    // Only the first NPts points belong to the line, so the comparison stops there.
    EXPECT_EQ(std::vector<PlotPoint>(line.Pts->begin(), line.Pts->begin() + line.NPts), c.after);
  }

  // Delete Point takes the selected vertex and keeps its number.
  PlotObjectRec& line = *DiagramObjects.ObjectList.back();
  // This is the line of the last case, now with four points. Removing the second, {100, 0}, moves
  // {110, -15} into its place.
  line.SelectedPt = 2;
  model.PopupCommand(main, "Delete Point");
  EXPECT_EQ(line.NPts, 3);
  EXPECT_EQ((*line.Pts)[1], (PlotPoint{110, -15}));
  // The number stays 2 and now names the point that moved up.
  EXPECT_EQ(line.SelectedPt, 2);

  // 500 vertices: message 810 as a warning, and nothing changes.
  std::vector<PlotPoint> many(MaxPolyPoints);
  // Each point has its own x, so a shift in the list would show.
  for (int i = 0; i < MaxPolyPoints; ++i) many[static_cast<std::size_t>(i)] = {i, i % 7};
  DiagramObjects.ObjectList.clear();
  PlotObjectRec& full = AddPolyLineItem(many, true);
  full.Selected = true;
  full.SelectedPt = 3;
  model.PopupCommand(main, "Add Point");
  EXPECT_EQ(full.NPts, MaxPolyPoints);
  // Vertex 3 is at index 2 and still holds {2, 2 % 7}, and the count above is still the maximum.
  EXPECT_EQ((*full.Pts)[2], (PlotPoint{2, 2}));
  ASSERT_EQ(FakeUI().alerts.size(), 1u);
  EXPECT_EQ(FakeUI().alerts[0].text, "A polyline or polygon object has a maximum of 500 points.");
  EXPECT_EQ(FakeUI().alerts[0].icon, AlertIcon::Warning);
}

TEST_F(Arranging, GridToolOffersTheSpacingAndStoresTheAnswer) {
  DiagramWindowRec& record = *main.Record;
  // No answer is set yet, so the dialog counts as cancelled, but the grid has been switched on
  // already.
  model.DrawGridBClick(main, true);
  EXPECT_EQ(view.gridOffered, (std::vector<std::int32_t>{24, 24, 9}));
  EXPECT_TRUE(record.DrawGrid) << "cancel keeps the grid on";

  view.gridAnswer = {{10, 40, 3}};
  model.DrawGridBClick(main, true);
  EXPECT_EQ(record.DiagramGridSpacing, (std::array<std::int32_t, 2>{10, 40}));
  EXPECT_EQ(record.DiagramGridColorNo, 3);
  // A small client area gives the lines known ends: with spacing 10 by 40, a vertical line runs
  // from 0 to 50 and the horizontal one at 40 runs from 0 to 35.
  record.ClientWidth = 35;
  record.ClientHeight = 50;
  const std::vector<std::string> painted = Painted(main);
  // Looks for the line anywhere in the painting, so the order of drawing does not matter.
  const auto drawn = [&](const std::string& line) {
    return std::find(painted.begin(), painted.end(), line) != painted.end();
  };
  EXPECT_TRUE(drawn("line 10 0 10 50"));
  EXPECT_TRUE(drawn("line 0 40 35 40"));
  // In use mode the window draws no grid.
  model.HideorShowToolBar(main);
  // The tool bar is hidden only for this painting. The second call shows it again, as later steps
  // need the window out of use mode.
  const std::vector<std::string> inUse = Painted(main);
  EXPECT_EQ(std::count(inUse.begin(), inUse.end(), "line 10 0 10 50"), 0);
  model.HideorShowToolBar(main);

  // A spacing of 0 is offered as 24; an x spacing of 0 with colour 9.
  record.DiagramGridSpacing = {0, 0};
  // With no answer the dialog is cancelled again, so the offered replacements are not stored and
  // colour 3 stays in the record.
  view.gridAnswer.reset();
  model.DrawGridBClick(main, true);
  EXPECT_EQ(view.gridOffered, (std::vector<std::int32_t>{24, 24, 9}));
  record.DiagramGridSpacing = {12, 0};
  model.DrawGridBClick(main, true);
  // Only the y spacing is 0 here, so it alone is replaced by 24, and the stored colour 3 is
  // offered again.
  EXPECT_EQ(view.gridOffered, (std::vector<std::int32_t>{12, 24, 3}));

  // Cleared so that an empty list afterwards proves that switching the grid off opens no dialog.
  view.gridOffered.clear();
  model.DrawGridBClick(main, false);
  EXPECT_FALSE(record.DrawGrid);
  EXPECT_TRUE(view.gridOffered.empty());
  const std::vector<std::string> off = Painted(main);
  // With x spacing 12 and height 50, this is the first vertical line that a visible grid would
  // draw.
  EXPECT_EQ(std::count(off.begin(), off.end(), "line 12 0 12 50"), 0);
}

TEST_F(Arranging, SelectAllSelectsTheWindowsItemsOrARichTextsText) {
  DiagramTextRec& text = Text("a", {0, 0, 10, 10}, false);
  DiagramTextRec& childText = Text("b", {0, 0, 10, 10}, false, 1);
  PlotObjectRec& box = Box({0, 0, 10, 10}, false);
  // The button, check box and radio group keep their default fields and are expected to be
  // selected along with the main window's items.
  Diagram.ButtonList.push_back(std::make_unique<DiagramButtonRec>());
  Diagram.CheckButtonList.push_back(std::make_unique<DiagramCheckBoxRec>());
  Diagram.RadioGroupList.push_back(std::make_unique<DiagramRadioGroupRec>());
  model.Edit(EditCommand::SelectAll);
  EXPECT_TRUE(text.Selected);
  // The text belongs to window 1, so selecting all in the main window must leave it alone.
  EXPECT_FALSE(childText.Selected);
  EXPECT_TRUE(box.Selected);
  EXPECT_TRUE(Diagram.ButtonList[0]->Selected);
  EXPECT_TRUE(Diagram.CheckButtonList[0]->Selected);
  EXPECT_TRUE(Diagram.RadioGroupList[0]->Selected);
  // Several items are now selected, so the tool bar state must have been brought up to date as
  // well.
  EXPECT_TRUE(main.AlignToolEnabled);

  // A selected rich-text item selects its own text, and nothing else.
  model.UnselectAll(main);
  PlotObjectRec& rich = AddObjectItem(PlotObjecttype::PRTF, {0, 0, 50, 50});
  rich.Selected = true;
  model.doSelectAll(main);
  // The view noted the item whose text it was asked to select. The plain text and the box were
  // unselected just before and must stay so.
  EXPECT_EQ(view.richTextSelected, &rich);
  EXPECT_FALSE(text.Selected);
  EXPECT_FALSE(box.Selected);
}

TEST_F(Arranging, ChildWindowPropertiesOpenItsHotAreasDialog) {
  AddHotArea("Pump", {0, 0, 50, 50}, 0);
  AddHotArea("Valve", {60, 0, 110, 50}, 0);
  // Window 2 belongs to the second hot area, "Valve", so the dialog must open for number 2 and not
  // for "Pump".
  DiagramWindowState& valve = *model.Window(2);
  model.ChildWindowProperties(valve);
  // Comparing the whole list also shows that the model recorded no other call.
  EXPECT_EQ(model.calls, std::vector<std::string>{"hot area dialog 2"});
  EXPECT_TRUE(valve.IsDblClick);
}

}  // namespace
}  // namespace zol::test
