// Alter Values against the table store: the fill rules, the column dialog
// (set-up, refusals, added rows, Clear, Apply and Cancel, macro lines), the
// column equation of Lookup tables and the Parametric dialog over several
// tables.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>
#include <vector>

#include "core/alerts.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/user_interface.h"
#include "solver/evaluator.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"
#include "windows/tables/alter_values_dialog.h"
#include "windows/tables/column_equation.h"
#include "windows/tables/column_fill.h"
#include "windows/tables/table_change_dialog.h"

namespace zol {
namespace {

using test::FakeUI;
using test::TableColumn;

// Marks a cell without a value. The wanted columns below list it beside plain numbers and compare
// it exactly.
constexpr Extended U = UnsetValue;

// Row 1 is at index 1 of Data, so index 0 is skipped and row r ends up at index r - 1 of the
// result. Stopping at the row count leaves out a sum kept after the last row. The result is a
// copy, so a column read before a change can be compared afterwards.
std::vector<Extended> Column(TableForm& table, std::int32_t c) {
  const TDataLink& link = TableColumn(table, c);
  return {link.Data.begin() + 1, link.Data.begin() + 1 + TableNR[table.TN]};
}

// Reads the flags that run parallel to Data, with the same shift by one: 1 where a value was
// entered or filled in, 0 where the cell was cleared or its value was computed.
std::vector<std::uint8_t> Entered(TableForm& table, std::int32_t c) {
  const TDataLink& link = TableColumn(table, c);
  return {link.TableConst.begin() + 1, link.TableConst.begin() + 1 + TableNR[table.TN]};
}

// The tolerance is relative with a small absolute part, so that a wanted 0 still has some room:
// for 1000 it is about 1E-9, for 0 it is 1E-15.
void ExpectNear(const std::vector<Extended>& got, const std::vector<Extended>& want,
                const std::string& what) {
  // Unequal lengths leave this helper before the loop could index past the shorter vector. The
  // calling test itself goes on.
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i)
    EXPECT_NEAR(got[i], want[i], 1E-12L * std::fabs(want[i]) + 1E-15L) << what << " row " << i + 1;
}

// "Y = X^2" compiled, with a Parametric table over X and Y of `runs` runs.
TableForm& SquaresTable(std::int32_t runs, const std::string& name = "Table 1") {
  // The text has to be compiled first, since the lookups below need X and Y to exist, and they
  // search the current block. X becomes column 1 and Y column 2.
  test::CheckLines({"Y = X^2"});
  CurrentBlock = MainBlock;
  return test::MakeParametricTable(
      runs, {static_cast<SmallInt>(FindVariable("X")), static_cast<SmallInt>(FindVariable("Y"))},
      name);
}

TEST(ColumnFill, Rules) {
  struct Case {
    const char* what;
    ColumnFill fill;
    std::vector<Extended> want;
  };
  // The fill's fields are first value, last value or step, kind, pattern, pattern rows, first row
  // and last row. "log" spans 1 to 1000 in three steps, a factor of 10 each; "linear" covers 10 in
  // five steps of 2. Repeat restarts after its pattern rows, so "repeat to last" reaches 4 in two
  // steps of 2 and begins again at 0. Apply holds a value for that many rows before it steps.
  const Case cases[] = {
      {"log", {1, 1000, LastValuelog, FillPattern::None, 10, 1, 4}, {1, 10, 100, 1000}},
      {"linear", {0, 10, LastValue, FillPattern::None, 10, 1, 6}, {0, 2, 4, 6, 8, 10}},
      {"repeat", {1, 1, Increment, FillPattern::Repeat, 3, 1, 7}, {1, 2, 3, 1, 2, 3, 1}},
      {"apply", {1, 1, Increment, FillPattern::Apply, 3, 1, 7}, {1, 1, 1, 2, 2, 2, 3}},
      {"multiplier", {1, 2, Multiplier, FillPattern::None, 10, 1, 4}, {1, 2, 4, 8}},
      // Fewer rows than the pattern: no step, and no division by zero.
      {"apply short", {0, 10, LastValue, FillPattern::Apply, 5, 1, 4}, {0, 0, 0, 0}},
      {"apply short log", {1, 10, LastValuelog, FillPattern::Apply, 5, 1, 4}, {1, 1, 1, 1}},
      {"repeat to last", {0, 4, LastValue, FillPattern::Repeat, 3, 1, 6}, {0, 2, 4, 0, 2, 4}},
      {"repeat log", {1, 100, LastValuelog, FillPattern::Repeat, 3, 1, 4}, {1, 10, 100, 1}},
      {"one row", {5, 9, LastValue, FillPattern::None, 10, 3, 3}, {5}},
  };
  for (const Case& c : cases) {
    // The floating-point flags stay set until cleared, so without this one bad case would also
    // fail those after it. Inexact results are normal here, hence the check below looks only at
    // division by zero and invalid operations.
    std::feclearexcept(FE_ALL_EXCEPT);
    ExpectNear(ColumnFillValues(c.fill), c.want, c.what);
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID)) << c.what;
  }
}

