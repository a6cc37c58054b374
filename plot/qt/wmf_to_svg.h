// Placeable Windows metafiles (the old form of pictures, kept by background
// pictures of older documents) converted to SVG by libwmf, for the picture
// player.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

namespace zol {

// The bytes start with the key of a placeable Windows metafile.
bool IsPlaceableMetafile(const std::vector<std::uint8_t>& bytes);

// A Windows metafile without the placeable header (as rich text holds it)
// with one: its frame is the window the records set, else width × height.
std::vector<std::uint8_t> PlaceableMetafile(const std::vector<std::uint8_t>& metafile, int width,
                                            int height);

// The SVG of a placeable Windows metafile; nullopt when its headers are not
// sound (sizes beyond the bytes, a largest record longer than the metafile,
// an empty frame) or the library fails.
std::optional<QByteArray> PlaceableMetafileToSvg(const std::vector<std::uint8_t>& bytes);

}  // namespace zol
