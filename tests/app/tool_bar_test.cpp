/*
 * Checks the tool bar's rules: which buttons a running calculation refuses, which ones an idle
 * pass enables, and what the table and plot buttons do when pressed. State reaches the code under
 * test in two ways. Program globals such as DocumentSaved and the windows registered through
 * SetWindow are read directly, while the front window, the Edit items and the Macro window's state
 * are passed to IdleToolBarState. A case sets these up, takes a new ToolBarState and asks it about
 * single buttons. The registered windows are locals of the tests, so they are unregistered with a
 * null pointer before they go out of scope.
 */
#include "app/tool_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clipboard_formats.h"
#include "core/dialog_state.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/settings.h"
#include "core/windows/arrays_table_window.h"
#include "tests/app/menu_fake_windows.h"
#include "tests/support/fixture.h"
#include "tests/support/recorded_macro_lines.h"

namespace zol {
namespace {

using Lines = std::vector<std::string>;

// Every button is pressed twice, first idle and then with a calculation running. Only the second
// press of a guarded button may be refused, and that refusal leaves ErrUserCancelled behind for
// the calculation to find.
TEST(ToolBar, GuardedButtonsOnlyAskARunningCalculationToStop) {
  int guarded = 0;
  for (const ToolButtonSpec& spec : ToolButtons) {
    CalcInProgress = false;
    // Cleared for each button, since the error left by the guarded button before it would
    // otherwise be taken for this one's.
    ErrorState = 0;
    EXPECT_FALSE(ToolButtonRefused(spec.button)) << spec.name;
    CalcInProgress = true;
    EXPECT_EQ(ToolButtonRefused(spec.button), spec.guarded) << spec.name;
    EXPECT_EQ(ErrorState, spec.guarded ? ErrUserCancelled : 0) << spec.name;
    guarded += spec.guarded;
  }
  CalcInProgress = false;
  // With the calculation flag down again, a refusal can only come from the animation. It blocks
  // the Diagram window's button but not the Equations window's.
  AnimationRunning = true;
  EXPECT_TRUE(ToolButtonRefused(ToolButton::DiagramWindow));
  EXPECT_FALSE(ToolButtonRefused(ToolButton::EquationsWindow));
  // The loop compares each button with its own table entry, so it would still pass if an entry
  // lost its guarded flag. The fixed total catches that.
  EXPECT_EQ(guarded, 20);
}

// A window in front that says whether its editor has a selection.
struct SelectingWindow : WindowModel {
  bool selection = false;
  // The facts are built at each call, so a test can change the selection between two idle passes
  // on the same window.
  EditFacts EditState() override {
    EditFacts facts;
    facts.selection = selection;
    return facts;
  }
};

TEST(ToolBar, IdlePassEnablesTheButtonsThatApply) {
  using B = ToolButton;
  // The program's state of one row.
  struct State {
    // The defaults describe a saved, unsolved model without tables or plots. A row names only what
    // differs from that, in the order of declaration, as designated initializers require.
    bool parametric = false, arrays = false;
    FirstCurveKind plot = FirstCurveKind::None;
    bool xyzOpener = false, openers = false;
    // A saved model has Save disabled anyway. The distributable row therefore clears saved as
    // well, so that its disabled Save can only come from the distributable mode.
    bool saved = true, distributable = false;
    bool solved = false, residuals = false, dialog = false;
  };
  // The two lists need not be complete. A button in neither of them, nor in the list of buttons
  // enabled in every state, is simply not checked for that row.
  struct Row {
    const char* what;
    State state;
    std::vector<B> on, off;
  };
  // Buttons without a rule of their own are enabled in every state.
  const std::vector<B> always = {
      B::Open,        B::Print,         B::UnitSystem,   B::CheckEquations,  B::Solve,
      B::MinMax,      B::NewTable,      B::PropertyPlot, B::EquationsWindow, B::ParametricTable,
      B::LookupTable, B::DiagramWindow, B::ReportWindow, B::MacroWindow,     B::HelpIndex,
      B::Calculator,  B::PlayMacro};
  using K = FirstCurveKind;
  // Neighbouring rows differ in one condition to separate the rules. New Plot needs a table, the
  // plot tool bar needs a plot, and Overlay Plot needs both: a plot without a table enables only
  // the tool bar and the Plot window. A 3-D plot adds one more condition to Overlay Plot, the
  // opener of its set-up dialog.
  const std::vector<Row> rows = {
      {"a saved model without tables or plots",
       {},
       {},
       {B::Save, B::SolveTable, B::UpdateGuesses, B::NewPlot, B::OverlayPlot, B::PlotToolBar,
        B::SolutionWindow, B::ResidualsWindow, B::ArraysTable, B::IntegralTable, B::PlotWindow,
        B::VariableInfo, B::FunctionInfo, B::FormattedEquations}},
      {"a Parametric table",
       {.parametric = true},
       {B::SolveTable, B::NewPlot},
       {B::OverlayPlot, B::PlotToolBar, B::PlotWindow}},
      {"a table and a plot",
       {.arrays = true, .plot = K::Plain},
       {B::NewPlot, B::OverlayPlot, B::PlotToolBar, B::PlotWindow, B::ArraysTable},
       {B::SolveTable}},
      {"a plot without a table",
       {.plot = K::Plain},
       {B::PlotToolBar, B::PlotWindow},
       {B::NewPlot, B::OverlayPlot}},
      {"a 3-D plot before its set-up is there",
       {.parametric = true, .plot = K::Plot3D},
       {B::PlotToolBar},
       {B::OverlayPlot}},
      {"a 3-D plot with its set-up",
       {.parametric = true, .plot = K::Plot3D, .xyzOpener = true},
       {B::OverlayPlot},
       {}},
      {"a changed model, solved",
       {.saved = false, .solved = true},
       {B::Save, B::UpdateGuesses, B::SolutionWindow, B::ResidualsWindow},
       {}},
      {"solved, a dialog up",
       {.solved = true, .dialog = true},
       {B::SolutionWindow},
       {B::UpdateGuesses}},
      {"a failed solve with residuals",
       {.residuals = true},
       {B::ResidualsWindow},
       {B::SolutionWindow, B::UpdateGuesses}},
      {"a distributable program", {.saved = false, .distributable = true}, {}, {B::Save}},
      {"the dialogs still to come there",
       {.openers = true},
       {B::VariableInfo, B::FunctionInfo, B::FormattedEquations},
       {}},
  };
  for (const Row& row : rows) {
    const State& s = row.state;
    test::FakeParametricWindow parametric;
    ArraysTableWindow arrays;
    test::FakePlotWindow plot;
    SetWindow<ParametricTableWindow>(s.parametric ? &parametric : nullptr);
    SetWindow<ArraysTableWindow>(s.arrays ? &arrays : nullptr);
    if (s.plot != K::None) plot.plots = {"Plot 1"};
    plot.first = s.plot;
    // The Plot window is registered in every row, so the rows without plots show that an empty
    // Plot window does not enable its button.
    SetWindow<PlotWindow>(&plot);
    // Both arms of the conditional must have the same type, hence the empty vector written out in
    // full.
    test::RecordingOpeners xyz(s.xyzOpener ? std::vector{PendingDialog::XYZPlot}
                                           : std::vector<PendingDialog>{});
    test::RecordingOpeners openers(s.openers ? std::vector{PendingDialog::VariableInfo,
                                                           PendingDialog::FunctionInfo,
                                                           PendingDialog::FormattedEquations}
                                             : std::vector<PendingDialog>{});
    DocumentSaved = s.saved;
    DistributableMode = s.distributable;
    SolveSucceeded = s.solved;
    ResidualsAvailable = s.residuals;
    DialogActive = s.dialog;
    // The same in all rows, so that differences between them come from State alone.
    MainBlock->NVars = 2;

    const ToolBarState bar = IdleToolBarState({}, {}, {});
    for (B button : always)
      EXPECT_TRUE(bar.Enabled(button)) << row.what << ": " << ToolButtonOf(button).name;
    for (B button : row.on)
      EXPECT_TRUE(bar.Enabled(button)) << row.what << ": " << ToolButtonOf(button).name;
    for (B button : row.off)
      EXPECT_FALSE(bar.Enabled(button)) << row.what << ": " << ToolButtonOf(button).name;
    EXPECT_EQ(bar.macroWindowShown, !s.distributable) << row.what;
    // These windows die at the end of this pass, so the registered pointers have to go first.
    SetWindow<ParametricTableWindow>(nullptr);
    SetWindow<ArraysTableWindow>(nullptr);
    SetWindow<PlotWindow>(nullptr);
  }
}

TEST(ToolBar, EditingButtonsFollowTheEditItemsAndTheEquationsSelection) {
  EditMenuState edit;
  edit.cut.enabled = true;
  edit.paste.enabled = true;
  SelectingWindow equations;
  // A front window is given by its slot plus one, together with its model.
  const FrontWindowRef front{EquationsWindowSlot + 1, &equations};
  ToolBarState bar = IdleToolBarState(front, edit, {});
  EXPECT_TRUE(bar.Enabled(ToolButton::Cut));
  EXPECT_FALSE(bar.Enabled(ToolButton::Copy));
  EXPECT_TRUE(bar.Enabled(ToolButton::Paste));
  // The highlight colours a selection of the Equations window only.
  EXPECT_FALSE(bar.Enabled(ToolButton::Hilite));
  // The selection changes after the first bar was taken, so a new idle pass is needed to see it.
  equations.selection = true;
  EXPECT_TRUE(IdleToolBarState(front, edit, {}).Enabled(ToolButton::Hilite));
  // The same window object, its selection still set, is now passed under the Solution window's
  // slot. Only the slot can turn the highlight off here.
  EXPECT_FALSE(
      IdleToolBarState({SolutionWindowSlot + 1, &equations}, edit, {}).Enabled(ToolButton::Hilite));
  DistributableMode = true;
  EXPECT_FALSE(IdleToolBarState(front, edit, {}).Enabled(ToolButton::Hilite));
}

// A Diagram window that says what is selected.
struct SelectingDiagramWindow : WindowModel {
  EditFacts facts;
  EditFacts EditState() override { return facts; }
};

// With the Diagram in front the editing buttons keep a rule of their own,
// whatever the Edit items say: drawn but unselected items or a selected
// button give no Cut or Copy, and text pastes only into the in-place editor.
TEST(ToolBar, DiagramEditingButtonsFollowItsSelectionAndTheClipboard) {
  struct Row {
    const char* what;
    int texts, objects;
    bool editor;
    // Formats offered on the clipboard. The text format goes to the fake's text, any other format
    // to its data list.
    std::vector<const char*> clipboard;
    bool distributable, cutCopy, paste;
  };
  // The distributable row has objects selected and the Diagram's objects on the clipboard. Either
  // would enable its buttons in the other rows, so the mode alone disables them.
  const std::vector<Row> rows = {
      {"nothing selected, text on the clipboard",
       0,
       0,
       false,
       {TextClipboardFormat},
       false,
       false,
       false},
      {"a text item selected", 1, 0, false, {}, false, true, false},
      {"objects selected", 0, 2, false, {}, false, true, false},
      {"objects selected, distributable",
       0,
       2,
       false,
       {DiagramObjectsClipboardFormat},
       true,
       false,
       false},
      {"the Diagram's objects", 0, 0, false, {DiagramObjectsClipboardFormat}, false, false, true},
      {"the Diagram's text items", 0, 0, false, {DiagramItemsClipboardFormat}, false, false, true},
      {"buttons alone", 0, 0, false, {DiagramButtonsClipboardFormat}, false, false, false},
      {"a metafile", 0, 0, false, {MetafileClipboardFormat}, false, false, true},
      {"a bitmap", 0, 0, false, {BitmapClipboardFormat}, false, false, true},
      {"text into the in-place editor", 0, 0, true, {TextClipboardFormat}, false, false, true},
  };
  EditMenuState edit;
  // All three Edit items are on, so any button found disabled was disabled by the Diagram's own
  // rule.
  edit.cut.enabled = edit.copy.enabled = edit.paste.enabled = true;
  for (const Row& row : rows) {
    SelectingDiagramWindow diagram;
    // These flags are set in every row, also where both counts are zero. Cut and Copy must go by
    // the counts of selected texts and objects, not by anySelected.
    diagram.facts.designMode = diagram.facts.hasItems = diagram.facts.anySelected = true;
    diagram.facts.selectedTexts = row.texts;
    diagram.facts.selectedObjects = row.objects;
    diagram.facts.inPlaceEditorActive = row.editor;
    // The fake interface outlives the row, so both clipboard stores are emptied before the next
    // formats go in.
    test::FakeUI().clipboard.clear();
    test::FakeUI().clipboardData.clear();
    for (const char* format : row.clipboard) {
      // The comparison goes through std::string because comparing two character pointers would
      // compare addresses, not text.
      if (std::string(format) == TextClipboardFormat) {
        test::FakeUI().clipboard = {"abc"};
      } else {
        test::FakeUI().clipboardData.push_back({format, "x"});
      }
    }
    DistributableMode = row.distributable;
    const ToolBarState bar = IdleToolBarState({DiagramWindowSlot + 1, &diagram}, edit, {});
    EXPECT_EQ(bar.Enabled(ToolButton::Cut), row.cutCopy) << row.what;
    EXPECT_EQ(bar.Enabled(ToolButton::Copy), row.cutCopy) << row.what;
    EXPECT_EQ(bar.Enabled(ToolButton::Paste), row.paste) << row.what;
    EXPECT_FALSE(bar.Enabled(ToolButton::Hilite)) << row.what;
  }
  DistributableMode = false;
}

TEST(ToolBar, UnitPictureAndMacroButtonsFollowTheProgram) {
  EXPECT_FALSE(IdleToolBarState({}, {}, {}).englishUnits);
  UnitSettings.Units = Eng;
  EXPECT_TRUE(IdleToolBarState({}, {}, {}).englishUnits);
  // Play Macro shows while the Macro window is there and visible.
  EXPECT_FALSE(IdleToolBarState({}, {}, {true, false}).playMacroShown);
  EXPECT_TRUE(IdleToolBarState({}, {}, {true, true}).playMacroShown);
}

TEST(ToolBar, TableButtonsShowTheirWindowsWhenTheyExist) {
  MacroRecording = true;
  test::RecordedMacroLines recorded;
  EXPECT_FALSE(ShowParametricWindowButton());
  EXPECT_FALSE(ShowLookupWindowButton());
  test::FakeParametricWindow parametric;
  test::FakeLookupWindow lookup;
  SetWindow<ParametricTableWindow>(&parametric);
  SetWindow<LookupTableWindow>(&lookup);
  EXPECT_TRUE(ShowParametricWindowButton());
  EXPECT_TRUE(ShowLookupWindowButton());
  EXPECT_EQ(parametric.calls, (Lines{"show"}));
  EXPECT_EQ(lookup.calls, (Lines{"show"}));
  // Four presses leave a single macro line. The two without windows record nothing, and of the two
  // that show a window only the Parametric one is recorded.
  EXPECT_EQ(recorded.lines, (Lines{"ShowWindow Parametric"}));
  SetWindow<ParametricTableWindow>(nullptr);
  SetWindow<LookupTableWindow>(nullptr);
}

TEST(ToolBar, PlotWindowButtonTogglesTheToolBarOfThePlotInFront) {
  struct Plot : test::FakePlotWindow {
    bool ToggleToolBar() override {
      calls.push_back("tool bar");
      return true;
    }
  } plot;
  SetWindow<PlotWindow>(&plot);
  // The window is registered but holds no plots, so the button does nothing.
  PlotWindowButton({});
  EXPECT_TRUE(plot.calls.empty());
  plot.plots = {"Plot 1"};
  // With another window in front the button shows the Plot window. With the Plot window itself in
  // front, the next press toggles its tool bar, which gives the two calls in this order.
  PlotWindowButton({1, nullptr});
  PlotWindowButton({PlotWindowSlot + 1, &plot});
  EXPECT_EQ(plot.calls, (Lines{"show", "tool bar"}));
  SetWindow<PlotWindow>(nullptr);
}

}  // namespace
}  // namespace zol
