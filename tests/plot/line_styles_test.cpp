/*
 * Checks pens, dash patterns and plot symbols by drawing on a recording canvas and comparing the
 * lines of text, or the pen, that it keeps. A symbol sets its own pen and brush before its
 * figures, so the expected records hold those settings too, in order. The results also depend on
 * globals such as DrawScale, CopyingPicture and FormatInfo, which have to be set before the
 * drawing call.
 */
#include "plot/line_styles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/settings.h"
#include "plot/plot_colors.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_symbols.h"
#include "plot/recording_canvas.h"
#include "tests/plot/plot_drawing_fixture.h"

namespace zol {
namespace {

using test::Drawn;
using test::Hex;

TEST(LineStyles, PenWidthsFollowTheScaleAndCopiesAreBlack) {
  struct Case {
    Extended Scale;
    int Base, Thick;
  };
  // The thick width is no fixed multiple of the base one: 1 and 2 at scale 1, 3 and 7 at 4.2, and
  // still 1 and 2 at 1.6.
  for (const Case& c : {Case{1, 1, 2}, Case{4.2L, 3, 7}, Case{1.6L, 1, 2}}) {
    DrawScale = c.Scale;
    RecordingCanvas canvas;
    SetPlotPen(canvas, 1, 3);
    EXPECT_EQ(canvas.Pen(), (CanvasPen{ColorNoToTColor(3), c.Base, PenStyle::Solid}));
    SetPlotPen(canvas, 6, 3);
    EXPECT_EQ(canvas.Pen(), (CanvasPen{ColorNoToTColor(3), c.Thick, PenStyle::Dash}));
  }
  DrawScale = 1;
  CopyingPicture = true;
  FormatInfo.CopyPlotInColor = false;
  RecordingCanvas canvas;
  // Colour number 3 is asked for each time, yet the pen must come out black. Kind 16 stands last
  // because its pen is checked again after the loop.
  for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 15, 16}) {
    SetPlotPen(canvas, kind, 3);
    EXPECT_EQ(canvas.Pen().Color, BlackTColor) << kind;
  }
  EXPECT_EQ(canvas.Pen(), (CanvasPen{BlackTColor, 0, PenStyle::Dot})) << "kind 16 at scale 1";
}

TEST(LineStyles, DashPatternsRunOnAcrossSegments) {
  RecordingCanvas canvas;
  canvas.SetPen(BlackTColor, 1, PenStyle::Dot);
  DashState state;
  // A dot is 5 pixels drawn and 3 left open. Over 7 pixels the dash takes 0 to 5 and the gap 2
  // more, so the state carries 1 pixel of gap.
  DrawDottedLine(canvas, {0, 0}, {7, 0}, state);
  EXPECT_EQ(Drawn(canvas, "line"), std::vector<std::string>{"line 0 0 5 0"});
  EXPECT_EQ(state.Finish, 1);
  EXPECT_FALSE(state.isSolid);
  EXPECT_EQ(canvas.Pen().Style, PenStyle::Dot) << "the pen's style comes back";

  canvas.Lines.clear();
  // The corner does not restart the pattern: after the 1 pixel of gap, dashes cover 1 to 6, 9 to
  // 14 and 17 to 20. The last has used 3 of its 5 pixels, hence Finish 2.
  DrawDottedLine(canvas, {7, 0}, {7, 20}, state);
  EXPECT_EQ(Drawn(canvas, "line"),
            (std::vector<std::string>{"line 7 1 7 6", "line 7 9 7 14", "line 7 17 7 20"}));
  EXPECT_TRUE(state.isSolid) << "ends inside a dash";
  EXPECT_EQ(state.Finish, 2);

  canvas.Lines.clear();
  const DashState before = state;
  // A segment of no length must leave the state alone, or repeated points would shift the pattern.
  DrawDottedLine(canvas, {7, 20}, {7, 20}, state);
  EXPECT_TRUE(canvas.Lines.empty());
  EXPECT_EQ(state.Finish, before.Finish);
  EXPECT_EQ(state.isSolid, before.isSolid);

  RecordingCanvas dashDot;
  dashDot.SetPen(BlackTColor, 1, PenStyle::DashDot);
  DashState fresh;
  // The pattern runs 4 drawn, 4 open, 12 drawn, 4 open. The next short dash ends at 28, so at 30
  // its gap has 2 pixels left.
  DrawDottedLine(dashDot, {0, 0}, {30, 0}, fresh);
  EXPECT_EQ(Drawn(dashDot, "line"),
            (std::vector<std::string>{"line 0 0 4 0", "line 8 0 20 0", "line 24 0 28 0"}));
  EXPECT_EQ(fresh.Finish, 2);
}

