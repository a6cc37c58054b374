// The table dialogs' models against the table store: the table selection
// box, New Parametric Table and Insert/Delete Variables, Solve Table, the
// rows and Lookup columns dialogs, Delete Tables, New Lookup Table and the
// TRACE table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/distributable_switches.h"
#include "core/equation_fonts.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "solver/function_calls.h"
#include "tables/table_form.h"
#include "tables/table_run_settings.h"
#include "tables/table_store.h"
#include "tables/table_view.h"
#include "tables/trace_table.h"
#include "tests/support/fixture.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"
#include "tests/windows/tables/table_column_readers.h"
#include "windows/tables/delete_tables_dialog.h"
#include "windows/tables/insert_rows_dialog.h"
#include "windows/tables/new_lookup_dialog.h"
#include "windows/tables/new_table_dialog.h"
#include "windows/tables/solve_table_dialog.h"
#include "windows/tables/table_choice.h"

namespace zol {
namespace {

using test::ColumnTitles;
using test::ColumnValues;
using test::FakeUI;
using test::TableColumn;

// The dialog's lists hold items rather than plain strings. Reducing them to their texts, in list
// order, lets one comparison check both which variables are there and how they are sorted.
std::vector<std::string> Texts(const std::vector<VariableItem>& items) {
  std::vector<std::string> texts;
  for (const VariableItem& item : items) texts.push_back(item.Text);
  return texts;
}

// The search runs over the compiled main block, whose variables are numbered from 1, so 0 can
// stand for "no such variable". The comparison is exact, so callers must spell a name in the case
// the block stores it in.
std::int32_t VarNo(const std::string& name) {
  for (std::int32_t v = 1; v <= MainBlock->NVars; ++v)
    if (MainBlock->Variable[v]->Name == name) return v;
  return 0;
}

// Parametric tables "Table 1".. of runs rows over the named variables of the
// compiled model, the first shown.
TableForm& ParametricTables(int count, std::int32_t runs, const std::vector<std::string>& vars) {
  // A column is given by its variable's number, so the names must already belong to the model last
  // passed to CheckLines. An unknown name would go in as 0 without any complaint here.
  std::vector<SmallInt> numbers;
  for (const std::string& name : vars) numbers.push_back(static_cast<SmallInt>(VarNo(name)));
  for (int i = 1; i <= count; ++i)
    test::MakeParametricTable(runs, numbers, "Table " + std::to_string(i));
  // All tables of a kind are tabs of one window, so the returned reference stands for whichever
  // table is shown, not for a fixed one. Showing tab 1 makes TableColumn start on "Table 1"
  // however many were made.
  TableForm& table = *TableWindows[ParametricKind];
  table.ShowTable(1);
  return table;
}

// The dialog's variable list over the compiled lines.
std::vector<std::string> Offered(const std::vector<std::string>& lines, bool arrays = true) {
  test::CheckLines(lines);
  NewTableForm form;
  // The switch has to be set before FormActivate, which fills the variable list from it.
  form.ShowArrayVars = arrays;
  form.FormActivate();
  std::vector<std::string> texts = Texts(form.VarList);
  form.FormDestroy();
  return texts;
}

// Item 0 is the "All" line and the tables follow from item 1, so three tables make four items.
// ChosenTables leaves that line out and counts from 0: item 3 is its third entry.
TEST(TableChoiceBox, ChoosesOneSeveralOrAllTables) {
  test::CheckLines({"Y = 2*X"});
  ParametricTables(3, 4, {"X"});
  TableChoice box;
  box.Fill(ParametricKind);
  ASSERT_EQ(box.Items.size(), 4u);
  EXPECT_EQ(box.Items[0].Text, "All Parametric Tables");
  EXPECT_EQ(box.Items[0].Mark, ChoiceMark::All);
  EXPECT_EQ(box.Items[2].Text, "Table 2");
  EXPECT_TRUE(box.Enabled);
  EXPECT_EQ(box.ClosedText(), "Table 1");

  // Fill has already chosen the shown table, "Table 1", so adding item 2 makes two of three.
  box.Click(2, true);  // Shift adds
  EXPECT_EQ(box.ClosedText(), "2 (of 3) tables selected");
  box.Click(0, false);
  EXPECT_EQ(box.ClosedText(), "All (3) tables selected");
  EXPECT_TRUE(box.AllChosen());
  box.Click(3, false);  // a plain click chooses that table alone
  EXPECT_EQ(box.ChosenTables(), (std::vector<bool>{false, false, true}));
  box.Click(3, true);  // Shift takes it away again
  EXPECT_EQ(box.ClosedText(), "none of the tables is selected");
  EXPECT_FALSE(box.AllowsOK());
  // The current table is the one clicked last, item 3, even though that click took its choice
  // away. The window itself still shows tab 1.
  box.ChooseCurrentWhenNone();
  EXPECT_EQ(box.ClosedText(), "Table 3");

  TableChoice lookup;
  test::MakeLookupTable(2, 2, "Lookup 1");
  lookup.Fill(LookupKind);
  EXPECT_EQ(lookup.Items[0].Text, "All Lookup Tables");
  EXPECT_FALSE(lookup.Enabled);  // a single table
}

TEST(NewParametricTable, OffersTheVariablesThatCanBeColumns) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    bool arrays;
    std::vector<std::string> offered;
  };
  // The array cases use the same three lines and differ only in the switch, so a difference in the
  // offer can come from nothing else. The complex model must offer Z as one entry and not as
  // separate parts.
  const std::vector<Case> cases = {
      {"alphabetical", {"Y = 2*X", "B = 1"}, true, {"B", "X", "Y"}},
      {"array elements while shown",
       {"X[1] = 1", "X[2] = 2", "S = X[1] + X[2]"},
       true,
       {"S", "X[1]", "X[2]"}},
      {"array elements hidden", {"X[1] = 1", "X[2] = 2", "S = X[1] + X[2]"}, false, {"S"}},
      {"a complex variable by its stem", {"$Complex On", "Z = 3"}, true, {"Z"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Offered(c.lines, c.arrays), c.offered);
  }
}

TEST(NewParametricTable, NeverOffersLocalsHiddenOrListedVariables) {
  test::CheckLines({"A = 1", "B = 2", "C = 3", "D = 4"});
  // The compiled variables are altered directly. B gets a name starting with @ and C a different
  // InUse value, and each change by itself keeps its variable out of the list. VarNo must run
  // before the new name is assigned, since it would no longer find "B" afterwards.
  MainBlock->Variable[VarNo("B")]->Name = "@B";
  MainBlock->Variable[VarNo("C")]->InUse = -9;
  NewTableForm form;
  form.FormActivate();
  EXPECT_EQ(Texts(form.VarList), (std::vector<std::string>{"A", "D"}));
  // With B and C left out the list is A, D, so index 1 is D.
  form.ClickItem(VariableListId::Equations, 1, false);
  form.IncludeBtnClick();
  // The refill starts again from the model's variables, where D still exists. It must leave out
  // what the table list already holds, or D would appear in both lists.
  form.SetShowArrayVars(true);  // every click refills the list
  EXPECT_EQ(Texts(form.VarList), (std::vector<std::string>{"A"}));
  EXPECT_EQ(Texts(form.TableList), (std::vector<std::string>{"D"}));
}

TEST(NewParametricTable, SelectsAddsRemovesAndReorders) {
  test::CheckLines({"A = 1", "B = 2", "C = 3", "D = 4", "E = 5"});
  NewTableForm form;
  form.FormActivate();
  EXPECT_FALSE(form.OKEnabled());
  EXPECT_FALSE(form.IncludeEnabled());
  // Shift extends from the nearest selected item above the clicked one.
  form.ClickItem(VariableListId::Equations, 1, false);
  // The click on index 1 is the anchor, so Shift on index 3 selects 1 to 3, which are B, C and D.
  form.ClickItem(VariableListId::Equations, 3, true);
  EXPECT_TRUE(form.IncludeEnabled());
  form.IncludeBtnClick();
  EXPECT_EQ(Texts(form.TableList), (std::vector<std::string>{"B", "C", "D"}));
  EXPECT_TRUE(form.OKEnabled());
  // Moved items arrive unselected, so there is nothing to take back until the table list is
  // clicked.
  EXPECT_FALSE(form.ExcludeEnabled());
  // A drop of the table list on itself moves its selected item.
  form.ClickItem(VariableListId::Table, 2, false);
  // The first argument is the list dropped on, the second the list dragged from. Index 2 of B, C,
  // D is D, and dropping it at 0 gives D, B, C.
  form.DropOn(VariableListId::Table, VariableListId::Table, 0);
  EXPECT_EQ(Texts(form.TableList), (std::vector<std::string>{"D", "B", "C"}));
  // A drop on the other list moves the selection there.
  form.DropOn(VariableListId::Equations, VariableListId::Table, 0);
  // D was still selected after its move to the front, so it is the one that leaves. It lands at
  // the end of the variable list, giving A, E, D, although the drop named position 0.
  EXPECT_EQ(Texts(form.TableList), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(Texts(form.VarList), (std::vector<std::string>{"A", "E", "D"}));
  // A click in one list clears the other's selection.
  form.ClickItem(VariableListId::Equations, 0, false);
  // Without this clearing both lists could hold a selection, and Include would stay enabled for
  // items the user has moved away from.
  form.ClickItem(VariableListId::Table, 0, false);
  EXPECT_FALSE(form.IncludeEnabled());
}

TEST(NewParametricTable, OKMakesTheTableAndRecordsIt) {
  test::CheckLines({"Y = 2*X"});
  // Both flags start as true so that the checks after OK can show that making a table clears them.
  ModelCompiled = true;
  DocumentSaved = true;
  MacroRecording = true;
  test::RecordedMacroLines recorded;
  {
    NewTableForm form;
    form.FormActivate();
    EXPECT_EQ(form.Caption(), "New Parametric Table");
    EXPECT_EQ(form.TableNameEdit, "Table 1");
    EXPECT_EQ(form.SpinRuns, 10);
    form.ClickItem(VariableListId::Equations, 0, false);
    // A plain click in these lists adds to the selection of the same list, so X and Y are both
    // moved. This differs from the table selection box, where a plain click leaves one table
    // chosen.
    form.ClickItem(VariableListId::Equations, 1, false);
    form.IncludeBtnClick();
    form.SpinRuns = 5;
    EXPECT_EQ(form.OKBtnClick(), NewTableForm::OKOutcome::Close);
    form.FormDestroy();
  }
  TableForm& table = *TableWindows[ParametricKind];
  EXPECT_EQ(table.TableName, "Table 1");
  EXPECT_EQ(TableNR[ParametricKind], 5);
  // The run range follows the new table: five runs give 1 to 5.
  EXPECT_EQ(FirstRun, 1);
  EXPECT_EQ(LastRun, 5);
  EXPECT_EQ(ParametricColumnCount, 2);
  EXPECT_EQ(ColumnTitles(table), (std::vector<std::string>{"X", "Y"}));
  EXPECT_FALSE(DocumentSaved);
  EXPECT_FALSE(ModelCompiled);
  // The recorded text is compared exactly, including the two blanks before Runs and the blank that
  // follows the last variable.
  EXPECT_EQ(recorded.lines, (std::vector<std::string>{"NewTable 'Table 1'  Runs=5 X Y "}));
  EXPECT_EQ(table.Grid.ColWidth(0), 11 * EquationCharWidth);

  // The next one: its default name, a blank name refused, a taken name.
  NewTableForm second;
  second.FormActivate();
  EXPECT_EQ(second.TableNameEdit, "Table 2");
  second.ClickItem(VariableListId::Equations, 0, false);
  second.IncludeBtnClick();
  second.TableNameEdit = "   ";
  const std::size_t sounds = FakeUI().sounds.size();
  // The refusal is a sound and an outcome of its own, and the form stays usable: the same object
  // succeeds below once it has a name.
  EXPECT_EQ(second.OKBtnClick(), NewTableForm::OKOutcome::NameMissing);
  EXPECT_GT(FakeUI().sounds.size(), sounds);
  // Names are compared without regard to case, so this one counts as taken by "Table 1". It is not
  // refused; the typed spelling is kept and "(copy)" is added.
  second.TableNameEdit = "table 1";
  second.SpinRuns = 10000;
  EXPECT_EQ(second.OKBtnClick(), NewTableForm::OKOutcome::Close);
  EXPECT_EQ(table.TableName, "table 1(copy)");
  EXPECT_EQ(table.Grid.ColWidth(0), 12 * EquationCharWidth);
  second.FormDestroy();
  // TabIndex counts from 0, so 1 is the second tab. The reference taken after the first OK still
  // serves, because the new table joined the same window.
  EXPECT_EQ(table.TabIndex, 1);
}

class InsertDeleteVariables : public ::testing::Test {
 protected:
  // Two tables of 3 runs over X (entered 1..3, 2 digits, 120 wide) and Y.
  void SetUp() override {
    test::CheckLines({"Y = 2*X", "Z = 3"});
    TableForm& table = ParametricTables(2, 3, {"X", "Y"});
    // Columns and grid widths are reached through the shown table, so each table must be shown
    // before it is filled. Both get the same contents, which lets one set of checks serve either.
    for (int t = 1; t <= 2; ++t) {
      table.ShowTable(t);
      test::EnterColumn(table, 1, {1, 2, 3});
      TableColumn(table, 1).LForm = {FixedDecimal, 2};
      // The marker values 20 and 77 exist only in column Y. A column that is removed and then made
      // anew, instead of being put back, would lack them.
      TableColumn(table, 2).Data[2] = 20;
      table.Grid.SetColWidth(1, 120);
      table.Grid.SetColWidth(2, 77);
      table.MultipleTableRefresh();
    }
    table.ShowTable(1);
  }
  TableForm& Table() { return *TableWindows[ParametricKind]; }
  // X keeps its values, flags, width and format.
  void ExpectXKept(std::int32_t col) {
    TableForm& table = Table();
    EXPECT_EQ(ColumnValues(table, col), (std::vector<Extended>{1, 2, 3}));
    // A 1 in TableConst marks an entered cell. Losing it would turn the user's input into a cell
    // that the next run may calculate.
    EXPECT_EQ(TableColumn(table, col).TableConst[2], 1);
    EXPECT_EQ(table.Grid.ColWidth(col), 120);
    EXPECT_EQ(TableColumn(table, col).LForm, (DecForm{FixedDecimal, 2}));
  }
};

TEST_F(InsertDeleteVariables, CancelAfterApplyPutsTheColumnsBack) {
  NewTableForm form;
  // InsertVars turns the New Table dialog into the one that edits an existing table. It must be
  // set before FormActivate, which takes the caption and the present columns from it.
  form.InsertVars = true;
  form.FormActivate();
  EXPECT_EQ(form.Caption(), "Insert/Delete Variables");
  EXPECT_EQ(Texts(form.TableList), (std::vector<std::string>{"X", "Y"}));
  EXPECT_EQ(form.TableIDBox.ClosedText(), "Table 1");
  form.ClickItem(VariableListId::Table, 1, false);
  form.ExcludeBtnClick();
  // Apply changes the table at once while the dialog stays open, so Cancel has to undo work
  // already done. Y must come back with its value 20 and width 77, not merely with its title.
  ASSERT_TRUE(form.ApplyClick());
  EXPECT_EQ(ColumnTitles(Table()), (std::vector<std::string>{"X"}));
  form.CancelBtnClick();
  form.FormDestroy();
  EXPECT_EQ(ColumnTitles(Table()), (std::vector<std::string>{"X", "Y"}));
  EXPECT_EQ(TableColumn(Table(), 2).Data[2], 20);
  EXPECT_EQ(Table().Grid.ColWidth(2), 77);
  ExpectXKept(1);
}

TEST_F(InsertDeleteVariables, NewVariablesGoWhereTheColumnMenuSays) {
  NewTableForm form;
  form.InsertVars = true;
  form.TableNameBoxEnabled = false;
  // The new column goes behind column 1, so X, Y becomes X, Z, Y. Y moves from position 2 to 3.
  form.AddAfterColumn = 1;  // "Insert Column to the Right" of column 1
  form.FormActivate();
  EXPECT_FALSE(form.TableIDBox.Enabled);
  form.ClickItem(VariableListId::Equations, 0, false);
  form.IncludeBtnClick();
  EXPECT_EQ(form.OKBtnClick(), NewTableForm::OKOutcome::Close);
  form.FormDestroy();
  EXPECT_EQ(ColumnTitles(Table()), (std::vector<std::string>{"X", "Z", "Y"}));
  ExpectXKept(1);
  // This list holds the variable number of each column from left to right. It must be kept in step
  // with the titles, here by placing Z's number between those of X and Y.
  EXPECT_EQ(ParametricColumnVars, (std::vector<SmallInt>{static_cast<SmallInt>(VarNo("X")),
                                                         static_cast<SmallInt>(VarNo("Z")),
                                                         static_cast<SmallInt>(VarNo("Y"))}));
  EXPECT_FALSE(ModelCompiled);
}

TEST_F(InsertDeleteVariables, OKGivesEveryChosenTableTheSameColumns) {
  // Only the first table gets uncertainties. The five entries cover rows 1 to 3, which are counted
  // from 1. After OK they must be gone, while the values, entry flags, width and format of X stay.
  TableColumn(Table(), 1).UncertData.assign(5, 0.1L);
  NewTableForm form;
  form.InsertVars = true;
  form.FormActivate();
  // Item 0 chooses all tables, so the one column list edited below is applied to both of them.
  form.TableIDBox.Click(0, false);
  form.ClickItem(VariableListId::Table, 1, false);
  form.ExcludeBtnClick();
  form.ClickItem(VariableListId::Equations, 0, false);  // Z
  form.IncludeBtnClick();
  ASSERT_EQ(form.OKBtnClick(), NewTableForm::OKOutcome::Close);
  form.FormDestroy();
  for (int t = 1; t <= 2; ++t) {
    SCOPED_TRACE(t);
    Table().ShowTable(t);
    EXPECT_EQ(ColumnTitles(Table()), (std::vector<std::string>{"X", "Z"}));
    ExpectXKept(1);
    EXPECT_TRUE(TableColumn(Table(), 1).UncertData.empty());
  }
}

class SolveTableDialog : public ::testing::Test {
 protected:
  // "Table 1" of 10 runs over X (entered 1..10) and Y = 2 X, with N and M.
  void SetUp() override {
    // Checking the lines also gives N and M their values. With ten runs, N = 12 lies outside the
    // table and M = 3 inside, which gives the tests a run variable of each sort.
    test::CheckLines({"Y = 2*X", "N = 12", "M = 3"});
    TableForm& table = ParametricTables(1, 10, {"X", "Y"});
    test::EnterColumn(table, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    table.MultipleTableRefresh();
  }
  TableForm& Table() { return *TableWindows[ParametricKind]; }
};

TEST_F(SolveTableDialog, ShowsTheRunsOptionsAndRunVariables) {
  UpdateGuessesOption = true;
  SolveBackwards = true;
  // With unit checking off the warnings box must be both disabled and cleared, even though its
  // stored option, set next, is true.
  FormatInfo.AutoCheckUnits = false;
  ShowUnitWarningsOption = true;
  UseDiagramInputOption = true;
  SolveTableForm form;
  // The constructor itself raises the open flag, which is why it is checked before FormActivate.
  EXPECT_TRUE(SolveTableDialogOpen);
  form.FormActivate();
  EXPECT_FALSE(form.TableIDBox.Enabled);
  EXPECT_EQ(form.TableIDBox.ClosedText(), "Table 1");
  EXPECT_EQ(form.SpinMax, 10);
  EXPECT_EQ(form.SpinFirst, 1);
  EXPECT_EQ(form.SpinLast, 10);
  EXPECT_TRUE(form.UpdateGuessBox);
  EXPECT_TRUE(form.BackwardsCB);
  EXPECT_FALSE(form.StoponErrorBox);
  EXPECT_FALSE(form.ShowUnitWarningsEnabled);
  EXPECT_FALSE(form.ShowUnitWarningsCB);
  EXPECT_FALSE(form.UseDiagramEnabled);  // no Diagram window
  std::vector<std::string> names;
  for (const RunVariableItem& item : form.FirstVarList) names.push_back(item.Text);
  // X and Y are columns of the table and so are not offered as run variables. What remains is in
  // alphabetical order: M is index 0 and N index 1.
  EXPECT_EQ(names, (std::vector<std::string>{"M", "N"}));
}

TEST_F(SolveTableDialog, RunVariablesOutsideTheTableAsk) {
  MacroRecording = true;
  test::RecordedMacroLines recorded;
  SolveTableForm form;
  form.FormActivate();
  form.FirstRunVarClick(1);
  form.FirstVarIndex = 1;  // N = 12
  // Answering No to the question rejects the default, so the dialog stays open for another choice
  // and nothing is run.
  FakeUI().answers = {mrNo};
  EXPECT_EQ(form.OKBtnClick(), SolveTableForm::OKOutcome::StayOpen);
  ASSERT_EQ(FakeUI().alerts.size(), 1u);
  EXPECT_EQ(FakeUI().alerts[0].text,
            "The value of N must be between 1 and 10.  Its current value is 12.  Continue with "
            "default value?");
  FakeUI().answers = {mrYes};
  // M = 3 lies in the range and needs no question. N falls back to run 1 after the Yes, so the
  // runs are 1 to 3: Y in row 3 becomes 2*3 = 6 and row 4 stays unset.
  form.LastRunVarClick(1);
  form.LastVarIndex = 0;  // M = 3
  EXPECT_EQ(form.OKBtnClick(), SolveTableForm::OKOutcome::Close);
  EXPECT_EQ(FirstRun, 1);
  EXPECT_EQ(LastRun, 3);
  EXPECT_EQ(TableColumn(Table(), 2).Data[3], 6);
  EXPECT_EQ(TableColumn(Table(), 2).Data[4], UnsetValue);
  EXPECT_EQ(TableRunName, "Table 1");
  // The macro line carries the range of the spin boxes, 1 to 10, although the run variables
  // narrowed the actual runs to 1 to 3.
  EXPECT_EQ(recorded.lines.front(), "SolveTable 'Table 1' Rows=1..10");
  // The chosen variables stay with the table.
  SolveTableForm again;
  again.FormActivate();
  EXPECT_EQ(again.FirstRunVar, 1);
  EXPECT_EQ(again.FirstVarList[again.FirstVarIndex].Text, "N");
  EXPECT_EQ(again.LastVarList[again.LastVarIndex].Text, "M");
}

TEST_F(SolveTableDialog, FallsBackWithoutAskingWhenWarningsAreOff) {
  FormatInfo.ShowWarnings = false;
  SolveTableForm form;
  form.FormActivate();
  // The last run may not lie before the first. With a start of 4, M = 3 is out of range although
  // the table has a row 3, and the last run falls back to 10.
  form.SpinFirst = 4;
  form.LastRunVarClick(1);
  form.LastVarIndex = 0;  // M = 3 lies below the first run
  EXPECT_EQ(form.OKBtnClick(), SolveTableForm::OKOutcome::Close);
  EXPECT_TRUE(FakeUI().alerts.empty());
  EXPECT_EQ(FirstRun, 4);
  EXPECT_EQ(LastRun, 10);
}

TEST_F(SolveTableDialog, AnAnimationKeepsTheSettingsAndRunsNothing) {
  // An animation solves for itself, so OK only stores the options. The unset first cell of Y shows
  // that no run took place.
  AnimationRunning = true;
  SolveTableForm form;
  form.FormActivate();
  form.StoponErrorBox = true;
  EXPECT_EQ(form.OKBtnClick(), SolveTableForm::OKOutcome::Close);
  EXPECT_TRUE(StopOnErrorOption);
  EXPECT_EQ(TableColumn(Table(), 2).Data[1], UnsetValue);
  AnimationRunning = false;
}

// A distributable program's model that offers no Lookup, Arrays or Integral
// tables gets those windows hidden again when the dialog goes.
TEST_F(SolveTableDialog, ClosingHidesTheTablesTheModelDoesNotOffer) {
  struct HideSeen : WindowModel {
    bool hidden = false;
    void Hide() override { hidden = true; }
  };
  SwitchRows rows = DefaultSwitchRows;
  rows[static_cast<int>(SwitchRow::LookupTables)] = 0;
  rows[static_cast<int>(SwitchRow::ArraysIntegral)] = 0;
  SetModelSwitches(1, rows);
  for (const bool distributable : {false, true}) {
    SCOPED_TRACE(distributable);
    // New models for each pass start with hidden false, so the second pass cannot inherit a result
    // from the first. The window table only holds pointers to them, which is why its slots are
    // emptied once the loop is over.
    HideSeen lookup, arrays, integral;
    WindowTable[LookupTableSlot] = &lookup;
    WindowTable[ArraysTableSlot] = &arrays;
    WindowTable[IntegralTableSlot] = &integral;
    DistributableMode = distributable;
    { SolveTableForm form; }
    // The switches are the same in both passes. They hide windows in distributable mode alone;
    // otherwise closing the dialog leaves all three as they were.
    EXPECT_EQ(lookup.hidden, distributable);
    EXPECT_EQ(arrays.hidden, distributable);
    EXPECT_EQ(integral.hidden, distributable);
    EXPECT_FALSE(SolveTableDialogOpen);
  }
  DistributableMode = false;
  ModelSwitches = {};
  for (WindowSlot slot : {LookupTableSlot, ArraysTableSlot, IntegralTableSlot})
    WindowTable[slot] = nullptr;
}

TEST(SolveTableRuns, SeveralTablesInTabOrderUntilAnError) {
  test::CheckLines({"Y = 2/X"});
  TableForm& table = ParametricTables(3, 2, {"X", "Y"});
  for (int t = 1; t <= 3; ++t) {
    table.ShowTable(t);
    // The zero sits in the first run of the middle table, so there is a table before the error and
    // one after it.
    test::EnterColumn(table, 1, {t == 2 ? 0.0L : 1.0L, 2});  // 2/0 in table 2
    table.MultipleTableRefresh();
  }
  // Showing the last tab first proves two things: the runs start from tab 1 and not from the shown
  // one, and the shown tab is put back afterwards.
  table.ShowTable(3);
  MacroRecording = true;
  test::RecordedMacroLines recorded;
  SolveTableForm form;
  form.FormActivate();
  form.TableIDBoxClick(0, false);
  form.StoponErrorBox = true;
  EXPECT_EQ(form.OKBtnClick(), SolveTableForm::OKOutcome::Close);
  EXPECT_TRUE(AllTablesSelected);
  // Table 2 has its line although its first run fails, and table 3 has none because the error
  // stopped the series before it.
  EXPECT_EQ(recorded.lines, (std::vector<std::string>{"SolveTable 'Table 1' Rows=1..2",
                                                      "SolveTable 'Table 2' Rows=1..2"}));
  EXPECT_EQ(table.TabIndex, 2);                          // the tab shown before
  EXPECT_EQ(TableColumn(table, 2).Data[1], UnsetValue);  // table 3 was not run
  table.ShowTable(1);
  // Table 1 finished normally with 2/1 = 2 and 2/2 = 1.
  EXPECT_EQ(ColumnValues(table, 2), (std::vector<Extended>{2, 1}));
}

// The table window's screen as the runs see it.
struct RecordingScreen : TableScreen {
  bool shown = true;
  // The calls are kept in order, since the tests care that the window is hidden first and brought
  // back last.
  std::vector<std::string> calls;
  void Hide() override {
    shown = false;
    calls.push_back("hide");
  }
  void BringToFront() override {
    shown = true;
    calls.push_back("front");
  }
  // The answer comes from the flag that Hide and BringToFront maintain, so the code under test can
  // learn whether the window was showing before it hid it.
  bool Visible() override { return shown; }
};

// Notes, at the function calls of the runs, the name the runs go by and
// whether the table window shows (each change once).
struct RunWatch : FunctionCallHandler {
  // The watch installs itself as the function call handler for its whole lifetime, and its
  // destructor takes it out again so that no later call reaches a destroyed object.
  explicit RunWatch(const RecordingScreen& screen) : screen_(screen) {
    SetFunctionCallHandler(this);
  }
  ~RunWatch() override { SetFunctionCallHandler(nullptr); }
  void Call(EvaluationFrame& frame, int code) override {
    const std::string now = "'" + TableRunName + (screen_.shown ? "' shown" : "' hidden");
    // Calls outside a run have no positive run number and are skipped. Repeats in a row are
    // dropped, so two runs under the same conditions leave one entry.
    if (TableRunNumber > 0 && (seen.empty() || seen.back() != now)) seen.push_back(now);
    // The call must still be passed on, or ABS would give the equations no result.
    FunctionCallHandler::Call(frame, code);
  }
  std::vector<std::string> seen;

 private:
  // Only a reference is held, so the screen must outlive the watch. The test declares the screen
  // first, and it is therefore destroyed last.
  const RecordingScreen& screen_;
};

TEST(SolveTableRuns, OneTableRunsUnnamedWithItsWindowOutOfSight) {
  test::CheckLines({"Y = ABS(X)", "N = 12"});
  TableForm& table = ParametricTables(1, 2, {"X", "Y"});
  test::EnterColumn(table, 1, {-1, 2});
  table.MultipleTableRefresh();
  RecordingScreen screen;
  table.Screen = &screen;
  // A leftover name from an earlier series. It must be blank while a single table runs and be
  // "Table 1" afterwards, so a run that merely left it alone would show up.
  TableRunName = "Table 9";
  RunWatch watch(screen);
  SolveTableForm form;
  form.FormActivate();
  // A refused run variable keeps the dialog open, and the window comes back.
  form.FirstRunVarClick(1);
  while (form.FirstVarList[form.FirstVarIndex].Text != "N") ++form.FirstVarIndex;
  FakeUI().answers = {mrNo};
  EXPECT_EQ(form.OKBtnClick(), SolveTableForm::OKOutcome::StayOpen);
  // The window is hidden before the run variables are checked, so a refusal must bring it back
  // too. The empty watch confirms that no run had begun.
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"hide", "front"}));
  EXPECT_TRUE(watch.seen.empty());

