// The macro commands on tables, table runs, Min/Max, uncertainties and
// windows, run through RunMacro on files of a temporary folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>

#include "compiler/uncertainty_propagation.h"
#include "core/equations_text.h"
#include "core/folders.h"
#include "core/headless_user_interface.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/string_pool.h"
#include "core/progress_window.h"
#include "core/user_interface.h"
#include "core/windows/parametric_table_window.h"
#include "files/solution_text.h"
#include "macros/window_commands.h"
#include "solver/minmax_settings.h"
#include "tables/lookup_text_form.h"
#include "tables/table_insert.h"
#include "windows/tables/table_change_dialog.h"
#include "tests/macros/macro_test_support.h"
#include "tests/support/fixture.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

using Lines = std::vector<std::string>;

// The log lines between the start line and the blank line before the stop.
Lines Body(const test::MacroRun& run) {
  // The blank line is dropped only when present, so a test may compare the result with exactly the
  // lines its commands log.
  Lines body = run.Body();
  if (!body.empty() && body.back().empty()) body.pop_back();
  return body;
}

// Runs macro text in a temporary folder. Tables and variables live in global state and outlast a
// Run, so a test can build on an earlier run, and cases that need a fresh table call
// DestroyTableWindow in between.
class TableMacroCommands : public ::testing::Test {
 protected:
  void SetUp() override { MacroRunning = true; }
  test::MacroRun Run(const std::string& text) {
    // The folder is set again before every run, so that relative names in the macro lead to the
    // temporary folder whatever an earlier run left.
    CurrentFolder = folder.Text();
    return test::RunMacroText(folder, text);
  }
  // Runs the lines after opening a model of the given equations.
  test::MacroRun RunOn(const std::string& equations, const std::string& text) {
    // The same file is overwritten by each call, and the OPEN line put in front loads the new
    // equations.
    folder.Write("model.txt", equations);
    return Run("OPEN model.txt\n" + text);
  }
  std::string Read(const std::string& name) { return test::ReadFileBytes(folder.Path() / name); }
  // The last line of the log before its stop line and the blank line that
  // ends every run.
  static std::string LastBodyLine(const test::MacroRun& run) {
    const Lines body = Body(run);
    return body.empty() ? std::string() : body.back();
  }
  test::TempFolder folder;
};

// The values of a column of the shown table of a kind (rows 1..n).
std::vector<Extended> ColumnValues(int kind, std::int32_t column) {
  // Data is indexed by row number from 1, while the returned vector starts at 0: row r is element
  // r - 1. It reads TableNR rows, not the whole of Data, which can be longer. A table of the kind
  // must be shown.
  std::vector<Extended> values;
  const TDataLink* link = TableWindows[kind]->theDataLink(column);
  for (std::int32_t row = 1; row <= TableNR[kind]; ++row) values.push_back(link->Data[row]);
  return values;
}

// The name must belong to an existing main variable, as the pointer is used unchecked.
Extended Value(const std::string& name) { return test::MainVariable(name)->Value; }

TEST_F(TableMacroCommands, NewTable) {
  test::MacroRun run = Run("NEWTABLE 'T1' ROWS 10 X Y");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(Body(run), Lines({"Creating Parametric Table 'T1' with 10 rows and variables X Y"}));
  ASSERT_NE(TableWindows[ParametricKind], nullptr);
  EXPECT_EQ(TableWindows[ParametricKind]->Tabs, Lines({"T1"}));
  EXPECT_EQ(TableNR[ParametricKind], 10);
  EXPECT_EQ(TableNC[ParametricKind], 2);

  // S$ gives the table its text as a name, and the word ROWS may be left out. A table of 0 rows
  // adds no tab.
  run = Run("S$ = 'Runs'\nNEWTABLE S$ 3 X\nNEWTABLE 'Empty' 0 X");
  EXPECT_EQ(TableWindows[ParametricKind]->Tabs, Lines({"T1", "Runs"}));

  struct Case {
    const char* line;
    int error;
  };
  for (const Case& c :
       {Case{"NEWTABLE", ErrNewTableCommand}, Case{"NEWTABLE 'T9' ROWS N X", ErrNotDefined}}) {
    Run(c.line);
    EXPECT_EQ(ErrorState, c.error) << c.line;
  }
  // The message is filled in from the latest error, so the case with the undefined N has to stay
  // last in the list.
  EXPECT_EQ(GetMessageText(ErrNotDefined), "N has not been defined.");
}

// A Lookup table of more cells than a Lookup table holds is refused at once,
// naming its counts, and nothing is allocated for it.
TEST_F(TableMacroCommands, NewLookupBeyondTheCellCapIsRefused) {
  // The products are 4E13 and 4E18, both far beyond 32 bits, and 16777217, one more than the cap.
  // The last line is also the one whose counts the message check below expects.
  for (const char* line :
       {"NEWLOOK 'L' ROWS 20000 COLS 2000000000", "NEWLOOK 'L' ROWS 2000000000 COLS 2000000000",
        "NEWLOOK 'L' ROWS 16777217 COLS 1"}) {
    SCOPED_TRACE(line);
    Run(line);
    EXPECT_EQ(ErrorState, ErrLookupTooManyCells);
    EXPECT_EQ(TableWindows[LookupKind], nullptr);
  }
  EXPECT_EQ(GetMessageText(ErrLookupTooManyCells),
            "A Lookup table of 16777217 rows and 1 columns would hold more than the 16777216 "
            "cells a Lookup table can hold.");
  // A table of 16,000 cells is still accepted after the refusals.
  Run("NEWLOOK 'L' ROWS 1000 COLS 16");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(TableNR[LookupKind], 1000);
}

