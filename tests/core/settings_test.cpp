/*
 * Checks that CopyIntegrationSettings carries the step settings into StoredFormatInfo, narrowing
 * the step count to its low 16 bits, and leaves the stored Richardson flag and the current
 * FormatInfo as they were.
 */
#include "core/settings.h"

#include <gtest/gtest.h>

namespace zol {
namespace {

TEST(IntegrationSettings, CopiedIntoTheStoredPreferencesFieldByField) {
  IntegralStepSettings = {70001, 0.001L, 0.05L, 0.002L, 2E-5L, 0.25L, true};
  const FormatInfoRec before = StoredFormatInfo;
  CopyIntegrationSettings();
  EXPECT_EQ(StoredFormatInfo.IntegralCutEveryNSteps, 70001 - 65536);  // low 16 bits
  EXPECT_EQ(StoredFormatInfo.IntegralMinStep, 0.001L);
  EXPECT_EQ(StoredFormatInfo.IntegralMaxStep, 0.05L);
  EXPECT_EQ(StoredFormatInfo.IntegralHalve, 0.002L);
  EXPECT_EQ(StoredFormatInfo.IntegralDouble, 2E-5L);
  EXPECT_EQ(StoredFormatInfo.IntegralFixedStep, 0.25L);
  EXPECT_EQ(StoredFormatInfo.RichardsonExtrap, before.RichardsonExtrap);
  EXPECT_EQ(FormatInfo.IntegralMinStep, before.IntegralMinStep);  // the current copy stays

  // A small negative count fits in 16 bits, so it arrives with its sign intact.
  IntegralStepSettings.VaryCount = -3;
  CopyIntegrationSettings();
  EXPECT_EQ(StoredFormatInfo.IntegralCutEveryNSteps, -3);
}

}  // namespace
}  // namespace zol
