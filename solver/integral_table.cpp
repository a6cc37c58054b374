/*
 * Records an integration in the open Integral table and plays it in the Diagram window. The
 * stepping calls StoreIntegralRow after each solved point; it writes row 1 at the start, then
 * either stores each step or interpolates rows at fixed intervals. LastValue in the columns
 * carries the previous point from call to call and TableRow the last row reached, so calls must
 * come in stepping order. GrowIntegralTable makes room on demand, and stored rows go on to
 * AnimateIntegralStep.
 */
#include "solver/integral_table.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <new>
#include <thread>

#include "core/error_state.h"
#include "core/memory.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/progress_window.h"
#include "core/ticks.h"
#include "core/user_interface.h"
#include "core/windows/diagram_window.h"
#include "core/windows/integral_table_window.h"
#include "core/windows/plot_window.h"
#include "tables/table_run_settings.h"

namespace zol {

namespace {

constexpr std::int32_t RowsAddedAtOnce = 1000;
// A point this close to a row's t (in intervals) counts as on it.
constexpr Extended RowTolerance = 1E-5L;

Extended ColumnVariableValue(const IntegralTableColumn& column) {
  const BlockRec& block = *CurrentBlock;
  if (column.VarNo < 1 || column.VarNo > block.NVars) return UnsetValue;
  return block.Variable[column.VarNo]->Value;
}

// Makes room for the row; false after error 75.
bool RowExists(IntegralTableData& table, std::int32_t row) {
  while (row > table.RowCount) {
    if (!GrowIntegralTable(table)) return false;
  }
  return true;
}

// LastValue is set even when the row lies outside the column, because the next point is compared
// with it or interpolated from it.
void WriteCell(IntegralTableColumn& column, std::int32_t row, Extended value) {
  if (row >= 0 && static_cast<std::size_t>(row) < column.Data.size()) column.Data[row] = value;
  column.LastValue = value;
}

Extended Direction(const IntegralInfoRec& record) {
  return record.IntEnd - record.IntStart < 0 ? -1 : 1;
}

// A row is added only when t has moved on in the direction of integration; otherwise the current
// row is overwritten. Stepping down from 9 to 8 gives -1 * (8 - 9) = 1, a new row, while the
// closing call at an unchanged t gives 0 and rewrites the last one.
void StoreEveryStep(IntegralTableData& table, IntegralInfoRec& record, Extended t) {
  const Extended previous = table.Columns[0].LastValue;
  if (record.TableRow == 0 || Direction(record) * (t - previous) > 0) {
    if (!RowExists(table, record.TableRow + 1)) return;
    record.TableRow += 1;
  }
  for (IntegralTableColumn& column : table.Columns)
    WriteCell(column, record.TableRow, ColumnVariableValue(column));
  AnimateIntegralStep(record.TableRow, t);
}

// Rows lie at IntStart + (row - 1) * OutputInterval; the last one at IntEnd.
class IntervalRows {
 public:
  explicit IntervalRows(const IntegralInfoRec& record)
      : record_(record), interval_(std::fabs(record.OutputInterval)) {
    // From 0 to 1 at interval 0.3 the span is 3.33, so last_ is 4 + 1 = 5, with rows at 0, 0.3,
    // 0.6, 0.9 and 1. The tolerance keeps a span of 4 plus rounding from gaining an extra row.
    const Extended span = std::fabs(record.IntEnd - record.IntStart) / interval_;
    last_ = static_cast<std::int32_t>(std::max<Extended>(std::ceil(span - RowTolerance), 0)) + 1;
  }

  // The last row at or before x.
  std::int32_t RowOf(Extended x) const {
    // The last interval may be short: in a run from 0 to 1 at 0.3, the formula below would put 1
    // in row 4, not 5.
    if (x == record_.IntEnd) return last_;
    const Extended rows = std::fabs(x - record_.IntStart) / interval_ + RowTolerance;
    return static_cast<std::int32_t>(std::min<Extended>(std::trunc(rows) + 1, last_));
  }

  Extended RowT(std::int32_t row) const {
    if (row >= last_) return record_.IntEnd;
    return record_.IntStart + Direction(record_) * (row - 1) * interval_;
  }

