/*
 * Exercises the diagram model without a real screen: its windows, painting, mode switch, clearing,
 * printing choices and reset. Tests put items into the shared lists of Diagram and DiagramObjects,
 * call the model, and then read the window state or the drawing calls that Painted returns as
 * lines of text. Window 0 is the main window, and a hot area must be added before the child window
 * it opens can be fetched by number. Windows start in design mode, and HideorShowToolBar toggles
 * between that and use mode, so a test has to know which mode it is in. Positions and visibility
 * that depend on variables are worked out during a paint, so results are read after one.
 */
#include "windows/diagram/diagram_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "core/distributable_switches.h"
#include "core/drawing_state.h"
#include "core/held_value.h"
#include "core/error_state.h"
#include "compiler/model_reset.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "plot/diagram_objects.h"
#include "tests/support/fixture.h"
#include "tests/windows/diagram/diagram_fixture.h"

namespace zol::test {
namespace {

using DiagramModelTest = DiagramFixture;

// Pins the defaults of a new text item, the numbers behind its kinds and the length limit of its
// text.
TEST_F(DiagramModelTest, NewTextItemAndItemKinds) {
  const DiagramTextRec item;
  EXPECT_EQ(25, item.theRect.Left);
  EXPECT_EQ(50, item.theRect.Top);
  // 9999 on the right and bottom marks a size not yet set. The painting tests below show the drawn
  // text supplying the real edges in that case.
  EXPECT_EQ(9999, item.theRect.Right);
  EXPECT_EQ(9999, item.theRect.Bottom);
  EXPECT_EQ(12, item.SizeNo);
  EXPECT_EQ(0, item.FontNo);
  EXPECT_EQ(0, item.StyleNo);
  // Hidden starts out true as well, which matters in use mode, where a text item without a hide
  // variable is not drawn while Hidden is set.
  EXPECT_TRUE(item.Opaque && item.SliderShowValue && item.WithUnits && item.ShowVar && item.Hidden);
  EXPECT_FALSE(item.Box);
  EXPECT_EQ(OrientationType::Horizontal, item.Orientation);
  EXPECT_EQ(0u, item.TextColor);
  EXPECT_EQ(0xFFFFFFu, item.FillColor);
  // The ordinals are fixed here at the start, near it and further on, so an enumerator inserted
  // before one of them makes the test fail.
  EXPECT_EQ(0, static_cast<int>(DiagTextType::justtext));
  EXPECT_EQ(2, static_cast<int>(DiagTextType::outputvar));
  EXPECT_EQ(11, static_cast<int>(DiagTextType::ToolbarButton));

  DiagramTextRec longText;
  // SetText cuts the text at 255 characters instead of refusing it: 300 go in and 255 stay.
  longText.SetText(std::string(300, 'a'));
  EXPECT_EQ(255u, longText.theText.size());
}

TEST_F(DiagramModelTest, MainAndChildWindowsAtCreation) {
  DiagramWindowState& main = Main();
  EXPECT_EQ(600, main.ClientWidth());
  EXPECT_EQ(350, main.ClientHeight());
  EXPECT_FALSE(main.GotoDBtnVisible || main.UpaLevelBtnVisible);
  EXPECT_EQ(0, main.DiagramWindowNo());
  EXPECT_EQ(0, main.InWindowNo());
  EXPECT_EQ(7, main.Tag);
  EXPECT_EQ(9, main.HelpContext);
  EXPECT_EQ(-999, main.PrintButtonPt.X);
  EXPECT_EQ(-999, main.PrintButtonPt.Y);
  EXPECT_EQ("Print", main.PrintButtonCaption);
  EXPECT_EQ(425, main.Record->ToolBarLeft);
  EXPECT_EQ(15, main.Record->ToolBarTop);
  EXPECT_EQ(0, main.Record->DiagramOffset.X);
  EXPECT_EQ(0, main.Record->DiagramOffset.Y);
  // Left and top start beyond right and bottom, so the first point recorded lowers the one pair
  // and raises the other. This inverted rectangle is how an extent with nothing in it is
  // recognised.
  EXPECT_EQ((TRect{10000, 10000, 0, 0}), main.MinMax);
  EXPECT_EQ(-1, main.FrameNo);
  EXPECT_EQ(-1, main.MovieFrameNumber);
  EXPECT_EQ(-1, main.LastFrameNo);
  EXPECT_EQ(0, main.CalcButtonTableID);
  EXPECT_EQ(TRect{}, main.Record->GotoDRect);
  EXPECT_EQ(TRect{}, main.Record->UpaLevelRect);
  EXPECT_TRUE(main.DesignMode());

  // Adding the hot area is what creates child window 1. It starts hidden, and its caption is a
  // fixed text and not the area's name.
  AddHotArea("Pump", {10, 10, 50, 50}, 0);
  DiagramWindowState* child = model.Window(1);
  ASSERT_NE(nullptr, child);
  EXPECT_FALSE(child->Visible);
  EXPECT_EQ(500, child->ClientWidth());
  EXPECT_EQ(250, child->ClientHeight());
  EXPECT_TRUE(child->GotoDBtnVisible);
  EXPECT_EQ("Input Parameters", child->Record->Caption);
  EXPECT_EQ(1, child->DiagramWindowNo());
}

TEST_F(DiagramModelTest, Extent) {
  DiagramWindowState& w = Main();
  // An x of 9999, the mark for an unset edge, counts as 0, so it cannot push the extent far to the
  // right. Negative coordinates are raised to 0 in the same way.
  SetMinMax(w, 9999, 40);
  EXPECT_EQ((TRect{0, 40, 0, 40}), w.MinMax);
  w.MinMax = EmptyExtent;
  SetMinMax(w, -5, -7);
  EXPECT_EQ(0, w.MinMax.Left);
  EXPECT_EQ(0, w.MinMax.Top);
  w.MinMax = EmptyExtent;
  // While printing, points leave the extent alone, so a printout does not change the window's
  // scroll ranges.
  Printing = true;
  SetMinMax(w, 30, 30);
  Printing = false;
  EXPECT_EQ(EmptyExtent, w.MinMax);
  // The corners are put in order before the rectangle grows: {10, 20, 0, 5} becomes {0, 5, 10,
  // 20}, and 2 sideways and 3 up and down then give {-2, 2, 12, 23}.
  EXPECT_EQ((TRect{-2, 2, 12, 23}), myInflateRect({10, 20, 0, 5}, 2, 3));

  // The scroll ranges follow the extent's right and bottom edges, set only
  // when one of them changed at the end of a paint.
  AddText(DiagTextType::justtext, "abc").theRect = {100, 200, 9999, 9999};
  model.FormPaint(w, canvas);
  EXPECT_EQ(100 + 18, w.ScrollRangeX);  // the text "abc" as drawn
  EXPECT_EQ(200 + 10, w.ScrollRangeY);
  // A value the model would not compute. It survives the second paint because the extent is the
  // same as before.
  w.ScrollRangeX = 1;
  model.FormPaint(w, canvas);
  EXPECT_EQ(1, w.ScrollRangeX);
}

TEST_F(DiagramModelTest, HideAndPlaceByVariablesInUseMode) {
  const SmallInt hide = AddVariable("h", 0);
  // A fraction on purpose: positions taken from this variable come out as 100.
  const SmallInt left = AddVariable("l", 100.4L);
  const SmallInt unset = AddVariable("u", UnsetValue);
  DiagramTextRec& text = AddText(DiagTextType::justtext, "abc");
  text.theRect = {10, 20, 40, 30};
  auto& button = *Diagram.ButtonList.emplace_back(std::make_unique<DiagramButtonRec>());
  button.HoldLeft = 5;
  auto& box = *Diagram.CheckButtonList.emplace_back(std::make_unique<DiagramCheckBoxRec>());
  auto& group = *Diagram.RadioGroupList.emplace_back(std::make_unique<DiagramRadioGroupRec>());
  DiagramWindowState& w = Main();

  // The hide variable's value and what is still shown in use mode. The radio group shares the
  // check box's column.
  struct Case {
    Extended value;
    bool textShown, buttonShown, boxShown;
  };
  // Each kind has its own threshold. A text item hides at 0.0001 already, a button between 0.0009
  // and 0.0011, and a check box or radio group between 0.4 and 0.6, as rounding to a whole number
  // would give.
  const Case cases[] = {{0, true, true, true},        {0.0001L, false, true, true},
                        {0.0009L, false, true, true}, {0.0011L, false, false, true},
                        {0.4L, false, false, true},   {0.6L, false, false, false}};
  text.HideVarNo = button.HideVarNo = box.HideVarNo = group.HideVarNo = hide;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.value));
    MainBlock->Variable[hide]->Value = c.value;
    // Cleared for each case so that the variable alone decides and nothing carries over from the
    // case before.
    box.Hidden = group.Hidden = false;
    for (bool design : {true, false}) {
      // The call is a toggle, so it is made only when the mode differs. After the first case the
      // window comes in here in use mode.
      if (w.DesignMode() != design) model.HideorShowToolBar(w);
      // Painting is what updates the Visible flags, and Texts reads the lines of this same paint.
      Painted(w);
      const bool textDrawn = !Texts().empty();
      // Design mode shows the items whatever the variable holds; otherwise a hidden item could not
      // be edited.
      EXPECT_EQ(design || c.textShown, textDrawn);
      EXPECT_EQ(design || c.buttonShown, button.Visible);
      EXPECT_EQ(design || c.boxShown, box.Visible);
      EXPECT_EQ(design || c.boxShown, group.Visible);
    }
  }

  // Without a hide variable Hidden decides.
  text.HideVarNo = 0;
  // The loop ended in use mode, where Hidden takes effect.
  text.Hidden = true;
  Painted(w);
  EXPECT_TRUE(Texts().empty());
  text.Hidden = false;

  // Positions follow variables with values; scroll positions shift controls.
  MainBlock->Variable[hide]->Value = 0;
  text.VarNo_Left = left;
  button.VarNo[0] = left;
  w.ScrollX = 7;
  // Drawn at 100 with its stored width (filled 2 pixels outside).
  text.theRect = {10, 20, 40, 30};
  // The width of 30 gives 100 to 130, and the fill adds 2 on each side: 98 to 132 across and 18 to
  // 32 down. ScrollX is 7 here, yet the drawn text is not shifted by it.
  EXPECT_TRUE(ContainsLine(Painted(w), "rect 98 18 132 32"));
  // The variable affects the drawing alone. The stored rectangle keeps the place that applies once
  // the variable is gone.
  EXPECT_EQ(10, text.theRect.Left);
  // A control sits on the window itself, so the scroll position is subtracted: 93, with the stored
  // HoldLeft of 5 overridden by the variable.
  EXPECT_EQ(100 - 7, button.Left);
  w.ScrollX = 0;
  const auto texts = Painted(w);
  EXPECT_TRUE(ContainsLine(texts, "text 100 20 1 1 'abc'"));

  // A radio group's colour: its variable's, else its own.
  const SmallInt color = AddVariable("c", 255);
  // The value 255 is read as the colour 0x0000FF. Once the variable has no value, the group falls
  // back to NativeColor.
  group.FillColorVarNo = color;
  group.NativeColor = 0x00FF00;
  Painted(w);
  EXPECT_EQ(0x0000FFu, group.Color);
  MainBlock->Variable[color]->Value = UnsetValue;
  Painted(w);
  EXPECT_EQ(0x00FF00u, group.Color);

  // A hot area follows its left variable, keeping its width; unset it lies
  // at its stored rectangle.
  HotAreaRec& area = AddHotArea("Pump", {10, 20, 60, 80}, 0);
  area.VarNo[0] = left;
  EXPECT_EQ((TRect{100, 20, 150, 80}), PlacedHotArea(area));
  area.VarNo[0] = unset;
  EXPECT_EQ((TRect{10, 20, 60, 80}), PlacedHotArea(area));
  // The number is checked before the variable list is read, so a stale reference falls back to the
  // stored rectangle like an unset one.
  area.VarNo[0] = 999;  // no such variable
  EXPECT_EQ((TRect{10, 20, 60, 80}), PlacedHotArea(area));
}

