// Uncompressed TIFF files of a bitmap, in the layout the program has always
// written: a little-endian header, the data, and one image file directory
// written last.  Bitmaps of 1 bit a pixel are black-is-zero grey, of 4 and 8
// bits palette images with the palette as their colour map, of 24 and 32
// bits RGB (a 32-bit pixel's fourth byte is dropped).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zol {

// A device-independent bitmap: rows top row first, each BytesPerLine bytes;
// pixels of 1 and 4 bits packed from the high bits of a byte; pixels of 24
// and 32 bits in blue, green, red (and unused) byte order.
struct TiffBitmap {
  int Width = 0;
  int Height = 0;
  int BitsPerPixel = 24;
  int BytesPerLine = 0;
  std::vector<std::uint8_t> Pixels;
  // The palette of 1, 4 and 8 bits: red, green, blue.
  std::vector<std::array<std::uint8_t, 3>> Palette;
};

// The TIFF file of the bitmap; empty for depths other than 1, 4, 8, 24 and
// 32 bits, and for a bitmap whose rows or palette are shorter than it says.
std::string BitmapToTiffStream(const TiffBitmap& bitmap);

// Writes the TIFF file of the bitmap to fileName, whole or not at all;
// answers the message number, 0 when written (105 when the file cannot be
// written).
int BitmapToTiffFile(const std::string& fileName, const TiffBitmap& bitmap);

}  // namespace zol
