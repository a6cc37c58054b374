/*
 * Checks the bytes of an enhanced metafile, works out its size in pixels and rewrites its frame in
 * place. The reader tests the fixed header fields first and then walks the chain of records from
 * byte 0 to the end-of-file record. The size calculation works on the header it returns, and the
 * frame is rewritten only after the same checks have passed again.
 */
#include "plot/metafile_header.h"

#include <cmath>

namespace zol {

namespace {

constexpr std::uint32_t HeaderRecord = 1;
constexpr std::uint32_t EndOfFileRecord = 14;
constexpr std::uint32_t Signature = 0x464D4520;  // " EMF"
constexpr std::size_t HeaderSize = 88;           // the header's fields up to szlMillimeters
constexpr std::size_t RecordStart = 8;           // type and size

// Reads little-endian whatever the machine's byte order; the caller makes sure that at + 3 lies
// within b.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::int32_t I32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::int32_t>(U32(b, at));
}

TRect Rect(const std::vector<std::uint8_t>& b, std::size_t at) {
  return {I32(b, at), I32(b, at + 4), I32(b, at + 8), I32(b, at + 12)};
}

void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::int32_t v) {
  for (int i = 0; i < 4; ++i)
    b[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

}  // namespace

std::optional<MetafileHeader> ReadMetafileHeader(const std::vector<std::uint8_t>& bytes) {
  // Makes the reads at fixed offsets below valid, the last of which ends at byte 67.
  if (bytes.size() < HeaderSize) return std::nullopt;
  const std::uint32_t headerSize = U32(bytes, 4);
  if (U32(bytes, 0) != HeaderRecord || U32(bytes, 40) != Signature || headerSize < HeaderSize ||
      headerSize % 4 != 0 || headerSize > bytes.size())
    return std::nullopt;
  MetafileHeader header;
  header.Bounds = Rect(bytes, 8);
  header.Frame = Rect(bytes, 24);
  header.Bytes = U32(bytes, 48);
  header.Records = U32(bytes, 52);
  if (header.Bytes > bytes.size() || header.Bytes < headerSize) return std::nullopt;
  // libemf2svg reads a description wherever its offset points, up to a zero
  // character when its length is 0: both are 0, or it lies in the header.
  const std::uint32_t descriptionChars = U32(bytes, 60);
  const std::uint32_t descriptionAt = U32(bytes, 64);
  // The offset is compared with headerSize before the subtraction, which therefore cannot wrap.
  // Dividing the room by 2 avoids doubling a huge count: a header of 100 bytes with the offset 88
  // leaves room for 6 characters.
  if ((descriptionChars != 0 || descriptionAt != 0) &&
      (descriptionChars == 0 || descriptionAt < HeaderSize || descriptionAt > headerSize ||
       descriptionChars > (headerSize - descriptionAt) / 2))
    return std::nullopt;
  // Every record within the stated bytes, the last one the end of file.
  std::size_t at = 0;
  std::uint32_t records = 0;
  std::uint32_t lastType = 0;
  while (at < header.Bytes) {
    // With 8 bytes left, the type and size can be read; a size of at least 8 then keeps the walk
    // moving forward.
    if (header.Bytes - at < RecordStart) return std::nullopt;
    const std::uint32_t size = U32(bytes, at + 4);
    if (size < RecordStart || size % 4 != 0 || size > header.Bytes - at) return std::nullopt;
    lastType = U32(bytes, at);
    if (at != 0 && lastType == HeaderRecord) return std::nullopt;
    at += size;
    ++records;
    if (lastType == EndOfFileRecord) break;
  }
  // Fails when bytes follow the end-of-file record within the stated length, or when the header
  // miscounts its records.
  if (lastType != EndOfFileRecord || at != header.Bytes || records != header.Records)
    return std::nullopt;
  return header;
}

PictureSize MetafilePixelSize(const MetafileHeader& header, int screenPPI) {
  // An inch is 2540 hundredths of a millimetre, so a frame 1270 wide at 96 dots per inch gives 48
  // pixels.
  const auto pixels = [screenPPI](std::int64_t hundredthsOfMm) {
    return std::llround(static_cast<double>(hundredthsOfMm) * screenPPI / 2540);
  };
  // Widened to 64 bits first, as the difference of two 32-bit coordinates can overflow.
  const std::int64_t frameWidth = pixels(std::int64_t{header.Frame.Right} - header.Frame.Left);
  const std::int64_t frameHeight = pixels(std::int64_t{header.Frame.Bottom} - header.Frame.Top);
  if (frameWidth > 0 && frameHeight > 0 && frameWidth <= 32767 && frameHeight <= 32767)
    return {static_cast<int>(frameWidth), static_cast<int>(frameHeight)};
  // The bounds include their last pixel, so 0 to 99 is 100 wide.
  const std::int64_t width = std::int64_t{header.Bounds.Right} - header.Bounds.Left + 1;
  const std::int64_t height = std::int64_t{header.Bounds.Bottom} - header.Bounds.Top + 1;
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return {};
  return {static_cast<int>(width), static_cast<int>(height)};
}

void SetMetafilePixelSize(std::vector<std::uint8_t>& bytes, int width, int height, int screenPPI) {
  const auto header = ReadMetafileHeader(bytes);
  if (!header || width <= 0 || height <= 0 || screenPPI <= 0) return;
  const auto hundredthsOfMm = [screenPPI](int pixels) {
    return static_cast<std::int32_t>(std::llround(static_cast<double>(pixels) * 2540 / screenPPI));
  };
  // Right and bottom are the third and fourth numbers of the frame at byte 24; left and top stay.
  Put32(bytes, 24 + 8, header->Frame.Left + hundredthsOfMm(width));
  Put32(bytes, 24 + 12, header->Frame.Top + hundredthsOfMm(height));
}

}  // namespace zol
