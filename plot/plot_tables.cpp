#include "plot/plot_tables.h"

#include <algorithm>
#include <set>
#include <vector>

#include "plot/hot_wire.h"
#include "plot/plot_list.h"
#include "tables/table_events.h"
#include "tables/table_store.h"

namespace zol {

namespace {

constexpr int FirstTableKind = 1;
constexpr int LastTableKind = 4;

// Every curve of the plots, once each: the records' chains and undo chains,
// and the working copy's.  Chains can share their tails (a curve put at the
// head of the working copy's chain before the record is stored), so each
// curve is visited once rather than each head.
template <class Visit>
void ForEachCurve(Visit visit) {
  std::vector<PlotInfoRec*> heads;
  for (auto& plot : PlotList) {
    heads.push_back(plot->PlotWInfo.FirstPlotInfo);
    heads.push_back(plot->UndoPlotPtr);
  }
  heads.push_back(WorkingPlot.PlotWInfo.FirstPlotInfo);
  heads.push_back(WorkingPlot.UndoPlotPtr);
  std::set<PlotInfoRec*> visited;
  for (PlotInfoRec* head : heads)
    for (PlotInfoRec* curve = head; curve && visited.insert(curve).second; curve = curve->next)
      visit(*curve);
}

// A column number after the moves: its new number, each pair applied once.
void FollowMoves(SmallInt& column,
                 const std::vector<std::pair<std::int32_t, std::int32_t>>& moves) {
  const auto move =
      std::find_if(moves.begin(), moves.end(), [&](const auto& m) { return m.first == column; });
  if (move != moves.end()) column = static_cast<SmallInt>(move->second);
}

// A table position after the table at from moved to to.
template <class Position>
void FollowTableMove(Position& position, int from, int to) {
  if (position == from)
    position = static_cast<Position>(to);
  else if (from < to && position > from && position <= to)
    --position;
  else if (to < from && position >= to && position < from)
    ++position;
}

class PlotTableEvents : public TableEvents {
 public:
  void CheckHotWire() override { zol::CheckHotWire(); }

  void TableColumnsMoved(int kind, std::int32_t tableID,
                         const std::vector<std::pair<std::int32_t, std::int32_t>>& moves) override {
    ForEachCurve([&](PlotInfoRec& curve) {
      if (curve.TableNo == kind && !curve.NoTable && curve.PlotTableID == tableID) {
        FollowMoves(curve.AxisVar[1], moves);
        FollowMoves(curve.AxisVar[2], moves);
        FollowMoves(curve.ContourVarNo, moves);
        FollowMoves(curve.ContourColorVarNo, moves);
      }
      for (int bar = 1; bar <= 4; ++bar) {
        if (curve.ErrorBarTableNo[bar] != kind) continue;
        // Arrays and Integral bars name no table (0): theirs is the first.
        const int barTable = curve.ErrorBarTableIDNo[bar];
        if (barTable == tableID || (barTable == 0 && kind >= ArraysKind && tableID == 1))
          FollowMoves(curve.ErrorBarColumnNo[bar], moves);
      }
    });
  }

  void TableRemoved(int kind, int position) override {
    ForEachCurve([&](PlotInfoRec& curve) {
      if (curve.TableNo == kind && !curve.NoTable) {
        if (curve.PlotTableID == position) {
          curve.NoTable = true;
          curve.PlotTableID = 0;
        } else if (curve.PlotTableID > position) {
          --curve.PlotTableID;
        }
      }
      for (int bar = 1; bar <= 4; ++bar) {
        SmallInt& barTable = curve.ErrorBarTableIDNo[bar];
        if (curve.ErrorBarTableNo[bar] != kind || barTable < 1) continue;
        if (barTable == position)
          barTable = 0;
        else if (barTable > position)
          --barTable;
      }
    });
  }

  void TableMoved(int kind, int from, int to) override {
    ForEachCurve([&](PlotInfoRec& curve) {
      if (curve.TableNo == kind && !curve.NoTable) FollowTableMove(curve.PlotTableID, from, to);
      for (int bar = 1; bar <= 4; ++bar)
        if (curve.ErrorBarTableNo[bar] == kind && curve.ErrorBarTableIDNo[bar] >= 1)
          FollowTableMove(curve.ErrorBarTableIDNo[bar], from, to);
    });
  }
};

}  // namespace

MultipleTableRec* ResolvePlotTable(const PlotInfoRec& curve) {
  const int kind = curve.TableNo;
  if (kind < FirstTableKind || kind > LastTableKind) return nullptr;
  const auto& tables = TableLists[kind];
  const bool named = !curve.NoTable && curve.PlotTableID >= 1 &&
                     static_cast<std::size_t>(curve.PlotTableID) <= tables.size();
  if (named) return tables[curve.PlotTableID - 1].get();
  if (kind == ArraysKind && !tables.empty()) return tables.front().get();
  return nullptr;
}

void InstallPlotTableEvents() {
  static PlotTableEvents events;
  TableEventHandlers().Set(&events);
}

}  // namespace zol
