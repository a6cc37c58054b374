/*
 * Checks that a metafile's header yields its size in pixels, that the size can be rewritten in
 * place, and that damaged bytes are refused. The pictures are built in memory by a fixture. The
 * damage cases copy one sound picture and overwrite single fields at fixed offsets.
 */
#include "plot/metafile_header.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/metafile_fixture.h"

namespace zol {
namespace {

// Writes v with its lowest byte first. The caller keeps at + 4 within b.
void Set32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

TEST(MetafileHeader, SoundPicturesGiveTheirSize) {
  const std::vector<std::uint8_t> bytes = test::FilledRectangleMetafile(100, 50, 0x0000FF);
  const auto header = ReadMetafileHeader(bytes);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->Bytes, bytes.size());
  EXPECT_EQ(MetafilePixelSize(*header, 96).Width, 100);
  EXPECT_EQ(MetafilePixelSize(*header, 96).Height, 50);
  // The frame is a physical size, so 100 pixels at 96 dpi become 200 at 192. With the frame
  // cleared, the bounds count as pixels and the resolution plays no part.
  EXPECT_EQ(MetafilePixelSize(*header, 192).Width, 200);
  MetafileHeader noFrame = *header;
  noFrame.Frame = {};
  EXPECT_EQ(MetafilePixelSize(noFrame, 192).Width, 100) << "the bounds, right edge included";
}

TEST(MetafileHeader, APictureTakesANewSize) {
  std::vector<std::uint8_t> bytes = test::FilledRectangleMetafile(100, 50, 0x0000FF);
  SetMetafilePixelSize(bytes, 150, 75, 96);
  const auto header = ReadMetafileHeader(bytes);
  ASSERT_TRUE(header);
  EXPECT_EQ(MetafilePixelSize(*header, 96).Width, 150);
  EXPECT_EQ(MetafilePixelSize(*header, 96).Height, 75);
  std::vector<std::uint8_t> notAPicture{1, 2, 3};
  // Bytes that are no metafile must come back untouched, not partly written.
  SetMetafilePixelSize(notAPicture, 150, 75, 96);
  EXPECT_EQ(notAPicture, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(MetafileHeader, DamagedBytesAreRefused) {
  const std::vector<std::uint8_t> sound = test::FilledRectangleMetafile(100, 50, 0x0000FF);
  const std::size_t end = sound.size() - 20;  // the end-of-file record
  // The first record after the header starts at 108, with its type there and its size 4 bytes on.
  // The end record is reached the same way through end.
  const std::vector<std::pair<std::string, std::function<void(std::vector<std::uint8_t>&)>>>
      damages = {
          {"not a header", [](auto& b) { Set32(b, 0, 2); }},
          {"no signature", [](auto& b) { Set32(b, 40, 0); }},
          {"header beyond the bytes", [](auto& b) { Set32(b, 4, 4000); }},
          {"more bytes than there are", [](auto& b) { Set32(b, 48, 0x7FFFFFF0); }},
          {"record of 4 bytes", [](auto& b) { Set32(b, 108 + 4, 4); }},
          {"record size not in fours", [end](auto& b) { Set32(b, end + 4, 22); }},
          {"no end of file", [end](auto& b) { Set32(b, end, 43); }},
          {"record count", [](auto& b) { Set32(b, 52, 7); }},
          {"description outside the header",
           [](auto& b) {
             // Forty characters of two bytes each from offset 100 end at 180, past the header's
             // 108 bytes.
             Set32(b, 60, 40);
             Set32(b, 64, 100);
           }},
          {"description of no characters behind the header", [](auto& b) { Set32(b, 64, 200); }},
          {"cut short", [](auto& b) { b.resize(150); }},
          {"second header", [](auto& b) { Set32(b, 108, 1); }},
      };
  for (const auto& [name, damage] : damages) {
    // Each damage works on its own copy, so one case cannot cause the refusal of the next.
    std::vector<std::uint8_t> bytes = sound;
    damage(bytes);
    EXPECT_FALSE(ReadMetafileHeader(bytes)) << name;
  }
  EXPECT_FALSE(ReadMetafileHeader({}));
}

}  // namespace
}  // namespace zol
