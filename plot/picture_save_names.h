// The names of a plot saved as a picture from its tab dialog: the name
// proposed from the tab's caption, and the picture that a chosen name's
// extension asks for.
#pragma once

#include <string>

#include "plot/picture_kinds.h"

namespace zol {

// The extension of a name as the save reads it: from its last point,
// lower-cased, at most 4 characters (empty without a point).
std::string SavedPictureExtension(const std::string& fileName);

// The caption with every ":" a blank and every double quote and "/"
// removed, cut before its extension: 'a:b/c"d.png' proposes "a bcd".
std::string ProposedPictureName(const std::string& caption);

// The picture written for a chosen name, in any letter case: the kind of a
// known picture extension (".png", ".svg", ".pdf", ".jpg", ".bmp", ".tif",
// ".emf"), an enhanced metafile for any other (".wmf").
PictureKind SavedPictureKind(const std::string& fileName);
// The JPEG quality of a plot saved from its tab dialog.
inline constexpr int TabSaveJpegQuality = 90;

}  // namespace zol