TEST(TableChange, SetUpFollowsTheColumnAndTheSelection) {
  TableForm& table = SquaresTable(10);
  test::EnterColumn(table, 1, {2, 6});
  // The selection reads as left column, top row, right column, bottom row. A single selected cell
  // does not narrow the range: the dialog offers all ten runs.
  TableChangeForm form(table, 1, {1, 1, 1, 1});
  EXPECT_EQ(form.Caption, "X:  Column 1");
  EXPECT_EQ(form.FirstRunV, 1);
  EXPECT_EQ(form.LastRunV, 10);
  EXPECT_FALSE(form.EquationOffered);
  EXPECT_EQ(form.FirstValue, "2");
  // Changing the kind proposes a step from the first two cells, 2 and 6: the increment is 6 - 2 =
  // 4 and the multiplier 6 / 2 = 3.
  form.LastIncBoxChange(Increment);
  EXPECT_EQ(form.IncorLast, "4");
  form.LastIncBoxChange(Multiplier);
  EXPECT_EQ(form.IncorLast, "3");
  EXPECT_FALSE(form.Units2Visible());

  TableChangeForm range(table, 1, {1, 3, 1, 6});
  EXPECT_EQ(range.FirstRunV, 3);
  EXPECT_EQ(range.LastRunV, 6);
  TableChangeForm other(table, 1, {2, 3, 2, 6});  // a selection in another column
  EXPECT_EQ(other.FirstRunV, 1);
  EXPECT_EQ(other.LastRunV, 10);

  // A remembered pattern comes back with its values.
  TDataLink& x = TableColumn(table, 1);
  // These fields stand for what an earlier fill left on the column. The dialog picks them up when
  // it is constructed, so a new one is needed, and the remembered 5 wins over the 2 still in the
  // first cell.
  x.RepeatApplyChecked = true;
  x.RepeatApplyItemIndex = 1;
  x.RepeatApplyRows = 4;
  x.FirstValueField = 5;
  x.IncorLastValueField = 0.5L;
  x.theIncType = Increment;
  TableChangeForm remembered(table, 1, {1, 1, 1, 1});
  EXPECT_TRUE(remembered.RepeatApplyCB);
  EXPECT_EQ(remembered.RepeatApplyItemIndex, 1);
  EXPECT_EQ(remembered.RepeatApplyRows, 4);
  EXPECT_EQ(remembered.FirstValue, "5");
  EXPECT_EQ(remembered.IncorLast, "0.5");
  EXPECT_EQ(remembered.theIncType, Increment);
}

TEST(TableChange, StringAndLookupColumns) {
  TableForm& lookup = test::MakeLookupTable(5, 3, "Data");
  TableChangeForm numeric(lookup, 2, {1, 1, 1, 1});
  EXPECT_TRUE(numeric.EquationOffered);
  TableColumn(lookup, 3).LForm = {StrVar, 0};
  // With an equation present, the checks below show that the string type decides: the dialog opens
  // on values, although the column has an equation.
  TableColumn(lookup, 3).Equation = "#1";
  TableChangeForm strings(lookup, 3, {1, 1, 1, 1});
  EXPECT_FALSE(strings.EquationOffered);
  EXPECT_EQ(strings.Action, ChangeAction::Values);
  EXPECT_EQ(strings.ValuesText(), "Enter Strings");
  EXPECT_EQ(strings.ClearText(), "Clear Strings");
  strings.FirstValue = "abc";
  ASSERT_TRUE(strings.OKBtnClick());
  // The arguments are row, then column. Text has no step, so row 4 holds the same string that was
  // given as the first value.
  EXPECT_EQ(test::CellText(lookup, 4, 3), "abc");
}

