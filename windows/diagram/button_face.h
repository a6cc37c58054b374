// The face a button dialog shows for an existing button, and the face a
// dialog's OK gives the button: no picture, the kind's standard picture,
// a picture file, or (plot and link buttons) transparent.
#pragma once

#include "diagram/diagram_records.h"

namespace zol {

// Transparent for a button marked so, else none without a picture, else
// the picture file when one is named, else the standard picture.
std::uint8_t DialogFaceOf(const DiagramButtonRec& button);

// The face chosen in a dialog: the standard picture, the picture file
// (AssignGlyph, which empties the caption of a picture it finds), or none
// with no picture file.
void ApplyDialogFace(DiagramButtonRec& button, std::uint8_t face, const std::string& glyphFileName);

}  // namespace zol