  form.FirstRunVarClick(0);
  for (const bool shownBefore : {true, false}) {
    SCOPED_TRACE(shownBefore);
    screen.shown = shownBefore;
    screen.calls.clear();
    watch.seen.clear();
    EXPECT_EQ(form.OKBtnClick(), SolveTableForm::OKOutcome::Close);
    EXPECT_EQ(watch.seen, (std::vector<std::string>{"'' hidden"}));
    // A window that was already hidden must not be brought up by a run: the second pass expects
    // "hide" without "front".
    EXPECT_EQ(screen.calls, shownBefore ? (std::vector<std::string>{"hide", "front"})
                                        : (std::vector<std::string>{"hide"}));
    EXPECT_EQ(TableRunName, "Table 1");
    EXPECT_EQ(ColumnValues(table, 2), (std::vector<Extended>{1, 2}));
  }
  // The screen is a local of this test, so the table must let go of it before the test ends.
  table.Screen = nullptr;
}

class InsertRowsDialog : public ::testing::Test {
 protected:
  TableForm& LookupOf(std::int32_t rows) {
    TableForm& table = test::MakeLookupTable(rows, 2, "Lookup 1");
    // Each row holds its own number, so the values left in column 1 tell which rows moved or went.
    for (std::int32_t r = 1; r <= rows; ++r) TableColumn(table, 1).Data[r] = r;
    return table;
  }
};