TEST_F(DiagramModelTest, WindowsAndPaintOrder) {
  AddHotArea("Pump", {300, 10, 340, 40}, 0);
  // The last argument is the window an area lies in. Valve lies in window 1, which Pump opens, and
  // opens window 2 itself.
  AddHotArea("Valve", {10, 10, 20, 20}, 1);
  AddText(DiagTextType::justtext, "first");
  AddText(DiagTextType::justtext, "child").WindowNo = 2;
  // No window 7 exists, so this item must turn up in none of the paints, and it must not be
  // dropped from the list either.
  AddText(DiagTextType::justtext, "nobody").WindowNo = 7;
  AddText(DiagTextType::justtext, "second");
  Main().Record->DrawGrid = true;

  // Ctrl and Shift together make the hot areas show, which puts their outlines into the recorded
  // lines.
  const auto main = Painted(Main(), {.Ctrl = true, .Shift = true});
  std::vector<std::string> order;
  for (const std::string& line : main) {
    // rfind with position 0 matches at the start of the line only, so this tests for a prefix.
    if (line.rfind("text ", 0) == 0 || line.rfind("rect ", 0) == 0 || line.rfind("line ", 0) == 0)
      order.push_back(line.substr(0, line.find(' ')));
  }
  // Neighbouring repeats are folded into one, so the number of grid lines does not matter.
  order.erase(std::unique(order.begin(), order.end()), order.end());
  // Read in pairs: fill and text of "first", fill and text of "second", then Pump's outline, and
  // the grid on top of it all.
  EXPECT_EQ((std::vector<std::string>{"rect", "text", "rect", "text", "rect", "line"}), order);
  EXPECT_TRUE(ContainsLine(main, "text 25 50 1 1 'first'"));
  EXPECT_TRUE(ContainsLine(main, "rect 300 10 340 40"));
  EXPECT_FALSE(ContainsLine(main, "rect 10 10 20 20"));  // Valve lies in Pump's window
  const auto first = std::find(main.begin(), main.end(), "text 25 50 1 1 'first'");
  const auto second = std::find(main.begin(), main.end(), "text 25 50 1 1 'second'");
  EXPECT_LT(first, second);
  EXPECT_EQ(4u, Diagram.TextList.size());

  DiagramWindowState* valveWindow = model.Window(2);
  ASSERT_NE(nullptr, valveWindow);
  const auto child = Painted(*valveWindow);
  EXPECT_TRUE(ContainsLine(child, "text 25 50 1 1 'child'"));
  EXPECT_FALSE(ContainsLine(child, "text 25 50 1 1 'first'"));
  for (std::int32_t n = 1; n <= 2; ++n)
    for (const std::string& line : Painted(*model.Window(n)))
      EXPECT_EQ(std::string::npos, line.find("nobody"));
}

