// The automatic-plot-data changes of the Modify Plot dialog: each choice of
// the Automatic plot data dialog is recorded per curve, applied by reading
// the curve's points from the table window again, undone when it was not
// applied before another curve is shown, and settled when the dialog ends.
//
// Every entry owns the point arrays its curve had before the first
// application (OldXYData); nothing is shared with the curve or with the
// Modify Plot dialog's undo copies.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "plot/plot_records.h"

namespace zol {

class HotWirePropForm;

struct HotWireChangeRec {
  PlotInfoRec* PlotInfoPtr = nullptr;
  int TN = 0;
  SmallInt FromRow = 0, ToRow = 0;  // table rows
  std::int32_t TableID = 0;
  bool NoTable = true;  // the new source names no table
  bool OldNoTable = true;
  SmallInt OldTableNo = 0;
  std::int32_t OldPlotTableID = 0;
  SmallInt OldFirstRun = 0, OldLastRun = 0;
  SmallInt OldNPts = 0;
  Extended OldConstValue = 0;
  std::array<SmallInt, 3> AxisVar{}, OldAxisVar{};
  std::array<std::string, 3> AxisName, OldAxisName;
  std::array<ValueArray, 3> OldXYData;
  bool OldXYDataTaken = false;  // OldXYData holds the arrays of the recording
  // The rows the curve's present points came from: an application that
  // reads the same rows keeps error bars set since the last one.
  SmallInt PointsFirstRun = 0, PointsLastRun = 0;
  bool Applied = false;
  bool Saved = false;
  bool AllRows = false, OldAllRows = false;
};

class HotWireChanges {
 public:
  // The dialog's choices for curve; current is the curve the dialog was
  // opened for (another curve keeps its own columns).
  void RecordHotWireChange(PlotInfoRec& curve, const PlotInfoRec& current,
                           const HotWirePropForm& dialog);
  // Applies curve's entry; nSelected curves are selected with firstSelected
  // shown.  False when a column of the new source is missing (message 482,
  // the curve stops following its table).
  bool FixHotWireUpdate(PlotInfoRec& curve, const PlotInfoRec& firstSelected, int nSelected);
  // The entries not applied give their curves back the old source; then
  // every entry goes (applied changes stay on their curves).
  void RevertHotWireChanges();
  // Cancel: every curve gets its old source back, an applied one also its
  // old points.
  void CancelChanges();
  // The end of the dialog: the replaced arrays are released.
  void Clear() { entries_.clear(); }
  const HotWireChangeRec* Entry(const PlotInfoRec& curve) const;
  bool empty() const { return entries_.empty(); }

 private:
  HotWireChangeRec* Find(const PlotInfoRec& curve);
  static void RestoreSource(const HotWireChangeRec& e, PlotInfoRec& c);
  std::vector<HotWireChangeRec> entries_;
};

}  // namespace zol
