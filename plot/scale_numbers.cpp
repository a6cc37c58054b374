/*
 * Draws an axis number either as one string or in pieces: mantissa, "x", "10" and a raised
 * exponent. DrawScaleNumber selects the axis font and picks the path; both paths move the anchor
 * by the measured text and then record in LastScaleNumber where the number ended. The next X
 * number is held against that record to decide whether it is left out, so the numbers of an axis
 * have to come in their running order. Fonts, angles and reversal are read from WorkingPlot, which
 * must be the plot being drawn.
 */
#include "plot/scale_numbers.h"

#include <cmath>
#include <numbers>

#include "core/equation_fonts.h"
#include "core/global_reset.h"
#include "plot/formatted_text.h"
#include "plot/line_styles.h"
#include "plot/plot_colors.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"

namespace zol {

LastScaleNumberRec LastScaleNumber;
int GlobalColor = 0;
bool forceRedraw = false;

namespace {

// Another global defined in this file needs its own line here to be reset with these three.
void ResetScaleNumbers() {
  LastScaleNumber = {};
  GlobalColor = 0;
  forceRedraw = false;
}
ZOL_RESET_HOOK(ResetScaleNumbers)

const PlotWInfoRec& Settings() { return WorkingPlot.PlotWInfo; }

// The size of the raised parts of a number.
int SmallSize(int size) { return size < 16 ? size - 2 : 2 * size / 3; }

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// "E+0" loses "+0", "E-0" its "0" (each when more follows), then "E+" its
// "+": 1.5E+05 reads 1.5E5, 1.5E-05 reads 1.5E-5.
std::string ShortExponent(std::string text) {
  // The length test keeps a lone zero: 1E+00 is cut to 1E0, while 1E+0 passes uncut and loses only
  // its "+" further down, which gives 1E0 too.
  const auto cut = [&text](const char* pattern, std::size_t from, std::size_t count) {
    const std::size_t p = text.find(pattern);
    if (p != std::string::npos && p + 3 < text.size()) text.erase(p + from, count);
  };
  cut("E+0", 1, 2);
  cut("E-0", 2, 1);
  if (const std::size_t p = text.find("E+"); p != std::string::npos) text.erase(p + 1, 1);
  return text;
}

// A number without a power of ten, or any turned number.
void DrawPlainNumber(PlotCanvas& canvas, int k, int x, int y, std::string text) {
  const PlotWInfoRec& s = Settings();
  const int w = s.Angle[k];
  const Extended G = DrawScale;
  const Extended angle = w * std::numbers::pi_v<Extended> / 180;
  const Extended lineHeight = EquationLineHeight;
  text = ShortExponent(std::move(text));
  // The width has to be measured in the font that is drawn, so a turned number selects its turned
  // font first; a level one relies on the font DrawScaleNumber selected.
  if (w != 0) SelectAxisFont(canvas, k, s.AxisSizeNo[k], w);
  const int W = TextWidthP(canvas, text);
  bool hidden = false;
  const bool reversed = s.ReverseScale[k];
  if (k <= 1) {
    if (w != 0) {
      SetTextAlignment(1, 3);
      // Zero is excluded above, so w < 1 means a negative angle. For a positive one the start of
      // the text is moved down by its vertical extent: at 90 degrees sin is 1 and y grows by the
      // whole W.
      if (w < 1) {
        x += EquationLineHeight / 2;
      } else {
        x -= NearestPixel((std::cos(angle) * W + lineHeight * G) * 1.01L) / 2;
        y += NearestPixel(std::sin(angle) * W);
      }
    } else {
      SetTextAlignment(2, 3);
      const int end = LastScaleNumber.EndColumn;
      // EndColumn counts from the anchor: after a number at 100 with a width of 30 it is 130, so a
      // number at 125 is left out and one at 140 is drawn. Zero or less means there is nothing to
      // compare with.
      hidden = !ToClip && end > 0 && (reversed ? x > end : x < end);
    }
  } else if (k == 2) {
    if (w != 0) {
      SetTextAlignment(1, 2);
      if (w < 1) {
        x = x + 3 * NearestPixel(G) - NearestPixel(std::cos(angle) * W * 1.01L) - 3;
        y -= NearestPixel(lineHeight / 2 * G);
      } else {
        x -= NearestPixel(std::sin(angle) * lineHeight * G + std::cos(angle) * W * 1.01L);
        y += NearestPixel(std::sin(angle) * W);
      }
    } else {
      x = x + 3 - 3 * NearestPixel(G);
      SetTextAlignment(3, 2);
    }
  } else {
    if (w != 0) {
      SetTextAlignment(1, 3);
      if (w < 1) {
        x += NearestPixel(lineHeight / 2 * G);
        y += NearestPixel(lineHeight / 2 * G);
      } else {
        y += NearestPixel(std::sin(angle) * W + lineHeight / 2 * G);
      }
    } else {
      SetTextAlignment(1, 2);
    }
  }
  // Leaving before the record changes keeps the next comparison against the last number really
  // drawn.
  if (hidden) return;
  OutTextxyP(canvas, x, y, text, false);
  // A reversed X axis runs right to left: the next number must keep left
  // of this one as it keeps right of it on an ordinary axis.
  LastScaleNumber.EndColumn = k <= 1 && w == 0 && reversed ? x - W : x + W;
  LastScaleNumber.Row = y;
}

// A number written with "E" as its mantissa, "x", "10" and the raised
// exponent.
void DrawPowerNumber(PlotCanvas& canvas, const PlotInfoRec& curve, int k, int x, int y,
                     const std::string& text) {
  const PlotWInfoRec& s = Settings();
  const int size = s.AxisSizeNo[k];
  const int small = SmallSize(size);
  // Taken before the small font is selected, because the lift of the exponent is 3/8 of the
  // full-size height.
  const int h10 = TextHeightP(canvas, "10");
  const std::size_t e = text.find('E');
  std::string mantissa = text.substr(0, e);
  std::string exponent = text.substr(e + 1);
  std::string ten = "10";
  bool times = true;
  // LogLinear has one entry for both X axes and one for both Y axes. Where it is 1, a mantissa of
  // 1 says nothing: 1E+03 is drawn as 10 with a raised 3, and -1E+03 keeps only the minus in
  // front.
  const bool logarithmic = curve.LogLinear[k <= 1 ? 1 : 2] == 1;
  if (logarithmic && (mantissa == "1" || mantissa == "-1")) {
    mantissa = mantissa == "1" ? "" : "-";
    times = false;
  }
  // +05 becomes 5, -05 becomes -5 and +12 becomes 12.
  if (StartsWith(exponent, "+0")) {
    exponent.erase(0, 2);
  } else if (StartsWith(exponent, "-0")) {
    exponent.erase(1, 1);
  } else if (StartsWith(exponent, "+")) {
    exponent.erase(0, 1);
  }
  // On a linear axis a power of zero is dropped, so 1.5E+00 is drawn as 1.5; the empty ten also
  // skips the exponent step below.
  if (!logarithmic && exponent == "0" && !mantissa.empty()) {
    times = false;
    ten.clear();
    exponent.clear();
  }
  const int total = TextWidthP(canvas, mantissa) + (times ? TextWidthP(canvas, "x") : 0) +
                    TextWidthP(canvas, ten) + TextWidthP(canvas, exponent);
  SetTextAlignment(1, k <= 1 ? 3 : 2);
  bool hidden = false;
  if (k <= 1) {
    x -= total / 2;
    if (s.ReverseScale[k]) {
      hidden = x + total > LastScaleNumber.EndColumn && LastScaleNumber.EndColumn > 0;
    } else {
      // While copying, a number only has to clear the column where the last exponent began;
      // otherwise it has to clear the whole last number.
      hidden = (ToClip ? LastScaleNumber.ExponentColumn : LastScaleNumber.EndColumn) > x;
    }
  } else if (k == 2) {
    x -= total;
  }
  if (hidden) return;
  const int start = x;
  if (!mantissa.empty()) OutTextxyP(canvas, x, y, mantissa, false);
  x += TextWidthP(canvas, mantissa);
  if (times) {
    SelectAxisFont(canvas, k, small);
    OutTextxyP(canvas, x, y - TextHeightP(canvas, "10") / 10, "x", false);
    x += TextWidthP(canvas, "x");
    SelectAxisFont(canvas, k, size);
  }
  if (!ten.empty()) {
    OutTextxyP(canvas, x, y, ten, false);
    x += TextWidthP(canvas, ten);
    SelectAxisFont(canvas, k, small);
    OutTextxyP(canvas, x, NearestPixel(DrawScale) + y - 3 * h10 / 8, exponent, false);
    if (ToClip) LastScaleNumber.ExponentColumn = x;
    x += TextWidthP(canvas, exponent);
    SelectAxisFont(canvas, k, size);
  }
  // On a reversed axis the next number lies to the left, so its right edge is compared with the
  // start of this one.
  LastScaleNumber.EndColumn = k <= 1 && s.ReverseScale[k] ? start : x;
  LastScaleNumber.Row = y;
}

}  // namespace

void SelectAxisFont(PlotCanvas& canvas, int k, int size, int angle) {
  const PlotWInfoRec& s = Settings();
  canvas.SelectFont(s.AxisFontNo[k], static_cast<double>(DrawScale), size, angle,
                    angle != 0 ? 2 : 0, DrawnColorNo(s.AxisColorNo[k]), s.AxisStyleNo[k]);
}

void DrawScaleNumber(PlotCanvas& canvas, const PlotInfoRec& curve, int k, int x, int y,
                     const std::string& text) {
  const PlotWInfoRec& s = Settings();
  RememberFontSettings(s.AxisFontNo[k], s.AxisSizeNo[k], s.AxisStyleNo[k], 0, 0,
                       RememberedFont.ColorNo);
  GlobalColor = s.AxisColorNo[k];
  SelectAxisFont(canvas, k, s.AxisSizeNo[k]);
  // The pieces of a power number are set side by side on a level row, so a turned number takes the
  // plain path even with an exponent.
  if (text.find('E') == std::string::npos || s.Angle[k] != 0) {
    DrawPlainNumber(canvas, k, x, y, text);
  } else {
    DrawPowerNumber(canvas, curve, k, x, y, text);
  }
}

void DrawScaleExponent(PlotCanvas& canvas, const PlotInfoRec& curve, int k) {
  const PlotWInfoRec& s = Settings();
  if (s.ScaleAxisBy[k] == 0 || curve.Style[k <= 1 ? 1 : 2] == NoShow) return;
  std::unique_ptr<PlotTextRec> label =
      NewText("x 10\\u" + std::to_string(s.ScaleAxisBy[k]), OrientationType::Horizontal, 0,
              s.AxisFontNo[k], s.AxisSizeNo[k], s.AxisStyleNo[k], s.AxisColorNo[k], false);
  SelectAxisFont(canvas, k, s.AxisSizeNo[k]);
  const int width = TextWidthP(canvas, "x 10^");
  const int h10 = TextHeightP(canvas, "10");
  const PlotWorkingCopy& w = WorkingPlot;
  int left = w.HMax - width;
  int top = w.VMax - NearestPixel(2.7L * h10);
  if (k == 1) top = w.V0 + NearestPixel(1.5L * h10);
  if (k == 2) left = w.H0 - width;
  if (k >= 2) top = w.VMax - NearestPixel(1.7L * h10);
  if (k == 3) left = w.HMax + 5;
  if (top < 20) {
    MovePlot(0, h10);
    forceRedraw = true;
  }
  // A reference to the label's own rectangle: the line and the extents below use what it holds
  // after DrawFormattedText.
  SmallRect& r = label->theRect;
  r = {static_cast<SmallInt>(left), static_cast<SmallInt>(top), 999, 999};
  DrawFormattedText(canvas, ToClip, *label);
  SetPlotPen(canvas, 1, s.AxisColorNo[k]);
  canvas.Line(r.Left, r.Bottom, r.Right, r.Bottom);
  FillPlotMinMax(r.Left, r.Top);
  FillPlotMinMax(r.Right, r.Bottom);
}

}  // namespace zol