TEST_F(TableMacroCommands, AlterValues) {
  struct Case {
    const char* items;
    std::vector<Extended> want;  // rows 1..4 of 4
  };
  const Extended u = UnsetValue;
  // LAST spreads the step over the rows: FIRST 1 LAST 4 on four rows steps by (4 - 1) / 3 = 1.
  // With LAST 7 before FIRST 5 the step is (7 - 1) / 3 = 2, counted from 1, and then applied from
  // 5. With a row range the first value goes to the first row of the range, not to row 1.
  const Case cases[] = {
      {"FIRST 1 LAST 4", {1, 2, 3, 4}},
      {"FIRST 1 INC 2", {1, 3, 5, 7}},
      {"FIRST 1 MULT 2", {1, 2, 4, 8}},
      {"LAST 7 FIRST 5", {5, 7, 9, 11}},  // LAST before FIRST steps from 1
      {"FIRST -1 INC 1", {-1, 0, 1, 2}},
      {"ROWS 2..3 FIRST 5 INC 1", {u, 5, 6, u}},
      {"3..3 FIRST 9 LAST 20", {u, u, 9, u}},  // one row: the first value
      {"FIRST 1 INC 1 2..99", {u, 1, 2, 3}},   // no row beyond the table
      // The lines the Alter Values dialog records.
      {"  Rows=1..4  First=1 Inc=2", {1, 3, 5, 7}},
      {"  Rows=2..4  First=1 Mult=2", {u, 1, 2, 4}},
      {"  Rows=1..4  First=0 Last=3", {0, 1, 2, 3}},
      {"  Rows=1..3  Clear ", {u, u, u, u}},
  };
  for (const Case& c : cases) {
    Run(std::string("NEWTABLE 'T1' 4 X\nALTERVAL 'T1' X ") + c.items);
    EXPECT_EQ(ErrorState, 0) << c.items;
    EXPECT_EQ(ColumnValues(ParametricKind, 1), c.want) << c.items;
    // The table is removed so that the next case starts with unset cells.
    DestroyTableWindow(ParametricKind);
  }
  // A logarithmic fill from the first value to the last.
  for (const char* log : {"Last(log)1000", "LAST(LOG) 1000"}) {
    // Three steps lead from 1 to 1000, so each multiplies by the cube root of 1000, which is 10.
    Run(std::string("NEWTABLE 'T1' 4 X\nALTERVAL 'T1' X  Rows=1..4  First=1 ") + log);
    EXPECT_EQ(ErrorState, 0) << log;
    const std::vector<Extended> got = ColumnValues(ParametricKind, 1);
    const Extended want[] = {1, 10, 100, 1000};
    // The tolerance is relative, since the values span three powers of ten.
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(got[r], want[r], 1E-12L * want[r]) << log;
    DestroyTableWindow(ParametricKind);
  }
  Run("NEWTABLE 'T1' 4 X\nALTERVAL 'T1' X FIRST 1 INC 1\nALTERVAL 'T1' X CLEAR");
  // CLEAR without a row range empties the whole column. The table stays for the next run, which
  // names a column it lacks.
  EXPECT_EQ(ColumnValues(ParametricKind, 1), std::vector<Extended>(4, u));

  // An unknown column is reported in the log but is no error: the LOG line after it still runs.
  const test::MacroRun run = Run("ALTERVAL 'T1' Z FIRST 1\nLOG 'on'");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(Body(run),
            Lines({"ALTERVAL 'T1' Z FIRST 1",
                   "Variable Z is not in the Parametric table. ALTERVAL 'T1' Z FIRST 1", "on"}));
  // An unreadable number, in contrast, ends the run with an error.
  Run("ALTERVAL 'T1' X FIRST abc");
  EXPECT_EQ(ErrorState, ErrUnknownCommand);
  DestroyTableWindow(ParametricKind);
  Run("ALTERVAL 'T1' X FIRST 1");
  EXPECT_EQ(ErrorState, ErrAlterValWithoutTable);
}

