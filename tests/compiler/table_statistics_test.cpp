// The column statistics of Parametric and Lookup tables and of lookup
// files, and Probability, as compiled equations evaluate them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/messages.h"
#include "solver/evaluator.h"
#include "solver/higher_functions.h"
#include "solver/table_statistics.h"
#include "tests/support/table_call_fixture.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

class TableStatistics : public test::TableCallTest {
 protected:
  void SetUp() override {
    TableCallTest::SetUp();
    folder.Write("f.txt", "-5 -2\nA3 x\nA3 y\n1 2\n2 4\n3 8\n4 16\n5 32\n");
    folder.Write("one.txt", "-1 -2\nA3 x\nA3 y\n1 7\n");
    // Column 1 holds 5 and 1E+1000 in rows 1 and 2, column 2 only 3 in row
    // 1, and column 3 nothing.
    TableForm& tab = test::MakeLookupTable(3, 3, "Data");
    tab.theDataLink(1)->Data[1] = 5;
    tab.theDataLink(1)->Data[2] = 1E1000L;
    tab.theDataLink(2)->Data[1] = 3;
    tab.ShowTable(1);
  }
};

TEST_F(TableStatistics, OnAFileAndATab) {
  const Extended sd =
      std::sqrt((10.4L * 10.4L + 8.4L * 8.4L + 4.4L * 4.4L + 3.6L * 3.6L + 19.6L * 19.6L) / 4);
  const Case cases[] = {
      {"SumLookup('f.txt','y')", 62, 0, 0},
      {"SumLookup('f.txt','y',5,2)", 60, 0, 0},
      {"SumLookup('f.txt','y',5,5)", 32, 0, 0},
      {"SumLookup('f.txt',2,2,3)", 12, 0, 0},
      {"AvgLookup('f.txt','y')", 12.4L, 0, 0},
      {"StdDevLookup('f.txt','y')", sd, 0, 0},
      {"MinLookup('f.txt','y')", 2, 0, 0},
      {"MaxLookup('f.txt','y')", 32, 0, 0},
      {"StdDevLookup('one.txt','y')", 0, 0, 0},
      {"SumLookup('one.txt','y')", 7, 0, 0},
      {"SumLookup('f.txt','Q')", 0, ErrColumnNotFoundIn, 0},
      {"SumLookup('Data',1,1,1)", 5, 0, 0},
      {"AvgLookup('Data',3)", 0, 0, 0},
      {"StdDevLookup('Data',2)", -999, 0, ErrStandardDeviationTooFewValues},
      {"SumLookup('Data','Q')", 0, ErrTableColumnOutOfRange, 0},
  };
  for (const Case& c : cases) Check(c);
  // Values beyond the start values count.
  EXPECT_EQ(1E1000L, Eval("MaxLookup('Data',1)"));
  EXPECT_EQ(5, Eval("MinLookup('Data',1)"));
  // A column without a filled cell keeps the start values.
  EXPECT_EQ(1E999L, Eval("MinLookup('Data',3)"));
  EXPECT_EQ(-1E999L, Eval("MaxLookup('Data',3)"));
}

TEST_F(TableStatistics, LookupErrorsNameTheTable) {
  Eval("SumLookup('Nope','y')");
  EXPECT_EQ(ErrNoSuchTable, ErrorState);
  EXPECT_EQ("Lookup table Nope does not exist.", GetMessageText(ErrorState));
  Eval("SumLookup('f.txt','Q')");
  EXPECT_EQ("Column Q was not found in external lookup table " + folder.Text() + "/f.txt.",
            GetMessageText(ErrorState));
  // A name's text, "#n" or a number find the same column.
  EXPECT_EQ(5, Eval("SumLookup('Data','#1',1,1)"));
  EXPECT_EQ(5, Eval("SumLookup('Data','Column1',1,1)"));
}

