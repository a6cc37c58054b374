/*
 * Loads a button's picture from a file and picks a built-in picture for buttons without one.
 * AssignGlyph finds the file, has ReadGlyphFile read it by its extension and stores the result at
 * the button's size; ReadButtonPicture shares that reading path but touches no button. Glyph,
 * GlyphFileName and ShowsGlyph carry the outcome: StandardPictureOf gives a built-in picture only
 * when ShowsGlyph is set while the other two are empty.
 */
#include "diagram/button_glyph.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/file_names.h"
#include "core/folders.h"
#include "core/types.h"
#include "diagram/glyph_picture_files.h"

namespace zol {

namespace {

std::optional<std::vector<std::uint8_t>> FileBytes(const std::string& name) {
  const std::optional<std::filesystem::path> path = FoundFilePath(name);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::optional<RgbBitmap> ReadGlyphFile(const std::string& name, const std::string& extension) {
  const std::optional<std::vector<std::uint8_t>> bytes = FileBytes(name);
  if (!bytes) return std::nullopt;
  if (extension == ".JPG") return ReadJpegPicture(*bytes);
  if (extension == ".BMP") return ReadBmpPicture(*bytes);
  return std::nullopt;
}

}  // namespace

std::string GlyphFileExtension(const std::string& name) {
  // The folder is cut off first, so that a point in a folder's name is not taken for the
  // extension's.
  const std::string file = FilePart(name);
  const std::size_t dot = file.find_last_of('.');
  if (dot == std::string::npos) return {};
  return UpperCase(file.substr(dot, 4));
}

std::optional<RgbBitmap> ReadButtonPicture(const std::string& name) {
  return ReadGlyphFile(name, GlyphFileExtension(name));
}

void AssignGlyph(DiagramButtonRec& button) {
  const std::string extension = GlyphFileExtension(button.GlyphFileName);
  std::string name = button.GlyphFileName;
  if (!FileExistsOnSearchPath(name)) {
    // Looked for without moving the current folder: reading a document
    // must not change where its other files are found.
    name = FilePart(name);
    if (!FileExistsOnSearchPath(name)) {
      // The document still names the picture: it is written back as read.
      button.Glyph.reset();
      return;
    }
  }
  const std::optional<RgbBitmap> picture = ReadGlyphFile(name, extension);
  // A face without area is handled like an unreadable picture, which also keeps StretchBitmap from
  // being called with a zero or negative size.
  if (!picture || button.Width <= 0 || button.Height <= 0) {
    button.Glyph.reset();
    button.ShowsGlyph = false;
    button.GlyphFileName.clear();
    return;
  }
  button.Caption.clear();
  // The pixels are made for the present Width and Height and do not follow a later change of them.
  button.Glyph = std::make_shared<const RgbBitmap>(
      picture->Width == button.Width && picture->Height == button.Height
          ? *picture
          : StretchBitmap(*picture, button.Width, button.Height));
  button.ShowsGlyph = true;
}

RgbBitmap StretchBitmap(const RgbBitmap& source, int width, int height) {
  RgbBitmap stretched(width, height);
  // An empty source has no pixel to copy, so the new bitmap is returned as constructed.
  if (source.Width <= 0 || source.Height <= 0) return stretched;
  for (int y = 0; y < height; ++y) {
    // Rounding down keeps the row below source.Height: 4 rows stretched to 10 are read as 0 0 0 1
    // 1 2 2 2 3 3. The product is taken in 64 bits so that large pictures do not overflow it.
    const int from_y = static_cast<int>(static_cast<std::int64_t>(y) * source.Height / height);
    for (int x = 0; x < width; ++x) {
      const int from_x = static_cast<int>(static_cast<std::int64_t>(x) * source.Width / width);
      std::copy_n(&source.Pixels[source.At(from_x, from_y)], 3,
                  &stretched.Pixels[stretched.At(x, y)]);
    }
  }
  return stretched;
}

std::optional<StandardPicture> StandardPictureOf(const DiagramButtonRec& button) {
  // A name whose file was not found also rules out a built-in picture, because AssignGlyph leaves
  // that name in place.
  if (!button.ShowsGlyph || button.Glyph || !button.GlyphFileName.empty()) return std::nullopt;
  switch (button.ButtonType) {
    case TButtonType::PlotBButton: return StandardPicture{StandardPictureKind::Plot, 0};
    case TButtonType::PrintBButton: return StandardPicture{StandardPictureKind::Print, 0};
    case TButtonType::HelpBButton: return StandardPicture{StandardPictureKind::Help, 0};
    case TButtonType::MovieBButton: return StandardPicture{StandardPictureKind::Movie, 0};
    case TButtonType::CalcBButton:
      return StandardPicture{StandardPictureKind::Calculate, button.Tag + 1};
    case TButtonType::SaveBButton: return StandardPicture{StandardPictureKind::Link, SaveIconNo};
    case TButtonType::LoadBButton: return StandardPicture{StandardPictureKind::Link, LoadIconNo};
    case TButtonType::LinkBButton:
      if (button.LinkBitmapNo < 1 || button.LinkBitmapNo > LinkIconCount) return std::nullopt;
      return StandardPicture{StandardPictureKind::Link, button.LinkBitmapNo};
  }
  return std::nullopt;
}

}  // namespace zol
