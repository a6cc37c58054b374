/*
 * Builds small bitmaps of several depths, turns them into TIFF streams and checks the bytes twice:
 * directly, at the offsets where each part must lie, and by letting libtiff read the written file
 * back. The direct checks pin the exact layout, while libtiff shows that an independent reader
 * gets the same pixels. The remaining tests cover input that gives an empty stream and paths that
 * cannot be written.
 */
#include "plot/tiff_writer.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"

namespace zol {
namespace {

// TIFF data marked II is little-endian. The casts to an unsigned byte keep a char of 0x80 or more
// from spreading its sign into the upper bits.
std::uint32_t At16(const std::string& s, std::size_t at) {
  return std::uint8_t(s[at]) | std::uint8_t(s[at + 1]) << 8;
}
std::uint32_t At32(const std::string& s, std::size_t at) {
  return At16(s, at) | At16(s, at + 2) << 16;
}

// The value of a directory entry (its first short for SHORT entries).
std::uint32_t EntryValue(const std::string& tiff, std::uint32_t tag) {
  // The header holds the directory's offset at byte 4. The directory is a 16-bit count followed by
  // 12-byte entries: tag at 0, type at 2, count at 4, value at 8. A value that does not fit in
  // four bytes is replaced by its offset.
  const std::uint32_t dir = At32(tiff, 4);
  for (std::uint32_t i = 0; i < At16(tiff, dir); ++i) {
    const std::size_t e = dir + 2 + 12 * i;
    if (At16(tiff, e) == tag)
      return At16(tiff, e + 2) == 3 && At32(tiff, e + 4) == 1 ? At16(tiff, e + 8)
                                                              : At32(tiff, e + 8);
  }
  // Stands for a tag that is absent, so a comparison with a real value fails.
  return 0xFFFFFFFF;
}

// A bitmap whose pixel bytes count up from 1 (rows padded to 4 bytes).
TiffBitmap Counting(int w, int h, int bits) {
  TiffBitmap b{w, h, bits, ((w * bits + 31) / 32) * 4, {}, {}};
  b.Pixels.resize(std::size_t(b.BytesPerLine) * h);
  // A step of 37 is odd, so the first 256 bytes all differ and a misplaced byte shows up.
  for (std::size_t i = 0; i < b.Pixels.size(); ++i) b.Pixels[i] = std::uint8_t(i * 37 + 1);
  if (bits <= 8)
    for (int i = 0; i < (1 << bits); ++i)
      b.Palette.push_back({std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i / 2)});
  return b;
}

// Here bytes is the length of the whole stream and entries the number of directory entries; rows
// to directory are offsets from its start.
struct Layout {
  int w, h, bits;
  std::size_t bytes;
  std::uint32_t rows, xResolution, software, directory, entries;
};

TEST(TiffWriterTest, FilesHaveTheirLayoutAndReadBackWithLibtiff) {
  // The software text has no terminating NUL, which libtiff remarks on.
  TIFFSetWarningHandler(nullptr);
  // In the first case, 6 bytes of rows from 8 end at 14, two resolutions of 8 bytes end at 30 and
  // the software text ends at 40. The directory then takes 2 + 14 * 12 + 4 = 174 bytes, which
  // makes 214.
  const Layout layouts[] = {
      {10, 3, 1, 214, 8, 14, 30, 40, 14},
      {2, 2, 24, 238, 40, 8, 30, 52, 15},
      {2, 2, 32, 238, 40, 8, 30, 52, 15},
      {3, 2, 8, 1570 + 6 + 186, 1570, 1544, 1560, 1576, 15},
      {5, 2, 4, 130 + 6 + 186, 130, 104, 120, 136, 15},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(testing::Message() << l.w << "x" << l.h << " at " << l.bits);
    const TiffBitmap bitmap = Counting(l.w, l.h, l.bits);
    const std::string tiff = BitmapToTiffStream(bitmap);
    ASSERT_EQ(tiff.size(), l.bytes);
    EXPECT_EQ(tiff.substr(0, 4), std::string("II*\0", 4));
    EXPECT_EQ(At32(tiff, 4), l.directory);
    EXPECT_EQ(At16(tiff, l.directory), l.entries);
    EXPECT_EQ(EntryValue(tiff, 273), l.rows);
    EXPECT_EQ(EntryValue(tiff, 282), l.xResolution);
    // A resolution is a fraction of two 32-bit numbers, here 877 / 10 = 87.7.
    EXPECT_EQ(At32(tiff, l.xResolution), 877u);
    EXPECT_EQ(At32(tiff, l.xResolution + 4), 10u);
    EXPECT_EQ(EntryValue(tiff, 283), l.xResolution + 8);
    EXPECT_EQ(tiff.substr(l.software, 10), "ZOL Graphs");
    EXPECT_EQ(EntryValue(tiff, 256), std::uint32_t(l.w));
    if (l.bits == 1) {
      // Rows lose their padding to 4 bytes: ten pixels of one bit need 2 bytes, times three rows.
      EXPECT_EQ(EntryValue(tiff, 279), 6u);
      EXPECT_EQ(EntryValue(tiff, 262), 1u);
    }
    if (l.bits == 8) {
      // The colour map holds 16-bit values, all reds first, then all greens, so the green of a
      // colour lies 256 shorts behind its red. A palette byte is multiplied by 256.
      EXPECT_EQ(EntryValue(tiff, 320), 8u);
      EXPECT_EQ(At16(tiff, 8 + 2 * 5), 5u * 256);              // red of colour 5
      EXPECT_EQ(At16(tiff, 8 + 2 * 256 + 2 * 5), 250u * 256);  // its green
    }
    if (l.bits == 4) {
      EXPECT_EQ(EntryValue(tiff, 279), 6u);
    }
    if (l.bits >= 24) {
      EXPECT_EQ(At16(tiff, 24), 8u);
    }

    // libtiff reads it back with the bitmap's pixels.
    const std::string file = testing::TempDir() + "/tiff_writer_test.tif";
    ASSERT_EQ(BitmapToTiffFile(file, bitmap), 0);
    TIFF* in = TIFFOpen(file.c_str(), "r");
    ASSERT_NE(in, nullptr);
    std::uint32_t width = 0, height = 0;
    TIFFGetField(in, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(in, TIFFTAG_IMAGELENGTH, &height);
    EXPECT_EQ(width, std::uint32_t(l.w));
    EXPECT_EQ(height, std::uint32_t(l.h));
    std::vector<std::uint8_t> row(TIFFScanlineSize(in));
    for (int y = 0; y < l.h; ++y) {
      ASSERT_EQ(TIFFReadScanline(in, row.data(), y), 1);
      const std::uint8_t* source = &bitmap.Pixels[std::size_t(y) * bitmap.BytesPerLine];
      // The bitmap stores blue, green, red and the file red first, hence 2 - c. At 32 bits the
      // fourth byte is dropped: for pixel 1, row[3] comes from source[6].
      if (l.bits >= 24) {
        for (int x = 0; x < l.w; ++x)
          for (int c = 0; c < 3; ++c)
            EXPECT_EQ(row[3 * x + c], source[x * l.bits / 8 + 2 - c]) << x << "," << y;
      } else {
        const std::size_t bytes = (std::size_t(l.w) * l.bits + 7) / 8;
        ASSERT_EQ(row.size(), bytes);
        for (std::size_t i = 0; i < bytes; ++i) EXPECT_EQ(row[i], source[i]);
      }
    }
    TIFFClose(in);
    std::remove(file.c_str());
  }
}

// Each bitmap breaks one precondition: a depth of 16 bits, one pixel byte too few, or 3 colours
// where 8 bits need 256.
TEST(TiffWriterTest, OtherDepthsAndShortBitmapsWriteNothing) {
  EXPECT_EQ(BitmapToTiffStream(Counting(4, 2, 16)), "");
  TiffBitmap shortRows = Counting(4, 2, 24);
  shortRows.Pixels.pop_back();
  EXPECT_EQ(BitmapToTiffStream(shortRows), "");
  TiffBitmap noPalette = Counting(4, 2, 8);
  noPalette.Palette.resize(3);
  EXPECT_EQ(BitmapToTiffStream(noPalette), "");
}

TEST(TiffWriterTest, AFileThatCannotBeWrittenIsNamedWithItsCause) {
  const std::filesystem::path temp(testing::TempDir());
  const std::string folder = (temp / "tiff_writer_folder.tif").string();
  std::filesystem::create_directories(folder);
  const std::string missing = (temp / "no/such/folder/a.tif").string();
  const struct {
    std::string file;
    std::string cause;
  } cases[] = {{folder, "It is a folder"}, {missing, "The folder does not exist"}};
  // The return value only says that a text was prepared; the path and the cause are in the message
  // fetched afterwards.
  for (const auto& c : cases) {
    EXPECT_EQ(BitmapToTiffFile(c.file, Counting(2, 2, 24)), ErrPreparedText);
    EXPECT_EQ(GetMessageText(ErrPreparedText), "Can not write to " + c.file + ": " + c.cause + ".");
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zol