TEST_F(InsertRowsDialog, TextsByKind) {
  test::MakeLookupTable(3, 2, "Lookup 1");
  test::CheckLines({"Y = 2*X"});
  ParametricTables(1, 3, {"X"});
  InsertRunsForm runs(ParametricKind), rows(LookupKind);
  EXPECT_EQ(runs.Caption(), "Insert or Delete Parametric Table Runs");
  EXPECT_EQ(runs.HelpContext(), 54);
  EXPECT_EQ(runs.ModeText(true) + "/" + runs.ModeText(false), "Insert Runs/Delete Runs");
  EXPECT_EQ(runs.PlaceText(InsertPlace::After) + "/" + runs.CountLabel(), "After run/No. of runs");
  EXPECT_EQ(rows.Caption(), "Insert or Delete Lookup Table Rows");
  EXPECT_EQ(rows.HelpContext(), 60);
  EXPECT_EQ(rows.ModeText(false), "Delete Rows");
  EXPECT_EQ(rows.PlaceText(InsertPlace::After) + "/" + rows.CountLabel(), "After row/No. of rows");
  // The same places are worded differently for deleting, so the texts must be asked for again
  // after the mode changes.
  rows.doInsert = false;
  EXPECT_EQ(rows.PlaceText(InsertPlace::AtTop) + "/" + rows.PlaceText(InsertPlace::AtBottom),
            "From the top/From the bottom");
}

