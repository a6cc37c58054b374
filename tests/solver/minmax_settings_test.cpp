// The Min/Max settings: reset values, the stored block with its packed
// genetic sizes, what reading older documents mends, and the method names.
#include "solver/minmax_settings.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/binary_io.h"

namespace zol {
namespace {

TEST(MinMaxSettings, ResetValues) {
  // Both differ from their reset values, so the test fails if the reset leaves either field alone.
  MinMaxSettings.Method = 4;
  MinMaxSettings.LogMode = LogAllPoints;
  ResetMinMaxSettings();
  const MinMaxSettingsRec& s = MinMaxSettings;
  EXPECT_EQ(0, s.Maximize);
  EXPECT_EQ(400, s.MaxFunctionCalls);
  EXPECT_EQ(1E-4L, s.RelConvTolerance);
  EXPECT_EQ(2, s.Method);
  EXPECT_EQ(2, s.MutationPosition);
  // This is not 405, the packed form of the 32 and 128 below: the reset does not pack the sizes.
  EXPECT_EQ(1, s.PackedGeneticSizes);
  EXPECT_EQ(32, s.Individuals);
  EXPECT_EQ(128, s.Generations);
  EXPECT_EQ(1, s.ShowArrays1);
  EXPECT_EQ(1, s.ShowArrays2);
  EXPECT_EQ(0, s.LogMode);
  EXPECT_EQ(0, s.StopOnError);
}

TEST(MinMaxSettings, BlockStoresEachFieldAtItsOffset) {
  MinMaxSettingsRec& s = MinMaxSettings;
  s.Maximize = 1;
  s.ObjectiveVarNo = 0x0102;
  // Too large for a signed 16-bit field: the block keeps the bits, which read as -4083 there, and
  // reading must bring back 61453.
  s.MaxFunctionCalls = 0xF00D;
  s.RelConvTolerance = 2.5E-7L;
  s.NIndependent = 11;
  for (int i = 1; i <= MaxIndependentVars; ++i) s.IndependentVarNos[i] = SmallInt(100 + i);
  s.Method = 4;
  s.StopOnError = 1;
  s.MutationPosition = 5;
  s.Individuals = 64;
  s.Generations = 256;
  const std::vector<std::uint8_t> bytes = WriteMinMaxBlock();
  // The fields take 1 + 2 + 2 + 10 + 2 + 20 + 2 + 1 + 1 + 2 bytes with no padding. The checks
  // below index up to byte 42, so a wrong size has to end the test here.
  ASSERT_EQ(43u, bytes.size());
  auto int16At = [&](size_t at) { return SmallInt(bytes[at] | bytes[at + 1] << 8); };
  EXPECT_EQ(1, bytes[0]);
  EXPECT_EQ(0x0102, int16At(1));
  EXPECT_EQ(SmallInt(0xF00D), int16At(3));
  EXPECT_EQ(2.5E-7L, ByteReader(bytes.data() + 5, 10).GetExtended());
  EXPECT_EQ(11, int16At(15));
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(100 + i, int16At(17 + 2 * (i - 1)));
  EXPECT_EQ(4, int16At(37));
  EXPECT_EQ(1, bytes[39]);
  EXPECT_EQ(5, bytes[40]);
  // 64 = 2^6 gives the 6, and 256 = 2^8 gives 8 - 3 = 5 hundreds, together 506.
  EXPECT_EQ(6 + 100 * 5, int16At(41));

  // Without this reset the fields would still hold the values set above, and the checks would pass
  // even if nothing were read.
  ResetMinMaxSettings();
  ReadMinMaxBlock(bytes.data(), 9.0L);
  EXPECT_EQ(1, s.Maximize);
  EXPECT_EQ(0x0102, s.ObjectiveVarNo);
  EXPECT_EQ(0xF00D, s.MaxFunctionCalls);
  EXPECT_EQ(2.5E-7L, s.RelConvTolerance);
  EXPECT_EQ(11, s.NIndependent);
  EXPECT_EQ(110, s.IndependentVarNos[10]);
  EXPECT_EQ(0, s.IndependentVarNos[11]);  // only ten are stored
  EXPECT_EQ(4, s.Method);
  EXPECT_EQ(1, s.StopOnError);
  EXPECT_EQ(5, s.MutationPosition);
  EXPECT_EQ(64, s.Individuals);
  EXPECT_EQ(256, s.Generations);
}

TEST(MinMaxSettings, GeneticSizesPackAndComeBack) {
  struct Case {
    std::int32_t individuals, generations;
    SmallInt packed;
  };
  // The packed value is log2 of the individuals plus 100 times (log2 of the generations - 3): 32 =
  // 2^5 and 2048 = 2^11 give 5 + 100 * 8 = 805. Signs are dropped, so -64 and -16 come back as 64
  // and 16.
  const Case cases[] = {
      {32, 128, 405},  {16, 128, 404}, {64, 128, 406},  {128, 128, 407},
      {256, 128, 408}, {32, 16, 105},  {32, 2048, 805}, {-64, -16, 106},  // typed: magnitudes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.packed, PackGeneticSizes(c.individuals, c.generations)) << c.individuals;
    std::int32_t individuals = 0, generations = 0;
    UnpackGeneticSizes(c.packed, individuals, generations);
    EXPECT_EQ(std::abs(c.individuals), individuals);
    EXPECT_EQ(std::abs(c.generations), generations);
  }
  std::int32_t individuals = 0, generations = 0;
  // 12 would mean 2^12 = 4096 individuals and 9 would mean 2^(9 + 3) = 4096 generations; each is
  // held at its upper limit.
  UnpackGeneticSizes(912, individuals, generations);  // out of range: clamped
  EXPECT_EQ(256, individuals);
  EXPECT_EQ(2048, generations);
}

TEST(MinMaxSettings, OlderDocumentsGetTheirDefaults) {
  struct Case {
    Extended version;
    std::uint8_t storedPosition;
    std::uint8_t position, stopOnError;
    std::int32_t individuals, generations;
  };
  // The cases sit on both sides of each version limit. The stored position counts from 7.091 if it
  // is in range, which 0 and 9 are not; otherwise it becomes 3, not the 2 of a reset. Stored sizes
  // count from 6.78. StopOnError is written as 0 and comes back as 1 at 6.741.
  const Case cases[] = {
      {7.091L, 5, 5, 0, 16, 2048}, {7.090L, 5, 3, 0, 16, 2048}, {8.0L, 0, 3, 0, 16, 2048},
      {8.0L, 9, 3, 0, 16, 2048},   {6.78L, 5, 3, 0, 16, 2048},  {6.779L, 5, 3, 0, 32, 128},
      {6.742L, 5, 3, 0, 32, 128},  {6.741L, 5, 3, 1, 32, 128},
  };
  for (const Case& c : cases) {
    ResetMinMaxSettings();
    MinMaxSettings.MutationPosition = c.storedPosition;
    MinMaxSettings.Individuals = 16;
    MinMaxSettings.Generations = 2048;
    const std::vector<std::uint8_t> bytes = WriteMinMaxBlock();
    ResetMinMaxSettings();
    ReadMinMaxBlock(bytes.data(), c.version);
    SCOPED_TRACE(static_cast<double>(c.version));
    EXPECT_EQ(c.position, MinMaxSettings.MutationPosition);
    EXPECT_EQ(c.stopOnError, MinMaxSettings.StopOnError);
    EXPECT_EQ(c.individuals, MinMaxSettings.Individuals);
    EXPECT_EQ(c.generations, MinMaxSettings.Generations);
  }
}

TEST(MinMaxSettings, AStoredMethodOutsideOneToFourReadsAsTheResetMethod) {
  for (const SmallInt stored : {SmallInt(0), SmallInt(4), SmallInt(5), SmallInt(-1)}) {
    ResetMinMaxSettings();
    MinMaxSettings.Method = stored;
    const std::vector<std::uint8_t> bytes = WriteMinMaxBlock();
    // No reset comes between writing and reading here, so a method of 2 cannot be left over from
    // one.
    ReadMinMaxBlock(bytes.data(), 9.0L);
    EXPECT_EQ(stored == 4 ? 4 : QuadraticMethod, MinMaxSettings.Method) << stored;
  }
}

TEST(MinMaxSettings, MethodNamesDependOnTheNumberOfVariables) {
  struct Case {
    SmallInt method;
    int n;
    const char* caption;
    const char* word;
  };
  // Methods 1 and 2 have one name for a single variable and another for several. Method 3 has no
  // name for a single variable, and the unknown method 5 gives empty texts.
  const Case cases[] = {
      {1, 1, "Golden Section search", "GOLDEN"},
      {1, 2, "Direct search method", "DIRECT"},
      {2, 1, "Quadratic approximations", "QUADRATIC"},
      {2, 20, "Variable metric method", "VARIABLE"},
      {3, 2, "Genetic method", "GENETIC"},
      {4, 2, "Nelder-Mead simplex method", "NELDER"},
      {3, 1, "", ""},
      {5, 2, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.caption, MinMaxMethodCaption(c.method, c.n));
    EXPECT_EQ(c.word, MinMaxMethodWord(c.method, c.n));
  }
}

}  // namespace
}  // namespace zol
