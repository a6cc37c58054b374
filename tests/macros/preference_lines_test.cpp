// The UNITS and StopCrit lines that the Unit System and Stop Criteria
// commands record read back through the macro commands to the same settings.
#include <gtest/gtest.h>

#include <string>

#include "core/settings.h"
#include "macros/settings_commands.h"
#include "windows/dialogs/preferences/preferences_form.h"

namespace zol {
namespace {

// Each case goes from settings to a line and back. Every field that the line has to carry starts
// with a different value, so a word that is missing or misread shows up as a mismatch.
TEST(PreferenceLines, UnitsLinesReadBackToTheSameUnitSystem) {
  const UnitInfoRec cases[] = {
      {SI, Mass, CF, kP, Degrees, kJoule, RadiansPerDegree},
      {SI, Mass, KR, Pa, Degrees, Joule, RadiansPerDegree},
      {SI, Molar, CF, MPa, Radians, kJoule, 1},
      {SI, Molar, KR, baratm, Radians, Joule, 1},
      {Eng, Molar, KR, baratm, Radians, kJoule, 1},
      {Eng, Mass, CF, kP, Degrees, kJoule, RadiansPerDegree},
  };
  for (const UnitInfoRec& units : cases) {
    const std::string line = UnitsMacroLine(units);
    // Start from the opposite of every choice.
    UnitSettings = {units.Units == SI ? Eng : SI,
                    units.Specific == Mass ? Molar : Mass,
                    units.TUnits == CF ? KR : CF,
                    units.PUnits == kP ? baratm : kP,
                    units.Trig == Degrees ? Radians : Degrees,
                    units.Units == SI && units.EUnits == Joule ? kJoule : Joule};
    bool handled = false;
    UnitsCommand(line, handled);
    ASSERT_TRUE(handled) << line;
    EXPECT_EQ(UnitSettings.Units, units.Units) << line;
    EXPECT_EQ(UnitSettings.Specific, units.Specific) << line;
    EXPECT_EQ(UnitSettings.TUnits, units.TUnits) << line;
    EXPECT_EQ(UnitSettings.PUnits, units.PUnits) << line;
    EXPECT_EQ(UnitSettings.Trig, units.Trig) << line;
    // The starting settings give no conversion factor, so a match shows that the command derives
    // it from the angle unit: RadiansPerDegree for degrees and 1 for radians.
    EXPECT_EQ(UnitSettings.RDConv, units.RDConv) << line;
    // The energy unit is compared for SI only; with English units the line need not bring it back.
    if (units.Units == SI) {
      EXPECT_EQ(UnitSettings.EUnits, units.EUnits) << line;
    }
  }
}

TEST(PreferenceLines, StopCritLineReadsBackToTheSameCriteria) {
  // A third of 1E-7 has no finite decimal form, so the exact comparison below holds only if the
  // line is written with enough digits to restore the same Extended value.
  const StopCriteriaRec wanted{1E-7L / 3, 2.5E-10L, 999, 12, 120};
  const std::string line = StopCritMacroLine(wanted);
  // Clears the criteria first, so that the values compared must come from the line.
  StopCriteria = StopCriteriaRec{};
  bool handled = false;
  StopCritCommand(line, handled);
  ASSERT_TRUE(handled) << line;
  EXPECT_EQ(StopCriteria.ResidTol, wanted.ResidTol) << line;
  EXPECT_EQ(StopCriteria.VarChangeTol, wanted.VarChangeTol) << line;
  EXPECT_EQ(StopCriteria.Iterations, 999);
  EXPECT_EQ(StopCriteria.Time, 120);
}

}  // namespace
}  // namespace zol
