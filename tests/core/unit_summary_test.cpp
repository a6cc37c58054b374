/*
 * Checks the one-line summary of the unit settings. The unit system decides how a shared code
 * reads: KR is K under SI but R under Eng.
 */
#include <gtest/gtest.h>

#include "core/unit_summary.h"

namespace zol {
namespace {

TEST(UnitSummary, NamesEachSetting) {
  UnitInfoRec units;
  EXPECT_EQ(UnitSystemSummary(units), "SI C kPa kJ mass deg");
  units.TUnits = KR;
  units.PUnits = MPa;
  units.EUnits = Joule;
  units.Specific = Molar;
  units.Trig = Radians;
  EXPECT_EQ(UnitSystemSummary(units), "SI K MPa J molar rad");
  units.Units = Eng;
  units.PUnits = baratm;
  EXPECT_EQ(UnitSystemSummary(units), "Eng R atm molar rad");
  units.TUnits = CF;
  units.PUnits = kP;
  EXPECT_EQ(UnitSystemSummary(units), "Eng F psia molar rad");
}

}  // namespace
}  // namespace zol
