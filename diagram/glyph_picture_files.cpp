/*
 * Decodes the bytes of a JPEG or BMP file into an RgbBitmap with blue first, and answers nothing
 * for input it refuses. The JPEG reader hands the work to libjpeg, loaded at run time, and comes
 * back by a long jump on a fatal error. The BMP reader parses the headers itself and compares the
 * colour table and the pixel rows with the file's size before reading them. Both apply the same
 * pixel limit before they allocate the bitmap.
 */
#include "diagram/glyph_picture_files.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <utility>

#include <jpeglib.h>

#include "platform/shared_library.h"

namespace zol {

namespace {

// libjpeg is opened on its first use: a run that shows no JPEG picture does
// not pay for loading it.
// clang-format off
#define ZOL_JPEG_FUNCTIONS(X)                                                                \
  X(jpeg_std_error) X(jpeg_CreateDecompress) X(jpeg_destroy_decompress) X(jpeg_mem_src)      \
  X(jpeg_read_header) X(jpeg_calc_output_dimensions) X(jpeg_start_decompress)                \
  X(jpeg_read_scanlines) X(jpeg_finish_decompress)
// clang-format on

ZOL_SYSTEM_LIBRARY(JpegLibrary, Jpeg, ZOL_LIBJPEG_SONAME, ZOL_JPEG_FUNCTIONS)

// libjpeg reports a fatal error through error_exit, which must not return:
// it jumps back to the reader, which then refuses the file.
struct JpegErrors {
  // Must stay the first member: JumpBack casts libjpeg's pointer to it into a pointer to the whole
  // struct.
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
};

[[noreturn]] void JumpBack(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->Jump, 1);
}

// Replaces libjpeg's default handler, which prints to the standard error stream.
void NoMessage(j_common_ptr /*info*/) {}

// The 64-bit parameters keep the product of two 32-bit sides from overflowing.
bool SizeAccepted(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width * height <= MaxGlyphPicturePixels;
}

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  // Little-endian, without a bounds check: the caller makes sure that at + 3 lies inside b. The
  // top byte is cast before its shift, since a byte of 128 or more would not fit a signed int.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t Uncompressed = 0;

}  // namespace

std::optional<RgbBitmap> ReadJpegPicture(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty() || !Jpeg().loaded) return std::nullopt;
  const JpegLibrary& jpeg = Jpeg();
  // Everything the decoding changes lives behind pointers made before
  // setjmp, so that a jump back finds it whole.
  auto bitmap = std::make_unique<RgbBitmap>();
  auto errors = std::make_unique<JpegErrors>();
  auto info = std::make_unique<jpeg_decompress_struct>();
  info->err = jpeg.jpeg_std_error(&errors->Manager);
  errors->Manager.error_exit = JumpBack;
  errors->Manager.output_message = NoMessage;
  // Gives 0 when set and 1 when JumpBack lands here. It stands before the decompressor is created
  // because creation can fail too; info starts zeroed, so destroying it then finds nothing to
  // free.
  if (setjmp(errors->Jump) != 0) {
    jpeg.jpeg_destroy_decompress(info.get());
    return std::nullopt;
  }
  // The version and struct size let libjpeg raise an error when the loaded library does not match
  // the header used here.
  jpeg.jpeg_CreateDecompress(info.get(), JPEG_LIB_VERSION, sizeof(jpeg_decompress_struct));
  jpeg.jpeg_mem_src(info.get(), bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg.jpeg_read_header(info.get(), TRUE);
  // Must follow jpeg_read_header, which sets the default, and precede the start of decompression.
  // A colour space that libjpeg cannot convert to RGB ends in JumpBack.
  info->out_color_space = JCS_RGB;
  jpeg.jpeg_calc_output_dimensions(info.get());
  if (!SizeAccepted(info->output_width, info->output_height)) {
    jpeg.jpeg_destroy_decompress(info.get());
    return std::nullopt;
  }
  jpeg.jpeg_start_decompress(info.get());
  *bitmap = RgbBitmap(static_cast<int>(info->output_width), static_cast<int>(info->output_height));
  // Each row read advances output_scanline, which both picks the target row and ends the loop.
  while (info->output_scanline < info->output_height) {
    JSAMPROW row = &bitmap->Pixels[bitmap->At(0, static_cast<int>(info->output_scanline))];
    jpeg.jpeg_read_scanlines(info.get(), &row, 1);
  }
  jpeg.jpeg_finish_decompress(info.get());
  jpeg.jpeg_destroy_decompress(info.get());
  // libjpeg gives red, green, blue; the bitmap holds blue first.
  for (std::size_t i = 0; i + 2 < bitmap->Pixels.size(); i += 3)
    std::swap(bitmap->Pixels[i], bitmap->Pixels[i + 2]);
  return std::move(*bitmap);
}

