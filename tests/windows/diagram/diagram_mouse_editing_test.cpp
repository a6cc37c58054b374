// Selection, one-step undo and mouse editing of a diagram window, driven
// through the model's mouse handlers with the manual clock and the
// recording user interface.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/alerts.h"
#include "core/program_flags.h"
#include "files/diagram_text_records.h"
#include "plot/diagram_objects.h"
#include "tests/support/fixture.h"
#include "tests/support/manual_clock.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/diagram_hit_test.h"

namespace zol::test {

// The model with the calls of later parts of the window recorded.
class CallRecordingDiagramModel : public DiagramModel {
 public:
  // The entries are compared as a whole vector or by count, so an unexpected extra call fails a
  // test just as a missing one does.
  std::vector<std::string> calls;
  void FormDblClick(DiagramWindowState&) override { calls.push_back("FormDblClick"); }
  // Keys are stored by number, so KeyLeft shows up as "key 37".
  void KeyReachedWindow(DiagramWindowState&, int key, MouseKeys) override {
    calls.push_back("key " + std::to_string(key));
  }
  void OpenObjectDialog(DiagramWindowState&, PlotObjecttype kind) override {
    calls.push_back("dialog " + std::to_string(static_cast<int>(kind)));
  }
};

// Each object has its own heap allocation, so the returned reference stays valid while further
// objects are appended. It dangles once the list drops the object, for example on clear(). After
// an undo the tests therefore read objects through the list index.
inline PlotObjectRec& AddDiagramObject(PlotObjecttype type, SmallRect rect, SmallInt windowNo = 0) {
  auto object = std::make_unique<PlotObjectRec>();
  object->ObjectType = type;
  object->theRect = rect;
  object->WindowNo = windowNo;
  DiagramObjects.ObjectList.push_back(std::move(object));
  return *DiagramObjects.ObjectList.back();
}

class MouseEditing : public ::testing::Test {
 protected:
  CallRecordingDiagramModel model;
  // This must stay declared after model: members are initialised in declaration order, and the
  // reference is taken from the constructed model.
  DiagramWindowState& main = model.MainWindow();

  // The block list, the object list and the registered window are shared by the tests, so each run
  // starts by replacing them. The clock starts at a fixed 100000 and moves only when a test adds
  // to ManualNow, which makes the press-to-move times exact.
  void SetUp() override {
    SetWindow<DiagramWindow>(&model);
    BlockList.clear();
    CreateMainBlock();
    DiagramObjects.ObjectList.clear();
    UseManualClock(100000);
    // The tool bar out of the way of the tests' points.
    main.Record->ToolBarLeft = 1000;
  }
  // The backup lists live in the shared DiagramObjects, not in the model, so the copy is dropped
  // here. The window pointer is reset because the model is destroyed together with the fixture
  // right after this.
  void TearDown() override {
    model.DisposeBackup();
    DiagramObjects.ObjectList.clear();
    SetWindow<DiagramWindow>(nullptr);
  }

