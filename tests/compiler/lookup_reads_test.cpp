// The lookup reads, TABLEVALUE and the table sizes as compiled equations
// evaluate them, on a tab of the Lookup table window and on a lookup file.
#include <gtest/gtest.h>

#include <string>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/windows/warnings_window.h"
#include "solver/evaluator.h"
#include "solver/newton_solver.h"
#include "tests/support/compile_statement.h"
#include "tests/support/recording_windows.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

// Columns 1..4 of three rows; column 4 decreases.
constexpr Extended kCells[3][4] = {{1, 10, 100, 30}, {2, 20, 200, 20}, {3, 30, 300, 10}};

// The tab 'Lookup 1' and the file l.txt hold the same cells, so one expected value serves both
// sources. Eval compiles a call and evaluates it, leaving the outcome in ErrorState and warnings.
class LookupReads : public ::testing::Test {
 protected:
  void SetUp() override {
    CurrentFolder = folder.Text();
    folder.Write("l.txt", "3 4\n1 10 100 30\n2 20 200 20\n3 30 300 10\n");
    TableForm& tab = test::MakeLookupTable(3, 4, "Lookup 1");
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) tab.theDataLink(c + 1)->Data[r + 1] = kCells[r][c];
    test::MakeLookupTable(2, 1, "Lookup 2");
    // Puts the first tab in front once both exist. EmptyAndStringCells edits the shown tab as
    // 'Lookup 1', and AReadOfTab2ShowsTab2 needs a start on another tab.
    tab.ShowTable(1);
    SetWindow<WarningsWindow>(&warnings);
  }
  // The registered window is a member of this fixture, so the global pointer must be dropped
  // before the member is destroyed.
  void TearDown() override { SetWindow<WarningsWindow>(nullptr); }

  // The value of the expression as the compiled equation v = expression
  // gives it; ErrorState and the warnings are those of that evaluation.
  Extended Eval(const std::string& expression) {
    ErrorState = 0;
    test::Compile("v = " + expression);
    const int compileError = ErrorState;
    EXPECT_EQ(0, compileError) << expression;
    // With v at 0 the residual v - expression is the negated value, so the minus below restores
    // it: for 2.5 the evaluation gives -2.5.
    test::SetMainValue("v", 0);
    warnings.lines.clear();
    ErrorState = 0;
    return -EvaluateEquation(test::MainEquations().back(), 0);
  }

  test::TempFolder folder;
  test::RecordingWarningsWindow warnings;
};

TEST_F(LookupReads, OnATabAndOnAFile) {
  struct Case {
    const char* call;  // T stands for the table
    Extended value;
    int error;
    int warning;  // the message of the one warning given, 0 none
  };
  // Fractions interpolate: row 1.5, column 2.5 averages 10, 100, 20 and 200 to 82.5. In the
  // falling column 4, 15 lies halfway from row 2 to row 3, giving 2.5. Row 0 and column 5 move to
  // the nearest cell with a warning and row 3.5 does so without one, but column 0 is an error. For
  // 5, which is below the values of column 2, LookupRow gives 1 and LookupRow1 gives 2.
  const Case cases[] = {
      {"Lookup(T, 2.5, 1)", 2.5, 0, 0},
      {"Lookup(T, 3.5, 1)", 3, 0, 0},
      {"Lookup(T, 0, 2)", 10, 0, ErrTableRowOutOfRange},
      {"Lookup(T, 1, 2.5)", 55, 0, 0},
      {"Lookup(T, 1.5, 2.5)", 82.5, 0, 0},
      {"Lookup(T, 1, 0)", 0, ErrTableColumnOutOfRange, 0},
      {"Lookup(T, 1, 5)", 30, 0, ErrTableColumnOutOfRange},
      {"LookupRow(T, 2, 25)", 2.5, 0, 0},
      {"LookupRow(T, 2, 10)", 1, 0, 0},
      {"LookupRow(T, 4, 30)", 1, 0, 0},
      {"LookupRow(T, 4, 15)", 2.5, 0, 0},
      {"LookupRow(T, 2, 5)", 1, 0, ErrInterpolationOutOfData},
      {"LookupRow1(T, 2, 5)", 2, 0, ErrInterpolationOutOfData},
      {"LookupRow(T, 2, 500)", 3, 0, ErrInterpolationOutOfData},
      {"LookupCol(T, 1, 10)", 2, 0, 0},
      {"LookupCol(T, 2, 11)", 1.5, 0, 0},
      {"LookupRow(T, 5, 1)", 0, ErrLookupRowColumnMissing, 0},
      {"LookupCol(T, 0, 1)", 0, ErrLookupRowColumnMissing, 0},
      {"LookupCellEmpty(T, 2, 3)", 1, 0, 0},
  };
  for (const char* table : {"'Lookup 1'", "'l.txt'"}) {
    for (const Case& c : cases) {
      std::string call = c.call;
      // Replaces the first capital T, so no function name in the list may contain one.
      call.replace(call.find('T'), 1, table);
      SCOPED_TRACE(call);
      const Extended value = Eval(call);
      EXPECT_EQ(c.error, ErrorState);
      if (c.error == 0) {
        EXPECT_EQ(c.value, value);
      }
      ASSERT_EQ(c.warning ? 1u : 0u, warnings.lines.size());
    }
  }
  // The texts of the warnings.
  Eval("Lookup('Lookup 1', 0, 2)");
  EXPECT_EQ(
      "The row number (0) is outside the range of the Lookup table in equation "
      "v=Lookup('Lookup 1',0,2).",
      warnings.lines.at(0));
  Eval("LookupCol('l.txt', 1, 1000)");
  EXPECT_EQ(
      "The row value (1000) provided in the LookupCol function is either outside of the "
      "range of the data or the data are not monotonic, i.e., increasing or decreasing.",
      warnings.lines.at(0));
  Eval("Lookup('l.txt', 1, 0)");
  EXPECT_EQ("Column 0 is outside the range of the Lookup table.", GetMessageText(ErrorState));
}

