// The drawing tools of a diagram window's tool bar, driven through the
// model's buttons and mouse handlers with the manual clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/alerts.h"
#include "core/main_window_shell.h"
#include "core/program_flags.h"
#include "plot/diagram_objects.h"
#include "tests/support/fixture.h"
#include "tests/support/manual_clock.h"
#include "tests/windows/diagram/diagram_fixture.h"

namespace zol::test {
namespace {

// Draws with a diagram window's tools by sending the model mouse, key and button calls, then
// checks the objects that land in the global DiagramObjects list. RecordingToolsModel replaces the
// object dialog with a list of the kinds asked for, so a button pressed over a selected object can
// be checked without a display. The fixture puts the model in the DiagramWindow slot, and its
// helpers send press, move and release in client coordinates. Time comes from ManualNow, so the
// spacing of two releases is exact.
class RecordingToolsModel : public DiagramModel {
 public:
  std::vector<PlotObjecttype> dialogs;
  void OpenObjectDialog(DiagramWindowState&, PlotObjecttype kind) override {
    dialogs.push_back(kind);
  }
};

class DrawingTools : public ::testing::Test {
 protected:
  RecordingToolsModel model;
  DiagramWindowState& main = model.MainWindow();
  // An alias of the program's own list, which outlives each test; SetUp and TearDown therefore
  // both empty it.
  std::vector<std::unique_ptr<PlotObjectRec>>& objects = DiagramObjects.ObjectList;

