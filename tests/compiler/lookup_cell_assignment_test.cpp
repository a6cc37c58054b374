// Procedures that assign Lookup table cells: the cell written, the rows
// added on request, and the errors of the statement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/string_pool.h"
#include "core/user_interface.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

// Each test starts with a fresh Lookup table Data of 10 rows and 3 columns. Run wraps statements
// into a procedure and solves it, then Failure reads the alerts and Cell the table.
class LookupCellAssignment : public ::testing::Test {
 protected:
  void SetUp() override { test::MakeLookupTable(10, 3, "Data"); }

  // Solves the Procedure's statements, called once with n.
  void Run(const std::vector<std::string>& statements, int n = 1) {
    std::vector<std::string> lines{"PROCEDURE fill(n : z)"};
    lines.insert(lines.end(), statements.begin(), statements.end());
    // z := n comes after the statements, so z equals n when the procedure ran to its end;
    // NoKeepsTheTable uses this to see that the solve stopped.
    lines.insert(lines.end(), {"z := n", "END", "CALL fill(" + std::to_string(n) + " : z)"});
    // Alerts pile up in the fake, and Failure and the alert counts must see those of this run
    // alone.
    test::FakeUI().alerts.clear();
    test::SolveText(test::JoinLines(lines));
  }

  // The message of the error the solve reported; empty when none.
  static std::string Failure() {
    const auto& alerts = test::FakeUI().alerts;
    // An alert with a Yes button is the question about adding rows and does not count as a
    // failure. The last alert is the one read, so a question before an error hides nothing.
    return alerts.empty() || (alerts.back().buttons & ButtonYes) ? std::string()
                                                                 : alerts.back().text;
  }

  static Extended Cell(std::int32_t row, std::int32_t column) {
    return TableWindows[LookupKind]->theDataLink(column)->Data[row];
  }
};

TEST_F(LookupCellAssignment, TheCellTakesTheRightSide) {
  Run({"k := 0", "REPEAT", "k := k + 1", "Lookup('Data', k, 2) := 5*k", "UNTIL k >= n"}, 10);
  ASSERT_EQ("", Failure());
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(5 * k, Cell(k, 2)) << k;
  // Numbers, names and "#n" select the column; the value is stored exactly.
  Run({"Lookup('Data', 1, 3) := 1E20", "Lookup('Data', 1, 3) := 1", "c$ := 'Column1'",
       "Lookup('Data', 2, c$) := 8", "c$ := '#2'", "Lookup('Data', 3, c$) := 9"});
  ASSERT_EQ("", Failure());
  // The cell held 1E20 just before. Forming the new value from the old one plus a difference would
  // lose the 1 in rounding.
  EXPECT_EQ(1, Cell(1, 3));
  EXPECT_EQ(8, Cell(2, 1));
  EXPECT_EQ(9, Cell(3, 2));
  // A string column takes the text's id.
  TableWindows[LookupKind]->theDataLink(3)->LForm.Style = StrVar;
  Run({"Lookup$('Data', 2, 3) := 'abc'"});
  ASSERT_EQ("", Failure());
  // InternString gives the same id for the same text, so the ids can be compared.
  EXPECT_EQ(InternString("abc"), Cell(2, 3));
}

TEST_F(LookupCellAssignment, ARowBeyondTheTableAddsRowsAfterOneYes) {
  test::FakeUI().answers = {mrYes};
  Run({"k := 12", "Lookup('Data', k, 2) := 60"});
  ASSERT_EQ(1u, test::FakeUI().alerts.size());
  EXPECT_EQ(
      "The row number (12) is outside the range of the Lookup table in equation "
      "Lookup('Data',k,2):=60.  Do you wish to add rows to the table?",
      test::FakeUI().alerts[0].text);
  EXPECT_EQ(12, TableNR[LookupKind]);
  EXPECT_EQ(60, Cell(12, 2));
  // Going from 10 to 12 rows also adds row 11, which nothing assigns, so it stays unset.
  EXPECT_EQ(UnsetValue, Cell(11, 2));
  // Later growth does not ask again.
  test::FakeUI().answers = {mrNo};
  // Were the question asked, the prepared No would stop the growth to 15 rows.
  Run({"Lookup('Data', 15, 1) := 3"});
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  EXPECT_EQ(15, TableNR[LookupKind]);
  EXPECT_EQ(3, Cell(15, 1));
  EXPECT_EQ(60, Cell(12, 2));
}

TEST_F(LookupCellAssignment, NoKeepsTheTable) {
  test::FakeUI().answers = {mrNo};
  Run({"Lookup('Data', 11, 2) := 1"}, 7);
  EXPECT_EQ(1u, test::FakeUI().alerts.size());
  EXPECT_EQ(10, TableNR[LookupKind]);
  EXPECT_EQ(UnsetValue, Cell(10, 2));
  EXPECT_NE(7, test::MainValue("z"));  // the solve stopped
  // Refusing leaves the flag set, so the question is not silenced as it is after a Yes.
  EXPECT_TRUE(AskBeforeAddingLookupRows);
}

TEST_F(LookupCellAssignment, Errors) {
  // Run calls the procedure with n = 1, so in the case of j the condition n > 5 is false and j has
  // no value when it is used as a row.
  const struct {
    std::vector<std::string> statements;
    const char* message;
  } cases[] = {
      {{"Lookup('Data', 0, 2) := 1"},
       "The row number (0) is outside the range of the Lookup table in equation "
       "Lookup('Data',0,2):=1."},
      // Rows are added up to 999999, not beyond.
      {{"Lookup('Data', 1E7, 2) := 1"},
       "The row number (1.000E+07) is outside the range of the Lookup table in equation "
       "Lookup('Data',1E7,2):=1."},
      {{"Lookup('Data', 1, 0) := 1"}, "Column 0 is outside the range of the Lookup table."},
      {{"Lookup('Data', 1, 4) := 1"}, "Column 4 is outside the range of the Lookup table."},
      {{"k := 1", "Lookup('Data', k+1, 2) := 1"},
       "Algebraic expressions are not allowed as arguments to the Lookup function while setting "
       "its value.  Use a variable instead."},
      {{"IF n > 5 THEN j := 1", "Lookup('Data', j, 2) := 1"},
       "j is not defined.  Note that this error can also occur because of a missing "
       "multiplication sign (*)."},
      {{"c$ := 'Nope'", "Lookup('Data', 1, c$) := 1"},
       "A column with the name Nope was not found."},
  };
  for (const auto& c : cases) {
    Run(c.statements);
    EXPECT_EQ(c.message, Failure()) << c.statements.back();
  }
}

// Uses no fixture, so no Lookup table is made here. The name comes from T$, whose value is
// assigned in the procedure.
TEST(LookupCellAssignmentWithoutTable, Is153) {
  test::SolveText(test::JoinLines({"PROCEDURE p(x : z)", "T$ := 'Data'", "Lookup(T$, 1, 1) := 2",
                                   "z := x", "END", "CALL p(1 : z)"}));
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_EQ("An error was encountered in reading a Lookup file or table.",
            test::FakeUI().alerts.back().text);
}

}  // namespace
}  // namespace zol
