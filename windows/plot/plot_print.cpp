/*
 * Prints the working plot as a block of lines on the current page. PrintPlot finds the extent,
 * derives the scale and line count from it, advances the page and writes the description. It then
 * maps the plot, texts and objects in place to page coordinates, draws them and puts the kept plot
 * back. The extent and scale must be found while the plot still has its screen coordinates.
 */
#include "windows/plot/plot_print.h"

#include <algorithm>
#include <cmath>

#include "core/drawing_state.h"
#include "core/print_job.h"
#include "core/text_helpers.h"
#include "plot/curve_drawing.h"
#include "plot/plot_display.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "windows/plot/kept_plot.h"
#include "windows/plot/plot_small_ints.h"

namespace zol {

namespace {

// The description lines beyond the first start their search for a break
// here.
constexpr std::size_t LaterLineSearchStart = 50;
// This is both the number of lines reserved and the most that PlotDescriptionLines returns, so the
// two must stay equal.
constexpr int DescriptionLines = 3;

bool BreakCharacter(char c) { return c == ' ' || c == '+' || c == '-' || c == '^'; }

}  // namespace

TRect PlotPrintExtent(int screenWidth, int screenHeight) {
  const PlotWorkingCopy& w = WorkingPlot;
  const SmallRect& clip = w.PlotWInfo.PlotClipRect;
  TRect extent{clip.Left, clip.Top, clip.Right, clip.Bottom};
  const PlotInfoRec* first = w.PlotWInfo.FirstPlotInfo;
  if (first && first->PlotType == PlotTypeInd::PolarPlot)
    extent.Bottom = w.VMax + 2 * ((w.HMax - w.H0) / 2);
  const auto grow = [&](const SmallRect& r) {
    extent.Left = std::min<int>(extent.Left, r.Left);
    extent.Top = std::min<int>(extent.Top, r.Top);
    // An item reaching past the screen does not widen the extent on that side: with a screen 800
    // wide, a right edge of 850 is passed over. Its left and top edges still count.
    if (r.Right <= screenWidth) extent.Right = std::max<int>(extent.Right, r.Right);
    if (r.Bottom <= screenHeight) extent.Bottom = std::max<int>(extent.Bottom, r.Bottom);
  };
  for (const auto& text : *w.PlotTextList) grow(text->theRect);
  for (const auto& object : *w.PlotObjectList) grow(object->theRect);
  return extent;
}

// The scale fills the page width between the margins but stays under a cap set by the two
// resolutions. With a page of 2400, margins of 150 and 100 and an extent of 800, filling gives
// 2000 / 800 = 2.5; 300 over 96 dots an inch with a PrintFudge of 1 caps at 3.125, so 2.5 is used.
// An empty extent takes the cap.
Extended PlotPrintScale(int extentWidth, int xDotsInInch) {
  const Extended cap = static_cast<Extended>(OutputPPI) * static_cast<Extended>(PrintFudge) /
                       std::max(xDotsInInch, 1);
  if (extentWidth <= 0) return cap;
  const Extended fill =
      static_cast<Extended>(PrintPageWidth - 2 * PrintLeftMargin - PrintRightMargin) / extentWidth;
  return std::min(fill, cap);
}

// Two spare lines are added before rounding: a height of 500 at scale 2.5 with lines of 50 gives
// 27, or 30 with a description.
int PlotPrintLines(int extentHeight, Extended scale, bool description) {
  const int lines = static_cast<int>(
      std::nearbyint(static_cast<double>(extentHeight * scale / std::max(PrintLineHeight, 1) + 2)));
  return lines + (description ? DescriptionLines : 0);
}

std::vector<std::string> PlotDescriptionLines(const std::string& description,
                                              const std::function<int(const std::string&)>& width) {
  if (description.empty()) return {};
  if (width(description) < PrintPageWidth && description.find('\r') == std::string::npos)
    return {description};
  // A line is cut at the first break character found beyond this limit, not before it, so it can
  // run past the limit by a word.
  const int limit = PrintPageWidth - 3 * PrintLeftMargin;
  std::vector<std::string> lines;
  std::string rest = description;
  for (int piece = 0; piece < DescriptionLines - 1 && !rest.empty(); ++piece) {
    const std::size_t searchFrom = piece == 0 ? 0 : LaterLineSearchStart;
    std::size_t cut = rest.size(), skip = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
      if (rest[i] == '\r') {
        cut = i;
        // The line break itself is dropped, as two characters for a return and line feed or one
        // for a lone return.
        skip = i + 1 < rest.size() && rest[i + 1] == '\n' ? 2 : 1;
        break;
      }
      if (i >= searchFrom && BreakCharacter(rest[i]) && width(rest.substr(0, i)) > limit) {
        // With skip still 0 the break character is not lost but begins the next piece.
        cut = i;
        break;
      }
    }
    lines.push_back(rest.substr(0, cut));
    rest.erase(0, cut + skip);
  }
  // After two pieces the rest becomes the last line without being cut again.
  TrimLeft(rest);
  if (!rest.empty()) lines.push_back(rest);
  return lines;
}

