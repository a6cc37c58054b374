// The column statistics of Lookup tables and lookup files, and Probability,
// as compiled equations evaluate them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/window_table.h"
#include "solver/evaluator.h"
#include "solver/higher_functions.h"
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

TEST_F(TableStatistics, ProbabilityIsTheNormalProbability) {
  EXPECT_EQ(NormalProbability(1, 2.5L, 1.5L, 0.7L), Eval("Probability(1, 2.5, 1.5, 0.7)"));
}

}  // namespace
}  // namespace zol