TEST_F(LookupReads, WarningsOffStillStopAColumnBelowOne) {
  // Row 0 gives a warning, which the setting suppresses while the read still moves to row 1.
  // Column 0 is an error and is not affected.
  FormatInfo.ShowWarnings = false;
  EXPECT_EQ(1, Eval("Lookup('Lookup 1', 0, 1)"));
  EXPECT_TRUE(warnings.lines.empty());
  Eval("Lookup('Lookup 1', 1, 0)");
  EXPECT_EQ(ErrTableColumnOutOfRange, ErrorState);
}

TEST_F(LookupReads, EmptyAndStringCells) {
  TableForm& tab = *TableWindows[LookupKind];
  tab.theDataLink(1)->Data[2] = UnsetValue;
  Eval("Lookup('Lookup 1', 2, 1)");
  EXPECT_EQ("A non-numeric value was encountered in row 2, column 1 of the Lookup table.",
            GetMessageText(ErrorState));
  // 0 means empty and 1 filled; asking about an empty cell is no error, unlike reading it.
  EXPECT_EQ(0, Eval("LookupCellEmpty('Lookup 1', 2, 1)"));
  EXPECT_EQ(0, ErrorState);
  // With JacobianDepth at 1 an empty cell reads as 0 without an error, and LookupCellEmpty answers
  // 1 even for it. The global is set back before the evaluations that follow.
  JacobianDepth = 1;
  EXPECT_EQ(0, Eval("Lookup('Lookup 1', 2, 1)"));
  EXPECT_EQ(0, ErrorState);
  EXPECT_EQ(1, Eval("LookupCellEmpty('Lookup 1', 2, 1)"));
  JacobianDepth = 0;

  folder.Write("s.txt", "2 2\n'Pump' 1\n'Fan' 2\n");
  test::SolveText("p$ = Lookup$('s.txt', 2, 1)");
  EXPECT_EQ("Fan", GetPoolString(static_cast<std::int32_t>(test::MainValue("p$"))));
  // The search ignores case: FAN finds Fan in row 2. A text that is absent gives -1 together with
  // the error.
  EXPECT_EQ(2, Eval("Lookup$Row('s.txt', 1, 'FAN')"));
  EXPECT_EQ(-1, Eval("Lookup$Row('s.txt', 1, 'abc')"));
  EXPECT_EQ("String 'abc' was not found in column 1 of the " + folder.Text() + "/s.txt table.",
            GetMessageText(ErrorState));
  Eval("StringLen(Lookup$('s.txt', 1, 2))");
  EXPECT_EQ(ErrFormatMismatch, ErrorState);
  EXPECT_EQ(190, ErrorHelpContext);
}

