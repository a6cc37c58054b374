// SHOWWINDOW DIAG with a child window's name and HIDEWINDOW DIAG, with the
// Diagram model in its slot.
#include <gtest/gtest.h>

#include "core/error_state.h"
#include "core/program_flags.h"
#include "diagram/diagram_items.h"
#include "tests/macros/macro_test_support.h"
#include "tests/support/temp_folder.h"
#include "windows/diagram/diagram_model.h"

namespace zol {
namespace {

using Lines = std::vector<std::string>;

TEST(DiagramWindowMacro, ShowsChildWindowsByNameAndHidesThemAll) {
  DiagramModel model;
  SetWindow<DiagramWindow>(&model);
  AddHotArea("Pump", {0, 0, 10, 10}, 0);
  AddHotArea("Valve", {0, 0, 10, 10}, 1);
  MacroRunning = true;
  test::TempFolder folder;

  test::MacroRun run = test::RunMacroText(folder, "SHOWWINDOW DIAG PUMP");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(model.Window(1)->Visible);
  EXPECT_EQ(model.FrontWindow, model.Window(1));
  EXPECT_FALSE(model.IsVisible());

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
  if (!body.empty() && body.back().empty()) body.pop_back();
  EXPECT_EQ(body, (Lines{"SHOWWINDOW DIAG Nothing", "SHOWWINDOW DIAG valve"}));

  model.Show(model.MainWindow(), false);
  model.Show(*model.Window(1), false);
  test::RunMacroText(folder, "HIDEWINDOW DIAG");
  EXPECT_FALSE(model.IsVisible() || model.Window(1)->Visible || model.Window(2)->Visible);
  SetWindow<DiagramWindow>(nullptr);
}

}  // namespace
}  // namespace zol