TEST(TableChange, RefusalsChangeNoCell) {
  TableForm& table = SquaresTable(10);
  // Only row 1 has a value. Checking it together with the empty row 2 after each refusal reveals a
  // fill that had already started.
  test::EnterColumn(table, 1, {7});
  struct Case {
    const char* first;
    const char* second;
    IncType kind;
    std::int32_t lastRow;
    ChangeField focus;
  };
  // A logarithmic fill needs both ends above zero and more than one row, and either field must
  // read as a number. The focus names the field that has to be corrected.
  const Case cases[] = {
      {"-1", "100", LastValuelog, 10, ChangeField::FirstValue},
      {"1", "0", LastValuelog, 10, ChangeField::IncorLast},
      {"0", "10", LastValuelog, 10, ChangeField::FirstValue},
      {"1", "100", LastValuelog, 1, ChangeField::LastRunV},
      {"1", "abc", Increment, 10, ChangeField::IncorLast},
      {"x", "1", Increment, 10, ChangeField::FirstValue},
  };
  for (const Case& c : cases) {
    TableChangeForm form(table, 1, {1, 1, 1, 1});
    form.FirstValue = c.first;
    form.IncorLast = c.second;
    form.theIncType = c.kind;
    form.LastRunV = c.lastRow;
    // The beep time is shared by all cases, so it is reset to give each refusal the same start.
    // The count taken next ties the new sound to this case.
    LastBeepTime = 0;
    const size_t sounds = FakeUI().sounds.size();
    EXPECT_FALSE(form.OKBtnClick()) << c.first << " " << c.second;
    EXPECT_EQ(form.Focus, c.focus) << c.first << " " << c.second;
    EXPECT_GT(FakeUI().sounds.size(), sounds);
    EXPECT_EQ(Column(table, 1)[0], 7);
    EXPECT_EQ(Column(table, 1)[1], U);
  }
}

TEST(TableChange, RowsBeyondTheTableAreAskedFor) {
  TableForm& table = SquaresTable(10);
  TableChangeForm form(table, 1, {1, 1, 1, 1});
  form.FirstValue = "1";
  form.IncorLast = "1";
  form.theIncType = Increment;
  form.LastRunV = 15;
  // Answers the question about the missing rows, 15 - 10 = 5. After No the dialog stays open, its
  // last row goes back to 10 and the table keeps its size.
  FakeUI().answers = {mrNo};
  EXPECT_FALSE(form.OKBtnClick());
  ASSERT_EQ(FakeUI().alerts.size(), 1u);
  EXPECT_EQ(FakeUI().alerts[0].text, "Confirmation: Add 5 rows to Parametric Table:Table 1?");
  EXPECT_EQ(form.LastRunV, 10);
  EXPECT_EQ(TableNR[ParametricKind], 10);

  // The refusal reset the last row, so it must be entered again before the second try.
  form.LastRunV = 15;
  FakeUI().answers = {mrYes};
  EXPECT_TRUE(form.OKBtnClick());
  EXPECT_EQ(TableNR[ParametricKind], 15);
  // Row 15 is the last added one: 1 + 14 steps of 1 = 15. The added rows count as entered like the
  // others.
  EXPECT_EQ(Column(table, 1)[14], 15);
  EXPECT_EQ(Entered(table, 1), std::vector<std::uint8_t>(15, 1));
}

TEST(TableChange, FillClearsComputedCellsAndKeepsSums) {
  FormatInfo.ShowSum = true;
  TableForm& table = SquaresTable(4);
  table.NExtraRows = 1;
  // Index 0 is unused, 1 to 4 are the runs and 5 is the extra row with the sum 1 + 4 + 9 + 16 =
  // 30.
  TableColumn(table, 2).Data = {U, 1, 4, 9, 16, 30, U};  // computed, with their sum
  TableChangeForm form(table, 1, {1, 1, 1, 1});
  form.FirstValue = "1";
  form.IncorLast = "2";
  form.theIncType = Multiplier;
  ASSERT_TRUE(form.OKBtnClick());
  EXPECT_EQ(Column(table, 1), (std::vector<Extended>{1, 2, 4, 8}));
  // The sum follows the fill: 1 + 2 + 4 + 8 = 15. Y, computed from the old X, is emptied instead
  // of being left stale.
  EXPECT_EQ(TableColumn(table, 1).Data[5], 15);
  EXPECT_EQ(Column(table, 2), std::vector<Extended>(4, U));
  EXPECT_EQ(TableColumn(table, 1).theIncType, Multiplier);
}

