// The gas species of NASA.DAT as the build generates it.  The expected
// values were computed independently (Python and mpmath, 30 digits) from
// data/nasa/nasa_gases.json with the NASA 9-coefficient formulas and
// R = 8.314; they agree with the printed digits of the data's README.
#include "properties/idealgas_steam_air/nasa_gases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/error_state.h"
#include "core/folders.h"
#include "properties/idealgas_steam_air/family_constructors.h"
#include "properties/property_factory.h"
#include "tests/properties/ideal_gas_calls.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

const std::string GeneratedNasaDat = std::string(ZOL_BINARY_DIR) + "/USERLIB/ZOL_SYSTEM/NASA.DAT";

class NasaSpecies : public test::RecordedWarnings {
 protected:
  void SetUp() override {
    RecordedWarnings::SetUp();
    ProgramFolder = ZOL_BINARY_DIR;
  }
  void TearDown() override { ProgramFolder.clear(); }

  NasaFileSpecies& Species(std::int32_t recordNo) {
    made = InitNasaSpecies(recordNo);
    EXPECT_EQ(ErrorState, 0);
    return dynamic_cast<NasaFileSpecies&>(*made);
  }

  PropertyObjectPtr made;
};

TEST_F(NasaSpecies, TheGeneratedFileHoldsTheGaseousProductsInSourceOrder) {
  EXPECT_EQ(std::filesystem::file_size(GeneratedNasaDat), 1262u * NasaRecordSize);
  const NasaSpeciesRec& n2 = Species(861).NasaData;
  EXPECT_EQ(n2.NasaName, "N2");
  EXPECT_EQ(n2.IntervalCount, 3);
  EXPECT_EQ(n2.NasaMolarMass, 28.0134);
  EXPECT_EQ(n2.NasaTlow, 200);
  EXPECT_EQ(n2.NasaThigh, (std::array<double, 3>{1000, 6000, 20000}));

  const NasaFileSpecies& h2o = Species(672);
  EXPECT_EQ(h2o.NasaData.NasaName, "H2O");
  EXPECT_EQ(h2o.NasaData.IntervalCount, 2);
  EXPECT_EQ(h2o.NasaData.NasaThigh, (std::array<double, 3>{1000, 6000, 6000}));
  EXPECT_EQ(h2o.NasaData.NasaCoef[2], (std::array<double, 7>{}));
  EXPECT_EQ(h2o.TPlotMax, 6000);
  EXPECT_EQ(h2o.SpeciesCode, 672);
  // The compound comes first of the names that differ only in case.
  EXPECT_EQ(FindNasaRecord("CO"), 307);
}

TEST_F(NasaSpecies, PolynomialsOfTheRecordByInterval) {
  struct Case {
    std::int32_t record;
    Extended T, cp, h, s;
  };
  // T equal to an upper temperature (N2 and CO2 at 1000 K) takes the next
  // interval; OH at 10000 K is in its third.
  const Case cases[] = {
      {861, 298.15L, 29.1225638854L, 6.11416506178E-6L, 191.59795851L},
      {861, 1000, 32.6944356126L, 21460.9581345L, 228.156695769L},
      {861, 3000, 37.0250224194L, 92707.3037343L, 266.874605368L},
      {316, 298.15L, 37.1331098457L, -393485.862699L, 213.774287334L},
      {316, 1000, 54.3054019471L, -360088.098309L, 269.28041505L},
      {672, 298.15L, 33.5856501009L, -241811.167083L, 188.817533013L},
      {672, 3000, 56.8200052381L, -114160.679269L, 286.976057018L},
      {928, 1000, 30.680144042L, 58195.8491497L, 219.719940143L},
      {928, 10000, 36.530370005L, 400125.372795L, 303.813173662L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "record " << c.record << " at " << c.T);
    Extended cp = 0, h = 0, s = 0;
    Species(c.record).NasaCpHS(c.T, cp, h, s);
    EXPECT_TRUE(test::Near(cp, c.cp, 1E-10L));
    // N2's h at 298.15 K is what is left of terms of 1E5: absolute.
    EXPECT_NEAR(h, c.h, 1E-10L * std::fabs(c.h) + 1E-9L);
    EXPECT_TRUE(test::Near(s, c.s, 1E-10L));
  }
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(NasaSpecies, RangeWarningsBelowAlwaysAboveWhenNotQuiet) {
  NasaFileSpecies& nh3 = Species(846);
  const std::string warning = "The data for NH3 are valid for temperatures between  200 and 6000 K";
  Extended cp = 0, h = 0, s = 0;
  nh3.Quiet = true;
  nh3.NasaCpHS(6500, cp, h, s);
  EXPECT_TRUE(Warnings().empty());
  nh3.NasaCpHS(173.15L, cp, h, s);
  EXPECT_EQ(Warnings(), std::vector<std::string>{warning});

  // Above 6000 K a two-interval gas goes on with its second interval.
  Warnings().clear();
  nh3.Quiet = false;
  nh3.NasaCpHS(6500, cp, h, s);
  EXPECT_EQ(Warnings(), std::vector<std::string>{warning});
  EXPECT_TRUE(test::Near(h, 421760.237553L, 1E-10L));
  EXPECT_TRUE(test::Near(s, 386.185729325L, 1E-10L));
}

TEST_F(NasaSpecies, AReadFailureLeavesAnObjectWithoutData) {
  test::TempFolder folder;
  std::string record(NasaRecordSize, '\0');
  record.replace(0, 3, "\x02OH");
  auto withCount = [&](std::int32_t count, char nameLength) {
    std::string bytes = record;
    bytes[0] = nameLength;
    bytes[21] = static_cast<char>(count);
    bytes[25 + 7] = 0x40;  // molar mass 2
    return bytes;
  };
  struct Case {
    const char* what;
    std::string fileBytes;  // empty: no file
    std::int32_t recordNo;
  };
  const Case cases[] = {
      {"file removed after the lookup", "", 1},     {"record beyond the end", withCount(2, 2), 2},
      {"interval count 4", withCount(4, 2), 1},     {"interval count 0", withCount(0, 2), 1},
      {"name longer than 20", withCount(2, 21), 1},
  };
  ProgramFolder = folder.Text();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(folder.Path() / "USERLIB/ZOL_SYSTEM/NASA.DAT");
    if (!c.fileBytes.empty()) folder.Write("USERLIB/ZOL_SYSTEM/NASA.DAT", c.fileBytes);
    ErrorState = 0;
    const PropertyObjectPtr obj = InitNasaSpecies(c.recordNo);
    EXPECT_EQ(ErrorState, ErrPreparedText);
    EXPECT_EQ(ErrorMessageText, "Error while reading NASA.DAT");
    auto& gas = dynamic_cast<NasaFileSpecies&>(*obj);
    EXPECT_EQ(gas.NasaData.IntervalCount, 0);
    Extended cp = 1, h = 1, s = 1;
    gas.NasaCpHS(300, cp, h, s);
    EXPECT_EQ(cp + h + s, 0);
  }
  // A good record of the same file reads.
  folder.Write("USERLIB/ZOL_SYSTEM/NASA.DAT", withCount(1, 2));
  ErrorState = 0;
  EXPECT_EQ(dynamic_cast<NasaFileSpecies&>(*InitNasaSpecies(1)).NasaData.NasaName, "OH");
  EXPECT_EQ(ErrorState, 0);
}

}  // namespace
}  // namespace zol