TEST_F(TableMacroCommands, AlterValuesDialogLinesReplay) {
  struct Case {
    const char* first;
    const char* second;
    IncType kind;
    ChangeAction action;
    std::int32_t last;
    const char* line;
  };
  // In the Clear case the first and last values are filled in too, but the recorded line leaves
  // them out.
  const Case cases[] = {
      {"1", "10", LastValue, ChangeAction::Values, 10,
       "AlterValues  'T1'  X  Rows=1..10  First=1 Last=10"},
      {"1", "10", LastValue, ChangeAction::Clear, 10, "AlterValues  'T1'  X  Rows=1..10  Clear "},
      {"1", "1000", LastValuelog, ChangeAction::Values, 4,
       "AlterValues  'T1'  X  Rows=1..4  First=1 Last(log)1000"},
      {"1", "2", Increment, ChangeAction::Values, 4,
       "AlterValues  'T1'  X  Rows=1..4  First=1 Inc=2"},
  };
  for (const Case& c : cases) {
    Run("NEWTABLE 'T1' 10 X");
    TableForm& table = *TableWindows[ParametricKind];
    test::RecordedMacroLines recorded;
    // Recording is on just while the dialog works, so the NEWTABLE of this case and the replay
    // below add nothing to recorded.
    MacroRecording = true;
    TableChangeForm form(table, 1, {1, 1, 1, 1});
    form.FirstValue = c.first;
    form.IncorLast = c.second;
    form.theIncType = c.kind;
    form.Action = c.action;
    // The cases with a last run of 4 leave rows 5 to 10 unset, which the comparison below must
    // find unset after the replay as well.
    form.LastRunV = c.last;
    ASSERT_TRUE(form.OKBtnClick()) << c.line;
    MacroRecording = false;
    EXPECT_EQ(recorded.lines, std::vector<std::string>{c.line});
    // The values are copied out here because the table is destroyed before the replay.
    const std::vector<Extended> filled = ColumnValues(ParametricKind, 1);
    DestroyTableWindow(ParametricKind);

    // The line fills a fresh copy of the table the same way.
    Run(std::string("NEWTABLE 'T1' 10 X\n") + c.line);
    EXPECT_EQ(ErrorState, 0) << c.line;
    const std::vector<Extended> replayed = ColumnValues(ParametricKind, 1);
    for (size_t r = 0; r < filled.size(); ++r) {
      // Unset is a marker and must match exactly; computed values may differ in the last digits,
      // in proportion to their size.
      if (filled[r] == UnsetValue)
        EXPECT_EQ(replayed[r], UnsetValue) << c.line << " row " << r + 1;
      else
        EXPECT_NEAR(replayed[r], filled[r], 1E-12L * std::fabs(filled[r]))
            << c.line << " row " << r + 1;
    }
    DestroyTableWindow(ParametricKind);
  }
}

TEST_F(TableMacroCommands, SolveTable) {
  struct Case {
    const char* range;
    const char* log;
    std::int32_t first, last;
  };
  // A range that runs backwards, 5..3, shrinks to its last run, 3. A last run of 99 is cut to the
  // 10 the table has, and no range means the whole table. Variables are rounded: 1.6 and 4.6 give
  // runs 2 and 5.
  const Case cases[] = {
      {"5..3", "Runs 3..3", 3, 3},    {"RUN 2 4", "Runs 2..4", 2, 4},
      {"1..99", "Runs 1..10", 1, 10}, {"A..B", "Runs 2..5", 2, 5},  // A = 1.6, B = 4.6
      {"", "Runs 1..10", 1, 10},
  };
  for (const Case& c : cases) {
    const test::MacroRun run =
        RunOn("Y = 2*X\r\n", std::string("A = 1.6\nB = 4.6\nNEWTABLE 'T1' 10 X Y\n") +
                                 "ALTERVAL 'T1' X FIRST 1 LAST 10\nSOLVETABLE 'T1' " + c.range);
    ASSERT_EQ(ErrorState, 0) << c.range;
    EXPECT_EQ(LastBodyLine(run), std::string("Solving Table 'T1'  ") + c.log);
    const std::vector<Extended> y = ColumnValues(ParametricKind, 2);
    for (std::int32_t row = 1; row <= 10; ++row) {
      // X equals the row number, so a solved run holds 2 * row; a run outside the range must still
      // be unset.
      const bool ran = row >= c.first && row <= c.last;
      EXPECT_EQ(y[row - 1], ran ? 2 * row : UnsetValue) << c.range << " row " << row;
    }
    DestroyTableWindow(ParametricKind);
  }
  // The Integral table of an earlier solve does not outlive a table run.
  RunOn("Y = 2*X\r\n", "NEWTABLE 'T1' 2 X Y\nALTERVAL 'T1' X FIRST 1 LAST 2");
  // An empty Integral table made directly stands in for one left by an earlier solve.
  NewTable(IntegralKind);
  Run("SOLVETABLE 'T1'");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(TableWindows[IntegralKind], nullptr);
  DestroyTableWindow(ParametricKind);
  // With no Parametric table at all the error differs from the one for a name that no table has,
  // checked next.
  Run("SOLVETABLE 'T1'");
  EXPECT_EQ(ErrorState, ErrSolveTableWithoutTable);
  Run("NEWTABLE 'T1' 2 X\nSOLVETABLE 'NOSUCH'");
  EXPECT_EQ(ErrorState, ErrNoSuchTable);
  EXPECT_EQ(GetMessageText(ErrNoSuchTable), "Parametric table NOSUCH does not exist.");
}

