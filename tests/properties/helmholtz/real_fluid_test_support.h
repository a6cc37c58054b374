// What the tests of the real fluids share: a fluid object by name from a
// table of constructors, the two input codes of a call, and a comparison
// within a relative or an absolute tolerance.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "properties/helmholtz/real_fluid.h"

namespace zol::test {

using FluidInit = PropertyObjectPtr (*)();

inline std::unique_ptr<RealFluid> MakeFluid(const std::map<std::string, FluidInit>& fluids,
                                            const std::string& name) {
  PropertyObjectPtr object = fluids.at(name)();
  return std::unique_ptr<RealFluid>(static_cast<RealFluid*>(object.release()));
}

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

}  // namespace zol::test
