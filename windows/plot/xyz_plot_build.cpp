// The OK press of the X-Y-Z set-up: the checks of the rows, limits and
// levels, the recorded macro line, the samples read from the table
// (NewPlotLine), the gridding and the curves, and the axis titles.  A failed
// press leaves no half-built plot: a plot it made is removed, an update gets
// the replaced curve back and an overlay drops its new curve.
#include <algorithm>
#include <cmath>

#include "core/alerts.h"
#include "core/display_names.h"
#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "core/windows/plot_window.h"
#include "plot/axis_title_text.h"
#include "plot/plot_list.h"
#include "plot/plot_view_link.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "windows/plot/xyz_plot_setup.h"
#include "windows/plot/plot_axis_numbers.h"

namespace zol {

namespace {

// FillTemplate cuts the column names to this many characters when it stores them as axis names.
constexpr std::size_t MaxColumnText = 30;
// The most levels ReadContourLevels accepts from the dialog, for isometric lines and for colour
// bands.
constexpr int IsolineLevelLimit = 50, BandLevelLimit = 250;
// Stands in ContourAxisVar in place of a column when z comes from a block of table cells.
constexpr Extended TableBlockSource = -99;

// The progress of the gridding shown in the set-up's panel; Abort is the
// set-up's flag.
class SetupProgress : public GriddingProgress {
 public:
  explicit SetupProgress(ContourSetupForm& form) : form_(form) {}
  void Progress(int percent) override {
    form_.ProgressPanel.Value = percent;
    // The callback is empty when no dialog is attached, and the build then runs without it. During
    // the call Abort may become true, which the gridding learns through Aborted.
    if (form_.ProcessEvents) form_.ProcessEvents();
  }
  bool Aborted() override { return form_.Abort; }