TEST(TableChange, ClearApplyAndCancel) {
  TableForm& table = SquaresTable(6);
  test::EnterColumn(table, 1, {1, 2, 3, 4, 5, 6});
  TableColumn(table, 2).Data[3] = 9;  // a computed cell of run 3
  TableChangeForm clear(table, 1, {1, 2, 1, 4});
  clear.Action = ChangeAction::Clear;
  ASSERT_TRUE(clear.OKBtnClick());
  EXPECT_EQ(Column(table, 1), (std::vector<Extended>{1, U, U, U, 5, 6}));
  EXPECT_EQ(Entered(table, 1), (std::vector<std::uint8_t>{1, 0, 0, 0, 1, 1}));
  // Clearing X in run 3 also drops the result computed in that run.
  EXPECT_EQ(TableColumn(table, 2).Data[3], U);

  // Apply keeps the dialog; Cancel restores the column as the dialog found
  // it, also after rows were added.
  TableColumn(table, 1).TableConst[6] = 0;
  // Row 6 now has a value whose entered flag is off. Cancel must therefore restore the flags
  // themselves and cannot derive them from which cells are filled.
  const std::vector<Extended> before = Column(table, 1);
  const std::vector<std::uint8_t> flagsBefore = Entered(table, 1);
  TableChangeForm form(table, 1, {1, 1, 1, 1});
  form.FirstValue = "0";
  form.IncorLast = "10";
  form.LastRunV = 8;
  FakeUI().answers = {mrYes};
  form.ApplyClick();
  // The fill goes from 0 to 10 in seven steps over eight rows, so row 8 holds the last value.
  EXPECT_NEAR(Column(table, 1)[7], 10, 1E-15L);
  form.CancelBtnClick();
  std::vector<Extended> want = before;
  // Cancel does not remove the two added rows; they stay, empty and not marked as entered.
  want.insert(want.end(), {U, U});
  std::vector<std::uint8_t> flags = flagsBefore;
  flags.insert(flags.end(), {0, 0});
  EXPECT_EQ(Column(table, 1), want);
  EXPECT_EQ(Entered(table, 1), flags);
}

class ColumnEquation : public ::testing::Test {
 protected:
  void SetUp() override {
    // The text is only checked, not solved, so k exists but has no value. The refusal test relies
    // on that.
    test::CheckLines({"k = 2*m"});
    CurrentBlock = MainBlock;
    table_ = &test::MakeLookupTable(5, 3, "Data");
    test::EnterColumn(*table_, 1, {1, 2, 3, 4, 5});
    test::EnterColumn(*table_, 2, {10, 20, 30, 40, 50});
  }
  // Each call opens a new dialog on column 3 and returns whether OK was accepted. The focus is
  // copied out because the dialog is gone when the call returns.
  bool Fill(const std::string& equation, std::int32_t first = 1) {
    TableChangeForm form(*table_, 3, {1, 1, 1, 1});
    form.Action = ChangeAction::Equation;
    form.EquationEdit = equation;
    form.FirstRunV = first;
    const bool closed = form.OKBtnClick();
    focus_ = form.Focus;
    return closed;
  }
  std::string LastAlert() const {
    return FakeUI().alerts.empty() ? "" : FakeUI().alerts.back().text;
  }
  TableForm* table_ = nullptr;
  ChangeField focus_ = ChangeField::None;
};

TEST_F(ColumnEquation, FillsFromOtherColumns) {
  ASSERT_TRUE(Fill("#1 * #2"));
  EXPECT_EQ(Column(*table_, 3), (std::vector<Extended>{10, 40, 90, 160, 250}));
  EXPECT_EQ(TableColumn(*table_, 3).Equation, "#1 * #2");
  TableChangeForm again(*table_, 3, {1, 1, 1, 1});
  EXPECT_EQ(again.Action, ChangeAction::Equation);
  EXPECT_EQ(again.EquationEdit, "#1 * #2");

  // Takes column 1 from the row above. It starts at row 2, since row 1 has no row above it, and
  // row 1 keeps the 10 of the previous fill.
  ASSERT_TRUE(Fill("#1[#R-1]", 2));
  EXPECT_EQ(Column(*table_, 3), (std::vector<Extended>{10, 1, 2, 3, 4}));
  ASSERT_TRUE(Fill("#2/#1"));
  EXPECT_EQ(Column(*table_, 3), std::vector<Extended>(5, 10));
  ASSERT_TRUE(Fill("#1-#1"));  // a zero result
  EXPECT_EQ(Column(*table_, 3), std::vector<Extended>(5, 0));

  // The work variable stays out of every list.
  CurrentBlock = MainBlock;
  const std::int32_t work = FindVariable(ColumnEquationVariable);
  ASSERT_GT(work, 0);
  EXPECT_EQ(MainBlock->Variable[work]->InUse, ColumnEquationInUse);
}

