/*
 * Pins the exact ten-byte form in which the special marker values are written to files, and checks
 * that reading those bytes gives the same value back.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/binary_io.h"
#include "core/types.h"

namespace zol {
namespace {

struct MarkerCase {
  const char* name;
  Extended value;
  unsigned char bytes[10];
};

TEST(ValueMarkers, KeepTheirFileBytes) {
  const MarkerCase cases[] = {
      {"UnsetValue", UnsetValue, {0x72, 0x50, 0x17, 0x77, 0x18, 0x75, 0x9d, 0xa7, 0xe3, 0x73}},
      {"InfinityValue",
       InfinityValue,
       {0x4e, 0x70, 0x44, 0x98, 0xe9, 0x68, 0xc8, 0xa7, 0xe3, 0x73}},
      {"LocalUnsetValue",
       LocalUnsetValue,
       {0xc7, 0x79, 0x07, 0xea, 0xe3, 0x1b, 0x3c, 0xa4, 0x12, 0xb3}},
      {"UnsetGuess", UnsetGuess, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3c, 0x9c, 0x0c, 0xc0}},
  };
  for (const auto& c : cases) {
    ByteWriter out;
    out.PutExtended(c.value);
    ASSERT_EQ(out.Bytes().size(), 10u) << c.name;
    // Comparing bytes catches a change in the last mantissa bit, which a printed value could hide.
    // Files already written depend on these patterns, so a marker's constant must not drift.
    EXPECT_EQ(0, std::memcmp(out.Bytes().data(), c.bytes, 10)) << c.name;
    ByteReader in(c.bytes, 10);
    EXPECT_EQ(in.GetExtended(), c.value) << c.name;
  }
}

}  // namespace
}  // namespace zol
