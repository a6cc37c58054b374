// The picture files of a diagram window: the kind a file name asks for, as
// the plot's pictures choose it, and the writer the layers without a
// display reach them through.
#pragma once

#include <optional>
#include <string>

#include "diagram/diagram_picture_writer.h"
#include "plot/picture_kinds.h"

namespace zol {

// The kind a file name's extension (any case) asks for; nullopt for every
// other extension.
std::optional<PictureKind> DiagramPictureKind(const std::string& fileName);

}  // namespace zol