std::optional<RgbBitmap> ReadBmpPicture(const std::vector<std::uint8_t>& bytes) {
  // The smallest file accepted has 26 bytes, enough for the core header's fields, the last of
  // which ends there.
  if (bytes.size() < FileHeaderSize + CoreHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
    return std::nullopt;
  const std::uint32_t pixelsAt = U32(bytes, 10);
  const std::uint32_t headerSize = U32(bytes, FileHeaderSize);
  const bool core = headerSize == CoreHeaderSize;
  // A header of at least 40 bytes inside the file covers the fixed-offset reads below, which end
  // at byte 50.
  if (!core && (headerSize < InfoHeaderSize || FileHeaderSize + headerSize > bytes.size()))
    return std::nullopt;
  std::int64_t width = 0;
  std::int64_t height = 0;
  int bits = 0;
  std::uint32_t colorsUsed = 0;
  if (core) {
    width = U16(bytes, 18);
    height = U16(bytes, 20);
    bits = U16(bytes, 24);
  } else {
    width = static_cast<std::int32_t>(U32(bytes, 18));
    height = static_cast<std::int32_t>(U32(bytes, 22));
    bits = U16(bytes, 28);
    // Run-length coded and bit-mask forms are refused here.
    if (U32(bytes, 30) != Uncompressed) return std::nullopt;
    colorsUsed = U32(bytes, 46);
  }
  // A negative height stores the rows from the top.
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (!SizeAccepted(width, height)) return std::nullopt;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    return std::nullopt;

  // The colour table of the indexed kinds: 4 bytes an entry (3 in the old
  // core form), blue first.
  const std::size_t tableAt = FileHeaderSize + headerSize;
  const std::size_t entrySize = core ? 3 : 4;
  std::size_t entries = 0;
  if (bits <= 8) {
    // A count of 0 or one too large means the full table, 256 entries at 8 bits; a smaller count
    // gives a shorter table.
    entries = colorsUsed != 0 && colorsUsed < (1u << bits) ? colorsUsed : (1u << bits);
    if (tableAt + entries * entrySize > bytes.size()) return std::nullopt;
  }
  // Rows are padded to 4 bytes: 10 pixels of 24 bits make 240 bits, and (240 + 31) / 32 * 4 = 32
  // bytes.
  const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
  // Testing pixelsAt first keeps the unsigned subtraction from wrapping round.
  if (pixelsAt > bytes.size() ||
      stride * static_cast<std::size_t>(height) > bytes.size() - pixelsAt)
    return std::nullopt;

  RgbBitmap bitmap(static_cast<int>(width), static_cast<int>(height));
  for (int y = 0; y < bitmap.Height; ++y) {
    // Rows are normally stored from the bottom: at height 3, y = 0 reads stored row 2.
    const std::size_t row =
        pixelsAt + stride * static_cast<std::size_t>(topDown ? y : bitmap.Height - 1 - y);
    for (int x = 0; x < bitmap.Width; ++x) {
      std::uint8_t* out = &bitmap.Pixels[bitmap.At(x, y)];
      if (bits <= 8) {
        const std::size_t bitAt = static_cast<std::size_t>(x) * bits;
        // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
        // 0.
        const int shift = 8 - bits - static_cast<int>(bitAt % 8);
        std::size_t index = (bytes[row + bitAt / 8] >> shift) & ((1u << bits) - 1);
        // With a short table a pixel can name an entry past its end; it takes the first colour
        // instead.
        if (index >= entries) index = 0;
        for (int c = 0; c < 3; ++c) out[c] = bytes[tableAt + index * entrySize + c];
      } else if (bits == 16) {
        // Five bits each of red, green and blue.
        const std::uint16_t v = U16(bytes, row + static_cast<std::size_t>(x) * 2);
        const auto channel = [&](int shift) {
          // Stretches 0 to 31 over 0 to 255: 31 becomes 255, and 16 becomes 131.
          return static_cast<std::uint8_t>(((v >> shift) & 0x1F) * 255 / 31);
        };
        out[0] = channel(0);
        out[1] = channel(5);
        out[2] = channel(10);
      } else {
        const std::size_t at = row + static_cast<std::size_t>(x) * (bits / 8);
        // The file also holds blue first, so the bytes copy straight over; at 32 bits the fourth
        // is skipped.
        for (int c = 0; c < 3; ++c) out[c] = bytes[at + c];
      }
    }
  }
  return bitmap;
}

}  // namespace zol