TEST_F(InsertRowsDialog, InsertingAtTheTopShiftsRowsAndTheirFormats) {
  TableForm& table = LookupOf(3);
  table.RowInfo[1].Border = true;
  table.RowInfo[2].ColorNo = 4;
  MacroRecording = true;
  test::RecordedMacroLines recorded;
  {
    InsertRunsForm form(LookupKind);
    // The place is left at its default, the top. Old row 1 becomes row 3 and row 2 becomes row 4,
    // and their border and colour must move with them while the new row 1 starts plain.
    form.NRows = 2;
    form.OKBtnClick();
  }
  EXPECT_EQ(ColumnValues(table, 1), (std::vector<Extended>{UnsetValue, UnsetValue, 1, 2, 3}));
  EXPECT_EQ(TableColumn(table, 1).TableConst[1], 1);
  EXPECT_FALSE(table.RowInfo[1].Border);
  EXPECT_TRUE(table.RowInfo[3].Border);
  EXPECT_EQ(table.RowInfo[4].ColorNo, 4);
  // The place is recorded as the row to insert behind, so the top is 0, followed by the count of
  // 2.
  EXPECT_EQ(recorded.lines, (std::vector<std::string>{"InsertLookupRows 'Lookup 1' 0 2"}));
}

TEST_F(InsertRowsDialog, DeletingFromTheBottomKeepsTheSumRow) {
  FormatInfo.ShowSum = true;
  test::CheckLines({"Y = 2*X"});
  TableForm& table = ParametricTables(1, 10, {"X"});
  InsertRunsForm form(ParametricKind);
  form.doInsert = false;
  form.Where = InsertPlace::AtBottom;
  form.NRows = 3;
  form.OKBtnClick();
  EXPECT_EQ(TableNR[ParametricKind], 7);
  EXPECT_EQ(table.NExtraRows, 1);
  // Seven runs, one heading row and one sum row make 9. Deleting from the bottom must count from
  // the last run, or the sum row would be taken as one of the three.
  EXPECT_EQ(table.Grid.RowCount, 9);
}