 private:
  ContourSetupForm& form_;
};

// Besides unreadable text this turns down infinities and UnsetValue, the mark of an empty table
// cell. value can be overwritten even when the result is false, so callers use it only after true.
bool ReadNumber(const SetupControl& field, Extended& value) {
  return ReadRealFromText(TrimBlanks(std::string(field.Text)), 0, 0, 0, value) &&
         std::isfinite(value) && value != UnsetValue;
}

bool ReadInteger(const SetupControl& field, std::int32_t& value) {
  return TextToInt(TrimBlanks(std::string(field.Text)), value);
}

// Room right of the plot for the colour legend: its boxes from HMax + 20 to
// HMax + 40, its numbers from HMax + 50 on.
constexpr int BandLegendRoom = 90;
constexpr int ToolBarMargin = 10;

// A new plot's tool bar starts where the colour legend lies: it moves right
// of the legend, and the window grows to hold it.
void KeepToolBarClearOfLegend() {
  PlotViewLink& view = PlotView();
  const int left = WorkingPlot.HMax + BandLegendRoom;
  const SmallPoint at = view.ToolBarPosition();
  if (at.X >= left) return;
  view.ShowToolBar(view.ToolBarVisible(), left, at.Y);
  // With HMax at 500 the bar moves to 590; a bar 200 wide then needs 800 of client width. If the
  // client area has 700, the window grows by the missing 100, which leaves the width of its frame
  // out of the sum.
  const PlotViewSize window = view.WindowSize(), client = view.ClientSize();
  const int needed = left + view.ToolBarSize().Width + ToolBarMargin;
  if (client.Width < needed && !view.MinimizedOrMaximized())
    view.ResizeWindow(window.Width + needed - client.Width, window.Height);
}

}  // namespace

// In the arrays of aPlotInfo index 1 is x and index 2 is y.
GridLimits ContourSetupForm::Limits() const {
  return {aPlotInfo.MinV[1], aPlotInfo.MaxV[1], aPlotInfo.MinV[2], aPlotInfo.MaxV[2]};
}

// --- the checks

bool ContourSetupForm::ReadRows() {
  const std::int32_t rows = TableNR[TN];
  std::int32_t first = SpinFirst.Value, last = SpinLast.Value;
  if (is2D) {
    std::int32_t firstCol = 1, lastCol = 0;
    if (!ReadInteger(FirstCol2D, firstCol)) {
      Refuse(&FirstCol2D, true);
      return false;
    }
    FirstCol = std::max(firstCol, 1);
    const std::int32_t columns = TableNC[TN];
    // Columns are read leniently: a first column below 1 becomes 1, and a last column that is
    // unreadable or out of range becomes the table's last. The row fields below must hold readable
    // numbers.
    if (!ReadInteger(LastCol2D, lastCol) || lastCol < FirstCol || lastCol > columns)
      lastCol = columns;
    LastCol = lastCol;
    // At least two columns are needed, because Gather2D divides by LastCol - FirstCol.
    if (LastCol <= FirstCol) {
      Refuse(&LastCol2D, true);
      return false;
    }
    if (!ReadInteger(FirstRow2D, first)) {
      Refuse(&FirstRow2D, true);
      return false;
    }
    if (!ReadInteger(LastRow2D, last)) {
      Refuse(&LastRow2D, true);
      return false;
    }
  }
  // A refusal must point at the field in use: the row edits for a block of cells, the spin boxes
  // for columns.
  const void* firstField = is2D ? static_cast<const void*>(&FirstRow2D) : &SpinFirst;
  const void* lastField = is2D ? static_cast<const void*>(&LastRow2D) : &SpinLast;
  // The user's row plus Offset is the row index in the column data, counted from 1. If
  // MinArrayNumber were 0, Offset would be 1 and row 0 of an Arrays table would be stored as 1.
  if (first + Offset < 1 || first + Offset > rows) {
    Refuse(firstField, true);
    return false;
  }
  aPlotInfo.FirstRun = static_cast<SmallInt>(first + Offset);
  if (last < aPlotInfo.FirstRun - Offset) {
    Refuse(lastField, true);
    return false;
  }
  // A last row past the end is cut, not refused: 500 in a table of 200 rows becomes 200. The bound
  // of 32766 is applied before the narrowing to SmallInt.
  aPlotInfo.LastRun =
      static_cast<SmallInt>(std::min<std::int32_t>(std::min(last, rows - Offset) + Offset, 32766));
  // Two rows are the least, since Gather2D divides by LastRun - FirstRun.
  if (aPlotInfo.LastRun <= aPlotInfo.FirstRun) {
    Refuse(lastField, true);
    return false;
  }
  if (TN == ParametricKind) {
    FirstRun = aPlotInfo.FirstRun;
    LastRun = aPlotInfo.LastRun;
  }
  return true;
}

// Moves the fields of axis 1 (x) or 2 (y) into aPlotInfo and stops at the first limit it refuses.
// Style, digits and scale are written before the limits are checked, so a refusal leaves them
// changed; the next press writes them again.
bool ContourSetupForm::ReadAxisLimits(int axis) {
  PlotInfoRec& p = aPlotInfo;
  const auto a = static_cast<std::size_t>(axis);
  const bool x = axis == 1;
  p.Style[a] =
      static_cast<std::uint8_t>(StyleOfLetter((x ? XStylebox : YStyleBox).Text.substr(0, 1)));
  p.PlotDigits[a] = static_cast<SmallInt>(std::atoi((x ? XDigitBox : YDigitBox).Text.c_str()));
  p.LogLinear[a] = (x ? LogX : LogY).Checked ? 1 : 0;
  if (!isUpdate || !x) p.GridLines[a] = (x ? GridX : GridY).Checked;
  SetupControl& minField = x ? MinXV : MinYV;
  SetupControl& maxField = x ? MaxXV : MaxYV;
  const bool log = p.LogLinear[a] == 1;
  Extended v = 0;
  // A logarithmic axis needs limits above 0, because their logarithm is taken later on.
  if (!ReadNumber(minField, v) || (log && v <= 0)) {
    Refuse(&minField, true);
    return false;
  }
  p.MinV[a] = v;
  // Compared with the minimum stored just above, so the minimum has to be read first. The range is
  // above 0 afterwards, and ReadInterval relies on that.
  if (!ReadNumber(maxField, v) || !(v > p.MinV[a]) || (log && v <= 0)) {
    Refuse(&maxField, true);
    return false;
  }
  p.MaxV[a] = v;
  return true;
}

bool ContourSetupForm::ReadContourLevels() {
  Extended first = 0, last = 0, interval = 0;
  if (!ReadNumber(MinZV, first)) {
    Refuse(&MinZV, true);
    return false;
  }
  if (!ReadNumber(MaxZV, last) || !(last > first)) {
    Refuse(&MaxZV, true);
    return false;
  }
  // A step of 0 or below never reaches the last level.
  if (!ReadNumber(IntervalVZ, interval) || !(interval > 0)) {
    Refuse(&IntervalVZ, true);
    return false;
  }
  Levels = {first, last, interval};
  // 3-D points are not drawn level by level, so the number of levels does not matter for them.
  if (Contour3DPointsOn) return true;
  // Both ends count as levels: 0 to 10 in steps of 0.5 gives 20 steps and 21 levels.
  const Extended count = std::fabs(std::nearbyint((last - first) / interval + 1));
  // A macro draws up to the most bands the drawing draws.
  const int limit = MacroActive() ? MaxBands : ContourBandsOn ? BandLevelLimit : IsolineLevelLimit;
  if (count <= limit) return true;
  // The smallest interval that still fits goes into the message. With a limit of 50 and levels
  // from 0 to 98 it is 98 / 49 = 2, which gives exactly 50 levels.
  const Extended smallest = (last - first) / (limit - 1);
  SetErrorArg(1, ValueToText(DecForm{Auto, 4}, smallest));
  // A running macro gets the error as prepared text instead of an alert.
  if (MacroActive()) {
    SetPreparedError(GetMessageText(ErrIntervalTooSmall));
  } else {
    ShowAlert(GetMessageText(ErrIntervalTooSmall), AlertWarning, true);
  }
  Refuse(&IntervalVZ, false);
  return false;
}

// Never refuses. A missing, non-positive or too large interval gives 5 major ticks and leaves
// Interval as it was. The limits must already be in aPlotInfo, since the range comes from them.
void ContourSetupForm::ReadInterval(int axis) {
  PlotInfoRec& p = aPlotInfo;
  const auto a = static_cast<std::size_t>(axis);
  Extended v = 0;
  const Extended range = p.MaxV[a] - p.MinV[a];
  if (!ReadNumber(axis == 1 ? IntervalVX : IntervalVY, v) || !(v > 0) || v > range) {
    p.MajorTicks[a] = 5;
    return;
  }
  // The range 0 to 10 with an interval of 2.5 gives 4. An interval of 3 gives 3.33, rounded to 3,
  // while Interval keeps the 3 that was typed.
  p.MajorTicks[a] = static_cast<SmallInt>(std::nearbyint(range / v));
  p.Interval[a] = v;
}

// --- the template

void ContourSetupForm::FillTemplate() {
  // NewCurve copies aPlotInfo into the new curve, so what an earlier curve may have left in it is
  // reset here before the choices of this press go in.
  PlotInfoRec& p = aPlotInfo;
  p.DoSpline = 0;
  p.YScale = p.XScale = 1;
  p.HotWire = false;
  p.LineNo = 1;
  p.SymbolNo = 0;
  p.SymbolShowEvery = 1;
  p.ColorNo = 0;
  p.ContourVarAxisName.clear();
  p.ContourColorVarName.clear();
  p.AxisUnits = {};
  p.XtraString = {};
  p.ContourColorVarNo = -1;
  p.AnimateOrder = 0;
  p.IdenticalUpperandLowerUncertainty = true;
  p.PlotAllRowsinTable = false;
  const auto source = [&](const SetupList& list, int axis, std::string& name) {
    const TDataLink* link = ColumnLink(list.ItemIndex + 1);
    // A Parametric column is stored by its variable number, the columns of other tables by their
    // position counted from 1: the third entry of a Lookup table is stored as 3. GatherColumns
    // searches by the same rule, so the two must stay alike.
    ContourAxisVar[static_cast<std::size_t>(axis)] =
        TN == ParametricKind && link ? link->VarNo : list.ItemIndex + 1;
    name = list.ItemIndex >= 0 && list.ItemIndex < list.Count()
               ? list.Items[static_cast<std::size_t>(list.ItemIndex)].substr(0, MaxColumnText)
               : "";
  };
  if (!is2D) {
    source(ListBoxX, 1, p.AxisName[1]);
    source(ListBoxY, 2, p.AxisName[2]);
    source(ListBoxZ, 3, p.ContourVarAxisName);
    // -1 means that no separate colour variable is used.
    ContourAxisVar[4] = -1;
  } else {
    p.AxisName[1] = "Column";
    p.AxisName[2] = "Row";
    ContourAxisVar[1] = ContourAxisVar[2] = 0;
    ContourAxisVar[3] = ContourAxisVar[4] = TableBlockSource;
  }
  p.ContourVarNo = static_cast<SmallInt>(ContourAxisVar[3]);
  p.ContourColorVarNo = -1;
  if (Contour3DPointsOn) {
    p.YScale = 2;
    p.DoSpline = 1;
    // A box without a choice has ItemIndex -1; here and for the line and symbol below it counts as
    // entry 0.
    p.ColorNo = static_cast<SmallInt>(std::max(ColorBox.ItemIndex, 0));
    p.LineNo = static_cast<SmallInt>(std::max(LineBox.ItemIndex, 0));
    p.SymbolSize = static_cast<SmallInt>(SizeTrack.Value);
    p.SymbolNo = static_cast<SmallInt>(std::max(SymbolBox.ItemIndex, 0));
  }
}

// --- the samples

PlotInfoRec* ContourSetupForm::NewCurve() {
  // Creates the curve from the template and links it into the working plot's chain, which owns it
  // from then on. What happens to the curves already there depends on the mode: an update swaps
  // out the first, an overlay appends, and a new plot starts a fresh chain.
  PlotWInfoRec& info = WorkingPlot.PlotWInfo;
  auto* curve = new PlotInfoRec(aPlotInfo);
  // The copy starts without data, so nothing the template may hold ends up in the new curve.
  curve->XYData = {};
  curve->Uncertainty = {};
  curve->MUncertainty = {};
  curve->next = nullptr;
  backup_ = nullptr;
  if (isUpdate && info.FirstPlotInfo) {
    // The replaced curve is kept until the build has succeeded. Its next still points to the
    // curves that now follow the new one, so that link must be cut or reset before the old curve
    // is freed.
    backup_ = info.FirstPlotInfo;
    curve->next = backup_->next;
    info.FirstPlotInfo = curve;
  } else if (isOverlay && info.FirstPlotInfo) {
    // Appended at the end and numbered after the last curve: behind number 3 it becomes 4.
    PlotInfoRec* last = info.FirstPlotInfo;
    while (last->next) last = last->next;
    last->next = curve;
    curve->PlotNo = static_cast<SmallInt>(last->PlotNo + 1);
  } else {
    FreeCurveChain(info.FirstPlotInfo);
    info.FirstPlotInfo = curve;
    curve->PlotNo = 1;
  }
  return curve;
}

// Undoes NewCurve after a failed press. curve_ is cleared at once, so a second call does nothing,
// and neither does a call after a refusal that came before the curve existed.
void ContourSetupForm::RemoveFailedCurve() {
  PlotWInfoRec& info = WorkingPlot.PlotWInfo;
  PlotInfoRec* curve = curve_;
  curve_ = nullptr;
  if (!curve) return;
  if (backup_) {
    // The update's curve goes back in place of the one that failed.
    backup_->next = curve->next;
    info.FirstPlotInfo = backup_;
    backup_ = nullptr;
    // Cut loose first, because FreeCurveChain would otherwise go on to the curves that stay in the
    // plot.
    curve->next = nullptr;
    FreeCurveChain(curve);
    return;
  }
  if (info.FirstPlotInfo == curve) {
    info.FirstPlotInfo = curve->next;
  } else {
    for (PlotInfoRec* c = info.FirstPlotInfo; c; c = c->next)
      if (c->next == curve) c->next = curve->next;
  }
  curve->next = nullptr;
  FreeCurveChain(curve);
}

// Tells whether the build may go on although a cell is empty. The question comes at most once per
// press, and a Yes also turns doPlotDataWarnings off. With warnings off or under a macro the
// answer is true without a question.
bool ContourSetupForm::AskMissing(std::int32_t row, const std::string& column) {
  if (askedMissing_ || !doPlotDataWarnings || MacroActive()) return true;
  askedMissing_ = true;
  // Subtracting Offset gives the row number as the user sees it in the table.
  SetErrorArg(
      1, std::to_string(row - Offset) + " for " + column + GetMessageText(MsgContinuePlotting));
  SetErrorArg(2, "");
  if (ShowAlert(GetMessageText(ErrMissingDataInRow), AlertWarningYesNo, true) != mrYes) {
    ShowAlert(column, AlertError, true);
    return false;
  }
  doPlotDataWarnings = false;
  return true;
}

// Looks up the x, y and z columns first and then makes one sample of each complete row. It returns
// false when a column is not found or the user stops at a missing value; the caller then removes
// the curve.
bool ContourSetupForm::GatherColumns() {
  const TableForm* table = Table();
  const std::int32_t n = aPlotInfo.LastRun - aPlotInfo.FirstRun + 1;
  std::array<const TDataLink*, 4> links{};
  for (std::size_t a = 1; a <= 3; ++a) {
    int position = 0;
    for (const TDataLink* l = table ? table->FirstDataLink : nullptr; l; l = l->Next) {
      ++position;
      // The counterpart of the numbering in FillTemplate: variable number for Parametric, position
      // from 1 for the rest.
      if (TN == ParametricKind ? l->VarNo == ContourAxisVar[a] : position == ContourAxisVar[a])
        links[a] = l;
    }
    if (links[a]) continue;
    const VariableRec* v = TN == ParametricKind || TN == IntegralKind
                               ? MainVar(static_cast<std::int32_t>(ContourAxisVar[a]))
                               : nullptr;
    SetErrorArg(
        1, v ? v->Name : "AxisVar=" + std::to_string(static_cast<long long>(ContourAxisVar[a])));
    SetErrorArg(2, table ? "the " + TableKindName(TN) : "TN=" + std::to_string(TN));
    SetErrorArg(3, table ? "named " + table->TableName : "");
    ErrorState = ErrNamedColumnNotFound;
    ShowAlert(GetMessageText(ErrNamedColumnNotFound), AlertWarningOkCancel, true);
    return false;
  }
  const auto nameOf = [&](const TDataLink& link) -> std::string {
    if (TN == ParametricKind) {
      const VariableRec* v = MainVar(link.VarNo);
      return v ? v->Name : "";
    }
    return TN == IntegralKind ? "" : link.Title;
  };
  Samples = {};
  for (std::int32_t r = aPlotInfo.FirstRun; r <= aPlotInfo.LastRun && n > 0; ++r) {
    std::array<Extended, 4> value{};
    bool complete = true;
    for (std::size_t a = 1; a <= 3; ++a) {
      const TDataLink& link = *links[a];
      // A column whose data ends before row r counts as empty there, just like a cell holding
      // UnsetValue.
      value[a] = static_cast<std::size_t>(r) < link.Data.size()
                     ? link.Data[static_cast<std::size_t>(r)]
                     : UnsetValue;
      if (value[a] != UnsetValue) continue;
      complete = false;
      if (!AskMissing(r, nameOf(link))) return false;
    }
    // A row with a gap in any of the three columns is dropped whole, so there can be fewer samples
    // than rows.
    if (complete) Samples.Add(value[1], value[2], value[3]);
  }
  return true;
}

// Makes a sample of each filled cell in the block. The cells carry only z; x and y come from the
// position of the column and row, spread over the axis limits.
bool ContourSetupForm::Gather2D() {
  const TableForm* table = Table();
  const std::int32_t rows = aPlotInfo.LastRun - aPlotInfo.FirstRun + 1;
  // Counts the cells of the block, empty ones included, and refuses a block smaller than
  // MinContourSamples.
  if ((LastCol - FirstCol + 1) * rows <= MinContourSamples - 1) {
    SetPreparedError(GetMessageText(ErrContourPlotData));
    ShowAlert(GetMessageText(ErrContourPlotData), AlertError, true);
    return false;
  }
  const PlotInfoRec& p = aPlotInfo;
  // The fraction f of the way along an axis, evenly spaced in logarithm on
  // a logarithmic axis.
  const auto along = [&](int axis, Extended f) {
    const auto a = static_cast<std::size_t>(axis);
    // A quarter of the way from 0 to 8 is 2 on a linear axis. On a logarithmic axis from 1 to
    // 10000 it is 10 to the power 1, that is 10. ReadAxisLimits has made sure that these limits
    // are above 0.
    if (p.LogLinear[a] != 1) return p.MinV[a] + f * (p.MaxV[a] - p.MinV[a]);
    const Extended lo = std::log10(p.MinV[a]), hi = std::log10(p.MaxV[a]);
    return std::pow(Extended{10}, lo + f * (hi - lo));
  };
  Samples = {};
  int column = 0;
  for (const TDataLink* l = table ? table->FirstDataLink : nullptr; l; l = l->Next) {
    ++column;
    if (column < FirstCol || column > LastCol) continue;
    for (std::int32_t r = p.FirstRun; r <= p.LastRun; ++r) {
      const Extended z = static_cast<std::size_t>(r) < l->Data.size()
                             ? l->Data[static_cast<std::size_t>(r)]
                             : UnsetValue;
      if (z == UnsetValue) {
        if (!AskMissing(r, TN == IntegralKind ? "" : l->Title)) return false;
        // Only the empty cell is left out; the others in its row still count, unlike in
        // GatherColumns.
        continue;
      }
      // The first column lies on the x minimum and the last on the maximum, and the rows do the
      // same for y. For columns 2 to 6, column 3 has the fraction 1/4. ReadRows keeps both
      // divisors above 0.
      Samples.Add(along(1, static_cast<Extended>(column - FirstCol) / (LastCol - FirstCol)),
                  along(2, static_cast<Extended>(r - p.FirstRun) / (p.LastRun - p.FirstRun)), z);
    }
  }
  return true;
}

// Makes the curve, reads its samples and thins them. aPlotInfo and NGridX must be complete by now.
// On false the new curve is still linked in, and the caller has to remove it.
bool ContourSetupForm::NewPlotLine() {
  PlotInfoRec& p = aPlotInfo;
  const TableForm* table = Table();
  p.NoTable = TN != ParametricKind && TN != LookupKind;
  p.PlotTableID = 0;
  if (table && (TN == ParametricKind || TN == LookupKind))
    p.PlotTableID = std::max(table->TabIndex, 0) + 1;
  if (table && TN == IntegralKind)
    p.PlotTableID = table->Tabs.empty() ? 1 : table->TabIndex + table->FirstPRun;
  // Comes after the table number is set, because the curve is a copy of aPlotInfo, and before the
  // samples are read, so that curve_ names what has to be removed if they fail.
  curve_ = NewCurve();
  askedMissing_ = false;
  if (!(is2D ? Gather2D() : GatherColumns())) return false;
  if (Contour3DPointsOn) {
    for (int a = 1; a <= 2; ++a) {
      // On a logarithmic axis the curve's limits and the samples are both turned into logarithms:
      // limits of 1 and 1000 become 0 and 3. aPlotInfo keeps its own values.
      if (curve_->LogLinear[static_cast<std::size_t>(a)] != 1) continue;
      auto& m = curve_->MinV[static_cast<std::size_t>(a)];
      auto& M = curve_->MaxV[static_cast<std::size_t>(a)];
      m = std::log10(m);
      M = std::log10(M);
      for (Extended& v : a == 1 ? Samples.X : Samples.Y) v = std::log10(v);
    }
  }
  if (!ThinSamples(Samples, Limits(), NGridX)) return false;
  // An update keeps the axis titles the plot already has.
  if (!isUpdate) MakeTitles();
  return true;
}

// --- the axis titles

void ContourSetupForm::MakeTitles() {
  PlotWInfoRec& info = WorkingPlot.PlotWInfo;
  const PlotInfoRec& p = *curve_;
  // An overlay shares the axes of the plot below it and adds no titles.
  if (isOverlay) return;
  if (p.PlotNo == 1) {
    info.PlotClipRect = {
        FormatInfo.PlotLeft, static_cast<SmallInt>(FormatInfo.PlotTop + PlotTabHeight),
        static_cast<SmallInt>(FormatInfo.PlotLeft + FormatInfo.PlotWidth),
        static_cast<SmallInt>(FormatInfo.PlotTop + PlotTabHeight + FormatInfo.PlotHeight)};
  }
  const SmallRect& R = info.PlotClipRect;
  const auto withUnits = [&](int axis) {
    // For a Parametric column the unit of its variable follows in brackets, so T in K reads "T
    // [K]".
    std::string text = FixedVarName(p.AxisName[static_cast<std::size_t>(axis)]);
    if (TN == ParametricKind && !is2D) {
      const TDataLink* link = nullptr;
      for (const TDataLink* l = Table() ? Table()->FirstDataLink : nullptr; l; l = l->Next)
        if (l->VarNo == ContourAxisVar[static_cast<std::size_t>(axis)]) link = l;
      const VariableRec* v = link ? MainVar(link->VarNo) : nullptr;
      if (v && !v->Units.empty()) text += "  [" + v->Units + "]";
    }
    return text;
  };
  const SmallInt style = is2D ? 1 : 0;
  const std::string xTitle = withUnits(1);
  PlotTextRec* t =
      NewText(CurrentPlotNo, xTitle, OrientationType::Horizontal, 0, FormatInfo.AxisFontNo[LowerX],
              FormatInfo.AxisSizeNo[LowerX], style, 0, false);
  if (t) {
    // Multiplied before dividing, as this is whole-number arithmetic: a line height of 20 puts the
    // title 36 below the plot area for columns and 24 for a block of cells.
    t->theRect.Top = static_cast<SmallInt>(R.Bottom + EquationLineHeight * (is2D ? 6 : 9) / 5);
    t->theRect.Left =
        static_cast<SmallInt>((R.Left + R.Right + 1) / 2 - NameDisplayWidth(xTitle) / 2);
    t->theRect.Right = t->theRect.Bottom = 999;
    t->IsAxisTitle = 1;
  }
  const std::string yTitle = withUnits(2);
  t = NewText(CurrentPlotNo, yTitle, OrientationType::Vertical, 0, FormatInfo.AxisFontNo[LeftY],
              FormatInfo.AxisSizeNo[LeftY], style, 0, false);
  if (!t) return;
  const auto labelWidth = [&](Extended v) {
    return static_cast<int>(ValueToText(CurveAxisForm(p, 2), v).size()) * EquationCharWidth + 20;
  };
  // The tick numbers stand between title and axis, so the title moves left by the wider of the two
  // limits' labels.
  const int w = std::max(labelWidth(p.MinV[2]), labelWidth(p.MaxV[2]));
  // "Row" of a block of cells stands closer to its scale than a column's name.
  const int gap = is2D ? 5 : static_cast<int>(std::lround(1.5 * EquationLineHeight));
  const int left = R.Left - w - gap;
  // Long labels could push the title off the window: 60 - 50 - 20 would be -10 and becomes 5.
  t->theRect.Left = static_cast<SmallInt>(std::max(left, 5));
  // The text runs vertically, so its display width is taken as a height to centre it.
  t->theRect.Top = static_cast<SmallInt>((R.Top + R.Bottom) / 2 - NameDisplayWidth(yTitle) / 2);
  t->theRect.Right = t->theRect.Bottom = 999;
  t->IsAxisTitle = 2;
}

// --- gridding and curves

bool ContourSetupForm::Grid(XYZGrid& grid) {
  // Runs the chosen gridding on the samples. It can take long and lets window messages through, so
  // other code may see the plot before its new curve has any data.
  SetupProgress progress(*this);
  const PlotTypeInd own = curve_->PlotType;
  PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  const PlotTypeInd firstOwn = first ? first->PlotType : own;
  // For that time the chain's first curve is marked as under construction. In a new plot it is
  // curve_ itself, which is why both types are saved before the mark is set.
  if (first) first->PlotType = PlotTypeInd::Constructing;
  // Method 0 uses radial basis functions and is the only one to use the smoothing slider: position
  // 3 gives 0.06. The other entries use the quadratic method.
  const bool done = MethodBox.ItemIndex == 0
                        ? GridByRBF(Samples, Limits(), NGridX,
                                    static_cast<Extended>(SmoothIndic.Value) / 50, progress, grid)
                        : GridByQuadratic(Samples, Limits(), NGridX, progress, grid);
  if (first) first->PlotType = firstOwn;
  curve_->PlotType = own;
  // A finished grid is still turned down when Abort was pressed or an error was set along the way.
  return done && !Abort && ErrorState == 0;
}

bool ContourSetupForm::BuildCurves(const XYZGrid& grid) {
  PlotInfoRec& curve = *curve_;
  const GridLimits limits = Limits();
  // 3-D points store the samples themselves, and the grid passed in stays unused. A limit field
  // that cannot be read leaves the box's initial value in place.
  if (Contour3DPointsOn) {
    Box3D box;
    Extended v = 0;
    const std::pair<const SetupControl*, Extended*> edges[] = {
        {&MinXV, &box.XMin}, {&MaxXV, &box.XMax}, {&MinYV, &box.YMin},
        {&MaxYV, &box.YMax}, {&MinZV, &box.ZMin}, {&MaxZV, &box.ZMax}};
    for (auto [field, value] : edges)
      if (ReadNumber(*field, v)) *value = v;
    box.ColorMin = tMinV[4];
    box.ColorMax = tMaxV[4];
    Store3DData(curve, Samples, box, Levels, LegendBox.Checked);
    WorkingPlot.PlotWInfo.BandedLegend = false;
    return true;
  }
  if (ContourBandsOn) {
    const ContourSources sources = {ContourAxisVar[1], ContourAxisVar[2], ContourAxisVar[3],
                                    ContourAxisVar[4]};
    // backup_ is the replaced curve on an update and null otherwise.
    StoreBandGrid(curve, grid, limits, Levels, sources, GradientRB.Checked, backup_);
    WorkingPlot.PlotWInfo.BandedLegend = ContourLabelsOn;
  } else {
    const int firstNumber = isOverlay ? 0 : 1;
    // No level crosses the grid: there is nothing to plot, and the levels
    // are what the user has to change.
    if (BuildIsolines(curve, grid, limits, Levels, firstNumber, LegendBox.Checked) == firstNumber) {
      Refuse(&MinZV, true);
      return false;
    }
  }
  // Runs along the chain from the new curve on, because isometric lines can be stored as several
  // curves.
  for (PlotInfoRec* c = &curve; c; c = c->next)
    c->CanSmooth = static_cast<std::uint8_t>(SmoothIndic.Value);
  return true;
}

// Called only after a successful build, so a refused or aborted press leaves the remembered
// choices alone.
void ContourSetupForm::Remember() {
  ContourLastTableKind = TN;
  ContourLastXItem = ListBoxX.ItemIndex;
  ContourLastYItem = ListBoxY.ItemIndex;
  ContourLastZItem = ListBoxZ.ItemIndex;
  ContourLastMethod = MethodBox.ItemIndex;
  ContourLastTab = TableIDBox.ItemIndex;
}

// Writes the choices as one macro command. With the first Parametric table, columns T, P and h and
// isometric lines, it begins "NEWCONTOURPLOT  TABLE=PAR1  X=T  Y=P  Z=h  TYPE=Isometric".
std::string ContourSetupForm::MacroLine() const {
  const TableForm* table = Table();
  const std::string tab = std::to_string(std::max(TableIDBox.ItemIndex, 0) + 1);
  std::string line = "NEWCONTOURPLOT  TABLE=";
  switch (TN) {
    case ParametricKind: line += "PAR" + tab; break;
    case LookupKind: line += "LOOK" + tab; break;
    case ArraysKind: line += "ARR"; break;
    default: line += "INT" + (table && table->Tabs.size() >= 2 ? tab : std::string("1")); break;
  }
  const auto entry = [](const SetupList& list) {
    return list.ItemIndex >= 0 && list.ItemIndex < list.Count()
               ? list.Items[static_cast<std::size_t>(list.ItemIndex)]
               : std::string();
  };
  line += "  X=" + entry(ListBoxX) + "  Y=" + entry(ListBoxY);
  // A block of cells has no z column to name.
  if (!is2D) line += "  Z=" + entry(ListBoxZ);
  if (!Contour3DPointsOn)
    line += std::string("  TYPE=") +
            (ContourBandsOn ? (GradientRB.Checked ? "Gradient" : "ColorBands") : "Isometric");
  line += LegendBox.Checked ? "  LEGEND=YES" : "  LEGEND=NO";
  line += "  RESOLUTION=" + std::to_string(ResolutionInd.Value);
  // Only the limits and intervals marked in LimitTyped are written.
  for (int a = 1; a <= 3; ++a)
    for (int w = 0; w < 3; ++w)
      if (LimitTyped[static_cast<std::size_t>(a)][static_cast<std::size_t>(w)])
        line += "  " + LimitKeyword(a, w) + "=" + LimitField(a, w).Text;
  return line.substr(0, 255);
}

// --- OK

void ContourSetupForm::OKBtnClick() {
  Focused = nullptr;
  // An Abort from here on, even before the gridding starts, ends the build.
  Abort = false;
  // Kept so that a failed press can return to the plot that was shown before.
  heldPlotNo_ = CurrentPlotNo;
  if (CurrentPlotNo > 0) MPRFreshen(CurrentPlotNo);
  madePlot_ = false;
  // Cleared before any check, so that a refusal before NewPlotLine does not touch a curve of an
  // earlier press.
  curve_ = backup_ = nullptr;
  if (!Table()) {
    ModalResult = Result::None;
    return;
  }
  // A new plot is created before the fields are checked, since the later steps work on
  // WorkingPlot; each refusal after this point therefore has to go through fail.
  if (!isUpdate && !isOverlay) {
    MPRPtr = CreateMPRPtr();
    ShowPlot(static_cast<std::int32_t>(PlotList.size()));
    madePlot_ = true;
  } else {
    MPRPtr = WorkingPlot.Source;
  }
  // Any refusal below removes the plot this press made.
  const auto fail = [this] {
    // The curve is taken out while its plot still exists; disposing of the plot comes after that.
    RemoveFailedCurve();
    ModalResult = Result::None;
    if (!madePlot_) return;
    for (std::size_t i = 0; i < PlotList.size(); ++i)
      if (PlotList[i].get() == MPRPtr) DisposePlot(static_cast<std::int32_t>(i) + 1);
    MPRPtr = nullptr;
    madePlot_ = false;
    // The earlier plot is shown again only if its number still exists.
    if (heldPlotNo_ >= 1 && heldPlotNo_ <= static_cast<std::int32_t>(PlotList.size()))
      ShowPlot(heldPlotNo_);
  };
  ModalResult = Result::OK;
  ErrorState = 0;
  aPlotInfo.TableNo = static_cast<SmallInt>(TN);
  aPlotInfo.PlotTableID = 0;
  // ReadRows, AskMissing and the stored row numbers depend on this, so it is set before the first
  // check.
  Offset = TN == ArraysKind ? 1 - MinArrayNumber : 0;
  if (!ReadRows()) return fail();
  ContourLabelsOn = LegendBox.Checked;
  FillTemplate();
  // Stops at the first refused field, so one press reports one problem. The intervals follow
  // because they need the limits.
  if (!ReadAxisLimits(1) || !ReadAxisLimits(2) || !ReadContourLevels()) return fail();
  ReadInterval(1);
  ReadInterval(2);
  PlotInfoRec& p = aPlotInfo;
  for (std::size_t a = 1; a <= 2; ++a) {
    p.MinorTicks[a] = 1;
    p.Ticksat239[a] = 0;
    p.ZeroLine[a] = 0;
  }
  p.ErrorBarButtonNo = p.ErrorBarColumnNo = p.ErrorBarTableNo = p.ErrorBarTableIDNo = {};
  p.ExtraB = {};
  DocumentSaved = false;
  // Recorded once the fields have passed, before the samples are read and gridded.
  if (MacroRecording) MacroMemoAdd(MacroLine());
  // NewPlotLine thins the samples with this number, so it cannot be set later.
  NGridX = ContourGridIntervals(ResolutionInd.Value);
  p.PlotType = Contour3DPointsOn ? PlotTypeInd::Plot3D
               : ContourBandsOn  ? PlotTypeInd::BandedPlot
                                 : PlotTypeInd::ContourPlot;
  if (!NewPlotLine()) return fail();
  ContourResolution = ResolutionInd.Value;
  Contour2DData = TableRB.Checked;
  ProgressPanel.Value = 0;
  ProgressPanel.Visible = true;
  XYZGrid grid;
  // 3-D points need no grid and go straight to BuildCurves.
  const bool gridded = Contour3DPointsOn || Grid(grid);
  ProgressPanel.Visible = false;
  if (!gridded || !BuildCurves(grid)) return fail();
  // Success: the curves belong to the plot now.
  PlotInfoRec* made = curve_;
  curve_ = nullptr;
  // The replaced curve is no longer needed. Its next still leads to curves that now belong to the
  // new one, so it is cut off before being freed.
  if (backup_) {
    backup_->next = nullptr;
    FreeCurveChain(backup_);
  }
  MPRPtr->UserCaption = CutCaption(TitleEdit.Text);
  WorkingPlot.UserCaption = MPRPtr->UserCaption;
  SetCaption(TitleEdit.Text);
  WorkingPlot.PlotWInfo.Description = DescriptionEdit.Text;
  WorkingPlot.PlotWInfo.PrintDescription = doPrintCB.Checked;
  MPRFreshen(CurrentPlotNo);
  Remember();
  // Only a plot made by this press has its tool bar moved, and only when a colour legend is shown;
  // the second refresh follows the possible change of window size.
  if (madePlot_ && made->PlotType == PlotTypeInd::BandedPlot &&
      WorkingPlot.PlotWInfo.BandedLegend) {
    KeepToolBarClearOfLegend();
    MPRFreshen(CurrentPlotNo);
  }
  if (made->PlotType == PlotTypeInd::BandedPlot)
    StoreBandChoices(*made, TableIDBox.ItemIndex, ListBoxX.ItemIndex, ListBoxY.ItemIndex,
                     ListBoxZ.ItemIndex);
  // A plot made by a macro does not take the focus.
  if (!DrivenByMacro) WindowOf<PlotWindow>().ShowFocus();
  PlotView().Repaint();
}

}  // namespace zol
