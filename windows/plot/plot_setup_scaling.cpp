// Automatic axis scaling of the plot set-up: the data range of the chosen
// columns rounded to limits (RoundAxisLimits), and the fields that show it.
#include <cmath>

#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "plot/axis_limits.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "windows/plot/plot_setup.h"

namespace zol {

namespace {

// Digits used when the data gives no range to derive them from.
constexpr int OneValueDigits = 4;

std::string Shown(DecForm form, Extended value) { return ValueToTextPlain(form, value); }

// The 0-based column position of a variable among the links (-1: none).
int PositionOfVariable(const TDataLink* first, std::int32_t varNo) {
  int i = 0;
  for (const TDataLink* l = first; l; l = l->Next, ++i)
    if (l->VarNo == varNo) return i;
  return -1;
}

}  // namespace

DecForm FormOfStyle(const std::string& letter, int digits) {
  const DisplayStyle style = letter == "F" ? FixedDecimal : letter == "E" ? FloatDecimal : Auto;
  return {style, static_cast<SmallInt>(digits)};
}

// Finds the smallest and largest set value of the chosen columns and rounds them to axis limits.
// On return a MinV still equal to UnsetValue tells MinMax that there was no data.
void PlotSetupForm::ScaleMinMax(int axis, int col, Extended& MinV, Extended& MaxV, int& MajorTicks,
                                int& Digits, DecForm& form) {
  // The limits start crossed, so the first value found replaces both.
  MinV = UnsetValue;
  MaxV = -UnsetValue;
  std::vector<int> columns;  // 1-based positions
  if (MacroActive()) {
    columns.push_back(col + 1);
  } else if (axis == 1) {
    columns.push_back(ListBoxX.ItemIndex + 1);
  } else {
    // Several Y columns may be selected; one range then covers them all.
    for (int i = 0; i < ListBoxY.Count(); ++i)
      if (ListBoxY.Selected[static_cast<std::size_t>(i)]) columns.push_back(i + 1);
  }
  bool formTaken = false;
  const std::int32_t rows = TableNR[TN];
  for (const int c : columns) {
    const TDataLink* link = ColumnLink(c);
    if (!link) continue;
    // The first column that exists decides the number format, even when several are scaled
    // together.
    if (!formTaken) {
      const VariableRec* v =
          TN == ParametricKind && MainBlock && link->VarNo >= 1 && link->VarNo <= MainBlock->NVars
              ? MainBlock->Variable[link->VarNo]
              : nullptr;
      form = v ? v->DisplayF : link->LForm;
      formTaken = true;
    }
    // One past the last row to read, limited by what the column holds: 10 rows in the table but a
    // Data size of 8 reads rows 1 to 7, as index 0 is not used.
    const std::size_t last =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(rows, 0)) + 1, link->Data.size());
    for (std::size_t r = 1; r < last; ++r) {
      const Extended v = link->Data[r];
      if (v == UnsetValue) continue;
      if (v < MinV) MinV = v;
      if (v > MaxV) MaxV = v;
    }
  }
  if (form.Style == Auto) form = AutoDecForm(OneValueDigits, MaxV);
  const Extended dataMin = MinV, dataMax = MaxV;
  if (std::fabs(MinV) == UnsetValue) {
    form = ChooseDecForm(OneValueDigits, MinV);
    Digits = OneValueDigits;
    return;
  }
  const Extended range = MaxV - MinV;
  const bool logarithmic = axis == 1 ? LogX.Checked : LogY.Checked;
  const RoundedAxis rounded = RoundAxisLimits(dataMin, dataMax, logarithmic);
  // One value, a range that no rounding can step over, and a log axis
  // without a positive value keep the data's limits.
  if (std::fabs(range) < 1E-6L || range == UnsetValue || range >= InfinityValue ||
      !std::isfinite(range) || !rounded.Usable) {
    MajorTicks = 5;
    form = ChooseDecForm(OneValueDigits, MinV);
    form.Style = FloatDecimal;
    Digits = OneValueDigits;
    return;
  }
  MinV = rounded.Min;
  MaxV = rounded.Max;
  MajorTicks = logarithmic ? 5 : rounded.MajorTicks;
  Digits = logarithmic ? 0 : rounded.Digits;
}

