/*
 * Defines the shared diagram object lists and registers one function with both reset hooks to
 * empty them.
 */
#include "plot/diagram_objects.h"

#include "core/global_reset.h"

namespace zol {

DiagramObjectLists DiagramObjects;

namespace {

void ForgetDiagramObjects() {
  DiagramObjects.ObjectList.clear();
  DiagramObjects.BackupObjectList.clear();
}
ZOL_RESET_HOOK(ForgetDiagramObjects)
ZOL_MODEL_RESET_HOOK(ForgetDiagramObjects)

}  // namespace

}  // namespace zol