 private:
  const IntegralInfoRec& record_;
  Extended interval_;
  std::int32_t last_;
};

// Fills the rows passed since the last point by linear interpolation between
// it and t; then t's values are the columns' last values.
void StoreAtIntervals(IntegralTableData& table, IntegralInfoRec& record, Extended t) {
  // IntervalRows divides by the interval, so zero must leave here.
  if (record.OutputInterval == 0) return;
  const IntervalRows rows(record);
  const Extended previousT = table.Columns[0].LastValue;
  // With start 0 and interval 0.1, a step from 0.25 to 0.48 gives from = 4 and to = 5, the rows at
  // 0.3 and 0.4. A step that passes no row leaves the loop empty.
  const std::int32_t from = rows.RowOf(previousT) + 1;
  const std::int32_t to = rows.RowOf(t);
  for (std::int32_t row = from; row <= to; ++row) {
    if (!RowExists(table, row)) return;
    const Extended rowT = rows.RowT(row);
    for (IntegralTableColumn& column : table.Columns) {
      const Extended now = ColumnVariableValue(column);
      Extended value = now;
      if (t != previousT)
        value = column.LastValue + (now - column.LastValue) * (rowT - previousT) / (t - previousT);
      if (static_cast<std::size_t>(row) < column.Data.size()) column.Data[row] = value;
    }
    record.TableRow = std::max(record.TableRow, row);
    AnimateIntegralStep(row, rowT);
  }
  // Only now may LastValue change, since every row above interpolates from the previous point.
  for (IntegralTableColumn& column : table.Columns) column.LastValue = ColumnVariableValue(column);
}

}  // namespace

bool TableBelongsTo(const IntegralTableData& table, std::int32_t d) {
  // If the record compiled as 2 now stands first, IntegralOrder[1] is 2 and a table with Record 2
  // matches d = 1.
  const std::int32_t compiled = CurrentBlock->IntegralOrder[d];
  return (compiled > 0 ? compiled : d) == table.Record;
}

void StoreIntegralRow(std::int32_t d, Extended t) {
  IntegralTableData* table = OpenIntegralTable();
  if (!table || !TableBelongsTo(*table, d) || table->Columns.empty()) return;
  IntegralInfoRec& record = CurrentBlock->IntegralInfo[d];
  if (record.IntStart == record.IntCurrent) {
    if (!RowExists(*table, 1)) return;
    for (IntegralTableColumn& column : table->Columns)
      WriteCell(column, 1, ColumnVariableValue(column));
    // A stepping run again inside another one starts its rows afresh.
    record.TableRow = 1;
  }
  if (record.EveryStep) {
    StoreEveryStep(*table, record, t);
  } else {
    StoreAtIntervals(*table, record, t);
  }
}

bool GrowIntegralTable(IntegralTableData& table) {
  // Rows count from 1, so entry 0 is extra: an empty table grows to 1001 entries for rows 1 to
  // 1000.
  const std::size_t entries = static_cast<std::size_t>(table.RowCount) + RowsAddedAtOnce + 1;
  if (!AllocationAllowed()) {
    ReportOutOfMemory();
    return false;
  }
  // Room first, so that a failure leaves every column as it was.
  try {
    // The room doubles, so that a table of many rows is not copied at
    // every growth.
    for (IntegralTableColumn& column : table.Columns) {
      column.Data.reserve(std::max(entries, 2 * column.Data.capacity()));
      column.Entered.reserve(std::max(entries, 2 * column.Entered.capacity()));
    }
  } catch (const std::bad_alloc&) {
    ReportOutOfMemory();
    return false;
  }
  // The room is already reserved, so these resizes do not allocate.
  for (IntegralTableColumn& column : table.Columns) {
    column.Data.resize(entries, UnsetValue);
    column.Entered.resize(entries, false);
  }
  table.RowCount += RowsAddedAtOnce;
  WindowOf<IntegralTableWindow>().RowCountChanged();
  return true;
}

std::int32_t AnimationPause(std::int32_t speed) {
  return AnimationRunPacing(static_cast<std::uint32_t>(speed), 0).DelayMs;
}

std::int32_t AnimationRowInterval(std::int32_t speed) {
  if (speed < 8) return 1;
  // Speed 8 shows every row, 9 every second and 12 every 16th.
  return static_cast<std::int32_t>(std::lround(std::pow(2.0, speed - 8)));
}

void AnimateIntegralStep(std::int32_t row, Extended value) {
  if (!AnimationRunning || TableRunNumber > 0) return;
  DiagramWindow& diagram = WindowOf<DiagramWindow>();
  std::int32_t speed = diagram.AnimationSpeed();
  if (speed < 1 || speed > 12) {
    speed = 8;
    diagram.SetAnimationSpeed(speed);
  }
  if (row % AnimationRowInterval(speed) != 0) return;

  PlotWindow& plot = WindowOf<PlotWindow>();
  if (plot.IsVisible()) plot.UpdateAnimate(row);
  DecForm form = MessageDecForm;
  const IntegralTableData* table = OpenIntegralTable();
  // The value is shown in the display format of the table's own integration variable, or in
  // MessageDecForm if none matches.
  for (std::int32_t d = 1; table && d <= CurrentBlock->NEqnIntegralVars; ++d) {
    const std::int32_t varNo = CurrentBlock->IntegralInfo[d].IntVarNo;
    if (TableBelongsTo(*table, d) && varNo >= 1 && varNo <= CurrentBlock->NVars)
      form = CurrentBlock->Variable[varNo]->DisplayF;
  }
  diagram.SetRunText(ValueToText(form, value));
  diagram.AnimateInvalidate();

  const std::uint32_t start = TickCount();
  const auto pause = static_cast<std::uint32_t>(AnimationPause(speed));
  // Messages are handled during the pause so that the windows respond; an error or the step button
  // ends it early.
  while (TickCount() - start < pause && ErrorState <= 0 && !diagram.StepButtonDown()) {
    UI().ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace zol
