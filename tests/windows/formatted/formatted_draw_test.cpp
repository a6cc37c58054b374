// Drawing laid-out formatted equations, recorded call by call on a canvas
// that measures with the fixed fake (size 13: a character 6 wide, FontHeight
// 17).
#include "windows/formatted/formatted_draw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/settings.h"
#include "tests/support/recording_formatted_canvas.h"
#include "tests/support/solve_text.h"
#include "windows/formatted/formatted_walk.h"

namespace zol {
namespace {

using Kind = test::FormattedCall::Kind;

// Holds what a drawn text is compared by. Face and colour are left out, so tests that care about
// them read the recorded calls themselves.
struct TextAt {
  std::string Text;
  int Size, X, Y;
  bool operator==(const TextAt&) const = default;
};

// Lets a failed comparison print the text, size and position instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const TextAt& t) {
  return out << '"' << t.Text << "\" " << t.Size << " at (" << t.X << ", " << t.Y << ")";
}

// One canvas both measures for the layout and records for the drawer, so positions and widths
// agree. It has to be declared first, since members are built in declaration order and the other
// two are given it.
class FormattedDraw : public ::testing::Test {
 protected:
  test::RecordingFormattedCanvas canvas;
  FormattedLayout layout{canvas};
  FormattedDrawer drawer{layout, canvas};

