// Automatic axis limits of the X-Y-Z set-up: the data range of a column (or
// of a whole table for a block of cells), rounded by RoundAxisLimits; the
// Z axis keeps the data's limits and shows a tenth of its range as the
// interval.
#include <cmath>

#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "plot/axis_limits.h"
#include "plot/plot_list.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "windows/plot/xyz_plot_setup.h"

namespace zol {

namespace {

constexpr int OneValueDigits = 4;
constexpr int ZDivisions = 10;

// Stretches min and max over entries 1 to rows of the column; entry 0 is not read. The limits go
// in and out, so several columns can run through one pair. Rows beyond the stored data are cut
// off: 10 rows over a vector of 8 read entries 1 to 7, and a negative count reads none.
void Widen(const TDataLink& link, std::int32_t rows, Extended& min, Extended& max) {
  const auto last =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(rows, 0)) + 1, link.Data.size());
  for (std::size_t r = 1; r < last; ++r) {
    const Extended v = link.Data[r];
    // An unset cell counted as data would lift the maximum to UnsetValue.
    if (v == UnsetValue) continue;
    if (v < min) min = v;
    if (v > max) max = v;
  }
}

}  // namespace

void ContourSetupForm::ScaleMinMax(int axis, int column, Extended& Min, Extended& Max,
                                   int& MajorTicks, int& Digits, DecForm& form) {
  if (TN < 1 || (isUpdate && inActivate)) return;
  // Inverted start: the first value replaces both limits, and a Min still at UnsetValue afterwards
  // tells MinMax that there were no data.
  Min = UnsetValue;
  Max = -UnsetValue;
  const std::int32_t rows = TableNR[TN];
  form = {FixedDecimal, 3};
  // A negative column stands for the whole table; otherwise it is a list index from 0, while
  // ColumnLink counts from 1.
  if (column < 0) {
    const TableForm* table = Table();
    for (const TDataLink* l = table ? table->FirstDataLink : nullptr; l; l = l->Next)
      Widen(*l, rows, Min, Max);
    form = AutoDecForm(OneValueDigits, Max);
  } else if (const TDataLink* link = ColumnLink(column + 1)) {
    const VariableRec* v = TN == ParametricKind ? MainVar(link->VarNo) : nullptr;
    form = v ? v->DisplayF : link->LForm;
    Widen(*link, rows, Min, Max);
    if (form.Style == Auto) form = AutoDecForm(OneValueDigits, Max);
  }
  if (std::fabs(Min) == UnsetValue) {
    form = ChooseDecForm(OneValueDigits, Min);
    Digits = OneValueDigits;
    return;
  }
  // The limits stay as found here, without rounding. The test is absolute: 2.0000001 and 2.0000005
  // count as one value.
  if (std::fabs(Min - Max) < 1E-6L) {
    MajorTicks = 5;
    form = ChooseDecForm(OneValueDigits, Min);
    Digits = OneValueDigits;
    return;
  }
  const bool logarithmic = (axis == 1 && LogX.Checked) || (axis == 2 && LogY.Checked);
  const RoundedAxis rounded =
      axis >= 3 ? ExactAxisLimits(Min, Max) : RoundAxisLimits(Min, Max, logarithmic);
  // Limits that cannot be rounded stay the data's own, with ticks and digits as the caller set
  // them.
  if (!rounded.Usable) return;
  Min = rounded.Min;
  Max = rounded.Max;
  MajorTicks = logarithmic ? 5 : rounded.MajorTicks;
  Digits = logarithmic ? 0 : rounded.Digits;
  // A minimum between whole numbers needs a decimal.
  if (!logarithmic && Digits == 0 && std::fabs(Min - std::nearbyint(Min)) > 0.01L) Digits = 1;
}

void ContourSetupForm::MinMax(int axis) {
  if (TN == 0 || axis < 1 || axis > 3) return;
  int column = -99;
  if (axis == 1) column = ListBoxX.ItemIndex;
  if (axis == 2) column = ListBoxY.ItemIndex;
  if (axis >= 3 && ColumnsRB.Checked) column = ListBoxZ.ItemIndex;
  if (axis >= 3 && !ColumnsRB.Checked) column = -1;
  // No column chosen for X or Y: the fields keep what they show.
  if (axis <= 2 && column < 0) return;
  int ticks = 0, digits = 3;
  DecForm form{Auto, 3};
  const auto a = static_cast<std::size_t>(axis);
  // While an update is being activated, the limits already in tMinV and tMaxV are shown instead of
  // the data's.
  if (!(isUpdate && inActivate)) ScaleMinMax(axis, column, tMinV[a], tMaxV[a], ticks, digits, form);
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  const bool pointsOn3D = isOverlay && Contour3DPointsOn && first && first->XYData[1] &&
                          first->XYData[2] && first->XYData[1]->size() >= 4 &&
                          first->XYData[2]->size() >= 4;
  SetupControl& minField = LimitField(axis, 0);
  SetupControl& maxField = LimitField(axis, 1);
  SetupControl& intervalField = LimitField(axis, 2);
  if (tMinV[a] == UnsetValue) {
    minField.Text = GetMessageText(MsgNoData);
    maxField.Text.clear();
    intervalField.Text.clear();
    return;
  }
  if (axis <= 2) {
    SetupControl& style = axis == 1 ? XStylebox : YStyleBox;
    SetupControl& digitBox = axis == 1 ? XDigitBox : YDigitBox;
    if (pointsOn3D) {
      // For points laid over a 3-D plot the first plot's box fixes the limits, entry 1 the low and
      // entry 2 the high one.
      const CurveValues& box = *first->XYData[a];
      tMinV[a] = box[1];
      tMaxV[a] = box[2];
      minField.Enabled = maxField.Enabled = false;
    }
    digitBox.Text = std::to_string(digits);
    const DecForm shown = FormOfStyle(style.Text, digits);
    minField.Text = ValueToTextPlain(shown, tMinV[a]);
    maxField.Text = ValueToTextPlain(shown, tMaxV[a]);
    MajorTicksMacro = ticks;
    // An update keeps the plot's own interval. Otherwise 0 to 10 with 4 ticks gives 2.5, and
    // without a tick count a fifth of the range, 2.
    const Extended interval = isUpdate    ? aPlotInfo.Interval[a]
                              : ticks > 0 ? (tMaxV[a] - tMinV[a]) / ticks
                                          : (tMaxV[a] - tMinV[a]) / 5;
    intervalField.Text = ValueToTextPlain(shown, interval);
    return;
  }
  const DecForm shown{Auto, 3};
  if (pointsOn3D) {
    tMinV[3] = (*first->XYData[1])[3];
    tMaxV[3] = (*first->XYData[2])[3];
    minField.Enabled = maxField.Enabled = false;
  }
  minField.Text = ValueToTextPlain(shown, tMinV[a]);
  maxField.Text = ValueToTextPlain(shown, tMaxV[a]);
  MajorTicksMacro = ticks;
  const CurveValues* y = aPlotInfo.XYData[2] ? &*aPlotInfo.XYData[2] : nullptr;
  // Data from 20 to 70 give an interval of 5; an update takes entry 5 of the Y values where it
  // exists.
  const Extended interval =
      isUpdate && y && y->size() >= 6 ? (*y)[5] : (tMaxV[a] - tMinV[a]) / ZDivisions;
  intervalField.Text = ValueToTextPlain(shown, interval);
}

}  // namespace zol