  DiagramTextRec& Text(const std::string& text, SmallRect rect, SmallInt windowNo = 0,
                       DiagTextType type = DiagTextType::justtext) {
    DiagramTextRec& item = AddTextItem(type, text, 0, windowNo);
    item.theRect = rect;
    return item;
  }
  void Press(DiagramWindowState& w, PlotPoint p, MouseKeys keys = {},
             MouseButton button = MouseButton::Left) {
    model.FormMouseDown(w, button, keys, p.X, p.Y);
  }
  void Move(DiagramWindowState& w, PlotPoint p, MouseKeys keys = {}) {
    model.FormMouseMove(w, keys, p.X, p.Y);
  }
  void Release(DiagramWindowState& w, PlotPoint p, MouseKeys keys = {}) {
    model.FormMouseUp(w, MouseButton::Left, keys, p.X, p.Y);
  }
  // A press, a wait of ms, a move to `to` and the release there.
  void Drag(DiagramWindowState& w, PlotPoint from, PlotPoint to, std::uint32_t ms = 300,
            MouseKeys keys = {}) {
    // The time passes between the press and the move, so the model sees a button held for ms when
    // the pointer first moves. The release repeats the point of the move and adds no distance of
    // its own.
    Press(w, from, keys);
    ManualNow += ms;
    Move(w, to, keys);
    Release(w, to, keys);
  }
};

// The counting calls do more than count: they also refresh the pointer to the selected item, and
// the text count closes the open editor. A caller that only wants the number gets these effects
// too.
TEST_F(MouseEditing, CountsAndAnchor) {
  DiagramTextRec& a = Text("a", {10, 10, 40, 30});
  DiagramTextRec& b = Text("b", {10, 50, 40, 70});
  DiagramTextRec& c = Text("c", {10, 90, 40, 110});
  main.EditVisible = true;
  b.Selected = true;
  EXPECT_EQ(model.NTextSelected(main), 1);
  EXPECT_EQ(main.SelectedText, &b);
  EXPECT_FALSE(main.EditVisible);

  // The anchor was unselected: the later of the two selected items wins.
  a.Selected = c.Selected = true;
  b.Selected = false;
  // The anchor is left on b on purpose, although b is no longer selected. With a at index 0 and c
  // at index 2 still selected, the call has to move both the pointer and FirstSelected to c.
  main.FirstSelectedText = &b;
  main.FirstSelectedType = PSelectType::PText;
  model.SetFirstSelectedText(main);
  EXPECT_EQ(main.FirstSelectedText, &c);
  EXPECT_EQ(main.FirstSelected, 2);

  PlotObjectRec& first = AddDiagramObject(PlotObjecttype::PBox, {0, 0, 10, 10});
  PlotObjectRec& second = AddDiagramObject(PlotObjecttype::PBox, {0, 0, 10, 10});
  PlotObjectRec& third = AddDiagramObject(PlotObjecttype::PBox, {0, 0, 10, 10});
  first.Selected = third.Selected = true;
  // The pointer starts on an unselected object, so a count that left it alone would be noticed.
  // With two selected it ends on the later one, with one on that one, and with none it becomes
  // null.
  main.SelectedObjectPtr = &second;
  EXPECT_EQ(model.NObjectItemsSelected(main), 2);
  EXPECT_EQ(main.SelectedObjectPtr, &third);
  third.Selected = false;
  EXPECT_EQ(model.NObjectItemsSelected(main), 1);
  EXPECT_EQ(main.SelectedObjectPtr, &first);
  first.Selected = false;
  EXPECT_EQ(model.NObjectItemsSelected(main), 0);
  EXPECT_EQ(main.SelectedObjectPtr, nullptr);

  // Clearing window 0 clears the objects of child window 1 as well.
  PlotObjectRec& child = AddDiagramObject(PlotObjecttype::PBox, {0, 0, 10, 10}, 1);
  child.Selected = a.Selected = true;
  // Besides the flags, the anchor is reset to index -1 and type pNone, so no later call can start
  // from an item that is no longer selected.
  model.UnselectAll(main);
  EXPECT_FALSE(child.Selected);
  EXPECT_FALSE(a.Selected);
  EXPECT_EQ(main.FirstSelected, -1);
  EXPECT_EQ(main.FirstSelectedType, PSelectType::pNone);
}

TEST_F(MouseEditing, ADragMovesTheSelectionTogetherAndUndoAlternates) {
  PlotObjectRec& box = AddDiagramObject(PlotObjecttype::PBox, {20, 20, 60, 60});
  PlotObjectRec& locked = AddDiagramObject(PlotObjecttype::PBox, {300, 20, 340, 60});
  PlotObjectRec& elsewhere = AddDiagramObject(PlotObjecttype::PBox, {20, 20, 60, 60}, 1);
  DiagramTextRec& text = Text("t", {100, 20, 140, 40});
  auto button = std::make_unique<DiagramButtonRec>();
  button->HoldLeft = button->HoldTop = 200;
  Diagram.ButtonList.push_back(std::move(button));
  auto checkBox = std::make_unique<DiagramCheckBoxRec>();
  checkBox->HoldLeft = 10;
  Diagram.CheckButtonList.push_back(std::move(checkBox));
  auto radios = std::make_unique<DiagramRadioGroupRec>();
  radios->HoldLeft = 400;
  radios->HoldTop = 100;
  Diagram.RadioGroupList.push_back(std::move(radios));
  locked.Locked = true;
  // The object of window 1 is flagged as well, which shows that a drag in the main window filters
  // by window number and not by the flag alone. The locked box shows the same for Locked.
  box.Selected = locked.Selected = elsewhere.Selected = text.Selected = true;
  Diagram.ButtonList[0]->Selected = Diagram.CheckButtonList[0]->Selected =
      Diagram.RadioGroupList[0]->Selected = true;
  // The flags above are set directly, without a click, so the anchor that a click would leave is
  // filled in by hand: index 0 of the object list.
  main.FirstSelected = 0;
  main.FirstSelectedType = PSelectType::PObject;
  DocumentSaved = true;
  // Edit and EditState take no window argument, so the front window is set before they are used.
  model.FrontWindow = &main;

  // Two moves of one drag: the copy is taken once, before the first.
  Press(main, {30, 30});
  ManualNow += 300;
  // Each move adds (10,5), together (20,10). The box goes from left 20 to 40, the text from top 20
  // to 30, the button from 200 to 220 and the radio group from top 100 to 110. A copy taken again
  // at the second move would make Undo stop at left 30 instead of 20.
  Move(main, {40, 35});
  Move(main, {50, 40});
  Release(main, {50, 40});
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(DiagramObjects.ObjectList[0]->theRect.Left, 40);
  EXPECT_EQ(DiagramObjects.ObjectList[1]->theRect.Left, 300) << "locked";
  EXPECT_EQ(DiagramObjects.ObjectList[2]->theRect.Left, 20) << "another window";
  EXPECT_EQ(Diagram.TextList[0]->theRect.Top, 30);
  EXPECT_EQ(Diagram.ButtonList[0]->HoldLeft, 220);
  EXPECT_EQ(Diagram.CheckButtonList[0]->HoldLeft, 30);
  EXPECT_EQ(Diagram.RadioGroupList[0]->HoldTop, 110);
  EXPECT_TRUE(model.EditState().canUndo);

  // Controls and hot areas are not part of the copy.
  AddHotArea("Pump", {400, 300, 450, 340}, 0);
  // The undo exchanges the current objects and texts with the copy. The controls keep their
  // dragged positions, and the hot area added after the drag survives because the exchange doesn't
  // touch that list.
  model.Edit(EditCommand::Undo);
  EXPECT_EQ(DiagramObjects.ObjectList[0]->theRect.Left, 20);
  EXPECT_EQ(Diagram.TextList[0]->theRect.Left, 100);
  EXPECT_EQ(Diagram.ButtonList[0]->HoldLeft, 220);
  EXPECT_EQ(Diagram.CheckButtonList[0]->HoldLeft, 30);
  EXPECT_EQ(Diagram.RadioGroupList[0]->HoldTop, 110);
  EXPECT_EQ(Diagram.HotAreaList.size(), 1u);
  // The first undo left the moved state as the new copy, so a second one works as redo and brings
  // left back to 40.
  model.Edit(EditCommand::Undo);
  EXPECT_EQ(DiagramObjects.ObjectList[0]->theRect.Left, 40);

  // Switching modes drops the copy.
  model.HideorShowToolBar(main);
  EXPECT_FALSE(model.HasBackup());
  EXPECT_FALSE(model.EditState().canUndo);
}

TEST_F(MouseEditing, UndoKeepsTheClientSizeOfItsWindowAndOwnsItsRecords) {
  AddHotArea("Pump", {10, 10, 60, 60}, 0);
  // The hot area in window 0 has brought child window 1 into being, so it can be fetched here.
  DiagramWindowState& child = *model.Window(1);
  AddDiagramObject(PlotObjecttype::PBox, {20, 20, 60, 60}, 1);
  Drag(child, {40, 40}, {50, 40});
  child.Record->ClientWidth = 700;
  // The copy was made for the child, so restoring through the main window swaps the shared object
  // list (left 30 to 20) but leaves the child's width at 700. The next restore, through the child,
  // swaps both: left is 30 again and the width is the 500 held at the drag. One more gives 20 and
  // 700.
  model.RestoreBackup(main);
  EXPECT_EQ(child.ClientWidth(), 700);
  model.RestoreBackup(child);
  EXPECT_EQ(child.ClientWidth(), 500);
  EXPECT_EQ(DiagramObjects.ObjectList[0]->theRect.Left, 30) << "the move is back";
  model.RestoreBackup(child);
  EXPECT_EQ(child.ClientWidth(), 700);
  EXPECT_EQ(DiagramObjects.ObjectList[0]->theRect.Left, 20);

  // A group's copy has members of its own, and an item keeps its choice
  // with its entries cut to 255 characters.
  auto group = std::make_shared<ObjectGroup>();
  group->Objects.push_back(std::make_unique<PlotObjectRec>());
  PlotObjectRec& grouped = AddDiagramObject(PlotObjecttype::PMeta, {0, 0, 10, 10});
  // The group is held by a shared pointer, so copying only the object would leave both records
  // with the same members, and a later drag would change the copy as well.
  grouped.Group = group;
  DiagramTextRec& list = Text("choice", {0, 0, 10, 10}, 0, DiagTextType::inputvar);
  list.DropDownIndex = 3;
  list.DropDown.emplace().Entries = {std::string(300, 'a')};
  list.DropDown->ItemIndex = 0;
  model.MakeBackup(main);
  // Comparing the addresses of the first members proves that the copy is deep. Comparing their
  // values would not, since they are equal either way.
  EXPECT_NE(DiagramObjects.BackupObjectList.back()->Group->Objects[0].get(),
            group->Objects[0].get());
  // The choice is changed after the copy was made, so getting 3 back shows that the value comes
  // from the copy and not from the live item.
  list.DropDownIndex = 1;
  model.RestoreBackup(main);
  const DiagramTextRec& back = *Diagram.TextList.back();
  EXPECT_EQ(back.DropDownIndex, 3);
  ASSERT_TRUE(back.DropDown.has_value());
  EXPECT_EQ(back.DropDown->Entries, std::vector<std::string>{std::string(255, 'a')});
  EXPECT_EQ(back.DropDown->ItemIndex, 0);
}

TEST_F(MouseEditing, GroupsAndSelfSizingTextsFollowADrag) {
  auto group = std::make_shared<ObjectGroup>();
  auto member = std::make_unique<PlotObjectRec>();
  member->ObjectType = PlotObjecttype::PBox;
  member->theRect = {25, 25, 35, 35};
  group->Objects.push_back(std::move(member));
  auto separator = std::make_unique<PlotObjectRec>();
  // The group holds both kinds of content: its objects, with this separator among them, and its
  // texts, which are kept apart as raw stored records in TextRecords.
  separator->ObjectType = PlotObjecttype::TextSeparator;
  group->Objects.push_back(std::move(separator));
  std::vector<std::uint8_t> label(DiagramRecordSize + 1);
  // A stored text has no rectangle member to set. Its position is written into the bytes of the
  // record, and a drag has to rewrite it there.
  SetStoredRecordRect(label, {30, 40, 50, 52});
  group->TextRecords.push_back(label);
  PlotObjectRec& picture = AddDiagramObject(PlotObjecttype::PMeta, {20, 20, 60, 60});
  picture.Group = group;
  picture.Selected = true;

  // The drag is (10,-5). The picture's left goes from 20 to 30, the member's corner from (25,25)
  // to (35,20) and the label from {30,40,50,52} to {40,35,60,47}, so its size is kept.
  Drag(main, {40, 30}, {50, 25});
  EXPECT_EQ(picture.theRect.Left, 30);
  EXPECT_EQ(picture.Group->Objects[0]->theRect.Left, 35);
  EXPECT_EQ(picture.Group->Objects[0]->theRect.Top, 20);
  const SmallRect moved = StoredRecordRect(picture.Group->TextRecords[0]);
  EXPECT_EQ(moved.Left, 40);
  EXPECT_EQ(moved.Top, 35);
  EXPECT_EQ(moved.Right, 60);
  EXPECT_EQ(moved.Bottom, 47);
  // Undo puts the group's text back too.
  model.RestoreBackup(main);
  EXPECT_EQ(StoredRecordRect(DiagramObjects.ObjectList[0]->Group->TextRecords[0]).Left, 30);

  // A formatted text that sizes itself reaches to the window's right edge.
  DiagramObjects.ObjectList.clear();
  PlotObjectRec& text = AddDiagramObject(PlotObjecttype::PMeta, {20, 20, 60, 60});
  text.RichText.emplace();
  text.AutoSizeRTF = true;
  text.Selected = true;
  // This clears the anchor left by the earlier drag. It clears the new object's flag too, which is
  // why Selected is set once more afterwards.
  model.UnselectAll(main);
  text.Selected = true;
  Drag(main, {40, 30}, {50, 30});
  EXPECT_EQ(text.theRect.Left, 30);
  // A plain move by 10 would put the right edge at 70. The self-sizing text takes the client width
  // instead, while its left edge follows the drag.
  EXPECT_EQ(text.theRect.Right, main.ClientWidth());
}

// Each case: a selected box or line, the keys held, the drag, and the
// rectangle afterwards.
struct DragCase {
  const char* name;
  PlotObjecttype type;
  SmallRect rect;
  // Height divided by width: the rectangle {20,20,60,40} is 40 wide and 20 high, which gives 0.5.
  float aspect;
  // The first flag is Ctrl and the second is Shift, so {false, true} means Shift alone.
  MouseKeys keys;
  PlotPoint from, to;
  std::uint32_t ms;
  // For a line the corners are its two ends and are not sorted: dragged up and left, it expects
  // Left 300 with Right 100.
  SmallRect expected;
};

TEST_F(MouseEditing, DragsMoveResizeAndSnap) {
  // Where the press lands decides what the drag does. (40,40) is inside the box and moves it,
  // while (60,60) is its lower right corner and resizes it. The lines are pressed at their second
  // end, so the first end stays fixed and dx and dy are counted from it. In both diagonal cases
  // whose dx and dy differ, the snapped length is that of dx: (2,1) gives (2,2), and (-200,-210)
  // gives (-200,-200).
  const DragCase cases[] = {
      {"a quick click moves nothing",
       PlotObjecttype::PBox,
       {20, 20, 60, 60},
       1,
       {},
       {40, 40},
       {140, 90},
       200,
       {20, 20, 60, 60}},
      {"a drag moves the box",
       PlotObjecttype::PBox,
       {20, 20, 60, 60},
       1,
       {},
       {40, 40},
       {50, 45},
       300,
       {30, 25, 70, 65}},
      {"handle Box5 moves right and bottom",
       PlotObjecttype::PBox,
       {20, 20, 60, 60},
       1,
       {},
       {60, 60},
       {100, 80},
       300,
       {20, 20, 100, 80}},
      {"Shift keeps an aspect ratio of 0.5",
       PlotObjecttype::PBox,
       {20, 20, 60, 40},
       0.5f,
       {false, true},
       {60, 40},
       {100, 90},
       300,
       {20, 20, 100, 60}},
      {"a plot picture keeps its aspect ratio without Shift",
       PlotObjecttype::PMeta,
       {20, 20, 60, 40},
       0.5f,
       {},
       {60, 40},
       {100, 90},
       300,
       {20, 20, 100, 60}},
      {"Shift: dx 40, dy 5 is horizontal",
       PlotObjecttype::PLine,
       {100, 100, 150, 150},
       1,
       {false, true},
       {150, 150},
       {140, 105},
       300,
       {100, 100, 140, 100}},
      {"Shift: dx 5, dy 40 is vertical",
       PlotObjecttype::PLine,
       {100, 100, 150, 150},
       1,
       {false, true},
       {150, 150},
       {105, 140},
       300,
       {100, 100, 100, 140}},
      {"Shift: dx 2, dy 1 is 45 degrees",
       PlotObjecttype::PLine,
       {100, 100, 150, 150},
       1,
       {false, true},
       {150, 150},
       {102, 101},
       300,
       {100, 100, 102, 102}},
      {"Shift: dx 200, dy 200 keeps its direction",
       PlotObjecttype::PLine,
       {10, 10, 50, 50},
       1,
       {false, true},
       {50, 50},
       {210, 210},
       300,
       {10, 10, 210, 210}},
      {"Shift: up and left",
       PlotObjecttype::PLine,
       {300, 300, 350, 350},
       1,
       {false, true},
       {350, 350},
       {100, 90},
       300,
       {300, 300, 100, 100}},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.name);
    DiagramObjects.ObjectList.clear();
    PlotObjectRec& object = AddDiagramObject(c.type, c.rect);
    object.AspectRatio = c.aspect;
    // Every picture of the table shows a plot.
    object.SingleArrow = true;
    object.DiagPlotWindowNo = 1;
    object.Selected = true;
    // The anchor of the previous case would otherwise carry over into this one. The call also
    // clears the flag just set, so it is set again before the drag.
    model.UnselectAll(main);
    object.Selected = true;
    Drag(main, c.from, c.to, c.ms, c.keys);
    // The result is read through the list and not through the reference, so the check holds for
    // the record that is in the list after the drag.
    const SmallRect r = DiagramObjects.ObjectList[0]->theRect;
    EXPECT_EQ(r.Left, c.expected.Left);
    EXPECT_EQ(r.Top, c.expected.Top);
    EXPECT_EQ(r.Right, c.expected.Right);
    EXPECT_EQ(r.Bottom, c.expected.Bottom);
  }
  // Handle Box5 shows the size cursor of its diagonal.
  DiagramObjects.ObjectList.clear();
  AddDiagramObject(PlotObjecttype::PBox, {20, 20, 60, 60}).Selected = true;
  // The cursor changes on the press itself: the clock isn't advanced and no move is made before
  // the check.
  Press(main, {60, 60});
  EXPECT_EQ(main.Cursor, DiagramCursor::SizeNWSE);
  Release(main, {60, 60});
}

