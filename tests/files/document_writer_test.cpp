// The model document as the open model saves it: the empty model's golden
// file with its section layout, and the save road over a temporary folder.
#include "files/document_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/model.h"
#include "tests/files/document_bytes.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

std::vector<std::uint8_t> FixtureBytes(const std::string& name) {
  std::ifstream in(std::string(ZOL_FIXTURES_DIR) + "/documents/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DocumentWriter, EmptyModelMatchesItsGoldenFile) {
  const std::vector<std::uint8_t> bytes = WriteDocument(false);
  ASSERT_EQ(bytes.size(), 3331u);
  struct Spot {
    std::size_t At;
    const char* Hex;
  };
  const Spot spots[] = {
      {16, "61 00 00 00"},
      {1927, "0C 00"},
      {2081, "01 00"},
      {2162, "09 00 09 43 61 6C 63 75 6C 61 74 65"},
      {2238, "19 FC"},
      {2276, "00 00 80 3F"},
      {2296, "61 00 00 00"},
      {2805, "3B DF 4F 8D 97 6E 12 83 F7 BF"},
      {2977, "05 00"},
      {3314, "00 00 00 00 01 00 00 00 00 01 00 00 00"},
      {3327, "00 00 00 00"},
  };
  for (const Spot& spot : spots) {
    const auto expected = test::FromHex(spot.Hex);
    EXPECT_EQ(test::Hex(bytes, spot.At, expected.size()), spot.Hex) << "at " << spot.At;
  }
  EXPECT_EQ(bytes, FixtureBytes("empty.zol"));
}

}  // namespace
}  // namespace zol