  void SetUp() override {
    SetWindow<DiagramWindow>(&model);
    objects.clear();
    UseManualClock(100000);
    // A fixed place for the tool bar gives the dragging test its starting numbers.
    main.Record->ToolBarLeft = 400;
    main.Record->ToolBarTop = 10;
  }
  void TearDown() override {
    model.DisposeBackup();
    objects.clear();
    // The slot holds a pointer to a member of this fixture, so it must be emptied before the
    // fixture is destroyed.
    SetWindow<DiagramWindow>(nullptr);
  }
  // Advances the clock 300 ms after the release, so that a following click falls outside the 100
  // ms in which a second release would end a poly-line.
  void Click(PlotPoint p, MouseKeys keys = {}, MouseButton button = MouseButton::Left) {
    model.FormMouseDown(main, button, keys, p.X, p.Y);
    model.FormMouseUp(main, button, keys, p.X, p.Y);
    ManualNow += 300;
  }
  void DragTo(PlotPoint from, PlotPoint to, MouseKeys keys = {}) {
    model.FormMouseDown(main, MouseButton::Left, keys, from.X, from.Y);
    model.FormMouseMove(main, keys, to.X, to.Y);
    model.FormMouseUp(main, MouseButton::Left, keys, to.X, to.Y);
  }
  // Needs at least one object, since back() of an empty vector is undefined.
  const SmallRect& Last() { return objects.back()->theRect; }
};

TEST_F(DrawingTools, LinesTakeTheDefaultsOrTheLastLineWithoutBindings) {
  // Starts from a saved document so that the check after the drag proves that drawing marks it as
  // changed.
  DocumentSaved = true;
  model.lineButtonClick(main);
  EXPECT_EQ(main.Tool, DrawingTool::Line);
  EXPECT_EQ(main.Cursor, DiagramCursor::Cross);
  DragTo({10, 20}, {60, 80});
  ASSERT_EQ(objects.size(), 1u);
  const PlotObjectRec& first = *objects[0];
  EXPECT_EQ(first.ObjectType, PlotObjecttype::PLine);
  EXPECT_EQ(first.LineNo, 1);
  EXPECT_EQ(first.LineColor, 0);
  EXPECT_EQ(first.Curvature, 3);
  EXPECT_TRUE(first.SingleArrow);
  EXPECT_EQ(first.ArrowHead, ArrowHeadType::none);
  EXPECT_EQ(first.AspectRatio, 1.0f);
  EXPECT_EQ(Last().Left, 10);
  EXPECT_EQ(Last().Bottom, 80);
  EXPECT_EQ(main.Tool, DrawingTool::None);
  EXPECT_FALSE(DocumentSaved);

  // Colour, line number and arrow head should pass on to the next line, while the variable numbers
  // and the window number should start again from 0.
  objects[0]->LineColor = 255;
  objects[0]->LineNo = 2;
  objects[0]->ArrowHead = ArrowHeadType::Filled;
  objects[0]->VarNo[1] = 4;
  objects[0]->LineColorVarNo = 5;
  objects[0]->WindowNo = 3;
  model.lineButtonClick(main);
  // Shift: dx 40, dy 5 makes it horizontal.
  DragTo({100, 100}, {140, 105}, {false, true});
  const PlotObjectRec& second = *objects[1];
  EXPECT_EQ(second.LineColor, 255);
  EXPECT_EQ(second.LineNo, 2);
  EXPECT_EQ(second.ArrowHead, ArrowHeadType::Filled);
  EXPECT_EQ(second.VarNo[1], 0);
  EXPECT_EQ(second.LineColorVarNo, 0);
  EXPECT_EQ(second.WindowNo, 0);
  EXPECT_EQ(Last().Right, 140);
  EXPECT_EQ(Last().Bottom, 100);
}

TEST_F(DrawingTools, CancellingLeavesTheObjectsAsTheyWere) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; model and window
    // come in as arguments.
    void (*cancel)(DiagramModel&, DiagramWindowState&);
  };
  const Case cases[] = {
      {"Esc", [](DiagramModel& m, DiagramWindowState& w) { m.FormKeyDown(w, KeyEscape, {}); }},
      {"the right button",
       [](DiagramModel& m, DiagramWindowState& w) {
         m.FormMouseDown(w, MouseButton::Right, {}, 50, 50);
       }},
      {"a click on the tool bar",
       [](DiagramModel& m, DiagramWindowState& w) {
         m.ToolBarMouseDown(w, MouseButton::Left, {}, 5, 5);
       }},
      {"a click outside the client area",
       [](DiagramModel& m, DiagramWindowState& w) {
         m.FormMouseDown(w, MouseButton::Left, {}, 5000, 50);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool poly : {false, true}) {
      if (poly) {
        model.PolylineButtonClick(main, true);
      } else {
        model.lineButtonClick(main);
      }
      c.cancel(model, main);
      EXPECT_EQ(main.Tool, DrawingTool::None);
      EXPECT_TRUE(objects.empty());
    }
  }
  // Esc in the middle of a poly-line takes the figure away too.
  model.PolylineButtonClick(main, false);
  // The two clicks are 50 pixels apart, so both count as points and Esc meets a figure that is
  // still growing.
  Click({10, 10});
  Click({60, 10});
  model.FormKeyDown(main, KeyEscape, {});
  EXPECT_TRUE(objects.empty());
  // A rectangle can only be finished.
  model.BoxButtonClick(main);
  model.FormKeyDown(main, KeyEscape, {});
  model.FormMouseDown(main, MouseButton::Right, {}, 50, 50);
  EXPECT_EQ(main.Tool, DrawingTool::Rectangle);
  // Shift makes the box a square on its shorter side: 30 wide and 50 high becomes 30 by 30, so
  // Bottom is 40 and not 60.
  DragTo({10, 10}, {40, 60}, {false, true});
  EXPECT_EQ(objects.back()->ObjectType, PlotObjecttype::PBox);
  EXPECT_EQ(Last().Left, 10);
  EXPECT_EQ(Last().Top, 10);
  EXPECT_EQ(Last().Right, 40);
  EXPECT_EQ(Last().Bottom, 40);
}

TEST_F(DrawingTools, PolyLinesAndPolygons) {
  // A poly-line ends on a second release within 100 ms.
  model.PolylineButtonClick(main, true);
  Click({10, 10});
  Click({50, 10});
  // Sent without Click so that only the 50 ms added below separate this release from the next one.
  model.FormMouseDown(main, MouseButton::Left, {}, 50, 50);
  model.FormMouseUp(main, MouseButton::Left, {}, 50, 50);
  ManualNow += 50;
  model.FormMouseDown(main, MouseButton::Left, {}, 90, 50);
  model.FormMouseUp(main, MouseButton::Left, {}, 90, 50);
  EXPECT_EQ(main.Tool, DrawingTool::None);
  ASSERT_EQ(objects.size(), 1u);
  // The quick second release both ends the figure and adds its point: two clicks, (50, 50) and
  // (90, 50) make 4.
  EXPECT_EQ(objects[0]->NPts, 4);
  EXPECT_TRUE(objects[0]->SingleArrow);
  EXPECT_EQ(objects[0]->FillColor, 0x00FFFFFF);

  // A release within 1 pixel of the last point ends it without a point.
  model.PolylineButtonClick(main, true);
  Click({10, 100});
  Click({50, 100});
  Click({51, 101});
  EXPECT_EQ(main.Tool, DrawingTool::None);
  EXPECT_EQ(objects[1]->NPts, 2);

  // A polygon closes on its first point, marked by a dot while it grows.
  model.PolylineButtonClick(main, false);
  Click({100, 100});
  Click({200, 100});
  RecordingCanvas canvas;
  model.FormPaint(main, canvas);
  // The dot reaches 3 pixels each way from the first point: 100 - 3 = 97 and 100 + 3 = 103.
  EXPECT_NE(std::find(canvas.Lines.begin(), canvas.Lines.end(), "ellipse 97 97 103 103"),
            canvas.Lines.end());
  Click({150, 180});
  // Lies 2 and 3 pixels off the first point, yet counts as a hit; the closing point is stored as
  // exactly (100, 100), not where the pointer was.
  Click({102, 97});
  EXPECT_EQ(main.Tool, DrawingTool::None);
  const PlotObjectRec& polygon = *objects[2];
  EXPECT_FALSE(polygon.SingleArrow);
  EXPECT_EQ(polygon.FillColor, 65280);
  ASSERT_EQ(polygon.NPts, 4);
  EXPECT_EQ((*polygon.Pts)[3], (PlotPoint{100, 100}));

  // The 501st point is refused with a warning and ends the figure.
  model.PolylineButtonClick(main, true);
  // Alternating between x 10 and x 300 keeps each point far from the one before, so no click ends
  // the figure early by landing on the last point.
  for (int i = 0; i < 501; ++i) Click({i % 2 == 0 ? 10 : 300, 10 + i % 200});
  EXPECT_EQ(main.Tool, DrawingTool::None);
  EXPECT_EQ(objects.back()->NPts, 500);
  ASSERT_FALSE(FakeUI().alerts.empty());
  EXPECT_EQ(FakeUI().alerts.back().text,
            "A polyline or polygon object has a maximum of 500 points.");
  EXPECT_EQ(FakeUI().alerts.back().icon, AlertIcon::Warning);

  // Enter ends a poly-line at the pointer; Undo waits while the tool runs.
  model.PolylineButtonClick(main, true);
  Click({10, 150});
  // Moves without a click: Enter must take (80, 150) from the last pointer position.
  model.FormMouseMove(main, {}, 80, 150);
  const std::size_t drawing = objects.size();
  // EditState and Edit take no window argument, so the front window is set first.
  model.FrontWindow = &main;
  EXPECT_FALSE(model.EditState().canUndo);
  model.Edit(EditCommand::Undo);
  EXPECT_EQ(objects.size(), drawing);
  model.FormKeyDown(main, KeyEnter, {});
  EXPECT_EQ(main.Tool, DrawingTool::None);
  ASSERT_EQ(objects.back()->NPts, 2);
  EXPECT_EQ((*objects.back()->Pts)[1], (PlotPoint{80, 150}));

  // In a scrolled window points and bounds are diagram coordinates.
  main.ScrollX = 30;
  main.ScrollY = 40;
  model.PolylineButtonClick(main, true);
  Click({10, 10});
  Click({60, 20});
  Click({60, 20});
  const PlotObjectRec& scrolled = *objects.back();
  // Client position plus scroll gives the stored point: 10 + 30 = 40 and 10 + 40 = 50. The lowest
  // click, at y 20, gives Bottom 20 + 40 = 60. The repeated last click only ends the figure.
  EXPECT_EQ((*scrolled.Pts)[0], (PlotPoint{40, 50}));
  EXPECT_EQ(scrolled.theRect.Left, 40);
  EXPECT_EQ(scrolled.theRect.Bottom, 60);
}

TEST_F(DrawingTools, ButtonsEditTheSelectedObjectOrRepeat) {
  model.lineButtonClick(main);
  DragTo({10, 10}, {90, 10});
  // Picked, the line is edited in its dialog and the selection cleared.
  Click({50, 10});
  EXPECT_TRUE(objects[0]->Selected);
  model.lineButtonClick(main);
  EXPECT_EQ(model.dialogs, std::vector<PlotObjecttype>{PlotObjecttype::PLine});
  EXPECT_FALSE(objects[0]->Selected);
  EXPECT_EQ(main.Tool, DrawingTool::None);

  // Pressed with the right button, the line button draws line after line.
  main.LineRightButtonDown = true;
  // With the flag set the tool survives each drag, which makes 1 + 2 = 3 objects; pressing the
  // button again ends the tool and clears the flag.
  model.lineButtonClick(main);
  DragTo({10, 100}, {90, 100});
  DragTo({10, 120}, {90, 120});
  EXPECT_EQ(main.Tool, DrawingTool::Line);
  EXPECT_EQ(objects.size(), 3u);
  model.lineButtonClick(main);
  EXPECT_EQ(main.Tool, DrawingTool::None);
  EXPECT_FALSE(main.LineRightButtonDown);

  // The text button runs the main window's Add Diagram Text command.
  struct Shell : MainWindowShell {
    int texts = 0;
    void AddDiagramText() override { ++texts; }
  } shell;
  SetMainWindowShell(&shell);
  model.TextButtonClick(main);
  // The shell is local to this test, so the global pointer to it is withdrawn before it goes out
  // of scope.
  SetMainWindowShell(nullptr);
  EXPECT_EQ(shell.texts, 1);

  // The tool bar's body drags the tool bar, kept in the client area.
  model.ToolBarMouseDown(main, MouseButton::Left, {}, 5, 5);
  EXPECT_TRUE(main.MoveToolBar);
  // The bar moves by the distance from the press at (5, 5): 400 + 50 = 450 and 10 + 20 = 30.
  model.ToolBarMouseMove(main, {}, 55, 25);
  EXPECT_EQ(main.Record->ToolBarLeft, 450);
  EXPECT_EQ(main.Record->ToolBarTop, 30);
  model.ToolBarMouseMove(main, {}, 5000, 5000);
  EXPECT_EQ(main.Record->ToolBarLeft, main.ClientWidth() - main.ToolBarWidth);
  model.ToolBarMouseUp(main, MouseButton::Left, {}, 5, 5);
  EXPECT_FALSE(main.MoveToolBar);
}

}  // namespace
}  // namespace zol::test
