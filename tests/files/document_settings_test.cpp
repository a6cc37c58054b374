// The settings sections of the model document: the unit system, the stop
// criteria, the default-variable entries and the custom colours, written
// byte for byte and read back under the version gates.
#include "files/document_settings.h"

#include <gtest/gtest.h>

#include "core/custom_colors.h"
#include "core/folders.h"
#include "core/settings.h"
#include "core/settings_records.h"
#include "tests/files/document_bytes.h"
#include "tests/support/temp_folder.h"
#include "units/default_units.h"

namespace zol {
namespace {

// Each test puts known values into global settings or a local record, writes them through a
// ByteWriter and compares fixed offsets, or hands the bytes to a ByteReader with a chosen document
// version and checks the globals the read changed. UnitSettings, StopCriteria, FormatInfo and
// DefaultVarInfo are shared state, so tests often preset them to tell a value that was read from
// one left alone. This helper gives the ten stored bytes of a number as hex text, for expectations
// computed from a constant.
std::string ExtendedHex(Extended value) {
  ByteWriter out;
  out.PutExtended(value);
  return test::Hex(out.Bytes(), 0, 10);
}

TEST(DocumentSettings, FactorySettingsWrittenByteForByte) {
  ByteWriter units;
  WriteUnitSystem(units);
  // Six one-byte fields, the ten-byte angle factor and eight 16-bit ExtraU values: 6 + 10 + 16 =
  // 32.
  ASSERT_EQ(units.Bytes().size(), 32u);
  EXPECT_EQ(test::Hex(units.Bytes(), 0, 6), "00 00 00 00 00 01");
  EXPECT_EQ(test::Hex(units.Bytes(), 6, 10), ExtendedHex(RadiansPerDegree));
  EXPECT_EQ(test::Hex(units.Bytes(), 16, 16), test::Hex(std::vector<std::uint8_t>(16, 0), 0, 16));

  ByteWriter stop;
  StopCriteria.logMaxConditionNumber = 3;  // the preferences' value is what counts
  WriteStopCriteria(stop);
  // Two ten-byte numbers come first. FA 00 is 250 iterations, low byte first, and 0C 00 is 12, so
  // the 3 set above was not written.
  EXPECT_EQ(test::Hex(stop.Bytes(), 0, 28),
            "B6 69 6C AF 05 BD 37 86 EB 3F 97 A5 B4 36 41 5F 70 89 E1 3F FA 00 0C 00 10 0E 00 00");

  DefaultVarInfoRec& t = DefaultVarInfo['T' - 'A'];
  t.Guess = 300;
  t.Lower = 0;
  t.Units = "K";
  ByteWriter defaults;
  WriteDefaultVariables(defaults);
  const auto& d = defaults.Bytes();
  // 26 letters of 64 bytes each. T is index 19, so its record starts at 19 * 64 = 1216, with
  // guess, lower and upper limit in ten bytes each, then the display form at 30 and the units at
  // 33.
  ASSERT_EQ(d.size(), 1664u);
  EXPECT_EQ(test::Hex(d, 1216, 10), "00 00 00 00 00 00 00 96 07 40");
  EXPECT_EQ(test::Hex(d, 1226, 10), "00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(test::Hex(d, 1246, 3), "03 04 00");
  EXPECT_EQ(test::Hex(d, 1249, 2), "01 4B");
  EXPECT_EQ(test::Hex(d, 20, 10), "4E 70 44 98 E9 68 C8 A7 E3 73");
}

TEST(DocumentSettings, OldUnitSystemIsFifteenBytes) {
  std::vector<std::uint8_t> bytes = test::FromHex("01 01 01 02 01 11 22 33 44 55 66 77 88 99 AA");
  bytes.push_back(0xEE);  // the next section
  // Preset to values the old form does not store, so the checks below show that the read resets
  // them.
  UnitSettings.EUnits = Joule;
  UnitSettings.ExtraU[3] = 7;
  ByteReader in(bytes);
  ASSERT_TRUE(ReadUnitSystem(in, 6.4001));
  EXPECT_EQ(in.Position(), 15u);
  EXPECT_EQ(UnitSettings.Units, Eng);
  EXPECT_EQ(UnitSettings.Specific, Molar);
  EXPECT_EQ(UnitSettings.TUnits, KR);
  EXPECT_EQ(UnitSettings.PUnits, Pa);
  EXPECT_EQ(UnitSettings.Trig, Radians);
  EXPECT_EQ(UnitSettings.EUnits, kJoule);
  EXPECT_EQ(UnitSettings.ExtraU, (std::array<SmallInt, 8>{}));
  // Trig is Radians, so the factor is 1 and the ten stored bytes 11 to AA are passed over.
  EXPECT_EQ(UnitSettings.RDConv, 1.0L);
}

TEST(DocumentSettings, AngleFactorComesFromTheTrigonometricUnit) {
  ByteWriter out;
  UnitInfoRec units;
  units.RDConv = 5;  // whatever the file holds
  PutUnitInfo(out, units);
  ByteReader in(out.Bytes());
  ASSERT_TRUE(ReadUnitSystem(in, 9.0681));
  EXPECT_EQ(UnitSettings.RDConv, RadiansPerDegree);
}

TEST(DocumentSettings, EnglishUnitSystemReloadsItsDefaultUnits) {
  test::TempFolder data;
  data.Write("Eng_DefaultUnits.unt", "ft\r\npsia\r\n");
  const std::string factoryDataFolder = DataFolder;
  DataFolder = data.Text();
  DefaultUnitsFromFile = true;
  DefaultUnitsChanged = false;
  UnitInfoRec english;
  english.Units = Eng;
  ByteWriter out;
  PutUnitInfo(out, english);
  ByteReader in(out.Bytes());
  ASSERT_TRUE(ReadUnitSystem(in, 9.0681));
  EXPECT_EQ(DefaultUnitsList, (std::vector<std::string>{"ft", "psia"}));
  DataFolder = factoryDataFolder;  // the data folder outlives the reset of a test
}

TEST(DocumentSettings, StopCriteriaReadUnderTheirGates) {
  // The stored exponent counts from some version after 7.4001 and only if it is not 0; otherwise
  // the preset 12 stays. A negative iteration count becomes 1000.
  struct Row {
    double version;
    SmallInt iterations, logMax;
    SmallInt wantIterations, wantConditionExp;
  } rows[] = {
      {7.5001, 250, 9, 250, 9},
      {7.4001, 250, 9, 250, 12},
      {9.0681, 250, 0, 250, 12},
      {9.0681, -5, 12, 1000, 12},
  };
  for (const Row& row : rows) {
    // Set again for each row, or the 9 read by the first row would still be there in the second.
    FormatInfo.ConditionNumberMaxExp = 12;
    StopCriteriaRec stop;
    stop.Iterations = row.iterations;
    stop.logMaxConditionNumber = row.logMax;
    ByteWriter out;
    PutStopCriteria(out, stop);
    ByteReader in(out.Bytes());
    ASSERT_TRUE(ReadStopCriteria(in, row.version));
    EXPECT_EQ(StopCriteria.Iterations, row.wantIterations) << row.version;
    EXPECT_EQ(FormatInfo.ConditionNumberMaxExp, row.wantConditionExp) << row.version;
  }
}

TEST(DocumentSettings, OldDefaultVariablesMended) {
  DefaultVarArray stored;
  stored[0].DisplayF = {FixedDecimal, 2};
  stored[0].Upper = 9.5E+98L;
  stored[0].Lower = -9E+98L;
  // Just inside the range that is mended: -9E+98 becomes minus infinity in old documents, -8E+98
  // stays.
  stored[1].Lower = -8E+98L;
  // One version below both gates, one between them (limits mended, display style kept) and one
  // above both.
  for (double version : {4.3001, 4.7101, 9.0681}) {
    ByteWriter out;
    PutDefaultVarArray(out, stored);
    ByteReader in(out.Bytes());
    ASSERT_TRUE(ReadDefaultVariables(in, version));
    EXPECT_EQ(DefaultVarInfo[0].DisplayF.Style, version < 4.3231 ? Auto : FixedDecimal);
    const bool old = version < 4.72;
    EXPECT_EQ(DefaultVarInfo[0].Upper, old ? InfinityValue : 9.5E+98L) << version;
    EXPECT_EQ(DefaultVarInfo[0].Lower, old ? -InfinityValue : -9E+98L) << version;
    EXPECT_EQ(DefaultVarInfo[1].Lower, -8E+98L) << version;
  }
}

TEST(DocumentSettings, CutShortOrDamagedSectionsChangeNothing) {
  const std::vector<std::uint8_t> few(20, 0);
  ByteReader a(few);
  EXPECT_FALSE(ReadUnitSystem(a, 9.0681));
  ByteReader b(few);
  const SectionResult stop = ReadStopCriteria(b, 9.0681);
  EXPECT_FALSE(stop);
  EXPECT_EQ(stop.Section, "stop criteria");
  ByteWriter out;
  PutDefaultVarArray(out, DefaultVarArray{});
  std::vector<std::uint8_t> bytes = out.Bytes();
  // B's record starts at 64 and its length byte is at 33 within it, hence the offset 97 below.
  // Only 30 bytes are left in the record after that byte.
  bytes[64 + 33] = 31;  // letter B's units longer than their field
  ByteReader c(bytes);
  const SectionResult defaults = ReadDefaultVariables(c, 9.0681);
  EXPECT_FALSE(defaults);
  EXPECT_EQ(defaults.Offset, 97u);
  EXPECT_EQ(StopCriteria.Iterations, 250);
}

TEST(DocumentSettings, CustomColours) {
  ByteWriter out;
  WriteCustomColors(out);
  const auto& bytes = out.Bytes();
  // A four-byte count, then 16 entries of 18 bytes: a four-byte size (14), a length byte (13) and
  // 13 characters. 4 + 16 * 18 = 292.
  ASSERT_EQ(bytes.size(), 292u);
  EXPECT_EQ(test::Hex(bytes, 0, 9), "10 00 00 00 0E 00 00 00 0D");
  EXPECT_EQ(std::string(bytes.begin() + 9, bytes.begin() + 22), "ColorA=000000");
  EXPECT_EQ(std::string(bytes.end() - 13, bytes.end()), "ColorP=4080FF");

  // A count of zero is valid and leaves the sixteen current colours in place.
  const std::vector<std::uint8_t> zero = test::FromHex("00 00 00 00");
  ByteReader empty(zero);
  ASSERT_TRUE(ReadCustomColors(empty));
  EXPECT_EQ(CustomColors.size(), 16u);

  std::vector<std::uint8_t> two = test::FromHex("02 00 00 00 03 00 00 00 02 61 62 01 00 00 00 00");
  ByteReader twoIn(two);
  ASSERT_TRUE(ReadCustomColors(twoIn));
  EXPECT_EQ(CustomColors, (std::vector<std::string>{"ab", ""}));

  // The entry size 2C 01 is 300, more than a length byte and 255 characters can fill. All 300
  // bytes are present, so the size itself is refused, at offset 4, and the two colours read before
  // stay.
  std::vector<std::uint8_t> tooLong = test::FromHex("01 00 00 00 2C 01 00 00");
  tooLong.resize(tooLong.size() + 300, 'x');
  ByteReader longIn(tooLong);
  const SectionResult damaged = ReadCustomColors(longIn);
  EXPECT_FALSE(damaged);
  EXPECT_EQ(damaged.Offset, 4u);
  EXPECT_EQ(CustomColors.size(), 2u);
  const std::vector<std::uint8_t> negative = test::FromHex("FF FF FF FF");
  ByteReader negativeIn(negative);
  EXPECT_FALSE(ReadCustomColors(negativeIn));
}

}  // namespace
}  // namespace zol