TEST_F(MouseEditing, ClicksSelectAndDragsMoveTogether) {
  PlotObjectRec& a = AddDiagramObject(PlotObjecttype::PBox, {20, 20, 60, 60});
  PlotObjectRec& b = AddDiagramObject(PlotObjecttype::PBox, {120, 20, 160, 60});
  Press(main, {40, 40});
  Release(main, {40, 40});
  EXPECT_TRUE(a.Selected);
  // Shift adds; Ctrl on a selected object takes it out, and no drag starts
  // once nothing is left.
  Press(main, {140, 40}, {false, true});
  Release(main, {140, 40});
  EXPECT_TRUE(a.Selected && b.Selected);
  // The press carries no key and hits an object that is already selected, so the selection of two
  // is kept and both move by (10,10). Had the press selected b alone, a would have stayed at left
  // 20.
  Drag(main, {140, 40}, {150, 50});
  EXPECT_EQ(a.theRect.Left, 30);
  EXPECT_EQ(b.theRect.Left, 130);
  model.UnselectAll(main);
  Press(main, {40, 50});
  Release(main, {40, 50});
  // The drag moved box a to {30,30,70,70}, so (40,50) still hits it. The click before selected it
  // again, and this one with Ctrl takes it out.
  Press(main, {40, 50}, {true, false});
  EXPECT_FALSE(a.Selected);
  EXPECT_FALSE(main.MoveObject);
  Release(main, {40, 50});

  // A poly-line: its selected vertex alone, or its body with every point.
  DiagramObjects.ObjectList.clear();
  PlotObjectRec& poly = AddPolyLineItem({{200, 200}, {260, 200}, {260, 260}}, true);
  // The press is exactly on the second point, so only that one moves. The enclosing rectangle has
  // to be worked out again from the points: its right edge becomes 280 and its top 190.
  Drag(main, {260, 200}, {280, 190});
  EXPECT_EQ((*poly.Pts)[1], (PlotPoint{280, 190}));
  EXPECT_EQ((*poly.Pts)[0], (PlotPoint{200, 200}));
  EXPECT_EQ(poly.theRect.Right, 280);
  EXPECT_EQ(poly.theRect.Top, 190);
  // The first segment now runs from (200,200) to (280,190) and is at about y 196 where x is 230,
  // so a press at y 197 hits the body without touching a vertex. The points then move together by
  // (10,10).
  Drag(main, {230, 197}, {240, 207});
  EXPECT_EQ((*poly.Pts)[0], (PlotPoint{210, 210}));
  EXPECT_EQ((*poly.Pts)[1], (PlotPoint{290, 200}));

  // A text item stops at the left and top edges with its size kept.
  DiagramTextRec& text = Text("t", {20, 20, 60, 40});
  // The drag is (-30,-10) and would put the left edge at -10. It is held at 0 and the right edge
  // at 40, so the width of 40 is kept. The vertical part is not limited and gives top 10. The
  // second drag does the same at the top edge.
  Drag(main, {30, 30}, {0, 20});
  EXPECT_EQ(text.theRect.Left, 0);
  EXPECT_EQ(text.theRect.Right, 40);
  EXPECT_EQ(text.theRect.Top, 10);
  Drag(main, {10, 20}, {10, 0});
  EXPECT_EQ(text.theRect.Top, 0);
  EXPECT_EQ(text.theRect.Bottom, 20);
}

