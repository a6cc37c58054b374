/*
 * Reads the points of the working copy's curves again from their tables, sets limits for
 * automatically scaled axes and updates the text items tied to a curve. CheckHotWire drives the
 * pass: a curve first starts the axis trackers it defines, then ReadCurve finds its two columns
 * and reads their rows, feeding the trackers on the way. Rescale needs the trackers complete, so
 * it runs after the last curve, and the text items follow it. The changed flag passed through
 * these steps decides whether the working copy is stored. IntegralValue works on a curve's points
 * alone.
 */
#include "plot/hot_wire.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/drawing_state.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "plot/axis_limits.h"
#include "plot/plot_coordinates.h"
#include "plot/plot_list.h"
#include "plot/plot_tables.h"
#include "plot/plot_undo.h"
#include "plot/plot_view_link.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

// These numbers index both the trackers and AutoAxisScaling, so they must stay in step with that
// array; slot 0 of the trackers is unused.
constexpr int XTracker = 1, YTracker = 2, Y2Tracker = 3;

// The least and greatest values met on one axis, from its defining curve on.
struct AxisTracker {
  Extended Least = 1E+3999L;
  Extended Greatest = -1E+3999L;
  bool TookValue = false;
  PlotInfoRec* Defining = nullptr;

  // Values are dropped until a defining curve is set. The two tests are separate because the first
  // value has to become both ends: after a single 5, Least and Greatest are both 5.
  void Take(Extended v) {
    if (!Defining) return;
    if (v < Least) {
      Least = v;
      TookValue = true;
    }
    if (v > Greatest) {
      Greatest = v;
      TookValue = true;
    }
  }
};
using Trackers = std::array<AxisTracker, 4>;

// The rows of a curve's table: its first column and row count, and the
// window of its kind.
struct CurveSource {
  TableForm* Window = nullptr;
  TDataLink* FirstColumn = nullptr;
  std::int32_t Rows = 0;
};

// True when both columns hold at least NPts values, which the indexing in ReadRunRange,
// PlaceAnchoredItem and IntegralValue relies on. A count below 1 fails before its unsigned form is
// compared.
bool HasPoints(const PlotInfoRec& curve) {
  const auto n = static_cast<std::size_t>(curve.NPts);
  return curve.NPts >= 1 && curve.XYData[1] && curve.XYData[2] && curve.XYData[1]->size() >= n &&
         curve.XYData[2]->size() >= n;
}

// Kinds 1 to 3: the curve's table, the window's live copy when it is shown.
bool FindListedTable(PlotInfoRec& curve, CurveSource& source) {
  const int kind = curve.TableNo;
  // An Arrays curve marked as having no table is pointed at ID 1 once the list is no longer empty.
  // This comes before the lookup, which sets the mark again when it finds nothing.
  if (kind == ArraysKind && curve.NoTable && !TableLists[kind].empty()) {
    curve.NoTable = false;
    curve.PlotTableID = 1;
  }
  MultipleTableRec* table = ResolvePlotTable(curve);
  if (!table) {
    curve.NoTable = true;
    curve.PlotTableID = 0;
    return false;
  }
  source.Window = TableWindows[kind];
  if (!source.Window) return false;
  std::int32_t columns = 0;
  source.Window->MultipleTableRowsCols(table->ID, source.Rows, columns);
  source.FirstColumn =
      table->ID == source.Window->MultipleTableID ? source.Window->FirstDataLink : table->FirstLink;
  return true;
}

// Shows the Integral table's run that a curve names for as long as it lives,
// then the run shown before.
class IntegralRunShown {
 public:
  explicit IntegralRunShown(TableForm* window) : window_(window) {
    if (window_) earlierTab_ = window_->TabIndex;
  }
  ~IntegralRunShown() {
    // Nothing is put back when no run was selected (wanted_ is 0, which also covers a null window)
    // or when the wanted run was on display already: with FirstPRun 1 and earlier tab 2, that is
    // run 3.
    if (wanted_ == 0 || wanted_ == earlierTab_ + window_->FirstPRun) return;
    window_->TabIndex = earlierTab_;
    window_->TabControl1Change();
  }
  IntegralRunShown(const IntegralRunShown&) = delete;
  IntegralRunShown& operator=(const IntegralRunShown&) = delete;