TEST_F(InsertRowsDialog, DeletingEveryRowAsksFirst) {
  LookupOf(4);
  {
    InsertRunsForm form(LookupKind);
    form.doInsert = false;
    // Nine is more than the four rows there are. The count is cut back to the table, which empties
    // it, and that is what brings the question.
    form.NRows = 9;
    FakeUI().answers = {mrCancel};
    form.OKBtnClick();
  }
  ASSERT_EQ(FakeUI().alerts.size(), 1u);
  EXPECT_EQ(FakeUI().alerts[0].text, "This action will delete the table.  Continue?");
  ASSERT_NE(TableWindows[LookupKind], nullptr);
  EXPECT_EQ(TableNR[LookupKind], 4);
  // With a second table only the emptied one goes; alone, the window goes.
  test::MakeLookupTable(2, 2, "Lookup 2");
  // The first pass deletes "Lookup 2", the table made last and now shown, and leaves "Lookup 1".
  // The second pass then meets a single table, so the window itself is destroyed.
  for (const bool alone : {false, true}) {
    InsertRunsForm form(LookupKind);
    form.doInsert = false;
    form.NRows = 9;
    FakeUI().answers = {mrOk};
    form.OKBtnClick();
    if (!alone) {
      EXPECT_EQ(TableWindows[LookupKind]->Tabs, (std::vector<std::string>{"Lookup 1"}));
    }
  }
  EXPECT_EQ(TableWindows[LookupKind], nullptr);
}

