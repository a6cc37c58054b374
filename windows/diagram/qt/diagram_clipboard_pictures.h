// The clipboard's pictures of a diagram window, at scale 1: the enhanced
// metafile, with SVG and PNG of the same drawing beside it, of the whole
// window or of its selection; the selection's metafile alone; and an SVG
// drawing rendered as a PNG image.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zol {

class DiagramModel;
struct DiagramWindowState;

std::vector<std::pair<std::string, std::string>> DiagramClipboardPictures(
    DiagramModel& model, DiagramWindowState& window, bool selection);

// The enhanced metafile of the window's selected objects and text items,
// as the clipboard draws them: a group's picture.
std::vector<std::uint8_t> DiagramSelectionMetafile(DiagramModel& model, DiagramWindowState& window);

std::optional<std::string> SvgAsPng(const std::string& svg, int screenPPI);

}  // namespace zol
