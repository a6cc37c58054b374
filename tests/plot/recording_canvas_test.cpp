/*
 * Plays a fixed series of drawing calls into a recording canvas and compares the text it keeps
 * with a literal list. Each call adds one line to Lines in call order, so a single comparison
 * checks the wording, the order of the arguments and the order of the calls together. Measuring
 * text comes last, because it must leave that list as it was.
 */
#include "plot/recording_canvas.h"

#include <gtest/gtest.h>

namespace zol {
namespace {

TEST(RecordingCanvas, WritesOneLinePerCall) {
  RecordingCanvas canvas;
  canvas.SetPen(0x000000FF, 2, PenStyle::Solid);
  canvas.SetBrush(BrushStyle::DiagCross, 0x00FF0000);
  // Without a brush style the colour is left out, so the line is just "brush none".
  canvas.SetBrush(BrushStyle::None, 0);
  canvas.SetRasterMode(RasterMode::Mask);
  canvas.SelectFont(1, 1.5, 12, 30, 2, 3, 1);
  // The pair 2, 3 is written before the mode, and the true at the end comes out as the word
  // opaque.
  canvas.Text(10, 20, "Hi", {2, 3}, true);
  canvas.Line(10, 20, 110, 20);
  canvas.PolyLine({{1, 2}, {3, 4}});
  canvas.Polygon({{1, 2}, {3, 4}, {5, 6}});
  canvas.Rectangle({10, 40, 20, 50});
  canvas.RoundRect({10, 40, 20, 50}, 4, 6);
  canvas.Ellipse({0, 0, 8, 8});
  canvas.PolyBezier({{0, 0}, {1, 1}, {2, 1}, {3, 0}});
  canvas.ArrowHead({0, 0}, {10, 0}, 1, 0x0000FF, ArrowHeadType::Filled, 1);
  canvas.SetClip({ClipKind::Ellipse, {10, 10, 50, 50}});
  canvas.SetClip({});
  canvas.Save();
  canvas.Restore();
  EXPECT_EQ(canvas.Lines, (std::vector<std::string>{
                              "pen 000000FF 2 solid",
                              "brush diagcross 00FF0000",
                              "brush none",
                              "mode mask",
                              "font 1 1.5 12 30 2 3 1",
                              "text 10 20 2 3 opaque 'Hi'",
                              "line 10 20 110 20",
                              "polyline 1,2 3,4",
                              "polygon 1,2 3,4 5,6",
                              "rect 10 40 20 50",
                              "roundrect 10 40 20 50 4 6",
                              "ellipse 0 0 8 8",
                              "bezier 0,0 1,1 2,1 3,0",
                              "arrow 0,0 10,0 1 000000FF 1 1",
                              "clip ellipse 10 10 50 50",
                              "clip none",
                              "save",
                              "restore",
                          }));
  // 24 is what four characters of 6 units each give.
  EXPECT_EQ(canvas.TextWidth("abcd"), 24);
  EXPECT_EQ(canvas.TextHeight("abcd"), 10);
  EXPECT_EQ(canvas.Lines.size(), 18u) << "measuring writes nothing";
}

}  // namespace
}  // namespace zol
