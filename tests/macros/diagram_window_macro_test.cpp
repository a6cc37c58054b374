// SHOWWINDOW DIAG with a child window's name and HIDEWINDOW DIAG, with the
// Diagram model in its slot.
#include <gtest/gtest.h>

#include <memory>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "compiler/variables.h"
#include "diagram/diagram_items.h"
#include "tests/macros/macro_test_support.h"
#include "tests/support/temp_folder.h"
#include "windows/diagram/diagram_model.h"

namespace zol {
namespace {

using Lines = std::vector<std::string>;

TEST(DiagramWindowMacro, ShowsChildWindowsByNameAndHidesThemAll) {
  DiagramModel model;
  // The slot points at a model local to this test, so it has to be emptied again before the test
  // returns.
  SetWindow<DiagramWindow>(&model);
  // The two areas give the child windows their numbers: Pump is window 1 and Valve window 2.
  AddHotArea("Pump", {0, 0, 10, 10}, 0);
  AddHotArea("Valve", {0, 0, 10, 10}, 1);
  MacroRunning = true;
  test::TempFolder folder;

  // The name is found without regard to letter case, and the child comes up alone, without the
  // main window.
  test::MacroRun run = test::RunMacroText(folder, "SHOWWINDOW DIAG PUMP");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(model.Window(1)->Visible);
  EXPECT_EQ(model.FrontWindow, model.Window(1));
  EXPECT_FALSE(model.IsVisible());

  // MAIN and no name at all both mean the main window.
  for (const char* line : {"SHOWWINDOW DIAG MAIN", "SHOWWINDOW DIAG"}) {
    model.Hide();
    run = test::RunMacroText(folder, line);
    EXPECT_TRUE(model.IsVisible()) << line;
  }
  // An unknown child shows nothing, and the macro goes on.
  model.Hide();
  run = test::RunMacroText(folder, "SHOWWINDOW DIAG Nothing\nSHOWWINDOW DIAG valve");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_FALSE(model.IsVisible() || model.Window(1)->Visible);
  EXPECT_TRUE(model.Window(2)->Visible);
  Lines body = run.Body();
  // An empty last entry is only the end of the log text and would spoil the comparison.
  if (!body.empty() && body.back().empty()) body.pop_back();
  // The log holds the two commands and nothing else, so the unknown name was not even reported as
  // an error.
  EXPECT_EQ(body, (Lines{"SHOWWINDOW DIAG Nothing", "SHOWWINDOW DIAG valve"}));

  // Valve is still showing from the macro above, so with these two all three windows are open when
  // the command hides them.
  model.Show(model.MainWindow(), false);
  model.Show(*model.Window(1), false);
  test::RunMacroText(folder, "HIDEWINDOW DIAG");
  EXPECT_FALSE(model.IsVisible() || model.Window(1)->Visible || model.Window(2)->Visible);
  SetWindow<DiagramWindow>(nullptr);
}

// Every macro command that calculates commits the Diagram's pending input
// first; a refused input ends the macro with the refusal's message.
TEST(DiagramWindowMacro, CalculationsRefuseABadPendingInput) {
  // This model is shared and outlives the test, so what is changed in it has to be undone at the
  // end.
  DiagramModel& model = TheDiagramModel();
  SetWindow<DiagramWindow>(&model);
  test::TempFolder folder;
  // Start from an empty main program, in which x, the newest variable, has the number NVars.
  BlockList.clear();
  CreateMainBlock();
  CreateVariable("x");
  const SmallInt x = static_cast<SmallInt>(MainBlock->NVars);
  VariableRec& var = *MainBlock->Variable[x];
  // One decimal is also what the refusal uses for the limits: 0.0 and 10.0.
  var.DisplayF = {FixedDecimal, 1};
  var.Lower = 0;
  var.Upper = 10;
  var.Value = 1;
  auto item = std::make_unique<DiagramTextRec>();
  item->TextType = DiagTextType::inputvar;
  item->VarNo = x;
  item->Hidden = false;
  // Taken before the move; moving the pointer into the list does not move the item, so the
  // reference stays good.
  DiagramTextRec& input = *item;
  Diagram.TextList.push_back(std::move(item));
  DiagramWindowState& window = model.MainWindow();
  if (window.ToolBarVisible) model.HideorShowToolBar(window);

  const struct {
    const char* typed;
    const char* command;
    int refusal;
    const char* error;
  } cases[] = {
      {"abc", "SOLVE", ErrIllegalInput, "Illegal input for x."},
      {"abc", "SOLVETABLE", ErrIllegalInput, "Illegal input for x."},
      {"abc", "MINIMIZE y x", ErrIllegalInput, "Illegal input for x."},
      {"abc", "UNCERTAINTY y, x=A0.1", ErrIllegalInput, "Illegal input for x."},
      {"abc", "CHECK", ErrIllegalInput, "Illegal input for x."},
      {"12", "SOLVE", ErrValueBetween, "The value of x must be between 0.0 and 10.0."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    window.SelectedText = &input;
    model.LoadShow(window);
    // The text is typed but not confirmed, so it is still pending when the macro starts.
    model.theEditChange(window, c.typed);
    // Each row starts with no earlier refusal on record.
    window.LastErrorTime.reset();
    const test::MacroRun run = test::RunMacroText(folder, c.command);
    EXPECT_EQ(c.refusal, ErrorState);
    ASSERT_FALSE(run.Body().empty());
    EXPECT_EQ(std::string("*** Error *** ") + c.error, run.Body().back());
    // The refused text must not reach the variable, and the edit field stays open so that it can
    // be corrected.
    EXPECT_EQ(1, var.Value);
    EXPECT_TRUE(window.EditVisible);
  }
  // Clearing the list destroys the text item, and the shared window still points to it, so those
  // pointers must be cleared as well.
  Diagram.TextList.clear();
  window.ETextPtr = window.SelectedText = window.LastETextPtr = nullptr;
  SetWindow<DiagramWindow>(nullptr);
}

}  // namespace
}  // namespace zol
