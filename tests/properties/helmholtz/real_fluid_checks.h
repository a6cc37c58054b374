// What the tests of the real fluids share: the two inputs of a call, a
// relative-or-absolute comparison, and a fixture that records the warnings.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/error_state.h"
#include "core/property_object.h"
#include "core/window_table.h"
#include "tests/support/recording_windows.h"

namespace zol::test {

inline void Inputs(PropertyObject& fluid, std::int32_t code1, std::int32_t code2) {
  fluid.NInputs = 2;
  fluid.Indicator = {code1, code2, 0};
}

// |got/want - 1| within relative, or |got - want| within absolute.
inline ::testing::AssertionResult Near(Extended got, Extended want, double relative,
                                       double absolute = 0) {
  const Extended diff = std::fabs(got - want);
  if (diff <= absolute || diff <= relative * std::fabs(want)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << double(got) << " != " << double(want) << " (relative "
                                       << double(diff / std::fabs(want)) << ")";
}

class RealFluidTest : public ::testing::Test {
 protected:
  void SetUp() override { SetWindow<WarningsWindow>(&warnings); }
  void TearDown() override {
    SetWindow<WarningsWindow>(nullptr);
    ErrorState = 0;
  }
  RecordingWarningsWindow warnings;
};

}  // namespace zol::test
