// The composition primitives of formatted equations, measured with the fixed
// fake (a character is size / 2 wide, a text size + 4 high).
#include "windows/formatted/formatted_items.h"

#include <gtest/gtest.h>

#include <string>

#include "core/settings.h"
#include "tests/support/formatted_metrics_fake.h"

namespace zol {
namespace {

// Supplies one-item building blocks for the composition functions. At size 13 a one-character item
// is 6 + 3 = 9 wide and 17 high with its box at {0, 0, 9, 17}, and the numbers in the tests below
// start from that.
class FormattedItems : public ::testing::Test {
 protected:
  test::FakeFormattedMetrics metrics;
  FormattedLayout layout{metrics};

  // The operator code is set after measuring, so it has no influence on the item's size.
  SItemRec Text(const std::string& text, int op = 0) {
    SItemRec item = MakeItem(layout, text, 13);
    item.Operator = op;
    return item;
  }
};

TEST_F(FormattedItems, SetupFontsChoosesTheBaseSize) {
  struct Case {
    // Size numbers 9 and -1 lie outside the list and fall back to 13, the same as 0. The line step
    // is worked out in integers: a height of 17 gives 51 / 4 + 1 = 13, and 28 gives 22.
    int sizeNo, fontSize, fontHeight;
  } cases[] = {{0, 13, 17}, {6, 24, 28}, {3, 16, 20}, {9, 13, 17}, {-1, 13, 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sizeNo);
    FormatInfo.SFontSizeNo = static_cast<SmallInt>(c.sizeNo);
    const FormattedFonts fonts = SetupFonts(metrics);
    EXPECT_EQ(1, fonts.FontNo);
    EXPECT_EQ(c.fontSize, fonts.FontSize);
    EXPECT_EQ(c.fontHeight, fonts.FontHeight);
    EXPECT_EQ(c.fontHeight * 3 / 4 + 1, fonts.LineStep);
  }
  FormatInfo.PFontSizeNo = 6;  // 14 points
  // Printing reads PFontSizeNo instead of SFontSizeNo and uses the height handed in. The line step
  // does not follow the screen's formula, which would give 31 for a height of 40.
  const FormattedFonts printed = SetupFonts(metrics, true, 40, 51);
  EXPECT_EQ(18, printed.FontSize);
  EXPECT_EQ(40, printed.FontHeight);
  EXPECT_EQ(50, printed.LineStep);
}

// A width is 6 a character plus a margin of 3. The minus in "a-b" is replaced by the wider sign
// and adds 2, giving 23; in the units text the six visible characters give 39, as the two colour
// codes take no room.
TEST_F(FormattedItems, MakeItemCutsMarksMinusesAndMeasures) {
  struct Case {
    std::string text;
    int size;
    std::string shown;
    int width, height;
  } cases[] = {
      {std::string(35, 'x'), 13, std::string(30, 'x'), 30 * 6 + 3, 17},
      {"a-b", 13,
       "a\x96"
       "b",
       3 * 6 + 3 + 2, 17},
      {"x", 11, "x", 5 + 3, 16},  // height 15 is raised to 16
      {"x", 13, "x", 6 + 3, 17},
      {"\x18"
       " [k-m]\x19",
       13,
       "\x18"
       " [k-m]\x19",
       6 * 6 + 3, 17},  // units keep "-"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const SItemRec item = MakeItem(layout, c.text, c.size);
    EXPECT_EQ(c.shown, item.S);
    EXPECT_EQ(c.width, item.Width);
    EXPECT_EQ(c.height, item.Height);
    // A new item's box sits at the origin; placing it in a line is left to the functions that
    // compose lists.
    EXPECT_EQ((TRect{0, 0, c.width, c.height}), item.Box);
  }
}

TEST_F(FormattedItems, MeasureSkipsAccentsColoursAndStopsAtTheBar) {
  struct Case {
    std::string text;
    int width;
  } cases[] = {
      {"T\\.", 9},                      // the accent code takes no room
      {"\x18x\x19", 9},                 // colour switches count nothing
      {"X|2", 9},                       // the bar ends the sum
      {"x_ab", 6 + 2 * 6 * 8 / 9 + 3},  // subscript characters count 8/9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The item is filled in by hand, so the text reaches the measuring without the cutting and
    // minus replacement of MakeItem. For "x_ab" the two subscript characters count 2 * 6 * 8 / 9 =
    // 10 in integers, and 6 + 10 + 3 makes 19.
    SItemRec item;
    item.S = c.text;
    item.Size = 13;
    EXPECT_EQ(c.width, MeasureItemText(layout, item));
  }
}

TEST_F(FormattedItems, ShrinkItemsScalesBoxesAndSize) {
  ItemList list{Text("x")};
  // Font size, box and width have to shrink together, by about a fifth: 13 becomes 10, the box's 9
  // by 17 becomes 7 by 14. An item with only some of them changed would no longer match its drawn
  // text.
  ShrinkItems(list);
  EXPECT_EQ(10, list[0].Size);
  EXPECT_EQ((TRect{0, 0, 7, 14}), list[0].Box);
  EXPECT_EQ(7, list[0].Width);
}

TEST_F(FormattedItems, ParenthesizeUsesTextOrDrawnParentheses) {
  ItemList line{Text("a")};
  Parenthesize(layout, line);
  // The single item has become four: the new head, "(", the contents and ")".
  ASSERT_EQ(4u, line.size());
  EXPECT_TRUE(line[0].IsHead());
  EXPECT_EQ("(", line[1].S);
  EXPECT_EQ(10, line[1].Width);
  EXPECT_EQ(10, line[2].Box.Left);  // the contents moved right by "(" 's width
  EXPECT_EQ(")", line[3].S);

  for (bool bars : {false, true}) {
    SCOPED_TRACE(bars);
    // With doConvertBars set, both sides get the same kind, 15, in place of the separate opening
    // kind 3 and closing kind 4.
    layout.doConvertBars = bars;
    ItemList tall{Text("a")};
    // A top of -23 makes the contents 17 + 23 = 40 high, more than a line of text, so the
    // parentheses are drawn to that height.
    tall[0].Box = {0, -23, 9, 17};
    Parenthesize(layout, tall);
    ASSERT_EQ(4u, tall.size());
    const SItemRec& open = tall[1];
    const SItemRec& close = tall[3];
    EXPECT_EQ(bars ? 15 : 3, open.SpecialChar);
    EXPECT_EQ(bars ? 15 : 4, close.SpecialChar);
    for (const SItemRec* paren : {&open, &close}) {
      EXPECT_EQ(40, paren->Height);
      EXPECT_EQ(8, paren->Width);  // 40 / 5, at least 7
      EXPECT_EQ(17, paren->Box.Bottom);
      EXPECT_EQ(17 - 40, paren->Box.Top);
    }
    EXPECT_EQ(0, open.Box.Left);
    EXPECT_EQ(8, tall[2].Box.Left);
    // The contents move right by the 8 of the opening parenthesis and now span 8 to 17, so the
    // closing one begins at 18, leaving one pixel free.
    EXPECT_EQ(tall[2].Box.Right + 1, close.Box.Left);
    EXPECT_EQ((TRect{0, -23, close.Box.Right, 17}), tall[0].Box);
  }
}

TEST_F(FormattedItems, NeedsParensAndTopLevelOperators) {
  const auto list = [this](const std::string& pattern) {
    // One character an item: + and - are operators, * a product.
    ItemList items;
    for (char c : pattern) {
      const int op = c == '+'   ? item_op::Plus
                     : c == '-' ? item_op::Minus
                     : c == '*' ? item_op::Times
                                : 0;
      items.push_back(Text(std::string(1, c), op));
    }
    return items;
  };
  // A product counts as a top-level operator but needs no parentheses, which sets "a*b" apart from
  // "a+b". "(a+b)*(c+d)" begins and ends with a parenthesis, yet the two belong to different
  // groups, so looking at the ends alone would give the wrong answer.
  struct Case {
    std::string pattern;
    bool needs, topLevel;
  } cases[] = {
      {"a+b", true, true},         {"(a+b)", false, false},
      {"(a+b)*(c+d)", true, true},  // the second group opened after the first "+"
      {"a*b", false, true},        {"((a-b))", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(c.needs, NeedsParens(list(c.pattern)));
    EXPECT_EQ(c.topLevel, HasTopLevelOperator(list(c.pattern)));
  }
  ItemList power = list("x2");
  // An operator code that only marks the first or last item of an exponent does not join terms and
  // must not count.
  power[1].Operator = item_op::ExponentFirst;
  power[1].EndsExponent = true;
  EXPECT_FALSE(HasTopLevelOperator(power));
  power[1].Operator = item_op::ExponentLast;
  EXPECT_FALSE(HasTopLevelOperator(power));
}

TEST_F(FormattedItems, ListAxisFollowsTheWidestFractionBar) {
  ItemList one{Text("a")};
  EXPECT_EQ(8, ListAxis(one));  // the middle of (0, 0, 9, 17)

  ItemList bars{Text("a"), Text(""), Text(""), Text("b")};
  for (SItemRec* bar : {&bars[1], &bars[2]}) bar->SpecialChar = item_kind::FractionBar;
  bars[1].Width = 13;
  bars[1].Box = {0, 30, 13, 31};
  bars[2].Width = 20;
  bars[2].Box = {0, 50, 20, 51};
  // The axis comes from the wider bar, 20 against 13, and lies 9 below its top, the same 9 by
  // which a fraction bar is drawn below its box.
  EXPECT_EQ(50 + 9, ListAxis(bars));
  EXPECT_EQ(item_kind::FractionBar, bars[1].SpecialChar);
  // ListAxis also changes the list: it marks the bar it chose, and leaves the narrower one as it
  // was.
  EXPECT_EQ(item_kind::MainFractionBar, bars[2].SpecialChar);
}

TEST_F(FormattedItems, ExponentsOfOneItemAreLeftOutOfAxisAndHeight) {
  ItemList list{Text("x"), Text("2")};
  // The raised "2" reaches up to -4. If it counted, the height would be 21 and the middle 6
  // instead of 17 and 8. EndsExponent closes the exponent at this same item, so the "y" behind it
  // counts again.
  list[1].Box = {9, -4, 16, 10};
  list[1].Operator = item_op::ExponentFirst;
  list[1].EndsExponent = true;
  list.push_back(Text("y"));
  list[2].Box = {16, 0, 25, 17};
  EXPECT_EQ(8, ListAxis(list));
  EXPECT_EQ(17, GetHeight(list));
}

TEST_F(FormattedItems, CloseGroupPutsAHeadOverTheDrawnItems) {
  ItemList list{Text("a"), Text("b")};
  list[1].Box = {20, 5, 29, 22};
  CloseGroup(list);
  ASSERT_EQ(3u, list.size());
  EXPECT_TRUE(list[0].IsHead());
  // The head spans the union of {0, 0, 9, 17} and {20, 5, 29, 22}, and the width and height of the
  // list are then 29 and 22.
  EXPECT_EQ((TRect{0, 0, 29, 22}), list[0].Box);
  EXPECT_EQ(29, GetWidth(list));
  EXPECT_EQ(22, GetHeight(list));
  CloseGroup(list);  // an existing head is only updated
  EXPECT_EQ(3u, list.size());
}

}  // namespace
}  // namespace zol
