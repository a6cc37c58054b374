// The picture a Diagram button shows: a JPEG or bitmap file stretched over
// its face (AssignGlyph), or one of the program's built-in pictures.
#pragma once

#include <optional>
#include <string>

#include "core/rgb_bitmap.h"
#include "diagram/diagram_records.h"

namespace zol {

// Loads GlyphFileName into the button's glyph.  A file that cannot be found
// leaves no glyph, and GlyphFileName and the picture mark as they were, so
// that the document keeps naming it; a found one empties the caption and
// is centred, stretched to the button's size unless it has that size.  A
// file that is no JPEG or bitmap picture leaves no glyph, empties
// GlyphFileName and keeps the caption.
void AssignGlyph(DiagramButtonRec& button);

// The upper-cased extension of a picture file's name with its point, at
// most four characters (".JPEG" gives ".JPE", which no reader takes).
std::string GlyphFileExtension(const std::string& name);

// The picture of a JPEG (".JPG") or bitmap (".BMP") file, by its extension
// in any case; nothing for a file that is missing, of another extension
// (".jpeg" too) or not such a picture.
std::optional<RgbBitmap> ReadButtonPicture(const std::string& name);

// The bitmap resampled to width x height (nearest pixel).
RgbBitmap StretchBitmap(const RgbBitmap& source, int width, int height);

// The program's own button pictures.  Link icons are numbered from 1 as
// the link dialog lists them (30 is the load picture, 31 the save
// picture); Calculate pictures by action + 1.
enum class StandardPictureKind : std::uint8_t { Plot, Print, Help, Movie, Calculate, Link };
inline constexpr int LinkIconCount = 36;
inline constexpr int LoadIconNo = 30;
inline constexpr int SaveIconNo = 31;

struct StandardPicture {
  StandardPictureKind Kind = StandardPictureKind::Plot;
  int Index = 0;
  bool operator==(const StandardPicture&) const = default;
};

// The built-in picture the button shows, if it shows one rather than a
// picture file or none.
std::optional<StandardPicture> StandardPictureOf(const DiagramButtonRec& button);

}  // namespace zol