// Which items make a window count as having input or output, and when they are looked at.
TEST_F(DiagramModelTest, InputAndOutputQueries) {
  DiagramWindowState& w = Main();
  const SmallInt x = AddVariable("x", 1);
  // The item lies in window 3 while the main window is asked. It counts once the main window is
  // shown, so the answer depends on being shown and not on the item's own window.
  AddText(DiagTextType::inputvar, "1", x).WindowNo = 3;
  EXPECT_FALSE(model.HasInput(w));
  model.Show(w, true);
  EXPECT_TRUE(model.HasInput(w));
  Diagram.TextList.clear();
  EXPECT_FALSE(model.HasInputorOutput(w));
  AddText(DiagTextType::outputvar, "", x);
  EXPECT_FALSE(model.HasInput(w));
  EXPECT_TRUE(model.HasInputorOutput(w));
  Diagram.TextList.clear();

  auto& object = *DiagramObjects.ObjectList.emplace_back(std::make_unique<PlotObjectRec>());
  // An object counts as output through a variable in one of its slots, and only while that
  // variable is in use.
  object.VarNo[2] = x;
  MainBlock->Variable[x]->InUse = 0;
  EXPECT_FALSE(model.HasInputorOutput(w));
  MainBlock->Variable[x]->InUse = 1;
  EXPECT_TRUE(model.HasInputorOutput(w));
  // The number must be tested against the variable list before InUse is read; otherwise this would
  // read past its end.
  object.VarNo[2] = 500;  // not a variable: never read
  EXPECT_FALSE(model.HasInputorOutput(w));
}