TEST_F(MouseEditing, RubberBandSelectsWhatLiesWhollyInside) {
  Text("outside", {200, 200, 240, 220});
  Text("on the edges", {10, 10, 100, 30});
  PlotObjectRec& inside = AddDiagramObject(PlotObjecttype::PBox, {20, 40, 60, 80});
  PlotObjectRec& across = AddDiagramObject(PlotObjecttype::PBox, {80, 80, 160, 120});
  auto box = std::make_unique<DiagramCheckBoxRec>();
  box->HoldLeft = 10;
  box->HoldTop = 90;
  box->Width = 50;
  Diagram.CheckButtonList.push_back(std::move(box));

  // The press is on empty ground, which starts a band instead of a drag, and no waiting time is
  // needed. The final band is {5,5,100,110}. The text whose right edge is exactly 100 still counts
  // as inside, while the box reaching to 160 is only crossed and stays unselected.
  Press(main, {5, 5});
  Move(main, {50, 50});
  EXPECT_TRUE(main.TrackingBand);
  // Arrow keys reach the window while the band runs.
  model.FormKeyDown(main, KeyLeft, {});
  EXPECT_EQ(model.calls, std::vector<std::string>{"key 37"});
  Move(main, {100, 110});
  Release(main, {100, 110});
  EXPECT_FALSE(main.TrackingBand);
  EXPECT_TRUE(Diagram.TextList[1]->Selected);
  EXPECT_FALSE(Diagram.TextList[0]->Selected);
  EXPECT_TRUE(inside.Selected);
  EXPECT_FALSE(across.Selected);
  EXPECT_TRUE(Diagram.CheckButtonList[0]->Selected);
  EXPECT_EQ(model.NCheckBoxesSelected(main), 1);
  // The anchor is the text at index 1 of the text list, although an object and a check box were
  // selected by the same band.
  EXPECT_EQ(main.FirstSelected, 1);
  EXPECT_EQ(main.FirstSelectedType, PSelectType::PText);

  // A band that loses the mouse ends where the pointer was.
  model.UnselectAll(main);
  Press(main, {5, 5});
  Move(main, {70, 90});
  // No release follows, so losing the capture must finish the band by itself. At (70,90) it
  // encloses the box {20,40,60,80}, which ends up selected.
  model.MouseCaptureLost(main);
  EXPECT_FALSE(main.TrackingBand);
  EXPECT_TRUE(inside.Selected);

  // Esc ends the band without a selection.
  model.UnselectAll(main);
  Press(main, {5, 5});
  // The band is large enough to enclose the items checked below, so they stay unselected only
  // because of Esc. The release that follows must not finish the band after all.
  Move(main, {300, 300});
  model.FormKeyDown(main, KeyEscape, {});
  Release(main, {300, 300});
  EXPECT_FALSE(Diagram.TextList[0]->Selected);
  EXPECT_FALSE(inside.Selected);
}

