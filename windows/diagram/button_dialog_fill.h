// Filling a button's properties dialog from the button, and taking the
// answers back, as the help, load or save, print and link buttons share it.
#pragma once

#include "diagram/diagram_records.h"
#include "windows/diagram/button_dialog_fields.h"

namespace zol {

class DiagramModel;
struct DiagramWindowState;

// The caption, face, stored place, size, bindings and "Hide".
void FillButtonDialog(ButtonDialogFields& dialog, const DiagramButtonRec& button);
// The stored place, and the place shown less the scroll positions.
void TakeButtonPlace(const DiagramWindowState& window, DiagramButtonRec& button,
                     const ButtonDialogFields& dialog);
// OK's common part: the document changes; caption, place, size at least as
// wide as the caption needs (measured with a picture when withGlyph), face
// and bindings.
void TakeButtonDialog(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button,
                      const ButtonDialogFields& dialog, bool withGlyph);

}  // namespace zol