TEST_F(DiagramModelTest, DesignGrid) {
  DiagramWindowState& w = Main();
  w.Record->DrawGrid = true;
  // Sets width and spacing, paints, and returns the x of the vertical lines. A recorded line is
  // vertical when all four numbers parse and both x values agree.
  const auto verticalLines = [&](std::int32_t width, std::int32_t spacing) {
    w.Record->ClientWidth = width;
    w.Record->DiagramGridSpacing = {spacing, 0};
    std::vector<int> xs;
    for (const std::string& line : Painted(w)) {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      if (std::sscanf(line.c_str(), "line %d %d %d %d", &x1, &y1, &x2, &y2) == 4 && x1 == x2)
        xs.push_back(x1);
    }
    return xs;
  };
  // Lines are drawn until one reaches or passes the width: 96 is still short of 100, so 120
  // follows. With a width of 96 the line at 96 is the last.
  EXPECT_EQ((std::vector<int>{24, 48, 72, 96, 120}), verticalLines(100, 24));
  EXPECT_EQ((std::vector<int>{24, 48, 72, 96}), verticalLines(96, 24));
  // A spacing of 0 or less draws nothing. A step that does not advance would never reach the edge.
  EXPECT_TRUE(verticalLines(100, 0).empty());
  EXPECT_TRUE(verticalLines(100, -24).empty());
  // The grid belongs to design mode, so after the toggle even a valid spacing gives no lines.
  model.HideorShowToolBar(w);
  EXPECT_TRUE(verticalLines(100, 24).empty());
}

