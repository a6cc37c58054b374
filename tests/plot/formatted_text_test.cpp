/*
 * Draws text items on a RecordingCanvas and checks the recorded calls: where markup puts its runs,
 * which fonts and colours they use, and what box the item ends up with. TextRuns and
 * LinesStartingWith turn the recorded lines into comparable values, and Item supplies an
 * unmeasured item at (100, 50). DrawFormattedText writes back into the item (box, style, variable
 * text), so a test that draws an item twice also checks what the first drawing left behind.
 * Expected places follow from the canvas counting 6 pixels for a character and 10 for a line,
 * whatever the font size. Global switches such as FormatInfo, ArgSeparator and EquationLineHeight
 * steer the result.
 */
#include "plot/formatted_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/charsets.h"
#include "core/equation_fonts.h"
#include "core/model.h"
#include "core/settings.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/plot_view_link.h"
#include "plot/recording_canvas.h"

namespace zol {
namespace {

// One text call with the font it was drawn in.
struct TextRun {
  std::string Text;
  int X = 0, Y = 0, Size = 0, FontNo = 0, ColorNo = 0, Style = 0;
  bool operator==(const TextRun&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TextRun& r) {
  return out << "'" << r.Text << "' (" << r.X << ", " << r.Y << ") size " << r.Size;
}

// Replays the log: a "font" line replaces the current font, and a "text" line takes a copy of it
// together with its own position. A run therefore carries the font that was in force when it was
// drawn.
std::vector<TextRun> TextRuns(const RecordingCanvas& canvas) {
  std::vector<TextRun> runs;
  TextRun font;
  for (const std::string& line : canvas.Lines) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "font") {
      // Scale, angle and orientation are read just to step over them to the colour and style
      // behind them; they are not compared.
      double scale = 0, angle = 0;
      int orientation = 0;
      in >> font.FontNo >> scale >> font.Size >> angle >> orientation >> font.ColorNo >> font.Style;
    } else if (kind == "text") {
      TextRun run = font;
      in >> run.X >> run.Y;
      // The text lies between the first quote and the last character of the line, so quotes inside
      // it survive. For "text 100 50 1 1 'abc'" the quote is at 16 and the size is 21, which
      // leaves 21 - 16 - 2 = 3 characters.
      const std::size_t quote = line.find('\'');
      run.Text = line.substr(quote + 1, line.size() - quote - 2);
      runs.push_back(run);
    }
  }
  return runs;
}

// Matches at the start of the line, so "line" does not pick up "polyline" entries.
std::vector<std::string> LinesStartingWith(const RecordingCanvas& canvas, const std::string& kind) {
  std::vector<std::string> found;
  for (const std::string& line : canvas.Lines)
    if (line.rfind(kind, 0) == 0) found.push_back(line);
  return found;
}

PlotTextRec Item(const std::string& text) {
  PlotTextRec item;
  item.theText = text;
  // 999 in Right and Bottom marks a box that has not been measured; the drawing replaces it with
  // the text's real extent.
  item.theRect = {100, 50, 999, 999};
  item.SizeNo = 15;
  item.FontNo = 1;
  item.ColorNo = 1;
  return item;
}

struct Rect {
  int Left, Top, Right, Bottom;
};

void ExpectRect(const SmallRect& r, Rect expected) {
  EXPECT_EQ(r.Left, expected.Left);
  EXPECT_EQ(r.Top, expected.Top);
  EXPECT_EQ(r.Right, expected.Right);
  EXPECT_EQ(r.Bottom, expected.Bottom);
}

TEST(FormattedText, MarkupLaysOutRunsAndBox) {
  // Expected gives text, place and size; the font, colour and style of these runs are left to
  // other tests.
  struct Case {
    std::string Text;
    std::vector<TextRun> Expected;
    Rect Box;
  };
  // The separator is taken from the setting because a second underscore inside a subscript is
  // drawn as ArgSeparator, not as an underscore.
  const std::string sep(1, ArgSeparator);
  // With markup, letters are drawn one by one. In "x_1" the x takes 100 to 106, and the 1 follows
  // at 106, 3 pixels lower and 2 sizes smaller; the box ends at 100 + 2 * 6 = 112 and 50 + 10 + 1
  // = 61. A superscript goes up 2 pixels at size 11, and \m starts a new line at the left edge, 10
  // pixels down. In "g_1)" the bracket was never opened, so it ends the subscript.
  const std::vector<Case> cases = {
      {"x_1", {{"x", 100, 50, 15}, {"1", 106, 53, 13}}, {100, 50, 112, 61}},
      {"x_1_2",
       {{"x", 100, 50, 15}, {"1", 106, 53, 13}, {sep, 112, 53, 13}, {"2", 118, 53, 13}},
       {100, 50, 124, 61}},
      {"f_(a)",
       {{"f", 100, 50, 15}, {"(", 106, 53, 13}, {"a", 112, 53, 13}, {")", 118, 53, 13}},
       {100, 50, 124, 61}},
      {"g_1)", {{"g", 100, 50, 15}, {"1", 106, 53, 13}, {")", 112, 50, 15}}, {100, 50, 118, 61}},
      {"a\\ub\\n c",
       {{"a", 100, 50, 15}, {"b", 106, 48, 11}, {" ", 112, 50, 15}, {"c", 118, 50, 15}},
       {100, 50, 124, 61}},
      {"AB\\mC", {{"A", 100, 50, 15}, {"B", 106, 50, 15}, {"C", 100, 60, 15}}, {100, 50, 112, 71}},
      // Italic moves a code's subscript 2 pixels on, not an underscore subscript.
      {"\\ix_1\\dy",
       {{"x", 100, 50, 15}, {"1", 106, 53, 13}, {"y", 114, 53, 13}},
       {100, 50, 120, 61}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    RecordingCanvas canvas;
    PlotTextRec item = Item(c.Text);
    DrawFormattedText(canvas, false, item);
    std::vector<TextRun> runs = TextRuns(canvas);
    // The measuring pass draws nothing: every run is the drawing pass's.
    ASSERT_EQ(runs.size(), c.Expected.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].Text, c.Expected[i].Text);
      EXPECT_EQ(runs[i].X, c.Expected[i].X) << i;
      EXPECT_EQ(runs[i].Y, c.Expected[i].Y) << i;
      EXPECT_EQ(runs[i].Size, c.Expected[i].Size) << i;
    }
    ExpectRect(item.theRect, c.Box);
  }
}

