// The model document as the open model saves it: the empty model's golden
// file with its section layout, and the save road over a temporary folder.
#include "files/document_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/model.h"
#include "tests/support/solve_text.h"
#include "tests/files/document_bytes.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

using test::FixtureBytes;

TEST(DocumentWriter, EmptyModelMatchesItsGoldenFile) {
  const std::vector<std::uint8_t> bytes = WriteDocument(false);
  ASSERT_EQ(bytes.size(), 3331u);
  struct Spot {
    std::size_t At;
    const char* Hex;
  };
  const Spot spots[] = {
      {16, "61 00 00 00"},   {1927, "0C 00"},
      {2081, "01 00"},       {2162, "09 00 09 43 61 6C 63 75 6C 61 74 65"},
      {2238, "19 FC"},       {2276, "00 00 80 3F"},
      {2296, "61 00 00 00"}, {2805, "3B DF 4F 8D 97 6E 12 83 F7 BF"},
      {2977, "05 00"},       {3314, "00 00 00 00 01 00 00 00 00 01 00 00 00"},
      {3327, "00 00 00 00"},
  };
  for (const Spot& spot : spots) {
    const auto expected = test::FromHex(spot.Hex);
    EXPECT_EQ(test::Hex(bytes, spot.At, expected.size()), spot.Hex) << "at " << spot.At;
  }
  EXPECT_EQ(bytes, FixtureBytes("empty.zol"));
}

// x^2=4 with x stored as -2 (guess -1, three fixed decimals, metres): the
// document that the corpus solves from its stored guess.
TEST(DocumentWriter, KnownModelMatchesItsGoldenFile) {
  test::CheckLines({"x^2=4"});
  ASSERT_EQ(MainBlock->NVars, 1);
  VariableRec& x = *MainBlock->Var(1);
  x.Value = -2;
  x.Guess = -1;
  x.DisplayF = {FixedDecimal, 3};
  x.Units = "m";
  const std::vector<std::uint8_t> bytes = WriteDocument(false);
  if (std::getenv("ZOL_UPDATE_DOCUMENTS")) {
    std::ofstream out(std::string(ZOL_FIXTURES_DIR) + "/documents/x.zol", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  const char* const spots[][2] = {
      {"16", "66 00 00 00 7B 5C 72 74 66 31"},   {"1846", "01 00 01 78"},
      {"1879", "00 00 00 00 00 00 00 80 00 C0"}, {"1889", "00 00 00 00 00 00 00 80 FF BF"},
      {"1899", "4E 70 44 98 E9 68 C8 A7 E3 F3"}, {"1922", "01 03 00 01 6D"},
  };
  for (const auto& spot : spots)
    EXPECT_EQ(test::Hex(bytes, std::stoul(spot[0]), test::FromHex(spot[1]).size()), spot[1])
        << "at " << spot[0];
  const auto comments = test::FromHex("01 00 00 00 03 00 00 00 0D 0A 00 01 00 00 00");
  EXPECT_EQ(test::Hex(bytes, bytes.size() - 4 - comments.size(), comments.size()),
            test::Hex(comments, 0, comments.size()));
  EXPECT_EQ(bytes, FixtureBytes("x.zol"));
}

}  // namespace
}  // namespace zol
