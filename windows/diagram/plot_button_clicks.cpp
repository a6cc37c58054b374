// The button clicks that do not arrive as a plain press and release: the
// click on the place of a transparent button, which use mode hides so that
// the window receives it, and the double click.
#include "windows/diagram/diagram_mouse_geometry.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/plot_button.h"

namespace zol {

bool DiagramModel::PassClickToButton(DiagramWindowState& window, PlotPoint pt) {
  for (DiagramButtonRec* button : ButtonsOf(window)) {
    if (button->GlyphInd != TransparentGlyph) continue;
    const TRect bounds{button->Left + window.ScrollX, button->Top + window.ScrollY,
                       button->Left + window.ScrollX + button->Width,
                       button->Top + window.ScrollY + button->Height};
    if (!Contains(bounds, pt)) continue;
    ButtonLeftButtonUp(*this, window, *button);
    return true;
  }
  return false;
}

void ButtonDoubleClick(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button) {
  button.MoveButton = false;
  if (window.DesignMode()) model.ButtonRightButtonDown(window, button);
}

}  // namespace zol