TEST(FormattedText, OutputIsPlacedByTheAlignment) {
  struct Case {
    int H, V;
    std::string Line;
  };
  // "abc" counts 18 + 4 pixels wide and 10 high.
  for (const Case& c : {Case{1, 1, "text 100 50 1 1 'abc'"}, Case{2, 2, "text 89 45 1 1 'abc'"},
                        Case{3, 3, "text 78 40 1 1 'abc'"}}) {
    SetTextAlignment(c.H, c.V);
    RecordingCanvas canvas;
    OutTextxyP(canvas, 100, 50, "abc", false);
    EXPECT_EQ(canvas.Lines, std::vector<std::string>{c.Line});
  }
  // The alignment is global and outlives this test, so it goes back to left and top.
  SetTextAlignment(1, 1);
}

TEST(FormattedText, SubscriptSeparatorFollowsTheDecimalComma) {
  ArgSeparator = ';';
  RecordingCanvas canvas;
  PlotTextRec item = Item("x_1_2");
  DrawFormattedText(canvas, false, item);
  EXPECT_EQ(TextRuns(canvas)[2].Text, ";");
}

// The underscore counts as an ordinary character here: one run of three characters, with the box
// ending at 100 + 18 + 1 = 119.
TEST(FormattedText, WithoutSubscriptsTheTextIsDrawnAsTyped) {
  FormatInfo.ShowSubscripts = false;
  RecordingCanvas canvas;
  PlotTextRec item = Item("x_1");
  DrawFormattedText(canvas, false, item);
  ASSERT_EQ(TextRuns(canvas).size(), 1u);
  EXPECT_EQ(TextRuns(canvas)[0], (TextRun{"x_1", 100, 50, 15, 1, 1, 0}));
  ExpectRect(item.theRect, {100, 50, 119, 61});
}