  // The run's tab; false when the table has no such run.
  bool Show(std::int32_t run) {
    const auto tabs = static_cast<std::int32_t>(window_->Tabs.size());
    // Runs count from FirstPRun, tabs from 0: with FirstPRun 3 and 4 tabs, runs 3 to 6 are
    // accepted and run 5 selects tab 2.
    if (tabs == 0 || run < window_->FirstPRun || run >= tabs + window_->FirstPRun) return false;
    wanted_ = run;
    window_->TabIndex = run - window_->FirstPRun;
    window_->TabControl1Change();
    return true;
  }

 private:
  TableForm* window_;
  std::int32_t earlierTab_ = -1;
  std::int32_t wanted_ = 0;
};

// Arrays columns are matched by name, those of the other kinds by variable number. The first match
// wins; on nullptr ReadCurve leaves the curve as it is.
TDataLink* FindColumn(const PlotInfoRec& curve, TDataLink* first, int axis) {
  for (TDataLink* link = first; link; link = link->Next) {
    if (curve.TableNo == ArraysKind ? DataLinkColumnName(link) == curve.AxisName[axis]
                                    : link->VarNo == curve.AxisVar[axis])
      return link;
  }
  return nullptr;
}

Extended CellValue(const PlotInfoRec& curve, const TDataLink& column, int axis, std::int32_t row) {
  // Rows count from 1: a run range from a document that starts lower reads
  // nothing there.
  if (row < 1) return UnsetValue;
  // An axis of style StrVar takes the row number itself as its value, whatever the column holds:
  // row 7 plots at 7.
  if (curve.Style[axis] == StrVar) return row;
  return static_cast<std::size_t>(row) < column.Data.size() ? column.Data[row] : UnsetValue;
}

// Error-bar arrays follow a new point count: survivors keep their values.
void ResizeErrorBars(PlotInfoRec& curve) {
  // Added entries start at 0; an axis without a bar array stays without one.
  for (int axis = 1; axis <= 2; ++axis)
    for (ValueArray* bars : {&curve.Uncertainty[axis], &curve.MUncertainty[axis]})
      if (*bars) (*bars)->resize(static_cast<std::size_t>(curve.NPts), 0);
}

// A curve over all rows of its table gets every complete row as a point
// once their number changed; true when the rebuild was due.
bool RebuildAllRows(PlotInfoRec& curve, const std::array<TDataLink*, 3>& columns, std::int32_t rows,
                    bool& changed) {
  if (!curve.HotWire || !curve.PlotAllRowsinTable || rows <= 0) return false;
  CurveValues xs, ys;
  for (std::int32_t row = 1; row <= rows; ++row) {
    const Extended x = CellValue(curve, *columns[1], 1, row);
    const Extended y = CellValue(curve, *columns[2], 2, row);
    if (x == UnsetValue || y == UnsetValue) continue;
    xs.push_back(x);
    ys.push_back(y);
  }
  const auto complete = static_cast<std::int32_t>(xs.size());
  // LastRun keeps the number of complete rows from the last rebuild. When it is unchanged, false
  // lets ReadRunRange refresh the values in place.
  if (curve.LastRun == complete) return false;
  // Too few or too many complete rows leave the old points standing; true still keeps ReadCurve
  // from reading a run range.
  if (complete < 2 || complete > MaxCurvePoints) return true;
  // Count, values and error bars change together, because HasPoints rejects a curve whose arrays
  // are shorter than NPts.
  curve.NPts = curve.LastRun = static_cast<SmallInt>(complete);
  curve.XYData[1] = std::move(xs);
  curve.XYData[2] = std::move(ys);
  ResizeErrorBars(curve);
  changed = true;
  return true;
}

// The error bar of point k from the row's uncertainty; bars that cannot be
// reached are switched off.
void ReadErrorBar(PlotInfoRec& curve, const CurveSource& source, const TDataLink& column, int axis,
                  std::int32_t row, std::size_t k) {
  // Bars with a nonzero ErrorBarButtonNo are left as they are, and so are those of a curve without
  // HotWire.
  if (!curve.HotWire || !curve.DoUncertainty[axis] || !curve.Uncertainty[axis] ||
      curve.ErrorBarButtonNo[axis] != 0)
    return;
  CurveValues& bars = *curve.Uncertainty[axis];
  const VariableRec* v = MainBlock && column.VarNo >= 1 && column.VarNo <= MainBlock->NVars
                             ? MainBlock->Variable[column.VarNo]
                             : nullptr;
  if (!v || k >= bars.size()) {
    curve.DoUncertainty[axis] = false;
    return;
  }
  // The bar stays 0 when the window shows no uncertainties or the variable has none; only a row
  // beyond the uncertainty data switches the bars off.
  Extended bar = 0;
  if (source.Window->ShowUncertainty && v->UncertaintyPos >= 0 && v->Uncertainty != UnsetValue) {
    if (row < 0 || static_cast<std::size_t>(row) >= column.UncertData.size()) {
      curve.DoUncertainty[axis] = false;
      return;
    }
    bar = column.UncertData[row];
  }
  bars[k] = bar;
}