TEST_F(ColumnEquation, RefusalsAndErrors) {
  struct Case {
    const char* equation;
    const char* message;
  };
  const Case cases[] = {
      {"#3", "The equation for column 3 cannot refer to a value in column 3."},
      {"#9", "A column number must follow the # symbol and it must be between 1 and 3."},
      {"#+1", "A column number must follow the # symbol and it must be between 1 and 3."},
      {"#1*Q", "Variable Q is not defined and cannot be used in the equation."},
      {"#1*k", "The value of variable k has not been defined."},
  };
  // Taken before the refusals, to show afterwards that a rejected equation does not leave its
  // unknown name Q behind as a new variable.
  const std::int32_t vars = MainBlock->NVars;
  for (const Case& c : cases) {
    EXPECT_FALSE(Fill(c.equation)) << c.equation;
    EXPECT_EQ(LastAlert(), c.message);
    EXPECT_EQ(FakeUI().alerts.back().icon, AlertIcon::Error);
    EXPECT_EQ(focus_, ChangeField::EquationEdit);
    // The column is still empty, so each of these equations was turned down before a row was
    // written.
    EXPECT_EQ(Column(*table_, 3), std::vector<Extended>(5, U)) << c.equation;
  }
  CurrentBlock = MainBlock;
  EXPECT_EQ(FindVariable("Q"), 0);
  EXPECT_LE(MainBlock->NVars, vars + 1);  // the work variable at most
  // A compile without a solve marks k as having no value: still not set.
  MainBlock->Variable[FindVariable("k")]->Value = UnsetGuess;
  EXPECT_FALSE(Fill("#1*k"));
  EXPECT_EQ(LastAlert(), "The value of variable k has not been defined.");
  EXPECT_EQ(Column(*table_, 3), std::vector<Extended>(5, U));

  // An evaluator error in row 4 keeps rows 1 to 3.
  TableColumn(*table_, 1).Data[4] = 0;
  // Row 4 would be 40 / 0. The fill stops there: the rows before it keep their 10 and row 5 is not
  // reached.
  EXPECT_FALSE(Fill("#2/#1"));
  EXPECT_EQ(focus_, ChangeField::EquationEdit);
  EXPECT_EQ(Column(*table_, 3), (std::vector<Extended>{10, 10, 10, U, U}));
}

class AlterValues : public ::testing::Test {
 protected:
  // Two tables: X, Y in "Table 1" and Y, X in "Table 2".
  void SetUp() override {
    test::CheckLines({"Y = X^2"});
    CurrentBlock = MainBlock;
    const auto x = static_cast<SmallInt>(FindVariable("X"));
    const auto y = static_cast<SmallInt>(FindVariable("Y"));
    test::MakeParametricTable(10, {x, y}, "Table 1");
    table_ = &test::MakeParametricTable(10, {y, x}, "Table 2");
    // Making Table 2 came last, so Table 1 is brought back to be the one shown when a dialog
    // opens. The one form serves both tables.
    table_->ShowTable(1);
    FirstRun = 1;
    LastRun = 10;
  }
  // Leaves the chosen table shown, which matters to whatever reads the form next.
  std::vector<Extended> ColumnOf(std::int32_t tab, std::int32_t c) {
    table_->ShowTable(tab);
    return Column(*table_, c);
  }
  TableForm* table_ = nullptr;
};

