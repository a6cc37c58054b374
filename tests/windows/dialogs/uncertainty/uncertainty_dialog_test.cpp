// The uncertainty dialog and the measured-uncertainties grid against models
// compiled in-process, with the propagation behind them.
#include "windows/dialogs/uncertainty/uncertainty_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/uncertainty_propagation.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "solver/single_unknown.h"
#include "solver/uncertainty_of.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"
#include "windows/dialogs/uncertainty/measured_uncertainties.h"

namespace zol {
namespace {

using Grid = MeasuredUncertaintiesForm;

// Checks the models behind the uncertainty dialog and its grid, without widgets, and the
// propagation that OK starts. A test solves a model, creates a form over the resulting variables,
// sets selections or cell texts, calls the handlers a window would call, and reads back the form,
// the variables and the recorded alerts. The dialog and the grid share the list of measured
// variables and each variable's position in it; tests of the grid alone fill these themselves. The
// compiled model and the uncertainty flags are global, so they have to be set up before a form is
// created.
VariableRec& Var(const std::string& name) {
  CurrentBlock = MainBlock;
  return *MainBlock->Variable[FindVariable(name)];
}

// The model set up as the Uncertainty Propagation command does it.
void SetUpSingle(const std::vector<std::string>& lines) {
  UncertaintyActive = true;
  UncertaintyTableRun = false;
  UncertaintyOfUsed = false;
  test::SolveText(test::JoinLines(lines));
  ASSERT_EQ(ErrorState, 0);
}

std::vector<std::string> Texts(const std::vector<UncertaintyItem>& items) {
  std::vector<std::string> texts;
  for (const UncertaintyItem& item : items) texts.push_back(item.Text);
  return texts;
}

// Replaces the selection: items not named are deselected. No click handler runs, so the enabled
// flags stay as they were until a test calls ListBox1Click or ListBox2Click.
void Select(std::vector<UncertaintyItem>& items, const std::vector<std::string>& names) {
  for (UncertaintyItem& item : items)
    item.Selected = std::find(names.begin(), names.end(), item.Text) != names.end();
}

// Gives an empty text when nothing was reported, so a missing alert shows up as a failed
// comparison and not as a read from an empty list.
std::string LastAlert() {
  return test::FakeUI().alerts.empty() ? "" : test::FakeUI().alerts.back().text;
}

// The selection's measured variables, as Set uncertainties leaves them.
void Measured(const std::vector<std::string>& names) {
  // Old positions are cleared first, so variables from an earlier selection do not keep a place in
  // the new list.
  ClearUncertaintyPos(false);
  for (const std::string& name : names) {
    UncertaintyMeasVars[++UncertaintyMeasCount] = FindVariable(name);
    Var(name).UncertaintyPos = static_cast<SmallInt>(UncertaintyMeasCount);
  }
}

TEST(UncertaintyDialog, ListsRedVariablesAndInclude) {
  SetUpSingle({"L = 2", "W = 3", "A = L*W", "B = 2*A"});
  UncertForm form(false);
  form.FormActivate();
  EXPECT_EQ(form.HelpContext, 203);
  EXPECT_FALSE(form.IncludeEnabled);
  EXPECT_FALSE(form.OKEnabled);
  EXPECT_EQ(Texts(form.ListBox1), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Texts(form.ListBox2), (std::vector<std::string>{"L", "W"}));
  // Once L and W are known, A and B follow from an equation of their own.
  EXPECT_TRUE(form.ListBox1[0].Red);
  EXPECT_TRUE(form.MoveLabelsVisible());

  Select(form.ListBox1, {"A"});
  form.ListBox1Click();
  EXPECT_TRUE(form.IncludeEnabled);
  // A calculated variable alone is not enough for OK; a measured one must be selected as well.
  EXPECT_FALSE(form.OKEnabled);
  Select(form.ListBox2, {"W"});
  form.ListBox2Click();
  EXPECT_TRUE(form.SetUncertEnabled);
  EXPECT_TRUE(form.OKEnabled);

  form.IncludeBtnClick();
  EXPECT_EQ(Texts(form.ListBox1), (std::vector<std::string>{"B"}));
  // Sorted in, selected; the others deselected.
  EXPECT_EQ(Texts(form.ListBox2), (std::vector<std::string>{"A", "L", "W"}));
  // The result shows what Include does to the selection: A comes in selected, W keeps its
  // selection from before, and A is no longer red once it counts as measured.
  EXPECT_TRUE(form.ListBox2[0].Selected);
  EXPECT_TRUE(form.ListBox2[2].Selected);
  EXPECT_FALSE(form.ListBox2[0].Red);
}

TEST(UncertaintyDialog, OKPropagatesAndTheDialogKeepsItsHeight) {
  SetUpSingle({"L = 2", "W = 3", "A = L*W"});
  Var("L").Uncertainty = 0.02L;
  Var("W").Uncertainty = 0.03L;
  {
    // The form lives in a block of its own so that it is destroyed before the remembered height is
    // checked. The height is changed after OKClick, so it is the value at the end of the form's
    // life that counts.
    UncertForm form(false);
    form.FormActivate();
    EXPECT_EQ(form.ClientHeight, UncertForm::DefaultHeight);
    Select(form.ListBox1, {"A"});
    Select(form.ListBox2, {"L", "W"});
    EXPECT_EQ(form.OKClick(), UncertForm::OKOutcome::Close);
    form.ClientHeight = UncertForm::ConstrainHeight(900);
  }
  // The contributions add as squares: (3 * 0.02)^2 + (2 * 0.03)^2 = 0.0036 + 0.0036 = 0.0072,
  // whose root is 0.08485.
  EXPECT_NEAR(Var("A").Uncertainty, 0.0848528137L, 1E-9);
  // Propagation must leave no trace in this field of the block's variables.
  for (std::int32_t n = 1; n <= MainBlock->NVars; ++n) EXPECT_EQ(MainBlock->Variable[n]->UCXTra, 0);
  EXPECT_EQ(UncertaintyDialogHeight, UncertForm::MaxHeight);
  UncertForm again(false);
  again.FormActivate();
  EXPECT_EQ(again.ClientHeight, UncertForm::MaxHeight);
  // Heights below the range are raised to its lower end, just as 900 was cut to the upper end
  // above.
  EXPECT_EQ(UncertForm::ConstrainHeight(100), UncertForm::MinHeight);
}

TEST(UncertaintyDialog, TooManyVariablesKeepTheDialogOpen) {
  struct Case {
    int calculated, measured;
    const char* limit;
    const char* kind;
  };
  // Each case exceeds one limit by exactly one and stays well under the other, so the message can
  // name just that kind.
  for (const Case& c : {Case{51, 1, "50", "calculated"}, Case{1, 201, "200", "measured"}}) {
    std::vector<std::string> lines;
    std::string sum = "S = 0";
    for (int i = 1; i <= c.measured; ++i) {
      lines.push_back("X" + std::to_string(i) + " = " + std::to_string(i));
      sum += " + X" + std::to_string(i);
    }
    lines.push_back(sum);
    // Starts at 2 because S is already the first calculated variable: for 51, S and Y2 to Y51 make
    // 51.
    for (int i = 2; i <= c.calculated; ++i) lines.push_back("Y" + std::to_string(i) + " = 2*S");
    SetUpSingle(lines);
    UncertForm form(false);
    form.FormActivate();
    for (UncertaintyItem& item : form.ListBox1) item.Selected = true;
    for (UncertaintyItem& item : form.ListBox2) {
      item.Selected = true;
      // With a value for each measured variable, the question about missing uncertainties cannot
      // come in place of the limit message.
      Var(item.Text).Uncertainty = 0.1L;
    }
    // Makes sure the model really has the intended number of calculated variables before the limit
    // is tried.
    ASSERT_EQ(form.ListBox1.size(), static_cast<size_t>(c.calculated));
    EXPECT_EQ(form.OKClick(), UncertForm::OKOutcome::StayOpen);
    EXPECT_EQ(LastAlert(), "Uncertainty analysis is limited to a maximum of " +
                               std::string(c.limit) + " " + c.kind + " variables.");
    EXPECT_EQ(test::FakeUI().alerts.back().icon, AlertIcon::Information);
  }
}

TEST(UncertaintyDialog, AMissingUncertaintyAsksToSetIt) {
  SetUpSingle({"L = 2", "W = 3", "A = L*W"});
  UncertForm form(false);
  form.FormActivate();
  Select(form.ListBox1, {"A"});
  Select(form.ListBox2, {"L", "W"});
  test::FakeUI().answers = {mrYes};
  // The form does not open the grid itself. It reports the wish through its result and leaves the
  // next step to the caller.
  EXPECT_EQ(form.OKClick(), UncertForm::OKOutcome::SetUncertainties);
  EXPECT_EQ(LastAlert(), GetMessageText(MsgSetUncertainties));
  // The grid gets both measured variables.
  EXPECT_EQ(UncertaintyMeasCount, 2);
  // Positions count from 1 in the order of the list, so L has 1 and W has 2.
  EXPECT_EQ(Var("W").UncertaintyPos, 2);
}

TEST(MeasuredUncertaintiesGrid, TextsEntriesAndRefusals) {
  SetUpSingle({"L = 2", "W = 3", "A = L*W", "U = 0.1"});
  Measured({"L", "W"});
  // W is switched before the grid is created, so row 2 shows its uncertainty in the relative
  // column and leaves the absolute one blank.
  Var("W").RelativeUC = true;
  Grid grid(false);
  EXPECT_EQ(grid.HelpContext, 203);
  EXPECT_EQ(Grid::Header(3, 0) + "/" + Grid::Header(3, 1), "Absolute/Uncertainty");
  EXPECT_EQ(Grid::Header(4, 1), "Uncertainty");
  EXPECT_EQ(Grid::LabelText(96), "Enter a numerical value or variable name");
  EXPECT_EQ(Grid::LabelText(120), "Enter a value or variable name");
  EXPECT_EQ(grid.SelCol, Grid::AbsoluteCol);
  // Row 0 of the model is the header, so the first variable is in row 1. The Qt table keeps its
  // header apart and has the same variable in row 0.
  EXPECT_EQ(grid.CellText(1, 0) + " " + grid.CellText(1, 1), "L 2");
  EXPECT_EQ(grid.CellText(1, 3), "unspecified");
  EXPECT_EQ(grid.CellText(2, 3), "");
  EXPECT_EQ(grid.CellText(2, 4), "unspecified");
  // A relative first variable starts in the Relative column.
  Var("L").RelativeUC = true;
  // The starting column is chosen when a grid is created, so a second one is needed to see the
  // change.
  EXPECT_EQ(Grid(false).SelCol, Grid::RelativeCol);
  Var("L").RelativeUC = false;

  grid.SetEditText(1, 3, "0.02", false);
  // SetEditText takes the typed text; CheckEntry judges it and, when it is valid, the variable has
  // the new uncertainty.
  EXPECT_TRUE(grid.CheckEntry());
  EXPECT_EQ(Var("L").Uncertainty, 0.02L);
  EXPECT_EQ(grid.CellText(1, 3), "0.02");

  struct Refusal {
    const char* typed;
    std::string message;
  };
  Var("A").InUse = 0;  // as a variable that no equation sets
  // One entry for each way to fail: a number that is not positive, a malformed number with the
  // same message, a name the model does not know, and a known name without a value.
  for (const Refusal& r : {Refusal{"0", GetMessageText(ErrUncertaintyNotPositive)},
                           Refusal{"1.2.3", GetMessageText(ErrUncertaintyNotPositive)},
                           Refusal{"foo", "Unrecognized variable: foo"},
                           Refusal{"A",
                                   "A must be set to a value if it is to be used as the "
                                   "uncertainty value."}}) {
    grid.SetEditText(1, 3, r.typed, false);
    EXPECT_FALSE(grid.CheckEntry()) << r.typed;
    EXPECT_EQ(LastAlert(), r.message) << r.typed;
    EXPECT_EQ(test::FakeUI().alerts.back().icon, AlertIcon::Error);
    // The refused text stays in its cell, which cannot be left.
    EXPECT_EQ(grid.CellText(1, 3), r.typed);
    EXPECT_FALSE(grid.SelectCell(2, 4));
    // 13 means row 1, column 3: the refused move to row 2 left the cursor where it was.
    EXPECT_EQ(grid.SelRow * 10 + grid.SelCol, 13);
  }
  // A set variable's name: its value is the uncertainty.
  grid.SetEditText(1, 3, "u", false);
  EXPECT_TRUE(grid.CheckEntry());
  // Names are found regardless of case, and the cell then shows the spelling of the model.
  EXPECT_EQ(grid.CellText(1, 3), "U");
  EXPECT_EQ(Var("L").Uncertainty, 0.1L);
  EXPECT_TRUE(grid.SelectCell(2, 4));
}

TEST(MeasuredUncertaintiesGrid, RelativeSwitchRowsBelowOKAndCancel) {
  std::vector<std::string> lines{"P = 200"};
  std::vector<std::string> names{"P"};
  for (int i = 1; i <= 11; ++i) {
    names.push_back("Q" + std::to_string(i));
    lines.push_back(names.back() + " = " + std::to_string(i));
  }
  SetUpSingle(lines);
  Measured(names);
  Var("Q3").Uncertainty = 0.7L;
  Grid grid(false);
  // Twelve variables and the header row. Row 1 is P and row r after it is Q(r-1), so row 12 is
  // Q11.
  EXPECT_EQ(grid.RowCount(), 13);
  EXPECT_EQ(grid.ShownRows(), 8);

  grid.SetEditText(1, 3, "2", false);
  grid.MouseDown(1, 4);
  // Moving to the relative column divides by the value: 2 / 200 = 0.01. Going back multiplies
  // again and gives 2.
  EXPECT_EQ(grid.CellText(1, 4), "0.01");
  EXPECT_EQ(grid.CellText(1, 3), "");
  grid.MouseDown(1, 3);
  EXPECT_EQ(grid.CellText(1, 3), "2");

  // The last argument extends the entry to the rows below: rows 2 to 12 get 0.5, while row 1 keeps
  // its own value.
  grid.SetEditText(2, 3, "0.5", true);
  for (int row = 2; row <= 12; ++row) EXPECT_EQ(grid.CellText(row, 3), "0.5") << row;
  // Row 5 is Q4. OKClick further down stops at row 8 and not here, so an empty entry does not
  // count as a missing uncertainty.
  grid.SetEditText(5, 3, "", false);
  grid.SetEditText(3, 2, "kg", true);

  Var("Q7").Uncertainty = UnsetValue;
  Var("Q7").RelativeUC = true;
  // Earlier sounds are removed so that the count below belongs to OKClick alone.
  test::FakeUI().sounds.clear();
  EXPECT_FALSE(grid.OKClick());
  EXPECT_EQ(test::FakeUI().sounds.size(), 1u);
  // Row 8 is Q7, and column 4 is chosen because its uncertainty is relative.
  EXPECT_EQ(grid.SelRow * 10 + grid.SelCol, 8 * 10 + 4);

  grid.CancelClick();
  EXPECT_EQ(Var("P").Uncertainty, UnsetValue);
  // Q3 had 0.7 before the grid was created and gets it back, although 0.5 was entered over it.
  // Cancel restores uncertainties and the relative switch, but the units filled down to Q11 stay.
  EXPECT_EQ(Var("Q3").Uncertainty, 0.7L);
  EXPECT_FALSE(Var("Q7").RelativeUC);
  EXPECT_EQ(Var("Q11").Units, "kg");
}

TEST(MeasuredUncertaintiesGrid, ATableUncertaintyNamesAnEnteredColumn) {
  UncertaintyActive = UncertaintyTableRun = true;
  // The lines are checked and not solved, because L takes its values from the table. The equation
  // for d serves to make uL and uW variables of the model.
  test::CheckLines({"W = 3", "A = L*W", "d = uL + uW"});
  ASSERT_EQ(ErrorState, 0);
  TableForm& table = test::MakeParametricTable(
      3,
      {static_cast<SmallInt>(FindVariable("L")), static_cast<SmallInt>(FindVariable("uL")),
       static_cast<SmallInt>(FindVariable("uW")), static_cast<SmallInt>(FindVariable("A"))},
      "Table 1");
  // Columns count from 1 in the order given above: 1 is L and 2 is uL. Column 3, uW, stays empty,
  // which is what gets it refused below.
  test::EnterColumn(table, 1, {2, 3, 4});
  test::EnterColumn(table, 2, {0.1L, 0.1L, 0.1L});
  FirstRun = 1;
  Measured({"L"});
  Grid grid(true);
  EXPECT_EQ(grid.HelpContext, 204);
  grid.SetEditText(1, 3, "uW", false);
  EXPECT_FALSE(grid.CheckEntry());
  EXPECT_EQ(LastAlert(),
            "uW must appear in the Parametric table and its values must be "
            "specified if its value is to be used as the uncertainty for L.");
  grid.SetEditText(1, 3, "uL", false);
  EXPECT_TRUE(grid.CheckEntry());
  // For a table the variable's number is kept as the source, since its value can differ from run
  // to run.
  EXPECT_EQ(UncertaintySourceVars[1], FindVariable("uL"));
}

}  // namespace
}  // namespace zol