TEST(FormattedText, MeasuringPlacesAndTurnsTheBox) {
  {
    SCOPED_TRACE("unmeasured keeps Left and Top");
    RecordingCanvas canvas;
    PlotTextRec item = Item("abc");
    // Just Right is unmeasured: it becomes 40 + 18 + 1 = 59, while the Bottom of 50 is kept.
    item.theRect = {40, 30, 999, 50};
    DrawFormattedText(canvas, false, item);
    ExpectRect(item.theRect, {40, 30, 59, 50});
  }
  {
    SCOPED_TRACE("inclined");
    EquationLineHeight = 16;
    RecordingCanvas canvas;
    PlotTextRec item = Item("abcd");
    item.Orientation = OrientationType::Inclined;
    item.Angle = 30;
    DrawFormattedText(canvas, false, item);
    EXPECT_EQ(item.theRect.Right - item.theRect.Left, 35 + 1);
    // Rising text ends above its start, so Bottom is less than Top and the height is negative.
    // Code that uses the box of an inclined item can't assume ordered edges.
    EXPECT_EQ(item.theRect.Bottom - item.theRect.Top, -18 + 1);
    // As wide as "abcd", with a line break that adds no line.
    FormatInfo.ShowSubscripts = false;
    PlotTextRec broken = Item("a\\mb");
    broken.Orientation = OrientationType::Inclined;
    broken.Angle = 30;
    DrawFormattedText(canvas, false, broken);
    EXPECT_EQ(broken.theRect.Bottom - broken.theRect.Top, -18 + 1);
    // The vertical block below draws a subscript and needs the switch on again.
    FormatInfo.ShowSubscripts = true;
  }
  {
    SCOPED_TRACE("vertical");
    RecordingCanvas canvas;
    PlotTextRec item = Item("abcd");
    item.Orientation = OrientationType::Vertical;
    DrawFormattedText(canvas, false, item);
    EXPECT_EQ(item.theRect.Right - item.theRect.Left, RecordingCanvas::LineHeight + 1);
    EXPECT_EQ(item.theRect.Bottom - item.theRect.Top, 24 + 1);
    EXPECT_EQ(item.HoldWidth, 25);
    // Vertical text starts at the bottom of its box and runs upwards, so its y is 50 + 25 = 75 and
    // not Top.
    EXPECT_EQ(TextRuns(canvas).back(), (TextRun{"abcd", 100, 75, 15, 1, 1, 0}));

    // Upwards from Bottom, the subscript 3/8 of a line to the right; the
    // box is as long as the text without its codes.
    RecordingCanvas formatted;
    PlotTextRec sub = Item("a_1");
    sub.Orientation = OrientationType::Vertical;
    DrawFormattedText(formatted, false, sub);
    EXPECT_EQ(TextRuns(formatted),
              (std::vector<TextRun>{{"a", 100, 62, 15, 1, 1, 0}, {"1", 100 + 3, 56, 13, 1, 1, 0}}));
    ExpectRect(sub.theRect, {100, 50, 111, 62});
  }
  {
    SCOPED_TRACE("kept on the page");
    RecordingCanvas canvas;
    PlotTextRec item = Item("ab");
    // This box is already measured but sticks out at the left and top. Left is held at 0, and Top
    // moves down to PlotTabHeight with Bottom moving by the same amount, so the height is kept.
    item.theRect = {-10, 5, 20, 25};
    DrawFormattedText(canvas, false, item);
    EXPECT_EQ(item.theRect.Left, 0);
    EXPECT_EQ(item.theRect.Top, PlotTabHeight);
    EXPECT_EQ(item.theRect.Bottom, 25 + PlotTabHeight - 5);
  }
}