TEST_F(LookupReads, ALineTooShortForTheSearchHasNoPosition) {
  // The one cell holds exactly the value searched for, and both searches still fail: a single row
  // or column is too short for them.
  folder.Write("o.txt", "1 1\n5\n");
  for (const char* call : {"LookupRow1('o.txt', 1, 5)", "LookupCol1('o.txt', 1, 5)"}) {
    SCOPED_TRACE(call);
    Eval(call);
    EXPECT_EQ(ErrLookupRowColumnMissing, ErrorState);
  }
}

TEST_F(LookupReads, AReadOfTab2ShowsTab2) {
  Eval("Lookup('Lookup 2', 1, 1)");
  EXPECT_EQ(1, TableWindows[LookupKind]->TabIndex);
}

TEST_F(LookupReads, TableValue) {
  const auto a = static_cast<SmallInt>(test::AddMainVariable("a"));
  const auto t = static_cast<SmallInt>(test::AddMainVariable("T"));
  TableForm& p = test::MakeParametricTable(10, {a, t}, "Table 1");
  // Fills one cell, row 3 of T. The other rows stay empty, which the case for row 4 needs.
  p.theDataLink(2)->Data[3] = 7;
  test::Compile("C$ = 'T'");
  EXPECT_EQ(7, Eval("TableValue('Table 1', 3, 'T')"));
  EXPECT_EQ(7, Eval("TableValue('Table 1', 3, C$)"));
  EXPECT_EQ(7, Eval("TableValue(3, 2)"));
  struct Case {
    const char* call;
    int error;
    int help;
    const char* text;
  };
  // The table has 10 rows, so 11 is the first row past its end. Row 0 is reported as a missing
  // table and not as a missing row. A null text leaves the message unchecked.
  const Case cases[] = {
      {"TableValue('Table 1', 4, 'T')", ErrTableValueCellEmpty, 124, nullptr},
      {"TableValue('Table 1', 0, 'T')", ErrTableMissing, 6,
       "A Parametric table must exist to use this command."},
      {"TableValue('Table 1', 11, 'T')", ErrNoSuchTableRow, 124,
       "The row referred to (11) in the Parametric table does not exist."},
      {"TableValue('Tab 9', 1, 'T')", ErrNoSuchTable, 6, "Parametric table Tab 9 does not exist."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    Eval(c.call);
    EXPECT_EQ(c.error, ErrorState);
    EXPECT_EQ(c.help, ErrorHelpContext);
    if (c.text) {
      EXPECT_EQ(c.text, GetMessageText(ErrorState));
    }
  }
}

TEST_F(LookupReads, Sizes) {
  folder.Write("eight.txt", "1\n2\n3\n4\n5\n6\n7\n8\n");
  EXPECT_EQ(3, Eval("NLookupRows('Lookup 1')"));
  EXPECT_EQ(4, Eval("NLookupColumns('Lookup 1')"));
  EXPECT_EQ(3, Eval("NLookupRows('l.txt')"));
  EXPECT_EQ(4, Eval("NLookupColumns('l.txt')"));
  EXPECT_EQ(8, Eval("NFileRows('eight.txt')"));
  EXPECT_EQ(0, Eval("NFileRows('none.txt')"));
  EXPECT_EQ(0, Eval("DiagramWidth#('Main')"));

  folder.Write("f.txt", "-1 -2\nA3 x\nA3 y\n1 2\n");
  test::SolveText("N$ = LookupColName$('f.txt', 2)");
  EXPECT_EQ("y", GetPoolString(static_cast<std::int32_t>(test::MainValue("N$"))));
  // The number 1 in place of a table name compiles, as Eval requires, and fails in the evaluation.
  Eval("StringLen(LookupColName$(1, 2))");
  EXPECT_EQ(ErrNTableRowsArguments, ErrorState);
}

TEST_F(LookupReads, ArraySizesInTheFirstSolve) {
  test::SolveText(test::JoinLines(
      {"duplicate i = 1, 4", "X[i] = i", "end", "r = NArrayRows(0)", "c = NArrayColumns(0)"}));
  // X has one index running from 1 to 4, so it counts as four rows and one column, known in the
  // same solve that defines it.
  EXPECT_EQ(4, test::MainValue("r"));
  EXPECT_EQ(1, test::MainValue("c"));
}

}  // namespace
}  // namespace zol
