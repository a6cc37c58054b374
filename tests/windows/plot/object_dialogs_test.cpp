// The line, box and poly-line dialogs on the Plot window's objects, and on
// the objects of a Diagram window (a stand-in that keeps the shared list)
// with their named-object links.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/program_flags.h"
#include "core/recording_user_interface.h"
#include "core/sounds.h"
#include "core/ticks.h"
#include "core/variable_lookup.h"
#include "plot/plot_list.h"
#include "tests/windows/plot/plot_editing_fixture.h"
#include "windows/plot/box_dialog.h"
#include "windows/plot/line_dialog.h"
#include "windows/plot/plot_item_stream.h"
#include "windows/plot/plot_items.h"
#include "windows/plot/polyline_dialog.h"

namespace zol {
namespace test {
// Set up outside this test; Sounds() reads its list of recorded sounds.
extern RecordingUserInterface* CurrentFakeUI;
}
namespace {

// The red byte is the lowest one, as in Windows colour values, so 0x0000FF is red and not blue.
constexpr TColor Red = 0x0000FF, White = 0xFFFFFF;

using Sides4 = std::array<int, 4>;
// Turns a rectangle into an array that EXPECT_EQ can compare and print, in the order left, top,
// right, bottom.
Sides4 Sides(const SmallRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

// The main Diagram window with its shared object list; its own window is
// number 0.
class FixtureDiagram : public DiagramWindow {
 public:
  // Registers this object as the program's Diagram window; the destructor takes the registration
  // back. Copying is deleted because the registration holds this object's own address.
  FixtureDiagram() { SetWindow<DiagramWindow>(this); }
  ~FixtureDiagram() override { SetWindow<DiagramWindow>(nullptr); }
  FixtureDiagram(const FixtureDiagram&) = delete;
  FixtureDiagram& operator=(const FixtureDiagram&) = delete;

  std::int32_t DiagramWindowNo() override { return 0; }
  // Writes each object through a one-element list of its own, so that record i belongs to
  // objects[i], the index SetObjectRecord and RemoveObject take. A copy is written because the
  // list owns its items.
  std::vector<std::string> ObjectRecords() override {
    std::vector<std::string> records;
    for (const auto& object : objects) {
      ObjectItemList one;
      one.push_back(std::make_unique<PlotObjectRec>(*object));
      records.push_back(WritePlotItemStreams({}, one).Objects);
    }
    return records;
  }
  // Reads the record back into a new object and destroys the one that was at this index. A
  // reference returned by Add() dangles afterwards, which is why the tests look at diagram.objects
  // again after OK. The index is not checked.
  void SetObjectRecord(std::int32_t index, const std::string& record) override {
    objects[static_cast<std::size_t>(index)] =
        std::move(ReadPlotItemStream(record, true)->Objects.front());
  }
  // Later objects move down by one: after removing index 0, the object that was at 1 is at 0.
  // Indexes taken before a removal no longer fit behind it.
  void RemoveObject(std::int32_t index) override { objects.erase(objects.begin() + index); }
  void MakeBackup() override { ++backups; }
  void DisposeBackup() override { ++disposed; }
  // Counts selected objects of window 0, this window's own number. A selected object of window 2
  // adds nothing.
  std::int32_t NObjectItemsSelected() override {
    std::int32_t n = 0;
    for (const auto& object : objects) n += object->Selected && object->WindowNo == 0;
    return n;
  }
  // Clears the selection in the whole shared list, objects of other windows included.
  void UnselectAll() override {
    for (auto& object : objects) object->Selected = false;
  }

  // The returned reference survives further Add() calls, since the vector holds pointers and the
  // object itself does not move. It ends when the object is replaced or removed.
  PlotObjectRec& Add(PlotObjecttype type, SmallRect r, bool selected = true) {
    objects.push_back(std::make_unique<PlotObjectRec>());
    PlotObjectRec& object = *objects.back();
    object.ObjectType = type;
    object.theRect = r;
    object.Selected = selected;
    return object;
  }

  ObjectItemList objects;
  // Calls are merely counted; no copy of the objects is kept or restored, so a test can see that a
  // dialog asked for a backup or gave it up, but not undo anything.
  int backups = 0, disposed = 0;
};

class ObjectDialogTest : public test::PlotEditing {
 protected:
  // The base fixture is set up first, then the screen size is fixed, because coordinates are
  // limited by it: LineDialogOK types 9999 for X1 and expects 1910, ten less than the width.
  void SetUp() override {
    PlotEditing::SetUp();
    plotView.screen = {1920, 1080};
  }
  // Adds a line to the Plot window's list, selected unless told otherwise, so several calls in one
  // test build up a multiple selection.
  PlotObjectRec& Line(SmallRect r, bool selected = true) {
    PlotObjectRec& line = AddObject(PlotObjecttype::PLine, r);
    line.Selected = selected;
    return line;
  }
  // The number of sounds so far; the next one may sound at once.
  static std::size_t Sounds() {
    // Puts the last beep 5000 ticks back, so that a beep soon after an earlier one is still
    // recorded. Tests take the count before a click and compare it with the count after.
    LastBeepTime = TickCount() - 5000;
    return test::CurrentFakeUI->sounds.size();
  }
  // Variables are numbered from 1 to NVars and a link of 0 means none. A number outside that range
  // gives "-", so a missing link shows up as a wrong name and not as a read outside the table.
  static std::string VariableName(SmallInt n) {
    return n > 0 && n <= MainBlock->NVars ? MainBlock->Variable[n]->Name : std::string("-");
  }
};

TEST_F(ObjectDialogTest, LineDialogOpensOnTheSelectedLine) {
  PlotObjectRec& line = Line({10, 20, 300, 40});
  line.LineNo = 0;
  line.AnimateOrder = 7;
  // Animation has to be on in the plot before the dialog opens, or the animation group expected
  // below would not show.
  WorkingPlot.PlotWInfo.Animate = 1;
  PlotLineDialog dialog;
  dialog.FormActivate();
  EXPECT_EQ(dialog.aPlotObjectPtr, &line);
  EXPECT_EQ(line.LineNo, 1) << "a line of no kind becomes solid";
  EXPECT_EQ(dialog.Caption, "Plot Line Characteristics");
  EXPECT_EQ(dialog.StartXE.Text + "," + dialog.StartYE.Text + "," + dialog.EndXE.Text + "," +
                dialog.EndYE.Text,
            "10,20,300,40");
  EXPECT_TRUE(dialog.StartXE.Enabled);
  EXPECT_TRUE(dialog.AnimationGroup.Visible);
  // The sign of AnimateOrder carries the comparison: 7 means frame 7 alone, while -4 further down
  // means from frame 4 on. The spin box shows the number without its sign.
  EXPECT_EQ(dialog.SpinFrame.Value, 7);
  EXPECT_EQ(dialog.EqualGreaterCB.Value, FrameEqual);

  line.AnimateOrder = -4;
  // The first line is still selected, as its dialog was never closed with OK, so these two make
  // three.
  Line({0, 0, 5, 5});
  Line({0, 0, 9, 9});
  PlotLineDialog three;
  three.FormActivate();
  EXPECT_EQ(three.SpinFrame.Value, 4);
  EXPECT_EQ(three.EqualGreaterCB.Value, FrameAtLeast);
  // One pair of end points cannot describe several lines, so the coordinate edits are locked while
  // the look can still be changed.
  for (const ObjectDialogControl* edit :
       {&three.StartXE, &three.StartYE, &three.EndXE, &three.EndYE})
    EXPECT_FALSE(edit->Enabled) << "three lines selected";

  // The arrow preview's rows and the type list's samples.
  three.SolidArrowImageMouseDown(60);
  // The click at height 60 lies 6 below the preview row at 54 and 16 above the one at 76, so it
  // belongs to row 2, the open arrow.
  EXPECT_EQ(three.ArrowHead, ArrowHeadType::Open);
  std::vector<int> rows;
  for (int row = 0; row < 5; ++row) rows.push_back(PlotLineDialog::PreviewRowY(row));
  // The samples are not in numeric order: positions 1 and 2 hold kinds 3 and 2. This is separate
  // from LineNo, which is stored as the list position plus one.
  const std::vector<int> kinds(ObjectLineSampleKinds.begin(), ObjectLineSampleKinds.end());
  EXPECT_EQ(rows, (std::vector<int>{10, 32, 54, 76, 98}));
  EXPECT_EQ(kinds, (std::vector<int>{1, 3, 2, 4, 5, 6, 7, 8}));
}

TEST_F(ObjectDialogTest, LineDialogOK) {
  // One set of typed values with the outcome of OK: whether the dialog closes, and the rectangle
  // and animation order the line then holds.
  struct Case {
    const char* name;
    std::string x1, y2;
    int frame, equalGreater;
    bool accepted;
    SmallRect rect;
    SmallInt animateOrder;
  };
  // A place beyond the screen is pulled in and accepted, while an empty or non-numeric one is
  // refused. Frame 5 with FrameAtLeast is stored as -5; frame 0 has no negative, so it stays 0 and
  // stands for every frame.
  const Case cases[] = {
      {"X1 beyond the screen", "9999", "70", 3, FrameEqual, true, {1910, 20, 300, 70}, 3},
      {"from frame 5 on", "10", "70", 5, FrameAtLeast, true, {10, 20, 300, 70}, -5},
      {"from frame 0 on: every frame", "10", "70", 0, FrameAtLeast, true, {10, 20, 300, 70}, 0},
      {"empty Y2", "10", "", 5, FrameEqual, false, {10, 20, 300, 40}, 0},
      {"Y2 not a number", "10", "4a", 5, FrameEqual, false, {10, 20, 300, 40}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the previous case's line could still be selected, and the dialog would open on
    // more than one line.
    WorkingPlot.PlotObjectList->clear();
    WorkingPlot.PlotWInfo.Animate = 1;
    PlotObjectRec& line = Line({10, 20, 300, 40});
    line.LineNo = 1;
    PlotLineDialog dialog;
    dialog.FormActivate();
    dialog.StartXE.Text = c.x1;
    dialog.EndYE.Text = c.y2;
    dialog.SpinFrame.Value = c.frame;
    dialog.EqualGreaterCB.Value = c.equalGreater;
    dialog.LineBox.Value = 3;
    dialog.LineColor = Red;
    const std::size_t sounds = Sounds();
    // Set to true so that the check at the end proves OK itself marked the document as changed,
    // which it does even when it refuses.
    DocumentSaved = true;
    dialog.OKBtnClick();
    EXPECT_EQ(dialog.ModalResult == ObjectDialogBase::Result::OK, c.accepted);
    EXPECT_EQ(dialog.Refused, c.accepted ? nullptr : &dialog.EndYE);
    EXPECT_EQ(Sounds() > sounds, !c.accepted);
    EXPECT_EQ(Sides(line.theRect), Sides(c.rect));
    // In the refused cases the order is still 0 although frame 5 was set: the animation is stored
    // after the places have passed, unlike the look.
    EXPECT_EQ(line.AnimateOrder, c.animateOrder);
    EXPECT_EQ(line.LineNo, 4) << "the look is stored before the places are checked";
    EXPECT_EQ(line.LineColor, Red);
    EXPECT_FALSE(DocumentSaved);
  }
}

TEST_F(ObjectDialogTest, LineDialogGivesTheOtherLinesItsLook) {
  // The dialog edits the first selected line; the others get its look, but not its coordinates.
  PlotObjectRec& edited = Line({10, 20, 300, 40});
  PlotObjectRec& second = Line({50, 60, 70, 80});
  PlotObjectRec& third = Line({1, 2, 3, 4});
  PlotObjectRec& unselected = Line({5, 5, 6, 6}, false);
  PlotLineDialog dialog;
  dialog.FormActivate();
  // Stops here if the selection is wrong, since the checks below would then say nothing about the
  // other lines.
  ASSERT_EQ(dialog.NSelected, 3);
  dialog.LineColor = Red;
  dialog.LineBox.Value = 1;
  dialog.ArrowHead = ArrowHeadType::Stick;
  dialog.SizeBar.Value = 8;
  dialog.OKBtnClick();
  for (const PlotObjectRec* line : {&edited, &second, &third}) {
    EXPECT_EQ(line->LineColor, Red);
    EXPECT_EQ(line->LineNo, 2);
    EXPECT_EQ(line->ArrowHead, ArrowHeadType::Stick);
    // For a line, Curvature holds the arrow size from SizeBar; for a box the same field holds the
    // corner rounding.
    EXPECT_EQ(line->Curvature, 8);
  }
  EXPECT_EQ(Sides(second.theRect), (Sides4{50, 60, 70, 80})) << "the others keep their places";
  EXPECT_EQ(Sides(third.theRect), (Sides4{1, 2, 3, 4}));
  EXPECT_EQ(unselected.LineColor, 0);
  // OK also clears the selection, so a test that opens a second dialog on the same Plot object has
  // to select it again.
  EXPECT_EQ(NObjectItemsSelected(), 0);
}

TEST_F(ObjectDialogTest, DeleteRemovesTheSelectedObjectsOfTheKindAndCancelKeepsThem) {
  Line({10, 20, 300, 40});
  // Selected as well, but of another kind: the line dialog's Delete has to leave it alone.
  AddObject(PlotObjecttype::PBox, {0, 0, 10, 10}).Selected = true;
  Line({1, 2, 3, 4});
  Line({5, 5, 6, 6}, false);
  PlotLineDialog cancelled;
  cancelled.FormActivate();
  // An edit that must not reach the line, since Cancel follows.
  cancelled.StartXE.Text = "99";
  cancelled.CancelBtnClick();
  EXPECT_EQ(cancelled.ModalResult, ObjectDialogBase::Result::Cancel);
  EXPECT_EQ((*WorkingPlot.PlotObjectList)[0]->theRect.Left, 10);

  // Cancel kept both the lines and their selection, so this dialog opens on the same two and
  // Delete has something to remove.
  PlotLineDialog dialog;
  dialog.FormActivate();
  dialog.DeleteClick();
  EXPECT_EQ(dialog.ModalResult, ObjectDialogBase::Result::OK);
  ASSERT_EQ(WorkingPlot.PlotObjectList->size(), 2u) << "the box and the unselected line stay";
  EXPECT_EQ((*WorkingPlot.PlotObjectList)[0]->ObjectType, PlotObjecttype::PBox);
  // Of the lines at indexes 0, 2 and 3, the first two are gone and the unselected one with left
  // side 5 has moved up behind the box.
  EXPECT_EQ((*WorkingPlot.PlotObjectList)[1]->theRect.Left, 5);
}

TEST_F(ObjectDialogTest, BoxDialog) {
  // Drawn right to left: normalised at opening, also after Cancel.
  PlotObjectRec& box = AddObject(PlotObjecttype::PBox, {150, 80, 50, 30});
  box.Selected = true;
  box.Curvature = 12;
  PlotBoxDialog cancelled;
  cancelled.FormActivate();
  EXPECT_EQ(cancelled.Caption, "Plot Object Characteristics");
  EXPECT_EQ(cancelled.WidthE.Text, "100");
  EXPECT_EQ(cancelled.HeightE.Text, "50");
  cancelled.CancelBtnClick();
  // The corners were swapped when the dialog opened, and Cancel does not swap them back:
  // 150,80,50,30 stays 50,30,150,80.
  EXPECT_EQ(Sides(box.theRect), (Sides4{50, 30, 150, 80}));

  PlotBoxDialog dialog;
  dialog.FormActivate();
  // The edit is entered before it changes, as a user would do it. The box is 100 by 50, so a width
  // of 150 asks for a height of 75.
  dialog.WidthEEnter();
  dialog.WidthEChange("150");
  EXPECT_EQ(dialog.HeightE.Text, "75") << "the aspect ratio is fixed";
  // With the ratio released, a new height of 60 leaves the width at 150.
  dialog.AspectCB.Checked = false;
  dialog.HeightEChange("60");
  EXPECT_EQ(dialog.WidthE.Text, "150");

  // Style 0 resets the fill colour to white; choosing a colour afterwards moves the style on to 1,
  // as otherwise the colour would not be seen.
  dialog.FillStyleBoxChange(0);
  EXPECT_EQ(dialog.FillColor, White);
  dialog.FillColorChosen(Red);
  EXPECT_EQ(dialog.FillStyleBox.Value, 1) << "a colour shows: Solid";

  const ObjectPreview preview = dialog.Facsimile();
  EXPECT_FALSE(preview.Ellipse);
  EXPECT_EQ(preview.Width, 69);
  EXPECT_EQ(preview.Height, 45);
  // The shape is 59 by 30, close to the 2:1 of the box as stored, not the 150 by 60 typed above,
  // which OK has yet to store.
  EXPECT_EQ(preview.Shape, (TRect{5, 10, 64, 40}));
  EXPECT_EQ(preview.Corner, 12);
  dialog.CurveBar.Value = 20;
  dialog.OKBtnClick();
  EXPECT_EQ(dialog.ModalResult, ObjectDialogBase::Result::OK);
  // The top left corner stays at 50,30; the new size gives the right side 50 + 150 = 200 and the
  // bottom 30 + 60 = 90.
  EXPECT_EQ(Sides(box.theRect), (Sides4{50, 30, 200, 90}));
  EXPECT_EQ(box.Curvature, 20);
  EXPECT_EQ(box.FillColor, Red);
  EXPECT_EQ(box.FillStyleNo, 1);
}

TEST_F(ObjectDialogTest, BoxDialogRefusesSizesThatAreNoSides) {
  // No number, a number above 32767, the largest a signed 16-bit side can hold, and no text at
  // all.
  for (const char* width : {"abc", "40000", ""}) {
    SCOPED_TRACE(width);
    WorkingPlot.PlotObjectList->clear();
    PlotObjectRec& box = AddObject(PlotObjecttype::PBox, {50, 30, 150, 80});
    box.Selected = true;
    PlotBoxDialog dialog;
    dialog.FormActivate();
    dialog.WidthE.Text = width;
    dialog.LineBox.Value = 2;
    const std::size_t sounds = Sounds();
    dialog.OKBtnClick();
    EXPECT_EQ(dialog.ModalResult, ObjectDialogBase::Result::None);
    EXPECT_EQ(dialog.Refused, &dialog.WidthE);
    EXPECT_GT(Sounds(), sounds);
    EXPECT_EQ(Sides(box.theRect), (Sides4{50, 30, 150, 80}));
    // List position 2 is stored as line type 3 although the width was refused: as with lines, the
    // look is stored before the sizes are checked.
    EXPECT_EQ(box.LineNo, 3);
  }
}

TEST_F(ObjectDialogTest, EllipsePreviewAndCurvature) {
  PlotObjectRec& ellipse = AddObject(PlotObjecttype::PCircle, {0, 0, 200, 100});
  ellipse.Selected = true;
  // An ellipse has no corners to round, so the bar is hidden and OK sets this left-over value to
  // 0.
  ellipse.Curvature = 9;
  PlotBoxDialog dialog;
  dialog.FormActivate();
  EXPECT_EQ(dialog.HelpTopic, 239);
  EXPECT_FALSE(dialog.CurveBar.Visible);
  ObjectPreview preview = dialog.Facsimile();
  EXPECT_TRUE(preview.Ellipse);
  // 60 by 30 keeps the 2:1 of the 200 by 100 ellipse.
  EXPECT_EQ(preview.Shape, (TRect{5, 20, 65, 50}));
  EXPECT_TRUE(preview.Outline);
  dialog.LineBoxChange(3);
  EXPECT_FALSE(dialog.Facsimile().Outline) << "line type None";
  dialog.OKBtnClick();
  EXPECT_EQ(ellipse.Curvature, 0);
}

TEST_F(ObjectDialogTest, BoxDialogGivesTheOtherObjectsItsLook) {
  WorkingPlot.PlotWInfo.Animate = 1;
  PlotObjectRec& edited = AddObject(PlotObjecttype::PBox, {0, 0, 10, 10});
  PlotObjectRec& line = Line({0, 0, 5, 5});
  PlotObjectRec& ellipse = AddObject(PlotObjecttype::PCircle, {20, 20, 40, 40});
  // The line is already selected by Line(), which makes three with these two.
  for (PlotObjectRec* o : {&edited, &ellipse}) o->Selected = true;
  // Both others start with a filled arrow, to show that the line keeps it while the ellipse loses
  // it.
  line.ArrowHead = ArrowHeadType::Filled;
  line.Curvature = 3;
  ellipse.ArrowHead = ArrowHeadType::Filled;
  PlotBoxDialog dialog;
  dialog.FormActivate();
  EXPECT_FALSE(dialog.LocationGroup.Enabled) << "three selected";
  dialog.CurveBar.Value = 15;
  dialog.LineColor = Red;
  dialog.FillStyleBoxChange(4);
  dialog.LockedB.Checked = true;
  dialog.SpinFrame.Value = 2;
  dialog.EqualGreaterCB.Value = FrameEqual;
  dialog.OKBtnClick();
  for (const PlotObjectRec* o : {&line, &ellipse}) {
    EXPECT_EQ(o->LineColor, Red);
    EXPECT_EQ(o->FillStyleNo, 4);
    EXPECT_TRUE(o->Locked);
    EXPECT_EQ(o->AnimateOrder, 2);
  }
  // As one of the other objects the ellipse takes over the box's rounding of 15; an ellipse that
  // is itself the edited object is stored with 0.
  EXPECT_EQ(ellipse.Curvature, 15);
  EXPECT_EQ(ellipse.ArrowHead, ArrowHeadType::none);
  EXPECT_EQ(line.Curvature, 3) << "a line keeps its arrow";
  EXPECT_EQ(line.ArrowHead, ArrowHeadType::Filled);
  EXPECT_EQ(Sides(line.theRect), (Sides4{0, 0, 5, 5}));

  // A picture shows neither type, line nor fill.
  WorkingPlot.PlotObjectList->clear();
  AddObject(PlotObjecttype::PMeta, {0, 0, 30, 30}).Selected = true;
  PlotBoxDialog picture;
  picture.FormActivate();
  EXPECT_FALSE(picture.TypeGroup.Visible);
  EXPECT_FALSE(picture.LineGroup.Visible);
  EXPECT_FALSE(picture.FillGroup.Visible);
  EXPECT_TRUE(picture.PMetaTransparent.Visible);
}

TEST_F(ObjectDialogTest, PolyLineDialog) {
  PlotObjectRec& poly = AddPoly({{100, 50}, {160, 90}, {120, 140}});
  poly.theRect = {100, 50, 160, 140};
  poly.Selected = true;
  poly.Smooth = true;
  PolyLineDialog dialog;
  dialog.FormActivate();
  EXPECT_EQ(dialog.Caption, "Diagram Polyline Characteristics") << "both windows name it so";
  EXPECT_TRUE(dialog.SmoothBox.Visible);
  EXPECT_FALSE(dialog.FillBox.Visible);
  EXPECT_EQ(dialog.LeftE.Text, "100");
  // Moving the left side from 100 to 130 shifts all three points by 30 to the right and leaves
  // their heights alone; the bounds are then 130 to 190.
  dialog.LeftE.Text = "130";
  dialog.OKBtnClick();
  EXPECT_EQ(dialog.ModalResult, ObjectDialogBase::Result::OK);
  EXPECT_EQ((*poly.Pts)[0], (PlotPoint{130, 50}));
  EXPECT_EQ((*poly.Pts)[1], (PlotPoint{190, 90}));
  EXPECT_EQ((*poly.Pts)[2], (PlotPoint{150, 140}));
  EXPECT_EQ(Sides(poly.theRect), (Sides4{130, 50, 190, 140})) << "the bounds follow the points";
  EXPECT_TRUE(poly.Smooth);

  // A polygon: no Smooth box, and no smoothing after OK; a fill colour
  // shows.
  poly.SingleArrow = false;
  // OK on the first dialog cleared the selection.
  poly.Selected = true;
  PolyLineDialog polygon;
  polygon.FormActivate();
  EXPECT_EQ(polygon.Caption, "Diagram Polygon Characteristics");
  EXPECT_FALSE(polygon.SmoothBox.Visible);
  EXPECT_TRUE(polygon.FillBox.Visible);
  polygon.FillStyleBoxChange(0);
  polygon.FillColorChosen(Red);
  EXPECT_EQ(polygon.FillStyleBox.Value, 1);
  // The empty top is refused, yet Smooth, colour and fill style below have already changed, since
  // they are stored first.
  polygon.TopE.Text = "";
  polygon.OKBtnClick();
  EXPECT_EQ(polygon.Refused, &polygon.TopE);
  EXPECT_FALSE(poly.Smooth);
  EXPECT_EQ(poly.FillColor, Red);
  EXPECT_EQ(poly.FillStyleNo, 1);
}

TEST_F(ObjectDialogTest, PolyLineDialogWithTwoSelected) {
  PlotObjectRec& first = AddPoly({{0, 0}, {10, 10}});
  PlotObjectRec& second = AddPoly({{50, 50}, {60, 70}});
  first.Selected = second.Selected = true;
  PolyLineDialog dialog;
  dialog.FormActivate();
  // One set of bounds cannot serve two poly-lines, so the group is hidden and the second keeps its
  // points.
  EXPECT_FALSE(dialog.BoundsG.Visible);
  dialog.LineColor = Red;
  dialog.LineBox.Value = 4;
  dialog.OKBtnClick();
  EXPECT_EQ(second.LineColor, Red);
  EXPECT_EQ(second.LineNo, 5);
  EXPECT_EQ((*second.Pts)[1], (PlotPoint{60, 70}));
}

// The named-object links of a Diagram window's objects.
class NamedObjectTest : public ObjectDialogTest {
 protected:
  // Activates the dialog on this fixture's Diagram window.
  template <class Dialog>
  void OpenOnDiagram(Dialog& dialog) {
    // Both fields have to be set before FormActivate(), which reads the object from the window
    // they name and chooses captions and groups by it.
    dialog.isDiagramW = true;
    dialog.theDiagramForm = &diagram;
    dialog.FormActivate();
  }
  FixtureDiagram diagram;
};

TEST_F(NamedObjectTest, LineNames) {
  PlotObjectRec& line = diagram.Add(PlotObjecttype::PLine, {10, 20, 300, 40});
  line.LineColor = Red;
  line.LineNo = 3;
  PlotLineDialog dialog;
  OpenOnDiagram(dialog);
  EXPECT_EQ(dialog.Caption, "Diagram Line Characteristics");
  EXPECT_TRUE(dialog.ObjectNameGroup.Visible);
  EXPECT_FALSE(dialog.AnimationGroup.Visible);
  // Opening on a Diagram window takes a backup at once, before anything is edited.
  EXPECT_EQ(diagram.backups, 1);
  // The name of an array element: the part for the property goes in front of the index, so the
  // left end becomes A.X1[2] and not A[2].X1.
  dialog.NameEdit.Text = "A[2]";
  dialog.NameEditChange();
  EXPECT_TRUE(dialog.X1Label.Underlined);
  EXPECT_TRUE(dialog.HideB.Underlined);
  dialog.OKBtnClick();
  ASSERT_EQ(dialog.ModalResult, ObjectDialogBase::Result::OK);
  // Taken from the list again, because storing the record may have replaced the object that line
  // refers to.
  const PlotObjectRec& stored = *diagram.objects[0];
  // Each link with the guess its new variable should get: the line's current coordinates, colour
  // and type, and 0 for hide, as the line is visible.
  const std::vector<std::pair<SmallInt, Extended>> links = {
      {stored.VarNo[1], 10}, {stored.VarNo[2], 20},        {stored.VarNo[3], 300},
      {stored.VarNo[4], 40}, {stored.LineColorVarNo, Red}, {stored.HideVarNo, 0},
      {stored.LineVarNo, 3}};
  const std::vector<std::string> names = {"A.X1[2]",    "A.Y1[2]",   "A.X2[2]",      "A.Y2[2]",
                                          "A.Color[2]", "A.Hide[2]", "A.Linetype[2]"};
  for (std::size_t i = 0; i < links.size(); ++i) {
    EXPECT_EQ(VariableName(links[i].first), names[i]);
    // A missing link has already failed the name check; looking up variable 0 or below would only
    // add a bad read to it.
    if (links[i].first > 0) {
      EXPECT_EQ(MainBlock->Variable[links[i].first]->Guess, links[i].second) << names[i];
    }
  }
  // A new dialog has no memory of the typed text, so the name must come back from the stored
  // links.
  PlotLineDialog again;
  OpenOnDiagram(again);
  EXPECT_EQ(again.NameEdit.Text, "A[2]");

  // Emptying the name cuts the links: the object's variable numbers go back to 0.
  again.NameEdit.Text = "";
  again.NameEditChange();
  EXPECT_FALSE(again.X1Label.Underlined);
  again.OKBtnClick();
  const PlotObjectRec& cleared = *diagram.objects[0];
  for (SmallInt link : {cleared.VarNo[1], cleared.VarNo[4], cleared.LineColorVarNo,
                        cleared.HideVarNo, cleared.LineVarNo})
    EXPECT_EQ(link, 0);
}

TEST_F(NamedObjectTest, RefusedNamesCreateNoVariable) {
  // A dot inside the name, a digit at the start, and a closing bracket without an opening one.
  for (const char* name : {"a.b", "1abc", "B]"}) {
    SCOPED_TRACE(name);
    diagram.objects.clear();
    diagram.Add(PlotObjecttype::PBox, {10, 20, 110, 70});
    // Counted before the dialog opens, so a variable created ahead of the refusal would be
    // noticed.
    const std::int32_t variables = MainBlock->NVars;
    PlotBoxDialog dialog;
    OpenOnDiagram(dialog);
    dialog.NameEdit.Text = name;
    dialog.OKBtnClick();
    EXPECT_EQ(dialog.ModalResult, ObjectDialogBase::Result::None);
    EXPECT_EQ(dialog.Refused, &dialog.NameEdit);
    EXPECT_EQ(MainBlock->NVars, variables);
  }
}

TEST_F(NamedObjectTest, BoxNamesAndAngles) {
  PlotObjectRec& box = diagram.Add(PlotObjecttype::PBox, {10, 20, 110, 70});
  box.Angle = 30;
  PlotBoxDialog dialog;
  OpenOnDiagram(dialog);
  EXPECT_EQ(dialog.Caption, "Diagram Object Characteristics");
  EXPECT_EQ(dialog.AngleEdit.Text, "30");
  dialog.NameEdit.Text = "B";
  // More than two full turns: 725 - 2 * 360 = 5 is stored.
  dialog.AngleEdit.Text = "725";
  dialog.OKBtnClick();
  ASSERT_EQ(dialog.ModalResult, ObjectDialogBase::Result::OK);
  const PlotObjectRec& stored = *diagram.objects[0];
  EXPECT_EQ(stored.Angle, 5);
  const std::vector<std::pair<SmallInt, std::string>> links = {
      {stored.VarNo[1], "B.left"},
      {stored.VarNo[2], "B.top"},
      {stored.VarNo[3], "B.width"},
      {stored.VarNo[4], "B.height"},
      {stored.AngleVarNo, "B.angle"},
      {stored.FillColorVarNo, "B.fillColor"},
      {stored.LineColorVarNo, "B.lineColor"},
      {stored.FillStyleVarNo, "B.FillType"},
      {stored.LineVarNo, "B.LineType"},
      {stored.TransparentVarNo, "B.Transparent"},
      {stored.HideVarNo, "B.hide"}};
  for (const auto& [link, name] : links) EXPECT_EQ(VariableName(link), name);
  EXPECT_EQ(MainBlock->Variable[stored.HideVarNo]->Guess, 0);
  PlotBoxDialog reopened;
  diagram.objects[0]->Selected = true;
  OpenOnDiagram(reopened);
  EXPECT_EQ(reopened.NameEdit.Text, "B");
  reopened.CancelBtnClick();

  // The typed angle, the angle the object holds after OK, and whether OK beeps and leaves the
  // dialog open.
  struct Angle {
    const char* text;
    SmallInt stored;
    bool sound;
  };
  // The cases build on one another: the 5 stored above survives "abc", which passes silently, and
  // "-", which is refused with a beep. Empty text means 0 and comes last because it changes the
  // angle.
  for (const Angle& a : {Angle{"abc", 5, false}, Angle{"-", 5, true}, Angle{"", 0, false}}) {
    SCOPED_TRACE(a.text);
    diagram.objects[0]->Selected = true;
    PlotBoxDialog again;
    OpenOnDiagram(again);
    again.AngleEdit.Text = a.text;
    again.NameEdit.Text = "C";
    const std::size_t sounds = Sounds();
    again.OKBtnClick();
    EXPECT_EQ(diagram.objects[0]->Angle, a.stored);
    EXPECT_EQ(Sounds() > sounds, a.sound);
    EXPECT_EQ(again.ModalResult == ObjectDialogBase::Result::OK, !a.sound);
    EXPECT_EQ(again.Refused, nullptr) << "the angle edit is not focused";
    EXPECT_EQ(VariableName(diagram.objects[0]->VarNo[1]), "C.left") << "the name still runs";
  }
}

TEST_F(NamedObjectTest, PolygonNames) {
  PlotObjectRec& polygon = diagram.Add(PlotObjecttype::PPolyLine, {40, 60, 90, 120});
  // The points are optional and absent in a new object, so they have to be created before they are
  // filled in, and NPts set to match.
  polygon.Pts.emplace();
  (*polygon.Pts)[0] = {40, 60};
  (*polygon.Pts)[1] = {90, 120};
  polygon.NPts = 2;
  PolyLineDialog dialog;
  OpenOnDiagram(dialog);
  EXPECT_EQ(dialog.Caption, "Diagram Polygon Characteristics");
  dialog.NameEdit.Text = "P";
  dialog.NameEditChange();
  EXPECT_TRUE(dialog.LeftLabel.Underlined);
  dialog.OKBtnClick();
  const PlotObjectRec& stored = *diagram.objects[0];
  const std::vector<std::pair<SmallInt, std::string>> links = {
      {stored.VarNo[1], "P.Left"},
      {stored.VarNo[2], "P.top"},
      {stored.LineColorVarNo, "P.LineColor"},
      {stored.LineVarNo, "P.LineType"},
      {stored.FillColorVarNo, "P.FillColor"},
      {stored.HideVarNo, "P.Hide"},
      {stored.TransparentVarNo, "P.Transparent"},
      {stored.FillStyleVarNo, "P.FillType"}};
  for (const auto& [link, name] : links) EXPECT_EQ(VariableName(link), name);
  // The value comes from the left side of the rectangle, 40.
  EXPECT_EQ(MainBlock->Variable[stored.VarNo[1]]->Value, 40) << "P.Left holds Left";
}

TEST_F(NamedObjectTest, DiagramDeleteAndCancel) {
  diagram.Add(PlotObjecttype::PLine, {0, 0, 5, 5});
  diagram.Add(PlotObjecttype::PBox, {0, 0, 5, 5});
  // Selected like the others, but owned by window 2, so neither the selection count nor Delete may
  // include it.
  diagram.Add(PlotObjecttype::PLine, {0, 0, 9, 9}).WindowNo = 2;  // another window's
  PlotLineDialog cancelled;
  OpenOnDiagram(cancelled);
  cancelled.CancelBtnClick();
  // Cancel gives up the backup that opening the dialog had made.
  EXPECT_EQ(diagram.disposed, 1);
  PlotLineDialog dialog;
  OpenOnDiagram(dialog);
  dialog.DeleteClick();
  // Of two selected lines just the one in window 0 is removed; the box stays for its kind, the
  // other line for its window.
  ASSERT_EQ(diagram.objects.size(), 2u);
  EXPECT_EQ(diagram.objects[0]->ObjectType, PlotObjecttype::PBox);
  EXPECT_EQ(diagram.objects[1]->WindowNo, 2);
}

}  // namespace
}  // namespace zol