// A formatted inclined item starts where the same item without codes would
// (its Left, Top; right by a line height when falling), goes on along its
// angle with the subscript moved across it, and keeps its measured box.
TEST(FormattedText, InclinedTextFollowsItsAngleFromThePlainStart) {
  EquationLineHeight = 16;
  struct Case {
    int Angle;
    std::vector<TextRun> Expected;
    Rect Box;
  };
  // At 30 degrees the 1 lies 6 pixels along the text (5.2 right, 3 up) and 3 across it (1.5 right,
  // 2.6 down): 106.7 and 49.6, rounded to 107 and 50. At -30 the start is 110, and the same steps
  // give 113.7 and 55.6.
  const std::vector<Case> cases = {
      {30, {{"x", 100, 50, 15}, {"1", 107, 50, 13}}, {100, 50, 131, 36}},
      {-30, {{"x", 110, 50, 15}, {"1", 114, 56, 13}}, {100, 50, 131, 68}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Angle);
    PlotTextRec item = Item("x_1");
    item.Orientation = OrientationType::Inclined;
    item.Angle = static_cast<SmallInt>(c.Angle);
    // The second round starts with the box measured by the first and has to give the same places
    // and the same box.
    for (int drawing = 1; drawing <= 2; ++drawing) {  // the first measures too
      SCOPED_TRACE(drawing);
      RecordingCanvas canvas;
      DrawFormattedText(canvas, false, item);
      const std::vector<TextRun> runs = TextRuns(canvas);
      ASSERT_EQ(runs.size(), c.Expected.size());
      for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].X, c.Expected[i].X) << i;
        EXPECT_EQ(runs[i].Y, c.Expected[i].Y) << i;
        EXPECT_EQ(runs[i].Size, c.Expected[i].Size) << i;
      }
      ExpectRect(item.theRect, c.Box);
    }
  }
}

TEST(FormattedText, SwitchesAndCodesSelectFonts) {
  struct Case {
    std::string Text;
    int StyleBefore;
    std::vector<TextRun> Expected;  // text, font number, size, colour, style
    int StyleAfter;
  };
  // A code changes one attribute and leaves the others: after \fn2 and \fs20, the run behind \fc03
  // still has font 2 and size 20. The first \b gives style 1 even when the item starts with style
  // 1, and the second one ends it. Size 0 is raised to 1.
  const std::vector<Case> cases = {
      {"\\bA\\bB", 0, {{"A", 0, 0, 15, 1, 1, 1}, {"B", 0, 0, 15, 1, 1, 0}}, 0},
      {"\\bA\\bB", 1, {{"A", 0, 0, 15, 1, 1, 1}, {"B", 0, 0, 15, 1, 1, 0}}, 0},
      {"\\fn2a\\fs20b\\fc03c",
       0,
       {{"a", 0, 0, 15, 2, 1, 0}, {"b", 0, 0, 20, 2, 1, 0}, {"c", 0, 0, 20, 2, 3, 0}},
       0},
      {"\\sa", 0, {{"a", 0, 0, 15, 8, 1, 0}}, 0},
      {"\\fs00a", 0, {{"a", 0, 0, 1, 1, 1, 0}}, 0},
      // Bad codes act as unknown codes: only the backslash goes.
      {"\\fn9",
       0,
       {{"f", 0, 0, 15, 1, 1, 0}, {"n", 0, 0, 15, 1, 1, 0}, {"9", 0, 0, 15, 1, 1, 0}},
       0},
      {"x_1\\", 0, {{"x", 0, 0, 15, 1, 1, 0}, {"1", 0, 0, 13, 1, 1, 0}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    RecordingCanvas canvas;
    PlotTextRec item = Item(c.Text);
    item.StyleNo = static_cast<SmallInt>(c.StyleBefore);
    DrawFormattedText(canvas, false, item);
    const std::vector<TextRun> runs = TextRuns(canvas);
    ASSERT_EQ(runs.size(), c.Expected.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].Text, c.Expected[i].Text);
      EXPECT_EQ(runs[i].Size, c.Expected[i].Size) << i;
      EXPECT_EQ(runs[i].FontNo, c.Expected[i].FontNo) << i;
      EXPECT_EQ(runs[i].ColorNo, c.Expected[i].ColorNo) << i;
      EXPECT_EQ(runs[i].Style, c.Expected[i].Style) << i;
    }
    // The style in force at the end of the text is written back to the item, so an item that began
    // with 1 ends with 0.
    EXPECT_EQ(item.StyleNo, c.StyleAfter);
  }
}

// The item's own colour 4 is drawn as 0, but \fc03 still gives 3 until \n returns to the item's
// colour, again 0.
TEST(FormattedText, BlackAndWhiteCopyKeepsOnlyTheCodesColours) {
  CopyingPicture = true;
  FormatInfo.CopyPlotInColor = false;
  ToClip = true;
  RecordingCanvas canvas;
  PlotTextRec item = Item("a\\fc03b\\nc");
  item.ColorNo = 4;
  DrawFormattedText(canvas, ToClip, item);
  const std::vector<TextRun> runs = TextRuns(canvas);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].ColorNo, 0);
  EXPECT_EQ(runs[1].ColorNo, 3);
  EXPECT_EQ(runs[2].ColorNo, 0);
  EXPECT_EQ(RememberedFont, (RememberedFontRec{1, 15, 0, 0, 0, 0}));
}

