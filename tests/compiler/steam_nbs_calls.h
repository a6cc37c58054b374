// Steam property calls solved as the Solve command solves a model, and a
// table of expected values; shared by the steam tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/model.h"
#include "core/variable_lookup.h"
#include "tests/support/fixture.h"

namespace zol {

// The value of one expression, solved as the Solve command solves a model.
inline Extended Solved(const std::string& expression) {
  EquationsText = "y = " + expression;
  SetUpEquations(false, false);
  EXPECT_TRUE(test::FakeUI().alerts.empty()) << expression << ": " << test::FakeUI().alerts[0].text;
  test::FakeUI().alerts.clear();
  const std::int32_t n = FindVariable("y");
  return n > 0 ? MainBlock->Variable[n]->Value : 0;
}

struct ValueCase {
  const char* expression;
  Extended expected;
  Extended tolerance;  // relative, or absolute when expected is within it of 0
};

inline void ExpectValues(const ValueCase* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const ValueCase& c = cases[i];
    const Extended got = Solved(c.expression);
    const Extended scale = std::fabs(c.expected) > 1 ? std::fabs(c.expected) : 1;
    EXPECT_LE(std::fabs(got - c.expected), c.tolerance * scale)
        << c.expression << " gave " << static_cast<double>(got);
  }
}

}  // namespace zol