TEST_F(InsertRowsDialog, EveryChosenTableGetsTheInsertion) {
  for (int i = 1; i <= 3; ++i) test::MakeLookupTable(2, 1, "Lookup " + std::to_string(i));
  TableForm& table = *TableWindows[LookupKind];
  table.ShowTable(2);
  {
    InsertRunsForm form(LookupKind);
    form.TableIDBox.Click(0, false);
    form.Where = InsertPlace::After;
    // The row count keeps its default of 1, so each two-row table ends with three. The tab shown
    // before, index 1, is shown again afterwards.
    form.Row = 1;
    form.OKBtnClick();
  }
  EXPECT_EQ(table.TabIndex, 1);
  for (const auto& record : TableLists[LookupKind]) EXPECT_EQ(record->NR, 3);
}

TEST_F(InsertRowsDialog, TheRowMenuPlacesTheDialog) {
  TableForm& table = LookupOf(10);
  // The rectangle is left, top, right, bottom, so rows 4 to 6 are selected and the count is 3.
  table.Grid.Selection = {1, 4, 2, 6};
  InsertRunsForm insert(LookupKind);
  insert.FromRowMenu(table, true);
  EXPECT_FALSE(insert.TableIDBox.Enabled);
  EXPECT_TRUE(insert.doInsert);
  EXPECT_FALSE(insert.DeleteEnabled);
  EXPECT_EQ(insert.Where, InsertPlace::After);
  EXPECT_EQ(insert.Row, 4);
  EXPECT_EQ(insert.NRows, 3);
  InsertRunsForm remove(LookupKind);
  remove.FromRowMenu(table, false);
  EXPECT_FALSE(remove.doInsert);
  EXPECT_FALSE(remove.InsertEnabled);
  // Deletion also works behind a row, so its place is one above the selection: behind row 3 it
  // removes 4, 5 and 6. Insertion instead goes behind row 4, the first selected one.
  EXPECT_EQ(remove.Row, 3);
  EXPECT_EQ(remove.NRows, 3);
  // A selection that reaches the last row, here 9 to 10 of 10, is expressed as a deletion from the
  // bottom.
  table.Grid.Selection = {1, 9, 1, 10};
  remove.FromRowMenu(table, false);
  EXPECT_EQ(remove.Where, InsertPlace::AtBottom);
}

