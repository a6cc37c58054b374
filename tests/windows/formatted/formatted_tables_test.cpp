// Table functions in formatted equations: the table's name, the columns (a
// column written "#n" by its title) and the values, on a lookup file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/model.h"
#include "tests/support/formatted_metrics_fake.h"
#include "tests/support/solve_text.h"
#include "tests/support/table_call_fixture.h"
#include "tests/tables/table_fixture.h"
#include "windows/formatted/formatted_walk.h"

namespace zol {
namespace {

// Each test compiles calls on small tables and compares the texts of the laid-out items in drawing
// order. Nothing is drawn, so fake metrics are enough.
class FormattedTables : public test::TableCallTest {
 protected:
  void SetUp() override {
    TableCallTest::SetUp();
    // f.txt has the columns x and y over five rows; g.txt has x, y and z over two rows, for the
    // two-dimensional calls.
    folder.Write("f.txt", "-5 -2\nA3 x\nA3 y\n1 2\n2 4\n3 8\n4 16\n5 32\n");
    folder.Write("g.txt", "-2 -3\nA3 x\nA3 y\nA3 z\n1 2 3\n4 5 6\n");
  }

  // The drawn texts of "v = expression" laid out.
  std::vector<std::string> Shown(const std::string& expression, const std::string& left = "v") {
    // ErrorState is global and a test calls this several times, so it is cleared first; otherwise
    // one failing expression would also be reported against the next.
    ErrorState = 0;
    test::Compile(left + " = " + expression);
    EXPECT_EQ(0, ErrorState) << expression;
    test::FakeFormattedMetrics metrics;
    FormattedLayout layout(metrics);
    FormatPassState pass;
    CurrentBlock = MainBlock;
    // The equation just compiled is the last one of the main program, whatever was compiled before
    // it.
    const ItemList list = doFormatEqn(layout, pass, *test::MainEquations().back(), 0, 0);
    EXPECT_EQ(0, ErrorState) << expression;
    std::vector<std::string> texts;
    for (const SItemRec& item : list)
      if (item.IsDrawn() && !item.S.empty()) texts.push_back(item.S);
    return texts;
  }
};

TEST_F(FormattedTables, CallsNameTheirTableAndColumns) {
  using Texts = std::vector<std::string>;
  // The condition y=2.5 becomes a label with the quoted column, a blank and the value, each an
  // item of its own.
  EXPECT_EQ((Texts{"v", "  =  ", "Interpolate", "(", "'f.txt'", ", ", "'y'", ", ", "'x'", ", ",
                   "'y' = ", " ", "2.5", ")"}),
            Shown("Interpolate('f.txt','y','x',y=2.5)"));
  // The column is given as "#2" and shows as 'y', the second title of f.txt, while the plain 2
  // before it stays a number.
  EXPECT_EQ((Texts{"v", "  =  ", "Lookup", "(", "'f.txt'", ", ", "2", ", ", "'y'", ")"}),
            Shown("Lookup('f.txt', 2, #2)"));
  EXPECT_EQ((Texts{"v", "  =  ", "Interpolate", "(", "'f.txt'", ", ", "'y'", ", ", "'x'", ", ",
                   "'x' = ", " ", "2.5", ")"}),
            Shown("Interpolate('f.txt','y','x',x=2.5)"));
  // A string function needs a string variable on the left, so "v$" replaces the default "v".
  EXPECT_EQ((Texts{"v$", "  =  ", "Lookup$", "(", "'f.txt'", ", ", "2", ", ", "'y'", ")"}),
            Shown("Lookup$('f.txt', 2, 'y')", "v$"));
  EXPECT_EQ((Texts{"v", "  =  ", "LookupRow", "(", "'f.txt'", ", ", "'x'", ", ", "3", ")"}),
            Shown("LookupRow('f.txt', 'x', 3)"));
  // Neither number is written with "#", and both are shown as they stand instead of being turned
  // into column titles.
  EXPECT_EQ((Texts{"v", "  =  ", "LookupCol", "(", "'f.txt'", ", ", "2", ", ", "4", ")"}),
            Shown("LookupCol('f.txt', 2, 4)"));
}

// Every interpolation and derivative shows its own name over the same layout;
// the two-dimensional one names each given column beside its value.
TEST_F(FormattedTables, InterpolationsAndTableValuesShowTheirArguments) {
  using Texts = std::vector<std::string>;
  // The same call runs under five names, so a function shown under another one's name would be
  // caught.
  for (const char* name :
       {"Interpolate1", "Interpolate2", "Differentiate1", "Differentiate2", "Differentiate"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ((Texts{"v", "  =  ", name, "(", "'f.txt'", ", ", "'y'", ", ", "'x'", ", ",
                     "'x' = ", " ", "2.5", ")"}),
              Shown(std::string(name) + "('f.txt','y','x',x=2.5)"));
  }
  // The values keep the order of the call, y before x, although the columns are listed x, y, z.
  EXPECT_EQ(
      (Texts{"v",   "  =  ", "Interpolate2D", "(", "'g.txt'", ", ", "'x'",    ", ", "'y'", ", ",
             "'z'", ", ",    "'y' = ",        " ", "2.5",     ", ", "'x' = ", " ",  "1.5", ")"}),
      Shown("Interpolate2D('g.txt','x','y','z',y=2.5,x=1.5)"));
  // A number of points written in the call shows after the values.
  EXPECT_EQ(
      (Texts{"v",   "  =  ", "Interpolate2D", "(", "'g.txt'", ", ", "'x'",    ", ", "'y'", ", ",
             "'z'", ", ",    "'x' = ",        " ", "1",       ", ", "'y' = ", " ",  "2",   ", ",
             "8",   ")"}),
      Shown("Interpolate2D('g.txt','x','y','z',x=1,y=2,8)"));
  EXPECT_EQ((Texts{"v", "  =  ", "TableValue", "(", "'Table 1'", ", ", "3", ", ", "'T'", ")"}),
            Shown("TableValue('Table 1', 3, 'T')"));
}

// Statistics: table and column, the rows when they are given; a column held
// by a string variable shows that variable's name, in a routine the name of
// its parameter.
TEST_F(FormattedTables, StatisticsShowTableColumnAndRows) {
  using Texts = std::vector<std::string>;
  // When no rows are given the list closes after the column; no default range is filled in.
  EXPECT_EQ((Texts{"v", "  =  ", "AvgLookup", "(", "'f.txt'", ", ", "'y'", ")"}),
            Shown("AvgLookup('f.txt', 'y')"));
  EXPECT_EQ(
      (Texts{"v", "  =  ", "MaxLookup", "(", "'f.txt'", ", ", "'y'", ", ", "2", ", ", "4", ")"}),
      Shown("MaxLookup('f.txt', 'y', 2, 4)"));
  EXPECT_EQ(
      (Texts{"v", "  =  ", "Probability", "(", "'f.txt'", ", ", "'y'", ", ", "1", ", ", "3", ")"}),
      Shown("Probability('f.txt', 'y', 1, 3)"));
  // Shown compiles a single equation of the main program, so this case, which needs a Function,
  // checks a whole program and lays out two of its equations directly.
  test::CheckLines({"FUNCTION total(c$)", "total := SumLookup('f.txt', c$)", "END", "col$ = 'y'",
                    "s = SumLookup('f.txt', col$)", "t = total('x')"});
  ASSERT_EQ(0, ErrorState);
  test::FakeFormattedMetrics metrics;
  FormattedLayout layout(metrics);
  FormatPassState pass;
  const auto texts = [](const ItemList& list) {
    Texts shown;
    for (const SItemRec& item : list)
      if (item.IsDrawn() && !item.S.empty()) shown.push_back(item.S);
    return shown;
  };
  CurrentBlock = MainBlock;
  // Index 1 is the equation for s, because the assignment to col$ comes first.
  const ItemList main = doFormatEqn(layout, pass, *test::MainEquations()[1], 0, 0);
  EXPECT_EQ((Texts{"s", "  =  ", "SumLookup", "(", "'f.txt'", ", ", "col$", ")"}), texts(main));
  // The final argument is 1 here, the Function's index in UserFunctions, against 0 for the main
  // program's equation. The routine's line shows " := " where the main program's shows "  =  ".
  const ItemList routine = doFormatEqn(layout, pass, *UserFunctions[1]->FirstEqnHndl, 0, 1);
  EXPECT_EQ(0, ErrorState);
  EXPECT_EQ((Texts{"total", " := ", "SumLookup", "(", "'f.txt'", ", ", "c$", ")"}), texts(routine));
}

// A table of the Lookup table window: its reference is a negative number.
TEST_F(FormattedTables, ALookupTabShowsItsNameAndColumnTitles) {
  using Texts = std::vector<std::string>;
  TableForm& tab = test::MakeLookupTable(3, 4, "props");
  const char* titles[] = {"T", "k", "mu", "Pr"};
  for (int c = 1; c <= 4; ++c) {
    // The table's columns and rows count from 1 and the titles array from 0, hence c - 1.
    tab.theDataLink(c)->Title = titles[c - 1];
    for (int row = 1; row <= 3; ++row) tab.theDataLink(c)->Data[row] = 100 * row + c;
  }
  tab.ShowTable(1);
  // The call is typed in small letters and shown as "Interpolate", so the name comes from the
  // function and not from the typed text.
  EXPECT_EQ((Texts{"v", "  =  ", "Interpolate", "(", "'props'", ", ", "'T'", ", ", "'k'", ", ",
                   "'T' = ", " ", "250", ")"}),
            Shown("interpolate('props', 'T', 'k', T=250)"));
  // Here a bare 4 in the column's place is shown by its title, 'Pr', the fourth one, while the row
  // 2 stays a number.
  EXPECT_EQ((Texts{"v", "  =  ", "Lookup", "(", "'props'", ", ", "2", ", ", "'Pr'", ")"}),
            Shown("lookup('props', 2, 4)"));
}

}  // namespace
}  // namespace zol
