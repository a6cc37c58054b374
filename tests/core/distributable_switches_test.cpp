// The open model's switches: what a model outside a distributable program
// has, and the rows of the program's record once one of its models opens.
#include "core/distributable_switches.h"

#include <gtest/gtest.h>

namespace zol {
namespace {

TEST(DistributableSwitches, OutsideAProgramEverythingIsOfferedNothingRestricted) {
  EXPECT_TRUE(DistributableSwitch(SwitchRow::EquationsVisible));
  EXPECT_TRUE(DistributableSwitch(SwitchRow::CalculateMenu));
  EXPECT_TRUE(DistributableSwitch(SwitchRow::ArraysIntegral));
  EXPECT_FALSE(DistributableSwitch(SwitchRow::EquationsReadOnly));
  EXPECT_FALSE(DistributableSwitch(SwitchRow::MaximiseWindows));
  EXPECT_FALSE(DistributableSwitch(SwitchRow::FitDiagramToScreen));
}

TEST(DistributableSwitches, TheOpenedModelsRowsDecide) {
  SwitchRows rows = DefaultSwitchRows;
  rows[static_cast<int>(SwitchRow::Report)] = 0;
  rows[static_cast<int>(SwitchRow::LookupTables)] = 0;
  rows[static_cast<int>(SwitchRow::FitDiagramToScreen)] = 1;
  SetModelSwitches(3, rows);
  EXPECT_EQ(ModelSwitches.ModelNo, 3);
  EXPECT_FALSE(DistributableSwitch(SwitchRow::Report));
  EXPECT_TRUE(DistributableSwitch(SwitchRow::EquationsReadOnly));
  EXPECT_FALSE(ModelSwitches.Report);
  EXPECT_FALSE(ModelSwitches.Lookup);
  EXPECT_TRUE(ModelSwitches.SolutionResiduals);
  // Fitting the Diagram to the screen counts only with maximised windows.
  EXPECT_FALSE(ModelSwitches.FitDiagramToScreen);
  rows[static_cast<int>(SwitchRow::MaximiseWindows)] = 1;
  SetModelSwitches(3, rows);
  EXPECT_TRUE(ModelSwitches.FitDiagramToScreen);
}

}  // namespace
}  // namespace zol