TEST(InsertColumnsDialog, InsertsAndDeletesBehindThePlace) {
  TableForm& table = test::MakeLookupTable(2, 6, "Lookup 1");
  for (std::int32_t c = 1; c <= 6; ++c) TableColumn(table, c).Title = "C" + std::to_string(c);
  InsertColsForm form;
  EXPECT_EQ(form.PlaceText(InsertPlace::AtBottom), "At right");
  form.Where = InsertPlace::AtBottom;
  // Switching to deletion also moves the place from the right end back to the left, so a place
  // must be chosen after the mode, as the next steps do.
  form.SetInsert(false);
  EXPECT_EQ(form.Where, InsertPlace::AtTop);
  EXPECT_EQ(form.PlaceText(InsertPlace::AtTop), "From left");
  form.Where = InsertPlace::After;
  form.Col = 3;
  // Only three columns lie behind column 3, so the count of 5 is cut to those and C4 to C6 go.
  form.NCols = 5;
  EXPECT_TRUE(form.OKBtnClick());
  EXPECT_EQ(ColumnTitles(table), (std::vector<std::string>{"C1", "C2", "C3"}));

  MacroRecording = true;
  test::RecordedMacroLines recorded;
  form.SetInsert(true);
  form.Col = 2;
  form.NCols = 1;
  EXPECT_TRUE(form.OKBtnClick());
  // The new column is named after its position: inserted behind column 2, it is the third.
  EXPECT_EQ(ColumnTitles(table), (std::vector<std::string>{"C1", "C2", "New 3", "C3"}));
  EXPECT_EQ(recorded.lines, (std::vector<std::string>{"InsertLookupColumn 'Lookup 1' 2 'New 3'"}));
}

TEST(InsertColumnsDialog, InsertedColumnsMarkTheEquationsThatReadLookupTables) {
  // The table has to exist before the lines are checked, because the first equation refers to it
  // by name.
  test::MakeLookupTable(2, 2, "Data");
  test::CheckLines({"Y = Lookup('Data', 1, 2)", "Z = 3"});
  ASSERT_EQ(ErrorState, 0);
  InsertColsForm form;
  form.Where = InsertPlace::AtBottom;
  EXPECT_TRUE(form.OKBtnClick());
  // One character is noted for each equation: the first of its stored text if it mentions LOOKUP,
  // else a dash. A marked equation starts with a tilde, so one tilde and one dash are expected; an
  // unmarked Lookup equation would show its own first letter instead.
  std::vector<char> marks;
  for (const EquationRec* eqn = MainBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn)
    marks.push_back(UpperCase(eqn->PEqn).find("LOOKUP") != std::string::npos ? eqn->PEqn.front()
                                                                             : '-');
  EXPECT_EQ(std::count(marks.begin(), marks.end(), '~'), 1);
  EXPECT_EQ(std::count(marks.begin(), marks.end(), '-'), 1);
}

TEST(InsertColumnsDialog, DeletingEveryColumnAsks) {
  test::MakeLookupTable(2, 2, "Lookup 1");
  InsertColsForm form;
  form.SetInsert(false);
  form.Where = InsertPlace::AtBottom;
  // Three is more than the two columns present, so the deletion takes them all. That is the same
  // as deleting the table, and with no other Lookup table left the window goes too.
  form.NCols = 3;
  FakeUI().answers = {mrOk};
  EXPECT_TRUE(form.OKBtnClick());
  EXPECT_EQ(FakeUI().alerts.at(0).text, GetMessageText(MsgDeleteTable));
  EXPECT_EQ(TableWindows[LookupKind], nullptr);
}