// Clear acts on the window it is given, and for the main window on everything except the controls.
// Items are therefore spread over the main window and two children.
TEST_F(DiagramModelTest, ClearAsksAndKeepsControls) {
  AddText(DiagTextType::justtext, "main");
  AddText(DiagTextType::justtext, "one").WindowNo = 1;
  AddText(DiagTextType::justtext, "two").WindowNo = 2;
  AddHotArea("Pump", {0, 0, 10, 10}, 0);
  AddHotArea("Valve", {0, 0, 10, 10}, 0);
  DiagramObjects.ObjectList.emplace_back(std::make_unique<PlotObjectRec>())->WindowNo = 1;
  Diagram.ButtonList.emplace_back(std::make_unique<DiagramButtonRec>());
  Diagram.CheckButtonList.emplace_back(std::make_unique<DiagramCheckBoxRec>());
  Diagram.RadioGroupList.emplace_back(std::make_unique<DiagramRadioGroupRec>());
  Diagram.BackgroundPicture = {1, 2, 3};
  DocumentSaved = true;

  // The answer is queued before the call because Clear asks at once. A No returns false and leaves
  // the items and the saved flag as they were.
  FakeUI().answers = {mrNo};
  EXPECT_FALSE(model.Clear(Main()));
  ASSERT_EQ(1u, FakeUI().alerts.size());
  EXPECT_EQ(
      "Confirm:  Delete the entire contents of this window?  (There is no Undo for this "
      "operation.)",
      FakeUI().alerts[0].text);
  EXPECT_EQ(3u, Diagram.TextList.size());
  EXPECT_TRUE(DocumentSaved);

  FakeUI().answers = {mrYes};
  // Takes the text and the object of window 1 only. The main window's text and "two" in window 2
  // remain.
  EXPECT_TRUE(model.Clear(*model.Window(1)));
  ASSERT_EQ(2u, Diagram.TextList.size());
  EXPECT_EQ("two", Diagram.TextList[1]->theText);
  EXPECT_TRUE(DiagramObjects.ObjectList.empty());
  EXPECT_FALSE(DocumentSaved);

  DocumentSaved = true;
  FakeUI().answers = {mrYes};
  EXPECT_TRUE(model.Clear(Main()));
  EXPECT_TRUE(Diagram.TextList.empty());
  // Clearing the main window removes the hot areas, and their child windows go with them, so
  // Window(1) now gives null. The text in window 2 goes too, though it was not in the main window.
  EXPECT_TRUE(Diagram.HotAreaList.empty());
  EXPECT_TRUE(Diagram.BackgroundPicture.empty());
  EXPECT_EQ(nullptr, model.Window(1));
  EXPECT_EQ(1u, Diagram.ButtonList.size());
  EXPECT_EQ(1u, Diagram.CheckButtonList.size());
  EXPECT_EQ(1u, Diagram.RadioGroupList.size());
  EXPECT_FALSE(DocumentSaved);
}

TEST_F(DiagramModelTest, ModeSwitch) {
  DiagramWindowState& w = Main();
  // An undo copy is planted to show that leaving design mode throws it away, so an old edit cannot
  // be undone later.
  Diagram.BackupTextList.emplace_back(std::make_unique<DiagramTextRec>());
  AddText(DiagTextType::justtext, "a").Selected = true;
  const std::int32_t designHeight = w.FormHeight();
  DocumentSaved = true;
  // An error left over from before; the switch to use mode must clear it.
  ErrorState = 5;

  model.HideorShowToolBar(w);
  EXPECT_FALSE(w.ToolBarVisible || w.StatusBarVisible());
  // The form shrinks by exactly the status bar's height, so the diagram area keeps its size while
  // the bar is hidden.
  EXPECT_EQ(designHeight - w.StatusBarHeight, w.FormHeight());
  EXPECT_TRUE(Diagram.BackupTextList.empty());
  EXPECT_TRUE(w.InputEnabled());
  EXPECT_FALSE(Diagram.TextList[0]->Selected);
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(0, ErrorState);

  w.Record->ToolBarLeft = 500;  // its right edge lies past 600
  // Set for one call. Returning to design mode while an animation runs leaves 58 in ErrorState,
  // where the switch before ended with 0.
  AnimationRunning = true;
  model.HideorShowToolBar(w);
  AnimationRunning = false;
  EXPECT_TRUE(w.ToolBarVisible && w.StatusBarVisible());
  EXPECT_EQ(designHeight, w.FormHeight());
  // The tool bar is pushed left until its right edge meets the client width of 600, so it cannot
  // come back out of reach.
  EXPECT_EQ(600, w.Record->ToolBarLeft + w.ToolBarWidth);
  EXPECT_FALSE(w.InputEnabled());
  EXPECT_EQ(58, ErrorState);

  // Closing the tool bar in design mode has the same effect as the mode switch.
  model.CloseToolBarClick(w);
  EXPECT_FALSE(w.DesignMode());
}

