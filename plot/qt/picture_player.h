// The program's one player of pictures (enhanced metafiles, as plots and the
// Diagram window keep them, and placeable Windows metafiles of older
// background pictures): the bytes are converted to SVG by libemf2svg or
// libwmf, once a picture, and the SVG is drawn with QSvgRenderer.
#pragma once

#include <QByteArray>
#include <QRect>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace zol {

// The SVG of a picture; nullopt when its header is not sound
// (ReadMetafileHeader) or the conversion fails.  The bytes stay unchanged.
std::optional<QByteArray> MetafileToSvg(const std::vector<std::uint8_t>& metafile);

// Draws the picture into rect; a picture that cannot be drawn is the rect
// framed in grey, so that it can still be seen, selected and deleted.  The
// conversion is kept until the bytes change.
void DrawPicture(QPainter& painter, const QRect& rect, const std::vector<std::uint8_t>& metafile);

}  // namespace zol
