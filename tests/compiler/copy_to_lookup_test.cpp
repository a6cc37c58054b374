// "$COPYTOLOOKUP": solved values copied down a column of a Lookup table,
// the table, column and rows made as the options allow.
#include "compiler/copy_to_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/solve_step_services.h"
#include "compiler/table_run.h"
#include "compiler/variables.h"
#include "core/error_state.h"
#include "core/messages.h"
#include "core/model.h"
#include "tables/table_form.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

// Each element holds its own index, so a copied number tells which element it came from.
const std::string Model = "T[1]=1\r\nT[2]=2\r\nT[3]=3\r\nT[4]=4\r\nT[5]=5\r\n";

// The shown Lookup table's column c, rows from..to, as numbers (unset: -1).
std::vector<Extended> Column(std::int32_t c, std::int32_t from, std::int32_t to) {
  // No element of the model is -1, so rows that the directive left alone stand out in a plain
  // comparison. The table must exist, as the pointer is not checked here.
  std::vector<Extended> values;
  const TDataLink* link = TableWindows[LookupKind]->theDataLink(c);
  for (std::int32_t r = from; r <= to; ++r)
    values.push_back(link->Data[r] == UnsetValue ? -1 : link->Data[r]);
  return values;
}

// Solves the model with the directive; the error left, as its text.
std::string Solve(const std::string& directive) {
  // An empty string means that the solve left no error, so one comparison covers both success and
  // the exact message.
  test::SolveText(Model + directive);
  return ErrorState > 0 ? GetMessageText(ErrorState) : "";
}

TEST(CopyToLookup, TheTableIsMadeWithT) {
  // With /T the missing table is made with 50 rows and a column T. The five values fill rows 1 to
  // 5, and row 6 stays unset.
  EXPECT_EQ(Solve("$COPYTOLOOKUP /T Results 'T' 1 T[1..5]"), "");
  ASSERT_NE(TableWindows[LookupKind], nullptr);
  TableForm& table = *TableWindows[LookupKind];
  EXPECT_EQ(table.TableName, "Results");
  EXPECT_EQ(TableNR[LookupKind], 50);
  EXPECT_EQ(table.FirstDataLink->Title, "T");
  EXPECT_EQ(Column(1, 1, 6), (std::vector<Extended>{1, 2, 3, 4, 5, -1}));
  // A second table goes on a tab of its own.
  EXPECT_EQ(Solve("$COPYTOLOOKUP /T Other 'U' 2 T[2], T[4]"), "");
  EXPECT_EQ(table.Tabs, (std::vector<std::string>{"Results", "Other"}));
  // Column reads the shown table, which is now Other. Its values start at row 2, so T[2] and T[4]
  // land in rows 2 and 3.
  EXPECT_EQ(Column(1, 1, 3), (std::vector<Extended>{-1, 2, 4}));
}

TEST(CopyToLookup, RowsBeyondTheLastAreDroppedOrAdded) {
  test::MakeLookupTable(50, 1, "Results");
  TableWindows[LookupKind]->FirstDataLink->Title = "T";
  // From row 49 of 50 there is room for T[1] and T[2] alone. The other three values are dropped
  // without an error.
  EXPECT_EQ(Solve("$COPYTOLOOKUP Results 'T' 49 T[1..5]"), "");
  EXPECT_EQ(TableNR[LookupKind], 50);
  EXPECT_EQ(Column(1, 48, 50), (std::vector<Extended>{-1, 1, 2}));
  // With /R the table grows instead. The last value needs row 53, and the table goes to 70 rows.
  EXPECT_EQ(Solve("$COPYTOLOOKUP /R Results 'T' 49 T[1..5]"), "");
  EXPECT_EQ(TableNR[LookupKind], 70);
  EXPECT_EQ(Column(1, 49, 54), (std::vector<Extended>{1, 2, 3, 4, 5, -1}));
}

TEST(CopyToLookup, ColumnsAreFoundByTheNamePartOfTheirTitle) {
  test::MakeLookupTable(50, 2, "Results");
  // The name part of the title ends at the line break, so the units are no part of the match. The
  // directive below writes p without quotes and in lower case and still finds the column.
  TableWindows[LookupKind]->theDataLink(2)->Title = "P\r[kPa]";
  EXPECT_EQ(Solve("$COPYTOLOOKUP Results p 1 T[3]"), "");
  EXPECT_EQ(Column(2, 1, 1), (std::vector<Extended>{3}));
  EXPECT_EQ(Solve("$COPYTOLOOKUP Results 'Q' 1 T[3]"),
            "A string or string variable containing the name of a column in the Lookup table was "
            "expected.");
  // The same missing column is no error with /C: it is added after the two that exist and filled
  // at once.
  EXPECT_EQ(Solve("$COPYTOLOOKUP /C Results 'Q' 1 T[4]"), "");
  EXPECT_EQ(TableNC[LookupKind], 3);
  EXPECT_EQ(TableWindows[LookupKind]->theDataLink(3)->Title, "Q");
  EXPECT_EQ(Column(3, 1, 1), (std::vector<Extended>{4}));
}