TEST_F(DiagramModelTest, ClientSizesByName) {
  AddHotArea("Pump", {0, 0, 10, 10}, 0);
  model.Window(1)->Record->Caption = "Pump";
  model.Window(1)->Record->ClientWidth = 321;
  // Names come in upper case and are matched with the window's caption regardless of case. The
  // second argument selects the height instead of the width, and an unknown name gives 0.
  EXPECT_EQ(321, model.ClientSize("PUMP", false));
  EXPECT_EQ(250, model.ClientSize("PUMP", true));
  EXPECT_EQ(0, model.ClientSize("VALVE", false));
  EXPECT_EQ(600, model.ClientSize("MAIN", false));
  EXPECT_EQ(350, model.ClientSize("MAIN", true));
  // Child captions are tried before the main window's own name, so a child captioned "Main"
  // answers with its 321 instead of 600.
  model.Window(1)->Record->Caption = "Main";
  EXPECT_EQ(321, model.ClientSize("MAIN", false));
}

TEST_F(DiagramModelTest, ShownAndHiddenWindows) {
  AddHotArea("Pump", {0, 0, 10, 10}, 0);
  AddHotArea("pump", {20, 0, 30, 10}, 0);
  AddHotArea("Valve", {0, 0, 10, 10}, 1);
  // Hot areas whose names differ only in case share one window. Numbers 1 and 2 lead to the same
  // state, and Valve is still number 3.
  EXPECT_EQ(model.Window(1), model.Window(2));
  EXPECT_FALSE(model.IsVisible());
  model.SetStoredShown(true);
  EXPECT_TRUE(model.IsVisible());  // headless: as the document stored it
  model.SetStoredShown(false);

  EXPECT_TRUE(model.ShowChildWindows("PUMP"));
  EXPECT_TRUE(model.Window(1)->Visible);
  EXPECT_EQ(model.Window(1), model.FrontWindow);
  // An unknown name reports false, so a caller can tell that no window was opened.
  EXPECT_FALSE(model.ShowChildWindows("Nothing"));
  model.ShowFocus();
  model.ShowChildWindows("valve");
  model.Hide();
  // Hide takes the child windows down together with the main window.
  EXPECT_FALSE(model.IsVisible() || model.Window(1)->Visible || model.Window(3)->Visible);

  // A child window closed in front brings the main window up.
  model.Show(*model.Window(1), true);
  model.FormClose(*model.Window(1));
  EXPECT_FALSE(model.Window(1)->Visible);
  EXPECT_TRUE(model.IsVisible());
  EXPECT_EQ(&Main(), model.FrontWindow);
}

// A view that reports the window active and maximised, or not.
class MaximizedView : public DiagramView {
 public:
  // Changed between paints, so one view can stand for both states of the window.
  bool maximized = true;
  void ShowWindow(DiagramWindowState&, bool) override {}
  void HideWindow(DiagramWindowState&) override {}
  void Refresh(DiagramWindowState&) override {}
  void ActivateNextDocumentWindow() override {}
  bool ActiveAndMaximized(const DiagramWindowState&) override { return maximized; }
  void WindowGone(DiagramWindowState&) override {}
};

TEST_F(DiagramModelTest, AnimationBarWidensTheMainWindowsExtent) {
  DiagramWindowState& w = Main();
  AddText(DiagTextType::justtext, "abc").theRect = {10, 10, 9999, 9999};
  model.AnimationBarVisible = true;
  model.AnimationBarPlace = {300, 400};
  model.AnimationBarSize = {200, 30};
  model.FormPaint(w, canvas);
  // The bar's far corner is its place plus its size: 300 + 200 and 400 + 30, well beyond the text.
  EXPECT_EQ(500, w.MinMax.Right);
  EXPECT_EQ(430, w.MinMax.Bottom);
  EXPECT_EQ(430, w.ScrollRangeY);
  model.AnimationBarVisible = false;
  model.FormPaint(w, canvas);
  // Each paint measures the extent afresh. Without the bar it falls back to the text's right edge,
  // 10 plus the 18 drawn for "abc".
  EXPECT_EQ(10 + 18, w.MinMax.Right);
}