// Fills the axis's limit and interval fields, either from a scale already in use or from the data
// through ScaleMinMax. In a macro the column comes from the template's AxisVar instead of the list
// boxes.
void PlotSetupForm::MinMax(int axis) {
  int col = -1;
  if (MacroActive()) {
    const std::int32_t var = aPlotInfo.AxisVar[axis];
    const TableForm* table = Table();
    if (TN == ParametricKind) {
      col = table ? PositionOfVariable(table->FirstDataLink, var) : -1;
      // A parametric variable not found in the table falls back to the first column for X and the
      // second for Y.
      if (col < 0) col = axis - 1;
    } else if (TN == IntegralKind) {
      col = table ? PositionOfVariable(table->FirstDataLink, var) : -1;
    } else {
      // AxisVar is a position from 1 here, while col counts from 0.
      col = var - 1;
    }
  }
  SetupList& scaleBox = axis == 1 ? XScaleBox : YScaleBox;
  const int s = scaleBox.ItemIndex + 1;
  const bool hasSecond = axis == 1 ? HasX2Scale : HasY2Scale;
  // A scale that earlier curves already use keeps its limits, so they are shown rather than worked
  // out from the new data.
  if ((IsOverlay && s == 1) || (s == 2 && hasSecond)) {
    ShowStoredScale(axis, s);
    return;
  }
  SetupControl& minField = axis == 1 ? MinXV : MinYV;
  SetupControl& maxField = axis == 1 ? MaxXV : MaxYV;
  SetupControl& intervalField = axis == 1 ? IntervalVX : IntervalVY;
  int ticks = 5, digits = 4;
  DecForm form;
  ScaleMinMax(axis, col, tMinV[axis], tMaxV[axis], ticks, digits, form);
  // A polar angle covers a full turn whatever the data is, so the text just computed is not
  // needed; the radio button picks the unit.
  if (axis == 1 && isPolarPlot) {
    MinXV.Text = "0";
    MaxXV.Text = LinearX.Checked ? "360" : "2p";
    return;
  }
  if (tMinV[axis] == UnsetValue) {
    minField.Text = GetMessageText(MsgNoData);
    maxField.Text.clear();
    intervalField.Text.clear();
    return;
  }
  SetupControl& styleBox = axis == 1 ? XStylebox : YStyleBox;
  SetupControl& digitBox = axis == 1 ? XDigitBox : YDigitBox;
  if (styleBox.Text == "A") {
    digitBox.Enabled = false;
  } else {
    digitBox.Enabled = true;
    digitBox.Text = std::to_string(digits);
  }
  const DecForm shown = FormOfStyle(styleBox.Text, digits);
  // The radius starts at 0. This has to come before the interval is worked out, so that a maximum
  // of 10 with 5 ticks gives 2.
  if (axis == 2 && isPolarPlot) tMinV[2] = 0;
  minField.Text = Shown(shown, tMinV[axis]);
  maxField.Text = Shown(shown, tMaxV[axis]);
  MajorTicksMacro = ticks;
  tIntervalV[axis] = (tMaxV[axis] - tMinV[axis]) / ticks;
  intervalField.Text = Shown(shown, tIntervalV[axis]);
}

// The members refer to the form's own controls and arrays, so writing through the result changes
// the form. Their order must match AxisFields.
PlotSetupForm::AxisFields PlotSetupForm::Fields(int axis) {
  if (axis == 1)
    return {MinXV,     MaxXV,     IntervalVX, LinearX,    LogX,
            XScaleMin, XScaleMax, XScaleInt,  XScaleForm, XLogLinear};
  return {MinYV,     MaxYV,     IntervalVY, LinearY,    LogY,
          YScaleMin, YScaleMax, YScaleInt,  YScaleForm, YLogLinear};
}

// Shows the limits kept for scale s (1 or 2, used directly as the index) and locks the fields, as
// a shared scale is not to be changed from here.
void PlotSetupForm::ShowStoredScale(int axis, int s) {
  const AxisFields f = Fields(axis);
  const auto i = static_cast<std::size_t>(s);
  const DecForm form = f.ScaleForm[i];
  const bool polarMinimum = axis == 2 && isPolarPlot;
  f.Min.Text = polarMinimum ? "0" : Shown(form, f.ScaleMin[i]);
  if (polarMinimum) tMinV[2] = 0;
  f.Max.Text = Shown(form, f.ScaleMax[i]);
  f.Interval.Text = Shown(form, f.ScaleInt[i]);
  f.Min.Enabled = f.Max.Enabled = f.Interval.Enabled = false;
  axis == 1 ? FixXFormatFields(false) : FixYFormatFields(false);
  const bool log = f.LogLinear[i] == 1;
  f.Log.Checked = log;
  f.Linear.Checked = !log;
  f.Log.Enabled = f.Linear.Enabled = false;
}

// Undoes the locking of ShowStoredScale. Linear is chosen before MinMax because the scaling reads
// the Log button; MinMax may lock the fields again if the scale is in use. Holding Ctrl keeps the
// present numbers.
void PlotSetupForm::OpenNewScale(int axis) {
  const AxisFields f = Fields(axis);
  f.Min.Enabled = f.Max.Enabled = f.Interval.Enabled = true;
  axis == 1 ? FixXFormatFields(true) : FixYFormatFields(true);
  f.Linear.Checked = true;
  f.Log.Checked = false;
  f.Linear.Enabled = f.Log.Enabled = true;
  if (!CtrlHeld()) MinMax(axis);
}

// Formats the stored limits anew instead of the shown text, so lowering the digits and raising
// them again loses nothing. A polar plot's X fields hold fixed texts and are left alone.
void PlotSetupForm::ReformatXMinMax() {
  if (isPolarPlot) return;
  const DecForm form = FormOfStyle(XStylebox.Text, std::atoi(XDigitBox.Text.c_str()));
  MinXV.Text = Shown(form, tMinV[1]);
  MaxXV.Text = Shown(form, tMaxV[1]);
  if (IntervalVX.Visible) IntervalVX.Text = Shown(form, tIntervalV[1]);
}

void PlotSetupForm::ReformatYMinMax() {
  const DecForm form = FormOfStyle(YStyleBox.Text, std::atoi(YDigitBox.Text.c_str()));
  // The polar radius is shown from 0 here as well, in agreement with MinMax.
  MinYV.Text = isPolarPlot ? "0" : Shown(form, tMinV[2]);
  MaxYV.Text = Shown(form, tMaxV[2]);
  if (IntervalVY.Visible) IntervalVY.Text = Shown(form, tIntervalV[2]);
}

}  // namespace zol
