/*
 * Moves curves of the plot to another table source and back. RecordHotWireChange saves a curve's
 * old source and writes most of the new one to the curve; FixHotWireUpdate then reads the points
 * from the table window and sets the old arrays aside. RevertHotWireChanges and CancelChanges put
 * saved sources back and drop the entries. Entries hold plain pointers to their curves, so the
 * curves must stay at their addresses until the entries are cleared.
 */
#include "windows/plot/plot_data_changes.h"

#include "core/alerts.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/text_helpers.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "windows/plot/automatic_plot_data_dialog.h"

namespace zol {

namespace {

// The column of the window's shown table: an Arrays column by its title,
// the others by their variable (or column) number.
const TDataLink* SourceColumn(const TableForm& window, const HotWireChangeRec& e, int axis) {
  for (const TDataLink* l = window.FirstDataLink; l; l = l->Next) {
    // Only the column title is trimmed here; AxisName has to match the trimmed title exactly.
    const bool match = e.TN == ArraysKind ? TrimBlanks(DataLinkColumnName(l)) == e.AxisName[axis]
                                          : l->VarNo == e.AxisVar[axis];
    if (match) return l;
  }
  return nullptr;
}

// A row outside the column reads as unset, so a range longer than the table loses those rows
// instead of failing.
Extended Cell(const TDataLink& column, std::int32_t row) {
  return row >= 0 && static_cast<std::size_t>(row) < column.Data.size()
             ? column.Data[static_cast<std::size_t>(row)]
             : UnsetValue;
}

}  // namespace

// Curves are matched by address. The answer points into the vector and is good only until an entry
// is added or the entries are cleared.
HotWireChangeRec* HotWireChanges::Find(const PlotInfoRec& curve) {
  for (HotWireChangeRec& e : entries_)
    if (e.PlotInfoPtr == &curve) return &e;
  return nullptr;
}

const HotWireChangeRec* HotWireChanges::Entry(const PlotInfoRec& curve) const {
  for (const HotWireChangeRec& e : entries_)
    if (e.PlotInfoPtr == &curve) return &e;
  return nullptr;
}

void HotWireChanges::RecordHotWireChange(PlotInfoRec& curve, const PlotInfoRec& current,
                                         const HotWirePropForm& dialog) {
  HotWireChangeRec* e = Find(curve);
  if (!e) {
    entries_.emplace_back();
    e = &entries_.back();
    e->PlotInfoPtr = &curve;
  }
  // Only the first recording saves the old source. A second choice for the same curve keeps it, so
  // Cancel goes back to the state before the dialog's first change and not to the choice in
  // between.
  if (!e->Saved) {
    e->OldTableNo = curve.TableNo;
    e->OldPlotTableID = curve.PlotTableID;
    e->OldNoTable = curve.NoTable;
    e->OldFirstRun = curve.FirstRun;
    e->OldLastRun = curve.LastRun;
    e->OldAllRows = curve.PlotAllRowsinTable;
    e->OldConstValue = curve.ConstValue;
    e->OldNPts = curve.NPts;
    e->OldAxisVar = curve.AxisVar;
    e->OldAxisName = curve.AxisName;
    e->PointsFirstRun = curve.FirstRun;
    e->PointsLastRun = curve.LastRun;
  }
  e->TN = dialog.TN;
  // The Arrays table's rows from the array indices.
  const int offset = dialog.TN == ArraysKind ? MinArrayNumber - 1 : 0;
  e->FromRow = static_cast<SmallInt>(dialog.FromRowI - offset);
  e->ToRow = static_cast<SmallInt>(dialog.ToRowI - offset);
  // The curve gets its new rows and table at once, while its points, NPts, TableNo and axis
  // columns stay as they are until FixHotWireUpdate.
  curve.FirstRun = e->FromRow;
  curve.LastRun = e->ToRow;
  e->AllRows = curve.PlotAllRowsinTable = dialog.DoAllRows;
  e->TableID = curve.PlotTableID = dialog.TableID;
  e->NoTable = curve.NoTable = dialog.NoTable;
  e->Applied = false;
  e->Saved = true;
  const bool own = &curve == &current;
  e->AxisVar = own ? dialog.AxisVar : e->OldAxisVar;
  e->AxisName = own ? dialog.AxisName : e->OldAxisName;
}

bool HotWireChanges::FixHotWireUpdate(PlotInfoRec& curve, const PlotInfoRec& firstSelected,
                                      int nSelected) {
  HotWireChangeRec* e = Find(curve);
  if (!e) return true;
  // With several curves selected, the others follow only if the shown curve already uses the table
  // kind of their entry. As that curve's TableNo changes when its own entry is applied, it has to
  // be applied before them.
  if (nSelected >= 2 && &curve != &firstSelected && firstSelected.TableNo != e->TN) return true;
  const TableForm* window =
      e->TN >= ParametricKind && e->TN <= IntegralKind ? TableWindows[e->TN] : nullptr;
  if (!window) return true;
  const TDataLink* x = SourceColumn(*window, *e, 1);
  const TDataLink* y = SourceColumn(*window, *e, 2);
  // Both columns are looked up before the points are touched, so a failure here leaves the old
  // points in place.
  if (!x || !y) {
    ShowAlert(GetMessageText(ErrPlotDataMissing), AlertWarning, true);
    curve.HotWire = false;
    return false;
  }
  curve.TableNo = static_cast<SmallInt>(e->TN);
  curve.FirstRun = e->FromRow;
  curve.LastRun = e->ToRow;
  curve.PlotAllRowsinTable = e->AllRows;
  if (e->TN != ArraysKind) curve.PlotTableID = e->TableID;
  curve.AxisVar = e->AxisVar;
  curve.AxisName = e->AxisName;

  CurveValues xs, ys;
  for (std::int32_t row = curve.FirstRun; row <= curve.LastRun; ++row) {
    const Extended xv = Cell(*x, row), yv = Cell(*y, row);
    // A row counts only when both cells are set, which keeps the two arrays equally long. Rows 1
    // to 3 with Y unset in row 2 give two points.
    if (xv == UnsetValue || yv == UnsetValue) continue;
    xs.push_back(xv);
    ys.push_back(yv);
  }
  const auto count = static_cast<SmallInt>(xs.size());
  // Error values no longer fit points that changed.  (Compared with the
  // rows of the points the curve has now, not of those at the recording:
  // Apply pressed again would otherwise drop error bars set meanwhile.)
  if (count != curve.NPts || curve.FirstRun != e->PointsFirstRun ||
      curve.LastRun != e->PointsLastRun) {
    for (std::size_t a = 1; a <= 2; ++a) {
      curve.DoUncertainty[a] = false;
      curve.Uncertainty[a].reset();
      curve.MUncertainty[a].reset();
      curve.ErrorBarButtonNo[a] = curve.ErrorBarButtonNo[a + 2] = 0;
    }
  }
  // These three are updated only after the comparison above, which needs the values of the
  // previous points.
  curve.NPts = count;
  e->PointsFirstRun = curve.FirstRun;
  e->PointsLastRun = curve.LastRun;
  // The arrays of the recording are kept for Cancel; those of an earlier
  // application of this entry are simply replaced.
  if (!e->OldXYDataTaken) {
    // Has to happen before the new arrays are moved in below, or Cancel would have no old points
    // to give back.
    e->OldXYData[1] = std::move(curve.XYData[1]);
    e->OldXYData[2] = std::move(curve.XYData[2]);
    e->OldXYDataTaken = true;
  }
  curve.XYData[1] = std::move(xs);
  curve.XYData[2] = std::move(ys);
  e->Applied = true;
  return true;
}

// NPts and the arrays are left to the callers, which treat them differently.
void HotWireChanges::RestoreSource(const HotWireChangeRec& e, PlotInfoRec& c) {
  c.FirstRun = e.OldFirstRun;
  c.LastRun = e.OldLastRun;
  c.PlotAllRowsinTable = e.OldAllRows;
  c.TableNo = e.OldTableNo;
  c.ConstValue = e.OldConstValue;
  c.PlotTableID = e.OldPlotTableID;
  c.NoTable = e.OldNoTable;
  c.AxisVar = e.OldAxisVar;
  c.AxisName = e.OldAxisName;
}

void HotWireChanges::RevertHotWireChanges() {
  for (const HotWireChangeRec& e : entries_) {
    if (e.Applied) continue;
    RestoreSource(e, *e.PlotInfoPtr);
    e.PlotInfoPtr->NPts = e.OldNPts;
  }
  // Dropping the applied entries also releases their old arrays, so a later CancelChanges can no
  // longer undo them.
  entries_.clear();
}

void HotWireChanges::CancelChanges() {
  for (HotWireChangeRec& e : entries_) {
    PlotInfoRec& c = *e.PlotInfoPtr;
    RestoreSource(e, c);
    if (!e.Applied) continue;
    c.NPts = e.OldNPts;
    // The arrays can be moved out since the entries are cleared right after; NPts above has to go
    // back together with them.
    if (e.OldXYDataTaken) {
      c.XYData[1] = std::move(e.OldXYData[1]);
      c.XYData[2] = std::move(e.OldXYData[2]);
    }
  }
  entries_.clear();
}

}  // namespace zol