TEST(DeleteTablesDialog, DeletesTheChosenTablesLastFirst) {
  test::CheckLines({"Y = 2*X"});
  TableForm& table = ParametricTables(5, 2, {"X"});
  // The dialog starts from the shown table: it is the one selected, hence a count of 1 in the
  // caption, and its index 2 heads the visible part of the list.
  table.ShowTable(3);
  DeleteTableForm form(ParametricKind);
  ASSERT_TRUE(form.FormActivate());
  EXPECT_EQ(form.Lines.front(), "1. Table 1");
  EXPECT_EQ(form.Lines.back(), "5. Table 5");
  EXPECT_EQ(form.TopIndex, 2);
  EXPECT_EQ(form.HelpContext(), 56);
  EXPECT_EQ(form.Caption(), "Delete 1 Parametric  table");
  // The flags count from 0, so tables 2 and 4 are chosen.
  form.Selected = {false, true, false, true, false};
  EXPECT_EQ(form.Caption(), "Delete 2 Parametric  tables");
  form.DeleteClick();
  EXPECT_EQ(table.Tabs, (std::vector<std::string>{"Table 1", "Table 3", "Table 5"}));
  // The remaining tables are numbered anew from 1 without gaps, though their names keep the old
  // numbers: "Table 5" now has ID 3.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(TableLists[ParametricKind][i]->ID, i + 1);
  EXPECT_EQ(table.TabIndex, 0);
  EXPECT_FALSE(ModelCompiled);

  DeleteTableForm all(ParametricKind);
  all.FormActivate();
  all.Selected.assign(3, false);
  EXPECT_EQ(all.Caption(), "Delete 0 Parametric  tables");
  EXPECT_EQ(all.Caption(true), "Delete 0 Parametric  table");  // as activation words it
  EXPECT_FALSE(all.DeleteEnabled());
  all.Selected.assign(3, true);
  all.DeleteClick();
  EXPECT_EQ(TableWindows[ParametricKind], nullptr);
  EXPECT_EQ(TableNR[ParametricKind], NoTableRows);
  // With no table of the kind left there is nothing to offer, and activation reports that by
  // returning false.
  EXPECT_FALSE(DeleteTableForm(ParametricKind).FormActivate());
}

TEST(DeleteTablesDialog, RecordsEachLookupDeletion) {
  test::MakeLookupTable(2, 2, "A");
  test::MakeLookupTable(2, 2, "B");
  MacroRecording = true;
  test::RecordedMacroLines recorded;
  DeleteTableForm form(LookupKind);
  form.FormActivate();
  EXPECT_EQ(form.HelpContext(), 62);
  form.Selected = {true, true};
  form.DeleteClick();
  // Working from the last table to the first keeps the positions of those still to be deleted
  // valid, and the macro lines follow the same order, B before A.
  EXPECT_EQ(recorded.lines, (std::vector<std::string>{"DELETELOOKUP 'B'", "DELETELOOKUP 'A'"}));
}

TEST(NewLookupTableDialog, ProposesAFreeTitleAndRefusesTakenOnes) {
  NewLookupForm first;
  first.FormActivate();
  EXPECT_EQ(first.TitleEdit, "Lookup 1");
  EXPECT_EQ(first.ColumnsEdit, 2);
  EXPECT_EQ(first.RowsEdit, 20);
  ASSERT_TRUE(first.OKBtnClick());
  TableForm& table = *TableWindows[LookupKind];
  EXPECT_EQ(TableNR[LookupKind], 20);
  EXPECT_EQ(TableNC[LookupKind], 2);
  EXPECT_FALSE(DocumentSaved);
  // With 1 and 3 taken, the next proposal must be the gap at 2. Counting the tables and adding one
  // would give 3, which is in use.
  test::MakeLookupTable(2, 2, "Lookup 3");

  NewLookupForm second;
  second.FormActivate();
  EXPECT_EQ(second.TitleEdit, "Lookup 2");
  // Activation already takes the undo snapshot of the shown table, before anything is made. Cancel
  // must therefore discard it, as the third dialog checks.
  EXPECT_NE(table.UndoInfo.FirstDataLink, nullptr);
  // A blank title and one that differs from an existing title only in case are refused with the
  // same message. A new Parametric table would get "(copy)" added in the second case.
  for (const char* title : {"   ", "lookup 1"}) {
    SCOPED_TRACE(title);
    FakeUI().alerts.clear();
    second.TitleEdit = title;
    EXPECT_FALSE(second.OKBtnClick());
    ASSERT_EQ(FakeUI().alerts.size(), 1u);
    EXPECT_EQ(FakeUI().alerts[0].text,
              "The table name provided is either illegal or it duplicates an existing Lookup "
              "Table name.");
  }
  second.TitleEdit = "Pump data";
  second.ColumnsEdit = 3;
  second.RowsEdit = 7;
  ASSERT_TRUE(second.OKBtnClick());
  EXPECT_EQ(table.Tabs.back(), "Pump data");
  EXPECT_EQ(TableNR[LookupKind], 7);
  EXPECT_EQ(TableNC[LookupKind], 3);
  NewLookupForm third;
  third.FormActivate();
  third.CancelBtnClick();
  EXPECT_EQ(table.UndoInfo.FirstDataLink, nullptr);
}

TEST(TraceTable, HoldsEveryTraceBesideTheIterations) {
  // The first entry of each trace is its used length, counting itself: 4 means three values
  // follow, and the zeros behind them are unused room. The longest trace, with 6, sets the table's
  // five rows, so X is unset in rows 4 and 5.
  const std::vector<std::vector<Extended>> traces = {{4, 1.5L, 1.25L, 1.125L, 0, 0},
                                                     {6, 10, 20, 30, 40, 50}};
  test::MakeLookupTable(2, 2, "Other");
  MakeTraceTable({"X", "Y"}, traces);
  MakeTraceTable({"X", "Y"}, traces);  // a second solve replaces it
  TableForm& table = *TableWindows[LookupKind];
  // The replacement touches the TRACE table alone. "Other" stays, and no second TRACE tab appears.
  EXPECT_EQ(table.Tabs, (std::vector<std::string>{"Other", "TRACE"}));
  table.ShowTable(2);
  EXPECT_EQ(TableNR[LookupKind], 5);
  EXPECT_EQ(ColumnTitles(table), (std::vector<std::string>{"Iteration", "X\rBlk 0", "Y\rBlk 0"}));
  EXPECT_EQ(ColumnValues(table, 1), (std::vector<Extended>{1, 2, 3, 4, 5}));
  EXPECT_EQ(ColumnValues(table, 2),
            (std::vector<Extended>{1.5L, 1.25L, 1.125L, UnsetValue, UnsetValue}));
  EXPECT_EQ(ColumnValues(table, 3), (std::vector<Extended>{10, 20, 30, 40, 50}));

  // TRACE alone: the window goes and comes back with the new table.
  DestroyTableWindow(LookupKind);
  MakeTraceTable({"X"}, {{3, 1, 2}});
  MakeTraceTable({"X"}, {{3, 1, 2}});
  // The window is looked up afresh because the earlier reference belongs to the one that was
  // destroyed.
  EXPECT_EQ(TableWindows[LookupKind]->Tabs, (std::vector<std::string>{"TRACE"}));
}

}  // namespace
}  // namespace zol