// The text literal is split after the \x01 escapes because a hex escape takes in the hex digits
// that follow it, and c and d are hex digits. The bar covers 100 to 112, the hat the 6 pixels from
// 112, and the dot is centred over d at 118 + 3 = 121.
TEST(FormattedText, AccentsSpanFromTheMarkToThePen) {
  RecordingCanvas canvas;
  // Bar over "ab" (no mark: from the start), hat over "c", dot over "d"
  // (the mark is the character with code 1).
  PlotTextRec item = Item(
      "ab\\_\\\x01"
      "c\\^\\\x01"
      "d\\.");
  item.ColorNo = 2;
  item.SizeNo = 12;
  DrawFormattedText(canvas, false, item);
  const std::vector<std::string> accents = LinesStartingWith(canvas, "accent");
  ASSERT_EQ(accents.size(), 2u);
  EXPECT_EQ(accents[0], "accent bar 100 50 12 'a' 1");
  EXPECT_EQ(accents[1], "accent hat 112 51 6 'a' 1");
  EXPECT_EQ(LinesStartingWith(canvas, "ellipse"),
            std::vector<std::string>{"ellipse 120 50 122 52"});
  // Each accent is drawn in the item's colour.
  const auto pens = LinesStartingWith(canvas, "pen 000000FF");
  EXPECT_EQ(pens.size(), 3u);

  // Inclined items lose their accents but keep their four letters.
  RecordingCanvas inclined;
  item.Orientation = OrientationType::Inclined;
  item.Angle = 20;
  DrawFormattedText(inclined, false, item);
  EXPECT_TRUE(LinesStartingWith(inclined, "accent").empty());
  EXPECT_TRUE(LinesStartingWith(inclined, "ellipse").empty());
  EXPECT_EQ(TextRuns(inclined).size(), 4u);
}

// The loop stops at 254 characters, 127 codes, and the single backslash fills the text to 255.
// With nothing visible the measured width is 0, so Right equals Left at 100.
TEST(FormattedText, CodesAloneDrawNothingAndStayInTheText) {
  std::string text;
  while (text.size() + 2 <= 255) text += "\\b";
  text += "\\";
  RecordingCanvas canvas;
  PlotTextRec item = Item(text);
  DrawFormattedText(canvas, false, item);
  EXPECT_TRUE(TextRuns(canvas).empty());
  EXPECT_EQ(item.theRect.Right, 100);
}

// Puts a variable T = 25 C into the main block. The curve belongs to the fixture while WorkingPlot
// holds just a raw pointer to it, so a test that links it must set FirstPlotInfo back to null
// before it ends.
class TextItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!MainBlock) CreateMainBlock();
    auto* t = new VariableRec;
    t->Name = "T";
    t->Value = 25;
    t->Units = "C";
    MainBlock->Variable.push_back(std::unique_ptr<VariableRec>(t));
    MainBlock->NVars = 1;
  }
  std::unique_ptr<PlotInfoRec> curve = std::make_unique<PlotInfoRec>();
};

TEST_F(TextItemsTest, VariableItemsShowNameValueAndUnits) {
  RecordingCanvas canvas;
  PlotTextRec item = Item("~");
  item.VarNo = 1;
  DrawFormattedText(canvas, false, item);
  EXPECT_EQ(item.theText, "T=25 [C]");

  MainBlock->Var(1)->Units.clear();
  // The drawing replaced "~" in the item itself, so the placeholder has to be put back before the
  // next variable text can be formed.
  item.theText = "~";
  DrawFormattedText(canvas, false, item);
  EXPECT_EQ(item.theText, "T=25 [ ]");

  item.theText = "~";
  // Number 2 is beyond NVars, and the placeholder stays as it is.
  item.VarNo = 2;
  DrawFormattedText(canvas, false, item);
  EXPECT_EQ(item.theText, "~");
}