TEST_F(TableMacroCommands, MinMaxErrorsAndMethods) {
  const std::string model = "f = (x-0.3)^2 + 2\r\n";
  struct Case {
    const char* line;
    int error;
  };
  const Case cases[] = {
      {"MINIMIZE Q x", ErrVariableMissing},
      {"MINIMIZE f x /TABLE=nosuch", ErrNoSuchTable},
      {"MINIMIZETABLE f x", ErrTableMissing},
  };
  for (const Case& c : cases) {
    // CHECK comes first so that the variables exist: Q then fails because the model lacks it, and
    // not because nothing was compiled.
    RunOn(model, std::string("CHECK\n") + c.line);
    EXPECT_EQ(ErrorState, c.error) << c.line;
  }
  // The run is repeated because the cases above end with another error. The message gives the
  // table name in capitals.
  RunOn(model, "CHECK\nMINIMIZE f x /TABLE=nosuch");
  EXPECT_EQ(GetMessageText(ErrNoSuchTable), "Parametric table NOSUCH does not exist.");

  // Only the settings taken from the line are checked here, not the point found.
  RunOn(model, "CHECK\nVAR x LOWER=0 UPPER=1 GUESS=0.5\nMAXIMIZE f x /METHOD=NELDER");
  EXPECT_EQ(MinMaxSettings.Method, NelderMeadMethod);
  EXPECT_EQ(MinMaxSettings.Maximize, 1);
  // Spaces around the = of an option are accepted. The square vanishes at x = 0.3, which lies
  // inside the bounds 0 to 1.
  RunOn(model, "CHECK\nVAR x LOWER=0 UPPER=1 GUESS=0.5\nMINIMIZE f x /METHOD = GOLDEN");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(MinMaxSettings.Method, GoldenSectionMethod);
  EXPECT_NEAR(Value("x"), 0.3L, 1E-4L);
}

// Row r holds a = r, so the minimum of (x-a)^2 + 1 lies at x = r with f = 1. The tolerance on f is
// the square of the one on x, because near the minimum an error of 1E-3 in x changes f by 1E-6.
TEST_F(TableMacroCommands, MinimizeTableSolvesEachRow) {
  const test::MacroRun run =
      RunOn("f = (x-a)^2 + 1\r\n",
            "CHECK\nVAR x LOWER=-10 UPPER=10 GUESS=0\nNEWTABLE 'M' 3 a x f\n"
            "ALTERVAL 'M' a FIRST 1 LAST 3\nMINIMIZETABLE f x /METHOD=GOLDEN");
  ASSERT_EQ(ErrorState, 0) << LastBodyLine(run);
  const std::vector<Extended> x = ColumnValues(ParametricKind, 2);
  const std::vector<Extended> f = ColumnValues(ParametricKind, 3);
  for (int row = 1; row <= 3; ++row) {
    EXPECT_NEAR(x[row - 1], row, 1E-3L) << row;
    EXPECT_NEAR(f[row - 1], 1, 1E-6L) << row;
  }
}

// The parts combine as the root of the sum of squares: W * 0.02 = 0.06 and L * 0.03 = 0.06 give
// sqrt(0.0072) = 0.08485. An A before the number means an absolute uncertainty and an R a relative
// one.
TEST_F(TableMacroCommands, Uncertainty) {
  const std::string model = "L = 2\r\nW = 3\r\nA = L*W\r\nuA = UncertaintyOf(A)\r\n";
  RunOn(model, "UNCERTAINTY A L A0.02 W A0.03\nSAVESOL u.txt");
  ASSERT_EQ(ErrorState, 0);
  EXPECT_NE(Read("u.txt").find("uA=0.08485 \r\n"), std::string::npos) << Read("u.txt");
  EXPECT_NEAR(test::MainVariable("A")->Uncertainty, 0.0848528137L, 1E-9L);
  EXPECT_TRUE(UncertaintyResultsShown());  // the results stay up after the command
  // A table solved next takes the mode down and solves each run as usual.
  const test::MacroRun table =
      RunOn(model, "UNCERTAINTY A L A0.02 W A0.03\nNEWTABLE 'T' 2 A\nSOLVETABLE 'T'");
  ASSERT_EQ(ErrorState, 0) << LastBodyLine(table);
  EXPECT_FALSE(UncertaintyActive);
  // A is L * W = 6 in both runs, as neither L nor W is a column of the table.
  for (const Extended a : ColumnValues(ParametricKind, 1)) EXPECT_NEAR(a, 6, 1E-12L);

  RunOn(model, "UNCERTAINTY A L R0.01");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(test::MainVariable("L")->RelativeUC);
  // One percent of L = 2 is 0.02, and times W = 3 this gives 0.06. W adds nothing, since the model
  // was opened anew and the line names L alone.
  EXPECT_NEAR(test::MainVariable("A")->Uncertainty, 0.06L, 1E-9L);

  struct Case {
    const char* line;
    int error;
  };
  const Case cases[] = {
      {"UNCERTAINTY A L Rabc", ErrUncertaintyMacroSet},
      {"UNCERTAINTY A S$ A0.1", ErrNotUncertaintyVariable},
      {"UNCERTAINTY A NOSUCH A0.1", ErrVariableMissing},
  };
  for (const Case& c : cases) {
    // This model adds S$, so that the second case fails because the variable is a string and not
    // because it is missing.
    RunOn("L = 2\r\nW = 3\r\nA = L*W\r\nS$ = 'a'\r\n", c.line);
    EXPECT_EQ(ErrorState, c.error) << c.line;
  }
  RunOn(model, "UNCERTAINTY A L Rabc");
  EXPECT_EQ(GetMessageText(ErrUncertaintyMacroSet),
            "Attempt to set L to RABC in the Uncertainty Macro command failed.");
  // A refused setting must not leave the propagation mode on for later solves.
  EXPECT_FALSE(UncertaintyActive);
}

