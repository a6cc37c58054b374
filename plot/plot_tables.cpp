#include "plot/plot_tables.h"

#include <algorithm>
#include <set>

#include "plot/hot_wire.h"
#include "plot/plot_list.h"
#include "tables/table_events.h"
#include "tables/table_store.h"

namespace zol {

namespace {

constexpr int FirstTableKind = 1;
constexpr int LastTableKind = 4;

// Every curve chain of the plots, once each: the records' chains and undo
// chains, and the working copy's where it holds chains of its own.
template <class Visit>
void ForEachCurve(Visit visit) {
  std::set<PlotInfoRec*> heads;
  for (auto& plot : PlotList) {
    heads.insert(plot->PlotWInfo.FirstPlotInfo);
    heads.insert(plot->UndoPlotPtr);
  }
  heads.insert(WorkingPlot.PlotWInfo.FirstPlotInfo);
  heads.insert(WorkingPlot.UndoPlotPtr);
  heads.erase(nullptr);
  for (PlotInfoRec* head : heads)
    for (PlotInfoRec* curve = head; curve; curve = curve->next) visit(*curve);
}

class PlotTableEvents : public TableEvents {
 public:
  void CheckHotWire() override { zol::CheckHotWire(); }

  void TableColumnsMoved(int kind, std::int32_t tableID,
                         const std::vector<std::pair<std::int32_t, std::int32_t>>& moves) override {
    ForEachCurve([&](PlotInfoRec& curve) {
      if (curve.TableNo != kind || curve.NoTable || curve.PlotTableID != tableID) return;
      for (int axis = 1; axis <= 2; ++axis) {
        SmallInt& column = curve.AxisVar[axis];
        const auto move = std::find_if(moves.begin(), moves.end(),
                                       [&](const auto& m) { return m.first == column; });
        if (move != moves.end()) column = static_cast<SmallInt>(move->second);
      }
    });
  }

  void TableRemoved(int kind, int position) override {
    ForEachCurve([&](PlotInfoRec& curve) {
      if (curve.TableNo != kind || curve.NoTable) return;
      if (curve.PlotTableID == position) {
        curve.NoTable = true;
        curve.PlotTableID = 0;
      } else if (curve.PlotTableID > position) {
        --curve.PlotTableID;
      }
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
