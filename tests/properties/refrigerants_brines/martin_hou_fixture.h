// The fixture of the Martin-Hou tests: factory units (C, kPa, kJ, mass), a
// recording Warnings window, a clean state and error, and one call of an
// operation with its inputs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/property_object.h"
#include "core/windows/warnings_window.h"
#include "properties/refrigerants_brines/martin_hou_state.h"
#include "tests/support/recording_windows.h"

namespace zol::test {

class MartinHouCalls : public ::testing::Test {
 public:
  using Operation = Extended (PropertyObject::*)(const PropertyInputs&);

 protected:
  void SetUp() override {
    ResetAllGlobalState();
    SetWindow<WarningsWindow>(&warnings);
    ResetMHStateResults(UnsetValue);
    ErrorState = 0;
  }
  void TearDown() override { SetWindow<WarningsWindow>(nullptr); }

  // Calls an operation with its (indicator, value) inputs.
  static Extended Call(PropertyObject& obj, Operation op,
                       std::vector<std::pair<std::int32_t, Extended>> inputs) {
    obj.NInputs = static_cast<std::int32_t>(inputs.size());
    obj.Indicator = {0, 0, 0};
    PropertyInputs values{0, 0, 0};
    for (std::size_t k = 0; k < inputs.size(); ++k) {
      obj.Indicator[k] = inputs[k].first;
      values[k] = inputs[k].second;
    }
    return (obj.*op)(values);
  }
  RecordingWarningsWindow warnings;
};

}  // namespace zol::test