TEST(PlotSymbols, ShapesAndTheirFills) {
  const std::string colour = Hex(ColorNoToTColor(3));
  const std::string white = Hex(WhiteTColor);
  const std::string red = Hex(ColorNoToTColor(2));
  struct Case {
    int Symbol;
    int Size;
    std::vector<std::string> Figures;  // every line after the pen of kind 1
  };
  // Size 8 reaches 4 pixels to each side of 50, so squares span 46 to 54. Symbol 9 lays a white
  // square from 45 to 55 under its own.
  const std::vector<Case> cases = {
      {2, 8, {"brush solid " + white, "polygon 46,46 54,46 54,54 46,54 46,46"}},
      {9,
       8,
       {"pen " + white + " 1 solid", "brush solid " + white,
        "polygon 45,45 55,45 55,55 45,55 45,45", "pen " + colour + " 1 solid",
        "brush solid " + colour, "polygon 46,46 54,46 54,54 46,54 46,46"}},
      {1, 8, {"brush solid " + white, "ellipse 46 47 54 55"}},
      {22, 8, {"brush solid " + white, "ellipse 46 47 54 55"}},
      {43, 8, {"brush solid " + white, "ellipse 46 47 54 55"}},
      {0, 8, {}},
      {99, 20, {"pen " + red + " 1 solid", "brush solid " + red, "ellipse 46 47 54 55"}},
      {15, 8, {"line 46 46 55 55", "line 54 46 45 55"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Symbol);
    RecordingCanvas canvas;
    DrawPlotSymbol(canvas, 50, 50, c.Symbol, 3, c.Size, 0, {}, 0);
    // The comparison below starts at begin() + 1, which needs at least one line.
    ASSERT_FALSE(canvas.Lines.empty());
    EXPECT_EQ(canvas.Lines.front(), "pen " + colour + " 1 solid");
    EXPECT_EQ(std::vector<std::string>(canvas.Lines.begin() + 1, canvas.Lines.end()), c.Figures);
  }

  DrawScale = 3;
  RecordingCanvas scaled;
  // Symbol 99 ignores both size and scale: size 20 above and scale 3 here give the same ellipse.
  DrawPlotSymbol(scaled, 50, 50, 99, 5, 8, 0, {}, 0);
  EXPECT_EQ(Drawn(scaled, "ellipse"), std::vector<std::string>{"ellipse 46 47 54 55"});
  DrawScale = 1;

  RecordingCanvas bar;
  DrawPlotSymbol(bar, 25, 40, 16, 3, 8, 0, {10, 20, 40, 60}, 0);
  EXPECT_EQ(Drawn(bar, "rect"), (std::vector<std::string>{"rect 10 21 40 59", "rect 10 21 40 59"}));
  EXPECT_EQ(Drawn(bar, "brush"),
            (std::vector<std::string>{"brush solid " + white, "brush solid " + colour}));
  // Two bars in the cell: half width round(9/18 * 30/4) = 4, from the symbol
  // down to the base, clamped into the cell.
  RecordingCanvas counted;
  // The 30 in that formula is the cell's width, 40 - 10, and the columns are 25 - 4 and 25 + 4.
  // The base at row 70 lies below the cell, so the bar stops at 60.
  DrawPlotSymbol(counted, 25, 30, 18, 3, 9, 2, {10, 20, 40, 60}, 70);
  EXPECT_EQ(Drawn(counted, "rect"),
            (std::vector<std::string>{"rect 21 30 29 60", "rect 21 30 29 60"}));
  EXPECT_EQ(Drawn(counted, "brush").back(), "brush bdiagonal " + colour);

  CopyingPicture = true;
  FormatInfo.CopyPlotInColor = false;
  RecordingCanvas copy;
  DrawPlotSymbol(copy, 50, 50, 11, 3, 8, 0, {}, 0);
  EXPECT_EQ(Drawn(copy, "brush"), std::vector<std::string>{"brush solid " + Hex(BlackTColor)});
}

}  // namespace
}  // namespace zol