// Rows FirstRun to LastRun become the curve's points, as many as it has.
void ReadRunRange(PlotInfoRec& curve, const CurveSource& source,
                  const std::array<TDataLink*, 3>& columns, Trackers& trackers, bool& changed) {
  // A reversed range, or one that ends past the table, reads nothing and the curve keeps its
  // points.
  if (!(curve.FirstRun <= curve.LastRun && curve.LastRun <= source.Rows)) return;
  // k counts points, not rows, so an incomplete row leaves no hole: if row 2 of rows 1 to 4 is
  // incomplete, rows 1, 3 and 4 go to indexes 0, 1 and 2.
  std::size_t k = 0;
  for (std::int32_t row = curve.FirstRun; row <= curve.LastRun; ++row) {
    const std::array<Extended, 3> v{0, CellValue(curve, *columns[1], 1, row),
                                    CellValue(curve, *columns[2], 2, row)};
    if (v[1] == UnsetValue || v[2] == UnsetValue) continue;
    // The arrays are not grown here, so reading stops once NPts points are filled.
    if (k + 1 > static_cast<std::size_t>(curve.NPts)) break;
    for (int axis = 1; axis <= 2; ++axis) {
      Extended& point = (*curve.XYData[axis])[k];
      // Without HotWire the stored point stays, yet it still goes to the tracker below and so
      // counts for automatic scaling. The comparison has to come before the point is overwritten.
      if (curve.HotWire) {
        if (v[axis] != point) changed = true;
        point = v[axis];
      }
      const int t = axis == 1 ? XTracker : curve.YScale > 1 ? Y2Tracker : YTracker;
      trackers[t].Take(point);
      ReadErrorBar(curve, source, *columns[axis], axis, row, k);
    }
    ++k;
  }
}

// Finds the table and columns of one curve and reads them. The IntegralRunShown object has to live
// until the rows are read, since the columns are taken while that run is on display; leaving the
// function brings the earlier run back.
void ReadCurve(PlotInfoRec& curve, Trackers& trackers, bool& changed) {
  if (curve.TableNo < ParametricKind || curve.TableNo > IntegralKind || !HasPoints(curve)) return;
  CurveSource source;
  TableForm* integral = curve.TableNo == IntegralKind ? TableWindows[IntegralKind] : nullptr;
  IntegralRunShown run(integral);
  if (curve.TableNo == IntegralKind) {
    if (!integral) return;
    const bool tabbed = !integral->Tabs.empty();
    // ID 0 is accepted only for an Integral table without tabs; another ID must name a run that
    // Show can select.
    if (curve.PlotTableID == 0 ? tabbed : !run.Show(curve.PlotTableID)) return;
    source.Window = integral;
    source.FirstColumn = integral->FirstDataLink;
    source.Rows = TableNR[IntegralKind];
  } else if (!FindListedTable(curve, source)) {
    return;
  }
  const std::array<TDataLink*, 3> columns{nullptr, FindColumn(curve, source.FirstColumn, 1),
                                          FindColumn(curve, source.FirstColumn, 2)};
  if (!columns[1] || !columns[2]) return;
  if (RebuildAllRows(curve, columns, source.Rows, changed)) return;
  ReadRunRange(curve, source, columns, trackers, changed);
}

// The curves that receive a rescaled axis, and the fields they take.
void ShareAxis(PlotInfoRec* first, int t) {
  PlotInfoRec* source = first;
  if (t == Y2Tracker) {
    source = first->next;
    while (source && source->YScale != 2) source = source->next;
    if (!source) return;
  }
  const int a = t == XTracker ? 1 : 2;
  for (PlotInfoRec* c = first; c; c = c->next) {
    if (c == source) continue;
    const bool receives = t == XTracker   ? c->XScale == 1
                          : t == YTracker ? c->YScale == source->YScale
                                          : c->YScale == 2;
    if (!receives) continue;
    c->MinV[a] = source->MinV[a];
    c->MaxV[a] = source->MaxV[a];
    c->LogLinear[a] = source->LogLinear[a];
    c->ZeroLine[a] = source->ZeroLine[a];
    // Receivers on the X axis keep their own MajorTicks; only the Y axes pass the count on.
    if (t != XTracker) c->MajorTicks[a] = source->MajorTicks[a];
  }
}