PrintTextStyle PlotDescriptionStyle() {
  constexpr int DescriptionPoints = 10;
  PrintTextStyle style;
  style.Face = "Times New Roman";
  // Ten points at 300 dots an inch are 41.67 pixels, rounded to 42.
  style.PixelSize = static_cast<int>(std::lround(DescriptionPoints * OutputPPI / 72.0));
  return style;
}

void PrintPlot(PlotCanvas& canvas, const PlotPrintText& text, int xDotsInInch, int screenWidth,
               int screenHeight) {
  PlotWorkingCopy& w = WorkingPlot;
  const PlotWInfoRec& settings = w.PlotWInfo;
  SmoothingSampleCount = 205;
  ToClip = false;
  const TRect extent = PlotPrintExtent(screenWidth, screenHeight);
  PlotMinMax = extent;
  DrawScale = PlotPrintScale(extent.Right - extent.Left, xDotsInInch);
  const bool description = settings.PrintDescription;
  const int n = PlotPrintLines(extent.Bottom - extent.Top, DrawScale, description);
  PrintAdvanceLine(n);
  // CurrentLine is read after the advance and n counted back from it. With CurrentLine 40, n 30
  // and lines of 50, y is 600 and the first description line is written at 550.
  int y = (CurrentLine - n + 2) * PrintLineHeight;
  if (description && !settings.Description.empty())
    for (const std::string& line : PlotDescriptionLines(settings.Description, text.Width)) {
      text.Write(PrintLeftMargin, y - PrintLineHeight, line);
      y += PrintLineHeight;
    }
  y += PrintLineHeight;

  const KeptPlot kept = KeepPlot();
  // mapX sees this variable by reference: the plot's own edges are mapped with 0, and the texts
  // and objects later with the final shift.
  int shift = 0;
  const auto mapX = [&](long long x) {
    return ClampedSmall(static_cast<long long>((x - extent.Left) * DrawScale) + PrintLeftMargin +
                        PrintLeftMargin / 2 + shift);
  };
  const auto mapY = [&](long long v) {
    return ClampedSmall(static_cast<long long>((v - extent.Top) * DrawScale) + y);
  };
  const SmallRect& clip = settings.PlotClipRect;
  w.H0 = mapX(clip.Left);
  w.VMax = mapY(clip.Top);
  w.HMax = mapX(clip.Right);
  w.V0 = mapY(clip.Bottom);
  ClipRgn = {ClipKind::Rect, {0, 0, PrintPageWidth, PrintPageHeight}};
  const int plotWidth = w.HMax - w.H0;
  const int e = static_cast<int>(
                    std::nearbyint(static_cast<double>((extent.Right - extent.Left) * DrawScale))) -
                w.H0;
  const int newH0 = (PrintPageWidth - e) / 2 - PrintRightMargin / 4;
  // The texts and objects must move by the same amount as the plot's left edge, or they would no
  // longer line up with it.
  shift = newH0 - w.H0;
  w.H0 = ClampedSmall(newH0);
  w.HMax = ClampedSmall(newH0 + plotWidth);
  // clip refers to this very rectangle, so its edges have to be mapped before it is overwritten.
  w.PlotWInfo.PlotClipRect = {w.H0, w.VMax, w.HMax, w.V0};
  for (auto& item : *w.PlotTextList) {
    item->myCopyRect = item->theRect;
    item->theRect = {mapX(item->theRect.Left), mapY(item->theRect.Top), 999, 999};
  }
  for (auto& object : *w.PlotObjectList) {
    object->myCopyRect = object->theRect;
    const SmallRect r = object->theRect;
    object->theRect = {mapX(r.Left), mapY(r.Top), mapX(r.Right), mapY(r.Bottom)};
    if (object->ObjectType == PlotObjecttype::PPolyLine && object->Pts)
      for (int i = 0; i < object->NPts; ++i) {
        PlotPoint& p = (*object->Pts)[i];
        p = {mapX(p.X), mapY(p.Y)};
      }
  }
  DisplayPlot(canvas);
  // The points and rectangles were changed in place, so the kept plot goes back as soon as the
  // drawing is done.
  PutBackPlot(kept);
  ClipRgn = {};
  DrawScale = 1;
}

}  // namespace zol
