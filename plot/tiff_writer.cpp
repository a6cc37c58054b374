/*
 * Builds a whole TIFF file in memory as a string, then hands it to WritePictureFile. Sound checks
 * the bitmap first, because the functions that append the data index it unchecked. Each block of
 * data is appended with its offset noted, the directory entries are made from these offsets, and
 * the directory's own position is finally patched into the header.
 */
#include "plot/tiff_writer.h"

#include "core/error_state.h"
#include "plot/picture_file.h"

namespace zol {

namespace {

constexpr std::uint16_t Short = 3, Long = 4, Rational = 5, Ascii = 2;
// 877/10 dots per inch, the resolution the files have always named.
constexpr std::uint32_t ResolutionNumerator = 877, ResolutionDenominator = 10;
constexpr char Software[] = "ZOL Graphs";
// A value longer than four bytes is referred to by its offset, as this text is; one of four bytes
// or fewer would have to stand in the entry itself.
constexpr std::uint32_t SoftwareLength = sizeof(Software) - 1;
constexpr std::uint16_t InchUnit = 2;

struct Entry {
  std::uint16_t Tag, Type;
  std::uint32_t Count, Value;
};

void Put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Overwrites four bytes that are already in the stream, low byte first; it does not lengthen it.
void Set32(std::string& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The two resolutions; answers the offset of the first.
std::uint32_t PutResolutions(std::string& out) {
  const auto at = static_cast<std::uint32_t>(out.size());
  // Each resolution is a pair of 32-bit numbers, so the second begins 8 bytes after the offset
  // returned.
  for (int i = 0; i < 2; ++i) {
    Put32(out, ResolutionNumerator);
    Put32(out, ResolutionDenominator);
  }
  return at;
}

// The software text (no NUL); answers its offset.
std::uint32_t PutSoftware(std::string& out) {
  const auto at = static_cast<std::uint32_t>(out.size());
  out.append(Software, SoftwareLength);
  return at;
}

// The first bytes of every row: rowBytes of each, top row first.
std::uint32_t PutRows(std::string& out, const TiffBitmap& b, int rowBytes) {
  // Rows are found by BytesPerLine but only rowBytes of each are appended, so padding at the end
  // of a row is dropped.
  const auto at = static_cast<std::uint32_t>(out.size());
  for (int y = 0; y < b.Height; ++y)
    out.append(reinterpret_cast<const char*>(&b.Pixels[std::size_t(y) * b.BytesPerLine]), rowBytes);
  return at;
}

// The rows of a 24- or 32-bit bitmap in red, green, blue order.
std::uint32_t PutRgbRows(std::string& out, const TiffBitmap& b) {
  const auto at = static_cast<std::uint32_t>(out.size());
  const int step = b.BitsPerPixel / 8;
  for (int y = 0; y < b.Height; ++y) {
    const std::uint8_t* row = &b.Pixels[std::size_t(y) * b.BytesPerLine];
    for (int x = 0; x < b.Width; ++x) {
      const std::uint8_t* p = row + std::size_t(x) * step;
      out += static_cast<char>(p[2]);
      out += static_cast<char>(p[1]);
      out += static_cast<char>(p[0]);
    }
  }
  return at;
}

// The minimum bytes of a row at the bitmap's depth.
int RowBytes(const TiffBitmap& b) {
  // Partial bytes round up: a width of 10 takes 2 bytes at 1 bit and 5 at 4 bits. The -1 of other
  // depths makes Sound refuse the bitmap.
  switch (b.BitsPerPixel) {
    case 1: return (b.Width + 7) / 8;
    // A 4-bit row keeps its last column: rows of (w + 1) div 2 bytes.
    case 4: return (b.Width + 1) / 2;
    case 8: return b.Width;
    case 24: return 3 * b.Width;
    case 32: return 4 * b.Width;
    default: return -1;
  }
}

// Width and height stop at 65535 because their entries are 16-bit values. A 1-bit bitmap must
// bring two palette colours as well, although they are not written.
bool Sound(const TiffBitmap& b) {
  const int rowBytes = RowBytes(b);
  if (rowBytes < 0 || b.Width <= 0 || b.Height <= 0 || b.Width > 0xFFFF || b.Height > 0xFFFF ||
      b.BytesPerLine < rowBytes)
    return false;
  if (b.Pixels.size() < std::size_t(b.Height) * std::size_t(b.BytesPerLine)) return false;
  return b.BitsPerPixel > 8 || b.Palette.size() >= (std::size_t{1} << b.BitsPerPixel);
}

}  // namespace

std::string BitmapToTiffStream(const TiffBitmap& b) {
  if (!Sound(b)) return {};
  const std::uint32_t w = b.Width, h = b.Height;
  const int bits = b.BitsPerPixel;
  std::string out = "II";
  Put16(out, 42);
  Put32(out, 8);  // the directory's offset, set when it is written

  // The order of the blocks differs with the depth. That does no harm, since each is found only
  // through the offset noted when it was appended.
  std::uint32_t resolution = 0, software = 0, rows = 0, colorMap = 0, bitsPerSample = 0;
  std::uint32_t rowCount = 0;
  std::uint16_t photometric = 1, samples = 1;
  if (bits == 1) {
    rowCount = h * RowBytes(b);
    rows = PutRows(out, b, RowBytes(b));
    resolution = PutResolutions(out);
    software = PutSoftware(out);
  } else if (bits <= 8) {
    photometric = 3;
    colorMap = static_cast<std::uint32_t>(out.size());
    const std::size_t colors = std::size_t{1} << bits;
    // The colour map holds all reds, then all greens, then all blues, as 16-bit values: 255 is
    // written as 65280.
    for (int component = 0; component < 3; ++component)
      for (std::size_t i = 0; i < colors; ++i) Put16(out, b.Palette[i][component] * 256u);
    resolution = PutResolutions(out);
    software = PutSoftware(out);
    rowCount = h * RowBytes(b);
    rows = PutRows(out, b, RowBytes(b));
  } else {
    photometric = 2;
    samples = 3;
    resolution = PutResolutions(out);
    bitsPerSample = static_cast<std::uint32_t>(out.size());
    // Three 16-bit values do not fit an entry's four bytes, so they are stored here and the entry
    // gets their offset.
    for (int i = 0; i < 3; ++i) Put16(out, 8);
    software = PutSoftware(out);
    rowCount = 3 * w * h;
    rows = PutRgbRows(out, b);
  }

  // TIFF wants the entries in ascending order of tag, so a new one has to go in at its place, here
  // or among those appended below. The image is a single strip: its rows are the full height and
  // its byte count is rowCount.
  std::vector<Entry> entries = {
      {254, Long, 1, 0},
      {256, Short, 1, w},
      {257, Short, 1, h},
      bits > 8 ? Entry{258, Short, 3, bitsPerSample} : Entry{258, Short, 1, std::uint32_t(bits)},
      {259, Short, 1, 1},
      {262, Short, 1, photometric},
      {273, Long, 1, rows},
      {277, Short, 1, samples},
      {278, Long, 1, h},
      {279, Long, 1, rowCount},
      {282, Rational, 1, resolution},
      {283, Rational, 1, resolution + 8},
  };
  if (bits > 8) entries.push_back({284, Short, 1, 1});
  entries.push_back({296, Short, 1, InchUnit});
  entries.push_back({305, Ascii, SoftwareLength, software});
  // Three components for each colour: 48 values at 4 bits, 768 at 8.
  if (bits == 4 || bits == 8) entries.push_back({320, Short, 3u << bits, colorMap});

  // The directory begins at the present end of the stream; bytes 4 to 7 of the header take that
  // offset.
  Set32(out, 4, static_cast<std::uint32_t>(out.size()));
  Put16(out, static_cast<std::uint32_t>(entries.size()));
  for (const Entry& e : entries) {
    Put16(out, e.Tag);
    Put16(out, e.Type);
    Put32(out, e.Count);
    // A short value stands in the entry's first two bytes.
    if (e.Type == Short && e.Count == 1) {
      Put16(out, e.Value);
      Put16(out, 0);
    } else {
      Put32(out, e.Value);
    }
  }
  // A next-directory offset of zero ends the chain.
  Put32(out, 0);
  return out;
}

int BitmapToTiffFile(const std::string& fileName, const TiffBitmap& bitmap) {
  const std::string bytes = BitmapToTiffStream(bitmap);
  if (bytes.empty()) return 0;
  return WritePictureFile(fileName, bytes);
}

}  // namespace zol
