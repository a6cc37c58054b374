// Filling a button's properties dialog from the button, and taking the
// answers back, as the buttons of every kind share it.
#pragma once

#include "diagram/diagram_records.h"
#include "windows/diagram/button_dialog_fields.h"

namespace zol {

class DiagramModel;
struct DiagramWindowState;

// The caption, face, stored place, size, bindings and "Hide".
void FillButtonDialog(ButtonDialogFields& dialog, const DiagramButtonRec& button);
// OK's common part: the document changes; caption, place, size at least as
// wide as the caption needs (measured with a picture when withGlyph), face
// and bindings.
void TakeButtonDialog(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button,
                      const ButtonDialogFields& dialog, bool withGlyph);

// Delete, or Cancel on a new button, removes the button and marks the
// document changed; true when it did.
bool RemoveOnDelete(DiagramButtonRec& button, int result, int deleteResult, bool isNew = false);

}  // namespace zol
