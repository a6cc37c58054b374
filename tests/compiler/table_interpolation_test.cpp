// INTERPOLATE, DIFFERENTIATE and their numbered kin as compiled equations
// evaluate them, on lookup files and a tab of the Lookup table window.
#include "solver/table_interpolation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/string_pool.h"
#include "solver/evaluator.h"
#include "tables/lookup_files.h"
#include "tests/support/table_call_fixture.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

// In f.txt y doubles with each step of x, which lets the expected values be worked out by hand.
// The other files change one thing each: four rows, two rows, or the value x=2 given twice.
class TableInterpolation : public test::TableCallTest {
 protected:
  void SetUp() override {
    TableCallTest::SetUp();
    folder.Write("f.txt", "-5 -2\nA3 x\nA3 y\n1 2\n2 4\n3 8\n4 16\n5 32\n");
    folder.Write("four.txt", "-4 -2\nA3 x\nA3 y\n1 2\n2 4\n3 8\n4 16\n");
    folder.Write("two.txt", "-2 -2\nA3 x\nA3 y\n1 2\n2 4\n");
    folder.Write("same.txt", "-5 -2\nA3 x\nA3 y\n1 2\n2 4\n2 8\n4 16\n5 32\n");
  }
};

TEST_F(TableInterpolation, ValuesDerivativesAndWarnings) {
  const std::string warnedNames = "Extrapolation was required for y in Lookup file ";
  // At x=2.5 the straight line between 4 and 8 gives 6, the parabola through x=1, 2, 3 gives 5.75,
  // and the cubic through x=1 to 4 gives 5.625, which is also what the unnumbered function
  // returns. The slope of that cubic is 4 - 1/12 = 47/12. At x=4.5 the cubic uses x=2 to 5 and
  // gives 22.75. With four rows the unnumbered function falls back to the line and warns; the
  // repeated x=2 makes a divisor zero.
  const Case cases[] = {
      {"Interpolate1('f.txt','y','x',x=2.5)", 6, 0, 0},
      {"Interpolate2('f.txt','y','x',x=2.5)", 5.75L, 0, 0},
      {"Interpolate('f.txt','y','x',x=2.5)", 5.625L, 0, 0},
      {"Interpolate3('f.txt','y','x',x=2.5)", 5.625L, 0, 0},
      {"Differentiate1('f.txt','y','x',x=2.5)", 4, 0, 0},
      {"Differentiate2('f.txt','y','x',x=2.5)", 4, 0, 0},
      {"Differentiate('f.txt','y','x',x=2.5)", 47.0L / 12, 0, 0},
      {"Interpolate('f.txt','y','x',x=4.5)", 22.75L, 0, 0},
      {"Interpolate('f.txt','y','x',x=5)", 32, 0, 0},
      {"Interpolate1('f.txt','y','x',y=6)", 2.5L, 0, 0},
      {"Interpolate('f.txt','y','x',y=6)", 2.630952380952381L, 0, 0},
      {"Differentiate1('f.txt','y','x',y=6)", 4, 0, 0},
      {"Interpolate('f.txt','y','x',x=0)", 0, 0, WarnExtrapolation},
      {"Interpolate('four.txt','y','x',x=2.5)", 6, 0, WarnLinearInterpolation},
      {"Interpolate1('two.txt','y','x',x=1.5)", 3, 0, 0},
      {"Interpolate1('two.txt','y','x',x=0.5)", 1, 0, WarnExtrapolation},
      {"Interpolate('same.txt','y','x',x=2.5)", -999, ErrInterpolationDivisionByZero, 0},
  };
  for (const Case& c : cases) Check(c);
  // Evaluated once more on its own, because the loop checks the kind of warning and not its words.
  Eval("Interpolate('f.txt','y','x',x=0)");
  ASSERT_EQ(1u, warnings.lines.size());
  EXPECT_NE(std::string::npos, warnings.lines[0].find(warnedNames)) << warnings.lines[0];
  EXPECT_NE(std::string::npos, warnings.lines[0].find("for x=0")) << warnings.lines[0];
}