// Adds to every test a Parametric table of 10 runs with the columns T, P and the string S$, and a
// Lookup table of 4 rows and 3 columns. N and X keep their values for the later runs of a test,
// which use them as a row number and as a cell value.
class TableCells : public TableMacroCommands {
 protected:
  void SetUp() override {
    TableMacroCommands::SetUp();
    Run("N = 2.4\nX = 7.5\nS$ = 'x'\nNEWTABLE 'Table 1' 10 T P S$\nNEWLOOK 'DATA' ROWS 4 COLS 3");
    ASSERT_EQ(ErrorState, 0);
  }
  TableForm& Parametric() { return *TableWindows[ParametricKind]; }
  // This is the window of the kind, and what it shows changes with the tab: a test that made or
  // named another table calls ShowTable(1) to get back to DATA.
  TableForm& Lookup() { return *TableWindows[LookupKind]; }
};

TEST_F(TableCells, CellWrites) {
  struct Case {
    const char* line;
    int kind;
    std::int32_t row, column;
    Extended want;
  };
  // N = 2.4 selects row 2, and X puts 7.5 there. A column may be given by title or number, and
  // table names match in either case.
  const Case cases[] = {
      {"PARAMETRIC['Table 1', 3, T] = 25", ParametricKind, 3, 1, 25},
      {"PARAMETRIC['TABLE 1', 4, 2] = -1.5E2", ParametricKind, 4, 2, -150},
      {"LOOKUP['DATA', N, 2] = X", LookupKind, 2, 2, 7.5},
      {"LOOKUP['data', 4, 3]=1", LookupKind, 4, 3, 1},
  };
  for (const Case& c : cases) {
    Run(c.line);
    ASSERT_EQ(ErrorState, 0) << c.line;
    const TDataLink* link = TableWindows[c.kind]->theDataLink(c.column);
    EXPECT_EQ(link->Data[c.row], c.want) << c.line;
    // A cell written by a macro is also marked in TableConst, not just given its value.
    EXPECT_EQ(link->TableConst[c.row], 1) << c.line;
  }
  Run("PARAMETRIC['Table 1', 3, T] =");
  // An assignment with nothing after the = empties the cell.
  EXPECT_EQ(Parametric().theDataLink(1)->Data[3], UnsetValue);
  Run("PARAMETRIC['Table 1', 1, 3] = abc");
  // A cell of a string column stores the text's number in the string pool, so it is turned back
  // into text for the check.
  EXPECT_EQ(GetPoolString(static_cast<std::int32_t>(Parametric().theDataLink(3)->Data[1])), "abc");

  struct Failure {
    const char* line;
    const char* log;  // the error's text
  };
  // These failures share one error number, ErrPreparedText, so the logged text is what tells them
  // apart. The row 2.5 is refused, while N = 2.4 was accepted as row 2 above.
  const Failure failures[] = {
      {"PARAMETRIC['Table 1', 0, T] = 25",
       "*** Error *** The row number (0) is outside the range of the Parametric table in equation "
       "PARAMETRIC['Table 1', 0, T] = 25."},
      {"LOOKUP['DATA', 2.5, 2] = 1",
       "*** Error *** The row number (2.5) is outside the range of the Lookup table in equation "
       "LOOKUP['DATA', 2.5, 2] = 1."},
      {"LOOKUP['DATA', 1, 2] = abc",
       "*** Error *** A non-numeric value was encountered in row 1, column 2 of the Lookup table."},
      {"PARAMETRIC['Table 1', 1, Q] = 1", "*** Error *** Column Q was not found"},
      {"LOOKUP['DATA', 1, 2x] = 1", "*** Error *** Bad column number"},
  };
  for (const Failure& f : failures) {
    const test::MacroRun run = Run(f.line);
    EXPECT_EQ(ErrorState, ErrPreparedText) << f.line;
    EXPECT_EQ(LastBodyLine(run), f.log) << f.line;
  }
  Run("LOOKUP['NOSUCH', 1, 1] = 1");
  // A Lookup table name that does not exist ends with the error for an unknown command.
  EXPECT_EQ(ErrorState, ErrUnknownCommand);
}