// Needs the trackers of all curves, as one late value can move a limit. An axis without automatic
// scaling, a defining curve or a taken value keeps its limits.
void Rescale(PlotInfoRec* first, const Trackers& trackers, bool& changed) {
  const auto& autoScaling = WorkingPlot.PlotWInfo.AutoAxisScaling;
  for (int t = XTracker; t <= Y2Tracker; ++t) {
    const AxisTracker& tracker = trackers[t];
    if (!autoScaling[t] || !tracker.TookValue || !tracker.Defining) continue;
    PlotInfoRec& curve = *tracker.Defining;
    const int a = t == XTracker ? 1 : 2;
    const bool logarithmic = curve.LogLinear[a] == 1;
    const RoundedAxis axis = RoundAxisLimits(tracker.Least, tracker.Greatest, logarithmic);
    if (!axis.Usable) continue;
    curve.MinV[a] = axis.Min;
    curve.MaxV[a] = axis.Max;
    curve.MajorTicks[a] = static_cast<SmallInt>(axis.MajorTicks);
    if (logarithmic) {
      curve.Style[a] = FloatDecimal;
      curve.PlotDigits[a] = 0;
    } else {
      curve.Style[a] = Auto;
      // A linear axis from 0 to 10 with 5 major ticks gets Interval 2; the logarithmic branch
      // leaves Interval alone.
      curve.Interval[a] = (axis.Max - axis.Min) / axis.MajorTicks;
    }
    ShareAxis(first, t);
    DocumentSaved = false;
    changed = true;
  }
}

// The trackers whose defining curve this is start with it.
void StartTrackers(PlotInfoRec& curve, Trackers& trackers) {
  // Has to run before ReadCurve, because Take ignores values until Defining is set. The first
  // curve that reaches this point defines the X axis, whichever Y axis it uses.
  if (!trackers[XTracker].Defining) trackers[XTracker].Defining = &curve;
  if (curve.YScale == 1 && !trackers[YTracker].Defining) trackers[YTracker].Defining = &curve;
  if (curve.YScale == 2 && !trackers[Y2Tracker].Defining) trackers[Y2Tracker].Defining = &curve;
}

// Tables are read only for an automatic axis or a HotWire curve, and not while printing. Text
// items do not depend on this test.
bool CurvesToHandle(const PlotWInfoRec& info) {
  if (Printing) return false;
  for (int t = XTracker; t <= Y2Tracker; ++t)
    if (info.AutoAxisScaling[t]) return true;
  for (const PlotInfoRec* c = info.FirstPlotInfo; c; c = c->next)
    if (c->HotWire) return true;
  return false;
}

PlotInfoRec* CurveNumbered(SmallInt plotNo) {
  for (PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo; c; c = c->next)
    if (c->PlotNo == plotNo) return c;
  return nullptr;
}

// An item anchored to a curve point follows the point; its size is measured
// again at the next drawing.
void PlaceAnchoredItem(PlotTextRec& item, bool& changed) {
  // LegendPlotNo holds the curve's number negated, so -3 follows the curve with PlotNo 3. PointNo
  // counts from 1, the arrays from 0.
  if (item.PointNo < 1 || item.LegendPlotNo > -1) return;
  const PlotInfoRec* curve = CurveNumbered(static_cast<SmallInt>(-item.LegendPlotNo));
  if (!curve || item.PointNo > curve->NPts || !HasPoints(*curve)) return;
  const std::size_t k = static_cast<std::size_t>(item.PointNo) - 1;
  // The offsets could carry a far point past what a rectangle holds.
  const auto held = [](int v) { return std::clamp(v, -FarPixel, FarPixel); };
  const int x = held(ValueToPixel(*curve, 1, (*curve->XYData[1])[k]) + item.PointOffsetX + 6);
  const int y = held(ValueToPixel(*curve, 2, (*curve->XYData[2])[k]) + item.PointOffsetY - 10);
  // An item that has not moved keeps its measured box and causes no repaint.
  if (x == item.theRect.Left && y == item.theRect.Top) return;
  item.theRect = {static_cast<SmallInt>(x), static_cast<SmallInt>(y), 999, 999};
  changed = true;
}

