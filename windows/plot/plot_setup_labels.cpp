// The labels the plot set-up adds after its curves: the strings of a string
// X column, thinned out so that they do not collide, and the array index of
// every point of the last curve.
#include <algorithm>
#include <cmath>

#include "core/equation_fonts.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "plot/plot_list.h"
#include "tables/table_store.h"
#include "windows/plot/plot_setup.h"

namespace zol {

namespace {

// These are the item indexes of OrientationBoxX and must stay in step with its entries.
constexpr int Horz = 0, Vert = 1, Inclined = 2;
// Stays below the 16-bit limit of 32767 so that LabelPoints can still add its small offsets before
// narrowing the result to SmallInt.
constexpr int PixelLimit = 32600;
const double Cos45 = std::cos(std::acos(-1.0) / 4);

// The string of a row of the column; empty when the row holds none.
std::string RowString(const TDataLink& column, std::int32_t r) {
  if (r < 1 || static_cast<std::size_t>(r) >= column.Data.size()) return "";
  // The cell holds the string's number, counted from 1, in the shared StringValues: 3 means
  // StringValues[2].
  const Extended id = column.Data[static_cast<std::size_t>(r)];
  if (id == UnsetValue) return "";
  const std::int64_t n = RoundReal(id);
  if (n < 1 || n > static_cast<std::int64_t>(StringValues.size())) return "";
  return StringValues[static_cast<std::size_t>(n - 1)];
}

// A value of the curve's axis as a pixel of the plot shown.
int PointPixel(const PlotInfoRec& curve, int axis, Extended v) {
  // Maps the value linearly, or by logarithms, between the axis's pixel ends: limits 0 to 10 over
  // pixels 100 to 500 put 2.5 at 200. A value that cannot be placed gives PixelLimit.
  const Extended d = axis == 1 ? WorkingPlot.H0 : WorkingPlot.V0;
  const Extended f =
      axis == 1 ? WorkingPlot.HMax - WorkingPlot.H0 : WorkingPlot.VMax - WorkingPlot.V0;
  const Extended lo = curve.MinV[axis], hi = curve.MaxV[axis];
  Extended q = 0;
  if (curve.LogLinear[axis] == 1) {
    // Written as negated comparisons so that a NaN is caught too.
    if (!(v > 0) || !(lo > 0) || !(hi > 0) || hi == lo) return PixelLimit;
    q = (std::log10(v) - std::log10(lo)) / (std::log10(hi) - std::log10(lo));
  } else {
    if (hi == lo) return PixelLimit;
    q = (v - lo) / (hi - lo);
  }
  const Extended pixel = d + std::nearbyint(q * f);
  // This test comes before the conversion, since casting a non-finite number to int is undefined.
  if (!std::isfinite(pixel)) return PixelLimit;
  return static_cast<int>(std::clamp<Extended>(pixel, -PixelLimit, PixelLimit));
}

}  // namespace

void SkipStrLabelForm::FormActivate() {
  const auto p = Label1.find("XX");
  if (p != std::string::npos) Label1.replace(p, 2, std::to_string(Skip));
  SkipEdit = Skip;
}

// Uses MeasureCanvas when one is set, else the form's own canvas, and leaves the font selected
// there. Nine tenths of the measured width is returned: 100 gives 90.
int PlotSetupForm::LabelWidth(const std::string& text, int fontNo, int size, int style) {
  PlotCanvas& canvas = MeasureCanvas ? *MeasureCanvas : ownCanvas_;
  canvas.SelectFont(fontNo, 1.0, size, 0, 0, 0, style);
  return canvas.TextWidth(text) * 9 / 10;
}

// Estimates how many labels to leave out between two shown ones, lets the user change that, and
// sets the X ticks to match. The result goes to MakeStringLabels; -1 means the user gave up or a
// negative number came back.
int PlotSetupForm::SkipComputation() {
  PlotInfoRec& curve = *PlotInfoPtr;
  const TDataLink* column = StringDataLink[1];
  const int orientation = OrientationBoxX.ItemIndex;
  int needed = 0;
  if (orientation == Vert || orientation == Inclined) {
    // Turned labels need about a line's thickness along the axis, whatever their length;
    // horizontal ones need the widest string plus one character.
    needed = EquationCharWidth * 3 / 2;
  } else if (orientation == Horz && column) {
    int widest = 0;
    for (std::int32_t r = curve.FirstRun; r <= curve.LastRun; ++r) {
      const std::string s = RowString(*column, r);
      if (!s.empty())
        widest =
            std::max(widest, LabelWidth(s, SFontBoxX.ItemIndex, SizeVX.Value, StyleBoxX.ItemIndex));
    }
    needed = widest + EquationCharWidth;
  }
  const SmallRect& R = WorkingPlot.PlotWInfo.PlotClipRect;
  const int width = std::max(R.Right - R.Left, 1);
  // Room needed by all labels over room available, rounded down: 60 pixels for each of 20 rows on
  // a width of 400 gives 3. A result of 0 means they all fit, and no question is asked.
  int skip = needed * (curve.LastRun - curve.FirstRun + 1) / width;
  if (skip >= 1) {
    SkipStrLabelForm form;
    form.Skip = skip;
    form.FormActivate();
    // Without an AskSkip handler the proposed number is accepted as it is.
    if (AskSkip ? !AskSkip(form) : false) return -1;
    form.BitBtn1Click();
    skip = form.Skip;
  }
  if (skip < 0) return -1;
  // A skip of 3 gives a major tick every 4 rows with 3 minor ticks, in step with the labels.
  curve.MajorTicks[1] = static_cast<SmallInt>(skip + 1);
  curve.Interval[1] = skip + 1;
  curve.MinorTicks[1] = static_cast<SmallInt>(skip);
  return skip;
}

void PlotSetupForm::MakeStringLabels(int skip) {
  const PlotInfoRec& curve = *PlotInfoPtr;
  const TDataLink* column = StringDataLink[1];
  if (!column) return;
  const SmallRect R = WorkingPlot.PlotWInfo.PlotClipRect;
  const int orientation = OrientationBoxX.ItemIndex;
  const bool upper = XScaleBox.Visible && XScaleBox.ItemIndex == 1;
  const int font = SFontBoxX.ItemIndex, size = SizeVX.Value, style = StyleBoxX.ItemIndex;
  const int h = EquationLineHeight;
  const std::int32_t n = curve.LastRun - curve.FirstRun + 1;
  // The highest place at which the X title may start. Vertical and inclined labels below the plot
  // push it down; horizontal ones leave it.
  int limit = EquationCharWidth + 4;
  // Starts high so that the first row resets it to 0. A skip of 2 then labels rows 3, 6, 9 of the
  // range, a skip of 0 every row.
  int counter = 32766;
  for (std::int32_t r = curve.FirstRun; r <= curve.LastRun; ++r) {
    // The count goes on over rows without a string, so the labels keep to the tick spacing.
    if (++counter > skip) counter = 0;
    const std::string text = RowString(*column, r);
    if (text.empty() || counter != skip) continue;
    const int w = LabelWidth(text, font, size, style);
    const std::int32_t k = r - curve.FirstRun + 1;
    // The middle of the k-th of n equal bands, which matches the 0.5 to n + 0.5 axis set by
    // ReadAxis: edges 100 and 500 with 4 rows put the first label at 150.
    const double x = R.Left + (R.Right - R.Left) * (k - 0.5) / n;
    const OrientationType kind = orientation == Vert       ? OrientationType::Vertical
                                 : orientation == Inclined ? OrientationType::Inclined
                                                           : OrientationType::Horizontal;
    PlotTextRec* t = NewText(CurrentPlotNo, text, kind, 0, static_cast<SmallInt>(font),
                             static_cast<SmallInt>(size), static_cast<SmallInt>(style), 0, false);
    if (!t) continue;
    if (orientation == Inclined) t->Angle = 45;
    int left = 0, top = 0;
    if (!upper) {
      const int base = R.Bottom + h / 5;
      if (orientation == Vert) {
        left = static_cast<int>(std::lround(x - h / 2));
        top = base + h / 4;
        limit = std::max(limit, top + w + 6);
      } else if (orientation == Inclined) {
        // At 45 degrees the label extends equally far sideways and down: a width of 40 starts it
        // 28 pixels left of and below the anchor.
        left = static_cast<int>(std::lround(x - Cos45 * w));
        top = base + static_cast<int>(std::lround(Cos45 * w));
        limit = std::max(limit, top + 6);
      } else {
        left = static_cast<int>(std::lround(x - w / 2.0));
        top = base;
      }
    } else {
      const int base = R.Top - h * 3 / 4;
      left = static_cast<int>(std::lround(orientation == Horz ? x - w / 2.0 : x - h / 2));
      top = orientation == Vert ? base - h / 2 : base;
    }
    t->theRect = {static_cast<SmallInt>(left), static_cast<SmallInt>(top), 999, 999};
  }
  // The title moves down but not up. Bottom is shifted first because it needs the old Top; a
  // Bottom of 999 is left as it is.
  if (!upper && XAxisTextPtr && XAxisTextPtr->theRect.Top < limit) {
    PlotTextRec& title = *XAxisTextPtr;
    if (title.theRect.Bottom != 999)
      title.theRect.Bottom =
          static_cast<SmallInt>(title.theRect.Bottom + limit - title.theRect.Top);
    title.theRect.Top = static_cast<SmallInt>(limit);
  }
}

// Labels the last curve of the chain, which is where NewPlotLine appends a new one.
void PlotSetupForm::LabelPoints() {
  const PlotInfoRec* last = WorkingPlot.PlotWInfo.FirstPlotInfo;
  while (last && last->next) last = last->next;
  if (!last || !last->XYData[1] || !last->XYData[2]) return;
  const SmallInt size = static_cast<SmallInt>(FormatInfo.AxisSizeNo[1] * 3 / 4);
  for (int k = 1; k <= last->NPts; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    // PointID holds the row's own index, so with row 2 of 4 dropped and MinArrayNumber 1 the
    // points read 1, 3, 4. Without an entry they are numbered in sequence.
    const std::int32_t index = i < PointID.size() ? PointID[i] : MinArrayNumber + k - 1;
    PlotTextRec* t = NewText(CurrentPlotNo, std::to_string(index), OrientationType::Horizontal, 0,
                             FormatInfo.AxisFontNo[1], size, 0, 0, true);
    if (!t) continue;
    t->theRect.Left = static_cast<SmallInt>(PointPixel(*last, 1, (*last->XYData[1])[i]) + 6);
    t->theRect.Top = static_cast<SmallInt>(PointPixel(*last, 2, (*last->XYData[2])[i]) - 10);
    t->theRect.Right = t->theRect.Bottom = 999;
    // The negated curve number and the point number, from 1, tie the text to its point.
    t->LegendPlotNo = static_cast<SmallInt>(-last->PlotNo);
    t->PointNo = static_cast<SmallInt>(k);
  }
}

}  // namespace zol