TEST_F(TableCells, LookupColumnsAndRows) {
  test::MacroRun run = Run("NEWLOOK 'T2' ROWS 10 COLS 3");
  EXPECT_EQ(Body(run), Lines({"New Lookup Table 'T2' with 10 rows and 3 columns."}));
  // Tables are numbered in the order they are made, and a new one is shown at once: DATA is 1 and
  // T2 is 2.
  EXPECT_EQ(Lookup().MultipleTableID, 2);

  Run("LOOKUPCOLINFO 'DATA' 2 P kPa");
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(Lookup().MultipleTableID, 2);  // T2 shown again
  // DATA is not shown now, so its column 2 is reached through the table list. The title holds name
  // and unit with a carriage return between them.
  EXPECT_EQ(TableLists[LookupKind][0]->FirstLink->Next->Title, "P\rkPa");

  Run("LOOKUP['DATA', 1, 1] = 10\nLOOKUP['DATA', 2, 1] = 20\nINSERTLOOKUPROW 'DATA' 0 2");
  ASSERT_EQ(ErrorState, 0);
  // T2 is still shown, so DATA must be brought up before the counts and columns are read.
  Lookup().ShowTable(1);
  EXPECT_EQ(TableNR[LookupKind], 6);
  const TDataLink* first = Lookup().theDataLink(1);
  // Two rows after row 0 means at the top: 10 and 20 move from rows 1 and 2 to rows 3 and 4, and 4
  // rows become 6.
  EXPECT_EQ(ColumnValues(LookupKind, 1),
            std::vector<Extended>({UnsetValue, UnsetValue, 10, 20, UnsetValue, UnsetValue}));
  EXPECT_EQ(first->TableConst[1], 1);

  Run("PARAMETRIC['Table 1', 5, T] = 5\nPARAMETRIC['Table 1', 6, T] = 6");
  // A table run's uncertainties move with their runs.
  TDataLink* t = Parametric().theDataLink(1);
  // The uncertainties are given the size of Data first, so that an index valid for a run is valid
  // here too.
  t->UncertData.assign(t->Data.size(), UnsetValue);
  t->UncertData[6] = 0.5;
  Run("INSERTPARAMETRICROW 'Table 1' 5");
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(TableNR[ParametricKind], 11);
  // The column is looked up again after the insertion and not read through the earlier pointer.
  t = Parametric().theDataLink(1);
  // One row goes in after run 5 when no count is given: run 5 stays, run 6 is new and empty, and
  // the old run 6 becomes run 7 together with its uncertainty of 0.5.
  EXPECT_EQ(std::vector<Extended>({t->Data[5], t->Data[6], t->Data[7]}),
            std::vector<Extended>({5, UnsetValue, 6}));
  // The new row is unmarked here, while the row inserted into the Lookup table above is marked 1.
  EXPECT_EQ(t->TableConst[6], 0);
  EXPECT_EQ(std::vector<Extended>({t->UncertData[6], t->UncertData[7]}),
            std::vector<Extended>({UnsetValue, 0.5}));

  Run("INSERTPARAMETRICROW 'NOSUCH' 1");
  EXPECT_EQ(ErrorState, ErrNoSuchTable);
  EXPECT_EQ(GetMessageText(ErrNoSuchTable), "Parametric table NOSUCH does not exist.");

  // More rows than a row number counts: no memory holds them, nothing changes.
  run = Run("INSERTLOOKUPROW 'DATA' 0 2147483647");
  EXPECT_EQ(LastBodyLine(run), std::string("*** Error *** Err") + "Code = 75");
  // The check reads DATA itself, since the counts belong to the shown table.
  Lookup().ShowTable(1);
  EXPECT_EQ(TableNR[LookupKind], 6);
}

TEST_F(TableCells, InsertTableColumnsEdgeCases) {
  Lookup().ShowTable(1);
  std::string name = "T\\[C]";
  // One column goes in after column 1 and so becomes column 2. The backslash in the name turns
  // into the separator before the unit, and F2 into two fixed decimals.
  ASSERT_EQ(InsertTableColumns(1, 1, name, 255, "F2", false), 1);
  EXPECT_EQ(Lookup().theDataLink(2)->Title, "T\r[C]");
  EXPECT_EQ(Lookup().theDataLink(2)->LForm, (DecForm{FixedDecimal, 2}));
  EXPECT_EQ(TableNC[LookupKind], 4);

  name = "ignored";
  ASSERT_EQ(InsertTableColumns(4, 2, name, 255, "", false), 1);
  // The name is also an output: with two columns added after column 4 the given text is not used,
  // and the variable comes back with the quoted title 'New 6'.
  EXPECT_EQ(name, "'New 6'");
  EXPECT_EQ(TableNC[LookupKind], 6);

  Lookup().theDataLink(3)->Title = "third";
  // A negative count deletes the columns after the position. Five were asked for, three exist
  // there, and column 3 itself must stay.
  ASSERT_EQ(InsertTableColumns(3, -5, name, 255, "", false), 1);  // only 4..6 go
  EXPECT_EQ(TableNC[LookupKind], 3);
  EXPECT_EQ(Lookup().theDataLink(3)->Title, "third");

  const test::MacroRun before = Run("LOG 'start'");
  (void)before;
  // The count is raised by hand to reach the limit without building the columns; the table really
  // has three.
  TableNC[LookupKind] = MaxLookupColumns;
  const TDataLink* last = Lookup().FirstDataLink;
  const test::MacroRun run = Run("INSERTLOOKUPCOL 'DATA' 1 X");
  EXPECT_EQ(Body(run),
            Lines({"INSERTLOOKUPCOL 'DATA' 1 X",
                   "Error: There is an upper limit of 1000 columns for a Lookup Table."}));
  // The refusal comes before anything is linked in, so the column list and the count are as they
  // were.
  EXPECT_EQ(Lookup().FirstDataLink, last);
  EXPECT_EQ(TableNC[LookupKind], MaxLookupColumns);
}

