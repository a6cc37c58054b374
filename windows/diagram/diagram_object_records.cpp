// The graphic objects as the object dialogs (line, box, poly-line) read and
// write them: one record of the plot item stream each, in list order.
#include "plot/diagram_objects.h"
#include "windows/diagram/diagram_model.h"
#include "windows/plot/plot_item_stream.h"

namespace zol {

namespace {

// The kinds the dialogs edit; other objects keep what the stream does not
// carry (groups, pictures, rich text), so their records are not taken back.
bool DialogKind(PlotObjecttype type) {
  return type == PlotObjecttype::PLine || type == PlotObjecttype::PBox ||
         type == PlotObjecttype::PCircle || type == PlotObjecttype::PPolyLine;
}

}  // namespace

std::vector<std::string> DiagramModel::ObjectRecords() {
  std::vector<std::string> records;
  for (const auto& object : DiagramObjects.ObjectList) {
    ObjectItemList one;
    one.push_back(std::make_unique<PlotObjectRec>(*object));
    one.back()->CopyPts.reset();
    records.push_back(WritePlotItemStreams({}, one).Objects);
  }
  return records;
}

void DiagramModel::SetObjectRecord(std::int32_t index, const std::string& record) {
  auto& objects = DiagramObjects.ObjectList;
  if (index < 0 || index >= static_cast<std::int32_t>(objects.size())) return;
  auto& live = objects[static_cast<std::size_t>(index)];
  if (!DialogKind(live->ObjectType)) return;
  std::optional<PlotItems> items = ReadPlotItemStream(record, true);
  if (!items || items->Objects.size() != 1) return;
  live = std::move(items->Objects.front());
}

void DiagramModel::RemoveObject(std::int32_t index) {
  auto& objects = DiagramObjects.ObjectList;
  if (index < 0 || index >= static_cast<std::int32_t>(objects.size())) return;
  objects.erase(objects.begin() + index);
  for (DiagramWindowState* window : AllWindows()) window->ForgetItems();
}

}  // namespace zol