TEST_F(MouseEditing, HotAreasDrawnWithCtrlAndShift) {
  const MouseKeys both{true, true};
  RecordingUserInterface& ui = FakeUI();
  // Too small, then an empty name: nothing.
  Drag(main, {10, 10}, {15, 15}, 10, both);
  // The first drag of 5 by 5 pixels ends before any question, which is why a single caption is
  // recorded for two drags. The blanks given here are trimmed to an empty name and create nothing.
  ui.inputAnswers = {std::string("   ")};
  Drag(main, {10, 10}, {110, 60}, 10, both);
  EXPECT_TRUE(Diagram.HotAreaList.empty());
  EXPECT_EQ(ui.inputCaptions, std::vector<std::string>{"Enter a name for this hot area"});

  ui.inputAnswers = {std::string("  Pump")};
  Drag(main, {10, 10}, {110, 60}, 10, both);
  ASSERT_EQ(Diagram.HotAreaList.size(), 1u);
  const HotAreaRec& pump = *Diagram.HotAreaList[0];
  EXPECT_EQ(pump.Name, "Pump");
  EXPECT_EQ(pump.theRect, (TRect{10, 10, 110, 60}));
  EXPECT_EQ(pump.theForm->Caption, "Pump");
  // The area gets a child window of its own, number 1, which records that it opens from window 0.
  EXPECT_EQ(pump.theForm->DiagramWindowNo, 1);
  EXPECT_EQ(pump.theForm->InWindowNo, 0);

  // An overlap asks first; No creates nothing.
  ui.answers = {mrNo};
  // This area and {10,10,110,60} share only the strip from (100,50) to (110,60), which is enough
  // to bring up the question.
  Drag(main, {100, 50}, {200, 100}, 10, both);
  EXPECT_EQ(Diagram.HotAreaList.size(), 1u);
  ASSERT_FALSE(ui.alerts.empty());
  EXPECT_EQ(ui.alerts.back().text,
            "The area you have defined overlaps the area created for Pump.  Continue?");
  EXPECT_EQ(ui.alerts.back().icon, AlertIcon::Warning);

  // The same name in the main window shares the child window.
  ui.inputAnswers = {std::string("pump")};
  Drag(main, {300, 10}, {400, 60}, 10, both);
  ASSERT_EQ(Diagram.HotAreaList.size(), 2u);
  // Names are matched without regard to case. Both areas point to the same window, so code that
  // changes or drops one area's window must allow for the other.
  EXPECT_EQ(Diagram.HotAreaList[1]->theForm, Diagram.HotAreaList[0]->theForm);

  // In a child window a new child window is always made.
  DiagramWindowState& child = *model.Window(1);
  ui.inputAnswers = {std::string("pump")};
  Drag(child, {10, 10}, {110, 60}, 10, both);
  ASSERT_EQ(Diagram.HotAreaList.size(), 3u);
  EXPECT_NE(Diagram.HotAreaList[2]->theForm, Diagram.HotAreaList[0]->theForm);
  // The second area shared window 1 and made no window, yet the new one is number 3, not 2. Code
  // must not expect the child window numbers to run without gaps.
  EXPECT_EQ(Diagram.HotAreaList[2]->theForm->DiagramWindowNo, 3);
  EXPECT_EQ(Diagram.HotAreaList[2]->theForm->InWindowNo, 1);

  // A click on a hot area shows its child window, in either mode.
  model.HideorShowToolBar(main);
  // The press is inside the area of Pump and carries no keys, so it counts as a click and not as
  // the start of a new area.
  Press(main, {50, 30});
  Release(main, {50, 30});
  EXPECT_TRUE(child.Visible);
  EXPECT_EQ(model.FrontWindow, &child);
}

