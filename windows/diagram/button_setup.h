// Help buttons and buttons that load or save the diagram's inputs, edited
// in their dialogs when the tool makes one and on a right click.  A button
// that is not yet visible is a new one: Cancel removes it, as Delete
// removes any.
#pragma once

#include "diagram/diagram_records.h"

namespace zol {

class DiagramModel;
struct DiagramWindowState;

// "Help Button Information" for the button; answers the modal result.  After
// Delete, or Cancel on a new button, the button is gone.
int HelpButtonSetup(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button);
// "Load Button Information" or "Save Button Information", the same way.
int LoadSaveButtonSetup(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button);

}  // namespace zol
