// A placeable Windows metafile's headers are checked before libwmf reads
// it: a header that would make the library set aside more than the
// metafile holds is refused at once.
#include "plot/qt/wmf_to_svg.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/support/metafile_fixture.h"

namespace zol {
namespace {

// The metafile header follows the 22 bytes of the placeable header.
constexpr std::size_t MetaHeader = 22;

void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(WmfToSvg, HeadersBeyondTheMetafileAreRefused) {
  const std::vector<std::uint8_t> sound = test::FilledRectanglePlaceableMetafile(40, 20, 0xFF0000);
  ASSERT_TRUE(PlaceableMetafileToSvg(sound));
  const std::uint32_t words = static_cast<std::uint32_t>((sound.size() - MetaHeader) / 2);
  struct Case {
    const char* name;
    std::size_t at;
    std::uint32_t value;
  };
  const Case cases[] = {
      {"size beyond the bytes", MetaHeader + 6, words + 1},
      {"largest record one word longer than the metafile", MetaHeader + 12, words + 1},
      {"largest record of 2^31 words", MetaHeader + 12, 0x80000000u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> bytes = sound;
    Put32(bytes, c.at, c.value);
    EXPECT_FALSE(PlaceableMetafileToSvg(bytes));
  }
}

}  // namespace
}  // namespace zol