TEST_F(MouseEditing, BackgroundPictureMoves) {
  Diagram.BackgroundPicture = {1, 2, 3};
  // The picture covers 200 by 100 pixels, so the press at (50,50) falls on it and the text at left
  // 300 lies outside it.
  main.Record->DWidth = 200;
  main.Record->DHeight = 100;
  DiagramTextRec& text = Text("t", {300, 20, 340, 40});
  // A release at the press point moves nothing.
  Press(main, {50, 50});
  EXPECT_TRUE(main.Moveit);
  Release(main, {50, 50});
  EXPECT_EQ(main.Record->DiagramOffset.X, 0);

  // The text is not selected but still moves with the picture, from 300 to 310, so that items keep
  // their place over the background.
  Drag(main, {50, 50}, {60, 70});
  EXPECT_EQ(main.Record->DiagramOffset.X, 10);
  EXPECT_EQ(main.Record->DiagramOffset.Y, 20);
  EXPECT_EQ(text.theRect.Left, 310);
  // With Ctrl only the picture moves; Undo and redo restore the offset.
  Drag(main, {60, 70}, {70, 70}, 300, {true, false});
  // The offset adds up over drags, 10 and then 10 more, while the text stays where the first drag
  // left it.
  EXPECT_EQ(main.Record->DiagramOffset.X, 20);
  EXPECT_EQ(Diagram.TextList[0]->theRect.Left, 310);
  // The offset is exchanged with the copy in the same way as the items, so the second restore acts
  // as redo.
  model.RestoreBackup(main);
  EXPECT_EQ(main.Record->DiagramOffset.X, 10);
  model.RestoreBackup(main);
  EXPECT_EQ(main.Record->DiagramOffset.X, 20);
}