// A Parametric table of 10 runs: T holds 1..5 in rows 1 to 5 and 100 in row
// 8, U only 4 in row 1, and S$ is a string column.
class ParametricStatistics : public TableStatistics {
 protected:
  void MakeTable() {
    t = test::AddMainVariable("T");
    const std::int32_t u = test::AddMainVariable("U");
    const std::int32_t s = test::AddMainVariable("S$");
    TableForm& table = test::MakeParametricTable(
        10, {static_cast<SmallInt>(t), static_cast<SmallInt>(u), static_cast<SmallInt>(s)},
        "Table 1");
    for (int r = 1; r <= 5; ++r) table.theDataLink(1)->Data[r] = r;
    table.theDataLink(1)->Data[8] = 100;
    table.theDataLink(2)->Data[1] = 4;
  }
  std::int32_t t = 0;
};

TEST_F(ParametricStatistics, RangesEmptyCellsAndErrors) {
  Eval("SumParametric('Table 1','T')");
  EXPECT_EQ(ErrTableMissing, ErrorState);
  EXPECT_EQ("A Parametric table must exist to use this command.", GetMessageText(ErrorState));
  EXPECT_EQ(6, ErrorHelpContext);
  MakeTable();
  const Case cases[] = {
      {"SumParametric('Table 1','T',5,2)", 14, 0, 0},
      {"SumParametric('Table 1','T',5,5)", 5, 0, 0},
      {"SumParametric('Table 1',1,1,2)", 3, 0, 0},
      {"AvgParametric('Table 1','t',1,5)", 3, 0, 0},
      {"StdDevParametric('Table 1','T',1,5)", std::sqrt(2.5L), 0, 0},
      {"MinParametric('Table 1','T',1,5)", 1, 0, 0},
      {"MaxParametric('Table 1','T',1,5)", 5, 0, 0},
      {"StdDevParametric('Table 1','U',1,1)", -999, 0, ErrStandardDeviationTooFewValues},
      // Outside a table run an empty cell warns and the scan goes on.
      {"SumParametric('Table 1','T')", 115, 0, ErrEmptyCell},
      {"SumParametric('Table 1','S$',1,1)", 0, 0, 0},
      {"SumParametric('Table 1','Q')", 0, ErrTableColumnOutOfRange, 0},
      {"SumParametric('Table 1',4)", 0, ErrTableColumnOutOfRange, 0},
      {"SumParametric('Other','T')", 0, ErrNoSuchTable, 0},
  };
  for (const Case& c : cases) Check(c);
  Eval("SumParametric('Table 1','T')");
  EXPECT_EQ("The SumParametric function encountered an empty cell.", warnings.lines.at(0));
  Eval("SumParametric('Other','T')");
  EXPECT_EQ("Parametric table Other does not exist.", GetMessageText(ErrorState));
}

TEST_F(ParametricStatistics, DuringARunTheCurrentRowIsTheVariable) {
  MakeTable();
  TDataLink& column = *TableWindows[ParametricKind]->theDataLink(1);
  for (int r = 3; r <= 5; ++r) column.Data[r] = UnsetValue;
  column.Data[5] = 100;
  TableRunNumber = 3;
  MainBlock->Variable[t]->Value = 7;
  // Rows 1 and 2, T for row 3, and the empty row 4 ends the scan.
  EXPECT_EQ(10, Eval("SumParametric('Table 1','T',1,10)"));
  ASSERT_EQ(1u, warnings.lines.size());
  EXPECT_EQ("The SumParametric function encountered an empty cell.", warnings.lines[0]);
  EXPECT_EQ(2, column.LastSumRow);
  EXPECT_EQ(3, column.LastSum);
  // Rows 5 and 8 too, when the scan may go past the run.
  StatisticsPastCurrentRun = true;
  EXPECT_EQ(210, Eval("SumParametric('Table 1','T',1,10)"));
}

TEST_F(TableStatistics, ProbabilityIsTheNormalProbability) {
  EXPECT_EQ(NormalProbability(1, 2.5L, 1.5L, 0.7L), Eval("Probability(1, 2.5, 1.5, 0.7)"));
}

}  // namespace
}  // namespace zol