TEST_F(TableCells, ClearAndDeleteLookupTables) {
  struct Case {
    const char* line;
    std::vector<bool> cleared;  // rows 1..4
  };
  // The first case names column 2 P and then clears it by that title. The last case clears column
  // 3, so column 2, the one examined, must keep its values.
  const Case cases[] = {
      {"LOOKUPCOLINFO 'DATA' 2 P\nCLEARLOOKUPCOL 'DATA' 'P' 2..3", {false, true, true, false}},
      {"CLEAR LOOKUPCOL 'DATA' 2", {true, true, true, true}},
      {"CLEARLOOKUPCOL 'DATA' 2 0..99", {true, true, true, true}},
      {"CLEARLOOKUPCOL 'DATA' 3", {false, false, false, false}},
  };
  for (const Case& c : cases) {
    Lookup().ShowTable(1);
    // Row 5 lies beyond the 4 rows of the table but within its storage; it shows whether a range
    // such as 0..99 is cut to the table.
    for (std::int32_t row = 1; row <= 5; ++row) Lookup().theDataLink(2)->Data[row] = row;
    Run(c.line);
    ASSERT_EQ(ErrorState, 0) << c.line;
    const TDataLink* link = Lookup().theDataLink(2);
    for (std::int32_t row = 1; row <= 4; ++row)
      EXPECT_EQ(link->Data[row] == UnsetValue, c.cleared[row - 1]) << c.line << " row " << row;
    EXPECT_EQ(link->Data[5], 5) << c.line;  // beyond the table
  }

  Run("DELETELOOKUP 'DATA'");
  EXPECT_EQ(ErrorState, 0);
  // DATA was the last Lookup table, so its window goes too and the counts return to their values
  // for no table.
  EXPECT_EQ(TableWindows[LookupKind], nullptr);
  EXPECT_EQ(TableNR[LookupKind], NoTableRows);
  EXPECT_EQ(TableNC[LookupKind], 0);
  const test::MacroRun run = Run("LOOKUPCOLINFO 'DATA' 1 x");
  EXPECT_EQ(LastBodyLine(run), "*** Error *** A Lookup table must exist to use this command.");
}

TEST_F(TableMacroCommands, OpenLookup) {
  // The pump curve of the model corpus, whose format file says that a line
  // of column names comes first.
  const std::filesystem::path models = std::filesystem::path(ZOL_SOURCE_DIR) / "tests/models";
  // The files are copied so that the macro can name them relative to its folder; the table later
  // takes its name from pump.txt without the extension.
  std::filesystem::copy_file(models / "pump.dat", folder.Path() / "pump.txt");
  std::filesystem::copy_file(models / "pump.fmt", folder.Path() / "pump.fmt");
  test::MacroRun run = Run("OPENLOOKUP pump.txt /FORMAT='pump.fmt'");
  ASSERT_EQ(ErrorState, 0) << LastBodyLine(run);
  EXPECT_EQ(Body(run), Lines({"Opening Lookup File pump.txt"}));
  ASSERT_NE(TableWindows[LookupKind], nullptr);
  EXPECT_EQ(TableWindows[LookupKind]->Tabs.back(), "pump");
  // The line of column names does not count as a row.
  EXPECT_EQ(TableNR[LookupKind], 5);
  EXPECT_EQ(TableWindows[LookupKind]->theDataLink(1)->Title, "flow");
  EXPECT_EQ(ColumnValues(LookupKind, 2), std::vector<Extended>({50, 48, 44, 38, 30}));

  // No file has been queued in chosenFiles yet, so the ? form has nothing to open and ends with
  // the same error number as the missing file.
  for (const char* line : {"OPENLOOKUP nofile.csv", "OPENLOOKUP ?.CSV S$"}) {
    run = Run(line);
    EXPECT_EQ(ErrorState, ErrPreparedText) << line;
  }
  run = Run("OPENLOOKUP nofile.csv");
  EXPECT_EQ(LastBodyLine(run),
            "*** Error *** A Lookup table or file with name nofile.csv was not found.");

  // A dialog that chooses a file: the string variable gets the table name.
  folder.Write("curve.txt", "1 2 3\r\n4 5 6\r\n");
  test::FakeUI().chosenFiles.push_back((folder.Path() / "curve.txt").string());
  Run("OPENLOOKUP ?.TXT S$");
  EXPECT_EQ(ErrorState, 0);
  // The extension written after the ? selects the file filter of the dialog, here .TXT.
  EXPECT_EQ(test::FakeUI().fileRequests.back().filterIndex, 2);
  // S$ holds a string pool number, as string cells do.
  EXPECT_EQ(GetPoolString(static_cast<std::int32_t>(Value("S$"))), "curve");
}

TEST_F(TableCells, ShowAndHideWindows) {
  Run("NEWTABLE 'Table 2' 2 T\nNEWTABLE 'Table 3' 2 T");
  struct Case {
    const char* line;
    std::int32_t shown;
  };
  // The second table is chosen by name and the third by number. An unknown name is no error and
  // keeps the shown table, so that case relies on the one before it having shown table 3.
  for (const Case& c : {Case{"SHOWWINDOW PARAMETRIC 'Table 2'", 2}, Case{"SHOWWINDOW PARAM 3", 3},
                        Case{"SHOW PARAM 'nosuch'", 3}}) {
    const test::MacroRun run = Run(c.line);
    EXPECT_EQ(ErrorState, 0) << c.line;
    EXPECT_EQ(Body(run), Lines({c.line}));
    EXPECT_EQ(Parametric().MultipleTableID, c.shown) << c.line;
  }
  MacroShowsProgress = false;
  bool during = false;
  folder.Write("probe.txt", "x = 1\r\n");
  Run("SHOWWINDOW PROGRESS\nOPEN probe.txt");
  // Read after Run has returned, so this is the flag as the finished run leaves it.
  during = MacroShowsProgress;
  EXPECT_FALSE(during);  // cleared when the run ends
  for (const char* line : {"SHOWWINDOW SOLUTION", "HIDE LOOKUP", "HIDEWINDOW PLOT"}) {
    const test::MacroRun run = Run(line);
    EXPECT_EQ(ErrorState, 0) << line;
    // The log holds the command's own line and nothing about a window that could not be shown.
    EXPECT_EQ(Body(run), Lines({line}));
  }
}