TEST_F(MouseEditing, RightClickPopUps) {
  PlotObjectRec& poly = AddPolyLineItem({{200, 200}, {260, 200}, {260, 260}}, true);
  // Only the press is sent, with no release, and the menu is read back from the window. The press
  // also selects the item under the pointer, as the poly-line shows.
  const auto right = [&](DiagramWindowState& w, PlotPoint p) {
    Press(w, p, {}, MouseButton::Right);
    return w.Popup;
  };
  EXPECT_EQ(right(main, {260, 200}), DiagramPopup::Item);
  EXPECT_TRUE(main.AddPointEnabled);
  EXPECT_TRUE(main.DeletePointEnabled);
  EXPECT_FALSE(main.UngroupEnabled);
  EXPECT_TRUE(poly.Selected);

  PlotObjectRec& group = AddDiagramObject(PlotObjecttype::PMeta, {20, 20, 60, 60});
  // An empty group is enough, since Ungroup depends on the object having a group and not on what
  // is in it.
  group.Group = std::make_shared<ObjectGroup>();
  model.UnselectAll(main);
  EXPECT_EQ(right(main, {40, 40}), DiagramPopup::Item);
  EXPECT_TRUE(main.UngroupEnabled);
  EXPECT_FALSE(main.AddPointEnabled);

  // Two items: the selection's menu, Group off while an input is selected.
  DiagramTextRec& input = Text("x", {100, 100, 140, 120}, 0, DiagTextType::inputvar);
  // Both flags are set by hand, and the right press on one of the two keeps the other selected.
  // That is what leads to the selection's menu instead of the item's.
  input.Selected = group.Selected = true;
  EXPECT_EQ(right(main, {40, 40}), DiagramPopup::Selection);
  EXPECT_FALSE(main.GroupEnabled);

  model.UnselectAll(main);
  // Nothing lies under this point, so no menu opens and the press is passed on as a double click.
  EXPECT_EQ(right(main, {500, 300}), DiagramPopup::None);
  EXPECT_EQ(model.calls, std::vector<std::string>{"FormDblClick"});

  model.HideorShowToolBar(main);
  EXPECT_EQ(right(main, {40, 40}), DiagramPopup::None);
  // The count is still the one from before the mode was switched, so in the other mode a right
  // press neither opens a menu nor is passed on.
  EXPECT_EQ(model.calls.size(), 1u);
}