// A distributable program's model fits its diagram once: the first paint of
// the active, maximised window that finds something drawn clears the
// model's flag.
TEST_F(DiagramModelTest, FitToScreenOncePerModel) {
  MaximizedView view;
  model.SetView(&view);
  // Held puts the flag back when the test ends, even if it ends early.
  const Held<bool> distributable(DistributableMode, true);
  ModelSwitches.FitDiagramToScreen = true;
  // The model number is the index into AllowFittoScreen, so the flag of model 3 is the one to
  // watch and that of model 1 must stay set.
  ModelSwitches.ModelNo = 3;
  DiagramWindowState& w = Main();
  model.FormPaint(w, canvas);  // nothing drawn before
  EXPECT_TRUE(model.AllowFittoScreen[3]);
  // Something is drawn now but the window is not maximised, so the one chance to fit is not used
  // up.
  view.maximized = false;
  AddText(DiagTextType::justtext, "abc");
  model.FormPaint(w, canvas);
  EXPECT_TRUE(model.AllowFittoScreen[3]);
  view.maximized = true;
  model.FormPaint(w, canvas);
  EXPECT_FALSE(model.AllowFittoScreen[3]);
  EXPECT_TRUE(model.AllowFittoScreen[1]);
  ModelSwitches = {};
  // The view is a local object and the model holds a pointer to it, so it has to be detached
  // before the test returns.
  model.SetView(nullptr);
}

// Each list and setting is moved away from its starting value first, so a reset that skips one of
// them is caught.
TEST_F(DiagramModelTest, ResetModelFreesEveryItem) {
  AddText(DiagTextType::justtext, "a");
  AddHotArea("Pump", {0, 0, 10, 10}, 0);
  DiagramObjects.ObjectList.emplace_back(std::make_unique<PlotObjectRec>());
  Diagram.ButtonList.emplace_back(std::make_unique<DiagramButtonRec>());
  Diagram.CheckButtonList.emplace_back(std::make_unique<DiagramCheckBoxRec>());
  Diagram.RadioGroupList.emplace_back(std::make_unique<DiagramRadioGroupRec>());
  Diagram.BackgroundPicture = {1};
  model.AllowFittoScreen.fill(false);
  // Switches to use mode, so that design mode after the reset shows the window was put back to its
  // start.
  model.HideorShowToolBar(Main());
  model.AnimationBarVisible = true;
  model.AnimationBarPlace = {50, 60};
  model.SetStoredShown(true);
  CalcsDone = true;

  ResetModel();

  EXPECT_TRUE(Diagram.TextList.empty() && Diagram.HotAreaList.empty() &&
              DiagramObjects.ObjectList.empty() && Diagram.ButtonList.empty() &&
              Diagram.CheckButtonList.empty() && Diagram.RadioGroupList.empty() &&
              Diagram.BackgroundPicture.empty());
  EXPECT_TRUE(std::all_of(model.AllowFittoScreen.begin(), model.AllowFittoScreen.end(),
                          [](bool on) { return on; }));
  EXPECT_TRUE(Main().DesignMode());
  EXPECT_FALSE(model.AnimationBarVisible);
  EXPECT_EQ(10, model.AnimationBarPlace.X);
  EXPECT_EQ(10, model.AnimationBarPlace.Y);
  EXPECT_FALSE(CalcsDone);
  EXPECT_FALSE(model.IsVisible());
}