TEST_F(TableMacroCommands, RunWaitsForTheProgram) {
  const std::string script = folder.Write("mark.sh", "#!/bin/sh\nsleep 1\necho x > done.txt\n");
  // RUN starts the script as a program, which needs execute permission on the file.
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  const auto start = std::chrono::steady_clock::now();
  bool doneBeforeLog = false;
  test::MacroRun run = Run("RUN ./mark.sh\nLOG 'after'");
  // The script writes done.txt after sleeping for a second, so a RUN that did not wait would
  // return before the file exists. Its relative name also shows that the program works in the
  // macro's folder.
  doneBeforeLog = std::filesystem::exists(folder.Path() / "done.txt");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_TRUE(doneBeforeLog);
  EXPECT_EQ(Body(run), Lines({"RUN ./mark.sh", "after"}));
  run = Run("RUN nosuch_program\nLOG 'never'");
  EXPECT_EQ(ErrorState, ErrFileNotFound);
  // The error is the last line, so the LOG after the failed RUN was not reached.
  EXPECT_EQ(LastBodyLine(run), "*** Error *** File nosuch_program was not found.");
}

TEST_F(TableCells, PrintCopyAndPaste) {
  test::MacroRun run =
      Run("PRINT EQU\nPRINTSETUP PRINTER='NO SUCH PRINTER' "
          "ORIENTATION=LANDSCAPE COPIES=2\nLOG 'on'");
  EXPECT_EQ(ErrorState, 0);
  // Without a printer the words are logged and nothing is printed.
  EXPECT_EQ(Body(run),
            Lines({"Warning: No printer is available; nothing was printed.", "Printing  EQU",
                   "PRINTER='NO SUCH PRINTER' ORIENTATION=LANDSCAPE COPIES=2", "on"}));

  EquationsText = "line one\r\nline two\r\nthird line\r\nfourth\r\nfifth line here\r\n";
  Run("COPY EQUATIONS L3 C1:L5 C10");
  ASSERT_EQ(ErrorState, 0);
  // The end column cuts the last line after 10 characters, leaving "fifth line", and no line break
  // follows it.
  EXPECT_EQ(test::FakeUI().clipboard.back(), "third line\r\nfourth\r\nfifth line");
  Run("COPY EQUATION");
  EXPECT_EQ(test::FakeUI().clipboard.back(), EquationsText);

  // The Parametric table copies the range, with its two header lines.
  Run("PARAMETRIC['Table 1', 2, T] = 5\nPARAMETRIC['Table 1', 5, P] = 6");
  Run("COPY /H PARAMETRICTABLE 'Table 1' R2 C1 R5 C3");
  ASSERT_EQ(ErrorState, 0);
  // The second header line holds the units, all empty here. Then come rows 2 to 5, with 5 in T of
  // the first and 6 in P of the last.
  EXPECT_EQ(test::FakeUI().clipboard.back(), "T\tP\tS$\r\n\t\t\r\n5\t\t\r\n\t\t\r\n\t\t\r\n\t6\t");
  Run("COPY PARAMETRICTABLE 'Table 1' R0:R999 C2:C2");
  // The range 0 to 999 is cut to rows 1 to 10. Row 5 holds the 6, so four line breaks stand before
  // it and five after it.
  EXPECT_EQ(test::FakeUI().clipboard.back(), "\r\n\r\n\r\n\r\n6\r\n\r\n\r\n\r\n\r\n");

  // The table named is copied, whatever table is shown and however the
  // items are spaced.
  Run("NEWTABLE 'Table 2' 2 T");
  Run("SHOWWINDOW PROGRESS\nCOPY PARAMETRICTABLE   'Table 1'   R2 R3");
  // Without a column range the rows are copied in full, three columns wide.
  EXPECT_EQ(test::FakeUI().clipboard.back(), "5\t\t\r\n\t\t");
  EXPECT_FALSE(MacroShowsProgress);

  // PASTE pastes the clipboard at the row and column given.
  test::FakeUI().clipboard = {"1\t2\r\n3\t4"};
  Run("PASTE LOOKUP 'DATA' R3 C2");
  ASSERT_EQ(ErrorState, 0);
  // The block's first cell lands at row 3, column 2, so the 4 in its second row and second column
  // lands at row 4, column 3.
  EXPECT_EQ(Lookup().theDataLink(2)->Data[3], 1);
  EXPECT_EQ(Lookup().theDataLink(3)->Data[4], 4);

  // Without a display there is no clipboard.
  HeadlessUserInterface headless;
  SetUserInterface(&headless);
  Run("COPY EQUATION");
  // Both errors are stored and checked after the fake interface is back, since the next run would
  // overwrite ErrorState and headless is a local object that must not stay installed.
  const int copyError = ErrorState;
  Run("PASTE LOOKUP 'DATA' R3 C2");
  const int pasteError = ErrorState;
  SetUserInterface(test::CurrentFakeUI);
  EXPECT_EQ(copyError, ErrCannotWriteFile);
  EXPECT_EQ(pasteError, ErrClipboardNoText);
}

}  // namespace
}  // namespace zol