TEST_F(TableInterpolation, EmptyResultCells) {
  // The row at x=3 has no y. For 2.5 the found row is x=2, so its y of 4 is returned without
  // interpolating; for 3.5 it is the empty row itself.
  folder.Write("gap.txt", "-5 -2\nA3 x\nA3 y\n1 2\n2 4\n3\t\t\n4 16\n5 32\n");
  // The found row filled: a warning and that row's value.
  EXPECT_EQ(4, Eval("Interpolate('gap.txt','y','x',x=2.5)"));
  EXPECT_EQ(0, ErrorState);
  ASSERT_EQ(1u, warnings.lines.size());
  EXPECT_TRUE(warnings.lines[0].starts_with("Data for y at x=3 are not provided in file "))
      << warnings.lines[0];
  // The found row empty: the error.
  Eval("Interpolate('gap.txt','y','x',x=3.5)");
  EXPECT_EQ(ErrDataNotProvidedIn, ErrorState);
}

TEST_F(TableInterpolation, OnALookupTab) {
  // The data of f.txt in the columns x and y of the tab "Data".
  TableForm& tab = test::MakeLookupTable(5, 2, "Data");
  tab.theDataLink(1)->Title = "x";
  tab.theDataLink(2)->Title = "y";
  for (int r = 1; r <= 5; ++r) {
    tab.theDataLink(1)->Data[r] = r;
    // Gives 2, 4, 8, 16, 32 in rows 1 to 5, the same numbers as the file, so the results have to
    // agree with those of the file test.
    tab.theDataLink(2)->Data[r] = 1 << r;
  }
  tab.ShowTable(1);
  // Compiling the statement creates the variable c$, whose value can then be set. A string
  // variable holds the pool number of its text, and "#3" asks for a third column in a table of
  // two.
  test::Compile("c$ = '#3'");
  test::SetMainValue("c$", InternString("#3"));
  const Case cases[] = {
      {"Interpolate('Data','y','x',x=2.5)", 5.625L, 0, 0},
      {"Interpolate2('Data','y','x',x=2.5)", 5.75L, 0, 0},
      {"Differentiate('Data','y','x',x=2.5)", 47.0L / 12, 0, 0},
      {"Interpolate('Data','y','x',y=6)", 2.630952380952381L, 0, 0},
      {"Differentiate1('Data','y','x',y=6)", 4, 0, 0},
      {"Interpolate('Data','y','x',x=5)", 32, 0, 0},
      {"Interpolate('Data','y','x',x=0)", 0, 0, WarnExtrapolation},
      // A result column beyond the table, named at run time.
      {"Interpolate('Data',c$,'x',x=2)", -999, ErrLookupRowColumnMissing, 0},
  };
  for (const Case& c : cases) Check(c);
  Eval("Interpolate('Data','y','x',x=0)");
  // The wording differs from that for files: it says Lookup table and gives the name of the tab.
  EXPECT_EQ("Extrapolation was required for y in Lookup table Data for x=0.", warnings.lines.at(0));
}

// Calls the interpolation without a compiled equation. In line.txt the slope is (4-2)/(2-1) = 2,
// so the inverse derivative is 0.5. In flat.txt the slope is 0, and its inverse ends in -999 with
// a division by zero.
TEST(InterpolateInTable, FirstDerivativeAndItsInverse) {
  test::TempFolder folder;
  CurrentFolder = folder.Text();
  folder.Write("line.txt", "2 2\n1 2\n2 4\n");
  folder.Write("flat.txt", "2 2\n1 4\n2 4\n");
  for (const char* name : {"line.txt", "flat.txt"}) {
    ErrorState = 0;
    LookupFileRec* file = nullptr;
    const std::int32_t ref = FindLookupTable(name, &file);
    ASSERT_EQ(0, ErrorState);
    EvaluationFrame frame;
    TableContext table;
    // Fills the table context that the calls below read, so it must succeed first.
    ASSERT_TRUE(SelectTable(frame, ref, table));
    const bool flat = std::string(name) == "flat.txt";
    // The first row, a point between the rows and the last row: the slope must be the same at the
    // ends as inside.
    for (Extended x : {1.0L, 1.3L, 2.0L}) {
      EXPECT_EQ(flat ? 0 : 2, InterpolateInTable(table, 1, 1, false, x, Differentiate1SubCode, 0));
      const Extended inverse = InterpolateInTable(table, 1, 1, true, x, Differentiate1SubCode, 0);
      EXPECT_EQ(flat ? -999 : 0.5L, inverse);
      EXPECT_EQ(flat ? ErrDivisionByZero : 0, ErrorState);
      // The inverse on flat.txt leaves an error behind, which would otherwise be carried into the
      // next x.
      ErrorState = 0;
    }
  }
}

}  // namespace
}  // namespace zol
