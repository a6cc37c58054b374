/*
 * Pins the byte layout of a stored parameter record and the writer and reader primitives beneath
 * it. One sample record is written into a byte buffer, then either inspected at fixed offsets or
 * fed back through the reader. The routine name travels beside the record as a separate argument,
 * and the link is written as zero. Damaged or short input must end in a failure flag or a clipped
 * value.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/par_rec_io.h"

namespace zol {
namespace {

// Neighbouring fields get different values where their type allows, so two swapped fields show up
// as a wrong number at an offset.
ParRec SampleParRec() {
  ParRec rec;
  rec.Name = "Tout_2";
  rec.UCName = "TOUT_2";
  rec.Value = 373.15L;
  rec.ExtraV1 = -1.5L;
  rec.ExtraV2 = UnsetValue;
  rec.Units = "K";
  rec.DisplayF = {FixedDecimal, 3};
  rec.Show = 0;
  rec.ParVarNo = 7;
  rec.InUse = -1;
  rec.inFuncNo = 12;
  rec.ArrayNo = 5;
  rec.ColNo = 2;
  rec.IsStringVar = false;
  rec.AutoSetUnits = true;
  rec.SetUnits = true;
  rec.Selected = false;
  rec.ExtraB1 = true;
  rec.ExtraB2 = false;
  rec.SolnRect = {10, 20, 110, -4};
  rec.next = &rec;  // any link: never stored
  return rec;
}

// Copies the bytes instead of casting the pointer, because fields such as the one at 150 are not
// aligned to four bytes.
std::int32_t Int32At(const std::vector<std::uint8_t>& b, int at) {
  std::int32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

std::int16_t Int16At(const std::vector<std::uint8_t>& b, int at) {
  std::int16_t v;
  std::memcpy(&v, b.data() + at, 2);
  return v;
}

// The strings take a length byte plus 30 characters: the name fills 0 to 30, the routine 31 to 61,
// and the first number therefore starts at 62.
TEST(ParRecFile, FieldsStandAtTheirOffsets) {
  ByteWriter out;
  WriteParRec(out, SampleParRec(), "MYFUNC");
  const auto& b = out.Bytes();
  ASSERT_EQ(b.size(), 170u);

  EXPECT_EQ(b[0], 6);
  EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 7), "Tout_2");
  EXPECT_EQ(b[31], 6);
  EXPECT_EQ(std::string(b.begin() + 32, b.begin() + 38), "MYFUNC");

  Extended value = 0;
  std::memcpy(&value, b.data() + 62, 10);
  EXPECT_EQ(value, 373.15L);
  Extended spare = 0;
  std::memcpy(&spare, b.data() + 82, 10);
  EXPECT_EQ(spare, UnsetValue);

  EXPECT_EQ(b[92], 1);
  EXPECT_EQ(b[93], 'K');
  EXPECT_EQ(b[123], FixedDecimal);
  EXPECT_EQ(Int16At(b, 124), 3);
  EXPECT_EQ(Int16At(b, 126), 0);
  EXPECT_EQ(Int32At(b, 128), 7);
  EXPECT_EQ(Int32At(b, 132), -1);
  EXPECT_EQ(Int32At(b, 136), 12);
  EXPECT_EQ(Int16At(b, 140), 5);
  EXPECT_EQ(Int16At(b, 142), 2);
  // One byte per flag, in the order IsStringVar, AutoSetUnits, SetUnits, Selected, ExtraB1,
  // ExtraB2.
  const std::uint8_t flags[] = {0, 1, 1, 0, 1, 0};
  EXPECT_EQ(0, std::memcmp(b.data() + 144, flags, 6));
  EXPECT_EQ(Int32At(b, 150), 10);
  EXPECT_EQ(Int32At(b, 162), -4);
  // The sample links to itself, so a zero here proves that no memory address reaches the file.
  EXPECT_EQ(Int32At(b, 166), 0);
}

TEST(ParRecFile, RoundTripRebuildsTheOwnUpperCaseName) {
  ParRec rec = SampleParRec();
  ByteWriter out;
  WriteParRec(out, rec, "MYFUNC");
  std::vector<std::uint8_t> bytes = out.Bytes();
  bytes[166] = 0x55;  // a stale link in the file is ignored

  ByteReader in(bytes);
  std::string routine;
  ParRec back = ReadParRec(in, &routine);
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(in.Position(), 170u);
  EXPECT_EQ(routine, "MYFUNC");
  // The upper-case name has no place of its own in the 170 bytes; the reader has to derive it from
  // Name.
  EXPECT_EQ(back.UCName, "TOUT_2");
  EXPECT_EQ(back.Name, rec.Name);
  EXPECT_EQ(back.Value, rec.Value);
  EXPECT_EQ(back.ExtraV1, rec.ExtraV1);
  EXPECT_EQ(back.ExtraV2, rec.ExtraV2);
  EXPECT_EQ(back.Units, rec.Units);
  EXPECT_EQ(back.DisplayF, rec.DisplayF);
  EXPECT_EQ(back.Show, rec.Show);
  EXPECT_EQ(back.ParVarNo, rec.ParVarNo);
  EXPECT_EQ(back.InUse, rec.InUse);
  EXPECT_EQ(back.inFuncNo, rec.inFuncNo);
  EXPECT_EQ(back.ArrayNo, rec.ArrayNo);
  EXPECT_EQ(back.ColNo, rec.ColNo);
  EXPECT_EQ(back.AutoSetUnits, rec.AutoSetUnits);
  EXPECT_EQ(back.SetUnits, rec.SetUnits);
  EXPECT_EQ(back.ExtraB1, rec.ExtraB1);
  EXPECT_EQ(back.SolnRect, rec.SolnRect);
  EXPECT_EQ(back.next, nullptr);
}

TEST(ParRecFile, ShortInputFailsWithoutReadingBeyond) {
  ByteWriter out;
  WriteParRec(out, SampleParRec(), "F");
  // The cut at 100 of 170 bytes falls inside the units text, which begins at 92. The null pointer
  // shows that a caller may decline the routine name.
  ByteReader in(out.Bytes().data(), 100);
  ReadParRec(in, nullptr);
  EXPECT_TRUE(in.Failed());
}

// Markers are compared for equality, so a single bit lost in storage would turn an unset value
// into an ordinary number.
TEST(ByteWriter, ValueMarkersAreTenBytesAndReadBackEqual) {
  for (Extended marker : {UnsetValue, InfinityValue, -InfinityValue, LocalUnsetValue, UnsetGuess}) {
    ByteWriter out;
    out.PutExtended(marker);
    ASSERT_EQ(out.Bytes().size(), 10u);
    ByteReader in(out.Bytes());
    EXPECT_EQ(in.GetExtended(), marker);
  }
}

TEST(ByteWriter, ShortStringsAreCutToTheirCapacity) {
  ByteWriter out;
  out.PutShortString(std::string(40, 'x'), 30);
  ASSERT_EQ(out.Bytes().size(), 31u);
  EXPECT_EQ(out.Bytes()[0], 30);
  std::vector<std::uint8_t> bytes = out.Bytes();
  bytes[0] = 200;  // a damaged length byte
  ByteReader in(bytes);
  // The claimed length of 200 is limited to the capacity of 30, so the reader stays within the
  // field.
  EXPECT_EQ(in.GetShortString(30), std::string(30, 'x'));
}

}  // namespace
}  // namespace zol
