// INTERPOLATE2D as compiled equations evaluate it on lookup files and a
// Lookup table, and the heap sort behind its nearest points.
#include "solver/interpolate_2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/heap_sort_with_index.h"
#include "core/messages.h"
#include "core/string_pool.h"
#include "solver/evaluator.h"
#include "tests/support/table_call_fixture.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

using Surface = std::function<double(double, double)>;

// The counted form of the rows x = 0..4, y = 0..3 (20 rows) of the surface;
// lines replaces rows by their number (1-based) with the given text.
std::string SurfaceFile(const Surface& z, int rows = 20,
                        const std::map<int, std::string>& lines = {}) {
  // The header gives the negated row count and -3, then a format and a name for each of the three
  // columns. Rows follow with y running fastest, so the row number is 4x + y + 1: row 7 is x = 1,
  // y = 2.
  std::string text = "-" + std::to_string(rows) + " -3\nA3 x\nA3 y\nA3 z\n";
  int row = 0;
  for (int x = 0; x <= 4; ++x)
    for (int y = 0; y <= 3; ++y) {
      // Leaves the y loop alone; the x loop goes on, but row stays above rows, so nothing more is
      // added.
      if (++row > rows) break;
      const auto found = lines.find(row);
      char line[96];
      std::snprintf(line, sizeof line, "%d %d %.17g\n", x, y, z(x, y));
      text += found != lines.end() ? found->second : line;
    }
  return text;
}

class Interpolation2D : public test::TableCallTest {
 protected:
  void SetUp() override { TableCallTest::SetUp(); }
};

TEST_F(Interpolation2D, SurfacesAndErrors) {
  const Surface plane = [](double x, double y) { return 1 + 2 * x + 3 * y; };
  const Surface quadratic = [](double x, double y) {
    return 1 + 2 * x + 3 * y + 0.5 * x * x - 0.25 * y * y + 0.1 * x * y;
  };
  folder.Write("plane.txt", SurfaceFile(plane));
  folder.Write("quad.txt", SurfaceFile(quadratic));
  folder.Write("seven.txt", SurfaceFile(plane, 7));
  // Row 2 becomes a repeat of the point (0, 0) of row 1, which the ten nearest points of the
  // failing call then contain twice.
  folder.Write("twice.txt", SurfaceFile(plane, 20, {{2, "0 0 1\n"}}));
  folder.Write("flat.txt", SurfaceFile(plane, 20, {{5, "0 0 1\n"}}));
  std::string sameX = "-8 -3\nA3 x\nA3 y\nA3 z\n";
  // Eight points are enough for the fit, so this file fails for its constant x and not for their
  // number.
  for (int k = 0; k < 8; ++k) sameX += "1 " + std::to_string(k) + " 3\n";
  folder.Write("samex.txt", sameX);
  // Empty z cells in the last two rows are tolerated, while the same gap in row 7, with data after
  // it, stops the call.
  folder.Write("tail.txt", SurfaceFile(plane, 20, {{19, "4\t2\t\t\n"}, {20, "4\t3\t\t\n"}}));
  folder.Write("gap.txt", SurfaceFile(plane, 20, {{7, "1\t2\t\t\n"}}));
  // Each entry gives the call, its value, the error and the warning. With seven points in the file
  // ErrTooFewPoints is an error; with 20 points and n = 3 it is a warning and the value stands. By
  // hand, the quadratic at (1.5, 2.5) is 1 + 3 + 7.5 + 1.125 - 1.5625 + 0.375 = 11.4375, and
  // solving the plane for x at z = 9, y = 2 gives (9 - 1 - 6)/2 = 1.
  const Case cases[] = {
      {"Interpolate2D('plane.txt','x','y','z',x=1.3,y=2.2,-20)", 1 + 2.6L + 6.6L, 0, 0},
      {"Interpolate2D('quad.txt','x','y','z',x=1.5,y=2.5)", 11.4375L, 0, 0},
      {"Interpolate2D('quad.txt','x','y','z',x=3,y=2,10)", quadratic(3, 2), 0, 0},
      {"Interpolate2D('plane.txt','x','y','z',x=2,y=1,3)", plane(2, 1), 0, ErrTooFewPoints},
      {"Interpolate2D('plane.txt','z','y','x',z=9,y=2)", 1, 0, 0},
      {"Interpolate2D('seven.txt','x','y','z',x=1,y=1)", 0, ErrTooFewPoints, 0},
      {"Interpolate2D('twice.txt','x','y','z',x=1,y=1,10)", 0, ErrInterpolate2DInvalidOperation, 0},
      {"Interpolate2D('samex.txt','x','y','z',x=1,y=1)", 0, ErrNoVariability, 0},
      {"Interpolate2D('tail.txt','x','y','z',x=1.5,y=1.5,-16)", plane(1.5, 1.5), 0, 0},
      {"Interpolate2D('gap.txt','x','y','z',x=1,y=1)", 0, ErrMissingDataInRow, 0},
  };
  for (const Case& c : cases) Check(c);
  // ErrorState holds the outcome of the last case, so the call is evaluated again before its
  // message is read.
  Eval("Interpolate2D('samex.txt','x','y','z',x=1,y=1)");
  EXPECT_EQ("There is no variability in the values of x.  Use one-dimensional interpolation.",
            GetMessageText(ErrorState));
  Eval("Interpolate2D('gap.txt','x','y','z',x=1,y=1)");
  EXPECT_EQ("Missing data in row 7 ", GetMessageText(ErrorState));
}

