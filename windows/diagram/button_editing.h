// Editing the buttons of a Diagram window in their properties dialogs: the
// right click (and the double click) in design mode opens the dialog of the
// button's kind, filled from the button, and OK copies it back.
#pragma once

#include <cstdint>
#include <string>

#include "diagram/diagram_records.h"

namespace zol {

class DiagramModel;
struct DiagramWindowState;

// "Link Button Properties" for a link button; Delete removes it.
void EditLinkButton(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button);
// "Print Button Characteristics" for a print button; Delete removes it.
void EditPrintButton(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button);

// A link button's face: the standard icon LinkBitmapNo (none below 1), the
// picture file, or none (plain or transparent).
void SetLinkFace(DiagramButtonRec& button, std::uint8_t face, const std::string& glyphFileName);

}  // namespace zol
