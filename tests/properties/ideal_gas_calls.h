// Calls of an ideal gas's operations as the evaluator makes them: the inputs
// with their indicators in the user's units, unit conversion on, and the
// warnings recorded.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iomanip>
#include <string>
#include <vector>

#include "core/property_object.h"
#include "core/property_units.h"
#include "core/windows/warnings_window.h"
#include "properties/idealgas_steam_air/ideal_gas_fluid.h"
#include "tests/support/recording_windows.h"

namespace zol::test {

struct Input {
  std::int32_t indicator;
  Extended value;
};

using StateOperation = Extended (PropertyObject::*)(const PropertyInputs&);

// Gives obj the call's indicators and returns its inputs.
inline PropertyInputs SetInputs(PropertyObject& obj, std::initializer_list<Input> inputs) {
  PropertyInputs in{};
  obj.NInputs = static_cast<std::int32_t>(inputs.size());
  int k = 0;
  for (const Input& input : inputs) {
    obj.Indicator[k] = input.indicator;
    in[k++] = input.value;
  }
  return in;
}

inline Extended Call(PropertyObject& obj, StateOperation op, std::initializer_list<Input> inputs) {
  const PropertyInputs in = SetInputs(obj, inputs);
  PropUnitConversion = true;
  return (obj.*op)(in);
}

inline IdealGasFluid& AsIdealGas(const PropertyObjectPtr& obj) {
  return dynamic_cast<IdealGasFluid&>(*obj);
}

// The warnings window of a test.
class RecordedWarnings : public ::testing::Test {
 protected:
  void SetUp() override { SetWindow<WarningsWindow>(&warnings); }
  std::vector<std::string>& Warnings() { return warnings.lines; }

 private:
  RecordingWarningsWindow warnings;
};

// Relative closeness, for values of any size.
inline ::testing::AssertionResult Near(Extended actual, Extended expected, Extended relative) {
  if (std::fabs(actual - expected) <= relative * std::fabs(expected)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << std::setprecision(19) << actual << " is not within "
                                       << relative << " relative of " << expected;
}

}  // namespace zol::test
