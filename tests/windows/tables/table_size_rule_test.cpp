// The table window's size rule on a 5-column, 10-run Parametric table with
// the sum row, with made-up frame and scroll-bar sizes.
#include "windows/tables/table_size_rule.h"

#include <gtest/gtest.h>

namespace zol {
namespace {

TableSizeProposal Proposal(int width, int height) {
  TableSizeProposal p;
  p.Width = width;
  p.Height = height;
  p.Frame = 4;
  p.HScrollHeight = 17;
  p.VScrollWidth = 17;
  p.NonClientHeight = 30;
  p.TabStripHeight = 24;
  p.ColWidths = {99, 90, 90, 90, 90, 90};  // full width 555
  p.DefaultRowHeight = 19;
  p.HeaderHeight = 46;
  p.RowCount = 12;  // header, 10 runs, sum: full height 47 + 11 * 20 = 267
  p.MaxHeight = 2000;
  return p;
}

TEST(TableSizeRule, WindowsEndAtWholeColumnsAndRows) {
  struct Case {
    int width, height;
    int acceptedWidth, acceptedHeight;
    bool hBar, vBar;
    int rows;
  };
  // Everything fits: 8 + 555 wide, 46 + 11 rows * 20 + 1 + 24 + 30 high.
  // 300 wide cuts inside column 3: columns 0..2 (100 + 91 + 91) stay.
  const Case cases[] = {
      {800, 600, 563, 321, false, false, 11},
      {300, 600, 8 + 282, 321 + 17, true, false, 11},
      {800, 200, 563 + 17, 46 + 5 * 20 + 1 + 24 + 30, false, true, 5},
      {300, 200, 8 + 282 + 17, 46 + 5 * 20 + 1 + 24 + 30, true, true, 5},
      {800, 50, 563 + 17, 46 + 1 * 20 + 1 + 24 + 30, false, true, 1},  // never below one row
  };
  for (const Case& c : cases) {
    const TableSize size = FormCanResize(Proposal(c.width, c.height));
    EXPECT_EQ(c.acceptedWidth, size.Width) << c.width << "x" << c.height;
    EXPECT_EQ(c.acceptedHeight, size.Height) << c.width << "x" << c.height;
    EXPECT_EQ(c.hBar, size.HorizontalBar) << c.width << "x" << c.height;
    EXPECT_EQ(c.vBar, size.VerticalBar) << c.width << "x" << c.height;
    EXPECT_EQ(c.rows, size.VisibleRows) << c.width << "x" << c.height;
    EXPECT_EQ(!c.hBar, size.LeftColToFirst);
    EXPECT_EQ(!c.vBar, size.TopRowToFirst);
  }
}

TEST(TableSizeRule, LimitsAndFreeSizes) {
  TableSizeProposal p = Proposal(800, 600);
  p.MaxHeight = 250;
  EXPECT_EQ(250, FormCanResize(p).Height);

  // Never narrower than the fixed column, the left column and the frames.
  p = Proposal(20, 600);
  p.LeftCol = 2;
  EXPECT_EQ(99 + 90 + 16 + 2, FormCanResize(p).Width);

  // Growing keeps a column that the fixed column's width would reach.
  p = Proposal(300 + 60, 600);
  p.Growing = true;
  EXPECT_EQ(8 + 373, FormCanResize(p).Width);

  p = Proposal(123, 45);
  p.AcceptAny = true;
  const TableSize any = FormCanResize(p);
  EXPECT_EQ(123, any.Width);
  EXPECT_EQ(45, any.Height);
}

}  // namespace
}  // namespace zol