// What the Print dialog and the LaTeX report ask through the window's
// interface: a diagram with items has something to print, and the flags of
// the main window and of each hot area are kept until a new model.
TEST_F(DiagramModelTest, PrintChoicesOfTheWindowAndItsHotAreas) {
  DiagramWindow& window = WindowOf<DiagramWindow>();
  EXPECT_FALSE(window.HasContent());
  AddText(DiagTextType::justtext, "new text");
  // The text "new text" does not count as content, so a diagram holding just this untouched item
  // has nothing to print.
  EXPECT_FALSE(window.HasContent()) << "the text dialog's item not yet named";
  // One entry for each kind of item that counts as content by itself, with a name for the failure
  // message.
  const struct {
    const char* kind;
    std::function<void()> add;
  } kinds[] = {
      {"text", [this] { AddText(DiagTextType::justtext, "Pump station"); }},
      {"object",
       [] {
         AddObjectItem(PlotObjecttype::PBox, {0, 0, 10, 10});
       }},
      {"check box",
       [] { Diagram.CheckButtonList.push_back(std::make_unique<DiagramCheckBoxRec>()); }},
      {"radio group",
       [] { Diagram.RadioGroupList.push_back(std::make_unique<DiagramRadioGroupRec>()); }},
  };
  for (const auto& kind : kinds) {
    // Empties the diagram before each kind, so that HasContent can be true only because of the one
    // item just added.
    ResetModel();
    kind.add();
    EXPECT_TRUE(window.HasContent()) << kind.kind;
  }

  AddHotArea("Pump", {0, 0, 10, 10}, 0);
  AddHotArea("Valve", {20, 0, 30, 10}, 0);
  EXPECT_EQ(2, window.HotAreaCount());
  // Hot areas are numbered from 1. Number 3 is past the end: its name is empty, and setting its
  // flag does nothing.
  EXPECT_EQ("Valve", window.HotAreaName(2));
  EXPECT_EQ("", window.HotAreaName(3));
  window.SetHotAreaPrintSelected(2, true);
  window.SetHotAreaPrintSelected(3, true);
  EXPECT_FALSE(window.HotAreaPrintSelected(1));
  EXPECT_TRUE(window.HotAreaPrintSelected(2));
  EXPECT_FALSE(window.DoPrint());
  window.SetDoPrint(true);
  EXPECT_TRUE(window.DoPrint());

  // The reset clears the print flag and removes the hot areas, and their own print choices go with
  // them.
  ResetModel();
  EXPECT_FALSE(window.DoPrint());
  EXPECT_EQ(0, window.HotAreaCount());
}

TEST_F(DiagramModelTest, PlotButtons) {
  for (TButtonType kind :
       {TButtonType::PlotBButton, TButtonType::CalcBButton, TButtonType::PlotBButton}) {
    auto& button = *Diagram.ButtonList.emplace_back(std::make_unique<DiagramButtonRec>());
    button.ButtonType = kind;
    // Tags run 1, 2, 3 in list order. A plot button's number is its Tag, while its Index is its
    // place in the whole button list counted from 0.
    button.Tag = static_cast<std::int32_t>(Diagram.ButtonList.size());
  }
  auto buttons = model.PlotButtons();
  ASSERT_EQ(2u, buttons.size());
  // The calculation button in between is left out of the result but still takes up a place, so the
  // second plot button has index 2.
  EXPECT_EQ(2, buttons[1].Index);
  EXPECT_EQ(3, buttons[1].PlotNo);
  // The number is set before the first button is freed, because freeing moves the later ones down:
  // the button numbered 9 goes from index 2 to 1.
  model.SetPlotButtonNumber(2, 9);
  model.FreePlotButton(0);
  buttons = model.PlotButtons();
  ASSERT_EQ(1u, buttons.size());
  EXPECT_EQ(1, buttons[0].Index);
  EXPECT_EQ(9, buttons[0].PlotNo);
}

TEST_F(DiagramModelTest, BackgroundPictureSize) {
  DiagramWindowState& w = Main();
  Diagram.BackgroundPicture = {1, 2, 3};
  model.PrepareMetaFile(w);
  // Without a known extent the picture is sized from the window, 20 less than the client area each
  // way: 600 gives 580 and 350 gives 330.
  EXPECT_EQ(580, w.Record->DWidth);
  EXPECT_EQ(330, w.Record->DHeight);
  w.Record->ClientWidth = 800;  // it keeps that size
  model.PrepareMetaFile(w);
  EXPECT_EQ(580, w.Record->DWidth);
  // Once the extents are known they replace the size taken from the window. They are divided by
  // 25.4, so 2540 gives 100 and 5080 gives 200.
  model.PictureExtentX = 2540;
  model.PictureExtentY = 5080;
  model.PrepareMetaFile(w);
  EXPECT_EQ(100, w.Record->DWidth);
  EXPECT_EQ(200, w.Record->DHeight);
  // The comma operator paints first and then yields the extent, which covers the whole picture
  // though no item is drawn.
  EXPECT_EQ((TRect{0, 0, 100, 200}), (Painted(w), w.MinMax));
  model.DisposeMetaFile();
  model.PrepareMetaFile(w);
  // After disposal the size must drop to 0 and not stay at 100, or the extent would keep room for
  // a picture that is gone.
  EXPECT_EQ(0, w.Record->DWidth);
}

}  // namespace
}  // namespace zol::test