  // Draws one item with the pen at (0, 0), so the returned positions are offsets from the item's
  // start. The result covers the texts recorded since Calls was last cleared, which is why tests
  // clear it between draws.
  std::vector<TextAt> Draw(const std::string& text, int kind = 0, int style = 0) {
    SItemRec item;
    item.S = text;
    item.Size = 13;
    item.Style = style;
    item.SpecialChar = kind;
    drawer.MoveTOSK(0, 0);
    drawer.DrawItemText(item);
    std::vector<TextAt> texts;
    for (const auto& call : canvas.Of(Kind::Text))
      texts.push_back({call.Text, call.Size, call.X, call.Y});
    return texts;
  }
};

TEST_F(FormattedDraw, TheTextRendererReadsTheMarkupOfItemTexts) {
  struct Case {
    const char* name;
    std::string text;
    int kind;
    std::vector<TextAt> drawn;
  };
  // The mark between two subscripts follows the ArgSeparator setting, so the expected text is
  // taken from it rather than written as a comma.
  const std::string sep(1, ArgSeparator);
  // The x positions add up from the fake widths. In "x_1_2" the x takes 6 and a gap of 1 puts "1"
  // at 7; at size 10 a character is 5 wide, so the separator stands at 12 and "2" at 17. In the
  // exponent form "1.5" takes 18 and a gap of 3 gives 21, the small "x" takes 5 and another 3
  // gives 29, then "10" takes 12 and a gap of 2 gives 43.
  const std::vector<Case> cases = {
      {"subscript", "x_1", 0, {{"x", 13, 0, 0}, {"1", 10, 7, 5}}},
      {"two subscripts",
       "x_1_2",
       0,
       {{"x", 13, 0, 0}, {"1", 10, 7, 5}, {sep, 10, 12, 5}, {"2", 10, 17, 5}}},
      {"exponent form",
       "1.5E\x96"
       "7",
       item_kind::ExponentNumber,
       {{"1.5", 13, 0, 0},
        {"x", 11, 21, 1},
        {"10", 13, 29, 0},
        {"\x96"
         "7",
         10, 43, -3}}},
      {"question mark",
       "a?b",
       0,
       {{"a\x96"
         "b",
         13, 0, 0}}},
      {"infinity", "\xA5", 0, {{"\xA5", 13, 0, 0}}},
      {"raised plus", "X|+", 0, {{"X", 13, 0, 0}, {"+", 10, 5, -3}}},
      {"raised plus spelled", "X|plus", 0, {{"X", 13, 0, 0}, {"+", 10, 5, -3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas.Calls.clear();
    EXPECT_EQ(Draw(c.text, c.kind), c.drawn);
  }
  canvas.Calls.clear();
  Draw("a?b");
  // The pen ends right behind the text: three characters of 6 make 18, with no margin added.
  EXPECT_EQ(drawer.XPos, 18);

  canvas.Calls.clear();
  // With subscripts switched off, the underscore is ordinary text and the whole name is drawn in
  // one piece at full size.
  FormatInfo.ShowSubscripts = false;
  EXPECT_EQ(Draw("x_1"), (std::vector<TextAt>{{"x_1", 13, 0, 0}}));
}

// Style and colour are checked on the recorded calls, because TextAt does not carry them.
TEST_F(FormattedDraw, SymbolColourAndGreekLettersKeepTheirFaces) {
  Draw("\xA5");
  EXPECT_EQ(canvas.Calls.back().Style, item_style::Symbol);

  canvas.Calls.clear();
  // The literal is split before "2" because a hex escape takes in all hex digits that follow, and
  // "\x052" would be one character. The blue begun by \x18 must last through the smaller "2" and
  // end at \x19, before "z".
  Draw(
      "\x18m\x05"
      "2\x06\x19z");
  const auto texts = canvas.Of(Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  const RgbColor blue{0, 0, 255}, black{0, 0, 0};
  EXPECT_EQ(texts[0].Color, blue);
  EXPECT_EQ(texts[1].Color, blue);
  EXPECT_EQ(texts[1].Size, 10);
  EXPECT_EQ(texts[2].Color, black);

  // A Greek letter standing alone: two sizes larger, not lowered.
  canvas.Calls.clear();
  EXPECT_EQ(Draw("D_@", 0, item_style::Symbol), (std::vector<TextAt>{{"D", 15, 0, 0}}));
  EXPECT_EQ(canvas.Calls.back().Style, item_style::Symbol);

  // A Greek letter with a letter after it on the baseline ("DELTAT_bar"):
  // that letter is ordinary text and the bar spans it alone.
  for (const std::string text : {"D_@T\\_", "D_@T_bar"}) {
    // The code and the spelled "_bar" must give the same drawing. Unlike the lone letter above,
    // the D keeps size 13, so T starts at 6.
    SCOPED_TRACE(text);
    canvas.Calls.clear();
    EXPECT_EQ(Draw(text, 0, item_style::Symbol),
              (std::vector<TextAt>{{"D", 13, 0, 0}, {"T", 13, 6, 0}}));
    // The Symbol face must end with the Greek letter; otherwise the T after it would be shown as a
    // Greek one.
    EXPECT_EQ(canvas.Of(Kind::Text)[0].Style, item_style::Symbol);
    EXPECT_EQ(canvas.Of(Kind::Text)[1].Style, item_style::Normal);
    const auto bars = canvas.Of(Kind::OverBar);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].Text, "T");
    EXPECT_EQ(bars[0].X, 6);
    EXPECT_EQ(bars[0].Width, 6);
  }
}

// Dots are compared by spacing and centre, and the capital's height only relative to the small
// letter's.
TEST_F(FormattedDraw, DotsSitCentredOverTheLetterAndHigherOverCapitals) {
  Draw("x\\:");
  auto dots = canvas.Of(Kind::Circle);
  ASSERT_EQ(dots.size(), 2u);
  EXPECT_EQ(dots[0].Radius, 1);
  EXPECT_EQ(dots[1].X - dots[0].X, 4);
  // With 4 between them and a sum of 6, the dots lie at 1 and 5, on both sides of the middle at 3.
  EXPECT_EQ(dots[0].X + dots[1].X, 6);  // centred on the 6 pixels of "x"
  const int smallY = dots[0].Y;
  canvas.Calls.clear();
  Draw("X\\:");
  dots = canvas.Of(Kind::Circle);
  ASSERT_EQ(dots.size(), 2u);
  // Y grows downward, so one less is one pixel higher.
  EXPECT_EQ(dots[0].Y, smallY - 1);

  canvas.Calls.clear();
  Draw("v\\_");
  ASSERT_EQ(canvas.Of(Kind::OverBar).size(), 1u);
  EXPECT_EQ(canvas.Of(Kind::OverBar)[0].Width, 6);
}

// Builds an item of a given kind without going through the layout. A width or height of 0 stands
// for the box's own extent.
SItemRec Drawn(int kind, TRect box, int width = 0, int height = 0) {
  SItemRec item;
  item.Size = 13;
  item.SpecialChar = kind;
  item.Box = box;
  item.Width = width ? width : box.Right - box.Left;
  item.Height = height ? height : box.Bottom - box.Top;
  return item;
}

// Each figure is drawn behind a head in a list of its own, then compared by its line ends or by
// its one Symbol character.
TEST_F(FormattedDraw, EachItemKindDrawsItsFigure) {
  using test::FormattedCall;
  struct Case {
    const char* name;
    SItemRec item;
    std::vector<std::pair<int, int>> lineEnds;  // start and end of each line, flattened
    std::string text;
  };
  // Line ends are not simply box edges. The fraction bar's top of 10 is drawn at 19, 9 lower; the
  // absolute bar stands at x 3 and 3 above its box, while the conversion bar stands at x 4 and
  // keeps the box's 20 to 50. The radical's four strokes join, each starting where the one before
  // ended, from the right end of the roof to the tip of the hook.
  const std::vector<Case> cases = {
      {"fraction bar", Drawn(item_kind::FractionBar, {0, 10, 20, 11}), {{0, 19}, {20, 19}}, ""},
      {"radical",
       Drawn(item_kind::Radical, {0, 0, 30, 24}),
       {{30, -1}, {12, -1}, {12, -1}, {6, 23}, {6, 23}, {2, 11}, {2, 11}, {-1, 14}},
       ""},
      {"absolute bar", Drawn(item_kind::AbsBar, {0, 20, 7, 50}), {{3, 17}, {3, 47}}, ""},
      {"conversion bar", Drawn(item_kind::ConversionBar, {0, 20, 7, 50}), {{4, 20}, {4, 50}}, ""},
      {"integral", Drawn(item_kind::IntegralSign, {0, 0, 10, 17}), {}, "\xF2"},
      {"sum", Drawn(item_kind::SumSign, {0, 0, 10, 17}), {}, "S"},
      {"product", Drawn(item_kind::ProductSign, {0, 0, 10, 17}), {}, "P"},
      {"pi", Drawn(item_kind::Pi, {0, 0, 10, 17}), {}, "p"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas.Calls.clear();
    ItemList list{MakeHead(), c.item};
    // The head starts with the item's box and the draw writes the final bounds back into it: the
    // fraction bar's {0, 10, 20, 11} becomes {-3, 9, 20, 12}.
    list[0].Box = c.item.Box;
    int parens = 0;
    drawer.DrawFormattedEqn(list, 0, nullptr, parens, 0);
    std::vector<std::pair<int, int>> ends;
    for (const FormattedCall& line : canvas.Of(Kind::Line)) {
      ends.push_back({line.X, line.Y});
      ends.push_back({line.X2, line.Y2});
    }
    EXPECT_EQ(ends, c.lineEnds);
    if (!c.text.empty()) {
      ASSERT_EQ(canvas.Texts(), (std::vector<std::string>{c.text}));
      EXPECT_EQ(canvas.Calls.back().Style, item_style::Symbol);
      EXPECT_EQ(canvas.Calls.back().Size, 13);
    }
    // The head's box: inflated by 3 and 1, Right the largest right edge.
    EXPECT_EQ(list[0].Box, (TRect{c.item.Box.Left - 3, c.item.Box.Top - 1,
                                  c.item.Box.Left + c.item.Width, c.item.Box.Bottom + 1}));
  }
}

TEST_F(FormattedDraw, DrawnParenthesesAlternateSquareAndRound) {
  // The fraction a/b makes the groups taller than a text line, which is what calls for drawn
  // parentheses instead of characters.
  test::CheckLines(
      {"y = ((a/b + c)*d + e)*f", "a = 1", "b = 2", "c = 3", "d = 4", "e = 5", "f = 6"});
  ASSERT_EQ(ErrorState, 0);
  CurrentBlock = MainBlock;
  FormatPassState pass;
  // The equation for y was entered first, so it heads the main block's chain.
  ItemList list = doFormatEqn(layout, pass, *MainBlock->FirstEqnHndl, 0, 0);
  ASSERT_FALSE(list.empty());
  int parens = 0;
  drawer.DrawFormattedEqn(list, 0, nullptr, parens, 0);
  // The count is passed by reference and has to return to 0, which shows that each opened
  // parenthesis was closed.
  EXPECT_EQ(parens, 0);
  // The inner pair as two half ellipses; the outer pair as two brackets of
  // three lines each beside the fraction bar.
  const auto arcs = canvas.Of(Kind::HalfEllipse);
  ASSERT_EQ(arcs.size(), 2u);
  EXPECT_TRUE(arcs[0].LeftHalf);
  EXPECT_FALSE(arcs[1].LeftHalf);
  EXPECT_EQ(canvas.Of(Kind::Line).size(), 7u);
}

}  // namespace
}  // namespace zol