// The quadratic fit far from the origin, where the plain powers of x and y
// make the normal equations nearly singular; and n = 3 taking 8 points.
TEST_F(Interpolation2D, FarFromTheOriginAndTheSmallestPointCount) {
  // The coefficients are multiples of 1/8, so at whole x and y the surface has at most three
  // decimals and %.4Lf writes it without rounding.
  const auto quadratic = [](long double x, long double y) {
    return 1 + 2 * x + 3 * y + 0.5L * x * x - 0.25L * y * y + 0.125L * x * y;
  };
  for (const long double offset : {1000.0L, 100000.0L}) {
    std::string text = "-20 -3\nA3 x\nA3 y\nA3 z\n";
    for (int x = 0; x <= 4; ++x)
      for (int y = 0; y <= 3; ++y) {
        char line[96];
        std::snprintf(line, sizeof line, "%.0Lf %.0Lf %.4Lf\n", offset + x, offset + y,
                      quadratic(offset + x, offset + y));
        text += line;
      }
    // A file of its own per offset: a rewrite within 100 ms is not read again.
    const std::string file = "far" + std::to_string(static_cast<int>(offset)) + ".txt";
    folder.Write(file, text);
    const std::string call = "Interpolate2D('" + file +
                             "','x','y','z',x=" + std::to_string(offset + 1.5L) +
                             ",y=" + std::to_string(offset + 2.5L) + ")";
    const Extended expected = quadratic(offset + 1.5L, offset + 2.5L);
    const Extended z = Eval(call.c_str());
    EXPECT_EQ(0, ErrorState) << call;
    // Compares the ratio, since the surface reaches about 3.75E9 at the larger offset and an
    // absolute bound would mean something else at each offset.
    EXPECT_NEAR(1.0, static_cast<double>(z / expected), 1E-12) << call;
  }
  // A quadratic fit cannot reproduce y^3, so the result depends on the points used: equal results
  // for 3 and 8 mean the same points, and 20 points must differ.
  const Surface cubic = [](double x, double y) { return x * x + y * y * y; };
  folder.Write("cubic.txt", SurfaceFile(cubic));
  const Extended three = Eval("Interpolate2D('cubic.txt','x','y','z',x=1.3,y=1.6,3)");
  const Extended eight = Eval("Interpolate2D('cubic.txt','x','y','z',x=1.3,y=1.6,8)");
  const Extended all = Eval("Interpolate2D('cubic.txt','x','y','z',x=1.3,y=1.6,20)");
  EXPECT_EQ(eight, three);
  EXPECT_GT(std::fabs(all - eight), 1E-6L);
}

TEST_F(Interpolation2D, OnALookupTab) {
  const Surface quadratic = [](double x, double y) {
    return 1 + 2 * x + 3 * y + 0.5 * x * x - 0.25 * y * y + 0.1 * x * y;
  };
  TableForm& tab = test::MakeLookupTable(20, 3, "Surf");
  const char* titles[] = {"x", "y", "z"};
  for (int c = 1; c <= 3; ++c) tab.theDataLink(c)->Title = titles[c - 1];
  int row = 0;
  for (int x = 0; x <= 4; ++x)
    for (int y = 0; y <= 3; ++y) {
      ++row;
      tab.theDataLink(1)->Data[row] = x;
      tab.theDataLink(2)->Data[row] = y;
      tab.theDataLink(3)->Data[row] = quadratic(x, y);
    }
  tab.ShowTable(1);
  test::Compile("t$ = 'Surf'");
  // A string variable holds the pool id of its text, not the text.
  test::SetMainValue("t$", InternString("Surf"));
  const Case cases[] = {
      {"Interpolate2D('Surf','x','y','z',x=1.5,y=2.5)", 11.4375L, 0, 0},
      {"Interpolate2D('Surf','x','y','z',x=3,y=2,10)", quadratic(3, 2), 0, 0},
      {"Interpolate2D('Surf','x','y','z',x=2,y=1,3)", quadratic(2, 1), 0, ErrTooFewPoints},
      {"Interpolate2D(t$,'x','y','z',x=1.5,y=2.5)", 11.4375L, 0, 0},
      // A column that the named table does not have, found at run time.
      {"Interpolate2D(t$,'x','y','Q',x=1,y=1)", 0, ErrTableColumnOutOfRange, 0},
  };
  for (const Case& c : cases) Check(c);
  // Given x and R, so R is the Y column: it is looked up before Q.
  Eval("Interpolate2D(t$,'x','Q','R',x=1,R=1)");
  EXPECT_EQ("Column R is outside the range of the Lookup table.", GetMessageText(ErrorState));
  // A tab compiled in, then the Lookup table window closed.
  Eval("Interpolate2D('Surf','x','y','z',x=1.5,y=2.5)");
  DestroyTableWindow(LookupKind);
  ErrorState = 0;
  // Evaluates the equation compiled before the window was closed, without compiling again, so the
  // missing table has to be noticed at run time.
  EvaluateEquation(test::MainEquations().back(), 0);
  EXPECT_EQ(ErrNoLookupTable, ErrorState);
  EXPECT_EQ(8, ErrorHelpContext);
}

TEST(HeapSortWithIndex, TagsFollowTheirKeys) {
  std::vector<Extended> keys{3, 1, 2, 1, 5, 0.5L};
  std::vector<std::int32_t> tags{30, 10, 20, 11, 50, 5};
  HeapSortWithIndex(keys, tags);
  EXPECT_EQ((std::vector<Extended>{0.5L, 1, 1, 2, 3, 5}), keys);
  EXPECT_EQ(5, tags[0]);
  // The two keys of 1 may come out in either order, so their tags 10 and 11 are checked by their
  // sum.
  EXPECT_EQ(21, tags[1] + tags[2]);
  EXPECT_EQ((std::vector<std::int32_t>{20, 30, 50}),
            std::vector<std::int32_t>(tags.begin() + 3, tags.end()));
}

}  // namespace
}  // namespace zol
