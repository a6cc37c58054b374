#include "windows/diagram/diagram_text_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/drawing_state.h"
#include "core/held_value.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "plot/plot_drawing_state.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/diagram_output_mapping.h"

namespace zol::test {
namespace {

// Drawn on the recording canvas: 6 pixels a byte, 10 pixels high, so a
// subscript or superscript moves by 3 pixels (3/8 of 10).
class DiagramTextDrawingTest : public DiagramFixture {
 protected:
  std::vector<std::string> Draw(DiagramTextRec& item) {
    canvas.Lines.clear();
    DrawTextItem(Main(), canvas, item);
    return canvas.Lines;
  }
  std::vector<std::string> DrawnTexts(DiagramTextRec& item) {
    std::vector<std::string> texts;
    for (const std::string& line : Draw(item))
      if (line.rfind("text ", 0) == 0) texts.push_back(line);
    return texts;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(DiagramTextDrawingTest, InputAndOutputItems) {
  const SmallInt x = AddVariable("x", 5, "m");
  const SmallInt y = AddVariable("y", 1.327L, "kJ/kg");
  EXPECT_TRUE(Draw(AddText(DiagTextType::inputvar, "new text", x)).empty());

  DiagramTextRec& input = AddText(DiagTextType::inputvar, "5", x);
  const auto lines = Draw(input);
  EXPECT_TRUE(Has(lines, "text 25 50 1 1 'x = 5  [m]'"));
  EXPECT_EQ(24, input.VarNameWidth);  // "x = "
  EXPECT_EQ(30, input.UnitsWidth);    // "  [m]"
  // The value box from left + VarNameWidth over the width of "5" (6), grown by 3.
  EXPECT_TRUE(Has(lines, "rect 46 47 58 63"));

  DiagramTextRec& output = AddText(DiagTextType::outputvar, "", y);
  UseMode(Main());
  CalcsDone = true;
  EXPECT_EQ((std::vector<std::string>{"text 25 50 1 1 'y = 1.327 [kJ/kg]'"}), DrawnTexts(output));
  MainBlock->Variable[y]->InUse = 0;
  EXPECT_EQ((std::vector<std::string>{"text 25 50 1 1 'y = ???? [kJ/kg]'"}), DrawnTexts(output));

  // Before a solve the last value shows grey; printed, its characters are stars.
  CalcsDone = false;
  const auto grey = Draw(output);
  const auto value = std::find(grey.begin(), grey.end(), "text 49 50 1 1 '1.327'");
  ASSERT_NE(grey.end(), value);
  EXPECT_EQ("textcolor 00808080", *(value - 1));
  Printing = true;
  EXPECT_TRUE(Has(DrawnTexts(output), "text 49 50 1 1 '*****'"));
  Printing = false;

  // No value and no held value: "????" alone.
  MainBlock->Variable[y]->Value = UnsetValue;
  EXPECT_EQ((std::vector<std::string>{"text 25 50 1 1 '????"
                                      "'"}),
            DrawnTexts(output));
  // A variable number past the main block's variables draws nothing.
  output.VarNo = 99;
  EXPECT_TRUE(DrawnTexts(output).empty());
}

TEST_F(DiagramTextDrawingTest, TypesetNames) {
  struct Case {
    const char* text;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"x_1_2", {"text 25 50 1 1 'x'", "text 31 53 1 1 '1,2'"}},
      {"a[3] = 1",
       {"text 25 50 1 1 'a'", "text 31 53 1 1 '3'", "text 37 50 1 1 ' '", "text 43 50 1 1 '='",
        "text 49 50 1 1 ' 1'"}},
      {"alpha_1", {"text 25 50 1 1 'a'", "text 31 53 1 1 '1'"}},
      // The subscript stands under the superscript, from where it began.
      {"X|2_a", {"text 25 50 1 1 'X'", "text 31 47 1 1 '2'", "text 31 53 1 1 'a'"}},
      {"m\\u2", {"text 25 50 1 1 'm'", "text 31 47 1 1 '2'"}},
      {"s\\u-1", {"text 25 50 1 1 's'", "text 31 47 1 1 '-1'"}},
      // A minus after an exponent's digits ends the exponent.
      {"kg/m\\u2-s\\u2",
       {"text 25 50 1 1 'kg'", "text 37 50 1 1 '/m'", "text 49 47 1 1 '2'", "text 55 50 1 1 '-s'",
        "text 67 47 1 1 '2'"}},
      // The letter of DELTA, then the rest of the name on the baseline.
      {"DELTAP = 5",
       {"text 25 50 1 1 'D'", "text 31 50 1 1 'P'", "text 37 50 1 1 ' '", "text 43 50 1 1 '='",
        "text 49 50 1 1 ' 5'"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.texts, DrawnTexts(AddText(DiagTextType::justtext, c.text)));
  }

  const auto greek = Draw(AddText(DiagTextType::justtext, "alpha_1"));
  EXPECT_TRUE(Has(greek, "font 4 1 12 0 0 0 0"));  // the Symbol face

  EXPECT_TRUE(Has(Draw(AddText(DiagTextType::justtext, "T_DOT")), "ellipse 27 49 29 51"));
  EXPECT_TRUE(Has(Draw(AddText(DiagTextType::justtext, "X_BAR")), "accent bar 25 50 6 'X' 1"));

  FormatInfo.ShowSubscripts = false;
  EXPECT_EQ((std::vector<std::string>{"text 25 50 1 1 'a[3] = 1'"}),
            DrawnTexts(AddText(DiagTextType::justtext, "a[3] = 1")));
  FormatInfo.ShowSubscripts = true;
}

TEST_F(DiagramTextDrawingTest, PlaceSizeFillAndColour) {
  DiagramTextRec& inclined = AddText(DiagTextType::justtext, "abc");
  inclined.Orientation = OrientationType::Inclined;
  EXPECT_TRUE(DrawnTexts(inclined).empty());

  // A vertical item exchanges width and height: 6 x 10 becomes 10 x 36.
  DiagramTextRec& vertical = AddText(DiagTextType::justtext, "abcdef");
  vertical.Orientation = OrientationType::Vertical;
  EXPECT_EQ((std::vector<std::string>{"text 25 88 1 1 'abcdef'"}), DrawnTexts(vertical));
  EXPECT_EQ(88, vertical.theRect.Bottom);

  // Not yet measured: measured to left + W + 2 and top + H + 2, where the
  // opaque fill goes (2 pixels outside).
  DiagramTextRec& plain = AddText(DiagTextType::justtext, "abc");
  plain.Box = true;
  plain.FillColor = 0x00FFEE;
  const auto lines = Draw(plain);
  EXPECT_TRUE(Has(lines, "brush solid 0000FFEE"));
  EXPECT_TRUE(Has(lines, "rect 23 48 47 64"));
  EXPECT_TRUE(Has(lines, "polyline 23,48 23,62 45,62 45,48 23,48"));  // round theRect (25 50 43 60)
  Printing = true;
  FormatInfo.PrintColor = false;
  EXPECT_TRUE(Has(Draw(plain), "brush solid 00FFFFFF"));
  Printing = false;
  FormatInfo.PrintColor = true;

  // In use mode the stored left stays; only the size follows the drawing.
  const SmallInt left = AddVariable("left", 100.4L);
  const SmallInt red = AddVariable("red", 255);
  DiagramTextRec& moved = AddText(DiagTextType::justtext, "abcd");
  moved.VarNo_Left = left;
  moved.ColorVarNo = red;
  UseMode(Main());
  const auto used = Draw(moved);
  EXPECT_TRUE(Has(used, "text 100 50 1 1 'abcd'"));
  EXPECT_TRUE(Has(used, "textcolor 000000FF"));
  EXPECT_EQ(25, moved.theRect.Left);
  EXPECT_EQ(25 + 24, moved.theRect.Right);
  // A value that is no colour keeps the stored colour.
  MainBlock->Variable[red]->Value = -5;
  EXPECT_FALSE(Has(Draw(moved), "textcolor 000000FF"));
}

// On the printed page an item placed by variables lies where the page
// coordinates put it, comes out black without colour printing, and leaves
// the window's extent alone; a copied picture shows no selection frame.
TEST_F(DiagramTextDrawingTest, PrintedAndCopiedItems) {
  const SmallInt left = AddVariable("left", 100.4L);
  const SmallInt top = AddVariable("top", 60);
  const SmallInt red = AddVariable("red", 255);
  DiagramTextRec& item = AddText(DiagTextType::justtext, "abcd");
  item.VarNo_Left = left;
  item.VarNo_Top = top;
  item.ColorVarNo = red;
  DiagramWindowState& w = Main();
  UseMode(w);
  const TRect extent{0, 20, 300, 300};
  w.MinMax = extent;
  {
    const Held<bool> printing(Printing, true);
    const Held<bool> colour(FormatInfo.PrintColor, false);
    const Held<Extended> scale(DrawScale, 2.0L);
    const OutputMapping page{2, {10, 10}, {50, 200}};
    const Held<const OutputMapping*> onPage(w.Device, &page);
    const auto lines = Draw(item);
    // (100 - 10) x 2 + 50, and (60 - 10) x 2 + 200.
    EXPECT_TRUE(Has(lines, "text 230 300 1 1 'abcd'"));
    EXPECT_TRUE(Has(lines, "textcolor 00000000"));
    EXPECT_FALSE(Has(lines, "textcolor 000000FF"));
  }
  EXPECT_EQ(extent, w.MinMax);
  // On the screen the same item follows the rounded values.
  EXPECT_TRUE(Has(Draw(item), "text 100 60 1 1 'abcd'"));

  DiagramTextRec& selected = AddText(DiagTextType::justtext, "sel");
  selected.Selected = true;
  const std::string frame = "pen 000000FF 1 dot";
  EXPECT_TRUE(Has(Painted(w), frame));
  const Held<bool> copying(CopyingPicture, true);
  EXPECT_FALSE(Has(Painted(w), frame));
}

// The window's own canvas, whose text is wider than the picture's (8 pixels
// a byte against 6).
class WideCanvas : public RecordingCanvas {
 public:
  int TextWidth(const std::string& text) override { return 8 * static_cast<int>(text.size()); }
};

TEST_F(DiagramTextDrawingTest, ClipboardPictureMeasuresOnWindowCanvas) {
  const SmallInt x = AddVariable("x", 5, "m");
  DiagramTextRec& input = AddText(DiagTextType::inputvar, "5", x);
  input.FontNo = 2;
  input.StyleNo = 1;
  input.SizeNo = 14;
  WideCanvas window;
  Main().WindowCanvas = &window;
  // Not copying: the drawing canvas measures, the window canvas is idle.
  Draw(input);
  EXPECT_EQ(24, input.VarNameWidth);
  EXPECT_TRUE(window.Lines.empty());

  Main().toClip = true;
  const auto lines = Draw(input);
  EXPECT_EQ(32, input.VarNameWidth);  // "x = " measured 8 a byte
  EXPECT_EQ(40, input.UnitsWidth);    // "  [m]"
  // The value box from left + 32 over the width of "5" (8), grown by 3.
  EXPECT_TRUE(Has(lines, "rect 54 47 68 63"));
  // The recorded font of the picture is the one measured with.
  EXPECT_EQ((ClipFontInfo{2, 14, 1, 0, 0, 0}), Main().ClipFont);
  ASSERT_FALSE(window.Lines.empty());
  EXPECT_EQ("font 2 1 14 0 0 0 1", window.Lines.back());
  Main().toClip = false;
  Main().WindowCanvas = nullptr;
}

TEST_F(DiagramTextDrawingTest, UnitsForDisplay) {
  const struct {
    const char* units;
    const char* shown;
  } cases[] = {{"m2", "m\\u2"},        {"s-1", "s\\u-1"},   {"m2/s", "m2/s"}, {"kg/m3", "kg/m\\u3"},
               {"m^3/kg", "m\\u3/kg"}, {"kOhm", "k\\sW\\"}, {"-", "-"}};
  for (const auto& c : cases) EXPECT_EQ(c.shown, FormatUnitsForDisplay(c.units)) << c.units;

  const SmallInt u = AddVariable("u$", 0);
  MainBlock->Variable[u]->Value = InternString("kPa");
  EXPECT_EQ("kPa", FormatUnitsForDisplay("u$"));

  FormatInfo.ShowSubscripts = false;
  EXPECT_EQ("m2", FormatUnitsForDisplay("m2"));
  FormatInfo.ShowSubscripts = true;
}

}  // namespace
}  // namespace zol::test
