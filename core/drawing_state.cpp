/*
 * Holds two drawing flags, both false at start and after a reset.
 */
#include "core/drawing_state.h"

#include "core/global_reset.h"

namespace zol {

bool Printing = false;
bool PrintCanvasMode = false;

static void ResetDrawingState() {
  Printing = false;
  PrintCanvasMode = false;
}
ZOL_RESET_HOOK(ResetDrawingState)

}  // namespace zol