// An integral item shows the integral of its curve between its name part
// (up to "=") and its units part (from " [").
bool RewriteIntegralItem(PlotTextRec& item) {
  bool rewritten = false;
  for (const PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo; c; c = c->next) {
    if (c->PlotNo != -item.VarNo) continue;
    const std::string& text = item.theText;
    const std::size_t bracket = text.find(" [");
    const std::string tail = bracket == std::string::npos ? "" : text.substr(bracket);
    const std::size_t equals = text.find('=');
    // For "A = 3 [kJ]" and an integral of 4.5, head is "A = " and tail " [kJ]", giving "A = 4.5
    // [kJ]". A missing "=" or " [" leaves its part empty. Both are copies, since text refers to
    // the string replaced next.
    const std::string head = equals == std::string::npos ? "" : text.substr(0, equals + 1) + " ";
    item.theText = CutShortString(head + Integral(*c) + tail);
    rewritten = true;
  }
  return rewritten;
}

}  // namespace

// Fewer than 2 points give 0 with ok true; arrays shorter than the count, or a sum that is not
// finite, give ok false.
Extended IntegralValue(const PlotInfoRec& curve, bool& ok) {
  ok = false;
  const int n = curve.NPts;
  if (n >= 1 && !HasPoints(curve)) return 0;
  ok = true;
  if (n < 2) return 0;
  const CurveValues& xs = *curve.XYData[1];
  const CurveValues& ys = *curve.XYData[2];
  const auto X = [&](int i) { return xs[static_cast<std::size_t>(i - 1)]; };
  const auto Y = [&](int i) { return ys[static_cast<std::size_t>(i - 1)]; };
  Extended sum = 0;
  Extended h = X(2) - X(1);
  // The number of equally spaced intervals ending at point i that are not yet in the sum, from 1
  // to 3.
  int open = 1;
  for (int i = 2; i <= n; ++i) {
    const Extended next = i < n ? X(i + 1) - X(i) : 0;
    // The tolerance is relative and uses magnitudes, so descending X works too. The 0 used after
    // the last point closes the final run, and the negated test also closes it when h is 0.
    if (!(std::fabs(next - h) < 1E-6L * std::fabs(h))) {
      if (open == 1) sum += h * (Y(i - 1) + Y(i)) / 2;
      // X 0, 1, 2 with Y 0, 1, 4 gives 2 * 1 * (0 + 4 + 4) / 6 = 2.667.
      if (open == 2) sum += 2 * h * (Y(i - 2) + 4 * Y(i - 1) + Y(i)) / 6;
      if (open == 3) sum += 3 * h * (Y(i - 3) + 3 * Y(i - 2) + 3 * Y(i - 1) + Y(i)) / 8;
      open = 1;
    } else if (open == 3) {
      // A fourth equal interval lies ahead: the first two are summed now and the third stays open
      // with the coming one. Five evenly spaced points thus make two Simpson pairs; six make one
      // pair and a three-eighths step.
      sum += 2 * h * (Y(i - 3) + 4 * Y(i - 2) + Y(i - 1)) / 6;
      open = 2;
    } else {
      ++open;
    }
    h = next;
  }
  ok = std::isfinite(sum);
  return sum;
}

std::string Integral(const PlotInfoRec& curve) {
  bool ok = false;
  const Extended sum = IntegralValue(curve, ok);
  if (!ok) return "?";
  const std::string text = ValueToText(DecForm{Auto, 4}, sum);
  return text.empty() ? "?" : text;
}

void CheckHotWire() {
  PlotWorkingCopy& w = WorkingPlot;
  PlotInfoRec* first = w.PlotWInfo.FirstPlotInfo;
  bool changed = false;
  if (CurvesToHandle(w.PlotWInfo)) {
    if (!first || ReadingModel) return;
    Trackers trackers;
    for (PlotInfoRec* curve = first; curve; curve = curve->next) {
      // Skipped before StartTrackers, so a curve without X values defines no axis.
      if (!curve->XYData[1]) continue;
      StartTrackers(*curve, trackers);
      ReadCurve(*curve, trackers, changed);
    }
    Rescale(first, trackers, changed);
  }
  bool rewritten = false;
  if (!Printing) {
    for (auto& item : *w.PlotTextList) {
      PlaceAnchoredItem(*item, changed);
      if (item->VarNo < 0 && RewriteIntegralItem(*item)) rewritten = true;
    }
  }
  if (changed || rewritten) PlotView().Repaint();
  // A rewritten integral text alone repaints the view but leaves the undo copies and the stored
  // plot as they are.
  if (!changed) return;
  ClearUndo();
  StoreWorkingCopy();
}

}  // namespace zol
