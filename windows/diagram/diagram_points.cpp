// Add Point and Delete Point of the item menu: a vertex of the selected
// poly-line or polygon, next to its selected vertex.
#include "core/alerts.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/window_commands.h"
#include "plot/poly_line_vertices.h"
#include "windows/diagram/diagram_hit_test.h"
#include "windows/diagram/diagram_model.h"

namespace zol {

namespace {

// The window's selected poly-line with a selected vertex, or nullptr.
PlotObjectRec* PolyLineAtVertex(DiagramWindowState& window) {
  PlotObjectRec* object = window.SelectedObjectPtr;
  if (object == nullptr || !object->Selected || !window.Holds(object->WindowNo) ||
      object->ObjectType != PlotObjecttype::PPolyLine || !object->Pts)
    return nullptr;
  if (object->SelectedPt < 1 || object->SelectedPt > object->NPts) return nullptr;
  return object;
}

}  // namespace

void DiagramModel::AddPoint1Click(DiagramWindowState& window) {
  RunWindowCommand(CommandEffect::ChangesModel, [&] {
    NObjectItemsSelected(window);
    PlotObjectRec* object = PolyLineAtVertex(window);
    if (object == nullptr || object->NPts < 2) return;
    if (!InsertVertexBesideSelected(*object)) {
      ShowAlert(GetMessageText(ErrTooManyPolylinePoints), AlertWarning, true);
      return;
    }
    SetPolyLineRect(*object);
    DocumentSaved = false;
    Refresh(window);
  });
}

void DiagramModel::Deletepoint1Click(DiagramWindowState& window) {
  RunWindowCommand(CommandEffect::ChangesModel, [&] {
    NObjectItemsSelected(window);
    PlotObjectRec* object = PolyLineAtVertex(window);
    // Fewer than 2 vertices could be neither drawn nor hit.
    if (object == nullptr || object->NPts <= 2) return;
    RemoveSelectedVertex(*object);
    SetPolyLineRect(*object);
    DocumentSaved = false;
    Refresh(window);
  });
}

}  // namespace zol