// The menus as they show, "-" for a separator line.
TEST(DiagramPopupMenus, ItemsInOrderWithTheirSeparators) {
  const struct {
    DiagramPopup popup;
    const char* shown;
  } cases[] = {
      {DiagramPopup::Item,
       "Properties,-,Cut,Copy,-,Move Forward,Move to Front,Move Backward,Move to Back,-,"
       "Ungroup,-,Add Point,Delete Point"},
      {DiagramPopup::Selection, "Properties,-,Cut,Copy,-,Group"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const DiagramPopupEntry& entry : DiagramModel::PopupEntries(c.popup)) {
      if (!shown.empty()) shown += ",";
      shown += entry.Caption;
      // A separator belongs to the entry before it. An entry taken out of the list takes its line
      // along, and a flag on the last entry would show as a trailing "-".
      if (entry.SeparatorAfter) shown += ",-";
    }
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(MouseEditing, StatusBarTexts) {
  const SmallInt x = AddMainVariable("x", 1);
  // The item's name is not stored with it. It is the part before the dot in the variable that
  // holds its left position, so "Pump.left" is shown as Pump.
  const SmallInt pumpLeft = AddMainVariable("Pump.left", 10);
  const SmallInt titleLeft = AddMainVariable("Title.left", 10);
  DiagramTextRec& input = Text("x", {10, 10, 60, 30}, 0, DiagTextType::inputvar);
  input.VarNo = x;
  input.VarNo_Left = pumpLeft;
  Text("Title", {10, 40, 60, 60}).VarNo_Left = titleLeft;
  DiagramTextRec& stray = Text("stray", {10, 70, 60, 90});
  // No variable has this number. Showing the item has to cope with it: the name is left out and
  // the field is reset to 0, as checked below.
  stray.VarNo_Left = 999;
  AddDiagramObject(PlotObjecttype::PLine, {100, 10, 200, 10});
  AddDiagramObject(PlotObjecttype::PBox, {100, 30, 140, 60});
  AddDiagramObject(PlotObjecttype::PCircle, {150, 30, 190, 70});
  AddPolyLineItem({{300, 10}, {340, 10}}, true);
  // The last argument tells an open line from a closed shape. The polygon is also hit in its
  // interior, as the point (340,60) below shows.
  AddPolyLineItem({{300, 50}, {380, 50}, {340, 90}}, false);
  AddHotArea("Pump", {400, 200, 500, 260}, 0);

  struct Case {
    PlotPoint at;
    const char* text;
  };
  const Case cases[] = {
      {{20, 20}, " Text input for variable x   Name: Pump"},
      {{20, 50}, " Static text item name: Title"},
      {{20, 80}, " Static text item"},
      {{150, 10}, " Line"},
      {{120, 45}, " Rectangle"},
      {{170, 50}, " Circle"},
      {{320, 10}, " Polyline"},
      {{340, 60}, " Polygon"},
      {{450, 230}, " Active area for child Pump"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Move(main, c.at);
    EXPECT_EQ(main.ActionPanel, c.text);
  }
  // The hot area is the last case of the table, so the pointer still rests on it here. Adding a
  // case after it would break this check.
  EXPECT_EQ(main.Cursor, DiagramCursor::HandPoint);
  EXPECT_EQ(stray.VarNo_Left, 0);
  Move(main, {12, 34});
  EXPECT_EQ(main.CursorPanel, " Cursor: 12, 34");
  // The panel shows the position in the diagram and not in the window: 12 plus the scroll of 30
  // gives 42.
  main.ScrollX = 30;
  Move(main, {12, 34});
  EXPECT_EQ(main.CursorPanel, " Cursor: 42, 34");

  // The scroll is taken back first, so that the points pressed below are the window's own again.
  main.ScrollX = 0;
  DiagramObjects.ObjectList.clear();
  AddDiagramObject(PlotObjecttype::PBox, {100, 30, 140, 60}).Selected = true;
  Press(main, {120, 45});
  ManualNow += 300;
  Move(main, {125, 45});
  EXPECT_EQ(main.ActionPanel, " Moving selected items");
  Release(main, {125, 45});
  // A rubber band right after says nothing of the drag.
  Press(main, {500, 300});
  EXPECT_EQ(main.ActionPanel, "");
  Release(main, {500, 300});
}

}  // namespace zol::test