TEST(CopyToLookup, Errors) {
  struct Case {
    std::string directive;
    bool table;  // a Lookup table Results exists
    std::string error;
  };
  // clang-format off
  const Case cases[] = {
      {"Results 'Column1' 1 T[1]", false,
       "A Lookup table must exist in order to use the LookUp or related functions. "},
      {"Results2 'Column1' 1 T[1]", true, "A Lookup table or file with name Results2 was not found."},
      {"Results 'Column1' N T[1]", true, "N has not been defined."},
      {"Results 'Column1' K T[1]", true, "Variable K does not exist."},
      {"Results 'Column1' 1 T[1], Q", true,
       "Variable Q in the $CopyToLookup directive was not found."},
      {"Results 'Column1' 1 T[1..1,1..1,1..1,1..1]", true,
       "An implementation limit of of three dimensional arrays is imposed for variables in "
       "$Common, $Export and other directives."},
      {"Results 'Column1' 1 T..", true, "There is a syntax error in this equation."},
      {"Results N$ 1 T[1]", true, "The string variable provided to the $CopytoLookup directive "
       "(N$) either does not exist or is not a valid string variable"},
  };
  // clang-format on
  EXPECT_EQ(Solve(""), "");
  CurrentBlock = MainBlock;
  // N exists without a value while K does not exist at all, and the two give different messages.
  CreateVariable("N");  // a variable that nothing sets
  for (const Case& c : cases) {
    SCOPED_TRACE(c.directive);
    // Clears away the table of the row before, so that the first row finds none and the others
    // start with a fresh one.
    DestroyTableWindow(LookupKind);
    if (c.table) test::MakeLookupTable(50, 1, "Results");
    // Puts the entry straight into the list that CopyToLookupDirective works from, without
    // compiling a line. The directive's text follows a "0" and a character of code 1.
    CopyToLookupList = {"0\x01" + c.directive};
    ErrorState = 0;
    CopyToLookupDirective();
    EXPECT_EQ(ErrorState > 0 ? GetMessageText(ErrorState) : "", c.error);
  }
}

TEST(CopyToLookup, EachRunOfATableRunFillsItsOwnRow) {
  test::CheckLines({"Y = 2*X", "R = TABLERUN#", "$COPYTOLOOKUP /T Results 'Y' R Y"});
  // The variables exist once CheckLines has compiled the lines, so their indexes are looked up
  // after it.
  const std::vector<SmallInt> vars{static_cast<SmallInt>(FindVariable("X")),
                                   static_cast<SmallInt>(FindVariable("Y"))};
  TableForm& table = test::MakeParametricTable(3, vars, "Table 1");
  // X is 10, 20 and 30 in the three runs. R is the run number and serves as the row, so Y = 2*X
  // puts 20, 40 and 60 in rows 1 to 3.
  for (std::int32_t r = 1; r <= 3; ++r) table.SetmyCell(0, r * 10, ParametricKind, r, 1, 1);
  FirstRun = 1;
  LastRun = 3;
  ErrorState = 0;
  SolveParametricTable();
  EXPECT_EQ(ErrorState, 0);
  ASSERT_NE(TableWindows[LookupKind], nullptr);
  EXPECT_EQ(Column(1, 1, 4), (std::vector<Extended>{20, 40, 60, -1}));
}

TEST(CopyToLookup, ASubprogramCopiesAfterEachCall) {
  // Row x of each call: only the copy after the first call fills row 1.
  const std::string text =
      "SUBPROGRAM Sq(x : y)\r\n"
      "  y = x^2\r\n"
      "  $COPYTOLOOKUP /T Calls 'y' x y\r\n"
      "END\r\n"
      "CALL Sq(1 : a)\r\n"
      "CALL Sq(2 : b)\r\n";
  // The argument x is both the number squared and the row, so the calls put 1 in row 1 and 4 in
  // row 2.
  test::SolveText(text);
  EXPECT_EQ(ErrorState, 0);
  ASSERT_NE(TableWindows[LookupKind], nullptr);
  const std::vector<Extended> rows = Column(1, 1, 3);
  // The squares are compared with a small tolerance because they are solved values. The unset row
  // is exact, as Column itself supplies the -1.
  EXPECT_NEAR(static_cast<double>(rows[0]), 1, 1E-12);
  EXPECT_NEAR(static_cast<double>(rows[1]), 4, 1E-12);
  EXPECT_EQ(rows[2], -1);
}

}  // namespace
}  // namespace zol