TEST_F(TextItemsTest, OpaqueItemsFillTheirBoxFirst) {
  RecordingCanvas canvas;
  PlotTextRec item = Item("ab");
  item.Opaque = true;
  DrawFormattedText(canvas, false, item);
  const auto rects = LinesStartingWith(canvas, "rect");
  ASSERT_EQ(rects.size(), 1u);
  // The text box is 100, 50 to 113, 61; the fill goes 2 pixels beyond it at the sides and 1 above
  // and below.
  EXPECT_EQ(rects[0], "rect 98 49 115 62");

  RecordingCanvas inclined;
  item.Orientation = OrientationType::Inclined;
  DrawFormattedText(inclined, false, item);
  EXPECT_TRUE(LinesStartingWith(inclined, "rect").empty());
}

TEST_F(TextItemsTest, LegendSampleAndFrame) {
  curve->PlotNo = 1;
  curve->LineNo = 2;
  curve->SymbolNo = 2;
  curve->SymbolSize = 6;
  curve->ColorNo = 1;
  WorkingPlot.PlotWInfo.FirstPlotInfo = curve.get();
  RecordingCanvas canvas;
  PlotTextRec item = Item("a");
  // The box is given as already measured (6 + 1 wide), so the sample can be placed to the left of
  // a known Left.
  item.theRect = {200, 100, 207, 118};
  item.LegendPlotNo = 1;
  item.Box = true;
  DrawFormattedText(canvas, false, item);
  const auto lines = LinesStartingWith(canvas, "line");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "line 155 108 160 108") << "the first dot of the sample";
  EXPECT_EQ(lines.back(), "line 195 108 198 108") << "ends 2 pixels left of the text";
  EXPECT_EQ(LinesStartingWith(canvas, "polygon"),
            std::vector<std::string>{"polygon 175,105 181,105 181,111 175,111 175,105"});
  // The frame takes in the sample as well as the text: it starts at 152, left of the first dot at
  // 155.
  EXPECT_EQ(LinesStartingWith(canvas, "polyline"),
            std::vector<std::string>{"polyline 152,98 210,98 210,119 152,119 152,98"});

  // LineNo and SymbolNo are unchanged, but as Plot3D the sample is a single unbroken line and its
  // symbol takes two polygons.
  curve->PlotType = PlotTypeInd::Plot3D;
  curve->YScale = 2;
  EXPECT_TRUE(Has3DPoints());
  RecordingCanvas threeD;
  DrawFormattedText(threeD, false, item);
  EXPECT_EQ(LinesStartingWith(threeD, "line").size(), 1u) << "line kind 3 is solid";
  EXPECT_EQ(LinesStartingWith(threeD, "polygon").size(), 2u) << "symbol 9 is ringed";
  WorkingPlot.PlotWInfo.FirstPlotInfo = nullptr;
  EXPECT_FALSE(Has3DPoints());
}

TEST_F(TextItemsTest, RepaintOnlyWithCurves) {
  struct CountingView : PlotViewLink {
    int Repaints = 0;
    void Repaint() override { ++Repaints; }
  } view;
  // The view lives on this test's stack, so the link is cleared at the end. Without curves
  // SInvalidate must not reach it.
  SetPlotViewLink(&view);
  SInvalidate();
  EXPECT_EQ(view.Repaints, 0);
  WorkingPlot.PlotWInfo.FirstPlotInfo = curve.get();
  SInvalidate();
  EXPECT_EQ(view.Repaints, 1);
  WorkingPlot.PlotWInfo.FirstPlotInfo = nullptr;
  SetPlotViewLink(nullptr);
}

TEST_F(TextItemsTest, HiddenItemsStillWidenTheExtent) {
  auto hidden = std::make_unique<PlotTextRec>(Item("ab"));
  hidden->theRect = {300, 200, 320, 220};
  // MarkIt -1 together with doingAnimation keeps the item from being drawn, yet its box still
  // stretches PlotMinMax from 100 to 320 and 220.
  hidden->MarkIt = -1;
  WorkingPlot.PlotTextList->push_back(std::move(hidden));
  doingAnimation = true;
  PlotMinMax = {100, 100, 100, 100};
  RecordingCanvas canvas;
  DrawText(canvas);
  EXPECT_TRUE(TextRuns(canvas).empty());
  EXPECT_EQ(PlotMinMax.Right, 320);
  EXPECT_EQ(PlotMinMax.Bottom, 220);
  WorkingPlot.PlotTextList->clear();
}

}  // namespace
}  // namespace zol
