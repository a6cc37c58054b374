// The lines that the table dialogs record, played back through the macro
// runner on a fresh copy of the model, leave the tables the dialogs left
// (a NewTable line names its table in capitals).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/program_flags.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/macros/macro_test_support.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"
#include "windows/tables/delete_tables_dialog.h"
#include "windows/tables/insert_rows_dialog.h"
#include "windows/tables/new_table_dialog.h"
#include "windows/tables/solve_table_dialog.h"

namespace zol {
namespace {

// What a table shows: its tabs, and per tab its size, titles and cells.
std::vector<std::string> Tables(int kind) {
  // Without a window of this kind the list is empty. Otherwise a table gives one line for its name
  // and size and one per column, so a table of 3 columns gives 4 lines.
  std::vector<std::string> lines;
  TableForm* table = TableWindows[kind];
  if (!table) return lines;
  for (std::size_t t = 1; t <= table->Tabs.size(); ++t) {
    // TableNR and TableNC describe the shown table of a kind, so the tab has to be shown before
    // its counts are read. The last tab stays shown afterwards.
    table->ShowTable(static_cast<std::int32_t>(t));
    lines.push_back(UpperCase(table->TableName) + " " + std::to_string(TableNR[kind]) + "x" +
                    std::to_string(TableNC[kind]));
    for (std::int32_t c = 1; c <= TableNC[kind]; ++c) {
      std::string column = test::TableColumn(*table, c).Title + ":";
      for (std::int32_t r = 1; r <= TableNR[kind]; ++r)
        column += " " + test::CellText(*table, r, c);
      lines.push_back(column);
    }
  }
  return lines;
}

TEST(TableDialogLines, ReplayLeavesTheSameTables) {
  const std::vector<std::string> model = {"Y = 2*X", "Z = Y + 1"};
  const std::string lookupStart =
      "NEWLOOK 'Lookup 1' ROWS 3 COLS 2\nNEWLOOK 'Lookup 2' ROWS 1 COLS 1\n";
  test::TempFolder folder;
  CurrentFolder = folder.Text();
  test::RunMacroText(folder, lookupStart, "start.emf");
  test::CheckLines(model);
  // Recording starts after the Lookup tables and the model are set up, so that the recorded lines
  // hold the dialogs' work alone; the replay repeats the setup itself.
  MacroRecording = true;
  test::RecordedMacroLines recorded;
  {
    NewTableForm form;
    form.FormActivate();
    // The first three equation variables become the columns; Y ends up in column 2.
    for (std::int32_t i = 0; i < 3; ++i) form.ClickItem(VariableListId::Equations, i, false);
    form.IncludeBtnClick();
    form.SpinRuns = 3;
    ASSERT_EQ(form.OKBtnClick(), NewTableForm::OKOutcome::Close);
    form.FormDestroy();
  }
  TableForm& table = *TableWindows[ParametricKind];
  test::EnterColumn(table, 1, {1, 2, 3});
  // Values put in by EnterColumn record no macro line, so the matching assignments are added by
  // hand, in the place where the replay needs them: after the table is made and before it is
  // solved.
  for (std::int32_t r = 1; r <= 3; ++r)
    recorded.lines.push_back("PARAMETRIC['Table 1', " + std::to_string(r) +
                             ", 1] = " + std::to_string(r));
  {
    SolveTableForm form;
    form.FormActivate();
    // Starting at run 2 leaves Y of run 1 empty, which is why the column reads "Y:  4 6" with two
    // spaces.
    form.SpinFirst = 2;
    ASSERT_EQ(form.OKBtnClick(), SolveTableForm::OKOutcome::Close);
  }
  // Lookup 2 was made last, so Lookup 1 is shown first for the two insertions that follow.
  TableWindows[LookupKind]->ShowTable(1);
  {
    InsertRunsForm form(LookupKind);
    form.NRows = 2;
    form.OKBtnClick();
  }
  {
    InsertColsForm form;
    form.Where = InsertPlace::After;
    form.Col = 1;
    ASSERT_TRUE(form.OKBtnClick());
  }
  {
    DeleteTableForm form(LookupKind);
    form.FormActivate();
    // One flag per Lookup table: the second is deleted and Lookup 1 stays.
    form.Selected = {false, true};
    form.DeleteClick();
  }
  MacroRecording = false;
  // NewTable, three cell assignments, the solve, the rows, the column and the deletion make 8
  // lines.
  ASSERT_EQ(recorded.lines.size(), 8u);
  const std::vector<std::string> parametric = Tables(ParametricKind);
  const std::vector<std::string> lookup = Tables(LookupKind);
  ASSERT_EQ(parametric.size(), 4u);
  EXPECT_EQ(parametric[0], "TABLE 1 3x3");
  EXPECT_EQ(parametric[2], "Y:  4 6");  // runs 2 and 3 solved
  ASSERT_EQ(lookup.size(), 4u);
  // The 3 x 2 table gained 2 rows and 1 column.
  EXPECT_EQ(lookup[0], "LOOKUP 1 5x3");

  // Both windows go and the model is checked anew, so that the replay cannot pass on tables left
  // by the dialogs.
  DestroyTableWindow(ParametricKind);
  DestroyTableWindow(LookupKind);
  test::CheckLines(model);
  // The recorded lines insert into Lookup 1 and delete Lookup 2, so both must exist before they
  // are played.
  std::string macro = lookupStart;
  for (const std::string& line : recorded.lines) macro += line + "\n";
  test::RunMacroText(folder, macro, "replay.emf");
  EXPECT_EQ(Tables(ParametricKind), parametric) << macro;
  EXPECT_EQ(Tables(LookupKind), lookup) << macro;
}

}  // namespace
}  // namespace zol