TEST_F(AlterValues, FillsTheNamedColumnOfEveryChosenTable) {
  test::EnterColumn(*table_, 1, {1000});
  TableColumn(*table_, 2).Data[2] = 4;  // computed
  // The dialog works by variable name, not by column number, and proposes the first value from X
  // in the table shown, here 1000.
  AlterValuesForm form;
  EXPECT_EQ(form.ListBox, (std::vector<std::string>{"X", "Y"}));
  EXPECT_EQ(form.FirstValue, "1000");
  EXPECT_EQ(form.SpinFirst, 1);
  EXPECT_EQ(form.SpinLast, 10);
  form.TableIDBox.ChooseAll();
  form.FirstValue = "1";
  form.IncorLast = "10";
  ASSERT_TRUE(form.OKBtnClick());
  const std::vector<Extended> want{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_EQ(ColumnOf(1, 1), want);
  EXPECT_EQ(ColumnOf(2, 2), want);  // X is the second column there
  EXPECT_EQ(ColumnOf(2, 1), std::vector<Extended>(10, U));
  // Run 2 of Y held a computed 4; the new X empties it.
  EXPECT_EQ(ColumnOf(1, 2)[1], U);

  table_->ShowTable(1);
  // With this off, OK clears the runs instead of filling them. The same dialog is used again, now
  // for runs 3 and 4 only.
  form.SetValues = false;
  form.SpinFirst = 3;
  form.SpinLast = 4;
  ASSERT_TRUE(form.OKBtnClick());
  EXPECT_EQ(ColumnOf(1, 1), (std::vector<Extended>{1, 2, U, U, 5, 6, 7, 8, 9, 10}));
  // Reads Table 1, because the ColumnOf call just above left it shown.
  EXPECT_EQ(Entered(*table_, 1), (std::vector<std::uint8_t>{1, 1, 0, 0, 1, 1, 1, 1, 1, 1}));
}

TEST_F(AlterValues, RefusalsAndCancel) {
  // The two tables get different first values, so that a restore into the wrong table would be
  // noticed.
  test::EnterColumn(*table_, 1, {3, 4});
  table_->ShowTable(2);
  test::EnterColumn(*table_, 1, {8});
  table_->ShowTable(1);
  {
    AlterValuesForm form;
    form.TableIDBox.ChooseAll();
    // A first run after the last one is refused at the last run's field, before the values are
    // looked at.
    form.SpinFirst = 5;
    form.SpinLast = 2;
    EXPECT_FALSE(form.OKBtnClick());
    EXPECT_EQ(form.Focus, ChangeField::LastRunV);
    form.SpinLast = 10;
    form.theIncType = LastValuelog;
    form.FirstValue = "-1";
    form.IncorLast = "5";
    EXPECT_FALSE(form.OKBtnClick());
    EXPECT_EQ(form.Focus, ChangeField::FirstValue);
    form.FirstValue = "1";
    form.IncorLast = "100";
    form.SpinFirst = 1;
    ASSERT_TRUE(form.OKBtnClick());
    // X is column 2 of Table 2, and its tenth run reaches the last value 100. This proves that
    // both tables were filled before the Cancel below.
    EXPECT_NEAR(ColumnOf(2, 2)[9], 100, 1E-12L);
    table_->ShowTable(2);  // shown while the dialog is open
    form.CancelBtnClick();
  }
  // Cancel returns to the table that was shown when the dialog opened, and takes back a fill
  // already accepted with OK, in both tables.
  EXPECT_EQ(table_->MultipleTableID, 1);
  EXPECT_EQ(ColumnOf(1, 1)[0], 3);
  // Row 3 was empty before the fill, so restoring has to empty it again and not just put back the
  // entered 3 and 4.
  EXPECT_EQ(ColumnOf(1, 1)[2], U);
  EXPECT_EQ(ColumnOf(2, 1)[0], 8);
  EXPECT_EQ(ColumnOf(2, 2)[9], U);

  // Runs beyond a shorter chosen table refuse the fill before any table
  // changes, the first included.
  test::MakeParametricTable(3, {static_cast<SmallInt>(FindVariable("X"))}, "Short");
  table_->ShowTable(1);
  {
    AlterValuesForm form;
    form.TableIDBox.ChooseAll();
    form.FirstValue = "1";
    form.IncorLast = "2";
    // Runs 5 to 10 exist in the first two tables but not in the one with three runs.
    form.SpinFirst = 5;
    form.SpinLast = 10;
    EXPECT_FALSE(form.OKBtnClick());
    EXPECT_EQ(form.Focus, ChangeField::LastRunV);
  }
  EXPECT_EQ(ColumnOf(1, 1)[4], U);
  EXPECT_EQ(ColumnOf(2, 2)[4], U);

  table_->ShowTable(1);
  TableColumn(*table_, 2).LForm = {StrVar, 0};
  TableColumn(*table_, 2).isStrVar = true;
  AlterValuesForm strings;
  // The list counts from 0, so this picks Y, the column just turned into strings. For it the
  // dialog switches to clearing and does not offer setting values.
  strings.ListBoxClick(1);
  EXPECT_FALSE(strings.SetValues);
  EXPECT_FALSE(strings.SetValuesEnabled);
}

}  // namespace
}  // namespace zol
